/*
 * Checks the chance of failure, in percent, that spell_chance gives for spells and
 * mind_power_chance for mind powers. The tests set up a character with become_caster, change one
 * thing about him and compare the chance with an exact figure. Levels and the casting stat lower
 * the chance down to a minimum that depends on stat and class, and hindrances raise it.
 */
#include "rules/player/spell_failure.hpp"

#include <gtest/gtest.h>

#include "model/mutations.hpp"
#include "model/player_tables.hpp"
#include "support/outfit.hpp"

namespace tolvern {
namespace {

// The refresh follows the stats so that what depends on them is worked out anew. Mana is set last,
// so that no chance includes a surcharge for lacking it unless a test lowers it again.
void become_caster(Scene& scene, int player_class, int level, int stats, int realm = REALM_NONE) {
    scene.become(RACE_HUMAN, player_class, level, realm);
    set_all_stats(stats);
    scene.refresh();
    p_ptr->csp = 10;
}

TEST(SpellFailure, EveryHindranceAddsItsShare) {
    // The chance is the whole figure, not the share added. The defaults describe a mage, so only
    // the priest's rows name a class and realm.
    struct Case {
        const char* name;
        void (*hinder)();
        int chance;
        int player_class = CLASS_MAGE;
        int realm = REALM_SORCERY;
    };
    // Against the plain mage's 20, missing mana adds 5, gloves 15, a light stun 15, and a heavy
    // stun or berserk 25. The heavy stun's share replaces the light one's: 20 + 25 = 45, not 60.
    const Case cases[] = {
        {"nothing", [] {}, 20},
        {"one mana short", [] { p_ptr->csp = 0; }, 25},
        {"gloves", [] { p_ptr->cumber_glove = true; }, 35},
        {"a weapon that only a priest minds", [] { p_ptr->icky_wield = true; }, 20},
        {"a priest without the hindrance", [] {}, 9, CLASS_PRIEST, REALM_LIFE},
        {"a weapon that a priest minds", [] { p_ptr->icky_wield = true; }, 24, CLASS_PRIEST, REALM_LIFE},
        {"light stun", [] { p_ptr->stun = STUN_LIGHT; }, 35},
        {"heavy stun", [] { p_ptr->stun = STUN_LIGHT + 1; }, 45},
        {"berserk", [] { p_ptr->shero = 1; }, 45},
        {"too dull to cast", [] { p_ptr->stat_ind[STAT_INT] = 0; }, 95},
    };
    Scene scene;
    for (const Case& row : cases) {
        // The character is made afresh for each row, or one hindrance would add to the next.
        become_caster(scene, row.player_class, 1, 15, row.realm);
        row.hinder();
        EXPECT_EQ(spell_chance(0, row.realm), row.chance) << row.name;
    }

    become_caster(scene, CLASS_MAGE, 1, 15);
    scene.wear(make_gear({.tval = TVAL_SOFT_ARMOR, .weight = 400}));
    // One point pays for this spell, so the 5 above the plain 20 comes from the armour and not
    // from a lack of mana.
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

// The first Sorcery spell: level 1, base failure 23.
TEST(SpellFailure, FallsByThreeForEachLevelAboveTheSpell) {
    // At level 4 the chance is 23 - 9 for three levels - 3 for intelligence 15 = 11. At level 5
    // the sum would be 8, but the minimum of 9 for that intelligence holds, as it still does at
    // level 30.
    const struct {
        int level;
        int chance;
    } cases[] = {{1, 20}, {2, 17}, {4, 11}, {5, 9}, {30, 9}};
    Scene scene;
    for (const auto& [level, chance] : cases) {
        become_caster(scene, CLASS_MAGE, level, 15);
        EXPECT_EQ(spell_chance(0, REALM_SORCERY), chance) << "a mage of level " << level;
    }
}

TEST(SpellFailure, AHalfCasterIsNeverAsSureAsAMage) {
    // At level 50 with the greatest stats the sum lies far below these figures, so what is
    // compared is the minimum of each class.
    const struct {
        int player_class;
        int realm;
        int chance;
    } cases[] = {{CLASS_MAGE, REALM_SORCERY, 3},
                 {CLASS_HIGH_MAGE, REALM_SORCERY, 3},
                 {CLASS_PRIEST, REALM_LIFE, 3},
                 {CLASS_ROGUE, REALM_SORCERY, 5},
                 {CLASS_PALADIN, REALM_LIFE, 5}};
    Scene scene;
    for (const auto& [player_class, realm, chance] : cases) {
        become_caster(scene, player_class, 50, STAT_CUR_MAX, realm);
        EXPECT_EQ(spell_chance(0, realm), chance) << class_info[player_class].title;
    }
    become_caster(scene, CLASS_MINDCRAFTER, 50, STAT_CUR_MAX);
    EXPECT_EQ(mind_power_chance(1, 1, 15), 3) << "a mindcrafter";
}

TEST(SpellFailure, AnAlbinoPassesTheMinimumInSpellsButNotInMindPowers) {
    Scene scene;
    become_caster(scene, CLASS_MAGE, 50, 15);
    add_mutation(MUTA4_ALBINO);
    // The minimum at intelligence 15 is 9, and the mutation takes 15 off after it has been
    // applied, so the result may be negative.
    EXPECT_EQ(spell_chance(0, REALM_SORCERY), -6);

    become_caster(scene, CLASS_MINDCRAFTER, 50, 15);
    add_mutation(MUTA4_ALBINO);
    // Here the minimum has the last word, and the chance stays at 9.
    EXPECT_EQ(mind_power_chance(1, 1, 15), 9);
}

}  // namespace
}  // namespace tolvern
