// What the tables share, and the activations of ego types, dragon scale mail and rings.
#include "play/magic/activation_tables.hpp"

#include <vector>

#include "base/random.hpp"
#include "model/ego_item.hpp"
#include "model/monster_flags.hpp"
#include "model/object_class.hpp"
#include "model/player.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/remedies.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// One thing a mail can breathe: the type given to the ball, and the words that complete the
// message.
struct Breath {
    projection_type type = PT_NONE;
    std::string_view name;
};

constexpr Breath ACID = {PT_ACID, "acid"};
constexpr Breath LIGHTNING = {PT_ELEC, "lightning"};
constexpr Breath FROST = {PT_COLD, "frost"};
constexpr Breath FIRE = {PT_FIRE, "fire"};
constexpr Breath GAS = {PT_POIS, "poison gas"};
constexpr Breath LIGHT = {PT_LITE, "light"};
constexpr Breath DARKNESS = {PT_DARK, "darkness"};
constexpr Breath SOUND = {PT_SOUND, "sound"};
constexpr Breath SHARDS = {PT_SHARDS, "shards"};
constexpr Breath CONFUSION = {PT_CONFUSION, "confusion"};
constexpr Breath CHAOS = {PT_CHAOS, "chaos"};
constexpr Breath DISENCHANTMENT = {PT_DISENCHANT, "disenchantment"};

// Breathes one of `breaths`, at random.
Activation dragon_mail(int sval, std::string_view description, int damage,
                       const std::vector<Breath>& breaths) {
    // Captures by value, which copies the vector: the braced list behind breaths is gone once the
    // table row is built, while the effect runs much later.
    const auto breathe = [=](int dir) {
        const Breath& breath = random_element(breaths);
        msg_format("You breathe %s.", breath.name);
        fire_ball(breath.type, dir, damage, 2);
    };
    // The description is plain text. Nothing derives it from the damage or the recharge numbers,
    // so a change to one needs a change to the other.
    return {sval, description, "", breathe, {76, 75}};
}

// Makes a ring's effect: a ball in the aimed direction, then a longer resistance. The member
// pointer must name the counter that belongs to the setter, or one element's remaining time would
// be carried over to another.
MagicEffect ball_and_resistance(projection_type type, TimedSetter set_resistance, PlayerNumber resistance) {
    return [=](int dir) {
        fire_ball(type, dir, 75, 2);
        // The counter is read when the ring is used, not when the table is built. With 15 turns
        // left, the new count is 36 to 55.
        set_resistance(p_ptr->*resistance + 20 + randint1(20));
    };
}

// clang-format off
const Activation egos[] = {
    orc_finding(EGO_ORC_BANE),
    {EGO_UNSTABLE, "teleport every 50+d50 turns",
     "Your weapon glows as space warps around you...", teleport_by(100), {51, 50}},
    {EGO_SPINES, "shoot spines (dam 80) every 100+d100 turns",
     "Your armour expels some spines...", burst_of(PT_SHARDS, 80, 2), {101, 100}},
};

