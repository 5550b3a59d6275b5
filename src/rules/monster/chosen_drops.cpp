/*
 * Gives a few named monsters their own loot. `drop_chosen_objects` compares the race's name with
 * two tables and one fixed name, and follows just the first that fits. `drop_heirloom` neither
 * rolls nor looks at `cur_num`, whereas `maybe_drop_artifact` does both and then marks the
 * artifact as made.
 */
#include "rules/monster/chosen_drops.hpp"

#include <string_view>

#include "base/random.hpp"
#include "model/artifact.hpp"
#include "model/game_state.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/object_consumables.hpp"
#include "model/object_flags.hpp"
#include "rules/object/drop.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/magic.hpp"
#include "rules/object/random_artifact.hpp"

namespace tolvern {
namespace {

constexpr int ROCKET_WAND_CHARGES = 4;

// Always dropped, even when the artifact exists already.
struct Heirloom {
    std::string_view name_part;
    int tval = 0;
    int sval = 0;
    // Zero leaves the object without an artifact, as in the last row of the table.
    int artifact = 0;
};

constexpr Heirloom heirlooms[] = {
    {"Mabelrode the", TVAL_SWORD, SVAL_SWORD_OF_CHAOS_LORD, ART_SWORD_OF_MABELRODE},
    {"Mabelrode the", TVAL_CROWN, SVAL_CROWN_OF_CHAOS_LORD, ART_CROWN_OF_MABELRODE},
    {"Queen Xiombarg", TVAL_SWORD, SVAL_SWORD_OF_CHAOS_LORD, ART_SWORD_OF_XIOMBARG},
    {"Arioch, Duke", TVAL_SWORD, SVAL_SWORD_OF_CHAOS_LORD, ART_SWORD_OF_ARIOCH},
    {"Elric of ", TVAL_SWORD, SVAL_SWORD_BLACK_BLADE, ART_STORMBRINGER},
    {"The Karach", TVAL_CLOAK, SVAL_CLOAK_ENCHANTED, ART_SCARLET_ROBE},
    {"Jagreen Lern,", TVAL_HARD_ARMOR, SVAL_HARD_ARMOR_GLOWING, ART_GLOWING_ARMOR},
    {"Duke Nuke", TVAL_WAND, SVAL_WAND_ROCKET},
};

// Dropped by chance, unless the artifact has been made.
struct Keepsake {
    std::string_view name_part;
    int artifact = 0;
    int chance = 0;
};

constexpr Keepsake keepsakes[] = {
    {"Sauron, ", ART_RING_OF_POWER, 25},
    {"Saruman of ", ART_STAR, 20},
    {"Baron Meliadus", ART_MASK_OF_MELIADUS, 20},
};

void drop_heirloom(const Heirloom& heirloom, Grid at) {
    const int k_idx = lookup_kind(heirloom.tval, heirloom.sval);
    // Zero means that no such kind exists, and nothing is dropped.
    if (k_idx == 0) return;

    object_type object = object_prep(k_idx);
    object.name1 = heirloom.artifact;
    apply_magic(object, -1, FixedArtifacts::allowed, QUALITY_GREAT);
    // Set after `apply_magic` so that this number stands whatever charges the magic gave. It
    // applies to any wand in the table.
    if (object.tval == TVAL_WAND) object.pval = ROCKET_WAND_CHARGES;
    drop_near(object, NEVER_BREAKS, at.y, at.x);
}

void maybe_drop_artifact(int a_idx, int chance, Grid at) {
    artifact_type& artifact = a_info[a_idx];
    // The comparison is strict: a chance of 25 succeeds on rolls of 1 to 24 out of 99, and a
    // chance of 2 on a single roll. Wizard mode skips the roll but not the check for an artifact
    // already made.
    if (!(randint1(99) < chance || wizard) || artifact.cur_num != 0) return;

    const int k_idx = lookup_kind(artifact.tval, artifact.sval);
    // Leaves before `cur_num` is touched, so a missing kind does not use up the artifact.
    if (k_idx == 0) return;

    object_type object = object_prep(k_idx);
    // `copy_artifact_stats` is handed the object alone, so the artifact's number has to be in
    // place first.
    object.name1 = a_idx;
    copy_artifact_stats(object);
    if (artifact.flags3 & OBJ_F3_CURSED) object.ident |= IDENT_CURSED;
    random_artifact_resistance(object);
    artifact.cur_num = 1;
    drop_near(object, NEVER_BREAKS, at.y, at.x);
}

}  // namespace

void drop_chosen_objects(const monster_race& race, Grid at) {
    if (const Heirloom* first = row_named_in(heirlooms, race)) {
        for (const Heirloom& heirloom : heirlooms) {
            // The lookup gives one row, but a name may have several, so the table is walked again:
            // Mabelrode leaves both a sword and a crown.
            if (heirloom.name_part == first->name_part) drop_heirloom(heirloom, at);
        }
    } else if (race_name(race) == "Scruffy looking hobbit") {
        // One of the two is tried, not both: the blade succeeds in 1 of 3 times 99 deaths, the
        // Phial in 9 of 99 of the remaining two thirds.
        if (one_in(3)) {
            maybe_drop_artifact(ART_HOBBIT_BLADE, 2, at);
        } else {
            maybe_drop_artifact(ART_PHIAL, 10, at);
        }
    } else if (const Keepsake* keepsake = row_named_in(keepsakes, race)) {
        maybe_drop_artifact(keepsake->artifact, keepsake->chance, at);
    }
}

}  // namespace tolvern
