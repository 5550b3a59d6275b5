/*
 * Rebuilds the limits that follow from level, stats, mutations and equipment: spells to learn,
 * maximum mana, maximum hit points and light radius. The first three read `stat_ind`, so the stats
 * must be settled before they are worked out. A result that differs from the stored one replaces
 * it and requests the redraw or further update that depends on it. Spells take the most steps:
 * free places are counted, then `spell_order` is walked to forget and remember spells until they
 * fit.
 */
#include "rules/player/capacities.hpp"

#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>

#include "model/game_state.hpp"
#include "model/inventory.hpp"
#include "model/magic.hpp"
#include "model/mutations.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/stat_tables.hpp"
#include "rules/hooks.hpp"
#include "rules/object/flags.hpp"
#include "rules/player/bonuses.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr int LIGHT_RADIUS_MAX = 5;

// One of the character's spells, by the number that `spell_order` uses for it.
class OwnSpell : public SpellKnowledge {
public:
    // Entries below SPELLS_PER_REALM belong to the first realm and the rest to the second, so
    // SPELLS_PER_REALM + 3 is spell 3 of `realm2`.
    explicit OwnSpell(int entry)
        : SpellKnowledge{entry % SPELLS_PER_REALM, entry >= SPELLS_PER_REALM},
          realm_{entry < SPELLS_PER_REALM ? p_ptr->realm1 : p_ptr->realm2},
          number_{entry % SPELLS_PER_REALM} {}

    // The realm is tested first, so that no spell terms are looked up for a realm the character
    // lacks.
    bool within_level() const {
        return realm_ != REALM_NONE && spell_terms(number_, realm_).slevel <= p_ptr->lev;
    }

    // The place given back in `new_spells` is what lets the second pass of `calc_spells` stop in
    // time.
    void forget() const {
        mark_forgotten();
        msg_format("You have forgotten the %s of %s.", spell_noun(), spell_name_hook(realm_, number_));
        ++p_ptr->new_spells;
    }

    void remember() const {
        mark_learned();
        msg_format("You have remembered the %s of %s.", spell_noun(), spell_name_hook(realm_, number_));
        --p_ptr->new_spells;
    }

private:
    int realm_;
    int number_;
};

// Forgets each learned spell that `must_go`, the most recent first.
void forget_spells(bool (*must_go)(const OwnSpell&)) {
    // Empty places are skipped here, since the walk starts from the end of the list where they
    // gather.
    for (int place = std::ssize(spell_order) - 1; place >= 0; --place) {
        if (spell_order[place] >= SPELL_ORDER_EMPTY) continue;
        const OwnSpell spell{spell_order[place]};
        if (spell.learned() && must_go(spell)) spell.forget();
    }
}

// Works from the earliest learned and stops at the first empty place or when no free places are
// left.
void remember_spells() {
    for (const int entry : spell_order) {
        if (p_ptr->new_spells <= 0 || entry >= SPELL_ORDER_EMPTY) return;
        const OwnSpell spell{entry};
        if (spell.forgotten() && spell.within_level()) spell.remember();
    }
}

int spells_left_to_learn() {
    int count = 0;
    for (int entry = 0; entry < 2 * SPELLS_PER_REALM; ++entry) {
        const OwnSpell spell{entry};
        if (spell.within_level() && !spell.learned()) ++count;
    }
    return count;
}

// Counts the first spell level itself: with `spell_first` 5, level 5 gives 1 and level 3 gives 0.
int levels_with_spells() {
    return std::max(p_ptr->lev - mp_ptr->spell_first + 1, 0);
}

int spell_stat_index() {
    return p_ptr->stat_ind[mp_ptr->spell_stat];
}

// A table value of 3 over 15 levels gives 45 / 2 = 22, and the extra point makes 23. From that a
// High Mage gets 34 and a Warrior-Mage 18. A result of zero gets no extra point.
int unburdened_mana() {
    const int levels = p_ptr->pclass == CLASS_MINDCRAFTER ? p_ptr->lev : levels_with_spells();
    int mana = adj_mag_mana[spell_stat_index()] * levels / 2;
    if (mana != 0) ++mana;
    if (p_ptr->pclass == CLASS_HIGH_MAGE) mana += mana / 2;
    if (p_ptr->pclass == CLASS_WARRIOR_MAGE) mana -= mana / 4;
    if (has_mutation(MUTA3_RUNES)) mana = mana * 6 / 5;
    return mana;
}

// Gloves do no harm if they grant free action or a positive dexterity bonus; the flag with a
// `pval` of zero or less is not enough.
bool gloves_hinder_casting() {
    const object_type& gloves = inventory[INVEN_HANDS];
    if (gloves.k_idx == 0) return false;
    const ObjectFlags flags = object_flags(gloves);
    const bool nimble = (flags.flags1 & OBJ_F1_DEX) && gloves.pval > 0;
    return !nimble && !(flags.flags2 & OBJ_F2_FREE_ACT);
}

