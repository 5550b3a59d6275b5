// The plural of a monster race's name, for kill counts and quest messages.
#pragma once

#include <string>
#include <string_view>

namespace tolvern {

std::string plural_aux(std::string_view name);

}  // namespace tolvern
