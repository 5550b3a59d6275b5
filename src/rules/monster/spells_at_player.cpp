/*
 * Carries out a monster's spell on the player: the text, the saving throw and resistances, the
 * harm, and what the caster learns from it. `cast_at_player` looks up the row of the spell and
 * `std::visit` picks the `cast` overload for its kind of effect; the one for `Direct` hands on to
 * a function per spell or acts on the spot. Nearly all results go straight into the shared player
 * state, through its fields or the setters of timed effects. The lesson comes after the effect and
 * whatever the outcome, so a caster learns from a spell that was resisted too.
 */
#include "rules/monster/spells_at_player.hpp"

#include <algorithm>
#include <variant>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/effect/chaos.hpp"
#include "rules/effect/identify.hpp"
#include "rules/effect/lighting.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/monster/blow_table.hpp"
#include "rules/monster/equipment_curse.hpp"
#include "rules/monster/learning.hpp"
#include "rules/monster/mind_attacks.hpp"
#include "rules/monster/spell_table.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr std::string_view RESISTED = "You resist the effects!";
constexpr std::string_view UNAFFECTED = "You are unaffected!";

// The texts take the caster's name and its possessive.
void announce(const Caster& caster, std::string_view text) {
    // Unlike casts between monsters, a spell at the player interrupts him whatever his options
    // say.
    disturb(true);
    msg_format(text, caster.name, caster.possessive);
}

void announce(const Caster& caster, std::string_view text, std::string_view blind_text) {
    // The choice rests on the player's blindness, not on whether this caster is visible, so an
    // invisible caster still gets the full text.
    announce(caster, p_ptr->blind ? blind_text : text);
}

// Makes the saving throw, and says so if it succeeds.
bool saves(std::string_view text = RESISTED, int penalty = 0) {
    // The skill is used as a percentage, less the penalty: with a skill of 60 and the penalty of
    // 10 that the Hand of Doom brings, the player saves half the time.
    const bool saved = percent_chance(p_ptr->skill_sav - penalty);
    if (saved) msg_print(text);
    return saved;
}

// Says so when a resistance or the saving throw stops the spell.
bool shrugs_off(bool immune, std::string_view immune_text = UNAFFECTED,
                std::string_view saved_text = RESISTED) {
    if (immune) msg_print(immune_text);
    // The order matters: an immune player makes no saving throw, and so reads one message, not
    // two.
    return immune || saves(saved_text);
}

void shriek(const Caster& caster) {
    announce(caster,
             crows_its_alarm(caster.race) ? "%^s crows an alarm!" : "%^s makes a high pitched shriek.");
    aggravate_monsters(caster.self.index(), /*the_entire_level=*/false);
}

void drain_mana(const Caster& caster) {
    // With no mana left there is no text and no interruption, but the caster still learns below
    // that this player has nothing to drain.
    if (p_ptr->csp != 0) {
        announce(caster, "%^s draws psychic energy from you!");
        // Capped at what the player has, and the caster feeds on the capped amount. A roll of 40
        // against 25 points drains 25, leaves 0 and feeds the caster 25.
        const int drained = std::min<int>(roll_mana_drain(caster), p_ptr->csp);
        p_ptr->csp -= drained;
        // The fraction goes too, or an emptied pool would keep part of a point.
        if (p_ptr->csp == 0) p_ptr->csp_frac = 0;
        p_ptr->redraw |= REDRAW_SP;
        p_ptr->window |= WINDOW_PLAYER | WINDOW_SPELL;
        feed_on_mana(caster, drained);
    }
    update_smart_learn(caster.self, SMART_LEARN_MANA);
}

// The opening of both psionic spells; returns whether it gets through.
bool invades_mind(const Caster& caster, std::string_view text) {
    // Here the caster's visibility decides, not blindness alone, because the text describes a gaze
    // that the player must be able to see.
    announce(caster, caster.seen ? text : "You feel something focusing on your mind.");
    // The only defence against either psionic spell as a whole; resistances count at most for
    // single effects after it.
    if (saves()) return false;
    msg_print("Your mind is blasted by psionic energy.");
    return true;
}

void mind_blast(const Caster& caster, std::string_view killer) {
    if (!invades_mind(caster, "%^s gazes deep into your eyes.")) return;
    rattle_player();
    take_hit(damroll(8, 8), killer);
}

