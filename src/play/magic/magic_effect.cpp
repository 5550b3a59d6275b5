/*
 * Builds the effects that the item tables hold and runs them. The builders capture their numbers
 * in a lambda and return it as a MagicEffect, and the wrappers replace the stored function of an
 * existing effect. Plain functions further down serve as table rows directly. What an effect
 * reports comes back as an Outcome, from which the caller decides what is learnt and spent.
 */
#include "play/magic/magic_effect.hpp"

#include <utility>

#include "model/grid.hpp"
#include "model/player.hpp"
#include "rules/display/direction.hpp"
#include "rules/dungeon/level_change.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/enchant.hpp"
#include "rules/effect/genocide.hpp"
#include "rules/effect/identify.hpp"
#include "rules/effect/lighting.hpp"
#include "rules/effect/remedies.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/upheaval.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {

// Asks for a direction only if the effect needs one. Cancelling gives `abandoned` without running
// anything.
Outcome MagicEffect::aim_and_run() const {
    if (!aimed_) return run();
    const auto dir = get_aim_dir();
    return dir ? run(*dir) : Outcome::abandoned;
}

// Discards the effect's own result and reports it as noticed. Only `run_` is replaced, so an aimed
// effect stays aimed.
MagicEffect obvious(MagicEffect effect) {
    effect.run_ = [run = std::move(effect.run_)](int dir) {
        run(dir);
        return Outcome::noticed;
    };
    return effect;
}

// The lambda keeps a view and not a copy of the text, so `message` must outlive the effect, as a
// string literal does.
MagicEffect announced(std::string_view message, MagicEffect effect) {
    effect.run_ = [message, run = std::move(effect.run_)](int dir) {
        msg_print(message);
        return run(dir);
    };
    return effect;
}

// With a least of 11 and a spread of 10 this gives 11 to 20, before the share for the player's
// level.
int RechargeTime::roll() const {
    return least + Rand_div(spread) + per_level * p_ptr->lev;
}

MagicEffect ball_of(projection_type type, int damage, int radius) {
    return [=](int dir) { fire_ball(type, dir, damage, radius); };
}

// The dice are rolled inside the lambda, so each shot has its own damage.
MagicEffect bolt_of(projection_type type, int dice, int sides) {
    return [=](int dir) { fire_bolt(type, dir, damroll(dice, sides)); };
}

MagicEffect bolt_or_beam_of(int beam_percent, projection_type type, int dice, int sides) {
    return [=](int dir) { fire_bolt_or_beam(beam_percent, type, dir, damroll(dice, sides)); };
}

MagicEffect beam_of(projection_type type, int damage) {
    return [=](int dir) { fire_beam(type, dir, damage); };
}

MagicEffect burst_of(projection_type type, int damage, int radius) {
    return [=] { fire_ball(type, NO_DIRECTION, damage, radius); };
}

MagicEffect fetch_up_to(int weight) {
    return [=](int dir) { fetch(dir, weight, false); };
}

MagicEffect teleport_by(int range) {
    return [=] { teleport_player(range); };
}

MagicEffect light_by(int dice, int sides, int radius) {
    return [=] { lite_area(damroll(dice, sides), radius); };
}

void shift_to_new_level() {
    autosave_before_level_change();
    new_level_flag = true;
}

void devastate_surroundings() {
    destroy_area(py, px, 15);
}

void shake_surroundings() {
    earthquake(py, px, 10);
}

void commit_genocide() {
    genocide(true);
}

void commit_mass_genocide() {
    mass_genocide(true);
}

Outcome identify_one_item() {
    return spent_if(ident_spell());
}

Outcome brand_at_random() {
    // The draw covers the whole range between the two brands, so every value between them must be
    // a valid WeaponBrand.
    return spent_if(brand_weapon(static_cast<WeaponBrand>(rand_between(BRAND_ELEMENTAL, BRAND_UNSTABLE))));
}

// Either resistance prevents the blindness, but the area goes dark regardless and alone decides
// the result.
bool shroud_in_darkness() {
    if (!p_ptr->resist_blind && !p_ptr->resist_dark) set_blind(p_ptr->blind + 3 + randint1(5));
    return unlite_area(10, 3);
}

// The first search is stored so that the second runs whatever it found; detect_doors_and_stairs
// does the same.
bool detect_all_gold() {
    const bool buried = detect_treasure();
    return detect_objects_gold() || buried;
}

bool detect_doors_and_stairs() {
    const bool doors = detect_doors();
    return detect_stairs() || doors;
}

bool heal_grievous_wounds(int amount) {
    return heal(amount, {set_blind, set_poisoned, set_confused, set_stun, set_cut, set_image});
}

// With `most` at 4, the first try is certain, and the next ones are reached with chances of 3/4,
// 2/4 and 1/4 in turn. All four tries thus happen 3 times in 32. One arrival is enough to return
// true.
bool summon_company(SummonType type, int most) {
    bool came = false;
    // The bound is drawn afresh each time, so a large company is rare.
    for (int i = 0; i < randint1(most); i++) came |= summon_specific(py, px, dun_level, type);
    return came;
}

}  // namespace tolvern
