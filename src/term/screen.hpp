// Putting text on the screen, and getting the map back afterwards. These calls take (row, column),
// the reverse of the terminal's, and write in white when the player has turned colour off.
#pragma once

#include <string_view>

#include "base/scoped.hpp"
#include "model/game_state.hpp"
#include "term/term.hpp"

namespace tolvern {

// Leaves the rest of the row alone.
void c_put_str(int attr, std::string_view text, int row, int col);
void put_str(std::string_view text, int row, int col);

// Clears the rest of the row.
void c_prt(int attr, std::string_view text, int row, int col);
void prt(std::string_view text, int row, int col);

// Running text from the cursor, wrapped between words.
void c_roff(int attr, std::string_view text);
void roff(std::string_view text);

void clear_from(int row);

// Clears the screen and fills it with a text file of the library's file directory. False when there
// is no such file.
bool show_picture(std::string_view file_name);

inline void move_cursor(int row, int col) {
    Term_gotoxy(col, row);
}

// Saves the screen, and restores it at the end of the scope. Like `Term_save`, it does not nest.
class [[nodiscard]] SavedScreen {
public:
    SavedScreen() { Term_save(); }
    ~SavedScreen() { Term_load(); }

    SavedScreen(const SavedScreen&) = delete;
    SavedScreen& operator=(const SavedScreen&) = delete;
};

// A display that covers the map: as `SavedScreen`, and meanwhile nothing redraws the map or the panel.
class [[nodiscard]] FullScreen {
    Scoped<bool> covered_{character_icky, true};
    SavedScreen saved_{};
};

}  // namespace tolvern
