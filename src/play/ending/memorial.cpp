/*
 * Retires a winner, writes the bones file and draws the tombstone. The functions share the global
 * character state, and their order matters: kingly sets the depth to 0, the cause of death and the
 * restored level, which make_bones and print_tomb then read. A winner therefore leaves no bones,
 * and his stone shows the new cause.
 */
#include "play/ending/memorial.hpp"

#include <algorithm>
#include <ctime>
#include <utility>

#include "base/files.hpp"
#include "base/text.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/library.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

constexpr int WINNERS_PURSE = 10'000'000;
constexpr int EPITAPH_COLUMN = 11;
constexpr int EPITAPH_WIDTH = 31;

constexpr int CROWN_COLUMN = 22;
// clang-format off
constexpr std::string_view crown[] = {
    R"(            #)",
    R"(          #####)",
    R"(            #)",
    R"(      ,,,  $$$  ,,,)",
    R"(  ,,=$   "$$$$$"   $=,,)",
    R"(,$$        $$$        $$,)",
    R"(*>         <*>         <*)",
    R"($$         $$$         $$)",
    R"("$$        $$$        $$")",
    R"( "$$       $$$       $$")",
    R"(  *#########*#########*)",
    R"(  *#########*#########*)",
};
// clang-format on

std::string center_string(std::string_view text) {
    // Pads to the full width, so that the whole row of the stone is overwritten. For "the" the
    // indent is 15 - 1 = 14, and the remaining field of 17 makes up the 31. A text longer than the
    // width gets no indent and is not cut.
    const int indent = std::max(EPITAPH_WIDTH / 2 - text_length(text) / 2, 0);
    return format("%*s%-*s", indent, "", EPITAPH_WIDTH - indent, text);
}

std::string_view last_title() {
    // Levels above the maximum are answered here and do not reach the table.
    if (total_winner || p_ptr->lev > PLAYER_LEVEL_MAX) return "Magnificent";
    return player_title[p_ptr->pclass][(p_ptr->lev - 1) / LEVELS_PER_TITLE];
}

}  // namespace

void kingly() {
    // The flag is set in the same step that tests it, so a repeated call pays nothing more.
    if (!std::exchange(winner_paid, true)) p_ptr->au += WINNERS_PURSE;
    dun_level = 0;
    died_from = "Ripe Old Age";
    p_ptr->exp = p_ptr->max_exp;
    p_ptr->lev = p_ptr->max_plv;

    Term_clear();
    for (int row = 1; const std::string_view line : crown) put_str(line, row++, CROWN_COLUMN);
    put_str("Veni, Vidi, Vici!", 15, 26);
    put_str("I came, I saw, I conquered!", 16, 21);
    put_str(format("All Hail the Mighty %s!", sp_ptr->winner), 17, 22);
    flush();
    pause_line(23);
}

void make_bones() {
    if ((noscore & (NOSCORE_WIZARDRY | NOSCORE_DROST)) != 0 || dun_level == 0) return;
    // "x" fails when the file exists.
    const File file = my_fopen(path_build(KESSRIN_DIR_BONE, format("bone.%03d", dun_level)), "wx");
    if (file) file_format(file, "%s\n%d\n%d\n%d\n", player_name, p_ptr->mhp, p_ptr->prace, p_ptr->pclass);
}

void print_tomb() {
    const std::time_t now = std::time(nullptr);
    show_picture("dead.txt");

    const auto engrave = [](int row, std::string_view text) {
        put_str(center_string(text), row, EPITAPH_COLUMN);
    };
    engrave(6, player_name);
    engrave(7, "the");
    engrave(8, last_title());
    engrave(10, cp_ptr->title);
    engrave(11, format("Level: %d", p_ptr->lev));
    engrave(12, format("Exp: %ld", p_ptr->exp));
    engrave(13, format("AU: %ld", p_ptr->au));
    engrave(14, format("Killed on Level %d", dun_level));
    // Cut at 24 letters, the cause makes a line of at most 28, inside the 31 of the epitaph.
    engrave(15, format("by %.24s.", died_from));
    // ctime gives 24 characters and a line break; the precision drops the break.
    engrave(17, format("%-.24s", std::ctime(&now)));
    msg_format("Goodbye, %s!", player_name);
}

}  // namespace tolvern
