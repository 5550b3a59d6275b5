#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/quark.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "rules/monster/casting.hpp"
#include "rules/monster/equipment_curse.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/spell_choice.hpp"
#include "rules/monster/spell_table.hpp"
#include "rules/monster/spells_at_monster.hpp"
#include "rules/monster/spells_at_player.hpp"
#include "rules/object/knowledge.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A race whose one spell never fails and is always chosen.
TestRace caster_of(int spell) {
    const SpellSet spells = SpellSet::of(spell);
    return {.name = "Witch",
            .level = 30,
            .hit_points = 600,
            .flags2 = MON_F2_STUPID,
            .flags4 = spells.f4,
            .flags5 = spells.f5,
            .flags6 = spells.f6};
}

void set_stage(Scene& scene) {
    scene.draw({"###########", "#.........#", "#.@..a..b.#", "#.........#", "###########"});
    dun_level = 30;
    scene.become(RACE_HUMAN, CLASS_MAGE, 20, REALM_SORCERY, REALM_ARCANE);
    scene.make_sturdy();
}

int count_monsters() {
    int count = 0;
    for ([[maybe_unused]] const monster_type& monster : live_monsters()) ++count;
    return count;
}

TEST(MonsterSpells, EverySpellCanBeCastAtThePlayerAndIsRememberedIfSeen) {
    Scene scene;
    for (const MonsterSpell& spell : monster_spells()) {
        const int race = scene.add_race(caster_of(spell.number));
        for (const bool blind : {true, false}) {
            SCOPED_TRACE(spell.recall);
            set_stage(scene);
            p_ptr->blind = blind ? 100 : 0;
            scene.add_monster(scene.at('a'), race);
            scene.messages();

            Scene::reseed();
            ASSERT_TRUE(make_attack_spell(1));
            const auto messages = scene.messages();
            EXPECT_EQ(messages.empty(), spell.number == f4_spell(MON_F4_XXX2X4));
            EXPECT_THAT(messages, Each(Not(HasSubstr("%"))));
            EXPECT_EQ(r_info[race].r_cast_inate + r_info[race].r_cast_spell, blind ? 0 : 1);
            EXPECT_EQ(m_cnt, count_monsters());
        }
    }
}

TEST(MonsterSpells, EverySpellCanBeCastByAndAtAPet) {
    constexpr SpellSet WASTED{.f4 = MON_F4_XXX2X4,
                              .f6 = MON_F6_TELE_TO | MON_F6_TELE_LEVEL | MON_F6_TRAPS | MON_F6_FORGET};
    Scene scene;
    const int target = scene.add_race({.name = "Ox"});
    for (const MonsterSpell& spell : monster_spells()) {
        const int race = scene.add_race(caster_of(spell.number));
        for (const bool by_pet : {true, false}) {
            SCOPED_TRACE(spell.recall);
            set_stage(scene);
            scene.add_monster(scene.at('a'), race);
            scene.add_monster(scene.at('b'), target);
            ASSERT_FALSE(monst_spell_monst(1));
            m_list[by_pet ? 1 : 2].smart = SMART_PET;
            scene.messages();

            Scene::reseed();
            ASSERT_TRUE(monst_spell_monst(1));
            EXPECT_EQ(scene.messages().empty(), WASTED.has(spell.number));
            EXPECT_EQ(m_cnt, count_monsters());
            if (!std::holds_alternative<Summons>(spell.effect)) continue;
            for (int m_idx = 3; m_idx < m_max; ++m_idx) {
                EXPECT_EQ(is_pet(m_list[m_idx]), by_pet);
                EXPECT_FALSE(by_pet && is_unique(race_of(m_list[m_idx])) &&
                             spell.number != f6_spell(MON_F6_S_SCUMDOG));
            }
        }
    }
}

TEST(MonsterSpells, ABreathDoesAShareOfTheHitPointsUpToItsLimit) {
    Scene scene;
    set_stage(scene);
    monster_type& dragon = scene.add_monster(scene.at('a'), caster_of(f4_spell(MON_F4_BR_MANA)));
    for (const auto& [hp, damage] : {std::pair{600, 200}, {3000, 300}}) {
        scene.messages();
        dragon.hp = hp;
        const int before = p_ptr->chp;
        make_attack_spell(1);
        EXPECT_EQ(before - p_ptr->chp, damage);
        EXPECT_THAT(scene.messages(), Contains("The Witch breathes magical energy."));
    }
}

TEST(MonsterSpells, HealingNeverWrapsTheHitPoints) {
    Scene scene;
    set_stage(scene);
    monster_type& healer = scene.add_monster(scene.at('a'), caster_of(f6_spell(MON_F6_HEAL)));
    healer.maxhp = 32767;
    healer.hp = 32700;
    healer.monfear = 5;
    scene.messages();
    make_attack_spell(1);

    EXPECT_EQ(healer.hp, 32767);
    EXPECT_THAT(scene.messages(),
                ElementsAre("The Witch concentrates on its wounds.", "The Witch looks completely healed!",
                            "The Witch recovers its courage."));
}

