// The realm of Chaos: raw destruction, and change.
#include <optional>

#include "base/format.hpp"
#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "play/magic/common_spells.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/chaos.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/identify.hpp"
#include "rules/effect/project.hpp"
#include "rules/effect/servants.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/player/polymorph.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Supplies the 32 Chaos spells and the effects that are peculiar to them. chaos_spells() fixes
// dice, damage and radius from the caster's level while it builds the table, but the functions
// named in it without arguments look up p_ptr->lev when cast. Several effects gamble: a burst may
// turn to mana, a consultation may bring a demon or wild magic, and meteors fall on grids picked
// at random.
void mana_burst(int dir) {
    const int plev = p_ptr->lev;
    // One burst in twenty is of mana and does 25 more damage; the radius is the same in both
    // cases.
    if (percent_chance(5)) {
        fire_ball(PT_MANA, dir, orb_damage(plev) + 25, orb_radius(plev));
    } else {
        fire_ball(PT_MISSILE, dir, orb_damage(plev), orb_radius(plev));
    }
}

// At level 30 the radius is 5 and the damage 95. The table's text works out the same plev + 65 by
// itself, so the two must change together.
void sonic_boom(int plev) {
    msg_print("BOOM! Shake the room!");
    project_around_player(PT_SOUND, plev / 10 + 2, plev + 65, PROJECT_ITEM | PROJECT_KILL);
}

void consult_demons() {
    // At level 30 rolls of 1 to 74 succeed. Success then splits evenly between full and ordinary
    // identification.
    if (randint1(100) < p_ptr->lev + 45) {
        if (one_in(2)) {
            identify_fully();
        } else {
            // The demon is tried only after a failed roll, and wild magic is let loose only if no
            // demon came either.
            ident_spell();
        }
    } else if (summon_specific(py, px, p_ptr->lev, SUMMON_DEMON)) {
        msg_format("%^s says, 'You shall pay for annoying me!'", chaos_patrons[p_ptr->chaos_patron]);
    } else {
        msg_print("You were unable to contact Hell...");
        wild_magic(randint1(20));
    }
}

// Picks a random visible grid near the player by trial and error. Nothing keeps it from picking
// the same grid for several meteors.
std::optional<Grid> meteor_target() {
    // The limit on tries ends the search when no grid nearby qualifies, which would otherwise loop
    // for ever.
    for (int tries = 0; tries < 1000; tries++) {
        const int x = px + rand_between(-4, 5);
        const int y = py + rand_between(-4, 5);
        // on_level() has to come first: it keeps the lookup in cave from going outside the map.
        if (on_level(y, x) && distance(y, x, py, px) <= 5 && (cave[y][x].info & GRID_VIEW)) return Grid{y, x};
    }
    return std::nullopt;
}

void meteor_swarm(int damage) {
    // Each meteor looks for its own target and does the full damage, 160 at level 40.
    for (int meteors = rand_between(11, 20); meteors > 0; meteors--) {
        const auto target = meteor_target();
        // Failing to find a grid ends the whole swarm, not just this meteor.
        if (!target) return;
        project(SOURCE_PLAYER, false, 2, target->y, target->x, damage, PT_METEOR,
                PROJECT_JUMP | PROJECT_ITEM | PROJECT_KILL, false);
    }
}

}  // namespace

SpellTable chaos_spells(Caster caster) {
    const int plev = caster.plev;
    const int beam = caster.beam;
    // Shared by the bolts and the beam, each adding its own base. At level 35 it is 10, giving
    // Fire Bolt 19d8 and Chaos Bolt 25d8. It is -1 at levels 1 and 2, which takes a die away from
    // the base.
    const int extra_dice = (plev - 5) / 3;
    // Breathe Chaos takes its damage from the hit points the player has while the table is being
    // built, so it is as current as the table. Dice in the lambdas are rolled at each casting
    // instead.
    return {{
        bolt_spell("Magic Missile", beam - 10, PT_MISSILE, (plev - 1) / 3 + 3, 4),
        {"Trap/Door Destruction", destroy_doors_touch},
        light_spell("Flash of Light", plev),
        {"Chaotic Sensing", detect_random, format(" %d%% detect", plev / 2 + 50)},
        {"Mana Burst", mana_burst, damage_info(orb_damage(plev))},
        bolt_spell("Fire Bolt", beam, PT_FIRE, extra_dice + 9, 8),
        {"Fist of Force", bolt_of(PT_FORCE, extra_dice + 9, 8), dice_info(extra_dice + 9, 8)},
        {"Teleport Self", [] { teleport_player(50 + randint1(150)); }, " dist 50+d150"},

        brand_spell("Chaos Branding", BRAND_CHAOS),
        {"Polymorph Other", poly_monster},
        bolt_spell("Chaos Bolt", beam, PT_CHAOS, extra_dice + 15, 8),
        {"Sonic Boom", [=] { sonic_boom(plev); }, damage_info(plev + 65)},
        bolt_spell("Mana Bolt", beam + 20, PT_MANA, extra_dice + 11, 8),
        ball_spell("Fire Ball", PT_FIRE, plev + 80, 2),
        {"Word of Destruction", announced("The dungeon rumbles...", devastate_surroundings)},
        ball_spell("Invoke Chaos", PT_CHAOS, plev + 100, plev / 5),

        bolt_spell("Confusion Bolt", beam, PT_CONFUSION, extra_dice + 10, 8),
        recharge_spell("Arcane Binding", plev),
        ball_spell("Disintegrate", PT_DISINTEGRATE, 4 * plev + 100, plev / 40 + 3),
        {"Demonic Consultation", consult_demons, format(" %d%% ident", plev + 45)},
        {"Alter Reality", announced("The world changes!", shift_to_new_level)},
        {"Polymorph Self", do_poly_self},
        {"Mass Polymorph", poly_all},
        {"Summon Demon", [] { conjure_demon([] { return true; }); }},

        {"Beam of Gravity", [=](int dir) { fire_beam(PT_GRAVITY, dir, damroll(extra_dice + 15, 8)); },
         dice_info(extra_dice + 15, 8)},
        {"Meteor Swarm", [=] { meteor_swarm(4 * plev); }, format(" dam %d each", 4 * plev)},
        {"Flame Strike", burst_of(PT_FIRE, 4 * plev + 200, 8), damage_info(4 * plev + 200)},
        {"Call Chaos", call_chaos, " dam 150/300"},
        {"Magic Rocket", announced("You launch a rocket!", ball_of(PT_ROCKET, 2 * plev + 350, 2)),
         damage_info(2 * plev + 350)},
        ball_spell("Mana Storm", PT_MANA, 3 * plev + 400, 4),
        ball_spell("Breathe Chaos", PT_CHAOS, p_ptr->chp, 3),
        {"Call the Void", call_the_, " dam 3 * 500"},
    }};
}

}  // namespace tolvern
