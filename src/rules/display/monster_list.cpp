/*
 * Lists the monsters in sight by race and defines the order in which races are compared.
 * `display_visible` clears the active terminal, counts the visible monsters of each race, sorts
 * the races and prints them in columns below a line with the total.
 */
#include "rules/display/monster_list.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/format.hpp"
#include "base/sort.hpp"
#include "model/colors.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/player.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr int COLUMN_WIDTH = 26;

struct monster_list_entry {
    int r_idx = 0;
    int amount = 0;
};

std::vector<monster_list_entry> visible_races() {
    std::vector<monster_list_entry> entries;
    for (const monster_type& monster : live_monsters()) {
        if (!monster.ml) continue;

        const auto entry = std::ranges::find(entries, monster.r_idx, &monster_list_entry::r_idx);
        if (entry == entries.end()) {
            entries.push_back({monster.r_idx, 1});
        } else {
            ++entry->amount;
        }
    }
    return entries;
}

// The colour warns of uniques and of races known to belong deeper, and dims those never killed.
int name_colour(const monster_race& race) {
    // A race's depth counts only after a kill, so the colour does not give away the level of an
    // unknown one. On level 20, a common race of level 30 is violet if it has been killed before
    // and slate if not.
    const bool known_to_be_deeper = race.r_tkills > 0 && race.level > dun_level;
    if (is_unique(race)) return known_to_be_deeper ? ATTR_RED : ATTR_LIGHT_RED;
    if (known_to_be_deeper) return ATTR_VIOLET;
    return race.r_tkills > 0 ? ATTR_WHITE : ATTR_SLATE;
}

void print_entry(const monster_list_entry& entry, int row, int col) {
    const monster_race& race = r_info[entry.r_idx];
    std::string text = format(" %s", race_name(race));
    if (entry.amount > 1) text += format(" (x%d)", entry.amount);

    Term_putch(col, row, race.x_attr, race.x_char);
    c_prt(name_colour(race), text, row, col + 1);
}

}  // namespace

bool races_in_order(int a, int b, RaceOrder order) {
    // The keys are compared from left to right. Those ranked above the chosen order are 0 for both
    // races and so decide nothing: for `level` the key is {0, 0, level, mexp, r_idx}. This relies
    // on the enumerators of RaceOrder standing in rising order. The index comes last, so two
    // different races never tie.
    const auto key = [order](int r_idx) {
        const monster_race& race = r_info[r_idx];
        return std::array<int, 5>{order >= RaceOrder::own_kills ? race.r_pkills : 0,
                                  order >= RaceOrder::total_kills ? race.r_tkills : 0,
                                  order >= RaceOrder::level ? race.level : 0,
                                  order >= RaceOrder::experience ? race.mexp : 0, r_idx};
    };
    return key(a) <= key(b);
}

void display_visible() {
    Term_clear();
    if (p_ptr->image) return prt("You see a lot of pretty colours.", 0, 0);

    std::vector<monster_list_entry> entries = visible_races();
    if (entries.empty()) return prt("You see no monsters.", 0, 0);

    // The arguments are swapped to put the highest experience first. The test also holds for equal
    // races, so it is no strict ordering as `std::sort` would demand.
    kes_sort(entries, [](const monster_list_entry& a, const monster_list_entry& b) {
        return races_in_order(b.r_idx, a.r_idx, RaceOrder::experience);
    });

    // Row 0 is kept for the total, and the minimum of 1 prevents a division by zero in a window
    // one line high. With a height of 24 there are 23 rows, so the 24th race, at place 23, starts
    // the second column at row 1, column 26.
    const int rows = std::max(Term_get_size().height - 1, 1);
    int total = 0;
    for (int place = 0; const monster_list_entry& entry : entries) {
        print_entry(entry, place % rows + 1, place / rows * COLUMN_WIDTH);
        total += entry.amount;
        ++place;
    }
    prt(format("You can see %d monster%s", total, total > 1 ? "s:" : ":"), 0, 0);
}

}  // namespace tolvern
