/*
 * Checks curse_equipment, which takes the chance of a curse and the chance of a heavy one, by
 * putting a single item on the player and calling it many times. The first test looks at the state
 * in which repeated curses settle, the second at how often they strike and are resisted. Both hold
 * a reference to the worn item, so they can change it between calls and read its flags afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>
#include "base/quark.hpp"

#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/mutations.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/terrain.hpp"
#include "rules/monster/casting.hpp"
#include "rules/monster/equipment_curse.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/spell_choice.hpp"
#include "rules/monster/spell_table.hpp"
#include "rules/monster/spells_at_monster.hpp"
#include "rules/monster/spells_at_player.hpp"
#include "rules/monster/visibility.hpp"
#include "rules/object/knowledge.hpp"
#include "support/keyword_names.hpp"
#include "support/outfit.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(EquipmentCurse, OnlyASpecialItemIsCursedHeavilyAndEachCurseIsToldOnce) {
    Scene scene;
    object_type& dagger = scene.wear(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    dagger.note = quark_add("uncursed");
    scene.messages();
    // A call strikes one slot of twelve, so 200 calls all miss the dagger with a chance of (11 /
    // 12)^200, less than one in ten million.
    for (int i = 0; i < 200; ++i) curse_equipment(100, 100);

    EXPECT_THAT(scene.messages(), ElementsAre("There is a malignant black aura surrounding you..."));
    EXPECT_TRUE(is_cursed(dagger));
    EXPECT_EQ(ObjectFlags3{dagger.art_flags3}, ObjectFlags3{OBJ_F3_CURSED});
    EXPECT_THAT(inscription_of(dagger), IsEmpty());

    // The name alone makes the same dagger an artifact. It is still cursed from before, so the
    // last loop also shows that a heavy curse can be added to an ordinary one.
    dagger.art_name = quark_add("'Test'");
    for (int i = 0; i < 200; ++i) curse_equipment(100, 0);
    EXPECT_EQ(ObjectFlags3{dagger.art_flags3}, ObjectFlags3{OBJ_F3_CURSED})
        << "an artifact cursed without a chance of a heavy curse";
    for (int i = 0; i < 200; ++i) curse_equipment(100, 100);
    EXPECT_EQ(ObjectFlags3{dagger.art_flags3}, ObjectFlags3{OBJ_F3_CURSED | OBJ_F3_HEAVY_CURSE});
}

// The curse picks one of the twelve slots: a ring alone is struck about one time in twelve.
TEST(EquipmentCurse, FallsOnAnySlotAndABlessedItemResistsAllBut100In888) {
    Scene scene;
    object_type& ring = scene.wear(make_gear({.flags = {.flags3 = OBJ_F3_BLESSED}}));
    scene.messages();
    Scene::reseed();
    constexpr int CURSES = 4800;
    int resisted = 0;
    int cursed = 0;
    for (int i = 0; i < CURSES; ++i) {
        // Both marks of the curse are cleared before each call; otherwise one success would be
        // counted again in every later round.
        ring.art_flags3 &= ~OBJ_F3_CURSED;
        ring.ident &= ~IDENT_CURSED;
        curse_equipment(100, 0);
        cursed += is_cursed(ring);
        resisted += std::ranges::count_if(
            scene.messages(), [](const std::string& line) { return line.ends_with("resists cursing!"); });
    }
    // About 4800 / 12 = 400 calls should strike the ring, and of those some 355 should be resisted
    // and 45 should curse it.
    const int struck = resisted + cursed;
    EXPECT_TRUE(share_near("curses that fell on the ring", struck, CURSES, 1 / 12.0));
    EXPECT_TRUE(share_near("curses on the ring that the blessing turned", resisted, struck, 788 / 888.0));
}
}  // namespace
}  // namespace tolvern
