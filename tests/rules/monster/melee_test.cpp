#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/mutations.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/potions.hpp"
#include "model/terrain.hpp"
#include "rules/monster/infighting.hpp"
#include "rules/monster/melee.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/pool.hpp"
#include "support/keyword_names.hpp"
#include "support/outfit.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"
#include "support/strikers.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::EndsWith;
using testing::Ge;
using testing::Gt;
using testing::HasSubstr;
using testing::Le;
using testing::Not;
using testing::StartsWith;

// Lets the blows of a new monster fall on the player, and removes it again.
void suffer(Scene& scene, const TestRace& race) {
    const MonsterRef attacker{scene.add_monster(BESIDE_PLAYER, race)};
    make_attack_normal(attacker.index());
    if (attacker.exists()) delete_monster_idx(attacker.index());
}

TEST(MonsterBlows, EveryMethodAndEffectCanStrikeThePlayerAndAMonster) {
    Scene scene;
    for (int effect = 0; effect < MAX_BLOW_EFFECTS; ++effect) {
        SCOPED_TRACE(testing::Message() << static_cast<BlowEffect>(effect) << " by "
                                        << static_cast<BlowMethod>(effect % BLOW_METHOD_CHAOTIC + 1));
        scene.draw({"#######", "#.....#", "#.@ab.#", "#######"});
        scene.become(RACE_HUMAN, CLASS_WARRIOR, 20);
        scene.make_sturdy();
        const int race = scene.add_race(striker(effect, 2, 3, effect % BLOW_METHOD_CHAOTIC + 1));
        const MonsterRef attacker{scene.add_monster(scene.at('a'), race)};
        const MonsterRef victim{scene.add_monster(scene.at('b'), {.name = "Ox", .hit_points = 1000})};
        scene.messages();

        monst_attack_monst(attacker.index(), victim.index());
        EXPECT_THAT(scene.messages(), Contains(AllOf(StartsWith("The Brute "), HasSubstr("the Ox"))));

        make_attack_normal(attacker.index());
        EXPECT_THAT(scene.messages(), Contains(StartsWith("The Brute ")));
        EXPECT_EQ(p_ptr->chp < p_ptr->mhp, effect != BLOW_EFFECT_NONE);
        EXPECT_GT(r_info[race].r_blows[0] + r_info[race].r_blows[1], 0);
    }
}

// Beyond the 5 blows in 100 that always land and the 5 that always miss, a blow lands when 1d(power + 3 x
// level) beats three quarters of the player's armour. A blow without an effect always lands.
TEST(MonsterBlows, AHitMustBeatThreeQuartersOfTheArmour) {
    const struct {
        std::string_view blow;
        int effect;
        int level;
        int ac;
        int to_a;  // the armour's magical bonus, which counts as much as its base
        double share;
    } cases[] = {
        {"hurting", BLOW_EFFECT_HURT, 10, 60, 0, 0.05 + 0.9 * 45 / 90},
        {"hurting", BLOW_EFFECT_HURT, 10, 20, 40, 0.05 + 0.9 * 45 / 90},
        {"hurting", BLOW_EFFECT_HURT, 10, 200, 0, 0.05},
        {"poisoning", BLOW_EFFECT_POISON, 30, 20, 0, 0.05 + 0.9 * 80 / 95},
        {"effectless", BLOW_EFFECT_NONE, 1, 1000, 0, 1.0},
    };
    // Four blows each, enough to tell thrice the level from twice at level 10.
    const int ATTACKS = trials_to_tell(0.05 + 0.9 * 45 / 90, 0.05 + 0.9 * 35 / 80) / 4;
    Scene scene;
    scene.make_sturdy();
    for (const auto& [blow, effect, level, ac, to_a, share] : cases) {
        wipe_m_list();
        TestRace race = striker(effect, 0, 0);
        race.level = level;
        scene.add_monster(BESIDE_PLAYER, race);
        p_ptr->ac = ac;
        p_ptr->to_a = to_a;
        scene.messages();
        Scene::reseed();
        int landed = 0;
        int missed = 0;
        for (int i = 0; i < ATTACKS; ++i) {
            make_attack_normal(1);
            p_ptr->chp = p_ptr->mhp;
            p_ptr->poisoned = 0;
            for (const std::string& message : scene.messages()) {
                landed += message == "The Brute touches you.";
                missed += message == "The Brute misses you.";
            }
        }
        ASSERT_EQ(landed + missed, 4 * ATTACKS);
        EXPECT_TRUE(
            share_near(format("%s blows from level %d that beat armour %d + %d", blow, level, ac, to_a),
                       landed, 4 * ATTACKS, share));
    }
}

