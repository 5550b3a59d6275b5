// The order in which races are listed, and the list of the monsters in sight.
#pragma once

namespace tolvern {

// The first key of the order. Ties fall to the keys named before it.
enum class RaceOrder { index, experience, level, total_kills, own_kills };

// Whether race `a` comes no later than race `b` in ascending order.
bool races_in_order(int a, int b, RaceOrder order);

// Fills the active sub-window with the races in sight, the most valuable first.
void display_visible();

}  // namespace tolvern
