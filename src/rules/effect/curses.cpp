/*
 * Takes curses off worn items and ruins the body armour or the weapon. Removal runs from
 * remove_curse or remove_all_curse through remove_curse_aux, which picks the items, to lift_curse
 * and mark_uncursed. Ruin goes the other way: curse_armor and curse_weapon share one routine that
 * strips the object, and add their penalties only when it reports success.
 */
#include "rules/effect/curses.hpp"

#include <string>
#include <string_view>

#include "base/quark.hpp"
#include "base/random.hpp"
#include "model/ego_item.hpp"
#include "model/game_state.hpp"
#include "model/inventory.hpp"
#include "model/object_flags.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "rules/object/description.hpp"
#include "rules/object/flags.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Game turns for which worn curses keep quiet after one has been removed.
constexpr int CURSE_RESPITE = 50;

// From -2 to -10.
s16b roll_penalty() {
    return static_cast<s16b>(-damroll(2, 5));
}

// Strips the object of everything good and gives it the ruined `ego`. False when it resists.
bool ruin(object_type& object, int ego, std::string_view attempt, std::string_view verb) {
    // Taken before the object is changed, so the messages name it as it was.
    const std::string name = object_desc(object, NO_ARTICLE, DESC_FULL);
    if (is_artifact(object) && percent_chance(80)) {
        msg_format("A %s tries to %s, but your %s resists the effects!", "terrible black aura", attempt,
                   name);
        return false;
    }

    msg_format("A terrible black aura %s your %s!", verb, name);
    // The object keeps its kind but is no longer the artifact it may have been.
    object.name1 = 0;
    object.name2 = static_cast<byte_hack>(ego);
    object.to_h = object.to_d = object.to_a = object.ac = 0;
    object.dd = object.ds = 0;
    object.art_flags1 = object.art_flags2 = object.art_flags3 = 0;
    object.ident |= IDENT_BROKEN;

    // The lost bonuses and flags may have fed the player's own figures, so those are worked out
    // anew.
    p_ptr->update |= UPDATE_BONUSES | UPDATE_MANA;
    p_ptr->window |= WINDOW_INVEN | WINDOW_EQUIP | WINDOW_PLAYER;
    return true;
}

}  // namespace

void mark_uncursed(object_type& object) {
    object.ident &= ~IDENT_CURSED;
    object.ident |= IDENT_SENSE;
    // Replaces an inscription the player may have made.
    object.note = static_cast<u16b>(quark_add("uncursed"));
}

void lift_curse(object_type& object) {
    mark_uncursed(object);
    // A permanent curse keeps its flag.
    object.art_flags3 &= ~(OBJ_F3_CURSED | OBJ_F3_HEAVY_CURSE);
}

int remove_curse_aux(bool all) {
    // Any of these flags protects an item: permanent curses in both modes, heavy ones only when
    // `all` is false.
    const u32b too_strong = all ? OBJ_F3_PERMA_CURSE : OBJ_F3_PERMA_CURSE | OBJ_F3_HEAVY_CURSE;
    int count = 0;
    for (object_type& object : equipped_items()) {
        if (!is_cursed(object) || (object_flags(object).flags3 & too_strong)) continue;
        lift_curse(object);
        p_ptr->update |= UPDATE_BONUSES;
        p_ptr->window |= WINDOW_EQUIP;
        // Counted from the current turn, so several items freed together give one respite, not a
        // longer one.
        curse_turn = turn + CURSE_RESPITE;
        ++count;
    }
    return count;
}

bool remove_curse() {
    return remove_curse_aux(false) > 0;
}

bool remove_all_curse() {
    return remove_curse_aux(true) > 0;
}

bool curse_armor() {
    object_type& armor = inventory[INVEN_BODY];
    if (armor.k_idx == 0) return false;
    // The penalty has to come after ruin, which sets `to_a` to zero. A resisting artifact keeps
    // its bonus, yet the call still returns true.
    if (ruin(armor, EGO_BLASTED, "surround your armor", "blasts")) armor.to_a = roll_penalty();
    return true;
}

bool curse_weapon() {
    object_type& weapon = inventory[INVEN_WIELD];
    if (weapon.k_idx == 0) return false;
    if (ruin(weapon, EGO_SHATTERED, "surround your weapon", "shatters")) {
        weapon.to_h = roll_penalty();
        weapon.to_d = roll_penalty();
    }
    return true;
}

}  // namespace tolvern
