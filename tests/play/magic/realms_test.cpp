#include "play/magic/spells.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <string_view>
#include <vector>

#include "base/format.hpp"
#include "base/scoped.hpp"
#include "base/text.hpp"
#include "data/allocation_tables.hpp"
#include "model/monster.hpp"
#include "model/mutations.hpp"
#include "model/options.hpp"
#include "rules/effect/chaos.hpp"
#include "rules/hooks.hpp"
#include "rules/monster/pool.hpp"
#include "support/spell_stage.hpp"
#include "support/spread.hpp"
#include "support/world_check.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::Not;

TEST(Spells, TheirFiguresGrowWithTheCaster) {
    struct Case {
        int realm, spell, level;
        std::string_view info;
    };
    Scene scene;
    for (const Case& row : {Case{REALM_LIFE, 12, 29, " dam 68"},
                            {REALM_LIFE, 12, 30, " dam 70"},
                            {REALM_LIFE, 13, 20, " dur d25+60"},
                            {REALM_LIFE, 10, 20, " heal 11d10"},
                            {REALM_SORCERY, 15, 30, " dur 30+d50"},
                            {REALM_NATURE, 31, 40, " dam 240+240"},
                            {REALM_CHAOS, 0, 1, " dam 3d4"},
                            {REALM_CHAOS, 29, 50, " dam 550"},
                            {REALM_DEATH, 18, 25, " dam 15d8"},
                            {REALM_TRUMP, 4, 10, " dist 120"},
                            {REALM_ARCANE, 0, 1, " dam 3d4"},
                            {REALM_ARCANE, 28, 50, " dam 300"}}) {
        p_ptr->lev = row.level;
        EXPECT_EQ(spell_of(row.realm, row.spell).info, row.info);
    }
}

// A death ray lands for 200 a level of the caster unless the foe is lifeless or its will turns the ray
// aside: it resists when its level and 1d20 beat 1d(the ray's power). The spell's power is three times
// the caster's level, the wand's 90, and so is that of the Grim Reaper whom Summon Death calls on every
// monster in view. A foe as deep as that always resists. One of level 0 does now and
// then, and one of twice the caster's level mostly does, but not always, so the ray is used again and
// again, and it must land at least once.
TEST(Spells, ADeathRayLandsUnlessTheFoeIsLifelessOrItsWillTurnsTheRayAside) {
    constexpr int CASTER_LEVEL = 20;  // 200 a level is less than the foe has, so the figure shows whole
    constexpr int USES = 40;
    enum class Ends { lands, resisted, immune };
    enum class From { spell, wand, reaper };
    struct Case {
        From from;
        int foe_level;
        u32b foe_flags3;
        Ends ends;
    };
    const auto death_spell = [](std::string_view name) {
        int number = 0;
        while (number < SPELLS_PER_REALM && spell_name(REALM_DEATH, number) != name) number++;
        return number;
    };
    const int death_ray = death_spell("Death Ray");
    ASSERT_LT(death_ray, SPELLS_PER_REALM) << "no spell of death is called Death Ray";
    const int summon_death = death_spell("Summon Death");
    ASSERT_LT(summon_death, SPELLS_PER_REALM) << "no spell of death is called Summon Death";

    SpellStage stage;
    for (const auto& [from, foe_level, foe_flags3, ends] :
         {Case{From::spell, 0, 0, Ends::lands},
          {From::spell, 2 * CASTER_LEVEL, 0, Ends::lands},
          {From::spell, 3 * CASTER_LEVEL, 0, Ends::resisted},
          {From::spell, 0, MON_F3_UNDEAD, Ends::immune},
          {From::wand, 0, 0, Ends::lands},
          {From::wand, 90, 0, Ends::resisted},
          {From::wand, 0, MON_F3_NONLIVING, Ends::immune},
          {From::reaper, 2 * CASTER_LEVEL, 0, Ends::lands}}) {
        const std::string_view source[] = {"the spell", "the wand", "Summon Death"};
        SCOPED_TRACE(testing::Message()
                     << "Death Ray from " << source[static_cast<int>(from)] << " at a foe of level "
                     << foe_level << (foe_flags3 ? " that is lifeless" : ""));
        Scene::reseed();
        int landed = 0;
        for (int use = 0; use < USES; use++) {
            stage.set_for(CASTER_LEVEL, REALM_DEATH, foe_flags3);
            r_info[stage.foe_race].level = static_cast<byte_hack>(foe_level);
            if (from == From::wand) {
                object_type device = Scene::make(TVAL_WAND, SVAL_WAND_DEATH_RAY);
                device.pval = 1;
                stage.give(device);
                stage.use("aa6");
            } else {
                stage.cast(REALM_DEATH, from == From::spell ? death_ray : summon_death);
            }
            const bool lands = !stage.heard(" resists!") && !stage.heard(" is immune.");
            const std::string_view sure_note = ends == Ends::immune ? " is immune." : " resists!";
            const int expected = lands ? 200 * CASTER_LEVEL : 0;
            landed += lands;
            const auto report = [&](const std::string& fault) {
                ADD_FAILURE() << "use " << use + 1 << (lands ? " landed" : " was turned aside") << " and did "
                              << stage.damage_done() << ", " << fault << "; it said "
                              << testing::PrintToString(stage.said);
            };
            // One report a row is enough.
            if (ends != Ends::lands && !stage.heard(sure_note)) {
                report("though the foe should say \"" + std::string(sure_note) + "\" every time");
                break;
            }
            if (stage.damage_done() != expected) {
                report(std::string("but one that ") + (lands ? "lands" : "is turned aside") + " does " +
                       std::to_string(expected));
                break;
            }
        }
        if (ends == Ends::lands) {
            EXPECT_GT(landed, 0) << "it never landed in " << USES << " uses";
        }
    }
}

