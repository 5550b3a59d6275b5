/*
 * Strikes the character with the random effects of the mutations in `random_effects`.
 * `process_mutations` walks that table once per call; for a mutation the character has, `comes_on`
 * consults the safeguards and rolls the odds, then the player is disturbed as the row demands and
 * the row's `strike` function runs. The effects share no state of their own: they work on `p_ptr`,
 * the map and the monsters. Several may strike in one pass, and each row is judged only when the
 * loop reaches it, so an earlier effect can change what happens to a later one.
 */
#include "rules/player/mutation_effects.hpp"

#include <algorithm>
#include <string_view>

#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/monster.hpp"
#include "model/mutations.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/store.hpp"
#include "rules/display/direction.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/identify.hpp"
#include "rules/effect/lighting.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/object/store_upkeep.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/mutations.hpp"
#include "rules/player/polymorph.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/timed.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Makes sure that the player has read `warning` before anything is drawn or asked.
void warn(std::string_view warning) {
    msg_print(warning);
    msg_flush();
}

// Fits of the mind

void fly_into_rage() {
    msg_print("RAAAAGHH!");
    msg_print("You feel a fit of rage coming over you!");
    // The setter takes the new total, not an increment, so the old count is added in. At level 20
    // a fit adds 11 to 30.
    set_shero(p_ptr->shero + 10 + randint1(p_ptr->lev));
}

void take_fright() {
    msg_print("It's so dark... so scary!");
    // The counter below is written directly instead of through a setter, so the redraw is
    // requested here.
    p_ptr->redraw |= REDRAW_AFRAID;
    p_ptr->afraid += rand_between(14, 39);
}

void black_out() {
    // Lets the player read that they are drunk before the map is wiped and the position changes.
    msg_flush();
    if (one_in(3)) {
        lose_all_info();
    } else {
        wiz_dark();
    }
    teleport_player(100);
    msg_print("You wake up somewhere with a sore head...");
    msg_print("You can't remember a thing, or how you got here!");
}

void get_drunk() {
    p_ptr->redraw |= REDRAW_EXTRA;
    msg_print("You stagger, suddenly intoxsh... intuxi... drunk!");
    // One time in 20 the blackout replaces the confusion and the visions altogether.
    if (one_in(20)) return black_out();

    set_confused(p_ptr->confused + rand_between(16, 35));
    // Only the visions are checked here; resistance to confusion already keeps the whole effect
    // from being rolled, through its row in the table.
    if (one_in(3) && !p_ptr->resist_chaos) {
        msg_print("Your blurry vision misleads you.");
        set_image(p_ptr->image + rand_between(151, 300));
    }
}

void hallucinate() {
    p_ptr->redraw |= REDRAW_EXTRA;
    msg_print("Is this Chaos?");
    set_image(p_ptr->image + rand_between(20, 69));
}

void forget_the_way() {
    msg_print("You suddenly can't remember where you going.");
    wiz_dark();
}

void lecture() {
    msg_print("You decide to give an impromptu lecture on cheeses.");
    sleep_monsters();
}

void expand_or_shrink_mind() {
    // Works as a switch: a running spell of telepathy is cut off, otherwise one starts. At level
    // 25 it is set to 50.
    set_tim_esp(p_ptr->tim_esp > 0 ? 0 : 2 * p_ptr->lev);
}

void gain_insight() {
    msg_print("You have a burst of mental clarity!");
    detect_random();
}

// Fits of the body

void break_wind() {
    warn("BRRAAAP! Oops.");
    fire_ball(PT_POIS, NO_DIRECTION, 2 * p_ptr->lev + 10, 4);
}

// The monster in the first slot never smells it.
void give_off_musk() {
    warn("Your musk fills the air.");
    // Whole-number division makes the last argument grow in steps: 3 below level 15, 4 from level
    // 15, 5 from level 30.
    fire_ball(PT_CONFUSE, NO_DIRECTION, p_ptr->lev + 5, p_ptr->lev / 15 + 3);
    for (monster_type& monster : live_monsters()) {
        if (monster_index(monster) > 1 && (race_of(monster).flags3 & MON_F3_ANIMAL)) madden_monster(monster);
    }
}

void radiate() {
    msg_print("You erupt in green radiation.");
    p_ptr->tim_sterile += 5 * p_ptr->lev + 100;
}

void rip_skin() {
    msg_print("Your skin rips open!  Ouch!");
    set_cut(p_ptr->cut + rand_between(10, 29));
}

void shift_form() {
    // The gain comes first, so the loss that follows one time in five may take the very mutation
    // just gained. Either step can change which later rows of the table still apply in this pass.
    gain_random_mutation(0);
    if (Rand_div(5) == 1) lose_mutation(0);
    if (Rand_div(100) == 1) set_player_race(RACE_BEASTMAN);
}

void waste_away() {
    const int stat = Rand_div(STAT_COUNT);
    // Ends without a word when the stat is sustained. The row is therefore QUIET, and the
    // disturbance is raised below, once the loss is certain.
    if (is_sustained(stat)) return;
    disturb(false);
    warn("You can feel yourself wasting away!");
    wither_stat(stat);
}

