/*
 * Finds, opens and disarms chests on the floor, with the whole state kept in `pval`. A positive
 * value means locked and is also the difficulty, a negative one has been disarmed, and zero is
 * empty. Opening runs through lock, trap and contents in that order, so an explosion can empty the
 * chest before anything is taken out. Traps and contents use the chest's own coordinates, so it
 * must be lying on a grid.
 */
#include "play/command/chests.hpp"

#include <cstdlib>

#include "base/random.hpp"
#include "base/scoped.hpp"
#include "base/types.hpp"
#include "model/chest.hpp"
#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/monster_summon.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "model/player.hpp"
#include "play/command/attempts.hpp"
#include "rules/effect/chaos.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/object/drop.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/magic.hpp"
#include "rules/object/make.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// A chest's `sval` tells its size, and in its low bits half the number of things inside.
constexpr int SVAL_CHEST_FIRST_LARGE = 4;
constexpr int CHEST_FILL_MASK = 0x03;

void prick(int stat) {
    msg_print("A small needle has pricked you!");
    take_hit(damroll(1, 4), "a poison needle");
    do_dec_stat(stat);
}

void summon_guardians(int y, int x) {
    const int count = 3 + Rand_div(3);
    msg_print("You are enveloped in a cloud of smoke!");
    for (int i = 0; i < count; ++i) {
        // At dungeon level 30 this holds for 29 rolls in 100, and at level 1 or above ground it
        // never does.
        if (randint1(100) < dun_level) {
            activate_hi_summon();
        } else {
            summon_specific(y, x, dun_level, SUMMON_MONSTER);
        }
    }
}

void chest_trap(object_type& chest) {
    // One chest may carry several traps, and each is tested by itself, so they can all go off
    // together.
    const int traps = chest_trap_set(chest.pval);
    if (traps & CHEST_NEEDLE_STR) prick(STAT_STR);
    if (traps & CHEST_NEEDLE_CON) prick(STAT_CON);
    if (traps & CHEST_GAS_POISON) {
        msg_print("A puff of green gas surrounds you!");
        // Adds 11 to 30 turns to any poison already at work.
        if (!shrugs_off_poison()) set_poisoned(p_ptr->poisoned + 10 + randint1(20));
    }
    if (traps & CHEST_GAS_PARALYZE) {
        msg_print("A puff of yellow gas surrounds you!");
        if (!p_ptr->free_act) set_paralyzed(p_ptr->paralyzed + 10 + randint1(20));
    }
    if (traps & CHEST_SUMMON) summon_guardians(chest.iy, chest.ix);
    if (traps & CHEST_EXPLODE) {
        msg_print("There is a sudden explosion!");
        msg_print("Everything inside the chest is destroyed!");
        // Zero makes `chest_death` produce nothing.
        chest.pval = 0;
        take_hit(damroll(5, 8), "an exploding chest");
    }
}

// Small chests hold money and large ones good objects, made for a depth that the traps set.
void chest_death(object_type& chest) {
    const Scoped no_chests{opening_chest, true};
    // Disarming turns `pval` negative, so the size alone counts: 25 and -25 both give level 35.
    // The old level returns when the function ends.
    const Scoped depth{object_level, std::abs(chest.pval) + 10};

    // A `sval` of 6 is a large chest with 2 in its low bits, so up to 4 objects are made.
    const int count = chest.pval == 0 ? 0 : (chest.sval & CHEST_FILL_MASK) * 2;
    for (int i = 0; i < count; ++i) {
        const auto treasure = chest.sval < SVAL_CHEST_FIRST_LARGE ? make_gold() : make_object(QUALITY_GOOD);
        // Making an object can fail, and then one fewer is dropped.
        if (treasure) drop_near(*treasure, NEVER_BREAKS, chest.iy, chest.ix);
    }
    chest.pval = 0;
    object_known(chest);
}

}  // namespace

// Gives the first chest in the pile, or null. The pointer leads to the object itself, so changes
// made through it last.
object_type* chest_check(int y, int x) {
    for (object_type& object : objects_at(y, x)) {
        if (object.tval == TVAL_CHEST) return &object;
    }
    return nullptr;
}

bool do_cmd_open_chest(object_type& chest) {
    energy_use = FULL_TURN;
    // A disarmed or empty chest has no lock to pick.
    if (chest.pval > 0 && !pick_lock(chest.pval)) return true;
    chest_trap(chest);
    chest_death(chest);
    return false;
}

bool do_cmd_disarm_chest(object_type& chest) {
    energy_use = FULL_TURN;
    const int difficulty = chest.pval;
    // An unidentified chest costs the turn but tells nothing about its traps.
    if (!is_known(chest)) {
        msg_print("I don't see any traps.");
    } else if (chest_trap_set(chest.pval) == 0) {
        msg_print("The chest is not trapped.");
    } else if (overcomes(difficulty)) {
        msg_print("You have disarmed the chest.");
        // Flipping the sign drops the lock while keeping the size, from which the depth of the
        // contents is worked out. The reward uses the copy taken earlier.
        chest.pval = static_cast<s16b>(-difficulty);
        reward_disarming(difficulty);
    } else if (fumbles_safely()) {
        report_failure("You failed to disarm the chest.");
        return true;
    } else {
        msg_print("You set off a trap!");
        // The chest is not opened by this, and it keeps its contents unless the trap was an
        // explosion.
        chest_trap(chest);
    }
    return false;
}

}  // namespace tolvern
