/*
 * Sets the player's temporary conditions, each held in a counter on `p_ptr`. Simple effects are
 * either on or off and speak up only when they cross zero; stun, cuts and food move along scales
 * of grades and speak up when the grade changes. In both cases the value is stored first, and then
 * the update, redraw and window bits are raised and served at once. Callers pass the new value
 * itself, not a change to it, and learn from the result whether a noticeable boundary was crossed.
 */
#include "rules/player/timed.hpp"

#include <algorithm>
#include <span>
#include <string_view>

#include "base/random.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/player/requests.hpp"
#include "rules/player/stats.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// What hangs on a counter.
struct Requests {
    // Zero defaults let an effect name only the words it needs.
    u32b update = 0;
    u32b redraw = 0;
    u32b window = 0;
};

// Blindness invalidates light and view as well as monsters, so the old areas are forgotten before
// new ones are worked out. The order comes from the request table, not from this mask.
constexpr Requests SIGHT_CHANGED{
    .update = UPDATE_FORGET_LITE | UPDATE_FORGET_VIEW | UPDATE_VIEW | UPDATE_LITE | UPDATE_MONSTERS,
    .redraw = REDRAW_MAP | REDRAW_BLIND,
    .window = WINDOW_OVERHEAD};
constexpr Requests VISIONS_CHANGED{.update = UPDATE_MONSTERS,
                                   .redraw = REDRAW_MAP | REDRAW_STATE,
                                   .window = WINDOW_OVERHEAD | WINDOW_VISIBLE};
// Used for wraith form and invulnerability, which alter both the bonuses and how the map is drawn.
constexpr Requests FORM_CHANGED{.update = UPDATE_MONSTERS | UPDATE_BONUSES,
                                .redraw = REDRAW_MAP | REDRAW_STATE,
                                .window = WINDOW_OVERHEAD};
// Hit points are recalculated along with the bonuses when heroism or berserk rage starts or ends.
constexpr Requests COURAGE_CHANGED{.update = UPDATE_BONUSES | UPDATE_HITPOINTS, .redraw = REDRAW_STATE};
constexpr Requests SENSES_CHANGED{.update = UPDATE_BONUSES | UPDATE_MONSTERS};

// Adds to the flag words, so requests already pending are kept and served along with these.
void serve_change(const Requests& requests, bool disturbing) {
    if (disturbing) disturb(false);
    p_ptr->update |= requests.update;
    p_ptr->redraw |= requests.redraw;
    p_ptr->window |= requests.window;
    handle_stuff();
}

bool set_timed(s16b& counter, int turns, std::string_view begins, std::string_view ends,
               const Requests& requests = {}) {
    turns = std::clamp(turns, 0, TIMED_MAX);
    // Going from 5 turns to 9 stores 9 silently and returns false; going from 5 to 0 prints the
    // ending text and returns true.
    const bool noticed = (turns > 0) != (counter > 0);
    if (noticed) msg_print(turns > 0 ? begins : ends);
    // Stored before the requests are served, so handlers that read the counter see the new state.
    counter = turns;
    if (noticed) serve_change(requests, disturb_state);
    return noticed;
}

// One grade of a graded condition. The first of a scale is the least; an empty text is not announced.
struct Grade {
    // Inclusive: a value equal to it still belongs to this grade.
    int greatest;
    std::string_view on_rise{};
    std::string_view on_fall{};
};

// Only full recovery has a falling text, so easing from heavy to light stun is silent, though it
// still counts as a change.
constexpr Grade stun_grades[] = {
    {0, "", "You are no longer stunned."},
    {STUN_LIGHT, "You have been stunned."},
    {STUN_HEAVY, "You have been heavily stunned."},
    {TIMED_MAX, "You have been knocked out."},
};

// Ordered by rising severity, as the search for a grade requires. As with stun, a wound that
// closes by stages is announced only at the end.
constexpr Grade cut_grades[] = {
    {0, "", "You are no longer bleeding."},
    {CUT_SCRATCH, "You are merely scratched."},
    {CUT_LIGHT, "You have been given a light cut."},
    {CUT_BAD, "You have been given a bad cut."},
    {CUT_NASTY, "You have been given a nasty cut."},
    {CUT_SEVERE, "You have been given a severe cut."},
    {CUT_DEEP_GASH, "You have been given a deep gash."},
    {TIMED_MAX, "You have been given a mortal wound."},
};

// Each bound is one less than the next threshold, so FOOD_HUNGRY itself already belongs to the
// "still hungry" grade. Unlike injuries, food is announced in both directions.
constexpr Grade food_grades[] = {
    {FOOD_WEAK - 1, "", "You are getting faint from hunger!"},
    {FOOD_HUNGRY - 1, "You are still weak.", "You are getting weak from hunger!"},
    {FOOD_NORMAL - 1, "You are still hungry.", "You are getting hungry."},
    {FOOD_FULL - 1, "You are no longer hungry.", "You are no longer full."},
    {FOOD_GORGED - 1, "You are full!", "You are no longer gorged."},
    {FOOD_MAX, "You have gorged yourself!"},
};