// One blow in 20 may be critical; one of less than 20 damage only by its damage in 100. The grade is one,
// one more for the greatest roll of the dice, one for each of 11, 18, 25, 33 and 45 that the damage
// exceeds, and, for 20 damage or more, one for each success in a row of 2 in 100.
TEST(MonsterBlows, ACriticalBlowIsRareAndGradedByItsDamage) {
    const struct {
        int dice, sides, damage;
        double chance;
        int grade;
    } cases[] = {
        {1, 4, 4, 0.05 * 0.04, 2}, {1, 30, 12, 0.05 * 0.12, 2}, {1, 30, 19, 0.05 * 0.19, 3},
        {10, 10, 50, 0.05, 6},     {5, 10, 50, 0.05, 7},        {4, 10, 26, 0.05, 4},
        {1, 30, 20, 0.05, 3},
    };
    Scene scene;
    for (const auto& [dice, sides, damage, chance, grade] : cases) {
        Scene::reseed();
        constexpr int DRAWS = 40000;
        int critical = 0;
        int least = 100;
        int higher = 0;
        for (int i = 0; i < DRAWS; ++i) {
            const int got = monster_critical(dice, sides, damage);
            if (got == 0) continue;
            ++critical;
            least = std::min(least, got);
            higher += got > grade;
        }
        EXPECT_TRUE(share_near(format("critical blows of %d on %dd%d", damage, dice, sides), critical, DRAWS,
                               chance));
        EXPECT_EQ(least, grade) << "the grade of a critical blow of " << damage << " on " << dice << "d"
                                << sides;
        EXPECT_LE(higher, damage >= 20 ? critical / 10 : 0)
            << "critical blows of " << damage << " graded higher, of " << critical;
    }
}

// Thin blood bleeds twice as much from a critical cut or a slicing blow; a thick skull takes no stun.
// A slicing or stunning touch gives the attacker's level, 20. A critical blow of 10d5 comes one time in
// 20, graded by the damage, and rolls its cut or stun by the grade: over all the rolls of the dice a cut
// that shows is 87.0 on average, with a spread of 45.2, and a stun 46.9, with a spread of 13.5. A hundred
// or so criticals tell the doubled cut from the cut that thin blood leaves alone.
TEST(MonsterBlows, ThinBloodBleedsTwiceAndAThickSkullIsNeverStunned) {
    const struct {
        std::string_view blow;
        int method;
        int effect;
        PlayerNumber counter;
        u32b mutation;
        int factor;
        double mean;  // without the mutation, when it shows
        double spread;
    } cases[] = {
        {"a critical claw", BLOW_METHOD_CLAW, BLOW_EFFECT_HURT, &player_type::cut, MUTA4_THIN_BLOOD, 2, 86.97,
         45.16},
        {"a slicing touch", BLOW_METHOD_TOUCH, BLOW_EFFECT_VORPAL, &player_type::cut, MUTA4_THIN_BLOOD, 2, 20,
         0},
        {"a critical punch", BLOW_METHOD_PUNCH, BLOW_EFFECT_HURT, &player_type::stun, MUTA4_THICK_SKULL, 0,
         46.93, 13.47},
        {"a stunning touch", BLOW_METHOD_TOUCH, BLOW_EFFECT_STUN, &player_type::stun, MUTA4_THICK_SKULL, 0,
         20, 0},
    };
    Scene scene;
    for (const auto& [blow, method, effect, counter, mutation, factor, mean, spread] : cases) {
        int suffered[2] = {0, 0};  // in all, when it showed
        int shown[2] = {0, 0};
        for (const bool mutated : {false, true}) {
            wipe_m_list();
            scene.become(RACE_HUMAN, CLASS_WARRIOR, 30);
            scene.make_sturdy();
            p_ptr->muta4 = mutated ? mutation : 0;
            TestRace race = striker(effect, 10, 5, method);
            race.level = 20;
            race.blows.resize(1);  // which meets the counter at 0
            scene.add_monster(BESIDE_PLAYER, race);
            Scene::reseed();
            int total = 0;
            int times = 0;
            for (int i = 0; i < 2000; ++i) {
                p_ptr->*counter = 0;
                p_ptr->chp = p_ptr->mhp;
                make_attack_normal(1);
                total += p_ptr->*counter;
                times += p_ptr->*counter > 0;
            }
            suffered[mutated] = total;
            shown[mutated] = times;
        }
        EXPECT_TRUE(mean_near(format("the harm of %s without the mutation", blow), suffered[0], shown[0],
                              mean, spread));
        if (factor) {
            EXPECT_TRUE(mean_near(format("the harm of %s with the mutation", blow), suffered[1], shown[1],
                                  factor * mean, factor * spread));
        } else {
            EXPECT_EQ(shown[1], 0) << "blows of " << blow << " that harmed despite the mutation";
        }
    }
}

// Protection from evil turns the blows of an evil monster of level 97 or less when 1d100 - 1 plus half
// the player's level exceeds 74, and teaches that the monster is evil.
TEST(MonsterBlows, ProtectionFromEvilRepelsEvilUpToLevel97ByThePlayersLevel) {
    const struct {
        std::string_view attacker;
        int level;
        u32b flags3;
        int player_level;
        double share;
    } cases[] = {
        {"an evil monster of level 97", 97, MON_F3_EVIL, 50, 0.5},
        {"an evil monster of level 97", 97, MON_F3_EVIL, 1, 0.25},
        {"an evil monster of level 98", 98, MON_F3_EVIL, 50, 0.0},
        {"a monster that is not evil", 10, 0, 50, 0.0},
    };
    // Four blows each, enough to tell half the player's level from a third of it at level 50.
    const int ATTACKS = trials_to_tell(0.5, 0.41) / 4;
    Scene scene;
    for (const auto& [attacker, level, flags3, player_level, share] : cases) {
        wipe_m_list();
        scene.become(RACE_HUMAN, CLASS_PRIEST, player_level);
        scene.make_sturdy();
        p_ptr->protevil = 30000;
        TestRace race = striker(BLOW_EFFECT_NONE);
        race.level = level;
        race.flags3 = flags3;
        const int r_idx = scene.add_race(race);
        scene.add_monster(BESIDE_PLAYER, r_idx);
        scene.messages();
        Scene::reseed();
        int repelled = 0;
        for (int i = 0; i < ATTACKS; ++i) {
            make_attack_normal(1);
            for (const std::string& message : scene.messages())
                repelled += message == "The Brute is repelled.";
        }
        EXPECT_TRUE(
            share_near(format("blows of %s repelled for a player of level %d", attacker, player_level),
                       repelled, 4 * ATTACKS, share));
        EXPECT_EQ((r_info[r_idx].r_flags3 & MON_F3_EVIL) != 0, share > 0)
            << "whether the player learned that " << attacker << " is evil";
    }
}

