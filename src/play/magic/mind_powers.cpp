/*
 * Builds the mind powers for the character's level and runs the command that uses them. Each
 * builder returns a `Spell` with a name, an effect and a text for the menu, and the table adds the
 * level, mana cost and base failure. `do_cmd_mindcraft` picks a row, rolls for failure, runs the
 * effect or a possible backfire, and pays last. The menu, the sub-window and the command share the
 * table's indices.
 */
#include "play/magic/mind_powers.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "base/format.hpp"
#include "base/random.hpp"
#include "model/colors.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "play/magic/common_spells.hpp"
#include "play/magic/magic_menu.hpp"
#include "play/magic/mana.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/identify.hpp"
#include "rules/effect/project.hpp"
#include "rules/effect/remedies.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/object/sensing.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/spell_failure.hpp"
#include "rules/player/timed.hpp"
#include "term/command.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

// Concentrating on too little mana may hurt the mind: a roll of 100 below 50, and for good below 25.
constexpr Overdraft overdrawn_power{STAT_WIS, "You have damaged your mind!",
                                    [] { return percent_chance(50); }, [] { return percent_chance(25); }};

// The powers, each at the strength of a character of level `lev`

bool sense_surroundings(int lev) {
    // From level 35 this one call replaces all the separate detections below.
    if (lev >= 35) return detect_all();
    bool found = false;
    if (lev < 15) {
        // `|=` evaluates its right side even when something has been found, so no detection is
        // skipped; `||` would stop at the first success.
        found |= detect_monsters_mental();
    } else {
        found |= detect_monsters_normal();
        found |= detect_monsters_invis();
    }
    if (lev >= 10) found |= detect_traps();
    if (lev >= 5) found |= detect_doors_and_stairs();
    return found;
}

Spell precognition(int lev) {
    // Captures the level by copy, because the effect runs after this function has returned.
    const auto foresee = [=] {
        if (lev >= 45) {
            wiz_lite();
        } else if (lev >= 20) {
            map_area();
        }
        // Only these detections decide whether "You sense nothing." appears; the map and the
        // telepathy do not count.
        const bool found = sense_surroundings(lev);
        // Telepathy comes at levels 25 to 39 only, and extends what is left of it: at level 30 it
        // gains 30 turns.
        if (lev >= 25 && lev < 40) set_tim_esp(p_ptr->tim_esp + lev);
        if (!found) msg_print("You sense nothing.");
    };
    return {"Precognition", foresee};
}

Spell neural_blast(int lev) {
    // One more side for every fifteen levels: 3 at level 14, 4 at level 15, 5 at level 30. The
    // dice themselves are rolled inside the effect, so listing the power draws no random numbers.
    const int sides = lev / 15 + 3;
    return {"Neural Blast",
            [=](int dir) { fire_ball(PT_MIND_BLAST, dir, damroll(3 + (lev - 1) / 3, sides), 0); },
            dice_info(3 + (lev - 1) / 4, sides)};
}

std::string range_info(int range) {
    return format(" range %d", range);
}

Spell minor_displacement(int lev) {
    const MagicEffect jump = [] {
        msg_print("Choose a destination.");
        // When the jump reports false the outcome is `abandoned`, and `do_cmd_mindcraft` then
        // returns before it takes any mana or turn.
        return abandoned_unless(controlled_jump("Something disrupts your concentration!", 20));
    };
    return {"Minor Displacement", lev < 30 ? teleport_by(10) : jump, range_info(lev < 30 ? 10 : lev + 2)};
}

Spell major_displacement(int lev) {
    // The range grows to 220 at level 44. From level 45 the power is a beam of `PT_TELEPORT_AWAY`
    // instead, and the range shown is the beam's strength, which is the level.
    return {"Major Displacement", lev < 45 ? teleport_by(5 * lev) : beam_of(PT_TELEPORT_AWAY, lev),
            range_info(lev < 45 ? 5 * lev : lev)};
}

Spell domination(int lev) {
    // Takes no direction, so `MagicEffect` marks it as unaimed and the player gets no direction
    // prompt from it.
    const MagicEffect charm_all = [=] { charm_monsters(2 * lev); };
    return {"Domination", lev < 35 ? ball_of(PT_DOMINATION, lev, 0) : charm_all};
}

Spell pulverize(int lev) {
    const int dice = 10 + (lev - 5) / 3;
    // The test keeps the radius at 0 up to level 20; the formula alone would already give 1 there.
    // Level 21 gives 1, level 28 gives 2 and level 36 gives 3.
    const int radius = lev > 20 ? (lev - 20) / 8 + 1 : 0;
    return {"Pulverize", [=](int dir) { fire_ball(PT_SOUND, dir, damroll(dice, 8), radius); },
            dice_info(dice, 8)};
}

