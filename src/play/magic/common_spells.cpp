/*
 * Builds spells and remedies that several realms share. The builders return a Spell made of a
 * name, an effect to run later and, for many, an information text that starts with a space.
 * Levels, dice and amounts passed in are fixed when the spell is built, while p_ptr is read inside
 * the effects, when they run. The void functions towards the end act at once, and the three cures
 * have the signature that cure_spell expects.
 */
#include "play/magic/common_spells.hpp"

#include <algorithm>

#include "base/format.hpp"
#include "base/random.hpp"
#include "model/player.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/curses.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/remedies.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {

std::string damage_info(int damage) {
    return format(" dam %d", damage);
}

std::string dice_info(int dice, int sides) {
    return format(" dam %dd%d", dice, sides);
}

std::string distance_info(int range) {
    return format(" dist %d", range);
}

Spell ball_spell(std::string_view name, projection_type type, int damage, int radius) {
    return {name, ball_of(type, damage, radius), damage_info(damage)};
}

Spell bolt_spell(std::string_view name, int beam, projection_type type, int dice, int sides) {
    return {name, bolt_or_beam_of(beam, type, dice, sides), dice_info(dice, sides)};
}

// Level 29 gives 29 + 14 + 25 = 68 damage with radius 2, level 30 gives 70 with radius 3.
Spell orb_spell(std::string_view name, projection_type type, int plev) {
    return ball_spell(name, type, orb_damage(plev), orb_radius(plev));
}

Spell dispel_spell(std::string_view name, bool (*dispel)(int damage), int damage) {
    // The lambda drops the bool that `dispel` returns, so a dispelling that achieves nothing is no
    // different to the caster.
    return {name, [=] { dispel(damage); }, damage_info(damage)};
}

Spell teleport_spell(std::string_view name, int range) {
    return {name, teleport_by(range), distance_info(range)};
}

Spell light_spell(std::string_view name, int plev) {
    return {name, light_by(2, plev / 2, plev / 10 + 1), damage_info(plev / 2 + 10)};
}

Spell brand_spell(std::string_view name, WeaponBrand brand) {
    return {name, [=] { brand_weapon(brand); }};
}

Spell recharge_spell(std::string_view name, int plev) {
    return {name, [=] { recharge(plev + 50); }};
}

Spell cure_spell(std::string_view name, void (*cure_wounds)(int dice, int sides), int dice, int sides) {
    return {name, [=] { cure_wounds(dice, sides); }, format(" heal %dd%d", dice, sides)};
}

Spell healing_spell(std::string_view name, int amount) {
    return {name,
            [=] {
                heal(amount, {set_poisoned, set_stun, set_cut, set_image});
            },
            format(" heal %d", amount)};
}

Spell invulnerability_spell(std::string_view name) {
    return {name, [] { set_invuln(p_ptr->invuln + 5 + randint1(5)); }, " dur 5+d5"};
}

Spell detect_doors_and_traps_spell() {
    return {"Detect Doors/Traps", detect_doors_and_traps};
}

Spell dimension_door_spell(int plev) {
    // The result of dimension_door is passed on so that the spell can count as abandoned, in which
    // case do_cmd_cast takes no mana.
    return {"Dimension Door", [] { return abandoned_unless(dimension_door()); }, distance_info(plev + 2)};
}

Spell recall_spell() {
    return {"Word of Recall", word_of_recall, " delay 15+d21"};
}

Spell remove_curse_spell() {
    const auto lift_curses = [] {
        if (remove_curse()) msg_print("A blue glow surrounds you.");
    };
    return {"Remove Curse", lift_curses};
}

Spell resist_environment_spell() {
    const auto resist = [] {
        set_oppose_cold(p_ptr->oppose_cold + 20 + randint1(20));
        set_oppose_fire(p_ptr->oppose_fire + 20 + randint1(20));
        set_oppose_elec(p_ptr->oppose_elec + 20 + randint1(20));
    };
    return {"Resist Environment", resist, " dur 20+d20"};
}

Spell restoration_spell() {
    const auto restore = [] {
        restore_all_stats();
        restore_level();
    };
    return {"Restoration", restore};
}

void cure_light_wounds(int dice, int sides) {
    hp_player(damroll(dice, sides));
    set_cut(p_ptr->cut - 10);
}

void cure_medium_wounds(int dice, int sides) {
    hp_player(damroll(dice, sides));
    // Halves the wound, then takes off 20 more: 60 becomes 10. A small wound gives a value below
    // zero, 30 becoming -5.
    set_cut(p_ptr->cut / 2 - 20);
}

void cure_critical_wounds(int dice, int sides) {
    heal(damroll(dice, sides), {set_poisoned, set_stun, set_cut});
}

void detect_doors_and_traps() {
    detect_traps();
    detect_doors_and_stairs();
}

void go_berserk() {
    set_shero(p_ptr->shero + 25 + randint1(25));
    heal(30, {set_afraid});
}

void hasten(int base, int sides, int extension_sides) {
    // The third argument is zero unless haste is already running, so the extension die is rolled
    // only then.
    haste_self(base, sides, p_ptr->fast ? randint1(extension_sides) : 0);
}

void feed_on_life(int dir) {
    const int plev = p_ptr->lev;
    // Level 30 gives 30 plus 3 to 90 in steps of 3; below level 10 the factor stays at 1, so level
    // 5 gives 6 to 10.
    const int power = plev + randint1(plev) * std::max(plev / 10, 1);
    if (!drain_life(dir, power)) return;
    hp_player(power);
    // Food gained stops growing at power 50, where 100 * 50 reaches 5000, and the total is held
    // one below FOOD_GORGED, so feeding cannot gorge the caster.
    if (p_ptr->food < FOOD_GORGED)
        set_food(std::min(p_ptr->food + std::min(100 * power, 5000), FOOD_GORGED - 1));
}

}  // namespace tolvern
