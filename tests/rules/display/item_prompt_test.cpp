/*
 * Drives the item prompt with scripted keys and checks which item comes back, what the terminal
 * showed and how often the bell rang, then checks the lines that describe an object's properties.
 * The prompt tests share a fixture whose constructor stocks the pack, the body and the floor. Its
 * `choose` sets the command, queues the keys and runs `get_item`, so a key string has to hold the
 * whole dialogue in advance. The description tests build their own Scene and set flags on loose
 * objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/quark.hpp"
#include "model/artifact.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/object.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "rules/display/item_details.hpp"
#include "rules/display/item_list.hpp"
#include "rules/display/item_prompt.hpp"
#include "rules/object/flags.hpp"
#include "rules/object/item.hpp"
#include "rules/object/pack.hpp"
#include "support/scene.hpp"
#include "term/command.hpp"

namespace tolvern {

// An item as the prompt's results name it: a slot of the pack or the equipment, or an object on the floor.
inline void PrintTo(const ItemRef& item, std::ostream* out) {
    // Googletest finds PrintTo by argument-dependent lookup, which ignores the unnamed namespace
    // below, so it has to stay in tolvern itself.
    if (item.is_carried()) {
        *out << "slot " << item.slot();
    } else {
        *out << "floor object " << item.o_idx();
    }
}

namespace {

using namespace testing;

// a) rations and b) a dagger in the pack, a robe worn, and arrows underfoot.
class ItemPrompting : public Test {
protected:
    // The members below fix the slots in advance, so these gifts must leave the rations in slot 0
    // and the dagger in slot 1.
    ItemPrompting() {
        Scene::name_kind(TVAL_FOOD, SVAL_FOOD_RATION, "& Ration~ of Food");
        Scene::name_kind(TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE, "& Robe~");
        Scene::name_kind(TVAL_ARROW, 0, "& Arrow~");
        scene.give(Scene::make(TVAL_FOOD, SVAL_FOOD_RATION, 3));
        scene.give(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
        scene.wear(Scene::make(TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE));
        // The object's index is known only after the put, hence an optional filled in here and not
        // a const member like the others.
        arrows = ItemRef::on_floor(o_idx_of(scene.put(player_grid(), Scene::make(TVAL_ARROW, 0, 5))));
    }

    std::optional<ItemRef> choose(std::string_view keys, ItemPlaces places = USE_ANYWHERE,
                                  int tval = TVAL_NONE) {
        // Inscriptions such as "@v1" and "!v" are matched against this command, so it must be set
        // before `get_item` runs.
        command_cmd = 'v';
        repeat_check();
        scene.type(keys);
        const std::optional<ItemRef> item = get_item("Which? ", "Nothing.", places, tval);
        // A key left over means that the prompt closed sooner than the test supposed, and it would
        // leak into the next call.
        EXPECT_FALSE(scene.terminal.has_keys()) << keys;
        return item;
    }

    Scene scene;
    std::optional<ItemRef> arrows;
    const ItemRef rations = ItemRef::in_slot(0);
    const ItemRef dagger = ItemRef::in_slot(1);
    const ItemRef robe = ItemRef::in_slot(INVEN_BODY);
};

TEST_F(ItemPrompting, KeysChooseFromPackEquipmentAndFloor) {
    const std::string map = scene.screen();
    EXPECT_EQ(choose("b"), dagger);
    EXPECT_EQ(choose("/g"), robe);
    EXPECT_EQ(choose("-"), arrows);
    EXPECT_EQ(choose("\r", USE_CARRIED, TVAL_SWORD), dagger);
    // A capital letter picks the item but asks first: y accepts the rations, n gives up the
    // choice.
    EXPECT_EQ(choose("Ay"), rations);
    EXPECT_EQ(choose("An"), std::nullopt);
    // These keys open lists and change to the equipment before Escape, so the screen check below
    // would catch a list left standing.
    EXPECT_EQ(choose(" */\033"), std::nullopt);

    EXPECT_EQ(scene.terminal.bells, 0);
    EXPECT_EQ(scene.screen(), map);
    EXPECT_TRUE(scene.terminal.has_shown("(Inven: a-b, / for Equip, - for floor, ESC) Which?"));
    EXPECT_TRUE(scene.terminal.has_shown("(Inven: a-b, * to see, / for Equip,"));
    EXPECT_TRUE(scene.terminal.has_shown("a) 3 Rations of Food"));
    EXPECT_TRUE(scene.terminal.has_shown("g) On body       : a Robe ["));
}

