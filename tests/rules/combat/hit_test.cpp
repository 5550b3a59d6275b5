#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string_view>

#include "base/format.hpp"
#include "base/random.hpp"
#include "model/geometry.hpp"
#include "model/inventory.hpp"
#include "model/monster.hpp"
#include "model/monster_flags.hpp"
#include "model/object_class.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/combat/hit.hpp"
#include "rules/combat/melee.hpp"
#include "support/outfit.hpp"
#include "support/random_stream.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

// A critical hit lands when 1d5000 shows no more than its power.
constexpr int CRITICAL_DIE = 5000;

// Whether the critical hit lands when the stream's next roll of the critical die is `roll`.
bool lands_on(int roll, const std::function<int(int)>& critical) {
    for (;;) {
        const RandomStream before;
        if (randint1(CRITICAL_DIE) == roll) {
            before.resume();
            break;
        }
    }
    return critical(10) != 10;
}

// The highest roll of the critical die on which the hit lands, or 0: that is, the power.
int measured_power(const std::function<int(int)>& critical) {
    int low = 0;
    int high = CRITICAL_DIE;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (lands_on(middle, critical)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

// Each row but the last sets one term of the power alone, so that a term left out or weighed wrongly
// shows in the row that names it.
struct PowerCase {
    std::string_view term;
    int weight = 0;
    int level = 0;
    int player_to_h = 0;
    int plus = 0;  // the weapon's or the missile's to-hit
    int player_class = CLASS_WARRIOR;
    int power = 0;
};

// Measures the power of `critical` (`critical_norm` or `critical_shot`) for each case.
void expect_powers(std::span<const PowerCase> cases, int (*critical)(int weight, int plus, int dam)) {
    const Scene scene;
    for (const PowerCase& c : cases) {
        Scene::reseed();
        p_ptr->pclass = static_cast<byte_hack>(c.player_class);
        p_ptr->lev = static_cast<s16b>(c.level);
        p_ptr->to_h = static_cast<s16b>(c.player_to_h);
        EXPECT_EQ(measured_power([&](int dam) { return critical(c.weight, c.plus, dam); }), c.power)
            << c.term;
    }
}

TEST(CriticalHits, ABlowsPowerIsItsWeightLevelAndToHit) {
    const PowerCase cases[] = {
        {.term = "the weapon's weight, times 3/2", .weight = 101, .power = 151},
        {.term = "the level, times 3", .level = 30, .power = 90},
        {.term = "the player's to-hit, times 5", .player_to_h = 20, .power = 100},
        {.term = "the weapon's to-hit, times 5", .plus = 20, .power = 100},
        {.term = "all of them", .weight = 101, .level = 30, .player_to_h = 7, .plus = -3, .power = 261},
    };
    expect_powers(cases, critical_norm);
}

TEST(CriticalHits, AMissilesPowerIsItsWeightLevelAndToHitAndAnArchersIsDoubled) {
    const PowerCase cases[] = {
        {.term = "the missile's weight", .weight = 150, .power = 150},
        {.term = "the level, times 2", .level = 30, .power = 60},
        {.term = "the player's to-hit, times 4", .player_to_h = 20, .power = 80},
        {.term = "the missile's to-hit, times 4", .plus = 20, .power = 80},
        {.term = "all of them", .weight = 100, .level = 10, .player_to_h = 7, .plus = -2, .power = 140},
        {.term = "all of them, doubled for an Archer",
         .weight = 100,
         .level = 10,
         .player_to_h = 7,
         .plus = -2,
         .player_class = CLASS_ARCHER,
         .power = 280},
    };
    expect_powers(cases, critical_shot);
}

enum class Attack { blow, shot, throw_ };

// Beyond the one attack in twenty that hits and the one that misses whatever the odds, an attack of
// skill `chance` hits a monster of armour `ac` when 0..chance-1 rolls at least three quarters of it, and
// an unseen monster halves the chance first.
TEST(ToHit, ABlowAShotOrAThrowHitsWhenItsRollBeatsThreeQuartersOfTheArmour) {
    constexpr int SKILL = 1000;  // so that the character's own to-hit and the grid of flight hardly count
    // Three quarters of the armour told from two thirds, which needs the most.
    const int ATTACKS = trials_to_tell(0.05 + 0.9 * 400 / 1000, 0.05 + 0.9 * 467 / 1000);
    const struct {
        std::string_view what;
        Attack attack;
        int ac;
        bool seen;
        double rate;
    } cases[] = {
        {"a blow", Attack::blow, 800, true, 0.05 + 0.9 * 400 / 1000},
        {"a blow at an unseen monster", Attack::blow, 400, false, 0.05 + 0.9 * 200 / 500},
        {"a blow out of reach of the armour", Attack::blow, 1400, true, 0.05},
        {"a shot", Attack::shot, 800, true, 0.05 + 0.9 * 400 / 1000},
        {"a shot at an unseen monster", Attack::shot, 400, false, 0.05 + 0.9 * 200 / 500},
        {"a throw", Attack::throw_, 800, true, 0.05 + 0.9 * 400 / 1000},
    };
    Scene scene;
    for (const auto& c : cases) {
        take_everything_away();
        scene.draw({"#####", "#.@m#", "#####"});
        monster_type& monster = scene.add_monster(
            scene.at('m'), {.hit_points = 30000, .ac = c.ac, .flags2 = c.seen ? 0U : MON_F2_INVISIBLE});
        object_type weapon =
            make_gear({.tval = c.attack == Attack::blow ? TVAL_SWORD : TVAL_ARROW, .weight = 1});
        weapon.dd = weapon.ds = 1;
        if (c.attack == Attack::blow) {
            scene.wear(weapon);
        } else {
            if (c.attack == Attack::shot) scene.wear(Scene::make(TVAL_BOW, SVAL_BOW_ARROWS_X2)).to_h = 0;
            scene.give(weapon);
        }
        ASSERT_EQ(monster.ml, c.seen) << c.what;
        Scene::reseed();
        int hits = 0;
        for (int i = 0; i < ATTACKS; ++i) {
            const int before = monster.hp;
            p_ptr->skill_thn = p_ptr->skill_thb = p_ptr->skill_tht = SKILL;
            if (c.attack == Attack::blow) {
                p_ptr->to_h = 0;
                p_ptr->num_blow = 1;
                py_attack(monster.fy, monster.fx);
            } else {
                inventory[0].number = 10;
                scene.press(c.attack == Attack::shot ? "fa6" : "va6");
            }
            if (monster.hp < before) ++hits;
        }
        EXPECT_TRUE(share_near(format("%s against armour %d that hit", c.what, c.ac), hits, ATTACKS, c.rate));
    }
}

}  // namespace
}  // namespace tolvern
