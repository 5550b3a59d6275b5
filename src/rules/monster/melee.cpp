/*
 * Resolves a monster's blows against the player, slot by slot. make_attack_normal gathers what the
 * blows share in an Assault and passes it down: make_blow rolls to hit and tests protection from
 * evil, land_blow deals the damage, and that damage then decides the critical grade of a cut or
 * stun. Since a blow may end the fight, the loop checks before each one that it can go on. A
 * thief's escape and a fright wait until the blows are over.
 */
#include "rules/monster/melee.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/mutations.hpp"
#include "model/player.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/monster/blow_effects.hpp"
#include "rules/monster/blow_table.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/lore.hpp"
#include "rules/player/timed.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Protection from evil does not turn a monster of a higher level.
constexpr int REPELLED_LEVEL_MAX = 97;

// A critical blow gains a grade for each of these that its damage exceeds.
constexpr int critical_damages[] = {11, 18, 25, 33, 45};

// The size is `base` plus a roll of 1 to `die`; a `die` of 0 makes it fixed.
struct Severity {
    int base = 0;
    int die = 0;
};

// By critical grade; the last serves all higher grades.
using Severities = std::array<Severity, 8>;
// Grade 3 cuts for 21 to 40, grade 7 and above for a flat 500.
constexpr Severities cuts{{{0, 0}, {0, 5}, {5, 5}, {20, 20}, {50, 50}, {100, 100}, {300, 0}, {500, 0}}};
constexpr Severities stuns{{{0, 0}, {0, 5}, {10, 10}, {20, 20}, {30, 30}, {40, 40}, {100, 0}, {200, 0}}};

int roll_critical(const Severities& severities, const monster_blow& blow, int damage) {
    const std::size_t grade = monster_critical(blow.d_dice, blow.d_side, damage);
    // Grades have no upper limit, so the index is clipped: grade 9 reads entry 7.
    const Severity& severity = severities[std::min(grade, severities.size() - 1)];
    return severity.base + (severity.die ? randint1(severity.die) : 0);
}

void maybe_cut(Assault& assault, const monster_blow& blow, int damage) {
    const int cut = roll_critical(cuts, blow, damage);
    if (cut) set_cut(p_ptr->cut + ((p_ptr->muta4 & MUTA4_THIN_BLOOD) ? 2 * cut : cut));
    answer_cut(assault);
}

void maybe_stun(const monster_blow& blow, int damage) {
    const int stun = roll_critical(stuns, blow, damage);
    if (stun && !(p_ptr->muta4 & MUTA4_THICK_SKULL)) set_stun(p_ptr->stun + stun);
}

bool is_repelled(const Assault& assault) {
    if (!p_ptr->protevil || !(assault.race.flags3 & MON_F3_EVIL)) return false;
    // At player level 50 the roll has to reach 50, so half the blows are turned; at level 1 it has
    // to reach 75.
    if (assault.level > REPELLED_LEVEL_MAX || Rand_div(100) + p_ptr->lev / 2 <= 74) return false;

    if (assault.seen) assault.race.r_flags3 |= MON_F3_EVIL;
    msg_format("%^s is repelled.", assault.name);
    return true;
}

void land_blow(Assault& assault, const monster_blow& blow) {
    const std::string words = blow_words_at_player(assault.race, blow.method);
    if (!words.empty()) msg_format("%^s %s", assault.name, words);
    // The criticals below use the damage that `strike_player` returns, not the dice as rolled.
    const int damage = strike_player(assault, blow.effect, damroll(blow.d_dice, blow.d_side));

    // A blow cuts or stuns, never both; two effects have done so in their own way already.
    int traits = blow_method(blow.method).traits;
    if (blow.effect == BLOW_EFFECT_VORPAL || blow.effect == BLOW_EFFECT_STUN)
        traits &= ~(BLOW_CUTS | BLOW_STUNS);
    if ((traits & BLOW_CUTS) && (traits & BLOW_STUNS))
        traits &= percent_chance(50) ? ~BLOW_CUTS : ~BLOW_STUNS;

    if (traits & BLOW_CUTS) maybe_cut(assault, blow, damage);
    if (traits & BLOW_STUNS) maybe_stun(blow, damage);
    if (traits & BLOW_TOUCHES) answer_touch(assault);
}

void make_blow(Assault& assault, const monster_blow& blow, int slot) {
    const bool hits =
        blow.effect == BLOW_EFFECT_NONE || check_hit(blow_effect(blow.effect).power, assault.level);
    if (hits) {
        disturb(true);
        // A repelled blow leaves before `note_blow`, so the lore counts it neither as a hit nor as
        // a miss.
        if (is_repelled(assault)) return;
        land_blow(assault, blow);
    } else if (assault.seen && (blow_method(blow.method).traits & BLOW_SEEN_TO_MISS)) {
        disturb(true);
        msg_format("%^s misses you.", assault.name);
    }
    if (assault.seen) note_blow(assault.race, slot, hits);
}

}  // namespace

bool make_attack_normal(int m_idx) {
    const MonsterRef attacker{m_idx};
    monster_race& race = race_of(*attacker);
    if ((race.flags1 & MON_F1_NEVER_BLOW) || is_pet(*attacker)) return false;

    Assault assault{.attacker = attacker,
                    .race = race,
                    .level = fighting_level(race),
                    .ac = p_ptr->ac + p_ptr->to_a,
                    .name = monster_desc(*attacker, 0),
                    .killer = monster_desc(*attacker, MDESC_KILLER)};
    for (int slot = 0; slot < MAX_MONSTER_BLOWS; ++slot) {
        const monster_blow blow = settle_blow(race.blow[slot]);
        // The first slot without a method ends the list. The other tests stop the blows once the
        // attacker is gone, the player is dead or the level is to change.
        if (blow.method == BLOW_METHOD_NONE || !attacker.exists() || death || new_level_flag) break;

        assault.seen = attacker->ml;
        make_blow(assault, blow, slot);
    }

    if (death) count_lore(race.r_deaths);
    // The steps below read the monster, so it has to exist. An attack that cost the attacker its
    // place still counts as made.
    if (!attacker.exists()) return true;

    if (assault.blinked) {
        msg_print("The thief flees laughing!");
        teleport_away(m_idx, MONSTER_ESCAPE_RANGE);
    }
    // `ml` is read after the teleport, so a thief that is now out of sight gives no second
    // message.
    if (assault.fear && attacker->ml) {
        sound(SOUND_FLEE);
        msg_format("%^s flees in terror!", assault.name);
    }
    return true;
}

bool check_hit(int power, int level) {
    return check_hit2(power, level, p_ptr->ac + p_ptr->to_a);
}

// Nineteen blows in twenty stop at the first roll, and one below 20 damage must also pass a roll
// of its damage in percent. For 3d10 that deal 30, the maximum gives grade 2 and the thresholds
// 11, 18 and 25 add three, so the grade is 5 before the loop's rare extras.
int monster_critical(int dice, int sides, int dam) {
    constexpr int HEAVY_BLOW = 20;
    if (Rand_div(20) != 1) return 0;
    if (dam < HEAVY_BLOW && !percent_chance(dam)) return 0;

    int grade = dam == maxroll(dice, sides) ? 2 : 1;
    while (dam >= HEAVY_BLOW && percent_chance(2)) ++grade;
    return grade + std::ranges::count_if(critical_damages, [&](int threshold) { return dam > threshold; });
}

}  // namespace tolvern
