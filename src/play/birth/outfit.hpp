// The starting kit, by race, class, realms and the manner of starting.
#pragma once

namespace tolvern {

// It all goes into the pack; nothing is worn.
void player_outfit();

}  // namespace tolvern
