/*
 * Checks what follows when a monster is hurt or killed: fear, experience, messages, treasure,
 * keepsakes, quests, bounties, explosions and the anger of a patron. Each test builds its own
 * Scene, adds races and monsters to it, kills through mon_take_hit and then reads the global lists
 * and the messages. Tests of chance reseed the random stream, count over many deaths and compare
 * the share or mean with the expected one. Since the lists are global, loops wipe monsters or
 * objects between rounds, so that a count such as o_cnt belongs to one death alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/format.hpp"
#include "model/artifact.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/quest.hpp"
#include "model/terrain.hpp"
#include "model/viewport.hpp"
#include "rules/display/recall.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/monster/damage.hpp"
#include "rules/monster/death.hpp"
#include "rules/monster/placement.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/make.hpp"
#include "rules/object/pool.hpp"
#include "rules/player/experience.hpp"
#include "support/projection_names.hpp"
#include "support/random_stream.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::Le;
using testing::Not;

// Kills by the player's hand with a blow far beyond the hit points of any monster here. The ASSERT
// returns from this helper only, so a test goes on after a failure that is reported here.
void kill(const monster_type& monster) {
    ASSERT_TRUE(mon_take_hit(monster_index(monster), 100000).died);
}

// A monster at exactly zero hit points still lives. The NO_FEAR flag keeps panic out of the two
// blows, and the long sleep shows that being hurt wakes it.
TEST(MonsterDeath, ComesBelowZeroAndPaysInFractions) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 3);
    const int exp = p_ptr->exp;
    const int race = scene.add_race({.name = "Yak", .level = 10, .experience = 7, .flags3 = MON_F3_NO_FEAR});
    scene.add_monster({9, 30}, race).csleep = 500;
    scene.messages();

    // The monster is addressed as 1, the slot that the first monster of a fresh pool takes. This
    // blow uses up its hit points exactly, and the single point after it is what kills.
    EXPECT_FALSE(mon_take_hit(1, 100).died);
    EXPECT_EQ(m_list[1].csleep, 0);
    EXPECT_TRUE(mon_take_hit(1, 1).died);

    EXPECT_THAT(scene.messages(), Contains("You have slain the Yak."));
    // Experience is the race's value times its level over the player's level: 7 x 10 / 3 = 23 and
    // a third. The third is kept in units of 1/65536, and 65536 / 3 rounds down to 21845.
    EXPECT_EQ(p_ptr->exp - exp, 23);
    EXPECT_EQ(p_ptr->exp_frac, 21845);
    EXPECT_EQ(r_info[race].r_pkills, 1);
    EXPECT_EQ(m_cnt, 0);
}

TEST(MonsterDeath, ATenthOfItsHitPointsPanicsAMonsterAndMorePainCanCalmIt) {
    Scene scene;
    monster_type& monster = scene.add_monster({9, 30});
    // A blow of 90 leaves 10 hit points in 100, which is exactly the tenth at which panic is
    // certain.
    EXPECT_TRUE(mon_take_hit(1, 90).frightened);

    // Hit points are restored so that the next blow leaves 99 in 100 and cannot start a new panic.
    // A fear of 1 is the least there is, so whatever the pain takes off ends it.
    monster.hp = 100;
    monster.monfear = 1;
    EXPECT_FALSE(mon_take_hit(1, 1).fear_after(true));
    EXPECT_EQ(monster.monfear, 0);
}

// Below a tenth of its hit points a monster panics by the share that is left; a blow as great as what is
// left panics it 80 times in 100. The nearer death, the longer the fear, unless that blow came with more
// than 7% left.
TEST(MonsterDeath, FearComesByWhatIsLeftAndLastsLongerTheNearerDeath) {
    // With 5% left, panic comes 5 times in 10 and lasts (11 - 5) x 5 + 1d10, so 31 to 40 turns. At
    // 8% after a greater blow both chances apply: 0.8, then 0.8 of the remaining 0.2, makes 0.96;
    // the fear is then 20 + 1d10. With nothing left the first chance is zero, which leaves 0.8,
    // and the fear is 11 x 5 + 1d10, so 56 to 65.
    const struct {
        std::string_view wound;
        int left;  // of 1000
        int damage;
        u32b flags3;
        double share;
        int shortest;
        int longest;
    } cases[] = {
        {"a tenth left after a light blow", 100, 50, 0, 1.0, 6, 15},
        {"a twentieth left after a light blow", 50, 10, 0, 0.5, 31, 40},
        {"a fifth left after a blow as great", 200, 200, 0, 0.8, 21, 30},
        {"8% left after a greater blow", 80, 100, 0, 0.96, 21, 30},
        {"nothing left after a greater blow", 0, 100, 0, 0.8, 56, 65},
        {"a tenth left, to a race that knows no fear", 100, 50, MON_F3_NO_FEAR, 0.0, 0, 0},
    };
    Scene scene;
    const int WOUNDS = trials_to_tell(0.5, 0.6);  // enough to tell five tenths from six
    for (const auto& [wound, left, damage, flags3, share, shortest, longest] : cases) {
        // An empty pool makes the next monster take slot 1 again, which is the slot that the blows
        // below are aimed at.
        wipe_m_list();
        monster_type& monster = scene.add_monster({9, 30}, {.hit_points = 1000, .flags3 = flags3});
        // The cases give what is left in thousandths, so they hold only for a monster of exactly
        // 1000 hit points.
        ASSERT_EQ(monster.maxhp, 1000);
        Scene::reseed();
        int afraid = 0;
        int least = std::numeric_limits<int>::max();
        int most = 0;
        for (int i = 0; i < WOUNDS; ++i) {
            // The damage is added beforehand so that exactly the wanted hit points remain after
            // the blow. Old fear is cleared as well, or it would count in the length measured
            // next.
            monster.hp = left + damage;
            monster.monfear = 0;
            if (!mon_take_hit(1, damage).frightened) continue;
            ++afraid;
            least = std::min<int>(least, monster.monfear);
            most = std::max<int>(most, monster.monfear);
        }
        EXPECT_TRUE(share_near(format("monsters that panicked with %s", wound), afraid, WOUNDS, share));
        // A race that never panics has no shortest or longest fear to compare; least would still
        // hold its starting maximum.
        if (afraid == 0) continue;
        EXPECT_EQ(least, shortest) << "the shortest fear with " << wound;
        EXPECT_EQ(most, longest) << "the longest fear with " << wound;
    }
}

// A unique never comes back, and its death is counted and followed by the recall even when unseen.
TEST(MonsterDeath, AUniqueDiesOnceAndIsRememberedEvenUnseen) {
    Scene scene;
    const int unique = scene.add_race({.name = "Mab", .flags1 = MON_F1_UNIQUE});
    monster_type& monster = scene.add_monster({9, 30}, unique);
    monster.ml = false;
    kill(monster);

    EXPECT_EQ(r_info[unique].max_num, 0) << "uniques of this race that may still appear";
    EXPECT_EQ(r_info[unique].r_pkills, 1) << "the player's kills of an unseen unique";
    EXPECT_EQ(r_info[unique].r_tkills, 1) << "all kills of an unseen unique";
    // The player never saw this monster, so the recall can have turned to its race only through
    // the death.
    EXPECT_EQ(monster_race_idx, unique) << "the race that the recall follows";
    // The grid is free again after the death, so it is the race that must make the placement fail.
    EXPECT_FALSE(place_monster_aux(9, 30, unique, false, false, false)) << "a dead unique placed again";
}

// Nineteen fallen warriors of the Dawn in twenty are replaced by one that steps forth near the player.
TEST(MonsterDeath, AFallenWarriorOfTheDawnIsReplacedNineteenTimesInTwenty) {
    Scene scene;
    scene.forget_shipped_races();
    const int warrior = scene.add_race({.name = "Warrior of the Dawn"});
    scene.messages();
    Scene::reseed();
    int replaced = 0;
    int farthest = 0;
    const int DEATHS = trials_to_tell(0.95, 0.9);  // enough to tell nineteen in twenty from nine in ten
    for (int i = 0; i < DEATHS; ++i) {
        // The newcomer of the round before must go, or m_cnt would count it along with the one
        // that may step forth now.
        wipe_m_list();
        kill(scene.add_monster({5, 30}, warrior));
        const auto steps_forth = std::ranges::count(scene.messages(), "A new warrior steps forth!");
        ASSERT_EQ(m_cnt, steps_forth) << "warriors standing after a death, against those said to step forth";
        replaced += steps_forth;
        // Within 20 grids of the player, where a summons lands beside the grid or two away from it.
        for (const monster_type& newcomer : live_monsters()) {
            farthest = std::max(farthest, distance(py, px, newcomer.fy, newcomer.fx));
        }
    }
    EXPECT_TRUE(share_near("fallen warriors of the Dawn replaced", replaced, DEATHS, 0.95));
    // The lower bound shows that warriors do appear at a distance and not only at the player's
    // side; the upper one is 20 grids and the two of the summons.
    EXPECT_THAT(farthest, AllOf(Gt(10), Le(22)))
        << "the farthest from the player that a warrior stepped forth";

    int newcomers = 0;
    int pets = 0;
    for (int i = 0; i < 10; ++i) {
        wipe_m_list();
        monster_type& pet = scene.add_monster({5, 30}, warrior);
        // This overwrites the whole smart field, which marks the victim as a pet before it dies.
        pet.smart = SMART_PET;
        kill(pet);
        for (const monster_type& newcomer : live_monsters()) {
            ++newcomers;
            pets += is_pet(newcomer);
        }
    }
    // Without a newcomer the comparison below would hold as 0 = 0 and prove nothing. Ten deaths
    // all without one have a chance of 0.05 to the tenth power.
    ASSERT_GT(newcomers, 0);
    EXPECT_EQ(pets, newcomers) << "warriors that stepped forth for a fallen pet and serve the player too";
}

// Each drop flag adds its share: one drop 60 or 90 times in 100, or so many two-sided dice of them.
TEST(MonsterDeath, EachDropFlagAddsItsShareOfTreasure) {
    // Flags add up. DROP_60 with DROP_2D2 gives at least 0 + 2 and at most 1 + 4 drops, and 0.6 +
    // 3 = 3.6 on average. The variances add too, before the root is taken: 0.24 for the single
    // drop and 0.25 for each die.
    const struct {
        std::string_view flag;
        u32b flags1;
        int least;
        int most;
        double mean;
        double spread;  // a drop of p in 100 spreads by sqrt(p (1 - p)), a two-sided die by a half
    } cases[] = {
        {"DROP_60", MON_F1_DROP_60, 0, 1, 0.6, std::sqrt(0.6 * 0.4)},
        {"DROP_90", MON_F1_DROP_90, 0, 1, 0.9, std::sqrt(0.9 * 0.1)},
        {"DROP_1D2", MON_F1_DROP_1D2, 1, 2, 1.5, 0.5},
        {"DROP_2D2", MON_F1_DROP_2D2, 2, 4, 3, std::sqrt(2 * 0.25)},
        {"DROP_4D2", MON_F1_DROP_4D2, 4, 8, 6, 1},
        {"DROP_60 and DROP_2D2", MON_F1_DROP_60 | MON_F1_DROP_2D2, 2, 5, 3.6,
         std::sqrt(0.6 * 0.4 + 2 * 0.25)},
    };
    Scene scene;
    for (const auto& [flag, flags1, least, most, mean, spread] : cases) {
        // Gold alone is dropped here because this test asks how many things fall, not what they
        // are.
        const int race = scene.add_race({.flags1 = flags1 | MON_F1_ONLY_GOLD});
        Scene::reseed();
        int fewest = 100;
        int greatest = 0;
        int total = 0;
        // A hundred deaths have to meet both ends of the range. The rarest are those of four dice,
        // 4 or 8 drops, each with a chance of 1 in 16.
        for (int i = 0; i < 100; ++i) {
            wipe_o_list();
            kill(scene.add_monster({5, 30}, race));
            fewest = std::min<int>(fewest, o_cnt);
            greatest = std::max<int>(greatest, o_cnt);
            total += o_cnt;
        }
        EXPECT_EQ(fewest, least) << "the fewest drops of a race of " << flag;
        EXPECT_EQ(greatest, most) << "the most drops of a race of " << flag;
        EXPECT_TRUE(mean_near(format("the drops of a race of %s", flag), total, 100, mean, spread));
    }
}

// Each drop is gold or an object by halves, unless the race drops only one of them; one with both flags
// drops only objects.
TEST(MonsterDeath, TreasureIsGoldOrObjectsByHalvesUnlessTheRaceDropsOnlyOne) {
    const struct {
        std::string_view race;
        u32b flags1;
        double gold;
    } cases[] = {
        {"a race of any treasure", 0, 0.5},
        {"a race of only gold", MON_F1_ONLY_GOLD, 1.0},
        {"a race of only objects", MON_F1_ONLY_ITEM, 0.0},
        {"a race of only gold and only objects", MON_F1_ONLY_GOLD | MON_F1_ONLY_ITEM, 0.0},
    };
    Scene scene;
    for (const auto& [race, flags1, gold] : cases) {
        const int r_idx = scene.add_race({.flags1 = flags1 | MON_F1_DROP_4D2});
        Scene::reseed();
        int coins = 0;
        int drops = 0;
        // Wiping the objects inside this loop keeps each coin from being counted again after the
        // next death.
        for (int i = 0; i < 60; ++i) {  // six drops each, enough to tell a half from a third
            wipe_o_list();
            kill(scene.add_monster({5, 30}, r_idx));
            for (const object_type& object : live_objects()) {
                ++drops;
                coins += object.tval == TVAL_GOLD;
            }
        }
        // Four two-sided dice average six drops, so 60 deaths bring about 360. Far fewer would
        // make the share below too rough to trust.
        ASSERT_GT(drops, 300);
        EXPECT_TRUE(share_near(format("drops of %s that are gold", race), coins, drops, gold));
    }
}

TEST(MonsterDeath, TreasureFallsAndIsRememberedButACloneLeavesOnlyItsLoad) {
    Scene scene;
    const int race = scene.add_race(
        {.name = "Heap of silver coins", .symbol = '$', .flags1 = MON_F1_DROP_4D2 | MON_F1_ONLY_GOLD});
    // The coins follow from the name only when the race is also drawn as '$'. The same name on a
    // 'q' gives no particular kind.
    EXPECT_EQ(get_coin_type(r_info[race]), COIN_SILVER);
    EXPECT_EQ(get_coin_type(r_info[scene.add_race({.name = "Heap of silver coins", .symbol = 'q'})]),
              COIN_ANY)
        << "the coins of a race not drawn as treasure";

    monster_type& clone = scene.add_monster({5, 30}, race);
    clone.smart = SMART_CLONE;
    // The load goes to slot 1, where the clone stands as the first monster of the scene.
    add_to_load(Scene::make(TVAL_FOOD, SVAL_FOOD_RATION), 1);
    kill(clone);
    // The race's own flags would have brought at least four coins, so a single object means that
    // only the load fell.
    EXPECT_EQ(o_cnt, 1);
    EXPECT_EQ(o_list[cave[5][30].o_idx].tval, TVAL_FOOD);

    wipe_o_list();
    kill(scene.add_monster({5, 30}, race));
    EXPECT_GE(o_cnt, 4);
    for (const object_type& coins : live_objects()) {
        EXPECT_EQ(coins.k_idx, GOLD_KIND_FIRST + COIN_SILVER)
            << "the kind of the coins of a heap of silver coins";
    }
    // The memory holds the coins of the second death. The clone was of the same race, and the
    // ration it carried must not be remembered as an item that the race drops.
    EXPECT_EQ(r_info[race].r_drop_gold, o_cnt);
    EXPECT_EQ(r_info[race].r_drop_item, 0);
}

// A unique's death teaches what it carries even out of sight.
TEST(MonsterDeath, AUniquesDeathTeachesWhatItCarriedEvenOutOfSight) {
    Scene scene;
    const int unique = scene.add_race({.flags1 = MON_F1_UNIQUE | MON_F1_DROP_2D2 | MON_F1_ONLY_GOLD});
    monster_type& monster = scene.add_monster({5, 30}, unique);
    monster.ml = false;
    kill(monster);
    // Two is the least that DROP_2D2 can bring.
    EXPECT_GE(r_info[unique].r_drop_gold, 2) << "the treasures known of a unique that died unseen";
}

// The coins fall either way, but a blind player cannot see how many.
TEST(MonsterDeath, OnlyADeathInSightTeachesWhatTheRaceCarries) {
    Scene scene;
    const int race = scene.add_race({.flags1 = MON_F1_DROP_4D2 | MON_F1_ONLY_GOLD});
    // Blindness comes first because the race remembers what a seen death taught. The other way
    // round, the recall would already speak of treasures when the blind death is checked.
    for (const bool blind : {true, false}) {
        SCOPED_TRACE(blind ? "killed while the player is blind" : "killed in sight");
        wipe_o_list();
        p_ptr->blind = blind ? 100 : 0;
        // The view has to take in the change of sight before the monster is placed, as the check
        // of its ml flag below confirms.
        scene.refresh();
        const monster_type& monster = scene.add_monster({5, 30}, race);
        ASSERT_EQ(monster.ml, !blind);
        kill(monster);
        ASSERT_GE(o_cnt, 4) << "the race always drops";

        if (blind) {
            EXPECT_THAT(recall_text(race), Not(HasSubstr("may carry")))
                << "a death out of sight teaches nothing of the drops";
        } else {
            // The objects were wiped before this death, so o_cnt is exactly the number of coins
            // that the player saw fall.
            EXPECT_THAT(recall_text(race), HasSubstr(format("may carry up to %d treasures", o_cnt)))
                << "a death in sight teaches how much the race drops";
        }
    }
}

// The foes carry made-up endings to their names, which shows that the beginning is enough to earn
// their things. DROP_CHOSEN is the only drop flag they have, so no common treasure mixes with what
// is checked.
TEST(MonsterDeath, NamedFoesLeaveTheirOwnThings) {
    Scene scene;
    kill(scene.add_monster({5, 20}, {.name = "Duke Nuke", .flags1 = MON_F1_DROP_CHOSEN}));
    EXPECT_EQ(o_list[cave[5][20].o_idx].sval, SVAL_WAND_ROCKET);
    EXPECT_EQ(o_list[cave[5][20].o_idx].pval, 4);

    wipe_o_list();
    // This foe dies before wizard mode is on, so both of his artifacts must fall without its help.
    kill(scene.add_monster({5, 30}, {.name = "Mabelrode the Test", .flags1 = MON_F1_DROP_CHOSEN}));
    wizard = true;
    // The second death brings nothing, since the first one made the artifact. That is why the list
    // below names it once.
    for (int i = 0; i < 2; ++i)
        kill(scene.add_monster({5, 40}, {.name = "Saruman of Tests", .flags1 = MON_F1_DROP_CHOSEN}));

    std::vector<int> artifacts;
    for (const object_type& object : live_objects()) artifacts.push_back(object.name1);
    EXPECT_THAT(artifacts, ElementsAre(ART_SWORD_OF_MABELRODE, ART_CROWN_OF_MABELRODE, ART_STAR));
}

// A keepsake falls when 1d99 is below its chance, and only while its artifact has not been made. It falls as
// its artifact was made, and known to be cursed when the artifact is.
TEST(MonsterDeath, AKeepsakeFallsByItsChanceOnlyWhileItsArtifactIsUnmade) {
    const struct {
        std::string_view name;
        int artifact;
        int chance;
        bool cursed;
    } cases[] = {
        {"Saruman of Tests", ART_STAR, 20, false},
        {"Sauron, the Test", ART_RING_OF_POWER, 25, true},
        {"Baron Meliadus the Test", ART_MASK_OF_MELIADUS, 20, true},  // cursed for all but fighters
    };
    Scene scene;
    // The mask is cursed for a mage, so this class is what makes its case expect a curse.
    p_ptr->pclass = CLASS_MAGE;
    for (const auto& [name, artifact, chance, cursed] : cases) {
        const int race = scene.add_race({.name = name, .flags1 = MON_F1_DROP_CHOSEN});
        Scene::reseed();
        int fell = 0;
        for (int i = 0; i < 400; ++i) {
            wipe_o_list();
            // Each fall marks the artifact as made, which would block all later ones, so the mark
            // is taken back before every death.
            a_info[artifact].cur_num = 0;
            kill(scene.add_monster({5, 30}, race));
            fell += o_cnt;
        }
        // Falling below a chance of 20 takes a roll of 1 to 19, which is 19 of the 99 faces and
        // not 20 in 100.
        EXPECT_TRUE(
            share_near(format("deaths of %s that left its keepsake", name), fell, 400, (chance - 1) / 99.0));

        // These are the two rolls on either side of the edge: for a chance of 20, a 19 leaves the
        // keepsake and a 20 does not.
        for (const int roll : {chance - 1, chance}) {
            wipe_o_list();
            a_info[artifact].cur_num = 0;
            const monster_type& monster = scene.add_monster({5, 30}, race);
            // The stream is set after the monster is placed, so that the prepared roll is spent on
            // the death and not on the placement.
            stand_before_roll(99, roll);
            kill(monster);
            EXPECT_EQ(o_cnt, roll < chance ? 1 : 0) << "keepsakes of " << name << " on a roll of " << roll
                                                    << " on 1d99 against the chance " << chance;
        }

        wipe_o_list();
        a_info[artifact].cur_num = 0;
        // Wizard mode makes the keepsake certain, so its values can be compared without waiting
        // for a lucky roll.
        wizard = true;
        kill(scene.add_monster({5, 30}, race));
        ASSERT_EQ(o_cnt, 1) << "keepsakes of " << name << " in wizard mode";
        const object_type& keepsake = o_list[cave[5][30].o_idx];
        const artifact_type& made = a_info[artifact];
        // The eight values are compared as one array, so a single failure prints all of them side
        // by side.
        EXPECT_EQ((std::array<int, 8>{keepsake.pval, keepsake.ac, keepsake.dd, keepsake.ds, keepsake.to_a,
                                      keepsake.to_h, keepsake.to_d, keepsake.weight}),
                  (std::array<int, 8>{made.pval, made.ac, made.dd, made.ds, made.to_a, made.to_h, made.to_d,
                                      made.weight}))
            << "the pval, armour, dice, bonuses and weight of the keepsake of " << name
            << " and of its artifact";
        EXPECT_EQ((keepsake.ident & IDENT_CURSED) != 0, cursed)
            << "whether the keepsake of " << name << " is known to be cursed";

        wipe_o_list();
        // Wizard mode is still on here, so the roll cannot be what holds the keepsake back; only
        // the made artifact can. The mode is switched off after the kill because the next case
        // counts falls by chance.
        a_info[artifact].cur_num = 1;
        kill(scene.add_monster({5, 30}, race));
        wizard = false;
        EXPECT_EQ(o_cnt, 0) << "a keepsake of " << name << " made a second time";
    }
}

// The scruffy hobbit, and only a race of that very name, leaves its blade one time in three and else the
// phial.
TEST(MonsterDeath, TheScruffyHobbitLeavesItsBladeOneTimeInThreeAndElseThePhial) {
    Scene scene;
    wizard = true;  // so that a keepsake falls whatever its chance
    const int hobbit = scene.add_race({.name = "Scruffy looking hobbit", .flags1 = MON_F1_DROP_CHOSEN});
    const int KILLS = trials_to_tell(1 / 3.0, 1 / 2.0);
    Scene::reseed();
    int blades = 0;
    for (int i = 0; i < KILLS; ++i) {
        wipe_o_list();
        // Both artifacts must be free before each death. With one already made, the hobbit could
        // not leave it, and the share of blades would be wrong.
        a_info[ART_HOBBIT_BLADE].cur_num = a_info[ART_PHIAL].cur_num = 0;
        kill(scene.add_monster({5, 30}, hobbit));
        ASSERT_EQ(o_cnt, 1) << "keepsakes of the hobbit";
        const int left = o_list[cave[5][30].o_idx].name1;
        ASSERT_TRUE(left == ART_HOBBIT_BLADE || left == ART_PHIAL) << "the hobbit left the artifact " << left;
        blades += left == ART_HOBBIT_BLADE;
    }
    EXPECT_TRUE(share_near("hobbits that left the blade and not the phial", blades, KILLS, 1 / 3.0));

    wipe_o_list();
    // The longer name is given to a new race with the same drop flag, so the name is all that sets
    // it apart from the hobbit.
    kill(scene.add_monster({5, 30},
                           {.name = "Scruffy looking hobbit of Tests", .flags1 = MON_F1_DROP_CHOSEN}));
    EXPECT_EQ(o_cnt, 0) << "keepsakes of a race whose name only begins as the hobbit's does";
}

// Treasure is made as if halfway between the depth and the race's level: a race of level 30 at depth 10
// drops the coins that the maker gives at level 20.
TEST(MonsterDeath, TreasureIsMadeHalfwayBetweenTheDepthAndTheRacesLevel) {
    Scene scene;
    // Coins of the eighth kind or richer: about a third of them at level 20, a sixteenth at 13, half at 25.
    const auto rich = [](const object_type& coins) { return coins.k_idx >= GOLD_KIND_FIRST + 8; };
    Scene::reseed();
    // Measures the share of rich coins straight from the maker, to have something to hold the
    // drops against. It changes both level variables and leaves them changed, so they are set anew
    // before the kills.
    const auto share_made_at = [&](int level) {
        dun_level = object_level = level;
        constexpr int MADE = 4000;
        int rich_made = 0;
        for (int i = 0; i < MADE; ++i) rich_made += rich(make_gold());
        return rich_made / static_cast<double>(MADE);
    };
    const double share = share_made_at(20);
    // That mistake would give 10 + 30 / 2 = 25 in place of (10 + 30) / 2 = 20.
    const double nearest_slip = share_made_at(25);  // as if the depth were not halved
    // If the maker gave nearly the same coins at both levels, the drops could not show which of
    // the two was used.
    ASSERT_GT(nearest_slip - share, 0.05) << "rich coins made at level 25 and at 20";

    dun_level = object_level = 10;
    const int race = scene.add_race({.level = 30, .flags1 = MON_F1_ONLY_GOLD | MON_F1_DROP_4D2});
    const int COINS = trials_to_tell(share, nearest_slip);
    int coins = 0;
    int rich_dropped = 0;
    // The loop counts coins and not deaths, since a death brings four to eight of them. The last
    // death may go past COINS, so the share is taken over the coins really counted.
    while (coins < COINS) {
        wipe_o_list();
        kill(scene.add_monster({5, 30}, race));
        for (const object_type& object : live_objects()) {
            ++coins;
            rich_dropped += rich(object);
        }
    }
    EXPECT_TRUE(share_near("coins of a level-30 race at depth 10 as rich as the maker's at level 20",
                           rich_dropped, coins, share));
    // Making the drops works at a level of 20, which must not stay behind for whatever is made
    // next.
    EXPECT_EQ(object_level, 10) << "the level of objects after the drops";
}

// A race of good treasure drops only good kinds, and one of great treasure only excellent weapons and armour;
// so does the reward of a quest.
TEST(MonsterDeath, TreasureIsAsGoodAsTheRacesFlagsSayAndAQuestsRewardIsGreat) {
    Scene scene;
    dun_level = object_level = 30;
    // These three kinds stand for all that good treasure leaves out. The check needs only kinds
    // that turn up often among common drops.
    const auto plain_kind = [](const object_type& object) {
        return object.tval == TVAL_POTION || object.tval == TVAL_SCROLL || object.tval == TVAL_FOOD;
    };
    // Gear that no ego power or artifact made excellent; dragon scales take no ego power, however great.
    const auto plain_gear = [](const object_type& object) {
        const bool dragon = object.tval == TVAL_DRAGON_SCALE_MAIL ||
                            (object.tval == TVAL_HELM && object.sval == SVAL_HELM_DRAGON) ||
                            (object.tval == TVAL_SHIELD && object.sval == SVAL_SHIELD_DRAGON);
        return (is_weapon(object.tval) || is_armor(object.tval)) && !dragon && !is_artifact(object) &&
               object.name2 == 0;
    };
    const struct {
        std::string_view race;
        u32b flags1;
        bool any_plain_kind;
        bool any_plain_gear;
    } cases[] = {
        {"a race of any treasure", 0, true, true},
        {"a race of good treasure", MON_F1_DROP_GOOD, false, true},
        {"a race of great treasure", MON_F1_DROP_GOOD | MON_F1_DROP_GREAT, false, false},
    };
    for (const auto& [race, flags1, any_plain_kind, any_plain_gear] : cases) {
        const int r_idx =
            scene.add_race({.level = 30, .flags1 = flags1 | MON_F1_ONLY_ITEM | MON_F1_DROP_4D2});
        Scene::reseed();
        int plain_kinds = 0;
        int plain_gears = 0;
        // Thirty deaths at six drops on average bring about 180 objects. That is plenty for the
        // plain ones to turn up where they are expected, so that their absence in the other cases
        // means something.
        for (int i = 0; i < 30; ++i) {
            wipe_o_list();
            kill(scene.add_monster({5, 30}, r_idx));
            for (const object_type& object : live_objects()) {
                plain_kinds += plain_kind(object);
                plain_gears += plain_gear(object);
            }
        }
        EXPECT_EQ(plain_kinds > 0, any_plain_kind)
            << "potions, scrolls and food dropped by " << race << ": " << plain_kinds;
        EXPECT_EQ(plain_gears > 0, any_plain_gear)
            << "weapons and armour neither ego nor artifact dropped by " << race << ": " << plain_gears;
    }

    const int quarry = scene.add_race({.level = 30});
    int plain_rewards = 0;
    for (int i = 0; i < 30; ++i) {
        wipe_o_list();
        // Finishing the quest undoes its own setting, so it is built again each round. The race
        // has lost its QUESTOR flag, the quest's level is zero and the grid has become stairs. The
        // slot before the winner's is used so that no round wins the game.
        r_info[quarry].flags1 |= MON_F1_QUESTOR;
        q_list[QUEST_WINNER_SLOT - 1] = {.level = dun_level, .r_idx = quarry, .max_num = 1};
        cave_set_feat(5, 30, TERRAIN_FLOOR);
        kill(scene.add_monster({5, 30}, quarry));
        // The race has no drop flags, so the one object on the floor is the reward itself.
        ASSERT_EQ(o_cnt, 1) << "the reward of a quest";
        for (const object_type& object : live_objects())
            plain_rewards += plain_kind(object) || plain_gear(object);
    }
    EXPECT_EQ(plain_rewards, 0)
        << "rewards of 30 quests that were plain potions, scrolls, food, weapons or armour";
}

TEST(MonsterDeath, TheLastOfTheRightRaceEndsTheQuestAndTheLastQuestWinsTheGame) {
    Scene scene;
    const int quarry = scene.add_race({.flags1 = MON_F1_QUESTOR});
    q_list[QUEST_WINNER_SLOT] = {.level = dun_level, .r_idx = quarry, .max_num = 2};

    // This race also bears the QUESTOR flag but is not the one the quest names. The count of 1
    // after the next kill shows that it was not counted.
    kill(scene.add_monster({5, 30}, {.flags1 = MON_F1_QUESTOR}));
    kill(scene.add_monster({5, 30}, quarry));
    EXPECT_EQ(q_list[QUEST_WINNER_SLOT].cur_num, 1);
    EXPECT_FALSE(total_winner);

    // A common object lies where the last quarry will die. The stairs take the grid and destroy
    // it, so the one object left afterwards is the reward.
    scene.put({5, 30}, Scene::make(TVAL_FOOD, SVAL_FOOD_RATION));
    kill(scene.add_monster({5, 30}, quarry));
    EXPECT_EQ(Terrain{cave[5][30].feat}, Terrain{TERRAIN_DOWN_STAIRS});
    EXPECT_EQ(o_cnt, 1) << "objects after the stairs took the grid and the reward fell";
    EXPECT_FALSE(r_info[quarry].flags1 & MON_F1_QUESTOR);
    EXPECT_TRUE(total_winner);
    EXPECT_THAT(scene.messages(), Contains("You have won the game!"));

    // A second quest, in another slot, ends after the game is won. It must close like the first
    // but without the news of victory. Its monster stands one row down, since stairs now fill the
    // old grid.
    const int other = scene.add_race({.flags1 = MON_F1_QUESTOR});
    q_list[QUEST_WINNER_SLOT - 1] = {.level = dun_level, .r_idx = other, .max_num = 1};
    kill(scene.add_monster({6, 30}, other));
    EXPECT_EQ(q_list[QUEST_WINNER_SLOT - 1].level, 0);
    EXPECT_THAT(scene.messages(), Not(Contains("You have won the game!"))) << "a game won a second time";
}

// The stairs of a quest never take a grid that holds an artifact, nor stairs already; they appear nearby.
TEST(MonsterDeath, TheStairsOfAQuestMonsterAppearBesideAnArtifactThatFellThere) {
    Scene scene{"#####", "#...#", "#.@.#", "#####"};
    const int quarry = scene.add_race({.flags1 = MON_F1_QUESTOR});
    q_list[QUEST_WINNER_SLOT] = {.level = dun_level, .r_idx = quarry, .max_num = 1};
    object_type heirloom = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    // A nonzero name1 is enough to make the dagger count as an artifact, whichever one it names.
    heirloom.name1 = 1;
    scene.put({1, 1}, heirloom);
    kill(scene.add_monster({1, 1}, quarry));

    EXPECT_EQ(o_list[cave[1][1].o_idx].name1, 1) << "the artifact where the quest monster died";
    int stairs = 0;
    // These bounds cover the whole floor of the small room, so stairs put on any of its grids are
    // found.
    for (int y = 1; y <= 2; ++y) {
        for (int x = 1; x <= 3; ++x) stairs += cave[y][x].feat == TERRAIN_DOWN_STAIRS;
    }
    EXPECT_EQ(stairs, 1) << "stairs in the room";
}

TEST(MonsterDeath, ABountyIsPaidEvenWhenThereAreNoWordsForIt) {
    Scene scene;
    speak_unique = true;
    scene.library.remove("file/mondeath.txt");
    scene.library.remove("file/crime.txt");
    const int outlaw = scene.add_race({.flags2 = MON_F2_CAN_SPEAK});
    // A bounty comes about one death in ten, so a hundred deaths without one are very unlikely.
    // The loop ends with the first payment, which is at least 250 gold.
    for (int i = 0; i < 100 && p_ptr->au == 0; ++i) kill(scene.add_monster({9, 30}, outlaw));

    EXPECT_GE(p_ptr->au, 250);
    // With the files gone there must be no half-made line either, neither last words nor a notice
    // of the price.
    EXPECT_THAT(scene.messages(), Each(AllOf(Not(HasSubstr("says")), Not(HasSubstr("wanted")))));
}

// Only a race that can speak has last words and a price on its head, and only with the option on.
TEST(MonsterDeath, ASpeakingRaceHasLastWordsAndNowAndThenABountyWhenTheOptionAllows) {
    const struct {
        bool option;
        u32b speech;
        bool speaks;
    } cases[] = {
        {true, MON_F2_CAN_SPEAK, true},
        {false, MON_F2_CAN_SPEAK, false},
        {true, 0, false},
    };
    Scene scene;
    for (const auto& [option, speech, speaks] : cases) {
        SCOPED_TRACE(testing::Message() << "a race that " << (speech ? "speaks" : "is mute")
                                        << ", with the option " << (option ? "on" : "off"));
        speak_unique = option;
        // Gold from the case before would look like a bounty where none may be paid.
        p_ptr->au = 0;
        const int race = scene.add_race({.flags2 = speech});
        scene.messages();
        Scene::reseed();
        // Forty deaths bring about four bounties where they are allowed, so an empty purse
        // afterwards means that none were offered.
        for (int i = 0; i < 40; ++i) kill(scene.add_monster({9, 30}, race));

        const std::vector<std::string> messages = scene.messages();
        const auto said = std::ranges::count_if(
            messages, [](const std::string& m) { return m.find(" says: ") != std::string::npos; });
        EXPECT_EQ(said > 0, speaks) << "last words of 40 deaths: " << said;
        EXPECT_EQ(p_ptr->au > 0, speaks) << "bounties collected: " << p_ptr->au << " gold";
    }
}

// The reward is (0..9 + the race's level) x 250 - 1000 gold, kept within 250 and 32000.
TEST(MonsterDeath, ABountyComesOneTimeInTenAndPaysByTheLevel) {
    // At level 1 the sum runs from (0 + 1) x 250 - 1000 = -750, raised to 250, up to (9 + 1) x 250
    // - 1000 = 1500. At level 10 it runs from 1500 to 3750 and meets neither limit. At level 200
    // even the least, 49000, is cut to 32000, so both ends are the same.
    const struct {
        int level;
        int least;
        int most;
        // Enough to meet both ends; the chance is counted on the largest, which is enough to tell one in
        // ten from one in twenty even where the first thousand draws after the seed run short.
        int deaths;
    } cases[] = {
        {1, 250, 1500, 600},
        {10, 1500, 3750, 1500},
        {200, 32000, 32000, 100},
    };
    Scene scene;
    speak_unique = true;
    for (const auto& [level, least, most, deaths] : cases) {
        const int outlaw = scene.add_race({.level = level, .flags2 = MON_F2_CAN_SPEAK});
        scene.messages();
        Scene::reseed();
        int bounties = 0;
        int lowest = std::numeric_limits<int>::max();
        int highest = 0;
        for (int i = 0; i < deaths; ++i) {
            // The purse is never emptied between deaths, so each bounty is the difference that one
            // death makes. An unchanged purse means that none was paid.
            const s32b purse = p_ptr->au;
            kill(scene.add_monster({9, 30}, outlaw));
            if (p_ptr->au == purse) continue;
            ++bounties;
            lowest = std::min<int>(lowest, p_ptr->au - purse);
            highest = std::max<int>(highest, p_ptr->au - purse);
        }
        // Only the case of level 10 has this many deaths, so the chance is judged there and
        // nowhere else.
        if (deaths == 1500) {
            EXPECT_TRUE(share_near("deaths that brought a bounty", bounties, 1500, 0.1));
        }
        EXPECT_EQ(lowest, least) << "the least bounty at level " << level;
        EXPECT_EQ(highest, most) << "the greatest bounty at level " << level;
    }
}

TEST(MonsterDeath, TheKillMessageSaysWhetherItWasSeenAndWhetherItLived) {
    // Whatever is not alive is destroyed and not slain: here a demon, a nonliving thing, a stupid
    // monster and one drawn as 'E'. An unseen victim is only "it", and the word for its death is
    // then "killed".
    const struct {
        TestRace race;
        bool seen;
        std::string_view message;
    } cases[] = {
        {{.name = "Yak"}, true, "You have slain the Yak."},
        {{.name = "Yak"}, false, "You have killed it."},
        {{.name = "Imp", .flags3 = MON_F3_DEMON}, true, "You have destroyed the Imp."},
        {{.name = "Golem", .flags3 = MON_F3_NONLIVING}, true, "You have destroyed the Golem."},
        {{.name = "Worm", .flags2 = MON_F2_STUPID}, true, "You have destroyed the Worm."},
        {{.name = "Spirit", .symbol = 'E'}, true, "You have destroyed the Spirit."},
    };
    Scene scene;
    for (const auto& [race, seen, message] : cases) {
        monster_type& monster = scene.add_monster({9, 30}, race);
        // Sight is set by hand after placement, so the case does not depend on light or on where
        // the player stands.
        monster.ml = seen;
        scene.messages();
        kill(monster);
        EXPECT_THAT(scene.messages(), Contains(std::string{message}))
            << "the death of the " << race.name << (seen ? ", seen" : ", unseen");
    }
}

TEST(MonsterDeath, AnExplosionHurtsTheNeighboursAndOnlyThePlayerCanSetItOff) {
    Scene scene;
    const monster_type& bomb = scene.add_monster({5, 30}, {.flags2 = MON_F2_EXPLOSIVE});
    const monster_type& neighbour = scene.add_monster({5, 31});

    // A blow from another monster, however great, stops at one hit point and leaves the bomb
    // whole. The player's blow below then sets it off.
    EXPECT_FALSE(mon_take_hit_mon(1, false, 1000).died);
    EXPECT_EQ(bomb.hp, 1);

    // The race is noted before the kill, because the slot that bomb refers to is cleared when the
    // monster dies.
    const int r_idx = bomb.r_idx;
    kill(bomb);
    EXPECT_THAT(scene.messages(), Contains("BOOM!"));
    EXPECT_TRUE(r_info[r_idx].r_flags2 & MON_F2_EXPLOSIVE)
        << "whether the player learned that the race explodes";
    EXPECT_LT(neighbour.hp, 100);
    // Only the neighbour is left, hurt but alive.
    EXPECT_EQ(m_cnt, 1);
}

// Some explosive kinds burst with an element of their own, which a neighbour that resists it mostly shrugs
// off.
TEST(MonsterDeath, SomeExplosiveKindsBurstWithAnElementOfTheirOwn) {
    const struct {
        std::string_view name;
        u32b defence;
        std::string_view element;
        int hurt;  // what the burst does to any other neighbour
    } cases[] = {
        {"Gas spore", MON_F3_IM_POIS, "poison", 5},
        {"Ornithopter", MON_F3_IM_FIRE, "fire", 12},
        {"Unmaker", MON_F3_RES_CHAO, "chaos", 100},
    };
    Scene scene;
    scene.make_sturdy();  // the widest burst reaches the player
    for (const auto& [name, defence, element, hurt] : cases) {
        wipe_m_list();
        const monster_type& bomb = scene.add_monster({5, 30}, {.name = name, .flags2 = MON_F2_EXPLOSIVE});
        // With 1000 hit points the neighbour outlives even the 100 that the strongest burst would
        // do without resistance, so its loss can be read off afterwards.
        const monster_type& neighbour = scene.add_monster({5, 31}, {.hit_points = 1000, .flags3 = defence});
        kill(bomb);
        // The bound is the full damage of the burst, so a neighbour whose resistance did nothing
        // would lose exactly that much and fail the check.
        EXPECT_LT(neighbour.maxhp - neighbour.hp, hurt)
            << "the hit points lost by the neighbour of a bursting " << name << " that resists " << element
            << ", of the " << hurt << " that it does to others";
    }
}

// A lord of chaos slain by a Chaos-Warrior whom he serves as patron curses him, and leaves no gift.
TEST(MonsterDeath, APatronSlainByHisOwnChaosWarriorCursesInPlaceOfHisGift) {
    // The first two cases show that the sword falls for other slayers, even for one of the same
    // class. Only then does its absence in the last case point to the patron.
    const struct {
        std::string_view slayer;
        int player_class;
        int patron;
        bool gift;
    } cases[] = {
        {"a warrior", CLASS_WARRIOR, PATRON_ARIOCH, true},
        {"a Chaos-Warrior of another patron", CLASS_CHAOS_WARRIOR, PATRON_MABELRODE, true},
        {"his own Chaos-Warrior", CLASS_CHAOS_WARRIOR, PATRON_ARIOCH, false},
    };
    Scene scene;
    const int lord = scene.add_race({.name = "Arioch, Duke of Hell", .flags1 = MON_F1_DROP_CHOSEN});
    for (const auto& [slayer, player_class, patron, gift] : cases) {
        // The search below looks through all live objects, so it relies on this redraw to clear
        // away the sword of the case before.
        scene.draw({"#######", "#.....#", "#.@a..#", "#.....#", "#######"});
        scene.become(RACE_HUMAN, player_class, 1,
                     player_class == CLASS_CHAOS_WARRIOR ? REALM_CHAOS : REALM_NONE);
        scene.make_sturdy();
        p_ptr->chaos_patron = patron;
        // The sword must be free to be made again, or the second case would fail for want of an
        // artifact.
        a_info[ART_SWORD_OF_ARIOCH].cur_num = 0;
        kill(scene.add_monster(scene.at('a'), lord));
        const bool dropped = std::ranges::any_of(
            live_objects(), [](const object_type& object) { return object.name1 == ART_SWORD_OF_ARIOCH; });
        EXPECT_EQ(dropped, gift) << "whether the lord slain by " << slayer << " left his sword";
    }
}

// Some of a patron's rewards, and some of his curses, sweep away every monster nearby.
TEST(MonsterDeath, AChaosWarriorsKillCountsOnceWhateverHisPatronDoes) {
    Scene scene;
    const int patron = scene.add_race({.name = "Arioch, Duke", .level = 50, .experience = 30000});
    // Several rounds give the patron the chance to answer in different ways. The race is not
    // flagged as unique, so it can be slain again each time.
    for (int round = 1; round <= 12; ++round) {
        scene.draw({"#####", "#@a.#", "#####"});
        // The player starts each round at level 1, where the kill is worth 30000 x 50 / 1 =
        // 1500000 experience. Without this, the later rounds would be fought by a player who had
        // already gained from the earlier ones.
        scene.become(RACE_HUMAN, CLASS_CHAOS_WARRIOR, 1, REALM_CHAOS);
        scene.make_sturdy();
        p_ptr->chaos_patron = PATRON_ARIOCH;
        kill(scene.add_monster(scene.at('a'), patron));

        int living = 0;
        // The living are counted one by one from the pool. If the slain monster were removed a
        // second time while its death is still being handled, m_cnt would fall below this number.
        for ([[maybe_unused]] const monster_type& monster : live_monsters()) ++living;
        EXPECT_EQ(m_cnt, living);
        // The race keeps its memory from round to round, so the kills must have grown by exactly
        // one each time.
        EXPECT_EQ(r_info[patron].r_pkills, round);
        r_info[patron].rarity = 0;
    }
}

}  // namespace
}  // namespace tolvern
