// Rolling the magic of a new object: bonuses, curses, ego types, artifacts and charges. Whatever is
// remarkable raises the level's `rating`.
#pragma once

#include "model/object.hpp"

namespace tolvern {

// What is promised of an object. `great` makes a good roll a great one, and gives more tries at an
// artifact.
struct Quality {
    bool good = false;
    bool great = false;
};

inline constexpr Quality QUALITY_ANY{};
inline constexpr Quality QUALITY_GOOD{.good = true};
inline constexpr Quality QUALITY_GREAT{.good = true, .great = true};

// Whether the object may turn out to be a fixed artifact.
enum class FixedArtifacts { barred, allowed };

// An object whose `name1` is already set becomes that artifact.
void apply_magic(object_type& object, int lev, FixedArtifacts artifacts, Quality quality);

// A bonus of 0..max that grows with depth.
int m_bonus(int max, int level);

// Rolls whether a fixed artifact that is yet to be made appears now, by its depth and its rarity.
bool artifact_turns_up(const artifact_type& artifact);

// Gives an object the `pval`, dice, bonuses and weight of the fixed artifact that its `name1` names.
void copy_artifact_stats(object_type& object);

// Gives an ego item the random sustain, ability or resistance that its type calls for, if any.
void roll_ego_power(object_type& object);

// With `cheat_peek` on, announces a remarkable object.
void object_mention(const object_type& object);

}  // namespace tolvern
