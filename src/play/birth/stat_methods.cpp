/*
 * Makes the stats of a new character by dice, by repeated dice or by purchase, working directly on
 * the player's `stat_max` and `stat_cur`. Values count one by one up to 18, and 18/xx is held as
 * 18 + xx. The auto roller calls `get_stats` again and again and compares the adjusted values with
 * the minimums, so the player is left with the stats of the last round. `ask_minimums` has to come
 * before `roll`, since the limits start at zero and any roll would meet them. Buying redraws the
 * sheet before each key, which also refreshes the adjusted stats it relies on.
 */
#include "play/birth/stat_methods.hpp"

#include <algorithm>
#include <numeric>
#include <string>

#include "base/format.hpp"
#include "base/random.hpp"
#include "base/scoped.hpp"
#include "base/text.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/player_tables.hpp"
#include "rules/display/character_sheet.hpp"
#include "rules/player/requests.hpp"
#include "rules/player/stats.hpp"
#include "term/keys.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

// The highest dice, 3 + 4 + 5, plus the 5 that `get_stats` adds. The lowest result is 3 + 5 = 8.
constexpr int BEST_ROLL = 17;
// Measured against `auto_round`, which runs on through repeated calls of `roll` on one object.
constexpr int MAX_AUTO_ROUNDS = 500000;

constexpr int STARTING_POINTS = 34;
constexpr int STAT_BEFORE_BUYING = 8;
// The position of a letter is the number of its stat.
constexpr std::string_view STAT_KEYS = "siwdch";

constexpr int FIRST_STAT_ROW = 2;

int birth_bonus(int stat) {
    return rp_ptr->r_adj[stat] + cp_ptr->c_adj[stat];
}

// A d3, a d4 and a d5 for each stat, rolled again until their total is neither poor nor rich.
StatArray roll_stat_dice() {
    while (true) {
        StatArray sums{};
        for (s16b& sum : sums) {
            for (const int sides : {3, 4, 5}) sum += randint1(sides);
        }
        const int total = std::accumulate(sums.begin(), sums.end(), 0);
        // Six stats of 3 to 12 can total 18 to 72, with 45 as the mean, so the window trims low
        // totals much harder than high ones.
        if (total >= 43 && total <= 59) return sums;
    }
}

// Steps shrink as the stat grows: 6 to 20 below 18/70, 3 to 8 below 18/90, then single points up
// to `STAT_CUR_MAX`. With `maximize` each step past 18 is a flat 10, and no dice are involved.
int one_point_up(int value, bool auto_roll) {
    if (value < STAT_PLAIN_MAX) return value + 1;
    if (p_ptr->maximize) return value + 10;
    if (value < STAT_PLAIN_MAX + 70) return value + (auto_roll ? 20 : rand_between(6, 20));
    if (value < STAT_PLAIN_MAX + 90) return value + (auto_roll ? 8 : rand_between(3, 8));
    return value < STAT_CUR_MAX ? value + 1 : value;
}

// "18/50" is 68.
int read_stat(std::string_view text) {
    const auto slash = text.find('/');
    return read_decimal(text) + (slash == std::string_view::npos ? 0 : read_decimal(text.substr(slash + 1)));
}

// Buying

// What it costs to raise a stat to `value`, and what lowering it from there gives back.
int price_of(int value) {
    // Counts the thresholds that `value` exceeds: 14 costs 1, 15 costs 2, 19 costs 3, 68 costs 4
    // and 98 costs 5.
    constexpr int thresholds[] = {3, 14, 18, 67, 97};
    return static_cast<int>(
        std::ranges::count_if(thresholds, [&](int threshold) { return value > threshold; }));
}

