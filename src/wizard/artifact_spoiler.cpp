/*
 * Builds the artifact spoiler as one string and returns it to the caller. `spoil_artifact` goes
 * through the groups and, for each kind in them, through `a_info`; a match is turned into an
 * object that `spoiler_print_art` describes. The tables translate the object's flag words into
 * phrases, and `spoiler_outlist` lays these out as indented, wrapped lists.
 */
#include <span>
#include <vector>

#include "base/text.hpp"
#include "model/artifact.hpp"
#include "model/object_class.hpp"
#include "rules/hooks.hpp"
#include "rules/object/description.hpp"
#include "rules/object/flags.hpp"
#include "wizard/create_item.hpp"
#include "wizard/spoiler_texts.hpp"

namespace tolvern {
namespace {

// The order here is the order of the text. An artifact whose kind is in no group is left out, so a
// new kind has to be entered here to appear.
constexpr grouper group_artifact[] = {
    {"Edged Weapons", {TVAL_SWORD}},
    {"Axes", {TVAL_AXE}},
    {"Polearms", {TVAL_POLEARM}},
    {"Hafted Weapons", {TVAL_HAFTED}},
    {"Missile Launchers", {TVAL_BOW}},
    {"Ammo", {TVAL_SHOT, TVAL_ARROW, TVAL_BOLT}},
    {"Body Armor", {TVAL_SOFT_ARMOR, TVAL_HARD_ARMOR, TVAL_DRAGON_SCALE_MAIL}},
    {"Cloaks", {TVAL_CLOAK}},
    {"Shields", {TVAL_SHIELD}},
    {"Helms/Crowns", {TVAL_HELM, TVAL_CROWN}},
    {"Gloves", {TVAL_GLOVES}},
    {"Boots", {TVAL_BOOTS}},
    {"Light Sources", {TVAL_LITE}},
    {"Amulets", {TVAL_AMULET}},
    {"Rings", {TVAL_RING}},
};

// `flag` is a bit in one of the three flag words, and the row does not say which. A table has to
// be passed together with the word named in its constants (F1, F2 or F3), since the compiler
// accepts any of them and the same bit may mean something else in another word.
struct flag_desc {
    u32b flag;
    std::string_view desc;
};

constexpr flag_desc stat_flags_desc[] = {
    {OBJ_F1_STR, "STR"}, {OBJ_F1_INT, "INT"}, {OBJ_F1_WIS, "WIS"},
    {OBJ_F1_DEX, "DEX"}, {OBJ_F1_CON, "CON"}, {OBJ_F1_CHR, "CHR"},
};

// These share the object's `pval` with the stats and follow them in the same list.
constexpr flag_desc pval_flags1_desc[] = {
    {OBJ_F1_STEALTH, "Stealth"},  {OBJ_F1_SEARCH, "Searching"}, {OBJ_F1_INFRA, "Infravision"},
    {OBJ_F1_TUNNEL, "Tunneling"}, {OBJ_F1_BLOWS, "Attacks"},    {OBJ_F1_SPEED, "Speed"},
};

constexpr flag_desc slay_flags_desc[] = {
    {OBJ_F1_SLAY_HUMANOID, "Humanoid"}, {OBJ_F1_SLAY_ELEMENTAL, "Elemental"}, {OBJ_F1_SLAY_ANIMAL, "Animal"},
    {OBJ_F1_SLAY_EVIL, "Evil"},         {OBJ_F1_SLAY_UNDEAD, "Undead"},       {OBJ_F1_SLAY_DEMON, "Demon"},
    {OBJ_F1_SLAY_ORC, "Orc"},           {OBJ_F1_SLAY_TROLL, "Troll"},         {OBJ_F1_SLAY_GIANT, "Giant"},
    {OBJ_F1_SLAY_DRAGON, "Dragon"},     {OBJ_F1_KILL_DRAGON, "Xdragon"},
};

// Printed without a header, so an entry has to make sense on its own, unlike "Orc" after "Slay".
constexpr flag_desc brand_flags_desc[] = {
    {OBJ_F1_BRAND_ACID, "Acid Brand"},   {OBJ_F1_BRAND_ELEC, "Lightning Brand"},
    {OBJ_F1_BRAND_FIRE, "Flame Tongue"}, {OBJ_F1_BRAND_COLD, "Frost Brand"},
    {OBJ_F1_BRAND_POIS, "Poisoned"},     {OBJ_F1_CHAOTIC, "Chaotic"},
    {OBJ_F1_VAMPIRIC, "Vampiric"},       {OBJ_F1_IMPACT, "Earthquake impact on hit"},
    {OBJ_F1_VORPAL, "Very sharp"},
};

constexpr flag_desc immune_flags_desc[] = {
    {OBJ_F2_IM_ACID, "Acid"},
    {OBJ_F2_IM_ELEC, "Lightning"},
    {OBJ_F2_IM_FIRE, "Fire"},
    {OBJ_F2_IM_COLD, "Cold"},
};

constexpr flag_desc resist_flags_desc[] = {
    {OBJ_F2_RES_ACID, "Acid"},       {OBJ_F2_RES_ELEC, "Lightning"},
    {OBJ_F2_RES_FIRE, "Fire"},       {OBJ_F2_RES_COLD, "Cold"},
    {OBJ_F2_RES_POIS, "Poison"},     {OBJ_F2_RES_FEAR, "Fear"},
    {OBJ_F2_RES_LITE, "Light"},      {OBJ_F2_RES_DARK, "Dark"},
    {OBJ_F2_RES_BLIND, "Blindness"}, {OBJ_F2_RES_CONF, "Confusion"},
    {OBJ_F2_RES_SOUND, "Sound"},     {OBJ_F2_RES_SHARDS, "Shards"},
    {OBJ_F2_RES_NETHER, "Nether"},   {OBJ_F2_RES_NEXUS, "Nexus"},
    {OBJ_F2_RES_CHAOS, "Chaos"},     {OBJ_F2_RES_DISEN, "Disenchantment"},
};

constexpr flag_desc sustain_flags_desc[] = {
    {OBJ_F2_SUST_STR, "STR"}, {OBJ_F2_SUST_INT, "INT"}, {OBJ_F2_SUST_WIS, "WIS"},
    {OBJ_F2_SUST_DEX, "DEX"}, {OBJ_F2_SUST_CON, "CON"}, {OBJ_F2_SUST_CHR, "CHR"},
};

constexpr flag_desc misc_flags2_desc[] = {
    {OBJ_F2_REFLECT, "Reflection"},          {OBJ_F2_FREE_ACT, "Free Action"},
    {OBJ_F2_HOLD_LIFE, "Hold Life"},         {OBJ_F2_RAND_SUSTAIN, "Random Sustain"},
    {OBJ_F2_RAND_ABILITY, "Random Ability"}, {OBJ_F2_RAND_RESIST, "Random Resistance"},
};

constexpr flag_desc misc_flags3_desc[] = {
    {OBJ_F3_SH_FIRE, "Fiery Aura"},
    {OBJ_F3_SH_ELEC, "Electric Aura"},
    {OBJ_F3_SPINES, "Spiny Coating"},
    {OBJ_F3_AUTO_CURSE, "Self-Cursing"},
    {OBJ_F3_NO_TELE, "Prevent Teleportation"},
    {OBJ_F3_NO_MAGIC, "Anti-Magic"},
    {OBJ_F3_WRAITH, "Wraith Form"},
    {OBJ_F3_DEVICES, "Device Mastery"},
    {OBJ_F3_FEATHER, "Levitation"},
    {OBJ_F3_SEE_INVIS, "See Invisible"},
    {OBJ_F3_TELEPATHY, "ESP"},
    {OBJ_F3_SLOW_DIGEST, "Slow Digestion"},
    {OBJ_F3_REGEN, "Regeneration"},
    {OBJ_F3_XTRA_SHOTS, "Extra Shot"},
    {OBJ_F3_DRAIN_EXP, "Drains Experience"},
    {OBJ_F3_AGGRAVATE, "Aggravates"},
    {OBJ_F3_BLESSED, "Blessed Blade"},
    {OBJ_F3_CURSED, "Cursed"},
    {OBJ_F3_HEAVY_CURSE, "Heavily Cursed"},
    {OBJ_F3_PERMA_CURSE, "Permanently Cursed"},
};

constexpr std::string_view INDENT = "    ";

using Items = std::vector<std::string_view>;

// Adds to `items` the words of every flag that is set.
Items spoiler_flag_aux(u32b flags, std::span<const flag_desc> table, Items items = {}) {
    // `items` comes in by value and goes out again, so calls can be chained: what an inner call
    // found stands first, and the new phrases follow in table order. The views point at string
    // literals, which outlive the list.
    for (const flag_desc& row : table) {
        if (flags & row.flag) items.push_back(row.desc);
    }
    return items;
}

Items stats_in(u32b flags, std::span<const flag_desc> table) {
    const Items stats = spoiler_flag_aux(flags, table);
    // A row adds at most one name, so equal sizes mean that every flag is set: six of six become
    // "All stats", while five stay five names.
    return stats.size() == table.size() ? Items{"All stats"} : stats;
}

Items analyze_misc_magic(const object_type& object, ObjectFlags flags) {
    // The inner call supplies the starting list, so phrases from `flags2` come before those from
    // `flags3`.
    Items items =
        spoiler_flag_aux(flags.flags3, misc_flags3_desc, spoiler_flag_aux(flags.flags2, misc_flags2_desc));
    if (object.tval == TVAL_LITE) items.emplace_back("Permanent Light(3)");
    if (flags.flags3 & OBJ_F3_LITE) items.emplace_back("Permanent Light(1)");
    if (!is_cursed(object)) return items;

    if (flags.flags3 & OBJ_F3_AUTO_CURSE) items.emplace_back("Self-cursing");
    if (flags.flags3 & OBJ_F3_PERMA_CURSE) {
        items.emplace_back("Permanently Cursed");
    } else {
        items.emplace_back(flags.flags3 & OBJ_F3_HEAVY_CURSE ? "Heavily Cursed" : "Cursed");
    }
    return items;
}

// A list on indented lines. One separated by semicolons loses the last of a line; any other hangs deeper.
std::string spoiler_outlist(std::string_view header, const Items& items, char separator) {
    // Without this, an object that slays nothing would still get a line with the bare header
    // "Slay".
    if (items.empty()) return {};
    std::string text;
    std::string line = format("%s%s%s", INDENT, header, header.empty() ? "" : " ");
    // `item` has to stay a reference, because the last item is recognised by its address.
    // Comparing the text instead would drop the separator from an earlier item with the same
    // words.
    for (const std::string_view& item : items) {
        const std::string piece =
            &item == &items.back() ? std::string{item} : format("%s%c ", item, separator);
        // A piece is measured with its separator and space, and it is never split. While
        // everything fits, "Resist" with Acid, Fire and Cold gives one line, "Resist Acid, Fire,
        // Cold", behind the indent.
        if (text_length(line) + text_length(piece) > SPOILER_WIDTH) {
            // The end of the finished line tells the two styles apart. After "Reflection; " the
            // last two characters go and the next line is indented by four spaces; after "Acid, "
            // the comma stays and the next line gets six.
            const bool separate_lines = suffix(line, "; ");
            text += format("%s\n", line.substr(0, line.size() - (separate_lines ? 2 : 0)));
            line = format("%s%s", INDENT, separate_lines ? "" : "  ");
        }
        line += piece;
    }
    return format("%s%s\n", text, line);
}

std::string spoiler_print_art(const object_type& object) {
    const ObjectFlags flags = object_flags(object);
    std::string text = format("%s\n", object_desc_store(object, WITH_ARTICLE, DESC_COMBAT));
    // A `pval` of 3 with strength and stealth gives "+3 to STR, Stealth". A `pval` with none of
    // the listed flags prints nothing, because the list is empty.
    if (object.pval != 0) {
        text += spoiler_outlist(
            format("%+d to", object.pval),
            spoiler_flag_aux(flags.flags1, pval_flags1_desc, stats_in(flags.flags1, stat_flags_desc)), ',');
    }
    text += spoiler_outlist("Slay", spoiler_flag_aux(flags.flags1, slay_flags_desc), ',');
    text += spoiler_outlist("", spoiler_flag_aux(flags.flags1, brand_flags_desc), ';');
    text += spoiler_outlist("Immunity to", spoiler_flag_aux(flags.flags2, immune_flags_desc), ',');
    text += spoiler_outlist("Resist", spoiler_flag_aux(flags.flags2, resist_flags_desc), ',');
    text += spoiler_outlist("Sustain", stats_in(flags.flags2, sustain_flags_desc), ',');
    text += spoiler_outlist("", analyze_misc_magic(object, flags), ';');
    if (const auto activation = item_activation_hook(object); !activation.empty())
        text += format("%sActivates for %s\n", INDENT, activation);

    // Level, rarity, weight and cost come from the artifact's record and not from the object, so
    // `name1` has to be a valid index into `a_info`.
    const artifact_type& artifact = a_info[object.name1];
    // The weight is kept in tenths of a pound: 155 splits into 15 and 5 and prints as 15.5 lbs.
    return text + format("%sLevel %u, Rarity %u, %d.%d lbs, %ld Gold\n\n", INDENT, artifact.level,
                         artifact.rarity, artifact.weight / 10, artifact.weight % 10, artifact.cost);
}

// The line of dashes has one for each byte of the title, so "Boots" gets five. It matches the
// printed width as long as titles are plain ASCII.
std::string spoiler_underline(std::string_view title) {
    return format("%s\n%s\n", title, std::string(title.size(), '-'));
}

}  // namespace

std::string spoil_artifact() {
    std::string text = spoiler_underline(with_version("Artifact Spoilers for Tolvern Version %d.%d.%d"));
    for (const grouper& group : group_artifact) {
        // Written before the search, so a group without artifacts still shows its heading.
        text += format("\n\n%s\n", spoiler_underline(group.name));
        for (const int tval : group.tvals) {
            // TVAL_NONE ends the scan at once; otherwise it would match records that have the same
            // `tval`. Index 0 is passed over. The table is read again for each kind, so under
            // "Ammo" shots come first, then arrows, then bolts, whatever their indices.
            for (int a_idx = 1; a_idx < MAX_A_IDX && tval != TVAL_NONE; a_idx++) {
                if (a_info[a_idx].tval != tval) continue;
                // An artifact for which no object can be made is left out without a note.
                if (const auto object = make_fake_artifact(a_idx)) text += spoiler_print_art(*object);
            }
        }
    }
    return text;
}

}  // namespace tolvern
