#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "base/format.hpp"
#include "model/grid.hpp"
#include "model/magic.hpp"
#include "model/mutations.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "play/magic/casting.hpp"
#include "play/magic/spell_lists.hpp"
#include "support/outfit.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A gifted caster with one book of the first realm, at 'a'.
class Study : public Scene {
public:
    Study(int player_class, int level, int realm, int volume = 0, int realm2 = REALM_NONE) {
        become(RACE_HUMAN, player_class, level, realm, realm2);
        set_all_stats(118);
        give(make(realm_book_tval(realm), volume));
        p_ptr->csp = p_ptr->msp;
        messages();
    }

    // An albino's chance of failure can fall below nothing.
    static void never_fail() { add_mutation(MUTA4_ALBINO); }

    void know(std::initializer_list<int> spells) {
        int entry = 0;
        for (const int spell : spells) {
            spell_learned1 |= 1U << spell;
            spell_order[entry++] = spell;
        }
        refresh();
        messages();
    }
};

TEST(Studying, AMageChoosesAndTheSecondRealmIsKeptApart) {
    Study scene{CLASS_MAGE, 5, REALM_SORCERY, 0, REALM_CHAOS};
    scene.give(Scene::make(realm_book_tval(REALM_CHAOS), 0));
    const int allowed = p_ptr->new_spells;

    EXPECT_EQ(scene.press("Gah\x1b"), 0);
    EXPECT_THAT(scene.messages(), testing::IsSupersetOf<std::vector<std::string>>(
                                      {"You can learn " + std::to_string(allowed) + " new spells.",
                                       "You may not study that spell."}));

    EXPECT_EQ(scene.press("GabGba"), 200);
    EXPECT_THAT(scene.messages(), testing::IsSupersetOf<std::vector<std::string>>(
                                      {"You have learned the spell of Magic Missile.",
                                       "You can learn " + std::to_string(allowed - 1) + " more spells."}));
    EXPECT_EQ(spell_learned1, 0b10U);
    EXPECT_EQ(spell_learned2, 0b1U);
    EXPECT_THAT((std::array<int, 3>{spell_order[0], spell_order[1], spell_order[2]}),
                ElementsAre(1, 32, SPELL_ORDER_EMPTY));
    EXPECT_EQ(p_ptr->new_spells, allowed - 2);
}

TEST(Studying, APriestIsGrantedAnyPrayerWithinReach) {
    Study scene{CLASS_PRIEST, 1, REALM_LIFE};
    std::set<u32b> granted;
    for (int trial = 0; trial < 30; trial++) {
        scene.become(RACE_HUMAN, CLASS_PRIEST, 1, REALM_LIFE);
        scene.press("Ga");
        granted.insert(spell_learned1);
    }
    EXPECT_THAT(granted, ElementsAre(1, 2, 4));
}

TEST(Studying, ABookWithNothingToLearnCostsNoTurn) {
    Study scene{CLASS_PRIEST, 1, REALM_LIFE, 1};
    EXPECT_EQ(scene.press("Ga"), 0);
    inventory[0].sval = 4;  // A volume that no realm has.
    EXPECT_EQ(scene.press("Ga"), 0);
    EXPECT_EQ(scene.messages().back(), "You cannot learn any prayers in that book.");
}

TEST(Browsing, ShowsHowWellEachSpellIsKnown) {
    Study scene{CLASS_ROGUE, 50, REALM_DEATH, 1};
    scene.know({8, 9});
    spell_worked1 = 1U << 8;
    spell_forgotten1 = 1U << 10;
    print_spells(SpellBook{inventory[0]}, 1, 0);
    EXPECT_THAT(scene.row(2), testing::ContainsRegex("a\\) Infernal Orb +[0-9]+ +14 +5% dam 100"));
    EXPECT_THAT(scene.row(3), HasSubstr(" untried"));
    EXPECT_THAT(scene.row(4), HasSubstr(" forgotten"));
    EXPECT_THAT(scene.row(5), HasSubstr(" unknown"));
    EXPECT_THAT(scene.row(8), HasSubstr("g) (illegible)"));
}

TEST(Browsing, TheSubWindowsListOnlyTheCharactersOwnRealms) {
    Study scene{CLASS_MAGE, 1, REALM_SORCERY, 0, REALM_CHAOS};
    display_spell_list();
    EXPECT_THAT(scene.row(9), HasSubstr("b/b) Magic Mapping         b/b) Polymorph Other"));
    display_koff(Scene::make(realm_book_tval(REALM_CHAOS), 0).k_idx);
    EXPECT_THAT(scene.row(3), HasSubstr("Magic Missile"));
    display_koff(Scene::make(realm_book_tval(REALM_DEATH), 0).k_idx);
    EXPECT_THAT(scene.screen(), Not(HasSubstr("Mana")));
}

