/*
 * Turns unaimed effects into calls of `project` with the player as the source. One group bursts a
 * single ball on the player's own grid; the other walks through the live monsters and strikes
 * those in view with a burst of radius 0 each. The named functions choose the type, the flags and
 * the power, and hand back what `project` reports. Where the caller gives no power, it comes from
 * the player's level, or is 0 for changes to the grids. Rousing and hastening bypass `project` and
 * write to the monster directly.
 */
#include "rules/effect/unaimed.hpp"

#include <algorithm>
#include <utility>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "rules/effect/project.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr int TOUCH = PROJECT_GRID | PROJECT_ITEM;

// Each of these two returns whether the monster changed.
bool rouse(monster_type& monster) {
    // The old counter tells whether the monster slept, so one that was awake already gives false
    // and causes no message.
    return std::exchange(monster.csleep, 0) != 0;
}

bool enrage(monster_type& monster) {
    // Counted from the race's speed and not from the current one, so repeated calls do not add up:
    // with a race speed of 110 and a cap above 120, the first call sets 120 and the second changes
    // nothing. A monster that is faster already is not slowed down.
    const int frenzy = std::min<int>(race_of(monster).speed + 10, MONSTER_SPEED_MAX);
    if (monster.mspeed >= frenzy) return false;
    monster.mspeed = static_cast<byte_hack>(frenzy);
    return true;
}

// Either the monster is no pet any more, or all pets go roaming.
void test_loyalty(monster_type& monster) {
    if (one_in(2)) {
        monster.smart &= ~SMART_PET;
    } else {
        p_ptr->pet_follow_distance = PET_SEEK_DISTANCE;
    }
}

}  // namespace

bool project_around_player(projection_type typ, int rad, int dam, int flg) {
    return project(SOURCE_PLAYER, false, rad, py, px, dam, typ, flg, false);
}

bool door_creation() {
    return project_around_player(PT_DOOR_CREATION, 1, 0, TOUCH | PROJECT_HIDE);
}

bool trap_creation() {
    return project_around_player(PT_TRAP_CREATION, 1, 0, TOUCH | PROJECT_HIDE);
}

bool glyph_creation() {
    return project_around_player(PT_GLYPH_CREATION, 2, 0, TOUCH);
}

bool wall_stone() {
    const bool noticed = project_around_player(PT_WALL_STONE, 1, 0, TOUCH);
    // New walls can cut off sight, light and paths, so all of these must be worked out again. The
    // bits are added with `|=` to keep requests that are already pending.
    p_ptr->update |= UPDATE_VIEW | UPDATE_LITE | UPDATE_FLOW | UPDATE_MONSTERS;
    p_ptr->redraw |= REDRAW_MAP;
    p_ptr->window |= WINDOW_OVERHEAD;
    return noticed;
}

bool destroy_doors_touch() {
    return project_around_player(PT_DESTROY_DOOR, 1, 0, TOUCH | PROJECT_HIDE);
}

bool sleep_monsters_touch() {
    return project_around_player(PT_STASIS, 1, p_ptr->lev, PROJECT_KILL | PROJECT_HIDE);
}

bool project_hack(projection_type typ, int dam) {
    bool noticed = false;
    for (const monster_type& monster : live_monsters()) {
        if (!in_view(monster.fy, monster.fx)) continue;
        // The burst starts on the monster's own grid instead of travelling there from the player.
        // `|=` does not short-circuit, so the remaining monsters are still struck after one of
        // them has given true.
        noticed |= project(SOURCE_PLAYER, false, 0, monster.fy, monster.fx, dam, typ,
                           PROJECT_JUMP | PROJECT_KILL | PROJECT_HIDE, false);
    }
    return noticed;
}

bool speed_monsters() {
    return project_hack(PT_SPEED, p_ptr->lev);
}

bool slow_monsters() {
    return project_hack(PT_SLOW, p_ptr->lev);
}

bool sleep_monsters() {
    return project_hack(PT_SLEEP, p_ptr->lev);
}

bool scare_monsters() {
    return project_hack(PT_TURN_MONSTERS, p_ptr->lev);
}

bool turn_undead() {
    return project_hack(PT_TURN_UNDEAD, p_ptr->lev);
}

bool poly_all() {
    return project_hack(PT_POLYMORPH, p_ptr->lev);
}

bool deathray_monsters() {
    return project_hack(PT_DEATH_RAY, p_ptr->lev * 3);
}

bool dispel_undead(int dam) {
    return project_hack(PT_DISPEL_UNDEAD, dam);
}

bool dispel_evil(int dam) {
    return project_hack(PT_DISPEL_EVIL, dam);
}

bool dispel_good(int dam) {
    return project_hack(PT_DISPEL_GOOD, dam);
}

bool dispel_monsters(int dam) {
    return project_hack(PT_DISPEL_MONSTERS, dam);
}

bool dispel_living(int dam) {
    return project_hack(PT_DISPEL_LIVING, dam);
}

bool dispel_demons(int dam) {
    return project_hack(PT_DISPEL_DEMONS, dam);
}

bool dispel_animals(int dam) {
    return project_hack(PT_DISPEL_ANIMALS, dam);
}

bool confuse_monsters(int dam) {
    return project_hack(PT_CONFUSE, dam);
}

bool charm_monsters(int dam) {
    return project_hack(PT_CHARM, dam);
}

bool charm_animals(int dam) {
    return project_hack(PT_CHARM_ANIMAL, dam);
}

bool stun_monsters(int dam) {
    return project_hack(PT_STUN, dam);
}

bool stasis_monsters(int dam) {
    return project_hack(PT_STASIS, dam);
}

bool mindblast_monsters(int dam) {
    return project_hack(PT_MIND_BLAST, dam);
}

bool turn_evil(int dam) {
    return project_hack(PT_TURN_EVIL, dam);
}

bool turn_monsters(int dam) {
    return project_hack(PT_TURN_MONSTERS, dam);
}

bool banish_evil(int dist) {
    // The teleport types take a distance in the place where the others take damage.
    return project_hack(PT_TELEPORT_EVIL, dist);
}

bool banish_monsters(int dist) {
    return project_hack(PT_TELEPORT_AWAY, dist);
}

void madden_monster(monster_type& monster) {
    rouse(monster);
    enrage(monster);
    test_loyalty(monster);
}

void aggravate_monsters(int who, bool the_entire_level) {
    bool woke = false;
    bool hastened = false;
    for (monster_type& monster : live_monsters()) {
        if (monster_index(monster) == who) continue;
        // This branch leaves `woke` and `hastened` false, so rousing the whole level prints
        // neither message below.
        if (the_entire_level) {
            madden_monster(monster);
            continue;
        }
        // Waking goes by distance alone, even through walls, while hastening needs the grid to be
        // in view.
        if (monster.cdis < 2 * VIEW_RADIUS) woke |= rouse(monster);
        if (in_view(monster.fy, monster.fx)) {
            hastened |= enrage(monster);
            if (is_pet(monster)) test_loyalty(monster);
        }
    }

    // At most one message appears, and the hastening in view takes precedence over the waking.
    if (hastened) {
        msg_print("You feel a sudden stirring nearby!");
    } else if (woke) {
        msg_print("You hear a sudden stirring in the distance!");
    }
}

}  // namespace tolvern
