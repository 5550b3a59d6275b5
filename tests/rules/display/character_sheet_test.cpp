/*
 * Draws pages of the character sheet with display_player and checks them on the scene's terminal,
 * by whole screen, row or cell. A test first prepares the character through the Scene, p_ptr, gear
 * and mutations, and then asks for a page; a change made afterwards needs another display_player
 * before it can be seen. Rows and columns count from 0, and cell takes the column before the row.
 * Where a page marks the sources of an ability, twelve columns stand for the slots of worn gear
 * and a thirteenth for the character's own body and mutations.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/martial_arts.hpp"
#include "model/mutations.hpp"
#include "model/options.hpp"
#include "model/player_tables.hpp"
#include "rules/display/character_sheet.hpp"
#include "rules/player/stats.hpp"
#include "support/color_names.hpp"
#include "support/outfit.hpp"

namespace tolvern {
namespace {

using testing::HasSubstr;

// Each row that differs, as drawn and as wanted, and then the whole screen as drawn.
testing::AssertionResult draws(const std::string& drawn, std::string_view wanted) {
    if (drawn == wanted) return testing::AssertionSuccess();
    const std::vector<std::string_view> drawn_rows = rows_of(drawn);
    const std::vector<std::string_view> wanted_rows = rows_of(wanted);
    testing::AssertionResult failure = testing::AssertionFailure() << "the screen differs:\n";
    for (std::size_t y = 0; y < std::max(drawn_rows.size(), wanted_rows.size()); ++y) {
        const std::string_view got = y < drawn_rows.size() ? drawn_rows[y] : "(no row)";
        const std::string_view want = y < wanted_rows.size() ? wanted_rows[y] : "(no row)";
        if (got != want) failure << format("row %2d drawn : %s\n       wanted: %s\n", y, got, want);
    }
    return failure << "The whole screen as drawn:\n" << drawn;
}

TEST(CharacterSheet, TheFirstPage) {
    Scene scene;
    scene.become(RACE_VAMPIRE, CLASS_WEAPONMASTER, 10);
    p_ptr->wm_choice = TVAL_SWORD;
    p_ptr->age = 120;
    p_ptr->ht = 70;
    p_ptr->sc = 55;
    // Shown in feet, 50 to a level: 4 becomes 200.
    p_ptr->max_dlv = 4;
    // Drains dexterity. The label then turns from capitals to Dex, and the reduced value 11 stands
    // before the full 17.
    p_ptr->stat_cur[STAT_DEX] = 10;
    object_type sword = make_gear({.tval = TVAL_SWORD, .weight = 100, .to_h = 2, .to_d = 3});
    // Two blows of 2d5, each with the 16 shown as To Damage, make the 4d5+32 of a round. The +1
    // after the blows is not counted in it.
    sword.dd = 2;
    sword.ds = 5;
    scene.wear(sword);

    // The text opens with a line break, so row 0 is blank and the name falls on row 2. The row
    // numbers used for this page in the tests below follow the same count.
    constexpr std::string_view first_page = R"(

 Name        : Tester           Age                120       STR:  18/50
 Sex         : Male             Height              70       INT:     17
 Race        : Vampire          Weight             150       WIS:     13
 Class       : Weaponmaster     Social Class        55       Dex:     11     17
 Specialty   : Swords           Score             1274       CON:  18/10
                                                             CHR:     17

 + To Hit           13      Level             10    Max HP       134
 + To Damage        16      Experience       874    Cur HP       134
 + To AC             0      Max Exp          874    Max SP         0
   Base AC           0      Exp to Adv.     1150    Cur SP         0
   Speed             0      Gold               0    Max Dlv      200

                         (Miscellaneous Abilities)
 Fighting    : Heroic   159 Perception  : Bad      10  Blows/Round:  2+1
 Bows/Throw  : Fair     38  Searching   : Poor     15  Shots/Round:  1
 Saving Throw: Good     35  Disarming   : Fair     39  Wpn.dmg/Rnd:  4d5+32
 Stealth     : Better   6   Magic Device: Better   40  Infravision:  50'
 Tunneling   : Poor     28



)";
    display_player(SHEET_SKILLS);
    EXPECT_TRUE(draws(scene.screen(), first_page));
    // Column 21 holds the last digit of the figures in the first block, and row 13 is Speed.
    EXPECT_EQ(Color{scene.terminal.cell(21, 13).attr}, Color{ATTR_LIGHT_BLUE})
        << "normal speed is shown in light blue";
}

TEST(CharacterSheet, UnderTheClassComeTheRealmsOrThePatron) {
    // Labels take 15 columns and the second column of the page starts at 32, so 29 characters hold
    // the label and the name without touching the column beside them.
    const std::string blank(29, ' ');
    // Pads with blanks to the full 29, so that anything drawn after the name makes the comparison
    // fail. Label and name together must not be longer than that, since the difference is
    // unsigned.
    const auto choice = [](std::string_view label, std::string_view name) {
        std::string text = std::string{label} + std::string{name};
        return text + std::string(29 - text.size(), ' ');
    };
    struct Case {
        std::string_view who;
        int player_class, realm1, realm2;
        std::string sixth, seventh;  // rows, as far as the second column
    };
    // A second realm has no label of its own, just 15 blanks that bring it under the first. A
    // Chaos-Warrior has his patron on that row instead.
    const Case cases[] = {
        {"a Warrior", CLASS_WARRIOR, REALM_NONE, REALM_NONE, blank, blank},
        {"a Priest of one realm", CLASS_PRIEST, REALM_LIFE, REALM_NONE,
         choice(" Magic       : ", realm_names[REALM_LIFE]), blank},
        {"a Mage of two realms", CLASS_MAGE, REALM_SORCERY, REALM_CHAOS,
         choice(" Magic       : ", realm_names[REALM_SORCERY]),
         choice(std::string(15, ' '), realm_names[REALM_CHAOS])},
        {"a Chaos-Warrior", CLASS_CHAOS_WARRIOR, REALM_CHAOS, REALM_NONE,
         choice(" Magic       : ", realm_names[REALM_CHAOS]), choice(" Patron      : ", chaos_patrons[3])},
    };
    Scene scene;
    for (const Case& row : cases) {
        scene.become(RACE_HUMAN, row.player_class, 10, row.realm1, row.realm2);
        // Must stay the same index as the patron expected in the table above.
        p_ptr->chaos_patron = 3;
        display_player(SHEET_SKILLS);
        EXPECT_EQ(scene.row(6).substr(0, 29), row.sixth) << "the sixth row for " << row.who;
        EXPECT_EQ(scene.row(7).substr(0, 29), row.seventh) << "the seventh row for " << row.who;
    }
}

TEST(CharacterSheet, LostExperienceIsYellowAndTheTopLevelHasNoGoal) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 50);
    // A single point lost is enough to change the colour.
    p_ptr->max_exp = p_ptr->exp + 1;
    display_player(SHEET_SKILLS);
    EXPECT_EQ(Color{scene.terminal.cell(47, 10).attr}, Color{ATTR_YELLOW}) << "experience below its greatest";
    // These 20 columns run from the label to the last digit, at column 47. At level 50 stars take
    // the place of the experience needed.
    EXPECT_EQ(scene.row(12).substr(28, 20), "Exp to Adv.    *****");
    // With the loss made good, the same cell has to turn green again.
    p_ptr->max_exp = p_ptr->exp;
    display_player(SHEET_SKILLS);
    EXPECT_EQ(Color{scene.terminal.cell(47, 10).attr}, Color{ATTR_LIGHT_GREEN})
        << "experience at its greatest";
}

TEST(CharacterSheet, ANegativeSkillIsPatheticAndNoneIsBad) {
    Scene scene;
    // The two values on either side of the lowest boundary. The rating is padded to nine
    // characters, and the blank after the number makes sure that no further digit follows.
    for (const auto& [stealth, text] :
         {std::pair<int, std::string>{-1, "Pathetic -1 "}, {0, "Bad      0 "}}) {
        p_ptr->skill_stl = stealth;
        display_player(SHEET_SKILLS);
        EXPECT_EQ(scene.row(19).substr(15, text.size()), text) << "stealth " << stealth;
    }
}

TEST(CharacterSheet, DamagePerRoundWithoutAWeapon) {
    struct Case {
        int player_class;
        int to_damage;
        std::string_view text;
    };
    // Each figure is for two blows. The Monk's 1d4 becomes 2d4, and his bonus is doubled too: -2
    // gives -4 and 3 gives +6. A Warrior's bare blow does 1 plus the bonus, so he gets 2 with no
    // bonus, and with -1 nothing is left and the text is nil!.
    constexpr Case cases[] = {
        {CLASS_MONK, 0, "Max.dmg/Rnd:  2d4"},      {CLASS_MONK, -2, "Max.dmg/Rnd:  2d4-4"},
        {CLASS_MONK, 3, "Max.dmg/Rnd:  2d4+6"},    {CLASS_WARRIOR, 0, "Wpn.dmg/Rnd:  2"},
        {CLASS_WARRIOR, -1, "Wpn.dmg/Rnd:  nil!"},
    };
    Scene scene;
    for (const Case& c : cases) {
        scene.become(RACE_HUMAN, c.player_class);
        p_ptr->num_blow = 2;
        p_ptr->dis_to_d = c.to_damage;
        display_player(SHEET_SKILLS);
        EXPECT_EQ(scene.row(18).substr(55), c.text);
    }

    // A Monk strikes with the best blow of his level, that of the level itself included.
    const martial_arts& kick = ma_blows[1];
    scene.become(RACE_HUMAN, CLASS_MONK, kick.min_level);
    // With one blow and no bonus, the dice of the kick are printed as they stand.
    p_ptr->num_blow = 1;
    p_ptr->dis_to_d = 0;
    display_player(SHEET_SKILLS);
    EXPECT_EQ(scene.row(18).substr(55), format("Max.dmg/Rnd:  %dd%d", kick.dd, kick.ds))
        << "at level " << kick.min_level;
}

TEST(CharacterSheet, TheMutationPageExistsOnlyWhenWanted) {
    Scene scene;
    // Without a mutation there is no such page, and its number leads back to the first page, known
    // by the heading on row 15.
    display_player(SHEET_MUTATIONS);
    EXPECT_THAT(scene.row(15), HasSubstr("(Miscellaneous Abilities)"));

    add_mutation(MUTA4_HORNS);
    // Escape is queued before the call for the page to take. The check then asks what has been
    // shown instead of reading the rows that are left.
    scene.type("\x1b");
    display_player(SHEET_MUTATIONS);
    EXPECT_TRUE(scene.terminal.has_shown("You have horns."));

    // The horns are still there, so it is this option that removes the page. Page numbers wrap
    // round without it, and the one after SHEET_MUTATIONS leads to the page with the character's
    // history.
    skip_mutations = true;
    history[3] = "The end of the story.";
    display_player(SHEET_MUTATIONS + 1);
    EXPECT_EQ(scene.row(19), "          The end of the story.");
}

TEST(CharacterSheet, TheSecondPageCountsHitsAndManaLeftOfTheirGreatest) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_MAGE, 10);
    p_ptr->chp = 5;
    p_ptr->csp = 2;
    display_player(SHEET_RESISTANCES);
    EXPECT_EQ(scene.row(2).substr(0, 19), " Name      : Tester");
    // The inner format joins both numbers into one piece, so that the padding to 11 applies to the
    // whole. With the 13 characters of the label that makes the 24 compared.
    EXPECT_EQ(scene.row(7).substr(0, 24), format(" Hits(Max) : %-11s", format("5(%d)", p_ptr->mhp)));
    EXPECT_EQ(scene.row(8).substr(0, 24), format(" Mana(Max) : %-11s", format("2(%d)", p_ptr->msp)));
}

TEST(CharacterSheet, TheStatGridShowsEachSourceWithItsSign) {
    Scene scene;
    scene.become(RACE_HALF_TROLL, CLASS_WARRIOR);
    // Takes 3 from dexterity, which shows in the character's own column of that row.
    add_mutation(MUTA4_PALM_MOUTHS);
    scene.wear(make_gear({.tval = TVAL_SWORD, .pval = 3, .flags = {.flags1 = OBJ_F1_STR}}));
    // One item for two rows: a penalty too large for one digit on intelligence, and a sustained
    // dexterity.
    scene.wear(make_gear({.tval = TVAL_BOOTS, .pval = -12, .flags = {OBJ_F1_INT, OBJ_F2_SUST_DEX}}));
    // Not known to the player, so the wisdom row must not give the bonus away.
    scene.wear(make_gear({.tval = TVAL_GLOVES, .pval = 1, .flags = {.flags1 = OBJ_F1_WIS}, .known = false}));
    scene.wear(make_gear({.tval = TVAL_RING, .pval = 9, .flags = {OBJ_F1_CON, OBJ_F2_SUST_CON}}));

    display_player(SHEET_RESISTANCES);
    // Natural 16, then race, class and gear. The 12 points added go one by one up to 18 and then
    // by tens: two steps reach 18 and ten more make 18/100. The sword's 3 is in the first slot,
    // and the s in the last column is strength sustained by the character himself.
    EXPECT_EQ(scene.row(3).substr(24), "Str:     16   4   5   3 18/100         3...........s");
    EXPECT_EQ(scene.row(4).substr(63), "...........*.");
    // A star stands for 12, which has no single digit.
    EXPECT_EQ(scene.row(5).substr(63), ".............");
    // Here the sum stays below 18: 16 - 4 + 2 - 3 = 11. The boots' s is in the twelfth column and
    // the mutation's 3 in the thirteenth.
    EXPECT_EQ(scene.row(6).substr(24), "Dex:     16  -4   2  -3     11         ...........s3");
    // The grid prints sizes without a sign, so the colour carries it: green for a bonus, red for a
    // penalty.
    EXPECT_EQ(Color{scene.terminal.cell(63, 3).attr}, Color{ATTR_LIGHT_GREEN});
    EXPECT_EQ(Color{scene.terminal.cell(74, 4).attr}, Color{ATTR_RED});
    EXPECT_EQ(Color{scene.terminal.cell(75, 6).attr}, Color{ATTR_RED});
    // When an item both raises and sustains a stat, the digit takes the place of the s, and light
    // blue tells of the sustaining.
    EXPECT_EQ(scene.row(7).substr(63), "...9.........") << "a ring of constitution +9";
    EXPECT_EQ(Color{scene.terminal.cell(66, 7).attr}, Color{ATTR_LIGHT_BLUE})
        << "a ring that sustains what it adds to";
}

TEST(CharacterSheet, TheFlagPagesAgreeOnWhereAnAbilityComesFrom) {
    Scene scene;
    scene.become(RACE_KLACKON, CLASS_WARRIOR, 10);
    scene.wear(
        make_gear({.tval = TVAL_CLOAK, .flags = {.flags2 = OBJ_F2_IM_ACID, .flags3 = OBJ_F3_SH_FIRE}}));
    scene.wear(make_gear({.tval = TVAL_GLOVES, .flags = {.flags2 = OBJ_F2_RES_ELEC}, .known = false}));

    display_player(SHEET_RESISTANCES);
    // The cloak's immunity counts as resistance on this page, beside the Klackon's own in the last
    // column. His speed is marked there too.
    EXPECT_EQ(scene.row(13), "Acid : .......+....+  Sound : .............  Speed        : ............+");
    EXPECT_EQ(scene.row(14).substr(0, 20), "Elec : .............") << "gloves whose resistance is not known";
    display_player(SHEET_ALL_FLAGS);
    // This page has one mark for an ability, whatever its source.
    EXPECT_EQ(scene.row(4), "Add Str   :. Slay Anim.:. Sust Str  :. Res Acid  :+ Aura Fire :+ Digestion :.");
    display_player(SHEET_FLAG_SOURCES_1);
    // The pages of sources keep immunity apart from resistance: the cloak is marked here under Imm
    // Acid, while Res Acid on the next page shows just the character's own mark.
    EXPECT_EQ(scene.row(12), "Add Stea. :.............  Kill Drag.:.............  Imm Acid  :.......+.....");
    display_player(SHEET_FLAG_SOURCES_2);
    EXPECT_EQ(scene.row(4), "Res Acid  :............+  Aura Fire :.......+.....  Digestion :.............");
}

TEST(CharacterSheet, TheEquippyRowShowsWhatIsWornOnlyWhenAsked) {
    Scene scene;
    const object_type& sword = scene.wear(make_gear({.tval = TVAL_SWORD}));
    use_color = equippy_chars = true;
    display_player(SHEET_RESISTANCES);
    // Column 7 follows the labels of the resistance rows below, so a symbol stands right above the
    // marks of its slot.
    const Cell first = scene.terminal.cell(7, 11);
    EXPECT_EQ(first.glyph, object_char(sword)) << "the sword's symbol in the first slot's column";
    EXPECT_EQ(Color{first.attr}, Color{object_attr(sword)})
        << "the sword's colour in the first slot's column";
    EXPECT_EQ(scene.terminal.cell(8, 11).glyph, ' ') << "an empty slot";

    use_color = false;
    display_player(SHEET_RESISTANCES);
    EXPECT_EQ(Color{scene.terminal.cell(7, 11).attr}, Color{ATTR_WHITE})
        << "without colour, the sword is white";

    equippy_chars = false;
    display_player(SHEET_RESISTANCES);
    EXPECT_EQ(scene.terminal.cell(7, 11).glyph, ' ') << "with the option off, the first slot's column";
}

TEST(CharacterSheet, TheStatGridCountsWhatGearAddsOnBothSidesOfEighteen) {
    struct Case {
        bool maximize;
        // Kept as a plain number in which the part after the slash is added to 18: 28 is 18/10 and
        // 68 is 18/50.
        int natural;
        // When this is below the natural value, a further column shows the drained strength after
        // the full one, as in the last case with 12 after 16.
        int current;
        // A point is worth 1 below 18 and 10 from there on. So 16 with 4 goes 17, 18, 28, 38 and
        // shows 18/20, and 28 with 9 reaches 118, shown as 18/100.
        int pval;
        std::string_view row;  // from the label on, to the grid
    };
    // A Half-Troll Warrior's strength, whose race and class add 4 and 5.
    constexpr Case cases[] = {
        {false, 28, 28, 9, "Str:  18/10   4   5   9 18/100        "},
        {false, 68, 68, 2, "Str:  18/50   4   5   2  18/70        "},
        {false, 28, 28, -3, "Str:  18/10   4   5  -4     16        "},
        {false, 16, 16, 4, "Str:     16   4   5   4  18/20        "},
        {true, 16, 16, 0, "Str:     16   4   5   0  18/70        "},
        {false, 16, 12, 0, "Str:     16   4   5   0     16     12 "},
    };
    for (const Case& c : cases) {
        Scene scene;
        scene.become(RACE_HALF_TROLL, CLASS_WARRIOR);
        // Race and class are printed either way but count towards the total just when this is on:
        // 16 with their 9 goes to 18 in two steps and by seven tens to 88, shown as 18/70. When it
        // is off, the total stays at 16.
        p_ptr->maximize = c.maximize;
        p_ptr->stat_max[STAT_STR] = c.natural;
        p_ptr->stat_cur[STAT_STR] = c.current;
        // A bonus of 0 stands for no ring at all.
        if (c.pval != 0)
            scene.wear(make_gear({.tval = TVAL_RING, .pval = c.pval, .flags = {.flags1 = OBJ_F1_STR}}));
        scene.refresh();
        display_player(SHEET_RESISTANCES);
        EXPECT_EQ(scene.row(3).substr(24, c.row.size()), c.row)
            << "strength " << cnv_stat(c.natural) << " drained to " << cnv_stat(c.current)
            << " with a ring of " << c.pval << (c.maximize ? ", maximized" : "");
    }
}

// The character's own mark on a row of the abilities on the second page.
char own_ability(Scene& scene, int row) {
    // Draws the page anew, so that a mutation added since the last call counts. Column 72 is the
    // last of the thirteen marks in the third block, after a label that ends at column 59.
    display_player(SHEET_RESISTANCES);
    return scene.row(row).at(72);
}

TEST(CharacterSheet, TheCharactersOwnColumnShowsWhatBodyAndMutationsGive) {
    // Rows of the third block on the second page.
    constexpr int speed = 13;
    constexpr int see_invisible = 15;
    constexpr int telepathy = 17;
    constexpr int slow_digestion = 18;
    constexpr int regeneration = 19;
    constexpr int light = 21;

    Scene scene;
    scene.become(RACE_HALF_TROLL, CLASS_WARRIOR, 15);
    EXPECT_EQ(own_ability(scene, regeneration), '+') << "a Half-Troll of level 15 regenerates";
    add_mutation(MUTA3_ROTTING_FLESH);
    EXPECT_EQ(own_ability(scene, regeneration), '.') << "rotting flesh undoes a Half-Troll's regeneration";
    // The rotting flesh is still there, so this shows that it cancels the gift of the race but not
    // that of another mutation.
    add_mutation(MUTA3_REGENERATING);
    EXPECT_EQ(own_ability(scene, regeneration), '+') << "but not a mutation's";

    scene.become(RACE_HUMAN, CLASS_WARRIOR);
    p_ptr->astral = true;
    // A Human Warrior stands in for the Half-Troll here, so that the marks come from being astral
    // and not from the race before.
    for (const int row : {speed, see_invisible, telepathy, slow_digestion, light}) {
        EXPECT_EQ(own_ability(scene, row), '+')
            << "an astral being's gift on row " << row << ": " << scene.row(row);
    }

    // Mutations that change stealth, digging or speed mark the character's own column of those flags.
    p_ptr->astral = false;
    add_mutation(MUTA2_FLATULENCE);
    add_mutation(MUTA4_EAT_ROCK);
    add_mutation(MUTA3_LAZY);
    display_player(SHEET_FLAG_SOURCES_1);
    // Column 23 is the character's own mark in the first block: 11 characters of label, twelve
    // slots, then his. Row 12 is the one for stealth.
    for (const int row : {12, 15, 16}) EXPECT_EQ(scene.row(row).at(23), '+') << scene.row(row).substr(0, 24);
}

}  // namespace
}  // namespace tolvern
