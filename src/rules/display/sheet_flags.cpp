/*
 * Draws the character sheet's grids of stats and object flags, fetching the known flags of the
 * equipment and the character's own flags anew on each call. Most grids go through put_sources,
 * which tests one set of flags against each equipment slot and then the character, one screen
 * column apiece; put_stat_sources does the same for stats but prints digits. The screen positions
 * are fixed numbers shared between headings and rows, so a change to one must be matched in the
 * other.
 */
#include "rules/display/sheet_flags.hpp"

#include <array>
#include <cstdlib>
#include <span>
#include <string_view>

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/inventory.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/display/equippy.hpp"
#include "rules/object/flags.hpp"
#include "rules/player/innate.hpp"
#include "rules/player/stats.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

// One letter for each mark that put_sources writes: twelve slots, then "@" for the character. It
// must stay in step with the number of equipment_slots().
constexpr std::string_view SOURCE_LETTERS = "abcdefghijkl@";

constexpr int FLAGS_PER_WORD = 32;
// Three flag words of 32 bits. A name's place in the table below is its word times 32 plus its
// bit, so reordering the names would label the wrong flags.
constexpr int FLAG_COUNT = 3 * FLAGS_PER_WORD;
constexpr int FLAGS_PER_COLUMN = 16;

// clang-format off
constexpr std::array<std::string_view, FLAG_COUNT> object_flag_names{
    "Add Str",    "Add Int",    "Add Wis",    "Add Dex",
    "Add Con",    "Add Chr",    "Slay Human", "Slay Elem.",
    "Add Stea.",  "Add Sear.",  "Add Infra",  "Add Tunl.",
    "Add Speed",  "Add Blows",  "Chaotic",    "Vampiric",
    "Slay Anim.", "Slay Evil",  "Slay Und.",  "Slay Demon",
    "Slay Orc",   "Slay Troll", "Slay Giant", "Slay Drag.",
    "Kill Drag.", "Sharpness",  "Impact",     "Poison Brd",
    "Acid Brand", "Elec Brand", "Fire Brand", "Cold Brand",

    "Sust Str",   "Sust Int",   "Sust Wis",   "Sust Dex",
    "Sust Con",   "Sust Chr",   "RandSust",   "RandAbil",
    "Imm Acid",   "Imm Elec",   "Imm Fire",   "Imm Cold",
    "RandResist", "Reflect",    "Free Act",   "Hold Life",
    "Res Acid",   "Res Elec",   "Res Fire",   "Res Cold",
    "Res Pois",   "Res Fear",   "Res Lite",   "Res Dark",
    "Res Blind",  "Res Conf",   "Res Sound",  "Res Shard",
    "Res Neth",   "Res Nexus",  "Res Chaos",  "Res Disen",

    "Aura Fire",  "Aura Elec",  "Spines",     "AutoCurse",
    "NoTeleport", "AntiMagic",  "WraithForm", "MastDevice",
    "Easy Know",  "Hide Type",  "Show Mods",  "Insta Art",
    "Levitate",   "Lite",       "See Invis",  "Telepathy",
    "Digestion",  "Regen",      "Xtra Might", "Xtra Shots",
    "Ign Acid",   "Ign Elec",   "Ign Fire",   "Ign Cold",
    "Activate",   "Drain Exp",  "Teleport",   "Aggravate",
    "Blessed",    "Cursed",     "Hvy Curse",  "Prm Curse",
};
// clang-format on

struct FlagRow {
    // All headers of one block must be equally long, because display_flag_block places the source
    // letters by the first one.
    std::string_view header;
    // A mark appears if the source has any of these flags, so the "Acid :" row lights up for
    // resistance and immunity alike.
    ObjectFlags flags;
};

