// Learning what objects are, and forgetting it again.
#pragma once

namespace tolvern {

struct object_type;

bool item_tester_hook_unknown(const object_type& object);
bool item_tester_hook_unknown_star(const object_type& object);

// Identifies everything carried and worn.
void identify_pack();

// Identifies everything on the floor of the level. Returns whether there was anything.
bool ident_level();

// These ask for an object, and return whether one was chosen.
bool ident_spell();
bool identify_fully();

// Amnesia: forgets the map and every carried object that is not fully known. Always noticed.
bool lose_all_info();

// Asks for all that depends on the carried items to be brought up to date: bonuses, order and windows.
void request_item_refresh();

}  // namespace tolvern
