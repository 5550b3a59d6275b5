/*
 * Turns the flags of an object into a list of sentences. `identify_fully_aux2` builds the list in
 * a fixed order: activation, light, worth, powers, curse, protection from the elements, and last a
 * hint of powers not yet learned. The powers and protections come from two tables that
 * `add_sentences` walks in order, so a new power of that sort needs only a new row.
 * `identify_random_gen` decides whether the player gets the list or just the hint, and
 * `identify_fully_aux` puts the list on the screen.
 */
#include "rules/display/item_details.hpp"

#include <span>
#include <string_view>
#include <vector>

#include "model/activation.hpp"
#include "model/game_state.hpp"
#include "rules/display/attribute_pages.hpp"
#include "rules/hooks.hpp"
#include "rules/object/flags.hpp"
#include "rules/object/value.hpp"

namespace tolvern {
namespace {

using Lines = std::vector<std::string_view>;

// Serves both as the last line of a list and as the whole of one, for an object with random powers
// still to be learned.
constexpr std::string_view HIDDEN_POWERS = "It has hidden powers.";

// Said of an object that has all of `flags`, unless it has all of `unless` as well.
struct Sentence {
    // With several flags set here, an object that has only some of them does not get the sentence.
    ObjectFlags flags;
    std::string_view text;
    // Left empty, there is no exception and `flags` alone decides.
    ObjectFlags unless{};
};

// Each group is the condition of one collective sentence and the exception to the single ones,
// which keeps an object from being told both.
constexpr ObjectFlags all_stats{.flags1 = OBJ_F1_ALL_STATS};
constexpr ObjectFlags all_sustains{.flags2 = OBJ_F2_ALL_SUSTAINS};
constexpr ObjectFlags all_elements{.flags3 = OBJ_F3_IGNORE_ELEMENTS};

// The order of the rows is the order in which the player reads them. An object with only
// OBJ_F1_STR and OBJ_F1_DEX gets two lines on attributes, while one with the whole of
// OBJ_F1_ALL_STATS gets the collective line and none of the six single ones. In the same way the
// bane of dragons silences the lesser line on dragons. A new collective sentence needs its group
// named as the exception in each row that it replaces.
constexpr Sentence power_sentences[] = {
    {all_stats, "It affects all of your attributes."},
    {{.flags1 = OBJ_F1_STR}, "It affects your strength.", all_stats},
    {{.flags1 = OBJ_F1_INT}, "It affects your intelligence.", all_stats},
    {{.flags1 = OBJ_F1_WIS}, "It affects your wisdom.", all_stats},
    {{.flags1 = OBJ_F1_DEX}, "It affects your dexterity.", all_stats},
    {{.flags1 = OBJ_F1_CON}, "It affects your constitution.", all_stats},
    {{.flags1 = OBJ_F1_CHR}, "It affects your charisma.", all_stats},
    {{.flags1 = OBJ_F1_SLAY_HUMANOID}, "It is especially deadly against humanoids."},
    {{.flags1 = OBJ_F1_SLAY_ELEMENTAL}, "It is especially deadly against elementals."},
    {{.flags1 = OBJ_F1_STEALTH}, "It affects your stealth."},
    {{.flags1 = OBJ_F1_SEARCH}, "It affects your searching."},
    {{.flags1 = OBJ_F1_INFRA}, "It affects your infravision."},
    {{.flags1 = OBJ_F1_TUNNEL}, "It affects your ability to tunnel."},
    {{.flags1 = OBJ_F1_SPEED}, "It affects your speed."},
    {{.flags1 = OBJ_F1_BLOWS}, "It affects your attack speed."},
    {{.flags1 = OBJ_F1_BRAND_ACID}, "It does extra damage from acid."},
    {{.flags1 = OBJ_F1_BRAND_ELEC}, "It does extra damage from electricity."},
    {{.flags1 = OBJ_F1_BRAND_FIRE}, "It does extra damage from fire."},
    {{.flags1 = OBJ_F1_BRAND_COLD}, "It does extra damage from frost."},
    {{.flags1 = OBJ_F1_BRAND_POIS}, "It poisons your foes."},
    {{.flags1 = OBJ_F1_CHAOTIC}, "It is marked with the Arms of Chaos."},
    {{.flags1 = OBJ_F1_VAMPIRIC}, "It drains life from your foes."},
    {{.flags1 = OBJ_F1_IMPACT}, "It can cause earthquakes."},
    {{.flags1 = OBJ_F1_VORPAL}, "It is very sharp and can cut your foes."},
    {{.flags1 = OBJ_F1_KILL_DRAGON}, "It is a great bane of dragons."},
    {{.flags1 = OBJ_F1_SLAY_DRAGON},
     "It is especially deadly against dragons.",
     {.flags1 = OBJ_F1_KILL_DRAGON}},
    {{.flags1 = OBJ_F1_SLAY_ORC}, "It is especially deadly against orcs."},
    {{.flags1 = OBJ_F1_SLAY_TROLL}, "It is especially deadly against trolls."},
    {{.flags1 = OBJ_F1_SLAY_GIANT}, "It is especially deadly against giants."},
    {{.flags1 = OBJ_F1_SLAY_DEMON}, "It strikes at demons with holy wrath."},
    {{.flags1 = OBJ_F1_SLAY_UNDEAD}, "It strikes at undead with holy wrath."},
    {{.flags1 = OBJ_F1_SLAY_EVIL}, "It fights against evil with holy fury."},
    {{.flags1 = OBJ_F1_SLAY_ANIMAL}, "It is especially deadly against natural creatures."},
    {all_sustains, "It sustains all of your attributes."},
    {{.flags2 = OBJ_F2_SUST_STR}, "It sustains your strength.", all_sustains},
    {{.flags2 = OBJ_F2_SUST_INT}, "It sustains your intelligence.", all_sustains},
    {{.flags2 = OBJ_F2_SUST_WIS}, "It sustains your wisdom.", all_sustains},
    {{.flags2 = OBJ_F2_SUST_DEX}, "It sustains your dexterity.", all_sustains},
    {{.flags2 = OBJ_F2_SUST_CON}, "It sustains your constitution.", all_sustains},
    {{.flags2 = OBJ_F2_SUST_CHR}, "It sustains your charisma.", all_sustains},
    {{.flags2 = OBJ_F2_IM_ACID}, "It provides immunity to acid."},
    {{.flags2 = OBJ_F2_IM_ELEC}, "It provides immunity to electricity."},
    {{.flags2 = OBJ_F2_IM_FIRE}, "It provides immunity to fire."},
    {{.flags2 = OBJ_F2_IM_COLD}, "It provides immunity to cold."},
    {{.flags2 = OBJ_F2_FREE_ACT}, "It provides immunity to paralysis."},
    {{.flags2 = OBJ_F2_HOLD_LIFE}, "It provides resistance to life draining."},
    {{.flags2 = OBJ_F2_RES_FEAR}, "It makes you completely fearless."},
    {{.flags2 = OBJ_F2_RES_ACID}, "It provides resistance to acid."},
    {{.flags2 = OBJ_F2_RES_ELEC}, "It provides resistance to electricity."},
    {{.flags2 = OBJ_F2_RES_FIRE}, "It provides resistance to fire."},
    {{.flags2 = OBJ_F2_RES_COLD}, "It provides resistance to cold."},
    {{.flags2 = OBJ_F2_RES_POIS}, "It provides resistance to poison."},
    {{.flags2 = OBJ_F2_RES_LITE}, "It provides resistance to light."},
    {{.flags2 = OBJ_F2_RES_DARK}, "It provides resistance to dark."},
    {{.flags2 = OBJ_F2_RES_BLIND}, "It provides resistance to blindness."},
    {{.flags2 = OBJ_F2_RES_CONF}, "It provides resistance to confusion."},
    {{.flags2 = OBJ_F2_RES_SOUND}, "It provides resistance to sound."},
    {{.flags2 = OBJ_F2_RES_SHARDS}, "It provides resistance to shards."},
    {{.flags2 = OBJ_F2_RES_NETHER}, "It provides resistance to nether."},
    {{.flags2 = OBJ_F2_RES_NEXUS}, "It provides resistance to nexus."},
    {{.flags2 = OBJ_F2_RES_CHAOS}, "It provides resistance to chaos."},
    {{.flags2 = OBJ_F2_RES_DISEN}, "It provides resistance to disenchantment."},
    {{.flags3 = OBJ_F3_WRAITH}, "It renders you incorporeal."},
    {{.flags3 = OBJ_F3_DEVICES}, "It makes you skilled with magical devices."},
    {{.flags3 = OBJ_F3_FEATHER}, "It allows you to levitate."},
    {{.flags3 = OBJ_F3_LITE}, "It provides permanent light."},
    {{.flags3 = OBJ_F3_SEE_INVIS}, "It allows you to see invisible monsters."},
    {{.flags3 = OBJ_F3_TELEPATHY}, "It gives telepathic powers."},
    {{.flags3 = OBJ_F3_SLOW_DIGEST}, "It slows your metabolism."},
    {{.flags3 = OBJ_F3_REGEN}, "It speeds your regenerative powers."},
    {{.flags2 = OBJ_F2_REFLECT}, "It reflects bolts and arrows."},
    {{.flags3 = OBJ_F3_SH_FIRE}, "It produces a fiery sheath."},
    {{.flags3 = OBJ_F3_SH_ELEC}, "It produces an electric sheath."},
    {{.flags3 = OBJ_F3_SPINES}, "It is covered with spines."},
    {{.flags3 = OBJ_F3_NO_MAGIC}, "It produces an anti-magic shell."},
    {{.flags3 = OBJ_F3_NO_TELE}, "It prevents teleportation."},
    {{.flags3 = OBJ_F3_XTRA_MIGHT}, "It fires missiles with extra might."},
    {{.flags3 = OBJ_F3_XTRA_SHOTS}, "It fires missiles excessively fast."},
    {{.flags3 = OBJ_F3_DRAIN_EXP}, "It drains experience."},
    {{.flags3 = OBJ_F3_TELEPORT}, "It induces random teleportation."},
    {{.flags3 = OBJ_F3_AGGRAVATE}, "It aggravates nearby creatures."},
    {{.flags3 = OBJ_F3_BLESSED}, "It has been blessed by the gods."},
};

// These follow the word on any curse.
constexpr Sentence closing_sentences[] = {
    {{.flags3 = OBJ_F3_AUTO_CURSE}, "It will curse itself."},
    {all_elements, "It cannot be harmed by the elements."},
    {{.flags3 = OBJ_F3_IGNORE_ACID}, "It cannot be harmed by acid.", all_elements},
    {{.flags3 = OBJ_F3_IGNORE_ELEC}, "It cannot be harmed by electricity.", all_elements},
    {{.flags3 = OBJ_F3_IGNORE_FIRE}, "It cannot be harmed by fire.", all_elements},
    {{.flags3 = OBJ_F3_IGNORE_COLD}, "It cannot be harmed by cold.", all_elements},
};

void add_sentences(Lines& lines, ObjectFlags flags, std::span<const Sentence> sentences) {
    for (const Sentence& sentence : sentences) {
        // The empty exception is tested apart because an object trivially has all of no flags.
        // Without that test, a row that names no exception would count as superseded and never be
        // told.
        const bool superseded = sentence.unless != ObjectFlags{} && has_all(flags, sentence.unless);
        if (has_all(flags, sentence.flags) && !superseded) lines.push_back(sentence.text);
    }
}

std::string_view activation_text(const object_type& object) {
    // The list keeps views and copies no text, so what the hook returns must outlive the list, as
    // the literals in this file do. A missing hook and an empty answer both end in
    // UNDEFINED_ACTIVATION.
    const std::string_view text = item_activation_hook ? item_activation_hook(object) : "";
    return text.empty() ? UNDEFINED_ACTIVATION : text;
}

std::string_view light_sentence(const object_type& light) {
    // `name1` is looked at before the kind of light, so a lantern with a `name1` is told as
    // eternal with radius 3, not as one that needs fuel.
    if (light.name1 != 0) return "It provides eternal light (radius 3).";
    if (light.sval == SVAL_LITE_ETERNAL) return "It provides eternal light (radius 2).";
    if (light.sval == SVAL_LITE_LANTERN) return "It provides light (radius 2) when fueled.";
    return "It provides light (radius 1) when fueled.";
}

std::string_view curse_sentence(ObjectFlags flags) {
    // Asked from the gravest curse down, since an object may carry both flags and only one line is
    // told. The plain wording is for an object that is cursed with neither flag.
    if (flags.flags3 & OBJ_F3_PERMA_CURSE) return "It is permanently cursed.";
    if (flags.flags3 & OBJ_F3_HEAVY_CURSE) return "It is heavily cursed.";
    return "It is cursed.";
}

// Death reveals everything.
bool keeps_secrets(const object_type& object) {
    return !(object.ident & IDENT_FULLY) && !death;
}

}  // namespace

std::vector<std::string_view> identify_fully_aux2(const object_type& object) {
    const ObjectFlags flags = object_flags(object);

    Lines lines;
    if (flags.flags3 & OBJ_F3_ACTIVATE) {
        // This assigns the whole list instead of adding to it, so it has to stay ahead of every
        // `push_back`. The three lines read as one sentence.
        lines = {"It can be activated for...", activation_text(object), "...if it is being worn."};
    }
    if (object.tval == TVAL_LITE) lines.push_back(light_sentence(object));
    if (object_value(object) <= 0) lines.push_back("It is worthless in the eyes of shopkeepers.");
    add_sentences(lines, flags, power_sentences);
    // `is_cursed` decides whether there is a line at all, and the flags decide only how grave it
    // sounds.
    if (is_cursed(object)) lines.push_back(curse_sentence(flags));
    add_sentences(lines, flags, closing_sentences);

    // The hint needs an object of a sort that may have more to it, one the player already knows,
    // and secrets still kept. It follows the other lines and does not replace them.
    const bool may_hide_powers = object.xtra1 != XTRA1_NONE || object.name1 != 0;
    if (may_hide_powers && is_known(object) && keeps_secrets(object)) lines.push_back(HIDDEN_POWERS);
    return lines;
}

std::vector<std::string_view> identify_random_gen(const object_type& object) {
    // An object without flags of its own, without an `art_name` and without an `xtra1` has nothing
    // random about it. `name1` is not asked about, so it does not by itself bring an object past
    // this line.
    if (own_flags(object) == ObjectFlags{} && object.art_name == 0 && object.xtra1 == XTRA1_NONE) return {};
    // While secrets are kept the hint stands alone, even for powers that `identify_fully_aux2`
    // would list. Once they are out, the full list comes without the hint, because both places ask
    // `keeps_secrets`.
    return keeps_secrets(object) ? Lines{HIDDEN_POWERS} : identify_fully_aux2(object);
}

bool identify_fully_aux(const object_type& object) {
    const Lines lines = identify_fully_aux2(object);
    // Nothing is drawn for an empty list, and the caller learns from the result that it has to say
    // something itself.
    if (lines.empty()) return false;
    show_attributes("     Item Attributes:", lines, ATTRIBUTE_COL);
    return true;
}

}  // namespace tolvern
