#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/mutations.hpp"
#include "model/player.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/horror.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/visibility.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

enum Sense { LIGHT = 1, INFRAVISION = 2, SEE_INVISIBLE = 4, TELEPATHY = 8 };

// What a failure reads of a case: the player's senses and the monster's nature, by name.
std::string named(int bits, std::initializer_list<std::pair<u32b, std::string_view>> names) {
    std::string text;
    for (const auto& [bit, name] : names) {
        if (bits & bit) text += (text.empty() ? "" : " and ") + std::string{name};
    }
    return text.empty() ? "none" : text;
}

std::string senses_named(int senses) {
    return named(senses, {{LIGHT, "light"},
                          {INFRAVISION, "infravision"},
                          {SEE_INVISIBLE, "see invisible"},
                          {TELEPATHY, "telepathy"}});
}

std::string nature_named(u32b flags2) {
    return named(flags2, {{MON_F2_COLD_BLOOD, "cold blooded"},
                          {MON_F2_INVISIBLE, "invisible"},
                          {MON_F2_EMPTY_MIND, "empty minded"},
                          {MON_F2_WEIRD_MIND, "weird minded"},
                          {MON_F2_SMART, "smart"},
                          {MON_F2_STUPID, "stupid"}});
}

TEST(MonsterVisibility, EachSenseHasItsLimitsAndTeachesThem) {
    const struct {
        u32b flags2;
        int senses;
        bool seen;
        u32b learned;
    } cases[] = {
        {0, 0, false, 0},
        {0, INFRAVISION, true, 0},
        {MON_F2_COLD_BLOOD, INFRAVISION, false, 0},
        {MON_F2_COLD_BLOOD, INFRAVISION | LIGHT, true, MON_F2_COLD_BLOOD},
        {MON_F2_INVISIBLE, LIGHT, false, 0},
        {MON_F2_INVISIBLE, LIGHT | SEE_INVISIBLE, true, MON_F2_INVISIBLE},
        {MON_F2_INVISIBLE | MON_F2_SMART, TELEPATHY, true, MON_F2_SMART},
        {MON_F2_EMPTY_MIND, TELEPATHY, false, 0},
        {MON_F2_EMPTY_MIND | MON_F2_STUPID, TELEPATHY | LIGHT, true, MON_F2_EMPTY_MIND},
    };
    Scene scene;
    scene.darken();
    const Grid spot{py, px + 3};
    for (const auto& [flags2, senses, seen, learned] : cases) {
        cave_at(spot).info &= ~GRID_PERMA_LIT;
        const monster_type& monster = scene.add_monster(spot, {.flags2 = flags2});
        if (senses & LIGHT) cave_at(spot).info |= GRID_PERMA_LIT;
        p_ptr->see_infra = (senses & INFRAVISION) ? 3 : 0;
        p_ptr->see_inv = senses & SEE_INVISIBLE;
        p_ptr->telepathy = senses & TELEPATHY;
        update_monsters(false);

        SCOPED_TRACE("a monster that is " + nature_named(flags2) + ", before a player of senses " +
                     senses_named(senses));
        EXPECT_EQ(monster.ml, seen) << "whether the monster is seen";
        EXPECT_EQ(race_of(monster).r_flags2, learned)
            << "the recall learns " << nature_named(race_of(monster).r_flags2) << " in place of "
            << nature_named(learned);
        wipe_m_list();
        p_ptr->see_infra = p_ptr->telepathy = false;
    }

    wizard = true;
    update_mon(0, true);
    EXPECT_FALSE(m_list[0].ml);
}

TEST(MonsterVisibility, AHorrorStrikesOnlyAsItComesIntoSight) {
    Scene scene;
    scene.add_monster({py, px + 3}, {.name = "Thing", .level = 120, .flags2 = MON_F2_ELDRITCH_HORROR});
    for (int i = 0; i < 3 && race_of(m_list[1]).r_flags2 == 0; ++i) {
        m_list[1].ml = false;
        update_mon(1, true);
    }
    EXPECT_THAT(scene.messages(), Contains(EndsWith(" visage of the Thing!")));

    p_ptr->skill_sav = 0;
    update_mon(1, true);
    EXPECT_THAT(scene.messages(), IsEmpty());
}

TEST(MonsterVisibility, AMindThatFailsEverySaveGoesMadUntilNoMadnessIsLeft) {
    Scene scene;
    p_ptr->muta3 = MUTA3_EFFICIENT_BRAIN;
    for (int i = 0; i < 6; ++i) {
        p_ptr->skill_sav = 0;
        sanity_blast_from_book();
    }
    EXPECT_EQ(p_ptr->muta2, MUTA2_COWARDICE | MUTA2_HALLUCINATION | MUTA2_BERSERK_RAGE);
    EXPECT_EQ(p_ptr->muta3, MUTA3_MORONIC);
}

TEST(MonsterNames, FollowTheModeAndWhatIsSeen) {
    Scene scene;
    monster_type& orc = scene.add_monster({9, 30}, {.name = "Orc", .flags1 = MON_F1_MALE});
    monster_type& queen =
        scene.add_monster({9, 31}, {.name = "Mab", .flags1 = MON_F1_UNIQUE | MON_F1_FEMALE});

    const struct {
        const monster_type& monster;
        int mode;
        std::string_view name;
    } cases[] = {
        {orc, 0, "the Orc"},
        {orc, MDESC_POSSESSIVE, "the Orc's"},
        {orc, MDESC_KILLER, "an Orc"},
        {orc, MDESC_POSSESSIVE_PRONOUN, "his"},
        {orc, MDESC_ASSUME_HIDDEN, "it"},
        {orc, MDESC_ASSUME_HIDDEN | MDESC_PRO_HIDDEN, "he"},
        {orc, MDESC_ASSUME_HIDDEN | MDESC_PRO_HIDDEN | MDESC_INDEF_HIDDEN, "someone"},
        {orc, MDESC_ASSUME_HIDDEN | MDESC_POSSESSIVE | MDESC_INDEF_HIDDEN, "something's"},
        {queen, MDESC_KILLER, "Mab"},
        {queen, MDESC_POSSESSIVE | MDESC_OBJECTIVE, "herself"},
    };
    for (const auto& [monster, mode, name] : cases) EXPECT_EQ(monster_desc(monster, mode), name);

    orc.smart = SMART_PET;
    EXPECT_EQ(monster_desc(orc, 0), "your Orc");
}

TEST(MonsterNames, AHallucinationWithNothingToDrawOnKeepsTheRealName) {
    Scene scene;
    const monster_type& queen = scene.add_monster({9, 31}, {.name = "Mab", .flags1 = MON_F1_UNIQUE});
    scene.library.remove("file/silly.txt");
    for (monster_race& race : r_info) {
        if (!is_unique(race)) race.name = 0;
    }
    p_ptr->image = 10;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(monster_desc(queen, 0), "the Mab");
}

TEST(MonsterNames, PainIsJudgedByWhatTheBlowLeft) {
    Scene scene;
    scene.add_monster({9, 30}, {.name = "Dog", .symbol = 'C', .hit_points = 1000}).hp = 30;
    for (const int damage : {0, 1, 30, 70, 270}) message_pain(1, damage);
    EXPECT_THAT(scene.messages(),
                ElementsAre("The Dog is unharmed.", "The Dog shrugs off the attack.",
                            "The Dog howls in pain.", "The Dog howls in agony.", "The Dog whines feebly."));
}

}  // namespace
}  // namespace tolvern
