/*
 * Finds terrain, objects and monsters on the panel, puts them on the map and tells the player.
 * Terrain is found by walking the grids of detection_area, objects and monsters by walking their
 * lists; a test handed in decides what counts, and each find is marked and its grid redrawn. The
 * public calls mostly choose a test and pass the result to report. Mimics are kept apart through
 * disguise_of: the searches for stairs, treasure and objects pick them up with
 * detect_monsters_string. detect_random has its own path, with a roll for each slot and grid.
 */
#include "rules/effect/detection.hpp"

#include <algorithm>
#include <iterator>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/viewport.hpp"
#include "rules/display/map.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/dungeon/traps.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr std::string_view STAIR_SYMBOLS = "<>";
constexpr std::string_view GOLD_SYMBOLS = "$";
constexpr std::string_view VEIN_SYMBOLS = "*";
constexpr std::string_view OBJECT_SYMBOLS = ",!=?|";

// Ties the symbols a mimic may be drawn with to the words that announce it, the same words as for
// the real thing.
struct Disguise {
    std::string_view symbols{};
    std::string_view sensed_as{};
};

constexpr Disguise disguises[] = {
    {STAIR_SYMBOLS, "stairs"},
    {GOLD_SYMBOLS, "treasure"},
    {VEIN_SYMBOLS, "buried treasure"},
    {OBJECT_SYMBOLS, "objects"},
};

struct Kindred {
    u32b flag = 0;
    std::string_view sensed_as{};
};

// Read only for the wording in detect_monsters_xxx; a flag without a row can still be detected.
constexpr Kindred kindreds[] = {
    {MON_F3_ORC, "orcs"},       {MON_F3_TROLL, "trolls"},         {MON_F3_GIANT, "giants"},
    {MON_F3_DRAGON, "dragons"}, {MON_F3_DEMON, "demons"},         {MON_F3_UNDEAD, "the undead"},
    {MON_F3_ANIMAL, "animals"}, {MON_F3_ELEMENTAL, "elementals"}, {MON_F3_GOOD, "nice creatures"},
};

// What a mimic looks like; none for any other race.
const Disguise* disguise_of(const monster_race& race) {
    for (const Disguise& disguise : disguises) {
        if (race_symbol_in(race, disguise.symbols)) return &disguise;
    }
    return nullptr;
}

bool report(bool found, std::string_view what) {
    // Silent when nothing was found. `found` is handed back so that a caller can return the whole
    // call.
    if (found) msg_format("You sense the presence of %s!", what);
    return found;
}

// Terrain

Rectangle detection_area() {
    // The panel may reach past the edge of the level; clipping keeps the grids within `cave`.
    return panel_grids().clipped_to(level_grids());
}

bool is_door(int feat) {
    return is_closed_door(feat) || feat == TERRAIN_OPEN_DOOR || feat == TERRAIN_BROKEN_DOOR;
}

bool hides_treasure(int feat) {
    return feat == TERRAIN_MAGMA_HIDDEN_TREASURE || feat == TERRAIN_QUARTZ_HIDDEN_TREASURE;
}

bool shows_treasure(int feat) {
    return feat == TERRAIN_MAGMA_TREASURE || feat == TERRAIN_QUARTZ_TREASURE;
}

// The features that glimpse_grid has to uncover before it can mark them.
bool is_secret(int feat) {
    return hides_treasure(feat) || feat == TERRAIN_SECRET_DOOR || feat == TERRAIN_HIDDEN_TRAP;
}

void reveal_door(int y, int x) {
    if (cave[y][x].feat == TERRAIN_SECRET_DOOR) cave_set_feat(y, x, TERRAIN_CLOSED_DOOR);
}

void reveal_treasure(int y, int x) {
    // The step from hidden to visible magma is used for quartz too, so both pairs must lie equally
    // far apart in the terrain numbering.
    if (hides_treasure(cave[y][x].feat))
        cave[y][x].feat += TERRAIN_MAGMA_TREASURE - TERRAIN_MAGMA_HIDDEN_TREASURE;
}

void mark_grid(int y, int x) {
    // Remembered first, so that the redraw already shows the grid as known.
    cave[y][x].info |= GRID_REMEMBERED;
    lite_spot(y, x);
}

// Marks the grids whose feature is `wanted`, once `reveal` has brought the hidden ones to light.
bool mark_grids(bool (*wanted)(int feat), void (*reveal)(int y, int x) = nullptr) {
    bool found = false;
    for (const auto [y, x] : detection_area()) {
        // Must come before the test, which looks for the uncovered form: detect_traps accepts
        // visible traps, and pick_trap is what makes a hidden one visible.
        if (reveal) reveal(y, x);
        if (!wanted(cave[y][x].feat)) continue;
        mark_grid(y, x);
        found = true;
    }
    return found;
}

