// Laying curses on the equipment and lifting them.
#pragma once

namespace tolvern {

struct object_type;

// Uncurses the worn items, the heavily cursed too when `all`, and returns how many. Says nothing.
int remove_curse_aux(bool all);

// These return whether anything was uncursed.
bool remove_curse();
bool remove_all_curse();

// Frees one object of its curse, and of the curse that would grow back on it.
void lift_curse(object_type& object);

// Ruins the body armour or the wielded weapon; an artifact may resist. False when the slot is empty.
bool curse_armor();
bool curse_weapon();

}  // namespace tolvern
