// Every spell and innate attack of the monsters, in one table. A row says what the spell does, what is
// said when it is cast at the player or at a monster, when it is a good choice, and what the recall
// calls it.
#pragma once

#include <bit>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "model/monster_race.hpp"
#include "model/monster_summon.hpp"
#include "model/projection.hpp"
#include "rules/monster/learning.hpp"

namespace tolvern {

// A spell's number is its bit, counted through all six flag words of a race.
inline constexpr int MSPELL_F4_BASE = 96;
inline constexpr int MSPELL_F5_BASE = 128;
inline constexpr int MSPELL_F6_BASE = 160;
inline constexpr int MSPELL_END = 192;

constexpr int f4_spell(u32b flag) {
    return MSPELL_F4_BASE + std::countr_zero(flag);
}

constexpr int f5_spell(u32b flag) {
    return MSPELL_F5_BASE + std::countr_zero(flag);
}

constexpr int f6_spell(u32b flag) {
    return MSPELL_F6_BASE + std::countr_zero(flag);
}

// Innate attacks never fail.
constexpr bool is_innate(int spell) {
    return spell < MSPELL_F5_BASE;
}

// The percentage of its turns on which the race tries to cast.
inline int casting_chance(const monster_race& race) {
    return (race.freq_inate + race.freq_spell) / 2;
}

// Its shriek is a crow.
inline bool crows_its_alarm(const monster_race& race) {
    return race_name_has(race, "Cockatrice");
}

// Some spells, as the three flag words that hold them.
struct SpellSet {
    u32b f4 = 0;
    u32b f5 = 0;
    u32b f6 = 0;

    static constexpr SpellSet of(int spell) {
        const u32b bit = 1U << (spell % 32);
        if (spell < MSPELL_F5_BASE) return {.f4 = bit};
        if (spell < MSPELL_F6_BASE) return {.f5 = bit};
        return {.f6 = bit};
    }
    static constexpr SpellSet of(const monster_race& race) { return {race.flags4, race.flags5, race.flags6}; }

    constexpr bool empty() const { return (f4 | f5 | f6) == 0; }
    constexpr SpellSet within(SpellSet other) const { return {f4 & other.f4, f5 & other.f5, f6 & other.f6}; }
    constexpr SpellSet without(SpellSet other) const { return within({~other.f4, ~other.f5, ~other.f6}); }
    constexpr bool meets(SpellSet other) const { return !within(other).empty(); }
    constexpr bool has(int spell) const { return meets(of(spell)); }

    // In rising order.
    std::vector<int> numbers() const;
};

// What a spell is good for. A monster that is not stupid never picks a spell without a use against
// the player.
enum SpellUse {
    USE_NONE = 0,
    USE_ESCAPE = 0x01,
    USE_ATTACK = 0x02,
    USE_SUMMON = 0x04,
    USE_TACTIC = 0x08,
    USE_ANNOY = 0x10,
    USE_HASTE = 0x20,
    USE_HEAL = 0x40,
};

// A breath does a share of the breather's hit points.
struct Breath {
    std::string_view what;
    projection_type type = PT_NONE;
    int hp_divisor = 1;
    int max_damage = 0;
    SmartLearn lesson = SMART_LEARN_NONE;
    int hp_divisor_at_monsters = hp_divisor;
};

// What the damage of a ball or bolt depends on.
struct CasterPower {
    int level = 1;
    int hp = 0;
};

// What the player hears of a projectile that he cannot see.
struct CastingNoise {
    std::string_view at_player;   // takes the caster's name
    std::string_view at_monster;  // empty: the caster is named, as at the player
};

inline constexpr int BOLT_RADIUS = 0;

// A ball, or with `BOLT_RADIUS` an arrow or bolt, which also tests the player's reflection.
struct Projectile {
    std::string_view at_player;
    std::string_view at_monster;
    CastingNoise noise;
    projection_type type = PT_NONE;
    int radius = BOLT_RADIUS;
    int (*damage)(CasterPower) = nullptr;
    SmartLearn lesson = SMART_LEARN_NONE;
};

// Wounds that a saving throw avoids, with a curse on the player's equipment.
struct Wounding {
    std::string_view at_player;
    std::string_view at_blind_player;
    std::string_view at_monster;
    int dice = 0;
    int sides = 0;
    int curse_chance = 0;
    int heavy_curse_chance = 0;
    bool cuts = false;
    bool wakes_resister = true;
};

struct Summons {
    std::string_view text;
    std::string_view arrival;  // what a blind player hears when something came
    int calls = 1;
    SummonType type = SUMMON_MONSTER;
    SummonType pet_type = type;  // what a pet calls instead
    int calls_at_monsters = calls;
};

// The spells that have code of their own.
enum class Direct {
    nothing,
    shriek,
    drain_mana,
    mind_blast,
    brain_smash,
    scare,
    blind,
    confuse,
    slow,
    hold,
    haste,
    hand_of_doom,
    heal,
    blink,
    teleport,
    teleport_to,
    teleport_away,
    teleport_level,
    darkness,
    traps,
    forget,
};

struct MonsterSpell {
    int number = 0;
    std::string_view recall;  // follows "may", "may breathe" or "casting spells which"
    int uses = USE_NONE;
    std::variant<Direct, Breath, Projectile, Wounding, Summons> effect;
};

// All spells, in the order in which the recall lists them.
std::span<const MonsterSpell> monster_spells();

const MonsterSpell& monster_spell(int number);

}  // namespace tolvern
