/*
 * Wears objects that can be activated, uses them through the game's own command keys and compares
 * the outcome with their descriptions. The helpers at the top build the objects, work out the keys
 * and read figures out of the description text. ItemStage supplies the level, the foe and the
 * snapshot of the player from which healing and lasting effects are measured. The broad test runs
 * through the activation tables; the later ones settle single rules, such as unspent powers,
 * leaving the level, failure by level and the branding of bolts.
 */
#include "play/magic/activation.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string_view>
#include <utility>

#include "base/quark.hpp"
#include "base/text.hpp"
#include "model/activation.hpp"
#include "model/player.hpp"
#include "play/magic/activation_tables.hpp"
#include "rules/hooks.hpp"
#include "support/item_stage.hpp"
#include "support/props.hpp"
#include "support/world_check.hpp"

namespace tolvern {
namespace {

using namespace std::string_view_literals;

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

// The name, the flag and the number in xtra2 work together. A dagger with the flag but no name can
// be chosen and then does nothing, as WhatCannotActSaysWhy shows.
object_type random_artifact(int activation) {
    object_type dagger = known(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    dagger.art_name = quark_add("'Trial'");
    dagger.art_flags3 = OBJ_F3_ACTIVATE;
    dagger.xtra2 = activation;
    return dagger;
}

// Sets the artifact's number on an object of its kind and copies no flags or powers, so these have
// to be found through the number.
object_type fixed_artifact(int a_idx) {
    object_type artifact = known(Scene::make(a_info[a_idx].tval, a_info[a_idx].sval));
    artifact.name1 = a_idx;
    return artifact;
}

// Builds the command key and the item's letter, counted from the first worn slot: an object in
// INVEN_WIELD gives "Aa". The object must be the one in its slot, as wear() returns it, since its
// slot is looked up.
std::string activating(const object_type& worn) {
    return {'A', index_to_letter(slot_of(worn) - INVEN_WIELD)};
}

// Gathers one object for each source of a power: the random artifact table, then fixed artifacts,
// ego items and plain kinds that carry the activation flag.
std::vector<object_type> everything_that_activates() {
    std::vector<object_type> objects;
    for (const ActivationWorth& worth : activation_worths) objects.push_back(random_artifact(worth.type));
    for (int a_idx = 1; a_idx < MAX_A_IDX; a_idx++) {
        if (a_info[a_idx].flags3 & OBJ_F3_ACTIVATE) objects.push_back(fixed_artifact(a_idx));
    }
    for (int e_idx = 1; e_idx < MAX_E_IDX; e_idx++) {
        if (!(e_info[e_idx].flags3 & OBJ_F3_ACTIVATE)) continue;
        // A dagger carries each ego number, whatever gear that ego belongs on, because the number
        // is what selects the power.
        objects.push_back(known(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER)));
        objects.back().name2 = e_idx;
    }
    for (const object_kind& kind : k_info) {
        if (kind.flags3 & OBJ_F3_ACTIVATE) objects.push_back(known(Scene::make(kind.tval, kind.sval)));
    }
    return objects;
}

// The figures of a description are checked against what happens. These are known to be loose.
const std::set<std::string> loose_recharges = {"elemental breath (450) every 500 turns",
                                               "charm and battle readiness every 250+d150 turns"};

// Reads the recharge out of the text and checks the timeout against it. For "every 250+d150 turns"
// the base is 250 and the limit 400.
void expect_recharge_as_described(const std::string& text, int timeout) {
    static const std::regex every{R"(every (\d+)(?:\+d(\d+))? turns)"};
    std::smatch match;
    // Checked before the early return, so a spent power needs some recharge even when its text
    // gives none or is listed as loose.
    EXPECT_GT(timeout, 0);
    if (!std::regex_search(text, match, every) || loose_recharges.contains(text)) return;
    const int base = std::stoi(match[1]);
    EXPECT_THAT(timeout, AllOf(Ge(base), Le(base + read_decimal(match.str(2)))));
}

// Compares the number in brackets, or after "heal", with the damage done or the hit points
// regained. "(75)" must be met exactly, "(3d6)" allows 3 to 18, and "(20*3)" must come to 60. A
// text without such a figure passes unchecked.
void expect_figure_as_described(const std::string& text, const ItemStage& stage) {
    static const std::regex figure{R"(\((\d+)(?:([d*])(\d+))?\)|heal (\d+) h)"};
    std::smatch match;
    if (!std::regex_search(text, match, figure)) return;
    // The "heal" form of the pattern fills the fourth group and leaves the first unmatched.
    const int first = std::stoi(match[1].matched ? match[1] : match[4]);
    const int most = match[3].matched ? first * std::stoi(match[3]) : first;
    const int healed = p_ptr->chp - stage.before.chp;
    if (contains(text, "cure wounds")) {
        // These limits are fixed and do not come from the figure in the text.
        EXPECT_THAT(healed, AllOf(Ge(6), Le(48)));
    } else if (contains(text, "star ball")) {
        EXPECT_GE(stage.damage_done(), most);  // In a corner the eight balls overlap.
    } else {
        // Dice have a lowest roll of one a die, so the number of dice is the lower limit; without
        // a "d" both limits are the same.
        EXPECT_THAT(contains(text, "heal") ? healed : stage.damage_done(),
                    AllOf(Ge(match[2] == "d" ? first : most), Le(most)));
    }
}

// What an activation may grant for a while, by name.
const std::pair<std::string_view, s16b player_type::*> lasting_states[] = {
    {"haste", &player_type::fast},
    {"protection from evil", &player_type::protevil},
    {"invulnerability", &player_type::invuln},
    {"heroism", &player_type::hero},
    {"berserk rage", &player_type::shero},
    {"blessing", &player_type::blessed},
    {"resistance to acid", &player_type::oppose_acid},
    {"resistance to lightning", &player_type::oppose_elec},
    {"resistance to fire", &player_type::oppose_fire},
    {"resistance to cold", &player_type::oppose_cold},
    {"resistance to poison", &player_type::oppose_pois},
    {"telepathy", &player_type::tim_esp},
    {"wraith form", &player_type::wraith_form},
};

// Takes a text such as "(dur 20+d20 turns)", where a die gives at least 1, so that 21 to 40 turns
// are allowed. Recharge times escape the pattern, as it wants the figures in brackets.
void expect_duration_as_described(const std::string& text, const ItemStage& stage) {
    static const std::regex duration{R"(\((?:dur )?(\d+)\+d(\d+)(?: turns)?\))"};
    std::smatch match;
    if (!std::regex_search(text, match, duration)) return;
    const int base = std::stoi(match[1]);
    const int most = base + std::stoi(match[2]);
    int lasting = 0;
    for (const auto& [name, counter] : lasting_states) {
        // Measured against the snapshot, so that a state the player already had does not count as
        // granted.
        const int added = p_ptr->*counter - stage.before.*counter;
        if (added == 0) continue;
        ++lasting;
        EXPECT_THAT(added, AllOf(Ge(base + 1), Le(most))) << "how many turns " << name << " was given";
    }
    // A promised duration must show in at least one listed state. A new kind of lasting effect
    // therefore needs an entry in lasting_states, or its activation fails here.
    EXPECT_GT(lasting, 0) << "nothing was given for a while";
}

TEST(Activations, EveryOneDoesWhatItsDescriptionSays) {
    ItemStage stage;
    // Answers whatever is asked: east for a direction, the first thing offered, the player's own grid.
    stage.terminal.key_source = [&]() -> std::string {
        // Prompts are recognised by the top row of the screen.
        const std::string prompt = stage.row(0);
        if (contains(prompt, "Direction")) return "6";
        if (contains(prompt, "Identify which")) return "a";
        // A space accepts the point offered; anything unforeseen is answered with Escape.
        return contains(prompt, "Select a point") ? " " : "\x1b";
    };
    const std::vector<object_type> objects = everything_that_activates();
    // Compares the objects gathered by flags with the rows of the tables, so that a power without
    // an object, or an object without a power, upsets the total.
    EXPECT_EQ(objects.size(), random_artifact_activations().size() + fixed_artifact_activations().size() +
                                  ego_activations().size() + dragon_mail_activations().size() +
                                  ring_activations().size());

    for (const object_type& object : objects) {
        const std::string text{item_activation_hook(object)};
        SCOPED_TRACE(text);
        EXPECT_NE(text, "");
        stage.set();
        // Dispelling good needs a good foe, or there would be no damage to compare with the text.
        r_info[stage.foe_race].flags3 |= contains(text, "dispel good") ? MON_F3_GOOD : 0;
        r_info[stage.foe_race].level = 127;  // Or chaos might change it.
        // Gives powers that ask for an item something to offer, which the key source picks with
        // "a".
        stage.give(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
        const object_type& worn = stage.wear(object);

        // Seeded for each object, so that its rolls do not depend on the objects tried before it.
        Scene::reseed();
        // The result is the energy used, and 100 is one full turn.
        EXPECT_EQ(stage.use(activating(worn)), 100);
        EXPECT_THAT(stage.said, Contains("You activate it..."));
        expect_recharge_as_described(text, worn.timeout);
        expect_figure_as_described(text, stage);
        expect_duration_as_described(text, stage);
        EXPECT_THAT(world_faults(), IsEmpty());
    }
}

TEST(Activations, TheRingOfWraithFormLastsADieOf25TurnsAndHalfTheLevel) {
    ItemStage stage;
    Scene::reseed();
    // Half the level is rounded down, so level 1 allows 1 to 25 turns and level 50 allows 26 to
    // 50.
    for (const int level : {1, 50}) {
        SCOPED_TRACE(testing::Message() << "at level " << level);
        for (int use = 0; use < 10; use++) {
            // The counter is checked as it stands, not against a snapshot, so each use has to
            // begin without any turns left from the one before.
            stage.set();
            stage.become(RACE_HUMAN, CLASS_MAGE, level);
            const object_type& ring = stage.wear(known(Scene::make(TVAL_RING, SVAL_RING_WRAITH_FORM)));
            EXPECT_EQ(stage.use(activating(ring)), 100);
            EXPECT_THAT(p_ptr->wraith_form, AllOf(Ge(level / 2 + 1), Le(level / 2 + 25)))
                << "the turns of wraith form";
        }
    }
}

TEST(Activations, APowerThatIsNotSpentNeedsNoRechargeButCostsTheTurn) {
    ItemStage stage;
    // Each case wastes the power in its own way: no direction given, a drain sent south where it
    // should find no foe, an identification without an answer, and a destination refused.
    for (const auto& [activation, answer] : {std::pair{ACTIVATION_FIRE_BOLT, "\x1b"},
                                             {ACTIVATION_DRAIN_LIFE_150, "2"},
                                             {ACTIVATION_IDENTIFY_SPELL, ""},
                                             {ACTIVATION_DIMENSION_DOOR, "\x1b"}}) {
        stage.set();
        const object_type& worn = stage.wear(random_artifact(activation));
        EXPECT_EQ(stage.use(activating(worn) + answer), 100);
        EXPECT_EQ(worn.timeout, 0) << activation;
    }
}

// The fixed artifact whose activation may offer to leave the level, found by what its effect does rather
// than by a name or a number: the effects that need no aim are run in turn until one of them asks.
int getaway_artifact(ItemStage& stage) {
    // Once set, this stays set, even if the same effect goes on to ask something else.
    bool asked = false;
    stage.terminal.key_source = [&] {
        asked = asked || contains(stage.row(0), "Leave this level?");
        // Escape declines each prompt, so the search itself does not accept the offer to leave.
        return std::string{"\x1b"};
    };
    Scene::reseed();
    // One pass may not bring up the question, as an effect can do different things from one run to
    // the next.
    for (int round = 0; round < 100; ++round) {
        for (const Activation& row : fixed_artifact_activations()) {
            if (row.effect.is_aimed()) continue;
            // Runs the effect directly, with no object worn, no roll to activate it and no
            // recharge to wait for.
            row.effect.run();
            if (asked) return row.key;
        }
    }
    // Zero stands for nothing found; the caller checks for it before building the artifact.
    return 0;
}

TEST(Activations, AGetawayLeavesTheLevelOnlyWhenThePlayerSaysSo) {
    ItemStage stage;
    const int a_idx = getaway_artifact(stage);
    ASSERT_NE(a_idx, 0) << "no artifact's activation offered to leave the level in 100 rounds";
    object_type getaway = fixed_artifact(a_idx);
    // Puts the flag on the object itself, so that it can be activated whether or not its
    // artifact's row carries the flag.
    getaway.art_flags3 |= OBJ_F3_ACTIVATE;

    for (const std::string_view answer : {"y", "n"}) {
        bool asked = false;
        // Has to be set before the next key is read, because the source left by getaway_artifact
        // refers to a variable of that finished call.
        stage.terminal.key_source = [&] {
            asked = contains(stage.row(0), "Leave this level?");
            return std::string{asked ? answer : "\x1b"};
        };
        // Both answers start from the same seed, so they face the same rolls up to the question.
        Scene::reseed();
        for (int use = 0; use < 100 && !asked; ++use) {
            stage.set();
            // Cleared before each use, so that the flag tells what the last use did, the one in
            // which the question came up.
            new_level_flag = false;
            stage.use(activating(stage.wear(getaway)));
        }
        ASSERT_TRUE(asked) << "a getaway never offered to leave the level in 100 uses";
        EXPECT_EQ(new_level_flag, answer == "y") << "answered " << answer;
    }
}

TEST(Activations, WhatCannotActSaysWhy) {
    ItemStage stage;
    // 200 is a number with no power behind it, which has to be reported and not pass silently.
    object_type& worn = stage.wear(random_artifact(200));
    stage.use("Aa");
    EXPECT_THAT(stage.said, ElementsAre("You activate it...", "Unknown activation effect: 200."));
    EXPECT_EQ(item_activation(worn), "something undefined"sv);

    // An object still recharging takes the turn all the same.
    worn.timeout = 5;
    EXPECT_EQ(stage.use("Aa"), 100);
    EXPECT_THAT(stage.said, ElementsAre("It whines, glows and fades..."));

    // Takes away the mark that the object is known. The command then finds nothing to offer and
    // costs no energy.
    worn.ident = 0;
    EXPECT_EQ(stage.use("A"), 0);
    EXPECT_THAT(stage.said, ElementsAre("You have nothing to activate."));

    stage.set();
    object_type plain = known(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    // The flag alone lets the dagger be chosen, but it has no name, artifact number or ego to
    // supply a power.
    plain.art_flags3 = OBJ_F3_ACTIVATE;
    stage.use(activating(stage.wear(plain)));
    EXPECT_THAT(stage.said, ElementsAre("You activate it...", "Oops.  That object cannot be activated."));
}

TEST(Activations, AnArtifactIsAsHardToActivateAsItsOwnLevel) {
    ItemStage stage;
    int a_idx = 1;
    while (!(a_info[a_idx].flags3 & OBJ_F3_ACTIVATE)) ++a_idx;
    // The artifact is made hard and its kind, below, easy. Were the kind's level used for the
    // roll, failures would be rare and the count would show it.
    a_info[a_idx].level = 50;
    const object_type& worn = stage.wear(fixed_artifact(a_idx));
    kind_of(worn).level = 0;

    Scene::reseed();
    int failures = 0;
    constexpr int TRIES = 40;
    for (int i = 0; i < TRIES; ++i) {
        stage.set();
        const object_type& again = stage.wear(fixed_artifact(a_idx));
        // Set after the player is reset and the artifact worn, so that neither step can replace
        // the skill before the command.
        p_ptr->skill_dev = 52;
        // Empties the message log, so that the count below covers this one attempt.
        stage.messages();
        stage.press(activating(again));
        failures += std::ranges::count(stage.messages(), "You failed to activate it properly.");
    }
    EXPECT_GT(failures, TRIES / 2) << "with a skill of 52, an artifact of level 50 mostly fails";
}

TEST(Activations, RemoveFearRemovesFear) {
    ItemStage stage;
    stage.wear(random_artifact(ACTIVATION_REMOVE_FEAR_HEAL_30));
    // The ailments have to come before the activation, which must then leave neither fear nor
    // blindness.
    ItemStage::sicken();
    stage.use("Aa");
    EXPECT_EQ(p_ptr->afraid, 0);
    EXPECT_EQ(p_ptr->blind, 0);
}

TEST(Activations, ARandomArtifactOfAnActivatingKindKeepsThePowerOfItsKind) {
    ItemStage stage;
    object_type ring = known(Scene::make(TVAL_RING, SVAL_RING_FIRE));
    // Makes the ring a random artifact but leaves xtra2 alone, unlike random_artifact, so its
    // power can come only from its kind.
    ring.art_name = quark_add("'Trial'");
    stage.use(activating(stage.wear(ring)) + "6");
    EXPECT_EQ(stage.damage_done(), 75);
    EXPECT_THAT(p_ptr->oppose_fire, AllOf(Ge(21), Le(40)));
}

// The cursed stack is told by its number: an enchantment may lift its curse.
// Bolts that are cursed, broken or an artifact are left as they are, and so, once branded, are the plain
// ones: the brand goes to a plain stack, one time in four for each that it tries.
TEST(Activations, TheCrossbowBrandsOnlyPlainBolts) {
    constexpr int BRANDING_CROSSBOW = 126;
    const struct {
        std::string_view what;
        byte_hack ident;
        bool artifact;
        bool branded;
    } stacks[] = {
        // Told apart by their numbers, 1 to 4, since the pack sorts them.
        {"the plain bolts", 0, false, true},
        {"the cursed bolts", IDENT_CURSED, false, false},
        {"the broken bolts", IDENT_BROKEN, false, false},
        {"the artifact bolts", 0, true, false},
    };
    ItemStage stage;
    object_type& crossbow = stage.wear(fixed_artifact(BRANDING_CROSSBOW));
    // The number runs along with the rows, giving each stack a size that later leads back to its
    // row.
    for (int number = 1; const auto& stack : stacks) {
        object_type bolts = make_gear({.tval = TVAL_BOLT});
        bolts.number = static_cast<byte_hack>(number++);
        bolts.ident |= stack.ident;
        if (stack.artifact) bolts.art_name = quark_add("'Dart'");
        stage.give(bolts);
    }
    for (int i = 0; i < 40; i++) {
        // Clears the recharge so that each of the 40 uses really tries the power.
        crossbow.timeout = 0;
        stage.use(activating(crossbow));
    }
    // By the last uses the plain stack should be branded already, which leaves nothing to enchant.
    EXPECT_THAT(stage.said, Contains("The fiery enchantment failed."));
    // The timeout was zeroed before the last use, so 999 comes from that use: a failed enchantment
    // still has to recharge.
    EXPECT_EQ(crossbow.timeout, 999);
    // Makes sure no stack was lost, merged or split before the sizes serve as indexes.
    ASSERT_EQ(inven_cnt, std::ssize(stacks)) << "the stacks of bolts in the pack";
    for (const object_type& bolts : pack_items()) {
        // Sizes 1 to 4 lead back to rows 0 to 3.
        const auto& stack = stacks[bolts.number - 1];
        EXPECT_EQ(bolts.name2 == EGO_AMMO_FIRE, stack.branded) << "whether " << stack.what << " were branded";
    }
}

}  // namespace
}  // namespace tolvern
