/*
 * Checks which objects may share a stack, how the pack sorts, merges, fills up and weighs itself,
 * how worn things come off, and how a reference to one object survives slot changes. Each test
 * first builds a Scene, then works on the game's global state, such as the inventory array, its
 * counters and the stacking options. Objects are made as plain values, altered, and then compared
 * directly or handed to the carrying and wearing functions. Sorting happens while things are
 * carried, but stacks that become alike later, once their contents are known, merge only when
 * combine_pack runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/quark.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/object.hpp"
#include "model/options.hpp"
#include "model/player_tables.hpp"
#include "rules/object/description.hpp"
#include "rules/object/item.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/pack.hpp"
#include "rules/object/pool.hpp"
#include "rules/object/stacking.hpp"
#include "support/outfit.hpp"
#include "support/props.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using namespace std::string_view_literals;

using namespace testing;

object_type rations(int number = 1) {
    return Scene::make(TVAL_FOOD, SVAL_FOOD_RATION, number);
}

// Works on its own copy, so the object passed in stays as it was. The ident bits are added to
// those already set, and the default of 0 adds none.
object_type inscribed(object_type object, std::string_view note, int ident = 0) {
    object.note = quark_add(note);
    object.ident |= ident;
    return object;
}

// Two objects that are equal in every field can still be refused: a pair of untouched daggers or
// wands does not stack, because the player cannot yet tell that they match. Knowing both, or
// having sensed both as average, lifts that bar.
TEST(Stacking, OnlyWhatThePlayerCanTellIsAlikeStacks) {
    Scene scene;
    const object_type potion = Scene::make(TVAL_POTION, SVAL_POTION_SPEED);
    const object_type wand = Scene::make(TVAL_WAND, SVAL_WAND_WONDER);
    const object_type arrow = Scene::make(TVAL_ARROW, 0);
    const object_type book = Scene::make(TVAL_ARCANE_BOOK, 0);
    const object_type flask = Scene::make(TVAL_FLASK, 0);
    const object_type average = inscribed(dagger(), "average", IDENT_SENSE);
    object_type sharper = known(dagger());
    sharper.to_d = 1;

    struct Case {
        object_type a;
        object_type b;
        bool stacks;
    };
    // The ration rows pin the size limit: 60 + 39 = 99 still fits in one stack, while 60 + 40 =
    // 100 does not. The last two rows show that an inscription blocks stacking only against a
    // different inscription, not against a blank one.
    const Case cases[] = {
        {potion, potion, true},
        {book, book, true},
        {flask, flask, true},
        {arrow, arrow, true},
        {arrow, known(arrow), false},
        {wand, wand, false},
        {known(wand), known(wand), true},
        {dagger(), dagger(), false},
        {average, average, true},
        {average, known(dagger()), false},
        {known(dagger()), sharper, false},
        {rations(60), rations(39), true},
        {rations(60), rations(40), false},
        {rations(), inscribed(rations(), "lunch"), true},
        {inscribed(rations(), "supper"), inscribed(rations(), "lunch"), false},
    };
    for (const auto& [a, b, stacks] : cases) {
        EXPECT_EQ(object_similar(a, b), stacks) << object_full_name(a) << " and " << object_full_name(b);
    }
}

TEST(Stacking, HiddenDifferencesAndTheOptionsKeepStacksApart) {
    Scene scene;
    const object_type rod = Scene::make(TVAL_ROD, 0);
    object_type charging = rod;
    charging.pval = 5;
    // Known wands and sensed average daggers stack under the default options, as the test above
    // shows, so in their rows below the option alone turns the answer to false.
    const object_type wand = known(Scene::make(TVAL_WAND, SVAL_WAND_WONDER));
    const object_type average = inscribed(dagger(), "average", IDENT_SENSE);
    const object_type chest = known(Scene::make(TVAL_CHEST, 1));
    const object_type gold = Scene::make(TVAL_GOLD, 0);
    object_type cursed = Scene::make(TVAL_POTION, SVAL_POTION_SPEED);
    cursed.ident |= IDENT_CURSED;
    object_type flagged = Scene::make(TVAL_ARROW, 0);
    flagged.art_flags1 = OBJ_F1_SLAY_ORC;
    object_type marked_down = rations();
    marked_down.discount = 10;
    const object_type ring = make_gear({.tval = TVAL_RING});
    object_type recharging = ring;
    recharging.timeout = 5;

    // The three options default to true, so a row spells them out only up to the one it switches
    // off. They are positional: turning off costs means writing wands and items first.
    struct Case {
        std::string_view rule;
        object_type a;
        object_type b;
        bool stacks;
        bool wands = true;
        bool items = true;
        bool costs = true;
    };
    const Case cases[] = {
        {"rods that recharge alike", rod, rod, true},
        {"a rod still recharging", rod, charging, false},
        {"wands when the option forbids it", wand, wand, false, false},
        {"weapons when the option forbids it", average, average, false, true, false},
        {"chests", chest, chest, false},
        {"money", Scene::make(TVAL_GOLD, gold.sval), gold, false},
        {"a cursed potion and another", cursed, Scene::make(TVAL_POTION, SVAL_POTION_SPEED), false},
        {"arrows with powers of their own", flagged, Scene::make(TVAL_ARROW, 0), false},
        {"different discounts unless merged", rations(), marked_down, false, true, true, false},
        {"different discounts merged", rations(), marked_down, true},
        {"a ring still recharging", ring, recharging, false},
        {"rings alike", ring, ring, true},
    };
    // The options are globals, so every row sets all three; otherwise a value switched off by one
    // row would leak into the next.
    for (const auto& [rule, a, b, stacks, wands, items, costs] : cases) {
        stack_allow_wands = wands;
        stack_allow_items = items;
        stack_force_costs = costs;
        EXPECT_EQ(object_similar(a, b), stacks) << rule;
    }

    // A merged stack keeps what either half tells.
    stack_force_costs = true;
    object_type found = rations();
    // The two rations differ in knowledge, origin, inscription and discount, so each check below
    // shows which half a property came from. Knowledge, the note and the larger discount carry
    // over to the merged stack, while the store mark survives only if both halves have it.
    object_type bought = inscribed(known(rations()), "lunch", IDENT_STORE);
    bought.discount = 10;
    bought.ident |= IDENT_FULLY;
    object_absorb(found, bought);
    EXPECT_FALSE(found.ident & IDENT_STORE) << "a stack with something found is no longer all from a store";
    EXPECT_TRUE(found.ident & IDENT_FULLY);
    EXPECT_EQ(inscription_of(found), "lunch"sv);
    EXPECT_EQ(found.discount, 10);

    // Same rule with the roles swapped: here the receiving stack has the store mark and the
    // absorbed one lacks it, so the mark must be actively cleared.
    object_type from_store = rations();
    from_store.ident |= IDENT_STORE;
    object_absorb(from_store, rations());
    EXPECT_FALSE(from_store.ident & IDENT_STORE) << "a store's stack that takes in something found is mixed";
}

TEST(Pack, ItIsSortedByKindKnowledgeRechargeAndWorth) {
    Scene scene;
    const int longer_sword = Scene::longer_sword();
    const object_type rod = Scene::make(TVAL_ROD, 0);
    object_aware(rod);
    object_type charging = rod;
    charging.pval = 10;
    // Both daggers are known, so only the bonus to hit separates them, and the one worth more must
    // come first.
    object_type keen = known(dagger());
    keen.to_h = 5;
    const object_type plain = known(dagger());
    const object_type unknown = dagger();
    const object_type sword = known(Scene::make(TVAL_SWORD, longer_sword));

    // The order of carrying is scrambled so that each object after the first has to be inserted
    // ahead of something already there. No two are alike enough to merge, so six carries give six
    // slots. The sword is known yet ends up behind the unknown dagger, which shows that kind
    // outranks knowledge.
    for (const object_type& object : {sword, unknown, charging, plain, keen, rod}) inven_carry(object);
    std::vector<std::string> order;
    for (const object_type& object : pack_items()) order.push_back(object_full_name(object));
    EXPECT_THAT(order,
                ElementsAre(object_full_name(rod), object_full_name(charging), object_full_name(keen),
                            object_full_name(plain), object_full_name(unknown), object_full_name(sword)))
        << "lower kinds first, then what is known, shorter recharges and greater worth";

    // Puts the rod and the unknown dagger in each other's place behind the pack's back. Messages
    // gathered so far are then drained, so the exact match below sees only what reorder_pack
    // reports.
    std::swap(inventory[0], inventory[4]);
    scene.messages();
    reorder_pack();
    EXPECT_THAT(scene.messages(), ElementsAre("You reorder some items in your pack."));
    EXPECT_EQ(object_full_name(inventory[0]), order[0]);
}

TEST(Pack, OwnBooksComeFirstAndStacksMergeOnceKnown) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_MAGE, 1, REALM_LIFE, REALM_NATURE);
    // The two daggers are carried unidentified, so they take separate slots and the pack holds six
    // entries at first.
    for (const object_type& object : {dagger(), rations(), Scene::make(TVAL_ARCANE_BOOK, 0), dagger(),
                                      Scene::make(TVAL_NATURE_BOOK, 0), Scene::make(TVAL_LIFE_BOOK, 0)}) {
        inven_carry(object);
    }
    std::vector<int> tvals;
    // Iterates by reference because object_known must change the objects in the pack itself. That
    // makes the two daggers alike, but they stay apart until combine_pack is called.
    for (object_type& object : pack_items()) {
        tvals.push_back(object.tval);
        object_known(object);
    }
    EXPECT_THAT(tvals, ElementsAre(TVAL_LIFE_BOOK, TVAL_NATURE_BOOK, TVAL_ARCANE_BOOK, TVAL_FOOD, TVAL_SWORD,
                                   TVAL_SWORD));

    scene.messages();
    combine_pack();
    EXPECT_THAT(scene.messages(), ElementsAre("You combine some items in your pack."));
    // Six entries become five: three books in slots 0 to 2, food in slot 3 and the merged pair of
    // daggers in slot 4.
    EXPECT_EQ(inven_cnt, 5);
    EXPECT_EQ(inventory[4].number, 2);
}

TEST(Pack, AFullPackOverflowsOnceAndThenLosesNothing) {
    Scene scene;
    scene.wear(dagger());
    // Rations sort ahead of the daggers, so they stay in slot 0, which is the slot the later
    // ration must report when it joins them. The loop can fill the pack because unidentified
    // daggers do not stack, so each one takes a slot of its own.
    inven_carry(rations());
    while (inven_cnt < INVEN_PACK) inven_carry(dagger());

    EXPECT_FALSE(inven_carry_okay(dagger()));
    EXPECT_TRUE(inven_carry_okay(rations())) << "a full pack has room for what joins a stack";
    EXPECT_EQ(inven_carry(rations()), 0);
    // One object more than the pack holds goes into slot INVEN_PACK, just past the ordinary slots.
    // With that slot taken too, both carrying and taking off must refuse with NO_SLOT.
    EXPECT_EQ(inven_carry(dagger()), INVEN_PACK);

    // A full copy of the array, so the comparison covers the worn dagger and the overflow slot as
    // well: a refused action may not change anything.
    const auto before = inventory;
    EXPECT_EQ(inven_carry(dagger()), NO_SLOT);
    EXPECT_EQ(inven_takeoff(INVEN_WIELD, 1), NO_SLOT);
    EXPECT_EQ(inventory, before);
}

TEST(Pack, AHugeLoadStaysHeavy) {
    Scene scene;
    object_type anvils = rations(99);
    anvils.weight = 400;
    inven_carry(anvils);
    // 99 × 400 = 39600, which is above 32767, the most a signed 16-bit integer can hold, so a
    // total kept in one would come out wrong.
    EXPECT_EQ(total_weight, 39600);
}

TEST(Pack, TakingOffSaysHowTheThingWasUsed) {
    Scene scene;
    const std::pair<object_type, std::string_view> cases[] = {
        {dagger(), "You were wielding "},
        {make_gear({.tval = TVAL_BOW}), "You were holding "},
        {Scene::make(TVAL_LITE, SVAL_LITE_TORCH), "You were holding "},
        {make_gear({.tval = TVAL_RING}), "You were wearing "},
        {make_gear({.tval = TVAL_CLOAK}), "You were wearing "},
    };
    // Everything is taken away after each row, so the next object starts with empty slots and
    // cannot meet the one just taken off.
    for (const auto& [object, words] : cases) {
        inven_takeoff(slot_of(scene.wear(object)), 1);
        EXPECT_THAT(scene.messages(), ElementsAre(StartsWith(words))) << object_full_name(object);
        take_everything_away();
    }

    // Dropping what is worn takes it off first.
    scene.wear(dagger());
    inven_drop(INVEN_WIELD, 1);
    EXPECT_THAT(scene.messages(), ElementsAre(StartsWith("You were wielding "), StartsWith("You drop "),
                                              StartsWith("You have no more ")));
    EXPECT_EQ(equip_cnt + inven_cnt, 0);
    // Daggers have the tval TVAL_SWORD, so this finds the dropped weapon on the player's own grid.
    EXPECT_EQ(o_list[cave[py][px].o_idx].tval, TVAL_SWORD);
}

TEST(Pack, AWeaponTooHeavyToWieldIsOnlyLifted) {
    Scene scene;
    // With every stat at 3, a weight of 5000 is too much for both the weapon and the bow, while
    // the sword of weight 10 further down is wielded normally by the same weak character.
    set_all_stats(3);
    scene.refresh();
    scene.wear(make_gear({.tval = TVAL_SWORD, .weight = 5000}));
    scene.wear(make_gear({.tval = TVAL_BOW, .weight = 5000}));
    EXPECT_EQ(mention_use(INVEN_WIELD), "Just lifting"sv);
    EXPECT_EQ(describe_use(INVEN_WIELD), "just lifting"sv);
    EXPECT_EQ(mention_use(INVEN_BOW), "Just holding"sv);

    take_everything_away();
    scene.wear(make_gear({.tval = TVAL_SWORD, .weight = 10}));
    EXPECT_EQ(mention_use(INVEN_WIELD), "Wielding"sv);
}

TEST(TrackedItem, ItIsFoundAfterSortingAndMergingButNotAfterItsEnd) {
    Scene scene;
    inven_carry(known(dagger()));
    // The unidentified dagger sorts behind the known one, so it is tracked from slot 1.
    const TrackedItem second{ItemRef::in_slot(inven_carry(dagger()))};

    // Food sorts before swords, so both daggers move down by one and the tracked one goes from
    // slot 1 to slot 2.
    inven_carry(rations());
    EXPECT_EQ(second.find(), ItemRef::in_slot(2));

    // Once known, the tracked dagger merges into the one in slot 1, and the reference must follow
    // it into that stack.
    object_known(inventory[2]);
    combine_pack();
    EXPECT_EQ(second.find(), ItemRef::in_slot(1));

    // Uses up both daggers of the stack. The next dagger lands in slot 1 again, so a tracker that
    // remembered only the slot would wrongly report it.
    use_up(*second.find(), 2);
    inven_carry(dagger());
    EXPECT_EQ(second.find(), std::nullopt);

    // A new object in the same slot of the pool is not the old one.
    const int o_idx = add_to_pile(dagger(), py, px);
    const TrackedItem dropped{ItemRef::on_floor(o_idx)};
    EXPECT_EQ(dropped.find(), ItemRef::on_floor(o_idx));
    delete_object(py, px);
    compact_objects(0);
    // The new dagger must get the same pool index as the deleted one, or the last check would
    // prove nothing; hence ASSERT, which stops the test here if the index differs.
    ASSERT_EQ(add_to_pile(dagger(), py, px), o_idx);
    EXPECT_EQ(dropped.find(), std::nullopt);
}

}  // namespace
}  // namespace tolvern