// A mail with several breaths picks afresh at each use; a list of one leaves no choice. The last
// row has a fixed ball and bypasses dragon_mail.
const Activation dragon_mails[] = {
    dragon_mail(SVAL_DRAGON_ACID, "breathe acid (400) every 75+d75 turns", 400, {ACID}),
    dragon_mail(SVAL_DRAGON_ELEC, "breathe lightning (400) every 75+d75 turns", 400, {LIGHTNING}),
    dragon_mail(SVAL_DRAGON_COLD, "breathe frost (400) every 75+d75 turns", 400, {FROST}),
    dragon_mail(SVAL_DRAGON_FIRE, "breathe fire (400) every 75+d75 turns", 400, {FIRE}),
    dragon_mail(SVAL_DRAGON_POISON, "breathe poison gas (400) every 75+d75 turns", 400, {GAS}),
    dragon_mail(SVAL_DRAGON_MULTI_HUED, "breathe multi-hued (400) every 75+d75 turns",
                400, {FIRE, LIGHTNING, FROST, ACID, GAS}),
    dragon_mail(SVAL_DRAGON_LIGHT_AND_DARK, "breathe light/darkness (600) every 75+d75 turns",
                600, {LIGHT, DARKNESS}),
    dragon_mail(SVAL_DRAGON_SOUND_AND_SHARDS, "breathe sound/shards (600) every 75+d75 turns",
                600, {SHARDS, SOUND}),
    dragon_mail(SVAL_DRAGON_CONFUSION, "breathe confusion (600) every 75+d75 turns", 600, {CONFUSION}),
    dragon_mail(SVAL_DRAGON_SOUND, "breathe sound (600) every 75+d75 turns", 600, {SOUND}),
    dragon_mail(SVAL_DRAGON_CHAOS, "breathe chaos/disenchant (600) every 75+d75 turns",
                600, {DISENCHANTMENT, CHAOS}),
    dragon_mail(SVAL_DRAGON_BALANCE, "You breathe balance (600) every 75+d75 turns",
                600, {SHARDS, CHAOS, DISENCHANTMENT, SOUND}),
    {SVAL_DRAGON_ELEMENTS, "breathe the elements (800) every 100+d100 turns",
     "", announced("You breathe the elements.", ball_of(PT_MISSILE, 800, 3)), {100, 100}},
};

// The wraith ring adds to the time left: at level 31 the halved level gives 15, so the gain is 16
// to 40 turns. Teleportation rolls its number, 51 to 100, at each use.
const Activation rings[] = {
    {SVAL_RING_TELEPORTATION, "teleportation every 250 turns",
     "Your ring flickers rapidly...", [] { teleport_player(50 + randint1(50)); }, {250}},
    {SVAL_RING_ELEC, "lightning ball and resist electricity every 50 turns",
     "Your ring glows yellow...",
     ball_and_resistance(PT_ELEC, set_oppose_elec, &player_type::oppose_elec), {50}},
    {SVAL_RING_ACID, "acid ball and resist acid every 50 turns",
     "Your ring glows green...",
     ball_and_resistance(PT_ACID, set_oppose_acid, &player_type::oppose_acid), {50}},
    {SVAL_RING_FIRE, "fire ball and resist fire every 50 turns",
     "Your ring glows red...",
     ball_and_resistance(PT_FIRE, set_oppose_fire, &player_type::oppose_fire), {50}},
    {SVAL_RING_COLD, "frost ball and resist cold every 50 turns",
     "Your ring glows white...",
     ball_and_resistance(PT_COLD, set_oppose_cold, &player_type::oppose_cold), {50}},
    {SVAL_RING_WRAITH_FORM, "wraithform every 200+d200 turns",
     "Your ring glows black...",
     [] { set_shadow(p_ptr->wraith_form + randint1(25) + p_ptr->lev / 2); }, {200, 200}},
};
// clang-format on

}  // namespace

// The span views an array that lives as long as the program, so a row found through it may be kept
// by pointer.
std::span<const Activation> ego_activations() {
    return egos;
}

std::span<const Activation> dragon_mail_activations() {
    return dragon_mails;
}

std::span<const Activation> ring_activations() {
    return rings;
}

// The three numbers are stored in the effect, and haste_self runs only when the item is used.
// Callers that leave out extension pass 5.
MagicEffect haste_by(int base, int sides, int extension) {
    return [=] { haste_self(base, sides, extension); };
}

MagicEffect life_drain_of(int damage) {
    return [=](int dir) { drain_life(dir, damage); };
}

MagicEffect vampiric_drain_of(int damage) {
    return [=](int dir) { vampiric_drain(dir, damage); };
}

void cure_fear_and_poison() {
    cure({set_afraid, set_poisoned});
}

// The power follows the level at the time of use: 70 at level 30.
void spread_terror() {
    turn_monsters(40 + p_ptr->lev);
}

// The key is an ego number in the table above and an artifact number in the fixed artifacts'
// table. That table calls this while it is set up at program start, when the order between source
// files is not settled, so nothing here may rely on the tables of this file.
Activation orc_finding(int key) {
    const auto detect_orcs = [] { detect_monsters_xxx(MON_F3_ORC); };
    return {key, "detect orcs every 10 turns", "Your weapon glows brightly...", detect_orcs, {10}};
}

}  // namespace tolvern
