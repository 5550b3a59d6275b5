/*
 * Makes objects on demand and drops them at the player's position. The menu path asks for a class
 * and then a kind, prepares a plain object of that kind and puts the magic of the current depth on
 * it. The other path builds an object from the record of a fixed artifact, found by its number.
 * Both end in the same delivery, and a cancelled menu or an unusable number ends the command
 * before anything is dropped.
 */
#include "wizard/create_item.hpp"

#include <optional>
#include <string>
#include <vector>

#include "base/format.hpp"
#include "model/artifact.hpp"
#include "model/grid.hpp"
#include "model/object_class.hpp"
#include "model/object_flags.hpp"
#include "rules/object/drop.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/magic.hpp"
#include "rules/object/random_artifact.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

struct tval_desc {
    int tval;
    std::string_view desc;
};

constexpr tval_desc tvals[] = {
    {TVAL_SWORD, "Sword"},
    {TVAL_AXE, "Axe"},
    {TVAL_POLEARM, "Polearm"},
    {TVAL_HAFTED, "Hafted Weapon"},
    {TVAL_BOW, "Bow"},
    {TVAL_ARROW, "Arrows"},
    {TVAL_BOLT, "Bolts"},
    {TVAL_SHOT, "Shots"},
    {TVAL_SHIELD, "Shield"},
    {TVAL_CROWN, "Crown"},
    {TVAL_HELM, "Helm"},
    {TVAL_GLOVES, "Gloves"},
    {TVAL_BOOTS, "Boots"},
    {TVAL_CLOAK, "Cloak"},
    {TVAL_DRAGON_SCALE_MAIL, "Dragon Scale Mail"},
    {TVAL_HARD_ARMOR, "Hard Armor"},
    {TVAL_SOFT_ARMOR, "Soft Armor"},
    {TVAL_RING, "Ring"},
    {TVAL_AMULET, "Amulet"},
    {TVAL_LITE, "Lite"},
    {TVAL_POTION, "Potion"},
    {TVAL_SCROLL, "Scroll"},
    {TVAL_WAND, "Wand"},
    {TVAL_STAFF, "Staff"},
    {TVAL_ROD, "Rod"},
    {TVAL_LIFE_BOOK, "Life Spellbook"},
    {TVAL_SORCERY_BOOK, "Sorcery Spellbook"},
    {TVAL_NATURE_BOOK, "Nature Spellbook"},
    {TVAL_CHAOS_BOOK, "Chaos Spellbook"},
    {TVAL_DEATH_BOOK, "Death Spellbook"},
    {TVAL_TRUMP_BOOK, "Trump Spellbook"},
    {TVAL_ARCANE_BOOK, "Arcane Spellbook"},
    {TVAL_SPIKE, "Spikes"},
    {TVAL_DIGGER, "Digger"},
    {TVAL_CHEST, "Chest"},
    {TVAL_FOOD, "Food"},
    {TVAL_FLASK, "Flask"},
};

// The keys of a menu's entries, column by column.
constexpr int MENU_ROWS = 20;
// There are 20 + 20 + 17 = 57 keys, so a menu shows at most 57 entries. A key's position in this
// string is the number of its entry.
constexpr std::string_view MENU_KEYS =
    "abcdefghijklmnopqrst"
    "ABCDEFGHIJKLMNOPQRST"
    "0123456789:;<=>?@";

// The number of the chosen entry. Entries for which no key is left are not shown.
std::optional<std::size_t> choose(std::string_view prompt, const std::vector<std::string>& entries) {
    const std::string_view keys = MENU_KEYS.substr(0, entries.size());
    Term_clear();
    // Entry 45, for example, has the key '5' and stands in row 2 + 45 % 20 = 7, column 30 * (45 /
    // 20) = 60.
    for (int i = 0; i < std::ssize(keys); i++)
        prt(format("[%c] %s", keys[i], entries[i]), 2 + i % MENU_ROWS, 30 * (i / MENU_ROWS));
    // A cancelled prompt becomes character 0, which is not among the keys, so it counts as no
    // choice, just like a wrong key.
    const std::size_t choice = keys.find(static_cast<char>(get_com(prompt).value_or(0)));
    if (choice == std::string_view::npos) return std::nullopt;
    return choice;
}

// A kind's name without the marks for its article and plural.
std::string strip_name(const object_kind& kind) {
    std::string name{kind_name(kind)};
    // "& Long Sword~" becomes "Long Sword".
    name.erase(0, name.find_first_not_of(" &"));
    std::erase(name, '~');
    return name;
}

// The chosen kind, or 0.
int wiz_create_itemtype() {
    const FullScreen screen;
    std::vector<std::string> entries;
    for (const tval_desc& row : tvals) entries.emplace_back(row.desc);
    const auto type = choose("Get what type of object? ", entries);
    if (!type) return 0;

    entries.clear();
    std::vector<int> kinds;
    for (int k_idx = 1; k_idx < MAX_K_IDX; k_idx++) {
        const object_kind& kind = k_info[k_idx];
        if (kind.tval != tvals[*type].tval || (kind.flags3 & OBJ_F3_INSTA_ART)) continue;
        // Both lists must grow together: the number of the chosen entry is used as the index into
        // kinds.
        kinds.push_back(k_idx);
        entries.push_back(strip_name(kind));
    }
    const auto kind = choose(format("What Kind of %s? ", tvals[*type].desc), entries);
    // The search for kinds starts at 1, so 0 is free to mean that nothing was chosen.
    return kind ? kinds[*kind] : 0;
}

void deliver(const object_type& object) {
    drop_near(object, NEVER_BREAKS, py, px);
    msg_print("Allocated.");
}

}  // namespace

void wiz_create_item() {
    const int k_idx = wiz_create_itemtype();
    if (k_idx == 0) return;
    object_type object = object_prep(k_idx);
    apply_magic(object, dun_level, FixedArtifacts::barred, QUALITY_ANY);
    deliver(object);
}

std::optional<object_type> make_fake_artifact(int a_idx) {
    // The range tests come first because the last test already reads the record. A record whose
    // name is 0 is unused.
    if (a_idx < 1 || a_idx >= MAX_A_IDX || a_info[a_idx].name == 0) return std::nullopt;
    const int k_idx = lookup_kind(a_info[a_idx].tval, a_info[a_idx].sval);
    if (k_idx == 0) return std::nullopt;

    object_type object = object_prep(k_idx);
    // copy_artifact_stats is given just the object, so the artifact's number has to be in name1
    // before the call.
    object.name1 = a_idx;
    copy_artifact_stats(object);
    return object;
}

void wiz_create_named_art(int a_idx) {
    auto object = make_fake_artifact(a_idx);
    if (!object) return;
    // The index was checked by make_fake_artifact, so the record can be read here without another
    // test.
    if (a_info[a_idx].flags3 & OBJ_F3_CURSED) object->ident |= IDENT_CURSED;
    random_artifact_resistance(*object);
    deliver(*object);
}

}  // namespace tolvern
