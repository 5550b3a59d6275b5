// The character sheet, one screen to a page.
#pragma once

namespace tolvern {

enum {
    SHEET_SKILLS,
    SHEET_BACKGROUND,
    SHEET_RESISTANCES,
    SHEET_ALL_FLAGS,
    SHEET_FLAG_SOURCES_1,
    SHEET_FLAG_SOURCES_2,
    SHEET_MUTATIONS,  // only for a character who has some
};

// Clears the screen and draws a page. Numbers past the last page wrap round.
void display_player(int mode);

// Only the name, sex, race and class of the first page.
void display_player_identity();

}  // namespace tolvern
