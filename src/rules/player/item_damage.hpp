// What the elements and disenchantment do to the character's belongings.
#pragma once

namespace tolvern {

struct object_type;

// Whether the element harms this sort of object at all.
bool hates_acid(const object_type& object);
bool hates_elec(const object_type& object);
bool hates_fire(const object_type& object);
bool hates_cold(const object_type& object);

// Whether the element harms this very object, which may be proof against it.
bool set_acid_destroy(const object_type& object);
bool set_elec_destroy(const object_type& object);
bool set_fire_destroy(const object_type& object);
bool set_cold_destroy(const object_type& object);

using inven_func = bool (*)(const object_type&);

// Destroys each vulnerable item of the pack with the given chance. Returns how many were lost.
int inven_damage(inven_func is_vulnerable, int percent);

// Acid strikes a random piece of armour. Returns whether one was there to take it.
bool minus_ac();

// Disenchants a random weapon or piece of armour. Returns whether there was anything to notice.
bool apply_disenchant();

}  // namespace tolvern
