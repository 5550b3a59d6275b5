/*
 * Carries out small display commands: a full redraw, the character sheet, notes, the version and
 * the level feeling. Redrawing works by setting flags in the shared p_ptr and then calling
 * handle_stuff, so the flags must come first. The sheet runs its own key loop and asks for the
 * same redraw flags when it closes. Text typed for notes and file names passes through
 * ask_for_text, which turns blank answers into none.
 */
#include "play/menu/information.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "base/types.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "play/menu/name_prompt.hpp"
#include "rules/display/character_dump.hpp"
#include "rules/display/character_sheet.hpp"
#include "rules/player/requests.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr u32b REDRAW_EVERYTHING = REDRAW_WIPE | REDRAW_MAP | REDRAW_BASIC | REDRAW_EXTRA | REDRAW_EQUIPPY;

// Indexed directly by feeling, so the order of the texts must follow the feeling numbers.
constexpr std::array<std::string_view, FEELING_BORING + 1> do_cmd_feeling_text{
    "Looks like any other level.",
    "You feel there is something special about this level.",
    "You nearly faint as horrible visions of death fill your mind!",
    "This level looks extremely dangerous.",
    "This level looks very dangerous.",
    "This level looks dangerous.",
    "You have a very bad feeling...",
    "You have a bad feeling...",
    "You feel very nervous.",
    "You feel nervous.",
    "You feel your luck is turning...",
    "You don't like the look of this place.",
    "This level looks reasonably safe.",
    "What a boring place...",
};

// An answer that is empty or starts with a space counts as none.
std::optional<std::string> ask_for_text(std::string_view prompt, std::string_view offer, int length) {
    auto text = get_string(prompt, offer, length);
    // The empty test must come first, because front() on an empty string is undefined.
    if (text && (text->empty() || text->front() == ' ')) text.reset();
    return text;
}

void dump_character() {
    if (const auto name = ask_for_text("File name: ", format("%s.txt", player_base), 80))
        file_character(*name);
}

void browse_character_sheet() {
    const FullScreen screen;
    int page = SHEET_SKILLS;
    while (true) {
        display_player(page);
        // The mutations are shown in the viewer, which has already waited for the player.
        if (page == SHEET_MUTATIONS) {
            page = SHEET_SKILLS;
            display_player(page);
        }
        put_str("['c' to change name, 'f' to file, 'h' to change mode, or ESC]", 23, 2);
        switch (inkey()) {
            case ESCAPE: return;
            case 'c': get_name(); break;
            case 'f': dump_character(); break;
            // Nothing here limits page; it returns to the start only when it reaches
            // SHEET_MUTATIONS, so that must stay the last page in the sequence.
            case 'h': ++page; break;
            default: bell(); break;
        }
        // Flushes messages left by the command before the loop draws the sheet again.
        msg_flush();
    }
}

}  // namespace

void do_cmd_redraw() {
    Term_xtra(XTRA_REACT, 0);
    p_ptr->notice |= NOTICE_COMBINE | NOTICE_REORDER;
    // The flags are added with |=, so requests already pending are kept.
    p_ptr->update |= UPDATE_TORCH | UPDATE_BONUSES | UPDATE_HITPOINTS | UPDATE_MANA | UPDATE_SPELLS |
                     UPDATE_FORGET_VIEW | UPDATE_FORGET_LITE | UPDATE_VIEW | UPDATE_LITE | UPDATE_MONSTERS;
    p_ptr->redraw |= REDRAW_EVERYTHING;
    p_ptr->window |= WINDOW_INVEN | WINDOW_EQUIP | WINDOW_SPELL | WINDOW_PLAYER | WINDOW_MESSAGE |
                     WINDOW_OVERHEAD | WINDOW_MONSTER | WINDOW_OBJECT;
    handle_stuff();

    // Term_redraw and Term_fresh take no window, so each one is made active in turn for the length
    // of its pass; empty slots are skipped.
    for (term* window : kessrin_term) {
        if (!window) continue;
        const ActiveTerm active{window};
        Term_redraw();
        Term_fresh();
    }
}

void do_cmd_change_name() {
    browse_character_sheet();
    p_ptr->redraw |= REDRAW_EVERYTHING;
    handle_stuff();
}

void do_cmd_note() {
    // The note is an argument and not the format itself, so a percent sign in it is printed as
    // typed.
    if (const auto note = ask_for_text("Note: ", "", 60)) msg_format("Note: %s", *note);
}

void do_cmd_version() {
    msg_format("You are playing Tolvern %d.%d.%d.", VERSION_MAJOR, VERSION_MINOR, VERSION_PATCH);
    // Both stamps are set when this source file is compiled, so rebuilding only other files leaves
    // them unchanged.
    msg_format("(Compiled %s %s)", __TIME__, __DATE__);
}

void do_cmd_feeling() {
    // The clamped value is stored back in the shared feeling, which keeps the lookup below within
    // the array, even for a value that was out of range.
    feeling = std::clamp<s16b>(feeling, FEELING_NONE, FEELING_BORING);
    msg_print(dun_level == 0 ? "Looks like a typical town." : do_cmd_feeling_text[feeling]);
}

}  // namespace tolvern
