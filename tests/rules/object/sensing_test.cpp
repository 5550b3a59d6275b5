#include "rules/object/sensing.hpp"

#include <gmock/gmock.h>

#include "base/quark.hpp"
#include "model/inventory.hpp"
#include "model/object_class.hpp"
#include "model/options.hpp"
#include "rules/object/knowledge.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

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
    const int slot = scene.give(arrows);
    scene.give(Scene::make(TVAL_FLASK, 0));
    object_type& gloves = scene.wear(Scene::make(TVAL_GLOVES, SVAL_GLOVES_LEATHER));
    gloves.to_a = 2;
    const auto sense_for_long = [&scene] {
        scene.messages();
        for (int step = 0; step < 300; ++step) sense_inventory();
        return scene.messages();
    };

    p_ptr->afraid = 1;
    EXPECT_THAT(sense_for_long(), IsEmpty());
    p_ptr->afraid = 0;
    heavy_pseudo = false;
    EXPECT_THAT(sense_for_long(), ElementsAre(EndsWith("(k) you are wearing on your hands is good...")));
    heavy_pseudo = true;
    EXPECT_THAT(sense_for_long(), ElementsAre(EndsWith("in your pack are average...")));
    EXPECT_EQ(inscription_of(gloves), "good");
    EXPECT_EQ(inscription_of(inventory[slot + 1]), "mine");
}

TEST(Sensing, PsychometryReadsAnyItemOnce) {
    Scene scene;
    EXPECT_FALSE(psychometry());
    scene.give(Scene::make(TVAL_WAND, 0));
    scene.type("aa");
    EXPECT_TRUE(psychometry());
    EXPECT_TRUE(psychometry());
    EXPECT_THAT(scene.messages(), ElementsAre("You have nothing appropriate.", EndsWith("is average..."),
                                              "You cannot find out anything more about that."));
}

}  // namespace
}  // namespace tolvern
