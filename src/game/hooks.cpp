/*
 * Points the hook variables of the rules at functions from the play headers, so that rules code
 * can call them without including those headers.
 */
#include "game/hooks.hpp"

#include "play/command/save_and_quit.hpp"
#include "play/magic/activation.hpp"
#include "play/magic/spell_lists.hpp"
#include "play/magic/spells.hpp"
#include "rules/hooks.hpp"

namespace tolvern {

void install_hooks() {
    autosave_hook = do_cmd_save_game;
    spell_name_hook = spell_name;
    display_spell_list_hook = display_spell_list;
    display_koff_hook = display_koff;
    item_activation_hook = item_activation;
}

}  // namespace tolvern
