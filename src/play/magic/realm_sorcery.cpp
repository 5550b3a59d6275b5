// The realm of Sorcery: knowledge, travel and the mastery of single foes.
#include "base/format.hpp"
#include "base/random.hpp"
#include "model/player.hpp"
#include "play/magic/common_spells.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/identify.hpp"
#include "rules/effect/self_knowledge.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/effect/underfoot.hpp"
#include "rules/player/timed.hpp"

namespace tolvern {
namespace {

// Supplies the 32 Sorcery spells. sorcery_spells() turns the caster's level into ranges, durations
// and strengths as it builds the table, and many rows simply name a shared effect. The few
// functions before it join two effects into one spell, or roll the dice that a shared effect wants
// as arguments.
void detect_valuables() {
    detect_objects_normal();
    detect_all_gold();
}

void know_thyself() {
    self_knowledge();
    identify_pack();
}

void clairvoyance() {
    wiz_lite();
    // A player with telepathy of his own gets no timer, only the light. For others the spell adds
    // 26 to 55 to what is left.
    if (!p_ptr->telepathy) set_tim_esp(p_ptr->tim_esp + 25 + randint1(30));
}

void enchant_weapon() {
    // Rolled on its own line because C++ leaves the order of evaluating arguments open. With both
    // rolls inside the call, which one went to hit could vary between builds.
    const int to_hit = randint1(4);
    // The last argument is for armour, and is zero here; Enchant Armour in the table does the
    // reverse, with two zeros and 2 to 4.
    enchant_spell(to_hit, randint1(4), 0);
}

}  // namespace

SpellTable sorcery_spells(Caster caster) {
    const int plev = caster.plev;
    // The level captured in the lambdas is that of the moment the table is built, while timers are
    // read at casting. Haste Self lasts 30 + d50 at level 30, where the Arcane spell of that name
    // has 30 + d30.
    return {{
        {"Detect Monsters", detect_monsters_normal},
        teleport_spell("Phase Door", 10),
        {"Detect Objects/Treasure", detect_valuables},
        detect_doors_and_traps_spell(),
        light_spell("Light Area", plev),
        {"Confuse Monster", [=](int dir) { confuse_monster(dir, plev * 3 / 2); }},
        teleport_spell("Teleport", 5 * plev),
        {"Sleep Monster", sleep_monster},

        recharge_spell("Recharging", plev),
        {"Magic Mapping", map_area},
        {"Identify", ident_spell},
        {"Detect Enchantment", detect_objects_magic},
        {"Slow Monster", slow_monster},
        {"Mass Sleep", sleep_monsters},
        {"Teleport Away", beam_of(PT_TELEPORT_AWAY, plev)},
        {"Haste Self", [=] { hasten(plev, plev + 20, plev); }, format(" dur %d+d%d", plev, plev + 20)},

        {"Charm Monster", [=](int dir) { charm_monster(dir, plev); }},
        dimension_door_spell(plev),
        {"Apport Arcane", fetch_up_to(200), " wgt 20lbs"},
        {"Self Knowledge", know_thyself},
        {"Teleport Level", teleport_player_level},
        recall_spell(),
        {"Detection", detect_all},
        {"Insight", identify_fully},

        {"Stasis", stasis_monster},
        {"Slow Monsters", slow_monsters},
        {"Explosive Rune", explosive_rune, format(" dam 7d7+%d", plev / 2)},
        {"Clairvoyance", clairvoyance, " dur 25+d30"},
        {"Enchant Weapon", enchant_weapon},
        {"Enchant Armour", [] { enchant_spell(0, 0, rand_between(2, 4)); }},
        {"Alchemy", alchemy},
        invulnerability_spell("Globe of Resilience"),
    }};
}

}  // namespace tolvern