constexpr FlagRow left_block[] = {
    {"Acid :", {.flags2 = OBJ_F2_RES_ACID | OBJ_F2_IM_ACID}},
    {"Elec :", {.flags2 = OBJ_F2_RES_ELEC | OBJ_F2_IM_ELEC}},
    {"Fire :", {.flags2 = OBJ_F2_RES_FIRE | OBJ_F2_IM_FIRE}},
    {"Cold :", {.flags2 = OBJ_F2_RES_COLD | OBJ_F2_IM_COLD}},
    {"Poisn:", {.flags2 = OBJ_F2_RES_POIS}},
    {"Light:", {.flags2 = OBJ_F2_RES_LITE}},
    {"Dark :", {.flags2 = OBJ_F2_RES_DARK}},
    {"Shard:", {.flags2 = OBJ_F2_RES_SHARDS}},
    {"Blind:", {.flags2 = OBJ_F2_RES_BLIND}},
    {"Conf :", {.flags2 = OBJ_F2_RES_CONF}},
};

constexpr FlagRow middle_block[] = {
    {"Sound :", {.flags2 = OBJ_F2_RES_SOUND}}, {"Nether:", {.flags2 = OBJ_F2_RES_NETHER}},
    {"Nexus :", {.flags2 = OBJ_F2_RES_NEXUS}}, {"Chaos :", {.flags2 = OBJ_F2_RES_CHAOS}},
    {"Disnch:", {.flags2 = OBJ_F2_RES_DISEN}}, {"Fear  :", {.flags2 = OBJ_F2_RES_FEAR}},
    {"Reflct:", {.flags2 = OBJ_F2_REFLECT}},   {"AuFire:", {.flags3 = OBJ_F3_SH_FIRE}},
    {"AuElec:", {.flags3 = OBJ_F3_SH_ELEC}},   {"Spines:", {.flags3 = OBJ_F3_SPINES}},
};

constexpr FlagRow right_block[] = {
    {"Speed        :", {.flags1 = OBJ_F1_SPEED}},     {"Free Action  :", {.flags2 = OBJ_F2_FREE_ACT}},
    {"See Invisible:", {.flags3 = OBJ_F3_SEE_INVIS}}, {"Hold Life    :", {.flags2 = OBJ_F2_HOLD_LIFE}},
    {"Telepathy    :", {.flags3 = OBJ_F3_TELEPATHY}}, {"Slow Digest  :", {.flags3 = OBJ_F3_SLOW_DIGEST}},
    {"Regeneration :", {.flags3 = OBJ_F3_REGEN}},     {"Levitation   :", {.flags3 = OBJ_F3_FEATHER}},
    {"Perm Lite    :", {.flags3 = OBJ_F3_LITE}},      {"MasterDevices:", {.flags3 = OBJ_F3_DEVICES}},
};

// The flag with this place in `object_flag_names`.
ObjectFlags numbered_flag(int number) {
    // Number 40 is word 1, bit 8, which is "Imm Acid". The shifted one is unsigned so that bit 31
    // works too. The number must be below FLAG_COUNT.
    std::array<u32b, 3> words{};
    words[number / FLAGS_PER_WORD] = u32b{1} << (number % FLAGS_PER_WORD);
    return {words[0], words[1], words[2]};
}

void put_mark(bool present, int row, int col) {
    c_put_str(present ? ATTR_WHITE : ATTR_SLATE, present ? "+" : ".", row, col);
}

// The marks of one row of a grid.
void put_sources(ObjectFlags wanted, int row, int col) {
    for (const object_type& object : equipment_slots()) {
        // The column moves on for each slot, so the character's mark lands right after the last
        // one.
        put_mark(has_any(object_flags_known(object), wanted), row, col++);
    }
    put_mark(has_any(player_flags(), wanted), row, col);
}

// Two rows.
void put_source_heading(int row, int col) {
    display_player_equippy(row, col);
    put_str(SOURCE_LETTERS, row + 1, col);
}

// The marks begin one blank after the header, the same offset that display_flag_block gives to the
// source letters.
void display_player_flag_aux(int row, int col, std::string_view header, ObjectFlags flags) {
    put_str(header, row, col);
    put_sources(flags, row, col + text_length(header) + 1);
}

