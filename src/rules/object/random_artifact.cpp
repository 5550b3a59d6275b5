/*
 * Turns an ordinary object into a random artifact, and adds the random extras of some fixed ones.
 * `create_artifact` settles the bias and the curse, rolls the powers, then the size, bonuses and
 * dice, prices the result, and curses it or perhaps gives it an activation before naming it. The
 * order matters, since later steps read what earlier ones set. `artifact_bias` is shared state,
 * set afresh before powers are rolled. `artifact_scroll` checks the chosen item and cuts a stack
 * to one before it starts this.
 */
#include "rules/object/random_artifact.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/quark.hpp"
#include "base/random.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/display/item_details.hpp"
#include "rules/display/item_prompt.hpp"
#include "rules/effect/enchant.hpp"
#include "rules/object/artifact_activation.hpp"
#include "rules/object/artifact_powers.hpp"
#include "rules/object/description.hpp"
#include "rules/object/flavor.hpp"
#include "rules/object/gear_magic.hpp"
#include "rules/object/item.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/value.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/random_line.hpp"

namespace tolvern {
namespace {

// What the artifacts of a class's own making lean to, and the percent chance that it is war instead.
struct ClassBias {
    ArtifactBias bias = ARTIFACT_BIAS_NONE;
    int warrior_chance = 0;
};

ClassBias class_bias() {
    switch (p_ptr->pclass) {
        case CLASS_WARRIOR:
        case CLASS_WEAPONMASTER:
        case CLASS_ARCHER: return {ARTIFACT_BIAS_WARRIOR};
        case CLASS_MAGE:
        case CLASS_HIGH_MAGE: return {ARTIFACT_BIAS_MAGE};
        case CLASS_PRIEST:
        case CLASS_MONK: return {ARTIFACT_BIAS_PRIESTLY};
        case CLASS_ROGUE: return {ARTIFACT_BIAS_ROGUE, 25};
        case CLASS_RANGER:
        case CLASS_BEASTMASTER: return {ARTIFACT_BIAS_RANGER, 30};
        case CLASS_PALADIN: return {ARTIFACT_BIAS_PRIESTLY, 40};
        case CLASS_WARRIOR_MAGE: return {ARTIFACT_BIAS_MAGE, 40};
        case CLASS_CHAOS_WARRIOR: return {ARTIFACT_BIAS_CHAOS, 40};
        case CLASS_MINDCRAFTER: return {randint1(5) > 2 ? ARTIFACT_BIAS_PRIESTLY : ARTIFACT_BIAS_NONE};
        default: return {};
    }
}

ArtifactBias makers_bias() {
    // Three times in four the class is ignored. A rogue thus gets the war bias 1 time in 16 and
    // the rogue bias 3 times in 16.
    const ClassBias leaning = one_in(4) ? class_bias() : ClassBias{};
    return percent_chance(leaning.warrior_chance) ? ARTIFACT_BIAS_WARRIOR : leaning.bias;
}

// Returns whether any of the powers has a size.
bool add_powers(object_type& object, int count) {
    constexpr void (*power_makers[])(object_type&) = {
        random_plus, random_plus, random_resistance, random_resistance, random_misc, random_slay, random_slay,
    };
    // The draw takes the first `choices` entries, so slays must stay at the end of the table.
    // Entries listed twice are twice as likely: a size comes up 2 times in 7 on a weapon and 2 in
    // 5 on armour.
    const int choices = counts_as_weapon(object) ? 7 : 5;  // Armour has no slays.

    bool has_plus = false;
    for (int i = 0; i < count; ++i) {
        const auto make_power = power_makers[Rand_div(choices)];
        make_power(object);
        has_plus |= make_power == random_plus;
    }
    return has_plus;
}

void roll_pval(object_type& object) {
    object.art_flags3 |= OBJ_F3_HIDE_TYPE;
    if (object.art_flags1 & OBJ_F1_BLOWS) {
        object.pval = rand_between(2, 3);
        return;
    }

    // From 0 the first step gives 1, and `one_in(1)` is certain to go on, so the result is at
    // least 2. At 5 and above only the `one_in` can raise it further.
    do {
        ++object.pval;
    } while (object.pval < randint1(5) || one_in(object.pval));
    if (object.pval > 4 && !one_in(12)) object.pval = 4;
}

// A bonus of 8 gains 1 to 12, so it ends between 9 and 20.
void raise_bonuses(object_type& object) {
    // From 20 up the die has no sides, and gives 1.
    const auto raise = [](s16b& bonus) { bonus += randint1(20 - bonus); };

    if (counts_as_weapon(object)) {
        raise(object.to_h);
        raise(object.to_d);
    } else {
        raise(object.to_a);
    }
}

void curse_artifact(object_type& object) {
    for (s16b* bonus : {&object.pval, &object.to_a, &object.to_h, &object.to_d}) {
        // A bonus of 7 becomes -8 or -9, while one of 0 stays 0.
        if (*bonus != 0) *bonus = -*bonus - randint1(2);
    }

    object.art_flags3 |= OBJ_F3_CURSED;
    if (one_in(4)) {
        object.art_flags3 |= OBJ_F3_HEAVY_CURSE;
        if (one_in(10)) object.art_flags3 |= OBJ_F3_PERMA_CURSE;
    }
    if (one_in(2)) object.art_flags3 |= OBJ_F3_AGGRAVATE;
    if (one_in(3)) object.art_flags3 |= OBJ_F3_DRAIN_EXP;
    // The two flags exclude each other: half of the cursed artifacts get the first, a sixth the
    // second, and a third neither.
    if (one_in(2)) {
        object.art_flags3 |= OBJ_F3_TELEPORT;
    } else if (one_in(3)) {
        object.art_flags3 |= OBJ_F3_NO_TELE;
    }
    if (p_ptr->pclass != CLASS_MAGE && one_in(3)) object.art_flags3 |= OBJ_F3_NO_MAGIC;
    object.ident |= IDENT_CURSED;
}

// Where the names of one sort of artifact come from, by the worth of its powers.
struct NameLists {
    std::string_view cursed;
    std::string_view low;
    int medium_worth;
    std::string_view medium;
    int high_worth;
    std::string_view high;
};

constexpr NameLists weapon_names{"w_cursed.txt", "w_low.txt", 15000, "w_med.txt", 30000, "w_high.txt"};
constexpr NameLists armor_names{"a_cursed.txt", "a_low.txt", 10000, "a_med.txt", 20000, "a_high.txt"};

std::string_view name_list_for(const object_type& object, bool cursed, int worth) {
    const NameLists& lists = counts_as_weapon(object) ? weapon_names : armor_names;
    if (cursed) return lists.cursed;
    // The limits are exclusive: a worth of 15000 takes a weapon to the medium list, while 14999
    // leaves it on the low one.
    return worth < lists.medium_worth ? lists.low : worth < lists.high_worth ? lists.medium : lists.high;
}

std::string get_random_name(std::string_view name_list) {
    // Drawn beforehand, as it also serves when the list yields an empty line.
    const std::string made_up = get_table_name();
    const std::string listed = percent_chance(50) ? get_rnd_line(name_list) : "";
    return listed.empty() ? made_up : listed;
}

// Shows the player what they have made, and lets them name it.
std::string name_by_player(object_type& object, std::string_view name_list) {
    constexpr int ANSWER_LENGTH_MAX = 80;

    identify_fully_aux(object);
    object.ident |= IDENT_STORE;
    const std::optional<std::string> answer =
        get_string("What do you want to call it (ESC for random)? ", "", ANSWER_LENGTH_MAX);

    object_aware(object);
    object_known(object);
    object.ident |= IDENT_FULLY;
    // Only a missing answer leads to a random name; an empty string still counts as one the player
    // gave.
    return answer ? "called '" + *answer + "'" : get_random_name(name_list);
}

// What the object already is that bars it from becoming an artifact; empty when nothing does.
std::string_view bar_to_enchantment(const object_type& object) {
    const bool one = object.number == 1;
    if (is_artifact(object)) return one ? "an artifact" : "artifacts";
    if (object.name2 != EGO_NONE) return one ? "an ego item" : "ego items";
    return "";
}

// By their numbers in "artifact.txt", those that get a random ability, a random resistance, both, or
// one of the two.
constexpr int with_ability[] = {7, 11, 12, 18, 35, ART_SCARLET_ROBE, 54, 59, 108, 120, 137, 140, 143};
constexpr int with_resistance[] = {21, 23, 25, ART_GLOWING_ARMOR, 27,  28,  30,  31,  32,  36, 49, 62,
                                   66, 67, 68, ART_HOBBIT_BLADE,  122, 128, 136, 142, 146, 152};
constexpr int with_both[] = {ART_RING_OF_POWER, 24, 37, ART_MASK_OF_MELIADUS, 42, 73, 117};
constexpr int with_either[] = {33, 38, 55, 56, 57, 64, 76, 77, 83, 89, 99, 110, 126, 127, 130, 153};

bool is_fighter() {
    return p_ptr->pclass == CLASS_WARRIOR || p_ptr->pclass == CLASS_WEAPONMASTER ||
           p_ptr->pclass == CLASS_ARCHER;
}

}  // namespace

void create_artifact(object_type& object, bool a_scroll) {
    // The count starts at 2 to 6 and then grows while any of three rolls succeeds; the first gets
    // rarer as it grows, the other two do not.
    int powers = rand_between(2, 6);
    artifact_bias = a_scroll ? makers_bias() : ARTIFACT_BIAS_NONE;

    const bool cursed_kind =
        kind_of(object).flags3 & (OBJ_F3_CURSED | OBJ_F3_HEAVY_CURSE | OBJ_F3_PERMA_CURSE);
    // A scroll adds no curse of its own, but a kind that is cursed by nature still makes a cursed
    // artifact.
    const bool cursed = cursed_kind || (!a_scroll && one_in(13));

    while (one_in(powers) || one_in(7) || one_in(10)) ++powers;
    if (!cursed && one_in(12)) powers *= 2;

    // The size is rolled after the last power, because it depends on whether extra blows were
    // among them.
    if (add_powers(object, powers)) roll_pval(object);
    raise_bonuses(object);
    grow_dice(object);
    object.art_flags3 |= OBJ_F3_IGNORE_ELEMENTS;

    // Taken before any curse, so the price does not see the reversed bonuses or the curse flags.
    const int worth = flag_cost(object, object.pval);
    if (cheat_peek) msg_format("%ld", worth);

    if (cursed) {
        curse_artifact(object);
    } else if (!activates_by_kind(object) && one_in(counts_as_weapon(object) ? 3 : 6)) {
        give_activation_power(object);
    }

    const std::string_view name_list = name_list_for(object, cursed, worth);
    // Naming waits until the powers are complete, since the player is shown the object before
    // being asked.
    const std::string name = a_scroll ? name_by_player(object, name_list) : get_random_name(name_list);
    if (cheat_xtra)
        msg_format(artifact_bias != ARTIFACT_BIAS_NONE ? "Biased artifact: %d." : "No bias in artifact.",
                   artifact_bias);

    // `same_enchantment` takes a non-zero `art_name` as the mark of a thing that does not stack.
    object.art_name = quark_add(name);
    p_ptr->window |= WINDOW_INVEN | WINDOW_EQUIP;
}

bool artifact_scroll() {
    const std::optional<ItemRef> item = get_item("Enchant which item? ", "You have nothing to enchant.",
                                                 USE_ANYWHERE, item_tester_hook_weapon_armour);
    if (!item) return false;

    object_type& object = item->object();
    const std::string name = object_name(object);
    const int surplus = object.number - 1;
    msg_format("%s %s radiate%s a blinding light!", item->is_carried() ? "Your" : "The", name,
               surplus > 0 ? "" : "s");

    // Tested before the surplus is destroyed, so a refused stack stays whole. The result is still
    // true, as an item was chosen.
    if (const std::string_view already = bar_to_enchantment(object); !already.empty()) {
        msg_format("The %s %s already %s!", name, surplus > 0 ? "are" : "is", already);
        report_failure("The enchantment failed.");
        return true;
    }

    if (surplus > 0) {
        msg_print("Not enough enough energy to enchant more than one object!");
        msg_format("%d of your %s %s destroyed!", surplus, name, surplus == 1 ? "was" : "were");
        // A stack of 5 loses 4, because the powers and the name go to a single object.
        item_increase(*item, -surplus);
    }
    create_artifact(object, true);
    p_ptr->update |= UPDATE_BONUSES;
    return true;
}

void random_artifact_resistance(object_type& object) {
    // Anyone but a fighter gets the curse in place of the extras; a fighter goes on to the tables,
    // where this mask is among those that get both.
    if (object.name1 == ART_MASK_OF_MELIADUS && !is_fighter()) {
        object.art_flags3 |= OBJ_F3_CURSED | OBJ_F3_HEAVY_CURSE | OBJ_F3_DRAIN_EXP | OBJ_F3_AUTO_CURSE;
        object.ident |= IDENT_CURSED;
        return;
    }

    const auto among = [&](std::span<const int> artifacts) {
        return std::ranges::count(artifacts, object.name1) != 0;
    };
    bool ability = among(with_ability) || among(with_both);
    bool resistance = among(with_resistance) || among(with_both);
    // One coin decides both, so exactly one of the two is given.
    if (among(with_either)) {
        resistance = one_in(2);
        ability = !resistance;
    }

    if (ability) {
        object.xtra1 = XTRA1_ABILITY;
        // A roll of 256 wraps to 0 in the byte, so all 256 values can come up.
        object.xtra2 = static_cast<byte_hack>(randint1(256));
    }
    // Clears whatever bias the last random artifact left behind.
    artifact_bias = ARTIFACT_BIAS_NONE;
    if (resistance) random_resistance(object, RESIST_HIGH);
}

}  // namespace tolvern
