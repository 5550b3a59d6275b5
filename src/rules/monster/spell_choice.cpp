/*
 * Decides whether a hostile monster spends its turn casting at the player, and on what. The race's
 * spell set is narrowed step by step: by the casting roll and the line of fire, by desperation, by
 * what the monster knows of the player's defences, and by whether a bolt or a summons could work
 * from here. What survives becomes a list of numbers. One is picked by the uses that the spell
 * table gives it, or at random for the stupid, and is then fumbled or cast.
 */
#include "rules/monster/spell_choice.hpp"

#include <initializer_list>
#include <optional>
#include <string>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/options.hpp"
#include "model/projection.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/monster/casting.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/learning.hpp"
#include "rules/monster/placement.hpp"
#include "rules/monster/spells_at_player.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr u32b MON_F4_BOLT_MASK = MON_F4_ARROW_1 | MON_F4_ARROW_2 | MON_F4_ARROW_3 | MON_F4_ARROW_4;
constexpr u32b MON_F5_BOLT_MASK = MON_F5_BO_ACID | MON_F5_BO_ELEC | MON_F5_BO_FIRE | MON_F5_BO_COLD |
                                  MON_F5_BO_POIS | MON_F5_BO_NETH | MON_F5_BO_WATE | MON_F5_BO_MANA |
                                  MON_F5_BO_PLAS | MON_F5_BO_ICEE | MON_F5_MISSILE;

// Every flag from `MON_F6_S_SCUMDOG` up is a summons too.
constexpr u32b MON_F6_SUMMON_MASK =
    MON_F6_S_DAWN | MON_F6_S_HELLBLADES | MON_F6_S_ANIMALS | MON_F6_S_ELEMENTAL | ~(MON_F6_S_SCUMDOG - 1);

// Rockets and balls stay out, so `remove_blocked_spells` keeps them even without a clean shot.
constexpr SpellSet BOLTS{.f4 = MON_F4_BOLT_MASK, .f5 = MON_F5_BOLT_MASK};
// Subtracting 1 from a single flag sets all the bits below it, so the complement keeps that flag
// and those above: for 8, ~7 clears just the low three bits. A summons below `MON_F6_S_SCUMDOG`
// has to be named in the mask.
constexpr SpellSet SUMMONSES{.f6 = MON_F6_SUMMON_MASK};

using Spells = std::initializer_list<int>;

// An element with the defences against it and the spells they blunt. `chance_to_avoid` turns the
// two masks into a percentage: 100 for the immunity, 80 for resistance and opposition together, 30
// for either alone.
struct Element {
    u32b immune = 0;
    u32b resists_and_opposes = 0;
    Spells spells;
};

// Poison has no immunity flag; its 0 never matches, so its chance stops at 80.
const Element elements[] = {
    {SMART_IMM_ACID,
     SMART_RES_ACID | SMART_OPP_ACID,
     {f4_spell(MON_F4_BR_ACID), f5_spell(MON_F5_BA_ACID), f5_spell(MON_F5_BO_ACID)}},
    {SMART_IMM_ELEC,
     SMART_RES_ELEC | SMART_OPP_ELEC,
     {f4_spell(MON_F4_BR_ELEC), f5_spell(MON_F5_BA_ELEC), f5_spell(MON_F5_BO_ELEC)}},
    {SMART_IMM_FIRE,
     SMART_RES_FIRE | SMART_OPP_FIRE,
     {f4_spell(MON_F4_BR_FIRE), f5_spell(MON_F5_BA_FIRE), f5_spell(MON_F5_BO_FIRE)}},
    {SMART_IMM_COLD,
     SMART_RES_COLD | SMART_OPP_COLD,
     {f4_spell(MON_F4_BR_COLD), f5_spell(MON_F5_BA_COLD), f5_spell(MON_F5_BO_COLD),
      f5_spell(MON_F5_BO_ICEE)}},
    {0, SMART_RES_POIS | SMART_OPP_POIS, {f4_spell(MON_F4_BR_POIS), f5_spell(MON_F5_BA_POIS)}},
};

// A monster that knows of all the `defences` drops each of the spells with `chance` percent.
struct Deterrent {
    u32b defences = 0;
    int chance = 0;
    Spells spells;
};

