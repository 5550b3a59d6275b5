/*
 * Gives kinds of object their look for one game, as colours and words drawn from the game's seed.
 * `flavor_init` fills the shared `flavored_classes`, then goes through `k_info` to store each
 * kind's code and what is known of it from the start. `flavor_word` reads the same tables, so it
 * returns nothing until `flavor_init` has run. `get_table_name` stands apart and makes up a name
 * from syllables or word parts on each call.
 */
#include "rules/object/flavor.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/format.hpp"
#include "base/random.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/object_class.hpp"
#include "model/object_flags.hpp"
#include "model/object_kind.hpp"
#include "rules/object/flavor_tables.hpp"
#include "term/random_line.hpp"

namespace tolvern {
namespace {

// Also the number of scroll kinds that can have a title: one with an `sval` of 54 or more has no
// flavour.
constexpr int SCROLL_TITLES = 54;
constexpr std::size_t TITLE_LENGTH_MAX = 14;

// Titles differ within this many letters, so that they can be told apart at a glance.
constexpr std::size_t TITLE_DISTINCT_LENGTH = 4;

// Water and the two juices, and an unused place after them, look the same in every game.
constexpr int FIXED_POTIONS = 4;

// `flavors` is empty until `flavor_init` fills it, and as long as `unshuffled` afterwards, except
// for scrolls, whose titles are made up.
struct FlavoredClass {
    int tval;
    int first_code;  // A kind's `flavor` is this plus its colour.
    std::span<const Flavor> unshuffled;
    int fixed = 0;
    std::vector<Flavor> flavors{};  // By sval.
};

// In the order in which they are shuffled.
FlavoredClass flavored_classes[] = {
    {TVAL_RING, 0x90, ring_adj},
    {TVAL_AMULET, 0x80, amulet_adj},
    {TVAL_STAFF, 0xA0, staff_adj},
    {TVAL_WAND, 0xB0, wand_adj},
    {TVAL_ROD, 0xC0, wand_adj},
    {TVAL_FOOD, 0xF0, food_adj},
    {TVAL_POTION, 0xE0, potion_adj, FIXED_POTIONS},
    {TVAL_SCROLL, 0xD0, {}},
};

std::array<std::string, SCROLL_TITLES> scroll_adj;

// Entries before `fixed` are neither moved nor picked as partners. Each later entry costs one
// draw, even if it swaps with itself, so a longer table also changes the looks of the classes
// after it. An empty table comes back empty.
std::vector<Flavor> shuffled(std::span<const Flavor> unshuffled, int fixed) {
    std::vector<Flavor> flavors(unshuffled.begin(), unshuffled.end());
    const int last = static_cast<int>(flavors.size()) - 1;
    for (int i = fixed; i <= last; ++i) std::swap(flavors[i], flavors[rand_between(fixed, last)]);
    return flavors;
}

std::string random_syllables(int count) {
    std::string word;
    for (int i = 0; i < count; ++i) word += random_element(syllables);
    return word;
}

std::string random_title() {
    std::string title;
    while (true) {
        // The space counts towards the length: after 9 letters, a word of 4 makes 14 and fits,
        // while one of 5 makes 15 and ends the title.
        const std::string word = (title.empty() ? "" : " ") + random_syllables(percent_chance(30) ? 1 : 2);
        if (title.size() + word.size() > TITLE_LENGTH_MAX) return title;
        title += word;
    }
}

std::vector<Flavor> make_scroll_titles() {
    std::vector<Flavor> titles;
    for (std::string& title : scroll_adj) {
        const auto starts_alike = [&](const Flavor& earlier) {
            return earlier.word.substr(0, TITLE_DISTINCT_LENGTH) == title.substr(0, TITLE_DISTINCT_LENGTH);
        };
        // A title that starts like an earlier one is thrown away and drawn again. The repeats use
        // up draws too, but the same seed repeats them in the same way.
        do {
            title = random_title();
        } while (std::ranges::any_of(titles, starts_alike));
        titles.push_back({title, ATTR_WHITE});
    }
    return titles;
}

// Null for a kind without a flavour, as is one that its class has none left for.
const FlavoredClass* flavored_class_of(const object_kind& kind) {
    // Comparing `sval` with the size keeps the callers' indexing in range.
    for (const FlavoredClass& flavored : flavored_classes) {
        if (flavored.tval == kind.tval && kind.sval < flavored.flavors.size()) return &flavored;
    }
    return nullptr;
}

// Codes start at 0x80, so 0 is free to mean no flavour. A ring of colour 5 gets 0x95. The classes
// lie 16 apart, so colours up to 15 keep their codes from overlapping.
int object_flavor(const object_kind& kind) {
    const FlavoredClass* flavored = flavored_class_of(kind);
    return flavored ? flavored->first_code + flavored->flavors[kind.sval].color : 0;
}

// Some classes are easy as a whole, while lights, amulets and rings depend on a flag of the kind.
bool object_easy_know(const object_kind& kind) {
    switch (kind.tval) {
        case TVAL_SPIKE:
        case TVAL_ROD:
        case TVAL_SCROLL:
        case TVAL_POTION:
        case TVAL_FLASK:
        case TVAL_FOOD: return true;
        case TVAL_LITE:
        case TVAL_AMULET:
        case TVAL_RING: return kind.flags3 & OBJ_F3_EASY_KNOW;
        default: return is_book(kind.tval);
    }
}

std::string elvish_word() {
    std::string word;
    for (int parts = rand_between(2, 3); parts > 0; --parts) {
        const std::string part = get_rnd_line("elvish.txt");
        // A syllable stands in when no line could be had, so each part still adds to the word.
        word += part.empty() ? random_syllables(1) : part;
    }
    return word;
}

}  // namespace

void flavor_init() {
    // Only the seed is saved, so the draws must keep their order.
    const SeededDraws draws{seed_flavor};
    for (FlavoredClass& flavored : flavored_classes) {
        flavored.flavors = flavored.tval == TVAL_SCROLL ? make_scroll_titles()
                                                        : shuffled(flavored.unshuffled, flavored.fixed);
    }

    // Must follow the loop above, since `object_flavor` looks into the finished tables. Entries
    // without a name are left untouched.
    for (object_kind& kind : k_info) {
        if (kind.name == 0) continue;
        kind.flavor = object_flavor(kind);
        kind.easy_know = object_easy_know(kind);
        // Awareness is set but never cleared here, so what the player has learnt of flavoured
        // kinds stays.
        if (kind.flavor == 0) kind.aware = true;
    }
}

std::string_view flavor_word(const object_kind& kind) {
    const FlavoredClass* flavored = flavored_class_of(kind);
    return flavored ? flavored->flavors[kind.sval].word : "";
}

std::string get_table_name() {
    constexpr int NAME_LENGTH_MAX = 18;

    const int length = rand_between(2, 4);
    // One time in three the name is made of syllables, otherwise of parts from the word file.
    // `length` is drawn in both cases.
    const std::string word = Rand_div(3) == 1 ? random_syllables(length) : elvish_word();
    return format("'%^s'", word).substr(0, NAME_LENGTH_MAX);
}

}  // namespace tolvern
