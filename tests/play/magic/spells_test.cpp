/*
 * Casts each numbered spell of a realm at caster levels 12 and 50 and checks that it does what its
 * table row promises. A row ties spell names to a Check, run on the stage after the cast, and to
 * flags the foe needs beforehand. Where a row gives no check, or a spell has no row, the cast is
 * held to the figure in the spell's own information, unless its name is among the unchecked. After
 * each cast the world must also be free of faults. A separate test counts the spells each class
 * can learn in each realm.
 */
#include "play/magic/spells.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>

#include "base/scoped.hpp"
#include "base/text.hpp"
#include "data/allocation_tables.hpp"
#include "model/monster.hpp"
#include "model/mutations.hpp"
#include "model/options.hpp"
#include "rules/hooks.hpp"
#include "support/spell_stage.hpp"
#include "support/world_check.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

// What a spell promises, as a check of the stage once it is cast: the caster was told, or asked, a
// text, or something came true of the world.
using Check = std::function<bool(const SpellStage&)>;

// The closure copies the view but not the characters behind it, so the text must outlive the
// check. The string literals in the table do.
Check hears(std::string_view text) {
    return [=](const SpellStage& stage) { return stage.heard(text); };
}

Check comes_true(bool (*condition)()) {
    return [=](const SpellStage&) { return condition(); };
}

Check makes(Grid grid, int feat) {
    return [=](const SpellStage&) { return cave[grid.y][grid.x].feat == feat; };
}

// Between `least` and `most`, each with `per_level` times the caster's level added.
Check lasts(s16b player_type::*counter, int least, int most, int least_per_level = 0,
            int most_per_level = 0) {
    // The level is read when the check runs, not when the table is built, so one row serves both
    // levels. Sense Unseen, with 25, 25, 1 and 2, must last 37 to 49 at level 12 and 75 to 125 at
    // level 50.
    return [=](const SpellStage&) {
        return p_ptr->*counter >= least + least_per_level * p_ptr->lev &&
               p_ptr->*counter <= most + most_per_level * p_ptr->lev;
    };
}

Check hurts_by(int least, int most) {
    return
        [=](const SpellStage& stage) { return stage.damage_done() >= least && stage.damage_done() <= most; };
}

// From three grids away, a ball around the caster does a quarter of its damage.
Check singes(int base, int per_level) {
    // Adding 3 before dividing by 4 rounds the quarter up. Sonic Boom at level 12 has 65 + 12 =
    // 77, and (77 + 3) / 4 gives 20 where plain division would give 19.
    return [=](const SpellStage& stage) {
        return stage.damage_done() == (base + per_level * p_ptr->lev + 3) / 4;
    };
}

Check both(Check first, Check second) {
    return [=](const SpellStage& stage) { return first(stage) && second(stage); };
}

// On a level that was dark and forgotten, the stairs and a wall beside the floor are known.
bool is_mapped(const SpellStage&) {
    // This proves something only if the grids were forgotten before the cast. The test darkens the
    // stage by name for the two spells that use this check, so another spell given it needs its
    // name added there too.
    return (cave[8][12].info & GRID_REMEMBERED) && (cave[1][12].info & GRID_REMEMBERED);
}

// The open ground around the caster, floor but for a few grids, is broken up beyond the first few steps.
bool quakes(const SpellStage&) {
    int broken = 0;
    for (int y = 1; y <= 10; y++) {
        for (int x = 5; x <= 10; x++) broken += cave[y][x].feat != TERRAIN_FLOOR;
    }
    // Of the 60 grids counted a few are not floor even before the cast, so 7 is the least that
    // shows a quake.
    return broken > 6;
}

// Nature's Wrath ends in a burst that turns the rock around the caster to dust, out to the caster's
// level / 12 + 1.
bool clears_around(const SpellStage&) {
    // Integer division gives a radius of 2 at level 12 (12 / 12 + 1) and 5 at level 50 (4 + 1).
    const int radius = p_ptr->lev / 12 + 1;
    for (int y = py - radius; y <= py + radius; y++) {
        for (int x = px - radius; x <= px + radius; x++) {
            // The loops walk a square and distance cuts it to the round burst, so rock left in the
            // corners is no failure. in_bounds comes first so that no grid off the map is read.
            if (in_bounds(y, x) && distance(y, x, py, px) <= radius && !is_floor_like_grid(y, x))
                return false;
        }
    }
    return true;
}

bool is_aimed_light(const SpellStage& stage) {
    return stage.heard("light appears.") && stage.damage_done() >= 6 && stage.damage_done() <= 48;
}