// Objects

bool is_in_area(const object_type& object) {
    // Skips empty slots and whatever a monster carries.
    return object.k_idx != 0 && object.held_m_idx == 0 && panel_contains(object.iy, object.ix);
}

void mark_object(object_type& object) {
    object.marked = true;
    lite_spot(object.iy, object.ix);
}

bool mark_objects(bool (*wanted)(const object_type&)) {
    bool found = false;
    for (object_type& object : live_objects()) {
        if (!is_in_area(object) || !wanted(object)) continue;
        mark_object(object);
        found = true;
    }
    return found;
}

bool is_magical(const object_type& object) {
    const int tval = object.tval;
    const bool by_nature = is_jewel(tval) || has_charges(tval) || is_book(tval) || tval == TVAL_ROD ||
                           tval == TVAL_SCROLL || tval == TVAL_POTION;
    // To-hit and to-dam are weighed together: +5 and -3 count as magical, +3 and -5 do not. Armour
    // needs a bonus above zero.
    return by_nature || is_artifact(object) || object.name2 != 0 || object.to_a > 0 ||
           object.to_h + object.to_d > 0;
}

// Monsters

bool is_in_area(const monster_type& monster) {
    return monster.r_idx != 0 && panel_contains(monster.fy, monster.fx);
}

void show_monster(monster_type& monster) {
    repair_monsters = true;
    monster.mflag |= MFLAG_DETECTED | MFLAG_DETECT_KEEP;
    // Set directly, without asking whether the player could see the monster, and before the redraw
    // that depends on it.
    monster.ml = true;
    lite_spot(monster.fy, monster.fx);
}

// Shows the monsters of the races that `senses` accepts. It may also note what that teaches.
template <typename Sense>
bool show_monsters(Sense senses) {
    bool found = false;
    for (monster_type& monster : live_monsters()) {
        // The area is tested first, so `senses` neither rolls nor teaches anything for monsters
        // off the panel.
        if (!is_in_area(monster) || !senses(race_of(monster))) continue;
        show_monster(monster);
        found = true;
    }
    return found;
}

void refresh_recall(const monster_race& race) {
    // Compares addresses: the window needs redrawing only when it shows this very race.
    if (&race == &r_info[monster_race_idx]) p_ptr->window |= WINDOW_MONSTER;
}

// Shows the monsters that have any of the MON_F3_ `flags`, and teaches their races `lesson`.
bool show_monsters_flagged(u32b flags, u32b lesson) {
    // One matching flag is enough. A `lesson` of 0 teaches nothing.
    return show_monsters([=](monster_race& race) {
        if (disguise_of(race) || !(race.flags3 & flags)) return false;
        race.r_flags3 |= lesson;
        refresh_recall(race);
        return true;
    });
}

bool has_readable_mind(const monster_race& race) {
    // At level 25 the skill is 50, so a stupid or a weird mind is read half the time and one that
    // is both a quarter of the time. An empty mind is never read. The rolls are made afresh for
    // each monster.
    const int skill = 2 * p_ptr->lev;
    if (race.flags2 & MON_F2_EMPTY_MIND) return false;
    if ((race.flags2 & MON_F2_STUPID) && !percent_chance(skill)) return false;
    return !(race.flags2 & MON_F2_WEIRD_MIND) || percent_chance(skill);
}

// Random detection

// Every slot of the pool has its roll, in use or not.
template <typename Pool, typename Reveal>
bool glimpse_pool(Pool& pool, int end, int chance, Reveal reveal) {
    bool found = false;
    // Slot 0 is passed over, and `end` is one past the last slot looked at.
    for (int i = 1; i < end; ++i) {
        // With a chance of 65 the rolls 1 to 64 go on. The area test then weeds out unused slots.
        if (randint1(100) >= chance || !is_in_area(pool[i])) continue;
        reveal(pool[i]);
        found = true;
    }
    return found;
}

bool glimpse_grid(int y, int x, int chance) {
    // Uncovering and marking are separate rolls, so at a chance of 60 a secret is found 36 times
    // in a hundred. If only the first succeeds, the feature is changed but not reported.
    if (is_secret(cave[y][x].feat) && percent_chance(chance)) {
        reveal_treasure(y, x);
        reveal_door(y, x);
        pick_trap(y, x);
    }
    // Read after the uncovering, so that a door or vein just exposed counts.
    const int feat = cave[y][x].feat;
    const bool notable = shows_treasure(feat) || is_door(feat) || is_stairs(feat) || is_visible_trap(feat);
    if (!notable || !percent_chance(chance)) return false;
    mark_grid(y, x);
    return true;
}

}  // namespace