TEST(Spells, SunlightBurnsAVampireWhoDoesNotResistIt) {
    SpellStage stage;
    for (const auto& [spell, least, most] : {std::tuple{4, 2, 4}, {30, 50, 50}}) {
        for (const bool resists : {false, true}) {
            stage.set_for(40, REALM_NATURE);
            p_ptr->prace = RACE_VAMPIRE;
            p_ptr->resist_lite = resists;
            spell_of(REALM_NATURE, spell).effect.run();
            const int burnt = 4000 - p_ptr->chp;
            EXPECT_THAT(burnt, resists ? AllOf(Ge(0), Le(0)) : AllOf(Ge(least), Le(most)))
                << spell_name(REALM_NATURE, spell) << " on a Vampire "
                << (resists ? "who resists light" : "");
        }
    }
}

TEST(Spells, CallSunlightLightsTheWholeLevel) {
    SpellStage stage;
    stage.set_for(40, REALM_NATURE);
    stage.darken();
    stage.cast(REALM_NATURE, 30);
    EXPECT_NE(cave[8][12].info & GRID_REMEMBERED, 0)
        << "the stairs on the far side of the level, after the call";
}

TEST(Spells, VampiricDrainFeedsButNeverGorges) {
    SpellStage stage;
    stage.set_for(30, REALM_DEATH);
    p_ptr->food = 14000;
    stage.cast(REALM_DEATH, 12);
    EXPECT_EQ(p_ptr->food, FOOD_GORGED - 1);

    stage.set_for(30, REALM_DEATH);
    p_ptr->food = FOOD_GORGED + 1000;
    stage.cast(REALM_DEATH, 12);
    EXPECT_EQ(p_ptr->food, FOOD_GORGED + 1000) << "a drain leaves a gorged caster's food alone";

    stage.set_for(30, REALM_DEATH, MON_F3_UNDEAD);
    stage.cast(REALM_DEATH, 12);
    EXPECT_EQ(p_ptr->food, FOOD_NORMAL);
    EXPECT_EQ(p_ptr->chp, 4000);
}

// One cast in five sends a second bolt after the ball: half the time fear, less often confusion, and
// least often a stun.
TEST(Spells, MaledictionCursesOneCastInFiveWithFearConfusionOrAStun) {
    const int CASTS = trials_to_tell(0.2, 0.25);  // one in five told from one in four
    const std::string_view curses[] = {" flees in terror!", " looks confused.", " is dazed."};
    std::map<std::string_view, int> cursed;
    int second_bolts = 0;
    SpellStage stage;
    stage.set_for(30, REALM_DEATH);
    Scene::reseed();
    for (int cast = 0; cast < CASTS; cast++) {
        if (!stage.foe->r_idx) stage.set_for(30, REALM_DEATH);  // after a curse of death
        monster_type& foe = *stage.foe;
        foe.hp = SpellStage::FOE_HIT_POINTS;
        foe.monfear = foe.confused = foe.stunned = 0;
        stage.cast(REALM_DEATH, 1);
        bool any = false;
        for (const std::string_view curse : curses) {
            if (!stage.heard(curse)) continue;
            cursed[curse]++;
            any = true;
        }
        second_bolts += any;
    }
    EXPECT_TRUE(share_near("casts of a malediction that sent a second bolt", second_bolts, CASTS, 0.2));
    EXPECT_GT(cursed[curses[0]], cursed[curses[1]]) << "fear against confusion";
    EXPECT_GT(cursed[curses[1]], 0) << "confusion";
    EXPECT_GT(cursed[curses[2]], 0) << "a stun";
}

TEST(Spells, AMaledictionsSecondCurseIsADeathRayOneTimeInAThousand) {
    const int draws = trials_to_tell(0.001, 0.0005);
    Scene::reseed();
    int rays = 0;
    for (int draw = 0; draw < draws; draw++) rays += random_malediction() == PT_DEATH_RAY;
    EXPECT_TRUE(share_near("second curses of a Malediction that were death rays", rays, draws, 0.001));
}

// The power is the level and up to the level again, times a tenth of the level from level 20 on.
TEST(Spells, VampiricDrainGrowsTenfoldFasterFromLevelTwenty) {
    constexpr int CASTS = 30;
    const struct {
        int level, least, most, greatest_above;
    } cases[] = {{9, 10, 18, 0}, {19, 20, 38, 0}, {20, 22, 60, 40}, {50, 55, 300, 100}};
    SpellStage stage;
    for (const auto& [level, least, most, greatest_above] : cases) {
        Scene::reseed();
        int lowest = INT_MAX;
        int greatest = 0;
        for (int cast = 0; cast < CASTS; cast++) {
            stage.set_for(level, REALM_DEATH);
            stage.cast(REALM_DEATH, 12);
            lowest = std::min(lowest, stage.damage_done());
            greatest = std::max(greatest, stage.damage_done());
        }
        SCOPED_TRACE(testing::Message() << "Vampiric Drain at level " << level << ", " << CASTS << " casts");
        EXPECT_GE(lowest, least);
        EXPECT_LE(greatest, most);
        EXPECT_GT(greatest, greatest_above);
    }
}

// A caster not yet hasted is hastened for a while; one who is has the haste extended a little.
TEST(Spells, HasteIsExtendedOnlyALittleWhenTheCasterIsHastedAlready) {
    constexpr int CASTS = 20;
    const struct {
        std::string_view spell;
        int realm, number, fast, least, most, greatest_above;
    } cases[] = {{"Battle Frenzy", REALM_DEATH, 19, 0, 16, 50, 35},
                 {"Battle Frenzy", REALM_DEATH, 19, 10, 11, 15, 12},
                 {"Haste Self", REALM_ARCANE, 23, 0, 31, 60, 50},
                 {"Haste Self", REALM_ARCANE, 23, 10, 11, 40, 30}};
    SpellStage stage;
    for (const auto& [spell, realm, number, fast, least, most, greatest_above] : cases) {
        SCOPED_TRACE(testing::Message()
                     << spell << " at level 30, hasted for " << fast << ", " << CASTS << " casts");
        Scene::reseed();
        int lowest = INT_MAX;
        int greatest = 0;
        for (int cast = 0; cast < CASTS; cast++) {
            stage.set_for(30, realm);
            p_ptr->fast = static_cast<s16b>(fast);
            stage.cast(realm, number);
            lowest = std::min<int>(lowest, p_ptr->fast);
            greatest = std::max<int>(greatest, p_ptr->fast);
        }
        EXPECT_GE(lowest, least);
        EXPECT_LE(greatest, most);
        EXPECT_GT(greatest, greatest_above);
    }
}