// The recall counts the blows that landed, and once it knows of more than ten, every blow; an unseen
// attacker is neither counted nor heard to miss.
TEST(MonsterBlows, OnlyASeenAttackerIsRememberedAndSaidToMiss) {
    const struct {
        bool seen;
        byte_hack known;
    } cases[] = {{true, 0}, {true, 11}, {false, 0}};
    Scene scene;
    scene.make_sturdy();
    for (const auto& [seen, known] : cases) {
        SCOPED_TRACE(testing::Message()
                     << (seen ? "a seen" : "an unseen") << " attacker, " << int{known} << " blows known");
        wipe_m_list();
        TestRace race = striker(BLOW_EFFECT_HURT, 0, 0);
        race.blows.resize(1);
        const int r_idx = scene.add_race(race);
        r_info[r_idx].r_blows[0] = known;
        monster_type& attacker = scene.add_monster(BESIDE_PLAYER, r_idx);
        p_ptr->ac = 1000;
        scene.messages();
        Scene::reseed();
        int landed = 0;
        int missed = 0;
        for (int i = 0; i < 100; ++i) {
            attacker.ml = seen;
            make_attack_normal(1);
            for (const std::string& message : scene.messages()) {
                landed += message.ends_with(" touches you.");
                missed += message.ends_with(" misses you.");
            }
        }
        ASSERT_GT(landed, 0);
        EXPECT_EQ(missed, seen ? 100 - landed : 0) << "blows heard to miss";
        EXPECT_EQ(r_info[r_idx].r_blows[0], !seen   ? 0
                                            : known ? known + 100
                                                    : landed)
            << "blows the recall knows";
    }
}

// A monster that an aura frightens flees, and says so, only then.
TEST(MonsterBlows, AnAttackerFrightenedByAnAuraFleesInTerror) {
    Scene scene;
    scene.make_sturdy();
    const int brute = scene.add_race(striker(BLOW_EFFECT_NONE));
    for (const bool aura : {false, true}) {
        int frightened = 0;
        int fled = 0;
        for (int i = 0; i < 20; ++i) {
            wipe_m_list();
            scene.add_monster(BESIDE_PLAYER, brute).hp = 60;
            p_ptr->sh_fire = aura;
            scene.messages();
            make_attack_normal(1);
            frightened += m_list[1].monfear > 0;
            fled += std::ranges::count(scene.messages(), "The Brute flees in terror!");
        }
        EXPECT_EQ(fled, frightened) << "attackers that fled in terror, "
                                    << (aura ? "of a fiery aura" : "of nothing");
        if (aura) {
            EXPECT_GT(frightened, 5) << "attackers of 20 that a fiery aura frightened";
        }
    }
}

// An affliction lasts its least turns and up to the attacker's level less one more, on top of what is left
// of it; poison adds twice the player's level as well. A paralyzing blow hurts a paralyzed player by 1 at
// least, and one who moves freely not at all when it has no dice.
TEST(MonsterBlows, EachAfflictionLastsItsLeastTurnsAndUpToTheLevelMoreOnTopOfWhatIsLeft) {
    const struct {
        std::string_view affliction;
        int effect;
        PlayerNumber counter;
        int least;
        int damage;
        int left = 100;  // turns of it before the blow
    } cases[] = {
        {"poison", BLOW_EFFECT_POISON, &player_type::poisoned, 2 * 10 + 11, 0},
        {"blindness", BLOW_EFFECT_BLIND, &player_type::blind, 11, 0},
        {"confusion", BLOW_EFFECT_CONFUSE, &player_type::confused, 4, 0},
        {"fear", BLOW_EFFECT_TERRIFY, &player_type::afraid, 4, 0},
        {"paralysis", BLOW_EFFECT_PARALYZE, &player_type::paralyzed, 4, 1},
        {"paralysis of a player who moved freely", BLOW_EFFECT_PARALYZE, &player_type::paralyzed, 4, 0, 0},
        {"hallucination", BLOW_EFFECT_HALLU, &player_type::image, 26, 0},
    };
    constexpr int ATTACKER_LEVEL = 10;
    Scene scene;
    for (const auto& [affliction, effect, counter, least, damage, left] : cases) {
        wipe_m_list();
        scene.become(RACE_HUMAN, CLASS_MAGE, 10);
        scene.make_sturdy();
        TestRace race = striker(effect, 0, 0);
        race.level = ATTACKER_LEVEL;
        race.blows.resize(1);
        scene.add_monster(BESIDE_PLAYER, race);
        Scene::reseed();
        int shortest = std::numeric_limits<int>::max();
        int longest = 0;
        int landed = 0;
        for (int i = 0; i < 60; ++i) {
            p_ptr->*counter = left;
            p_ptr->chp = p_ptr->mhp;
            p_ptr->skill_sav = 0;  // which the bonuses set anew after each blow
            make_attack_normal(1);
            if (p_ptr->*counter == left) continue;
            ++landed;
            shortest = std::min(shortest, p_ptr->*counter - left);
            longest = std::max(longest, p_ptr->*counter - left);
            EXPECT_EQ(p_ptr->mhp - p_ptr->chp, damage)
                << "the harm of a blow of " << affliction << " without dice";
        }
        ASSERT_GT(landed, 40) << "blows of " << affliction << " that landed, of 60";
        EXPECT_EQ(shortest, least) << "the least turns that a blow of " << affliction << " added";
        EXPECT_EQ(longest, least + ATTACKER_LEVEL - 1)
            << "the most turns that a blow of " << affliction << " added";
    }
}

