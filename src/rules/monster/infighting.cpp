/*
 * Plays out one monster's blows against another. `monst_attack_monst` gathers both sides into a
 * `Fight` and walks the blow slots; `make_blow` rolls to hit, and `land_blow` works out the damage
 * and delivers it through `project_blow`. The victim's auras may then answer through the same
 * function. Since a blow or an aura can kill or move either monster, the fight is checked again
 * between steps, and a thief flees only after the last blow.
 */
#include "rules/monster/infighting.hpp"

#include <string>
#include <string_view>

#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/monster.hpp"
#include "model/options.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/effect/project.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/upheaval.hpp"
#include "rules/monster/blow_table.hpp"
#include "rules/monster/description.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

struct Fight {
    MonsterRef attacker;
    monster_race& race;
    MonsterRef victim;
    monster_race& victim_race;
    Grid victim_grid;
    bool pet_attack = false;
    // The names are taken once, before the first blow, so every message of the fight uses the same
    // words even if one side is hallucinated.
    std::string name;
    std::string victim_name;
    bool blinked = false;  // a thief's blow has landed, and it will flee

    bool either_seen() const { return attacker->ml || victim->ml; }
    bool both_alive() const { return attacker.exists() && victim.exists(); }
    // Blows are aimed at `victim_grid`, so the fight must stop once the victim has left it;
    // otherwise they would fall on an empty grid or on someone else. Existence is tested first
    // because the grid is read through the reference.
    bool goes_on() const { return both_alive() && grid_of(*victim) == victim_grid; }
};

// An aura harms an attacker that has none of the protecting flags.
struct Aura {
    u32b flag = 0;
    u32b protecting_flags2 = 0;
    u32b protecting_flags3 = 0;
    projection_type type = PT_NONE;
    std::string_view text;
};

// The protection sits in two different flag words: the immunities in `flags3`, but
// `MON_F2_REFLECTING` in `flags2`.
constexpr Aura auras[] = {
    {MON_F2_AURA_FIRE, 0, MON_F3_IM_FIRE, PT_FIRE, "%^s is suddenly very hot!"},
    {MON_F2_AURA_COLD, 0, MON_F3_IM_COLD, PT_COLD, "%^s is suddenly very cold!"},
    {MON_F2_AURA_POIS, 0, MON_F3_IM_POIS, PT_POIS, "%^s is suddenly very sick!"},
    {MON_F2_AURA_ELEC, 0, MON_F3_IM_ELEC, PT_ELEC, "%^s gets zapped!"},
    {MON_F2_SPINES, MON_F2_REFLECTING, 0, PT_ARROW, "%^s gets pierced!"},
};

// `from` is whoever deals the damage: the attacker for a blow, the victim for an aura.
void project_blow(MonsterRef from, bool pet_attack, Grid at, int damage, projection_type type) {
    project(from.index(), pet_attack, 0, at.y, at.x, damage, type, PROJECT_STOP | PROJECT_KILL,
            /*bolt=*/false);
}

void strike_back(Fight& fight, const Aura& aura) {
    monster_race& owner = fight.victim_race;
    if (!(owner.flags2 & aura.flag)) return;
    if ((fight.race.flags2 & aura.protecting_flags2) || (fight.race.flags3 & aura.protecting_flags3)) return;

    if (fight.either_seen()) {
        // An aura that is seen to act cancels the thief's flight, though a later blow of the same
        // fight can set it again.
        fight.blinked = false;
        msg_format(aura.text, fight.name);
        if (fight.victim->ml) owner.r_flags2 |= aura.flag;
    }
    // An owner of level 52 rolls 3d4, since 52 / 26 is 2 and 52 / 17 is 3.
    const int damage = damroll(1 + owner.level / 26, 1 + owner.level / 17);
    project_blow(fight.victim, /*pet_attack=*/false, grid_of(*fight.attacker), damage, aura.type);
}