bool may_raise(int stat) {
    const int value = p_ptr->stat_max[stat];
    if (p_ptr->maximize) return value < BEST_ROLL;
    // Each point of bonus lifts the ceiling by 13, and a penalty lowers it by 1. A bonus of 3
    // gives 18 + 39 = 57, a penalty of 2 gives 16.
    const int bonus = std::min(birth_bonus(stat), 8);
    return value < std::min(STAT_PLAIN_MAX + (bonus > 0 ? 13 * bonus : bonus), STAT_CUR_MAX);
}

bool may_lower(int stat) {
    // Both values are tested because a race or class penalty can bring the adjusted stat to the
    // minimum while the raw one still has room.
    return p_ptr->stat_use[stat] > STAT_MIN && p_ptr->stat_max[stat] > STAT_MIN;
}

// Moves a stat one step, if it may, and gives the points that this costs.
int trade_stat(int stat, bool raise) {
    // A refused step costs nothing, so the caller need not tell it apart.
    if (!(raise ? may_raise(stat) : may_lower(stat))) return 0;
    const int before = p_ptr->stat_max[stat];
    const int after = modify_stat_value(before, raise ? 1 : -1);
    p_ptr->stat_max[stat] = p_ptr->stat_cur[stat] = after;
    // The price belongs to the higher end of the step both ways: going from 14 to 15 costs 2, and
    // going back returns 2.
    return raise ? price_of(after) : -price_of(before);
}

// A negative balance is allowed and shown in red; the caller merely refuses to finish until it is
// mended.
void show_point_screen(int points) {
    show_newborn(SHEET_SKILLS);
    clear_from(23);
    for (int row = FIRST_STAT_ROW; const char key : STAT_KEYS)
        put_str(format("<-%c/%c->", to_upper(key), key), row++, 73);
    put_str("[", 23, 2);
    Term_addstr(-1, points == 0 ? ATTR_GREEN : points < 0 ? ATTR_RED : ATTR_YELLOW, format("%d", points));
    Term_addstr(-1, ATTR_WHITE, " points left. Press 'ESC' with 0 or more points left to finish.]");
}

}  // namespace

// Gains go point by point because each step depends on the value just reached. Without `maximize`
// but with `auto_roll`, 17 raised by 3 goes 18, 38, 58.
int adjust_stat(int value, int amount, bool auto_roll) {
    if (amount < 0) return modify_stat_value(value, amount);
    for (int i = 0; i < amount; i++) value = one_point_up(value, auto_roll);
    return value;
}

StatArray get_stats() {
    const StatArray dice = roll_stat_dice();
    StatArray adjusted{};
    for (int stat = 0; stat < STAT_COUNT; stat++) {
        const int rolled = dice[stat] + 5;
        // Worked out once and then both stored and returned, because its steps may be random and a
        // second call could differ.
        adjusted[stat] = adjust_stat(rolled, birth_bonus(stat), false);
        // In maximize mode the adjustment stays apart from the stat, and is applied in play.
        p_ptr->stat_max[stat] = p_ptr->stat_cur[stat] = p_ptr->maximize ? rolled : adjusted[stat];
    }
    return adjusted;
}

void AutoRoller::ask_minimums() {
    constexpr int FIRST_ROW = 16;
    // The best that any roll could reach. A higher minimum could never be met, so the prompt below
    // refuses it.
    const auto best = [](int stat) { return adjust_stat(BEST_ROLL, birth_bonus(stat), true); };

    clear_from(10);
    put_str("Enter minimum attribute for: ", FIRST_ROW - 1, 2);
    for (int stat = 0; stat < STAT_COUNT; stat++) {
        const int limit = best(stat);
        // A limit of 58 is shown as 18/40.
        const std::string text = limit <= STAT_PLAIN_MAX
                                     ? format("(Max of %2d):", limit)
                                     : format("(Max of 18/%02d):", limit - STAT_PLAIN_MAX);
        put_str(format("%-5s%-20s", stat_names[stat], text), FIRST_ROW + stat, 5);
    }
    for (int stat = 0; stat < STAT_COUNT; stat++) {
        int wanted = 0;
        do {
            move_cursor(FIRST_ROW + stat, 30);
            wanted = read_stat(askfor_aux("", 8).value_or(""));
        } while (wanted > best(stat));
        // A negative entry becomes 0, which sets no demand.
        stat_limit[stat] = std::max(wanted, 0);
    }
}

