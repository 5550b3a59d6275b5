/*
 * Draws one or two random bodily changes and hands each to a helper here or to the hit point,
 * mutation and timed-effect code. The helpers work directly on `p_ptr` and leave update bits for
 * the request code to serve. A change of race is the largest step and ends the sequence early.
 * Wound changes and stat swaps can also be called on their own.
 */
#include "rules/player/polymorph.hpp"

#include <utility>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/mutations.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/display/map.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/mutations.hpp"
#include "rules/player/physique.hpp"
#include "rules/player/requests.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Uniform in 0..count-1, but never `excluded`.
int draw_other_than(int excluded, int count) {
    // Starting at the excluded value makes the loop run at least once. `count` must be above 1, or
    // it would never end.
    int drawn = excluded;
    while (drawn == excluded) drawn = Rand_div(count);
    return drawn;
}

void shed_mutations() {
    if (!has_any_mutation()) {
        msg_print("You feel as if you almost lost something...");
        return;
    }
    msg_print("All of your lovely mutations go away!");
    remove_all_mutations();
    apply_mutation_change();
}

// The hit die stays that of the old race.
void change_race() {
    const int race = draw_other_than(p_ptr->prace, MAX_RACES);
    msg_format("You turn into a%s %s!", race == RACE_ELDREN ? "n" : "", race_info[race].title);
    set_player_race(race);
    // Race and sex are set before the lines that read them: the experience factor here, and the
    // body roll below.
    p_ptr->expfact = rp_ptr->r_exp + cp_ptr->c_exp;
    set_player_sex(Rand_div(MAX_SEXES));
    roll_height_and_weight();

    // The new factor can move the level, so `max_plv` is matched to `lev` only after this check.
    check_experience();
    p_ptr->max_plv = p_ptr->lev;

    p_ptr->redraw |= REDRAW_BASIC;
    p_ptr->update |= UPDATE_BONUSES;
    handle_stuff();
    lite_spot(py, px);
}

void become_abomination() {
    msg_print("You polymorph into an abomination!");
    // All six stats suffer, sustained or not, before the one-in-six damage and the closing swap.
    for (int stat = 0; stat < STAT_COUNT; ++stat) wither_stat(stat);
    if (one_in(6)) {
        msg_print("You find living difficult in your present form!");
        take_hit(damroll(randint1(p_ptr->lev), p_ptr->lev), "a lethal mutation");
    }
    mutate_player();
}

}  // namespace

void do_poly_self() {
    const int changes = randint1(2);
    msg_print("You feel a change coming over you...");
    for (int change = 0; change < changes; ++change) {
        // Of 15 equal results, 13 to 15 reach the default and swap two stats.
        switch (randint1(15)) {
            case 1:
            case 2: do_cmd_rerate(); break;
            case 3: shed_mutations(); break;
            case 4:
            case 5: do_poly_wounds(); break;
            case 6:
            case 7:
            case 8: gain_random_mutation(0); break;
            // Returning, not breaking, forfeits a second change.
            case 9: change_race(); return;
            case 10:
            case 11: lose_mutation(0); break;
            case 12: become_abomination(); break;
            default: mutate_player(); break;
        }
    }
}

void do_poly_wounds() {
    const int change = damroll(p_ptr->lev, 5);
    if (one_in(5)) {
        msg_print("A new wound was created!");
        take_hit(change, "a polymorphed wound");
        set_cut(change);
    } else if (p_ptr->cut || p_ptr->chp != p_ptr->mhp) {
        msg_print("Your wounds are polymorphed into less serious ones.");
        hp_player(change);
        // The cut shrinks by half of what is healed: a cut of 100 with a change of 30 becomes 85.
        // `set_cut` turns a negative result into 0.
        set_cut(p_ptr->cut - change / 2);
    }
}

void mutate_player() {
    const int first = Rand_div(STAT_COUNT);
    const int second = draw_other_than(first, STAT_COUNT);
    // Current and maximum move together, so a drained stat stays drained by the same amount in its
    // new place.
    std::swap(p_ptr->stat_max[first], p_ptr->stat_max[second]);
    std::swap(p_ptr->stat_cur[first], p_ptr->stat_cur[second]);
    p_ptr->update |= UPDATE_BONUSES;
}

void wither_stat(int stat) {
    // Amounts of 7 to 12 cost a stat of 18 or less exactly one point, unless it is already at the
    // minimum.
    const int amount = rand_between(7, 12);
    dec_stat(stat, amount, one_in(3));
}

}  // namespace tolvern
