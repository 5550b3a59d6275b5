/*
 * Turns the flags and numbers of a monster race into words and sentences about it. Constant tables
 * pair flags with words; `words_for` picks the rows that apply, and `sentences_about` or
 * `list_sentence` makes text of them. The order of a table is therefore the order of the words,
 * and where one match is used it also decides which. Finished sentences end in two spaces, so they
 * can be strung together without a separator.
 */
#include "rules/display/race_words.hpp"

#include <span>

#include "base/format.hpp"

namespace tolvern {
namespace {

// The flag may combine several bits, and a row with flag 0 would apply to every race. Nothing here
// tells which flag word a table belongs to: the caller must pass `flags2` for MON_F2 rows and
// `flags3` for MON_F3 rows.
struct FlagWords {
    u32b flag = 0;
    std::string_view words;
};

// Each row names its own flag word, because the adjectives mix two of them in a single order.
struct Adjective {
    u32b monster_race::*flags = nullptr;
    u32b flag = 0;
    std::string_view word;
};

// All that apply are used, in this order: an evil animal becomes " natural evil".
constexpr Adjective adjectives[] = {
    {&monster_race::flags2, MON_F2_ELDRITCH_HORROR, " sanity-blasting"},
    {&monster_race::flags3, MON_F3_ANIMAL, " natural"},
    {&monster_race::flags3, MON_F3_NONLIVING, " unliving"},
    {&monster_race::flags2, MON_F2_CHAOTIC, " chaotic"},
    {&monster_race::flags3, MON_F3_EVIL, " evil"},
    {&monster_race::flags3, MON_F3_GOOD, " good"},
    {&monster_race::flags3, MON_F3_UNDEAD, " undead"},
    {&monster_race::flags3, MON_F3_ELEMENTAL, " elemental"},
};

// Only the first that applies is used.
constexpr FlagWords nouns[] = {
    {MON_F3_DRAGON, " dragon"}, {MON_F3_SCUMDOG, " Scumdog of the Universe"},
    {MON_F3_DEMON, " demon"},   {MON_F3_GIANT, " giant"},
    {MON_F3_TROLL, " troll"},   {MON_F3_ORC, " orc"},
};

// Only the first whose flags are all set is used.
constexpr FlagWords elemental_auras[] = {
    {MON_F2_AURA_FIRE | MON_F2_AURA_ELEC, "%^s is surrounded by flames and electricity.  "},
    {MON_F2_AURA_FIRE, "%^s is surrounded by flames.  "},
    {MON_F2_AURA_COLD | MON_F2_AURA_ELEC, "%^s is surrounded by frost and electricity.  "},
    {MON_F2_AURA_COLD, "%^s is surrounded by frost.  "},
    {MON_F2_AURA_ELEC, "%^s is surrounded by electricity.  "},
};

// Every row that applies gives a sentence of its own. The pattern has one place, which
// `sentences_about` fills with the pronoun.
constexpr FlagWords hazards[] = {
    {MON_F2_AURA_POIS, "%^s is deadly to the touch.  "},
    {MON_F2_SPINES, "%^s is covered in spines.  "},
    {MON_F2_REFLECTING, "%^s reflects bolt spells.  "},
    {MON_F2_EXPLOSIVE, "%^s explodes when it dies.  "},
};

// These are bare phrases for `list_sentence`, which supplies the subject, the verb and the full
// stop.
constexpr FlagWords abilities[] = {
    {MON_F2_OPEN_DOOR, "open doors"},
    {MON_F2_BASH_DOOR, "bash down doors"},
    {MON_F2_PASS_WALL, "pass through walls"},
    {MON_F2_KILL_WALL, "bore through walls"},
    {MON_F2_MOVE_BODY, "push past weaker monsters"},
    {MON_F2_KILL_BODY, "destroy weaker monsters"},
    {MON_F2_TAKE_ITEM, "pick up objects"},
    {MON_F2_KILL_ITEM, "destroy objects"},
};

constexpr FlagWords traits[] = {
    {MON_F2_INVISIBLE, "%^s is invisible.  "},
    {MON_F2_COLD_BLOOD, "%^s is cold blooded.  "},
    {MON_F2_EMPTY_MIND, "%^s is not detected by telepathy.  "},
    {MON_F2_WEIRD_MIND, "%^s is rarely detected by telepathy.  "},
    {MON_F2_MULTIPLY, "%^s breeds explosively.  "},
    {MON_F2_REGENERATE, "%^s regenerates quickly.  "},
    {MON_F2_SHAPECHANGER, "%^s is a shapechanger.  "},
};

constexpr FlagWords weaknesses[] = {
    {MON_F3_HURT_ROCK, "rock remover"},
    {MON_F3_HURT_LITE, "bright light"},
    {MON_F3_HURT_FIRE, "fire"},
    {MON_F3_HURT_COLD, "cold"},
};

constexpr FlagWords immunities[] = {
    {MON_F3_IM_ACID, "acid"}, {MON_F3_IM_ELEC, "lightning"}, {MON_F3_IM_FIRE, "fire"},
    {MON_F3_IM_COLD, "cold"}, {MON_F3_IM_POIS, "poison"},
};

constexpr FlagWords resistances[] = {
    {MON_F3_RES_NETH, "nether"},        {MON_F3_RES_WATE, "water"}, {MON_F3_RES_PLAS, "plasma"},
    {MON_F3_RES_NEXU, "nexus"},         {MON_F3_RES_CHAO, "chaos"}, {MON_F3_RES_DISE, "disenchantment"},
    {MON_F3_RES_TELE, "teleportation"},
};

constexpr FlagWords unshakable[] = {
    {MON_F3_NO_STUN, "stunned"},
    {MON_F3_NO_FEAR, "frightened"},
    {MON_F3_NO_CONF, "confused"},
    {MON_F3_NO_SLEEP, "slept"},
};

struct Alertness {
    int sleep_above = 0;
    std::string_view words;
};

// The thresholds must fall from row to row, as the first one exceeded is taken. A sleep value of
// 95 is not above 95, so it gets the row for 75; a value of 0 exceeds none and is left to the
// fallback in `alertness_words`.
constexpr Alertness alertness[] = {
    {200, "prefers to ignore"},         {95, "pays very little attention to"},
    {75, "pays little attention to"},   {45, "tends to overlook"},
    {25, "takes quite a while to see"}, {10, "takes a while to see"},
    {5, "is fairly observant of"},      {3, "is observant of"},
    {1, "is very observant of"},        {0, "is vigilant for"},
};

// Both tables are indexed by `race_gender`, so they must keep the same order and cover each value
// it returns.
constexpr std::string_view wd_he[] = {"it", "he", "she"};
constexpr std::string_view wd_his[] = {"its", "his", "her"};

// The words of every row whose flags are all set.
Words words_for(u32b flags, std::span<const FlagWords> table) {
    Words words;
    for (const FlagWords& row : table) {
        // All bits of the row are required, not just one of them; otherwise fire alone would
        // already match the row for flames and electricity.
        if ((flags & row.flag) == row.flag) words.push_back(row.words);
    }
    return words;
}

std::string sentences_about(const monster_race& race, const Words& patterns) {
    std::string text;
    for (const std::string_view pattern : patterns) text += format(pattern, race_pronoun(race));
    return text;
}

// The verb brings its own spaces on both sides. With " resists ", the items acid and fire and the
// joiner " and ", the pronoun is followed by " resists acid and fire.  ". Without items there is
// no sentence at all.
std::string list_sentence(const monster_race& race, std::string_view verb, const Words& items,
                          std::string_view last_joiner) {
    if (items.empty()) return {};
    return format("%^s%s%s.  ", race_pronoun(race), verb, join_words(items, last_joiner));
}

SpellList list_of(const MonsterSpell& spell) {
    // Breaths are told by their effect before the number is looked at, so one with a low number
    // does not end up among the innate attacks. Each spell thus belongs to exactly one list.
    if (std::holds_alternative<Breath>(spell.effect)) return SpellList::breaths;

    // The two balls among the innate attacks count as magic.
    return spell.number <= f4_spell(MON_F4_ARROW_4) ? SpellList::innate : SpellList::magic;
}

}  // namespace

// The last joiner replaces the comma: three words give "a, b and c", two give "a and b". A single
// word stands alone, and no words give an empty text.
std::string join_words(const Words& words, std::string_view last_joiner) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 < words.size() ? ", " : last_joiner;
        text += words[i];
    }
    return text;
}

