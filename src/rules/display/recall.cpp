/*
 * Builds the recall paragraph for a monster race from what the player has learned, and draws it
 * under a header. race_as_known makes a copy of the race with the unlearned flags cleared, and
 * recall_text passes that copy through a fixed series of describers and joins their sentences. A
 * describer with nothing to report returns an empty string; the others end in two blanks so that
 * the next can follow. Counted knowledge, such as kills, casts and blows seen, is tested by the
 * describers themselves through the r_ fields.
 */
#include "rules/display/recall.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <vector>

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/colors.hpp"
#include "model/energy.hpp"
#include "model/grid.hpp"
#include "model/monster_race.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "rules/display/race_words.hpp"
#include "rules/monster/blow_table.hpp"
#include "rules/monster/death.hpp"
#include "rules/monster/lore.hpp"
#include "rules/monster/spell_table.hpp"
#include "term/messages.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

// What anyone can see, and what a corpse gives away.
constexpr u32b OBVIOUS_FLAGS1 = MON_F1_UNIQUE | MON_F1_QUESTOR | MON_F1_MALE | MON_F1_FEMALE |
                                MON_F1_FRIENDS | MON_F1_ESCORT | MON_F1_ESCORTS;
// One kill reveals these even if their r_flags bits were never set. MON_F1_FORCE_MAXHP decides
// whether toughness() gives life as one number or as dice.
constexpr u32b CORPSE_FLAGS1 = MON_F1_FORCE_DEPTH | MON_F1_FORCE_MAXHP;
constexpr u32b CORPSE_FLAGS3 = MON_F3_ORC | MON_F3_TROLL | MON_F3_GIANT | MON_F3_DRAGON | MON_F3_DEMON |
                               MON_F3_UNDEAD | MON_F3_EVIL | MON_F3_GOOD | MON_F3_SCUMDOG | MON_F3_ANIMAL |
                               MON_F3_ELEMENTAL | MON_F3_NONLIVING;

constexpr byte_hack ALWAYS_SEEN = std::numeric_limits<byte_hack>::max();

// Overwrites the lore fields, so it must be given a copy; race_as_known passes its local one and
// the real lore in r_info stays as it was.
void learn_everything(monster_race& race) {
    race.r_tkills = std::numeric_limits<s16b>::max();
    race.r_wake = race.r_ignore = race.r_cast_inate = race.r_cast_spell = ALWAYS_SEEN;
    for (int slot = 0; slot < MAX_MONSTER_BLOWS; ++slot) {
        if (race.blow[slot].method || race.blow[slot].effect) race.r_blows[slot] = ALWAYS_SEEN;
    }

    const int drops = most_drops(race);
    // A race that drops only gold has no objects to recall, and one that drops only items has no
    // gold.
    race.r_drop_item = (race.flags1 & MON_F1_ONLY_GOLD) ? 0 : drops;
    race.r_drop_gold = (race.flags1 & MON_F1_ONLY_ITEM) ? 0 : drops;
    learn_all_flags(race);
}

// A copy of the race without the flags that the player does not know.
monster_race race_as_known(int r_idx) {
    monster_race race = r_info[r_idx];
    // Must come before the masks: `killed` is read from r_tkills, which this raises, and the masks
    // read the r_flags fields.
    if (cheat_know) learn_everything(race);

    const bool killed = race.r_tkills > 0;
    // Masking only clears bits, so an obvious or corpse flag that the race itself lacks never
    // appears.
    race.flags1 &= race.r_flags1 | OBVIOUS_FLAGS1 | (killed ? CORPSE_FLAGS1 : 0);
    race.flags2 &= race.r_flags2;
    race.flags3 &= race.r_flags3 | (killed ? CORPSE_FLAGS3 : 0);
    race.flags4 &= race.r_flags4;
    race.flags5 &= race.r_flags5;
    race.flags6 &= race.r_flags6;
    return race;
}

