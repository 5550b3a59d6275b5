/*
 * Puts new monsters on the level, either by drawing a race for a summons or by repeating the race
 * of a parent. A summons first looks for a free grid, then turns its type into a table row and
 * draws a race with that row as the filter. Hostile and pet summons share this path and differ in
 * their group and charm arguments. Breeding needs neither table nor draw, since the parent settles
 * the race.
 */
#include "rules/monster/summoning.hpp"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/player.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/monster/placement.hpp"
#include "rules/monster/race_choice.hpp"
#include "rules/monster/spell_table.hpp"

namespace tolvern {
namespace {

enum class Uniques { never, allowed, only };

// A race answers when it passes every test that the row sets.
struct SummonRule {
    // Each test is off at its default, so a row that sets only a type accepts every race that is
    // not unique.
    SummonType type = SUMMON_MONSTER;
    std::string_view symbols = {};
    // A race needs just one of these bits, not all of them.
    u32b flags3 = 0;
    std::string_view name_part = {};
    bool (*also)(const monster_race&) = nullptr;
    Uniques uniques = Uniques::never;
};

bool fires_rockets(const monster_race& race) {
    return race.flags4 & MON_F4_ROCKET;
}

// The wanted symbol comes from a shared variable that is only read here, so it has to be set
// before a SUMMON_KIN call.
bool is_kin(const monster_race& race) {
    return race.d_char == summon_kin_type;
}

bool is_mundane(const monster_race& race) {
    constexpr u32b UNNATURAL = MON_F3_DRAGON | MON_F3_EVIL | MON_F3_UNDEAD | MON_F3_DEMON;
    return !(race.flags3 & UNNATURAL) && SpellSet::of(race).empty();
}

// The halving rounds down: at player level 25 a race may be of level 12 at most.
bool is_minor(const monster_race& race) {
    return race.level <= p_ptr->lev / 2;
}

constexpr SummonRule summon_rules[] = {
    {.type = SUMMON_MONSTER, .uniques = Uniques::allowed},
    {.type = SUMMON_ANT, .symbols = "a"},
    {.type = SUMMON_SPIDER, .symbols = "S"},
    {.type = SUMMON_HOUND, .symbols = "CZ"},
    {.type = SUMMON_HYDRA, .symbols = "M"},
    {.type = SUMMON_ANGEL, .symbols = "A"},
    {.type = SUMMON_DEMON, .flags3 = MON_F3_DEMON},
    {.type = SUMMON_UNDEAD, .flags3 = MON_F3_UNDEAD},
    {.type = SUMMON_DRAGON, .flags3 = MON_F3_DRAGON},
    {.type = SUMMON_HI_UNDEAD, .symbols = "LVW", .uniques = Uniques::allowed},
    {.type = SUMMON_HI_DRAGON, .symbols = "D", .uniques = Uniques::allowed},
    {.type = SUMMON_SCUMDOG, .flags3 = MON_F3_SCUMDOG, .uniques = Uniques::allowed},
    {.type = SUMMON_WRAITH, .symbols = "W"},
    {.type = SUMMON_UNIQUE, .uniques = Uniques::only},
    {.type = SUMMON_MOLD, .symbols = "m"},
    {.type = SUMMON_BAT, .symbols = "b"},
    {.type = SUMMON_QUYLTHULG, .symbols = "Q"},
    {.type = SUMMON_VORTEX, .symbols = "v"},
    {.type = SUMMON_TREASURE, .symbols = "$"},
    {.type = SUMMON_MIMIC, .symbols = "!?=$|"},
    {.type = SUMMON_CYBER, .symbols = "U", .also = fires_rockets},
    {.type = SUMMON_KIN, .also = is_kin},
    {.type = SUMMON_DAWN, .name_part = "of the Dawn"},
    {.type = SUMMON_ANIMAL, .flags3 = MON_F3_ANIMAL},
    {.type = SUMMON_NATURE_ANIMAL,
     .symbols = "abcflqrwBCIJKMRS",
     .flags3 = MON_F3_ANIMAL,
     .also = is_mundane},
    {.type = SUMMON_HI_UNDEAD_NO_UNIQUE, .symbols = "LVW"},
    {.type = SUMMON_HI_DRAGON_NO_UNIQUE, .symbols = "D"},
    {.type = SUMMON_NO_UNIQUE},
    {.type = SUMMON_PHANTOM, .name_part = "Phantom"},
    {.type = SUMMON_ELEMENTAL, .flags3 = MON_F3_ELEMENTAL},
    {.type = SUMMON_HELLBLADES, .name_part = "Blade of Chaos"},
    {.type = SUMMON_MINOR, .also = is_minor},
};

bool summon_specific_okay(const monster_race& race, const SummonRule& rule) {
    // A unique race fails a row that says never, and an ordinary race fails one that says only. A
    // row that says allowed equals neither value and lets both through.
    if (rule.uniques == (is_unique(race) ? Uniques::never : Uniques::only)) return false;
    return (rule.symbols.empty() || race_symbol_in(race, rule.symbols)) &&
           (rule.flags3 == 0 || (race.flags3 & rule.flags3)) &&
           (rule.name_part.empty() || race_name_has(race, rule.name_part)) && (!rule.also || rule.also(race));
}

// Nothing answers a type that is not in the table.
int draw_summoned_race(int lev, int type) {
    // For an unknown type the search yields the end of the table, which must not be dereferenced;
    // the filter therefore compares against the end before it reads the row.
    const SummonRule* rule = std::ranges::find(summon_rules, type, &SummonRule::type);
    const RaceFilter filter{[rule](const monster_race& race) {
        return rule != std::end(summon_rules) && summon_specific_okay(race, *rule);
    }};
    // With lev 30 and dungeon level 21 the mean rounds down to 25, and the draw is made for level
    // 30.
    return get_mon_num((lev + dun_level) / 2 + 5);
}

// Fifteen tries next to (y, x), then five within two grids.
std::optional<Grid> find_summoning_grid(int y, int x) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        const Grid grid = scatter(y, x, attempt / 15 + 1);
        if (monster_can_appear(grid.y, grid.x)) return grid;
    }
    return std::nullopt;
}

