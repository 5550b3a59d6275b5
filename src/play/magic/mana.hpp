// Paying for a spell or a mind power.
#pragma once

#include <string_view>

namespace tolvern {

// What overdrawing the mana may cost: the stat that suffers, the words for it, and the draws that decide
// whether it suffers and whether the loss is for good.
struct Overdraft {
    int stat;
    std::string_view damage_message;
    bool (*harms)();
    bool (*lasts)();
};

// Takes the turn and the mana. A caster who overdraws faints, and may lose some of the stat that `overdraft`
// names.
void pay_for_casting(int mana, const Overdraft& overdraft);

}  // namespace tolvern