// Esoteria learns all about an item with a chance of the caster's level in 50, and otherwise only
// identifies one. With only a known item to work on, the first asks for it and the second has nothing to do.
TEST(Spells, EsoteriaLearnsAllWithAChanceThatGrowsWithTheCaster) {
    const Scoped only_what_needs_it{filter_identify, true};
    // A half at level 25 told from the quarter of a level in 100; at the greatest level it never fails
    // to, which many casts show.
    const struct { int level, casts; } cases[] = {{25, trials_to_tell(0.5, 0.25)}, {50, 200}};
    SpellStage stage;
    for (const auto& [level, casts] : cases) {
        Scene::reseed();
        int full = 0;
        for (int cast = 0; cast < casts; cast++) {
            stage.set_for(level, REALM_DEATH);
            inventory[INVEN_WIELD].ident |= IDENT_KNOWN;
            stage.cast(REALM_DEATH, 26);
            full += stage.heard("Identify which item?");
        }
        EXPECT_TRUE(share_near(format("casts at level %d that learnt all about an item", level), full, casts,
                               level / 50.0));
    }
}

// The creature that a trump calls serves the caster, or, 2 times in 5 for the trump of a monster and 1 in
// 10 for the lesser trumps, turns on the caster and says so. So do the dead that are raised, 1 time in 3;
// what the Arcane realm calls never rebels.
TEST(Spells, ASummonedCreatureServesUnlessItRebelsByTheSpellsOdds) {
    const struct {
        std::string_view spell;
        int realm, number;
        double share;  // of the casts whose creature rebels
        int casts;
        std::string_view rebellion;
    } cases[] = {
        // Told from one chance more, or for the dead from a little over one in four, so that one in four
        // lies well beyond the bound.
        {"Trump Monster", REALM_TRUMP, 14, 0.4, trials_to_tell(0.4, 0.6),
         "The summoned creature gets angry!"},
        {"Minor Trump", REALM_TRUMP, 6, 0.1, trials_to_tell(0.1, 0.2), "The summoned creature is pissed!"},
        {"Raise the Dead", REALM_DEATH, 25, 1 / 3.0, trials_to_tell(1 / 3.0, 0.28),
         "to punish you for disturbing them!"},
        {"Summon Monster", REALM_ARCANE, 27, 0, 60, "angry"}};
    SpellStage stage;
    for (const auto& [spell, realm, number, share, casts, rebellion] : cases) {
        SCOPED_TRACE(spell);
        Scene::reseed();
        stage.set_for(50, realm);
        int rebelled = 0;
        int served = 0;
        for (int cast = 0; cast < casts; cast++) {
            stage.cast(realm, number);
            std::vector<int> called;
            int pets = 0;
            int foes = 0;
            for (const monster_type& monster : live_monsters()) {
                if (&monster == stage.foe) continue;
                is_pet(monster) ? pets++ : foes++;
                called.push_back(monster_index(monster));
            }
            ASSERT_FALSE(pets && foes)
                << "a trump called both pets and foes; it said " << testing::PrintToString(stage.said);
            EXPECT_EQ(stage.heard(rebellion), foes > 0) << testing::PrintToString(stage.said);
            rebelled += foes > 0;
            served += pets > 0;
            for (const int m_idx : called) delete_monster_idx(m_idx);
        }
        EXPECT_TRUE(share_near("casts whose creature rebelled", rebelled, casts, share));
        EXPECT_GE(rebelled + served, casts * 9 / 10) << "casts of " << casts << " that were answered";
    }
}

TEST(Spells, TheWholeDeckCanBeDrawnAndAMasterIsSparedItsWorst) {
    SpellStage stage;
    const auto cards_drawn_at = [&](int level) {
        std::set<std::string> cards;
        for (int draw = 0; draw < 250; draw++) {
            stage.set_for(level, REALM_TRUMP);
            stage.cast(REALM_TRUMP, 2);
            cards.insert(stage.said.at(1));
            EXPECT_THAT(world_faults(), IsEmpty());
        }
        return cards;
    };
    EXPECT_EQ(cards_drawn_at(4).size(), 15U);  // All but the Sun and the World.
    const std::set<std::string> masters = cards_drawn_at(50);
    EXPECT_THAT(masters, Contains("It's the Sun."));
    EXPECT_THAT(masters, Not(Contains(HasSubstr("Oh no!"))));
}

// The Death card calls the host of the ancient curse while the calls so far are fewer than a fresh draw of
// one to three: 17/9 calls on the average, where a single draw would make 2. The host is measured alone
// first, in the same stage, where about half its kinds answer and so nobody lacks room.
TEST(Spells, TheDeathCardDrawsItsBoundAgainBeforeEachCall) {
    constexpr int HOSTS = 20000;
    constexpr int DRAWS = 4400;  // so that a single draw lies six deviations away
    Scene scene;
    scene.forget_shipped_races();
    for (const char symbol : std::string_view{"aSZMA"}) scene.add_race({.symbol = symbol});
    scene.add_race({.flags3 = MON_F3_UNDEAD | MON_F3_DRAGON});
    dun_level = 0;
    Scene::reseed();
    const auto called = [](void (*call)()) {
        wipe_m_list();
        call();
        return m_cnt;
    };
    double hosted = 0;
    for (int host = 0; host < HOSTS; host++) hosted += called(activate_hi_summon);
    std::vector<double> cards;
    for (int draw = 0; draw < DRAWS; draw++) cards.push_back(called(draw_death));
    const double total = std::accumulate(cards.begin(), cards.end(), 0.0);
    double squares = 0;
    for (const double card : cards) squares += (card - total / DRAWS) * (card - total / DRAWS);
    EXPECT_TRUE(mean_near("monsters that the Death card called", total, DRAWS, 17.0 / 9 * hosted / HOSTS,
                          std::sqrt(squares / DRAWS)))
        << "a host called " << hosted / HOSTS << " on the average";
}

