// The high-score list on the screen.
#pragma once

namespace tolvern {

// Shows the entries `from` .. `to` - 1 page by page, then ends the program.
void display_scores(int from, int to);

}  // namespace tolvern
