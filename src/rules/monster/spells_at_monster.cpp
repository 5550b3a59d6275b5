/*
 * Casts one spell of a monster at another monster and narrates it for a player who may see both,
 * one or neither. `monst_spell_monst` passes a chain of checks, records the scene in a `Duel` and
 * draws a spell, and `std::visit` then chooses the `cast` overload for the kind of effect in the
 * spell's row. The `Direct` overload hands on to a function per spell, while breaths, projectiles
 * and summons go to helpers that the spells at the player use too. Names, sight and the target's
 * grid are taken once, at the start, because the target may be dead or elsewhere before the cast
 * ends.
 */
#include "rules/monster/spells_at_monster.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/random.hpp"
#include "model/monster.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/effect/lighting.hpp"
#include "rules/effect/project.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/monster/blow_table.hpp"
#include "rules/monster/casting.hpp"
#include "rules/monster/damage.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/enemies.hpp"
#include "rules/monster/mind_attacks.hpp"
#include "rules/monster/spell_table.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Starts with a space because the note of a death follows the victim's name.
constexpr std::string_view MINDLESS_HUSK = " collapses, a mindless husk.";

// One cast, as it stood when it began.
struct Duel {
    Duel(int m_idx, const monster_type& enemy)
        : caster{m_idx},
          target{enemy},
          target_race{race_of(enemy)},
          aim{grid_of(enemy)},
          target_seen{enemy.ml && !p_ptr->blind},
          target_name{monster_desc(enemy, 0)} {}

    // Enough for the texts that name both sides even when only one of them is in sight.
    bool either_seen() const { return caster.seen || target_seen; }

    Caster caster;
    // A reference that can be asked whether the monster still exists, which matters once damage
    // has been done.
    MonsterRef target;
    monster_race& target_race;
    // A copy of the grid, so area effects still have a centre if the target dies or is moved.
    Grid aim;
    // A blind player sees no target, even one whose `ml` is set.
    bool target_seen;
    std::string target_name;
};

// The texts take the names of the caster and the target.
void tell(const Duel& duel, std::string_view text) {
    msg_format(text, duel.caster.name, duel.target_name);
}

// Casts between monsters interrupt the player only if he asked for minor disturbances; teleports,
// haste, darkness and summons call `disturb` themselves and always do.
void disturb_slightly() {
    if (disturb_minor) disturb(true);
}

// Without an `unseen_text` a caster that the player cannot see casts in silence.
void announce(const Duel& duel, std::string_view text, std::string_view unseen_text = {}) {
    // The interruption comes before the choice of text, so even a cast that prints nothing can
    // stop a resting player.
    disturb_slightly();
    const std::string_view chosen = duel.caster.seen ? text : unseen_text;
    if (!chosen.empty()) tell(duel, chosen);
}

void tell_of_target(const Duel& duel, std::string_view text) {
    if (duel.target_seen) msg_format(text, duel.target_name);
}

// Turns the target's name into a possessive.
std::string_view possessive_ending(const Duel& duel) {
    // A target out of sight is called "it", which gives "its eyes", while a named one gives "the
    // orc's eyes".
    return duel.target_name == "it" ? "s" : "'s";
}

void wake_target(const Duel& duel) {
    // The mind attacks do their damage before `cast` gets here, so the target may already be gone.
    if (duel.target.exists()) duel.target->csleep = 0;
}

// `immunities` are the `flags3` that always protect.
bool resists(const Duel& duel, u32b immunities = 0) {
    // Without an immunity, levels decide. A caster of level 30 rolls 11 to 30: a target of level
    // 11 or less never resists, one of level 31 or more always does, and one of level 21 resists
    // on 11 to 20, half the time.
    return (duel.target_race.flags3 & immunities) ||
           Rand_div(duel.caster.level - 10) + 11 < duel.target_race.level;
}

void slow_target(const Duel& duel, int amount) {
    if (duel.target->mspeed > MONSTER_SLOW_FLOOR) duel.target->mspeed -= amount;
}

void hurt_target(const Duel& duel, int damage, std::string_view note) {
    // The caster's side is passed along with the damage, and `note` is the text for a target that
    // dies of it.
    mon_take_hit_mon(duel.target.index(), duel.caster.pet, damage, note);
}