// A unique whose max_num is zero counts as dead. With two deaths the text ends "but you have
// avenged them!" if it is dead, and "who remain unavenged" if not.
std::string battles_with_unique(const monster_race& race) {
    const bool dead = race.max_num == 0;
    if (race.r_deaths == 0) return dead ? "You have slain this foe.  " : "";

    const bool one = race.r_deaths == 1;
    return format("%^s has slain %d prior incarnations", race_pronoun(race), race.r_deaths) +
           (dead ? format(", but you have avenged %s!  ", one ? "him" : "them")
                 : format(", who %s unavenged.  ", one ? "remains" : "remain"));
}

// r_pkills is tested before r_tkills, because the wording for r_tkills credits earlier characters
// and fits only when this one has no kill of its own.
std::string battles_with_kind(const monster_race& race) {
    if (race.r_deaths == 0) {
        if (race.r_pkills) return format("You have killed at least %d of these creatures.  ", race.r_pkills);
        if (race.r_tkills) {
            return format("Your prior incarnations killed at least %d of these creatures.  ", race.r_tkills);
        }
        return "No battles to the death are recalled.  ";
    }

    const std::string losses = format("%d prior incarnations %s been killed by this creature, ",
                                      race.r_deaths, race.r_deaths == 1 ? "has" : "have");
    if (race.r_pkills) {
        return losses + format("and you have exterminated at least %d of the creatures.  ", race.r_pkills);
    }
    if (race.r_tkills) {
        return losses + format("and %s have exterminated at least %d of the creatures.  ", "your ancestors",
                               race.r_tkills);
    }
    return losses + format("and %s is not ever known to have been defeated.  ", race_pronoun(race));
}

std::string details(const monster_race& race) {
    if (!show_details) return {};
    return format("%s%s  ", is_unique(race) ? battles_with_unique(race) : battles_with_kind(race),
                  race_text(race));
}

// The opening of the sentence about movement.
std::string habitat(const monster_race& race) {
    // Each branch ends so that movement() can append "moves" directly. The town is named even
    // without a kill, but a depth is told only after one.
    const std::string_view he = race_pronoun(race);
    if (race.level == 0) return format("%^s lives in the town", he) + ", and ";
    if (race.r_tkills == 0) return format("%^s ", he);
    if (depth_in_feet) {
        return format("%^s is normally found at depths of %d feet", he, race.level * FEET_PER_LEVEL) +
               ", and ";
    }
    return format("%^s is normally found on dungeon level %d", he, race.level) + ", and ";
}

// The distance from NORMAL_SPEED picks the adverb: 10 above gives " quickly", 11 to 20 " very
// quickly" and 21 or more " incredibly quickly". Slow races use the same steps.
std::string pace(int speed) {
    if (speed == NORMAL_SPEED) return " at normal speed";

    const int difference = std::abs(speed - NORMAL_SPEED);
    std::string words;
    if (difference > 20) {
        words = " incredibly";
    } else if (difference > 10) {
        words = " very";
    }
    return words + (speed > NORMAL_SPEED ? " quickly" : " slowly");
}

std::string movement(const monster_race& race) {
    std::string text = habitat(race) + "moves";
    if (const std::string_view degree = erratic_degree(race); !degree.empty()) {
        // The ", and" leads on to a speed adverb; " at normal speed" follows "erratically" without
        // it.
        text += format("%s erratically%s", degree, race.speed == NORMAL_SPEED ? "" : ", and");
    }
    text += pace(race.speed);
    if (race.flags1 & MON_F1_NEVER_MOVE) text += ", but does not deign to chase intruders";
    return text + ".  ";
}

