// The setters of the timed effects. Each takes the counter's new value, clamps it, announces a change that
// the player can notice, brings the screen up to date, and returns whether there was such a change.
#pragma once

namespace tolvern {

// No counter goes higher.
inline constexpr int TIMED_MAX = 10000;

// These are noticed when they start and when they end.
bool set_blind(int turns);
bool set_confused(int turns);
bool set_poisoned(int turns);
bool set_afraid(int turns);
bool set_paralyzed(int turns);
bool set_image(int turns);
bool set_fast(int turns);
bool set_slow(int turns);
bool set_shield(int turns);
bool set_blessed(int turns);
bool set_hero(int turns);
bool set_shero(int turns);
bool set_protevil(int turns);
bool set_shadow(int turns);  // `wraith_form`
bool set_invuln(int turns);
bool set_tim_esp(int turns);
bool set_tim_invis(int turns);
bool set_tim_infra(int turns);
bool set_oppose_acid(int turns);
bool set_oppose_elec(int turns);
bool set_oppose_fire(int turns);
bool set_oppose_cold(int turns);
bool set_oppose_pois(int turns);

// This one is never noticed.
bool set_tim_sterile(int turns);

// These are noticed when their grade changes.
bool set_stun(int value);
bool set_cut(int value);
bool set_food(int value);

// False for the races whose counter the setter always leaves at 0.
bool can_be_stunned();
bool can_be_cut();

// Whether a lasting or a temporary resistance keeps poison from taking hold.
bool shrugs_off_poison();

}  // namespace tolvern
