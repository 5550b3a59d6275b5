#include "rules/player/spell_failure.hpp"

#include <gtest/gtest.h>

#include "model/mutations.hpp"
#include "support/outfit.hpp"

namespace tolvern {
namespace {

void become_caster(Scene& scene, int player_class, int level, int stats) {
    scene.become(RACE_HUMAN, player_class, level);
    set_all_stats(stats);
    scene.refresh();
    p_ptr->csp = 10;
}

TEST(SpellFailure, EveryHindranceAddsItsShare) {
    struct Case {
        const char* name;
        void (*hinder)();
        int chance;
    };
    const Case cases[] = {
        {"nothing", [] {}, 20},
        {"one mana short", [] { p_ptr->csp = 0; }, 25},
        {"gloves", [] { p_ptr->cumber_glove = true; }, 35},
        {"a weapon that only a priest minds", [] { p_ptr->icky_wield = true; }, 20},
        {"light stun", [] { p_ptr->stun = STUN_LIGHT; }, 35},
        {"heavy stun", [] { p_ptr->stun = STUN_LIGHT + 1; }, 45},
        {"berserk", [] { p_ptr->shero = 1; }, 45},
        {"too dull to cast", [] { p_ptr->stat_ind[STAT_INT] = 0; }, 95},
    };
    Scene scene;
    for (const Case& row : cases) {
        become_caster(scene, CLASS_MAGE, 1, 15);
        row.hinder();
        EXPECT_EQ(spell_chance(0, REALM_SORCERY), row.chance) << row.name;
    }

    become_caster(scene, CLASS_MAGE, 1, 15);
    scene.wear(make_gear({.tval = TVAL_SOFT_ARMOR, .weight = 400}));
    p_ptr->csp = 1;
    EXPECT_EQ(spell_chance(0, REALM_SORCERY), 25);
}

// Each point of the table's figure above 1 takes 3 off the chance: 1 point at 15, 3 at 18/50.
TEST(SpellFailure, AKeenerMindFailsLess) {
    Scene scene;
    become_caster(scene, CLASS_MAGE, 1, 15);
    const int plain = spell_chance(0, REALM_SORCERY);
    become_caster(scene, CLASS_MAGE, 1, 18 + 50);
    EXPECT_EQ(plain - spell_chance(0, REALM_SORCERY), 6)
        << "failure taken off by intelligence 18/50 beside 15";
}

TEST(SpellFailure, AHalfCasterIsNeverAsSureAsAMage) {
    Scene scene;
    become_caster(scene, CLASS_MAGE, 50, STAT_CUR_MAX);
    EXPECT_EQ(spell_chance(0, REALM_SORCERY), 3);
    become_caster(scene, CLASS_ROGUE, 50, STAT_CUR_MAX);
    EXPECT_EQ(spell_chance(0, REALM_SORCERY), 5);
}

TEST(SpellFailure, AnAlbinoPassesTheMinimumInSpellsButNotInMindPowers) {
    Scene scene;
    become_caster(scene, CLASS_MAGE, 50, 15);
    add_mutation(MUTA4_ALBINO);
    EXPECT_EQ(spell_chance(0, REALM_SORCERY), -6);

    become_caster(scene, CLASS_MINDCRAFTER, 50, 15);
    add_mutation(MUTA4_ALBINO);
    EXPECT_EQ(mind_power_chance(1, 1, 15), 9);
}

}  // namespace
}  // namespace tolvern
