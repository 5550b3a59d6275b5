/*
 * Builds the text of the object list: a table of kinds in sections, with damage or armour, weight,
 * level and cost. spoil_obj_desc walks the groups in table order and asks lines_of for the rows of
 * each. lines_of scans the kind table and has kind_info turn a matching kind into a finished line,
 * together with the numbers that the line is sorted by. The whole text is returned as one string,
 * and nothing is written to disk here.
 */
#include <algorithm>
#include <tuple>
#include <vector>

#include "model/object_class.hpp"
#include "model/object_flags.hpp"
#include "rules/display/item_list.hpp"
#include "rules/object/description.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/value.hpp"
#include "wizard/spoiler_texts.hpp"

namespace tolvern {
namespace {

// The order here is the order of the sections. Places left out of a group's three tvals are filled
// with zero.
constexpr grouper group_item[] = {
    {"Swords", {TVAL_SWORD}},
    {"Axes", {TVAL_AXE}},
    {"Polearms", {TVAL_POLEARM}},
    {"Hafted/Blunt Weapons", {TVAL_HAFTED}},
    {"Digging Tools", {TVAL_DIGGER}},
    {"Missile Launchers", {TVAL_BOW}},
    {"Ammo", {TVAL_SHOT, TVAL_ARROW, TVAL_BOLT}},
    {"Armour (Soft)", {TVAL_SOFT_ARMOR}},
    {"Armour (Hard)", {TVAL_HARD_ARMOR}},
    {"Dragon Scale Mail", {TVAL_DRAGON_SCALE_MAIL}},
    {"Cloaks", {TVAL_CLOAK}},
    {"Shields", {TVAL_SHIELD}},
    {"Helms", {TVAL_HELM}},
    {"Crowns", {TVAL_CROWN}},
    {"Gloves", {TVAL_GLOVES}},
    {"Boots", {TVAL_BOOTS}},
    {"Amulets", {TVAL_AMULET}},
    {"Rings", {TVAL_RING}},
    {"Scrolls", {TVAL_SCROLL}},
    {"Potions", {TVAL_POTION}},
    {"Food", {TVAL_FOOD}},
    {"Rods", {TVAL_ROD}},
    {"Wands", {TVAL_WAND}},
    {"Staves", {TVAL_STAFF}},
    {"Books (Life)", {TVAL_LIFE_BOOK}},
    {"Books (Sorcery)", {TVAL_SORCERY_BOOK}},
    {"Books (Nature)", {TVAL_NATURE_BOOK}},
    {"Books (Chaos)", {TVAL_CHAOS_BOOK}},
    {"Books (Death)", {TVAL_DEATH_BOOK}},
    {"Books (Trump)", {TVAL_TRUMP_BOOK}},
    {"Books (Arcane)", {TVAL_ARCANE_BOOK}},
    {"Chests", {TVAL_CHEST}},
    {"Tools/Misc", {TVAL_SPIKE, TVAL_LITE, TVAL_FLASK}},
};

// The sort needs the plain numbers, because the text holds them already padded.
struct KindLine {
    int value = 0;
    int level = 0;
    std::string text;
};

// Gives dice such as 2d5 for ammunition and for weapons other than TVAL_BOW, the base armour class
// for armour, and otherwise an empty text that the caller pads to the column's width.
std::string damage_or_armour(const object_type& object) {
    if (is_ammo(object.tval) || (is_weapon(object.tval) && object.tval != TVAL_BOW))
        return format("%dd%d", object.dd, object.ds);
    return is_armor(object.tval) ? format("%d", object.ac) : "";
}

// Of a known object of the kind, with no magic or charges.
KindLine kind_info(int k_idx) {
    object_type object = object_prep(k_idx);
    object.ident |= IDENT_KNOWN;
    object.pval = object.to_a = 0;
    // A bonus that the kind has by nature stays: taking it away would count against the price.
    object.to_h = std::max<s16b>(object.to_h, 0);
    // A natural -4 is raised to 0 and a natural 3 stays 3. The template argument is spelled out
    // because the field and the literal 0 differ in type.
    object.to_d = std::max<s16b>(object.to_d, 0);

    // Priced after the changes above, so that the cost belongs to the object as adjusted.
    const int value = object_value(object);
    const int level = k_info[k_idx].level;
    return {value, level,
            format("     %-45s%8s%7s%5d%9ld\n", object_desc_store(object, NO_ARTICLE, DESC_NAME),
                   damage_or_armour(object), weight_text(object.weight), level, value)};
}

// The cheapest first. Kinds that exist only as artifacts are left out.
std::vector<KindLine> lines_of(const grouper& group) {
    std::vector<KindLine> lines;
    for (const int tval : group.tvals) {
        // Index 0 is passed over, and a TVAL_NONE entry ends the loop before its first kind.
        for (int k_idx = 1; k_idx < MAX_K_IDX && tval != TVAL_NONE; k_idx++) {
            if (k_info[k_idx].tval == tval && !(k_info[k_idx].flags3 & OBJ_F3_INSTA_ART))
                lines.push_back(kind_info(k_idx));
        }
    }
    // Equal costs are ordered by level, and full ties keep the order of tval and index in which
    // they were gathered.
    std::ranges::stable_sort(lines, {}, [](const KindLine& line) {
        return std::tuple{line.value, line.level};
    });
    return lines;
}

}  // namespace

std::string spoil_obj_desc() {
    // The widths must match those in kind_info. A row starts with the five blanks that here follow
    // the first column, so names are indented but the number columns line up.
    constexpr std::string_view columns = "%-45s     %8s%7s%5s%9s\n";
    std::string text = with_version("Object List for Tolvern Version %d.%d.%d\n");
    text += "-------------------------------------\n\n";
    text += format(columns, "Description", "Dam/AC", "Wgt", "Lev", "Cost");
    text += format(columns, "----------------------------------------", "------", "---", "---", "----");
    for (const grouper& group : group_item) {
        text += format("\n\n%s\n\n", group.name);
        for (const KindLine& line : lines_of(group)) text += line.text;
    }
    return text;
}

}  // namespace tolvern
