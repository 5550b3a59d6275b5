/*
 * Applies the slow changes of the player's body in five separate steps: harm, digestion,
 * regeneration, the countdown of timed effects and the drain of experience. They meet in the
 * player record: the food level that digestion lowers also selects the regeneration rate, and
 * poison or a cut withholds most of the healing. Damage goes through take_hit and timed values
 * through their setters, while regeneration writes the points itself and so has to raise the
 * redraw flags too.
 */
#include <algorithm>

#include "base/format.hpp"
#include "base/random.hpp"
#include "game/upkeep.hpp"
#include "model/calendar.hpp"
#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/object_class.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/stat_tables.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/object/description.hpp"
#include "rules/object/flags.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/psyche.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr int FOOD_STARVING = 100;
constexpr int DIGESTION_INTERVAL = 100;  // game turns

// Regeneration is reckoned in fractions of a point. Each step gives these few whatever else is the case.
constexpr int FRACTIONS_PER_POINT = 65536;
// At rate 0 the first whole hit point comes on the 46th step, since 45 * 1442 = 64890 still falls
// short of 65536.
constexpr int HP_REGEN_BASE = 1442;
constexpr int MANA_REGEN_BASE = 524;

void take_hit_from_wielding(const object_type& object) {
    take_hit(1, format("wielding %s", object_desc(object, WITH_ARTICLE, DESC_NAME)));
}

// Resistance to light stops both sources. Sunlight needs the surface, daytime and a permanently
// lit grid all at once.
void scorch_vampire() {
    if (p_ptr->resist_lite) return;
    if (dun_level == 0 && is_daytime(turn) && !p_ptr->invuln && (cave[py][px].info & GRID_PERMA_LIT)) {
        msg_print("The sun's rays scorch your undead flesh!");
        take_hit(1, "sunlight");
    }
    // Items burn one by one, so two glowing items cost two points in a call. An item of the light
    // class counts whatever fuel it has left, and the message appears even when invulnerability
    // withholds the damage.
    for (const object_type& object : equipped_items()) {
        if (object.tval != TVAL_LITE && !(object_flags(object).flags3 & OBJ_F3_LITE)) continue;
        msg_format("The %s scorches your undead flesh!", object_name(object));
        if (!p_ptr->invuln) take_hit_from_wielding(object);
    }
}

// Gives a mask to test against a weapon's flags1. A race with no entry gets 0, which matches no
// weapon.
u32b slays_of_players_race() {
    switch (p_ptr->prace) {
        case RACE_OAGER_UV:
        case RACE_GAMBOLT:
        case RACE_KLACKON:
        case RACE_YEEK: return OBJ_F1_SLAY_ANIMAL;
        case RACE_HALF_TROLL: return OBJ_F1_SLAY_TROLL;
        case RACE_HALF_GIANT: return OBJ_F1_SLAY_GIANT;
        case RACE_DRACONIAN: return OBJ_F1_SLAY_DRAGON | OBJ_F1_KILL_DRAGON;
        case RACE_VAMPIRE: return OBJ_F1_SLAY_UNDEAD;
        default: return 0;
    }
}

// An empty slot has k_idx 0, so bare hands hold nothing hateful. Gloves protect only when their
// sval is above that of leather ones.
bool weapon_hates_wielder() {
    const object_type& weapon = inventory[INVEN_WIELD];
    const object_type& gloves = inventory[INVEN_HANDS];
    if (weapon.k_idx == 0 || (gloves.k_idx != 0 && gloves.sval > SVAL_GLOVES_LEATHER)) return false;

    u32b hateful = slays_of_players_race();
    if (!p_ptr->resist_pois) hateful |= OBJ_F1_SLAY_HUMANOID;
    return (object_flags(weapon).flags1 & hateful) != 0;
}

bool is_crushed_by_rock() {
    return !is_floor_like_grid(py, px) && !p_ptr->wraith_form && !p_ptr->astral &&
           p_ptr->prace != RACE_HALFLING;
}

