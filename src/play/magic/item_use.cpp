/*
 * Carries an item from the start of its use to what the player learns from it. consume takes the
 * turn, runs the effect found in the table, learns, feeds the player and only then removes one
 * item. learn_by_use is also the last step for devices, and masters_device decides beforehand
 * whether they work.
 */
#include "play/magic/item_use.hpp"

#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/player.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/player/experience.hpp"

namespace tolvern {
namespace {

// No device is harder than one of this level.
constexpr int HARDEST_DEVICE_LEVEL = 50;

// What a roll of the skill left over must reach.
constexpr int DEVICE_ROLL_NEEDED = 3;

}  // namespace

void learn_by_use(const object_type& sample, Outcome outcome) {
    p_ptr->notice |= NOTICE_COMBINE | NOTICE_REORDER;
    object_tried(sample);
    if (outcome != Outcome::unnoticed && !is_aware(sample)) {
        object_aware(sample);
        // A kind of level 10 gives a level 5 player (10 + 2) / 5 = 2 points. The awareness test
        // above makes this a one-time gain.
        gain_exp((kind_of(sample).level + p_ptr->lev / 2) / p_ptr->lev);
    }
    p_ptr->window |= WINDOW_INVEN | WINDOW_EQUIP | WINDOW_PLAYER;
}

void consume(ItemRef item, std::span<const KindEffect> effects, void (*nourish)(int value)) {
    energy_use = FULL_TURN;
    const object_type sample = item.object();
    const TrackedItem stack{item};

    const KindEffect* row = find_row(effects, sample.sval);
    const Outcome outcome = row ? row->effect.run() : Outcome::unnoticed;
    // An abandoned use stops before learning, feeding and removal; an unspent one below skips only
    // the removal.
    if (outcome == Outcome::abandoned) return;

    learn_by_use(sample, outcome);
    if (nourish) nourish(sample.pval);
    if (outcome == Outcome::unspent) return;
    if (const auto left = stack.find()) use_up(*left, 1);
}

bool masters_device(int level) {
    // Confusion halves the skill before the level is taken off.
    const int skill = p_ptr->confused ? p_ptr->skill_dev / 2 : p_ptr->skill_dev;
    // With skill 40 and level 60 this is 40 - 50 = -10. One time in 14 it is lifted to 3, and the
    // final roll then succeeds one time in 3. A chance of 10 succeeds on 3 to 10, so 8 times in
    // 10.
    int chance = skill - std::min(level, HARDEST_DEVICE_LEVEL);

    // Even the clumsiest hand is lucky now and then.
    if (chance < DEVICE_ROLL_NEEDED && one_in(DEVICE_ROLL_NEEDED + 1 - chance)) chance = DEVICE_ROLL_NEEDED;
    return chance >= DEVICE_ROLL_NEEDED && randint1(chance) >= DEVICE_ROLL_NEEDED;
}

}  // namespace tolvern
