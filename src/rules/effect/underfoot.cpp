/*
 * Replaces the terrain under the player with stairs, a glyph or a rune. Each is first checked
 * against the grid, and a refusal prints the shared message and changes nothing.
 */
#include "rules/effect/underfoot.hpp"

#include <string_view>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/dungeon/quests.hpp"
#include "rules/object/pool.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr std::string_view RESISTED = "The object resists the spell.";

void inscribe_floor(int feat) {
    if (!is_clean_floor(py, px)) return msg_print(RESISTED);
    cave_set_feat(py, px, feat);
}

bool new_stairs_lead_down() {
    // The surface offers only a way down; a quest level or the deepest level, only a way up.
    if (dun_level == 0) return true;
    return !is_quest(dun_level, false) && !is_deepest_level() && percent_chance(50);
}

}  // namespace

void stair_creation() {
    if (!cave_valid_bold(py, px)) return msg_print(RESISTED);
    delete_object(py, px);
    cave_set_feat(py, px, new_stairs_lead_down() ? TERRAIN_DOWN_STAIRS : TERRAIN_UP_STAIRS);
}

void warding_glyph() {
    inscribe_floor(TERRAIN_GLYPH);
}

void explosive_rune() {
    inscribe_floor(TERRAIN_EXPLOSIVE_RUNE);
}

}  // namespace tolvern
