// The realm of Life: healing, blessing and the undoing of evil.
#include "base/format.hpp"
#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "play/magic/common_spells.hpp"
#include "rules/effect/curses.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/identify.hpp"
#include "rules/effect/remedies.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/effect/underfoot.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Supplies the 32 Life spells and the effects that join healing, blessing and harm to evil.
// life_spells() works out strengths from the caster's level and passes them to shared helpers, or
// to lasting_spell() for blessings that run on a timer. Some effects speak only when the
// underlying call reports success, so a casting may end without a word.
void dispel_curse() {
    if (remove_all_curse()) msg_print("A bright blue glow surrounds you.");
}

void call_down_banishment() {
    if (banish_evil(100)) msg_print("The power of your god banishes evil!");
}

void holy_word() {
    dispel_evil(5 * p_ptr->lev);
    // The list names the setters of the conditions to be cured along with the wounds. Fear is
    // among them here, unlike in the healing of Nature.
    heal(1000, {set_afraid, set_poisoned, set_stun, set_cut, set_image});
}

void sea_of_runes() {
    warding_glyph();
    glyph_creation();
}

void heroism() {
    // Extends heroism already running: with 10 left, the new value is 36 to 60.
    set_hero(p_ptr->hero + 25 + randint1(25));
    heal(10, {set_afraid});
}

void summon_angel() {
    // One call in five brings a hostile angel. Both branches use the player's level and say
    // nothing if no angel comes.
    if (one_in(5)) {
        if (summon_specific(py, px, p_ptr->lev, SUMMON_ANGEL))
            msg_print("You hear discord among the heavenly choir.");
    } else if (summon_specific_friendly(py, px, p_ptr->lev, SUMMON_ANGEL, true)) {
        msg_print("You hear a heavenly choir singing joyously.");
    }
}

void divine_intervention(int plev) {
    // The +388 in the table's text is half of 777, rounded down, and is written there by hand.
    project_around_player(PT_HOLY, 1, 777, PROJECT_KILL);
    dispel_monsters(5 * plev);
    // These four and the turning follow the damage, so they work on whatever survived it. At level
    // 40 the dispelling does 200 and the numbered conditions have strength 160.
    slow_monsters();
    stun_monsters(4 * plev);
    confuse_monsters(4 * plev);
    turn_monsters(4 * plev);
    stasis_monsters(4 * plev);
    // Called after the sweeps over the monsters; any earlier, and the angel would be there to be
    // caught by them. Its level is twice the caster's.
    summon_specific_friendly(py, px, 2 * plev, SUMMON_ANGEL, true);
    set_shero(p_ptr->shero + 25 + randint1(25));
    hp_player(300);
    hasten(plev, plev + 20, 5);
    set_afraid(0);
}

// Makes a spell that adds a fixed number of turns to a timer. The counter is a pointer to a
// member, read through p_ptr at casting, so repeated castings add up: 12 turns left and 30 more
// make 42. The setter and the counter must belong to the same condition, or one timer would be set
// from another.
Spell lasting_spell(std::string_view name, TimedSetter set, s16b player_type::*counter, int turns) {
    return {name, [=] { set(p_ptr->*counter + turns); }, format(" dur %d turns", turns)};
}

}  // namespace

SpellTable life_spells(Caster caster) {
    const int plev = caster.plev;
    // Bless and Prayer use the same counter, so each lengthens the other. The cures gain dice with
    // level: Cure Light Wounds has (20 - 2) / 6 + 2 = 5 dice of 5 at level 20.
    return {{
        {"Detect Evil", detect_monsters_evil},
        cure_spell("Cure Light Wounds", cure_light_wounds, (plev - 2) / 6 + 2, 5),
        lasting_spell("Bless", set_blessed, &player_type::blessed, plev + 10),
        bolt_spell("Spiritual Hammer", caster.beam - 10, PT_HOLY, (plev - 1) / 7 + 3, 4),
        light_spell("Call Light", plev),
        detect_doors_and_traps_spell(),
        cure_spell("Cure Medium Wounds", cure_medium_wounds, (plev - 2) / 6 + 3, 10),
        {"Satisfy Hunger", satisfy_hunger},

        remove_curse_spell(),
        {"Turn Undead", turn_undead},
        cure_spell("Cure Critical Wounds", cure_critical_wounds, (plev - 5) / 3 + 6, 10),
        lasting_spell("Sense Unseen", set_tim_invis, &player_type::tim_invis, plev * 3 / 2 + 25),
        orb_spell("Holy Orb", PT_HOLY, plev),
        {"Protection from Evil", protect_from_evil, format(" dur d25+%d", 3 * plev)},
        healing_spell("Healing", 300),
        {"Rune of Protection", warding_glyph},

        dispel_spell("Exorcise Demons", dispel_demons, 6 * plev),
        {"Dispel Curse", dispel_curse},
        dispel_spell("Destroy Undead", dispel_undead, 6 * plev),
        {"Day of the Dove", [=] { charm_monsters(2 * plev); }},
        {"Banish Evil", call_down_banishment},
        dispel_spell("Dispel Evil", dispel_evil, 5 * plev),
        {"Holy Word", holy_word, format(" h1000 / d%d", 5 * plev)},
        {"Sea of Runes", sea_of_runes},

        {"Heroism", heroism, " dur 25+d25"},
        lasting_spell("Prayer", set_blessed, &player_type::blessed, plev + 50),
        {"Summon Angel", summon_angel},
        restoration_spell(),
        healing_spell("Greater Healing", 2000),
        {"Holy Vision", identify_fully},
        {"Divine Intervention", [=] { divine_intervention(plev); }, format(" h300/d%d+388", 5 * plev)},
        invulnerability_spell("Holy Resistance"),
    }};
}

}  // namespace tolvern
