// A scene in which any item has something to work on, and which can be set again for the next one.
// The player stands in a corner of the level, in need of every restorative, with a monster to the east.
#pragma once

#include <string>
#include <vector>

#include "model/grid.hpp"
#include "model/monster_flags.hpp"
#include "model/player.hpp"
#include "support/outfit.hpp"
#include "support/scene.hpp"
#include "term/keys.hpp"

namespace tolvern {

class ItemStage : public Scene {
public:
    static constexpr int LEVEL = 20;
    static constexpr int FOE_HIT_POINTS = 5000;
    static constexpr Grid START = {1, 1};
    static constexpr Grid FOE = {1, 4};
    static constexpr Grid DOOR = {2, 1};
    static constexpr int SURE_HAND = 30000;  // a skill with devices that never fails

    ItemStage() {
        terminal.record_waits = false;
        terminal.key_source = [] { return std::string(1, ESCAPE); };
        foe_race = add_race({.hit_points = FOE_HIT_POINTS});
        set();
    }

    void set() {
        std::vector<std::string> rows(22, std::string(66, '.'));
        rows[1].replace(1, 12, "@..........#");
        rows[2][1] = '+';
        rows[8].replace(8, 5, "^.*.>");
        dun_level = 30;
        draw(rows);
        take_everything_away();
        become(RACE_HUMAN, CLASS_MAGE, LEVEL, REALM_SORCERY, REALM_CHAOS);
        make_sturdy();
        // Evil and an animal, for what dispels those. Not an orc: orcs resist darkness, which a breath
        // may draw at random.
        r_info[foe_race].flags3 = MON_F3_EVIL | MON_F3_ANIMAL;
        foe = &add_monster(FOE, foe_race);
        p_ptr->stat_cur.fill(14);
        p_ptr->max_exp += 10;
        p_ptr->chp = 2000;
        p_ptr->csp = 0;
        p_ptr->food = FOOD_NORMAL;
        refresh();
    }

    static void sicken() {
        p_ptr->blind = p_ptr->confused = p_ptr->afraid = p_ptr->image = p_ptr->stun = 30;
        p_ptr->poisoned = 100;
        p_ptr->cut = 200;
    }

    // As `press`, with a hand that does not fumble a device. Prompts left unanswered are escaped.
    int use(std::string_view keys) {
        refresh();
        messages();
        p_ptr->skill_dev = SURE_HAND;
        before = *p_ptr;
        const int energy = press(keys);
        said = messages();
        return energy;
    }

    int damage_done() const { return FOE_HIT_POINTS - foe->hp; }

    int foe_race = 0;
    monster_type* foe = nullptr;
    player_type before;
    std::vector<std::string> said;
};

}  // namespace tolvern
