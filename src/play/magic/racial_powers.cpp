// The power that each race is born with.
#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "play/magic/powers.hpp"
#include "rules/display/direction.hpp"
#include "rules/dungeon/dig.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/genocide.hpp"
#include "rules/effect/self_knowledge.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Works out the one power a race is born with: its price, its chance of failure and the effect
// that runs on success. racial_power() has all_racial_powers() build a fresh table from the
// player's present level and stats, then hands out the row for his race. The functions before the
// table are the effects. Some take the level as an argument and return a ready MagicEffect, while
// the plain ones act on p_ptr or the dungeon at the moment they run.
void take_heart() {
    set_afraid(0);
    // Adds to what is left of the timer instead of starting over: with 7 left at level 20, the new
    // value is 18 to 37.
    set_hero(p_ptr->hero + 10 + randint1(p_ptr->lev));
}

void rage() {
    set_afraid(0);
    set_shero(p_ptr->shero + 10 + randint1(p_ptr->lev));
    hp_player(30);
}

void sense_stonework() {
    // Mapping is an extra from level 35; the three detections below come at any level.
    if (p_ptr->lev >= 35) map_area();
    detect_traps();
    detect_stairs();
    detect_doors();
}

// The signature of the lambda decides whether a direction is needed. At the highest level the
// charm takes none and is cast at double strength; below it, the player must aim at one monster.
MagicEffect act_cute(int lev) {
    if (lev == PLAYER_LEVEL_MAX) return announced("You act very cute.", [=] { charm_monsters(2 * lev); });
    return announced("You act cute.", [=](int dir) { charm_monster(dir, lev); });
}

void smash_wall() {
    const auto dir = get_rep_dir();
    // A void effect can't report a cancelled direction, so backing out here looks the same to the
    // caller as a blow that was struck.
    if (!dir) return;
    const auto [y, x] = player_grid() + direction_step(*dir);
    const int feat = cave[y][x].feat;
    // A range test on feature numbers, both ends included, so it depends on the order in which the
    // terrain constants are numbered. A feature numbered between the two counts as something to
    // smash.
    if (feat < TERRAIN_CLOSED_DOOR || feat > TERRAIN_GRANITE_SOLID)
        return msg_print("You wave your fists in the air.");
    msg_print("You smash your fist into the wall!");
    twall(y, x);
}

// The type and damage are copied into the lambda, so the bolt keeps the strength worked out when
// the table was built.
MagicEffect missile_of(projection_type type, int damage) {
    return [=](int dir) { fire_bolt(type, dir, damage); };
}

struct Breath {
    std::string_view word;
    projection_type type;
};

// A Draconian has the first, and gains another every five levels from the tenth.
constexpr Breath breaths[] = {{"fire", PT_FIRE},      {"frost", PT_COLD},    {"acid", PT_ACID},
                              {"lightning", PT_ELEC}, {"light", PT_LITE},    {"darkness", PT_DARK},
                              {"poison", PT_POIS},    {"shards", PT_SHARDS}, {"chaos", PT_CHAOS},
                              {"mana", PT_MANA}};

void breathe() {
    const int lev = p_ptr->lev;
    // The level divided by five is how many entries can be drawn, counted from the front. At level
    // 23 that is 4, so fire, frost, acid or lightning; level 50 reaches all ten. The order of the
    // array is therefore the order in which breaths are gained.
    const Breath& breath = breaths[Rand_div(lev / 5)];
    const auto dir = get_aim_dir();
    if (!dir) return;
    msg_format("You breathe %s.", breath.word);
    // At level 30 this is 90 damage with radius 3.
    fire_ball(breath.type, *dir, 3 * lev, lev / 15 + 1);
}

void summon_bats() {
    // The last argument asks for a group, which is granted from level 20. The level of the bats is
    // one and a half times the player's, rounded down: 37 at level 25.
    if (summon_specific_friendly(py, px, 3 * p_ptr->lev / 2, SUMMON_BAT, p_ptr->lev >= 20)) {
        msg_print("The children of the night answer your call.");
    }
}

void flee_in_terror() {
    // Fear and speed are rolled apart, 6 to 15 each, and replace the old timers instead of adding
    // to them.
    set_afraid(5 + randint1(10));
    set_fast(5 + randint1(10));
}

void call_on_alliance() {
    const int level = 3 * p_ptr->lev / 2;
    // Settled before the summoning, because it picks both the kind of call and the words spoken
    // afterwards. One time in eight the demon comes as an enemy.
    const bool rebels = one_in(8);
    const bool came = rebels ? summon_specific(py, px, level, SUMMON_DEMON)
                             : summon_specific_friendly(py, px, level, SUMMON_DEMON, p_ptr->lev >= 40);
    if (!came) return;
    msg_print("The area fills with a stench of sulphur and brimstone.");
    msg_print(rebels ? "'I will not be commanded! Prepare to die!'"
                     : "'Serve you I shall, for our ancient alliance.'");
}