// A draining blow takes its dice of six and a fiftieth of the experience above each hundred; holding
// one's life keeps it all by a chance of the blow's own, and otherwise lets only a tenth go.
TEST(MonsterBlows, DrainingBlowsTakeTheirDiceAndAShareOfTheExperienceUnlessHeldOn) {
    const struct {
        std::string_view blow;
        int effect;
        int dice;
        bool hold_life;
        double kept;
    } cases[] = {
        {"a blow that drains 10d6", BLOW_EFFECT_EXP_10, 10, false, 0},
        {"a blow that drains 80d6", BLOW_EFFECT_EXP_80, 80, false, 0},
        {"a blow that drains 10d6", BLOW_EFFECT_EXP_10, 10, true, 0.95},
        {"a blow that drains 40d6", BLOW_EFFECT_EXP_40, 40, true, 0.75},
        {"a blow that drains 80d6", BLOW_EFFECT_EXP_80, 80, true, 0.5},
    };
    Scene scene;
    for (const auto& [blow, effect, dice, hold_life, kept] : cases) {
        SCOPED_TRACE(testing::Message() << blow << (hold_life ? ", to one who holds his life" : ""));
        // The experience of 10000 adds 200 to the dice; holding one's life keeps a tenth, rounded down.
        const int divisor = hold_life ? 10 : 1;
        const int least = (dice + 200) / divisor;
        const int most = (6 * dice + 200) / divisor;
        wipe_m_list();
        scene.make_sturdy();
        TestRace race = striker(effect, 0, 0);
        race.blows.resize(1);
        scene.add_monster(BESIDE_PLAYER, race);
        scene.messages();
        Scene::reseed();
        int landed = 0;
        int held = 0;
        int smallest = std::numeric_limits<int>::max();
        int largest = 0;
        double total = 0;
        for (int i = 0; i < 200; ++i) {
            p_ptr->exp = p_ptr->max_exp = 10000;
            p_ptr->hold_life = hold_life;
            make_attack_normal(1);
            const std::vector<std::string> messages = scene.messages();
            if (!std::ranges::any_of(messages,
                                     [](const std::string& m) { return m.ends_with(" touches you."); }))
                continue;
            ++landed;
            if (std::ranges::count(messages, "You keep hold of your life force!")) {
                ++held;
                EXPECT_EQ(p_ptr->exp, 10000) << "experience lost though held on to";
                continue;
            }
            const int lost = 10000 - p_ptr->exp;
            smallest = std::min(smallest, lost);
            largest = std::max(largest, lost);
            total += lost;
        }
        ASSERT_GT(landed, 150);
        EXPECT_TRUE(share_near("drains held off", held, landed, kept));
        if (held == landed) continue;
        EXPECT_GE(smallest, least) << "the least experience drained";
        EXPECT_LE(largest, most) << "the most experience drained";
        // A tenth rounded down loses 0.45 on average, and spreads by the tenths that it drops.
        const double spread = std::sqrt(dice * 35 / 12.0 / (divisor * divisor) + (hold_life ? 0.0825 : 0));
        EXPECT_TRUE(mean_near("experience drained", total, landed - held,
                              (3.5 * dice + 200) / divisor - (hold_life ? 0.45 : 0), spread));
    }
}

// A vampiric blow feeds the attacker, unless the player is a golem, a vampire or a halfling.
TEST(MonsterBlows, AVampiricBlowFeedsOnAllButGolemsVampiresAndHalflings) {
    const struct {
        std::string_view player;
        int race;
        bool feeds;
    } cases[] = {
        {"a human", RACE_HUMAN, true},
        {"a golem", RACE_GOLEM, false},
        {"a vampire", RACE_VAMPIRE, false},
        {"a halfling", RACE_HALFLING, false},
    };
    Scene scene;
    for (const auto& [player, race, feeds] : cases) {
        wipe_m_list();
        scene.become(race, CLASS_WARRIOR, 20);
        scene.make_sturdy();
        p_ptr->exp = 10000;
        // Forty points through the skin feed the attacker even when the player keeps hold of his life.
        TestRace vampire = striker(BLOW_EFFECT_VAMP, 40, 1);
        vampire.blows.resize(1);
        monster_type& attacker = scene.add_monster(BESIDE_PLAYER, vampire);
        attacker.hp = 10;
        for (int i = 0; i < 10 && p_ptr->chp == p_ptr->mhp; ++i) make_attack_normal(1);
        ASSERT_LT(p_ptr->chp, p_ptr->mhp) << "a vampiric blow that never landed on " << player;
        EXPECT_EQ(attacker.hp > 10, feeds)
            << "whether a vampiric blow on " << player << " fed the attacker, now at " << attacker.hp;
    }
}

