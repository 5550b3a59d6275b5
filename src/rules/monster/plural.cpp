/*
 * Builds a plural by trying special names first, then the word before " of ", then a table of
 * endings, and at last a plain "s".
 */
#include "rules/monster/plural.hpp"

namespace tolvern {
namespace {

struct Ending {
    std::string_view singular{};
    std::string_view plural{};
};

// The first ending that fits is used.
constexpr Ending endings[] = {
    {"y", "ies"},     {"ouse", "ice"}, {"kelman", "kelmen"}, {"ex", "ices"},
    {"olf", "olves"}, {"ch", "ches"},  {"s", "ses"},
};

}  // namespace

std::string plural_aux(std::string_view name) {
    const auto mentions = [name](std::string_view part) { return name.find(part) != name.npos; };
    std::string plural{name};

    if (mentions("Disembodied hand")) return "Disembodied hands that strangled people";
    // The head noun stands before " of ", so "Lord of Ice" becomes "Lords of Ice".
    if (const auto of = name.find(" of "); of != name.npos) {
        return plural.insert(of, name.substr(0, of).ends_with('s') ? "es" : "s");
    }
    if (mentions("coins")) return "piles of " + plural;
    if (mentions("Manes")) return plural;

    // "Wolf" drops "olf" and gains "olves"; "Mouse" drops "ouse" and gains "ice".
    for (const Ending& ending : endings) {
        if (!name.ends_with(ending.singular)) continue;
        plural.resize(name.size() - ending.singular.size());
        return plural.append(ending.plural);
    }
    return plural + "s";
}

}  // namespace tolvern
