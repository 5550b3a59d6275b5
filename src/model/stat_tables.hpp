// How stats turn into bonuses. Each table is indexed by the `stat_ind` of the stat in its name ("mag" is the
// class's spell stat): 0 to 15 for stats of 3 to 18, then one step for each ten of 18/xx. Entries are the
// real values, negative where the stat is a handicap.
#pragma once

#include <array>

namespace tolvern {

inline constexpr int STAT_INDEX_COUNT = 38;
using StatTable = std::array<int, STAT_INDEX_COUNT>;

// clang-format off

// Spells learnable per level, in halves.
inline constexpr StatTable adj_mag_study{
      0,   0,   0,   0,   0,   1,   1,   1,   1,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,
      2,   3,   3,   3,   3,   4,   4,   4,   5,   5,   5,   5,   5,   5,   5,   5,   5,   6,   6,
};

// Mana per level, in halves.
inline constexpr StatTable adj_mag_mana{
      0,   0,   0,   0,   0,   1,   2,   2,   2,   2,   2,   2,   2,   2,   2,   3,   3,   3,   3,
      3,   4,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  16,  17,  17,  18,
};

// Least chance that a spell fails, percent.
inline constexpr StatTable adj_mag_fail{
     99,  99,  99,  99,  99,  50,  30,  20,  15,  12,  11,  10,   9,   8,   7,   6,   6,   5,   5,
      5,   4,   4,   4,   4,   3,   3,   2,   2,   2,   2,   1,   1,   1,   1,   1,   0,   0,   0,
};

// Spell failure falls by 3 for each point above 1.
inline constexpr StatTable adj_mag_stat{
      0,   0,   0,   0,   0,   1,   1,   1,   1,   1,   1,   1,   2,   2,   2,   3,   3,   3,   3,
      3,   4,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,
};

// Store prices, percent.
inline constexpr StatTable adj_chr_gold{
    130, 125, 120, 118, 116, 114, 112, 110, 109, 108, 107, 106, 105, 104, 103, 102, 101, 100,  99,
     98,  97,  96,  95,  94,  93,  92,  91,  90,  89,  88,  87,  86,  85,  84,  83,  82,  81,  80,
};

// Pets that a Beastmaster may have and still summon.
inline constexpr StatTable adj_chr_pet_summon{
      0,   0,   0,   1,   1,   1,   2,   2,   2,   3,   3,   3,   4,   4,   4,   5,   6,   7,   8,
      9,  10,  11,  12,  13,  14,  14,  14,  15,  15,  15,  16,  16,  16,  17,  17,  17,  18,  19,
};

// Device skill.
inline constexpr StatTable adj_int_dev{
      0,   0,   0,   0,   0,   1,   1,   1,   1,   1,   1,   1,   2,   2,   2,   3,   3,   4,   4,
      5,   5,   6,   6,   7,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,
};

// Saving throw.
inline constexpr StatTable adj_wis_sav{
      0,   0,   0,   0,   0,   1,   1,   1,   1,   1,   1,   1,   2,   2,   2,   3,   3,   3,   3,
      3,   4,   4,   5,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,
};

// Disarming.
inline constexpr StatTable adj_dex_dis{
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   1,   1,   2,   2,   4,   4,   4,   4,
      5,   5,   5,   6,   6,   7,   8,   8,   8,   8,   8,   9,   9,   9,   9,   9,  10,  10,  10,
};

// Disarming.
inline constexpr StatTable adj_int_dis{
      0,   0,   0,   0,   0,   1,   1,   1,   1,   1,   1,   1,   2,   2,   2,   3,   3,   3,   4,
      4,   5,   6,   7,   8,   9,  10,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  19,  20,
};

// Armour bonus.
inline constexpr StatTable adj_dex_ta{
     -4,  -3,  -2,  -1,   0,   0,   0,   0,   0,   0,   0,   0,   1,   1,   1,   2,   2,   2,   2,
      2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,
};

// Damage bonus.
inline constexpr StatTable adj_str_td{
     -2,  -2,  -1,  -1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   2,   2,   2,   3,   3,
      3,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,
};

// To-hit bonus.
inline constexpr StatTable adj_dex_th{
     -5,  -4,  -3,  -2,  -1,   0,   0,   0,   0,   0,   0,   0,   1,   1,   2,   3,   3,   3,   3,
      3,   4,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,
};

// To-hit bonus.
inline constexpr StatTable adj_str_th{
     -3,  -2,  -1,  -1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   1,   1,   1,
      1,   1,   1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  15,  16,
};

// Carrying limit, in tens of pounds.
inline constexpr StatTable adj_str_wgt{
      5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  22,  24,  26,
     27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  42,  44,  46,  48,  50,
};

// Heaviest weapon or launcher used without penalty, in pounds.
inline constexpr StatTable adj_str_hold{
      4,   5,   6,   7,   8,  10,  12,  14,  16,  18,  20,  22,  24,  26,  28,  30,  30,  35,  40,
     45,  50,  55,  60,  65,  70,  80,  85,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99, 100,
};

// Digging.
inline constexpr StatTable adj_str_dig{
      0,   1,   2,   3,   4,   5,   5,   6,   6,   7,   7,   8,   8,   9,   9,  10,  10,  12,  14,
     16,  18,  20,  25,  30,  35,  40,  45,  50,  55,  60,  65,  70,  75,  80,  85,  90,  95, 100,
};

// Force behind a blow, a bash or a throw.
inline constexpr StatTable adj_str_blow{
      3,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  17,  20,  30,  40,  50,
     60,  70,  80,  90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240,
};

// Column of the table of blows.
inline constexpr StatTable adj_dex_blow{
      0,   0,   0,   0,   0,   0,   0,   1,   1,   1,   1,   1,   1,   1,   1,   1,   2,   2,   2,
      2,   3,   3,   4,   4,   5,   6,   7,   8,   9,  10,  11,  12,  14,  16,  18,  20,  20,  20,
};

// Chance to foil a thief, percent.
inline constexpr StatTable adj_dex_safe{
      0,   1,   2,   3,   4,   5,   5,   6,   6,   7,   7,   8,   8,   9,   9,  10,  10,  15,  15,
     20,  25,  30,  35,  40,  45,  50,  55,  60,  65,  70,  75,  80,  85,  90,  92,  94,  96,  98,
};

// Recovery from poison, stun and cuts.
inline constexpr StatTable adj_con_fix{
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   1,   1,   1,   2,   2,   2,   2,
      2,   3,   3,   3,   3,   3,   4,   4,   5,   6,   6,   7,   7,   8,   8,   8,   9,   9,   9,
};

// Hit points per level, in halves.
inline constexpr StatTable adj_con_mhp{
     -5,  -3,  -2,  -1,   0,   0,   0,   0,   0,   0,   0,   0,   1,   1,   2,   3,   4,   4,   4,
      4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  18,  20,  22,  25,  26,  27,
};

// clang-format on

}  // namespace tolvern
