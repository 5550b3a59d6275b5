// The stat scale, and raising, draining and restoring the six stats. The do_ forms tell the player and
// return whether there was anything to notice; the plain forms are silent and return whether the stat moved.
#pragma once

#include <string>

namespace tolvern {

// Moves a stat by whole points: one point is 1 up to 18 and 10 above it. The result is at least 3.
int modify_stat_value(int value, int amount);

// A stat as the player reads it, six characters wide: "    16", " 18/50", "18/100".
std::string cnv_stat(int value);

bool is_sustained(int stat);

bool inc_stat(int stat);

// `amount` is roughly the percentage lost. A permanent loss lowers the maximum too.
bool dec_stat(int stat, int amount, bool permanent);

bool res_stat(int stat);

// Restores, then raises.
bool do_inc_stat(int stat);

// An ordinary drain, which a sustain turns aside.
bool do_dec_stat(int stat);

bool do_res_stat(int stat);

}  // namespace tolvern
