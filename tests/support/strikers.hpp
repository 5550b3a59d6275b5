// A monster race for tests of the blows that fall on the player, and the grid where it stands to strike:
// beside the player, who stands in the middle of a scene's room.
//
//     scene.add_monster(BESIDE_PLAYER, striker(BLOW_EFFECT_EAT_GOLD, 0, 0));
//     make_attack_normal(1);
#pragma once

#include "model/grid.hpp"
#include "model/monster_blow.hpp"
#include "support/scene.hpp"

namespace tolvern {

inline constexpr Grid BESIDE_PLAYER{10, 31};

// A race of level 90 that strikes four times with one blow, and so nearly always hits.
inline TestRace striker(int effect, int dice = 1, int sides = 1, int method = BLOW_METHOD_TOUCH) {
    const monster_blow blow{static_cast<byte_hack>(method), static_cast<byte_hack>(effect),
                            static_cast<byte_hack>(dice), static_cast<byte_hack>(sides)};
    return {.name = "Brute", .level = 90, .hit_points = 1000, .blows = {blow, blow, blow, blow}};
}

}  // namespace tolvern
