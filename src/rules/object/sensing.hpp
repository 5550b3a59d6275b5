// Pseudo-identification: the feeling about an item's quality that comes before it is identified.
#pragma once

#include <string_view>

namespace tolvern {

struct object_type;

// The heavy feeling, which every item gives.
std::string_view value_check_aux1(const object_type& object);

// The light feeling; empty when there is none.
std::string_view value_check_aux2(const object_type& object);

// One chance to get a feeling about the items carried and worn.
void sense_inventory();

// Asks for an item and reads its heavy feeling. False when none was chosen.
bool psychometry();

}  // namespace tolvern