void lose_last_meal() {
    warn("Your rebellious stomach rejects your last meal!");
    set_food(FOOD_HUNGRY);
}

void twitch_antennae() {
    msg_print("Your antennae vibrate!");
    detect_monsters_normal();
}

void yawn() {
    msg_print("Yawwwwwn!");
    // Free action spares only the player; the monsters are slowed either way.
    if (!p_ptr->free_act) p_ptr->slow += 50;
    slow_monsters();
}

// Outbursts of magic

void flicker_away() {
    warn("Your position suddenly seems very uncertain...");
    teleport_player(40);
}

void attract(SummonType type, std::string_view message) {
    // One call in five tries for a friendly creature, the others for a hostile one. If none comes,
    // the player is neither told nor disturbed.
    const bool came = one_in(5) ? summon_specific_friendly(py, px, dun_level, type, true)
                                : summon_specific(py, px, dun_level, type);
    if (!came) return;
    msg_print(message);
    disturb(false);
}

// Given no direction, the ball bursts where the player stands.
void release_energy() {
    msg_print("Magical energy flows through you! You must release it!");
    flush();
    msg_flush();
    fire_ball(PT_MANA, get_hack_dir().value_or(NO_DIRECTION), 2 * p_ptr->lev, 3);
}

void exude_evil() {
    msg_print("You feel a dark power take hold of you.");
    dispel_monsters(150);
    set_stun(p_ptr->stun + rand_between(11, 20));
    if (dun_level == 0) {
        msg_print("You see one of the shopkeepers running for the hills!");
        store_shuffle(Rand_div(MAX_STORES));
    }
}

void feed_on_light() {
    msg_print("A shadow passes over you.");
    // Two separate meals: 10 points from a permanently lit grid, then whatever the carried light
    // yields. The darkness at the end falls even if both fail.
    if (cave[py][px].info & GRID_PERMA_LIT) hp_player(10);

    object_type& light = inventory[INVEN_LITE];
    if (light.tval == TVAL_LITE && light.name1 == 0 && light.pval > 0 && light.sval != SVAL_LITE_ETERNAL) {
        // Healing is taken from the fuel before it is halved: 1000 heals 50 and leaves 500. Below
        // 20 the division heals nothing, yet the fuel is still halved.
        hp_player(light.pval / 20);
        light.pval /= 2;
        msg_print("You absorb energy from your light!");
    }
    unlite_area(50, 10);
}

void warp_the_world() {
    warn("You feel the world warping around you!");
    fire_ball(PT_CHAOS, NO_DIRECTION, p_ptr->lev, 8);
}

void slip_to_another_plane() {
    msg_print("You hear voices calling a strange name...");
    // Only raises a flag, so the remaining mutations still get their chance in this pass.
    new_level_flag = true;
}

void become_invincible() {
    set_invuln(p_ptr->invuln + rand_between(6, 10));
    msg_print("You feel invincible!");
}

void turn_mana_to_health() {
    // Limited by both the wounds and the mana at hand: with 30 points missing and 12 mana, 12 are
    // healed and the mana falls to 0. Full health or empty mana gives no positive amount, and
    // nothing happens.
    const int amount = std::min<int>(p_ptr->mhp - p_ptr->chp, p_ptr->csp);
    if (amount <= 0) return;
    hp_player(amount);
    p_ptr->csp -= amount;
    p_ptr->redraw |= REDRAW_SP;
}

void turn_health_to_mana() {
    // The mirror image: the missing mana caps the exchange, and so do the current hit points, so
    // the amount never exceeds what the character has left.
    const int amount = std::min<int>(p_ptr->msp - p_ptr->csp, p_ptr->chp);
    if (amount <= 0) return;
    p_ptr->csp += amount;
    p_ptr->redraw |= REDRAW_SP;
    take_hit(amount, "blood rushing to the head");
}

void polymorph_onlookers() {
    msg_print("Waves of chaotic energy flow from you!");
    poly_all();
}

// What keeps a mutation quiet

using Safeguard = bool (*)();

// True if at least one of the listed members of `player_type` is nonzero. Each instantiation is a
// plain function without arguments, which lets the table store it as a `Safeguard`.
template <PlayerAbility... abilities>
bool has() {
    return ((p_ptr->*abilities) || ...);
}

constexpr Safeguard magic_is_barred = has<&player_type::anti_magic>;

bool is_fearless() {
    return p_ptr->resist_fear || p_ptr->hero || p_ptr->shero;
}

bool controls_teleportation() {
    return p_ptr->anti_tele || has_mutation(MUTA1_TELEPORT);
}

bool is_invulnerable() {
    return p_ptr->invuln != 0;
}

// MAJOR interrupts the player in any case, MINOR only when the `disturb_minor` option is on.
enum Disturbance { QUIET, MINOR, MAJOR };

