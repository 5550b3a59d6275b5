/*
 * Tries the vague feelings that a character gets about unidentified gear: first the two value
 * checks as plain functions of an object, then sense_inventory and psychometry with a staged
 * character. The tests write to the global player record, the pack and the options directly, so
 * each sets up its own Scene. A feeling shows as a message, as an inscription and as the
 * IDENT_SENSE mark. feelings_in counts by that mark and wipes it, and the count is then held
 * against the expected odds over enough steps to tell them from a neighbouring class's.
 */
#include "rules/object/sensing.hpp"

#include <gmock/gmock.h>

#include <string_view>

#include "base/format.hpp"
#include "base/quark.hpp"
#include "model/game_state.hpp"
#include "model/inventory.hpp"
#include "model/mutations.hpp"
#include "model/object_class.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/object/knowledge.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using namespace std::string_view_literals;

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// The last two rows show that the bonuses are added up before they are judged: -1 and +2 make 1,
// which is good, while -2 and +2 make 0, which is average to the heavy feeling and nothing to the
// light one.
TEST(Sensing, TheHeavyFeelingTellsMoreThanTheLight) {
    const struct {
        object_type object;
        std::string_view heavy;
        std::string_view light;
    } cases[] = {
        {{.name1 = 1, .ident = IDENT_CURSED}, "terrible", "cursed"},
        {{.art_name = 1}, "special", "good"},
        {{.name2 = 1, .ident = IDENT_BROKEN}, "worthless", "broken"},
        {{.name2 = 1}, "excellent", "good"},
        {{.to_a = 5, .ident = IDENT_CURSED}, "cursed", "cursed"},
        {{.to_h = -1, .to_d = 2}, "good", "good"},
        {{.to_h = -2, .to_d = 2}, "average", ""},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(value_check_aux1(row.object), row.heavy);
        EXPECT_EQ(value_check_aux2(row.object), row.light) << row.heavy;
    }
}

TEST(Sensing, AClearHeadFeelsEachPieceOfGearOnceAndKeepsInscriptions) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 50);
    object_type arrows = Scene::make(TVAL_ARROW, 0, 5);
    arrows.note = quark_add("mine");
    // This slot is right only until the next gift: the flask sorts ahead of the arrows and pushes
    // them down one place, which is why they are read back from slot + 1.
    const int slot = scene.give(arrows);
    scene.give(Scene::make(TVAL_FLASK, 0));
    object_type& gloves = scene.wear(Scene::make(TVAL_GLOVES, SVAL_GLOVES_LEATHER));
    gloves.to_a = 2;
    const auto sense_for_long = [&scene] {
        // Drains what earlier steps said, so that the result holds only the messages of these 300
        // steps.
        scene.messages();
        for (int step = 0; step < 300; ++step) sense_inventory();
        return scene.messages();
    };

    p_ptr->afraid = 1;
    EXPECT_THAT(sense_for_long(), IsEmpty());
    p_ptr->afraid = 0;
    heavy_pseudo = false;
    // The light feeling has no word for average arrows, so they stay unfelt here and are left for
    // the heavy one, while the gloves, once felt, say nothing more.
    EXPECT_THAT(sense_for_long(), ElementsAre(EndsWith("(k) you are wearing on your hands is good...")));
    heavy_pseudo = true;
    EXPECT_THAT(sense_for_long(), ElementsAre(EndsWith("in your pack are average...")));
    EXPECT_EQ(inscription_of(gloves), "good"sv);
    EXPECT_EQ(inscription_of(inventory[slot + 1]), "mine"sv);
}

// How often worn gloves with a bonus, or a pack's item, are felt in so many chances.
int feelings_in(int steps, object_type& felt) {
    int feelings = 0;
    for (int step = 0; step < steps; ++step) {
        sense_inventory();
        if (!(felt.ident & IDENT_SENSE)) continue;
        ++feelings;
        // The mark would keep the item from being felt again, so it goes, together with the
        // inscription that came with it.
        felt.ident &= ~IDENT_SENSE;
        felt.note = 0;
    }
    return feelings;
}