// A store's entrance is lit enough to browse by, though not to study or cast; blindness stops all three.
TEST(Browsing, AStoreEntranceLendsLightToBrowsingAloneAndBlindnessStopsAll) {
    const struct {
        const char* keys;
        bool blind;  // or else in the dark
        bool sees;
    } cases[] = {
        {"ba\x1b", false, true}, {"Ga\x1b", false, false}, {"ma\x1b", false, false},
        {"ba\x1b", true, false}, {"Ga\x1b", true, false},  {"ma\x1b", true, false},
    };
    for (const auto& [keys, blind, sees] : cases) {
        Study scene{CLASS_MAGE, 5, REALM_SORCERY};
        scene.know({0});
        cave[py][px].feat = TERRAIN_STORE_ENTRANCE_FIRST;
        if (blind) {
            p_ptr->blind = 5;
        } else {
            scene.darken();
        }
        scene.press(keys);
        EXPECT_EQ(!std::ranges::count(scene.messages(), "You cannot see!"), sees)
            << "'" << keys[0] << "' on a store entrance " << (blind ? "while blind" : "in the dark");
    }
}

TEST(Casting, TheFirstSuccessAloneEarnsExperienceAndACancelIsFree) {
    Study scene{CLASS_HIGH_MAGE, 30, REALM_CHAOS};
    Study::never_fail();
    scene.know({5});
    const monster_type& foe = scene.add_monster({10, 34}, {.hit_points = 5000});
    const player_type before = *p_ptr;

    EXPECT_EQ(scene.press("maf\x1b"), 0);
    EXPECT_EQ(p_ptr->csp, before.csp);
    EXPECT_EQ(spell_worked1, 0U);

    EXPECT_EQ(scene.press("maf6"), 100);
    const int after_one = foe.hp;
    EXPECT_LT(after_one, 5000);
    EXPECT_EQ(scene.press("n"), 100);
    EXPECT_LT(foe.hp, after_one);
    EXPECT_EQ(p_ptr->csp, before.csp - 2 * 6);
    EXPECT_EQ(p_ptr->exp, before.exp + 7 * 6);
}

TEST(Casting, ADimensionDoorWithNoDestinationIsFree) {
    Study scene{CLASS_HIGH_MAGE, 50, REALM_SORCERY, 2};
    Study::never_fail();
    scene.know({17});
    EXPECT_EQ(scene.press("mab\x1b"), 0);
    EXPECT_EQ(p_ptr->csp, p_ptr->msp) << "mana after the gate was opened onto nowhere";
}

TEST(Casting, ThornsAreSpentEvenUnaimed) {
    Study scene{CLASS_HIGH_MAGE, 50, REALM_NATURE, 3};
    Study::never_fail();
    scene.know({24});
    EXPECT_EQ(scene.press("maa\x1b"), 100);
    EXPECT_EQ(p_ptr->csp, p_ptr->msp - 13);
}

// A repeat casts the spell cast last without asking, as long as the book in its place holds it and the
// caster still knows it; otherwise it asks for a spell again.
TEST(Casting, ARepeatAsksAgainOnceTheSpellIsForgottenOrItsBookIsGone) {
    const struct {
        std::string_view what;
        void (*prepare)();
        bool asks;
    } cases[] = {
        {"the same book and spell", [] {}, false},
        {"another book of the realm in its place",
         [] { inventory[0] = Scene::make(realm_book_tval(REALM_SORCERY), 1); }, true},
        {"the spell forgotten", [] { spell_forgotten1 = 1U << 2; }, true},
    };
    for (const auto& [what, prepare, asks] : cases) {
        SCOPED_TRACE(what);
        Study scene{CLASS_HIGH_MAGE, 50, REALM_SORCERY};
        Study::never_fail();
        scene.know({1, 2, 9});  // the second book holds the last
        ASSERT_EQ(scene.press("mac"), 100) << "the first phase door";
        prepare();
        scene.terminal.waits.clear();
        const int mana = p_ptr->csp;
        EXPECT_EQ(scene.press("n\x1b"), asks ? 0 : 100) << "the energy of the repeat";
        EXPECT_EQ(p_ptr->csp < mana, !asks) << "whether the repeat spent mana";
        EXPECT_EQ(bool{scene.terminal.has_shown("Cast which spell?")}, asks)
            << "whether it asked for a spell";
    }
}

