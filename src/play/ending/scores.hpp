// The high-score list on the screen. It uses no data table, since the command line can ask for it
// before any is loaded.
#pragma once

#include <optional>

namespace tolvern {

// Shows the entries `from` .. `to` - 1 page by page, then ends the program.
[[noreturn]] void display_scores(int from, int to);

// Where the dead character was entered. An interrupt on these screens ends the game a second time.
inline std::optional<int> entered_place;

// Enters the dead character, unless the game is disqualified, and shows the list around him.
void top_twenty();

// Shows where the living character would stand.
void predict_score();

}  // namespace tolvern
