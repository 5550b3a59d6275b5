/*
 * Saves the game on request, gives the character up, or rescues it when the program must end. Each
 * save here goes through save_player with died_from set beforehand. Quitting merely sets alive,
 * death and died_from; ending the game is left to the code that reads them.
 */
#include "play/command/save_and_quit.hpp"

#include "base/quit.hpp"
#include "model/game_state.hpp"
#include "model/player.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/player/requests.hpp"
#include "save/savefile.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

bool confirm_quitting() {
    flush();
    if (total_winner) return get_check("Do you want to retire? ");
    if (!get_check("Do you really want to quit? ")) return false;
    if (noscore) return true;

    prt("Please verify QUITTING by typing the '@' sign: ", 0, 0);
    // Drops keys typed ahead, so that the '@' has to be a fresh answer.
    flush();
    const int key = inkey();
    prt("", 0, 0);
    return key == '@';
}

}  // namespace

void do_cmd_save_game() {
    if (!is_autosave) disturb(true);
    msg_flush();
    handle_stuff();
    prt("Saving game...", 0, 0);
    Term_fresh();

    died_from = "(saved)";
    prt(save_player() ? "Saving game... done." : "Saving game... failed!", 0, 0);
    Term_fresh();
    // Puts back the text for a living character, whether or not the save succeeded.
    died_from = "(alive and well)";
}

void do_cmd_suicide() {
    if (!confirm_quitting()) return;
    alive = false;
    death = true;
    died_from = "Quitting";
}

bool has_unsaved_character() {
    return character_generated && !character_saved;
}

bool write_panic_save() {
    panic_save = 1;
    died_from = "(panic save)";
    return save_player();
}

void exit_game_panic() {
    if (!has_unsaved_character()) quit("panic");

    msg_flag = false;
    prt("", 0, 0);
    disturb(true);
    // Clears the death flag before the save, so a character with negative hit points goes into it
    // as living.
    if (p_ptr->chp < 0) death = false;
    quit(write_panic_save() ? "panic save succeeded!" : "panic save failed!");
}

}  // namespace tolvern