const Grade* grade_of(int value, std::span<const Grade> scale) {
    // The search leaves out the last grade, and its end is that grade. A value above every other
    // bound therefore still yields a valid pointer.
    return &*std::find_if(scale.begin(), scale.end() - 1,
                          [&](const Grade& grade) { return value <= grade.greatest; });
}

// Stores the value and returns whether its grade is a new one. `on_rise` is given the value.
bool move_on_scale(s16b& counter, int value, std::span<const Grade> scale, void (*on_rise)(int) = nullptr) {
    // The last grade's bound doubles as the upper limit of the counter.
    value = std::clamp(value, 0, scale.back().greatest);
    const Grade* before = grade_of(counter, scale);
    const Grade* after = grade_of(value, scale);
    // Both pointers lead into the same array, so comparing them compares severity. A jump over
    // several grades prints only the text of the one reached.
    if (after > before) {
        msg_print(after->on_rise);
        // Runs while the counter still holds the old value, which is why the new one is passed in.
        // It does not run when an injury worsens within its grade.
        if (on_rise) on_rise(value);
    } else if (after < before && !after->on_fall.empty()) {
        msg_print(after->on_fall);
    }
    counter = value;
    return after != before;
}

bool injury_lingers(int severity) {
    // A severity of 101 passes the first roll 10% of the time; the second roll lifts the total to
    // about 16%. Even a slight injury thus keeps a chance of one in 16.
    return randint1(1000) < severity || one_in(16);
}

void drain_unless_sustained(int stat) {
    // `do_dec_stat` would also spare a sustained stat, but with a message; checking here keeps
    // that case silent.
    if (!is_sustained(stat)) do_dec_stat(stat);
}

void risk_head_injury(int stun) {
    if (!injury_lingers(stun)) return;
    msg_print("A vicious blow hits your head.");
    // One time in three both stats are at risk, otherwise one of the two with equal odds.
    if (one_in(3)) {
        drain_unless_sustained(STAT_INT);
        drain_unless_sustained(STAT_WIS);
    } else {
        drain_unless_sustained(one_in(2) ? STAT_INT : STAT_WIS);
    }
}

void risk_scar(int cut) {
    // The sustain is checked before the message, so a protected character is not told of a scar.
    if (!injury_lingers(cut) || is_sustained(STAT_CHR)) return;
    msg_print("You have been horribly scarred.");
    do_dec_stat(STAT_CHR);
}

}  // namespace

bool set_blind(int turns) {
    return set_timed(p_ptr->blind, turns, "You are blind!", "You can see again.", SIGHT_CHANGED);
}

bool set_confused(int turns) {
    // Confusion asks for no recalculation, only for its own indicator to be redrawn.
    return set_timed(p_ptr->confused, turns, "You are confused!", "You feel less confused now.",
                     {.redraw = REDRAW_CONFUSED});
}

bool set_poisoned(int turns) {
    return set_timed(p_ptr->poisoned, turns, "You are poisoned!", "You are no longer poisoned.",
                     {.redraw = REDRAW_POISONED});
}

bool set_afraid(int turns) {
    return set_timed(p_ptr->afraid, turns, "You are terrified!", "You feel bolder now.",
                     {.redraw = REDRAW_AFRAID});
}

bool set_paralyzed(int turns) {
    return set_timed(p_ptr->paralyzed, turns, "You are paralyzed!", "You can move again.",
                     {.redraw = REDRAW_STATE});
}

bool set_image(int turns) {
    // Hallucination changes how monsters and the map appear, so the window of visible monsters is
    // refreshed too.
    return set_timed(p_ptr->image, turns, "Oh, wow! Everything looks so cosmic now!",
                     "You can see clearly again.", VISIONS_CHANGED);
}

bool set_fast(int turns) {
    return set_timed(p_ptr->fast, turns, "You feel yourself moving faster!", "You feel yourself slow down.",
                     {.update = UPDATE_BONUSES});
}

bool set_slow(int turns) {
    return set_timed(p_ptr->slow, turns, "You feel yourself moving slower!", "You feel yourself speed up.",
                     {.update = UPDATE_BONUSES});
}

bool set_shield(int turns) {
    return set_timed(p_ptr->shield, turns, "Your skin turns to stone.", "Your skin returns to normal.",
                     {.update = UPDATE_BONUSES});
}

bool set_blessed(int turns) {
    return set_timed(p_ptr->blessed, turns, "You feel righteous!", "The prayer has expired.",
                     {.update = UPDATE_BONUSES, .redraw = REDRAW_STATE});
}

