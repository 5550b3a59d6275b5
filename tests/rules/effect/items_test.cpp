/*
 * Runs the item effects (identifying, forgetting, cursing, enchanting, branding, blessing,
 * rustproofing, recharging, alchemy, phlogiston and self-knowledge) against a Scene that is built
 * anew in every test. Keys are queued with scene.type() before the call that needs them, so their
 * number and order must match the prompts that the calls raise. Results are read back through
 * references to inventory slots, from scene.messages() or from what the terminal has shown.
 * Effects that depend on chance are repeated from the same starting state as often as
 * trials_to_tell() asks, and share_near() then judges the count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "base/quark.hpp"
#include "model/ego_item.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/mutations.hpp"
#include "model/object_class.hpp"
#include "model/object_flags.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "rules/effect/curses.hpp"
#include "rules/effect/enchant.hpp"
#include "rules/effect/identify.hpp"
#include "rules/effect/lighting.hpp"
#include "rules/effect/self_knowledge.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/pool.hpp"
#include "rules/object/value.hpp"
#include "rules/player/requests.hpp"
#include "support/outfit.hpp"
#include "support/props.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using namespace std::string_view_literals;

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

object_type robe() {
    return Scene::make(TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE);
}

// A curse sits in two places, the mark in ident and the flags in art_flags3, and both are set
// here. A strength of 0 gives the lightest curse; OBJ_F3_HEAVY_CURSE or OBJ_F3_PERMA_CURSE is
// added on top of OBJ_F3_CURSED. The object is taken by value, so the caller's own copy stays as
// it was.
object_type cursed(object_type object, u32b strength) {
    object.ident |= IDENT_CURSED;
    object.art_flags3 |= OBJ_F3_CURSED | strength;
    return object;
}

// A dagger that the game takes for a blade of chaos.
object_type chaos_blade() {
    object_type blade = dagger();
    blade.sval = SVAL_SWORD_CHAOS_BLADE;
    return blade;
}

// Some kind of the class.
object_type any_of_class(int tval, int number = 1) {
    // Takes the first entry of k_info whose tval matches. The result of the search is dereferenced
    // unchecked, so the table must hold at least one kind of the class.
    return Scene::make(tval, std::ranges::find(k_info, tval, &object_kind::tval)->sval, number);
}

TEST(Identify, ReportsWhereTheItemIsAndCanBeCancelled) {
    Scene scene;
    EXPECT_FALSE(ident_spell());
    EXPECT_THAT(scene.messages(), ElementsAre("You have nothing to identify."));

    const int slot = scene.give(dagger());
    // The literal is split after the escape because a hex escape swallows every hex digit that
    // follows: "\x1ba" would be read as one character instead of Escape and then "a". Escape
    // answers the first call, which returns false, and "a" the second.
    scene.type(
        "\x1b"
        "a");
    EXPECT_FALSE(ident_spell());
    EXPECT_TRUE(ident_spell());
    EXPECT_TRUE(is_known(inventory[slot]));
    // A single message is expected although one was logged earlier: scene.messages() hands over
    // what has gathered since it was last read, so the cancelled call is also shown to have said
    // nothing.
    EXPECT_THAT(scene.messages(), ElementsAre(AllOf(HasSubstr("In your pack: "), HasSubstr("(+0,+0) (a)."))));
}

TEST(Identify, TheWholeLevelMeansWhatLiesOnItNotWhatMonstersCarry) {
    Scene scene;
    const object_type& lying = scene.put({py, px + 1}, dagger());
    const monster_type& thief = scene.add_monster({py, px + 2});
    const object_type& carried = o_list[add_to_load(dagger(), monster_index(thief))];

    EXPECT_TRUE(ident_level());
    EXPECT_TRUE(is_known(lying)) << "what lies on the level is identified";
    EXPECT_FALSE(is_known(carried)) << "what a monster carries is not";
}

TEST(Identify, TeachesTheKindSoThatTheNextOfItsFlavourIsKnownToo) {
    // Each way of identifying is wrapped to the same signature. The lambda for the pack supplies
    // the true that the common check below expects, and captures nothing, so it still converts to
    // a plain function pointer.
    const struct {
        std::string_view way;
        bool (*identify)();
        bool on_floor;  // where the one identified lies
    } cases[] = {
        {"one item", ident_spell, false},
        {"one item fully", identify_fully, false},
        {"the pack", [] { return identify_pack(), true; }, false},
        {"the level", ident_level, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.way);
        Scene scene;
        const object_type potion = Scene::make(TVAL_POTION, SVAL_POTION_SPEED);
        // The two potions are kept apart, one on the floor and one in the pack, and swap places
        // for the level row. The second thus lies out of reach of the effect, and can become aware
        // only through its kind. That is why it is tested with is_aware and not with is_known.
        object_type& seen = row.on_floor ? scene.put(player_grid(), potion) : inventory[scene.give(potion)];
        object_type& next = row.on_floor ? inventory[scene.give(potion)] : scene.put(player_grid(), potion);
        // One string serves all the rows: "a" chooses the potion where an item is asked for, and
        // the rows that ask for nothing pass without it.
        scene.type("a  ");
        EXPECT_TRUE(row.identify());
        EXPECT_TRUE(is_known(seen)) << "the one identified";
        EXPECT_TRUE(is_aware(next)) << "another of its flavour, never identified itself";
    }
}

TEST(Identify, ThePackTakesInWhatIsWornAndFullKnowledgeIsKept) {
    Scene scene;
    const object_type& worn = scene.wear(dagger());
    identify_pack();
    EXPECT_TRUE(is_known(worn)) << "what is worn, after identifying the pack";

    const object_type& studied = inventory[scene.give(robe())];
    scene.type("a ");
    EXPECT_TRUE(identify_fully());
    EXPECT_TRUE(studied.ident & IDENT_FULLY) << "the mark of full knowledge";
}

// The two objects are known by different routes. The dagger is known itself, while the robe counts
// as known because its kind is easy_know and the player is aware of it. Were either route
// overlooked by the filter, "a" would pick that object and the call would return true.
TEST(Identify, TheFilterOffersOnlyWhatIsNotYetKnown) {
    Scene scene;
    filter_identify = true;
    object_type known = dagger();
    object_known(known);
    scene.give(known);
    object_type obvious = robe();
    kind_of(obvious).easy_know = true;
    object_aware(obvious);
    scene.give(obvious);

    scene.type("a");
    EXPECT_FALSE(ident_spell());
    EXPECT_THAT(scene.messages(), ElementsAre("You have nothing to identify."));
}

// Each object stands for one case. A note that is just the feeling "good" goes with the feeling,
// while "good one" is the player's own text and stays. IDENT_KNOWN is lost on the dagger that has
// it alone, but kept on the robe that has IDENT_FULLY as well.
TEST(Amnesia, TakesFeelingsAndKnowledgeButNotFullKnowledgeOrInscriptions) {
    Scene scene;
    object_type& sensed = scene.wear(dagger());
    sensed.ident = IDENT_SENSE;
    sensed.note = quark_add("good");
    object_type& studied = scene.wear(robe());
    studied.ident = IDENT_KNOWN | IDENT_FULLY;
    object_type& emptied = inventory[scene.give(any_of_class(TVAL_WAND))];
    emptied.ident = IDENT_EMPTY;
    object_type& inscribed = inventory[scene.give(dagger())];
    inscribed.ident = IDENT_KNOWN | IDENT_SENSE;
    inscribed.note = quark_add("good one");
    // emptied refers to a slot and not to the wand itself. Had giving the dagger moved the wand to
    // another slot, the checks below would look at the wrong object, so the test stops here
    // instead.
    ASSERT_EQ(emptied.tval, TVAL_WAND) << "the pack was sorted again";

    cave[py][px + 1].info |= GRID_REMEMBERED;
    lose_all_info();
    EXPECT_FALSE(emptied.ident & IDENT_EMPTY) << "a wand is no longer known to be empty";
    // One sum checks three things: the mark of the feeling, the note that went with it, and all
    // the knowledge flags of the inscribed dagger.
    EXPECT_EQ(sensed.ident + sensed.note + inscribed.ident, 0);
    EXPECT_FALSE(cave[py][px + 1].info & GRID_REMEMBERED) << "the map is forgotten too";
    EXPECT_EQ(inscription_of(inscribed), "good one"sv);
    EXPECT_TRUE(is_known(studied));
}

// Three strengths of curse are worn at once. The first remove_curse() lifts the light one and
// returns true; the second finds nothing within its power and returns false.
// remove_curse_aux(true) then reports 1, for the heavy curse, and the permanent one outlasts them
// all.
TEST(Curses, EachRemovalLiftsOnlyTheCursesItIsStrongEnoughFor) {
    Scene scene;
    const object_type& light = scene.wear(cursed(dagger(), 0));
    const object_type& heavy = scene.wear(cursed(robe(), OBJ_F3_HEAVY_CURSE));
    const object_type& permanent = scene.wear(cursed(any_of_class(TVAL_BOOTS), OBJ_F3_PERMA_CURSE));

    EXPECT_TRUE(remove_curse());
    EXPECT_FALSE(remove_curse());
    EXPECT_EQ(inscription_of(light), "uncursed"sv);
    EXPECT_FALSE(light.art_flags3 & OBJ_F3_CURSED) << "the curse itself is gone, not only its mark";
    EXPECT_TRUE(is_cursed(heavy));
    EXPECT_EQ(remove_curse_aux(true), 1);
    EXPECT_TRUE(is_cursed(permanent));
    EXPECT_EQ(curse_turn, turn + 50);
}

TEST(Curses, ACursedWeaponIsBrokenButComesOff) {
    Scene scene;
    // With nothing wielded there is no weapon to curse, and the call reports that by returning
    // false.
    EXPECT_FALSE(curse_weapon());
    const object_type& weapon = scene.wear(dagger());
    EXPECT_TRUE(curse_weapon());
    EXPECT_EQ(weapon.name2, EGO_SHATTERED);
    EXPECT_THAT(weapon.to_d, AllOf(Ge(-10), Le(-2)));
    EXPECT_EQ(weapon.dd, 0);
    EXPECT_TRUE(is_broken(weapon) && !is_cursed(weapon));
}

TEST(Curses, AnArtifactResistsFourTimesInFive) {
    Scene scene;
    object_type& armour = scene.wear(robe());
    Scene::reseed();
    const int CURSES = trials_to_tell(0.8, 0.75);  // four in five told from three in four
    int resisted = 0;
    for (int i = 0; i < CURSES; ++i) {
        // Both fields are set back on each round, because a curse that takes leaves EGO_BLASTED
        // behind and would spoil the next count. curse_armor() returns true whether or not the
        // artifact resists, so resistance has to be read from name2.
        armour.name2 = 0;
        armour.art_name = quark_add("'Proof'");
        EXPECT_TRUE(curse_armor());
        resisted += armour.name2 != EGO_BLASTED;
    }
    EXPECT_TRUE(share_near("curses that an artifact resisted", resisted, CURSES, 0.8));
}

TEST(Enchant, StopsAtTwentyLessThePvalAndIsHarderOnAStack) {
    Scene scene;
    object_type weapon = dagger();
    weapon.pval = 5;
    enchant(weapon, 5000, ENCH_TOHIT);
    EXPECT_EQ(weapon.to_h, 16);
    weapon.pval = 0;
    // Goes on from the bonus that the first call left, so this shows where enchantment ends once
    // the pval is gone. ENCH_TOHIT leaves to_d alone throughout.
    enchant(weapon, 5000, ENCH_TOHIT);
    EXPECT_EQ(weapon.to_h, 20);
    EXPECT_EQ(weapon.to_d, 0);

    // One of a stack of four takes a try a quarter of the time, told from a half.
    const int TRIES = trials_to_tell(0.25, 0.5);
    // Works on a fresh copy for each try, so that every try starts from the same bonus; on a
    // shared object the chance would shift as the bonus rose.
    const auto successes = [&](const object_type& stack) {
        int count = 0;
        for (int i = 0; i < TRIES; ++i) {
            object_type copy = stack;
            count += enchant(copy, 1, ENCH_TODAM);
        }
        return count;
    };
    Scene::reseed();
    // Twenty arrows must take the enchantment on every single try, so the count is compared
    // exactly. The four daggers are held to a share, as theirs is a matter of chance.
    EXPECT_EQ(successes(any_of_class(TVAL_ARROW, 20)), TRIES) << "enchantments of twenty arrows that took";
    EXPECT_TRUE(share_near("enchantments of four daggers that took", successes(dagger(4)), TRIES, 0.25));
}

TEST(Enchant, AnArtifactRisesHalfAsOftenAndAnEnchantmentToZeroMayBreakACurse) {
    // A quarter of the curses broken, told from a third, needs the most; a half rising is told from a third.
    const int TRIES = trials_to_tell(0.25, 1 / 3.0);
    const struct {
        std::string_view what;
        int to_h;
        bool artifact;
        u32b curse;  // 0 for none
        // Expected shares of the tries, from 0 to 1. A curse can break only when the bonus climbs
        // to zero: from -1 a rise gives 0 and frees a quarter of the daggers, from -2 it gives -1
        // and frees none. A permanent curse holds even at 0.
        double risen, freed;
    } cases[] = {
        {"a plain dagger at -3", -3, false, 0, 1, 0},
        {"an artifact at +0", 0, true, 0, 0.5, 0},
        {"a cursed dagger at -1", -1, false, OBJ_F3_CURSED, 1, 0.25},
        {"a cursed dagger at -2", -2, false, OBJ_F3_CURSED, 1, 0},
        {"a dagger perma-cursed at -1", -1, false, OBJ_F3_PERMA_CURSE, 1, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        Scene scene;
        object_type weapon = row.curse ? cursed(dagger(), row.curse) : dagger();
        weapon.to_h = static_cast<s16b>(row.to_h);
        if (row.artifact) weapon.art_name = quark_add("'Proof'");
        Scene::reseed();
        int risen = 0;
        int freed = 0;
        for (int i = 0; i < TRIES; ++i) {
            object_type copy = weapon;
            risen += enchant(copy, 1, ENCH_TOHIT);
            // The test of row.curse is needed because a dagger that never was cursed would
            // otherwise count as freed on every try.
            freed += row.curse && !is_cursed(copy);
        }
        EXPECT_TRUE(share_near("tries that raised the bonus", risen, TRIES, row.risen));
        EXPECT_TRUE(share_near("tries that broke the curse", freed, TRIES, row.freed));
    }
}

TEST(Enchant, TheArmourScrollOffersOnlyArmourAndSaysWhenNothingTook) {
    Scene scene;
    scene.give(dagger());
    scene.type("a");
    // The third argument alone is set, which makes this an enchantment of armour: the dagger in
    // the pack is not offered, and the call returns false without a choice being made.
    EXPECT_FALSE(enchant_spell(0, 0, 1));
    EXPECT_THAT(scene.messages(), ElementsAre("You have nothing to enchant."));

    object_type armour = robe();
    armour.to_a = 20;  // as high as enchantment goes
    scene.give(armour);
    scene.type("b");
    // The robe stands after the dagger, hence "b". An enchantment that fails to take still counts
    // as used and returns true; the failure shows only in the second message.
    EXPECT_TRUE(enchant_spell(0, 0, 1));
    EXPECT_THAT(scene.messages(), ElementsAre(HasSubstr("glows brightly!"), "The enchantment failed."));
}

TEST(Branding, TakesOnceAndKeepsAnEgoAndAnInscription) {
    Scene scene;
    object_type& weapon = scene.wear(dagger());
    weapon.name2 = EGO_BRAND_POIS;
    weapon.note = quark_add("old");
    // At 20 there is no room for the enchantment that comes with a brand, which lets the test tell
    // the brand's own effect from that of the enchantment.
    weapon.to_h = weapon.to_d = 20;

    // "/" turns from the pack to the equipment and "a" takes the weapon there, once for each of
    // the three calls. The poison brand is refused as the weapon already has that ego. The
    // unstable one takes and adds "!k" to the note, and any brand after that is turned away with
    // another message.
    scene.type("/a/a/a");
    EXPECT_FALSE(brand_weapon(BRAND_POISON));
    EXPECT_TRUE(brand_weapon(BRAND_UNSTABLE));
    EXPECT_FALSE(brand_weapon(BRAND_CHAOS));
    EXPECT_THAT(scene.messages(), ElementsAre("The Branding failed.", HasSubstr("seems very unstable now."),
                                              "You've already Branded this item."));
    EXPECT_EQ(weapon.name2, EGO_BRAND_POIS);
    EXPECT_EQ(inscription_of(weapon), "old !k"sv);

    // The new power holds although the enchantment had no room to take.
    update_stuff();
    EXPECT_TRUE(p_ptr->teleport);
}

TEST(Branding, TakesOnlyASingleOrdinaryMeleeWeaponWithoutTheBrand) {
    // The two rows with a blade of chaos differ in nothing but the brand, which shows that the
    // refusal comes from the pairing and not from the blade.
    const struct {
        std::string_view what;
        object_type (*weapon)();
        WeaponBrand brand;
        bool takes;
    } cases[] = {
        {"a plain dagger", [] { return dagger(); }, BRAND_CHAOS, true},
        {"a stack of two daggers", [] { return dagger(2); }, BRAND_CHAOS, false},
        {"an arrow", [] { return any_of_class(TVAL_ARROW); }, BRAND_CHAOS, false},
        {"a bow", [] { return any_of_class(TVAL_BOW); }, BRAND_CHAOS, false},
        {"a cursed dagger", [] { return cursed(dagger(), 0); }, BRAND_CHAOS, false},
        {"an artifact",
         [] {
             object_type blade = dagger();
             blade.art_name = quark_add("'Proof'");
             return blade;
         },
         BRAND_CHAOS, false},
        {"a blade of chaos, by chaos", chaos_blade, BRAND_CHAOS, false},
        {"a blade of chaos, by poison", chaos_blade, BRAND_POISON, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        Scene scene;
        const object_type& weapon = inventory[scene.give(row.weapon())];
        scene.type("a");
        EXPECT_EQ(brand_weapon(row.brand), row.takes);
        if (row.takes) {
            // The choice between two egos is enough because the rows that take use BRAND_CHAOS or
            // BRAND_POISON; a row with a third brand that takes would need its own ego here.
            EXPECT_EQ(weapon.name2, row.brand == BRAND_CHAOS ? EGO_CHAOTIC : EGO_BRAND_POIS)
                << "a weapon without an ego takes that of its brand";
            EXPECT_EQ(inscription_of(weapon), "!k"sv);
        } else {
            EXPECT_THAT(scene.messages(), ElementsAre("The Branding failed."));
        }
    }
}

TEST(Blessing, AnArtifactResistsTwoTimesInThreeAndLosesABonusOrTwo) {
    Scene scene;
    object_type& weapon = scene.wear(dagger());
    weapon.art_name = quark_add("'Proof'");
    Scene::reseed();
    // A third told from a quarter, of the blessings and of the resisted ones that took two points.
    const int BLESSINGS = trials_to_tell(1 / 3.0, 0.25);
    const int RESISTED = trials_to_tell(0.33, 0.25);
    int blessings = 0;
    int blessed = 0;
    int drops[3] = {};  // by points lost from +8
    // Runs until both samples are large enough. The second share is measured among the resisted
    // blessings alone, about two in three of the total, so a fixed number of rounds could leave it
    // short.
    for (; blessings < BLESSINGS || drops[1] + drops[2] < RESISTED; ++blessings) {
        weapon.art_flags3 = 0;
        weapon.to_h = 8;
        scene.type("/a");
        EXPECT_TRUE(bless_weapon());
        if (weapon.art_flags3 & OBJ_F3_BLESSED) {
            ++blessed;
            EXPECT_EQ(weapon.to_h, 8) << "a blessing that took costs nothing";
        } else {
            // Has to stop the test rather than merely record a failure, as the loss is used as an
            // index below: drops has three places, and a loss outside 0 to 2 would write past
            // them.
            ASSERT_THAT(8 - weapon.to_h, AllOf(Ge(1), Le(2))) << "points that a resisted blessing took";
            ++drops[8 - weapon.to_h];
        }
    }
    EXPECT_TRUE(share_near("blessings of an artifact that took", blessed, blessings, 1 / 3.0));
    EXPECT_TRUE(share_near("resisted blessings that took two points", drops[2], drops[1] + drops[2], 0.33));
}

TEST(Rustproofing, LeavesTheDamageOfACursedPieceButProtectsIt) {
    Scene scene;
    object_type corroded = cursed(robe(), 0);
    corroded.to_a = -2;
    const object_type& armour = inventory[scene.give(corroded)];
    scene.type("a");
    // The curse blocks the repair but not the protection: to_a stays at -2 while
    // OBJ_F3_IGNORE_ACID is set, and the call still returns true.
    EXPECT_TRUE(rustproof());
    EXPECT_EQ(armour.to_a, -2);
    EXPECT_TRUE(armour.art_flags3 & OBJ_F3_IGNORE_ACID);
    EXPECT_THAT(scene.messages(), ElementsAre(HasSubstr("now protected against corrosion.")));
}

TEST(Blessing, LiftsACurseUnlessItIsPermanent) {
    Scene scene;
    object_type& weapon = scene.wear(cursed(dagger(), OBJ_F3_PERMA_CURSE));
    scene.type("/a/a/a");
    bless_weapon();
    EXPECT_FALSE(weapon.art_flags3 & OBJ_F3_BLESSED);
    // Clears the permanent flag but leaves IDENT_CURSED in ident, so the weapon is still cursed,
    // now lightly. The second blessing can therefore lift the curse and bless in one go, which
    // gives two messages, and the third finds it blessed already. Three calls make four messages.
    weapon.art_flags3 = 0;
    bless_weapon();
    bless_weapon();
    EXPECT_FALSE(is_cursed(weapon));
    EXPECT_THAT(scene.messages(),
                ElementsAre(HasSubstr("The black aura on your "), HasSubstr("A malignant aura leaves your "),
                            HasSubstr(" shines!"), HasSubstr(" was blessed already.")));
}

TEST(Rustproofing, RestoresTheArmourClassAtOnce) {
    Scene scene;
    object_type corroded = robe();
    corroded.to_a = -2;
    scene.wear(corroded);
    const int before = p_ptr->to_a;
    scene.type("/g");
    EXPECT_TRUE(rustproof());
    update_stuff();
    // The robe goes from -2 to 0, so the player's total rises by 2. The total is recomputed by
    // update_stuff(), not by reading the armour afresh, which is why that call comes first.
    EXPECT_EQ(p_ptr->to_a, before + 2);
}

TEST(Recharging, AddsChargesUntilTheWholeStackExplodes) {
    Scene scene;
    object_type& wands = inventory[scene.give(any_of_class(TVAL_WAND, 3))];
    // One "a" for each of the two recharges.
    scene.type("aa");
    wands.pval = 0;
    wands.ident |= IDENT_EMPTY;
    recharge(30000);
    EXPECT_GE(wands.pval, 3);
    EXPECT_FALSE(wands.ident & IDENT_EMPTY) << "a recharged wand is no longer known to be empty";

    wands.pval = 30;
    recharge(60);
    // The reference wands must not be read from here on, since the stack it stood for is gone; the
    // count of the pack shows that all three went at once.
    EXPECT_EQ(inven_cnt, 0);
    EXPECT_THAT(scene.messages(), Contains("There is a bright flash of light."));
}

TEST(Recharging, ARodThatBackfiresWaitsLongerButNeverPastItsLimit) {
    Scene scene;
    object_type& rod = inventory[scene.give(any_of_class(TVAL_ROD))];
    // A rod keeps its waiting time in pval. A backfire lengthens 100 to 400, but leaves 20000 as
    // it is: merely doubling that would pass 32767, the most that an s16b can hold.
    for (const auto& [before, after] : {std::pair{100, 400}, {20000, 20000}}) {
        rod.pval = static_cast<s16b>(before);
        scene.type("a");
        recharge(-1000);  // too weak to take, ever
        EXPECT_EQ(rod.pval, after) << "the time left after a backfire from " << before;
    }
    EXPECT_THAT(scene.messages(), Contains("The recharge backfires, draining the rod further!"));

    // One that takes cuts the time by the strength times 2d4.
    kind_of(rod).level = 0;
    rod.pval = 1000;
    scene.type("a");
    Scene::reseed();
    recharge(100);  // backfires 1 time in 40
    // 2d4 gives 2 to 8, so a strength of 100 takes off between 200 and 800, which leaves 800 down
    // to 200 of the 1000.
    EXPECT_THAT(rod.pval, AllOf(Ge(200), Le(800))) << "the time left after a recharge of 100 from 1000";
}

TEST(Recharging, AWandFullOfChargesIsSureToExplode) {
    Scene scene;
    for (int i = 0; i < 5; ++i) {
        object_type wand = any_of_class(TVAL_WAND);
        kind_of(wand).level = 10;
        // The sum comes to -10, and integer division by 15 turns that into 0. Each round ends with
        // an empty pack, so the next wand is again item "a".
        wand.pval = 20;  // (100 - 10 - 10 * 20 + 100) / 15 leaves no chance
        scene.give(wand);
        scene.type("a");
        recharge(100);
        EXPECT_EQ(inven_cnt, 0) << "a wand of 20 charges, recharged with strength 100";
    }
}

TEST(Alchemy, PaysHalfTheValueForWhatWasConfirmedAndFailsOnAnArtifact) {
    Scene scene;
    object_type& stack = inventory[scene.give(dagger(5))];
    // Halved for a single dagger before multiplying, as the payment is: at a value of 21 each,
    // three would bring 3 * 10 = 30 and not 31.
    const int each = object_value_real(stack) / 2;
    // Both runs choose item "a", enter 3 as the number and press Return. The answer "n" calls it
    // off and returns false with the stack untouched; "y" goes through and leaves 2 of the 5.
    scene.type(
        "a3\rn"
        "a3\ry");
    EXPECT_FALSE(alchemy());
    EXPECT_TRUE(alchemy());
    EXPECT_EQ(p_ptr->au, 3 * each);
    EXPECT_EQ(stack.number, 2);

    stack.art_name = quark_add("'Proof'");
    scene.type("a1\ry");
    EXPECT_FALSE(alchemy());
    // The failed attempt costs nothing but does teach something: the stack keeps its number and
    // gains the note "special".
    EXPECT_EQ(inscription_of(stack), "special"sv);
    EXPECT_EQ(stack.number, 2);
}

TEST(Phlogiston, HalfFillsALanternUpToTheBrim) {
    Scene scene;
    object_type& lantern = scene.wear(Scene::make(TVAL_LITE, SVAL_LITE_LANTERN));
    lantern.pval = 1000;
    // Adds 7500 turns of fuel to the 1000. The second call would go past the brim by the same step
    // and is held at FUEL_LANTERN. No key is queued, as the worn light is found without asking.
    phlogiston();
    EXPECT_EQ(lantern.pval, 8500);
    phlogiston();
    EXPECT_EQ(lantern.pval, FUEL_LANTERN);
}

TEST(Phlogiston, FillsOnlyWhatBurnsFuelAndNoFurtherThanItHolds) {
    const struct {
        std::string_view what;
        int sval;
        int before, after;
        std::vector<std::string> said;
    } cases[] = {
        {"a torch nearly full",
         SVAL_LITE_TORCH,
         FUEL_TORCH - 1,
         FUEL_TORCH,
         {"You add phlogiston to your light item.", "Your light item is full."}},
        {"a full lantern",
         SVAL_LITE_LANTERN,
         FUEL_LANTERN,
         FUEL_LANTERN,
         {"No more phlogiston can be put in this item."}},
        {"a light that burns nothing",
         SVAL_LITE_ETERNAL,
         0,
         0,
         {"You are not wielding anything which uses phlogiston."}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        Scene scene;
        object_type& light = scene.wear(Scene::make(TVAL_LITE, row.sval));
        light.pval = static_cast<s16b>(row.before);
        // Throws away whatever was said while the light was put on, so that the comparison below
        // sees only the words of phlogiston().
        scene.messages();
        phlogiston();
        EXPECT_EQ(light.pval, row.after);
        EXPECT_EQ(scene.messages(), row.said);
    }
}

TEST(SelfKnowledge, PagesThroughPowersMutationsAndEquipment) {
    Scene scene;
    scene.become(RACE_GNOME, CLASS_WARRIOR, 5);
    scene.wear(dagger());
    // The brand sits on the robe, yet it is reported for the weapon, because a brand on any worn
    // piece serves the blows. The dagger is needed for the line to appear at all.
    scene.wear(robe()).art_flags1 = OBJ_F1_BRAND_FIRE | OBJ_F1_ALL_STATS;
    p_ptr->muta3 = ~0U;
    p_ptr->oppose_pois = 5;
    const std::string map = scene.screen();

    // One key for each pause, the "-- more --" between pages and the prompt at the end.
    scene.type("  ");
    self_knowledge();
    for (const char* text :
         {"You can teleport, range 6.", "You have metal bones (+10% hit points).", "-- more --",
          "You are resistant to poison.", "All of your stats are affected by equipment.",
          "Your weapon burns your foes.", "[Press any key to continue]"}) {
        EXPECT_TRUE(scene.terminal.has_shown(text)) << text;
    }
    // When all stats are affected, one summary line replaces the lines for the single stats.
    EXPECT_FALSE(scene.terminal.has_shown("Your strength is affected"));
    // The pages must be taken down again and the map put back exactly. This is also why the texts
    // are looked up with has_shown(), which covers what is no longer on the screen.
    EXPECT_EQ(scene.screen(), map);
}

TEST(SelfKnowledge, EachLineStandsForWhatHoldsNow) {
    // Gives a scene one piece of gear that carries the flags and nothing else of note, so that a
    // line in the report can be traced to those flags.
    const auto wear_ring = [](Scene& scene, ObjectFlags flags) { scene.wear(make_gear({.flags = flags})); };
    const struct {
        std::string_view what;
        // A std::function and not a plain pointer, because several rows capture wear_ring. They
        // hold it by reference, so it has to be declared before the table and outlive it.
        std::function<void(Scene&)> prepare;
        std::vector<std::string_view> shown, hidden;
    } cases[] = {
        {"a Mindflayer of level 14",
         [](Scene& scene) { scene.become(RACE_MINDFLAYER, CLASS_WARRIOR, 14); },
         {},
         {"You can mind blast"}},
        {"a Mindflayer of level 15",
         [](Scene& scene) { scene.become(RACE_MINDFLAYER, CLASS_WARRIOR, 15); },
         {"You can mind blast your enemies, dam 30."},
         {}},
        {"immunity above resistance",
         [&](Scene& scene) { wear_ring(scene, {.flags2 = OBJ_F2_IM_FIRE | OBJ_F2_RES_FIRE}); },
         {"You are completely immune to fire."},
         {"You resist fire exceptionally well.", "You are resistant to fire."}},
        {"a lasting resistance and a passing one together",
         [&](Scene& scene) {
             wear_ring(scene, {.flags2 = OBJ_F2_RES_COLD});
             p_ptr->oppose_cold = 5;
         },
         {"You resist cold exceptionally well."},
         {"You are resistant to cold."}},
        {"a passing state", [](Scene&) { p_ptr->hero = 5; }, {"You feel heroic."}, {}},
        {"a high resistance",
         [&](Scene& scene) { wear_ring(scene, {.flags2 = OBJ_F2_RES_NETHER}); },
         {"You are resistant to nether forces."},
         {}},
        {"a passing resistance alone",
         [](Scene&) { p_ptr->oppose_acid = 5; },
         {"You are resistant to acid."},
         {}},
        {"every sustain",
         [&](Scene& scene) { wear_ring(scene, {.flags2 = OBJ_F2_ALL_SUSTAINS}); },
         {"All of your attributes are sustained."},
         {"Your strength is sustained."}},
        {"every sustain but charisma",
         [&](Scene& scene) { wear_ring(scene, {.flags2 = OBJ_F2_ALL_SUSTAINS & ~OBJ_F2_SUST_CHR}); },
         {"Your strength is sustained.", "Your dexterity is sustained."},
         {"All of your attributes are sustained.", "Your charisma is sustained."}},
        {"equipment that changes every stat but charisma",
         [&](Scene& scene) { wear_ring(scene, {.flags1 = OBJ_F1_ALL_STATS & ~OBJ_F1_CHR}); },
         {"Your strength is affected by your equipment."},
         {"All of your stats are affected by equipment.", "Your charisma is affected by your equipment."}},
        {"a branding ring and no weapon",
         [&](Scene& scene) { wear_ring(scene, {.flags1 = OBJ_F1_BRAND_FIRE}); },
         {},
         {"Your weapon burns your foes."}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        Scene scene;
        row.prepare(scene);
        // Turns the race, level and equipment set up by prepare() into the player's current
        // powers, which the report reads; without it the worn flags might not count yet.
        update_stuff();
        scene.type("    ");
        self_knowledge();
        for (const std::string_view text : row.shown) EXPECT_TRUE(scene.terminal.has_shown(text)) << text;
        // The hidden texts matter as much as the shown ones: they catch a weaker line printed
        // beside the stronger that should replace it, such as plain resistance next to immunity,
        // or a single sustain next to the summary.
        for (const std::string_view text : row.hidden) EXPECT_FALSE(scene.terminal.has_shown(text)) << text;
    }
}

}  // namespace
}  // namespace tolvern
