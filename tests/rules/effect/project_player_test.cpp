#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/mutations.hpp"
#include "model/player.hpp"
#include "rules/effect/project.hpp"
#include "support/projection_names.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::Le;
using testing::Not;

class ProjectionOnPlayer : public testing::Test {
protected:
    // Gives the hit points lost.
    int hit(projection_type type, int dam, bool bolt = false) {
        const int before = p_ptr->chp;
        project(monster_index(caster), false, 0, py, px, dam, type, PROJECT_STOP | PROJECT_KILL, bolt);
        return before - p_ptr->chp;
    }

    void renew(int race = RACE_HUMAN, int realm = REALM_NONE) {
        scene.become(race, CLASS_WARRIOR, 20, realm);
        scene.make_sturdy();
        scene.messages();
    }

    Scene scene{"#######", "#@...a#", "#######"};
    monster_type& caster = scene.add_monster(scene.at('a'), {.hit_points = 1000});
};

TEST_F(ProjectionOnPlayer, AResistanceSoftensTheBlowAndKeepsOffItsCondition) {
    struct Case {
        projection_type type;
        PlayerAbility resistance;
        PlayerNumber condition;
        int resisted;  // of 60
        std::string felt;
    };
    const Case cases[] = {
        {PT_POIS, &player_type::resist_pois, &player_type::poisoned, 20, "You are hit by poison!"},
        {PT_NUKE, &player_type::resist_pois, &player_type::poisoned, 40, "You are hit by radiation!"},
        {PT_SHARDS, &player_type::resist_shard, &player_type::cut, 40, "You are hit by something sharp!"},
        {PT_ROCKET, &player_type::resist_sound, &player_type::stun, 60, "There is an explosion!"},
        {PT_SOUND, &player_type::resist_sound, &player_type::stun, 40, "You are hit by a loud noise!"},
        {PT_FORCE, &player_type::resist_sound, &player_type::stun, 60, "You are hit by kinetic force!"},
        {PT_CONFUSION, &player_type::resist_conf, &player_type::confused, 40,
         "You are hit by something puzzling!"},
        {PT_CHAOS, &player_type::resist_chaos, &player_type::image, 40, "You are hit by a wave of anarchy!"},
        {PT_SLOW, &player_type::free_act, &player_type::slow, 0, "You are hit by something slow!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        renew();
        p_ptr->*c.resistance = true;
        EXPECT_EQ(hit(c.type, 60), c.resisted);
        EXPECT_EQ(p_ptr->*c.condition, 0);
        EXPECT_THAT(scene.messages(), Not(Contains(c.felt)));

        renew();
        p_ptr->blind = 5;
        hit(c.type, 60);
        EXPECT_GT(p_ptr->*c.condition, 0);
        EXPECT_THAT(scene.messages(), Contains(c.felt));
    }
}

TEST_F(ProjectionOnPlayer, TemporaryResistanceToPoisonStacksWithThePermanent) {
    const struct {
        projection_type type;
        bool resist;
        bool oppose;
        int damage;  // of 60
    } cases[] = {
        {PT_POIS, false, true, 20},
        {PT_POIS, true, true, 7},
        {PT_NUKE, false, true, 40},
        {PT_NUKE, true, true, 26},
    };
    for (const auto& [type, resist, oppose, damage] : cases) {
        renew();
        p_ptr->resist_pois = resist;
        p_ptr->oppose_pois = oppose ? 10 : 0;
        EXPECT_EQ(hit(type, 60), damage)
            << type << (resist ? " with both resistances" : " with the temporary one");
        EXPECT_EQ(p_ptr->poisoned, 0) << type;
    }
}

// One poisoning in sixteen wears the constitution down.
TEST_F(ProjectionOnPlayer, UnresistedPoisonSometimesDrainsConstitution) {
    renew();
    scene.reseed();
    int drained = 0;
    for (int hits = 0; hits < 80; ++hits) {
        const int before = p_ptr->stat_cur[STAT_CON];
        hit(PT_POIS, 1);
        if (p_ptr->stat_cur[STAT_CON] < before) ++drained;
    }
    EXPECT_THAT(drained, AllOf(Ge(1), Le(14))) << "of 80 poisonings";
}

TEST_F(ProjectionOnPlayer, DamageIsCappedBeforeItFades) {
    renew();
    EXPECT_EQ(hit(PT_MANA, 3000), 1600);
    project(monster_index(caster), false, 2, py, px + 1, 3000, PT_MANA, PROJECT_KILL, false);
    EXPECT_EQ(p_ptr->mhp - p_ptr->chp, 1600 + 800);
}

TEST_F(ProjectionOnPlayer, RaceRealmAndShadowFormChangeWhatHurts) {
    renew(RACE_VAMPIRE);
    p_ptr->resist_lite = false;
    p_ptr->resist_dark = true;
    EXPECT_EQ(hit(PT_DARK, 30), 0);
    EXPECT_EQ(hit(PT_LITE, 30), 60);
    EXPECT_GT(p_ptr->blind, 0);

    renew();
    add_mutation(MUTA4_GILLS);
    EXPECT_EQ(hit(PT_WATER, 30), 20) << "water on gills";
    EXPECT_EQ(p_ptr->stun + p_ptr->confused, 0) << "stun and confusion from water on gills";

    renew(RACE_ELDREN);
    EXPECT_EQ(hit(PT_TIME, 30), 10);
    EXPECT_EQ(p_ptr->exp, p_ptr->max_exp);

    renew(RACE_HUMAN, REALM_DEATH);
    EXPECT_EQ(hit(PT_HOLY, 30), 60);
    EXPECT_EQ(hit(PT_HELLFIRE, 30), 15);
    p_ptr->wraith_form = 10;
    EXPECT_EQ(hit(PT_DARK, 30), -30);
    hit(PT_LITE, 1);
    EXPECT_EQ(p_ptr->wraith_form, 0);
}

TEST_F(ProjectionOnPlayer, GravityAlwaysMovesThePlayer) {
    renew();
    p_ptr->ffall = true;
    const Grid start = player_grid();
    hit(PT_GRAVITY, 1);
    EXPECT_TRUE(player_grid() != start) << "the player stayed at (" << start.y << ", " << start.x << ")";
}

TEST_F(ProjectionOnPlayer, NetherDrainsExperience) {
    renew();
    const int before = p_ptr->exp;
    hit(PT_NETHER, 1);
    EXPECT_EQ(before - p_ptr->exp, 200 + before / 100 * 2);
}

TEST_F(ProjectionOnPlayer, ReflectionSendsMostBoltsBack) {
    renew();
    p_ptr->reflect = true;
    int taken = 0;
    for (int shot = 0; shot < 100; ++shot) taken += hit(PT_MISSILE, 1, true);
    EXPECT_THAT(taken, AllOf(Ge(2), Le(25)));
    EXPECT_LT(caster.hp, 1000);
    EXPECT_THAT(scene.messages(), Contains("The attack bounces!"));
}

TEST_F(ProjectionOnPlayer, TheTombstoneNamesTheCaster) {
    scene.type("n");
    hit(PT_MANA, 1000);
    EXPECT_EQ(died_from, "a Test beast");
}

TEST_F(ProjectionOnPlayer, ASourceThatIsNobodyStrikesEveryoneAndNamesItself) {
    scene.type("n");
    project(SOURCE_SHATTERED_POTION, false, 4, py, px, 500, PT_MANA, PROJECT_JUMP | PROJECT_KILL, false);
    EXPECT_EQ(caster.hp, 900);
    EXPECT_EQ(died_from, "a shattered potion");
}

}  // namespace
}  // namespace tolvern
