// The question about random quests, asked at birth and when an old savefile has none.
#pragma once

namespace tolvern {

// Asks on row 20 how many there shall be, clears the screen from row 15, and draws them.
void choose_extra_quests();

}  // namespace tolvern
