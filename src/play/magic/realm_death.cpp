// The realm of Death: poison, darkness, the draining of life and the mastery of the dead.
#include "base/format.hpp"
#include "base/random.hpp"
#include "model/player.hpp"
#include "play/magic/common_spells.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/identify.hpp"
#include "rules/effect/servants.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {

// Supplies the 32 Death spells, with the effects that combine several simpler ones. death_spells()
// fixes most strengths from the caster's level as it builds the table, while the named functions
// read p_ptr when cast. Some spells cost the caster hit points on top, and Malediction may add a
// second bolt of a kind chosen by random_malediction(), which alone among the helpers can be
// called from outside.
projection_type random_malediction() {
    const int roll = randint1(1000);
    // Must come before the test against 800, which would otherwise swallow this roll. In a
    // thousand rolls, 499 turn, 299 confuse, 201 stun and one is the death ray.
    if (roll == 666) return PT_DEATH_RAY;
    if (roll < 500) return PT_TURN_MONSTERS;
    return roll < 800 ? PT_CONFUSE : PT_STUN;
}

namespace {

Spell malediction_spell(int plev) {
    // Level 25 gives 24 / 3 + 3 = 11 dice, used for both the damage and the text.
    const int dice = (plev - 1) / 3 + 3;
    const auto curse = [=](int dir) {
        fire_ball(PT_HELLFIRE, dir, damroll(dice, 4), 0);
        // One casting in five sends a bolt after the ball in the same direction, with the level as
        // its strength.
        if (one_in(5)) fire_bolt(random_malediction(), dir, plev);
    };
    return {"Malediction", curse, dice_info(dice, 4)};
}

void horrify(int dir) {
    fear_monster(dir, p_ptr->lev);
    stun_monster(dir, p_ptr->lev);
}

// Takes the damage as its one argument so that it can be handed to dispel_spell() like
// dispel_living. The result is that of the turning alone.
bool punish_undead(int damage) {
    dispel_undead(damage);
    return turn_undead();
}

void battle_frenzy() {
    go_berserk();
    // At level 30 the haste lasts 15 + d35.
    hasten(p_ptr->lev / 2, p_ptr->lev / 2 + 20, 5);
}

void esoteria() {
    // The chance of full knowledge is two per cent a level: at level 30, rolls of 31 to 50 give
    // the ordinary kind. From level 50 it is certain.
    if (randint1(50) > p_ptr->lev) {
        ident_spell();
    } else {
        identify_fully();
    }
}

bool evocation(int power) {
    dispel_monsters(power);
    return turn_monsters(power);
}

void hellfire(int dir) {
    fire_ball(PT_HELLFIRE, dir, 666, 3);
    // The caster pays 51 to 100 hit points whether or not the ball struck anything.
    take_hit(50 + randint1(50), "the strain of casting Hellfire");
}

void summon_death() {
    msg_print("The Grim Reaper appears and begins His harvest...");
    deathray_monsters();
    // Half of the hit points left after the harvest, rounded down, so the price grows with the
    // caster's health.
    take_hit(p_ptr->chp / 2, "Death's cold touch");
}

}  // namespace

SpellTable death_spells(Caster caster) {
    // The texts beside the spells are written separately from the effects, so a change of formula
    // has to be made in both. Wraithform mixes the two times: its dice use this level, but it adds
    // to the timer as it stands at casting.
    const int plev = caster.plev;
    return {{
        {"Detect Unlife", detect_monsters_nonliving},
        malediction_spell(plev),
        {"Detect Evil", detect_monsters_evil},
        ball_spell("Stinking Cloud", PT_POIS, plev / 2 + 15, 2),
        {"Black Sleep", sleep_monster},
        {"Resist Poison", [] { set_oppose_pois(p_ptr->oppose_pois + 20 + randint1(20)); }, " dur 20+d20"},
        {"Horrify", horrify},
        {"Enslave Undead", [=](int dir) { control_one_undead(dir, plev); }},

        orb_spell("Infernal Orb", PT_HELLFIRE, plev),
        bolt_spell("Nether Bolt", caster.beam, PT_NETHER, (plev - 5) / 3 + 9, 8),
        brand_spell("Poison Branding", BRAND_POISON),
        {"Terror", [=] { turn_monsters(plev + 30); }},
        {"Vampiric Drain", feed_on_life, format(" dm %d* 5+d15", plev / 15 + 2)},
        ball_spell("Cloud Kill", PT_POIS, 2 * plev + 200, plev / 10 + 1),
        {"Genocide", commit_genocide},
        {"Restore Life", restore_level},

        {"Berserk", [] { go_berserk(); }, " dur 25+d25"},
        dispel_spell("Punish Undead", punish_undead, 5 * plev),
        bolt_spell("Dark Bolt", caster.beam, PT_DARK, plev / 5 + 10, 8),
        {"Battle Frenzy", battle_frenzy, " max dur 50"},
        {"Drain Life", [](int dir) { vampiric_drain(dir, 100); }, " dam 3*100"},
        brand_spell("Vampiric Branding", BRAND_VAMPIRIC),
        ball_spell("Darkness Storm", PT_DARK, 2 * plev + 150, 4),
        {"Mass Genocide", commit_mass_genocide},

        {"Death Ray", [=](int dir) { death_ray(dir, 2 * plev); }},
        {"Raise the Dead", [] { conjure_undead([] { return true; }); }},
        {"Esoteria", esoteria},
        dispel_spell("Word of Death", dispel_living, 6 * plev),
        dispel_spell("Evocation", evocation, 4 * plev),
        {"Hellfire", hellfire, " dam 666"},
        {"Summon Death", summon_death},
        {"Wraithform", [=] { set_shadow(p_ptr->wraith_form + plev / 2 + randint1(plev)); },
         format(" dur %d+d%d", plev / 2, plev)},
    }};
}

}  // namespace tolvern