void shriek(const Duel& duel) {
    if (crows_its_alarm(duel.caster.race)) {
        announce(duel, "%^s crows at %s.", "You hear crowing.");
    } else {
        announce(duel, "%^s shrieks at %s.", "You hear a shriek.");
    }
    aggravate_monsters(duel.caster.self.index(), /*the_entire_level=*/false);
}

// Only a target with spells of its own has mana to drain.
void drain_mana(const Duel& duel) {
    const Caster& caster = duel.caster;
    // Rolled before the target is examined, but used only if the target has a spell. The target
    // itself loses nothing, since its race flags are merely a sign that there is something to feed
    // on.
    const int drained = roll_mana_drain(caster);
    if (caster.seen) tell(duel, "%^s draws psychic energy from %s.");

    if (!SpellSet::of(duel.target_race).empty()) {
        // The whole roll is fed to the caster; there is no pool to cap it, as there is with the
        // player's mana.
        feed_on_mana(caster, drained);
    } else if (caster.seen && caster.self->hp < caster.self->maxhp) {
        tell_of_target(duel, "%^s is unaffected!");
    }
}

// The opening of both psionic spells; returns whether it gets through.
bool invades_mind(const Duel& duel) {
    announce(duel, "%^s gazes intently at %s.");
    // Uniques are immune whatever their level. For others `MON_F3_NO_CONF` protects outright, and
    // without it the level roll of `resists` still applies.
    if (!is_unique(duel.target_race) && !resists(duel, MON_F3_NO_CONF)) return true;

    // The mask keeps the lore honest: a target that resisted by level or as a unique teaches the
    // player nothing unless its race really has the flag.
    if (duel.caster.seen) duel.target_race.r_flags3 |= duel.target_race.flags3 & MON_F3_NO_CONF;
    tell_of_target(duel, "%^s is unaffected!");
    return false;
}

void mind_blast(const Duel& duel) {
    if (!invades_mind(duel)) return;
    msg_format("%^s is blasted by psionic energy.", duel.target_name);
    // The confusion goes in before the damage, while the target is sure to exist; `hurt_target`
    // may remove it.
    raise_counter(duel.target->confused, short_duration());
    hurt_target(duel, damroll(8, 8), MINDLESS_HUSK);
}

void brain_smash(const Duel& duel) {
    if (!invades_mind(duel)) return;
    tell_of_target(duel, "%^s is blasted by psionic energy.");
    raise_counter(duel.target->confused, short_duration());
    slow_target(duel, rand_between(4, 7));
    raise_counter(duel.target->stunned, short_duration());
    // Last for the same reason as in `mind_blast`: confusion, slowness and stunning all write to a
    // target that this hit of 12d15 may kill.
    hurt_target(duel, damroll(12, 15), MINDLESS_HUSK);
}

void scare(const Duel& duel) {
    announce(duel, "%^s casts a fearful illusion at %s.", "%^s mumbles, and you hear scary noises.");
    if (resists(duel, MON_F3_NO_FEAR)) return tell_of_target(duel, "%^s refuses to be frightened.");

    // Tested before the counter is raised, so that a target already in flight is not reported as
    // fleeing again.
    if (!duel.target->monfear) tell_of_target(duel, "%^s flees in terror!");
    raise_counter(duel.target->monfear, short_duration());
}

// Shared by blindness and confusion, which differ only in their texts. Either way `MON_F3_NO_CONF`
// is the flag that protects, and the counter gets 12 to 15.
void confuse_target(const Duel& duel, std::string_view success, std::string_view failure) {
    if (resists(duel, MON_F3_NO_CONF)) return tell_of_target(duel, failure);
    tell_of_target(duel, success);
    raise_counter(duel.target->confused, rand_between(12, 15));
}

// A monster's blindness is confusion.
void blind(const Duel& duel) {
    disturb_slightly();
    // Formatted here rather than through `announce`, because this text has a third slot for the
    // possessive ending.
    msg_format(duel.caster.seen ? "%^s casts a spell, burning %s%s eyes." : MUMBLE, duel.caster.name,
               duel.target_name, possessive_ending(duel));
    confuse_target(duel, "%^s is blinded!", "%^s is unaffected.");
}

void confuse(const Duel& duel) {
    announce(duel, "%^s creates a mesmerising illusion in front of %s.",
             "%^s mumbles, and you hear puzzling noises.");
    confuse_target(duel, "%^s seems confused.", "%^s disbelieves the feeble spell.");
}

