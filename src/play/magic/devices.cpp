// Staffs, wands and rods. The `pval` of a staff or a wand is its charges, that of a rod the time until
// it is ready again.
#include <optional>
#include <string_view>

#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/geometry.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "play/magic/item_use.hpp"
#include "play/magic/items.hpp"
#include "rules/display/direction.hpp"
#include "rules/display/item_prompt.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/chaos.hpp"
#include "rules/effect/curses.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/genocide.hpp"
#include "rules/effect/remedies.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/object/drop.hpp"
#include "rules/object/pack.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/polymorph.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/timed.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// The chances, per cent, that a bolt comes out as a beam.
constexpr int WAND_BEAMS = 20;
constexpr int ROD_BEAMS = 10;

// The staff and the rod of speed share this, so a change to the numbers alters both tables.
bool quicken() {
    return haste_self(15, 30);
}

// The roll of 16d8 gives 16 to 128 hit points, 72 on average. The staff and the rod share it, and
// heal_grievous_wounds adds the list of ailments that go with it.
bool heal_well() {
    return heal_grievous_wounds(damroll(16, 8));
}

// Serves a wand and a rod alike. The message comes before the light, and there is no check for
// blindness as there is for the staffs.
void shine_beam(int dir) {
    msg_print("A line of blue shimmering light appears.");
    lite_line(dir);
}

// Staffs

bool lift_curses() {
    // Leaving here keeps the glow from showing when no curse was lifted, so the player gets no
    // hint of what the staff is for.
    if (!remove_curse()) return false;
    // A blind player misses the glow, but the lifted curse still counts as noticed below.
    if (!p_ptr->blind) msg_print("The staff glows blue for a moment...");
    return true;
}

void shine_all_round() {
    if (!p_ptr->blind) msg_print("The end of the staff glows brightly...");
    // Lights a line along each of the first eight entries of `ddd`, which is why this staff needs
    // no aim. The lines are lit for a blind player too; only the message is held back.
    for (int i = 0; i < 8; i++) lite_line(ddd[i]);
}

// The stat is restored into a variable first, because a plain `||` between the two calls would
// skip the second once the first had succeeded. Written this way, both always run and either one
// is enough to be noticed.
bool restore_mind() {
    const bool wits_restored = do_res_stat(STAT_INT);
    return restore_mana() || wits_restored;
}

// Each step adds its result with `|=`, which does not short-circuit, and heal() stands on the left
// of the final `||`. All four steps therefore run, whatever the earlier ones reported. Turning the
// last line round would lose the healing whenever evil had been dispelled.
bool sanctify() {
    bool noticed = dispel_evil(200);
    noticed |= protect_from_evil();
    noticed |= cure({set_poisoned, set_afraid});
    return heal(50, {set_stun, set_confused, set_cut, set_image, set_blind}) || noticed;
}