void display_flag_block(int col, std::span<const FlagRow> rows) {
    // The heading fills rows 11 and 12, so the flags start on row 13. With thirteen marks, the
    // left block ends in column 19, the middle one in 42 and the right one in 72, which leaves
    // gaps before the blocks at 22 and 45.
    put_source_heading(11, col + text_length(rows.front().header) + 1);
    int row = 13;
    for (const FlagRow& flag : rows) display_player_flag_aux(row++, col, flag.header, flag.flags);
}

// A flag's name takes ten columns and a colon; its marks follow.
constexpr int ROW_FIRST_FLAG = 4;
// Must equal the width that put_flag_name prints: ten padded columns and the colon.
constexpr int MARKS_OFFSET = 11;

void put_flag_name(int number, int row, int col) {
    put_str(format("%-10s:", object_flag_names[number]), row, col);
}

void put_fact(int row, std::string_view label, std::string_view value) {
    put_str(label, row, 1);
    c_put_str(ATTR_LIGHT_BLUE, value, row, 13);
}

// How many points lie between a stat's natural and its modified value.
int points_between(int natural, int modified) {
    // Above STAT_PLAIN_MAX, ten units of the stored value make one point; up to it, each unit is a
    // point.
    const int natural_tens = (natural - STAT_PLAIN_MAX) / 10;
    const int modified_tens = (modified - STAT_PLAIN_MAX) / 10;
    if (natural > STAT_PLAIN_MAX) {
        if (modified > STAT_PLAIN_MAX) return (modified - natural) / 10;
        return modified - (STAT_PLAIN_MAX + 1) - natural_tens;
    }
    // The rise is counted in two parts, up to STAT_PLAIN_MAX and beyond it. From STAT_PLAIN_MAX -
    // 1 to STAT_PLAIN_MAX + 20 it is 1 + 2 = 3 points.
    if (modified > STAT_PLAIN_MAX) return modified_tens + STAT_PLAIN_MAX - natural;
    return modified - natural;
}

void put_stat_values(int stat, int row) {
    const int race = rp_ptr->r_adj[stat];
    const int calling = cp_ptr->c_adj[stat];
    const int top = p_ptr->stat_top[stat];
    // With `maximize` set, race and class are taken out of the difference, because they have
    // columns of their own. A difference of 5 with race 2 and class 1 leaves 2 for "Mod".
    const int other = points_between(p_ptr->stat_max[stat], top) - (p_ptr->maximize ? race + calling : 0);

    put_str(stat_names_reduced[stat], row, 24);
    c_put_str(ATTR_BLUE, cnv_stat(p_ptr->stat_max[stat]), row, 29);
    c_put_str(ATTR_LIGHT_BLUE, format("%3d %3d %3d", race, calling, other), row, 36);
    c_put_str(ATTR_LIGHT_GREEN, cnv_stat(top), row, 48);
    // The current value is shown only while it is below the top one, so an unreduced stat leaves
    // this column empty.
    if (p_ptr->stat_use[stat] < top) c_put_str(ATTR_YELLOW, cnv_stat(p_ptr->stat_use[stat]), row, 55);
}

// What one source does to one stat.
struct StatEffect {
    bool sustains;
    bool modifies;
    int points;
};

void put_stat_mark(const StatEffect& effect, int row, int col) {
    char glyph = effect.sustains ? 's' : '.';
    int color = ATTR_SLATE;
    if (effect.modifies) {
        const int size = std::abs(effect.points);
        // One digit is all that fits, so 10 or more shows as "*", and so does a modifier of zero,
        // which also keeps the slate colour.
        glyph = size >= 1 && size <= 9 ? static_cast<char>('0' + size) : '*';
        if (effect.points != 0) color = effect.points > 0 ? ATTR_LIGHT_GREEN : ATTR_RED;
    }
    // Sustaining overrides the colour of the sign: -3 is a red "3", but a light blue "3" if the
    // source also sustains the stat.
    c_put_str(effect.sustains ? ATTR_LIGHT_BLUE : color, {&glyph, 1}, row, col);
}

