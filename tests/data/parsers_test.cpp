/*
 * Runs the parsers of the data files on short texts in memory and checks what they store and how
 * they refuse. Texts meant to succeed go through parse, which puts the version line in front and
 * returns the whole table. Texts meant to fail go through fault, which passes them on untouched,
 * so that a case can omit or misplace the version, and returns only the failure. Later tests
 * compare the records with the numbers in the text, field by field.
 */
#include "data/parsers.hpp"

#include <gmock/gmock.h>

#include "model/colors.hpp"
#include "support/keyword_names.hpp"

namespace tolvern {
namespace {

using ::testing::ElementsAre;

const std::string version = "V:2.8.1\n";

template <auto parser>
auto parse(const std::string& lines) {
    const std::string text = version + lines;
    auto table = parser(open_text(text));
    // A failure is noted but does not stop the test, since the fatal checks of GoogleTest cannot
    // be used in a function that returns a value. The dereference runs only when there is a
    // failure to print.
    EXPECT_FALSE(table.failure) << table.failure->line;
    return table;
}

template <auto parser>
ParseFailure fault(const std::string& text) {
    // A text without a fault gives a default ParseFailure, whose code the table below compares
    // with PARSE_OK.
    return parser(open_text(text)).failure.value_or(ParseFailure{});
}

// Each name is a pointer to one instance of the template. All share one signature, so the cases
// can hold them in a single column.
constexpr auto terrain = fault<init_f_info_txt>;
constexpr auto objects = fault<init_k_info_txt>;
constexpr auto artifacts = fault<init_a_info_txt>;
constexpr auto egos = fault<init_e_info_txt>;
constexpr auto monsters = fault<init_r_info_txt>;
constexpr auto vaults = fault<init_v_info_txt>;

TEST(DataFiles, EachFaultHasItsCode) {
    // Opens record 3. Rows that start with it test a line inside a record, or the number of the
    // record that follows.
    const std::string record = version + "N:3:a\n";
    // The rows come in near pairs that mark a border. A second version line passes if it is equal
    // and fails if it differs; repeating N:3 is out of order for terrain but allowed for artifacts
    // and ego types. An index that is negative, too high or too big for an int gives the same code
    // as a wrong version. The line of 2000 letters fails although it is a comment, so length is
    // checked before content.
    const struct {
        ParseFailure (*parse)(const std::string&);
        std::string text;
        ParseResult code;
    } cases[] = {
        {terrain, "", PARSE_OBSOLETE},
        {terrain, "N:1:a\n" + version, PARSE_OBSOLETE},
        {terrain, record + "V:2.8.0\n", PARSE_OBSOLETE},
        {terrain, record + version + "G:#Xw\n", PARSE_OK},
        {terrain, version + "G:#:w\n", PARSE_NO_RECORD},
        {terrain, version + " N:1:a\n", PARSE_ERROR},
        {terrain, version + "N:5:\n", PARSE_ERROR},
        {terrain, version + "N:5\n", PARSE_ERROR},
        {terrain, version + "N:85:a\n", PARSE_OBSOLETE},
        {terrain, version + "N:-1:a\n", PARSE_OBSOLETE},
        {terrain, version + "N:99999999999999999999:a\n", PARSE_OBSOLETE},
        {terrain, record + "N:3:b\n", PARSE_OUT_OF_ORDER},
        {terrain, record + "G:#:q\n", PARSE_ERROR},
        {terrain, record + "G:#:\n", PARSE_ERROR},
        {terrain, record + "M:85\n", PARSE_ERROR},
        {terrain, record + "#" + std::string(2000, 'x') + "\nN:4:b\n", PARSE_ERROR},
        {vaults, record + "X:7:5:9\n", PARSE_ERROR},
        {objects, record + "D:text\n", PARSE_BAD_DIRECTIVE},
        {objects, record + "A:1:2:3:4:5\n", PARSE_ERROR},
        {objects, record + "P:0:2x5:0:0:0\n", PARSE_ERROR},
        {objects, record + "F: STR\n", PARSE_BAD_FLAG},
        {artifacts, record + "G:|:w\n", PARSE_BAD_DIRECTIVE},
        {artifacts, record + "N:2:b\n", PARSE_OUT_OF_ORDER},
        {artifacts, record + "N:3:b\n", PARSE_OK},  // an artifact may be reopened, as a race may
        {egos, record + "N:3:b\n", PARSE_OK},
        {egos, record + "W:10:2:30\n", PARSE_ERROR},
        {monsters, record + "B:SLAP:HURT:1d4\n", PARSE_ERROR},
        {monsters, record + "B:HIT:BURN:1d4\n", PARSE_ERROR},
        {monsters, record + "B:HIT\nB:HIT\nB:HIT\nB:HIT\nB:HIT\n", PARSE_ERROR},
        {monsters, record + "F:BLINK\n", PARSE_BAD_FLAG},
        {monsters, record + "S:1_IN_0\n", PARSE_ERROR},
    };
    for (const auto& row : cases) EXPECT_EQ(row.parse(row.text).code, row.code) << row.text;
}

TEST(DataFiles, AFailureSaysWhereItIs) {
    const ParseFailure failure = objects("# comment\n\n" + version + "N:7:Rock\nF:STR | str\n");
    // The faulty line is the fifth of the text, counting the comment and the blank line, and is
    // reported as 4.
    EXPECT_EQ(failure.error_line, 4);
    EXPECT_EQ(failure.error_idx, 7);
    // The line comes back without the part after its first flag. Flag names are matched by case,
    // so STR is accepted and str is not.
    EXPECT_EQ(failure.line, "F:STR");
    EXPECT_EQ(failure.remark, "Unknown object flag 'str'.");
}

// Twenty names of 999 letters take 1000 bytes each with their terminators, and the empty name in
// front takes one more. A last name of 472 letters then brings the block to 20001 + 473 = 20474
// bytes, and one letter more is refused. For races the border lies 58 letters lower, at 414,
// because the ghost's name still has to follow.
TEST(DataFiles, TheNameBlockFillsToItsLastByteAndKeepsRoomForTheGhost) {
    const auto names_of = [](int last_length) {
        std::string text = version;
        for (int index = 0; index < 20; ++index) text += format("N:%d:%s\n", index, std::string(999, 'a'));
        return text + format("N:20:%s\n", std::string(last_length, 'a'));
    };
    EXPECT_EQ(terrain(names_of(472)).code, PARSE_OK);
    EXPECT_EQ(terrain(names_of(473)).code, PARSE_NO_ROOM);
    EXPECT_EQ(monsters(names_of(414)).code, PARSE_OK);
    EXPECT_EQ(monsters(names_of(415)).code, PARSE_NO_ROOM);
}

TEST(DataFiles, NamesAndTextsArePackedBehindAnEmptyOne) {
    using namespace std::string_literals;
    const auto table = parse<init_v_info_txt>("N:0:one\nD:ab\nD:cd\nN:1:two\nN:5:three\nX:7:261:1:2\nD:% \n");
    // The s suffix keeps the zero bytes inside the literal, where a plain one would end at the
    // first.
    EXPECT_EQ(table.names, "\0one\0two\0three\0"s);
    EXPECT_EQ(table.texts, "\0abcd\0% \0"s);
    // Record 1 has no D line. Offset 0 leads to the empty text at the front, so it can be read
    // like any other.
    EXPECT_EQ(table.records[1].text, 0);
    const vault_type& vault = table.records[5];
    // "three" starts at 9, behind the empty name and two names of four bytes each. Its text starts
    // at 6, behind "abcd", which was joined from two lines. The rating 261 is kept as 261 - 256 =
    // 5.
    EXPECT_EQ(std::tie(vault.name, vault.text, vault.typ, vault.rat, vault.hgt, vault.wid),
              std::tuple(9, 6, 7, 5, 1, 2));
}

TEST(DataFiles, AnObjectKindReadsEveryLine) {
    // The G line uses a colon as the symbol itself, between two separators. The P line ends in
    // words that are ignored, and the F line has doubled blanks and a trailing bar.
    const auto table = parse<init_k_info_txt>(
        "N:2:& Oar~\nG:::U\nI:21:4:-3\nW:5:6:70:80000\nA:5/2:20:9/0\nP:1:2d5:-1:+2:3 and more\n"
        "F:STR | RES_FIRE  PERMA_CURSE |\n");
    const object_kind& k = table.records[2];
    EXPECT_EQ(std::tie(k.d_char, k.d_attr, k.tval, k.sval, k.pval),
              std::tuple(':', ATTR_LIGHT_UMBER, 21, 4, -3));
    EXPECT_EQ(std::tie(k.level, k.extra, k.weight, k.cost), std::tuple(5, 6, 70, 80000));
    EXPECT_EQ(std::tie(k.ac, k.dd, k.ds, k.to_h, k.to_d, k.to_a), std::tuple(1, 2, 5, -1, 2, 3));
    EXPECT_THAT(k.locale, ElementsAre(5, 20, 9, 0));
    // A depth without a chance gets 1, as 20 does here; a written 0 stays 0, and the unused fourth
    // place is 0 for both depth and chance.
    EXPECT_THAT(k.chance, ElementsAre(2, 1, 1, 0));
    EXPECT_EQ(std::tuple(ObjectFlags1{k.flags1}, ObjectFlags2{k.flags2}, ObjectFlags3{k.flags3}),
              std::tuple(ObjectFlags1{OBJ_F1_STR}, ObjectFlags2{OBJ_F2_RES_FIRE},
                         ObjectFlags3{OBJ_F3_PERMA_CURSE}));
}

TEST(DataFiles, ArtifactsIgnoreTheElementsAndEgoTypesSkipANumber) {
    const artifact_type art = parse<init_a_info_txt>("N:1:of Doubt\nW:30:9:15:500\n").records[1];
    EXPECT_EQ(std::tie(art.level, art.rarity, art.weight, art.cost), std::tuple(30, 9, 15, 500));
    // The text has no F line, so these flags come from the parser itself.
    EXPECT_EQ(ObjectFlags3{art.flags3}, ObjectFlags3{OBJ_F3_IGNORE_ELEMENTS});

    const ego_item_type e =
        parse<init_e_info_txt>("N:4:of Rust\nX:30:16\nW:10:2:7:500\nC:1:2:3:4\n").records[4];
    // The third number of the W line, 7, is read and dropped, and the cost comes from the fourth.
    EXPECT_EQ(std::tie(e.slot, e.rating, e.level, e.rarity, e.cost), std::tuple(30, 16, 10, 2, 500));
    EXPECT_EQ(std::tie(e.max_to_h, e.max_to_d, e.max_to_a, e.max_pval), std::tuple(1, 2, 3, 4));
}

TEST(DataFiles, ARaceMayBeReopenedAndTheGhostComesLast) {
    // The second N:1 line goes on with the same record: its name is added to the first, giving
    // "Mudlark", and what was read before is kept.
    const auto table = parse<init_r_info_txt>(
        "N:1:Mud\nI:120:3d8:20:16:40\nW:4:2:0:35\nB:BITE:STUN:1d8\nF:UNIQUE EVIL\n"
        "N:1:lark\nB:\nB:BEG\nS:1_IN_3 | BLINK | BR_DISI\n");
    const monster_race& r = table.records[1];
    EXPECT_STREQ(&table.names[r.name], "Mudlark");
    EXPECT_EQ(std::tie(r.speed, r.hdice, r.hside, r.aaf, r.ac, r.sleep), std::tuple(120, 3, 8, 20, 16, 40));
    // 1_IN_3 becomes 100 / 3 = 33 and sets both frequencies. The 0 in the W line is not stored in
    // a field checked here.
    EXPECT_EQ(std::tie(r.level, r.rarity, r.mexp, r.freq_inate, r.freq_spell), std::tuple(4, 2, 35, 33, 33));
    EXPECT_EQ(
        std::tuple(RaceFlags1{r.flags1}, RaceFlags3{r.flags3}, RaceFlags4{r.flags4}, RaceFlags6{r.flags6}),
        std::tuple(RaceFlags1{MON_F1_UNIQUE}, RaceFlags3{MON_F3_EVIL}, RaceFlags4{MON_F4_BR_DISI},
                   RaceFlags6{MON_F6_BLINK}));
    EXPECT_THAT(r.blow[0], ::testing::FieldsAre(BLOW_METHOD_BITE, BLOW_EFFECT_STUN, 1, 8));
    // The bare B: line uses up no place, so BEG comes directly after BITE.
    EXPECT_THAT(r.blow[1], ::testing::FieldsAre(BLOW_METHOD_BEG, BLOW_EFFECT_NONE, 0, 0));

    const monster_race& ghost = table.records[GHOST_R_IDX];
    EXPECT_STREQ(&table.names[ghost.name], "Nobody, the Undefined Ghost");
    // The ghost is added by the parser, not by the text. Its name comes last with 64 bytes set
    // aside for it, so the block ends 64 behind its offset.
    EXPECT_EQ(table.names.size(), ghost.name + 64U);
    EXPECT_EQ(table.texts.size(), ghost.text + 64U);
}

}  // namespace
}  // namespace tolvern
