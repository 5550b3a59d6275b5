// What a projection does to the objects that lie on one grid.

#include <string>
#include <string_view>
#include <vector>

#include "model/object_class.hpp"
#include "model/object_flags.hpp"
#include "model/object_list.hpp"
#include "rules/display/map.hpp"
#include "rules/effect/potion_smash.hpp"
#include "rules/effect/project_passes.hpp"
#include "rules/object/description.hpp"
#include "rules/object/flags.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/pool.hpp"
#include "rules/player/item_damage.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Both forms begin with a space because tell_fate joins them straight onto the object's name.
struct Ending {
    std::string_view single{};
    std::string_view plural{};
};

constexpr Ending melts{" melts!", " melt!"};
constexpr Ending burns{" burns up!", " burn up!"};
constexpr Ending shatters{" shatters!", " shatter!"};
constexpr Ending evaporates{" evaporates!", " evaporate!"};
constexpr Ending is_destroyed{" is destroyed!", " are destroyed!"};

bool anything(const object_type&) {
    return true;
}

// One way in which a projection type destroys objects: `harms` picks those at risk and `proof`
// holds the flags that save them. A row without `proof`, such as the one for PT_MANA, spares
// artifacts alone.
struct Hazard {
    projection_type type = PT_NONE;
    bool (*harms)(const object_type&) = nullptr;
    Ending ending{};
    ObjectFlags proof{};
};

// Of a type's rows, the first that harms the object decides its fate.
constexpr Hazard hazards[] = {
    {PT_ACID, hates_acid, melts, {.flags3 = OBJ_F3_IGNORE_ACID}},
    {PT_ELEC, hates_elec, is_destroyed, {.flags3 = OBJ_F3_IGNORE_ELEC}},
    {PT_FIRE, hates_fire, burns, {.flags3 = OBJ_F3_IGNORE_FIRE}},
    {PT_COLD, hates_cold, shatters, {.flags3 = OBJ_F3_IGNORE_COLD}},
    {PT_PLASMA, hates_elec, is_destroyed, {.flags3 = OBJ_F3_IGNORE_ELEC}},
    {PT_PLASMA, hates_fire, burns, {.flags3 = OBJ_F3_IGNORE_FIRE}},
    {PT_METEOR, hates_cold, shatters, {.flags3 = OBJ_F3_IGNORE_COLD}},
    {PT_METEOR, hates_fire, burns, {.flags3 = OBJ_F3_IGNORE_FIRE}},
    {PT_SHARDS, hates_cold, shatters},
    {PT_SOUND, hates_cold, shatters},
    {PT_FORCE, hates_cold, shatters},
    {PT_ICE, hates_cold, shatters},
    {PT_MANA, anything, is_destroyed},
    {PT_DISINTEGRATE, anything, evaporates},
    {PT_CHAOS, anything, is_destroyed, {.flags2 = OBJ_F2_RES_CHAOS}},
    {PT_HOLY, is_cursed, is_destroyed},
};

// Row order settles the mixed cases. Under PT_PLASMA an object that both hates_elec and hates_fire
// accept stops at the hates_elec row, so OBJ_F3_IGNORE_ELEC saves it and OBJ_F3_IGNORE_FIRE is not
// asked about. Null means that the type leaves the object alone.
const Hazard* hazard_to(const object_type& object, projection_type typ) {
    for (const Hazard& hazard : hazards) {
        if (hazard.type == typ && hazard.harms(object)) return &hazard;
    }
    return nullptr;
}

void tell_fate(const object_type& object, const Hazard& hazard, bool survives) {
    const bool plural = object.number > 1;
    if (survives) {
        msg_format("The %s %s unaffected!", object_name(object), plural ? "are" : "is");
    } else {
        msg_format("The %s%s", object_name(object), plural ? hazard.ending.plural : hazard.ending.single);
    }
}

// Negating a positive pval is what opens the chest: 3 becomes -3. Chests at zero or below are
// skipped, so a second casting cannot turn -3 back into 3. Unmarked chests are opened too, but
// silently and without counting as noticed.
bool unlock_chests(int y, int x) {
    bool obvious = false;
    for (object_type& object : objects_at(y, x)) {
        if (object.tval != TVAL_CHEST || object.pval <= 0) continue;
        object.pval = static_cast<s16b>(-object.pval);
        object_known(object);
        if (object.marked) {
            msg_print("Click!");
            obvious = true;
        }
    }
    return obvious;
}

}  // namespace

// The door and trap types act on chests alone and never reach the hazard table. For the rest, the
// result tells only whether a marked object was affected or seen to resist; an unmarked one can be
// destroyed while this still returns false.
bool project_o(const Projection& projection, int y, int x) {
    if (projection.typ == PT_DESTROY_DOOR || projection.typ == PT_DISARM_TRAP) return unlock_chests(y, x);

    bool obvious = false;
    std::vector<int> broken_potions;
    for (const object_type& object : objects_at(y, x)) {
        const Hazard* hazard = hazard_to(object, projection.typ);
        if (!hazard) continue;

        const bool survives = is_artifact(object) || has_any(object_flags(object), hazard->proof);
        if (object.marked) {
            // The message needs the object's name and number, so it comes before the deletion.
            tell_fate(object, *hazard, survives);
            obvious = true;
        }
        if (survives) continue;

        // The sval is copied out here because the object no longer exists when the potions burst.
        if (object.tval == TVAL_POTION) broken_potions.push_back(object.sval);
        delete_object_idx(o_idx_of(object));
        lite_spot(y, x);
    }

    // A potion's own burst can destroy the rest of the pile, so it waits until the walk is over.
    for (const int sval : broken_potions) potion_smash_effect(projection.who, y, x, sval);
    return obvious;
}

}  // namespace tolvern