void brain_smash(const Caster& caster, std::string_view killer) {
    if (!invades_mind(caster, "%^s looks deep into your eyes.")) return;
    take_hit(damroll(12, 15), killer);
    // Adds 8 to 15 turns to any blindness the player already has, whereas the blindness spell sets
    // a new value.
    if (!p_ptr->resist_blind) set_blind(p_ptr->blind + 8 + Rand_div(8));
    confuse_player_briefly();
    paralyze_player_briefly();
    // Free action is not asked here, though it stops the plain slowing spell.
    set_slow(p_ptr->slow + short_duration());
    erode_player_mind();
    make_player_hallucinate();
}

void scare(const Caster& caster) {
    constexpr std::string_view REFUSED = "You refuse to be frightened.";
    announce(caster, "%^s casts a fearful illusion.", "%^s mumbles, and you hear scary noises.");
    // The same words serve for resistance and saving throw, so the text does not reveal which of
    // them helped.
    if (!shrugs_off(p_ptr->resist_fear, REFUSED, REFUSED)) set_afraid(p_ptr->afraid + short_duration());
    update_smart_learn(caster.self, SMART_LEARN_FEAR);
}

// The new blindness replaces an old one, even a longer.
void blind(const Caster& caster) {
    announce(caster, "%^s casts a spell, burning your eyes!", MUMBLE);
    // Sets 12 to 15 turns. The resistance stops it without a roll.
    if (!shrugs_off(p_ptr->resist_blind)) set_blind(12 + Rand_div(4));
    update_smart_learn(caster.self, SMART_LEARN_BLIND);
}

void confuse(const Caster& caster) {
    constexpr std::string_view DISBELIEVED = "You disbelieve the feeble spell.";
    announce(caster, "%^s creates a mesmerising illusion.", "%^s mumbles, and you hear puzzling noises.");
    // As with fear, one text covers both defences; the spell that blinds tells them apart.
    if (!shrugs_off(p_ptr->resist_conf, DISBELIEVED, DISBELIEVED)) confuse_player_briefly();
    update_smart_learn(caster.self, SMART_LEARN_CONF);
}

void slow(const Caster& caster) {
    announce(caster, "%^s drains power from your muscles!");
    // Adds to any slowness still running, so repeated casts prolong it.
    if (!shrugs_off(p_ptr->free_act)) set_slow(p_ptr->slow + short_duration());
    update_smart_learn(caster.self, SMART_LEARN_FREE_ACT);
}

void hold(const Caster& caster) {
    announce(caster, "%^s stares deep into your eyes!", MUMBLE);
    if (!shrugs_off(p_ptr->free_act)) paralyze_player_briefly();
    update_smart_learn(caster.self, SMART_LEARN_FREE_ACT);
}

void hand_of_doom(const Caster& caster) {
    announce(caster, "%^s invokes the Hand of Doom!");
    if (saves(RESISTED, 10)) return;

    // Rolled from the current hit points before anything changes them, so a weakened player loses
    // less than a healthy one.
    const int damage = roll_doom(p_ptr->chp);
    msg_print("Your feel your life fade away!");
    take_hit(damage, caster.name);
    // A blessing keeps the curses off the equipment but does not lessen the damage.
    if (!p_ptr->blessed) curse_equipment(90, 25);
    // Puts a player whom the doom took below 1 back to a single hit point. It has to follow
    // `take_hit` and come before `activate_qel_curse`, whose effects are not covered by it.
    if (p_ptr->chp < 1) p_ptr->chp = 1;
    activate_qel_curse();
}

void teleport_level(const Caster& caster) {
    announce(caster, "%^s gestures at your feet.", "%^s mumbles strangely.");
    if (!shrugs_off(p_ptr->resist_nexus)) teleport_player_level();
    update_smart_learn(caster.self, SMART_LEARN_NEXUS);
}

void forget(const Caster& caster) {
    announce(caster, "%^s tries to blank your mind.");
    // The message needs both a failed saving throw and an actual loss, as `lose_all_info` reports
    // it.
    if (!saves() && lose_all_info()) msg_print("Your memories fade away.");
}

