/*
 * Edits the player's name in place, passes the result to `process_player_name`, and shows it
 * again.
 */
#include "play/menu/name_prompt.hpp"

#include "base/format.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "save/player_name.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {

void get_name() {
    constexpr int name_row = 2;
    constexpr int name_col = 15;
    constexpr int first_prompt_row = 22;

    clear_from(first_prompt_row);
    prt("[Enter your player's name above, or hit ESCAPE]", first_prompt_row + 1, 2);

    move_cursor(name_row, name_col);
    player_name = askfor_aux(player_name, MAX_NAME_LENGTH).value_or(player_name);
    process_player_name(false);

    // Pads or cuts the name to 15 characters, so a short name also wipes the remains of a longer
    // one.
    c_put_str(ATTR_LIGHT_BLUE, format("%-15.15s", player_name), name_row, name_col);
    clear_from(first_prompt_row);
}

}  // namespace tolvern
