/*
 * Tests the making of objects: which kind is drawn, what magic, ego type or artifact it receives,
 * and how random artifacts get their powers, bias and name. Many tests set up a depth, a kind or a
 * table, call the maker many times and compare a count with a chance worked out by hand; others
 * hold each result to a rule. What the maker reads and writes is global, such as dun_level,
 * object_level, rating, artifact_bias and the kind, artifact and ego records. These carry over
 * from one object to the next, so loops reset them where it matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.hpp"
#include "base/quark.hpp"
#include "base/scoped.hpp"
#include "model/activation.hpp"
#include "model/allocation.hpp"
#include "model/artifact.hpp"
#include "model/ego_item.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/object.hpp"
#include "model/object_list.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/potions.hpp"
#include "rules/display/item_details.hpp"
#include "rules/object/artifact_activation.hpp"
#include "rules/object/artifact_powers.hpp"
#include "rules/object/description.hpp"
#include "rules/object/flags.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/magic.hpp"
#include "rules/object/make.hpp"
#include "rules/object/pool.hpp"
#include "rules/object/random_artifact.hpp"
#include "rules/object/value.hpp"
#include "support/bias_names.hpp"
#include "support/outfit.hpp"
#include "support/props.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using namespace testing;

// Takes a copy, so that making the object known here doesn't touch the caller's. Identification
// comes first because the name, worth and details checked below are to be those of a known object.
void expect_sound(object_type object) {
    object_known(object);
    const std::string name = object_full_name(object);
    SCOPED_TRACE(name);

    // Kind names are templates such as "& Dagger~". A mark left in the finished name means that
    // the description failed to replace it.
    EXPECT_THAT(name, Not(ContainsRegex("[~#]|& |nothing\\)")));
    EXPECT_THAT(int{object.number}, AllOf(Ge(1), Lt(MAX_STACK_SIZE)));
    EXPECT_GE(object_value(object), 0);
    // A fixed artifact, an ego item and a random artifact exclude one another. The sum counts how
    // many of the three hold, and may be 0 or 1.
    EXPECT_LE((object.name1 != 0) + (object.name2 != 0) + (object.art_name != 0), 1);
    EXPECT_TRUE(object.name2 == 0 || e_info[object.name2].name != 0);
    EXPECT_THAT(identify_fully_aux2(object), Each(Not(IsEmpty())));
}

TEST(Making, EveryDepthAndQualityGivesSoundObjects) {
    Scene scene;
    std::set<int> egos;
    std::set<int> artifacts;
    int random_artifacts = 0;

    for (int depth = 0; depth <= DUN_LEVEL_MAX; ++depth) {
        dun_level = object_level = depth;
        for (int i = 0; i < 240; ++i) {
            // Of the 240 objects at each depth a quarter are of any quality, a quarter good and
            // half great, which brings in enough ego types and artifacts for the counts at the
            // end.
            const Quality quality = i % 4 == 0 ? QUALITY_ANY : i % 4 == 1 ? QUALITY_GOOD : QUALITY_GREAT;
            const std::optional<object_type> object = make_object(quality);
            ASSERT_TRUE(object);
            expect_sound(*object);

            egos.insert(object->name2);
            random_artifacts += object->art_name != 0;
            // insert reports whether the index is new, so a fixed artifact made a second time
            // fails at once. This relies on cur_num keeping its value from depth to depth; nothing
            // in the loop resets it.
            EXPECT_TRUE(object->name1 == 0 || artifacts.insert(object->name1).second) << "made twice";
        }
        const object_type gold = make_gold();
        EXPECT_EQ(gold.tval, TVAL_GOLD);
        EXPECT_GT(gold.pval, 0);
    }

    for (int ego = 1; ego < EGO_SHATTERED; ++ego) {
        // Works both ways: an ego type with a name must have turned up, and a record without one
        // must not. Those from EGO_SHATTERED on are left out of the check.
        EXPECT_EQ(egos.contains(ego), e_info[ego].name != 0)
            << "ego type " << ego << " \"" << ego_name(e_info[ego]) << "\"";
    }
    EXPECT_GT(artifacts.size(), 60U);
    EXPECT_GT(random_artifacts, 100);
    EXPECT_THAT(scene.messages(), IsEmpty());
}

TEST(Making, KindsComeNowAndThenFromFarBelowAndGoodOnesAreGood) {
    Scene scene;
    dun_level = object_level = 1;
    Scene::reseed();
    constexpr int DRAWS = 600;
    int from_below = 0;
    // At level 1 a kind deeper than 5 comes from a boosted draw. One in twelve of 600 would be 50,
    // and the bounds of more than 0 and less than 100 leave room for chance and for boosts that
    // still end in a shallow kind.
    for (int i = 0; i < DRAWS; ++i) from_below += k_info[get_obj_num(1)].level > 5 ? 1 : 0;
    EXPECT_THAT(from_below, AllOf(Gt(0), Lt(DRAWS / 6)))
        << "about one kind in twelve is drawn from deeper down";

    // Gives the dagger's kind a penalty, so that a good making has to pass it over. This makes
    // sure that the check of to_h and to_d below has something to catch.
    kind_of(dagger()).to_h = -5;
    for (int i = 0; i < 200; ++i) {
        const std::optional<object_type> object = make_object(QUALITY_GOOD);
        ASSERT_TRUE(object);
        const int tval = object->tval;
        ASSERT_TRUE(is_weapon(tval) || is_armor(tval) || is_jewel(tval) || is_book(tval))
            << object_name(*object) << " is no good object";
        ASSERT_NE(tval, TVAL_SHOT) << "shots are never good enough";
        if (is_weapon(tval)) {
            ASSERT_TRUE(kind_of(*object).to_h >= 0 && kind_of(*object).to_d >= 0)
                << object_name(*object) << ": a good weapon is of a kind without penalties";
        }
    }
}

TEST(Making, AKindIsTheDeepestOfOneTwoOrThreeDrawsAndNowAndThenFromFarBelow) {
    Scene scene;
    // Two kinds as likely as each other, a shallow one and one deeper down.
    const auto share_of_deep = [](int level, int deep_level, int draws) {
        // Kind 1 has level 0 and kind 2 the level asked for, with equal weights, so a single draw
        // gives either one half the time when both are in reach.
        const Scoped kinds{alloc_kind_table, std::vector<alloc_entry>{{1, 0, 100, 100, 100}}};
        alloc_kind_table.push_back({2, static_cast<byte_hack>(deep_level), 100, 100, 100});
        Scene::reseed();
        int deep = 0;
        for (int i = 0; i < draws; ++i) deep += get_obj_num(level) == 2;
        return deep;
    };
    // The deeper of a second draw in six of ten, and of a third in one of ten.
    const double deepest_of_draws = 1 - (0.4 * 0.5 + 0.5 * 0.25 + 0.1 * 0.125);

    constexpr int WITHIN_REACH = 50000;
    EXPECT_TRUE(share_near("deep kinds drawn at their own level", share_of_deep(20, 20, WITHIN_REACH),
                           WITHIN_REACH, deepest_of_draws));

    // One time in twelve the level becomes 1 + 10 x 128 / (1..128), which reaches 20 for 1..67.
    int reaching = 0;
    for (int roll = 1; roll <= DUN_LEVEL_MAX + 1; ++roll)
        reaching += 1 + 10 * (DUN_LEVEL_MAX + 1) / roll >= 20;
    constexpr int BELOW = 10000;
    // The three chances multiply: 0.6625 x 67/128 / 12 is about 0.029, or some 289 of the 10000
    // draws. Without the boost a kind of level 20 is out of reach at level 10.
    EXPECT_TRUE(share_near("kinds of level 20 drawn at level 10", share_of_deep(10, 20, BELOW), BELOW,
                           deepest_of_draws * reaching / (DUN_LEVEL_MAX + 1) / 12));
    // A boosted level would be at least 11 and so reach the kind. No deep draw in 2000 therefore
    // shows that the boost itself is left out at level 0.
    EXPECT_EQ(share_of_deep(0, 1, 2000), 0) << "at level 0 a kind of level 1 is never drawn";
}

// A kind of its own, in an unused record, which no shipped artifact is made of.
int kind_of_its_own(int sval, int level) {
    // Looks for the first record without a name. The copied dagger record has one, so it counts as
    // used and the next call finds another. The table must still have a free record when this is
    // called.
    int k_idx = 1;
    while (k_info[k_idx].name != 0) ++k_idx;
    k_info[k_idx] = kind_of(dagger());
    k_info[k_idx].sval = static_cast<byte_hack>(sval);
    k_info[k_idx].level = static_cast<byte_hack>(level);
    return k_idx;
}

// An artifact of that kind, at `a_idx`.
void artifact_of(int a_idx, int k_idx, int level, int rarity) {
    // Replaces the whole record, so the fields not listed fall back to their defaults, cur_num
    // among them. That makes the artifact unmade again, and a caller that wants another count or
    // cost has to set it after this call.
    a_info[a_idx] = {.name = 1,
                     .tval = k_info[k_idx].tval,
                     .sval = k_info[k_idx].sval,
                     .cost = 1000,
                     .level = static_cast<byte_hack>(level),
                     .rarity = static_cast<byte_hack>(rarity)};
}

TEST(Making, AnArtifactTurnsUpByItsRarityAndSeldomerTheDeeperItLies) {
    Scene scene;
    const Scoped artifacts{a_info, a_info};
    const Scoped kinds{k_info, k_info};
    dun_level = object_level = 10;
    const int k_idx = kind_of_its_own(200, 1);

    // A great object gets four tries at an ordinary artifact of its kind.
    struct Case {
        std::string_view artifact;
        int level;
        int rarity;
        int made_before;
        double chance;  // of each try
    };
    // A deeper artifact has to pass 1 in twice the levels it is too deep, then 1 in its rarity.
    // For 5 levels and rarity 2 that is 1/10 x 1/2 = 1/20 at each try, and 1 - 0.95^4, about
    // 0.185, over the four tries.
    const Case cases[] = {
        {"of the level, one in 2", 10, 2, 0, 1.0 / 2},
        {"2 levels deeper, one in 1", 12, 1, 0, 1.0 / (2 * 2)},
        {"5 levels deeper, one in 2", 15, 2, 0, 1.0 / (2 * 5) / 2},
        {"of the level, one in 1, made before", 10, 1, 1, 0},
    };
    for (const Case& row : cases) {
        Scene::reseed();
        constexpr int TRIALS = 600;
        int made = 0;
        for (int i = 0; i < TRIALS; ++i) {
            // Renewed for each trial, because an artifact that has been made isn't made again:
            // without this the count would stop at 1. The count of earlier makings is set
            // afterwards, since renewing the record wipes it.
            artifact_of(ART_FIRST_NORMAL, k_idx, row.level, row.rarity);
            a_info[ART_FIRST_NORMAL].cur_num = static_cast<byte_hack>(row.made_before);
            object_type object = object_prep(k_idx);
            apply_magic(object, dun_level, FixedArtifacts::allowed, QUALITY_GREAT);
            made += object.name1 == ART_FIRST_NORMAL;
        }
        EXPECT_TRUE(share_near("artifacts " + std::string{row.artifact} + " of 600 great objects", made,
                               TRIALS, 1 - std::pow(1 - row.chance, 4)));
    }

    // One good object in ten first tries 2 x level + 100 times at an artifact that is no ordinary object's:
    // at each try, one of a kind 40 levels down turns up one time in 5 x 40.
    for (const int level : {0, 100}) {
        dun_level = object_level = level;
        const int deep_kind = kind_of_its_own(201 + level / 100, level + 40);
        // The 0.1 is the chance of trying at all. Level 0 has 100 tries at 1/200, so 0.1 x (1 -
        // 0.995^100), about 0.039; level 100 has 300 tries and comes to about 0.078.
        const auto share_in_tries = [](int tries) { return 0.1 * (1 - std::pow(1 - 1.0 / (5 * 40), tries)); };
        const double expected = share_in_tries(2 * level + 100);
        // Told from as many tries as at the other level, or from a kind that is never too deep.
        const int GOOD = trials_to_tell(expected, level == 0 ? 0.1 : share_in_tries(100));
        int special = 0;
        Scene::reseed();
        for (int i = 0; i < GOOD; ++i) {
            // Turns all the records below ART_FIRST_NORMAL into unmade artifacts of level 1 and
            // rarity 1, so that the depth of their kind is what holds them back. It is done again
            // for each object, since one made before would be out of the running.
            for (int a_idx = 1; a_idx < ART_FIRST_NORMAL; ++a_idx) artifact_of(a_idx, deep_kind, 1, 1);
            const std::optional<object_type> object = make_object(QUALITY_GOOD);
            special += object && object->name1 > 0 && object->name1 < ART_FIRST_NORMAL;
        }
        EXPECT_TRUE(share_near(
            "special artifacts of a kind 40 levels down among good objects at level " + std::to_string(level),
            special, GOOD, expected));
    }
}

TEST(Making, MagicGrowsWithDepthAndCanGoBad) {
    Scene scene;
    for (const int level : {0, 50}) {
        // Magic comes at the level and 10 in a hundred: first a good power, and failing that a bad one.
        const double magic = (level + 10) / 100.0;
        // Told from magic at the level and 5.
        const int MADE = trials_to_tell(magic, magic - 0.05);
        Scene::reseed();
        int good = 0;
        int bad = 0;
        for (int i = 0; i < MADE; ++i) {
            object_type blade = dagger();
            apply_magic(blade, level, FixedArtifacts::barred, QUALITY_ANY);
            good += blade.to_h > 0 ? 1 : 0;
            bad += blade.to_h < 0 ? 1 : 0;
            // The sum decides, not either bonus alone: a blade with +3 to hit and -2 to damage
            // isn't required to be cursed.
            if (blade.to_h + blade.to_d < 0) {
                ASSERT_TRUE(is_cursed(blade)) << "a weapon that harms is cursed";
            }

            object_type cloak = make_gear({.tval = TVAL_CLOAK, .known = false});
            apply_magic(cloak, level, FixedArtifacts::barred, QUALITY_ANY);
            if (cloak.to_a < 0) {
                ASSERT_TRUE(is_cursed(cloak)) << "armour that harms is cursed";
            }
        }
        EXPECT_TRUE(share_near(format("daggers enchanted at level %d", level), good, MADE, magic));
        EXPECT_TRUE(share_near(format("daggers cursed at level %d", level), bad, MADE, (1 - magic) * magic));
    }
}

TEST(Making, HalfOfThePlainRingsAreBad) {
    Scene scene;
    Scene::reseed();
    int cursed = 0;
    // At the surface one ring in ten is made good, and 9 in 100 bad; half the 81 in 100 left plain turn
    // bad, 0.495 in all, told from a plain ring that turns bad one time in three (0.36).
    const int MADE = trials_to_tell(0.495, 0.36);
    for (int i = 0; i < MADE; ++i) {
        object_type ring = Scene::make(TVAL_RING, SVAL_RING_SPEED);
        // Level 0 gives the ring the same 10 in a hundred as the daggers above, once for the good
        // roll and again for the bad one: 0.1, then 0.9 x 0.1.
        apply_magic(ring, 0, FixedArtifacts::barred, QUALITY_ANY);
        cursed += is_cursed(ring) ? 1 : 0;
    }
    EXPECT_TRUE(share_near("rings of speed made cursed at the surface", cursed, MADE, 0.495));
}

TEST(Making, AnEgoTypeBringsItsCurseRatingAndExtraPower) {
    Scene scene;
    ego_item_type& ego = e_info[EGO_SLAY_ORC];
    ego.flags3 |= OBJ_F3_CURSED;
    ego.flags2 |= OBJ_F2_RAND_RESIST;
    // With max_to_d at 0, a change in to_d must come from ordinary magic, which is how the loop
    // knows a plain roll. max_to_h has to be above 0 so that there is a bonus for the curse to
    // turn negative.
    ego.max_to_h = 5;
    ego.max_to_d = ego.max_to_a = ego.max_pval = 0;
    ego.rating = 7;
    int plain = 0;
    Scene::reseed();
    for (int i = 0; i < 20; ++i) {
        object_type blade = dagger();
        blade.name2 = EGO_SLAY_ORC;
        // rating is a running total for the level, so it is cleared before each object to show
        // what this one alone adds.
        rating = 0;
        apply_magic(blade, 0, FixedArtifacts::barred, QUALITY_ANY);
        // Only a plain roll leaves the damage alone; the others enchant the weapon first.
        if (blade.to_d != 0) continue;
        ++plain;
        EXPECT_TRUE(is_cursed(blade)) << "a cursed ego type curses the object";
        EXPECT_LT(blade.to_h, 0) << "a cursed ego type takes away its bonus";
        EXPECT_EQ(blade.xtra1, XTRA1_RESIST) << "the ego type's extra power is a resistance";
        EXPECT_EQ(rating, 7) << "the ego type's rating is the level's";
    }
    // Guards against an empty test: had all 20 rolls enchanted the blade first, none of the checks
    // above would have run.
    EXPECT_GT(plain, 0);
}

TEST(Making, WhatIsRemarkableRaisesTheLevelsRating) {
    Scene scene;
    const Scoped artifacts{a_info, a_info};
    const Scoped kinds{k_info, k_info};
    dun_level = object_level = 10;

    // A fixed artifact by its worth.
    const int blade = kind_of_its_own(200, 1);
    // The costs sit on both sides of the steps: 100000 itself earns the highest rating, while
    // 50000 doesn't yet earn the middle one and 50001 does.
    for (const auto& [cost, raised] : {std::pair{100000, 25}, {99999, 15}, {50001, 15}, {50000, 10}}) {
        // Written anew for each cost, since the artifact made in the round before is used up. The
        // cost is set after it, because artifact_of puts in 1000.
        artifact_of(ART_FIRST_NORMAL, blade, 1, 1);
        a_info[ART_FIRST_NORMAL].cost = cost;
        object_type object = object_prep(blade);
        rating = 0;
        apply_magic(object, dun_level, FixedArtifacts::allowed, QUALITY_GREAT);
        ASSERT_EQ(object.name1, ART_FIRST_NORMAL);
        EXPECT_EQ(rating, raised) << "the rating that an artifact worth " << cost << " adds";
    }

    // An artifact of the object's own, by none of its powers.
    a_info[ART_FIRST_NORMAL].name = 0;
    Scene::reseed();
    int random_artifacts = 0;
    for (int i = 0; i < 300 && random_artifacts < 3; ++i) {
        object_type object = dagger();
        rating = 0;
        apply_magic(object, dun_level, FixedArtifacts::barred, QUALITY_GREAT);
        // Great daggers that are no random artifact are passed over. The loop ends at the third
        // random one, or gives up after 300 daggers and fails the count below.
        if (object.art_name == 0) continue;
        ++random_artifacts;
        EXPECT_EQ(rating, 40) << "the rating that an artifact of its own adds";
    }
    EXPECT_EQ(random_artifacts, 3) << "artifacts of their own among 300 great daggers";

    // A kind from deeper down by its depth, unless it is cursed or broken.
    const object_type ration = Scene::make(TVAL_FOOD, SVAL_FOOD_RATION);
    const struct {
        std::string_view kind;
        int level;
        u32b flaws;
        bool worthless;
        int raised;
    } kinds_made[] = {
        {"of the level", 10, 0, false, 0},
        {"from 20 levels deeper", 30, 0, false, 20},
        {"from 20 levels deeper, cursed", 30, OBJ_F3_CURSED, false, 0},
        {"from 20 levels deeper, worthless and so broken", 30, 0, true, 0},
    };
    int sval = 202;
    for (const auto& row : kinds_made) {
        // A kind that no magic touches: a ration's, under a sval of its own.
        const int k_idx = kind_of_its_own(sval, row.level);
        // kind_of_its_own is called for its free record. The ration's data then overwrites the
        // whole of it, so sval and level have to be set again after the copy. The sval goes up by
        // one for each row to keep the kinds apart.
        k_info[k_idx] = kind_of(ration);
        k_info[k_idx].sval = static_cast<byte_hack>(sval++);
        k_info[k_idx].level = static_cast<byte_hack>(row.level);
        k_info[k_idx].flags3 |= row.flaws;
        if (row.worthless) k_info[k_idx].cost = 0;
        // The table holds this kind alone, and its level of 0 there puts the kind within reach at
        // depth 10 although its own record may say 30. The rating goes by the record: 30 - 10 =
        // 20.
        const Scoped only{alloc_kind_table,
                          std::vector<alloc_entry>{{static_cast<s16b>(k_idx), 0, 100, 100, 100}}};
        rating = 0;
        const std::optional<object_type> object = make_object(QUALITY_ANY);
        ASSERT_TRUE(object && object->k_idx == k_idx);
        EXPECT_EQ(rating, row.raised) << "the rating that a kind " << row.kind << " adds";
    }
}

TEST(Making, MoneyGrowsWithDepthUnlessItsKindIsGiven) {
    Scene scene;
    Scene::reseed();
    object_level = 40;
    int richer = 0;
    for (int i = 0; i < 50; ++i) richer += make_gold().k_idx > GOLD_KIND_FIRST + 2 ? 1 : 0;
    EXPECT_GT(richer, 25) << "deeper money is mostly of dearer kinds";

    // coin_type overrides the draw by depth: object_level is still 40, yet the kind now follows
    // from the coin. It is global, so it is set back to COIN_ANY afterwards.
    coin_type = COIN_MITHRIL;
    EXPECT_EQ(make_gold().k_idx, GOLD_KIND_FIRST + COIN_MITHRIL) << "a monster's own money";
    coin_type = COIN_ANY;
}

TEST(Making, ObjectsArePlacedOnlyOnCleanFloorAndGiftsNeverBreak) {
    Scene scene;
    const Grid at = player_grid();
    add_to_pile(dagger(), at.y, at.x);
    const int before = o_cnt;
    // Neither this call nor the next may add a record, since the dagger already lies on the grid.
    // o_cnt would show any that did.
    place_object(at.y, at.x, QUALITY_ANY);
    place_gold(at.y, at.x);
    EXPECT_EQ(o_cnt, before) << "nothing is made on a grid that holds an object";
    place_object(at.y, at.x + 1, QUALITY_ANY);
    place_gold(at.y, at.x + 2);
    EXPECT_EQ(o_cnt, before + 2) << "an object and gold made on two grids of clean floor";

    // Reading the messages also clears them, so the check below sees what acquirement says and
    // nothing from the placing above.
    scene.messages();
    acquirement(at.y, at.x, 10, false);
    EXPECT_THAT(scene.messages(), Not(Contains(HasSubstr("disappear")))) << "a gift never breaks";
}

TEST(Making, AFoundTorchOrLanternHasBurntSomeOfItsFuel) {
    Scene scene;
    Scene::reseed();
    for (const int sval : {SVAL_LITE_TORCH, SVAL_LITE_LANTERN}) {
        object_type light = Scene::make(TVAL_LITE, sval);
        // pval is the fuel left. Each making starts from a copy with the full 1000, so any drop
        // below that is the work of apply_magic. The bound of 9 in 10 allows for a roll that
        // leaves the fuel whole.
        light.pval = 1000;
        int burnt = 0;
        for (int i = 0; i < 10; ++i) {
            object_type found = light;
            apply_magic(found, 0, FixedArtifacts::barred, QUALITY_ANY);
            burnt += found.pval < light.pval ? 1 : 0;
        }
        EXPECT_GE(burnt, 9) << object_desc(light, WITH_ARTICLE, DESC_NAME)
                            << " is found with some of its fuel burnt";
    }
}

TEST(Making, AChestHoldsNoChest) {
    Scene scene;
    // With the flag set, get_obj_num has to refuse kinds of TVAL_CHEST. The test draws at level
    // 60, where many kinds are in reach.
    opening_chest = true;
    for (int i = 0; i < 3000; ++i) ASSERT_NE(k_info[get_obj_num(60)].tval, TVAL_CHEST);
}

// Spikes and ammunition are found by the handful, everything else singly.
TEST(Making, OnlySpikesAndAmmunitionAreFoundByTheHandful) {
    Scene scene;
    struct Case {
        object_type kind;
        bool handful;
    };
    const Case cases[] = {
        {Scene::make(TVAL_SPIKE, 0), true},
        {Scene::make(TVAL_SHOT, 0), true},
        {Scene::make(TVAL_ARROW, 0), true},
        {Scene::make(TVAL_BOLT, 0), true},
        {dagger(), false},
        {Scene::make(TVAL_POTION, SVAL_POTION_CLEAR), false},
        {Scene::make(TVAL_FLASK, 0), false},
    };
    for (const int player_class : {CLASS_WARRIOR, CLASS_ARCHER}) {
        scene.become(RACE_HUMAN, player_class);
        for (const Case& row : cases) {
            SCOPED_TRACE(testing::Message()
                         << kind_name(kind_of(row.kind)) << " found by a " << class_info[player_class].title);
            // This kind is the one entry that can be drawn. It gives prob1 alone, so
            // get_obj_num_prep has to run before the first draw; the other tests that fill the
            // table themselves give all three chances and skip the call.
            alloc_kind_table = {{.index = row.kind.k_idx, .prob1 = 100}};
            get_obj_num_prep();
            Scene::reseed();
            // A handful is 6d7, or for an archer 7d6. A hundred handfuls tell either mean from that of a
            // side fewer (21, which lies 3 or 3.5 below), by the spread of the dice.
            const bool archer = player_class == CLASS_ARCHER;
            const int dice = archer ? 7 : 6, sides = archer ? 6 : 7;
            int least = MAX_STACK_SIZE, most = 0, total = 0, made = 0;
            while (made < 100) {
                const std::optional<object_type> object = make_object(QUALITY_ANY);
                ASSERT_TRUE(object);
                // Fixed artifacts count neither towards the sizes nor towards the hundred, so the
                // mean is that of ordinary finds.
                if (object->name1 != 0) continue;
                least = std::min<int>(least, object->number);
                most = std::max<int>(most, object->number);
                total += object->number;
                ++made;
            }
            if (!row.handful) {
                EXPECT_EQ(most, 1) << "found singly";
                continue;
            }
            EXPECT_GE(least, dice) << "a handful";
            EXPECT_LE(most, dice * sides) << "a handful";
            // 6d7 averages 24 with a spread of sqrt(6 x 48 / 12), about 4.9; 7d6 averages 24.5
            // with about 4.5. The mean of 100 handfuls strays by a tenth of that, well under the 3
            // or more that separate it from 21.
            EXPECT_TRUE(mean_near(format("a handful of %dd%d", dice, sides), total, made,
                                  dice * (sides + 1) / 2.0, std::sqrt(dice * (sides * sides - 1) / 12.0)));
        }
    }
}

TEST(Making, AnArtifactWithoutABaseKindIsNeverMade) {
    Scene scene;
    dun_level = object_level = 100;
    // Points the special artifacts at a sval without a kind, so the search for their base kind
    // finds nothing. The making must then be given up before the artifact is marked as made, or
    // cur_num would rise in the check below.
    for (int a_idx = 1; a_idx < ART_FIRST_NORMAL; ++a_idx) a_info[a_idx].sval = 200;

    for (int i = 0; i < 300; ++i) ASSERT_NE(make_object(QUALITY_GOOD)->k_idx, 0);
    for (int a_idx = 1; a_idx < ART_FIRST_NORMAL; ++a_idx) EXPECT_EQ(a_info[a_idx].cur_num, 0);
}

TEST(Making, AWeaponWithoutDiceGrowsNone) {
    Scene scene;
    for (object_type weapon : {dagger(), Scene::make(TVAL_ARROW, 0)}) {
        // The loop variable is a copy, so clearing dd leaves the kind record as it was. The 300
        // great makings at level 50 give extra dice ample occasion to turn up.
        weapon.dd = 0;
        for (int i = 0; i < 300; ++i) {
            object_type made = weapon;
            apply_magic(made, 50, FixedArtifacts::barred, QUALITY_GREAT);
            ASSERT_EQ(made.dd, 0);
        }
    }
}

// The egos whose pval the making rolls by depth, not their record. A blunt weapon that would have been of
// the Razor is of Subsidence instead.
TEST(Making, AnEgoWhosePvalIsRolledHasOneAtLeastAndNoMoreThanItsMost) {
    struct Case {
        std::string_view name;
        int tval;
        int ego;
        int most;
    };
    constexpr Case cases[] = {
        {"Subsidence on a blunt weapon", TVAL_HAFTED, EGO_SUBSIDENCE, 4},
        {"the Razor on a sword", TVAL_SWORD, EGO_RAZOR, 6},
        {"the Razor on a polearm", TVAL_POLEARM, EGO_RAZOR, 6},
    };
    Scene scene;
    for (const Case& c : cases) {
        e_info[c.ego].max_pval = 0;  // only what the making rolls
        // Takes both ends of the depth range: the roll must give at least 1 at the surface and
        // keep to its most at the deepest level.
        for (const int depth : {0, DUN_LEVEL_MAX}) {
            SCOPED_TRACE(std::string{c.name} + " at depth " + std::to_string(depth));
            Scene::reseed();
            int made = 0;
            // The ego comes up by chance among great weapons, so the loop runs until it has 100 of
            // them. The bound of 20000 turns an ego that has become too rare into a failure below
            // instead of an endless loop.
            for (int i = 0; i < 20000 && made < 100; ++i) {
                object_type weapon = make_gear({.tval = c.tval});
                apply_magic(weapon, depth, FixedArtifacts::barred, QUALITY_GREAT);
                if (weapon.name2 != c.ego) continue;
                ++made;
                ASSERT_THAT(int{weapon.pval}, AllOf(Ge(1), Le(c.most)))
                    << "the ego's pval is out of its range";
            }
            EXPECT_EQ(made, 100) << "the ego was made too seldom to judge";
        }
    }
}

// This kind of cloak has its magic however plainly it is made; other armour of the same number within
// its class has none of it.
TEST(Making, AnEnchantedCloakIsNeverPlainButArmourOfItsNumberCanBe) {
    Scene scene;
    Scene::reseed();
    std::set<int> pvals;
    for (int i = 0; i < 400; ++i) {
        object_type cloak = Scene::make(TVAL_CLOAK, SVAL_CLOAK_ENCHANTED);
        // Cleared so that a pval found afterwards must come from apply_magic and not from the
        // kind.
        cloak.pval = 0;
        apply_magic(cloak, 0, FixedArtifacts::barred, QUALITY_ANY);
        if (cloak.name2 != EGO_NONE || cloak.art_name != 0) continue;  // which may add to the pval
        ASSERT_THAT(int{cloak.pval}, AllOf(Ge(1), Le(4))) << "an enchanted cloak has a pval of 1 to 4";
        pvals.insert(cloak.pval);
    }
    EXPECT_THAT(pvals, ElementsAre(1, 2, 3, 4)) << "each pval of an enchanted cloak turns up";

    int plain = 0;
    for (int i = 0; i < 400; ++i) {
        object_type boots = make_gear({.tval = TVAL_BOOTS});
        // A sval has a meaning only together with its tval. Were the cloak's magic chosen by the
        // sval alone, these boots would come out with a pval too.
        boots.sval = SVAL_CLOAK_ENCHANTED;
        apply_magic(boots, 0, FixedArtifacts::barred, QUALITY_ANY);
        if (boots.name2 != EGO_NONE || boots.art_name != 0) continue;
        ASSERT_EQ(boots.pval, 0) << "boots that share the cloak's number are not enchanted like it";
        plain += boots.to_a == 0;
    }
    EXPECT_GT(plain, 200) << "most boots made at this depth are plain, with no bonus to armour";
}

TEST(RandomArtifacts, EveryBiasGivesOnlyActivationsThatExist) {
    Scene scene;
    for (int bias = ARTIFACT_BIAS_NONE; bias <= ARTIFACT_BIAS_RANGER; ++bias) {
        artifact_bias = static_cast<ArtifactBias>(bias);
        for (int i = 0; i < 300; ++i) {
            object_type blade = dagger();
            give_activation_power(blade);
            // activation_worth looks up the number that was put into xtra2. An answer of type
            // ACTIVATION_NONE means that the bias led to a number without an activation.
            ASSERT_NE(activation_worth(blade.xtra2).type, ACTIVATION_NONE)
                << "an artifact of " << artifact_bias;
        }
    }
}

TEST(RandomArtifacts, ABiasPicksItsOwnActivationsAndNoBiasAnyOfThem) {
    Scene scene;
    Scene::reseed();
    constexpr int MADE = 300;
    std::map<int, int> unbiased;
    for (int i = 0; i < MADE; ++i) {
        artifact_bias = ARTIFACT_BIAS_NONE;
        object_type blade = dagger();
        give_activation_power(blade);
        ++unbiased[blade.xtra2];

        // The bias is global and read by give_activation_power, so it is set before each of the
        // two calls. The second call overwrites xtra2 on the same blade, which is why the unbiased
        // result is counted first.
        artifact_bias = ARTIFACT_BIAS_POIS;
        give_activation_power(blade);
        ASSERT_EQ(blade.xtra2, ACTIVATION_STINKING_CLOUD) << "a poisonous artifact's activation";
    }
    for (const auto& [type, count] : unbiased) {
        // No activation may take a fifth of the 300, that is 60 or more. It follows that at least
        // six different ones must turn up, so a draw stuck on a few choices fails.
        EXPECT_LT(count * 5, MADE) << "activation " << type << " is drawn too often without a bias";
    }
}

TEST(RandomArtifacts, PowersSuitTheObject) {
    Scene scene;
    struct Case {
        object_type object;
        ObjectFlags never;
    };
    const Case cases[] = {
        {Scene::make(TVAL_BOW, SVAL_BOW_SHOTS_X2),
         {OBJ_F1_BLOWS | OBJ_F1_SLAY_ORC, OBJ_F2_REFLECT, OBJ_F3_SH_FIRE}},
        {Scene::make(TVAL_HAFTED, SVAL_HAFTED_TOOL), {OBJ_F1_VORPAL, 0, OBJ_F3_BLESSED | OBJ_F3_XTRA_SHOTS}},
        {Scene::make(TVAL_RING, SVAL_RING_FIRE),
         {OBJ_F1_BLOWS | OBJ_F1_TUNNEL | OBJ_F1_BRAND_FIRE, 0, OBJ_F3_ACTIVATE | OBJ_F3_SPINES}},
    };
    for (const Case& test : cases) {
        for (int i = 0; i < 500; ++i) {
            object_type object = test.object;
            create_artifact(object, false);
            ASSERT_FALSE(has_any(own_flags(object), test.never)) << object_name(object);
            ASSERT_NE(object.art_name, 0);
            if (object.art_flags1 & OBJ_F1_PVAL_MASK) {
                // Bonus and curse must agree: where a power uses pval, a cursed artifact has it
                // below 0 and any other above 0. A pval of exactly 0 fails in both cases, as a
                // power without a size would do nothing.
                ASSERT_EQ(sign(object.pval), is_cursed(object) ? -1 : 1);
            }
        }
    }
}

TEST(RandomArtifacts, EachIsProofAgainstTheElementsWithBonusesOfItsSort) {
    Scene scene;
    constexpr int MADE = 300;
    const object_type plain_cloak = make_gear({.tval = TVAL_CLOAK, .known = false});
    Scene::reseed();
    int pval_powers = 0;
    int beyond_four = 0;
    for (int i = 0; i < MADE; ++i) {
        for (const bool weapon : {true, false}) {
            object_type object = weapon ? dagger() : plain_cloak;
            create_artifact(object, false);
            const std::string name = object_name(object);
            ASSERT_TRUE(has_all(own_flags(object), {.flags3 = OBJ_F3_IGNORE_ELEMENTS})) << name;
            if (is_cursed(object)) {
                ASSERT_FALSE(object.art_flags3 & OBJ_F3_ACTIVATE)
                    << name << ": a cursed artifact has no activation";
                // Cursed artifacts go no further, since the checks below expect bonuses above 0,
                // which a curse may turn negative.
                continue;
            }
            if (weapon) {
                ASSERT_TRUE(object.to_h > 0 && object.to_d > 0)
                    << name << ": a weapon gains to hit and damage";
            } else {
                ASSERT_GT(object.to_a, 0) << name << ": armour gains armour";
            }
            if (object.art_flags1 & OBJ_F1_PVAL_MASK) {
                ASSERT_TRUE(object.art_flags3 & OBJ_F3_HIDE_TYPE) << name;
                if (object.art_flags1 & OBJ_F1_BLOWS) {
                    ASSERT_THAT(object.pval, AllOf(Ge(2), Le(3))) << name;
                }
                ++pval_powers;
                beyond_four += object.pval > 4 ? 1 : 0;
            }
        }
    }
    // Asks for fewer than one in eight, a loose bound over the one in twelve, so that chance alone
    // will hardly fail the test.
    EXPECT_LT(beyond_four * 8, pval_powers) << "a bonus above 4 is kept only one time in twelve";
}

TEST(RandomArtifacts, ACursedKindMakesACursedArtifactThatSparesAMagesMagic) {
    Scene scene;
    object_type blade = dagger();
    kind_of(blade).flags3 |= OBJ_F3_CURSED;
    int without_magic[2] = {};
    for (const int player_class : {CLASS_MAGE, CLASS_WARRIOR}) {
        scene.become(RACE_HUMAN, player_class);
        Scene::reseed();
        for (int i = 0; i < 100; ++i) {
            object_type object = blade;
            create_artifact(object, false);
            ASSERT_TRUE(is_cursed(object)) << "an artifact of a cursed kind is cursed";
            // The comparison serves as the index: slot 0 gathers the warrior's artifacts and slot
            // 1 the mage's.
            without_magic[player_class == CLASS_MAGE] += (object.art_flags3 & OBJ_F3_NO_MAGIC) ? 1 : 0;
        }
    }
    EXPECT_LT(2 * without_magic[1], without_magic[0])
        << "the curse takes away the magic of all but a mage: " << without_magic[1] << " for a mage, "
        << without_magic[0] << " for a warrior in 100";
}

TEST(RandomArtifacts, ThePlayersOwnAreNeverCursedByChance) {
    Scene scene;
    // An artifact from a scroll asks for its name on the top row of the screen. Escape declines
    // there, and a space answers whatever else waits for a key, so the hundred makings run
    // unattended.
    scene.terminal.key_source = [&] {
        return scene.row(0).starts_with("What do you want to call") ? "\033" : " ";
    };
    Scene::reseed();
    for (int i = 0; i < 100; ++i) {
        object_type object = dagger();
        create_artifact(object, true);
        ASSERT_FALSE(is_cursed(object)) << object_name(object);
    }
}

TEST(RandomArtifacts, OneInFourOfAReadersOwnLeansHisClassWayOrNowAndThenToWar) {
    Scene scene;
    // A cursed kind, so that an artifact from a scroll differs from a found one in its bias alone. A bias
    // once set holds to the end; without one, the powers may set one as they are drawn.
    const object_type blade = dagger();
    kind_of(blade).flags3 |= OBJ_F3_CURSED;
    const auto bias_of = [&](bool a_scroll) {
        object_type object = blade;
        create_artifact(object, a_scroll);
        // The bias that the making ended with stays in the global, and is read here before the
        // next making replaces it.
        return artifact_bias;
    };
    scene.terminal.key_source = [&] {
        return scene.row(0).starts_with("What do you want to call") ? "\033" : " ";
    };

    // How often the powers themselves set each bias.
    scene.become(RACE_HUMAN, CLASS_WARRIOR);
    Scene::reseed();
    constexpr int FOUND = 2000;
    std::map<int, int> found;
    // Found artifacts take no bias from a reader's class, so this measures how often the drawn
    // powers set one. A bias that didn't come up reads as 0, because looking up a missing key in
    // the map adds it with that value.
    for (int i = 0; i < FOUND; ++i) ++found[bias_of(false)];
    const auto set_by_powers = [&](int bias) { return double(found[bias]) / FOUND; };

    struct Case {
        int player_class;
        int bias;
        double chance;          // of leaning his way
        double warrior_chance;  // of leaning to war instead
        int trials;
    };
    constexpr double ONE_IN_FOUR = 0.25;
    const Case cases[] = {
        {CLASS_WARRIOR, ARTIFACT_BIAS_WARRIOR, ONE_IN_FOUR, 0, 200},
        {CLASS_WEAPONMASTER, ARTIFACT_BIAS_WARRIOR, ONE_IN_FOUR, 0, 200},
        {CLASS_ARCHER, ARTIFACT_BIAS_WARRIOR, ONE_IN_FOUR, 0, 200},
        {CLASS_MAGE, ARTIFACT_BIAS_MAGE, ONE_IN_FOUR, 0, 700},
        {CLASS_HIGH_MAGE, ARTIFACT_BIAS_MAGE, ONE_IN_FOUR, 0, 200},
        {CLASS_PRIEST, ARTIFACT_BIAS_PRIESTLY, ONE_IN_FOUR, 0, 200},
        {CLASS_MONK, ARTIFACT_BIAS_PRIESTLY, ONE_IN_FOUR, 0, 200},
        {CLASS_ROGUE, ARTIFACT_BIAS_ROGUE, ONE_IN_FOUR, 0.25, 500},
        {CLASS_RANGER, ARTIFACT_BIAS_RANGER, ONE_IN_FOUR, 0.3, 400},
        {CLASS_BEASTMASTER, ARTIFACT_BIAS_RANGER, ONE_IN_FOUR, 0.3, 400},
        {CLASS_PALADIN, ARTIFACT_BIAS_PRIESTLY, ONE_IN_FOUR, 0.4, 800},
        {CLASS_WARRIOR_MAGE, ARTIFACT_BIAS_MAGE, ONE_IN_FOUR, 0.4, 200},
        {CLASS_CHAOS_WARRIOR, ARTIFACT_BIAS_CHAOS, ONE_IN_FOUR, 0.4, 200},
        {CLASS_MINDCRAFTER, ARTIFACT_BIAS_PRIESTLY, ONE_IN_FOUR * 3 / 5, 0, 200},
    };
    for (const Case& row : cases) {
        scene.become(RACE_HUMAN, row.player_class);
        Scene::reseed();
        int own = 0;
        int war = 0;
        for (int i = 0; i < row.trials; ++i) {
            const int bias = bias_of(true);
            own += bias == row.bias;
            war += bias == ARTIFACT_BIAS_WARRIOR;
        }
        // For a paladin 0.25 x 0.6 = 0.15 lean to the priestly bias, 0.25 x 0.4 = 0.10 to war, and
        // 0.75 start without one. The powers may still give these last a bias, hence the added
        // term in both expected shares.
        const double leaning = row.chance * (1 - row.warrior_chance);
        const double to_war = row.chance * row.warrior_chance;
        const double unbiased = 1 - leaning - to_war;
        const std::string reader{class_info[row.player_class].title};
        EXPECT_TRUE(share_near(reader + "'s artifacts of his own bias", own, row.trials,
                               leaning + unbiased * set_by_powers(row.bias)));
        // For classes whose own bias is the warrior's, own and war count the same artifacts while
        // to_war is 0, so this second check would expect too few.
        if (row.bias != ARTIFACT_BIAS_WARRIOR) {
            EXPECT_TRUE(share_near(reader + "'s artifacts of the warrior's bias", war, row.trials,
                                   to_war + unbiased * set_by_powers(ARTIFACT_BIAS_WARRIOR)));
        }
    }
}

TEST(RandomArtifacts, NamesComeFromTheListOfTheirWorthAndCurse) {
    Scene scene;
    for (const std::string list : {"w_cursed", "w_low", "w_med", "w_high"}) {
        const std::string line = "'" + list + "'\n";
        // Each list holds its own name three times over, so whichever line is drawn, the
        // artifact's name tells which list it came from.
        scene.library.write("file/" + list + ".txt", "1\n" + line + line + line);
    }
    Scene::reseed();
    std::set<std::string> lists;
    for (const bool cursed_kind : {true, false}) {
        object_kind& kind = kind_of(dagger());
        // The kind record keeps the flag from one round to the next, so the second round has to
        // clear it explicitly to get uncursed artifacts.
        kind.flags3 = cursed_kind ? kind.flags3 | OBJ_F3_CURSED : kind.flags3 & ~OBJ_F3_CURSED;
        const object_type blade = dagger();
        for (int i = 0; i < 60; ++i) {
            object_type object = blade;
            create_artifact(object, false);
            const std::string name{quark_str(object.art_name)};
            // Names that don't come from the lists written above say nothing about the choice of
            // list and are passed over.
            if (!name.starts_with("'w_")) continue;
            if (is_cursed(object)) {
                EXPECT_EQ(name, "'w_cursed'") << "a cursed artifact takes a cursed name";
            } else {
                EXPECT_NE(name, "'w_cursed'") << "only a cursed artifact takes a cursed name";
                lists.insert(name);
            }
        }
    }
    EXPECT_GE(lists.size(), 2U) << "names follow the worth of the powers";
}

TEST(RandomArtifacts, SomeFixedArtifactsGetAPowerOfTheirOwn) {
    Scene scene;
    const auto made = [](int a_idx) {
        object_type artifact = Scene::make(a_info[a_idx].tval, a_info[a_idx].sval);
        artifact.name1 = a_idx;
        // The object is put together by hand from the record's tval and sval, so any power of its
        // own was added by this call. The class has to be set with become before that, since the
        // mask's result depends on it.
        random_artifact_resistance(artifact);
        return artifact;
    };
    scene.become(RACE_HUMAN, CLASS_MAGE);
    const object_type cursed = made(ART_MASK_OF_MELIADUS);
    EXPECT_TRUE(is_cursed(cursed) && (cursed.art_flags3 & OBJ_F3_AUTO_CURSE))
        << "the mask curses all but fighters";

    scene.become(RACE_HUMAN, CLASS_WARRIOR);
    const object_type mask = made(ART_MASK_OF_MELIADUS);
    EXPECT_FALSE(is_cursed(mask));
    EXPECT_EQ(mask.xtra1, XTRA1_ABILITY) << "a fighter's mask gets an ability";
    EXPECT_NE(mask.art_flags2, 0U) << "and a resistance";

    const object_type robe = made(ART_SCARLET_ROBE);
    EXPECT_EQ(robe.xtra1, XTRA1_ABILITY);
    EXPECT_EQ(own_flags(robe), ObjectFlags{}) << "the robe gets an ability alone";
    const object_type blade = made(ART_HOBBIT_BLADE);
    EXPECT_EQ(blade.xtra1, XTRA1_NONE);
    EXPECT_NE(blade.art_flags2, 0U) << "the blade gets a resistance alone";

    // The first of those that get one of the two, by the toss of a coin.
    constexpr int EITHER = 33;
    Scene::reseed();
    constexpr int TRIALS = 300;
    int abilities = 0;
    for (int i = 0; i < TRIALS; ++i) {
        const object_type either = made(EITHER);
        const bool ability = either.xtra1 == XTRA1_ABILITY;
        // Unequal means exactly one of the two: an artifact with both, or with neither, fails.
        ASSERT_NE(ability, either.art_flags2 != 0U)
            << "artifact " << EITHER << " gets an ability or a resistance";
        abilities += ability;
    }
    EXPECT_TRUE(share_near("abilities of artifact 33", abilities, TRIALS, 0.5));
}

TEST(RandomArtifacts, TheScrollKeepsOneOfAStackAndRefusesAnArtifact) {
    Scene scene;
    Scene::name_kind(TVAL_SWORD, SVAL_SWORD_DAGGER, "& Dagger~");
    scene.give(dagger(5));
    scene.type("a");
    // Answers the naming prompt with Pin and Return, and any other wait for a key with a space.
    scene.terminal.key_source = [&] {
        return scene.row(0).starts_with("What do you want to call") ? "Pin\r" : " ";
    };

    EXPECT_TRUE(artifact_scroll());
    EXPECT_THAT(scene.messages(), Contains("4 of your Daggers were destroyed!"));
    EXPECT_THAT(object_full_name(inventory[0]), StartsWith("The Dagger called 'Pin'"));
    EXPECT_TRUE(inventory[0].ident & IDENT_FULLY) << "the maker knows all about it";
    // The weight carried must fall along with the four destroyed daggers: a single dagger is all
    // that is left in the pack.
    EXPECT_EQ(total_weight, inventory[0].weight);
    EXPECT_TRUE(p_ptr->update & UPDATE_BONUSES);

    // The same letter now picks the artifact just made. The call still returns true although the
    // enchantment failed, so the return value alone doesn't tell whether an artifact was made.
    scene.type("a");
    EXPECT_TRUE(artifact_scroll());
    EXPECT_THAT(scene.messages(), Contains("The enchantment failed."));

    // Empties the pack so that the ego dagger takes the first slot, where the typed letter finds
    // it. The last check then reads that slot to show that it got no artifact name.
    take_everything_away();
    object_type ego = dagger();
    ego.name2 = EGO_SLAY_ORC;
    scene.give(ego);
    scene.type("a");
    EXPECT_TRUE(artifact_scroll());
    EXPECT_THAT(scene.messages(),
                AllOf(Contains(EndsWith("is already an ego item!")), Contains("The enchantment failed.")));
    EXPECT_EQ(inventory[0].art_name, 0);
}

}  // namespace
}  // namespace tolvern
