// The Arcane realm: a little of everything, early and weak.
#include "base/format.hpp"
#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "play/magic/common_spells.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/identify.hpp"
#include "rules/effect/lighting.hpp"
#include "rules/effect/remedies.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/monster/summoning.hpp"

namespace tolvern {

// Lays out the 32 Arcane spells in four groups of eight, each row giving a name, an effect and,
// for some, a text on its strength. Most of the work is done by shared helpers, which are handed
// dice, radius or range worked out here from the caster's level. Rows that need no numbers name an
// effect function directly, and lambdas that take a direction belong to aimed spells.
SpellTable arcane_spells(Caster caster) {
    // Copied into the lambdas and the texts alike, so a table reflects the level it was built for.
    // After a gain of level a new table is needed.
    const int plev = caster.plev;
    // Rows carry no number of their own; a spell is known by its place, so moving one shifts
    // others. Divisions drop the remainder: Static Bolt has (20 - 2) / 3 + 3 = 9 dice at level 20,
    // and 3 at level 1.
    return {{
        bolt_spell("Static Bolt", caster.beam - 10, PT_ELEC, (plev - 2) / 3 + 3, 4),
        {"Detect Monsters", detect_monsters_normal},
        cure_spell("Cure Light Wounds", cure_light_wounds, 3, 8),
        teleport_spell("Phase Door", 10),
        detect_doors_and_traps_spell(),
        {"Phlogiston", phlogiston},
        ball_spell("Stinking Cloud", PT_POIS, plev / 2 + 15, 2),
        {"Confuse Monster", [=](int dir) { confuse_monster(dir, plev * 3 / 2); }},

        resist_environment_spell(),
        {"Sleep Monster", sleep_monster},
        {"Stone to Mud", wall_to_mud},
        bolt_spell("Lightning Bolt", caster.beam - 10, PT_ELEC, (plev - 5) / 3 + 5, 8),
        recharge_spell("Recharging", plev),
        {"Magic Mapping", map_area},
        cure_spell("Cure Medium Wounds", cure_medium_wounds, 6, 8),
        {"Identify", ident_spell},

        {"Ray of Light", announced("A ray of bright light appears.", lite_line), " dam 6d8"},
        {"Satisfy Hunger", satisfy_hunger},
        teleport_spell("Teleport Self", 5 * plev),
        remove_curse_spell(),
        cure_spell("Cure Critical Wounds", cure_critical_wounds, 12, 8),
        {"Brand Weapon", brand_at_random},
        {"Teleport Other", beam_of(PT_TELEPORT_AWAY, plev)},
        {"Haste Self", [=] { hasten(plev, plev, plev); }, format(" dur %d+d%d", plev, plev)},

        {"Vampiric Drain", feed_on_life, format(" dm %d * 5+d15", plev / 15 + 2)},
        ball_spell("Ball Lightning", PT_ELEC, 2 * plev + 100, 2),
        healing_spell("Healing", 250),
        {"Summon Monster", [=] { summon_specific_friendly(py, px, plev, SUMMON_NO_UNIQUE, false); }},
        {"Poison Gas", ball_of(PT_POIS, 4 * plev + 200, plev / 10 + 1), damage_info(2 * plev + 200)},
        {"Teleport Level", teleport_player_level},
        recall_spell(),
        restoration_spell(),
    }};
}

}  // namespace tolvern
