#include "game/hooks.hpp"

#include "play/command/save_and_quit.hpp"
#include "play/magic/activation.hpp"
#include "rules/hooks.hpp"

namespace tolvern {

void install_hooks() {
    autosave_hook = do_cmd_save_game;
    item_activation_hook = item_activation;
}

}  // namespace tolvern
