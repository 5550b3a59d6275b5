/*
 * Deals out the rewards and punishments of the character's chaos patron. `gain_level_reward` draws
 * a place in the patron's row of `chaos_rewards`, or takes the code it is given, looks that code
 * up in `rewards`, lets the patron speak and then calls the row's function. The place depends on
 * the patron's mood, which in turn depends on the character's level. The functions above the table
 * are the gifts and punishments too long for a lambda, and several are built from one another.
 */
#include "rules/player/patron.hpp"

#include <algorithm>
#include <string_view>

#include "base/format.hpp"
#include "base/random.hpp"
#include "model/ego_item.hpp"
#include "model/grid.hpp"
#include "model/object.hpp"
#include "model/player.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/chaos.hpp"
#include "rules/effect/curses.hpp"
#include "rules/effect/genocide.hpp"
#include "rules/effect/remedies.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/effect/upheaval.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/object/artifact_powers.hpp"
#include "rules/object/drop.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/make.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/mutations.hpp"
#include "rules/player/patron_table.hpp"
#include "rules/player/polymorph.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

std::string_view patron_name() {
    return chaos_patrons[p_ptr->chaos_patron];
}

int stat_to_meddle_with() {
    const int favorite = chaos_stats[p_ptr->chaos_patron];
    // The favorite is also among the stats of the even draw, so its chance is somewhat above one
    // in three. A patron without a favorite always uses the even draw.
    return one_in(3) && favorite != NO_FAVORITE_STAT ? favorite : Rand_div(STAT_COUNT);
}

// Gifts