Spell character_armour(int lev) {
    const auto harden = [=] {
        // The setters take the new total, so the level is added to what remains and repeated use
        // prolongs the protection. Each resistance joins at its own level and the earlier ones
        // stay: level 25 gives acid, fire and cold.
        set_shield(p_ptr->shield + lev);
        if (lev >= 15) set_oppose_acid(p_ptr->oppose_acid + lev);
        if (lev >= 20) set_oppose_fire(p_ptr->oppose_fire + lev);
        if (lev >= 25) set_oppose_cold(p_ptr->oppose_cold + lev);
        if (lev >= 30) set_oppose_elec(p_ptr->oppose_elec + lev);
        if (lev >= 35) set_oppose_pois(p_ptr->oppose_pois + lev);
    };
    return {"Character Armour", harden, format(" dur %d", lev)};
}

Spell read_object(int lev) {
    if (lev >= 40) return {"Psychometry", identify_fully};
    return {"Psychometry", lev >= 30 ? ident_spell : psychometry};
}

Spell mind_wave(int lev) {
    // The division drops its remainder before the product, so damage jumps at every tenth level:
    // 29 * 3 = 87 at level 29, but 30 * 4 = 120 at level 30.
    const int damage = lev * (lev / 10 + 1);
    const auto emanate = [=] {
        msg_print("Mind-warping forces emanate from your brain!");
        if (lev < 30) {
            // Below level 30 the wave has a limited radius, 4 at level 20; from 30 on
            // `mindblast_monsters` is given no radius at all.
            project_around_player(PT_MIND_BLAST, lev / 10 + 2, damage, PROJECT_KILL);
        } else {
            mindblast_monsters(damage);
        }
    };
    return {"Mind Wave", emanate, damage_info(damage)};
}

Spell apportation(int /*lev*/) {
    // The weight is in tenths of a pound, so 200 is the 20lbs of the text. This power does not
    // grow with level.
    return {"Apportation", fetch_up_to(200), " wgt 20lbs"};
}

Spell adrenaline_channeling(int lev) {
    const auto channel = [=] {
        cure({set_afraid, set_stun});
        hp_player(lev);
        // Drawn once and used twice, so that heroism and speed gain the same number of turns.
        const int turns = 10 + randint1(3 * lev / 2);
        set_hero(p_ptr->hero + turns);
        set_fast(p_ptr->fast + turns);
    };
    return {"Adrenaline Channeling", channel, format(" dur 11-%d", lev + lev / 2)};
}

Spell psychic_drain(int lev) {
    const auto drain = [=](int dir) {
        // The power is gained at level 25, which keeps the radius from going negative: 0 at 25, 1
        // at 35. When the ball returns true, the player also loses 1 to 150 energy, which delays
        // the next turn.
        if (fire_ball(PT_PSYCHIC_DRAIN, dir, damroll(lev / 2, 8), (lev - 25) / 10))
            p_ptr->energy -= randint1(150);
    };
    return {"Psychic Drain", drain, dice_info(lev / 2, 8)};
}

Spell telekinetic_wave(int lev) {
    // At level 28 this is 28 * 4 = 112 with a radius of 5; at level 30 it is 30 * 5 = 150 with a
    // radius of 6.
    const int damage = lev * (lev / 10 + 2);
    const auto wave = [=] {
        msg_print("A wave of pure physical force radiates out from your body!");
        project_around_player(PT_TELEKINETIC, lev / 10 + 3, damage,
                              PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL);
    };
    return {"Telekinetic Wave", wave, damage_info(damage)};
}

// A row holds a pointer to the builder rather than a finished `Spell`, so the table can be
// constant while the spell is built afresh for the current level at each call of `spell`.
struct mindcraft_power {
    int min_lev;
    int mana_cost;
    int fail;
    Spell (*at_level)(int lev);

    Spell spell() const { return at_level(p_ptr->lev); }
    int chance() const { return mind_power_chance(min_lev, mana_cost, fail); }
};

// In the order in which they are gained.
constexpr mindcraft_power mindcraft_powers[] = {
    {1, 1, 15, precognition},
    {2, 1, 20, neural_blast},
    {3, 2, 25, minor_displacement},
    {7, 6, 35, major_displacement},
    {9, 7, 50, domination},
    {11, 7, 30, pulverize},
    {13, 12, 50, character_armour},
    {15, 12, 60, read_object},
    {18, 10, 45, mind_wave},
    {20, 12, 40, apportation},
    {23, 15, 50, adrenaline_channeling},
    {25, 10, 40, psychic_drain},
    {28, 20, 45, telekinetic_wave},
};

// Choosing and using one

