// The player's share of a game turn.
#pragma once

namespace tolvern {

// The player gains energy and acts for as long as he holds enough.
void process_player();

// One action: a forced pause, a turn of rest, a step of a run, a repetition, or a new command from the
// keyboard. Its cost is left in `energy_use` and taken from the player's energy.
void take_player_action();

// Serves whatever the notice, update, redraw and window words ask for.
void serve_flag_words();

}  // namespace tolvern