// Acid blood splashes whatever cuts the player, with a cutting blow or by slicing, unless it is immune to
// acid, and burns by 4d(level / 10 + 3).
TEST(MonsterBlows, AcidicBloodSplashesWhatCutsThePlayer) {
    const struct {
        std::string_view blow;
        int method;
        int effect;
        u32b flags3;
        bool splashed;
    } cases[] = {
        {"a slicing touch", BLOW_METHOD_TOUCH, BLOW_EFFECT_VORPAL, 0, true},
        {"a clawing attack", BLOW_METHOD_CLAW, BLOW_EFFECT_HURT, 0, true},
        {"a slicing touch, on an attacker immune to acid", BLOW_METHOD_TOUCH, BLOW_EFFECT_VORPAL,
         MON_F3_IM_ACID, false},
        {"a hurting touch", BLOW_METHOD_TOUCH, BLOW_EFFECT_HURT, 0, false},
    };
    Scene scene;
    for (const auto& [blow, method, effect, flags3, splashed] : cases) {
        wipe_m_list();
        scene.become(RACE_HUMAN, CLASS_WARRIOR, 30);
        scene.make_sturdy();
        p_ptr->muta4 = MUTA4_ACIDIC_BLOOD;
        TestRace race = striker(effect, 10, 5, method);
        race.hit_points = 30000;
        race.flags3 = flags3;
        race.blows.resize(1);
        monster_type& attacker = scene.add_monster(BESIDE_PLAYER, race);
        scene.messages();
        Scene::reseed();
        int splashes = 0;
        int most = 0;
        for (int i = 0; i < 100; ++i) {
            const int before = attacker.hp;
            p_ptr->chp = p_ptr->mhp;
            p_ptr->cut = 0;
            make_attack_normal(1);
            const auto times =
                std::ranges::count(scene.messages(), "The Brute gets splashed with acidic blood!");
            splashes += times;
            if (times == 1) most = std::max(most, before - attacker.hp);
        }
        EXPECT_EQ(splashes > 0, splashed) << "splashes of acidic blood after " << blow << ": " << splashes;
        if (splashes) {
            EXPECT_THAT(most, AllOf(Gt(4 * 3), Le(4 * 6)))
                << "the greatest burn of one splash after " << blow;
        }
    }
}

// Each aura strikes back at what touches the player, unless it is immune; the player learns that it is.
TEST(MonsterBlows, EachAuraBurnsWhatTouchesThePlayerUnlessItIsImmune) {
    const struct {
        std::string_view aura;
        bool player_type::*shield;
        u32b flags2;
        u32b flags3;
        std::string_view cry;
        int least_most;  // the greatest burn of 50 is above this
        int most;
    } cases[] = {
        {"fire", &player_type::sh_fire, 0, 0, "The Brute is suddenly very hot!", 12, 20},
        {"fire, on a race hurt by fire", &player_type::sh_fire, 0, MON_F3_HURT_FIRE,
         "The Brute is suddenly extremely hot!", 20, 30},
        {"fire, on a race immune to it", &player_type::sh_fire, 0, MON_F3_IM_FIRE, "", 0, 0},
        {"lightning", &player_type::sh_elec, 0, 0, "The Brute gets zapped!", 12, 20},
        {"lightning, on a race immune to it", &player_type::sh_elec, 0, MON_F3_IM_ELEC, "", 0, 0},
        {"spines", &player_type::sh_spine, 0, 0, "The Brute is pierced!", 12, 20},
        {"spines, on a reflecting race", &player_type::sh_spine, MON_F2_REFLECTING, 0, "", 0, 0},
    };
    Scene scene;
    scene.make_sturdy();
    for (const auto& [aura, shield, flags2, flags3, cry, least_most, most] : cases) {
        wipe_m_list();
        TestRace race = striker(BLOW_EFFECT_NONE);
        race.hit_points = 30000;
        race.flags2 = flags2;
        race.flags3 = flags3 | MON_F3_NO_FEAR;
        race.blows.resize(1);
        const int r_idx = scene.add_race(race);
        monster_type& attacker = scene.add_monster(BESIDE_PLAYER, r_idx);
        p_ptr->*shield = true;
        scene.messages();
        Scene::reseed();
        int burns = 0;
        int greatest = 0;
        for (int i = 0; i < 50; ++i) {
            const int before = attacker.hp;
            make_attack_normal(1);
            burns += !cry.empty() && std::ranges::count(scene.messages(), cry) == 1;
            greatest = std::max(greatest, before - attacker.hp);
        }
        p_ptr->*shield = false;
        if (cry.empty()) {
            EXPECT_EQ(greatest, 0) << "the harm of an aura of " << aura;
            EXPECT_TRUE((r_info[r_idx].r_flags2 & flags2) == flags2 &&
                        (r_info[r_idx].r_flags3 & flags3) == flags3)
                << "whether the player learned what spared the attacker from an aura of " << aura;
        } else {
            EXPECT_EQ(burns, 50) << "burns by an aura of " << aura;
            EXPECT_THAT(greatest, AllOf(Gt(least_most), Le(most)))
                << "the greatest burn by an aura of " << aura;
            EXPECT_EQ(RaceFlags3{r_info[r_idx].r_flags3 & MON_F3_HURT_FIRE},
                      RaceFlags3{flags3 & MON_F3_HURT_FIRE})
                << "whether the player learned that fire hurts the attacker, after an aura of " << aura;
        }
    }
}

