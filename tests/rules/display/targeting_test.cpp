#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "model/geometry.hpp"
#include "model/monster.hpp"
#include "model/monster_flags.hpp"
#include "model/object_class.hpp"
#include "model/player.hpp"
#include "model/target.hpp"
#include "rules/display/direction.hpp"
#include "rules/display/targeting.hpp"
#include "rules/object/pool.hpp"
#include "support/scene.hpp"
#include "term/command.hpp"

namespace tolvern {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Targeting : public testing::Test {
protected:
    // clang-format off
    Scene scene{"###########",
                "#...n.....#",
                "#.........#",
                "#...@.e..f#",
                "#>#########",
                "#########h#",
                "###########"};
    // clang-format on
};

TEST_F(Targeting, VisitsTheMonstersInTheLineOfFireNearestFirst) {
    const int far = monster_index(scene.add_monster(scene.at('f')));
    const int near = monster_index(scene.add_monster(scene.at('e')));
    scene.add_monster(scene.at('h'));

    const std::pair<std::string_view, int> cases[] = {
        {"*t", near}, {"* t", far},   {"*  t", near},         {"*-5", far},
        {"*6t", far}, {"*64t", near}, {"*\033", TARGET_NONE},
    };
    for (const auto& [keys, who] : cases) {
        EXPECT_EQ(scene.press(keys), 0);
        EXPECT_EQ(target_who, who) << keys;
    }
    EXPECT_EQ(scene.messages().back(), "Target Aborted.");
}

TEST_F(Targeting, WithoutMonstersTheCursorRoamsButStaysOnTheLevel) {
    scene.press("*88888t");
    EXPECT_EQ(target_who, TARGET_LOCATION);
    EXPECT_EQ((Grid{target_row, target_col}), scene.at('n'));

    scene.type("77777x ");
    EXPECT_EQ(tgt_pt(), (Grid{1, 1}));
    scene.type("\033");
    EXPECT_EQ(tgt_pt(), std::nullopt);
}

TEST_F(Targeting, AKeyThatIsNoDirectionRingsOnlyOnTheTour) {
    scene.add_monster(scene.at('e'));
    scene.press("*x\033");
    EXPECT_EQ(scene.terminal.bells, 1);
    scene.press("*ox8x\033");
    EXPECT_EQ(scene.terminal.bells, 1);
}

TEST_F(Targeting, LookingWalksThroughAllThatIsOnAGrid) {
    monster_type& monster = scene.add_monster(scene.at('>'), {.name = "Ogre", .flags1 = MON_F1_MALE});
    monster.hp = 30;
    add_to_load(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER), monster_index(monster));
    scene.move_player_to({3, 1});
    scene.put(scene.at('>'), Scene::make(TVAL_SPIKE, 0, 3)).marked = true;

    scene.press("l    \033");
    const auto& shown = scene.terminal.waits;
    EXPECT_THAT(
        std::vector(shown.end() - 5, shown.end()),
        ElementsAre(StartsWith("You are on "), StartsWith("You see an Ogre (wounded)[r,q,t,p,o,+,-,<dir>]"),
                    StartsWith("He is carrying a"), StartsWith("He is on 3 "), StartsWith("They are on a")));
}

TEST_F(Targeting, AimingUsesTheOldTargetOnlyWhileItCanBeHit) {
    monster_type& monster = scene.add_monster(scene.at('e'));
    scene.type("5*t");
    EXPECT_EQ(get_aim_dir(), DIR_TARGET);
    EXPECT_EQ(scene.terminal.bells, 1);

    command_dir = 0;
    EXPECT_EQ(get_aim_dir(), DIR_TARGET);

    command_dir = 0;
    monster.ml = false;
    scene.type("\033");
    EXPECT_EQ(get_aim_dir(), std::nullopt);
}

TEST_F(Targeting, AHallucinatingPlayerCannotHoldATarget) {
    scene.add_monster(scene.at('e'));
    scene.type("5*t");
    ASSERT_EQ(get_aim_dir(), DIR_TARGET);
    p_ptr->image = 10;
    EXPECT_FALSE(target_okay());
}

// Three steps in four go astray, and each aim does; a stray that happens to match the chosen direction
// is one in eight of them.
TEST_F(Targeting, AConfusedPlayerStraysThreeTimesInFourWhenWalkingAndAlwaysWhenAiming) {
    const struct {
        std::string_view prompt;
        std::optional<int> (*ask)();
        double rate;
    } cases[] = {
        {"walking", get_rep_dir, 0.75 * 7 / 8},
        {"aiming", get_aim_dir, 7.0 / 8},
    };
    constexpr int ASKED = 400;
    p_ptr->confused = 10;
    for (const auto& c : cases) {
        Scene::reseed();
        int strayed = 0;
        for (int i = 0; i < ASKED; ++i) {
            command_dir = 0;
            scene.type("6");
            if (c.ask() != 6) ++strayed;
        }
        EXPECT_NEAR(static_cast<double>(strayed) / ASKED, c.rate,
                    4 * std::sqrt(c.rate * (1 - c.rate) / ASKED))
            << c.prompt << ": " << strayed << " of " << ASKED << " strayed";
    }
}

TEST_F(Targeting, AReplayedAnswerThatIsNoDirectionIsAskedForAgain) {
    for (const auto prompt : {get_aim_dir, get_rep_dir}) {
        command_cmd = 'z';
        repeat_check();
        repeat_push(17);
        command_cmd = 'n';
        repeat_check();
        command_dir = 0;
        scene.type("4");
        EXPECT_EQ(prompt(), 4);
    }
}

}  // namespace
}  // namespace tolvern