// The rules roll independently: a smart monster that knows of both `SMART_RES_CONF` and
// `SMART_RES_CHAOS` rolls 50 twice against the confusion breath, which survives 1 time in 4.
const Deterrent deterrents[] = {
    {SMART_RES_POIS | SMART_OPP_POIS, 40, {f4_spell(MON_F4_BA_NUKE), f4_spell(MON_F4_BR_NUKE)}},
    {SMART_RES_NETH, 50, {f4_spell(MON_F4_BR_NETH), f5_spell(MON_F5_BA_NETH), f5_spell(MON_F5_BO_NETH)}},
    {SMART_RES_LITE, 50, {f4_spell(MON_F4_BR_LITE)}},
    {SMART_RES_DARK, 50, {f4_spell(MON_F4_BR_DARK), f5_spell(MON_F5_BA_DARK)}},
    {SMART_RES_FEAR, 100, {f5_spell(MON_F5_SCARE)}},
    {SMART_RES_CONF, 100, {f5_spell(MON_F5_CONF)}},
    {SMART_RES_CONF, 50, {f4_spell(MON_F4_BR_CONF)}},
    {SMART_RES_CHAOS, 100, {f5_spell(MON_F5_CONF)}},
    {SMART_RES_CHAOS, 50, {f4_spell(MON_F4_BR_CONF), f4_spell(MON_F4_BR_CHAO), f4_spell(MON_F4_BA_CHAO)}},
    {SMART_RES_DISEN, 100, {f4_spell(MON_F4_BR_DISE)}},
    {SMART_RES_BLIND, 100, {f5_spell(MON_F5_BLIND)}},
    {SMART_RES_NEXUS, 50, {f4_spell(MON_F4_BR_NEXU), f6_spell(MON_F6_TELE_LEVEL)}},
    {SMART_RES_SOUND, 50, {f4_spell(MON_F4_BR_SOUN)}},
    {SMART_RES_SHARD, 50, {f4_spell(MON_F4_BR_SHAR)}},
    {SMART_RES_SHARD, 20, {f4_spell(MON_F4_ROCKET)}},
    {SMART_REFLECT,
     100,
     {f5_spell(MON_F5_BO_COLD), f5_spell(MON_F5_BO_FIRE), f5_spell(MON_F5_BO_ACID), f5_spell(MON_F5_BO_ELEC),
      f5_spell(MON_F5_BO_POIS), f5_spell(MON_F5_BO_NETH), f5_spell(MON_F5_BO_WATE), f5_spell(MON_F5_BO_MANA),
      f5_spell(MON_F5_BO_PLAS), f5_spell(MON_F5_BO_ICEE), f5_spell(MON_F5_MISSILE), f4_spell(MON_F4_ARROW_1),
      f4_spell(MON_F4_ARROW_2), f4_spell(MON_F4_ARROW_3), f4_spell(MON_F4_ARROW_4)}},
    {SMART_FREE_ACT, 100, {f5_spell(MON_F5_HOLD), f5_spell(MON_F5_SLOW)}},
    {SMART_NO_MANA, 100, {f5_spell(MON_F5_DRAIN_MANA)}},
};

// A race that is not smart draws the right conclusion half as often.
bool int_outof(const monster_race& race, int prob) {
    // Even a known immunity leaves a race without `MON_F2_SMART` a spell half the time: 100
    // becomes 50.
    return percent_chance((race.flags2 & MON_F2_SMART) ? prob : prob / 2);
}

// Under `smart_learn` the flags come from the monster's memory, which may be wiped first;
// `smart_cheat` adds the player's defences without storing them. With both options off the result
// is 0 and no spell is dropped.
u32b known_defences(monster_type& monster) {
    u32b known = 0;
    if (smart_learn) {
        // Forgetting wipes the whole word, the mark of a clone included.
        if (monster.smart != 0 && percent_chance(1)) monster.smart = 0;
        known = monster.smart;
    }
    return smart_cheat ? known | player_defences() : known;
}

// The chance of dropping the spells of an element; 0 when no defence against it is known.
int chance_to_avoid(const Element& element, u32b known) {
    if (known & element.immune) return 100;
    const u32b resistances = known & element.resists_and_opposes;
    if (resistances == element.resists_and_opposes) return 80;
    return resistances ? 30 : 0;
}

// Whether a summoned monster would find a place near `centre`.
bool summon_possible(Grid centre) {
    for (const Grid grid : interior_grids_around(centre.y, centre.x, 2)) {
        if (distance(centre, grid) <= 2 && monster_can_appear(grid.y, grid.x) &&
            los(centre.y, centre.x, grid.y, grid.x)) {
            return true;
        }
    }
    return false;
}

SpellSet remove_blocked_spells(const monster_type& monster, SpellSet spells) {
    if (stupid_monsters || (race_of(monster).flags2 & MON_F2_STUPID)) return spells;

    if (spells.meets(BOLTS) && !clean_shot(grid_of(monster), player_grid())) spells = spells.without(BOLTS);
    // The place is sought around the player, not around the caster.
    if (spells.meets(SUMMONSES) && !summon_possible(player_grid())) spells = spells.without(SUMMONSES);
    return spells;
}

// What the monster could cast at the player now; nothing when it does not try.
SpellSet usable_spells(monster_type& monster) {
    if ((monster.mflag & MFLAG_HOLD_SPELLS) || is_pet(monster) || !tries_to_cast(monster)) return {};

    SpellSet spells = SpellSet::of(race_of(monster));
    // The f4 word gets a roll of its own at twice the casting chance: at 30 it stays in 60 times
    // out of 100. It holds the breaths, arrows and rocket, but also the nuke and chaos balls.
    if (!stupid_monsters && !percent_chance(2 * casting_chance(race_of(monster)))) spells.f4 = 0;
    if (monster.cdis > MAX_RANGE || !projectable(monster.fy, monster.fx, py, px)) return {};

    const std::optional<SpellSet> at_hand = narrow_in_desperation(monster, spells);
    return at_hand ? remove_blocked_spells(monster, remove_bad_spells(monster, *at_hand)) : SpellSet{};
}

