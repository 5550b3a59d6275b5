#include "play/generate/vaults.hpp"

#include <algorithm>
#include <string_view>

#include "base/random.hpp"
#include "base/scoped.hpp"
#include "model/grid.hpp"
#include "model/vault.hpp"
#include "play/generate/placing.hpp"
#include "rules/dungeon/traps.hpp"
#include "rules/object/make.hpp"

namespace tolvern {
namespace {

// The last of the draws is made but never taken.
constexpr int PLAN_DRAWS = 1000;

struct VaultKind {
    int typ;
    int max_hgt;  // what the blocks set aside for it can hold
    int max_wid;
    int special_down_to;  // the depth to which it always makes the level feel special
    std::string_view warning;
};

constexpr VaultKind lesser_vault{VAULT_LESSER, 22, 33, 50, "Warning! Could not place lesser vault!"};
constexpr VaultKind greater_vault{VAULT_GREATER, 44, 66, 75, "Warning! Could not place greater vault!"};

// What a cell of a plan holds once the walls stand. A depth counts from the level's own; 0 is nothing.
struct Occupants {
    char cell;
    int chance;  // in percent, for the monster and for the object separately
    int monster_depth;
    int object_depth;
    Quality quality;
};

// clang-format off
constexpr Occupants occupants[] = {
    // cell chance monster object
    {'&',   100,    5,      0,    QUALITY_ANY},
    {'@',   100,   11,      0,    QUALITY_ANY},
    {'9',   100,    9,      7,    QUALITY_GOOD},
    {'8',   100,   40,     20,    QUALITY_GREAT},
    {',',    50,    3,      7,    QUALITY_ANY},
    {'A',   100,    0,     12,    QUALITY_GOOD},
};
// clang-format on

void lay_terrain(Grid grid, char cell) {
    place_feature(grid, TERRAIN_FLOOR);
    cave_at(grid).info |= GRID_ROOM | GRID_VAULT;
    switch (cell) {
        case '#': place_feature(grid, TERRAIN_GRANITE_INNER); break;
        case 'X': place_feature(grid, TERRAIN_PERMANENT_INNER); break;
        case '%': place_feature(grid, TERRAIN_GRANITE_OUTER); break;
        case '+': place_secret_door(grid); break;
        case '^': place_trap(grid.y, grid.x); break;
        case '*': percent_chance(75) ? place_plain_object(grid) : place_trap(grid.y, grid.x); break;
        default: break;
    }
}

void place_occupants(Grid grid, char cell) {
    const auto* rule = std::ranges::find(occupants, cell, &Occupants::cell);
    if (rule == std::end(occupants)) return;

    const auto appears = [rule](int depth) {
        return depth != 0 && (rule->chance == 100 || percent_chance(rule->chance));
    };
    if (appears(rule->monster_depth)) place_guard(grid, rule->monster_depth);
    if (appears(rule->object_depth)) {
        const Scoped depth{object_level, dun_level + rule->object_depth};
        place_object(grid.y, grid.x, rule->quality);
    }
}

// A blank leaves its grid as it is, and a plan whose text runs out early ends in blanks.
void build_vault(Grid centre, int hgt, int wid, std::string_view plan) {
    const Grid corner = centre - Grid{hgt / 2, wid / 2};
    const int cells = std::min(hgt * wid, static_cast<int>(plan.size()));
    for (const auto pass : {lay_terrain, place_occupants}) {
        for (int i = 0; i < cells; ++i) {
            if (plan[i] != ' ') pass(corner + Grid{i / wid, i % wid}, plan[i]);
        }
    }
}

const vault_type* draw_plan(const VaultKind& kind) {
    for (int draws = 1; draws <= PLAN_DRAWS; ++draws) {
        const vault_type& vault = random_element(v_info);
        const bool fits = vault.typ == kind.typ && vault.hgt <= kind.max_hgt && vault.wid <= kind.max_wid;
        if (fits && draws < PLAN_DRAWS) return &vault;
    }
    return nullptr;
}

void build_random_vault(Grid centre, const VaultKind& kind) {
    const vault_type* vault = draw_plan(kind);
    if (!vault) return builder_note(kind.warning);

    builder_note(vault_name(*vault));
    rating += vault->rat;
    const int past_forty = dun_level - 40;
    if (dun_level <= kind.special_down_to || randint1(past_forty * past_forty + 50) < 400) {
        good_item_flag = true;
    }
    build_vault(centre, vault->hgt, vault->wid, vault_plan(*vault));
}

}  // namespace

void build_type7(Grid centre) {
    build_random_vault(centre, lesser_vault);
}

void build_type8(Grid centre) {
    build_random_vault(centre, greater_vault);
}

}  // namespace tolvern