TEST(MonsterSpells, ACasterKilledByItsOwnBoltLeavesACleanSlot) {
    Scene scene{"#####", "#@a.#", "#####"};
    scene.make_sturdy();
    smart_learn = true;
    const int race = scene.add_race({.flags2 = MON_F2_SMART, .flags5 = MON_F5_MISSILE});
    const MonsterRef witch{scene.add_monster(scene.at('a'), race)};
    witch->hp = 0;
    for (int i = 0; i < 200 && witch.exists(); ++i) {
        p_ptr->reflect = true;
        witch->smart = 0;
        cast_at_player(Caster{1}, f5_spell(MON_F5_MISSILE), "a witch");
    }

    ASSERT_FALSE(witch.exists());
    EXPECT_EQ(m_list[1].smart, 0U);
    EXPECT_EQ(m_cnt, 0);
}

TEST(MonsterSpells, RepeatedSpellsNeverWrapAMonstersCounters) {
    Scene scene;
    set_stage(scene);
    scene.add_monster(scene.at('a'), {.flags5 = MON_F5_SLOW | MON_F5_HOLD | MON_F5_CONF | MON_F5_SCARE});
    monster_type& target = scene.add_monster(scene.at('b'));
    target.smart = SMART_PET;
    for (int i = 0; i < 400; ++i) monst_spell_monst(1);

    EXPECT_EQ(target.mspeed, MONSTER_SLOW_FLOOR);
    EXPECT_THAT((std::array{target.stunned, target.confused, target.monfear}), Each(MONSTER_COUNTER_MAX));
}

TEST(SpellChoice, ASmartMonsterDropsWhatItKnowsToBeUseless) {
    Scene scene;
    smart_cheat = true;
    monster_type& witch = scene.add_monster({5, 30}, {.flags2 = MON_F2_SMART});
    p_ptr->immune_fire = p_ptr->reflect = p_ptr->free_act = true;

    const SpellSet left = remove_bad_spells(
        witch, {.f4 = MON_F4_BR_FIRE | MON_F4_BR_COLD | MON_F4_ARROW_1,
                .f5 = MON_F5_BA_FIRE | MON_F5_BO_ACID | MON_F5_HOLD | MON_F5_DRAIN_MANA | MON_F5_BLIND});
    EXPECT_THAT(left.numbers(), ElementsAre(f4_spell(MON_F4_BR_COLD), f5_spell(MON_F5_BLIND)));
}

TEST(SpellChoice, NoBoltThroughAnAllyAndNoSummonsWithoutRoom) {
    Scene scene{"######", "#@abc#", "######"};
    scene.make_sturdy();
    stupid_monsters = false;
    scene.add_monster(scene.at('b'), {.level = 99, .flags5 = MON_F5_MISSILE, .flags6 = MON_F6_S_MONSTER});
    monster_type& between = scene.add_monster(scene.at('a'), {.hit_points = 5000});
    const auto casts = [] {
        int count = 0;
        for (int i = 0; i < 10; ++i) count += make_attack_spell(1);
        return count;
    };

    EXPECT_EQ(casts(), 0);
    between.smart = SMART_PET;
    EXPECT_GT(casts(), 0);
}

TEST(SpellChoice, ThePlightOfTheCasterComesFirst) {
    Scene scene;
    monster_type& witch = scene.add_monster({5, 30});
    const int bolt = f5_spell(MON_F5_MISSILE);
    const int heal = f6_spell(MON_F6_HEAL);
    const int escape = f6_spell(MON_F6_TPORT);

    EXPECT_EQ(choose_attack_spell(witch, {heal, escape, f6_spell(MON_F6_S_DAWN)}), 0);
    witch.hp = 10;
    EXPECT_EQ(choose_attack_spell(witch, {bolt, heal, escape}), escape);
    EXPECT_EQ(choose_attack_spell(witch, {bolt, heal}), heal);
}

TEST(EquipmentCurse, OnlyASpecialItemIsCursedHeavilyAndEachCurseIsToldOnce) {
    Scene scene;
    object_type& dagger = scene.wear(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    dagger.note = quark_add("uncursed");
    scene.messages();
    for (int i = 0; i < 200; ++i) curse_equipment(100, 100);

    EXPECT_THAT(scene.messages(), ElementsAre("There is a malignant black aura surrounding you..."));
    EXPECT_TRUE(is_cursed(dagger));
    EXPECT_EQ(dagger.art_flags3, OBJ_F3_CURSED);
    EXPECT_THAT(inscription_of(dagger), IsEmpty());

    dagger.art_name = quark_add("'Test'");
    for (int i = 0; i < 200; ++i) curse_equipment(100, 100);
    EXPECT_EQ(dagger.art_flags3, OBJ_F3_CURSED | OBJ_F3_HEAVY_CURSE);
}

}  // namespace
}  // namespace tolvern