// A shattering blow is turned by the armour like a hurting one, and shakes the earth when more than 23
// of it gets through.
TEST(MonsterBlows, AShatteringBlowShakesTheEarthWhenMoreThan23GetsThrough) {
    const struct {
        int damage;
        int ac;
        bool quakes;
    } cases[] = {{23, 0, false}, {24, 0, true}, {30, 100, false}};
    Scene scene;
    for (const auto& [damage, ac, quakes] : cases) {
        std::vector<std::string> rows(21, std::string(61, '.'));
        rows[10][30] = '@';
        scene.draw(rows);
        scene.make_sturdy();
        TestRace race = striker(BLOW_EFFECT_SHATTER, damage, 1);
        race.blows.resize(1);
        scene.add_monster({py, px + 1}, race);
        p_ptr->ac = ac;
        p_ptr->to_a = 0;
        for (int i = 0; i < 20 && p_ptr->chp == p_ptr->mhp; ++i) make_attack_normal(1);
        ASSERT_LT(p_ptr->chp, p_ptr->mhp) << "a shattering blow that never landed";

        int changed = 0;
        for (int y = 1; y < 20; ++y) {
            for (int x = 1; x < 60; ++x) changed += cave[y][x].feat != TERRAIN_FLOOR;
        }
        EXPECT_EQ(p_ptr->mhp - p_ptr->chp, damage - damage * ac / 250) << "the harm of a shattering blow";
        EXPECT_EQ(changed > 0, quakes) << "grids that a shattering blow of " << damage << " against armour "
                                       << ac << " shook: " << changed;
    }
}

TEST(MonsterBlows, AGrabbingBlowNamesTheLimbByTheAttacker) {
    const struct {
        std::string_view name;
        u32b flags1;
        int method;
        std::string_view words;
    } cases[] = {
        {"Squid", MON_F1_FEMALE, BLOW_METHOD_TENTACLE, " grabs you with her tentacles."},
        {"Squid", MON_F1_MALE, BLOW_METHOD_TENTACLE, " grabs you with his tentacles."},
        {"Squid", 0, BLOW_METHOD_TENTACLE, " grabs you with its tentacles."},
        {"Toad", MON_F1_FEMALE, BLOW_METHOD_TONGUE, " grabs you with her tongue."},
        {"The Thing With 1000 Tongues", MON_F1_FEMALE, BLOW_METHOD_TONGUE, " grabs you with its tongues."},
    };
    Scene scene;
    scene.make_sturdy();
    for (const auto& [name, flags1, method, words] : cases) {
        wipe_m_list();
        TestRace race = striker(BLOW_EFFECT_NONE, 0, 0, method);
        race.name = name;
        race.flags1 = flags1;
        race.blows.resize(1);
        scene.add_monster(BESIDE_PLAYER, race);
        scene.messages();
        make_attack_normal(1);
        EXPECT_THAT(scene.messages(), Contains(EndsWith(std::string{words}))) << "the grab of the " << name;
    }
}

TEST(MonsterBlows, AfflictionsTakeHoldUnlessResisted) {
    const struct {
        std::string_view blow;
        int effect;
        PlayerNumber counter;
        PlayerAbility resistance;
        u32b lesson;
    } cases[] = {
        {"poison against resistance to poison", BLOW_EFFECT_POISON, &player_type::poisoned,
         &player_type::resist_pois, SMART_RES_POIS},
        {"blindness against resistance to blindness", BLOW_EFFECT_BLIND, &player_type::blind,
         &player_type::resist_blind, SMART_RES_BLIND},
        {"confusion against resistance to confusion", BLOW_EFFECT_CONFUSE, &player_type::confused,
         &player_type::resist_conf, SMART_RES_CONF},
        {"terror against resistance to fear", BLOW_EFFECT_TERRIFY, &player_type::afraid,
         &player_type::resist_fear, SMART_RES_FEAR},
        {"paralysis against free action", BLOW_EFFECT_PARALYZE, &player_type::paralyzed,
         &player_type::free_act, SMART_FREE_ACT},
        {"hallucination against resistance to chaos", BLOW_EFFECT_HALLU, &player_type::image,
         &player_type::resist_chaos, SMART_RES_CHAOS},
        {"a cut against resistance to shards", BLOW_EFFECT_VORPAL, &player_type::cut,
         &player_type::resist_shard, SMART_RES_SHARD},
        {"a cut against reflection", BLOW_EFFECT_VORPAL, &player_type::cut, &player_type::reflect,
         SMART_REFLECT},
    };
    Scene scene;
    smart_learn = true;
    for (const auto& [blow, effect, counter, resistance, lesson] : cases) {
        SCOPED_TRACE(blow);
        wipe_m_list();
        scene.become(RACE_HUMAN, CLASS_WARRIOR, 5);
        TestRace race = striker(effect);
        race.flags2 = MON_F2_SMART;
        const monster_type& attacker = scene.add_monster(BESIDE_PLAYER, race);

        p_ptr->*resistance = true;
        make_attack_normal(1);
        EXPECT_EQ(p_ptr->*counter, 0) << "the turns that blows of a resisted affliction left";
        EXPECT_EQ(SmartFlags{attacker.smart}, SmartFlags{lesson}) << "what the attacker learnt";

        p_ptr->*resistance = false;
        make_attack_normal(1);
        EXPECT_GT(p_ptr->*counter, 0) << "the turns that blows of an affliction left";
    }
}

