/*
 * Builds the text that names an object for the player. A pattern is chosen by the object's class
 * and by whether its kind is recognised, then expanded with article, count and plural, and
 * followed by title, combat values, charges and a note as far as the mode asks. The two public
 * functions differ only in the knowledge they assume, and everything else works from the Subject
 * they fill in. The player's race, class, level, spell book and options also affect the wording,
 * so the same object can read differently.
 */
#include "rules/object/description.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "base/quark.hpp"
#include "base/text.hpp"
#include "model/chest.hpp"
#include "model/magic.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/object/flags.hpp"
#include "rules/object/flavor.hpp"
#include "rules/object/knowledge.hpp"

namespace tolvern {
namespace {

// Every result is cut to this many characters at the end.
constexpr std::size_t NAME_LENGTH_MAX = 79;

// In a pattern, a leading "& " stands for the article, '~' for the plural ending, and '#' for the
// modifier.
constexpr std::string_view ARTICLE_MARK = "& ";

// Holds views and owns no text, so it must not outlive the names it was made from.
struct NameForm {
    std::string_view pattern;
    std::string_view modifier{};
    std::string_view kind{};  // Follows " of ".
};

struct FlavoredPatterns {
    int tval;
    std::string_view flavored;
    std::string_view plain;
};

// The '#' is the flavor word. The plain patterns have none, so a flavor passed along with them is
// left unused.
constexpr FlavoredPatterns flavored_patterns[] = {
    {TVAL_AMULET, "& # Amulet~", "& Amulet~"}, {TVAL_RING, "& # Ring~", "& Ring~"},
    {TVAL_STAFF, "& # Staff~", "& Staff~"},    {TVAL_WAND, "& # Wand~", "& Wand~"},
    {TVAL_ROD, "& # Rod~", "& Rod~"},          {TVAL_SCROLL, "& Scroll~ titled \"#\"", "& Scroll~"},
    {TVAL_POTION, "& # Potion~", "& Potion~"}, {TVAL_FOOD, "& # Mushroom~", "& Mushroom~"},
};

// By realm, as those who pray and as everyone else calls them.
struct BookPatterns {
    std::string_view prayers;
    std::string_view spells;
};

// Indexed by distance from TVAL_LIFE_BOOK, so the rows must follow the order of the book tvals
// without a gap.
constexpr BookPatterns book_patterns[] = {
    {"& Book~ of Life Magic #", "& Life Spellbook~ #"},
    {"& Book~ of Sorcery #", "& Sorcery Spellbook~ #"},
    {"& Book~ of Nature Magic #", "& Nature Spellbook~ #"},
    {"& Book~ of Chaos Magic #", "& Chaos Spellbook~ #"},
    {"& Book~ of Death Magic #", "& Death Spellbook~ #"},
    {"& Book~ of Trump Magic #", "& Trump Spellbook~ #"},
    {"& Book~ of Arcane Magic #", "& Arcane Spellbook~ #"},
};

// An object, and how much is to be told of it.
struct Subject {
    const object_type& object;
    bool aware;
    bool known;
    // Worked out once when the Subject is made, and regardless of aware and known, so the
    // functions that use it must test those themselves where it matters.
    ObjectFlags flags = object_flags(object);
};

NameForm flavored_form(const Subject& subject, const FlavoredPatterns& patterns) {
    const object_type& object = subject.object;
    const std::string_view name = kind_name(kind_of(object));
    const std::string_view flavor = flavor_word(kind_of(object));
    // A kind without a flavor has nothing to hide, so its own name serves as the pattern.
    if (flavor.empty()) return {name};

    if (!subject.aware) {
        const bool plain_gold = object.tval == TVAL_RING && object.sval == SVAL_RING_PLAIN_GOLD;
        // The kind is left out here, as it would give away what the object is.
        return {patterns.flavored, plain_gold ? "Plain Gold" : flavor};
    }
    // The name of an artifact's kind is itself the pattern, and the title is added later.
    if (is_jewel(object.tval) && object.name1 != 0) return {name, flavor};
    // Two blue potions of speed read "2 Blue Potions of Speed", or "2 Potions of Speed" with
    // plain_descriptions on.
    return {plain_descriptions ? patterns.plain : patterns.flavored, flavor, name};
}

// Nothing for an empty record or a class that does not exist.
std::optional<NameForm> name_form(const Subject& subject) {
    const int tval = subject.object.tval;
    const std::string_view name = kind_name(kind_of(subject.object));

    if (is_weapon(tval) || is_armor(tval) || tval == TVAL_SPIKE || tval == TVAL_CHEST || tval == TVAL_LITE ||
        tval == TVAL_FLASK) {
        return NameForm{name};
    }
    if (is_book(tval)) {
        const BookPatterns& patterns = book_patterns[tval - TVAL_LIFE_BOOK];
        // Depends on the player's own book and not on the realm of the book described.
        return NameForm{mp_ptr->spell_book == TVAL_LIFE_BOOK ? patterns.prayers : patterns.spells, name};
    }
    for (const FlavoredPatterns& patterns : flavored_patterns) {
        if (patterns.tval == tval) return flavored_form(subject, patterns);
    }
    return std::nullopt;
}

// The order of the tests decides: a count goes before "The", and "The" before the ordinary
// article. A pattern without the mark gets no article at all.
std::string article_or_count(const Subject& subject, const NameForm& form) {
    const object_type& object = subject.object;
    if (object.number == 0) return "no more ";
    if (object.number > 1) return std::to_string(object.number) + ' ';
    if (subject.known && is_artifact(object)) return "The ";
    if (!form.pattern.starts_with(ARTICLE_MARK)) return "";

    const std::string_view noun = form.pattern.substr(ARTICLE_MARK.size());
    // The vowel must be looked for in the word that will really come first, which is the modifier
    // when the noun begins with '#'.
    const std::string_view first_word = noun.starts_with('#') ? form.modifier : noun;
    return !first_word.empty() && is_a_vowel(first_word.front()) ? "an " : "a ";
}

void append_noun(std::string& text, const NameForm& form, bool plural) {
    std::string_view pattern = form.pattern;
    if (pattern.starts_with(ARTICLE_MARK)) pattern.remove_prefix(ARTICLE_MARK.size());

    for (const char c : pattern) {
        if (c == '#') {
            // Copied as it is, so a '~' or '#' inside the modifier is not expanded.
            text += form.modifier;
        } else if (c != '~') {
            text += c;
        } else if (plural) {
            // Looks at the text written so far, which turns Torch into Torches and Staff into
            // Staffs.
            text += text.ends_with('s') || text.ends_with('h') ? "es" : "s";
        }
    }
    if (!form.kind.empty()) text.append(" of ").append(form.kind);
}

// Only one title is given: a name of the object's own goes before that of a fixed artifact, and
// that before an ego name.
void append_title(std::string& text, const object_type& object) {
    if (object.art_name != 0) {
        text.append(" ").append(quark_str(object.art_name));
    } else if (object.name1 != 0) {
        text.append(" ").append(artifact_name(a_info[object.name1]));
    } else if (object.name2 != 0) {
        text.append(" ").append(ego_name(e_info[object.name2]));
    }
}

std::string_view chest_state(int pval) {
    if (pval == 0) return " (empty)";
    // The sign tells that the chest has been dealt with, and the size still selects its traps.
    // This is how a disarmed chest is told from one that was merely locked.
    if (pval < 0) return chest_trap_set(-pval) != 0 ? " (disarmed)" : " (unlocked)";

    switch (chest_trap_set(pval)) {
        case 0: return " (Locked)";
        case CHEST_NEEDLE_STR:
        case CHEST_NEEDLE_CON: return " (Poison Needle)";
        case CHEST_GAS_POISON:
        case CHEST_GAS_PARALYZE: return " (Gas Trap)";
        case CHEST_EXPLODE: return " (Explosion Device)";
        case CHEST_SUMMON: return " (Summoning Runes)";
        // The cases match a single trap each, so any combination ends up here.
        default: return " (Multiple Traps)";
    }
}

int launcher_multiplier(const Subject& subject) {
    // The last digit of the sval is the base: 13 gives x3, and x4 with extra might.
    int multiplier = subject.object.sval % 10;
    if (subject.flags.flags3 & OBJ_F3_XTRA_MIGHT) ++multiplier;
    if (p_ptr->prace == RACE_HALF_GIANT) ++multiplier;
    if (p_ptr->pclass == CLASS_ARCHER && p_ptr->lev == PLAYER_LEVEL_MAX) ++multiplier;
    return multiplier;
}

void append_attack(std::string& text, const Subject& subject) {
    const object_type& object = subject.object;
    if (object.tval == TVAL_BOW) {
        text += format(" (x%d)", launcher_multiplier(subject));
    } else if (is_weapon(object.tval)) {
        text += format(" (%dd%d)", object.dd, object.ds);
    }
    if (!subject.known) return;

    // A lone bonus on something that is no weapon is shown by itself, so to_h 0 and to_d 7 give
    // (+7) and not (+0,+7).
    if (is_weapon(object.tval) || (subject.flags.flags3 & OBJ_F3_SHOW_MODS) ||
        (object.to_h != 0 && object.to_d != 0)) {
        text += format(" (%+d,%+d)", object.to_h, object.to_d);
    } else if (object.to_h != 0 || object.to_d != 0) {
        text += format(" (%+d)", object.to_h != 0 ? object.to_h : object.to_d);
    }
}

void append_armor(std::string& text, const Subject& subject) {
    const object_type& object = subject.object;
    if (is_armor(object.tval) || object.ac != 0) {
        // The base armour is shown to everyone, the bonus only once the object is known.
        text += subject.known ? format(" [%d,%+d]", object.ac, object.to_a) : format(" [%d]", object.ac);
    } else if (subject.known && object.to_a != 0) {
        text += format(" [%+d]", object.to_a);
    }
}

// What a bonus of `pval` improves, where the name tells it.
std::string_view pval_word(ObjectFlags flags, int pval) {
    if (flags.flags3 & OBJ_F3_HIDE_TYPE) return "";
    // Several flags can share one pval, but only the first match here is named, so speed hides
    // stealth.
    if (flags.flags1 & OBJ_F1_SPEED) return " speed";
    if (flags.flags1 & OBJ_F1_BLOWS) return std::abs(pval) == 1 ? " attack" : " attacks";
    if (flags.flags1 & OBJ_F1_STEALTH) return " stealth";
    if (flags.flags1 & OBJ_F1_INFRA) return " infra";
    if (flags.flags1 & OBJ_F1_SEARCH) return " search";
    return "";
}

void append_charges(std::string& text, const Subject& subject) {
    const object_type& object = subject.object;
    if (subject.known && has_charges(object.tval)) {
        text += format(" (%d charge%s)", object.pval, object.pval == 1 ? "" : "s");
    } else if (subject.known && object.tval == TVAL_ROD && object.pval != 0) {
        text += format(" (%d turns)", object.pval);
    } else if (object.tval == TVAL_LITE && !is_artifact(object) && object.sval != SVAL_LITE_ETERNAL) {
        text += format(" (with %d turns of light)", object.pval);
    }
    if (!subject.known) return;

    // An object may show this besides its charges or turns, both taken from the same pval.
    if (subject.flags.flags1 & OBJ_F1_PVAL_MASK)
        text += format(" (%+d%s)", object.pval, pval_word(subject.flags, object.pval));
    if (object.timeout != 0) text += format(" (%d turns)", object.timeout);
}

// The inscription, or else what the game itself has to remark.
std::string note_on(const Subject& subject) {
    const object_type& object = subject.object;
    if (object.note != 0) return std::string{inscription_of(object)};
    if (is_cursed(object) && (subject.known || (object.ident & IDENT_SENSE))) return "cursed";
    if (!subject.known && (object.ident & IDENT_EMPTY)) return "empty";
    if (!subject.aware && kind_of(object).tried) return "tried";
    if (object.discount != 0) return std::to_string(object.discount) + "% off";
    return "";
}

// The note is shortened so that its closing brace still fits.
void append_note(std::string& text, std::string_view note) {
    constexpr std::size_t NOTE_END_MAX = 75;
    if (note.empty()) return;

    // The inner min keeps the unsigned subtraction from wrapping when the text is already longer
    // than 75. A text of 60 leaves 15 for the note, and with " {" and "}" the whole ends at 78.
    const std::size_t room = NOTE_END_MAX - std::min(text.size(), NOTE_END_MAX);
    text.append(" {").append(note.substr(0, room)).append("}");
}

std::string describe(const Subject& subject, bool pref, DescMode mode) {
    const object_type& object = subject.object;
    if (object.tval == TVAL_GOLD) return std::string{kind_name(kind_of(object)).substr(0, NAME_LENGTH_MAX)};

    const std::optional<NameForm> form = name_form(subject);
    if (!form) return "(nothing)";

    std::string text = pref ? article_or_count(subject, *form) : "";
    // None counts as plural, as in "no more Potions".
    append_noun(text, *form, object.number != 1);
    if (subject.known) append_title(text, object);

    // The comparisons need the modes to be declared in rising order of detail.
    if (mode >= DESC_COMBAT) {
        if (subject.known && object.tval == TVAL_CHEST) text += chest_state(object.pval);
        append_attack(text, subject);
        append_armor(text, subject);
    }
    if (mode >= DESC_CHARGES) append_charges(text, subject);
    if (mode >= DESC_FULL) append_note(text, note_on(subject));

    // The min keeps resize from padding a shorter text with null characters.
    text.resize(std::min(text.size(), NAME_LENGTH_MAX));
    return text;
}

}  // namespace

std::string object_desc(const object_type& object, bool pref, DescMode mode) {
    return describe({.object = object, .aware = is_aware(object), .known = is_known(object)}, pref, mode);
}

// Describes the object as fully recognised and identified, whatever the player has learned, and
// leaves the object itself unchanged.
std::string object_desc_store(const object_type& object, bool pref, DescMode mode) {
    return describe({.object = object, .aware = true, .known = true}, pref, mode);
}

}  // namespace tolvern