void give_experience() {
    if (p_ptr->exp >= PLAYER_EXP_MAX) return;
    msg_print("You feel more experienced.");
    // Half as much again plus 10: 1,000 points bring 510 more. The cap of 100,000 takes hold from
    // 199,980 points on.
    gain_exp(std::min(p_ptr->exp / 2 + 10, 100'000));
}

// Each row covers the rolls above the previous row's `highest_roll` up to its own.
struct Blade {
    int highest_roll;
    int sval;
};

// Swords from the humblest up, for a roll of 1 to the character's level.
constexpr Blade blades[] = {
    {2, SVAL_SWORD_DAGGER},     {5, SVAL_SWORD_DIRK},          {8, SVAL_SWORD_SMALLSWORD},
    {10, SVAL_SWORD_GLADIUS},   {13, SVAL_SWORD_RAPIER},       {16, SVAL_SWORD_HANGER},
    {17, SVAL_SWORD_SABRE},     {20, SVAL_SWORD_ARMING_SWORD}, {23, SVAL_SWORD_FALCHION},
    {26, SVAL_SWORD_BACKSWORD}, {27, SVAL_SWORD_ESTOC},        {29, SVAL_SWORD_LONGSWORD},
    {31, SVAL_SWORD_CLAYMORE},  {32, SVAL_SWORD_FLAMBERGE},    {PLAYER_LEVEL_MAX, SVAL_SWORD_CHAOS_BLADE},
};

void give_blade() {
    // Finds the first row whose `highest_roll` is not below the roll: 9 gives the gladius, 33 the
    // chaos blade. The rows must stay in ascending order, and the last must cover the highest
    // level, for the result is dereferenced unchecked.
    const Blade& blade = *std::ranges::lower_bound(blades, randint1(p_ptr->lev), {}, &Blade::highest_roll);
    const int k_idx = lookup_kind(TVAL_SWORD, blade.sval);
    // Without such an object kind there is no gift, and no message either.
    if (k_idx == 0) return;

    object_type sword = object_prep(k_idx);
    // The remainder keeps each bonus between 3 and 12 however deep the level. At depth 5 it is 4
    // to 8.
    sword.to_h = 3 + randint1(dun_level) % 10;
    sword.to_d = 3 + randint1(dun_level) % 10;
    random_resistance(sword, RESIST_ANY);
    sword.name2 = EGO_CHAOTIC;
    drop_near(sword, -1, py, px);
}

void give_servant(SummonType type) {
    if (!summon_specific_friendly(py, px, dun_level, type, false)) msg_print("Nobody ever turns up...");
}

void raise_all_stats() {
    for (int stat = 0; stat < STAT_COUNT; ++stat) do_inc_stat(stat);
}

void make_whole() {
    restore_level();
    cure({set_poisoned, set_blind, set_confused, set_image, set_stun, set_cut});
    hp_player(5000);
    restore_all_stats();
}

void shower_with_gifts() {
    // Drained stats are restored before they are raised, so the increase builds on whole values.
    make_whole();
    raise_all_stats();
    mass_genocide(false);
    give_experience();
    acquirement(py, px, rand_between(2, 5), true);
}

// Punishments

void smite() {
    take_hit(p_ptr->lev * 4, format("the Wrath of %s", patron_name()));
}

void lower_all_stats(bool permanent) {
    // Each stat gets its own draw. `permanent` is passed on, so the caller decides whether the
    // loss can be restored.
    for (int stat = 0; stat < STAT_COUNT; ++stat) dec_stat(stat, rand_between(11, 25), permanent);
}

void humble() {
    msg_print("You feel less powerful!");
    lower_all_stats(true);
}

// The limit is drawn afresh each time, which makes a large pack rare.
void set_pets_on_player() {
    // Two are always attempted, since no limit is below 2. A sixth follows only if four more draws
    // allow it, 4/5 x 3/5 x 2/5 x 1/5, or about 4 times in 100. A failed summons counts as sent.
    for (int sent = 0; sent < rand_between(2, 6); ++sent) summon_specific(py, px, dun_level, SUMMON_MONSTER);
}

void vent_wrath() {
    fire_ball(PT_DISINTEGRATE, NO_DIRECTION, p_ptr->lev * 4, 4);
    smite();
}

void vent_annoyance() {
    switch (Rand_div(4)) {
        case 0: activate_qel_curse(); break;
        case 1: activate_hi_summon(); break;
        // One of the two curses, never both, unlike in `try_to_destroy`.
        case 2: one_in(2) ? curse_armor() : curse_weapon(); break;
        default: lower_all_stats(true); break;
    }
}

void try_to_destroy() {
    smite();
    lower_all_stats(false);
    activate_hi_summon();
    activate_qel_curse();
    // Two separate tosses: both curses, one or neither may fall.
    if (one_in(2)) curse_weapon();
    if (one_in(2)) curse_armor();
}

// One row for each reward code. An empty `speech` is skipped, but `bestow` is called without a
// check, so even a reward that does nothing needs a function.
struct Reward {
    ChaosReward code;
    std::string_view herald;  // takes the patron's name
    std::string_view speech;
    void (*bestow)();
};

// Heralds serve as format strings and must hold exactly one `%s`.
constexpr std::string_view BOOMS = "The voice of %s booms out:";
constexpr std::string_view WHISPERS = "The voice of %s whispers:";
constexpr std::string_view THUNDERS = "The voice of %s thunders:";
constexpr std::string_view RINGS_OUT = "The voice of %s rings out:";

// Searched by code, so the order of the rows is free. Lambdas wrap the functions that need
// arguments or return a value.
constexpr Reward rewards[] = {
    {CHAOS_REWARD_POLYMORPH, BOOMS, "'A change will do you good!'", do_poly_self},
    {CHAOS_REWARD_GAIN_EXP, BOOMS, "'Well done, mortal! Lead on!'", give_experience},
    {CHAOS_REWARD_LOSE_EXP, BOOMS, "'Thou didst not deserve that, slave.'", [] { lose_exp(p_ptr->exp / 6); }},
    {CHAOS_REWARD_GOOD_OBJECT, WHISPERS, "'Use my gift wisely.'", [] { acquirement(py, px, 1, false); }},
    {CHAOS_REWARD_GREAT_OBJECT, BOOMS, "'Use my gift wisely.'", [] { acquirement(py, px, 1, true); }},
    {CHAOS_REWARD_BLADE, BOOMS, "'Thy deed hath earned thee a worthy blade.'", give_blade},
    {CHAOS_REWARD_GOOD_OBJECTS, BOOMS, "'Thy deed hath earned thee a worthy reward.'",
     [] { acquirement(py, px, rand_between(2, 3), false); }},
    {CHAOS_REWARD_GREAT_OBJECTS, BOOMS, "'Behold, mortal, how generously I reward thy loyalty.'",
     [] { acquirement(py, px, rand_between(2, 3), true); }},
    {CHAOS_REWARD_CURSE, THUNDERS, "'Thou art growing arrogant, mortal.'", activate_qel_curse},
    {CHAOS_REWARD_SUMMON, BOOMS, "'My pets, destroy the arrogant mortal!'", set_pets_on_player},
    {CHAOS_REWARD_HIGH_SUMMON, BOOMS, "'Thou needst worthier opponents!'", activate_hi_summon},
    {CHAOS_REWARD_CALL_CHAOS, BOOMS, "'Death and destruction! This pleaseth me!'", call_chaos},
    {CHAOS_REWARD_GAIN_STAT, RINGS_OUT, "'Stay, mortal, and let me mold thee.'",
     [] { do_inc_stat(stat_to_meddle_with()); }},
    {CHAOS_REWARD_LOSE_STAT, BOOMS, "'I grow tired of thee, mortal.'",
     [] { do_dec_stat(stat_to_meddle_with()); }},
    {CHAOS_REWARD_LOSE_ALL_STATS, THUNDERS, "'Thou needst a lesson in humility, mortal!'", humble},
    {CHAOS_REWARD_GAIN_ALL_STATS, BOOMS, "'Receive this modest gift from me!'", raise_all_stats},
    {CHAOS_REWARD_POLY_WOUNDS, "You feel the power of %s touch you.", "", do_poly_wounds},
    {CHAOS_REWARD_RESTORE, BOOMS, "'Rise, my servant!'", make_whole},
    {CHAOS_REWARD_WRATH, BOOMS, "'Suffer, pathetic fool!'", vent_wrath},
    {CHAOS_REWARD_CURSE_WEAPON, BOOMS, "'Thou reliest too much on thy weapon.'", [] { curse_weapon(); }},
    {CHAOS_REWARD_CURSE_ARMOR, BOOMS, "'Thou reliest too much on thine equipment.'", [] { curse_armor(); }},
    {CHAOS_REWARD_ANNOYED, WHISPERS, "'Now thou shalt pay for annoying me.'", vent_annoyance},
    {CHAOS_REWARD_DIE, THUNDERS, "'Die, mortal!'", try_to_destroy},
    {CHAOS_REWARD_DESTRUCTION, BOOMS, "'Death and destruction! This pleaseth me!'",
     [] { destroy_area(py, px, 25); }},
    {CHAOS_REWARD_GENOCIDE, BOOMS, "'Let me relieve thee of thine oppressors!'", [] { genocide(false); }},
    {CHAOS_REWARD_MASS_GENOCIDE, BOOMS, "'Let me relieve thee of thine oppressors!'",
     [] { mass_genocide(false); }},
    {CHAOS_REWARD_DISPEL, "You can feel the power of %s assault your enemies!", "",
     [] { dispel_monsters(p_ptr->lev * 4); }},
    {CHAOS_REWARD_SWEETEST, WHISPERS, "'Thou truly art the sweetest of my slaves...'", shower_with_gifts},
    {CHAOS_REWARD_IGNORE, "%s ignores you.", "", [] {}},
    {CHAOS_REWARD_UNDEAD_SERVANT, "%s rewards you with an undead servant!", "",
     [] { give_servant(SUMMON_UNDEAD); }},
    {CHAOS_REWARD_DEMONIC_SERVANT, "%s rewards you with a demonic servant!", "",
     [] { give_servant(SUMMON_DEMON); }},
    {CHAOS_REWARD_SERVANT, "%s rewards you with a servant!", "", [] { give_servant(SUMMON_NO_UNIQUE); }},
};

// The patron is in a nasty mood one time in this many.
int nasty_odds() {
    // Must come before the test for multiples of 13, which would catch 13 as well. Level 13 gives
    // 2, levels 26 and 39 give 3, levels 14 and 28 give 12, and level 15 gives 6.
    if (p_ptr->lev == 13) return 2;
    if (p_ptr->lev % 13 == 0) return 3;
    if (p_ptr->lev % 14 == 0) return 12;
    return 6;
}

int draw_place_in_row() {
    // The first HARSH_REWARDS places of a row are open only in a nasty mood. Even then the draw
    // spans the whole row, so a kinder reward remains possible.
    const int first = one_in(nasty_odds()) ? 0 : HARSH_REWARDS;
    return rand_between(first, REWARDS_PER_PATRON - 1);
}

}  // namespace

int get_chaos_patron() {
    // The remainder keeps the result within the patron tables, and the same age and `sc` lead to
    // the same patron.
    return (p_ptr->age + p_ptr->sc) % MAX_PATRON;
}

void gain_level_reward(int chosen_reward) {
    const bool forced = chosen_reward != 0;
    if (!forced) {
        // Once `multi_rew` is set, further unforced calls end here without a reward. Forced calls
        // neither test nor set it.
        if (multi_rew) return;
        multi_rew = true;
    }

    // Drawn even when the reward is forced, because the message for an unknown code quotes both
    // numbers.
    const int place = draw_place_in_row();
    const int drawn = chaos_rewards[p_ptr->chaos_patron][place];
    // One unforced reward in six becomes a mutation, and the drawn one is forfeited.
    if (!forced && one_in(6)) {
        msg_format("%^s rewards you with a mutation!", patron_name());
        gain_random_mutation(0);
        return;
    }

    const Reward* reward = std::ranges::find(rewards, forced ? chosen_reward : drawn, &Reward::code);
    // A code without a row is reported in the patron's voice, and nothing is bestowed.
    if (reward == std::end(rewards)) {
        msg_format("The voice of %s stammers:", patron_name());
        msg_format("'Uh... uh... the answer's %d/%d, what's the question?'", place, drawn);
        return;
    }
    msg_format(reward->herald, patron_name());
    if (!reward->speech.empty()) msg_print(reward->speech);
    reward->bestow();
}

}  // namespace tolvern
