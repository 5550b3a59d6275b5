/*
 * Keeps a current and a maximum value for each stat on a scale that runs by single points to 18
 * and in finer steps above. Silent functions change the values and request new bonuses; the
 * announcing ones wrap them and choose a message from their result. Raising can push the maximum
 * up, draining lowers it only when permanent, and restoring copies it back to the current value.
 */
#include "rules/player/stats.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/format.hpp"
#include "base/random.hpp"
#include "model/player.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr std::array<std::string_view, STAT_COUNT> desc_stat_pos{"strong",   "smart",   "wise",
                                                                 "dextrous", "healthy", "cute"};
constexpr std::array<std::string_view, STAT_COUNT> desc_stat_neg{"weak",   "stupid", "naive",
                                                                 "clumsy", "sickly", "ugly"};

constexpr std::array<PlayerAbility, STAT_COUNT> sustains{
    &player_type::sustain_str, &player_type::sustain_int, &player_type::sustain_wis,
    &player_type::sustain_dex, &player_type::sustain_con, &player_type::sustain_chr,
};

// Gains shrink as the stat nears its ceiling, and the last two steps are taken one at a time.
int raised(int value) {
    if (value < STAT_PLAIN_MAX) return value + (percent_chance(75) ? 1 : 2);
    if (value >= STAT_CUR_MAX - 2) return value + 1;
    // At 100 below the ceiling `gain` is 26, so the stat rises by 14 to 39. The cap one short of
    // the ceiling leaves the top to a single step.
    const int gain = ((STAT_CUR_MAX - value) / 2 + 3) / 2;
    return std::min(value + randint1(gain) + gain / 2, STAT_CUR_MAX - 1);
}

int lowered(int value, int amount) {
    if (value <= STAT_PLAIN_MAX) {
        // An amount of 10 costs 1 point, 25 costs 2, 60 costs 3 and 100 costs 4.
        const int loss = 1 + (amount > 20) + (amount > 50) + (amount > 90);
        return std::max(value - loss, STAT_MIN);
    }
    // For 118, `quarter` is 26. An amount of 10 then gives 2 to 5 from the roll, and the minimum
    // of half the amount makes it 5.
    const int quarter = ((value - STAT_PLAIN_MAX) / 2 + 1) / 2 + 1;
    const int loss = std::max((randint1(quarter) + quarter) * amount / 100, amount / 2);
    if (value - loss >= STAT_PLAIN_MAX) return value - loss;
    // A loss that would cross 18 stops there when mild, and at 17 when the amount is above 20.
    return amount <= 20 ? STAT_PLAIN_MAX : STAT_PLAIN_MAX - 1;
}

void announce_restored(int stat) {
    msg_format("You feel less %s.", desc_stat_neg[stat]);
}

}  // namespace

int modify_stat_value(int value, int amount) {
    // Raising 17 by 3 passes through 18 and 28 to 38. Lowering 25 by 2 stops at 18 on the way to
    // 17.
    for (; amount > 0; --amount) value += value < STAT_PLAIN_MAX ? 1 : 10;
    for (; amount < 0; ++amount) {
        value = value > STAT_PLAIN_MAX ? std::max(value - 10, STAT_PLAIN_MAX) : value - 1;
    }
    return std::max(value, STAT_MIN);
}

std::string cnv_stat(int value) {
    if (value <= STAT_PLAIN_MAX) return format("    %2d", value);
    const int bonus = value - STAT_PLAIN_MAX;
    if (bonus >= 220) return format("18/%3s", "***");
    if (bonus >= 100) return format("18/%03d", bonus);
    return format(" 18/%02d", bonus);
}

bool is_sustained(int stat) {
    return p_ptr->*sustains[stat];
}

bool inc_stat(int stat) {
    s16b& current = p_ptr->stat_cur[stat];
    if (current >= STAT_CUR_MAX) return false;
    current = raised(current);
    // Raising a drained stat leaves its maximum alone until the current value overtakes it.
    p_ptr->stat_max[stat] = std::max(p_ptr->stat_max[stat], current);
    p_ptr->update |= UPDATE_BONUSES;
    return true;
}

bool dec_stat(int stat, int amount, bool permanent) {
    const int old_current = p_ptr->stat_cur[stat];
    const int old_maximum = p_ptr->stat_max[stat];

    const int current = lowered(old_current, amount);
    int maximum = old_maximum;
    if (permanent) {
        maximum = lowered(old_maximum, amount);
        // The two losses are rolled separately. An undrained stat takes the current value for
        // both, so it does not end up drained by chance, and the maximum never drops below the
        // current value.
        if (old_current == old_maximum || maximum < current) maximum = current;
    }
    if (current == old_current && maximum == old_maximum) return false;

    p_ptr->stat_cur[stat] = current;
    p_ptr->stat_max[stat] = maximum;
    p_ptr->update |= UPDATE_BONUSES;
    return true;
}

bool res_stat(int stat) {
    if (p_ptr->stat_cur[stat] == p_ptr->stat_max[stat]) return false;
    p_ptr->stat_cur[stat] = p_ptr->stat_max[stat];
    p_ptr->update |= UPDATE_BONUSES;
    return true;
}

bool do_inc_stat(int stat) {
    // At the ceiling nothing can be gained, but a restoration alone still counts and is announced.
    const bool restored = res_stat(stat);
    if (inc_stat(stat)) {
        msg_format("Wow!  You feel very %s!", desc_stat_pos[stat]);
        return true;
    }
    if (restored) announce_restored(stat);
    return restored;
}

bool do_dec_stat(int stat) {
    if (is_sustained(stat)) {
        msg_format("You feel %s for a moment, but the feeling passes.", desc_stat_neg[stat]);
        // True although nothing was lost, because the player saw a message.
        return true;
    }
    if (!dec_stat(stat, 10, false)) return false;
    msg_format("You feel very %s.", desc_stat_neg[stat]);
    return true;
}

bool do_res_stat(int stat) {
    if (!res_stat(stat)) return false;
    announce_restored(stat);
    return true;
}

}  // namespace tolvern
