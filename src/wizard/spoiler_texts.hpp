// The texts of the four spoiler files. They tell all that the data tables hold, whatever the player knows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "model/game_state.hpp"

namespace tolvern {

std::string spoil_obj_desc();
std::string spoil_artifact();
std::string spoil_mon_desc();
std::string spoil_mon_info();

inline constexpr int SPOILER_WIDTH = 75;

// A heading over up to three classes of objects.
struct grouper {
    std::string_view name;
    std::array<int, 3> tvals;
};

// Fills the three numbers of the program's version into a title.
inline std::string with_version(std::string_view title) {
    return format(title, VERSION_MAJOR, VERSION_MINOR, VERSION_PATCH);
}

}  // namespace tolvern