TEST(Casting, OverdrawingAsksFirstAndThenKnocksTheCasterOut) {
    Study scene{CLASS_HIGH_MAGE, 50, REALM_SORCERY, 1};
    scene.know({9});
    p_ptr->csp = 2;
    EXPECT_EQ(scene.press("mabn"), 0);
    EXPECT_EQ(scene.press("maby"), 100);
    EXPECT_THAT(scene.messages(), Contains("You faint from the effort!"));
    EXPECT_EQ(p_ptr->csp, 0);
    EXPECT_THAT(p_ptr->paralyzed, testing::AllOf(testing::Ge(1), testing::Le(16)));
}

// The shortfall knocks the caster out for 1 to 5 turns a point of mana and one more, and takes all the
// mana, its fraction too.
TEST(Casting, FaintingTakesEveryScrapOfManaAndLastsUpToFiveTurnsAPointShortAndOneMore) {
    Study scene{CLASS_HIGH_MAGE, 50, REALM_SORCERY};
    Study::never_fail();
    scene.make_sturdy();
    scene.know({1});
    scene.reseed();
    std::set<int> faints;
    for (int trial = 0; trial < 40; trial++) {
        p_ptr->csp = spell_terms(1, REALM_SORCERY).smana - 1;
        p_ptr->csp_frac = 40000;
        p_ptr->paralyzed = 0;
        scene.press("maby");
        faints.insert(p_ptr->paralyzed);
        ASSERT_EQ(p_ptr->csp_frac, 0) << "the fraction of mana left after a faint";
    }
    EXPECT_THAT(faints, ElementsAre(1, 2, 3, 4, 5, 6))
        << "turns out cold, in 40 faints a point of mana short";
}

TEST(Casting, DecliningToOverdrawCastsNothing) {
    Study scene{CLASS_HIGH_MAGE, 50, REALM_SORCERY};
    Study::never_fail();
    scene.know({2});
    p_ptr->csp = 0;
    const Grid start = player_grid();
    EXPECT_EQ(scene.press("macn"), 0) << "the turn spent after the caster declined to overdraw";
    EXPECT_TRUE(player_grid() == start) << "a phase door cast on no mana after the caster said no";
}

TEST(Casting, AGreatSpellOfChaosOrDeathIsDangerousToFail) {
    for (const auto& [realm, mishap] :
         {std::pair{REALM_CHAOS, "You produce a chaotic effect!"}, {REALM_DEATH, "It hurts!"}}) {
        Study scene{CLASS_HIGH_MAGE, 50, realm, 2};
        scene.terminal.key_source = [] { return "\x1b"; };
        flush_failure = false;
        scene.make_sturdy();
        scene.know({22});
        std::vector<std::string> said;
        for (int trial = 0; trial < 40 && !std::ranges::count(said, mishap); trial++) {
            p_ptr->csp = p_ptr->paralyzed = 0;
            scene.press("magy");
            said = scene.messages();
        }
        EXPECT_THAT(said, Contains("You failed to get the spell off!"));
        EXPECT_THAT(said, Contains(mishap));
    }
}

// The first spell of a book stands at 0, and no roll of 1 to 100 falls below it.
TEST(Casting, TheFirstSpellOfChaosOrDeathFailsHarmlessly) {
    for (const auto& [realm, mishap] :
         {std::pair{REALM_CHAOS, "You produce a chaotic effect!"}, {REALM_DEATH, "It hurts!"}}) {
        Study scene{CLASS_HIGH_MAGE, 50, realm};
        scene.terminal.key_source = [] { return "\x1b"; };
        flush_failure = false;
        scene.make_sturdy();
        scene.know({0});
        scene.reseed();
        int failures = 0;
        int mishaps = 0;
        for (int trial = 0; trial < 30; trial++) {
            p_ptr->csp = 50;
            p_ptr->paralyzed = 0;
            p_ptr->stun = STUN_LIGHT + 10;  // a heavy stun and a rage make half the casts fail
            p_ptr->shero = 5;
            scene.press("maa");
            const auto said = scene.messages();
            failures += std::ranges::count(said, "You failed to get the spell off!");
            mishaps += std::ranges::count(said, mishap);
        }
        EXPECT_GE(failures, 5) << realm_names[realm];
        EXPECT_EQ(mishaps, 0) << realm_names[realm] << ", of " << failures << " failures of its first spell";
    }
}

