/*
 * Makes a name by drawing one syllable from each of three lists: a beginning, a middle and an end.
 * `tongue_of` maps a race to its three lists, several races sharing a set, and
 * `create_random_name` joins the draws with nothing in between. Capitals, spaces, hyphens and
 * apostrophes in a name therefore come from the syllables themselves. The lists are constants that
 * outlive every call, so a `Tongue` can refer to them by span without copying.
 */
#include "play/birth/names.hpp"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "base/random.hpp"
#include "model/player_tables.hpp"

namespace tolvern {
namespace {

// A syllable that stands twice in a list is drawn twice as often.
// clang-format off
constexpr std::string_view human_syllable1[] = {
    "Ab", "Ac", "Ad", "Af", "Agr", "Ast", "As", "Al", "Adw", "Adr", "Ar", "B", "Br", "C", "Cr", "Ch", "Cad",
    "D", "Dr", "Dw", "Ed", "Eth", "Et", "Er", "El", "Eow", "F", "Fr", "G", "Gr", "Gw", "Gal", "Gl", "H",
    "Ha", "Ib", "Jer", "K", "Ka", "Ked", "L", "Loth", "Lar", "Leg", "M", "Mir", "N", "Nyd", "Ol", "Oc",
    "On", "P", "Pr", "R", "Rh", "S", "Sev", "T", "Tr", "Th", "V", "Y", "Z", "W", "Wic",
};
// "ira" fills two of the 34 places, so it comes up once in 17 draws instead of once in 34.
constexpr std::string_view human_syllable2[] = {
    "a", "ae", "au", "ao", "are", "ale", "ali", "ay", "ardo", "e", "ei", "ea", "eri", "era", "ela", "eli",
    "enda", "erra", "i", "ia", "ie", "ire", "ira", "ila", "ili", "ira", "igo", "o", "oa", "oi", "oe", "ore",
    "u", "y",
};
// Many endings open with a cluster of consonants, which relies on the middle syllable to bring a
// vowel: "Br", "a" and "nd" make "Brand".
constexpr std::string_view human_syllable3[] = {
    "a", "and", "b", "bwyn", "baen", "bard", "c", "ctred", "cred", "ch", "can", "d", "dan", "don", "der",
    "dric", "dfrid", "dus", "f", "g", "gord", "gan", "l", "li", "lgrin", "lin", "lith", "lath", "loth",
    "ld", "ldric", "ldan", "m", "mas", "mos", "mar", "mond", "n", "nydd", "nidd", "nnon", "nwan", "nyth",
    "nad", "nn", "nnor", "nd", "p", "r", "ron", "rd", "s", "sh", "seth", "sean", "t", "th", "tha", "tlan",
    "trem", "tram", "v", "vudd", "w", "wan", "win", "wyn", "wyr", "wyr", "wyth",
};

// These carry the capital letter of the name, so an entry added here should begin with one.
constexpr std::string_view elf_syllable1[] = {
    "Al", "An", "Bal", "Bel", "Cal", "Cel", "El", "Elr", "Elv", "Eow", "Ear", "F", "Fal", "Fel", "Fin", "G",
    "Gal", "Gel", "Gl", "Is", "Lan", "Leg", "Lom", "N", "Nal", "Nel", "S", "Sal", "Sel", "T", "Tal", "Tel",
    "Thr", "Tin",
};
// The capital inside "il-Ga" is meant to land in mid-name: "Bel", "il-Ga" and "lad" give
// "Belil-Galad".
constexpr std::string_view elf_syllable2[] = {
    "a", "adrie", "ara", "e", "ebri", "ele", "ere", "i", "io", "ithra", "ilma", "il-Ga", "ili", "o", "orfi",
    "u", "y",
};
constexpr std::string_view elf_syllable3[] = {
    "l", "las", "lad", "ldor", "ldur", "linde", "lith", "mir", "n", "nd", "ndel", "ndil", "ndir", "nduil",
    "ng", "mbor", "r", "rith", "ril", "riand", "rion", "s", "thien", "viel", "wen", "wyn",
};

// The space after "Gro" is part of the syllable and splits the name in two words: "Gro ", "aff"
// and "er" give "Gro affer". Trimming it would run them together.
constexpr std::string_view oager_syllable1[] = {
    "Gro ", "Sno", "Whi", "Gla", "Hald", "Fal", "Mor",
};
constexpr std::string_view oager_syllable2[] = {
    "aff", "the", "li", "nal", "lof", "a", "an",
};
// With seven entries in each of the three lists there are 7 * 7 * 7 = 343 combinations.
constexpr std::string_view oager_syllable3[] = {
    "er", "fard", "clar", "nat", "derj", "oro", "di",
};

constexpr std::string_view gnome_syllable1[] = {
    "Aar", "An", "Ar", "As", "C", "H", "Han", "Har", "Hel", "Iir", "J", "Jan", "Jar", "K", "L", "M", "Mar",
    "N", "Nik", "Os", "Ol", "P", "R", "S", "Sam", "San", "T", "Ter", "Tom", "Ul", "V", "W", "Y",
};
// Vowels only, since most of the beginnings end in a consonant and the endings start with one:
// "Nik", "o" and "la" give "Nikola".
constexpr std::string_view gnome_syllable2[] = {
    "a", "aa", "ai", "e", "ei", "i", "o", "uo", "u", "uu",
};
// "la" stands at two of the 32 places and so has a chance of 1 in 16.
constexpr std::string_view gnome_syllable3[] = {
    "ron", "re", "la", "ki", "kseli", "ksi", "ku", "ja", "ta", "na", "namari", "neli", "nika", "nikki",
    "nu", "nukka", "ka", "ko", "li", "kki", "rik", "po", "to", "pekka", "rjaana", "rjatta", "rjukka", "la",
    "lla", "lli", "mo", "nni",
};

// Bare consonants that cannot be spoken without the vowel that the next list supplies: "B", "o"
// and "fur" give "Bofur".
constexpr std::string_view dwarf_syllable1[] = {
    "B", "D", "F", "G", "Gl", "H", "K", "L", "M", "N", "R", "S", "T", "Th", "V",
};
constexpr std::string_view dwarf_syllable2[] = {
    "a", "e", "i", "o", "oi", "u",
};
// The smallest middle list still leaves room for variety: 15 * 6 * 16 = 1440 combinations.
constexpr std::string_view dwarf_syllable3[] = {
    "bur", "fur", "gan", "gnus", "gnar", "li", "lin", "lir", "mli", "nar", "nus", "rin", "ran", "sin",
    "sil", "sur",
};

// Longer beginnings than most, many of them a word by themselves: "Cor", "orn" and "na" give
// "Corornna".
constexpr std::string_view vadhagh_syllable1[] = {
    "Bed", "Bwy", "Cola", "Cor", "Crach", "Er", "Fa", "Gal", "Gwlas", "Hal", "Has", "Khlon", "Il", "Ir",
    "Jhae", "Op", "Lor", "Nu", "Oor", "Phol", "Rhan", "Sarn", "Sef", "Sert", "Yur",
};
constexpr std::string_view vadhagh_syllable2[] = {
    "", "a", "ash", "astr", "ata", "dun", "es", "et", "gu", "hin", "led", "orn", "os", "re", "skey", "wil",
    "wyg",
};
constexpr std::string_view vadhagh_syllable3[] = {
    "", "ah", "arna", "da", "dith", "dun", "e", "im", "in", "len", "na", "nan", "no", "ra", "ral", "ry",
    "rys", "sei", "si", "te", "til", "um",
};

// Works like the dwarves' lists, with a vowel or two between the consonants: "Gr", "u" and "nak"
// give "Grunak".
constexpr std::string_view orc_syllable1[] = {
    "B", "Er", "G", "Gr", "H", "P", "Pr", "R", "V", "Vr", "T", "Tr", "M", "Dr",
};
constexpr std::string_view orc_syllable2[] = {
    "a", "i", "o", "oo", "u", "ui",
};
constexpr std::string_view orc_syllable3[] = {
    "dash", "dish", "dush", "gar", "gor", "gdush", "lo", "gdish", "k", "lg", "nak", "rag", "rbag", "rg",
    "rk", "ng", "nk", "rt", "ol", "urk", "shnak", "mog", "mak", "rak",
};

// The apostrophe belongs to the syllable, so "K'" and "K" are separate entries: "K'", "iri" and
// "ak" give "K'iriak".
constexpr std::string_view klackon_syllable1[] = {
    "K'", "K", "Kri", "Kir", "Kiri", "Iriki", "Irik", "Karik", "Iri", "Akri",
};
// Not all of these hold a vowel, so a name can come out as "Krk", from "K", "r" and "k".
constexpr std::string_view klackon_syllable2[] = {
    "arak", "i", "iri", "ikki", "ki", "kiri", "ikir", "irak", "arik", "k'", "r",
};
constexpr std::string_view klackon_syllable3[] = {
    "akkak", "ak", "ik", "ikkik", "irik", "arik", "kidik", "kii", "k", "ki", "riki", "irk",
};

// Some beginnings have a second capital after the apostrophe, as in "R'L", and it is kept: with
// "oth" and "a" it gives "R'Lotha".
constexpr std::string_view cthuloid_syllable1[] = {
    "Cth", "Az", "Fth", "Ts", "Xo", "Q'N", "R'L", "Ghata", "L", "Zz", "Fl", "Cl", "S", "Y",
};
constexpr std::string_view cthuloid_syllable2[] = {
    "nar", "loi", "ul", "lu", "noth", "thon", "ath", "'N", "rhy", "oth", "aza", "agn", "oa", "og",
};
constexpr std::string_view cthuloid_syllable3[] = {
    "l", "a", "u", "oa", "oggua", "oth", "ath", "aggua", "lu", "lo", "loth", "lotha", "agn", "axl",
};
// clang-format on

using Tongue = std::array<std::span<const std::string_view>, 3>;

// Gives the lists in the order in which they are joined. They may differ in length, since each
// span carries its own.
std::optional<Tongue> tongue_of(int race) {
    switch (race) {
        case RACE_HUMAN:
        case RACE_GAMBOLT:
        case RACE_BARBARIAN:
        case RACE_VAMPIRE: return Tongue{human_syllable1, human_syllable2, human_syllable3};
        case RACE_ELDREN:
        case RACE_HIGH_ELF: return Tongue{elf_syllable1, elf_syllable2, elf_syllable3};
        case RACE_OAGER_UV:
        case RACE_YEEK: return Tongue{oager_syllable1, oager_syllable2, oager_syllable3};
        case RACE_GNOME:
        case RACE_DRACONIAN: return Tongue{gnome_syllable1, gnome_syllable2, gnome_syllable3};
        case RACE_DWARF:
        case RACE_HALF_GIANT:
        case RACE_GOLEM: return Tongue{dwarf_syllable1, dwarf_syllable2, dwarf_syllable3};
        case RACE_NHADRAGH:
        case RACE_SIDHI:
        case RACE_HALFLING:
        case RACE_MELNIBONEAN:
        case RACE_VADHAGH: return Tongue{vadhagh_syllable1, vadhagh_syllable2, vadhagh_syllable3};
        case RACE_HALF_TROLL:
        case RACE_KOBOLD:
        case RACE_BEASTMAN: return Tongue{orc_syllable1, orc_syllable2, orc_syllable3};
        case RACE_KLACKON: return Tongue{klackon_syllable1, klackon_syllable2, klackon_syllable3};
        case RACE_MINDFLAYER: return Tongue{cthuloid_syllable1, cthuloid_syllable2, cthuloid_syllable3};
        // Covers numbers outside the races, and also a race added without a case here: it would
        // get an empty name and no error.
        default: return std::nullopt;
    }
}

}  // namespace

std::string create_random_name(int race) {
    std::string name;
    // An empty optional skips the drawing altogether, so the state of the random generator is not
    // advanced.
    if (const auto tongue = tongue_of(race)) {
        // The loop fixes the order of the three draws. In a single sum of calls the order of
        // evaluation would be left open, and the same seed could give different names.
        for (const auto syllables : *tongue) name += random_element(syllables);
    }
    return name;
}

}  // namespace tolvern
