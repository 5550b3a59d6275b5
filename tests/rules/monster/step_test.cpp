/*
 * Checks what happens when a monster steps onto a grid that holds a door, wall, rune, object or
 * another monster. Most tests draw a small map in which the monster at a has to go through b to
 * near the player, let the monsters act, then compare terrain, positions, messages and the flags
 * learned of the race. Tables of cases share one scene, so monsters are wiped and terrain laid
 * anew before each case. Where the outcome is random, the monster is put back many times and the
 * share of successes is compared with the expected chance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.hpp"
#include "base/quark.hpp"
#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/terrain.hpp"
#include "model/viewport.hpp"
#include "rules/display/map.hpp"
#include "rules/monster/movement.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/turn.hpp"
#include "rules/object/pool.hpp"
#include "support/keyword_names.hpp"
#include "support/monster_turns.hpp"
#include "support/projection_names.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Runs one turn per case against the grid at b and checks four things together: the terrain left,
// whether the monster entered, what the player learned, and whether the view was marked for
// recomputing. Opening a door takes the whole turn, so an opener leaves the door open and stays
// outside, while a basher, a borer or one who passes walls is in at once.
TEST(MonsterStep, EachAbilityOvercomesItsOwnObstacle) {
    constexpr int LOCKED = TERRAIN_LOCKED_DOOR_FIRST;
    // For the locked door, before is the first lock and after is a plain closed door: unlocking
    // takes the turn, the door still stands shut, and nothing is learned yet. The secret door goes
    // straight to open, and the ability is learned although the monster has not entered.
    const struct {
        std::string_view obstacle;
        u32b ability;
        int before;
        int after;
        bool enters;
        bool learned = false;  // the watching player learns the ability
    } cases[] = {
        {"a closed door, to one who cannot open it", 0, TERRAIN_CLOSED_DOOR, TERRAIN_CLOSED_DOOR, false},
        {"a secret door", MON_F2_OPEN_DOOR, TERRAIN_SECRET_DOOR, TERRAIN_OPEN_DOOR, false, true},
        {"a locked door", MON_F2_OPEN_DOOR, LOCKED, TERRAIN_CLOSED_DOOR, false},
        {"a jammed door, to one who only opens", MON_F2_OPEN_DOOR, TERRAIN_JAMMED_DOOR_FIRST,
         TERRAIN_JAMMED_DOOR_FIRST, false},
        {"a jammed door, to a basher", MON_F2_BASH_DOOR, TERRAIN_JAMMED_DOOR_LAST, TERRAIN_OPEN_DOOR, true,
         true},
        {"granite, to one who passes walls", MON_F2_PASS_WALL, TERRAIN_GRANITE, TERRAIN_GRANITE, true, true},
        {"rubble, to one who bores", MON_F2_KILL_WALL, TERRAIN_RUBBLE, TERRAIN_FLOOR, true, true},
        {"a permanent wall", MON_F2_KILL_WALL | MON_F2_PASS_WALL, TERRAIN_PERMANENT, TERRAIN_PERMANENT,
         false},
        {"a glyph of warding", 0, TERRAIN_GLYPH, TERRAIN_GLYPH, false},
    };
    // The corridor is one grid high, so the monster at a has no way round b.
    Scene scene{"XXXXXX", "X@.baX", "XXXXXX"};
    wizard = true;  // so that the player watches the monster through the door
    for (const auto& [obstacle, ability, before, after, enters, learned] : cases) {
        SCOPED_TRACE(obstacle);
        wipe_m_list();
        // A reference into the cave, so it shows the new terrain after the turn without being read
        // again.
        byte_hack& feat = cave_at(scene.at('b')).feat;
        feat = before;
        // Cleared so that an UPDATE_VIEW bit found after the turn was set during it.
        p_ptr->update = 0;
        // So many hit points make the rolls against doors all but certain. The strongest jam here
        // has strength 7, and randint0(3000) fails to beat it on 0 to 7, which is 8 rolls in 3000.
        const monster_type& monster =
            scene.add_monster(scene.at('a'), {.hit_points = 30000, .flags2 = ability});
        let_monsters_act();

        // A bashed door ends up either open or broken at random. Both count as open here, so that
        // the case has a single expected result.
        const int left = feat == TERRAIN_BROKEN_DOOR ? int{TERRAIN_OPEN_DOOR} : feat;
        EXPECT_EQ(Terrain{left}, Terrain{after}) << "the terrain that the monster leaves behind";
        EXPECT_EQ(grid_of(monster) == scene.at('b'), enters) << "whether the monster steps in";
        // The whole learned mask is compared, so learning some other flag fails the case just as
        // missing the expected one does.
        EXPECT_EQ(RaceFlags2{race_of(monster).r_flags2}, RaceFlags2{learned ? ability : 0})
            << "the ability that the player learns";
        // A lock undone leaves a closed door, which still blocks sight, and granite that is passed
        // through does not change. Neither case opens a way, so neither is asked for a new view.
        if (feat != before && feat != TERRAIN_CLOSED_DOOR) {
            EXPECT_TRUE(p_ptr->update & UPDATE_VIEW) << "the view should be recomputed once the way opens";
        }
    }

    // Nothing is learned of a monster that is not seen.
    wizard = false;
    wipe_m_list();
    cave_at(scene.at('b')).feat = TERRAIN_RUBBLE;
    // The same boring as in the table, where the player did learn the flag. Being invisible, with
    // wizard off, is what should make the difference.
    const monster_type& unseen =
        scene.add_monster(scene.at('a'), {.flags2 = MON_F2_KILL_WALL | MON_F2_INVISIBLE});
    let_monsters_act();
    // Without this, the check below would also pass for a monster that stood still and gave the
    // player nothing to learn.
    ASSERT_EQ(terrain_at(scene.at('b')), Terrain{TERRAIN_FLOOR}) << "the invisible monster should bore";
    EXPECT_EQ(RaceFlags2{race_of(unseen).r_flags2}, RaceFlags2{0U})
        << "the ability that the player learns of an invisible borer";
}

// Puts a strong monster next to a weaker one that blocks its way and checks whether it swaps
// places, kills or stays. The strong one has experience 9, so the victim's default of 0 makes it
// weaker, and a victim of 9 makes it an equal, which is neither pushed nor trampled.
TEST(MonsterStep, TheStrongPushPastOrTrampleButNeverTrampleAUnique) {
    // A pusher that passes leaves 2 monsters, since the two change places. A trampler that passes
    // leaves 1, since the victim dies. When passes is false both must survive, and the player
    // learns nothing of the ability.
    const struct {
        std::string_view meeting;
        u32b ability;
        u32b victim_flags1;
        bool passes;
        int left;
        int victim_experience = 0;
        bool pets = false;
        int victim_terrain = TERRAIN_FLOOR;
        int strong_terrain = TERRAIN_FLOOR;
    } cases[] = {
        {"no ability", 0, 0, false, 2},
        {"a pusher", MON_F2_MOVE_BODY, 0, true, 2},
        {"a trampler", MON_F2_KILL_BODY, 0, true, 1},
        {"a trampler meeting a unique", MON_F2_KILL_BODY, MON_F1_UNIQUE, false, 2},
        {"a trampler meeting a quest monster", MON_F2_KILL_BODY, MON_F1_QUESTOR, false, 2},
        {"a trampler meeting its equal", MON_F2_KILL_BODY, 0, false, 2, 9},
        {"a pusher meeting its equal", MON_F2_MOVE_BODY, 0, false, 2, 9},
        {"a trampling pet meeting a pet", MON_F2_KILL_BODY, 0, false, 2, 0, true},
        {"a trampler meeting one in rubble", MON_F2_KILL_BODY, 0, false, 2, 0, false, TERRAIN_RUBBLE},
        {"a pusher meeting one in rubble", MON_F2_MOVE_BODY, 0, false, 2, 0, false, TERRAIN_RUBBLE},
        {"a pusher standing inside a wall", MON_F2_MOVE_BODY | MON_F2_PASS_WALL, 0, false, 2, 0, false,
         TERRAIN_FLOOR, TERRAIN_GRANITE},
    };
    Scene scene{"XXXXXX", "X@.baX", "XXXXXX"};
    for (const auto& [meeting, ability, victim_flags1, passes, left, victim_experience, pets, victim_terrain,
                      strong_terrain] : cases) {
        SCOPED_TRACE(meeting);
        wipe_m_list();
        monster_type& strong = scene.add_monster(scene.at('a'), {.experience = 9, .flags2 = ability});
        // The victim never moves by itself, so if it changes grid the strong one has pushed it.
        monster_type& weak = scene.add_monster(
            scene.at('b'), {.experience = victim_experience, .flags1 = MON_F1_NEVER_MOVE | victim_flags1});
        // The terrain is laid once both monsters stand on their grids, so the case tests the step
        // and not the placing of a monster in rubble or granite.
        cave_at(scene.at('b')).feat = victim_terrain;
        cave_at(scene.at('a')).feat = strong_terrain;
        if (pets) {
            strong.smart = weak.smart = SMART_PET;
            // With a follow distance of 0 the strong pet still makes for the player, and so runs
            // into the weak one.
            p_ptr->pet_follow_distance = 0;
        }
        let_monsters_act();
        // The last case leaves granite at a, and the scene after the loop lays no terrain of its
        // own, so both grids go back to floor here.
        cave_at(scene.at('a')).feat = cave_at(scene.at('b')).feat = TERRAIN_FLOOR;

        EXPECT_EQ(grid_of(strong) == scene.at('b'), passes) << "whether the strong one gets by";
        EXPECT_EQ(m_cnt, left) << "the monsters left";
        EXPECT_EQ(RaceFlags2{race_of(strong).r_flags2}, RaceFlags2{passes ? ability : 0})
            << "the ability that the player learns";
        // The weak one was added second after the wipe, so its index is 2. After a swap the cave
        // must name it on its new grid, not just the monster its new position. If it was trampled
        // its slot is no longer in use, and the first half of the condition keeps it from being
        // read.
        EXPECT_TRUE(left == 1 || cave_at(grid_of(weak)).m_idx == 2);
    }

    // What the trampled one carried falls to the floor, and one trampler grows tougher for each.
    wipe_m_list();
    const monster_type& thing = scene.add_monster(
        scene.at('a'), {.name = "Thing With 1000 Tongues", .experience = 9, .flags2 = MON_F2_KILL_BODY});
    const monster_type& victim = scene.add_monster(scene.at('b'), {.flags1 = MON_F1_NEVER_MOVE});
    // The load has to be accepted, or the count of rations on the floor would fail for a reason
    // that has nothing to do with trampling.
    ASSERT_NE(add_to_load(Scene::make(TVAL_FOOD, SVAL_FOOD_RATION), monster_index(victim)), 0);
    // Kept from before the turn, because trampling raises the armour of the race itself. One
    // victim should add 5.
    const int armour = race_of(thing).ac;
    // Reading the messages also clears them, so the next reading holds what this turn said.
    scene.messages();
    let_monsters_act();
    ASSERT_EQ(m_cnt, 1) << "the thing should trample its victim";
    EXPECT_EQ(race_of(thing).ac, armour + 5) << "the armour of the thing after trampling";
    EXPECT_THAT(scene.messages(), Contains("The Thing With 1000 Tongues looks tougher!"));
    int on_floor = 0;
    // Object 0 means no object, so the scan starts at 1. A ration counts when no monster holds it
    // and it has a row on the map, which tells one dropped on the floor from one still carried.
    for (int o_idx = 1; o_idx < o_max; ++o_idx) {
        on_floor += o_list[o_idx].tval == TVAL_FOOD && o_list[o_idx].held_m_idx == 0 && o_list[o_idx].iy != 0;
    }
    EXPECT_EQ(on_floor, 1) << "the rations of the trampled one on the floor";
}

// The orc enters b, takes the food there, leaves the sword that slays orcs, and then stands next
// to the player. The ration under the player must stay, because the orc attacks that grid but does
// not enter it.
TEST(MonsterStep, ObjectsAreTakenOnlyFromTheGridAMonsterEnters) {
    Scene scene{"#####", "#@ba#", "#####"};
    // Lets the monster keep what it takes, so that the food can be found through hold_o_idx.
    testing_carry = true;
    object_type bane = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    bane.art_flags1 = OBJ_F1_SLAY_ORC;
    const object_type food = Scene::make(TVAL_FOOD, SVAL_FOOD_RATION);
    scene.put(player_grid(), food);
    scene.put(scene.at('b'), food);
    scene.put(scene.at('b'), bane);
    const monster_type& orc =
        scene.add_monster(scene.at('a'), {.flags2 = MON_F2_TAKE_ITEM, .flags3 = MON_F3_ORC});
    // One turn brings the orc to b. The other two give it the chance to wrongly reach for the food
    // under the player.
    let_monsters_act(3);

    EXPECT_EQ(o_list[orc.hold_o_idx].tval, TVAL_FOOD);
    // The food is the last link in the orc's chain of objects, so it took nothing else.
    EXPECT_EQ(o_list[orc.hold_o_idx].next_o_idx, 0);
    EXPECT_EQ(o_list[cave_at(scene.at('b')).o_idx].tval, TVAL_SWORD);
    EXPECT_NE(cave[py][px].o_idx, 0);
}

TEST(MonsterStep, AMonsterKilledByTheRuneUnderThePlayerStrikesNoBlow) {
    Scene scene{"####", "#@a#", "####"};
    cave[py][px].feat = TERRAIN_EXPLOSIVE_RUNE;
    note_spot(py, px);
    // At level 100 the rune is sure to go off, since randint1(99) gives at most 99, which is below
    // 100. With 1 hit point the monster does not outlive the blast.
    scene.add_monster(scene.at('a'), {.level = 100, .hit_points = 1, .blows = {BITE}});
    let_monsters_act();

    const auto messages = scene.messages();
    EXPECT_THAT(messages, Contains("The rune explodes!"));
    // The message of a blow ends in " you.", as in "The Wolf bites you.", so the absence of that
    // ending shows that the dead monster did not go on to bite.
    EXPECT_THAT(messages, Each(Not(HasSubstr(" you."))));
    EXPECT_EQ(Terrain{cave[py][px].feat}, Terrain{TERRAIN_FLOOR});
    EXPECT_EQ(m_cnt, 0);
}

// A lock or a bashed door gives way when randint0(hp / 10) beats its strength, the lock's or the
// jam's number (0 for a plain closed door); half the doors that burst open are broken. A pet keeps
// its paws off doors unless the player lets it.
TEST(MonsterStep, ADoorGivesWayByTheMonstersHitPointsAgainstTheStrengthOfItsLock) {
    // With 19 hit points the roll is randint0(1), which is 0 and beats nothing, so even a plain
    // closed door holds. With 100 it is randint0(10): against strength 7 the rolls 8 and 9 win, a
    // share of 0.2, and against strength 1 the rolls 2 to 9 win, 0.8. Opening a closed door needs
    // no roll, hence the 1.0 for the permitted pet.
    const struct {
        std::string_view door;
        u32b ability;
        int hit_points;
        int feat;
        double share;  // of the turns in which the door gives way
        bool pet = false;
        bool pets_may_open = false;
    } cases[] = {
        {"a lock of strength 1, to an opener of 19 hit points", MON_F2_OPEN_DOOR, 19,
         TERRAIN_LOCKED_DOOR_FIRST, 0.0},
        {"a lock of strength 1, to an opener of 100 hit points", MON_F2_OPEN_DOOR, 100,
         TERRAIN_LOCKED_DOOR_FIRST, 0.8},
        {"a lock of strength 7, to an opener of 100 hit points", MON_F2_OPEN_DOOR, 100,
         TERRAIN_LOCKED_DOOR_LAST, 0.2},
        {"a closed door, to a basher of 19 hit points", MON_F2_BASH_DOOR, 19, TERRAIN_CLOSED_DOOR, 0.0},
        {"a closed door, to a basher of 100 hit points", MON_F2_BASH_DOOR, 100, TERRAIN_CLOSED_DOOR, 0.9},
        {"a door jammed to strength 7, to a basher of 100 hit points", MON_F2_BASH_DOOR, 100,
         TERRAIN_JAMMED_DOOR_LAST, 0.2},
        {"a closed door, to a pet that may not open doors", MON_F2_OPEN_DOOR | MON_F2_BASH_DOOR, 100,
         TERRAIN_CLOSED_DOOR, 0.0, true},
        {"a closed door, to a pet that may open doors", MON_F2_OPEN_DOOR, 100, TERRAIN_CLOSED_DOOR, 1.0, true,
         true},
    };
    // If a roll equal to the strength were enough, 7, 8 and 9 would beat a strength of 7 and the
    // share would be 0.3.
    const int TURNS = trials_to_tell(0.2, 0.3);  // enough to tell a lock beaten from one only met
    Scene scene{"######", "#@.ba#", "######"};
    const Grid door = scene.at('b');
    disturb_minor = true;
    disturb_move = disturb_near = false;  // so that only the noise of the door disturbs
    for (const auto& [what, ability, hit_points, feat, share, pet, pets_may_open] : cases) {
        wipe_m_list();
        monster_type& monster =
            scene.add_monster(scene.at('a'), {.hit_points = hit_points, .flags2 = ability});
        if (pet) monster.smart = SMART_PET;
        p_ptr->pet_follow_distance = 0;
        p_ptr->pet_open_doors = pets_may_open;
        // Starts each case on the same random numbers, so its share does not depend on how many
        // draws the earlier cases used.
        Scene::reseed();
        int gave_way = 0;
        int broken = 0;
        int unseen_openings = 0;
        for (int i = 0; i < TURNS; ++i) {
            put_back(monster, scene.at('a'));
            cave_at(door).feat = feat;
            p_ptr->update = 0;
            // A disturbance ends the player's rest, so resting falls to 0 when the noise of the
            // door reaches him. It is set again each turn, as the last burst may have ended it.
            resting = 100;
            let_monsters_act();
            // Any change of terrain counts as giving way, including a lock that becomes a plain
            // closed door.
            if (cave_at(door).feat == feat) continue;
            ++gave_way;
            broken += cave_at(door).feat == TERRAIN_BROKEN_DOOR;
            // A door that is merely unlocked still hides what is behind it, so the view need not
            // be recomputed for it.
            unseen_openings += cave_at(door).feat != TERRAIN_CLOSED_DOOR && !(p_ptr->update & UPDATE_VIEW);
            if (ability == MON_F2_BASH_DOOR) {
                EXPECT_EQ(resting, 0) << "a door bursting open should disturb";
            }
        }
        EXPECT_TRUE(share_near(format("turns in which %s gives way", what), gave_way, TURNS, share));
        EXPECT_EQ(unseen_openings, 0) << "openings of " << what << " that left the view as it was";
        // The break rate is taken over the bursts and not over the turns. The basher of 19 hit
        // points gets no door open, and a share of zero bursts would mean nothing.
        if (ability == MON_F2_BASH_DOOR && gave_way > 0) {
            EXPECT_TRUE(share_near(format("bursts of %s that broke it", what), broken, gave_way, 0.5));
        }
    }
}

// Whoever stands inside a wall, the player passing walls or a ghostly pet, can be struck there.
TEST(MonsterStep, AMonsterStrikesWhoeverStandsInsideAWall) {
    Scene scene{"######", "#@.ba#", "######"};
    scene.make_sturdy();
    const TestRace biter{.name = "Wolf", .blows = {BITE}};

    scene.move_player_to(scene.at('b'));
    scene.add_monster(scene.at('a'), biter);
    // The granite is put under the player after he has moved there, so he stands in it without
    // having had to enter a wall.
    cave_at(player_grid()).feat = TERRAIN_GRANITE;
    scene.messages();
    let_monsters_act();
    EXPECT_THAT(scene.messages(), Contains("The Wolf bites you.")) << "the player inside a wall";

    wipe_m_list();
    cave_at(player_grid()).feat = TERRAIN_FLOOR;
    // Back to where the map draws the player, which frees b for the pet.
    scene.move_player_to({1, 1});
    scene.add_monster(scene.at('a'), biter);
    // With 500 hit points the pet survives the bites, so its wounds can be read from the same slot
    // afterwards.
    monster_type& ghost = scene.add_monster(scene.at('b'), {.hit_points = 500, .flags1 = MON_F1_NEVER_MOVE});
    ghost.smart = SMART_PET;
    cave_at(scene.at('b')).feat = TERRAIN_GRANITE;
    let_monsters_act();
    EXPECT_LT(ghost.hp, ghost.maxhp) << "a pet inside a wall";
}

// Each turn a monster of level L breaks a glyph when randint1(550) < L and sets off an explosive rune
// when randint1(99) < L. The player hears of it only where the rune was known; one not known goes
// silently. A monster that never strikes walks over both, and steps aside from the player.
TEST(MonsterStep, RunesHoldOffAMonsterByItsLevelButNotOneThatNeverStrikes) {
    // At level 100 a glyph breaks on the rolls 1 to 99 out of 550, about 0.18 of the turns. At
    // level 50 an explosive rune goes on 1 to 49 out of 99. The monsters that never strike have
    // level 1, and no roll is below 1, so a share of 1.0 can come only from walking over the rune,
    // not from breaking it.
    const struct {
        std::string_view rune;
        int feat;
        int level;
        u32b flags1;
        bool remembered;
        double share;  // of the turns in which the monster gets onto the rune's grid
        std::string_view told;
    } cases[] = {
        {"a known glyph, before a monster of level 100", TERRAIN_GLYPH, 100, 0, true, 99.0 / 550,
         "The rune of protection is broken!"},
        {"an unknown glyph", TERRAIN_GLYPH, 100, 0, false, 99.0 / 550, ""},
        {"a glyph, before a monster that never strikes", TERRAIN_GLYPH, 1, MON_F1_NEVER_BLOW, true, 1.0, ""},
        {"a known explosive rune, before a monster of level 50", TERRAIN_EXPLOSIVE_RUNE, 50, 0, true,
         49.0 / 99, "An explosive rune was disarmed."},
        {"an unknown explosive rune", TERRAIN_EXPLOSIVE_RUNE, 50, 0, false, 49.0 / 99, ""},
        {"an explosive rune, before a monster that never strikes", TERRAIN_EXPLOSIVE_RUNE, 1,
         MON_F1_NEVER_BLOW, true, 1.0, ""},
    };
    constexpr int TURNS = 600;
    Scene scene{"######", "#@.ba#", "######"};
    const Grid rune = scene.at('b');
    for (const auto& [what, feat, level, flags1, remembered, share, told] : cases) {
        wipe_m_list();
        monster_type& monster = scene.add_monster(scene.at('a'), {.level = level, .flags1 = flags1});
        Scene::reseed();
        scene.messages();
        int passed = 0;
        int tellings = 0;
        for (int i = 0; i < TURNS; ++i) {
            put_back(monster, scene.at('a'));
            cave_at(rune).feat = feat;
            // Whether the player knows the rune is set anew each turn together with the rune,
            // since the last turn may have removed it.
            if (remembered) {
                cave_at(rune).info |= GRID_REMEMBERED;
            } else {
                cave_at(rune).info &= ~GRID_REMEMBERED;
            }
            let_monsters_act();
            if (grid_of(monster) != rune) continue;
            ++passed;
            // A monster that strikes gets in by destroying the rune, which leaves floor. In this
            // table a nonzero flags1 means one that never strikes, and the rune must still be
            // there under it.
            EXPECT_EQ(terrain_at(rune), Terrain{flags1 ? feat : int{TERRAIN_FLOOR}})
                << "what is left of " << what;
            const std::vector<std::string> messages = scene.messages();
            // The message must be the only one of the turn. A second message, or a repeat, makes
            // tellings fall short of passed.
            tellings += !told.empty() && messages == std::vector<std::string>{std::string{told}};
            if (told.empty()) {
                EXPECT_THAT(messages, IsEmpty()) << what;
            }
        }
        EXPECT_TRUE(share_near(format("turns in which a monster gets past %s", what), passed, TURNS, share));
        if (!told.empty()) {
            EXPECT_EQ(tellings, passed) << "the monsters getting past " << what << " told of";
        }
    }

    // The corridor gave the monster no room to step aside. This open room does, with free grids on
    // several sides.
    scene.draw({"#####", "#...#", "#@a.#", "#...#", "#####"});
    const Grid beside = scene.at('a');
    monster_type& shy = scene.add_monster(beside, {.flags1 = MON_F1_NEVER_BLOW});
    let_monsters_act();
    EXPECT_NE(grid_of(shy), beside) << "a monster that never strikes should step aside from the player";
}

// A monster that takes objects takes what it steps on, but leaves an artifact or a weapon that is the
// bane of its kind; one that only crushes destroys the same. Gold is never touched, and a pet touches
// nothing unless the player lets it. What is taken is carried only while objects are carried at all.
TEST(MonsterStep, AMonsterTakesOrCrushesWhatItStepsOnButNotGoldArtifactsOrItsBane) {
    // The enumerators are used as indexes into fates below, so the two must keep the same order.
    enum class Fate { left, carried, destroyed };
    // Returns a function that makes the sword when its case comes up, after the object list has
    // been wiped. The flag is captured by value, because the parameter is gone by the time the
    // maker runs.
    const auto sword_of = [](u32b slays) {
        return [slays] {
            object_type sword = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
            sword.art_flags1 = slays;
            return sword;
        };
    };
    const struct {
        std::string_view what;
        u32b flags2;
        u32b flags3;
        std::function<object_type()> make;
        Fate fate;
        bool pet = false;
        bool pet_pickup = false;
        bool carry = true;
    } cases[] = {
        {"food, to a taker", MON_F2_TAKE_ITEM, 0, [] { return Scene::make(TVAL_FOOD, SVAL_FOOD_RATION); },
         Fate::carried},
        {"an artifact, to a taker", MON_F2_TAKE_ITEM, 0,
         [] {
             object_type sword = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
             // The name alone makes an artifact of this ordinary dagger.
             sword.art_name = quark_add("of the Walk");
             return sword;
         },
         Fate::left},
        {"a troll-slaying sword, to an orc", MON_F2_TAKE_ITEM, MON_F3_ORC,
         [] {
             object_type sword = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
             // A slaying sword is refused only by the kind it slays, so an orc takes this one.
             sword.art_flags1 = OBJ_F1_SLAY_TROLL;
             return sword;
         },
         Fate::carried},
        {"a dragon-killing sword, to a dragon", MON_F2_TAKE_ITEM, MON_F3_DRAGON,
         [] {
             object_type sword = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
             // The killing flag is separate from the slaying flag of the next case, and a dragon
             // must shun both.
             sword.art_flags1 = OBJ_F1_KILL_DRAGON;
             return sword;
         },
         Fate::left},
        {"a dragon-slaying sword, to a dragon", MON_F2_TAKE_ITEM, MON_F3_DRAGON, sword_of(OBJ_F1_SLAY_DRAGON),
         Fate::left},
        {"a troll-slaying sword, to a troll", MON_F2_TAKE_ITEM, MON_F3_TROLL, sword_of(OBJ_F1_SLAY_TROLL),
         Fate::left},
        {"a giant-slaying sword, to a giant", MON_F2_TAKE_ITEM, MON_F3_GIANT, sword_of(OBJ_F1_SLAY_GIANT),
         Fate::left},
        {"an orc-slaying sword, to an orc", MON_F2_TAKE_ITEM, MON_F3_ORC, sword_of(OBJ_F1_SLAY_ORC),
         Fate::left},
        {"a demon-slaying sword, to a demon", MON_F2_TAKE_ITEM, MON_F3_DEMON, sword_of(OBJ_F1_SLAY_DEMON),
         Fate::left},
        {"an undead-slaying sword, to the undead", MON_F2_TAKE_ITEM, MON_F3_UNDEAD,
         sword_of(OBJ_F1_SLAY_UNDEAD), Fate::left},
        {"an animal-slaying sword, to an animal", MON_F2_TAKE_ITEM, MON_F3_ANIMAL,
         sword_of(OBJ_F1_SLAY_ANIMAL), Fate::left},
        {"an evil-slaying sword, to the evil", MON_F2_TAKE_ITEM, MON_F3_EVIL, sword_of(OBJ_F1_SLAY_EVIL),
         Fate::left},
        {"an elemental-slaying sword, to an elemental", MON_F2_TAKE_ITEM, MON_F3_ELEMENTAL,
         sword_of(OBJ_F1_SLAY_ELEMENTAL), Fate::left},
        {"food, to a crusher", MON_F2_KILL_ITEM, 0, [] { return Scene::make(TVAL_FOOD, SVAL_FOOD_RATION); },
         Fate::destroyed},
        {"gold, to a crusher", MON_F2_KILL_ITEM, 0, [] { return Scene::make(TVAL_GOLD, 0); }, Fate::left},
        {"an evil-slaying sword, to an evil crusher", MON_F2_KILL_ITEM, MON_F3_EVIL,
         sword_of(OBJ_F1_SLAY_EVIL), Fate::left},
        {"food, to a taker while objects are not carried", MON_F2_TAKE_ITEM, 0,
         [] { return Scene::make(TVAL_FOOD, SVAL_FOOD_RATION); }, Fate::destroyed, false, false, false},
        {"food, to a pet that may not pick up", MON_F2_TAKE_ITEM, 0,
         [] { return Scene::make(TVAL_FOOD, SVAL_FOOD_RATION); }, Fate::left, true},
        {"food, to a pet that may pick up", MON_F2_TAKE_ITEM, 0,
         [] { return Scene::make(TVAL_FOOD, SVAL_FOOD_RATION); }, Fate::carried, true, true},
    };
    Scene scene{"#####", "#@ba#", "#####"};
    const Grid spot = scene.at('b');
    for (const auto& [what, flags2, flags3, make, fate, pet, pet_pickup, carry] : cases) {
        SCOPED_TRACE(what);
        wipe_m_list();
        wipe_o_list();
        testing_carry = carry;
        p_ptr->pet_follow_distance = 0;
        p_ptr->pet_pickup_items = pet_pickup;
        scene.put(spot, make());
        monster_type& monster = scene.add_monster(scene.at('a'), {.flags2 = flags2, .flags3 = flags3});
        if (pet) monster.smart = SMART_PET;
        let_monsters_act();
        // What became of the object says nothing unless the monster really stepped on it.
        ASSERT_EQ(grid_of(monster), spot);

        const char* const fates[] = {"left", "carried", "destroyed"};
        // The floor is looked at first, then the monster's load. An object found in neither place
        // is gone, which is also how food ends up when a taker may not carry.
        const Fate seen = cave_at(spot).o_idx != 0  ? Fate::left
                          : monster.hold_o_idx != 0 ? Fate::carried
                                                    : Fate::destroyed;
        EXPECT_STREQ(fates[static_cast<int>(seen)], fates[static_cast<int>(fate)]) << "what became of it";
        // A taker gives itself away even when it leaves the object: for the artifact fate is left,
        // but touched is true and TAKE_ITEM is learned. A crusher that spares something shows
        // nothing, and neither does a pet that is not allowed to pick up.
        const bool touched = !(pet && !pet_pickup) && !(fate == Fate::left && flags2 == MON_F2_KILL_ITEM);
        EXPECT_EQ(RaceFlags2{race_of(monster).r_flags2}, RaceFlags2{touched ? flags2 : 0})
            << "what the player learns";
    }
}

// A confused monster strikes whatever monster stands in its way, even one of its own side.
TEST(MonsterStep, AConfusedMonsterStrikesAnAllyInItsWay) {
    Scene scene{"######", "#@.ba#", "######"};
    // The clear-headed round is the control: the same two monsters in the same places, where the
    // ally must come through unhurt.
    for (const bool confused : {false, true}) {
        wipe_m_list();
        monster_type& brute = scene.add_monster(scene.at('a'), {.blows = {BITE}});
        const monster_type& ally =
            scene.add_monster(scene.at('b'), {.hit_points = 30000, .flags1 = MON_F1_NEVER_MOVE});
        // Confusion sends the monster in random directions, so one turn could easily miss the
        // ally. Forty make a blow on it as good as certain, and its 30000 hit points outlast them.
        for (int i = 0; i < 40; ++i) {
            // Renewed each turn so that the confusion does not wear off during the run.
            brute.confused = confused ? 100 : 0;
            put_back(brute, scene.at('a'));
            let_monsters_act();
        }
        EXPECT_EQ(ally.hp < ally.maxhp, confused)
            << "whether a " << (confused ? "confused" : "clear-headed") << " monster struck its ally";
    }
}
}  // namespace
}  // namespace tolvern