// A disenchanting blow takes the bonuses of what the player wears, unless he resists disenchantment.
TEST(MonsterBlows, ADisenchantingBlowSparesTheGearOfAPlayerWhoResistsIt) {
    Scene scene;
    smart_learn = true;
    for (const bool resists : {true, false}) {
        SCOPED_TRACE(resists ? "a player who resists disenchantment" : "a player who does not");
        wipe_m_list();
        take_everything_away();
        scene.become(RACE_HUMAN, CLASS_WARRIOR, 5);
        const object_type& armour = scene.wear(make_gear({.tval = TVAL_SOFT_ARMOR, .to_a = 20}));
        scene.make_sturdy();
        TestRace race = striker(BLOW_EFFECT_UN_BONUS);
        race.flags2 = MON_F2_SMART;
        const monster_type& attacker = scene.add_monster(BESIDE_PLAYER, race);
        // Each blow that lands falls on one of eight slots, the armour's one time in eight.
        for (int i = 0; i < 40 && armour.to_a == 20; ++i) {
            p_ptr->resist_disen = resists;
            make_attack_normal(monster_index(attacker));
        }
        EXPECT_EQ(armour.to_a == 20, resists) << "the armour's bonus after the blows: " << armour.to_a;
        EXPECT_EQ(attacker.smart, resists ? SMART_RES_DISEN : 0U);
    }
}

// A blow's share of its damage that the player's armour turns grows with the armour, body and enchantment
// alike, up to 150 points, which turn three fifths of it.
TEST(MonsterBlows, ArmourTurnsAShareOfAHurtingBlowThatStopsGrowingAt150) {
    const struct {
        int effect;
        int ac;
        int to_a;
        int taken;  // of 250
    } cases[] = {
        {BLOW_EFFECT_HURT, 100, 0, 150},  {BLOW_EFFECT_HURT, 100, 50, 100}, {BLOW_EFFECT_HURT, 150, 1, 100},
        {BLOW_EFFECT_HURT, 250, 50, 100}, {BLOW_EFFECT_VAMP, 100, 0, 150},  {BLOW_EFFECT_POISON, 100, 0, 250},
    };
    Scene scene;
    for (const auto& [effect, ac, to_a, taken] : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<BlowEffect>(effect) << ", armour " << ac << " + " << to_a);
        take_everything_away();
        scene.become(RACE_HUMAN, CLASS_MAGE, 20);
        set_all_stats(10);  // which gives no armour of its own
        scene.wear(make_gear({.tval = TVAL_SOFT_ARMOR, .ac = ac, .to_a = to_a}));
        scene.make_sturdy();
        ASSERT_EQ(p_ptr->ac + p_ptr->to_a, ac + to_a);
        TestRace race = striker(effect, 250, 1);
        race.blows.resize(1);
        const MonsterRef attacker{scene.add_monster(BESIDE_PLAYER, race)};
        Scene::reseed();
        for (int i = 0; i < 50 && p_ptr->chp == p_ptr->mhp && attacker.exists(); ++i) {
            make_attack_normal(attacker.index());
        }
        EXPECT_EQ(p_ptr->mhp - p_ptr->chp, taken) << "the damage that got through the armour";
        if (attacker.exists()) delete_monster_idx(attacker.index());
    }
}

// A saving throw of s stops s blinding or confusing blows in 200, and s of the other afflictions in 100.
TEST(MonsterBlows, TheSavingThrowStopsItsShareOfAfflictingBlows) {
    const struct {
        int effect;
        std::string_view saved;
        int out_of;
    } cases[] = {
        {BLOW_EFFECT_BLIND, "Your eyes water for a moment!", 200},
        {BLOW_EFFECT_CONFUSE, "You feel dazed for a moment!", 200},
        {BLOW_EFFECT_TERRIFY, "You stand your ground!", 100},
        {BLOW_EFFECT_PARALYZE, "You resist the effects!", 100},
        {BLOW_EFFECT_HALLU, "Your vision blurs for a second.", 100},
    };
    Scene scene;
    for (const auto& [effect, saved, out_of] : cases) {
        SCOPED_TRACE(saved);
        scene.become(RACE_HUMAN, CLASS_MAGE, 20);
        scene.make_sturdy();
        const int saving_throw = p_ptr->skill_sav;
        ASSERT_THAT(saving_throw, AllOf(Ge(40), Le(80))) << "a saving throw whose share shows either way";
        const MonsterRef attacker{scene.add_monster(BESIDE_PLAYER, striker(effect))};
        scene.messages();
        Scene::reseed();
        int landed = 0;
        int stopped = 0;
        for (int round = 0; round < 300; ++round) {
            make_attack_normal(attacker.index());
            for (const std::string& message : scene.messages()) {
                landed += message.ends_with(" touches you.");  // unseen too, once blind
                stopped += message == saved;
            }
        }
        ASSERT_GT(landed, 1000);
        EXPECT_TRUE(share_near(format("landed blows that a saving throw of %d stopped", saving_throw),
                               stopped, landed, static_cast<double>(saving_throw) / out_of));
        delete_monster_idx(attacker.index());
    }
}

