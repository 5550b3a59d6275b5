// The chaos patrons, who reward or punish a Chaos-Warrior at each new level.
#pragma once

namespace tolvern {

// The patron of a character whose savefile names none.
int get_chaos_patron();

// 0 leaves the reward to the patron; any other value forces that reward.
void gain_level_reward(int chosen_reward);

}  // namespace tolvern
