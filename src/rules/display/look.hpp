// Looks that come from no data file: the random ones of hallucination and shimmering, and the player's.
#pragma once

#include "base/types.hpp"

namespace tolvern {

struct Look {
    byte_hack attr = 0;
    char symbol = ' ';

    friend constexpr bool operator==(Look, Look) = default;
};

Look image_monster();
Look image_object();
Look image_random();

// The symbol of the moment of a monster that changes its shape.
char shapechanger_symbol();

// Any colour but black.
byte_hack random_visible_attr();

Look player_look();

}  // namespace tolvern