bool detect_traps() {
    return report(mark_grids(is_visible_trap, pick_trap), "traps");
}

bool detect_doors() {
    return report(mark_grids(is_door, reveal_door), "doors");
}

bool detect_stairs() {
    // Run first and kept, because the grids must be marked even if a mimic turns up. A mimic has
    // already announced the stairs, and the `||` then holds back a second message.
    const bool found = mark_grids(is_stairs);
    return detect_monsters_string(STAIR_SYMBOLS) || report(found, "stairs");
}

bool detect_treasure() {
    const bool found = mark_grids(shows_treasure, reveal_treasure);
    return detect_monsters_string(VEIN_SYMBOLS) || report(found, "buried treasure");
}

bool detect_objects_gold() {
    const bool found = mark_objects([](const object_type& object) { return object.tval == TVAL_GOLD; });
    return detect_monsters_string(GOLD_SYMBOLS) || report(found, "treasure");
}

bool detect_objects_normal() {
    const bool found = mark_objects([](const object_type& object) { return object.tval != TVAL_GOLD; });
    return detect_monsters_string(OBJECT_SYMBOLS) || report(found, "objects");
}

bool detect_objects_magic() {
    const bool found = mark_objects(is_magical);
    // The mimics sought next need not look magical, and when one is found the message speaks of
    // objects, not magic objects.
    return detect_monsters_string(OBJECT_SYMBOLS) || report(found, "magic objects");
}

bool detect_monsters_normal() {
    // Without such sight, invisible monsters are left to detect_monsters_invis.
    const bool sees_invisible = p_ptr->see_inv || p_ptr->tim_invis;
    const bool found = show_monsters([=](const monster_race& race) {
        return !disguise_of(race) && (sees_invisible || !(race.flags2 & MON_F2_INVISIBLE));
    });
    return report(found, "monsters");
}

bool detect_monsters_invis() {
    const bool found = show_monsters([](monster_race& race) {
        if (disguise_of(race) || !(race.flags2 & MON_F2_INVISIBLE)) return false;
        // The player learns that the race is invisible, since this detection proves it.
        race.r_flags2 |= MON_F2_INVISIBLE;
        refresh_recall(race);
        return true;
    });
    return report(found, "invisible creatures");
}

bool detect_monsters_evil() {
    return report(show_monsters_flagged(MON_F3_EVIL, MON_F3_EVIL), "evil creatures");
}

bool detect_monsters_nonliving() {
    // The match does not tell which of the two flags a race has, so no lesson is passed.
    return report(show_monsters_flagged(MON_F3_NONLIVING | MON_F3_UNDEAD, 0), "unnatural beings");
}

bool detect_monsters_mental() {
    return report(show_monsters(has_readable_mind), "mental energy");
}

bool detect_monsters_string(std::string_view symbols) {
    const Disguise* last = nullptr;
    const bool found = show_monsters([&](const monster_race& race) {
        if (!race_symbol_in(race, symbols)) return false;
        // The message follows the last monster matched. Symbols outside the disguise table leave
        // this null and are called monsters.
        last = disguise_of(race);
        refresh_recall(race);
        return true;
    });
    return report(found, last ? last->sensed_as : "monsters");
}

bool detect_monsters_xxx(u32b match_flag) {
    if (!show_monsters_flagged(match_flag, match_flag)) return false;
    // Compares the whole value, so a mask of several flags finds no row and reads as weird
    // monsters.
    const auto* kindred = std::ranges::find(kindreds, match_flag, &Kindred::flag);
    report(true, kindred != std::end(kindreds) ? kindred->sensed_as : "weird monsters");
    msg_flush();
    return true;
}

bool detect_all() {
    bool found = false;
    for (const auto detect : {detect_traps, detect_doors, detect_stairs, detect_treasure, detect_objects_gold,
                              detect_objects_normal, detect_monsters_invis, detect_monsters_normal}) {
        // `|=` and not `||`, so that every detection runs whatever the earlier ones found.
        found |= detect();
    }
    return found;
}

bool detect_random() {
    // Level 30 gives 65, and half of that, 32, for the map of the area.
    const int chance = p_ptr->lev / 2 + 50;
    bool found = glimpse_pool(m_list, m_max, chance, show_monster);
    found |= glimpse_pool(o_list, o_max, chance, mark_object);
    for (const auto [y, x] : detection_area()) found |= glimpse_grid(y, x, chance);
    if (percent_chance(chance / 2)) {
        map_area();
        found = true;
    }
    // One message stands for all the finds, as the glimpses report nothing themselves.
    if (found) msg_print("You sense the presense of random things!");
    return found;
}

}  // namespace tolvern