bool set_hero(int turns) {
    return set_timed(p_ptr->hero, turns, "You feel like a hero!", "The heroism wears off.", COURAGE_CHANGED);
}

bool set_shero(int turns) {
    return set_timed(p_ptr->shero, turns, "You feel like a killing machine!", "You feel less Berserk.",
                     COURAGE_CHANGED);
}

bool set_protevil(int turns) {
    return set_timed(p_ptr->protevil, turns, "You feel safe from evil!", "You no longer feel safe from evil.",
                     {.redraw = REDRAW_STATE});
}

bool set_shadow(int turns) {
    // The counter behind this effect is `wraith_form`.
    return set_timed(p_ptr->wraith_form, turns, "You leave the physical world!", "You feel opaque.",
                     FORM_CHANGED);
}

bool set_invuln(int turns) {
    return set_timed(p_ptr->invuln, turns, "You feel resilient!", "You no longer feel resilient.",
                     FORM_CHANGED);
}

bool set_tim_esp(int turns) {
    // Telepathy comes through the bonuses, and the monsters are updated after them to match what
    // can now be sensed.
    return set_timed(p_ptr->tim_esp, turns, "You feel your consciousness expand!",
                     "Your consciousness contracts again.",
                     {.update = UPDATE_BONUSES | UPDATE_MONSTERS, .redraw = REDRAW_STATE});
}

bool set_tim_invis(int turns) {
    return set_timed(p_ptr->tim_invis, turns, "Your eyes feel very sensitive!",
                     "Your eyes feel less sensitive.", SENSES_CHANGED);
}

bool set_tim_infra(int turns) {
    return set_timed(p_ptr->tim_infra, turns, "Your eyes begin to tingle!", "Your eyes stop tingling.",
                     SENSES_CHANGED);
}

bool set_oppose_acid(int turns) {
    // The temporary resistances pass no requests. Starting or ending one still prints, may
    // disturb, and serves whatever was already pending.
    return set_timed(p_ptr->oppose_acid, turns, "You feel resistant to acid!",
                     "You feel less resistant to acid.");
}

bool set_oppose_elec(int turns) {
    return set_timed(p_ptr->oppose_elec, turns, "You feel resistant to electricity!",
                     "You feel less resistant to electricity.");
}

bool set_oppose_fire(int turns) {
    return set_timed(p_ptr->oppose_fire, turns, "You feel resistant to fire!",
                     "You feel less resistant to fire.");
}

bool set_oppose_cold(int turns) {
    return set_timed(p_ptr->oppose_cold, turns, "You feel resistant to cold!",
                     "You feel less resistant to cold.");
}

bool set_oppose_pois(int turns) {
    return set_timed(p_ptr->oppose_pois, turns, "You feel resistant to poison!",
                     "You feel less resistant to poison.");
}

bool can_be_stunned() {
    return p_ptr->prace != RACE_GOLEM;
}

bool can_be_cut() {
    return p_ptr->prace != RACE_GOLEM && p_ptr->prace != RACE_HALFLING;
}

bool set_tim_sterile(int turns) {
    // Clamped like the other counters but silent. The result is false even when the effect starts
    // or ends, so callers cannot use it to detect a change.
    p_ptr->tim_sterile = std::clamp(turns, 0, TIMED_MAX);
    return false;
}

bool set_stun(int value) {
    // Forcing 0 instead of returning also clears any stun already present.
    if (!can_be_stunned()) value = 0;
    if (!move_on_scale(p_ptr->stun, value, stun_grades, risk_head_injury)) return false;
    serve_change({.update = UPDATE_BONUSES, .redraw = REDRAW_STUN}, disturb_state);
    return true;
}

bool set_cut(int value) {
    // As with stun, a race that cannot bleed has an existing cut closed by any call.
    if (!can_be_cut()) value = 0;
    if (!move_on_scale(p_ptr->cut, value, cut_grades, risk_scar)) return false;
    serve_change({.update = UPDATE_BONUSES, .redraw = REDRAW_CUT}, disturb_state);
    return true;
}

bool set_food(int value) {
    // Changes within a grade are stored but ask for nothing, so ordinary digestion costs no
    // redraw.
    if (!move_on_scale(p_ptr->food, value, food_grades)) return false;
    // The counter already holds the new value here. Entering a grade at or below FOOD_NORMAL
    // disturbs even when `disturb_state` is off, so hunger interrupts the player regardless of
    // that option.
    serve_change({.update = UPDATE_BONUSES, .redraw = REDRAW_HUNGER},
                 disturb_state || p_ptr->food <= FOOD_NORMAL);
    return true;
}

bool shrugs_off_poison() {
    // Either the lasting or the temporary resistance is enough.
    return p_ptr->resist_pois || p_ptr->oppose_pois;
}

}  // namespace tolvern