// The foe's will can turn a death ray aside. One that lands does 200 a level of the caster, which at the
// greatest level is more than the foe has.
bool is_death_ray(const SpellStage& stage) {
    // At level 12 this is 200 * 12 = 2400, or the foe's hit points if it has fewer, as the damage
    // counted cannot exceed what it had to lose.
    const int landed = std::min(200 * p_ptr->lev, ItemStage::FOE_HIT_POINTS);
    return stage.damage_done() == (stage.heard("resists!") ? 0 : landed);
}

// It does `per_level` times the caster's level, and the foe flees.
Check dispels_and_frightens(int per_level) {
    return [=](const SpellStage& stage) {
        return stage.damage_done() == per_level * p_ptr->lev && stage.heard(" flees in terror!");
    };
}

// Some summonses rebel, and a weak caster's may go unanswered.
bool is_a_summons(const SpellStage& stage) {
    // The foe itself is one monster, so a count above 1 means something came. The last term passes
    // a caster below the greatest level whatever happened; such a cast is held only to not being
    // abandoned and to leaving the world sound.
    return m_cnt > 1 || stage.heard("Nobody answers") || p_ptr->lev < PLAYER_LEVEL_MAX;
}

struct Promise {
    std::vector<std::string_view> spells;
    Check check{};  // without one, the figure in the spell's information must come true
    // Handed to set_for before the cast, since a spell that works only on undead or animals needs
    // such a foe to show anything. Zero asks for no flags.
    u32b foe_flags3 = 0;
};

