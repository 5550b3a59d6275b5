// The few things that the rules need from levels built on top of them. `install_hooks` in
// game/hooks.cpp fills every one at start-up.
#pragma once

namespace tolvern {

// Saves the game, as an autosave.
inline void (*autosave_hook)() = nullptr;

}  // namespace tolvern