// The dead are raised from half again as deep as the caster's level: here only two undead races can
// answer, one shallow and one of level 40, which a caster of level 30 can raise.
TEST(Spells, TheDeadAreRaisedFromHalfAgainTheCastersLevel) {
    constexpr int CASTS = 30;
    SpellStage stage;
    stage.forget_shipped_races();
    stage.add_race({.name = "Shallow dead", .flags3 = MON_F3_UNDEAD});
    const int deep = stage.add_race({.name = "Deep dead", .level = 40, .flags3 = MON_F3_UNDEAD});
    init_alloc();
    Scene::reseed();
    int deep_ones = 0;
    for (int cast = 0; cast < CASTS; cast++) {
        stage.set_for(30, REALM_DEATH);
        stage.cast(REALM_DEATH, 25);
        for (const monster_type& monster : live_monsters()) deep_ones += monster.r_idx == deep;
    }
    EXPECT_GT(deep_ones, 0) << "undead of level 40 raised in " << CASTS << " casts at level 30";
}

// A master draws until the card comes up, a character who has some experience and most often bears
// mutations.
TEST(Spells, TheJudgementCuresAllMutationsAndTheWorldTeachesAFifthOfTheExperienceHad) {
    constexpr int MOST_DRAWS = 600;
    const struct {
        std::string_view card;
        bool mutated;
        std::string_view message;  // said only when the character bore mutations
        bool (*holds)();
    } cases[] = {
        {"It's the Judgement.", true, "You are cured of all mutations.", [] { return !has_any_mutation(); }},
        {"It's the Judgement.", false, "You are cured of all mutations.", [] { return !has_any_mutation(); }},
        {"It's the World.", true, "You feel more experienced.",
         [] { return p_ptr->exp == 1000 + 1000 / 25 + 1; }},
    };
    SpellStage stage;
    for (const auto& [card, mutated, message, holds] : cases) {
        SCOPED_TRACE(testing::Message() << card << (mutated ? "" : " to a character without mutations"));
        Scene::reseed();
        int draws = 0;
        do {
            stage.set_for(50, REALM_TRUMP);
            p_ptr->muta1 = p_ptr->muta4 = mutated ? 1 : 0;
            p_ptr->exp = p_ptr->max_exp = 1000;
            stage.cast(REALM_TRUMP, 2);
        } while (stage.said.at(1) != card && ++draws < MOST_DRAWS);
        ASSERT_LT(draws, MOST_DRAWS) << "the card never came up";
        EXPECT_EQ(std::ranges::count(stage.said, message), card == "It's the World." || mutated)
            << testing::PrintToString(stage.said);
        EXPECT_TRUE(holds()) << "exp " << p_ptr->exp << ", mutations " << p_ptr->muta1 << " and "
                             << p_ptr->muta4;
    }
}

// A trump call says that nobody answers when nobody came, and only then: Mass Trump's many calls, when
// some were answered, say nothing of those that were not.
TEST(Spells, ATrumpCallThatNobodyAnswersSaysSo) {
    constexpr int CASTS = 60;
    SpellStage stage;
    for (const bool anybody : {true, false}) {
        if (!anybody) stage.forget_shipped_races();
        for (const auto& [spell, number] :
             {std::pair{"Trump Monster", 14}, {"Trump Hounds", 19}, {"Mass Trump", 28}}) {
            SCOPED_TRACE(testing::Message()
                         << spell << (anybody ? "" : ", with none but townspeople to answer"));
            Scene::reseed();
            int unanswered = 0;
            for (int cast = 0; cast < (anybody ? CASTS : 1); cast++) {
                stage.set_for(50, REALM_TRUMP);
                stage.cast(REALM_TRUMP, number);
                const bool answered = m_cnt > 1;
                unanswered += !answered;
                if (stage.heard("Nobody answers to your Trump call.") == answered) {
                    ADD_FAILURE() << "cast " << cast + 1 << (answered ? " was answered" : " was not answered")
                                  << " and said " << testing::PrintToString(stage.said);
                    break;
                }
            }
            if (anybody) {
                EXPECT_LT(unanswered, CASTS / 10) << "casts of " << CASTS << " unanswered";
            }
            if (!anybody && number == 19) {
                EXPECT_EQ(unanswered, 1) << "a trump of hounds with no hound";
            }
        }
    }
}

// Mass Trump calls three creatures and one more for every ten levels, each rebelling 3 times in 10. Here
// only one race, which comes alone, can answer, and the caster stands in the open; even so the last of
// many may now and then find no grid near enough.
TEST(Spells, MassTrumpCallsMoreCreaturesAsTheCasterGrows) {
    const int CREATURES = trials_to_tell(0.3, 0.4);  // three in ten told from four
    SpellStage stage;
    stage.forget_shipped_races();
    stage.add_race({.name = "Trump servant"});
    init_alloc();
    for (const int level : {10, 50}) {
        const int each = level / 10 + 3;
        Scene::reseed();
        stage.set_for(level, REALM_TRUMP);
        int creatures = 0;
        int rebels = 0;
        int most = 0;
        for (int cast = 0; creatures < CREATURES; cast++) {
            stage.move_player_to({10, 30});  // with room all around
            stage.cast(REALM_TRUMP, 28);
            std::vector<int> called;
            for (const monster_type& monster : live_monsters()) {
                if (&monster == stage.foe) continue;
                called.push_back(monster_index(monster));
                rebels += !is_pet(monster);
            }
            creatures += static_cast<int>(called.size());
            most = std::max(most, static_cast<int>(called.size()));
            for (const int m_idx : called) delete_monster_idx(m_idx);
            ASSERT_LT(cast, CREATURES) << "casts at level " << level << " that called nobody";
        }
        EXPECT_EQ(most, each) << "the most creatures that a cast at level " << level << " called";
        EXPECT_TRUE(share_near(format("creatures called by a mass trump at level %d that rebelled", level),
                               rebels, creatures, 0.3));
    }
}

