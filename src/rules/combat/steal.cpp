/*
 * Resolves one attempt to rob a monster. A roll of the player's level and stealth against the
 * victim's protection decides whether gold changes hands; whatever the outcome, the victim may
 * wake and the player gets a short burst of speed. Each attempt also raises the level's theft
 * count, which makes later victims harder to rob, brings on the hunt and finally stops all
 * stealing there.
 */
#include "rules/combat/steal.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/random.hpp"
#include "base/types.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/monster_blow.hpp"
#include "model/monster_flags.hpp"
#include "model/monster_race.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/monster/description.hpp"
#include "rules/player/requests.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr int THEFTS_PER_LEVEL = 5;
constexpr int THEFTS_BEFORE_THE_HUNT = 3;
constexpr int GETAWAY_DISTANCE = 45;

constexpr u32b TREASURE_FLAGS =
    MON_F1_DROP_60 | MON_F1_DROP_90 | MON_F1_DROP_1D2 | MON_F1_DROP_2D2 | MON_F1_DROP_3D2 | MON_F1_DROP_4D2;

constexpr std::string_view desc_victim_outcry[] = {
    "'My money, where's my money?'",
    "'Thief! Thief! Thief! Baggins! We hates it forever!'",
    "'Tell me, have you seen a purse wandering around?'",
    "'Thieves, Fire, Murder!'",
    "''Ere, 'oo are you?'",
    "'Hey, look what I've copped!'",
    "'How dare you!'",
    "'Help yourself again, thief, there is plenty and to spare!'",
    "'All the world detests a thief.'",
    "'Catch me this thief!'",
    "'Hi! Ho! Robbery!'",
    "'My gold, my precious gold!'",
    "'My gold is costly, thief!'",
    "'Your blood for my gold?  Agreed!'",
    "'I scrimp, I save, and now it's gone!'",
    "'Robbers like you are part of the problem!'",
    "'Banditti!  This dungeon's just not safe anymore!'",
    "'Ruined!  I'm ruined!'",
    "'Where, where is the common decency?'",
    "'Your knavish tricks end here and now!'",
};

bool is_thief(const monster_race& race) {
    return std::ranges::any_of(race.blow, [](const monster_blow& blow) {
        return blow.effect == BLOW_EFFECT_EAT_GOLD || blow.effect == BLOW_EFFECT_EAT_ITEM;
    });
}

int theft_protection(const monster_type& monster) {
    const monster_race& race = race_of(monster);
    // For a level 10 monster as fast as the player this is (70 + 14) / 4 = 21. Each point of speed
    // it has over the player adds 1.
    int protection = std::max((7 * race.level + 14) / 4 + monster.mspeed - p_ptr->pspeed, 1);
    if (is_thief(race)) protection += 30;
    // Sleep cuts the value so far to three fifths, 21 to 12, including the 30 for a fellow thief.
    // The theft count is added afterwards and so weighs in full: two earlier attempts add 30
    // either way.
    if (monster.csleep) protection = 3 * protection / 5;
    return protection + 15 * number_of_thefts_on_level;
}

// Some kinds of creature hoard more than others.
int roll_wealth(const monster_race& race) {
    const bool rich = race_symbol_in(race, "Ddph");
    if (!rich && !race_symbol_in(race, "PoOTnWkLVy")) return 1;
    const int luck = Rand_div(3);
    return luck + (rich ? Rand_div(race.level / 20) + 4 : Rand_div(race.level / 30) + 3);
}

// Returns the gold that was taken.
int cut_purse(const monster_race& race) {
    int purse = race.level + Rand_div((3 * race.level + 3) / 2) + 2;
    if (is_unique(race)) purse *= 3;
    // A race that never drops treasure yields 0, which the later factors cannot change. The theft
    // still counts as a success, so the player may yet flee laughing.
    if (!(race.flags1 & TREASURE_FLAGS)) purse = 0;
    purse *= roll_wealth(race);
    // The quotient is 0 anywhere above the deepest level reached.
    purse *= (dun_level + 5) / (p_ptr->max_dlv + 5);

    p_ptr->au += purse;
    p_ptr->redraw |= REDRAW_GOLD;
    if (purse != 0) {
        msg_format("You burgle %d gold.", purse);
    } else {
        msg_print("You burgle only dust.");
    }
    return purse;
}

// Called after failed attempts too, with a purse of 0.
void arouse(monster_type& monster, int purse) {
    const monster_race& race = race_of(monster);
    monster.csleep = 0;
    // The bonus is given once: a monster at its race's speed of 110 goes to 120, which is no
    // longer below 113.
    if (monster.mspeed < race.speed + 3) monster.mspeed += 10;

    // Only a clever victim that really lost gold has something to cry out about.
    const bool cries_out = one_in(2) && purse != 0 && (race.flags2 & MON_F2_SMART);
    const std::string name = monster_desc(monster, 0);
    if (cries_out) {
        msg_format("%^s cries out %s", name, random_element(desc_victim_outcry));
    } else {
        msg_format("You have aroused %s.", name);
    }
}

// Counts failures as well as successes. The first two attempts bring the hunt one time in eight,
// the third and fourth for certain, and the fifth causes the uproar, after which py_steal refuses.
void raise_alarm() {
    ++number_of_thefts_on_level;
    if (number_of_thefts_on_level >= THEFTS_PER_LEVEL) {
        msg_print("All the level is in an uproar over your misdeeds!");
        aggravate_monsters(1, true);
    } else if (number_of_thefts_on_level >= THEFTS_BEFORE_THE_HUNT || one_in(8)) {
        msg_print("You hear hunting parties scouring the area for a notorious burgler.");
        aggravate_monsters(1, false);
    }
}

}  // namespace

void py_steal(int y, int x) {
    // Refusing here skips the roll, the haste and the alarm, so the count does not rise further.
    if (number_of_thefts_on_level >= THEFTS_PER_LEVEL) {
        msg_print("Everyone is keeping a lookout for you.  You can steal nothing here.");
        return;
    }
    monster_type& monster = m_list[cave[y][x].m_idx];
    // With a level and stealth total of 15 against a protection of 21, rolls of 1 to 14 succeed,
    // two in three.
    const bool success = randint1(theft_protection(monster)) < p_ptr->lev + p_ptr->skill_stl;
    const int purse = success ? cut_purse(race_of(monster)) : 0;
    if (!one_in(3)) arouse(monster, purse);

    // The thief's rush passes without a word.
    if (p_ptr->fast == 0) p_ptr->fast = 2;
    // The field was set directly, so the speed must be recalculated before the new haste has any
    // effect.
    p_ptr->update |= UPDATE_BONUSES;
    handle_stuff();

    raise_alarm();
    if (success && one_in(3)) {
        msg_print("You flee laughing!");
        teleport_player(GETAWAY_DISTANCE);
    }
}

}  // namespace tolvern