void harden_skin() {
    set_shield(p_ptr->shield + 30 + randint1(p_ptr->lev));
}

MagicEffect spit_acid(int lev) {
    // Level 24 spits a bolt for 48; level 25 spits a ball of radius 2 for 50.
    return announced("You spit acid.",
                     lev < 25 ? missile_of(PT_ACID, 2 * lev) : ball_of(PT_ACID, 2 * lev, 2));
}

struct RacialPower {
    int race;
    Power power;
};

// Built anew on each call, since costs of failure and damage are plain numbers taken from the
// level and stats of the moment. A kept copy would go stale when either changes. For a mindflayer
// with 18 in STAT_WIS, the difficulty is 60 - 36 = 24.
std::vector<RacialPower> all_racial_powers() {
    const int lev = p_ptr->lev;
    const auto& stat = p_ptr->stat_cur;
    // clang-format off
    return {
        {RACE_HUMAN,       {"heroism     (racial)", 25, 5, 15 - lev / 5,
                            "You steel yourself for war.", take_heart}},
        {RACE_ELDREN,      {"self knowledge     (racial)", 50, 50, 40 - stat[STAT_WIS],
                            "You spend a moment in introspection.", self_knowledge}},
        {RACE_OAGER_UV,    {"detect magic items        (racial)", 30, 30, 40 - stat[STAT_INT],
                            "You sing a little song.", detect_objects_magic}},
        {RACE_GNOME,       {"teleport           (racial)", 12, 5, 20 - lev / 3,
                            "Blink!", teleport_by(lev + 10)}},
        {RACE_DWARF,       {"sense surroundings (racial)", 20, 5, 12 - lev / 5,
                            "You examine your surroundings.", sense_stonework}},
        {RACE_NHADRAGH,    {"detect monsters       (racial)", 20, 20, 5,
                            "You sense creatures disturbing this plane.", detect_monsters_normal}},
        {RACE_HALF_TROLL,  {"berserk            (racial)", 25, 10, 5, "RAAAGH!", rage}},
        {RACE_GAMBOLT,     {"charm              (racial)", 50, 50, 40 - stat[STAT_CHR], "", act_cute(lev)}},
        {RACE_BARBARIAN,   {"berserk            (racial)", 20, 20, p_ptr->pclass == CLASS_WARRIOR ? 6 : 12,
                            "Blood and souls!", rage}},
        {RACE_HALF_GIANT,  {"smash down a wall  (racial)", 40, 20, 35 - stat[STAT_STR], "", smash_wall}},
        {RACE_SIDHI,       {"probing            (racial)", 15, 15, 35 - stat[STAT_INT],
                            "You examine your foes...", probing}},
        {RACE_KLACKON,     {"spit acid          (racial)", 10, 10, 0, "", spit_acid(lev)}},
        {RACE_KOBOLD,      {"poison dart        (racial)", 10, 10, 30 - stat[STAT_DEX], "",
                            announced("You throw a dart of poison.", missile_of(PT_POIS, 2 * lev))}},
        {RACE_DRACONIAN,   {"breath weapon      (racial)", 50, 50, 30 - lev / 2, "", breathe}},
        {RACE_MINDFLAYER,  {"mind blast         (racial)", 15, 15, 60 - 2 * stat[STAT_WIS], "",
                            announced("You concentrate and your tentacles wiggle...",
                                      ball_of(PT_MIND_BLAST, 2 * lev, 0))}},
        {RACE_GOLEM,       {"stone skin         (racial)", 35, 10, 15 - lev / 5,
                            "You feel hard.", harden_skin}},
        {RACE_VAMPIRE,     {"summon bats         (racial)", 40, 40, 40 - stat[STAT_CHR], "", summon_bats}},
        {RACE_HALFLING,    {"teleport      (racial)", 50, 50, 0,
                            "You rearrange your molecules elsewhere!", teleport_by(lev + 10)}},
        {RACE_YEEK,        {"flee in terror!    (racial)", 25, 25, 5, "YEEK!", flee_in_terror}},
        {RACE_MELNIBONEAN, {"summon a demon     (racial)", 80, 80, 40 - stat[STAT_INT],
                            "", call_on_alliance}},
        {RACE_VADHAGH,     {"walk the planes    (racial)", 50, 50, 50 - lev,
                            "You shift into an adjacent plane...", shift_to_new_level}},
    };
    // clang-format on
}

}  // namespace

std::optional<Power> racial_power() {
    for (const auto& [race, power] : all_racial_powers()) {
        // The table is a temporary that lives as long as the loop, so the row is returned as a
        // copy.
        if (race == p_ptr->prace) return power;
    }
    // A race with no row has no power, and callers must be ready for the empty result.
    return std::nullopt;
}

}  // namespace tolvern
