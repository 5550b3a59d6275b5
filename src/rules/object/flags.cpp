/*
 * Works out an object's powers by joining flag words from up to four sources: its artifact or else
 * its kind, its ego type, its own flags, and one extra power encoded in `xtra1` and `xtra2`. The
 * result is gathered afresh on each call, so a change to these fields shows at once.
 * `object_flags_known` gives the part of it that the player's knowledge allows.
 */
#include "rules/object/flags.hpp"

namespace tolvern {
namespace {

// `xtra2` picks the row in this and the next two tables, so moving a row changes the power of
// objects that already carry a number.
constexpr ObjectFlags extra_sustains[] = {
    {.flags2 = OBJ_F2_SUST_STR}, {.flags2 = OBJ_F2_SUST_INT}, {.flags2 = OBJ_F2_SUST_WIS},
    {.flags2 = OBJ_F2_SUST_DEX}, {.flags2 = OBJ_F2_SUST_CON}, {.flags2 = OBJ_F2_SUST_CHR},
};

constexpr ObjectFlags extra_resistances[] = {
    {.flags2 = OBJ_F2_RES_BLIND},  {.flags2 = OBJ_F2_RES_CONF},   {.flags2 = OBJ_F2_RES_SOUND},
    {.flags2 = OBJ_F2_RES_SHARDS}, {.flags2 = OBJ_F2_RES_NETHER}, {.flags2 = OBJ_F2_RES_NEXUS},
    {.flags2 = OBJ_F2_RES_CHAOS},  {.flags2 = OBJ_F2_RES_DISEN},  {.flags2 = OBJ_F2_RES_POIS},
    {.flags2 = OBJ_F2_RES_DARK},   {.flags2 = OBJ_F2_RES_LITE},
};

constexpr ObjectFlags extra_abilities[] = {
    {.flags3 = OBJ_F3_FEATHER},   {.flags3 = OBJ_F3_LITE},        {.flags3 = OBJ_F3_SEE_INVIS},
    {.flags3 = OBJ_F3_TELEPATHY}, {.flags3 = OBJ_F3_SLOW_DIGEST}, {.flags3 = OBJ_F3_REGEN},
    {.flags2 = OBJ_F2_FREE_ACT},  {.flags2 = OBJ_F2_HOLD_LIFE},
};

// Of a kind, an artifact or an ego type.
template <typename Record>
ObjectFlags flags_of(const Record& record) {
    return {record.flags1, record.flags2, record.flags3};
}

ObjectFlags ego_flags(const object_type& object) {
    return object.name2 != 0 ? flags_of(e_info[object.name2]) : ObjectFlags{};
}

ObjectFlags extra_power(const object_type& object) {
    // A random artifact's `xtra2` is its activation.
    if (object.art_name != 0) return {};

    // `xtra1` selects the table, and the remainder keeps every `xtra2` inside it. With 11
    // resistances, 13 leaves 2, which is `OBJ_F2_RES_SOUND`.
    switch (object.xtra1) {
        case XTRA1_SUSTAIN: return extra_sustains[object.xtra2 % std::size(extra_sustains)];
        case XTRA1_RESIST: return extra_resistances[object.xtra2 % std::size(extra_resistances)];
        case XTRA1_ABILITY: return extra_abilities[object.xtra2 % std::size(extra_abilities)];
        default: return {};
    }
}

}  // namespace

ObjectFlags object_flags(const object_type& object) {
    // An artifact's flags replace those of its kind, so a power of the kind is lost unless the
    // artifact's record repeats it.
    const ObjectFlags base = object.name1 != 0 ? flags_of(a_info[object.name1]) : flags_of(kind_of(object));
    return base | ego_flags(object) | own_flags(object) | extra_power(object);
}

// Knowledge comes in three steps: nothing, then kind and ego type, then everything. In the middle
// step an artifact shows just the flags of its kind, and its own flags and extra power stay
// hidden.
ObjectFlags object_flags_known(const object_type& object) {
    if (!is_known(object)) return {};
    if (object.ident & IDENT_FULLY) return object_flags(object);
    return flags_of(kind_of(object)) | ego_flags(object);
}

ObjectFlags own_flags(const object_type& object) {
    return {object.art_flags1, object.art_flags2, object.art_flags3};
}

// Flags are only ever added here, so giving the same power twice does no harm.
void add_own_flags(object_type& object, ObjectFlags flags) {
    object.art_flags1 |= flags.flags1;
    object.art_flags2 |= flags.flags2;
    object.art_flags3 |= flags.flags3;
}

}  // namespace tolvern
