// Laying curses on the equipment and lifting them.
#pragma once

namespace tolvern {

struct object_type;

// Uncurses the worn items, the heavily cursed too when `all`, and returns how many. Says nothing.
int remove_curse_aux(bool all);

// These return whether anything was uncursed.
bool remove_curse();
bool remove_all_curse();

// Makes a cursed object count as uncursed, and inscribes it so.
void mark_uncursed(object_type& object);

// The same, and takes away the curse among its own flags too.
void lift_curse(object_type& object);

// Ruins the body armour or the wielded weapon; an artifact may resist. False when the slot is empty.
bool curse_armor();
bool curse_weapon();

}  // namespace tolvern
