// The kinds of level that can be left only one way, for the rules that send the player up or down: the
// town leads only down, and a quest level and the bottom (of the dungeon or of an astral climb) only up.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <utility>

#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/monster_flags.hpp"
#include "model/monster_race.hpp"
#include "model/player.hpp"
#include "model/quest.hpp"
#include "support/scene.hpp"

namespace tolvern {

inline constexpr int DOWN = 1;
inline constexpr int UP = 2;
inline constexpr int EITHER = DOWN | UP;

struct LevelOfWays {
    std::string_view level;
    int depth;
    bool quest;
    bool astral;
    int ways;  // that it allows
};

inline constexpr std::array levels_of_ways{
    LevelOfWays{"the town", 0, false, false, DOWN},
    LevelOfWays{"an ordinary level", 5, false, false, EITHER},
    LevelOfWays{"a quest level", 5, true, false, UP},
    LevelOfWays{"the bottom of the dungeon", DUN_LEVEL_MAX, false, false, UP},
    LevelOfWays{"the bottom of an astral climb", ASTRAL_DEEPEST_LEVEL, false, true, UP},
    LevelOfWays{"the depth of the astral bottom, not climbing", ASTRAL_DEEPEST_LEVEL, false, false, EITHER},
    LevelOfWays{"higher up an astral climb", 50, false, true, EITHER},
};

// On each kind of level, with a quest for `quarry` where there is one, repeats `go` twenty times from fresh
// random numbers; `go` starts at the level's depth and gives the way that it went (0 for neither). Says
// where a way was taken that the level forbids, or never taken where it allows it, as "stairs made on a
// quest level led down".
template <class Go>
void expect_ways_taken(int quarry, std::string_view what, std::string_view went, Go go) {
    for (const LevelOfWays& c : levels_of_ways) {
        q_list = {};
        if (c.quest) q_list[0] = {.level = c.depth, .r_idx = quarry, .max_num = 12};
        p_ptr->astral = c.astral;
        Scene::reseed();
        int ways = 0;
        for (int i = 0; i < 20; ++i) {
            dun_level = c.depth;
            ways |= go();
        }
        for (const auto& [way, name] : {std::pair{UP, " up"}, std::pair{DOWN, " down"}}) {
            EXPECT_EQ(ways & way, c.ways & way)
                << what << " " << c.level << (ways & way ? " " : " never ") << went << name;
        }
    }
}

// The level of a quest whose unique is slain is an ordinary level again: on it, at depth 5, `go` (as above)
// must go either way within twenty tries.
template <class Go>
void expect_both_ways_where_the_quarry_is_slain(Scene& scene, std::string_view went, Go go) {
    const int slain = scene.add_race({.flags1 = MON_F1_UNIQUE});
    r_info[slain].max_num = 0;
    q_list = {};
    q_list[0] = {.level = 5, .r_idx = static_cast<s16b>(slain), .max_num = 1};
    Scene::reseed();
    int ways = 0;
    for (int i = 0; i < 20; ++i) {
        dun_level = 5;
        ways |= go();
    }
    EXPECT_EQ(ways, EITHER) << "the ways that " << went << " from the level of a slain unique (1 down, 2 up)";
}

}  // namespace tolvern
