/*
 * Turns the text data files into tables of records. Each public function hands parse_table a
 * grammar and a line reader; the reader picks a case by the line's directive letter, writes the
 * numbers or flags into the current record and returns a parse code. Flag words go through the
 * keyword tables, and an unknown one is turned into a rejection that carries a remark. The monster
 * table gets one more step after a successful parse, which fills in the ghost's record.
 */
#include "data/parsers.hpp"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "base/format.hpp"
#include "data/keywords.hpp"
#include "model/colors.hpp"

namespace tolvern {
namespace {

// The place of `word` in a keyword table.
std::optional<int> find_keyword(std::span<const std::string_view> keywords, std::string_view word) {
    // The comparison is exact, case included, and an empty word matches an empty entry, which the
    // blow tables use for number 0.
    const auto found = std::ranges::find(keywords, word);
    if (found == keywords.end()) return std::nullopt;
    return static_cast<int>(found - keywords.begin());
}

// Pairs a keyword table with the word its bits go into. Both are references, so a FlagWord must
// not outlive the record it was made from.
struct FlagWord {
    const FlagKeywords& keywords;
    u32b& flags;
};

// Tries the tables in order and sets one bit at the first match, leaving the other words alone.
// For an object, "REFLECT" is not in the first table, is entry 13 of the second, and so sets 1 <<
// 13 in flags2. An unknown word changes nothing and gives false.
bool grab_one_flag(std::initializer_list<FlagWord> flag_words, std::string_view word) {
    return std::ranges::any_of(flag_words, [word](const FlagWord& flag_word) {
        const std::optional<int> bit = find_keyword(flag_word.keywords, word);
        // The 1 is made a u32b before the shift so that entry 31 can reach the top bit.
        if (bit) flag_word.flags |= u32b{1} << *bit;
        return bit.has_value();
    });
}

// "symbol:colour". The symbol may itself be a colon or a blank.
template <typename Record>
ParseResult read_look(Record& record, std::string_view body) {
    // The symbol is taken by position, not by searching for a colon, which is why "::w" works and
    // gives a colon in the colour of 'w'. The length test comes first because body[2] needs three
    // characters. The record is written only once the colour is known.
    const int attr = body.size() < 3 ? -1 : color_char_to_attr(body[2]);
    if (attr < 0) return PARSE_ERROR;
    record.d_char = body[0];
    record.d_attr = attr;
    return PARSE_OK;
}

// Terrain and vaults

ParseResult read_mimic(feature_type& feature, std::string_view body) {
    const std::optional<int> mimic = take_decimal(body);
    // The number is an index into the terrain table, so it has to lie from 0 to MAX_F_IDX - 1.
    if (!mimic || *mimic < 0 || *mimic >= MAX_F_IDX) return PARSE_ERROR;
    feature.mimic = *mimic;
    return PARSE_OK;
}

ParseResult read_terrain_line(feature_type& feature, DataReader& line) {
    switch (line.letter()) {
        // Terrain mimics itself unless an M line says otherwise. The M line has to follow the N
        // line, which would overwrite it.
        case 'N': feature.mimic = line.index(); return PARSE_OK;
        case 'M': return read_mimic(feature, line.body());
        case 'G': return read_look(feature, line.body());
        default: return PARSE_BAD_DIRECTIVE;
    }
}

ParseResult read_vault_line(vault_type& vault, DataReader& line) {
    switch (line.letter()) {
        case 'N': return PARSE_OK;
        case 'D': return line.append_text();
        // The string gives the separators between the numbers, so three colons stand for four
        // fields.
        case 'X': return scan_numbers(line.body(), ":::", vault.typ, vault.rat, vault.hgt, vault.wid);
        default: return PARSE_BAD_DIRECTIVE;
    }
}

// Object kinds, artifacts and ego types

template <typename Record>
ParseResult read_object_flags(Record& record, DataReader& line, std::string_view complaint) {
    // Stops at the first unknown word; the flags of the words before it are already set in the
    // record.
    for (const std::string_view word : line.split_words()) {
        const bool known = grab_one_flag(
            {{k_info_flags1, record.flags1}, {k_info_flags2, record.flags2}, {k_info_flags3, record.flags3}},
            word);
        if (!known) return line.reject_flag(format(complaint, word));
    }
    return PARSE_OK;
}

// The 'd' in the pattern splits the dice: "5:2d6:1:2:3" gives ac 5, dd 2, ds 6, to_h 1, to_d 2 and
// to_a 3.
template <typename Record>
ParseResult read_combat_values(Record& record, std::string_view body) {
    return scan_numbers(body, ":d:::", record.ac, record.dd, record.ds, record.to_h, record.to_d,
                        record.to_a);
}

// "level/rarity:level/rarity ...". A rarity that is missing or not positive is 1.
ParseResult read_allocations(object_kind& kind, std::string_view body) {
    // Cuts one pair off the front in each round. "5/2:10" fills slot 0 with level 5 and rarity 2,
    // then slot 1 with level 10 and rarity 1.
    for (int slot = 0; !body.empty(); ++slot) {
        // Tested before the slot is written, so a line with more pairs than the record has room
        // for fails without running past the arrays.
        if (slot == KIND_ALLOCATIONS) return PARSE_ERROR;
        const std::string_view pair = body.substr(0, body.find(':'));
        // The last pair has no colon after it, so its length plus one would exceed what is left;
        // the minimum keeps remove_prefix within the text.
        body.remove_prefix(std::min(pair.size() + 1, body.size()));

        const std::size_t slash = pair.find('/');
        const int rarity = slash == std::string_view::npos ? 1 : read_decimal(pair.substr(slash + 1));
        kind.locale[slot] = read_decimal(pair);
        kind.chance[slot] = std::max(rarity, 1);
    }
    return PARSE_OK;
}

ParseResult read_kind_line(object_kind& kind, DataReader& line) {
    switch (line.letter()) {
        case 'N': return PARSE_OK;
        case 'G': return read_look(kind, line.body());
        case 'I': return scan_numbers(line.body(), "::", kind.tval, kind.sval, kind.pval);
        case 'W': return scan_numbers(line.body(), ":::", kind.level, kind.extra, kind.weight, kind.cost);
        case 'A': return read_allocations(kind, line.body());
        case 'P': return read_combat_values(kind, line.body());
        case 'F': return read_object_flags(kind, line, "Unknown object flag '%s'.");
        default: return PARSE_BAD_DIRECTIVE;
    }
}

ParseResult read_artifact_line(artifact_type& art, DataReader& line) {
    switch (line.letter()) {
        // The bits are added, not assigned, so flags that the record already has are kept.
        case 'N': art.flags3 |= OBJ_F3_IGNORE_ELEMENTS; return PARSE_OK;
        case 'D': return line.append_text();
        case 'I': return scan_numbers(line.body(), "::", art.tval, art.sval, art.pval);
        case 'W': return scan_numbers(line.body(), ":::", art.level, art.rarity, art.weight, art.cost);
        case 'P': return read_combat_values(art, line.body());
        case 'F': return read_object_flags(art, line, "Unknown artifact flag '%s'.");
        default: return PARSE_BAD_DIRECTIVE;
    }
}

ParseResult read_ego_line(ego_item_type& ego, DataReader& line) {
    // Takes the third number of a W line, which must be there for the pattern to fit but has no
    // place in an ego record.
    int unused = 0;
    switch (line.letter()) {
        case 'N': return PARSE_OK;
        case 'X': return scan_numbers(line.body(), ":", ego.slot, ego.rating);
        case 'W': return scan_numbers(line.body(), ":::", ego.level, ego.rarity, unused, ego.cost);
        case 'C':
            return scan_numbers(line.body(), ":::", ego.max_to_h, ego.max_to_d, ego.max_to_a, ego.max_pval);
        case 'F': return read_object_flags(ego, line, "Unknown ego-item flag '%s'.");
        default: return PARSE_BAD_DIRECTIVE;
    }
}

// Monster races

ParseResult reject_monster_flag(DataReader& line, std::string_view word) {
    return line.reject_flag(format("Unknown monster flag '%s'.", word));
}

// Searches the first three monster tables only; the spell words belong to read_spells.
ParseResult read_basic_flags(monster_race& race, DataReader& line) {
    for (const std::string_view word : line.split_words()) {
        const bool known = grab_one_flag(
            {{r_info_flags1, race.flags1}, {r_info_flags2, race.flags2}, {r_info_flags3, race.flags3}}, word);
        if (!known) return reject_monster_flag(line, word);
    }
    return PARSE_OK;
}

// The n of "1_IN_n".
std::optional<int> read_frequency(std::string_view word) {
    constexpr std::string_view start = "1_IN_";
    // Without the prefix, or without a number after it, the word counts as no frequency.
    // read_spells then looks it up as a flag and rejects it there.
    if (!word.starts_with(start)) return std::nullopt;
    word.remove_prefix(start.size());
    return take_decimal(word);
}

ParseResult read_spells(monster_race& race, DataReader& line) {
    for (const std::string_view word : line.split_words()) {
        if (const std::optional<int> one_in = read_frequency(word)) {
            // Keeps a zero from reaching the division below, and negative numbers out as well.
            if (*one_in < 1) return PARSE_ERROR;
            // The chance becomes a whole percentage, rounded down, for both fields: "1_IN_3" gives
            // 33, and any n above 100 gives 0.
            race.freq_spell = race.freq_inate = 100 / *one_in;
            continue;
        }
        const bool known = grab_one_flag(
            {{r_info_flags4, race.flags4}, {r_info_flags5, race.flags5}, {r_info_flags6, race.flags6}}, word);
        if (!known) return reject_monster_flag(line, word);
    }
    return PARSE_OK;
}

// "method:effect:dice", of which the last two may be missing.
ParseResult read_blow(monster_race& race, DataReader& line) {
    // Blows fill the record in the order of their lines. A slot is free while its method is
    // BLOW_METHOD_NONE; when none is left, a further B line is an error.
    const auto slot = std::ranges::find(race.blow, BLOW_METHOD_NONE, &monster_blow::method);
    if (slot == race.blow.end()) return PARSE_ERROR;

    std::vector<std::string_view> fields = line.split_fields(3);
    // Pads the missing fields with empty views, so fields[1] and fields[2] can be read. "HIT"
    // alone thus gets effect 0 from the empty keyword.
    fields.resize(3);
    const std::optional<int> method = find_keyword(r_info_blow_method, fields[0]);
    const std::optional<int> effect = find_keyword(r_info_blow_effect, fields[1]);
    // Both words are checked before the slot is touched, so a bad line leaves it free.
    if (!method || !effect) return PARSE_ERROR;

    const std::string_view dice = fields[2];
    slot->method = *method;
    slot->effect = *effect;
    slot->d_dice = read_decimal(dice);
    // "HIT:HURT:2d8" gives method 1, effect 1, 2 dice and 8 sides. Dice without a 'd' have 0
    // sides.
    slot->d_side = contains(dice, "d") ? read_decimal(dice.substr(dice.find('d') + 1)) : 0;
    return PARSE_OK;
}

ParseResult read_race_line(monster_race& race, DataReader& line) {
    switch (line.letter()) {
        case 'N': return PARSE_OK;
        case 'D': return line.append_text();
        case 'G': return read_look(race, line.body());
        case 'I':
            return scan_numbers(line.body(), ":d:::", race.speed, race.hdice, race.hside, race.aaf, race.ac,
                                race.sleep);
        case 'W': return scan_numbers(line.body(), ":::", race.level, race.rarity, race.extra, race.mexp);
        case 'B': return read_blow(race, line);
        case 'F': return read_basic_flags(race, line);
        case 'S': return read_spells(race, line);
        default: return PARSE_BAD_DIRECTIVE;
    }
}

// The ghost's name and description are overwritten in play, so each has this much room.
constexpr int ghost_reservation = 64;

// Appends `text` and pads it with zero bytes to exactly 64, returning the offset where it starts.
// The 27 letters of the ghost's name leave 37 bytes spare. A text of 64 or more would lose its
// terminating zero.
int reserve_for_ghost(std::string& block, std::string_view text) {
    const int offset = text_length(block);
    block += text;
    block.resize(offset + ghost_reservation);
    return offset;
}

// Runs after the parse, so its name, text, look, dice and experience replace whatever the file
// gave this record; only the flags are added to.
void add_ghost_template(DataTable<monster_race>& table) {
    monster_race& ghost = table.records[GHOST_R_IDX];
    ghost.name = reserve_for_ghost(table.names, "Nobody, the Undefined Ghost");
    ghost.text = reserve_for_ghost(table.texts, "It seems strangely familiar...");
    ghost.d_attr = ghost.x_attr = ATTR_WHITE;
    ghost.d_char = ghost.x_char = 'G';
    ghost.flags1 |= MON_F1_UNIQUE | MON_F1_NEVER_BLOW | MON_F1_NEVER_MOVE;
    ghost.hdice = ghost.hside = 1;
    ghost.mexp = 1;
}

}  // namespace

ParsedTable<feature_type> init_f_info_txt(const File& file) {
    return parse_table(file, {.record_count = MAX_F_IDX}, read_terrain_line);
}

ParsedTable<object_kind> init_k_info_txt(const File& file) {
    return parse_table(file, {.record_count = MAX_K_IDX}, read_kind_line);
}

ParsedTable<artifact_type> init_a_info_txt(const File& file) {
    return parse_table(file, {.record_count = MAX_A_IDX, .reopens_records = true}, read_artifact_line);
}

ParsedTable<ego_item_type> init_e_info_txt(const File& file) {
    return parse_table(file, {.record_count = MAX_E_IDX, .reopens_records = true}, read_ego_line);
}

ParsedTable<vault_type> init_v_info_txt(const File& file) {
    return parse_table(file, {.record_count = MAX_V_IDX}, read_vault_line);
}

ParsedTable<monster_race> init_r_info_txt(const File& file) {
    // The reserve is the same constant that reserve_for_ghost pads to, so the two change together.
    constexpr Grammar grammar{
        .record_count = MAX_R_IDX,
        .reopens_records = true,
        .text_capacity = MONSTER_TEXT_CAPACITY,
        .reserve = ghost_reservation,
    };
    ParsedTable<monster_race> table = parse_table(file, grammar, read_race_line);
    // A failed table is left as it is, since its failure is all that the caller then uses.
    if (!table.failure) add_ghost_template(table);
    return table;
}

}  // namespace tolvern
