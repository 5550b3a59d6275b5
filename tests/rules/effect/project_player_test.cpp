/*
 * Checks what a projection does when a monster, or a source that is no monster, sends it at the
 * player. The fixture keeps one caster in a short corridor with the player; a test makes the
 * character anew with renew(), gives it a protection and then reads what hit() took and what it
 * did to the conditions, the pack, the experience or the messages. A protection is set straight on
 * the player where one blow decides, and worn through wear_ring() where it has to outlast an
 * update of the bonuses. Chances are counted over many hits after a reseed, as for the monsters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "base/format.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/mutations.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "rules/effect/project.hpp"
#include "rules/player/requests.hpp"
#include "support/outfit.hpp"
#include "support/projection_names.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::Not;

// The player and the caster outlive renew(), which remakes the character in place; so a test can
// run many cases on one map, but has to undo for itself what it put in the pack.
class ProjectionOnPlayer : public testing::Test {
protected:
    // Gives the hit points lost.
    int hit(projection_type type, int dam, bool bolt = false) {
        // The difference is negative when the blow heals, which one test relies on. The blow is
        // aimed at the player's own grid with a radius of 0, and so does not fade; bolt marks it
        // as one that can be reflected.
        const int before = p_ptr->chp;
        project(monster_index(caster), false, 0, py, px, dam, type, PROJECT_STOP | PROJECT_KILL, bolt);
        return before - p_ptr->chp;
    }

    // A new character of level 20 with hit points enough for the blows to come. The messages are
    // dropped last, so that those of the making are not taken for those of a hit.
    void renew(int race = RACE_HUMAN, int realm = REALM_NONE) {
        scene.become(race, CLASS_WARRIOR, 20, realm);
        scene.make_sturdy();
        scene.messages();
    }

    // A resistance worn, since a change of the character's condition works the bonuses out anew.
    void wear_ring(const ObjectFlags& flags) {
        // Both ring slots are emptied, so a ring from the case before cannot go on protecting.
        // Called with no flags, this takes the protection away.
        inventory[INVEN_LEFT] = inventory[INVEN_RIGHT] = {};
        scene.wear(make_gear({.flags = flags}));
        p_ptr->update |= UPDATE_BONUSES;
        update_stuff();
    }

    // Declared before the caster, whose initializer uses it: members are set up in the order in
    // which they stand.
    Scene scene{"#######", "#@...a#", "#######"};
    monster_type& caster = scene.add_monster(scene.at('a'), {.hit_points = 1000});
};

TEST_F(ProjectionOnPlayer, AResistanceSoftensTheBlowAndKeepsOffItsCondition) {
    struct Case {
        projection_type type;
        PlayerAbility resistance;
        PlayerNumber condition;
        // 20 is a third of the blow, 40 two thirds and 45 three quarters. Where it is 60 the
        // resistance does not soften the blow and keeps off the condition alone.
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
        {PT_SLEEP, &player_type::free_act, &player_type::paralyzed, 0, "You fall asleep!"},
        {PT_PLASMA, &player_type::resist_sound, &player_type::stun, 60, "You are hit by something *HOT*!"},
        {PT_ICE, &player_type::resist_shard, &player_type::cut, 60,
         "You are hit by something sharp and cold!"},
        {PT_GRAVITY, &player_type::ffall, &player_type::slow, 45, "You are hit by something heavy!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        renew();
        // Set without an item, which holds for the one blow that follows. The condition it would
        // bring is kept off, so nothing works the bonuses out anew before the checks.
        p_ptr->*c.resistance = true;
        EXPECT_EQ(hit(c.type, 60), c.resisted);
        EXPECT_EQ(p_ptr->*c.condition, 0);
        EXPECT_THAT(scene.messages(), Not(Contains(c.felt)));

        renew();
        // Blind, the player is told what he feels and not what he sees, so the second half checks
        // the words along with the condition. The character is made again first, and has lost the
        // resistance.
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
        // Poison is cut to a third by each resistance and rounded up: 60, 20, 7. Radiation keeps
        // two thirds each time and is rounded down: 60, 40, 26.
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
        // The temporary resistance is a count of turns, so any number above 0 turns it on.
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
    const int HITS = trials_to_tell(1 / 16.0, 1 / 8.0);  // one in sixteen told from one in eight
    int drained = 0;
    for (int hits = 0; hits < HITS; ++hits) {
        set_stat(STAT_CON, 18);  // never worn down to the floor
        const int before = p_ptr->stat_cur[STAT_CON];
        hit(PT_POIS, 1);
        if (p_ptr->stat_cur[STAT_CON] < before) ++drained;
    }
    EXPECT_TRUE(share_near("poisonings that drained constitution", drained, HITS, 1 / 16.0));
}

TEST_F(ProjectionOnPlayer, DamageIsCappedBeforeItFades) {
    renew();
    // The sturdy player has more than the 2400 hit points that this and the next blow take
    // together.
    EXPECT_EQ(hit(PT_MANA, 3000), 1600);
    // The ball is centred one grid away, where half of the damage is left. Capped first, 3000
    // gives 1600 and then 800; faded first, it would give 1500, which the cap would let through.
    project(monster_index(caster), false, 2, py, px + 1, 3000, PT_MANA, PROJECT_KILL, false);
    EXPECT_EQ(p_ptr->mhp - p_ptr->chp, 1600 + 800);
}

TEST_F(ProjectionOnPlayer, RaceRealmAndShadowFormChangeWhatHurts) {
    renew(RACE_VAMPIRE);
    // Set by hand, so that the doubling of light seen below comes from the race with no resistance
    // to soften it.
    p_ptr->resist_lite = false;
    p_ptr->resist_dark = true;
    EXPECT_EQ(hit(PT_DARK, 30), 0);
    EXPECT_EQ(hit(PT_LITE, 30), 60);
    EXPECT_GT(p_ptr->blind, 0);

    renew();
    add_mutation(MUTA4_GILLS);
    EXPECT_EQ(hit(PT_WATER, 30), 20) << "water on gills";
    // Both must be 0, since neither number falls below it.
    EXPECT_EQ(p_ptr->stun + p_ptr->confused, 0) << "stun and confusion from water on gills";

    renew(RACE_ELDREN);
    // A third of the blow, and the experience stays at its maximum, though time may take some from
    // others.
    EXPECT_EQ(hit(PT_TIME, 30), 10);
    EXPECT_EQ(p_ptr->exp, p_ptr->max_exp);

    renew(RACE_HUMAN, REALM_DEATH);
    EXPECT_EQ(hit(PT_HOLY, 30), 60);
    EXPECT_EQ(hit(PT_HELLFIRE, 30), 15);
    p_ptr->wraith_form = 10;
    // Darkness heals the shadow form by its full 30, so the loss is negative. The two blows before
    // it took 75, which leaves room for the healing; on an unhurt player the number would not
    // show.
    EXPECT_EQ(hit(PT_DARK, 30), -30);
    // Even a single point of light ends the form.
    hit(PT_LITE, 1);
    EXPECT_EQ(p_ptr->wraith_form, 0);
}

TEST_F(ProjectionOnPlayer, GravityAlwaysMovesThePlayer) {
    renew();
    // Feather fall softens the blow and keeps off the slowness, as the table above has it, but
    // must not hold the player in place.
    p_ptr->ffall = true;
    const Grid start = player_grid();
    hit(PT_GRAVITY, 1);
    EXPECT_TRUE(player_grid() != start) << "the player stayed at (" << start.y << ", " << start.x << ")";
}

TEST_F(ProjectionOnPlayer, NetherDrainsExperience) {
    renew();
    const int before = p_ptr->exp;
    hit(PT_NETHER, 1);
    // Two parts in a hundred of what he has, on top of 200. The division comes first, so a
    // remainder below 100 is lost.
    EXPECT_EQ(before - p_ptr->exp, 200 + before / 100 * 2);
}

// A hold on life keeps the experience three times in four and loses a tenth as much otherwise;
// resisting nether keeps chaos from draining it at all.
TEST_F(ProjectionOnPlayer, AHoldOnLifeOrNetherResistanceSavesExperience) {
    const int HITS = trials_to_tell(0.75, 2 / 3.0);  // three in four told from two in three
    constexpr int EXP = 100000;
    const struct {
        const char* row;
        projection_type type;
        bool hold_life;
        bool resist_neth;
        // At 100000, chaos takes 5000 + 2000 = 7000, or 500 + 200 = 700 with a hold on life.
        // Nether with a hold takes 200 + 200 = 400: there the tenth applies to the share of the
        // experience and not to the 200.
        int loss;     // when any
        double kept;  // the share of hits that took none
    } cases[] = {
        {"nether with a hold on life", PT_NETHER, true, false, 200 + EXP / 1000 * 2, 0.75},
        {"chaos", PT_CHAOS, false, false, 5000 + EXP / 100 * 2, 0},
        {"chaos with a hold on life", PT_CHAOS, true, false, 500 + EXP / 1000 * 2, 0.75},
        {"chaos with nether resistance", PT_CHAOS, false, true, 0, 1},
    };
    for (const auto& c : cases) {
        renew();
        // Worn and not set by hand: the hits follow one another on the same character, and a
        // change in his condition would wipe out a resistance that no item gives.
        wear_ring({.flags2 = (c.hold_life ? OBJ_F2_HOLD_LIFE : 0) | (c.resist_neth ? OBJ_F2_RES_NETHER : 0)});
        scene.reseed();
        int kept = 0;
        for (int hits = 0; hits < HITS; ++hits) {
            // Restored before each hit, since the loss depends on what he has at that moment.
            p_ptr->exp = p_ptr->max_exp = EXP;
            hit(c.type, 1);
            if (p_ptr->exp == EXP) {
                ++kept;
            } else {
                EXPECT_EQ(EXP - p_ptr->exp, c.loss) << c.row;
            }
        }
        EXPECT_TRUE(share_near(format("hits of %s that took no experience", c.row), kept, HITS, c.kept));
    }
}

// Time takes a quarter of one stat or of all six, but leaves at least 3, or it takes some experience.
TEST_F(ProjectionOnPlayer, TimeTakesAQuarterOfAStatOrSomeExperience) {
    renew();
    scene.reseed();
    bool withered = false;
    bool withered_all = false;
    bool clocked_back = false;
    for (int hits = 0; hits < 40; ++hits) {
        // 18 + 50 is 68, and three quarters of that is 51. Charisma starts at 3, where a quarter
        // off would go below the least a stat can have, and so must stay.
        p_ptr->stat_cur.fill(18 + 50);
        p_ptr->stat_cur[STAT_CHR] = 3;
        p_ptr->exp = p_ptr->max_exp = 100000;
        hit(PT_TIME, 1);
        int stats_withered = 0;
        // Charisma is the last of the six and is left out, so the loop counts five. When time
        // takes charisma alone, the count is 0.
        for (int stat = 0; stat < STAT_CHR; ++stat) {
            EXPECT_THAT(p_ptr->stat_cur[stat], testing::AnyOf(18 + 50, 51))
                << "a stat of 18/50 after a blast of time";
            stats_withered += p_ptr->stat_cur[stat] == 51;
        }
        EXPECT_EQ(p_ptr->stat_cur[STAT_CHR], 3) << "a stat of 3 after a blast of time";
        withered |= stats_withered == 1;
        // The number of the stats before charisma is the same as its index.
        withered_all |= stats_withered == STAT_CHR;
        // The loss is 100 and two parts in a hundred of 100000, which makes 2100.
        EXPECT_THAT(p_ptr->exp, testing::AnyOf(100000, 100000 - 100 - 2000))
            << "100000 experience after a blast of time";
        clocked_back |= p_ptr->exp < 100000;
    }
    EXPECT_TRUE(withered) << "no blast of 40 withered one stat alone";
    EXPECT_TRUE(withered_all) << "no blast of 40 withered every stat";
    EXPECT_TRUE(clocked_back) << "no blast of 40 took experience";
}

TEST_F(ProjectionOnPlayer, ShardResistanceKeepsARocketFromCutting) {
    for (const bool resistant : {false, true}) {
        renew();
        wear_ring({.flags2 = resistant ? OBJ_F2_RES_SHARDS : 0});
        EXPECT_EQ(hit(PT_ROCKET, 60), resistant ? 45 : 60)
            << "the damage of a rocket of 60 " << (resistant ? "with shard resistance" : "without it");
        // The cut is half of the damage of 60. Shard resistance removes it and a quarter of the
        // damage too, where the resistance to sound in the table above leaves the damage whole.
        EXPECT_EQ(p_ptr->cut, resistant ? 0 : 30) << (resistant ? "with shard resistance" : "without it");
    }
}

// Plasma spoils in the pack what acid would (a dagger, which no fire burns), unless the player resists fire:
// each blast takes each dagger three times in a hundred, and so a dagger outlives ten blasts 0.97^10 of the
// time.
TEST_F(ProjectionOnPlayer, PlasmaSpoilsWhatAcidWouldUnlessThePlayerResistsFire) {
    const struct {
        const char* row;
        u32b worn;
        bool opposed;
    } cases[] = {
        {"", 0, false},
        {" on a player who resists fire", OBJ_F2_RES_FIRE, false},
        {" on a player immune to fire", OBJ_F2_IM_FIRE, false},
        {" on a player who resists fire for a while", 0, true},
    };
    // A whole stack is struck at once, so one round of ten blasts gives 40 trials. The number of
    // rounds is the trials needed divided by 40 and rounded up: 81 would take 3.
    constexpr int STACK = 40;
    // About 0.74, against 0.82 for a loss of two in a hundred.
    const double outlives = std::pow(0.97, 10);
    // Told from the two in a hundred that acid itself takes.
    const int ROUNDS = (trials_to_tell(outlives, std::pow(0.98, 10)) + STACK - 1) / STACK;
    for (const auto& [row, worn, opposed] : cases) {
        renew();
        wear_ring({.flags2 = worn});
        if (opposed) p_ptr->oppose_fire = 1000;
        scene.reseed();
        const int slot = scene.give(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER, STACK));
        int left = 0;
        for (int round = 0; round < ROUNDS; ++round) {
            // Filled up again for each round, so that each starts with 40 daggers.
            inventory[slot].number = STACK;
            for (int hits = 0; hits < 10; ++hits) hit(PT_PLASMA, 1);
            // The slot may be empty or hold something else when the stack is gone, and its number
            // would then mean nothing.
            left += inventory[slot].tval == TVAL_SWORD ? inventory[slot].number : 0;
        }
        inventory[slot] = {};
        if (worn != 0 || opposed) {
            // With any of the protections not a single dagger may be lost, so no chance is
            // involved.
            EXPECT_EQ(left, ROUNDS * STACK) << "daggers left after 10 blasts of plasma" << row;
        } else {
            EXPECT_TRUE(
                share_near("daggers that outlived 10 blasts of plasma", left, ROUNDS * STACK, outlives));
        }
    }
}

// What spares the player also spares his pack, all but now and then; an immunity or gills spare it always.
TEST_F(ProjectionOnPlayer, WhatSparesThePlayerMostlySparesHisPack) {
    enum Stack { FLASKS, SCROLLS };
    enum Also { NOTHING, OPPOSED, GILLS };  // resisting cold for a while; gills
    const struct {
        const char* row;
        projection_type type;
        Stack stack;
        ObjectFlags worn;
        Also also;
        // The two bounds lie apart, so that the same 40 blasts tell a spared pack from an unspared
        // one. For water the unprotected pack need lose but one flask.
        int most_unspared;  // of 40 left after 40 blasts
        // 40 stands for a protection that lets nothing through, 34 for one that lets a little
        // through. The temporary resistance to cold alone is the weakest, at 16, just above the 15
        // of an unprotected pack.
        int least_spared;
    } cases[] = {
        {"chaos with chaos resistance", PT_CHAOS, SCROLLS, {.flags2 = OBJ_F2_RES_CHAOS}, NOTHING, 30, 34},
        {"shards with shard resistance", PT_SHARDS, FLASKS, {.flags2 = OBJ_F2_RES_SHARDS}, NOTHING, 30, 34},
        {"sound with sound resistance", PT_SOUND, FLASKS, {.flags2 = OBJ_F2_RES_SOUND}, NOTHING, 30, 34},
        {"a rocket with shard resistance", PT_ROCKET, FLASKS, {.flags2 = OBJ_F2_RES_SHARDS}, NOTHING, 30, 34},
        {"gravity with feather fall", PT_GRAVITY, FLASKS, {.flags3 = OBJ_F3_FEATHER}, NOTHING, 30, 34},
        {"a meteor with shard resistance", PT_METEOR, FLASKS, {.flags2 = OBJ_F2_RES_SHARDS}, NOTHING, 30, 34},
        {"a meteor on an immunity to fire", PT_METEOR, SCROLLS, {.flags2 = OBJ_F2_IM_FIRE}, NOTHING, 30, 40},
        {"ice with both resistances to cold", PT_ICE, FLASKS, {.flags2 = OBJ_F2_RES_COLD}, OPPOSED, 15, 34},
        {"ice with the temporary resistance to cold", PT_ICE, FLASKS, {}, OPPOSED, 15, 16},
        {"ice on an immunity to cold", PT_ICE, FLASKS, {.flags2 = OBJ_F2_IM_COLD}, NOTHING, 15, 40},
        {"water on gills", PT_WATER, FLASKS, {}, GILLS, 39, 40},
    };
    for (const auto& c : cases) {
        for (const bool spared : {false, true}) {
            renew();
            // An empty set of flags still puts on a ring, so the two runs differ in the protection
            // alone.
            wear_ring(spared ? c.worn : ObjectFlags{});
            if (spared && c.also == OPPOSED) p_ptr->oppose_cold = 1000;
            if (spared && c.also == GILLS) add_mutation(MUTA4_GILLS);
            const int slot =
                scene.give(c.stack == FLASKS ? Scene::make(TVAL_FLASK, 0, 40)
                                             : Scene::make(TVAL_SCROLL, SVAL_SCROLL_DARKNESS, 40));
            const int tval = inventory[slot].tval;
            scene.reseed();
            for (int hits = 0; hits < 40; ++hits) hit(c.type, 1);
            // The kind is compared first, because the slot may have been emptied, or taken by
            // something else, once the stack was used up.
            const int left = inventory[slot].tval == tval ? inventory[slot].number : 0;
            if (spared) {
                EXPECT_GE(left, c.least_spared) << c.row << ": of 40 in the pack, left after 40 blasts";
            } else {
                EXPECT_LE(left, c.most_unspared)
                    << c.row << ", but unprotected: of 40 in the pack, left after 40 blasts";
            }
            inventory[slot] = {};
        }
    }
}

// Resistance keeps off what disenchantment does to the equipment and what nexus does to the player.
TEST_F(ProjectionOnPlayer, ResistanceKeepsOffDisenchantmentAndNexus) {
    for (const bool resistant : {true, false}) {
        renew();
        object_type sword = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
        // A high bonus that 60 blasts have every chance to lower; a single loss is enough to tell.
        sword.to_h = sword.to_d = 30;
        inventory[INVEN_WIELD] = {};
        const object_type& wielded = scene.wear(sword);
        wear_ring({.flags2 = resistant ? OBJ_F2_RES_DISEN | OBJ_F2_RES_NEXUS : 0});
        scene.reseed();
        for (int hits = 0; hits < 60; ++hits) hit(PT_DISENCHANT, 1);
        // One comparison serves both ways: with the resistance the bonus must still be 30, and
        // without it must not be.
        EXPECT_EQ(wielded.to_h == 30, resistant)
            << (resistant ? "disenchanted with resistance" : "never disenchanted without it");

        const Grid start = player_grid();
        bool moved = false;
        for (int hits = 0; hits < 20 && !moved; ++hits) {
            // The loop ends at the first move, since nexus may also send the player to another
            // level, and further hits would then strike a map he is leaving.
            hit(PT_NEXUS, 1);
            moved = player_grid() != start || new_level_flag;
        }
        EXPECT_EQ(moved, !resistant) << (resistant ? "moved by nexus with resistance"
                                                   : "never moved by nexus without it");
    }
}

// Healing, haste and inertia reach the player too, and even what does not hurt him ends his rest.
TEST_F(ProjectionOnPlayer, HealingHasteAndInertiaReachThePlayerAndEndHisRest) {
    const struct {
        projection_type type;
        PlayerNumber changed;
        // Healing starts from 100 hit points, well below what the sturdy player can have, so there
        // is room for it to show.
        int before;
    } cases[] = {
        {PT_HEAL, &player_type::chp, 100},
        {PT_SPEED, &player_type::fast, 0},
        {PT_INERTIA, &player_type::slow, 0},
    };
    for (const auto& [type, changed, before] : cases) {
        renew();
        p_ptr->*changed = static_cast<s16b>(before);
        resting = 100;
        hit(type, 20);
        EXPECT_GT(p_ptr->*changed, before) << type;
        // Checked for healing and haste as well, which do no harm.
        EXPECT_EQ(resting, 0) << type << " on a resting player";
    }
}

TEST_F(ProjectionOnPlayer, ReflectionSendsMostBoltsBack) {
    renew();
    p_ptr->reflect = true;
    scene.reseed();
    const int SHOTS = trials_to_tell(0.1, 0.2);  // one in ten told from one in five
    int taken = 0;
    // Each missile does 1 point and a reflected one does none, so the hit points lost are the
    // number of bolts that got through.
    for (int shot = 0; shot < SHOTS; ++shot) taken += hit(PT_MISSILE, 1, true);
    EXPECT_TRUE(share_near("bolts that got past reflection", taken, SHOTS, 0.1));
    // The caster has lost hit points to its own bolts, so they were sent back and did not just
    // vanish.
    EXPECT_LT(caster.hp, 1000);
    EXPECT_THAT(scene.messages(), Contains("The attack bounces!"));
}

TEST_F(ProjectionOnPlayer, TheTombstoneNamesTheCaster) {
    // The key is typed ahead of the blow, so that it is there when the player dies. The character
    // is not made sturdy here, since this blow has to kill.
    scene.type("n");
    hit(PT_MANA, 1000);
    EXPECT_EQ(died_from, "a Test beast");
}

TEST_F(ProjectionOnPlayer, ASourceThatIsNobodyStrikesEveryoneAndNamesItself) {
    scene.type("n");
    // The source is no monster, so neither the player nor the monster is left out as the sender.
    // The ball is centred on the player and reaches the monster four grids away, where 500 / 5 =
    // 100 is left of it.
    project(SOURCE_SHATTERED_POTION, false, 4, py, px, 500, PT_MANA, PROJECT_JUMP | PROJECT_KILL, false);
    EXPECT_EQ(caster.hp, 900);
    EXPECT_EQ(died_from, "a shattered potion");
}

}  // namespace
}  // namespace tolvern
