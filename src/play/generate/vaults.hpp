// Vaults, laid out from the plans of the vault file. Without a plan that fits, nothing is built.
#pragma once

#include "model/geometry.hpp"

namespace tolvern {

void build_type7(Grid centre);  // a lesser vault
void build_type8(Grid centre);  // a greater vault

}  // namespace tolvern
