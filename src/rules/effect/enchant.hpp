// Improving objects by magic: enchanting, branding, blessing, rustproofing, recharging, and turning
// them to gold. Unless it says otherwise, an effect that asks for an object returns whether one was
// chosen, whatever came of it.
#pragma once

namespace tolvern {

struct object_type;

inline constexpr int ENCH_TOHIT = 0x01;
inline constexpr int ENCH_TODAM = 0x02;
inline constexpr int ENCH_TOAC = 0x04;

enum WeaponBrand : int { BRAND_ELEMENTAL, BRAND_CHAOS, BRAND_POISON, BRAND_VAMPIRIC, BRAND_UNSTABLE };

bool item_tester_hook_weapon(const object_type& object);
bool item_tester_hook_armour(const object_type& object);
bool item_tester_hook_weapon_armour(const object_type& object);
bool item_tester_hook_recharge(const object_type& object);

// Makes `n` tries at each bonus named by the ENCH_ bits of `eflag`. Returns whether any rose.
bool enchant(object_type& object, int n, int eflag);

// Enchants armour when `num_ac` is given, otherwise a weapon.
bool enchant_spell(int num_hit, int num_dam, int num_ac);

// Returns whether a weapon was branded.
bool brand_weapon(WeaponBrand brand_type);

bool bless_weapon();
bool rustproof();

// Recharges a staff, wand or rod with strength `num`, at the risk of a backfire.
bool recharge(int num);

// Returns whether anything was turned to gold.
bool alchemy();

}  // namespace tolvern