// What the failures of one spell let loose, each from the same caster, healed and with his experience
// made up again.
struct Mishaps {
    int failures = 0;
    int chaotic = 0;       // wild magic
    int wild = 0;          // wild magic that did more than move the caster or light or darken his room
    int hurt = 0;          // wounds
    int shaken = 0;        // blows to the mind
    int both = 0;          // failures that did both of those
    int drained = 0;       // failures that took experience
    int wounds = 0;        // hit points lost to all the wounds
    std::set<s32b> taken;  // the experience that each drain took

    int harmful() const { return chaotic + hurt + shaken - both; }
};

// Fails the spell until what `counts` reaches `enough`.
Mishaps fail_until(Study& scene, int realm, int spell, const std::function<int(const Mishaps&)>& counts,
                   int enough) {
    const SpellBook book{Scene::make(realm_book_tval(realm), spell / SPELLS_PER_BOOK)};
    const Grid home = player_grid();
    const s32b experience = p_ptr->exp + 10000;  // more than a drain takes, so that no level is lost
    Mishaps seen;
    Study::reseed();
    while (counts(seen) < enough) {
        scene.move_player_to(home);
        p_ptr->chp = p_ptr->mhp;
        p_ptr->exp = experience;
        scene.messages();
        miscast(spell, book);
        const auto said = scene.messages();
        const auto says = [&](std::string_view line) { return std::ranges::count(said, line) > 0; };
        const bool chaotic = says("You produce a chaotic effect!");
        const bool hurt = says("It hurts!");
        const bool shaken = std::ranges::any_of(
            said, [](const std::string& line) { return line.starts_with("Your sanity is shaken"); });
        ++seen.failures;
        seen.chaotic += chaotic;
        seen.wild += chaotic && player_grid() == home && !says("Darkness surrounds you.") &&
                     !says("You are surrounded by a white light.");
        seen.hurt += hurt;
        seen.shaken += shaken;
        seen.both += hurt && shaken;
        if (hurt) seen.wounds += p_ptr->mhp - p_ptr->chp;
        if (p_ptr->exp < experience) {
            ++seen.drained;
            seen.taken.insert(experience - p_ptr->exp);
        }
    }
    return seen;
}

// Telling a share of nothing from a tenth.
const int TO_TELL_NEVER = trials_to_tell(0, 0.1);

// A failure does harm when a die of a hundred falls below the spell's number, so never for the first two
// spells of a realm; and the wild magic of a great spell of Chaos is as wild as the spell is great.
TEST(Casting, AFailureDoesHarmOnlyWhenADieOfAHundredFallsBelowTheSpellsNumber) {
    for (const int realm : {REALM_CHAOS, REALM_DEATH}) {
        Study scene{CLASS_HIGH_MAGE, 50, realm};
        scene.make_sturdy();
        const int failures = trials_to_tell(0, 0.01);
        const Mishaps seen = fail_until(scene, realm, 1, &Mishaps::failures, failures);
        EXPECT_TRUE(share_near(format("failures of the second %s spell that did harm", realm_names[realm]),
                               seen.harmful(), failures, 0));
    }
    Study scene{CLASS_HIGH_MAGE, 50, REALM_CHAOS};
    scene.make_sturdy();
    const Mishaps seen = fail_until(scene, REALM_CHAOS, 31, &Mishaps::chaotic, 20);
    EXPECT_GT(seen.wild, 0) << "of 20 wild magics of the last spell of Chaos, those that did more than "
                               "move the caster or light or darken his room";
}

// Half the harm that the last book of Death does falls on the mind, the rest wounds; the other books
// only wound.
TEST(Casting, AFailedSpellOfTheLastBookOfDeathShakesTheMindHalfTheTime) {
    Study scene{CLASS_HIGH_MAGE, 50, REALM_DEATH};
    scene.make_sturdy();
    for (const auto& [spell, shaken] : {std::pair{31, 0.5}, {23, 0.0}}) {
        const int enough = shaken > 0 ? trials_to_tell(shaken, 1.0 / 3) : TO_TELL_NEVER;
        const Mishaps seen = fail_until(scene, REALM_DEATH, spell, &Mishaps::harmful, enough);
        EXPECT_EQ(seen.both, 0) << "failures of spell " << spell << " that both shook the mind and wounded";
        EXPECT_TRUE(share_near(format("harmful failures of Death spell %d that shook the mind", spell),
                               seen.shaken, seen.harmful(), shaken));
    }
}

