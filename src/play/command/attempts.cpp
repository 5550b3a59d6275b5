/*
 * Resolves a single try at opening, closing, digging, bashing or disarming on a grid, and supplies
 * the skill rolls that chests use too. The terrain number holds the whole state: the kind of door
 * or rock and, in its low bits, how firmly a door is locked or stuck. Each attempt reads that
 * number, rolls, and then replaces the terrain where it succeeds. A false result covers both
 * success and cases where trying again is pointless, so callers can't read it as success.
 */
#include "play/command/attempts.hpp"

#include <algorithm>

#include "base/format.hpp"
#include "base/random.hpp"
#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/mutations.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/player_tables.hpp"
#include "model/stat_tables.hpp"
#include "model/terrain.hpp"
#include "play/command/step.hpp"
#include "rules/dungeon/dig.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/object/magic.hpp"
#include "rules/object/make.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/timed.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"

namespace tolvern {
namespace {

constexpr int FLOOR_TRAP_POWER = 5;
constexpr int DOOR_POWER_MASK = 0x07;

// Gives 0 to 7. A power of 3 makes a lock of difficulty 12, and takes 30 from the force of a bash.
int door_power(int feat) {
    return feat & DOOR_POWER_MASK;
}

int disarming_skill() {
    return hampered_skill(p_ptr->skill_dis);
}

// A door that opens or shuts changes what can be seen and lit, so the view, the light and the
// monsters are marked for recalculation.
void swing_door(int y, int x, int feat, Sound noise) {
    cave_set_feat(y, x, feat);
    p_ptr->update |= UPDATE_VIEW | UPDATE_LITE | UPDATE_MONSTERS;
    sound(noise);
}

// It gives way when the digging skill beats `toughness` plus a roll below `spread`.
struct Rock {
    int toughness = 0;
    int spread = 0;
    std::string_view progress{};
    int nourishment = 0;
};

constexpr Rock granite{40, 1600, "You tunnel into the granite wall.", 2500};
constexpr Rock quartz{20, 800, "You tunnel into the quartz vein.", 1500};
constexpr Rock magma{10, 400, "You tunnel into the magma vein.", 1500};
constexpr Rock rubble{0, 200, "You dig in the rubble.", 500};

// Meant for diggable rock only: whatever is neither rubble nor granite is taken for a vein. `dig`
// sorts out permanent walls and secret doors beforehand.
const Rock& rock_of(int feat) {
    if (feat == TERRAIN_RUBBLE) return rubble;
    if (is_granite(feat)) return granite;
    // Quartz and magma are told apart by odd and even terrain numbers, which covers the veins with
    // treasure too. Renumbering the terrain must keep that pattern.
    return feat % 2 == TERRAIN_QUARTZ_VEIN % 2 ? quartz : magma;
}

void eat_spoil(const Rock& rock, std::string_view verdict) {
    // A full character gets neither the meal nor the message.
    if (!has_mutation(MUTA4_EAT_ROCK) || p_ptr->food >= FOOD_FULL) return;
    msg_print(verdict);
    set_food(p_ptr->food + rock.nourishment);
}

// `feat` is the terrain as it was before the digging, since the grid itself has been changed by
// now.
void finish_digging(int y, int x, int feat) {
    if (feat == TERRAIN_RUBBLE) {
        msg_print("You have removed the rubble.");
        if (percent_chance(10)) {
            place_object(y, x, QUALITY_ANY);
            // The object is placed either way; the message waits on the player seeing the grid.
            if (player_can_see_bold(y, x)) msg_print("You have found something!");
        }
        eat_spoil(rubble, "Crunchy!");
    } else if (feat >= TERRAIN_MAGMA_HIDDEN_TREASURE && feat <= TERRAIN_QUARTZ_TREASURE) {
        // The range test needs the treasure veins to be numbered without a gap. They yield gold
        // but no meal.
        place_gold(y, x);
        msg_print("You have found something!");
    } else {
        msg_print("You have finished the tunnel.");
        eat_spoil(rock_of(feat), "Mmmm... tasty!");
    }
}

bool dig(int y, int x) {
    const int feat = cave[y][x].feat;
    if (is_permanent_wall(feat)) {
        msg_print("This seems to be permanent rock.");
        return false;
    }
    // A secret door passes for granite, but never yields: it can only be found.
    if (feat == TERRAIN_SECRET_DOOR) {
        msg_print(granite.progress);
        search();
        return true;
    }
    const Rock& rock = rock_of(feat);
    // With skill 40 against quartz the roll must be below 20 out of 800, a chance of 2.5%. Skill
    // no higher than the toughness never succeeds. `twall` comes last so that it is tried only
    // after the roll is won.
    if (p_ptr->skill_dig <= rock.toughness + Rand_div(rock.spread) || !twall(y, x)) {
        msg_print(rock.progress);
        return true;
    }
    finish_digging(y, x, feat);
    return false;
}

}  // namespace

bool overcomes(int difficulty) {
    // A skill of 40 against difficulty 12 succeeds 28% of the time.
    return percent_chance(std::max(disarming_skill() - difficulty, 2));
}

bool pick_lock(int difficulty) {
    if (!overcomes(difficulty)) {
        report_failure("You failed to pick the lock.");
        return false;
    }
    msg_print("You have picked the lock.");
    return true;
}

bool fumbles_safely() {
    const int skill = disarming_skill();
    // With a skill of 5 or less a failure always sets the trap off. With 20 it stays quiet on 15
    // rolls out of 20.
    return skill > 5 && randint1(skill) > 5;
}

void reward_disarming(int difficulty) {
    // The half is rounded down: a floor trap of 5 is worth 5 to a Rogue and 2 to others.
    gain_exp(p_ptr->pclass == CLASS_ROGUE ? difficulty : difficulty / 2);
}

bool do_cmd_open_aux(int y, int x) {
    energy_use = FULL_TURN;
    const int feat = cave[y][x].feat;
    // Jammed doors are numbered above locked ones, so they must be ruled out first or they would
    // be treated as locks.
    if (feat >= TERRAIN_JAMMED_DOOR_FIRST) {
        msg_print("The door appears to be stuck.");
        return false;
    }
    // A door that is merely closed lies below the locked range and opens without a roll.
    if (feat >= TERRAIN_LOCKED_DOOR_FIRST && !pick_lock(4 * door_power(feat))) return true;
    swing_door(y, x, TERRAIN_OPEN_DOOR, SOUND_OPENDOOR);
    return false;
}

bool do_cmd_close_aux(int y, int x) {
    energy_use = FULL_TURN;
    if (cave[y][x].feat == TERRAIN_BROKEN_DOOR) {
        msg_print("The door appears to be broken.");
        return false;
    }
    const bool lock = p_ptr->pclass == CLASS_ROGUE && get_check("Lock the door? ");
    // A Rogue's lock grows with his level: at level 35 it is three steps above the weakest.
    swing_door(y, x, lock ? TERRAIN_LOCKED_DOOR_FIRST + p_ptr->lev / 10 : int{TERRAIN_CLOSED_DOOR},
               SOUND_SHUTDOOR);
    return false;
}

bool do_cmd_tunnel_aux(int y, int x) {
    energy_use = FULL_TURN;
    sound(SOUND_DIG);
    const bool more = dig(y, x);
    if (!is_floor_like_grid(y, x)) p_ptr->update |= UPDATE_VIEW | UPDATE_LITE | UPDATE_MONSTERS | UPDATE_FLOW;
    return more;
}

bool do_cmd_bash_aux(int y, int x, int dir) {
    energy_use = FULL_TURN;
    msg_print("You smash into the door!");

    // A table value of 60 against power 3 leaves a 30% chance. The floor of 1 below keeps even the
    // worst case possible.
    const int force = adj_str_blow[p_ptr->stat_ind[STAT_STR]] - 10 * door_power(cave[y][x].feat);
    if (percent_chance(std::max(force, 1))) {
        msg_print("The door crashes open!");
        // Half the doors break, and a broken one can't be closed again.
        cave_set_feat(y, x, percent_chance(50) ? TERRAIN_BROKEN_DOOR : TERRAIN_OPEN_DOOR);
        sound(SOUND_OPENDOOR);
        // The terrain is changed first, so that the step goes through an opened door.
        move_player(dir, false);
        p_ptr->update |= UPDATE_VIEW | UPDATE_LITE | UPDATE_MONSTERS_FULL;
        return false;
    }
    // Keeping one's balance leaves the door worth another try. Otherwise 2 or 3 turns of paralysis
    // are added and the repetition ends.
    if (percent_chance(adj_dex_safe[p_ptr->stat_ind[STAT_DEX]] + p_ptr->lev) ||
        has_mutation(MUTA4_THICK_SKULL)) {
        msg_print("The door holds firm.");
        return true;
    }
    msg_print("You are off-balance.");
    set_paralyzed(p_ptr->paralyzed + 2 + Rand_div(2));
    return false;
}

bool do_cmd_disarm_aux(int y, int x, int dir) {
    energy_use = FULL_TURN;
    // Fetched before the trap can be cleared, since afterwards the grid would name the floor.
    const std::string_view name = feature_name(f_info[cave[y][x].feat]);
    if (overcomes(FLOOR_TRAP_POWER)) {
        msg_format("You have disarmed the %s.", name);
        reward_disarming(FLOOR_TRAP_POWER);
        clear_to_floor(y, x);
    } else if (fumbles_safely()) {
        report_failure(format("You failed to disarm the %s.", name));
        return true;
    } else {
        msg_format("You set off the %s!", name);
    }
    // Reached after success and after setting the trap off. In the second case the trap is still
    // there when the player steps onto its grid.
    move_player(dir, false);
    return false;
}

}  // namespace tolvern