// find_row looks rows up by key, so their order is free, but of two rows with the same key the
// later would not be reached. Staffs are run with NO_DIRECTION and without a question, so an
// effect that needs an aim does not belong here.
const KindEffect staffs[] = {
    {SVAL_STAFF_DARKNESS, shroud_in_darkness},
    {SVAL_STAFF_SLOW, [] { return set_slow(p_ptr->slow + 15 + randint1(30)); }},
    {SVAL_STAFF_SPEED_MONSTERS, speed_monsters},
    {SVAL_STAFF_SUMMONING, [] { return summon_company(SUMMON_MONSTER, 4); }},
    {SVAL_STAFF_TELEPORT, teleport_by(100)},
    {SVAL_STAFF_IDENTIFY, identify_one_item},
    {SVAL_STAFF_REMOVE_CURSE, lift_curses},
    {SVAL_STAFF_LITE_LINE, shine_all_round},
    {SVAL_STAFF_LITE_AREA, light_by(3, 8, 2)},
    {SVAL_STAFF_MAP_AREA, map_area},
    {SVAL_STAFF_DETECT_TREASURE, detect_all_gold},
    {SVAL_STAFF_DETECT_OBJECTS, detect_objects_normal},
    {SVAL_STAFF_DETECT_TRAPS, detect_traps},
    {SVAL_STAFF_DETECT_DOORS, detect_doors_and_stairs},
    {SVAL_STAFF_DETECT_INVISIBLE, detect_monsters_invis},
    {SVAL_STAFF_DETECT_MONSTERS, detect_monsters_normal},
    {SVAL_STAFF_HEAL_2D8, [] { return heal_light_wounds(damroll(2, 8)); }},
    {SVAL_STAFF_HEAL_16D8, heal_well},
    {SVAL_STAFF_HEAL_300, [] { return heal_thoroughly(300); }},
    {SVAL_STAFF_RESTORE_MANA, restore_mind},
    {SVAL_STAFF_SLEEP_MONSTERS, sleep_monsters},
    {SVAL_STAFF_SLOW_MONSTERS, slow_monsters},
    {SVAL_STAFF_SPEED, quicken},
    {SVAL_STAFF_PROBING, obvious(probing)},
    {SVAL_STAFF_DISPEL_EVIL, [] { return dispel_evil(150); }},
    {SVAL_STAFF_DISPEL_MONSTERS, [] { return dispel_monsters(200); }},
    {SVAL_STAFF_DISPEL_EVIL_HEAL, sanctify},
    {SVAL_STAFF_GENOCIDE, commit_genocide},
    {SVAL_STAFF_EARTHQUAKE, shake_surroundings},
    {SVAL_STAFF_DESTROY_AREA, devastate_surroundings},
    {SVAL_STAFF_POLY_SELF, do_poly_self},
};

// Wands

// Acts as any one of the wands that come before it.
Outcome work_wonder(int dir);

// The element is drawn anew at each use, while the damage of 250 and the radius of 3 stay the same
// for all five.
void loose_any_element(int dir) {
    constexpr projection_type elements[] = {PT_ACID, PT_ELEC, PT_FIRE, PT_COLD, PT_POIS};
    fire_ball(random_element(elements), dir, 250, 3);
}

// Besides the usual search by key, work_wonder draws a key below SVAL_WAND_WONDER and uses the row
// without testing for null. Every number from 0 up to that key therefore needs a row here. A new
// wand that should stay out of the draw needs a key above it; its place in the table does not
// matter.
const KindEffect wands[] = {
    {SVAL_WAND_HEAL_MONSTER, heal_monster},
    {SVAL_WAND_SPEED_MONSTER, speed_monster},
    {SVAL_WAND_CLONE_MONSTER, clone_monster},
    {SVAL_WAND_TELEPORT_MONSTER, teleport_monster},
    {SVAL_WAND_DISARM_TRAP, disarm_trap},
    {SVAL_WAND_DESTROY_DOOR, destroy_door},
    {SVAL_WAND_WALL_TO_MUD, wall_to_mud},
    {SVAL_WAND_LITE_LINE, shine_beam},
    {SVAL_WAND_SLEEP_MONSTER, sleep_monster},
    {SVAL_WAND_SLOW_MONSTER, slow_monster},
    {SVAL_WAND_CONFUSE_MONSTER, [](int dir) { return confuse_monster(dir, 10); }},
    {SVAL_WAND_FEAR_MONSTER, [](int dir) { return fear_monster(dir, 10); }},
    {SVAL_WAND_DRAIN_LIFE, [](int dir) { return drain_life(dir, 125); }},
    {SVAL_WAND_POLY_MONSTER, poly_monster},
    {SVAL_WAND_STINKING_CLOUD, ball_of(PT_POIS, 20, 2)},
    {SVAL_WAND_MAGIC_MISSILE, bolt_or_beam_of(WAND_BEAMS, PT_MISSILE, 3, 6)},
    {SVAL_WAND_ACID_BOLT, bolt_or_beam_of(WAND_BEAMS, PT_ACID, 8, 8)},
    {SVAL_WAND_CHARM_MONSTER, [](int dir) { return charm_monster(dir, 45); }},
    {SVAL_WAND_FIRE_BOLT, bolt_or_beam_of(WAND_BEAMS, PT_FIRE, 11, 8)},
    {SVAL_WAND_FROST_BOLT, bolt_or_beam_of(WAND_BEAMS, PT_COLD, 10, 8)},
    {SVAL_WAND_ACID_BALL, ball_of(PT_ACID, 75, 2)},
    {SVAL_WAND_ELEC_BALL, ball_of(PT_ELEC, 85, 2)},
    {SVAL_WAND_FIRE_BALL, ball_of(PT_FIRE, 110, 2)},
    {SVAL_WAND_COLD_BALL, ball_of(PT_COLD, 100, 2)},
    {SVAL_WAND_WONDER, work_wonder},
    {SVAL_WAND_DEATH_RAY, [](int dir) { death_ray(dir, 60); }},
    {SVAL_WAND_GREAT_FIRE_BALL, ball_of(PT_FIRE, 200, 3)},
    {SVAL_WAND_GREAT_COLD_BALL, ball_of(PT_COLD, 200, 3)},
    {SVAL_WAND_ELEMENT_BALL, loose_any_element},
    {SVAL_WAND_ROCKET, announced("You launch a rocket!", ball_of(PT_ROCKET, 300, 2))},
    {SVAL_WAND_FORCE_BOLT, bolt_of(PT_FORCE, 8, 8)},
    {SVAL_WAND_FETCH, [](int dir) { fetch(dir, 250, false); }},
};