void slow(const Duel& duel) {
    disturb_slightly();
    if (duel.either_seen()) {
        // Seeing either side is enough, and the one out of sight appears under the name its
        // description gives it.
        msg_format("%^s drains power from %s%s muscles.", duel.caster.name, duel.target_name,
                   possessive_ending(duel));
    }
    // No flag protects from slowing, only being unique or winning the level roll.
    if (is_unique(duel.target_race) || resists(duel)) return tell_of_target(duel, "%^s is unaffected.");

    slow_target(duel, 10);
    tell_of_target(duel, "%^s starts moving slower.");
}

void hold(const Duel& duel) {
    announce(duel, "%^s stares intently at %s.");
    if (is_unique(duel.target_race) || resists(duel, MON_F3_NO_STUN)) {
        return tell_of_target(duel, "%^s is unaffected.");
    }
    // Monsters have no paralysis of their own here: being held is a stun of 5 to 8, which is why
    // `MON_F3_NO_STUN` is the protecting flag.
    raise_counter(duel.target->stunned, rand_between(5, 8));
    tell_of_target(duel, "%^s is paralyzed!");
}

void hand_of_doom(const Duel& duel) {
    announce(duel, "%^s invokes the Hand of Doom on %s.", "You hear someone invoke the Hand of Doom!");
    if (is_unique(duel.target_race)) return tell_of_target(duel, "^%s is unaffected!");

    // Both sides add a roll of 1 to 20, and the target adds 10 more and wins ties. A caster of
    // level 40 against a target of level 30 is an even contest, 41 to 60 on each side, which the
    // target survives slightly more often than not.
    const int attack = duel.caster.race.level + randint1(20);
    const int defence = duel.target_race.level + 10 + randint1(20);
    if (attack <= defence) return tell_of_target(duel, "%^s resists!");

    monster_type& target = *duel.target;
    // The hit points are cut directly instead of through `hurt_target`, and never below 1, so the
    // spell cannot kill. That is also why the health display has to be refreshed by hand.
    target.hp = std::max(target.hp - roll_doom(target.hp), 1);
    redraw_health_of(target);
}

void concentrate(const Caster& caster, std::string_view text) {
    msg_format(caster.seen ? text : MUMBLE, caster.name, caster.possessive);
}

void haste(const Caster& caster) {
    disturb(true);
    concentrate(caster, "%^s concentrates on %s body.");
    // Whether the outcome is told depends on seeing the caster; at the player it is always told.
    haste_self(caster, /*tell=*/caster.seen);
}

void heal(const Caster& caster) {
    disturb_slightly();
    concentrate(caster, "%^s concentrates on %s wounds.");
    heal_self(caster, /*tell=*/caster.seen);
}

void teleport_self(const Caster& caster, std::string_view text, int range) {
    disturb(true);
    // The text comes before the move, while the caster is still where the player saw it.
    if (caster.seen) msg_format(text, caster.name);
    teleport_away(caster.self.index(), range);
}

void banish(const Duel& duel) {
    disturb(true);
    tell(duel, "%^s teleports %s away.");

    monster_race& race = duel.target_race;
    // The flag alone is a full defence only for uniques. Another race with it resists if a roll of
    // 1 to 100 is below its level, so level 50 gives 49 percent. Without the flag even a unique is
    // sent away.
    if ((race.flags3 & MON_F3_RES_TELE) && (is_unique(race) || randint1(100) < race.level)) {
        if (duel.target_seen) race.r_flags3 |= MON_F3_RES_TELE;
        return tell_of_target(duel, is_unique(race) ? "%^s is unaffected!" : "%^s resists!");
    }
    teleport_away(duel.target.index(), MONSTER_ESCAPE_RANGE);
}

void darkness(const Duel& duel) {
    disturb(true);
    tell(duel, p_ptr->blind ? MUMBLE : "%^s gestures in shadow.");
    if (duel.caster.seen) msg_format("%^s is surrounded by darkness.", duel.target_name);

    // The burst has no damage, so its effect lies in the darkness type; `unlite_room` then darkens
    // the rest of the room around the same grid.
    project(duel.caster.self.index(), duel.caster.pet, 3, duel.aim.y, duel.aim.x, 0, PT_DARK_WEAK,
            PROJECT_GRID | PROJECT_KILL, /*bolt=*/false);
    unlite_room(duel.aim.y, duel.aim.x);
}

