// The start-up sequence, run once when the library paths are set and the terminal is up.
#pragma once

namespace tolvern {

// Shows the title screen, makes sure of the score file, loads the data tables, prepares the stores, quarks,
// option words and allocation tables, and reads the start-up preference files. Any failure ends the program.
void init_kessrin();

}  // namespace tolvern
