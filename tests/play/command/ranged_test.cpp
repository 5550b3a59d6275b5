#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/monster.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "model/player.hpp"
#include "model/terrain.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::EndsWith;

object_type arrows(int number) {
    return Scene::make(TVAL_ARROW, 0, number);
}

TEST(Firing, AnArrowFliesOneGridPastItsRangeAndLandsWhole) {
    Scene scene;
    scene.wear(Scene::make(TVAL_BOW, SVAL_BOW_ARROWS_X2));
    scene.give(arrows(2));
    p_ptr->num_fire = 3;
    EXPECT_EQ(scene.press("fa6"), 33);
    EXPECT_EQ(inventory[0].number, 1);
    EXPECT_NE(cave[py][px + 21].o_idx, 0);
}

TEST(Firing, TheFirstMonsterInLineTakesTheMultipliedDamage) {
    Scene scene;
    scene.wear(Scene::make(TVAL_BOW, SVAL_BOW_ARROWS_X3));
    object_type quiver = arrows(20);
    quiver.dd = 5;
    quiver.ds = 1;
    quiver.to_h = -100;  // no critical hits
    scene.give(quiver);
    monster_type& pet = scene.add_monster({py, px + 3});
    const monster_type& behind = scene.add_monster({py, px + 4});
    pet.smart |= SMART_PET;

    while (pet.hp == pet.maxhp) {
        p_ptr->skill_thb = 1000;
        scene.press("fa6");
    }
    EXPECT_EQ(pet.maxhp - pet.hp, 15);
    EXPECT_FALSE(is_pet(pet));
    EXPECT_EQ(behind.hp, behind.maxhp);
}

TEST(Firing, RefusalsCostNothing) {
    Scene scene;
    scene.give(arrows(1));
    EXPECT_EQ(scene.press("f"), 0);
    EXPECT_THAT(scene.messages(), Contains("You have nothing to fire with."));

    scene.wear(Scene::make(TVAL_BOW, SVAL_BOW_ARROWS_X2));
    EXPECT_EQ(scene.press("fa\033"), 0);

    inventory[INVEN_BOW].weight = 2000;
    scene.refresh();
    EXPECT_EQ(scene.press("f"), 0);
    EXPECT_THAT(scene.messages(), Contains("You have nothing to fire."));
    EXPECT_EQ(inventory[0].number, 1);
}

TEST(Throwing, APotionShattersOnAWallButNotInTheOpen) {
    Scene scene;
    scene.give(Scene::make(TVAL_POTION, 0, 2));
    scene.press("va6");
    EXPECT_NE(cave[py][px + 11].o_idx, 0);

    cave[py][px - 3].feat = TERRAIN_GRANITE;
    scene.press("va4");
    EXPECT_THAT(scene.messages(), Contains(EndsWith("shatters!")));
    EXPECT_EQ(o_cnt, 1);
}

}  // namespace
}  // namespace tolvern