// Rand_div gives 0 to SVAL_WAND_WONDER - 1, so the draw cannot hit the wand of wonder itself and
// the call does not recurse. The chosen row gets the direction already asked for, and its outcome
// is handed back as that of this wand. The declaration above the table is needed because table and
// function refer to each other.
Outcome work_wonder(int dir) {
    return find_row(wands, Rand_div(SVAL_WAND_WONDER))->effect.run(dir);
}

// Rods

bool restore_body() {
    // Kept in a variable so that the stats are restored as well when the level was; both calls
    // have to run.
    const bool level_restored = restore_level();
    return restore_all_stats() || level_restored;
}

void spray_pesticide() {
    msg_print("You spray some pesticide into the air...");
    dispel_animals(5);
}

// Has a `key` like KindEffect, which is all that find_row asks of a row, and adds the waiting time
// that a rod needs in place of charges.
struct Rod {
    int key = 0;  // Its `sval`.
    MagicEffect effect;
    // Rolled once per use and stored as the `pval` of the rod. For instance {11, 10} gives 11 + 0
    // to 9, so 11 to 20, and {3, 2} gives 3 or 4.
    RechargeTime recharge;
};

// Aimed and unaimed effects stand side by side here, unlike in the tables of staffs and wands.
// do_cmd_zap_rod asks the effect itself which of the two it is, so a row needs no mark for it.
const Rod rods[] = {
    {SVAL_ROD_DETECT_TRAPS, detect_traps, {11, 10}},
    {SVAL_ROD_DETECT_DOORS, detect_doors_and_stairs, {50}},
    {SVAL_ROD_IDENTIFY, identify_one_item, {10}},
    {SVAL_ROD_WORD_OF_RECALL, obvious(word_of_recall), {60}},
    {SVAL_ROD_LITE_AREA, light_by(3, 8, 2), {10}},
    {SVAL_ROD_MAP_AREA, map_area, {20}},
    {SVAL_ROD_DETECT_ALL, obvious(detect_all), {50}},
    {SVAL_ROD_PROBING, obvious(probing), {10}},
    {SVAL_ROD_HEAL_16D8, heal_well, {50}},
    {SVAL_ROD_HEAL_300, [] { return heal_thoroughly(300); }, {150}},
    {SVAL_ROD_RESTORATION, restore_body, {200}},
    {SVAL_ROD_SPEED, quicken, {100}},
    {SVAL_ROD_PESTICIDE, spray_pesticide, {3, 2}},
    {SVAL_ROD_TELEPORT_MONSTER, teleport_monster, {15}},
    {SVAL_ROD_DISARM_TRAP, disarm_trap, {15}},
    {SVAL_ROD_LITE_LINE, shine_beam, {10}},
    {SVAL_ROD_SLEEP_MONSTER, sleep_monster, {10}},
    {SVAL_ROD_SLOW_MONSTER, slow_monster, {10}},
    {SVAL_ROD_DRAIN_LIFE, [](int dir) { return drain_life(dir, 100); }, {20}},
    {SVAL_ROD_POLY_MONSTER, poly_monster, {20}},
    {SVAL_ROD_ACID_BOLT, bolt_or_beam_of(ROD_BEAMS, PT_ACID, 7, 8), {10}},
    {SVAL_ROD_ELEC_BOLT, bolt_or_beam_of(ROD_BEAMS, PT_ELEC, 8, 8), {10}},
    {SVAL_ROD_FIRE_BOLT, bolt_or_beam_of(ROD_BEAMS, PT_FIRE, 10, 8), {10}},
    {SVAL_ROD_FROST_BOLT, bolt_or_beam_of(ROD_BEAMS, PT_COLD, 9, 8), {10}},
    {SVAL_ROD_ACID_BALL, ball_of(PT_ACID, 65, 2), {25}},
    {SVAL_ROD_ELEC_BALL, ball_of(PT_ELEC, 75, 2), {25}},
    {SVAL_ROD_FIRE_BALL, ball_of(PT_FIRE, 100, 2), {25}},
    {SVAL_ROD_COLD_BALL, ball_of(PT_COLD, 85, 2), {25}},
    {SVAL_ROD_CALL_CHAOS, call_chaos, {100}},
    {SVAL_ROD_STINKING_CLOUD, ball_of(PT_POIS, 20, 2), {15}},
};

