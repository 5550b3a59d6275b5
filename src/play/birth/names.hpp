// Suggested names, made of three syllables in the manner of each people.
#pragma once

#include <string>

namespace tolvern {

std::string create_random_name(int race);

}  // namespace tolvern
