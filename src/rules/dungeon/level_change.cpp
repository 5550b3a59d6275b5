/*
 * Saves the game through a hook, with is_autosave set by a scoped guard first, so that called code
 * can tell this save apart.
 */
#include "rules/dungeon/level_change.hpp"

#include "base/scoped.hpp"
#include "model/game_state.hpp"
#include "model/options.hpp"
#include "rules/hooks.hpp"
#include "term/messages.hpp"

namespace tolvern {

void autosave() {
    const Scoped automatic{is_autosave, true};
    msg_print("Autosaving the game...");
    autosave_hook();
}

void autosave_before_level_change() {
    if (autosave_l) autosave();
}

}  // namespace tolvern
