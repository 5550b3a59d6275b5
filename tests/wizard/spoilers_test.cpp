/*
 * Drives the spoiler generator through key presses and compares the text files it writes under
 * info/ with exact expected layouts. Each test edits the global k_info, a_info or r_info tables
 * first, then has the fixture press the menu keys and read the result back. The data must be in
 * place before the keys are pressed, because the report is written during that press. The last
 * test covers output failures, which show up as game messages.
 */
#include "wizard/spoilers.hpp"

#include <gmock/gmock.h>

#include <filesystem>

#include "model/artifact.hpp"
#include "model/object_class.hpp"
#include "model/object_flags.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Spoilers : public testing::Test {
protected:
    std::string written(char choice, std::string_view name) {
        // The trailing Escape matters because one test calls this twice in the same scene, so the
        // second '$' has to arrive as a fresh command.
        scene.press(std::string{'$', choice, '\x1B'});
        return scene.library.read("info/" + std::string{name});
    }

    Scene scene;
};

TEST_F(Spoilers, KindsAreListedByValueUnderTheirHeadings) {
    object_kind& dagger = k_info[Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER).k_idx];
    Scene::name_kind(TVAL_SWORD, SVAL_SWORD_DAGGER, "& Dagger~");
    dagger.cost = 1;
    dagger.dd = dagger.ds = dagger.level = 3;
    // Weight is in tenths of a pound: 12 is listed as 1.2. The name "& Dagger~" is listed without
    // its markers, and 6 letters plus 39 spaces fill a 45-column field.
    dagger.weight = 12;
    EXPECT_THAT(written('1', "obj-list.spo"),
                AllOf(StartsWith("Object List for Tolvern Version 2.3.0\n"), HasSubstr("\n\nTools/Misc\n\n"),
                      HasSubstr("\nSwords\n\n     Dagger" + std::string(39, ' ') +
                                "     3d3    1.2    3        1\n")));
}

TEST_F(Spoilers, AnArtifactsListsWrapEachInItsOwnWay) {
    a_info[20] = {.name = a_info[1].name, .tval = TVAL_SWORD, .sval = SVAL_SWORD_DAGGER, .pval = 2};
    a_info[20].flags1 = OBJ_F1_ALL_STATS | OBJ_F1_SPEED;
    // Setting all bits but two shows that those two names alone drop out: STR from the sustains
    // and Fire from the immunities, while Fire stays among the resistances.
    a_info[20].flags2 = ~(OBJ_F2_SUST_STR | OBJ_F2_IM_FIRE);
    EXPECT_THAT(written('2', "artifact.spo"),
                HasSubstr("    +2 to All stats, Speed\n"
                          "    Immunity to Acid, Lightning, Cold\n"
                          "    Resist Acid, Lightning, Fire, Cold, Poison, Fear, Light, Dark, \n"
                          "      Blindness, Confusion, Sound, Shards, Nether, Nexus, Chaos, \n"
                          "      Disenchantment\n"
                          "    Sustain INT, WIS, DEX, CON, CHR\n"
                          "    Reflection; Free Action; Hold Life; Random Sustain; Random Ability\n"
                          "    Random Resistance\n"
                          "    Level 0, Rarity 0, 0.0 lbs, 0 Gold\n\n"));
}

TEST_F(Spoilers, ARaceIsDescribedInFullAndAnUndefinedOneNotAtAll) {
    // A zero name marks the race as undefined, so no "Num:1 " entry may appear.
    r_info[1].name = 0;
    scene.add_race({.name = "Wyrm",
                    .symbol = 'D',
                    .level = 9,
                    .speed = 100,
                    .flags1 = MON_F1_FEMALE | MON_F1_DROP_60 | MON_F1_DROP_GREAT,
                    .flags3 = MON_F3_DRAGON,
                    .flags4 = MON_F4_BR_FIRE | MON_F4_BR_COLD,
                    .flags5 = MON_F5_BA_MANA,
                    .spell_percent = 0,
                    .blows = {{BLOW_METHOD_BITE, BLOW_EFFECT_HURT, 4, 1}, {BLOW_METHOD_TONGUE, 0, 2, 2}}});
    EXPECT_THAT(written('3', "mon-list.spo"),
                HasSubstr("The Wyrm" + std::string(32, ' ') + "   9   1   -10     100   0    Umber 'D'\n"));
    EXPECT_THAT(
        written('4', "monsters.spo"),
        AllOf(Not(HasSubstr("Num:1 ")),
              HasSubstr("The Wyrm  (Umber 'D')\n"
                        "=== Num:635  Lev:9  Rar:1  Spd:-10  Hp:100  Ac:0  Exp:0\n"
                        "This dragon moves normally.  She may breathe fire or frost, and is also\n"
                        "magical, casting spells which produce mana storms.  She is ever vigilant\nfor "
                        "intruders, which she may notice from 200 feet.  She will carry an\n"
                        "exceptional object.  She can bite to attack with damage 4, and grab you\nwith her "
                        "tongue.\n\n")));
}

TEST_F(Spoilers, AFileThatCannotBeWrittenIsReported) {
    // On Linux /dev/full opens normally but fails writes with a no-space error, so buffered output
    // can fail as late as the close.
    std::filesystem::create_symlink("/dev/full", scene.library.path("info/mon-list.spo"));
    scene.press("$3\x1B");
    EXPECT_THAT(scene.messages(), Contains("Cannot close spoiler file."));
    // With the directory gone, opening the file fails instead. This must follow the symlink case,
    // which needs info/ to exist.
    scene.library.remove("info");
    scene.press("$1\x1B");
    EXPECT_THAT(scene.messages(), Contains("Cannot create spoiler file."));
}

}  // namespace
}  // namespace tolvern