// The first row holding a name wins, so a spell belongs in one row only. A row whose check is {}
// is there for its flags: Dispel Evil is still held to its figure, but needs a foe with
// MON_F3_EVIL.
const std::vector<Promise> promises = {
    {{"Exorcise Demons"}, {}, MON_F3_DEMON},
    {{"Destroy Undead"}, {}, MON_F3_UNDEAD},
    {{"Punish Undead"}, dispels_and_frightens(5), MON_F3_UNDEAD},
    {{"Evocation"}, dispels_and_frightens(4)},
    {{"Dispel Evil"}, {}, MON_F3_EVIL},
    {{"Pesticide"}, {}, MON_F3_ANIMAL},
    {{"Detect Evil"}, hears("evil creatures"), MON_F3_EVIL},
    {{"Animal Detection"}, hears("presence of animals"), MON_F3_ANIMAL},
    {{"Nature Awareness"}, both(hears("presence of animals"), is_mapped), MON_F3_ANIMAL},
    {{"Detect Unlife"}, hears("You sense"), MON_F3_UNDEAD},
    {{"Detect Monsters"}, hears("presence of monsters")},
    {{"Detect Enchantment"}, hears("magic objects")},
    {{"Magic Mapping"}, is_mapped},
    {{"Detect Minds"}, hears("mental energy")},
    {{"Detect Doors/Traps", "Detection", "Trump Divination"}, hears("presence of stairs")},
    {{"Detect Objects/Treasure"}, hears("buried treasure")},
    {{"Call Light", "Light Area", "Daylight", "Flash of Light"}, hears("white light")},
    {{"Ray of Sunlight", "Ray of Light"}, is_aimed_light, MON_F3_HURT_LITE},
    {{"Satisfy Hunger", "Foraging"}, comes_true([] { return p_ptr->food == FOOD_GORGED - 1; })},
    {{"Remove Curse", "Dispel Curse"}, hears("blue glow")},
    {{"Restoration"},
     comes_true([] { return p_ptr->stat_cur == p_ptr->stat_max && p_ptr->exp == p_ptr->max_exp; })},
    {{"Restore Life"}, comes_true([] { return p_ptr->exp == p_ptr->max_exp; })},
    {{"Bless"}, lasts(&player_type::blessed, 10, 10, 1, 1)},
    {{"Prayer"}, lasts(&player_type::blessed, 50, 50, 1, 1)},
    {{"Sense Unseen"}, lasts(&player_type::tim_invis, 25, 25, 1, 2)},
    {{"Protection from Evil"}, lasts(&player_type::protevil, 1, 25, 2, 2)},
    {{"Heroism"}, lasts(&player_type::hero, 26, 50)},
    {{"Berserk", "Battle Frenzy", "Divine Intervention"}, lasts(&player_type::shero, 26, 50)},
    {{"Holy Resistance", "Globe of Resilience"}, lasts(&player_type::invuln, 6, 10)},
    {{"Haste Self"}, lasts(&player_type::fast, 1, 20, 1, 2)},
    {{"Clairvoyance"}, lasts(&player_type::tim_esp, 26, 55)},
    {{"Resist Environment"},
     [](const SpellStage& stage) {
         return std::ranges::all_of(
             std::array{&player_type::oppose_cold, &player_type::oppose_fire, &player_type::oppose_elec},
             [&](s16b player_type::*counter) { return lasts(counter, 21, 40)(stage); });
     }},
    {{"Resistance", "Resist Poison"}, lasts(&player_type::oppose_pois, 21, 40)},
    {{"Stone Skin"}, lasts(&player_type::shield, 31, 50)},
    {{"Wraithform"}, lasts(&player_type::wraith_form, 7, 75)},
    {{"Word of Recall"}, hears("becomes charged")},
    {{"Rune of Protection"}, makes(ItemStage::START, TERRAIN_GLYPH)},
    {{"Sea of Runes"}, makes({2, 2}, TERRAIN_GLYPH)},
    {{"Explosive Rune"}, makes(ItemStage::START, TERRAIN_EXPLOSIVE_RUNE)},
    {{"Door Building"}, makes({2, 2}, TERRAIN_CLOSED_DOOR)},
    {{"Wall of Stone"}, makes({2, 2}, TERRAIN_GRANITE)},
    {{"Trap/Door Destruction"}, makes(ItemStage::DOOR, TERRAIN_FLOOR)},
    {{"Stair Building"}, comes_true([] { return cave[py][px].feat != TERRAIN_FLOOR; })},
    {{"Stone to Mud"}, hears("turns into mud")},
    {{"Apport Arcane", "Apportation"}, comes_true([] { return cave[py][px].o_idx != 0; })},
    {{"Teleport Self"}, comes_true([] { return player_grid() != ItemStage::START; })},
    {{"Dimension Door"}, hears("You fail to exit the astral plane")},
    {{"Teleport Level", "Alter Reality"}, comes_true([] { return new_level_flag != 0; })},
    {{"Teleport Away", "Teleport Other", "Banish"}, hears("disappears")},
    {{"Banish Evil"}, hears("banishes evil"), MON_F3_EVIL},
    {{"Identify", "Holy Vision", "Insight", "Stone Tell", "Esoteria", "Trump Lore"}, hears("Identify which")},
    {{"Self Knowledge"}, comes_true([] { return (inventory[INVEN_WIELD].ident & IDENT_KNOWN) != 0; })},
    {{"Recharging", "Arcane Binding"}, hears("nothing to recharge")},
    {{"Enchant Weapon"}, hears("Enchant which")},
    {{"Enchant Armour"}, hears("nothing to enchant")},
    {{"Alchemy"}, hears("to gold")},
    {{"Rustproof"}, hears("nothing to rustproof")},
    {{"Phlogiston"}, hears("phlogiston")},
    {{"Elemental Branding", "Chaos Branding", "Poison Branding", "Vampiric Branding", "Trump Branding",
      "Brand Weapon"},
     hears("Brand which weapon?")},
    {{"Confuse Monster"}, hears("looks confused")},
    {{"Sleep Monster", "Mass Sleep", "Black Sleep"}, hears("falls asleep")},
    {{"Slow Monster", "Slow Monsters"}, hears("moving slower")},
    {{"Stasis"}, hears("is suspended")},
    {{"Horrify"},
     [](const SpellStage& stage) { return stage.heard("flees in terror") && stage.heard(" is dazed."); }},
    {{"Terror"}, hears("flees in terror")},
    {{"Turn Undead"}, hears("flees in terror"), MON_F3_UNDEAD},
    {{"Charm Monster", "Day of the Dove"}, hears("seems friendly")},
    {{"Animal Taming", "Animal Friendship"}, hears("is tamed"), MON_F3_ANIMAL},
    {{"Enslave Undead"}, hears("thrall"), MON_F3_UNDEAD},
    {{"Polymorph Other", "Mass Polymorph", "Chaos Bolt", "Invoke Chaos", "Breathe Chaos"}, hears("changes!")},
    {{"Polymorph Self"}, hears("a change coming over you")},
    {{"Living Trump"}, hears("You have turned into a Living Trump.")},
    {{"Shuffle"}, hears("You shuffle the deck")},
    {{"Genocide"}, hears("Choose a monster race")},
    {{"Death Ray"}, is_death_ray},
    {{"Summon Death"}, comes_true([] { return p_ptr->chp == 2000; })},
    {{"Mass Genocide", "Word of Destruction"}, comes_true([] { return m_cnt == 0; })},
    {{"Earthquake"}, both(hears("The dungeon rumbles..."), quakes)},
    {{"Whirlwind Attack"}, hears("You start to spin...")},
    {{"Call the Void"}, hears("too close to a wall")},
    {{"Holy Word"},
     both(comes_true([] { return p_ptr->chp == 5000; }),
          [](const SpellStage& stage) { return stage.damage_done() == 5 * p_ptr->lev; }),
     MON_F3_EVIL},
    {{"Hellfire"},
     [](const SpellStage& stage) {
         // Counted from 4000 hit points before the cast, the spell must cost the caster 51 to 100,
         // which leaves 3900 to 3949.
         return stage.damage_done() == 666 && p_ptr->chp >= 4000 - 100 && p_ptr->chp <= 4000 - 51;
     }},
    {{"Drain Life"},
     [](const SpellStage& stage) { return stage.damage_done() == 300 && p_ptr->chp == 4300; }},
    {{"Vampiric Drain"},
     [](const SpellStage& stage) {
         return stage.damage_done() > p_ptr->lev && p_ptr->chp == 4000 + stage.damage_done();
     }},
    {{"Poison Gas"}, [](const SpellStage& stage) { return stage.damage_done() == 4 * p_ptr->lev + 200; }},
    {{"Venomous Thorns"}, hurts_by(7, 600)},
    {{"Meteor Swarm"}, hurts_by(1, 4000)},
    {{"Nature's Wrath"}, both(both(hurts_by(60, 5000), quakes), clears_around)},
    {{"Sonic Boom"}, singes(65, 1)},
    {{"Flame Strike"}, singes(200, 4)},
    {{"Call Sunlight"}, singes(200, 0)},
    {{"Summon Angel",  "Summon Animal",      "Summon Demon", "Summon Monster",       "Raise the Dead",
      "Minor Trump",   "Phantasmal Servant", "Trump Animal", "Trump Monster",        "Conjure Elemental",
      "Trump Spiders", "Trump Reptiles",     "Trump Hounds", "Trump Cyberdemon",     "Trump Undead",
      "Trump Dragon",  "Mass Trump",         "Trump Demon",  "Trump Ancient Dragon", "Trump Greater Undead"},
     is_a_summons},
};

