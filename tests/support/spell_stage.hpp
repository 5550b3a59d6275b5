// The item stage for spells: a High-Mage who has a cursed dagger in hand and another lying to the east,
// and who answers a direction prompt with east and any other prompt with Escape, noting what it asked.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "base/text.hpp"
#include "model/player.hpp"
#include "play/magic/spells.hpp"
#include "support/item_stage.hpp"

namespace tolvern {

class SpellStage : public ItemStage {
public:
    static constexpr Grid LOOT = {1, 3};

    SpellStage() {
        terminal.key_source = [this]() -> std::string {
            if (contains(row(0), "Direction")) return "6";
            asked += row(0);
            return contains(row(0), "Select a point") ? " " : "\x1b";
        };
    }

    void set_for(int level, int realm, u32b foe_flags3 = 0) {
        set();
        become(RACE_HUMAN, CLASS_HIGH_MAGE, level, realm);
        make_sturdy();
        r_info[foe_race].flags3 = foe_flags3;
        object_type dagger = make(TVAL_SWORD, SVAL_SWORD_DAGGER);
        dagger.ident |= IDENT_CURSED;
        wear(dagger);
        put(LOOT, make(TVAL_SWORD, SVAL_SWORD_DAGGER)).to_h = 1;
        p_ptr->stat_cur.fill(14);
        p_ptr->max_exp += 1;
        p_ptr->chp = 4000;
        p_ptr->food = FOOD_NORMAL;
    }

    Outcome cast(int realm, int number) {
        refresh();
        messages();
        asked.clear();
        before = *p_ptr;
        const Outcome outcome = spell_of(realm, number).effect.aim_and_run();
        said = messages();
        return outcome;
    }

    bool heard(std::string_view text) const {
        return contains(asked, text) ||
               std::ranges::any_of(said, [&](const std::string& line) { return contains(line, text); });
    }

    std::string asked;
};

}  // namespace tolvern