TEST_F(ItemPrompting, WhatIsNotOnOfferRingsTheBell) {
    // Return rings here, with two candidates in the pack, and so do z, /, - and 7: five bells. In
    // the next call a means the rations, which the sword filter refuses, and that is the sixth.
    EXPECT_EQ(choose("\rz/-7\033", USE_INVEN), std::nullopt);
    EXPECT_EQ(choose("ab", USE_INVEN, TVAL_SWORD), dagger);
    EXPECT_EQ(scene.terminal.bells, 6);

    EXPECT_EQ(choose("", USE_ANYWHERE, TVAL_WAND), std::nullopt);
    EXPECT_THAT(scene.messages(), Contains("Nothing."));
    // The filter is a global. If a failed prompt left it set, a later one would inherit it.
    EXPECT_EQ(item_tester_tval, TVAL_NONE);
}

TEST_F(ItemPrompting, ARepeatTakesTheSameSlotOnlyWhileItHoldsACandidate) {
    const auto repeat = [&](std::string_view keys) {
        command_cmd = 'n';
        repeat_check();
        scene.type(keys);
        const std::optional<ItemRef> item = get_item("Which? ", "Nothing.", USE_ANYWHERE);
        EXPECT_FALSE(scene.terminal.has_keys()) << keys;
        return item;
    };
    EXPECT_EQ(choose("b"), dagger);
    EXPECT_EQ(repeat(""), dagger) << "a repeat asks nothing";

    // Taking one away leaves nothing, and the optimize step then clears the slot. The ItemRef
    // still names slot 1, so the remembered answer now points at an empty place.
    inven_item_increase(dagger.slot(), -1);
    inven_item_optimize(dagger.slot());
    EXPECT_EQ(repeat("a"), rations) << "the dagger's slot is empty, and the repeat asks again";

    // Gold is never a candidate, even on the floor.
    scene.put(player_grid(), Scene::make(TVAL_GOLD, 0));
    EXPECT_EQ(choose("-", USE_FLOOR), arrows) << "the gold on top of the arrows is passed over";
}

TEST_F(ItemPrompting, InscriptionsTagAndGuardItems) {
    // Under command v the key 1 passes over the rations, whose @q1 belongs to q, and finds the
    // dagger's @v1. The tag @2 names no command and so fits v too. Then !v asks about the rations,
    // while the dagger's !q stays silent.
    rations.object().note = quark_add("@q1@2!v");
    dagger.object().note = quark_add("@v1!q");

    EXPECT_EQ(choose("1"), dagger);
    EXPECT_EQ(choose("2n"), std::nullopt);
    EXPECT_EQ(choose("2y"), rations);
    EXPECT_TRUE(scene.terminal.has_shown("Really try 3 Rations of Food"));

    robe.object().note = quark_add("@3!*");
    EXPECT_EQ(choose("/gn"), std::nullopt) << "\"!*\" asks before any command";
    EXPECT_EQ(choose("3y"), robe);
    const int bells = scene.terminal.bells;
    EXPECT_EQ(choose("3\033", USE_INVEN), std::nullopt) << "a tag on worn gear is no choice from the pack";
    EXPECT_EQ(scene.terminal.bells, bells + 1);
}