// What these do is left to chance. They must only leave the world sound.
const std::set<std::string_view> unchecked = {"Chaotic Sensing", "Demonic Consultation", "Call Chaos"};

// Returning by value lets a spell without a row get an empty Promise: no check, so its figure is
// tested, and no flags for the foe.
Promise promise_of(std::string_view name) {
    const auto found = std::ranges::find_if(
        promises, [&](const Promise& row) { return std::ranges::count(row.spells, name); });
    return found == promises.end() ? Promise{} : *found;
}

// Turns the spell's information into a range and holds the cast to it. The ASSERT leaves only this
// function, so the caller still checks the world and goes on to the next spell.
void expect_figure_of(const std::string& info, const SpellStage& stage) {
    static const std::regex figure{R"( (dam|heal|dist) (\d+)(?:d(\d+))?)"};
    std::smatch match;
    // The whole text must match, from its leading space on. A spell whose text is empty, or holds
    // more than one figure, fails here until it has a check in the table or a place among the
    // unchecked.
    ASSERT_TRUE(std::regex_match(info, match, figure)) << "no expectation for this spell";
    // Dice range from every die showing 1 to every die showing its highest: " dam 3d8" means 3 to
    // 24. A flat " heal 300" makes both ends 300.
    const int least = std::stoi(match[2]);
    const int most = match[3].matched ? least * std::stoi(match[3]) : least;
    if (match[1] == "dist") {
        // Here the figure is the furthest the caster may land. The lower bound of 1 demands only
        // that the caster moved.
        EXPECT_THAT(distance(player_grid(), ItemStage::START), AllOf(Ge(1), Le(most)));
    } else if (match[1] == "dam") {
        // A beam that throws its foe further along its path strikes it again, as hard.
        const auto thrown = [](const std::string& line) { return contains(line, " disappears!"); };
        const int strikes = std::max<int>(1, std::ranges::count_if(stage.said, thrown));
        // Two strikes of 15 make 30, and 30 / 2 is then held to the range. Without this test an
        // uneven total such as 31 would be rounded down and could pass.
        EXPECT_EQ(stage.damage_done() % strikes, 0) << strikes << " strikes";
        EXPECT_THAT(stage.damage_done() / strikes, AllOf(Ge(least), Le(most))) << strikes << " strikes";
    } else {
        EXPECT_THAT(p_ptr->chp - stage.before.chp, AllOf(Ge(least), Le(most)));
    }
}