// Yields 1 even for a cut of 0, so the caller has to test for a wound first.
int bleeding() {
    if (p_ptr->cut > CUT_SEVERE) return 3;
    return p_ptr->cut > CUT_NASTY ? 2 : 1;
}

// Food lost in one digestion. An energy of 10 costs 20, or 30 with both regeneration and slow
// digestion. The floor of 1 keeps slow digestion from halting or reversing hunger: an energy of 4
// would otherwise give 8 - 10 = -2.
int appetite() {
    int amount = energy_for_speed(p_ptr->pspeed) * 2;
    if (p_ptr->regenerate) amount += 20;
    if (p_ptr->slow_digest) amount -= 10;
    if (p_ptr->prace == RACE_VAMPIRE && p_ptr->cut) amount += 40;
    return std::max(amount, 1);
}

// In fractions of the maximum, each step.
int regeneration_rate() {
    // The tests run from mild hunger to the worst, so each later one overwrites the one before. A
    // starving player stays at 0 however often it is doubled, while a well-fed one who regenerates
    // and rests gets 197 * 4 = 788.
    int rate = 197;
    if (p_ptr->food < FOOD_HUNGRY) rate = 98;
    if (p_ptr->food < FOOD_WEAK) rate = 33;
    if (p_ptr->food < FOOD_STARVING) rate = 0;

    if (p_ptr->regenerate) rate *= 2;
    if (p_ptr->searching || resting) rate *= 2;
    return rate;
}

// Adds `gain` fractions to a pool that is not full. Returns whether its whole points changed.
bool refill(s16b& points, u16b& fraction, int maximum, int gain) {
    const int before = points;
    const int fractions = fraction + gain;
    // With 10 points, a fraction of 60000 and a gain of 21142, the sum of 81142 adds one point and
    // leaves a fraction of 15606.
    points = static_cast<s16b>(std::min(before + fractions / FRACTIONS_PER_POINT, maximum));
    // A full pool drops its remainder, so the next loss does not start with hidden credit.
    fraction = points == maximum ? 0 : static_cast<u16b>(fractions % FRACTIONS_PER_POINT);
    return points != before;
}

// Despite its name, `percent` counts 65536ths of the maximum, not hundredths. A maximum of 100 at
// rate 197 gains 19700 + 1442 = 21142 fractions. Nothing is redrawn while only the fraction moves.
void regenhp(int percent) {
    if (!refill(p_ptr->chp, p_ptr->chp_frac, p_ptr->mhp, p_ptr->mhp * percent + HP_REGEN_BASE)) return;
    p_ptr->redraw |= REDRAW_HP;
    p_ptr->window |= WINDOW_PLAYER;
}

void regenmana(int percent) {
    if (!refill(p_ptr->csp, p_ptr->csp_frac, p_ptr->msp, p_ptr->msp * percent + MANA_REGEN_BASE)) return;
    p_ptr->redraw |= REDRAW_SP;
    p_ptr->window |= WINDOW_PLAYER | WINDOW_SPELL;
}

// Ties a counter in the player record to the function that must be used to change it.
struct Countdown {
    PlayerNumber counter;
    bool (*set)(int turns);
};

// Poison, stun and cuts are left out because recover_by_constitution lowers them at its own pace;
// listing them here as well would count them down twice in a call.
constexpr Countdown countdowns[] = {
    {&player_type::image, set_image},
    {&player_type::blind, set_blind},
    {&player_type::tim_invis, set_tim_invis},
    {&player_type::tim_esp, set_tim_esp},
    {&player_type::tim_infra, set_tim_infra},
    {&player_type::paralyzed, set_paralyzed},
    {&player_type::confused, set_confused},
    {&player_type::afraid, set_afraid},
    {&player_type::fast, set_fast},
    {&player_type::slow, set_slow},
    {&player_type::protevil, set_protevil},
    {&player_type::invuln, set_invuln},
    {&player_type::wraith_form, set_shadow},
    {&player_type::hero, set_hero},
    {&player_type::shero, set_shero},
    {&player_type::blessed, set_blessed},
    {&player_type::shield, set_shield},
    {&player_type::oppose_acid, set_oppose_acid},
    {&player_type::oppose_elec, set_oppose_elec},
    {&player_type::oppose_fire, set_oppose_fire},
    {&player_type::oppose_cold, set_oppose_cold},
    {&player_type::oppose_pois, set_oppose_pois},
    {&player_type::tim_sterile, set_tim_sterile},
};