// A Living Trump teleports at will or at random, one as often as the other.
TEST(Spells, ALivingTrumpGainsEitherOfTheTeleportingMutations) {
    const int CASTS = trials_to_tell(0.5, 1 / 3.0);  // a half told from a third
    int at_will = 0;
    int at_random = 0;
    SpellStage stage;
    stage.set_for(50, REALM_TRUMP);
    Scene::reseed();
    for (int cast = 0; cast < CASTS; cast++) {
        p_ptr->muta1 = p_ptr->muta2 = 0;
        stage.cast(REALM_TRUMP, 21);
        at_will += (p_ptr->muta1 & MUTA1_TELEPORT) != 0;
        at_random += (p_ptr->muta2 & MUTA2_RANDOM_TELEPORT) != 0;
    }
    EXPECT_EQ(at_will + at_random, CASTS) << "casts of " << CASTS << " that gave one of the two";
    EXPECT_TRUE(share_near("casts of Living Trump that gave teleporting at will", at_will, CASTS, 0.5));
}

// A bolt spell becomes a beam, which goes on to the monster behind the first, with the caster's chance
// and the spell's own change to it: 10 less for Static Bolt, 20 more for Nexus Bolt.
TEST(Spells, ABoltSpellBecomesABeamByTheCastersChanceAndTheSpellsOwn) {
    const struct {
        std::string_view spell;
        int realm, number, player_class, level;
        double share;  // of the casts that beam
        int casts;
    } cases[] = {
        // A beam one time in ten, as a lost change would give, shows in 60 casts but one time in 500.
        {"Static Bolt from a mage of level 10", REALM_ARCANE, 0, CLASS_MAGE, 10, 0, 60},
        // Nine in ten told from the seven of a lost change.
        {"Nexus Bolt from a high-mage of level 50", REALM_TRUMP, 10, CLASS_HIGH_MAGE, 50, 0.9,
         trials_to_tell(0.9, 0.7)}};
    SpellStage stage;
    for (const auto& [spell, realm, number, player_class, level, share, casts] : cases) {
        Scene::reseed();
        int beams = 0;
        for (int cast = 0; cast < casts; cast++) {
            stage.set_for(level, realm);
            p_ptr->pclass = static_cast<byte_hack>(player_class);
            const monster_type& behind = stage.add_monster(ItemStage::FOE + Grid{0, 2}, stage.foe_race);
            stage.cast(realm, number);
            beams += behind.hp < behind.maxhp;
        }
        EXPECT_TRUE(share_near(format("casts of %s that beamed", spell), beams, casts, share));
    }
}

TEST(Spells, ABerserkerIsHealedALittleAndFearsNoMore) {
    SpellStage stage;
    for (const auto& [spell, number] : {std::pair{"Berserk", 16}, {"Battle Frenzy", 19}}) {
        SCOPED_TRACE(spell);
        stage.set_for(30, REALM_DEATH);
        p_ptr->afraid = 20;
        p_ptr->chp = static_cast<s16b>(p_ptr->mhp - 100);
        stage.cast(REALM_DEATH, number);
        EXPECT_EQ(p_ptr->afraid, 0);
        EXPECT_EQ(p_ptr->chp, stage.before.chp + 30) << "hit points";
    }
}

TEST(Spells, EachCureTendsItsOwnAilments) {
    struct Ailments {
        int cut, poisoned, stun, image;
    };
    const struct {
        std::string_view spell;
        int number;
        Ailments before, after;
    } cases[] = {
        {"Cure Light Wounds", 2, {30, 30, 30, 30}, {20, 30, 30, 30}},
        {"Cure Medium Wounds", 14, {100, 30, 30, 30}, {30, 30, 30, 30}},
        {"Cure Medium Wounds", 14, {41, 30, 30, 30}, {0, 30, 30, 30}},
        {"Cure Critical Wounds", 20, {100, 30, 30, 30}, {0, 0, 0, 30}},
        {"Healing", 26, {100, 30, 30, 30}, {0, 0, 0, 0}},
    };
    SpellStage stage;
    for (const auto& [spell, number, before, after] : cases) {
        stage.set_for(30, REALM_ARCANE);
        p_ptr->cut = static_cast<s16b>(before.cut);
        p_ptr->poisoned = static_cast<s16b>(before.poisoned);
        p_ptr->stun = static_cast<s16b>(before.stun);
        p_ptr->image = static_cast<s16b>(before.image);
        stage.cast(REALM_ARCANE, number);
        const std::vector<int> left = {p_ptr->cut, p_ptr->poisoned, p_ptr->stun, p_ptr->image};
        EXPECT_EQ(left, (std::vector<int>{after.cut, after.poisoned, after.stun, after.image}))
            << spell << " on a cut of " << before.cut << ": cut, poison, stun and hallucination left";
    }
}

// The ailments that the cures and the great heals may take away.
struct Ailments {
    int cut, stun, poisoned, image, afraid;
    bool operator==(const Ailments&) const = default;
};

void PrintTo(const Ailments& ailments, std::ostream* out) {
    *out << "cut " << ailments.cut << ", stun " << ailments.stun << ", poisoned " << ailments.poisoned
         << ", image " << ailments.image << ", afraid " << ailments.afraid;
}