void cast(const Duel& duel, Direct spell) {
    // Cases that `break` go on to `wake_target` below, and cases that `return` skip it. A new
    // spell has to be put in the group that fits.
    switch (spell) {
        // These wake the target, whether they work or not.
        case Direct::shriek: shriek(duel); break;
        case Direct::drain_mana: drain_mana(duel); break;
        case Direct::mind_blast: mind_blast(duel); break;
        case Direct::brain_smash: brain_smash(duel); break;
        case Direct::scare: scare(duel); break;
        case Direct::blind: blind(duel); break;
        case Direct::confuse: confuse(duel); break;
        case Direct::slow: slow(duel); break;
        case Direct::hold: hold(duel); break;
        case Direct::hand_of_doom: hand_of_doom(duel); break;

        // These do not.
        case Direct::haste: return haste(duel.caster);
        case Direct::heal: return heal(duel.caster);
        case Direct::blink: return teleport_self(duel.caster, "%^s blinks away.", BLINK_RANGE);
        case Direct::teleport: return teleport_self(duel.caster, "%^s teleports away.", MONSTER_ESCAPE_RANGE);
        case Direct::teleport_away: return banish(duel);
        case Direct::darkness: return darkness(duel);

        // These are wasted on a monster.
        case Direct::nothing:
        case Direct::teleport_to:
        case Direct::teleport_level:
        case Direct::traps:
        case Direct::forget: return;
    }
    wake_target(duel);
}

void cast(const Duel& duel, const Breath& breath) {
    disturb_slightly();
    if (duel.either_seen()) {
        msg_format("%^s breathes %s at %s.", duel.caster.name, breath.what, duel.target_name);
    } else {
        msg_print("You hear breathing noise.");
    }
    // Uses the row's own divisor for monsters, which equals the one for the player unless the row
    // sets it.
    breathe(duel.caster, breath, breath.hp_divisor_at_monsters, duel.aim);
}

void cast(const Duel& duel, const Projectile& projectile) {
    const CastingNoise& noise = projectile.noise;
    // A row without a noise of its own for monsters falls back on the caster's sight alone. With
    // one, seeing either side gives the full text and the noise is kept for when neither is seen.
    if (noise.at_monster.empty()) {
        announce(duel, projectile.at_monster, noise.at_player);
    } else {
        disturb_slightly();
        tell(duel, duel.either_seen() ? projectile.at_monster : noise.at_monster);
    }
    if (is_whirlpool(projectile)) msg_format("%^s is engulfed in a whirlpool.", duel.target_name);
    launch(duel.caster, projectile, duel.aim);
}

void cast(const Duel& duel, const Wounding& wounding) {
    announce(duel, wounding.at_monster, MUMBLE);
    // Damage and waking are separate paths: a target that fails its roll leaves through
    // `hurt_target`, and `wakes_resister` concerns only one that resists. The curses and cuts of
    // the row have no part here.
    if (!resists(duel)) return hurt_target(duel, damroll(wounding.dice, wounding.sides), " is destroyed.");

    tell_of_target(duel, "%^s resists!");
    if (wounding.wakes_resister) wake_target(duel);
}

void cast(const Duel& duel, const Summons& summons) {
    // The number of calls has its own value against monsters, and the newcomers gather at the
    // target's grid, not the player's.
    disturb(true);
    summon_around(duel.caster, summons, summons.calls_at_monsters, duel.aim, /*watches=*/duel.caster.seen);
}

}  // namespace

// Each early `false` leaves the turn free for something else. After the spell is drawn the answer
// is `true`, even for one that is wasted on a monster, such as `Direct::traps`.
bool monst_spell_monst(int m_idx) {
    const monster_type& monster = m_list[m_idx];
    if (!tries_to_cast(monster)) return false;

    const monster_type* enemy = first_enemy(monster, /*through_walls=*/false);
    if (!enemy) return false;

    const std::optional<SpellSet> spells = narrow_in_desperation(monster, SpellSet::of(race_of(monster)));
    // An empty set must stop here, since `random_element` needs something to draw from.
    if (!spells || spells->empty() || is_leaving_level()) return false;

    const Duel duel{m_idx, *enemy};
    // All remaining spells are equally likely; their `uses` are not consulted.
    const int spell = random_element(spells->numbers());
    std::visit([&](const auto& effect) { cast(duel, effect); }, monster_spell(spell).effect);
    note_cast(duel.caster, spell);
    return true;
}

}  // namespace tolvern