std::string_view race_pronoun(const monster_race& race) {
    return wd_he[race_gender(race)];
}

std::string_view race_possessive(const monster_race& race) {
    return wd_his[race_gender(race)];
}

std::string creature_phrase(const monster_race& race) {
    std::string phrase;
    for (const Adjective& adjective : adjectives) {
        if (race.*adjective.flags & adjective.flag) phrase += adjective.word;
    }
    // Every matching noun is collected but only the first is used, so a race that is both dragon
    // and demon is called a dragon. With the adjectives, an undead dragon gives " undead dragon",
    // and an evil race without a noun " evil creature".
    const Words kinds = words_for(race.flags3, nouns);
    return phrase.append(kinds.empty() ? " creature" : kinds.front());
}

std::string_view erratic_degree(const monster_race& race) {
    // The mask removes all other flags, so that the exact comparisons of the cases can match.
    switch (race.flags1 & (MON_F1_RAND_50 | MON_F1_RAND_25)) {
        case MON_F1_RAND_50 | MON_F1_RAND_25: return " extremely";
        case MON_F1_RAND_50: return " somewhat";
        case MON_F1_RAND_25: return " a bit";
        default: return {};
    }
}

std::string_view alertness_words(const monster_race& race) {
    for (const Alertness& row : alertness) {
        if (race.sleep > row.sleep_above) return row.words;
    }
    return "is ever vigilant for";
}

