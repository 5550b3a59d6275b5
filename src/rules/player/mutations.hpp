// Gaining, losing and listing mutations. A mutation is chosen by a number from 1 to MUTATION_NUMBER_MAX
// (the commoner ones answer to several), or at random by 0.
#pragma once

#include "base/files.hpp"

namespace tolvern {

inline constexpr int MUTATION_NUMBER_MAX = 181;

// Also removes the mutations that oppose the new one. Returns whether one was gained.
bool gain_random_mutation(int choose_mut);

// Returns whether one was lost.
bool lose_mutation(int choose_mut);

// Brings the character up to date after the mutation words have been changed directly.
void apply_mutation_change();

// Writes one line for each mutation that the character has.
void dump_mutations(const File& file);

void do_cmd_knowledge_mutations();

}  // namespace tolvern