void put_stat_sources(int stat, int row, int col) {
    // The shifts rely on the flags of the stats being consecutive bits in the same order as the
    // stat numbers.
    const ObjectFlags sustain{.flags2 = OBJ_F2_SUST_STR << stat};
    const ObjectFlags modifier{.flags1 = OBJ_F1_STR << stat};
    for (const object_type& object : equipment_slots()) {
        const ObjectFlags flags = object_flags_known(object);
        // The pval is passed whether or not it affects this stat; put_stat_mark ignores it unless
        // `modifies` is set.
        put_stat_mark({has_any(flags, sustain), has_any(flags, modifier), object.pval}, row, col++);
    }
    // The character's own modifier comes from mutations and has no flag, so a value other than
    // zero stands for one.
    const int mutated = mutation_stat_modifier(stat);
    put_stat_mark({has_any(player_flags(), sustain), mutated != 0, mutated}, row, col);
}

}  // namespace

void display_player_misc_info() {
    put_fact(2, "Name      :", player_name);
    put_fact(3, "Sex       :", sp_ptr->title);
    put_fact(4, "Race      :", rp_ptr->title);
    put_fact(5, "Class     :", cp_ptr->title);
    put_fact(6, "Level     :", format("%d", p_ptr->lev));
    put_fact(7, "Hits(Max) :", format("%d(%d)", p_ptr->chp, p_ptr->mhp));
    put_fact(8, "Mana(Max) :", format("%d(%d)", p_ptr->csp, p_ptr->msp));
}

void display_player_stat_info() {
    // The other columns here repeat those in put_stat_values, and the two must be changed
    // together.
    constexpr int grid_col = 63;
    put_str("Stat", 2, 24);
    c_put_str(ATTR_BLUE, "Intrnl", 2, 29);
    c_put_str(ATTR_LIGHT_BLUE, "Rce Cls Mod", 2, 36);
    c_put_str(ATTR_LIGHT_GREEN, "Actual", 2, 48);
    c_put_str(ATTR_YELLOW, "Currnt", 2, 55);
    put_str(SOURCE_LETTERS, 2, grid_col);
    for (int stat = 0; stat < STAT_COUNT; ++stat) {
        put_stat_values(stat, 3 + stat);
        put_stat_sources(stat, 3 + stat, grid_col);
    }
    // The word has thirteen letters, one under each source column. Row 9 is free as long as there
    // are no more than six stats.
    c_put_str(ATTR_LIGHT_GREEN, "Modifications", 9, grid_col);
}

void display_player_flag_info() {
    display_flag_block(0, left_block);
    display_flag_block(22, middle_block);
    display_flag_block(45, right_block);
}

void display_player_vesk() {
    // Merges all sources into one set, so a mark here tells that a flag is present but not where
    // it comes from.
    ObjectFlags all = player_flags();
    for (const object_type& object : equipped_items()) all = all | object_flags_known(object);

    for (int number = 0; number < FLAG_COUNT; ++number) {
        const int row = ROW_FIRST_FLAG + number % FLAGS_PER_COLUMN;
        // Ten columns of name, a colon, the mark and a blank make 13, so the six columns of
        // sixteen flags take 78.
        const int col = 13 * (number / FLAGS_PER_COLUMN);
        put_flag_name(number, row, col);
        put_mark(has_any(all, numbered_flag(number)), row, col + MARKS_OFFSET);
    }
}

void display_player_vesk_one(int mode) {
    constexpr int blocks = 3;
    for (int block = 0; block < blocks; ++block) {
        // Name and colon take 11 columns and the marks 13, which leaves two blanks between blocks.
        const int col = 26 * block;
        put_source_heading(2, col + MARKS_OFFSET);
        for (int line = 0; line < FLAGS_PER_COLUMN; ++line) {
            const int number = (mode * blocks + block) * FLAGS_PER_COLUMN + line;
            put_flag_name(number, ROW_FIRST_FLAG + line, col);
            put_sources(numbered_flag(number), ROW_FIRST_FLAG + line, col + MARKS_OFFSET);
        }
    }
}

}  // namespace tolvern