// A wound takes a die of six for each book up to the spell's own, and one in six wounds of the last two
// books also takes 250 points of experience for each of the spell's number.
TEST(Casting, AFailedSpellOfDeathWoundsByItsBookAndAGreatOneMayTakeExperience) {
    const struct {
        int spell;
        int dice;
        double drains;  // of the wounds
    } cases[] = {
        {7, 1, 0},
        {15, 2, 0},
        {16, 3, 1.0 / 6},
    };
    Study scene{CLASS_HIGH_MAGE, 50, REALM_DEATH};
    scene.make_sturdy();
    for (const auto& [spell, dice, drains] : cases) {
        const int enough = drains > 0 ? trials_to_tell(drains, 1.0 / 3) : TO_TELL_NEVER;
        const Mishaps seen = fail_until(scene, REALM_DEATH, spell, &Mishaps::hurt, enough);
        EXPECT_TRUE(mean_near(format("hit points that a wound of Death spell %d took", spell), seen.wounds,
                              seen.hurt, 3.5 * dice, std::sqrt(dice * 35 / 12.0)));
        EXPECT_TRUE(share_near(format("wounds of Death spell %d that took experience", spell), seen.drained,
                               seen.hurt, drains));
        EXPECT_THAT(seen.taken, testing::Each(spell * 250))
            << "the experience that Death spell " << spell << " took";
    }
}

TEST(NatureAwareness, SensesElementalsFromLevelTwentyOn) {
    for (const auto& [level, senses] : {std::pair{19, false}, {20, true}}) {
        Study scene{CLASS_HIGH_MAGE, level, REALM_NATURE, 1};
        Study::never_fail();
        scene.know({10});
        scene.add_monster({5, 50}, {.flags3 = MON_F3_ELEMENTAL});
        scene.press("mac");
        const auto said = scene.messages();
        EXPECT_EQ(
            std::ranges::any_of(
                said, [](const std::string& line) { return line.find("elementals") != std::string::npos; }),
            senses)
            << "at level " << level << ": " << testing::PrintToString(said);
    }
}

// A Mage beams as often as his level, a High-Mage 20 points more, and every other class half as often.
// Magic Missile takes 10 from that.
TEST(Casting, ABoltBecomesABeamAsOftenAsTheCastersClassAndLevelSay) {
    // Each told from the chance that another class's rule would give.
    const struct {
        int player_class, level, beams_per_cent, slip_per_cent;
        std::string_view caster;
    } cases[] = {
        {CLASS_HIGH_MAGE, 30, 40, 20, "a High-Mage of level 30"},
        {CLASS_MAGE, 30, 20, 5, "a Mage of level 30"},
        {CLASS_CHAOS_WARRIOR, 40, 10, 30, "a Chaos-Warrior of level 40"},
    };
    for (const auto& [player_class, level, beams_per_cent, slip_per_cent, caster] : cases) {
        Study scene{player_class, level, REALM_CHAOS};
        Study::never_fail();
        scene.know({0});
        // Two in a row: a bolt stops at the first, a beam goes on to the second.
        monster_type& first = scene.add_monster({10, 32}, {.hit_points = 30000});
        monster_type& second = scene.add_monster({10, 34}, {.hit_points = 30000});
        scene.reseed();
        const int CASTS = trials_to_tell(beams_per_cent / 100.0, slip_per_cent / 100.0);
        int hits = 0;
        int beams = 0;
        for (int cast = 0; cast < CASTS; cast++) {
            p_ptr->csp = p_ptr->msp;
            first.hp = first.maxhp;
            second.hp = second.maxhp;
            scene.press("maa6");
            hits += first.hp < first.maxhp;
            beams += second.hp < second.maxhp;
        }
        scene.messages();
        EXPECT_EQ(hits, CASTS) << caster;
        EXPECT_TRUE(share_near(format("magic missiles that %s sent on as beams", caster), beams, CASTS,
                               beams_per_cent / 100.0));
    }
}

TEST(Casting, NeedsMagicSightAndAClearHead) {
    Study scene{CLASS_MAGE, 5, REALM_SORCERY};
    scene.press("ma");
    p_ptr->confused = 5;
    scene.press("m");
    scene.darken();
    scene.press("b");
    scene.become(RACE_HUMAN, CLASS_WARRIOR);
    EXPECT_EQ(scene.press("m"), 0);
    EXPECT_THAT(scene.messages(),
                testing::IsSupersetOf({"You don't know any spells in that book.", "You are too confused!",
                                       "You cannot see!", "You cannot cast spells!"}));
}

}  // namespace
}  // namespace tolvern