int available_powers() {
    // Gives a count, which callers use as the end of a range of indices. That holds only while the
    // rows stay sorted by `min_lev`; a row out of order would offer a power too early and hide
    // another.
    return static_cast<int>(std::ranges::count_if(
        mindcraft_powers, [](const mindcraft_power& power) { return power.min_lev <= p_ptr->lev; }));
}

std::string power_line(int index) {
    const mindcraft_power& power = mindcraft_powers[index];
    const Spell spell = power.spell();
    return magic_menu_line(index, spell.name, power.min_lev, power.mana_cost, power.chance(), spell.info);
}

void print_powers() {
    int row = MAGIC_MENU_ROW;
    print_magic_menu_header(row, MAGIC_MENU_COLUMN);
    for (int index = 0; index < available_powers(); index++) prt(power_line(index), ++row, MAGIC_MENU_COLUMN);
    prt("", row + 1, MAGIC_MENU_COLUMN);
}

std::optional<int> get_mindcraft_power() {
    const int count = available_powers();
    const auto repeated = repeat_pull();
    // A repeated index is used only if it lies within the powers available now, since it goes
    // straight into the table. It skips the menu and the confirmation.
    if (repeated && *repeated >= 0 && *repeated < count) return repeated;

    const auto choice = choose_from_menu({
        .prompt = magic_menu_prompt("power", "use", count),
        .count = count,
        .print_list = print_powers,
        .accept =
            [](int index, bool confirm) {
                // A lowercase letter is accepted at once; a capital asks first, and a "no" returns
                // to the menu.
                return !confirm || get_check(format("Use %s? ", mindcraft_powers[index].spell().name));
            },
    });
    show_spell_choices();
    if (choice) repeat_push(*choice);
    return choice;
}

void unleash_mind_storm() {
    const int lev = p_ptr->lev;
    msg_print("Your mind unleashes its power in an uncontrollable storm!");
    // The storm is centred on the player's own grid. At level 30 it has radius 5 and damage 60.
    project(SOURCE_MIND_STORM, false, lev / 10 + 2, py, px, 2 * lev, PT_MANA,
            PROJECT_JUMP | PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL, false);
    // Level 30 loses 90 mana, stopping at 0; below level 10 the factor is held at 1. The power's
    // own cost is charged afterwards, so a storm that empties the mana leads to an overdraft as
    // well.
    p_ptr->csp = std::max(p_ptr->csp - lev * std::max(lev / 10, 1), 0);
}

void backfire() {
    // The bands give 4% lost memory, 10% visions, 30% confusion, 45% stunning and 11% a mind
    // storm.
    const int roll = randint1(100);
    if (roll < 5) {
        msg_print("Oh, no! Your mind has gone blank!");
        lose_all_info();
    } else if (roll < 15) {
        msg_print("Weird visions seem to dance before your eyes...");
        set_image(p_ptr->image + 5 + randint1(10));
    } else if (roll < 45) {
        msg_print("Your brain is addled!");
        set_confused(p_ptr->confused + randint1(8));
    } else if (roll < 90) {
        set_stun(p_ptr->stun + randint1(8));
    } else {
        unleash_mind_storm();
    }
}

}  // namespace

void do_cmd_mindcraft() {
    if (p_ptr->confused) return msg_print("You are too confused!");
    const auto choice = get_mindcraft_power();
    if (!choice) return;

    const mindcraft_power& power = mindcraft_powers[*choice];
    if (power.mana_cost > p_ptr->csp) {
        msg_print("You do not have enough mana to use this power.");
        // Going ahead is allowed; the price of the shortfall is settled by `pay_for_casting` at
        // the end.
        if (!get_check("Attempt it anyway? ")) return;
    }

    const int chance = power.chance();
    // The chance is that of failing, so a true result is the bad case.
    if (percent_chance(chance)) {
        report_failure("You failed to concentrate hard enough!");
        // The comparison is strict: with a failure chance of 40, rolls of 1 to 19 backfire, which
        // is 19% of the failures.
        if (randint1(100) < chance / 2) backfire();
    } else if (power.spell().effect.aim_and_run() == Outcome::abandoned) {
        // Leaves before the payment, where both the turn and the mana are taken. Every other
        // outcome pays, and so does a failure.
        return;
    }
    pay_for_casting(power.mana_cost, overdrawn_power);
}

void display_mind_powers() {
    print_magic_menu_header(1, 1);
    for (int index = 0; index < available_powers(); index++) {
        // Orange marks a power that costs more than the current mana; the command still lets the
        // player attempt it.
        const bool affordable = mindcraft_powers[index].mana_cost <= p_ptr->csp;
        c_put_str(affordable ? ATTR_WHITE : ATTR_ORANGE, power_line(index), index + 2, 1);
    }
}

}  // namespace tolvern
