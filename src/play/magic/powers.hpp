// The powers that come with a race or a mutation, and are paid for with psyche.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "play/magic/magic_effect.hpp"

namespace tolvern {

// A power as the character now has it.
struct Power {
    std::string_view name;
    int cost;
    int min_psyche;           // needed to try it, which may be less than it costs
    int difficulty;           // the chance of failure, in per cent
    std::string_view herald;  // said on success, before any direction is asked
    MagicEffect effect;
};

std::optional<Power> racial_power();

// In the order of their bits.
std::vector<Power> mutation_powers();

void do_cmd_racial_power();

}  // namespace tolvern
