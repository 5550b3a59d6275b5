#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/mutations.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/potions.hpp"
#include "rules/monster/infighting.hpp"
#include "rules/monster/melee.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/pool.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr Grid BESIDE_PLAYER{10, 31};

// A race that strikes four times and nearly always hits.
TestRace striker(int effect, int dice = 1, int sides = 1, int method = BLOW_METHOD_TOUCH) {
    const monster_blow blow{static_cast<byte_hack>(method), static_cast<byte_hack>(effect),
                            static_cast<byte_hack>(dice), static_cast<byte_hack>(sides)};
    return {.name = "Brute", .level = 90, .hit_points = 1000, .blows = {blow, blow, blow, blow}};
}

// Lets the blows of a new monster fall on the player, and removes it again.
void suffer(Scene& scene, const TestRace& race) {
    const MonsterRef attacker{scene.add_monster(BESIDE_PLAYER, race)};
    make_attack_normal(attacker.index());
    if (attacker.exists()) delete_monster_idx(attacker.index());
}

TEST(MonsterBlows, EveryMethodAndEffectCanStrikeThePlayerAndAMonster) {
    Scene scene;
    for (int effect = 0; effect < MAX_BLOW_EFFECTS; ++effect) {
        SCOPED_TRACE(effect);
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

TEST(MonsterBlows, AfflictionsTakeHoldUnlessResisted) {
    const struct {
        int effect;
        PlayerNumber counter;
        PlayerAbility resistance;
        u32b lesson;
    } cases[] = {
        {BLOW_EFFECT_POISON, &player_type::poisoned, &player_type::resist_pois, SMART_RES_POIS},
        {BLOW_EFFECT_BLIND, &player_type::blind, &player_type::resist_blind, SMART_RES_BLIND},
        {BLOW_EFFECT_CONFUSE, &player_type::confused, &player_type::resist_conf, SMART_RES_CONF},
        {BLOW_EFFECT_TERRIFY, &player_type::afraid, &player_type::resist_fear, SMART_RES_FEAR},
        {BLOW_EFFECT_PARALYZE, &player_type::paralyzed, &player_type::free_act, SMART_FREE_ACT},
        {BLOW_EFFECT_HALLU, &player_type::image, &player_type::resist_chaos, SMART_RES_CHAOS},
        {BLOW_EFFECT_VORPAL, &player_type::cut, &player_type::resist_shard, SMART_RES_SHARD},
    };
    Scene scene;
    smart_learn = true;
    for (const auto& [effect, counter, resistance, lesson] : cases) {
        SCOPED_TRACE(effect);
        wipe_m_list();
        scene.become(RACE_HUMAN, CLASS_WARRIOR, 5);
        TestRace race = striker(effect);
        race.flags2 = MON_F2_SMART;
        const monster_type& attacker = scene.add_monster(BESIDE_PLAYER, race);

        p_ptr->*resistance = true;
        make_attack_normal(1);
        EXPECT_EQ(p_ptr->*counter, 0);
        EXPECT_EQ(attacker.smart, lesson);

        p_ptr->*resistance = false;
        make_attack_normal(1);
        EXPECT_GT(p_ptr->*counter, 0);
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

TEST(MonsterBlows, AThiefCarriesOffWhatIsNotCursed) {
    Scene scene;
    testing_carry = true;
    p_ptr->paralyzed = 10;
    object_type cursed = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    cursed.ident |= IDENT_CURSED;
    scene.give(cursed);
    scene.give(Scene::make(TVAL_FOOD, SVAL_FOOD_RATION, 20));
    const monster_type& thief = scene.add_monster(BESIDE_PLAYER, striker(BLOW_EFFECT_EAT_ITEM, 0, 0));
    for (int i = 0; i < 20 && thief.hold_o_idx == 0; ++i) make_attack_normal(1);

    EXPECT_THAT(scene.messages(), Contains("The thief flees laughing!"));
    EXPECT_NE(grid_of(thief), BESIDE_PLAYER);
    EXPECT_EQ(o_list[thief.hold_o_idx].tval, TVAL_FOOD);
    EXPECT_EQ(inventory[0].number + o_cnt, 20);
    EXPECT_EQ(inven_cnt, 2);
}

TEST(MonsterBlows, DrainedChargesHealNoFurtherThanTheMaximum) {
    Scene scene;
    object_type staffs = Scene::make(TVAL_STAFF, SVAL_STAFF_SLOW, 40);
    staffs.pval = 12;
    scene.give(staffs);
    monster_type& leech = scene.add_monster(BESIDE_PLAYER, striker(BLOW_EFFECT_UN_POWER, 0, 0));
    leech.hp = 1;
    for (int i = 0; i < 20; ++i) make_attack_normal(1);

    EXPECT_EQ(inventory[0].pval, 0);
    EXPECT_EQ(leech.hp, leech.maxhp);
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

TEST(MonsterBlows, AThiefThatAnAuraKillsDoesNotFlee) {
    Scene scene;
    p_ptr->au = 1000;
    p_ptr->paralyzed = 10;
    scene.add_monster(BESIDE_PLAYER, striker(BLOW_EFFECT_EAT_GOLD)).hp = 0;
    p_ptr->sh_fire = p_ptr->sh_elec = true;
    make_attack_normal(1);

    const auto messages = scene.messages();
    EXPECT_THAT(messages, Contains("The Brute turns into a pile of ash."));
    EXPECT_THAT(messages, Each(Not(AnyOf(HasSubstr("laughing"), HasSubstr("zapped")))));
    EXPECT_LT(p_ptr->au, 1000);
    EXPECT_EQ(m_cnt, 0);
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

TEST(Infighting, BlowsDoThriceTheirDiceLessTheArmour) {
    Scene scene;
    TestRace race = striker(BLOW_EFFECT_HURT, 10, 1);
    race.blows.resize(1);
    scene.add_monster({5, 30}, race);
    const monster_type& victim = scene.add_monster({5, 31}, {.ac = 100});
    for (int i = 0; i < 20 && victim.hp == 100; ++i) monst_attack_monst(1, 2);
    EXPECT_EQ(victim.hp, 100 - 18);
}

TEST(Infighting, TheFightEndsWithEitherMonster) {
    Scene scene;
    const TestRace blazing{.level = 90, .flags2 = MON_F2_AURA_FIRE | MON_F2_AURA_ELEC};
    const MonsterRef attacker{scene.add_monster({5, 30}, striker(BLOW_EFFECT_HURT))};
    scene.add_monster({5, 31}, blazing).hp = 0;

    monst_attack_monst(1, 2);
    EXPECT_EQ(m_cnt, 1);
    EXPECT_EQ(attacker->hp, attacker->maxhp);

    attacker->hp = 0;
    const monster_type& survivor = scene.add_monster({5, 31}, blazing);
    monst_attack_monst(1, monster_index(survivor));
    EXPECT_FALSE(attacker.exists());
    EXPECT_EQ(survivor.hp, 100 - 3);
    EXPECT_THAT(scene.messages(), Each(Not(HasSubstr("zapped"))));
    EXPECT_EQ(m_cnt, 1);
}

TEST(Infighting, AVictimThatTheEarthquakeTookIsNotStruckAsWell) {
    Scene scene;
    const int shatterer = scene.add_race(striker(BLOW_EFFECT_SHATTER, 8, 1));
    const int ox = scene.add_race({.hit_points = 1000, .flags2 = MON_F2_AURA_FIRE});
    for (int round = 0; round < 30; ++round) {
        std::vector<std::string> rows(20, std::string(60, '.'));
        rows[1][1] = '@';
        scene.draw(rows);
        scene.add_monster({10, 40}, shatterer);
        scene.add_monster({10, 41}, ox);
        monst_attack_monst(1, 2);

        EXPECT_EQ(m_cnt, 1 + (m_list[2].r_idx != 0));
        EXPECT_EQ(m_list[0].hp, 0);
    }
}

}  // namespace
}  // namespace tolvern
