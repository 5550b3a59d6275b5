// The quest table. A quest binds a dungeon level to a race and a number of monsters to kill; the
// first slots are the same in every game and the rest are drawn at birth.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace tolvern {

struct quest {
    int level = 0;  // 0 for an unused or completed slot
    int r_idx = 0;
    int cur_num = 0;  // killed so far
    int max_num = 0;  // to be killed
};

inline constexpr int QUEST_FIXED_COUNT = 3;
inline constexpr int QUEST_WINNER_SLOT = 2;
inline constexpr int QUEST_EXTRA_MAX = 75;
inline constexpr int Q_LIST_SIZE = QUEST_FIXED_COUNT + QUEST_EXTRA_MAX;

inline std::array<quest, Q_LIST_SIZE> q_list{};

// The number of slots in use, chosen at birth.
inline int MAX_Q_IDX = QUEST_FIXED_COUNT;

inline std::span<quest> quests_in_use() {
    return std::span{q_list}.first(static_cast<std::size_t>(MAX_Q_IDX));
}

}  // namespace tolvern