// The exchange stores the new state while handing back the old, so a change is announced once.
void announce_encumbrance() {
    if (p_ptr->cumber_glove != std::exchange(p_ptr->old_cumber_glove, p_ptr->cumber_glove)) {
        msg_print(p_ptr->cumber_glove ? "Your covered hands feel unsuitable for spellcasting."
                                      : "Your hands feel more suitable for spellcasting.");
    }
    if (p_ptr->cumber_armor != std::exchange(p_ptr->old_cumber_armor, p_ptr->cumber_armor)) {
        msg_print(p_ptr->cumber_armor ? "The weight of your armor encumbers your movement."
                                      : "You feel able to move more freely.");
    }
}

// Outside the light slot an object counts by its flag alone. Torches and lanterns need a positive
// `pval`; an eternal light does not.
int light_given_by(const object_type& object) {
    if (slot_of(object) != INVEN_LITE || object.tval != TVAL_LITE) {
        return (object_flags(object).flags3 & OBJ_F3_LITE) ? 1 : 0;
    }
    if (object.sval == SVAL_LITE_TORCH && object.pval > 0) return 1;
    if (object.sval == SVAL_LITE_LANTERN && object.pval > 0) return 2;
    if (object.sval == SVAL_LITE_ETERNAL) return 2;
    return object.name1 != 0 ? 3 : 0;
}

}  // namespace

void calc_spells() {
    if (mp_ptr->spell_book == 0 || !character_generated || character_xtra) return;

    // A table value of 3 over 10 levels allows 15 spells. With 12 learned, 3 places are free; with
    // 17 learned the count is -2, which the passes below work off.
    const int allowed = adj_mag_study[spell_stat_index()] * levels_with_spells() / 2;
    p_ptr->new_spells = allowed - std::popcount(spell_learned1) - std::popcount(spell_learned2);

    // Spells above the character's level go first, because each one frees a place and may spare a
    // spell that the second pass would otherwise take.
    forget_spells([](const OwnSpell& spell) { return !spell.within_level(); });
    forget_spells([](const OwnSpell&) { return p_ptr->new_spells < 0; });
    remember_spells();
    // Free places are worth no more than the spells still open to the character at this level.
    p_ptr->new_spells = std::min<int>(p_ptr->new_spells, spells_left_to_learn());

    if (p_ptr->new_spells == p_ptr->old_spells) return;
    if (p_ptr->new_spells != 0) {
        msg_format("You can learn %d more %s%s.", p_ptr->new_spells, spell_noun(),
                   p_ptr->new_spells == 1 ? "" : "s");
    }
    p_ptr->old_spells = p_ptr->new_spells;
    p_ptr->redraw |= REDRAW_STUDY;
}

void calc_mana() {
    if (mp_ptr->spell_book == 0) return;

    if (mp_ptr->spell_book == SPELL_BOOK_SPELLS) p_ptr->cumber_glove = gloves_hinder_casting();
    // Whole pounds over the limit cost one mana each: 430 worn against a limit of 300 costs 13.
    // Less than a pound over costs nothing and does not count as encumbrance.
    const int excess_pounds = std::max(worn_armor_weight() - mp_ptr->spell_weight, 0) / 10;
    p_ptr->cumber_armor = excess_pounds > 0;

    const int mana = std::max(unburdened_mana() - excess_pounds, 0);
    if (mana != p_ptr->msp) {
        // Current mana is cut to a lower maximum, but a higher maximum does not fill it.
        if (p_ptr->csp >= mana) {
            p_ptr->csp = mana;
            p_ptr->csp_frac = 0;
        }
        p_ptr->msp = mana;
        p_ptr->redraw |= REDRAW_SP;
        p_ptr->window |= WINDOW_PLAYER | WINDOW_SPELL;
    }
    if (!character_xtra) announce_encumbrance();
}

void calc_hitpoints() {
    // The constitution value counts in half points per level: 3 at level 21 adds 63 / 2 = 31.
    int hit_points = player_hp[p_ptr->lev - 1] + adj_con_mhp[p_ptr->stat_ind[STAT_CON]] * p_ptr->lev / 2;
    if (has_mutation(MUTA3_METAL_BONES)) hit_points = hit_points * 11 / 10;
    // The floor comes before the heroism bonuses, so those add their full 10 and 30 even to a very
    // frail character.
    hit_points = std::max(hit_points, p_ptr->lev + 1);
    if (p_ptr->hero) hit_points += 10;
    if (p_ptr->shero) hit_points += 30;

    if (hit_points == p_ptr->mhp) return;
    if (p_ptr->chp >= hit_points) {
        p_ptr->chp = hit_points;
        p_ptr->chp_frac = 0;
    }
    p_ptr->mhp = hit_points;
    p_ptr->redraw |= REDRAW_HP;
    p_ptr->window |= WINDOW_PLAYER;
}

void calc_torch() {
    int radius = 0;
    for (const object_type& object : equipped_items()) radius += light_given_by(object);
    // The lower bound gives a character with `lite` a radius of 1 when no equipment shines.
    radius = std::clamp(radius, p_ptr->lite ? 1 : 0, LIGHT_RADIUS_MAX);
    if (running && view_reduce_lite) radius = std::min(radius, 1);

    p_ptr->cur_lite = radius;
    if (radius == p_ptr->old_lite) return;
    p_ptr->old_lite = radius;
    p_ptr->update |= UPDATE_LITE | UPDATE_MONSTERS;
}

}  // namespace tolvern
