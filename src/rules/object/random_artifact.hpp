// Random artifacts: ordinary weapons, armour and jewels given powers and a name by chance.
#pragma once

#include "model/object.hpp"
#include "rules/object/artifact_powers.hpp"

namespace tolvern {

// With `a_scroll` the player is the maker: the powers may suit their class, they choose the name, and
// they know all about the result.
void create_artifact(object_type& object, bool a_scroll);

// Asks for an item and makes an artifact of it. False when none was chosen.
bool artifact_scroll();

// Gives a newly made fixed artifact the random extra power that some of them have.
void random_artifact_resistance(object_type& object);

}  // namespace tolvern