void land_blow(Fight& fight, const monster_blow& blow) {
    const int traits = blow_method(blow.method).traits;
    if (disturb_minor) disturb(true);
    if (traits & BLOW_WAKES) fight.victim->csleep = 0;

    const std::string words = blow_words_at_monster(fight.race, blow.method, fight.victim_name);
    if (fight.either_seen() && !words.empty()) msg_format("%^s %s", fight.name, words);

    // The roll is made for every effect, though some replace the result: a paralyzing blow deals
    // the attacker's level, whatever its dice.
    int damage = 3 * damroll(blow.d_dice, blow.d_side);
    switch (blow.effect) {
        case BLOW_EFFECT_HURT:
        case BLOW_EFFECT_STUN: damage = damage_through_armour(damage, fight.victim_race.ac); break;
        case BLOW_EFFECT_EAT_GOLD:
        // Each such blow has an even chance to set the flag, and `|=` keeps an earlier success
        // when a later one fails.
        case BLOW_EFFECT_EAT_ITEM: fight.blinked |= one_in(2); break;
        case BLOW_EFFECT_PARALYZE: damage = fight.race.level; break;
        case BLOW_EFFECT_SHATTER:
            if (damage > SHATTER_QUAKE_DAMAGE)
                earthquake(fight.attacker->fy, fight.attacker->fx, SHATTER_QUAKE_RADIUS);
            break;
        default: break;
    }

    const projection_type type = blow_effect(blow.effect).at_monster;
    // The fight is checked after the switch because an earthquake may already have ended it. An
    // effect without a projection stops here too, so it provokes no aura.
    if (type == PT_NONE || !fight.goes_on()) return;

    project_blow(fight.attacker, fight.pet_attack, fight.victim_grid, damage, type);
    for (const Aura& aura : auras) {
        // Survival is tested for each aura, as the one before may have killed the attacker.
        if ((traits & BLOW_TOUCHES) && fight.both_alive()) strike_back(fight, aura);
    }
}

void make_blow(Fight& fight, const monster_blow& blow, int slot) {
    // Visibility is stored first, because the attacker may be dead when it is needed again for
    // `note_blow`.
    const bool seen = fight.attacker->ml;
    const bool hits =
        blow.effect == BLOW_EFFECT_NONE ||
        check_hit2(blow_effect(blow.effect).power, fighting_level(fight.race), fight.victim_race.ac);
    if (hits) {
        land_blow(fight, blow);
    } else if (seen && (blow_method(blow.method).traits & BLOW_SEEN_TO_MISS)) {
        if (disturb_minor) disturb(true);
        msg_format("%^s misses %s.", fight.name, fight.victim_name);
    }
    if (seen) note_blow(fight.race, slot, hits);
}

}  // namespace

bool monst_attack_monst(int m_idx, int t_idx) {
    const MonsterRef attacker{m_idx};
    const MonsterRef victim{t_idx};
    if (race_of(*attacker).flags1 & MON_F1_NEVER_BLOW) return false;

    Fight fight{.attacker = attacker,
                .race = race_of(*attacker),
                .victim = victim,
                .victim_race = race_of(*victim),
                .victim_grid = grid_of(*victim),
                .pet_attack = is_pet(*attacker),
                .name = monster_desc(*attacker, 0),
                .victim_name = monster_desc(*victim, 0)};
    if (!fight.either_seen()) msg_print("You hear noise.");

    // A monster set on itself strikes no blow, yet the call still counts as an attack.
    if (m_idx == t_idx) {
        if (wizard) msg_print("Monster attacking self?");
        return true;
    }
    for (int slot = 0; slot < MAX_MONSTER_BLOWS; ++slot) {
        const monster_blow blow = settle_blow(fight.race.blow[slot]);
        // The first slot without a method ends the round, so slots after it are not used.
        if (blow.method == BLOW_METHOD_NONE || !fight.goes_on()) break;
        make_blow(fight, blow, slot);
    }

    // The attacker may have died after its theft landed, for instance from an aura.
    if (fight.blinked && attacker.exists()) {
        msg_print(attacker->ml ? "The thief flees laughing!" : "You hear laughter!");
        teleport_away(m_idx, MONSTER_ESCAPE_RANGE);
    }
    return true;
}

}  // namespace tolvern
