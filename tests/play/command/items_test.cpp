/*
 * Plays the item commands by keys and checks what they leave behind: the pack, the worn slots, the
 * messages and the energy spent. A test builds a Scene, places objects with give (pack), wear
 * (equipment) or put (floor), and hands press a string of keys holding commands, item letters and
 * answers to prompts. The objects, the player and the options are globals, so a test changes them
 * after its Scene is built and reads the results straight from them. The energy that press returns
 * tells a full turn (100) from half a turn (50) and from a refusal (0).
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/format.hpp"
#include "base/quark.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/mutations.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/object_flags.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/player/bonuses.hpp"
#include "support/outfit.hpp"
#include "support/props.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using namespace std::string_view_literals;

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

TEST(Wielding, TakesOneFromTheFloorAndPutsTheOldWeaponInThePack) {
    Scene scene;
    // The bonus of 5 marks the worn dagger, so that it can be told from the two on the floor once
    // it lies in the pack.
    scene.wear(dagger()).to_d = 5;
    scene.put(player_grid(), dagger(2));
    EXPECT_EQ(scene.press("w-"), 100);
    EXPECT_THAT(scene.messages(), Contains(StartsWith("You are wielding ")));
    EXPECT_EQ(inventory[0].to_d, 5);
    EXPECT_EQ(inventory[INVEN_WIELD].number, 1);
    EXPECT_EQ(o_list[cave[py][px].o_idx].number, 1);
    // One dagger in the hand and one in the pack make up the load; the one left on the floor must
    // not be counted.
    EXPECT_EQ(total_weight, 2 * dagger().weight);
    EXPECT_EQ(equip_cnt, 1);

    EXPECT_EQ(scene.press("ta"), 50);
    EXPECT_EQ(equip_cnt, 0);
}

TEST(Wielding, ACurseHoldsFast) {
    Scene scene;
    object_type trap = dagger(2);
    // The test sets only this flag and no IDENT_CURSED; it is wielding the dagger that must bring
    // the curse out.
    trap.art_flags3 = OBJ_F3_AUTO_CURSE;
    scene.give(trap);
    scene.press("wa");
    EXPECT_THAT(scene.messages(), Contains("Oops! It feels deathly cold!"));
    EXPECT_NE(inventory[INVEN_WIELD].ident & IDENT_SENSE, 0) << "a curse felt is a curse known";

    // Three tries in a row: take off, drop from the equipment (the slash switches to it), and
    // wield over the held weapon. The last needs a dagger still in the pack, which is why the
    // stack began with two. Each gives one message, and none costs energy.
    EXPECT_EQ(scene.press("tad/awa"), 0);
    EXPECT_THAT(scene.messages(), ElementsAre("Hmmm, it seems to be cursed.", "Hmmm, it seems to be cursed.",
                                              EndsWith("appears to be cursed.")));
}

TEST(Wielding, ASecondRingGoesOnTheLeftHandAndTheFirstStaysOn) {
    Scene scene;
    // Different bonuses let the checks tell which ring sits on which hand.
    for (const int to_a : {1, 2}) {
        object_type ring = make_gear({.tval = TVAL_RING, .to_a = to_a});
        scene.give(ring);
    }
    scene.press("wa");
    ASSERT_EQ(inventory[INVEN_RIGHT].to_a, 1) << "the first ring goes on the right hand";
    // The pack closes up once the first ring is worn, so the letter a now means the second ring.
    scene.press("wa");
    EXPECT_EQ(inventory[INVEN_RIGHT].to_a, 1) << "the first ring stays on the right hand";
    EXPECT_EQ(inventory[INVEN_LEFT].to_a, 2) << "the second ring goes on the free left hand";
    EXPECT_EQ(inven_cnt, 0) << "neither ring is back in the pack";
    EXPECT_EQ(equip_cnt, 2);
}

TEST(Wielding, OnlyWhatCanBeWornIsOffered) {
    Scene scene;
    scene.give(Scene::make(TVAL_SPIKE, 0));
    EXPECT_EQ(scene.press("w\033"), 0);
    EXPECT_THAT(scene.messages(), Contains("You have nothing you can wear or wield."));
}

// The question needs two things: the option on, and a curse the player can know of, be it
// identified, sensed, or of an aware kind that is known at sight. With either missing, the weapon
// is wielded unasked.
TEST(Wielding, AKnownCurseIsQuestionedOnlyWithWearConfirm) {
    const struct {
        std::string_view weapon;
        byte_hack ident;
        bool easy_know, confirm, asked;
    } cases[] = {
        {"a cursed weapon identified", IDENT_CURSED | IDENT_KNOWN, false, true, true},
        {"a cursed weapon sensed", IDENT_CURSED | IDENT_SENSE, false, true, true},
        {"a cursed weapon of a kind known at sight", IDENT_CURSED, true, true, true},
        {"a cursed weapon not yet known", IDENT_CURSED, false, true, false},
        {"a cursed weapon identified, without wear_confirm", IDENT_CURSED | IDENT_KNOWN, false, false, false},
        {"a weapon identified and not cursed", IDENT_KNOWN, false, true, false},
    };
    for (const auto& c : cases) {
        Scene scene;
        object_type weapon = dagger();
        weapon.ident = c.ident;
        // These two fields belong to the kind, not to this one dagger, so each case writes both
        // and leaves nothing to what an earlier case set.
        kind_of(weapon).easy_know = c.easy_know;
        kind_of(weapon).aware = true;
        scene.give(weapon);
        wear_confirm = c.confirm;
        // Escape declines the question if it comes, which keeps the turn; if none comes, the
        // weapon is already in hand and the turn is spent.
        const int energy = scene.press("wa\033");
        EXPECT_EQ(scene.terminal.has_shown("Really use the "), c.asked) << c.weapon;
        EXPECT_EQ(energy, c.asked ? 0 : 100) << c.weapon << ": the turn, " << (c.asked ? "kept" : "spent");
    }
}

TEST(Wielding, TheBonusesOfWhatIsPutOnCountAtOnce) {
    Scene scene;
    object_type ring = make_gear({.tval = TVAL_RING, .to_a = 7});
    // The check reads the bonus as displayed to the player, so the ring must be one whose bonus he
    // knows.
    ring.ident |= IDENT_KNOWN;
    scene.put(player_grid(), ring);
    // Only the difference is compared, so whatever armour the player starts with does not matter.
    const int before = p_ptr->dis_to_a;
    scene.press("w-");
    EXPECT_EQ(p_ptr->dis_to_a - before, 7)
        << "the armour shown just after putting on a ring of [+7] from the floor";
}

TEST(ItemLists, TheHeaderGivesTheLoadAsAShareOfHalfTheWeightLimit) {
    const struct {
        std::string_view keys;
        bool worn;
        int share;  // of half the weight limit, in percent
        std::string_view header;
    } cases[] = {
        {"i\033", false, 100, "Inventory: carrying "},
        {"i\033", false, 50, "Inventory: carrying "},
        {"e\033", true, 25, "Equipment: carrying "},
    };
    for (const auto& c : cases) {
        Scene scene;
        object_type load = dagger();
        // A share of 100 is half the weight limit, not the whole of it: with a limit of 3000, a
        // share of 50 gives a load of 750.
        load.weight = static_cast<s16b>(weight_limit() / 2 * c.share / 100);
        if (c.worn) {
            scene.wear(load);
        } else {
            scene.give(load);
        }
        scene.press(c.keys);
        // Weights are kept in tenths of a pound, so a load of 754 must read as 75.4 pounds.
        const std::string header = format("%s%d.%d pounds (%d%% of capacity).", c.header, load.weight / 10,
                                          load.weight % 10, c.share);
        EXPECT_TRUE(scene.terminal.has_shown(header)) << c.keys;
    }
}

TEST(ItemLists, TheKeyThatEndsTheListIsTheNextCommand) {
    Scene scene;
    scene.give(dagger(3));
    // The d closes the list and at once begins a drop: item a, two of them. Dropping costs half a
    // turn and leaves one dagger of three.
    EXPECT_EQ(scene.press("ida2\r"), 50);
    EXPECT_TRUE(scene.terminal.has_shown("Inventory: carrying "));
    EXPECT_EQ(inventory[0].number, 1);
}

TEST(Destroying, AsksAboutTheChosenNumberUnlessCounted) {
    Scene scene;
    scene.give(dagger(5));
    // The number is typed at the prompt, so the question names 3; the n then leaves all five
    // daggers and the turn.
    EXPECT_EQ(scene.press("ka3\rn"), 0);
    EXPECT_TRUE(scene.terminal.has_shown("Really destroy 3 "));
    // A count typed ahead of the command, begun with 0, stands for both the number and the
    // consent: no answer is in the keys, and 5 - 3 leaves 2.
    EXPECT_EQ(scene.press("03ka"), 100);
    EXPECT_EQ(inventory[0].number, 2);
}

TEST(Destroying, AWorthlessObjectGoesUnaskedOnlyWithAutoDestroy) {
    Scene scene;
    object_type junk = dagger(2);
    // The price is a property of the kind; together with the identification below it makes the
    // daggers count as worthless.
    kind_of(junk).cost = 0;
    junk.ident |= IDENT_KNOWN;
    scene.give(junk);
    auto_destroy = false;
    EXPECT_EQ(scene.press("ka1\rn"), 0);
    EXPECT_TRUE(scene.terminal.has_shown("Really destroy ")) << "without the option, the question comes";
    auto_destroy = true;
    // The keys hold no answer, so a question would leave the command unfinished. The earlier n
    // kept both daggers, hence 2 - 1 leaves 1.
    EXPECT_EQ(scene.press("ka1\r"), 100) << "with it, none";
    EXPECT_EQ(inventory[0].number, 1);
}

// The mucous holds when 0..49 rolls above the strength itself (not its index in the tables): a strength
// of 18/20 counts as 38.
TEST(TakingOff, StickyMucousHoldsTheItemAgainstAWeakArm) {
    // Traced through the rolls: a strength of 3 is beaten by 4 to 49, 46 values of 50; 38 is
    // beaten by 39 to 49, 11 values; 68 lies above every roll.
    const struct {
        int strength;
        double held;  // the share of tries in which it holds
    } cases[] = {
        {3, 46 / 50.0},
        {18 + 20, 11 / 50.0},
        {18 + 50, 0.0},
    };
    Scene scene;
    add_mutation(MUTA4_STICKY_MUCOUS);
    for (const auto& [strength, share] : cases) {
        SCOPED_TRACE("a strength of " + std::to_string(strength));
        set_stat(STAT_STR, strength);
        // Each case starts from the same seed, so its count does not depend on the cases before
        // it.
        Scene::reseed();
        constexpr int TRIES = 200;
        int held = 0;
        for (int i = 0; i < TRIES; ++i) {
            // The dagger may be in the pack or still in the hand after the last try; clearing both
            // gives every try the same start.
            take_everything_away();
            scene.wear(dagger());
            EXPECT_EQ(scene.press("ta"), 50);
            // An index of 0 marks an empty slot, so a dagger still there was held. The try costs
            // half a turn either way.
            held += inventory[INVEN_WIELD].k_idx != 0;
        }
        EXPECT_TRUE(
            share_near("tries to take off the weapon in which the mucous held it", held, TRIES, share));
        // The message is expected at a strength of 68 too, where nothing is held: it tells of the
        // mucous, not of a failure.
        EXPECT_THAT(scene.messages(), testing::Contains("It is coated with your sticky mucous..."));
    }
}

TEST(Destroying, AnArtifactResistsAndIsMarked) {
    Scene scene;
    object_type artifact = dagger();
    // A name of its own is what turns the plain dagger into an artifact here.
    artifact.art_name = quark_add("'Pin'");
    scene.give(artifact);
    // Even with the y the dagger stays and the turn is kept; the inscription is the only trace of
    // the try.
    EXPECT_EQ(scene.press("kay"), 0);
    EXPECT_EQ(inscription_of(inventory[0]), "special"sv);
}

TEST(Destroying, AWarriorLearnsFromFoundBooksOnly) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 10);
    object_type book = Scene::make(TVAL_CHAOS_BOOK, 0);
    kind_of(book).cost = 270;
    const int before = p_ptr->exp;
    scene.give(book);
    scene.press("kay");
    // The second book is the same but for the mark of having come from a store. Both are
    // destroyed, yet the experience rises by the 50 points of the first alone.
    book.ident |= IDENT_STORE;
    scene.give(book);
    scene.press("kay");
    EXPECT_EQ(p_ptr->exp, before + 50);
    EXPECT_EQ(inven_cnt, 0);
}

TEST(Destroying, AWarriorLearnsFromEveryBookOfAStack) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 10);
    object_type book = Scene::make(TVAL_CHAOS_BOOK, 0, 4);
    kind_of(book).cost = 270;
    scene.give(book);
    const int before = p_ptr->exp;
    // The count spares both prompts; three of the four books go in one command, and the lesson
    // must be counted for each of them.
    scene.press("03ka");
    EXPECT_EQ(inventory[0].number, 1);
    // A book worth 270 gold teaches 5 points a level: 50 at level 10, for each of the three.
    EXPECT_EQ(p_ptr->exp - before, 150) << "the experience of three books destroyed at once";
}

// Being identified is not enough to be told anything; IDENT_FULLY is needed, and even then a plain
// dagger has nothing to tell. Looking costs no energy.
TEST(Observing, TellsOnlyOfWhatIsFullyKnown) {
    const struct {
        std::string_view kind;
        byte_hack ident;
        std::string_view told;
    } cases[] = {
        {"a dagger not fully known", IDENT_KNOWN, "You have no special knowledge about that item."},
        {"a plain dagger fully known", IDENT_KNOWN | IDENT_FULLY, "You see nothing special."},
    };
    for (const auto& c : cases) {
        Scene scene;
        object_type plain = dagger();
        plain.ident = c.ident;
        scene.give(plain);
        EXPECT_EQ(scene.press("Ia"), 0) << c.kind;
        EXPECT_THAT(scene.messages(), Contains(c.told)) << c.kind;
    }
}

TEST(Inscribing, TheEditStartsFromTheOldInscription) {
    Scene scene;
    scene.give(dagger());
    scene.press("{aspare\r");
    // Return comes with nothing typed, so the text that remains is the one the prompt offered.
    scene.press("{a\r");
    EXPECT_TRUE(scene.terminal.has_shown("Inscription: spare"));
    EXPECT_EQ(inscription_of(inventory[0]), "spare"sv);
}

TEST(Inscribing, RemovingAnInscriptionLetsTheStacksMeet) {
    Scene scene;
    object_type known = dagger();
    known.ident |= IDENT_KNOWN;
    // The daggers are alike but for their inscriptions, and two different inscriptions keep them
    // in two slots.
    for (const std::string_view text : {"spare", "keep"}) {
        known.note = static_cast<u16b>(quark_add(text));
        scene.give(known);
    }
    ASSERT_EQ(inven_cnt, 2);
    // Only one of the two loses its inscription: a bare dagger joins an inscribed one.
    scene.press("}a");
    EXPECT_EQ(inven_cnt, 1) << "the daggers are one stack again";
    // Whatever inscription the merged stack still bears goes with the first removal, so the second
    // must find none. Neither costs energy.
    EXPECT_EQ(scene.press("}a}a"), 0);
    EXPECT_EQ(scene.messages().back(), "That item had no inscription to remove.");
}

TEST(Inscribing, EscapeKeepsTheOldInscription) {
    Scene scene;
    scene.give(dagger());
    scene.press("{aspare\r");
    // What is typed before Escape is thrown away, and the old text stays.
    scene.press("{anew\033");
    EXPECT_EQ(inscription_of(inventory[0]), "spare"sv);
    scene.press("}a");
    EXPECT_EQ(inventory[0].note, 0);
}

TEST(Refuelling, FillsALightUpToItsCapacity) {
    const struct {
        // A light takes the sum up to its capacity: 14000 + 7500 is cut to 15000, and 4000 + 2000
        // to 5000. Below the capacity a torch gains 5 more than the sum: 1000 + 2000 gives 3005.
        int sval, before, fuel, after;
        std::string_view message;
    } cases[] = {
        {SVAL_LITE_LANTERN, 14000, 7500, 15000, "Your lamp is full."},
        {SVAL_LITE_TORCH, 4000, 2000, 5000, "Your torch is fully fueled."},
        {SVAL_LITE_TORCH, 1000, 2000, 3005, "Your torch glows more brightly."},
    };
    Scene scene;
    // A reference to the worn slot itself: the loop changes the light in use by assigning to it.
    object_type& light = scene.wear(Scene::make(TVAL_LITE, SVAL_LITE_TORCH));
    for (const auto& c : cases) {
        light = Scene::make(TVAL_LITE, c.sval);
        light.pval = c.fuel;
        // The order matters: the pack gets the light while it holds the fuel to be poured, and
        // only then is the worn one set to its own level.
        scene.give(light);
        light.pval = c.before;
        EXPECT_EQ(scene.press("Fa"), 50);
        EXPECT_EQ(light.pval, c.after);
        EXPECT_THAT(scene.messages(), Contains(c.message));
        EXPECT_EQ(inven_cnt, 0);
    }
}

}  // namespace
}  // namespace tolvern
