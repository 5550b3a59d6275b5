// What is said of each mutation, and which mutations cannot be had together.
#pragma once

#include <span>
#include <string_view>

#include "model/mutations.hpp"

namespace tolvern {

struct MutationInfo {
    Mutation mutation;
    int first_number;  // the more numbers it answers to, the more often it is drawn
    int last_number;
    std::string_view gain_message;
    std::string_view loss_message;
    std::string_view description;
};

// Every mutation, in the order in which they are listed.
std::span<const MutationInfo> mutation_table();

struct MutationConflict {
    Mutation gained;
    Mutation removed;
    std::string_view message;  // empty when it goes unremarked
};

// In the order of removal.
std::span<const MutationConflict> mutation_conflicts();

}  // namespace tolvern