bool fumbles(const Caster& caster, int spell) {
    if (stupid_monsters || is_innate(spell)) return false;
    // The chance falls by 1 every 4 levels: 24 at level 1, 12 at level 50, 0 at level 97.
    return percent_chance((caster.race.flags2 & MON_F2_STUPID) ? 0 : 25 - (caster.level + 3) / 4);
}

}  // namespace

bool make_attack_spell(int m_idx) {
    monster_type& monster = m_list[m_idx];
    const SpellSet usable = usable_spells(monster);
    if (usable.empty() || is_leaving_level()) return false;

    const Caster caster{m_idx};
    const std::string killer = monster_desc(monster, MDESC_KILLER);
    const std::vector<int> spells = usable.numbers();
    const int spell = stupid_monsters ? random_element(spells) : choose_attack_spell(monster, spells);
    if (spell == 0) return false;

    // Either way the turn is spent, but `note_cast` runs only for a spell that was cast.
    if (fumbles(caster, spell)) {
        msg_format("%^s tries to cast a spell, but fails.", caster.name);
    } else {
        cast_at_player(caster, spell, killer);
        note_cast(caster, spell);
    }
    return true;
}

// Rolls separately for each spell of each matching rule, so the set may end up empty and the
// monster not cast at all. `monster` is not const because `known_defences` may wipe its memory.
SpellSet remove_bad_spells(monster_type& monster, SpellSet spells) {
    const monster_race& race = race_of(monster);
    if (race.flags2 & MON_F2_STUPID) return spells;

    const auto reconsider = [&](Spells doubtful, int chance) {
        for (const int spell : doubtful) {
            if (int_outof(race, chance)) spells = spells.without(SpellSet::of(spell));
        }
    };
    const u32b known = known_defences(monster);
    for (const Element& element : elements) {
        if (const int chance = chance_to_avoid(element, known)) reconsider(element.spells, chance);
    }
    for (const Deterrent& rule : deterrents) {
        // All the flags of a rule must be known, unlike an element, where one resistance is
        // enough.
        if ((known & rule.defences) == rule.defences) reconsider(rule.spells, rule.chance);
    }
    return spells;
}

// Walks down a fixed order of needs, from flight to mere annoyance. The first need that some spell
// serves and whose roll succeeds wins, so moving a line changes how monsters behave.
int choose_attack_spell(const monster_type& monster, const std::vector<int>& spells) {
    const monster_race& race = race_of(monster);
    if (race.flags2 & MON_F2_STUPID) return random_element(spells);

    int uses = USE_NONE;
    for (const int spell : spells) uses |= monster_spell(spell).uses;
    const auto can = [&](SpellUse use) { return (uses & use) != 0; };
    const auto pick = [&](SpellUse use) {
        std::vector<int> fitting = spells;
        std::erase_if(fitting, [&](int spell) { return !(monster_spell(spell).uses & use); });
        // Call this only after `can` has said yes for the same use, or `fitting` is empty.
        return random_element(fitting);
    };

    // With 100 hit points at most, 32 is badly hurt and 33 is not; hurt begins below 75.
    const bool badly_hurt = monster.hp < monster.maxhp / 3;
    const bool hurt = monster.hp < monster.maxhp * 3 / 4;
    const bool close = distance(grid_of(monster), player_grid()) <= 3;

    if ((badly_hurt || monster.monfear) && can(USE_ESCAPE)) return pick(USE_ESCAPE);
    if (badly_hurt && can(USE_HEAL)) return pick(USE_HEAL);
    if (close && can(USE_ATTACK) && percent_chance(75) && can(USE_TACTIC)) return pick(USE_TACTIC);
    if (hurt && percent_chance(75) && can(USE_HEAL)) return pick(USE_HEAL);
    // A healthy, fearless, distant monster with only summonses and attacks summons 50 times in
    // 100, attacks 42.5 times, and casts nothing the other 7.5.
    if (can(USE_SUMMON) && percent_chance(50)) return pick(USE_SUMMON);
    if (can(USE_ATTACK) && percent_chance(85)) return pick(USE_ATTACK);
    if (can(USE_TACTIC) && percent_chance(50)) return pick(USE_TACTIC);
    // At its race's own speed the chance is 20; a monster already 10 faster has 10.
    if (can(USE_HASTE) && percent_chance(race.speed - monster.mspeed + 20)) return pick(USE_HASTE);
    if (can(USE_ANNOY) && percent_chance(85)) return pick(USE_ANNOY);
    return 0;
}

}  // namespace tolvern