// A mortal wound does not close by itself.
void recover_by_constitution() {
    // The added 1 means that a table entry of 0 still heals. The results may fall below zero:
    // poison 2 with a recovery of 3 passes -1 to the setter.
    const int recovery = adj_con_fix[p_ptr->stat_ind[STAT_CON]] + 1;
    if (p_ptr->poisoned) set_poisoned(p_ptr->poisoned - recovery);
    if (p_ptr->stun) set_stun(p_ptr->stun - recovery);
    if (p_ptr->cut && p_ptr->cut <= CUT_DEEP_GASH) set_cut(p_ptr->cut - recovery);
}

}  // namespace

void suffer_harm() {
    if (p_ptr->poisoned && !p_ptr->invuln) take_hit(1, "poison");
    if (p_ptr->prace == RACE_VAMPIRE) scorch_vampire();
    // The coin is tossed only when the weapon is hateful, so other players use up no random number
    // here.
    if (weapon_hates_wielder() && one_in(2) && !p_ptr->invuln) {
        msg_format("The %s burns you!", object_name(inventory[INVEN_WIELD]));
        take_hit_from_wielding(inventory[INVEN_WIELD]);
    }
    if (is_crushed_by_rock() && !p_ptr->invuln) {
        msg_print("You are being crushed!");
        // A level 30 character loses 30 / 10 + 1 = 4 points, and one below level 10 loses 1.
        take_hit(p_ptr->lev / 10 + 1, "solid rock");
    }
    if (p_ptr->cut && !p_ptr->invuln) take_hit(bleeding(), "a fatal wound");
}

void digest_food() {
    // A gorged player loses 100 on every call, without waiting for the digestion interval, until
    // the level drops below the limit.
    if (p_ptr->food >= FOOD_GORGED) {
        set_food(p_ptr->food - 100);
    } else if (turn % DIGESTION_INTERVAL == 0) {
        set_food(p_ptr->food - appetite());
    }

    // Integer division makes this gentle at first: food 95 gives 0 damage, 45 gives 5 and 0 gives
    // 10.
    if (p_ptr->food < FOOD_STARVING && !p_ptr->invuln)
        take_hit((FOOD_STARVING - p_ptr->food) / 10, "starvation");
    // A player already paralyzed cannot faint, so one faint is not prolonged by the next.
    if (p_ptr->food < FOOD_WEAK && !p_ptr->paralyzed && percent_chance(10)) {
        msg_print("You faint from the lack of food.");
        disturb(true);
        set_paralyzed(randint1(5));
    }
}

void regenerate_player() {
    const int rate = regeneration_rate();
    if (p_ptr->csp < p_ptr->msp) regenmana(rate);
    // Poison or an open wound removes only the share that depends on the maximum; HP_REGEN_BASE is
    // still added.
    if (p_ptr->chp < p_ptr->mhp) regenhp(p_ptr->poisoned || p_ptr->cut ? 0 : rate);

    player_psyche(/*birth=*/false);
    if (p_ptr->cpsyche < p_ptr->mpsyche) ++p_ptr->cpsyche;
}

void count_down_timed_effects() {
    multi_rew = false;
    for (const Countdown& effect : countdowns) {
        // Effects at zero are skipped, so a setter is called only for a running effect and gets 0
        // on its last turn.
        if (const int turns = p_ptr->*effect.counter) effect.set(turns - 1);
    }
    recover_by_constitution();
}

void suffer_experience_drain() {
    if (!p_ptr->exp_drain || !percent_chance(10) || p_ptr->exp <= 0) return;
    --p_ptr->exp;
    // The maximum falls with the current value, so raising experience back to its maximum does not
    // undo the loss. Both change before check_experience looks at them.
    --p_ptr->max_exp;
    check_experience();
    msg_print("You feel your life slowly drain away...");
}

}  // namespace tolvern
