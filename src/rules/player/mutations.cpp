/*
 * Gives, takes and lists mutations by way of the numbers in `mutation_table`. Gaining and losing
 * both draw a row through `pick_mutation` with their own filter, print its message, change the
 * mutation words and finish with `apply_mutation_change`, which brings the derived values up to
 * date.
 */
#include "rules/player/mutations.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "model/mutations.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/player/mutation_table.hpp"
#include "rules/player/requests.hpp"
#include "term/messages.hpp"
#include "term/viewer.hpp"

namespace tolvern {
namespace {

constexpr int TRIES_TO_GAIN = 50;
constexpr int TRIES_TO_LOSE = 500;

const MutationInfo* numbered(int number) {
    for (const MutationInfo& info : mutation_table()) {
        // Both ends of the range are included.
        if (number >= info.first_number && number <= info.last_number) return &info;
    }
    return nullptr;
}

// A chosen number has one try; a random one has `tries`.
const MutationInfo* pick_mutation(int chosen, int tries, bool (*suits)(Mutation)) {
    for (int left = chosen != 0 ? 1 : tries; left > 0; --left) {
        const MutationInfo* info = numbered(chosen != 0 ? chosen : randint1(MUTATION_NUMBER_MAX));
        if (info && suits(info->mutation)) return info;
    }
    return nullptr;
}

bool may_gain(Mutation mutation) {
    if (mutation == MUTA4_VAMPIRIC_FANGS && p_ptr->prace == RACE_VAMPIRE) return false;
    const bool rare = mutation == MUTA1_INERTIA_BALL || mutation == MUTA1_WATER_BREATH;
    // The coin is tossed on each try, so even a mutation chosen by number is refused half the
    // time.
    if (rare && !one_in(2)) return false;
    return !has_mutation(mutation);
}

// Whatever a Vampire was about to gain, it is likely to be the gaze.
const MutationInfo& favored_over(const MutationInfo& drawn) {
    // Six times in ten the gaze replaces the drawn row, even one chosen by number. The search
    // below is dereferenced unchecked and relies on the table having a row for the gaze.
    if (p_ptr->prace != RACE_VAMPIRE || has_mutation(MUTA1_HYPNOTIC_GAZE) || randint1(10) > 6) return drawn;
    return *std::ranges::find(mutation_table(), Mutation{MUTA1_HYPNOTIC_GAZE}, &MutationInfo::mutation);
}

void remove_opposites(Mutation gained) {
    for (const MutationConflict& conflict : mutation_conflicts()) {
        if (conflict.gained != gained || !has_mutation(conflict.removed)) continue;
        if (!conflict.message.empty()) msg_print(conflict.message);
        remove_mutation(conflict.removed);
    }
}

}  // namespace

bool gain_random_mutation(int choose_mut) {
    const MutationInfo* drawn = pick_mutation(choose_mut, TRIES_TO_GAIN, may_gain);
    if (!drawn) {
        msg_print("You feel quite ordinary.");
        return false;
    }
    const MutationInfo& gained = favored_over(*drawn);
    msg_print("You mutate!");
    msg_print(gained.gain_message);
    add_mutation(gained.mutation);
    remove_opposites(gained.mutation);
    apply_mutation_change();
    return true;
}

bool lose_mutation(int choose_mut) {
    // A random try often lands on a mutation the character lacks. With just one that answers to a
    // single number of the 181, all 500 tries miss about 6 times in 100, and nothing is lost.
    const MutationInfo* lost = pick_mutation(choose_mut, TRIES_TO_LOSE, has_mutation);
    if (!lost) return false;
    msg_print(lost->loss_message);
    remove_mutation(lost->mutation);
    apply_mutation_change();
    return true;
}

void apply_mutation_change() {
    p_ptr->update |= UPDATE_BONUSES | UPDATE_HITPOINTS | UPDATE_MANA;
    handle_stuff();
}

void dump_mutations(const File& file) {
    for (const MutationInfo& info : mutation_table()) {
        if (has_mutation(info.mutation)) my_fputs(file, info.description);
    }
}

void do_cmd_knowledge_mutations() {
    show_written("Mutations", dump_mutations);
}

}  // namespace tolvern
