/*
 * Builds a failure chance in stages: level and casting stat lower the base, a floor is applied,
 * and then missing mana, bad equipment and distraction are added. Spells and mind powers share
 * this sum. The public functions apply the upper cap last, so penalties beyond it change nothing.
 */
#include "rules/player/spell_failure.hpp"

#include <algorithm>

#include "model/magic.hpp"
#include "model/mutations.hpp"
#include "model/player.hpp"
#include "model/stat_tables.hpp"
#include "rules/player/bonuses.hpp"

namespace tolvern {
namespace {

constexpr int CHANCE_MAX = 95;

// The classes that live by magic alone may become flawless at it.
int class_minimum() {
    switch (p_ptr->pclass) {
        case CLASS_MAGE:
        case CLASS_PRIEST:
        case CLASS_MINDCRAFTER:
        case CLASS_HIGH_MAGE: return 0;
        default: return 5;
    }
}

int equipment_penalty() {
    int penalty = 0;
    if (p_ptr->pclass == CLASS_PRIEST && p_ptr->icky_wield) penalty += 15;
    if (p_ptr->cumber_glove) penalty += 15;
    if (p_ptr->cumber_armor || monk_heavy_armor()) {
        // Only weight beyond the class allowance counts: 100 over adds 5, and less than 20 over
        // adds nothing.
        penalty += std::max(worn_armor_weight() - mp_ptr->spell_weight, 0) / 20;
    }
    return penalty;
}

int distraction_penalty() {
    int penalty = 0;
    if (p_ptr->stun > 0) penalty += p_ptr->stun > STUN_LIGHT ? 25 : 15;
    if (p_ptr->shero) penalty += 25;
    return penalty;
}

int uncapped_chance(int level, int mana, int base_failure) {
    const int stat_index = p_ptr->stat_ind[mp_ptr->spell_stat];
    // A base of 50 for a level 10 spell falls to 20 at character level 20.
    int chance = std::max(base_failure - 3 * (p_ptr->lev - level), 0);
    chance -= 3 * (adj_mag_stat[stat_index] - 1);
    // The floor precedes the penalties, so even a flawless caster can fail when stunned or short
    // of mana.
    chance = std::max<int>({chance, adj_mag_fail[stat_index], class_minimum()});
    // Each missing point of mana adds 5: a cost of 12 with 10 left adds 10.
    chance += 5 * std::max(mana - p_ptr->csp, 0);
    return chance + equipment_penalty() + distraction_penalty();
}

}  // namespace

int spell_chance(int spell, int realm) {
    if (mp_ptr->spell_book == 0) return 100;
    const magic_type& terms = spell_terms(spell, realm);
    int chance = uncapped_chance(terms.slevel, terms.smana, terms.sfail);
    // Taken off before the cap, so 105 becomes 90, not 80.
    if (has_mutation(MUTA4_ALBINO)) chance -= 15;
    return std::min(chance, CHANCE_MAX);
}

int mind_power_chance(int min_lev, int mana_cost, int fail) {
    return std::min(uncapped_chance(min_lev, mana_cost, fail), CHANCE_MAX);
}

}  // namespace tolvern