TEST(Sensing, AFeelingComesSoonerWithLevelAndByClass) {
    // One chance in (divisor of the class) / (level squared + 40) each step: a Warrior's divisor is
    // 10,000, a Priest's 15,000, a Rogue's 20,000, a Mindcrafter's 40,000, a Paladin's 50,000 and a
    // Mage's 150,000. Each row's odds are told from those of the class whose divisor is next to its own.
    const struct {
        int player_class;
        int level;
        // Both odds come from whole division: a Mage of level 30 has 150,000 / (900 + 40) = 159,
        // and the next divisor down, 50,000, gives 53.
        int one_in;
        int slipped;
    } cases[] = {
        {CLASS_WARRIOR, 1, 243, 365}, {CLASS_WARRIOR, 50, 3, 5},        {CLASS_MAGE, 30, 159, 53},
        {CLASS_PRIEST, 10, 107, 71},  {CLASS_MINDCRAFTER, 20, 90, 113}, {CLASS_ROGUE, 15, 75, 56},
        {CLASS_PALADIN, 25, 75, 60},
    };
    Scene scene;
    object_type gloves = Scene::make(TVAL_GLOVES, SVAL_GLOVES_LEATHER);
    gloves.to_a = 1;
    object_type& worn = scene.wear(gloves);
    for (const auto& row : cases) {
        scene.become(RACE_HUMAN, row.player_class, row.level);
        Scene::reseed();
        const int steps = trials_to_tell(1.0 / row.one_in, 1.0 / row.slipped);
        EXPECT_TRUE(share_near(format("steps in which a %s of level %d felt the gloves",
                                      class_info[row.player_class].title, row.level),
                               feelings_in(steps, worn), steps, 1.0 / row.one_in));
    }
}

TEST(Sensing, NoFeelingComesToOneWhoIsUnwell) {
    const struct {
        std::string_view what;
        PlayerNumber field;
    } ailments[] = {
        {"confusion", &player_type::confused},  {"berserk rage", &player_type::shero},
        {"blindness", &player_type::blind},     {"a stun", &player_type::stun},
        {"paralysis", &player_type::paralyzed}, {"fear", &player_type::afraid},
        {"a cut", &player_type::cut},           {"visions", &player_type::image},
        {"poison", &player_type::poisoned},
    };
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 50);
    object_type gloves = Scene::make(TVAL_GLOVES, SVAL_GLOVES_LEATHER);
    gloves.to_a = 1;
    object_type& worn = scene.wear(gloves);
    for (const auto& row : ailments) {
        p_ptr->*row.field = 10;
        EXPECT_EQ(feelings_in(100, worn), 0) << "feelings despite " << row.what;
        // Cured before the next row, so that each ailment is tried alone.
        p_ptr->*row.field = 0;
    }
    p_ptr->muta4 = MUTA4_NUMBNESS;
    EXPECT_EQ(feelings_in(100, worn), 0) << "feelings despite numbness";
    p_ptr->muta4 = 0;
    // The control: the same gloves are felt once nothing ails him, so the zeros above do not come
    // from the set-up.
    EXPECT_GT(feelings_in(100, worn), 0) << "no feeling to one who is well";
}

TEST(Sensing, WornRingsAreFeltButLightsNeverAndThePackOnlyNowAndThen) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 50);
    object_type ring = Scene::make(TVAL_RING, SVAL_RING_SICKLINESS);
    ring.to_h = ring.to_d = 2;
    object_type& worn_ring = scene.wear(ring);
    object_type torch = Scene::make(TVAL_LITE, SVAL_LITE_TORCH);
    torch.to_h = 3;
    const object_type& worn_torch = scene.wear(torch);
    object_type arrows = Scene::make(TVAL_ARROW, 0, 2);
    arrows.to_d = 1;
    object_type& carried = inventory[scene.give(arrows)];

    scene.reseed();
    EXPECT_GT(feelings_in(50, worn_ring), 0) << "a worn ring was never felt";
    // feelings_in wipes only the ring's mark, so a feeling about the torch would still show here.
    EXPECT_FALSE(worn_torch.ident & IDENT_SENSE) << "a light was felt";
    EXPECT_THAT(scene.messages(), testing::Contains(EndsWith("in your pack are good...")))
        << "a pair of arrows";

    // A chance in three each step at level 50, and then one in five for what is in the pack.
    const int steps = trials_to_tell(1 / 15.0, 1 / 9.0);  // told from one in three for the pack
    scene.reseed();
    EXPECT_TRUE(share_near("steps in which the pack was felt", feelings_in(steps, carried), steps, 1 / 15.0));

    disturb_minor = true;
    resting = 100;
    ASSERT_GT(feelings_in(50, worn_ring), 0);
    EXPECT_EQ(resting, 0) << "a feeling did not disturb a rest";
}

TEST(Sensing, PsychometryReadsAnyItemOnce) {
    Scene scene;
    EXPECT_FALSE(psychometry());
    scene.give(Scene::make(TVAL_WAND, 0));
    // One key for each of the two later calls; the first call finds an empty pack and has nothing
    // to ask.
    scene.type("aa");
    EXPECT_TRUE(psychometry());
    // A second look at the same wand still returns true, though it only says that nothing more can
    // be found.
    EXPECT_TRUE(psychometry());
    EXPECT_THAT(scene.messages(), ElementsAre("You have nothing appropriate.", EndsWith("is average..."),
                                              "You cannot find out anything more about that."));
}

}  // namespace
}  // namespace tolvern