void cast(const Caster& caster, Direct spell, std::string_view killer) {
    // Unlike the switch for monsters, nothing runs after this one, so each case returns. `killer`
    // goes only to the two psionic spells; the Hand of Doom names the caster itself.
    switch (spell) {
        case Direct::nothing: return;
        case Direct::shriek: return shriek(caster);
        case Direct::drain_mana: return drain_mana(caster);
        case Direct::mind_blast: return mind_blast(caster, killer);
        case Direct::brain_smash: return brain_smash(caster, killer);
        case Direct::scare: return scare(caster);
        case Direct::blind: return blind(caster);
        case Direct::confuse: return confuse(caster);
        case Direct::slow: return slow(caster);
        case Direct::hold: return hold(caster);
        case Direct::hand_of_doom: return hand_of_doom(caster);
        case Direct::teleport_level: return teleport_level(caster);
        case Direct::forget: return forget(caster);
        case Direct::haste:
            announce(caster, "%^s concentrates on %s body.", MUMBLE);
            // Told even to a blind player, unlike between monsters, where it takes a visible
            // caster.
            return haste_self(caster, /*tell=*/true);
        case Direct::heal:
            announce(caster, "%^s concentrates on %s wounds.", MUMBLE);
            return heal_self(caster, /*tell=*/true);
        case Direct::blink:
            announce(caster, "%^s blinks away.");
            return teleport_away(caster.self.index(), BLINK_RANGE);
        case Direct::teleport:
            announce(caster, "%^s teleports away.");
            return teleport_away(caster.self.index(), MONSTER_ESCAPE_RANGE);
        case Direct::teleport_to:
            announce(caster, "%^s commands you to return.");
            // The grid is read from the caster at this moment, as the place the player is brought
            // to.
            return teleport_player_to(caster.self->fy, caster.self->fx);
        case Direct::teleport_away: announce(caster, "%^s teleports you away."); return teleport_player(100);
        case Direct::darkness:
            announce(caster, "%^s gestures in shadow.", MUMBLE);
            unlite_area(0, 3);
            return;
        case Direct::traps:
            announce(caster, "%^s casts a spell and cackles evilly.",
                     "%^s mumbles, and then cackles evilly.");
            trap_creation();
            return;
    }
}

void cast(const Caster& caster, const Breath& breath, std::string_view /*killer*/) {
    disturb(true);
    // A blind player is not told what is breathed: that text has no slot for it.
    msg_format(p_ptr->blind ? "%^s breathes." : "%^s breathes %s.", caster.name, breath.what);
    breathe(caster, breath, breath.hp_divisor, player_grid());
    update_smart_learn(caster.self, breath.lesson);
}

void cast(const Caster& caster, const Projectile& projectile, std::string_view /*killer*/) {
    announce(caster, projectile.at_player, projectile.noise.at_player);
    if (is_whirlpool(projectile)) msg_print("You are engulfed in a whirlpool.");
    launch(caster, projectile, player_grid());
    update_smart_learn(caster.self, projectile.lesson);
    // A bolt or arrow tests reflection besides its element, so it teaches two things; a ball
    // teaches only its own lesson.
    if (projectile.radius == BOLT_RADIUS) update_smart_learn(caster.self, SMART_LEARN_REFLECT);
}

void cast(const Caster& caster, const Wounding& wounding, std::string_view killer) {
    announce(caster, wounding.at_player, wounding.at_blind_player);
    // A successful saving throw avoids everything: the curse, the damage and the cut.
    if (saves()) return;

    if (!p_ptr->blessed) curse_equipment(wounding.curse_chance, wounding.heavy_curse_chance);
    take_hit(damroll(wounding.dice, wounding.sides), killer);
    // Adds 10 to 100 to a cut that is already bleeding, on top of the damage above.
    if (wounding.cuts) set_cut(p_ptr->cut + damroll(10, 10));
}

void cast(const Caster& caster, const Summons& summons, std::string_view /*killer*/) {
    disturb(true);
    // Blindness alone decides whether the arrivals are watched, even if the summoner is out of
    // sight.
    summon_around(caster, summons, summons.calls, player_grid(), /*watches=*/!p_ptr->blind);
}

}  // namespace

void cast_at_player(const Caster& caster, int spell, std::string_view killer) {
    // The overloads share one signature so that this single call fits every kind of effect, which
    // is why some leave `killer` unnamed. A new kind in the variant needs an overload here and in
    // the casts at monsters, or neither file compiles.
    std::visit([&](const auto& effect) { cast(caster, effect, killer); }, monster_spell(spell).effect);
}

}  // namespace tolvern