TEST_F(ItemPrompting, TheFloorOffersWhatPassesTheFilterAndAsksWhenTold) {
    const ItemRef floor_dagger =
        ItemRef::on_floor(o_idx_of(scene.put(player_grid(), Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER))));
    const ItemRef top_arrows =
        ItemRef::on_floor(o_idx_of(scene.put(player_grid(), Scene::make(TVAL_ARROW, 0, 2))));
    EXPECT_EQ(choose("-", USE_FLOOR, TVAL_SWORD), floor_dagger) << "the filter passes over the arrows on top";
    EXPECT_EQ(choose("-"), top_arrows);

    other_query_flag = true;
    // The first key goes to the floor, n turns down the two arrows on top, and y takes the dagger
    // beneath.
    EXPECT_EQ(choose("-ny"), floor_dagger) << "each object on the floor is offered in turn";
    EXPECT_TRUE(scene.terminal.has_shown("Try 2 Arrows"));
}

TEST(ItemDetails, GroupsReplaceTheirMembersAndLongTextsArePaged) {
    Scene scene;
    object_type dagger = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    EXPECT_FALSE(identify_fully_aux(dagger));

    // Sustaining everything gives one line, the bane line stands for both dragon flags, and the
    // curse flag adds no line while IDENT_CURSED is unset.
    add_own_flags(dagger, {OBJ_F1_DEX | OBJ_F1_KILL_DRAGON | OBJ_F1_SLAY_DRAGON, OBJ_F2_ALL_SUSTAINS,
                           OBJ_F3_ACTIVATE | OBJ_F3_CURSED});
    EXPECT_THAT(identify_fully_aux2(dagger),
                ElementsAre("It can be activated for...", "something undefined", "...if it is being worn.",
                            "It affects your dexterity.", "It is a great bane of dragons.",
                            "It sustains all of your attributes."));
    EXPECT_THAT(identify_random_gen(dagger), ElementsAre("It has hidden powers."));

    // Setting every bit yields more than a page. Two spaces answer exactly two waits, so the
    // earlier call on the plain dagger did not pause.
    dagger.art_flags2 = ~0U;
    scene.type("  ");
    EXPECT_TRUE(identify_fully_aux(dagger));
    EXPECT_THAT(scene.terminal.waits,
                ElementsAre(HasSubstr("-- more --"),
                            AllOf(HasSubstr("bolts and arrows"), Not(HasSubstr("dexterity")))));
}

TEST(ItemDetails, TheLinesTellLightWorthCurseAndWhatIsStillHidden) {
    Scene scene;
    const auto lines_of = [](const object_type& object) {
        const std::vector<std::string_view> lines = identify_fully_aux2(object);
        return std::vector<std::string>(lines.begin(), lines.end());
    };
    object_type lamp = Scene::make(TVAL_LITE, SVAL_LITE_LANTERN);
    lamp.name1 = ART_PHIAL;
    EXPECT_THAT(lines_of(lamp), Contains("It provides eternal light (radius 3).")) << "an artifact light";

    object_type dagger = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    dagger.ident |= IDENT_KNOWN | IDENT_BROKEN;
    EXPECT_THAT(lines_of(dagger), Contains("It is worthless in the eyes of shopkeepers."));

    // The last row sets two flags, and the permanent curse wins over the heavy one.
    const std::pair<u32b, std::string_view> curses[] = {
        {OBJ_F3_CURSED, "It is cursed."},
        {OBJ_F3_HEAVY_CURSE, "It is heavily cursed."},
        {OBJ_F3_HEAVY_CURSE | OBJ_F3_PERMA_CURSE, "It is permanently cursed."},
    };
    for (const auto& [flags, line] : curses) {
        object_type cursed = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
        cursed.art_flags3 = flags;
        cursed.ident |= IDENT_CURSED;
        EXPECT_THAT(lines_of(cursed), Contains(std::string{line}));
    }

    // A known artifact keeps its secrets until it is fully known, or its owner dead.
    object_type blade = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    blade.name1 = ART_HOBBIT_BLADE;
    EXPECT_THAT(lines_of(blade), Not(Contains("It has hidden powers."))) << "what is not known hides nothing";
    blade.ident |= IDENT_KNOWN;
    EXPECT_THAT(lines_of(blade), Contains("It has hidden powers.")) << "a known artifact";
    death = true;
    EXPECT_THAT(lines_of(blade), Not(Contains("It has hidden powers."))) << "death reveals everything";
}

}  // namespace
}  // namespace tolvern