TEST(Spells, EachCureTakesItsOwnAilmentsAndLeavesTheRest) {
    constexpr Ailments ILL{200, 30, 30, 30, 30};
    const struct {
        int realm, spell;
        std::string_view name;
        Ailments after;
    } cases[] = {
        {REALM_LIFE, 1, "Cure Light Wounds", {190, 30, 30, 30, 30}},
        {REALM_LIFE, 6, "Cure Medium Wounds", {80, 30, 30, 30, 30}},
        {REALM_LIFE, 10, "Cure Critical Wounds", {0, 0, 0, 30, 30}},
        {REALM_LIFE, 14, "Healing", {0, 0, 0, 0, 30}},
        {REALM_LIFE, 22, "Holy Word", {0, 0, 0, 0, 0}},
        {REALM_LIFE, 24, "Heroism", {200, 30, 30, 30, 0}},
        {REALM_LIFE, 28, "Greater Healing", {0, 0, 0, 0, 30}},
        {REALM_NATURE, 7, "Magical Poultice", {0, 30, 0, 30, 30}},
        {REALM_NATURE, 23, "Herbal Healing", {0, 0, 0, 0, 30}},
    };
    SpellStage stage;
    for (const auto& [realm, spell, name, after] : cases) {
        stage.set_for(30, realm);
        ASSERT_EQ(spell_name(realm, spell), name);
        p_ptr->cut = ILL.cut;
        p_ptr->stun = ILL.stun;
        p_ptr->poisoned = ILL.poisoned;
        p_ptr->image = ILL.image;
        p_ptr->afraid = ILL.afraid;
        stage.cast(realm, spell);
        EXPECT_EQ((Ailments{p_ptr->cut, p_ptr->stun, p_ptr->poisoned, p_ptr->image, p_ptr->afraid}), after)
            << name << " cast on one with " << testing::PrintToString(ILL);
    }
}

// What a spell gives for a while comes on top of what is left of it.
TEST(Spells, WhatASpellGivesForAWhileAddsToWhatIsLeft) {
    constexpr int LEFT = 100;
    const struct {
        int realm, spell, level;
        std::string_view name;
        s16b player_type::*counter;
        int least, most;  // on top of what is left
    } cases[] = {
        {REALM_LIFE, 2, 20, "Bless", &player_type::blessed, 30, 30},
        {REALM_LIFE, 11, 20, "Sense Unseen", &player_type::tim_invis, 55, 55},
        {REALM_LIFE, 24, 20, "Heroism", &player_type::hero, 26, 50},
        {REALM_SORCERY, 15, 30, "Haste Self", &player_type::fast, 1, 30},
        {REALM_LIFE, 30, 40, "Divine Intervention", &player_type::fast, 1, 5},
        {REALM_NATURE, 6, 20, "Resist Environment", &player_type::oppose_fire, 21, 40},
        {REALM_NATURE, 18, 20, "Stone Skin", &player_type::shield, 31, 50},
    };
    SpellStage stage;
    for (const auto& [realm, spell, level, name, counter, least, most] : cases) {
        ASSERT_EQ(spell_name(realm, spell), name);
        Scene::reseed();
        for (int cast = 0; cast < 20; cast++) {
            stage.set_for(level, realm);
            p_ptr->*counter = LEFT;
            stage.cast(realm, spell);
            const int added = p_ptr->*counter - LEFT;
            if (added >= least && added <= most) continue;
            ADD_FAILURE() << name << " at level " << level << " on " << LEFT << " turns left added " << added
                          << ", not " << least << ".." << most;
            break;
        }
    }
}

// One angel in five and one demon in three comes in anger; the rest serve.
TEST(Spells, ASummonedAngelRebelsOneTimeInFiveAndADemonOneInThree) {
    const struct {
        int realm, spell;
        std::string_view name;
        TestRace race;
        double rebels;  // the share of the casts that bring rebels
        double slip;    // the nearest share that a slip would give
        std::string_view rebellion, service;
    } cases[] = {
        {REALM_LIFE,
         26,
         "Summon Angel",
         {.name = "Test angel", .symbol = 'A'},
         0.2,
         0.25,
         "You hear discord among the heavenly choir.",
         "You hear a heavenly choir singing joyously."},
        {REALM_CHAOS,
         23,
         "Summon Demon",
         {.name = "Test demon", .symbol = 'u', .flags3 = MON_F3_DEMON},
         1 / 3.0,
         0.25,
         "'NON SERVIAM! Wretch! I shall feast on thy mortal soul!'",
         "'What is thy bidding... Master?'"},
    };
    for (const auto& [realm, spell, name, race, rebels, slip, rebellion, service] : cases) {
        SpellStage stage;
        stage.forget_shipped_races();
        stage.add_race(race);
        ASSERT_EQ(spell_name(realm, spell), name);
        Scene::reseed();
        stage.set_for(30, realm);
        const int CASTS = trials_to_tell(rebels, slip);
        int rebellions = 0;
        for (int cast = 0; cast < CASTS; cast++) {
            stage.cast(realm, spell);
            std::vector<int> called;
            int hostile = 0;
            int pets = 0;
            for (const monster_type& monster : live_monsters()) {
                if (&monster == stage.foe) continue;
                (is_pet(monster) ? pets : hostile)++;
                called.push_back(monster_index(monster));
            }
            for (const int m_idx : called) delete_monster_idx(m_idx);
            ASSERT_TRUE(hostile == 0 || pets == 0) << name << ": both came at one casting";
            ASSERT_GT(hostile + pets, 0) << name << ": nobody came";
            ASSERT_TRUE(stage.heard(hostile ? rebellion : service))
                << name << " brought " << (hostile ? "rebels" : "servants") << " and said "
                << testing::PrintToString(stage.said);
            rebellions += hostile > 0;
        }
        EXPECT_TRUE(
            share_near(format("castings of %s that brought rebels", name), rebellions, CASTS, rebels));
    }
}

// Where nothing can come, only the call of animals says so.
TEST(Spells, ASummonsThatBringsNobodySaysSoOnlyForAnimals) {
    SpellStage stage;
    stage.forget_shipped_races();
    for (const auto& [realm, spell] : {std::pair{REALM_NATURE, 14}, {REALM_LIFE, 26}, {REALM_CHAOS, 23}}) {
        const std::vector<std::string> expected = realm == REALM_NATURE
                                                      ? std::vector<std::string>{"No animals arrive."}
                                                      : std::vector<std::string>{};
        Scene::reseed();
        for (int cast = 0; cast < 10; cast++) {
            stage.set_for(30, realm);
            stage.cast(realm, spell);
            EXPECT_EQ(m_cnt, 1) << "monsters on the level after " << spell_name(realm, spell)
                                << " with none to come";
            EXPECT_EQ(stage.said, expected) << spell_name(realm, spell) << " with none to come";
        }
    }
}