// The commands

struct DeviceClass {
    // Limits the choice in get_item to this class. The texts that follow are the wording in which
    // the three commands differ, while the steps are shared.
    int tval = TVAL_NONE;
    std::string_view prompt;
    std::string_view none;
    // Shown when the chosen item lies on the floor in a stack of more than one.
    std::string_view in_a_pile;
    // Shown when the skill roll fails, which costs the turn but no charge.
    std::string_view fumbled;
    std::string_view exhausted;
    // Shown when the used device is parted from a carried stack.
    std::string_view unstacked;
};

// The values are matched to the fields by position, and six of them are texts, so a swapped pair
// would compile and show the wrong message.
constexpr DeviceClass STAFF = {TVAL_STAFF,
                               "Use which staff? ",
                               "You have no staff to use.",
                               "You must first pick up the staffs.",
                               "You failed to use the staff properly.",
                               "The staff has no charges left.",
                               "You unstack your staff."};

constexpr DeviceClass WAND = {TVAL_WAND,
                              "Aim which wand? ",
                              "You have no wand to aim.",
                              "You must first pick up the wands.",
                              "You failed to use the wand properly.",
                              "The wand has no charges left.",
                              "You unstack your wand."};

constexpr DeviceClass ROD = {TVAL_ROD,
                             "Zap which rod? ",
                             "You have no rod to zap.",
                             "You must first pick up the rods.",
                             "You failed to use the rod properly.",
                             "The rod is still charging.",
                             "You unstack your rod."};

// Runs before any turn is taken, so backing out of the prompt or being refused costs nothing.
std::optional<ItemRef> choose_device(const DeviceClass& type) {
    const auto item = get_item(type.prompt, type.none, USE_INVEN_OR_FLOOR, type.tval);
    // wear_down writes the new `pval` straight into an item on the floor without splitting it.
    // With a pile of three, one use would change all three, so such a pile is turned away here.
    if (item && !item->is_carried() && item->object().number > 1) {
        msg_print(type.in_a_pile);
        return std::nullopt;
    }
    return item;
}

// Takes the turn, and returns whether the device answers.
bool start_device(const DeviceClass& type, object_type& device) {
    // Set ahead of both checks, so a fumbled, empty or still charging device costs the turn as
    // well.
    energy_use = FULL_TURN;
    // The skill roll comes before the look at `pval`, so a fumble does not tell the player whether
    // the device was empty.
    if (!masters_device(kind_of(device).level)) {
        report_failure(type.fumbled);
        return false;
    }
    // The same number is read in opposite ways: a `pval` of 7 means seven charges left in a wand,
    // but a rod that is not ready yet.
    if (has_charges(device.tval) ? device.pval <= 0 : device.pval != 0) {
        report_failure(type.exhausted);
        // Marks a staff or wand as known to be empty. A rod gets no mark, since its waiting time
        // runs out.
        if (has_charges(device.tval)) device.ident |= IDENT_EMPTY;
        return false;
    }
    sound(SOUND_ZAP);
    return true;
}