class EverySpell : public testing::TestWithParam<int> {};

TEST_P(EverySpell, DoesWhatItPromises) {
    SpellStage stage;
    // It never saves, and it is never drawn as what a polymorph makes of it, which would leave it as it was.
    r_info[stage.foe_race].level = 0;
    r_info[stage.foe_race].rarity = 0;
    // This must follow the changes of level and rarity, as the allocation tables are filled from
    // the races and would otherwise still hold the old values.
    init_alloc();
    // Two levels show that a promise grows with the caster. Bless must last exactly 22 at level 12
    // and 60 at level 50, which no fixed length could meet.
    for (const int level : {12, 50}) {
        for (int number = 0; number < SPELLS_PER_REALM; number++) {
            const std::string_view name = spell_name(GetParam(), number);
            SCOPED_TRACE(testing::Message() << name << " at level " << level);
            const Promise expected = promise_of(name);
            stage.set_for(level, GetParam(), expected.foe_flags3);
            // Copied after set_for and before the cast, so that a figure which depends on the
            // caster is the one in force when the spell goes off.
            const std::string info = spell_of(GetParam(), number).info;

            if (name == "Magic Mapping" || name == "Nature Awareness") stage.darken();
            Scene::reseed();
            EXPECT_NE(stage.cast(GetParam(), number), Outcome::abandoned);
            if (expected.check) {
                EXPECT_TRUE(expected.check(stage)) << testing::PrintToString(stage.said) << stage.asked;
            } else if (!unchecked.contains(name)) {
                expect_figure_of(info, stage);
            }
            EXPECT_THAT(world_faults(), IsEmpty());
        }
    }
}

// Range leaves out its end, hence the + 1 to take in REALM_ARCANE.
INSTANTIATE_TEST_SUITE_P(Realms, EverySpell, testing::Range<int>(REALM_LIFE, REALM_ARCANE + 1),
                         [](const testing::TestParamInfo<int>& realm) {
                             return std::string{realm_names[realm.param]};
                         });

TEST(SpellTerms, EveryClassHasItsShareAndASpellToStartWith) {
    const std::map<int, std::array<int, MAX_REALM>> learnable = {
        {CLASS_MAGE, {32, 32, 32, 32, 32, 32, 0}},      {CLASS_PRIEST, {32, 32, 32, 32, 32, 32, 0}},
        {CLASS_ROGUE, {0, 31, 0, 0, 26, 28, 0}},        {CLASS_RANGER, {0, 0, 32, 0, 0, 0, 0}},
        {CLASS_PALADIN, {32, 0, 0, 0, 32, 0, 0}},       {CLASS_WARRIOR_MAGE, {0, 0, 0, 0, 0, 0, 32}},
        {CLASS_CHAOS_WARRIOR, {0, 0, 0, 32, 0, 0, 0}},  {CLASS_MONK, {32, 0, 32, 0, 32, 0, 0}},
        {CLASS_HIGH_MAGE, {32, 32, 32, 32, 32, 32, 32}}};
    for (int player_class = 0; player_class < MAX_CLASS; player_class++) {
        SCOPED_TRACE(class_info[player_class].title);
        const player_magic& magic = magic_info[player_class];
        for (int realm = 0; realm < MAX_REALM; realm++) {
            // The realms start at 1 in realm_names and at 0 in magic.info, hence the shift: the
            // rogue's 31 sits at index 1 and is reported under realm_names[2].
            SCOPED_TRACE(realm_names[realm + 1]);
            const int expected = learnable.contains(player_class) ? learnable.at(player_class)[realm] : 0;
            // A spell is learnable if its slevel can be reached at all. A slevel above
            // PLAYER_LEVEL_MAX marks one the class never gets, which is how the rogue has 31 where
            // the mage has 32.
            EXPECT_EQ(
                std::ranges::count_if(magic.info[realm],
                                      [](magic_type terms) { return terms.slevel <= PLAYER_LEVEL_MAX; }),
                expected);
            if (expected == 0) continue;
            // Spell 0 must come at the very level at which the class begins to cast, neither later
            // nor earlier.
            EXPECT_EQ(magic.info[realm][0].slevel, magic.spell_first);
            EXPECT_EQ(magic.info[realm][0].smana, 1);
        }
    }
}

}  // namespace
}  // namespace tolvern