// One row of the table. The chance is one in `odds` for each pass. `winning_roll` must lie below
// `odds`, or the roll could never match it.
struct RandomEffect {
    Muta2 mutation;
    int odds;
    Disturbance disturbance;  // an effect that may come to nothing is QUIET here, and disturbs for itself
    void (*strike)();
    Safeguard prevented = nullptr;  // no roll is made
    Safeguard resisted = nullptr;   // the roll is made, in vain
    int winning_roll = 0;
};

// Rows are tried from top to bottom. The winning roll of 665 for demons does not alter their
// chance: it is still a single value out of 6666.
constexpr RandomEffect random_effects[] = {
    {MUTA2_BERSERK_RAGE, 2800, MINOR, fly_into_rage},
    {MUTA2_COWARDICE, 2800, MINOR, take_fright, is_fearless},
    {MUTA2_RANDOM_TELEPORT, 4000, MAJOR, flicker_away, nullptr, controls_teleportation},
    {MUTA2_ALCOHOL, 5000, MAJOR, get_drunk, has<&player_type::resist_conf>},
    {MUTA2_HALLUCINATION, 5000, MINOR, hallucinate, has<&player_type::resist_chaos>},
    {MUTA2_FLATULENCE, 2750, MINOR, break_wind},
    {MUTA2_STRANGE_MUSK, 2000, MINOR, give_off_musk},
    {MUTA2_FORGETFUL, 4000, MINOR, forget_the_way},
    {MUTA2_BORE, 1600, MINOR, lecture},
    {MUTA2_GREEN_RADIATION, 3000, MINOR, radiate},
    {MUTA2_ATTRACT_UNDEAD, 6500, QUIET,
     [] { attract(SUMMON_UNDEAD, "You have attracted an undead horror!"); }, magic_is_barred},
    {MUTA2_ATTRACT_DEMONS, 6666, QUIET, [] { attract(SUMMON_DEMON, "You have attracted a demon!"); },
     magic_is_barred, nullptr, 665},
    {MUTA2_MAGICAL_ENERGY, 8000, MAJOR, release_energy, magic_is_barred},
    {MUTA2_DELICATE_FLESH, 3000, MINOR, rip_skin, has<&player_type::resist_shard>},
    {MUTA2_SHROUDED_IN_EVIL, 8000, MINOR, exude_evil},
    {MUTA2_FEED_ON_LIGHT, 3000, QUIET, feed_on_light},
    {MUTA2_ATTRACT_ANIMALS, 5000, QUIET, [] { attract(SUMMON_ANIMAL, "You have attracted an animal!"); },
     magic_is_barred},
    {MUTA2_RAW_CHAOS, 7500, MINOR, warp_the_world, magic_is_barred},
    {MUTA2_UNSTABLE_FORM, 3000, MINOR, shift_form, nullptr, has<&player_type::resist_chaos>},
    {MUTA2_CHAOTIC_HEALTH, 3000, MINOR, do_poly_wounds},
    {MUTA2_WASTING_DISEASE, 3000, QUIET, waste_away},
    {MUTA2_ATTRACT_DRAGONS, 6500, QUIET, [] { attract(SUMMON_DRAGON, "You have attracted a dragon!"); },
     magic_is_barred},
    {MUTA2_EXPANDING_MIND, 3000, QUIET, expand_or_shrink_mind,
     has<&player_type::anti_magic, &player_type::telepathy>},
    {MUTA2_UPSET_STOMACH, 9000, MAJOR, lose_last_meal, has<&player_type::slow_digest>},
    {MUTA2_FLASHES_OF_INSIGHT, 2500, MAJOR, gain_insight, magic_is_barred},
    {MUTA2_ANOTHER_PLANE, 10000, MAJOR, slip_to_another_plane},
    {MUTA2_ANTENNAE, 800, QUIET, twitch_antennae},
    {MUTA2_RESILIENCE, 5000, MINOR, become_invincible, magic_is_barred, is_invulnerable},
    {MUTA2_MAGICAL_HEALING, 2000, QUIET, turn_mana_to_health, magic_is_barred},
    {MUTA2_PAINFUL_CLARITY, 2000, QUIET, turn_health_to_mana, magic_is_barred},
    {MUTA2_CONTAGIOUS_YAWN, 5000, MAJOR, yawn, nullptr, magic_is_barred},
    {MUTA2_POLYMORPHIC_ENERGIES, 5000, MAJOR, polymorph_onlookers, nullptr, magic_is_barred},
};

bool comes_on(const RandomEffect& effect) {
    // A null safeguard means that nothing stands in the way. `resisted` is consulted only after a
    // winning roll.
    if (effect.prevented && effect.prevented()) return false;
    if (Rand_div(effect.odds) != effect.winning_roll) return false;
    return !(effect.resisted && effect.resisted());
}

}  // namespace

void process_mutations() {
    for (const RandomEffect& effect : random_effects) {
        if (!has_mutation(effect.mutation) || !comes_on(effect)) continue;
        // Comes before the strike, so the player is interrupted before the effect is played out.
        if (effect.disturbance == MAJOR || (effect.disturbance == MINOR && disturb_minor)) disturb(false);
        effect.strike();
    }
}

}  // namespace tolvern
