// Spells, and pieces of spells, that more than one realm teaches.
#pragma once

#include <string>
#include <string_view>

#include "play/magic/spells.hpp"
#include "rules/effect/enchant.hpp"

namespace tolvern {

// Information texts.
std::string damage_info(int damage);
std::string dice_info(int dice, int sides);
std::string distance_info(int range);

Spell ball_spell(std::string_view name, projection_type type, int damage, int radius);
Spell bolt_spell(std::string_view name, int beam, projection_type type, int dice, int sides);
Spell orb_spell(std::string_view name, projection_type type, int plev);
Spell dispel_spell(std::string_view name, bool (*dispel)(int damage), int damage);
Spell teleport_spell(std::string_view name, int range);
Spell light_spell(std::string_view name, int plev);
Spell brand_spell(std::string_view name, WeaponBrand brand);
Spell recharge_spell(std::string_view name, int plev);
Spell cure_spell(std::string_view name, void (*cure_wounds)(int dice, int sides), int dice, int sides);
Spell healing_spell(std::string_view name, int amount);
Spell invulnerability_spell(std::string_view name);

Spell detect_doors_and_traps_spell();
Spell dimension_door_spell(int plev);
Spell recall_spell();
Spell remove_curse_spell();
Spell resist_environment_spell();
Spell restoration_spell();

// The orbs, and the bursts of mana that are their like.
constexpr int orb_damage(int plev) {
    return plev + plev / 2 + 25;
}

constexpr int orb_radius(int plev) {
    return plev < 30 ? 2 : 3;
}

void cure_light_wounds(int dice, int sides);
void cure_medium_wounds(int dice, int sides);
void cure_critical_wounds(int dice, int sides);
void detect_doors_and_traps();
void go_berserk();

// Haste for `base` + 1d`sides` turns, or for 1d`extension_sides` more when it is already running.
void hasten(int base, int sides, int extension_sides);

// Drains a living monster, which heals and feeds the caster.
void feed_on_life(int dir);

}  // namespace tolvern
