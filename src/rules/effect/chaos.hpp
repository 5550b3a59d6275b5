// Compound effects that draw on the others at random: chaos strikes, the ancient curse, wild magic.
#pragma once

namespace tolvern {

// A strike of a random element: aimed, centred on the player, or in all eight directions.
void call_chaos();

// The ancient curse: a chain of at least one misfortune.
void activate_qel_curse();

// Summons a few dangerous monsters next to the player.
void activate_hi_summon();
void summon_cyber();

// Breaks stone around the player.
void wall_breaker();

// Call the Void: devastation in every direction, or, next to a wall, the collapse of the dungeon.
void call_the_();

// What a failed Chaos spell lets loose; the higher its number `spell`, the worse.
void wild_magic(int spell);

}  // namespace tolvern
