// The words for a race's flags, shared by everything that describes a race. They tell all that the
// record holds, so the recall passes a copy with the unknown flags cleared. The words for blows are in
// rules/monster/blow_table.hpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/monster_race.hpp"
#include "rules/monster/spell_table.hpp"

namespace tolvern {

using Words = std::vector<std::string_view>;

// "a", "a or b", "a, b or c" for the joiner " or ".
std::string join_words(const Words& words, std::string_view last_joiner);

// "it", "he" or "she", and "its", "his" or "her".
std::string_view race_pronoun(const monster_race& race);
std::string_view race_possessive(const monster_race& race);

// " evil undead dragon", or just " creature".
std::string creature_phrase(const monster_race& race);

// " extremely", " somewhat" or " a bit"; empty for a race that does not move erratically.
std::string_view erratic_degree(const monster_race& race);

// How it treats intruders: "tends to overlook".
std::string_view alertness_words(const monster_race& race);

// The three lists in which spells are named.
enum class SpellList { innate, breaths, magic };

// The race's spells of one list, in the order in which they are named.
std::vector<const MonsterSpell*> listed_spells(const monster_race& race, SpellList list);

// The spell's words in the recall of this race.
std::string_view spell_words(const monster_race& race, const MonsterSpell& spell);

// Whole sentences, each ending in two blanks; empty when there is nothing to say.
std::string aura_sentences(const monster_race& race);    // auras, spines, reflection, exploding
std::string nature_sentences(const monster_race& race);  // abilities, traits, weaknesses, resistances

}  // namespace tolvern
