/*
 * Builds two texts about the monster races and returns them as strings: a table with one line per
 * race, and a full description of each race in prose. Both walk the race table in index order,
 * skip records without a name and stop before GHOST_R_IDX. They share the small functions that put
 * name, speed, hit points and look into words. A description is joined from sentences, each made
 * by a function that returns an empty string when it has nothing to say, and the whole is then
 * broken into lines.
 */
#include <algorithm>
#include <vector>

#include "base/text.hpp"
#include "model/colors.hpp"
#include "model/energy.hpp"
#include "model/monster_race.hpp"
#include "rules/display/race_words.hpp"
#include "rules/monster/blow_table.hpp"
#include "rules/monster/spell_table.hpp"
#include "wizard/spoiler_texts.hpp"

namespace tolvern {
namespace {

// What the list and the descriptions share

std::string heading() {
    return with_version("Monster Spoilers for Tolvern Version %d.%d.%d\n") +
           "------------------------------------------\n\n";
}

std::string_view attr_to_text(int attr) {
    constexpr std::string_view names[MAX_COLORS] = {
        "xxx",    "White",   "Slate",  "Orange", "Red",   "Green",   "Blue",   "Umber",
        "L.Dark", "L.Slate", "Violet", "Yellow", "L.Red", "L.Green", "L.Blue", "L.Umber",
    };
    // The bound is tested first, so that a color past the table gives a word instead of a read
    // beyond its end.
    return attr < MAX_COLORS ? names[attr] : "Icky";
}

std::string full_name(const monster_race& race) {
    // The quest flag is tested before uniqueness, so a race that has both is marked [Q].
    if (race.flags1 & MON_F1_QUESTOR) return format("[Q] %s", race_name(race));
    return format(is_unique(race) ? "[U] %s" : "The %s", race_name(race));
}

std::string speed_text(const monster_race& race) {
    // The sign is always written: 10 above normal speed gives "+10", and normal speed itself gives
    // "+0".
    return format("%+d", race.speed - NORMAL_SPEED);
}

std::string hit_points_text(const monster_race& race) {
    // One number is enough when the dice leave no choice: 25d1 is written "25", and 10d10 with
    // forced maximum is written "100". Without the flag the latter stays "10d10".
    if ((race.flags1 & MON_F1_FORCE_MAXHP) || race.hside == 1) return format("%d", race.hdice * race.hside);
    return format("%dd%d", race.hdice, race.hside);
}

std::string look_text(const monster_race& race) {
    return format("%s '%c'", attr_to_text(race.d_attr), race.d_char);
}

// The sentences of a description

std::string habits(const monster_race& race) {
    std::string text;
    // Each sentence holds one place for the pronoun, and the ^ in its format asks for a capital at
    // the start of the sentence.
    const auto say_if = [&](bool holds, std::string_view sentence) {
        if (holds) text += format(sentence, race_pronoun(race));
    };
    const std::string_view degree = erratic_degree(race);
    // This assigns instead of appending, so it has to stay ahead of the other sentences. An empty
    // degree means that the race does not move erratically.
    text = format("This%s moves%s%s%s.  ", creature_phrase(race), degree,
                  degree.empty() ? " normally" : " erratically",
                  race.flags1 & MON_F1_NEVER_MOVE ? ", but does not deign to chase intruders" : "");
    say_if(race.level == 0 || (race.flags1 & MON_F1_FORCE_DEPTH), "%^s is never found out of depth.  ");
    say_if(race.flags1 & MON_F1_FORCE_SLEEP, "%^s is always created sluggish.  ");
    text += aura_sentences(race);
    // ESCORTS just chooses between the two wordings; without ESCORT neither is said.
    say_if(race.flags1 & MON_F1_ESCORT, race.flags1 & MON_F1_ESCORTS
                                            ? "%^s usually appears with escorts.  "
                                            : "%^s usually appears with an escort.  ");
    say_if(race.flags1 & MON_F1_FRIENDS, "%^s usually appears in groups.  ");
    return text;
}

// Where the spoiler's words are not the recall's.
struct OwnWords {
    int spell;
    std::string_view words;
};

constexpr OwnWords own_words[] = {
    {f4_spell(MON_F4_SHRIEK), "shriek for help"},
    {f5_spell(MON_F5_BA_MANA), "produce mana storms"},
    {f5_spell(MON_F5_BA_DARK), "produce darkness storms"},
    {f6_spell(MON_F6_S_HI_UNDEAD), "summon greater undead"},
    {f6_spell(MON_F6_S_HI_DRAGON), "summon ancient dragons"},
    {f6_spell(MON_F6_S_UNIQUE), "summon unique monsters"},
};

std::string spell_list(const monster_race& race, SpellList list) {
    Words words;
    for (const MonsterSpell* spell : listed_spells(race, list)) {
        const std::string_view recalled = spell_words(race, *spell);
        const auto* own = std::ranges::find(own_words, spell->number, &OwnWords::spell);
        // The replacement is used when the recall gave the spell's general words. If spell_words
        // returned something special for this race, that wording is kept.
        words.push_back(own != std::end(own_words) && recalled == spell->recall ? own->words : recalled);
    }
    return join_words(words, " or ");
}

std::string magic(const monster_race& race) {
    const std::string innate = spell_list(race, SpellList::innate);
    const std::string breaths = spell_list(race, SpellList::breaths);
    const std::string spells = spell_list(race, SpellList::magic);

    std::string text;
    if (!innate.empty()) text = format("%^s may %s.  ", race_pronoun(race), innate);
    // A race with innate abilities alone ends here, so its text names no frequency.
    if (breaths.empty() && spells.empty()) return text;

    text += capitalized(race_pronoun(race));
    if (!breaths.empty())
        text += format(" may breathe %s%s", breaths, race.flags2 & MON_F2_POWERFUL ? " powerfully" : "");
    if (!spells.empty()) {
        // The opening depends on whether a breath clause came before. With both, the result reads
        // like "It may breathe fire, and is also magical, casting spells which ...".
        text += format("%s magical, casting spells%s which %s", breaths.empty() ? " is" : ", and is also",
                       race.flags2 & MON_F2_SMART ? " intelligently" : "", spells);
    }
    const int frequency = race.freq_inate + race.freq_spell;
    // The two frequencies are percentages, and 200 divided by their sum is 100 divided by their
    // average: 20 and 20 give 200 / 40 = 5, "1 time in 5". The test for 0 prevents a division by
    // zero.
    return text + (frequency > 0 ? format("; 1 time in %d.  ", 200 / frequency) : ".  ");
}

int most_drops(const monster_race& race) {
    constexpr std::pair<u32b, int> counts[] = {
        {MON_F1_DROP_60, 1},  {MON_F1_DROP_90, 2},  {MON_F1_DROP_1D2, 2},
        {MON_F1_DROP_2D2, 4}, {MON_F1_DROP_3D2, 6}, {MON_F1_DROP_4D2, 8},
    };
    int most = 0;
    // The flags add up, each with the most it can yield: DROP_90 together with DROP_2D2 gives 2 +
    // 4 = 6.
    for (const auto& [flag, count] : counts) most += race.flags1 & flag ? count : 0;
    return most;
}

std::string kind_of_drop(const monster_race& race, std::string_view plural) {
    // The first flag that matches wins, so the order runs from the best quality downward. The
    // plural is needed here just for the last phrase, which has a noun in its middle; the caller
    // adds the ending of the final word.
    if (race.flags1 & MON_F1_DROP_GREAT) return "exceptional object";
    if (race.flags1 & MON_F1_DROP_GOOD) return "good object";
    if (race.flags1 & MON_F1_DROP_USEFUL) return "useful object";
    if (race.flags1 & MON_F1_ONLY_ITEM) return "object";
    return race.flags1 & MON_F1_ONLY_GOLD ? "treasure" : format("object%s or treasure", plural);
}

std::string drops(const monster_race& race) {
    const int most = most_drops(race);
    if (most == 0) return {};
    const std::string_view plural = most > 1 ? "s" : "";
    const std::string kind = kind_of_drop(race, plural);

    // The first letter picks the article. "useful" begins with a vowel but takes "a", which is why
    // 'u' is not listed.
    std::string amount = is_one_of(kind.front(), "eo") ? "an" : "a";
    // One item keeps the article, two become "one or two", and six become "up to 6".
    if (most > 1) amount = most == 2 ? "one or two" : format("up to %u", most);
    return format("%^s will carry %s %s%s%s.  ", race_pronoun(race), amount, kind, plural,
                  race.flags1 & MON_F1_DROP_CHOSEN ? ", in addition to chosen objects" : "");
}

std::string blow_text(const monster_race& race, const monster_blow& blow) {
    std::string text = blow_words_in_recall(race, blow.method);
    // The text grows in steps and stops at the first part that is missing: method, then effect,
    // then damage.
    if (blow.effect == 0) return text;
    text += format(" to %s", blow_effect(blow.effect).recall);
    if (blow.d_dice == 0 || blow.d_side == 0) return text;
    // Dice with one side have a fixed result, so 5d1 is written as "damage 5" and 5d6 as "damage
    // 5d6".
    return text + (blow.d_side == 1 ? format(" with damage %d", blow.d_dice)
                                    : format(" with damage %dd%d", blow.d_dice, blow.d_side));
}

std::string blows(const monster_race& race) {
    std::vector<std::string> texts;
    for (const monster_blow& blow : race.blow) {
        // Unused slots have method 0 and are passed over wherever they stand in the array.
        if (blow.method != 0) texts.push_back(blow_text(race, blow));
    }
    if (!texts.empty())
        return format("%^s can %s.  ", race_pronoun(race),
                      join_words({texts.begin(), texts.end()}, ", and "));
    // Reached when no blow was found. The sentence about missing attacks needs the flag; without
    // it nothing is said.
    return race.flags1 & MON_F1_NEVER_BLOW ? format("%^s has no physical attacks.  ", race_pronoun(race))
                                           : "";
}

std::string description(int r_idx) {
    const monster_race& race = r_info[r_idx];
    // The first two lines end in a line feed of their own, which spoil_out keeps as a break. The
    // rest is one long paragraph. The noticing distance is aaf times 10, so 20 becomes 200 feet.
    return format("%s  (%s)\n", full_name(race), look_text(race)) +
           format("=== Num:%d  Lev:%d  Rar:%d  Spd:%s  Hp:%s  Ac:%d  Exp:%ld\n", r_idx, race.level,
                  race.rarity, speed_text(race), hit_points_text(race), race.ac, race.mexp) +
           format("%s  ", race_text(race)) + habits(race) + magic(race) + nature_sentences(race) +
           format("%^s %s intruders, which %s may notice from %d feet.  ", race_pronoun(race),
                  alertness_words(race), race_pronoun(race), race.aaf * 10) +
           drops(race) + blows(race);
}

// A paragraph broken into lines between words, with an empty line after it.
std::string spoil_out(std::string_view paragraph) {
    std::string text;
    std::string line;
    for (const char given : paragraph) {
        const char ch = is_printable(given) ? given : ' ';
        // A space breaks the line two characters before the full width, while a letter may still
        // fill it. A line feed breaks it at any length.
        if (given == '\n' || text_length(line) >= (ch == ' ' ? SPOILER_WIDTH - 2 : SPOILER_WIDTH)) {
            // When a letter overflows the line, the unfinished word moves down: the text is cut at
            // the last space and the rest begins the next line. A line without a space is written
            // out whole, which splits the word.
            const std::size_t cut = ch == ' ' ? std::string::npos : line.rfind(' ');
            text.append(line, 0, cut) += '\n';
            line.erase(0, cut == std::string::npos ? cut : cut + 1);
        }
        // Spaces at the start of a line are dropped, so the two spaces between sentences do not
        // indent a new line.
        if (ch != ' ' || !line.empty()) line += ch;
    }
    // If nothing but spaces is left, the search finds no position, and adding 1 wraps it to 0,
    // which erases the whole line.
    line.erase(line.find_last_not_of(' ') + 1);
    // An empty rest means that the last line already has its line feed, so one more makes the
    // empty line; otherwise two are needed.
    return text + line + (line.empty() ? "\n" : "\n\n");
}

}  // namespace

std::string spoil_mon_desc() {
    // The widths add up to 79 characters. Numbers are turned into text first, so that one format
    // serves the titles and the rows, and a name longer than 40 characters is cut to keep the
    // columns straight.
    constexpr std::string_view columns = "%-40.40s%4s%4s%6s%8s%4s  %11.11s\n";
    std::string text = heading();
    text += format(columns, "Name", "Lev", "Rar", "Spd", "Hp", "Ac", "Visual Info");
    text += format(columns, "----", "---", "---", "---", "--", "--", "-----------");
    for (int r_idx = 1; r_idx < GHOST_R_IDX; r_idx++) {
        const monster_race& race = r_info[r_idx];
        if (race.name == 0) continue;
        text += format(columns, full_name(race), format("%d", race.level), format("%d", race.rarity),
                       speed_text(race), hit_points_text(race), format("%d", race.ac), look_text(race));
    }
    return text + "\n";
}

std::string spoil_mon_info() {
    std::string text = heading();
    for (int r_idx = 1; r_idx < GHOST_R_IDX; r_idx++) {
        // Each race is wrapped by itself, so the empty line that spoil_out adds separates it from
        // the next.
        if (r_info[r_idx].name != 0) text += spoil_out(description(r_idx));
    }
    return text;
}

}  // namespace tolvern
