/*
 * Picks a random worn slot and, if the roll succeeds and the slot is filled, sets curse flags on
 * the item there.
 */
#include "rules/monster/equipment_curse.hpp"

#include "base/random.hpp"
#include "model/inventory.hpp"
#include "model/object.hpp"
#include "model/object_flags.hpp"
#include "rules/object/description.hpp"
#include "rules/object/flags.hpp"
#include "rules/object/knowledge.hpp"
#include "term/messages.hpp"

namespace tolvern {

void curse_equipment(int chance, int heavy_chance) {
    object_type& object = inventory[rand_between(INVEN_WIELD, INVEN_TOTAL - 1)];
    if (!percent_chance(chance) || object.k_idx == 0) return;

    const u32b flags3 = object_flags(object).flags3;
    // With a `chance` of 40, a blessed item resists on rolls of 41 to 888, about 95 percent of the
    // time.
    if ((flags3 & OBJ_F3_BLESSED) && randint1(888) > chance) {
        msg_format("Your %s resist%s cursing!", object_name(object), object.number == 1 ? "s" : "");
        return;
    }

    const bool heavily = percent_chance(heavy_chance) && (is_artifact(object) || object.name2 != 0);
    // This must be worked out before the flags are set below. An artifact with a light curse still
    // counts as changed when the new one is heavy.
    const bool changed = heavily ? !(flags3 & OBJ_F3_HEAVY_CURSE) : !is_cursed(object);
    object.art_flags3 |= heavily ? OBJ_F3_HEAVY_CURSE | OBJ_F3_CURSED : OBJ_F3_CURSED;
    object.ident |= IDENT_CURSED;
    if (!changed) return;

    msg_print("There is a malignant black aura surrounding you...");
    if (inscription_of(object) == "uncursed") object.note = 0;
}

}  // namespace tolvern
