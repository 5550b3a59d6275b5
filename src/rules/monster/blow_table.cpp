/*
 * Holds the wording and numbers of the blow methods and effects, and the arithmetic that decides
 * whether a blow lands and what armour takes off it. The lookups go by number into two tables. The
 * text builders start from a method's row and fill in the victim or the grabbing limb, except for
 * the spoken methods, which pick a random line when aimed at the player. A chaotic blow has to be
 * settled into a concrete method and effect before its row is of any use.
 */
#include "rules/monster/blow_table.hpp"

#include <algorithm>
#include <iterator>

#include "base/format.hpp"
#include "base/random.hpp"
#include "rules/combat/hit.hpp"
#include "rules/monster/lore.hpp"

namespace tolvern {
namespace {

// Shared by the methods that make bodily contact; the rows add cuts and stuns where they apply.
constexpr int STRIKE = BLOW_TOUCHES | BLOW_SEEN_TO_MISS;

// In the order of `BlowMethod`. The two grabbing methods leave room for the limb.
constexpr BlowMethodRow methods[] = {
    {"do something weird", "", ""},
    {"hit", "hits you.", "hits %s.", STRIKE | BLOW_CUTS | BLOW_STUNS},
    {"touch", "touches you.", "touches %s.", STRIKE},
    {"punch", "punches you.", "punches %s.", STRIKE | BLOW_STUNS},
    {"kick", "kicks you.", "kicks %s.", STRIKE | BLOW_STUNS},
    {"claw", "claws you.", "claws %s.", STRIKE | BLOW_CUTS},
    {"bite", "bites you.", "bites %s.", STRIKE | BLOW_CUTS},
    {"sting", "stings you.", "stings %s.", STRIKE},
    {"grab you with %s", "grabs you with %s.", "grabs %s with %s.", STRIKE},
    {"butt", "butts you.", "butts %s.", STRIKE | BLOW_STUNS},
    {"crush", "crushes you.", "crushes %s.", STRIKE | BLOW_STUNS},
    {"engulf", "engulfs you.", "engulfs %s.", STRIKE},
    {"charge", "charges you.", "charges %s.", STRIKE},
    {"crawl on you", "crawls on you.", "crawls on %s.", BLOW_TOUCHES},
    {"drool on you", "drools on you.", "drools on %s."},
    {"spit", "spits on you.", "spits on %s."},
    {"spout lies", "", "spouts lies at %s.", BLOW_WAKES},
    {"gaze", "gazes at you.", "gazes at %s."},
    {"wail", "wails at you.", "wails at %s."},
    {"release spores", "releases spores at you.", "releases spores at %s."},
    {"grab you with %s", "grabs you with %s.", "grabs %s with %s.", STRIKE},
    {"beg", "begs you for money.", "begs %s for money.", BLOW_WAKES},
    {"insult", "", "insults %s.", BLOW_WAKES},
    {"offer", "", "offers to %s.", BLOW_WAKES},
    {"sing", "", "sings to %s.", BLOW_WAKES},
    {"attack randomly", "", ""},
};
// Catches a missing or surplus row, but not two rows that have changed places.
static_assert(std::size(methods) == MAX_BLOW_METHODS);

// In the order of `BlowEffect`.
constexpr BlowEffectRow effects[] = {
    {"", 0},
    {"attack", 60, PT_MISSILE},
    {"poison", 5, PT_POIS},
    {"disenchant", 20, PT_DISENCHANT},
    {"drain charges", 15, PT_DISENCHANT},
    {"steal gold", 5},
    {"steal items", 5},
    {"eat your food", 5},
    {"absorb light", 5},
    {"shoot acid", 0, PT_ACID},
    {"electrocute", 10, PT_ELEC},
    {"burn", 10, PT_FIRE},
    {"freeze", 10, PT_COLD},
    {"blind", 2, PT_MISSILE},
    {"confuse", 10, PT_CONFUSION},
    {"terrify", 10, PT_TURN_MONSTERS},
    {"paralyze", 2, PT_SLEEP},
    {"reduce strength", 0, PT_MISSILE},
    {"reduce intelligence", 0, PT_MISSILE},
    {"reduce wisdom", 0, PT_MISSILE},
    {"reduce dexterity", 0, PT_MISSILE},
    {"reduce constitution", 0, PT_MISSILE},
    {"reduce charisma", 0, PT_MISSILE},
    {"reduce all stats", 2, PT_MISSILE},
    {"shatter", 60, PT_MISSILE},
    {"lower experience (by 10d6+)", 5, PT_NETHER},
    {"lower experience (by 20d6+)", 10, PT_NETHER},
    {"lower experience (by 40d6+)", 15, PT_NETHER},
    {"lower experience (by 80d6+)", 20, PT_NETHER},
    {"drain life", 18, PT_NETHER},
    {"cause hallucinations", 10, PT_CONFUSION},
    {"cut", 30},
    {"cause a chaotic effect", 0},
    {"stun", 30, PT_MISSILE},
};
static_assert(std::size(effects) == MAX_BLOW_EFFECTS);

// Lies, insults and offers draw from these lists, because their rows in `methods` have no text for
// the player.
constexpr std::string_view desc_lie[] = {
    "promises, 'A national sales tax will help the economy!'",
    "swears, 'Free trade with the USA is a good thing!'",
    "cajoles, 'Come on, you know you want NAFTA!'",
    "swears, 'I did not accept kickbacks from Airbus.'",
};

constexpr std::string_view desc_insult[] = {
    "insults you!", "insults your mother!", "gives you the finger!",   "humiliates you!",
    "defiles you!", "dances around you!",   "makes obscene gestures!", "moons you!!!",
};

constexpr std::string_view desc_offer[] = {
    "has a horse to sell you.",
    "consorts with darkness.",
    "wants your money.",
    "mumbles something about ungrateful hobbits.",
};

// Must match the rows with a second gap for the limb. A method missing here would have its text
// used without the limb filled in.
bool grabs(int method) {
    return method == BLOW_METHOD_TONGUE || method == BLOW_METHOD_TENTACLE;
}

// "her tentacles", for a method that grabs.
std::string grabbing_limb(const monster_race& race, int method) {
    // This race has many tongues, so the whole phrase is replaced and the owner's sex plays no
    // part.
    if (method == BLOW_METHOD_TONGUE && race_name_has(race, "The Thing With 1000 ")) return "its tongues";

    std::string owner = "its";
    if (race.flags1 & MON_F1_MALE) {
        owner = "his";
    } else if (race.flags1 & MON_F1_FEMALE) {
        owner = "her";
    }
    return owner + (method == BLOW_METHOD_TONGUE ? " tongue" : " tentacles");
}

}  // namespace

const BlowMethodRow& blow_method(int method) {
    // Numbers past the end fall back to the first row, so an unknown method reads as an empty one.
    // The number must not be negative.
    return methods[method < MAX_BLOW_METHODS ? method : BLOW_METHOD_NONE];
}

const BlowEffectRow& blow_effect(int effect) {
    return effects[effect < MAX_BLOW_EFFECTS ? effect : BLOW_EFFECT_NONE];
}

std::string blow_words_at_player(const monster_race& race, int method) {
    // These methods return before the table is consulted, as their `at_player` text is empty.
    switch (method) {
        case BLOW_METHOD_LIE: return std::string{random_element(desc_lie)};
        case BLOW_METHOD_INSULT: return std::string{random_element(desc_insult)};
        case BLOW_METHOD_OFFER: return std::string{random_element(desc_offer)};
        case BLOW_METHOD_SHOW:
            return one_in(3) ? "sings, 'We are a happy family.'" : "sings, 'I love you, you love me.'";
        default: break;
    }
    const std::string_view words = blow_method(method).at_player;
    // Only the grabbing texts contain a gap, so the others are copied without formatting.
    return grabs(method) ? format(words, grabbing_limb(race, method)) : std::string{words};
}

std::string blow_words_at_monster(const monster_race& race, int method, std::string_view victim) {
    const std::string_view words = blow_method(method).at_monster;
    // The rows for no method and for random attacks have no words, and the caller gets an empty
    // string.
    if (words.empty()) return {};
    // The victim fills the first gap and the limb the second, as in "grabs %s with %s."
    return grabs(method) ? format(words, victim, grabbing_limb(race, method)) : format(words, victim);
}

std::string blow_words_in_recall(const monster_race& race, int method) {
    const std::string_view words = blow_method(method).recall;
    return grabs(method) ? format(words, grabbing_limb(race, method)) : std::string{words};
}

monster_blow settle_blow(monster_blow blow) {
    // The roll starts at 1 and stops just below the chaotic entry, so it gives neither an empty
    // method nor chaos again.
    if (blow.method == BLOW_METHOD_CHAOTIC) blow.method = randint1(BLOW_METHOD_CHAOTIC - 1);
    // Drawn separately from the method, so any pairing can occur. Stunning stands after the
    // chaotic entry in the table and is therefore never drawn.
    if (blow.effect == BLOW_EFFECT_CHAOTIC) blow.effect = randint1(BLOW_EFFECT_CHAOTIC - 1);
    return blow;
}

bool check_hit2(int power, int level, int ac) {
    // A fluke settles the matter either way, whatever the skill and the armour.
    if (const auto fluke = roll_fluke()) return *fluke;

    const int skill = power + 3 * level;
    // Power 60 at level 20 gives a skill of 120; against an armour of 100 the roll must exceed 75,
    // which 45 of 120 do. The first test keeps a skill of 0 from being rolled, and such a blow
    // misses.
    return skill > 0 && randint1(skill) > ac * 3 / 4;
}

int damage_through_armour(int damage, int ac) {
    // Armour of 100 turns 100 damage into 60. It counts only up to 150, so at most three fifths
    // are taken off. The reduction is rounded down, so 1 point of damage always gets through.
    return damage - damage * std::min(ac, 150) / 250;
}

void note_blow(monster_race& race, int slot, bool landed) {
    // A blow that landed is counted at once, but a miss only once the count has passed 10.
    if (landed || race.r_blows[slot] > 10) count_lore(race.r_blows[slot]);
}

}  // namespace tolvern
