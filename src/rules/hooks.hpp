// The few things that the rules need from levels built on top of them. `install_hooks` in
// game/hooks.cpp fills every one at start-up.
#pragma once

#include <string_view>

namespace tolvern {

struct object_type;

// Saves the game, as an autosave.
inline void (*autosave_hook)() = nullptr;

// The name of spell 0..31 of a realm (REALM_LIFE ...).
inline std::string_view (*spell_name_hook)(int realm, int spell) = nullptr;

// These fill the active sub-window with the character's spells, and with the recall of an object kind.
inline void (*display_spell_list_hook)() = nullptr;
inline void (*display_koff_hook)(int k_idx) = nullptr;

// What activating an object does, and how often; empty when nothing is known to happen.
inline std::string_view (*item_activation_hook)(const object_type& object) = nullptr;

}  // namespace tolvern
