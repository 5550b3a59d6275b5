/*
 * Takes one off the typed count for the execution under way, so 5 leaves 4 repetitions and 1
 * leaves none.
 */
#include "play/command/repetition.hpp"

#include "base/types.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "term/command.hpp"

namespace tolvern {

void repeat_by_count() {
    if (command_arg == 0) return;
    command_rep = static_cast<s16b>(command_arg - 1);
    command_arg = 0;
    p_ptr->redraw |= REDRAW_STATE;
}

}  // namespace tolvern