// Without a grid the && stops before a race is drawn, so the empty optional is never read.
bool summon(Grid centre, int lev, int type, bool grp, bool charm) {
    const std::optional<Grid> grid = find_summoning_grid(centre.y, centre.x);
    return grid &&
           place_monster_aux(grid->y, grid->x, draw_summoned_race(lev, type), /*slp=*/false, grp, charm);
}

}  // namespace

// SUMMON_DAWN is the exception that comes without its group.
bool summon_specific(int y1, int x1, int lev, int type) {
    return summon({y1, x1}, lev, type, /*grp=*/type != SUMMON_DAWN, /*charm=*/false);
}

bool summon_specific_friendly(int y1, int x1, int lev, int type, bool group_ok) {
    return summon({y1, x1}, lev, type, group_ok, /*charm=*/true);
}

// Makes up to eighteen random picks around the parent, and an occupied grid uses up a pick. The
// first empty grid decides the outcome: if placement fails there, no other grid is tried.
bool multiply_monster(int m_idx, bool charm, bool clone) {
    const monster_type& parent = m_list[m_idx];
    for (int attempt = 0; attempt < 18; ++attempt) {
        const Grid grid = scatter(parent.fy, parent.fx, 1);
        if (!is_empty_grid(grid.y, grid.x)) continue;

        if (!place_monster_one(grid.y, grid.x, parent.r_idx, /*slp=*/false, charm)) return false;
        // The mark goes to the monster that hack_m_idx_ii names, which is read only once a
        // placement has succeeded.
        if (clone) m_list[hack_m_idx_ii].smart |= SMART_CLONE;
        return true;
    }
    return false;
}

}  // namespace tolvern
