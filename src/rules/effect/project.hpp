// The projection engine. Every bolt, beam, ball, breath, area spell and explosion is one call of
// `project`: it flies, bursts, is drawn, and then strikes terrain, objects, monsters and the player.
#pragma once

#include "model/projection.hpp"

namespace tolvern {

// Projects `dam` of `typ` from `who` (a monster's slot or a SOURCE_ value) towards (y, x), bursting with
// radius `rad`. `pet_attack` earns the player experience for a pet's kills; only a `bolt` can be
// reflected. Returns whether the player noticed anything.
//
// A projection never strikes its own source, but what it sets off (a reflection, a shattered potion, a
// death explosion) can: a casting monster may be dead when this returns.
bool project(int who, bool pet_attack, int rad, int y, int x, int dam, projection_type typ, int flg,
             bool bolt);

}  // namespace tolvern