// Gives one device a new `pval`, which parts it from its stack. Returns where it is then.
std::optional<ItemRef> wear_down(const DeviceClass& type, ItemRef item, int pval) {
    // A single device or one on the floor is changed in place. This relies on choose_device having
    // refused piles on the floor.
    if (!item.is_carried() || item.object().number == 1) {
        item.object().pval = pval;
        return item;
    }
    // Parts one device from the stack so that the others keep their `pval`. Of three wands with 5
    // charges, one leaves with 4 and two stay with 5. The copy gets its new value before it enters
    // the pack.
    object_type used = part_of(item.object(), 1);
    used.pval = pval;
    item_increase(item, -1);
    const int slot = inven_carry(used);
    msg_print(type.unstacked);
    if (slot != NO_SLOT) return ItemRef::in_slot(slot);
    // The rest of the stack still fills its slot, so the parted device may find no room. It then
    // drops at the player's feet or near, and the empty result tells the caller that there is no
    // place to report on.
    drop_near(used, 0, py, px);
    return std::nullopt;
}

// The shared path of staffs and wands: start the device, run its effect, learn from the outcome,
// then pay the charge. The caller settles the direction beforehand.
void spend_charge(const DeviceClass& type, ItemRef item, std::span<const KindEffect> effects, int dir) {
    if (!start_device(type, item.object())) return;
    const object_type sample = item.object();
    // Tracking has to begin before the effect runs, as the effect may move or destroy the device.
    const TrackedItem device{item};

    const KindEffect* row = find_row(effects, sample.sval);
    // A kind without a row still uses up a charge, and the player notices nothing.
    const Outcome outcome = row ? row->effect.run(dir) : Outcome::unnoticed;
    learn_by_use(sample, outcome);

    const auto left = device.find();
    // No charge is paid when the device is gone or the effect reports itself unspent. Learning has
    // already happened by then.
    if (!left || outcome == Outcome::unspent) return;
    // The count is read from the tracked device and not from `sample`, so a change made by the
    // effect itself is respected. The charges are reported only if the device still has a known
    // place.
    if (const auto used = wear_down(type, *left, left->object().pval - 1)) item_charges(*used);
}

}  // namespace

void do_cmd_use_staff() {
    if (const auto item = choose_device(STAFF)) spend_charge(STAFF, *item, staffs, NO_DIRECTION);
}

void do_cmd_aim_wand() {
    const auto item = choose_device(WAND);
    if (!item) return;
    // Every wand asks for a direction, known or not. The question comes before spend_charge takes
    // the turn, so cancelling it is free.
    if (const auto dir = get_aim_dir()) spend_charge(WAND, *item, wands, *dir);
}

void do_cmd_zap_rod() {
    const auto item = choose_device(ROD);
    if (!item) return;
    const object_type sample = item->object();
    const Rod* row = find_row(rods, sample.sval);

    // Every unknown rod asks, or the question would give it away.
    const bool needs_no_aim = row && !row->effect.is_aimed() && is_aware(sample);
    // An empty direction means that the player cancelled. A known rod with an unaimed effect skips
    // the question and goes on with NO_DIRECTION.
    const std::optional<int> dir = needs_no_aim ? NO_DIRECTION : get_aim_dir();
    // The order matters: `dir` is tested first, so a cancelled aim returns before start_device can
    // take the turn.
    if (!dir || !start_device(ROD, item->object())) return;

    const TrackedItem rod{*item};
    const Outcome outcome = row ? row->effect.run(*dir) : Outcome::unnoticed;
    // A rod without a row gets 0 and is ready again at once. The roll reads the player's level, so
    // it is made before learn_by_use, which can grant experience.
    const int time = row ? row->recharge.roll() : 0;
    learn_by_use(sample, outcome);

    // Only the rod that was zapped starts to recharge; others in a carried stack stay ready. An
    // unspent effect leaves the rod ready too.
    if (const auto left = rod.find(); left && outcome != Outcome::unspent) wear_down(ROD, *left, time);
}

}  // namespace tolvern