// The pointers refer to the entries of `monster_spells()` and keep their order; the caller does
// not own them.
std::vector<const MonsterSpell*> listed_spells(const monster_race& race, SpellList list) {
    std::vector<const MonsterSpell*> spells;
    for (const MonsterSpell& spell : monster_spells()) {
        if (SpellSet::of(race).has(spell.number) && list_of(spell) == list) spells.push_back(&spell);
    }
    return spells;
}

std::string_view spell_words(const monster_race& race, const MonsterSpell& spell) {
    const bool crows = spell.number == f4_spell(MON_F4_SHRIEK) && crows_its_alarm(race);
    return crows ? "crows for help" : spell.recall;
}

std::string aura_sentences(const monster_race& race) {
    Words auras = words_for(race.flags2, elemental_auras);
    // Only the first aura is kept. A race with fire and electricity matches the combined row and
    // both single ones, so the combined rows must stand ahead in the table to avoid naming an aura
    // twice.
    if (!auras.empty()) auras.resize(1);
    return sentences_about(race, auras) + sentences_about(race, words_for(race.flags2, hazards));
}

std::string nature_sentences(const monster_race& race) {
    // Groups without a matching flag add nothing. Immunities and resistances share a verb but
    // remain two sentences, and the last list is joined by "or" because its sentence is a negative
    // one.
    return list_sentence(race, " can ", words_for(race.flags2, abilities), " and ") +
           sentences_about(race, words_for(race.flags2, traits)) +
           list_sentence(race, " is hurt by ", words_for(race.flags3, weaknesses), " and ") +
           list_sentence(race, " resists ", words_for(race.flags3, immunities), " and ") +
           list_sentence(race, " resists ", words_for(race.flags3, resistances), " and ") +
           list_sentence(race, " cannot be ", words_for(race.flags3, unshakable), " or ");
}

}  // namespace tolvern