// Only the methods that strike home may cut or stun the player, each as its kind allows, and only the
// touching ones meet his aura of fire.
TEST(MonsterBlows, EachMethodTouchesCutsOrStunsAsItsKindAllows) {
    enum : int { TOUCHES = 1, CUTS = 2, STUNS = 4 };
    const struct {
        std::string_view method_name;
        int method;
        int marks;
    } cases[] = {
        {"hit", BLOW_METHOD_HIT, TOUCHES | CUTS | STUNS},
        {"touch", BLOW_METHOD_TOUCH, TOUCHES},
        {"punch", BLOW_METHOD_PUNCH, TOUCHES | STUNS},
        {"kick", BLOW_METHOD_KICK, TOUCHES | STUNS},
        {"claw", BLOW_METHOD_CLAW, TOUCHES | CUTS},
        {"bite", BLOW_METHOD_BITE, TOUCHES | CUTS},
        {"sting", BLOW_METHOD_STING, TOUCHES},
        {"tongue", BLOW_METHOD_TONGUE, TOUCHES},
        {"butt", BLOW_METHOD_BUTT, TOUCHES | STUNS},
        {"crush", BLOW_METHOD_CRUSH, TOUCHES | STUNS},
        {"engulf", BLOW_METHOD_ENGULF, TOUCHES},
        {"charge", BLOW_METHOD_CHARGE, TOUCHES},
        {"crawl", BLOW_METHOD_CRAWL, TOUCHES},
        {"drool", BLOW_METHOD_DROOL, 0},
        {"spit", BLOW_METHOD_SPIT, 0},
        {"lie", BLOW_METHOD_LIE, 0},
        {"gaze", BLOW_METHOD_GAZE, 0},
        {"wail", BLOW_METHOD_WAIL, 0},
        {"spores", BLOW_METHOD_SPORE, 0},
        {"tentacles", BLOW_METHOD_TENTACLE, TOUCHES},
        {"beg", BLOW_METHOD_BEG, 0},
        {"insult", BLOW_METHOD_INSULT, 0},
        {"offer", BLOW_METHOD_OFFER, 0},
        {"sing", BLOW_METHOD_SHOW, 0},
    };
    Scene scene;
    for (const auto& [method_name, method, marks] : cases) {
        SCOPED_TRACE(testing::Message() << "blows by the method " << method_name);
        wipe_m_list();
        scene.become(RACE_HUMAN, CLASS_WARRIOR, 1);
        scene.make_sturdy();
        TestRace toucher = striker(BLOW_EFFECT_NONE, 0, 0, method);
        toucher.flags3 = MON_F3_NO_FEAR;
        const monster_type& burnt = scene.add_monster(BESIDE_PLAYER, toucher);
        p_ptr->sh_fire = true;
        make_attack_normal(monster_index(burnt));
        p_ptr->sh_fire = false;
        EXPECT_EQ(burnt.hp < burnt.maxhp, (marks & TOUCHES) != 0)
            << "whether the aura of fire burnt the attacker";

        // One blow in twenty is critical, and one of 30 always cuts or stuns then.
        wipe_m_list();
        const monster_type& hitter =
            scene.add_monster(BESIDE_PLAYER, striker(BLOW_EFFECT_HURT, 30, 1, method));
        Scene::reseed();
        for (int i = 0; i < 100; ++i) {
            p_ptr->chp = p_ptr->mhp;
            make_attack_normal(monster_index(hitter));
        }
        EXPECT_EQ(p_ptr->cut > 0, (marks & CUTS) != 0)
            << "whether 400 blows cut, leaving a cut of " << p_ptr->cut;
        EXPECT_EQ(p_ptr->stun > 0, (marks & STUNS) != 0)
            << "whether 400 blows stunned, leaving a stun of " << p_ptr->stun;
    }
}

TEST(MonsterBlows, CuttingAndStunningBlowsAreSilentAndSpareAGolem) {
    Scene scene;
    scene.become(RACE_GOLEM, CLASS_WARRIOR, 20);
    const monster_type& slicer = scene.add_monster({9, 30}, striker(BLOW_EFFECT_VORPAL));
    p_ptr->resist_shard = false;
    make_attack_normal(monster_index(slicer));
    suffer(scene, striker(BLOW_EFFECT_STUN));
    EXPECT_THAT(scene.messages(), Each(Not(HasSubstr("no longer"))));

    scene.become(RACE_HUMAN, CLASS_WARRIOR, 20);
    const int to_hit = p_ptr->to_h;
    suffer(scene, striker(BLOW_EFFECT_STUN));
    scene.pass_game_turns(1);
    EXPECT_LT(p_ptr->to_h, to_hit);
    EXPECT_THAT(scene.messages(), Each(Not(HasSubstr("stunned"))));
}

TEST(MonsterBlows, TheBlowsEndWithThePlayersLife) {
    Scene scene;
    const monster_type& killer = scene.add_monster(BESIDE_PLAYER, striker(BLOW_EFFECT_HURT, 100, 1));
    scene.terminal.key_source = [] { return "\033"; };
    make_attack_normal(1);

    EXPECT_TRUE(death);
    EXPECT_EQ(died_from, "a Brute");
    EXPECT_GT(p_ptr->chp, -100);
    EXPECT_EQ(race_of(killer).r_deaths, 1);
}

TEST(MonsterBlows, AnAttackerKilledByAShatteredPotionIsDeletedOnce) {
    Scene scene;
    scene.make_sturdy();
    scene.give(Scene::make(TVAL_POTION, SVAL_POTION_DETONATION, 99));
    const int race = scene.add_race(striker(BLOW_EFFECT_COLD, 100, 1));
    const MonsterRef attacker{scene.add_monster(BESIDE_PLAYER, race)};
    for (int i = 0; i < 10 && attacker.exists(); ++i) {
        attacker->hp = 100;
        p_ptr->sh_spine = true;
        make_attack_normal(attacker.index());
    }

    EXPECT_FALSE(attacker.exists());
    EXPECT_EQ(m_cnt, 0);
    EXPECT_EQ(r_info[race].cur_num, 0);
    EXPECT_THAT(r_info[0].r_blows, Each(0));
}

}  // namespace
}  // namespace tolvern
