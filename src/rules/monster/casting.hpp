// What casting at the player and casting at a monster have in common.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/monster.hpp"
#include "rules/monster/spell_table.hpp"

namespace tolvern {

// A monster in the act of casting, as it was when it began.
struct Caster {
    explicit Caster(int m_idx);

    MonsterRef self;
    monster_race& race;
    int level;
    bool pet;
    bool seen;
    std::string name;
    std::string possessive;  // "his"
};

// What the player hears of most spells when he cannot see them cast.
inline constexpr std::string_view MUMBLE = "%^s mumbles.";

inline constexpr int BLINK_RANGE = 10;

// Whether the monster is in the mood, and in a state, to cast this turn.
bool tries_to_cast(const monster_type& monster);

// Half of the time, a clever monster near death thinks only of `spells` that may save it.
// Nothing when it then has none.
std::optional<SpellSet> narrow_in_desperation(const monster_type& monster, SpellSet spells);

// Whether a bolt would fly from one grid to the other without hitting a wall or a hostile monster.
bool clean_shot(Grid from, Grid to);

void breathe(const Caster& caster, const Breath& what, int hp_divisor, Grid target);
void launch(const Caster& caster, const Projectile& projectile, Grid target);

// The ball of water has a second message.
bool is_whirlpool(const Projectile& projectile);

// Makes the calls of a summoning spell, with the text of the spell if the player `watches`.
void summon_around(const Caster& caster, const Summons& summons, int calls, Grid centre, bool watches);

// The effects of two spells on the caster itself. Only with `tell` is all of it announced.
void haste_self(const Caster& caster, bool tell);
void heal_self(const Caster& caster, bool tell);

// How much mana one casting drains, and what the caster gains from what it got.
int roll_mana_drain(const Caster& caster);
void feed_on_mana(const Caster& caster, int mana);

// What the Hand of Doom takes of `hp` hit points.
int roll_doom(int hp);

// Records what the player saw of the spell, and whether it killed him.
void note_cast(const Caster& caster, int spell);

}  // namespace tolvern
