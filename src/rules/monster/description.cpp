/*
 * Builds the words that messages use for a monster. `monster_desc` picks either a pronoun or a
 * name with its article, and `message_pain` puts that name into a cry chosen by race symbol and
 * remaining hit points. While `p_ptr->image` is set, the name is a random one instead of the
 * race's own. The low mode bits index the pronoun table directly, so their values and the column
 * order must stay in step.
 */
#include "rules/monster/description.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "base/random.hpp"
#include "base/text.hpp"
#include "model/player.hpp"
#include "term/messages.hpp"
#include "term/random_line.hpp"

namespace tolvern {
namespace {

constexpr int MDESC_REFLEXIVE = MDESC_OBJECTIVE | MDESC_POSSESSIVE;
constexpr int HALLUCINATION_DRAWS = 1000;

// By gender, and by the objective, possessive and indefinite bits of the mode.
constexpr std::string_view pronouns[3][8] = {
    {"it", "it", "its", "itself", "something", "something", "something's", "itself"},
    {"he", "him", "his", "himself", "someone", "someone", "someone's", "himself"},
    {"she", "her", "her", "herself", "someone", "someone", "someone's", "herself"},
};

// Each cry of a row serves while more than this percentage of the hit points is left.
constexpr int pain_bands[] = {95, 75, 50, 35, 20, 10};

// An empty `symbols` ends the search for a row. There is one cry more than there are bands, for
// hit points at or below the last band.
struct PainCries {
    std::string_view symbols;
    std::string_view cries[std::size(pain_bands) + 1];
};

// The last row serves every other race.
constexpr PainCries pain_cries[] = {
    {"ejmvQ",
     {"%^s barely notices.", "%^s flinches.", "%^s squelches.", "%^s quivers in pain.", "%^s writhes about.",
      "%^s writhes in agony.", "%^s jerks limply."}},
    {"CZ",
     {"%^s shrugs off the attack.", "%^s snarls with pain.", "%^s yelps in pain.", "%^s howls in pain.",
      "%^s howls in agony.", "%^s writhes in agony.", "%^s whines feebly."}},
    {"FIKMRSXabclqrst",
     {"%^s ignores the attack.", "%^s grunts with pain.", "%^s squeals in pain.", "%^s shrieks in pain.",
      "%^s shrieks in agony.", "%^s writhes in agony.", "%^s cries out feebly."}},
    {"",
     {"%^s shrugs off the attack.", "%^s grunts with pain.", "%^s cries out in pain.", "%^s screams in pain.",
      "%^s screams in agony.", "%^s writhes in agony.", "%^s cries out feebly."}},
};

// Empty when none can be found.
std::string hallucinated_name() {
    if (!one_in(2)) return get_rnd_line("silly.txt");

    // Nameless and unique races are rejected. The limit on draws keeps the search finite, and the
    // caller falls back on the true name.
    for (int draw = 0; draw < HALLUCINATION_DRAWS; ++draw) {
        const monster_race& race = r_info[randint1(GHOST_R_IDX - 1)];
        if (race.name != 0 && !is_unique(race)) return std::string{race_name(race)};
    }
    return {};
}

std::string_view article(const monster_type& monster, std::string_view name, int mode) {
    // A unique goes without an article only under its own name; a hallucinated name takes one like
    // any other.
    if (is_unique(race_of(monster)) && !p_ptr->image) return "";
    if (mode & MDESC_INDEF_VISIBLE) return !name.empty() && is_a_vowel(name.front()) ? "an " : "a ";
    return is_pet(monster) ? "your " : "the ";
}

}  // namespace

std::string monster_desc(const monster_type& monster, int mode) {
    const monster_race& race = race_of(monster);
    // The name is drawn before the choice of a pronoun, so random numbers are used up even when
    // the name is then dropped.
    std::string name = p_ptr->image ? hallucinated_name() : "";
    if (name.empty()) name = race_name(race);

    const bool seen = (mode & MDESC_ASSUME_VISIBLE) || (!(mode & MDESC_ASSUME_HIDDEN) && monster.ml);
    const bool by_gender = mode & (seen ? MDESC_PRO_VISIBLE : MDESC_PRO_HIDDEN);
    if (!seen || by_gender || (mode & MDESC_REFLEXIVE) == MDESC_REFLEXIVE) {
        const Gender gender = seen || by_gender ? race_gender(race) : GENDER_NEUTER;
        // For a seen male, `MDESC_POSSESSIVE_PRONOUN` leaves column 2, "his". An unseen monster
        // with mode 0 is neuter, column 0, "it".
        return std::string{pronouns[gender][mode & (MDESC_REFLEXIVE | MDESC_INDEF_HIDDEN)]};
    }

    name.insert(0, article(monster, name, mode));
    return (mode & MDESC_POSSESSIVE) ? name + "'s" : name;
}

void message_pain(int m_idx, int dam) {
    const monster_type& monster = m_list[m_idx];
    const std::string name = monster_desc(monster, 0);
    if (dam == 0) return msg_format("%^s is unharmed.", name);

    const PainCries* kind = pain_cries;
    while (!kind->symbols.empty() && !race_symbol_in(race_of(monster), kind->symbols)) ++kind;

    // The damage is already taken off `hp`, so the sum is what the monster had before. With 30
    // left after 20 damage this is 60 percent, which is at or below two bands and picks the third
    // cry.
    const int percentage = 100 * monster.hp / std::max(monster.hp + dam, 1);
    const auto band = std::ranges::count_if(pain_bands, [&](int above) { return percentage <= above; });
    msg_format(kind->cries[band], name);
}

bool is_destroyed_on_death(const monster_race& race) {
    return (race.flags3 & (MON_F3_DEMON | MON_F3_UNDEAD | MON_F3_NONLIVING)) ||
           (race.flags2 & MON_F2_STUPID) || race_symbol_in(race, "Evg");
}

}  // namespace tolvern