// With nothing cursed and no evil in sight.
TEST(Spells, ACurseLiftedOrEvilBanishedIsSaidOnlyWhenItHappens) {
    SpellStage stage;
    for (const auto& [spell, boast] :
         {std::pair{8, "glow surrounds you"}, {17, "glow surrounds you"}, {20, "banishes evil"}}) {
        stage.set_for(30, REALM_LIFE);
        inventory[INVEN_WIELD].ident &= ~IDENT_CURSED;
        stage.cast(REALM_LIFE, spell);
        EXPECT_FALSE(stage.heard(boast)) << spell_name(REALM_LIFE, spell) << " with nothing to do said "
                                         << testing::PrintToString(stage.said);
    }
}

TEST(Spells, ClairvoyanceLightsTheLevelButLendsATelepathNoSecondSight) {
    SpellStage stage;
    stage.set_for(30, REALM_SORCERY);
    stage.darken();
    inventory[INVEN_WIELD].art_flags3 |= OBJ_F3_TELEPATHY;
    stage.refresh();
    ASSERT_TRUE(p_ptr->telepathy);
    stage.cast(REALM_SORCERY, 27);
    EXPECT_EQ(p_ptr->tim_esp, 0) << "turns of telepathy given to a telepath";
    EXPECT_NE(cave[8][12].info & GRID_REMEMBERED, 0) << "the far side of the level, after clairvoyance";
}

// Holy Orb bursts with a radius of 2 below level 30 and of 3 from then on.
TEST(Spells, AnOrbWidensAtLevelThirty) {
    constexpr Grid BEHIND = {1, 7};  // three grids beyond the foe, where the orb bursts
    SpellStage stage;
    for (const auto& [level, reaches] : {std::pair{29, false}, {30, true}}) {
        stage.set_for(level, REALM_LIFE, MON_F3_EVIL);
        const monster_type& further = stage.add_monster(BEHIND, stage.foe_race);
        stage.cast(REALM_LIFE, 12);
        ASSERT_GT(stage.damage_done(), 0) << "the foe, by a holy orb at level " << level;
        EXPECT_EQ(further.hp < further.maxhp, reaches)
            << "one three grids beyond the foe, by a holy orb at level " << level;
    }
}

// Below a roll of the caster's level and 45 the demons tell what an item is, half the time in full; else
// one comes in anger, or, where none does, the magic runs wild.
TEST(Spells, ADemonicConsultationIdentifiesMostlyAtAHighLevel) {
    const int CASTS = trials_to_tell(0.47, 0.94 / 3);  // half of the identifications told from a third
    SpellStage stage;
    stage.forget_shipped_races();  // and so no demon ever comes
    int fully = 0;
    int plainly = 0;
    Scene::reseed();
    for (int cast = 0; cast < CASTS; cast++) {
        stage.set_for(50, REALM_CHAOS);
        inventory[INVEN_WIELD].ident |= IDENT_KNOWN;  // known, but not in full
        stage.cast(REALM_CHAOS, 19);
        fully += contains(stage.asked, "Identify which item?");
        plainly += stage.heard("You have nothing to identify.");
    }
    EXPECT_TRUE(share_near("consultations at level 50 that identified", fully + plainly, CASTS, 0.94));
    EXPECT_TRUE(share_near("consultations at level 50 that identified in full", fully, CASTS, 0.47));

    int wild = 0;
    int unanswered = 0;
    for (int cast = 0; cast < 30; cast++) {
        stage.set_for(1, REALM_CHAOS);
        inventory[INVEN_WIELD].ident |= IDENT_KNOWN;
        stage.cast(REALM_CHAOS, 19);
        if (!stage.heard("You were unable to contact Hell...")) continue;
        unanswered++;
        wild += stage.said.size() > 1 || player_grid() != ItemStage::START;
    }
    ASSERT_GT(unanswered, 5) << "unanswered consultations at level 1, of 30";
    EXPECT_GT(wild, 0) << "of " << unanswered << " unanswered consultations, those that let magic run wild";
}

TEST(Spells, AlterRealitySavesFirstWhenThePlayerAsksForIt) {
    SpellStage stage;
    stage.set_for(30, REALM_CHAOS);
    static bool saved;
    saved = false;
    autosave_hook = [] { saved = true; };
    autosave_l = true;
    stage.cast(REALM_CHAOS, 20);
    EXPECT_TRUE(saved) << "saved before reality was altered";
    EXPECT_THAT(stage.said, testing::ElementsAre("The world changes!", "Autosaving the game..."));
    EXPECT_TRUE(new_level_flag);
}

// A whirlwind strikes each neighbour that the caster sees, and those unseen that stand in the open.
TEST(Spells, AWhirlwindStrikesEachNeighbourSeenOrInTheOpen) {
    const struct {
        Grid step;
        bool invisible, in_rock, struck;
        std::string_view neighbour;
    } cases[] = {
        {{-1, 1}, false, false, true, "a seen one to the north-east"},
        {{1, -1}, true, false, true, "an unseen one in the open"},
        {{1, 1}, true, true, false, "an unseen one in rock"},
        {{-1, -1}, false, true, true, "a seen one in rock"},
    };
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_HIGH_MAGE, 30, REALM_NATURE);
    scene.make_sturdy();
    std::vector<const monster_type*> neighbours;
    for (const auto& row : cases) {
        const Grid grid = player_grid() + row.step;
        neighbours.push_back(
            &scene.add_monster(grid, {.hit_points = 30000, .flags2 = row.invisible ? MON_F2_INVISIBLE : 0U}));
        if (row.in_rock) cave_at(grid).feat = TERRAIN_GRANITE;
    }
    scene.refresh();
    for (int spin = 0; spin < 10; spin++) spell_of(REALM_NATURE, 26).effect.run();
    for (size_t i = 0; i < std::size(cases); i++) {
        ASSERT_EQ(neighbours[i]->ml != 0, !cases[i].invisible) << cases[i].neighbour << " is seen";
        EXPECT_EQ(neighbours[i]->hp < neighbours[i]->maxhp, cases[i].struck)
            << cases[i].neighbour << ", struck in 10 whirlwinds";
    }
}

