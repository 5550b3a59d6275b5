// The realm of Nature: beasts, weather, earth and sunlight.
#include "base/format.hpp"
#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/monster_race.hpp"
#include "model/player.hpp"
#include "play/magic/common_spells.hpp"
#include "rules/combat/melee.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/identify.hpp"
#include "rules/effect/remedies.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/effect/underfoot.hpp"
#include "rules/effect/upheaval.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Supplies the 32 Nature spells, with the effects that burn a vampire, read the land and call up
// beasts or storms. nature_spells() works out dice and radius from the caster's level and gives
// them to shared helpers or lambdas. The two spells that bring daylight finish their work first,
// then ask fears_the_sun() whether the caster must suffer for it; resistance to light spares a
// vampire.
bool fears_the_sun() {
    return p_ptr->prace == RACE_VAMPIRE && !p_ptr->resist_lite;
}

Spell daylight_spell(int plev) {
    Spell spell = light_spell("Daylight", plev);
    // Copies the ordinary effect into the new one before overwriting it. Captured by reference,
    // spell.effect would be the lambda itself and would call itself without end. The name and text
    // of the spell stay as light_spell() made them.
    spell.effect = [light = spell.effect] {
        light.run();
        if (!fears_the_sun()) return;
        msg_print("The daylight scorches your flesh!");
        // A light burn of 2 to 4 points, against a flat 50 for the sunlight below.
        take_hit(damroll(2, 2), "daylight");
    };
    return spell;
}

void call_sunlight() {
    // Not aimed, so the player is never asked for a direction.
    fire_ball(PT_LITE, NO_DIRECTION, 200, 8);
    wiz_lite();
    if (!fears_the_sun()) return;
    msg_print("The sunlight scorches your flesh!");
    take_hit(50, "sunlight");
}

void nature_awareness() {
    map_area();
    detect_doors_and_traps();
    detect_monsters_xxx(MON_F3_ANIMAL);
    // Elementals are sensed from level 20, in addition to the animals.
    if (p_ptr->lev >= 20) detect_monsters_xxx(MON_F3_ELEMENTAL);
}

void summon_animal() {
    // Only failure is announced; on success the animals are message enough. They come as a group,
    // at the player's own level.
    if (!summon_specific_friendly(py, px, p_ptr->lev, SUMMON_NATURE_ANIMAL, true))
        msg_print("No animals arrive.");
}

// The thorns have grown before they are aimed: the spell is spent even if they never are.
Spell thorns_spell(int dice) {
    // The message is part of the inner effect. With dice at 13, for level 40, the text reads
    // 10*13d4, and the 4 and 10 in it are written separately from those in the call.
    const MagicEffect spray = announced("Thorns spray from your fingers...",
                                        [=](int dir) { fire_blast(PT_POIS, dir, dice, 4, 10, 3); });
    // The outer lambda takes no direction and drops the result of aim_and_run(), which is how a
    // cancelled aim still counts as a casting. Passing spray itself as the effect would lose that.
    return {"Venomous Thorns", [=] { spray.aim_and_run(); }, format(" dam 10*%dd4", dice)};
}

void natures_wrath(int plev) {
    msg_print("You call upon Mother Nature to smite your enemies...");
    dispel_monsters(6 * plev);
    earthquake(py, px, plev / 2 + 20);
    // At level 36 the radius is 4 and the damage 236, after 216 from the dispelling. The table's
    // text repeats both formulas.
    project_around_player(PT_DISINTEGRATE, plev / 12 + 1, plev + 200, PROJECT_ITEM | PROJECT_KILL);
}

}  // namespace

SpellTable nature_spells(Caster caster) {
    const int plev = caster.plev;
    // Grows by one every seven levels: 3 at level 1, 4 at level 8, 7 at level 29. The same number
    // is the damage dealt and the damage shown.
    const int pesticide = (plev - 1) / 7 + 3;
    // Shared by Blizzard, Lightning Storm and Whirlpool, so changing it alters all three. It is 4
    // at level 40 and 5 from level 48.
    const int storm_radius = plev / 12 + 1;
    return {{
        {"Animal Detection", [] { detect_monsters_xxx(MON_F3_ANIMAL); }},
        {"Pesticide",
         announced("You spray a mild pesticide into the air...", [=] { dispel_animals(pesticide); }),
         damage_info(pesticide)},
        detect_doors_and_traps_spell(),
        {"Foraging", satisfy_hunger},
        daylight_spell(plev),
        {"Animal Taming", [=](int dir) { charm_animal(dir, plev); }},
        resist_environment_spell(),
        {"Magical Poultice",
         [] {
             // Rolled anew at each casting, for 6 to 48 points.
             heal(damroll(6, 8), {set_cut, set_poisoned});
         },
         " heal 6d8"},

        {"Stone to Mud", wall_to_mud},
        bolt_spell("Lightning Bolt", caster.beam - 10, PT_ELEC, (plev - 5) / 3 + 5, 8),
        {"Nature Awareness", nature_awareness},
        bolt_spell("Frost Bolt", caster.beam - 10, PT_COLD, (plev - 5) / 3 + 8, 8),
        {"Ray of Sunlight", announced("A line of sunlight appears.", lite_line), " dam 6d8"},
        brand_spell("Elemental Branding", BRAND_ELEMENTAL),
        {"Summon Animal", summon_animal},
        {"Rustproof", rustproof},

        {"Door Building", door_creation},
        {"Stair Building", stair_creation},
        {"Stone Skin", [] { set_shield(p_ptr->shield + 30 + randint1(20)); }, " dur 20+d30"},
        {"Resistance", [] { resist_elements(20, 20); }, " dur 20+d20"},
        {"Animal Friendship", [=] { charm_animals(2 * plev); }},
        {"Stone Tell", identify_fully},
        {"Wall of Stone", wall_stone},
        {"Herbal Healing",
         [] {
             // Heals as much as Holy Word in the Life realm, but leaves fear uncured.
             heal(1000, {set_stun, set_cut, set_poisoned, set_image});
         },
         " heal 1000"},

        thorns_spell(plev / 5 + 5),
        {"Earthquake", announced("The dungeon rumbles...", shake_surroundings), " rad 10"},
        {"Whirlwind Attack", announced("You start to spin...", whirlwind_attack)},
        ball_spell("Blizzard", PT_COLD, 2 * plev + 300, storm_radius),
        ball_spell("Lightning Storm", PT_ELEC, 2 * plev + 250, storm_radius),
        ball_spell("Whirlpool", PT_WATER, 2 * plev + 200, storm_radius),
        {"Call Sunlight", call_sunlight, " dam 200"},
        {"Nature's Wrath", [=] { natures_wrath(plev); }, format(" dam %d+%d", 6 * plev, plev + 200)},
    }};
}

}  // namespace tolvern