// Does not stop at the first failure, because the counters must record each stat on its own for
// the percentages on screen.
bool AutoRoller::count_matches(const StatArray& stats) {
    bool all_met = true;
    for (int stat = 0; stat < STAT_COUNT; stat++) {
        const bool met = stats[stat] >= stat_limit[stat];
        stat_match[stat] += met;
        all_met &= met;
    }
    return all_met;
}

void AutoRoller::birth_put_stats(const StatArray& stats) const {
    for (int stat = 0; stat < STAT_COUNT; stat++) {
        const int row = FIRST_STAT_ROW + stat;
        c_put_str(ATTR_LIGHT_GREEN, cnv_stat(stats[stat]), row, 66);
        if (stat_match[stat] == 0) {
            c_put_str(ATTR_RED, "(NONE)", row, 73);
            continue;
        }
        // Divides by `auto_round`, so a round must have been counted first. 37 matches in 500
        // rounds give 74, shown as 7.4% in yellow.
        const int per_mille = stat_match[stat] * 1000 / auto_round;
        c_put_str(per_mille < 100 ? ATTR_YELLOW : ATTR_LIGHT_GREEN,
                  format("%3d.%d%%", per_mille / 10, per_mille % 10), row, 73);
    }
    put_str(format("%6ld", auto_round), 9, 73);
}

StatArray AutoRoller::roll() {
    Term_clear();
    display_player_identity();
    for (int stat = 0; stat < STAT_COUNT; stat++) put_str(stat_names[stat], FIRST_STAT_ROW + stat, 61);
    put_str("(Hit ESC to abort)", 11, 61);
    put_str("Round:", 9, 61);

    const int last_round = auto_round;
    while (true) {
        const StatArray stats = get_stats();
        // The round is counted before anything is shown. At the cap the roll is returned without
        // being compared, and the caller is not told which reason ended the loop.
        if (++auto_round >= MAX_AUTO_ROUNDS || count_matches(stats)) return stats;

        // After the first hundred rounds the screen would only slow the dice down.
        if (auto_round % 25 != 0 && auto_round >= last_round + 100) continue;
        birth_put_stats(stats);
        Term_fresh();
        // Makes the next `inkey` look for a waiting key instead of halting the dice; 0 means there
        // was none.
        inkey_scan = true;
        if (inkey() != 0) return stats;
    }
}

StatArray point_mod_player() {
    p_ptr->stat_max.fill(STAT_BEFORE_BUYING);
    p_ptr->stat_cur.fill(STAT_BEFORE_BUYING);
    for (int points = STARTING_POINTS;;) {
        show_point_screen(points);
        const int key = inkey();
        // `stat_use` is up to date here, because the screen was redrawn after the last trade.
        if (key == ESCAPE && points >= 0) return p_ptr->stat_use;
        const auto stat = STAT_KEYS.find(static_cast<char>(to_lower(key)));
        // A small letter raises and a capital lowers. Lowering yields a negative cost, so the
        // subtraction gives points back.
        if (stat != std::string_view::npos) points -= trade_stat(static_cast<int>(stat), is_lower(key));
    }
}

void show_newborn(int page) {
    // The sheet would wipe out any remark on the equipment, so that waits for the first turn.
    const Scoped silence{character_xtra, true};
    p_ptr->update |= UPDATE_BONUSES | UPDATE_HITPOINTS | UPDATE_MANA;
    update_stuff();
    // Only after `update_stuff` do the maximums fit the present stats, so the healing has to
    // follow it.
    p_ptr->chp = p_ptr->mhp;
    p_ptr->csp = p_ptr->msp;
    display_player(page);
}

}  // namespace tolvern
