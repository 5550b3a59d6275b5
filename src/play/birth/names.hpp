// Suggested names, made of three syllables in the manner of each people.
#pragma once

#include <string>

namespace tolvern {

// A number that is no race gets an empty name, and nothing is drawn for it.
std::string create_random_name(int race);

}  // namespace tolvern
