// The monster recall: a paragraph about a race that says only what the player has learned.
#pragma once

#include <string>

namespace tolvern {

// The paragraph, not yet wrapped, with a final newline.
std::string recall_text(int r_idx);

// The header on row 0: the name and both symbols.
void roff_top(int r_idx);

// Header and paragraph over the top of the main screen, which the caller saves and restores.
void screen_roff(int r_idx);

// Header and paragraph in the active sub-window.
void display_roff(int r_idx);

}  // namespace tolvern