// A meteor falls on a grid in view no further than 5 from the caster, and bursts 2 grids wide.
TEST(Spells, MeteorsFallOnlyInViewAndWithinFiveGrids) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_HIGH_MAGE, 30, REALM_CHAOS);
    const Grid player = player_grid();
    // Out of view, in a cell of rock two grids thick four grids to the west.
    for (int y = -2; y <= 2; y++) {
        for (int x = -6; x <= -2; x++) cave_at(player + Grid{y, x}).feat = TERRAIN_GRANITE;
    }
    cave_at(player + Grid{0, -4}).feat = TERRAIN_FLOOR;
    const monster_type& walled_in = scene.add_monster(player + Grid{0, -4}, {.hit_points = 30000});
    // In view, 9 grids away, where no meteor that falls within 5 grids can reach.
    const monster_type& far_off = scene.add_monster(player + Grid{6, 6}, {.hit_points = 30000});
    const monster_type& near = scene.add_monster(player + Grid{2, 2}, {.hit_points = 30000});
    scene.refresh();
    scene.reseed();
    for (int swarm = 0; swarm < 40; swarm++) spell_of(REALM_CHAOS, 25).effect.run();
    ASSERT_LT(near.hp, near.maxhp) << "a monster 3 grids away, struck by 40 swarms";
    EXPECT_EQ(walled_in.hp, walled_in.maxhp) << "a monster out of view, struck by 40 swarms";
    EXPECT_EQ(far_off.hp, far_off.maxhp) << "a monster 9 grids away, struck by 40 swarms";
}

TEST(Spells, EnchantWeaponRaisesBothItsBonusesAndEnchantArmourItsArmour) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_HIGH_MAGE, 30, REALM_SORCERY);
    scene.give(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    for (int cast = 0; cast < 5; cast++) {
        scene.type("a");
        spell_of(REALM_SORCERY, 28).effect.run();
    }
    EXPECT_GT(inventory[0].to_h, 0) << "to-hit of a dagger after 5 enchantments of weapons";
    EXPECT_GT(inventory[0].to_d, 0) << "to-dam of a dagger after 5 enchantments of weapons";

    inventory[0] = Scene::make(TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE);
    for (int cast = 0; cast < 5; cast++) {
        scene.type("a");
        spell_of(REALM_SORCERY, 29).effect.run();
    }
    EXPECT_GT(inventory[0].to_a, 0) << "armour of a robe after 5 enchantments of armour";
}

// Holy fire of 777 next to the caster, a dispelling of 5 a level, a stun of all in sight, healing of 300
// and angels to serve.
TEST(Spells, DivineInterventionSmitesHealsAndCallsAngels) {
    constexpr int LEVEL = 40;
    SpellStage stage;
    stage.forget_shipped_races();
    stage.add_race({.name = "Test angel", .symbol = 'A'});
    stage.set_for(LEVEL, REALM_LIFE, MON_F3_EVIL);
    const monster_type& beside = stage.add_monster({1, 2}, {.hit_points = 30000, .flags3 = MON_F3_EVIL});
    Scene::reseed();
    stage.cast(REALM_LIFE, 30);
    EXPECT_EQ(stage.damage_done(), 5 * LEVEL) << "the damage to a foe 3 grids away";
    EXPECT_GE(beside.maxhp - beside.hp, 777 + 5 * LEVEL) << "the damage to a foe next to the caster";
    EXPECT_GT(stage.foe->stunned, 0) << "the stun of a foe 3 grids away";
    EXPECT_EQ(p_ptr->chp, 4300) << "hit points, from 4000";
    int angels = 0;
    for (const monster_type& monster : live_monsters())
        angels += is_pet(monster) && race_of(monster).d_char == 'A';
    EXPECT_GT(angels, 0) << "angels come to serve";
}

// Beside the blast and the stun, every foe in sight is slowed, confused, frightened and held still.
TEST(Spells, DivineInterventionSlowsConfusesFrightensAndHoldsAllInSight) {
    SpellStage stage;
    stage.forget_shipped_races();
    stage.add_race({.name = "Test angel", .symbol = 'A'});
    stage.set_for(40, REALM_LIFE, MON_F3_EVIL);
    const int speed = stage.foe->mspeed;
    Scene::reseed();
    stage.cast(REALM_LIFE, 30);
    EXPECT_LT(stage.foe->mspeed, speed) << "the speed of a foe 3 grids away, from " << speed;
    EXPECT_GT(stage.foe->confused, 0) << "the confusion of a foe 3 grids away";
    EXPECT_GT(stage.foe->monfear, 0) << "the fear of a foe 3 grids away";
    EXPECT_GT(stage.foe->csleep, 0) << "the stasis of a foe 3 grids away";
    EXPECT_TRUE(stage.heard("is suspended!")) << "the stasis is told";
}

// A demon who answers in anger names the caster's patron, with a capital.
TEST(Spells, AnAngryDemonOfAConsultationSpeaksForThePatron) {
    SpellStage stage;
    stage.forget_shipped_races();
    stage.add_race({.name = "Test demon", .symbol = 'u', .flags3 = MON_F3_DEMON});
    Scene::reseed();
    int angered = 0;
    for (int cast = 0; cast < 20; cast++) {
        stage.set_for(1, REALM_CHAOS);
        p_ptr->chaos_patron = 3;
        stage.cast(REALM_CHAOS, 19);
        if (m_cnt == 1) continue;
        angered++;
        std::string patron{chaos_patrons[3]};
        patron[0] = static_cast<char>(std::toupper(patron[0]));
        EXPECT_THAT(stage.said, Contains(patron + " says, 'You shall pay for annoying me!'"));
    }
    EXPECT_GT(angered, 0) << "consultations at level 1, of 20, that brought a demon";
}
}  // namespace
}  // namespace tolvern
