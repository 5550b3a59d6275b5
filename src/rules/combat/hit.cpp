/*
 * Decides whether the player's attacks hit, scales their damage, and applies what a hit does to
 * the monster besides damage. The two critical functions each work out their own odds and force,
 * then share `land_critical`, which reads one table by the limit column it is given. No state is
 * kept here between calls: the functions read `p_ptr` and `turn`, and change the monster or
 * counter passed to them.
 */
#include "rules/combat/hit.hpp"

#include <algorithm>
#include <limits>

#include "base/random.hpp"
#include "base/types.hpp"
#include "model/game_state.hpp"
#include "model/monster.hpp"
#include "model/monster_flags.hpp"
#include "model/monster_race.hpp"
#include "model/mutations.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/dungeon/disturb.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr int CRITICAL_ROLL = 5000;
constexpr int NO_LIMIT = std::numeric_limits<int>::max();

struct CriticalGrade {
    int melee_below = 0;
    int missile_below = 0;
    int multiplier = 0;
    std::string_view message{};
};

constexpr CriticalGrade critical_grades[] = {
    {400, 500, 2, "It was a good hit!"},
    {700, 1000, 3, "It was a great hit!"},
    {900, NO_LIMIT, 4, "It was a superb hit!"},
    {1300, NO_LIMIT, 5, "It was a *GREAT* hit!"},
    {NO_LIMIT, NO_LIMIT, 6, "It was a *SUPERB* hit!"},
};

// Takes the first grade whose limit lies above `force`, so the rows must stay in rising order and
// the last must have no limit. A force of 450 triples the damage in melee but only doubles a
// missile's, and missiles never get past the third row.
int land_critical(int CriticalGrade::*limit, int force, int dam) {
    const CriticalGrade& grade = *std::ranges::find_if(
        critical_grades, [&](const CriticalGrade& candidate) { return force < candidate.*limit; });
    msg_print(grade.message);
    return dam * grade.multiplier;
}

}  // namespace

bool is_lifeless(const monster_race& race) {
    return (race.flags3 & (MON_F3_UNDEAD | MON_F3_NONLIVING)) != 0;
}

std::optional<bool> roll_fluke() {
    const int roll = Rand_div(100);
    if (roll >= 10) return std::nullopt;
    return roll < 5;
}

bool test_hit_norm(int chance, int ac, bool vis) {
    if (const auto fluke = roll_fluke()) return *fluke;
    // This must come before the roll, which needs a range above zero. Halving rounds up for the
    // same reason: a chance of 1 stays 1.
    if (chance <= 0) return false;
    if (!vis) chance = (chance + 1) / 2;
    // With a chance of 100 against an `ac` of 40, rolls of 30 to 99 hit.
    return Rand_div(chance) >= ac * 3 / 4;
}

int critical_norm(int weight, int plus, int dam) {
    const int heft = weight * 3 / 2;
    // A weight of 100 at level 20 with 15 points of bonus gives 150 + 60 + 75, or 285 chances in
    // 5000.
    const int power = heft + p_ptr->lev * 3 + (p_ptr->to_h + plus) * 5;
    if (randint1(CRITICAL_ROLL) > power) return dam;
    return land_critical(&CriticalGrade::melee_below, heft + randint1(650), dam);
}

int critical_shot(int weight, int plus, int dam) {
    // An archer's mastery doubles both the odds of a critical hit and the force that picks its
    // grade.
    const int mastery = p_ptr->pclass == CLASS_ARCHER ? 2 : 1;
    const int power = mastery * (weight + 4 * (p_ptr->to_h + plus) + 2 * p_ptr->lev);
    if (randint1(CRITICAL_ROLL) > power) return dam;
    return land_critical(&CriticalGrade::missile_below, mastery * (weight + randint1(500)), dam);
}

int twisted_damage(int dam) {
    if (!has_mutation(MUTA4_TWISTED)) return dam;
    return turn % 2 != 0 ? dam * 2 : dam / 2;
}

void daze(byte_hack& counter, int amount) {
    // The sum is made as an `int` and clipped before the cast, so a high counter cannot wrap round
    // to a low one.
    counter = static_cast<byte_hack>(std::min<int>(counter + amount, std::numeric_limits<byte_hack>::max()));
}

void track_if_visible(const monster_type& monster) {
    if (!monster.ml) return;
    monster_race_track(monster.r_idx);
    health_track(monster_index(monster));
}

void announce_flight(const monster_type& monster, std::string_view name) {
    if (!monster.ml) return;
    sound(SOUND_FLEE);
    msg_format("%^s flees in terror!", name);
}

void anger_if_pet(monster_type& monster, std::string_view name) {
    if (!is_pet(monster)) return;
    msg_format("%^s gets angry!", name);
    monster.smart &= ~SMART_PET;
}

}  // namespace tolvern