std::string_view ordinal_suffix(int number) {
    // Tested first so that 11, 12 and 13 get "th"; 21 passes on to the switch and gets "st".
    if (number / 10 == 1) return "th";
    switch (number % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

std::string value(const monster_race& race) {
    if (race.r_tkills == 0) return {};

    const int level = p_ptr->lev;
    // Widened before the multiplication so that a large product does not overflow an int. The
    // division below needs a character level above zero.
    const std::int64_t worth = std::int64_t{race.mexp} * race.level;
    const std::int64_t points = worth / level;
    // The remainder becomes thousandths, then is rounded to hundredths. With mexp 30, race level 2
    // and character level 7, worth is 60, points 8 and the remainder 4; 4000 / 7 is 571, and 576 /
    // 10 is 57, so the text says 8.57.
    const std::int64_t hundredths = (worth % level * 1000 / level + 5) / 10;
    const bool starts_with_vowel = level == 8 || level == 11 || level == 18;

    return (is_unique(race) ? "Killing this" : "A kill of this") + creature_phrase(race) +
           format(" is worth %ld.%02ld point%s", points, hundredths,
                  points == 1 && hundredths == 0 ? "" : "s") +
           format(" for a%s %lu%s level character.  ", starts_with_vowel ? "n" : "", level,
                  ordinal_suffix(level));
}

std::string company(const monster_race& race) {
    // Escorts take precedence: a race that also has MON_F1_FRIENDS is not said to appear in
    // groups.
    if (race.flags1 & (MON_F1_ESCORT | MON_F1_ESCORTS)) {
        return format("%^s usually appears with escorts.  ", race_pronoun(race));
    }
    if (race.flags1 & MON_F1_FRIENDS) return format("%^s usually appears in groups.  ", race_pronoun(race));
    return {};
}

std::string spell_list(const monster_race& race, SpellList list) {
    Words words;
    for (const MonsterSpell* spell : listed_spells(race, list)) words.push_back(spell_words(race, *spell));
    return join_words(words, " or ");
}

std::string innate_attacks(const monster_race& race) {
    const std::string attacks = spell_list(race, SpellList::innate);
    return attacks.empty() ? "" : format("%^s may %s.  ", race_pronoun(race), attacks);
}

std::string casting_frequency(const monster_race& race) {
    const int casts_seen = race.r_cast_inate + race.r_cast_spell;
    const int percent = casting_chance(race);
    // The test for zero percent also protects the divisions below.
    if (casts_seen == 0 || percent == 0) return {};
    if (casts_seen > 100) return format("; 1 time in %d", 100 / percent);
    // Up to 100 casts seen, the chance is rounded up to a multiple of ten. A chance of 11 percent
    // counts as 20 and reads "about 1 time in 5"; after more casts it reads "1 time in 9".
    return format("; about 1 time in %d", 100 / ((percent + 9) / 10 * 10));
}

std::string breaths_and_spells(const monster_race& race) {
    const std::string breaths = spell_list(race, SpellList::breaths);
    const std::string spells = spell_list(race, SpellList::magic);
    if (breaths.empty() && spells.empty()) return {};

    std::string text = format("%^s", race_pronoun(race));
    if (!breaths.empty()) text += " may breathe " + breaths;
    if (!spells.empty()) {
        // The pronoun has already opened the sentence, so the link depends on whether breaths were
        // named before the spells.
        text += breaths.empty() ? " is" : ", and is also";
        text += " magical, casting spells";
        if (race.flags2 & MON_F2_SMART) text += " intelligently";
        text += " which " + spells;
    }
    return text + casting_frequency(race) + ".  ";
}

std::string toughness(const monster_race& race) {
    if (!know_armour(race)) return {};
    return format("%^s has an armour rating of %d", race_pronoun(race), race.ac) +
           ((race.flags1 & MON_F1_FORCE_MAXHP)
                ? format(" and a life rating of %d.  ", race.hdice * race.hside)
                : format(" and a life rating of %dd%d.  ", race.hdice, race.hside));
}

std::string alertness(const monster_race& race) {
    // Wakings count by their square: with a sleep of 30, five are too few (25) and six are enough
    // (36).
    const bool known = race.r_wake * race.r_wake > race.sleep || race.r_ignore == ALWAYS_SEEN ||
                       (race.sleep == 0 && race.r_tkills >= 10);
    if (!known) return {};

    const std::string_view he = race_pronoun(race);
    return format("%^s %s intruders, which %s may notice from %d feet.  ", he, alertness_words(race), he,
                  race.aaf * 10);
}

std::string drops(const monster_race& race) {
    const int most = std::max(race.r_drop_gold, race.r_drop_item);
    if (most == 0) return {};

    std::string loot;
    if (race.flags1 & MON_F1_DROP_GREAT) {
        loot = " exceptional";
    } else if (race.flags1 & MON_F1_DROP_GOOD) {
        loot = " good";
    }
    const std::string_view plural = most == 1 ? "" : "s";
    if (race.r_drop_item) loot += format(" object%s", plural);
    if (race.r_drop_item && race.r_drop_gold) loot += " or";
    if (race.r_drop_gold) loot += format(" treasure%s", plural);

    std::string amount = format(" up to %d", most);
    // `loot` begins with a blank, so its first letter is at index 1. It cannot be empty, since
    // `most` is above zero. This gives "an object" but "a good object".
    if (most == 1) amount = is_a_vowel(loot[1]) ? " an" : " a";
    if (most == 2) amount = " one or two";
    return format("%^s may carry", race_pronoun(race)) + amount + loot + ".  ";
}

std::string blow_description(const monster_race& race, int slot) {
    const monster_blow& blow = race.blow[slot];
    std::string text = blow_words_in_recall(race, blow.method);
    const std::string_view effect = blow_effect(blow.effect).recall;
    // Without words for the effect, the damage is not mentioned either.
    if (effect.empty()) return text;

    text += format(" to %s", effect);
    if (blow.d_dice && blow.d_side && know_damage(race, slot)) {
        text += format(" with damage %dd%d", blow.d_dice, blow.d_side);
    }
    return text;
}

std::string blows(const monster_race& race) {
    std::vector<std::string> known;
    for (int slot = 0; slot < MAX_MONSTER_BLOWS; ++slot) {
        if (race.blow[slot].method && race.r_blows[slot]) known.push_back(blow_description(race, slot));
    }
    if (!known.empty()) {
        // The joined words are views into `known`, which must outlive the call.
        return format("%^s can %s.  ", race_pronoun(race),
                      join_words({known.begin(), known.end()}, ", and "));
    }
    // The flag comes from the masked copy, so until it is learned the last sentence is used
    // instead.
    if (race.flags1 & MON_F1_NEVER_BLOW) return format("%^s has no physical attacks.  ", race_pronoun(race));
    return format("Nothing is known about %s attack.  ", race_possessive(race));
}

std::string quest_urge(const monster_race& race) {
    return (race.flags1 & MON_F1_QUESTOR) ? "You feel an intense desire to kill this monster...  " : "";
}

// Writes the paragraph at the cursor.
void roff_aux(int r_idx) {
    roff(recall_text(r_idx));
}

void add_symbol(int attr, char symbol) {
    Term_addch(use_color ? attr : ATTR_WHITE, symbol);
}

}  // namespace

std::string recall_text(int r_idx) {
    const monster_race race = race_as_known(r_idx);
    std::string text;
    // The order here is the order of the paragraph. The entries must share one signature, because
    // they are deduced as a single function pointer type.
    for (const auto describe :
         {details, movement, value, aura_sentences, company, innate_attacks, breaths_and_spells, toughness,
          nature_sentences, alertness, drops, blows, quest_urge}) {
        text += describe(race);
    }
    return text + '\n';
}

void roff_top(int r_idx) {
    // Read straight from r_info, since only the name and the symbols are used. The pieces after
    // prt continue at the cursor, so their order matters.
    const monster_race& race = r_info[r_idx];
    prt(format("%s%s ('", is_unique(race) ? "" : "The ", race_name(race)), 0, 0);
    add_symbol(race.d_attr, race.d_char);
    Term_addstr(-1, ATTR_WHITE, "')/('");
    add_symbol(race.x_attr, race.x_char);
    Term_addstr(-1, ATTR_WHITE, "'):");
}

void screen_roff(int r_idx) {
    msg_flush();
    // Blanks row 1 and leaves the cursor there for the paragraph. The header comes last because it
    // moves the cursor to row 0.
    prt("", 1, 0);
    roff_aux(r_idx);
    roff_top(r_idx);
}

void display_roff(int r_idx) {
    clear_from(0);
    // The column comes first, so this is the start of row 1.
    Term_gotoxy(0, 1);
    roff_aux(r_idx);
    roff_top(r_idx);
}

}  // namespace tolvern
