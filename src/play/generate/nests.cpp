/*
 * Builds a dark room within a room and fills its inner floor with monsters of one theme. Both
 * builders lay the shell, roll a theme by depth, draw races that pass the theme's test, then place
 * a monster on each inner grid. A nest picks a race at random for each grid, while a pit sorts its
 * races by level and follows a fixed pattern. The shell comes first, so a failed draw of races
 * leaves the room standing but unfurnished.
 */
#include "play/generate/nests.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "base/format.hpp"
#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/monster_race.hpp"
#include "model/options.hpp"
#include "play/generate/placing.hpp"
#include "play/generate/rooms.hpp"
#include "rules/monster/placement.hpp"
#include "rules/monster/race_choice.hpp"

namespace tolvern {
namespace {

constexpr int NEST_RACES = 64;
constexpr int PIT_RACES = 16;
constexpr int OUT_OF_DEPTH = 10;
constexpr int TEMPLATE_DRAWS = 100000;

// Which races belong to a theme; `draw_races` leaves the uniques out of them all.

bool vault_aux_jelly(const monster_race& race) {
    return !(race.flags3 & MON_F3_EVIL) && race_symbol_in(race, "ijm,");
}
bool vault_aux_animal(const monster_race& race) {
    return (race.flags3 & MON_F3_ANIMAL) != 0;
}
bool vault_aux_undead(const monster_race& race) {
    return (race.flags3 & MON_F3_UNDEAD) != 0;
}
bool vault_aux_chapel(const monster_race& race) {
    return race.d_char == 'A' || race_name_has(race, "riest");
}

struct Theme {
    std::string_view name;
    RaceFilter::Test accepts;
};

Theme symbol_theme(std::string_view name, std::string_view symbols) {
    return {name, [symbols](const monster_race& race) { return race_symbol_in(race, symbols); }};
}

// A race of about this depth for the clone themes to copy, or none when the data has no such race.
const monster_race* draw_template_race() {
    for (int draws = 0; draws < TEMPLATE_DRAWS; ++draws) {
        const monster_race& race = r_info[randint1(GHOST_R_IDX - 1)];
        if (is_unique(race)) continue;
        const int race_depth = race.level + randint1(5);
        // Each side gets its own roll of 1 to 5, which blurs the limit. At depth 30 a race of
        // level 26 or less always passes, one of level 34 only on rolls of 1 and 5 (35 <= 35), and
        // one of level 35 never.
        if (race_depth <= dun_level + randint1(5)) return &race;
    }
    return nullptr;
}

Theme clone_theme(const monster_race* template_race) {
    // With no template the address matches no race, so `draw_races` comes back empty.
    return {"clone", [template_race](const monster_race& race) { return &race == template_race; }};
}

Theme lookalike_theme(std::string_view name, const monster_race* template_race) {
    return {name, [template_race](const monster_race& race) {
                return template_race && race.d_char == template_race->d_char;
            }};
}

Theme elemental_theme() {
    struct Element {
        std::string_view theme;
        std::string_view in_name;
    };
    static constexpr Element elements[] = {
        {"air elemental", "Air "},
        {"earth elemental", "Earth "},
        {"fire elemental", "Fire "},
        {"water elemental", "Water "},
    };
    const Element element = random_element(elements);
    return {element.theme, [element](const monster_race& race) {
                return race.d_char == 'E' && (race.flags3 & MON_F3_ELEMENTAL) &&
                       race_name_has(race, element.in_name);
            }};
}

// A dragon belongs only if it has exactly these innate attacks.
Theme dragon_theme() {
    struct Brood {
        int last_roll;  // of 0..12
        std::string_view theme;
        u32b breaths;
    };
    static constexpr Brood broods[] = {
        {1, "acidic dragon", MON_F4_BR_ACID},
        {3, "shocking dragon", MON_F4_BR_ELEC},
        {5, "hot dragon", MON_F4_BR_FIRE},
        {7, "freezing dragon", MON_F4_BR_COLD},
        {8, "poisonous dragon", MON_F4_BR_POIS},
        {9, "sonic dragon", MON_F4_BR_SOUN},
        {10, "confusing dragon", MON_F4_BR_CONF},
        {11, "ethereal dragon", MON_F4_BR_LITE | MON_F4_BR_DARK},
        {12, "multi-hued dragon",
         MON_F4_BR_ACID | MON_F4_BR_ELEC | MON_F4_BR_FIRE | MON_F4_BR_COLD | MON_F4_BR_POIS},
    };
    // Takes the first row whose `last_roll` is not below the roll: a 4 skips rows 1 and 3 and
    // lands on 5, the hot dragons. The rows must stay in ascending order and end at 12, or the
    // search could run off the table.
    const Brood brood = *std::ranges::lower_bound(broods, Rand_div(13), {}, &Brood::last_roll);
    return {brood.theme, [brood](const monster_race& race) {
                return race_symbol_in(race, "Dd") && race.flags4 == brood.breaths;
            }};
}

Theme shallow_nest_theme() {
    if (one_in(2)) return {"jelly", vault_aux_jelly};
    const monster_race* template_race = draw_template_race();
    // Once jellies are ruled out, only clones are possible to depth 25, as the limit is at least
    // 26. From depth 40 on the limit never applies, which leaves even odds.
    if (one_in(2) || dun_level < randint1(15) + 25) return clone_theme(template_race);
    return lookalike_theme("symbol clone", template_race);
}

// The themes by a roll of 1 to the depth: the first row whose `below` the roll is under.
struct ThemeRow {
    int below;
    Theme (*choose)();
};

constexpr ThemeRow nest_themes[] = {
    {25, shallow_nest_theme},
    {50, [] { return symbol_theme("treasure", "!$?=|"); }},
    {65,
     [] {
         return one_in(3) ? symbol_theme("kennel", "ZC") : Theme{"animal", vault_aux_animal};
     }},
    {INT_MAX,
     [] {
         return one_in(3) ? Theme{"chapel", vault_aux_chapel} : Theme{"undead", vault_aux_undead};
     }},
};

Theme ordered_pit_theme() {
    if (one_in(4)) return {"ordered chapel", vault_aux_chapel};
    return lookalike_theme("ordered clones", draw_template_race());
}

constexpr ThemeRow pit_themes[] = {
    {20, [] { return symbol_theme("orc", "o"); }},
    {40, [] { return symbol_theme("troll", "T"); }},
    {50, elemental_theme},
    {60, [] { return symbol_theme("giant", "P"); }},
    {70, ordered_pit_theme},
    {80, dragon_theme},
    {INT_MAX, [] { return symbol_theme("demon", "U"); }},
};

Theme draw_theme(std::span<const ThemeRow> themes) {
    // A roll equal to `below` moves on to the next row. At depth 30, rolls of 1 to 24 give a
    // shallow nest and 25 to 30 treasure. Rows must ascend, and INT_MAX in the last one guarantees
    // a match.
    return std::ranges::upper_bound(themes, randint1(dun_level), {}, &ThemeRow::below)->choose();
}

// `count` races of the theme, or none at all if any draw finds nothing.
std::vector<int> draw_races(const Theme& theme, int count) {
    // The filter must stay in scope while the races are drawn. It refers to `theme`, which the
    // caller keeps alive.
    const RaceFilter filter{
        [&theme](const monster_race& race) { return !is_unique(race) && theme.accepts(race); }};
    std::vector<int> races(count);
    for (int& r_idx : races) r_idx = get_mon_num(dun_level + OUT_OF_DEPTH);
    // A draw of 0 means no race was found. Repeats are kept, so a clone theme fills the list with
    // one race.
    if (std::ranges::count(races, 0) > 0) races.clear();
    return races;
}

void build_shell(Grid centre) {
    build_double_room(centre, /*lit=*/false);
    place_inner_door(centre);
}

void roll_for_special_feeling() {
    // At depth 15 the roll goes up to 275 and always succeeds; at depth 40 it goes up to 1650 and
    // succeeds 299 times in 1650.
    if (dun_level <= 40 && randint1(dun_level * dun_level + 50) < 300) good_item_flag = true;
}

void place_inmate(Grid grid, int r_idx) {
    place_monster_aux(grid.y, grid.x, r_idx, /*slp=*/false, /*grp=*/false, /*charm=*/false);
}

// Which of a pit's races, counted from the weakest, stands on each grid of its inner room.
// clang-format off
constexpr std::string_view pit_ranks =
    "0000000000000000000"
    "0112233455543322110"
    "0112233467643322110"
    "0112233455543322110"
    "0000000000000000000";
// clang-format on

}  // namespace

void build_type5(Grid centre) {
    build_shell(centre);
    const Theme theme = draw_theme(nest_themes);
    const std::vector<int> races = draw_races(theme, NEST_RACES);
    if (races.empty()) return;

    builder_note(format("Monster nest (%s)", theme.name));
    roll_for_special_feeling();
    // The 5 by 19 floor takes 95 picks from 64 entries, so a race drawn twice is twice as likely
    // on each grid.
    for (const Grid grid : inner_room(centre)) place_inmate(grid, random_element(races));
}

void build_type6(Grid centre) {
    build_shell(centre);
    const Theme theme = draw_theme(pit_themes);
    std::vector<int> drawn = draw_races(theme, PIT_RACES);
    if (drawn.empty()) return;

    std::ranges::stable_sort(drawn, {}, [](int r_idx) { return r_info[r_idx].level; });
    std::array<int, PIT_RACES / 2> races{};
    // Takes places 0, 2, 4 and so on up to 14 of the sorted sixteen, which spreads the eight ranks
    // over the levels drawn.
    for (std::size_t rank = 0; rank < races.size(); ++rank) races[rank] = drawn[2 * rank];

    builder_note(format("Monster pit (%s)", theme.name));
    if (cheat_hear) {
        // `builder_note` tests `cheat_room` too, so the names need both options.
        for (const int r_idx : races) builder_note(race_name(r_info[r_idx]));
    }
    roll_for_special_feeling();
    auto rank = pit_ranks.begin();
    // Takes one digit per grid, so the string must hold 95 of them, row by row in the order the
    // rectangle is walked. The centre's 7 picks the last of `races`; a higher digit would run past
    // the array.
    for (const Grid grid : inner_room(centre)) place_inmate(grid, races[*rank++ - '0']);
}

}  // namespace tolvern
