// Moving the player, a monster or an object by magic. Anti-teleportation stops every move of the
// player, and a teleport that finds no grid to land on moves nobody.
#pragma once

#include <string_view>

namespace tolvern {

// To bare floor outside any vault, between `dis` / 2 and `dis` away if there is such a grid.
void teleport_player(int dis);

// To bare floor as near (ny, nx) as can be found.
void teleport_player_to(int ny, int nx);

// One level up or down.
void teleport_player_level();

// Asks for a grid within reach and jumps there. A jump that goes wrong says `mishap` and throws the
// player `stray` grids away instead. Returns false when the prompt is cancelled.
bool controlled_jump(std::string_view mishap, int stray);

// The controlled jump of the spells and the activation, with its announcement.
bool dimension_door();

void teleport_away(int m_idx, int dis);

// Brings a monster next to the player, with a chance of its race's level in a hundred.
void teleport_to_player(int m_idx);

// Pulls the first pile along `dir`, or the one at the target, to the player's feet, if one item of its
// top object weighs at most `wgt`.
void fetch(int dir, int wgt, bool require_los);

// Starts or cancels the recall. False only for an astral being, who has nowhere to return to.
bool word_of_recall();

}  // namespace tolvern
