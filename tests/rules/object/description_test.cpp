/*
 * Checks what an object is called, what it is worth and which powers it shows, as the player's
 * knowledge of it grows. Objects are built by Scene::make or make_gear, altered field by field,
 * and then passed to the functions that describe, price or read them. Some facts belong to the
 * single object and others to its kind, artifact or ego type; a change to one of those tables
 * reaches every object of that sort for as long as the Scene lasts. Several tests therefore rename
 * or reprice a kind first, so that the expected text or sum does not hang on the game's data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/quark.hpp"
#include "base/random.hpp"
#include "base/text.hpp"
#include "model/activation.hpp"
#include "model/artifact.hpp"
#include "model/ego_item.hpp"
#include "model/game_state.hpp"
#include "model/object.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/object/description.hpp"
#include "rules/object/flags.hpp"
#include "rules/object/flavor.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/value.hpp"
#include "support/outfit.hpp"
#include "support/props.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using namespace testing;

constexpr int SMALL_CHEST = 1;

// Takes the object by value and hands back the changed copy, so it can wrap a freshly made object
// within an expression and leaves the caller's own untouched.
object_type with_pval(object_type object, int pval) {
    object.pval = pval;
    return object;
}

// Returns a string of its own rather than a view, so that it can be joined to other text with +.
std::string flavor_of(const object_type& object) {
    return std::string{flavor_word(kind_of(object))};
}

TEST(ObjectNames, CountsAndPluralsFollowTheStack) {
    Scene scene;
    // In a kind's name & marks the place of the article and ~ the place of the plural ending. The
    // same pattern gives "a Pitch Torch" and "3 Pitch Torches".
    Scene::name_kind(TVAL_LITE, SVAL_LITE_TORCH, "& Pitch Torch~");
    Scene::name_kind(TVAL_ARROW, 0, "& Arrow~");
    // For a torch the pval is its fuel, so 70 appears as 70 turns of light.
    const auto torches = [](int number) {
        return with_pval(Scene::make(TVAL_LITE, SVAL_LITE_TORCH, number), 70);
    };

    EXPECT_EQ(object_full_name(torches(1)), "a Pitch Torch (with 70 turns of light)");
    EXPECT_EQ(object_desc(torches(3), WITH_ARTICLE, DESC_NAME), "3 Pitch Torches");
    // A stack of none still takes the plural, with "no more" in place of the number. An object
    // with no kind at all, as in the last check here, has a fixed text of its own.
    EXPECT_EQ(object_desc(part_of(torches(1), 0), WITH_ARTICLE, DESC_NAME), "no more Pitch Torches");
    EXPECT_EQ(object_desc(Scene::make(TVAL_ARROW, 0), WITH_ARTICLE, DESC_NAME), "an Arrow");
    EXPECT_EQ(object_full_name({}), "(nothing)");
}

TEST(ObjectNames, ANameTellsOnlyWhatThePlayerKnows) {
    Scene scene;
    object_type wand = with_pval(Scene::make(TVAL_WAND, SVAL_WAND_WONDER), 1);
    const std::string kind{kind_name(kind_of(wand))};
    // Captures the wand by reference, so each call describes it as it is known at that moment.
    const auto name = [&] { return object_desc(wand, NO_ARTICLE, DESC_FULL); };

    EXPECT_EQ(name(), flavor_of(wand) + " Wand");
    // The shop's description tells the kind and the charges without teaching them to the player,
    // whose own view of the wand still shows just the flavour in the next check.
    EXPECT_EQ(object_desc_store(wand, NO_ARTICLE, DESC_FULL), "Wand of " + kind + " (1 charge)");
    object_tried(wand);
    EXPECT_EQ(name(), flavor_of(wand) + " Wand {tried}");
    object_aware(wand);
    // With plain descriptions off, the flavour stays in the name even after the kind is known. The
    // charge is still missing, since knowing the kind does not identify this one wand.
    plain_descriptions = false;
    EXPECT_EQ(name(), flavor_of(wand) + " Wand of " + kind);

    Scene::name_kind(TVAL_SWORD, SVAL_SWORD_DAGGER, "& Dagger~");
    object_type dagger = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    dagger.ds = 4;
    dagger.to_h = -2;
    dagger.pval = 2;
    dagger.art_flags1 = OBJ_F1_BLOWS;
    dagger.art_name = quark_add("'Thorn'");
    dagger.ident |= IDENT_CURSED;
    // Before identification only the dice show. Afterwards the same dagger gives up its name, its
    // bonuses, the attacks that its pval of 2 grants and its curse, and the artifact name turns
    // "a" into "The".
    EXPECT_EQ(object_full_name(dagger), "a Dagger (1d4)");
    EXPECT_EQ(object_full_name(known_and_aware(dagger)),
              "The Dagger 'Thorn' (1d4) (-2,+0) (+2 attacks) {cursed}");

    object_type felt = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    // The sensing is what makes the difference: the unidentified dagger above was cursed too, but
    // its name said nothing of it.
    felt.ident |= IDENT_SENSE | IDENT_CURSED;
    EXPECT_THAT(object_full_name(felt), EndsWith("{cursed}")) << "a curse once felt is named";
    // Both notes are stored in the same field. "average" is one of the words that a feeling leaves
    // there, so identification clears it, while the player's own "mine" must survive. The pairs
    // are typed in full because a braced list in a loop needs elements of one type.
    for (const auto& [note, kept] : {std::pair<const char*, std::string_view>{"average", ""},
                                     std::pair<const char*, std::string_view>{"mine", "mine"}}) {
        object_type sensed = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
        sensed.ident |= IDENT_SENSE;
        sensed.note = quark_add(note);
        object_known(sensed);
        EXPECT_EQ(inscription_of(sensed), kept)
            << "knowing an object forgets a feeling but keeps an inscription";
    }
    object_type marked_down = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    marked_down.discount = 25;
    EXPECT_THAT(object_full_name(marked_down), EndsWith("{25% off}"));

    // Knowing the kind of a ring tells its bonus only for the kinds that hide nothing.
    const object_type ring = with_pval(Scene::make(TVAL_RING, SVAL_RING_SPEED), 5);
    // The flag belongs to the kind, so it is cleared for the first pass and set for the second.
    // flavor_init has to follow that change and go before object_aware, because it can itself
    // alter what is known of a kind.
    for (const bool easy : {false, true}) {
        kind_of(ring).flags3 =
            easy ? kind_of(ring).flags3 | OBJ_F3_EASY_KNOW : kind_of(ring).flags3 & ~OBJ_F3_EASY_KNOW;
        flavor_init();
        object_aware(ring);
        const std::string named = object_desc(ring, NO_ARTICLE, DESC_CHARGES);
        EXPECT_EQ(named.find("(+5") != std::string::npos, easy)
            << named
            << (easy ? ": a kind that hides nothing is known" : ": a ring is known only once identified");
    }
}

TEST(ObjectNames, EachClassHasItsOwnPattern) {
    Scene scene;
    // "an" goes with a flavour that starts with a vowel.
    int vowels = 0;
    for (const object_kind& kind : k_info) {
        if (kind.tval != TVAL_AMULET && kind.tval != TVAL_RING && kind.tval != TVAL_POTION) continue;
        const object_type object = Scene::make(kind.tval, kind.sval);
        const std::string_view flavor = flavor_word(kind);
        const bool plain_gold = kind.tval == TVAL_RING && kind.sval == SVAL_RING_PLAIN_GOLD;
        // Kinds already known, kinds without a flavour and the plain gold ring are passed over, as
        // their names do not begin with a flavour and the article would follow another word.
        if (is_aware(object) || flavor.empty() || plain_gold) continue;
        const bool vowel = is_a_vowel(flavor.front());
        vowels += vowel ? 1 : 0;
        EXPECT_THAT(object_desc(object, WITH_ARTICLE, DESC_NAME), StartsWith(vowel ? "an " : "a "));
    }
    // Makes sure that the loop met at least one flavour with a vowel. Without this the rule for
    // "an" could go untested unnoticed.
    EXPECT_GT(vowels, 0);

    const object_type plain_gold = Scene::make(TVAL_RING, SVAL_RING_PLAIN_GOLD);
    EXPECT_EQ(object_desc(plain_gold, NO_ARTICLE, DESC_NAME), "Plain Gold Ring")
        << "an unknown ring of plain gold looks like one whatever its flavour";

    Scene::name_kind(TVAL_RING, SVAL_RING_SPEED, "& Ring~ of Haste");
    // Both steps are needed: the kind must be known for "of Haste" to show and the object
    // identified for the artifact's name to follow it.
    object_type the_one = known_and_aware(Scene::make(TVAL_RING, SVAL_RING_SPEED));
    the_one.name1 = ART_RING_OF_POWER;
    EXPECT_THAT(object_desc(the_one, WITH_ARTICLE, DESC_NAME),
                StartsWith("The Ring of Haste " + std::string{artifact_name(a_info[the_one.name1])}))
        << "a jewel that is an artifact is named by its kind, without its flavour";

    Scene::name_kind(TVAL_SWORD, SVAL_SWORD_DAGGER, "& Dagger~");
    object_type slayer = known_and_aware(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    slayer.name2 = EGO_SLAY_ORC;
    EXPECT_EQ(object_desc(slayer, NO_ARTICLE, DESC_NAME),
              "Dagger " + std::string{ego_name(e_info[slayer.name2])});

    Scene::name_kind(TVAL_LIFE_BOOK, 0, "[First Prayers]");
    const object_type book = Scene::make(TVAL_LIFE_BOOK, 0);
    // The book stays the same while the reader changes, so the wording depends on the player's
    // class and realm and not on the object.
    scene.become(RACE_HUMAN, CLASS_PRIEST, 1, REALM_LIFE);
    EXPECT_EQ(object_desc(book, WITH_ARTICLE, DESC_NAME), "a Book of Life Magic [First Prayers]")
        << "those who pray call books by their magic";
    scene.become(RACE_HUMAN, CLASS_MAGE, 1, REALM_SORCERY);
    EXPECT_EQ(object_desc(book, WITH_ARTICLE, DESC_NAME), "a Life Spellbook [First Prayers]");
}

TEST(ObjectNames, ALauncherShowsTheMightThatItsWielderGets) {
    Scene scene;
    struct Case {
        int race;
        int player_class;
        int level;
        bool extra_might;
        const char* multiplier;
    };
    // The bow starts at x3. Extra might, a half-giant's strength and an archer's highest level add
    // one each, so all three together give x6. The two human archers stand on either side of the
    // level limit, which shows that the last level alone brings the gain.
    const Case cases[] = {
        {RACE_HUMAN, CLASS_WARRIOR, 1, false, "(x3)"},
        {RACE_HUMAN, CLASS_WARRIOR, 1, true, "(x4)"},
        {RACE_HALF_GIANT, CLASS_WARRIOR, 1, false, "(x4)"},
        {RACE_HUMAN, CLASS_ARCHER, PLAYER_LEVEL_MAX - 1, false, "(x3)"},
        {RACE_HUMAN, CLASS_ARCHER, PLAYER_LEVEL_MAX, false, "(x4)"},
        {RACE_HALF_GIANT, CLASS_ARCHER, PLAYER_LEVEL_MAX, true, "(x6)"},
    };
    for (const auto& [race, player_class, level, extra_might, multiplier] : cases) {
        // The multiplier is worked out for the current player, so the race, class and level must
        // be set before the bow is described.
        scene.become(race, player_class, level);
        object_type bow = Scene::make(TVAL_BOW, SVAL_BOW_ARROWS_X3);
        if (extra_might) bow.art_flags3 = OBJ_F3_XTRA_MIGHT;
        EXPECT_THAT(object_desc(bow, NO_ARTICLE, DESC_COMBAT), HasSubstr(multiplier))
            << "race " << race << ", class " << player_class << ", level " << level
            << (extra_might ? ", extra might" : "");
    }
}

TEST(ObjectNames, BonusesShowAsTheirKindOfObjectAndKnowledgeAllow) {
    Scene scene;
    struct Case {
        std::string_view rule;
        Gear gear;
        std::string_view shown;
        // Text that must not appear, which keeps a rule from passing by accident. A lone bonus to
        // damage reads "(+3)", and the banned comma rules out a form such as "(+0,+3)".
        std::string_view hidden;
    };
    const Case cases[] = {
        {"a lone bonus to damage shows alone", {.tval = TVAL_RING, .to_d = 3}, " (+3)", ","},
        {"a flag shows both bonuses",
         {.tval = TVAL_RING, .flags = {.flags3 = OBJ_F3_SHOW_MODS}},
         " (+0,+0)",
         "[+"},
        {"an armour bonus shows without a base", {.tval = TVAL_RING, .to_a = 2}, " [+2]", "("},
        {"unknown armour shows its base alone",
         {.tval = TVAL_SOFT_ARMOR, .ac = 2, .to_a = 3, .known = false},
         " [2]",
         "+3"},
        {"speed names its bonus",
         {.tval = TVAL_RING, .pval = 10, .flags = {.flags1 = OBJ_F1_SPEED}},
         " (+10 speed)",
         "attack"},
        {"a hidden type shows the bare bonus",
         {.tval = TVAL_RING, .pval = 10, .flags = {.flags1 = OBJ_F1_SPEED, .flags3 = OBJ_F3_HIDE_TYPE}},
         " (+10)",
         "speed"},
        {"one attack is singular",
         {.tval = TVAL_SWORD, .pval = 1, .flags = {.flags1 = OBJ_F1_BLOWS}},
         " (+1 attack)",
         "attacks"},
        {"two attacks are plural",
         {.tval = TVAL_SWORD, .pval = 2, .flags = {.flags1 = OBJ_F1_BLOWS}},
         " (+2 attacks)",
         "speed"},
    };
    for (const auto& [rule, gear, shown, hidden] : cases) {
        // DESC_CHARGES is asked for because these bonuses must show without the inscription that a
        // full name may add.
        const std::string name = object_desc(make_gear(gear), NO_ARTICLE, DESC_CHARGES);
        EXPECT_THAT(name, AllOf(HasSubstr(shown), Not(HasSubstr(hidden)))) << rule;
    }

    const auto charges = [](const object_type& object) {
        return object_desc(object, NO_ARTICLE, DESC_CHARGES);
    };
    // A rod keeps the turns left to recharge in its pval, where other objects keep them in
    // timeout. Both must come out in the same words.
    EXPECT_THAT(charges(make_gear({.tval = TVAL_ROD, .pval = 5})), EndsWith(" (5 turns)"))
        << "a rod recharging";
    object_type ring = make_gear({.tval = TVAL_RING});
    ring.timeout = 7;
    EXPECT_THAT(charges(ring), EndsWith(" (7 turns)")) << "an activation recharging";
    EXPECT_THAT(charges(Scene::make(TVAL_LITE, SVAL_LITE_ETERNAL)), Not(HasSubstr("turns of light")))
        << "an everlasting light needs no fuel";
}

TEST(ObjectNames, AChestTellsItsTrapsWhateverItsNumber) {
    Scene scene;
    // The sign tells the state: above 0 the chest is still locked or trapped, below 0 it has been
    // dealt with, and 0 means empty. So 6 is "(Locked)" and -6 "(unlocked)". The value -32768 is
    // the least of 16 bits and has no positive counterpart in that size, so its sign cannot simply
    // be flipped there.
    const std::pair<int, const char*> states[] = {
        {0, "(empty)"},     {1, "(Gas Trap)"},        {-1, "(disarmed)"}, {6, "(Locked)"},
        {-6, "(unlocked)"}, {12, "(Multiple Traps)"}, {64, "(Locked)"},   {-32768, "(unlocked)"},
    };
    for (const auto& [pval, state] : states) {
        EXPECT_THAT(object_full_name(known_and_aware(with_pval(Scene::make(TVAL_CHEST, SMALL_CHEST), pval))),
                    EndsWith(state));
    }
}

TEST(ObjectNames, LongNamesAndInscriptionsAreCutToALine) {
    Scene scene;
    object_type dagger = known_and_aware(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    dagger.note = quark_add(std::string(300, 'x'));
    // The inscription is shortened from within, so the closing brace is kept and the whole comes
    // to 78 characters.
    EXPECT_THAT(object_full_name(dagger), AllOf(SizeIs(78), EndsWith("x}")));

    // Now the artifact name alone is longer than a line. The cut falls inside it, which leaves 79
    // characters and no room for the inscription.
    dagger.art_name = quark_add(std::string(300, 'y'));
    EXPECT_THAT(object_full_name(dagger), SizeIs(79));
}

TEST(Flavors, TheSeedAloneDecidesThemAndTheDiceAreLeftAlone) {
    Scene scene;
    // Copies every word into a string, so that a list still holds its own text after the next
    // flavor_init gives out new flavours.
    const auto flavors_for = [](u32b seed) {
        seed_flavor = seed;
        flavor_init();
        std::vector<std::string> words;
        for (const object_kind& kind : k_info) words.emplace_back(flavor_word(kind));
        return words;
    };
    // Taken before the first flavor_init and compared after the third, so any roll that was drawn
    // from the game's own dice and not given back would show.
    const auto dice = Rand_state;

    const std::vector<std::string> first = flavors_for(7);
    // Seed 8 is run between the two runs of seed 7. The last run must match the first, which shows
    // that nothing is carried over from one seed to the next.
    EXPECT_NE(flavors_for(8), first);
    EXPECT_EQ(flavors_for(7), first);
    EXPECT_EQ(Rand_state, dice);
    EXPECT_EQ(flavor_of(Scene::make(TVAL_POTION, SVAL_POTION_CLEAR)), "Clear");

    // Holds views into the flavour words and not copies, which is sound because flavor_init is not
    // called again in this test.
    std::set<std::string_view> beginnings;
    for (const object_kind& kind : k_info) {
        if (kind.tval != TVAL_SCROLL) continue;
        EXPECT_THAT(flavor_word(kind).size(), AllOf(Ge(1U), Le(14U)));
        // The insertion fails when the first four letters are already in the set, so no two
        // scrolls may begin alike.
        EXPECT_TRUE(beginnings.insert(flavor_word(kind).substr(0, 4)).second);
    }
}

TEST(Flavors, AKindBeyondItsTableHasNone) {
    Scene scene;
    Scene::name_kind(TVAL_FOOD, SVAL_FOOD_RATION, "& Ration~ of Food");
    // The kind has to be found by its old sval before that is changed. From then on the ration can
    // be made only by its new number, 25.
    object_kind& ration = k_info[find_kind(TVAL_FOOD, SVAL_FOOD_RATION)];
    ration.sval = 25;
    // Cleared on purpose, so that the check below can pass only if flavor_init itself marks a kind
    // without a flavour as known. The player would otherwise have no way to tell what it is
    // called.
    ration.aware = false;
    flavor_init();

    EXPECT_EQ(ration.flavor, 0);
    EXPECT_TRUE(ration.aware);
    EXPECT_EQ(object_full_name(Scene::make(TVAL_FOOD, 25)), "a Ration of Food");
}

TEST(Flavors, MadeUpNamesNeedNoFile) {
    Scene scene;
    // An empty file leaves no names to draw from, so they must be put together from syllables or
    // letters instead.
    scene.library.write("file/elvish.txt", "");
    // The names are drawn by chance, hence fifty of them. The pattern asks for an opening quote, a
    // capital and 1 to 16 small letters, and allows the closing quote to be absent.
    for (int i = 0; i < 50; ++i) EXPECT_THAT(get_table_name(), MatchesRegex("'[A-Z][a-z]{1,16}'?"));
}

TEST(ObjectValue, ItFollowsKnowledgeEnchantmentAndDiscount) {
    Scene scene;
    object_type ring = Scene::make(TVAL_RING, SVAL_RING_SPEED);
    ring.ident |= IDENT_CURSED;
    // An unknown ring has a flat price, and its curse does not lower that until it is sensed. Then
    // the ring is worth nothing.
    EXPECT_EQ(object_value(ring), 45);
    ring.ident |= IDENT_SENSE;
    EXPECT_EQ(object_value(ring), 0);
    object_type unsensed = Scene::make(TVAL_RING, SVAL_RING_SPEED);
    kind_of(unsensed).cost = 1234;
    object_aware(unsensed);
    EXPECT_EQ(object_value(unsensed), 1234) << "once the kind is known, so is its price";

    object_type wand = known_and_aware(with_pval(Scene::make(TVAL_WAND, SVAL_WAND_WONDER), 5));
    kind_of(wand).cost = 200;
    // Five charges add 50 to the kind's cost of 200. A discount of 90 percent then leaves a tenth
    // of the 250, which is 25.
    EXPECT_EQ(object_value(wand), 250);
    wand.discount = 90;
    EXPECT_EQ(object_value(wand), 25);

    object_type dagger = known_and_aware(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    const int plain = object_value(dagger);
    dagger.dd = 2;
    dagger.to_h = 3;
    // The second die adds 100 for each of its sides, and the three points to hit add 100 apiece.
    // The plain value is measured first, so the check does not depend on the dagger's own price.
    EXPECT_EQ(object_value(dagger), plain + 100 * dagger.ds + 300);

    dagger.art_flags1 = OBJ_F1_STR | OBJ_F1_SPEED | OBJ_F1_SLAY_ORC;
    // For two points strength costs 2 * 1000 and speed 2 * 3000, while the slay has a fixed 3000.
    // At -2 the strength counts against the object, the speed adds nothing and the slay keeps its
    // price.
    EXPECT_EQ(flag_cost(dagger, 2), 2000 + 6000 + 3000);
    EXPECT_EQ(flag_cost(dagger, -2), -2000 + 3000);
    // The bonuses now come to 3 - 4 = -1 together, and the dagger loses all its worth in spite of
    // the costly flags.
    dagger.to_d = -4;
    EXPECT_EQ(object_value(dagger), 0);
}

TEST(ObjectValue, PowersAndFlawsOfAKnownObjectSetItsWorth) {
    Scene scene;
    constexpr int KIND_COST = 1000;
    // Marks a row whose worth cannot be written in the table, because it needs the flags of the
    // finished object. The loop works it out instead; -1 is free for this, as no row expects a
    // worth below 0.
    constexpr int KIND_AND_FLAGS = -1;
    struct Case {
        std::string_view rule;
        int tval;
        // A change may reach past the object into the artifact, ego or kind table. Those edits
        // stay for the later rows, so each row that uses such a price sets it itself.
        std::function<void(object_type&)> change;
        int worth;
    };
    const Case cases[] = {
        {"extra flags add their cost to the kind's", TVAL_SWORD,
         [](object_type& o) { o.art_flags3 = OBJ_F3_SLOW_DIGEST; }, KIND_AND_FLAGS},
        {"a fixed artifact is worth its own price", TVAL_SWORD,
         [](object_type& o) {
             o.name1 = ART_HOBBIT_BLADE;
             a_info[o.name1].cost = 5000;
         },
         5000},
        {"an artifact without a price is worthless, whatever its bonuses", TVAL_SWORD,
         [](object_type& o) {
             o.name1 = ART_HOBBIT_BLADE;
             a_info[o.name1].cost = 0;
             o.to_h = 3;
         },
         0},
        {"an ego type adds its price", TVAL_SWORD,
         [](object_type& o) {
             o.name2 = EGO_SLAY_ORC;
             e_info[o.name2].cost = 700;
         },
         KIND_COST + 700},
        {"an ego type without a price makes it worthless", TVAL_SWORD,
         [](object_type& o) {
             o.name2 = EGO_SLAY_ORC;
             e_info[o.name2].cost = 0;
         },
         0},
        {"a kind without a price is worthless, whatever its bonuses", TVAL_SWORD,
         [](object_type& o) {
             kind_of(o).cost = 0;
             o.to_h = 3;
         },
         0},
        {"a broken object is worthless", TVAL_SWORD, [](object_type& o) { o.ident |= IDENT_BROKEN; }, 0},
        {"a negative pval makes a ring worthless", TVAL_RING, [](object_type& o) { o.pval = -1; }, 0},
        {"a negative bonus to hit makes a ring worthless", TVAL_RING, [](object_type& o) { o.to_h = -1; }, 0},
        {"a negative armour bonus makes armour worthless", TVAL_SOFT_ARMOR,
         [](object_type& o) { o.to_a = -1; }, 0},
        {"a weapon's armour bonus counts", TVAL_SWORD, [](object_type& o) { o.to_a = 2; }, KIND_COST + 200},
        {"armour's bonus counts", TVAL_SOFT_ARMOR, [](object_type& o) { o.to_a = 2; }, KIND_COST + 200},
        {"a ring's armour bonus counts", TVAL_RING, [](object_type& o) { o.to_a = 2; }, KIND_COST + 200},
        {"a missile's bonuses count a twentieth as much", TVAL_ARROW, [](object_type& o) { o.to_h = 3; },
         KIND_COST + 15},
    };
    for (const Case& c : cases) {
        object_type object = make_gear({.tval = c.tval});
        // Set before the row's change, so that a row can still overrule it, as the one with a kind
        // that has no price does.
        kind_of(object).cost = KIND_COST;
        c.change(object);
        // Has to be worked out after the change, since the flags that it prices are the ones that
        // the change put on.
        const int worth = c.worth == KIND_AND_FLAGS ? KIND_COST + flag_cost(object, object.pval) : c.worth;
        EXPECT_EQ(object_value(object), worth) << c.rule;
    }

    // A bonus of the kind's own is worth so much a point.
    object_type ring = make_gear({.tval = TVAL_RING});
    kind_of(ring).cost = KIND_COST;
    // The speed is given to the kind and not to the ring alone, so this tests a bonus that every
    // object of the kind shares.
    kind_of(ring).flags1 = OBJ_F1_SPEED;
    // Gives only what the bonus adds to the kind's price. The call leaves its pval on the ring, so
    // the comparison of activations below must use the same pval on both sides, as it does.
    const auto worth_at = [&](int pval) {
        ring.pval = pval;
        return object_value(ring) - KIND_COST;
    };
    EXPECT_EQ(worth_at(0), 0) << "a bonus of no points is worth nothing";
    EXPECT_GT(worth_at(1), 0) << "a point of a bonus on a ring is worth something";
    EXPECT_EQ(worth_at(2), 2 * worth_at(1)) << "each point of a bonus is worth the same";

    // A random artifact's activation is part of its worth.
    ring.art_name = quark_add("'Test'");
    ring.art_flags3 = OBJ_F3_ACTIVATE;
    // A random artifact without an activation is priced first. Only xtra2 changes between the two
    // values, so the gain can come from nothing else.
    ring.xtra2 = ACTIVATION_NONE;
    const int inert = object_value(ring);
    ring.xtra2 = ACTIVATION_MAGIC_MISSILE;
    EXPECT_GT(object_value(ring), inert) << "an activation adds to a random artifact's worth";
}

TEST(ObjectFlags, ExtraPowersStayHiddenUntilFullyIdentified) {
    Scene scene;
    object_type dagger = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    // The slay comes from the ego type, whereas the telepathy comes from xtra1 and xtra2. These
    // two sources are revealed at different stages.
    dagger.name2 = EGO_SLAY_ORC;
    dagger.xtra1 = XTRA1_ABILITY;
    dagger.xtra2 = 8 + 3;
    constexpr ObjectFlags slay{.flags1 = OBJ_F1_SLAY_ORC};
    constexpr ObjectFlags telepathy{.flags3 = OBJ_F3_TELEPATHY};

    EXPECT_TRUE(has_all(object_flags(dagger), slay | telepathy));
    // Knowledge grows in three steps: an unidentified dagger shows no flags, identification
    // reveals those of its ego type, and IDENT_FULLY adds the extra power, so that the known flags
    // equal the real ones.
    EXPECT_EQ(object_flags_known(dagger), ObjectFlags{});
    object_known(dagger);
    EXPECT_TRUE(has_all(object_flags_known(dagger), slay));
    EXPECT_FALSE(has_any(object_flags_known(dagger), telepathy));
    dagger.ident |= IDENT_FULLY;
    EXPECT_EQ(object_flags_known(dagger), object_flags(dagger));

    object_type blade = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    blade.name1 = ART_HOBBIT_BLADE;
    // The flag is put on the kind and taken off the artifact, so that the two disagree. If the
    // sets were merged, the flag would still turn up on the blade.
    kind_of(blade).flags3 |= OBJ_F3_AGGRAVATE;
    a_info[blade.name1].flags3 &= ~OBJ_F3_AGGRAVATE;
    EXPECT_FALSE(has_any(object_flags(blade), {.flags3 = OBJ_F3_AGGRAVATE}))
        << "an artifact's own flags take the place of those of its kind";
}

}  // namespace
}  // namespace tolvern
