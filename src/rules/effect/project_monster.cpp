// The monster pass: carries out what the projection's effect has decided for one monster.

#include <algorithm>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/viewport.hpp"
#include "rules/display/map.hpp"
#include "rules/effect/monster_strike.hpp"
#include "rules/effect/project_passes.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/monster/damage.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/placement.hpp"
#include "rules/monster/polymorph.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/visibility.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

void announce(MonsterStrike& strike, std::string_view note) {
    strike.note = note;
    strike.obvious |= strike.seen;
}

bool gives_way_to_polymorph(const MonsterStrike& strike) {
    return strike.do_poly && !is_irreplaceable(strike.race) &&
           is_floor_like_grid(strike.monster.fy, strike.monster.fx) && randint1(90) > strike.race.level;
}

// Replaces the monster by another on the same grid; by none, when the new one cannot be placed.
void polymorph(MonsterStrike& strike) {
    strike.note = " is unaffected!";
    const int r_idx = poly_r_idx(strike.monster.r_idx);
    if (r_idx == strike.monster.r_idx) return;

    announce(strike, " changes!");
    strike.dam = 0;
    const Grid grid = grid_of(strike.monster);
    delete_monster_idx(monster_index(strike.monster));
    place_monster_aux(grid.y, grid.x, r_idx, false, false, false);
}

// The step away from the player: straight when the monster is more than twice as far one way as the other.
Grid push_direction(Grid grid) {
    const Grid offset = grid - player_grid();
    const int rise = offset.y ? 10 * offset.y : 1;
    const int run = offset.x ? 10 * offset.x : 1;
    if (2 * rise / run == 0) return {0, sign(run)};
    if (2 * run / rise == 0) return {sign(rise), 0};
    return {sign(rise), sign(run)};
}

bool can_be_thrown_to(Grid grid) {
    if (!in_bounds(grid.y, grid.x)) return false;
    const int feat = cave_at(grid).feat;
    return feat <= TERRAIN_TRAP_LAST && feat != TERRAIN_GLYPH && is_empty_grid(grid.y, grid.x);
}

// Throws the monster two grids, over an obstacle if need be. The less it can give way, the more it hurts.
Grid knock_back(MonsterStrike& strike) {
    const Grid from = grid_of(strike.monster);
    const Grid step = push_direction(from);
    Grid to = from;
    if (can_be_thrown_to(from + step * 2)) {
        to = from + step * 2;
        strike.note = " is knocked back!";
    } else if (can_be_thrown_to(from + step)) {
        to = from + step;
        strike.note = " is knocked back and crushed!";
        strike.dam = strike.dam * 13 / 10;
    } else {
        strike.note = " is severely crushed!";
        strike.dam = strike.dam * 15 / 10;
    }
    if (to != from) monster_swap(from.y, from.x, to.y, to.x);
    return to;
}

// A condition that the monster is already in grows by only half as much.
void afflict(MonsterStrike& strike, byte_hack& counter, int amount, std::string_view onset,
             std::string_view worsening) {
    announce(strike, counter ? worsening : onset);
    raise_counter(counter, counter ? amount / 2 : amount);
}

// Applies the first of the pending changes that takes hold. Returns the grid where the monster now is.
Grid apply_first_change(MonsterStrike& strike) {
    monster_type& monster = strike.monster;
    const Grid grid = grid_of(monster);
    if (gives_way_to_polymorph(strike)) {
        polymorph(strike);
    } else if (strike.do_dist) {
        announce(strike, " disappears!");
        teleport_away(monster_index(monster), strike.do_dist);
        return grid_of(monster);
    } else if (strike.do_move) {
        return knock_back(strike);
    } else if (strike.do_stun && !strike.breathes(MON_F4_BR_SOUN | MON_F4_BR_WALL) &&
               !strike.is(MON_F3_NO_STUN)) {
        afflict(strike, monster.stunned, strike.do_stun, " is dazed.", " is more dazed.");
    } else if (strike.do_conf && !strike.breathes(MON_F4_BR_CONF) && !strike.is(MON_F3_NO_CONF)) {
        afflict(strike, monster.confused, strike.do_conf, " looks confused.", " looks more confused.");
    }
    return grid;
}

void report_survivor(const MonsterStrike& strike, const monster_type& victim) {
    if (!strike.note.empty() && strike.seen) {
        msg_format("%^s%s", strike.name, strike.note);
    } else if (strike.dam > 0) {
        message_pain(monster_index(victim), strike.dam);
    }
}

void damage_by_player(const MonsterStrike& strike, monster_type& victim) {
    const HitResult hit = mon_take_hit(monster_index(victim), strike.dam, strike.note_dies);
    if (hit.died) return;

    report_survivor(strike, victim);
    if ((hit.frightened || strike.do_fear) && victim.ml) {
        sound(SOUND_FLEE);
        msg_format("%^s flees in terror!", strike.name);
    }
}

void damage_by_another(const MonsterStrike& strike, const MonsterRef& victim, bool pet_attack) {
    redraw_health_of(*victim);
    victim->csleep = 0;
    victim->hp = static_cast<s16b>(victim->hp - strike.dam);
    if (victim->hp >= 0) return report_survivor(strike, *victim);

    const bool unseen_pet = is_pet(*victim) && !victim->ml;
    finish_monsters_kill(victim, /*earns_exp=*/pet_attack && !is_pet(*victim));
    if (!strike.note.empty()) msg_format("%^s%s", strike.name, strike.note);
    if (unseen_pet) msg_print("You feel sad for a moment.");
}

// `victim` is the monster struck, or the one that it has turned into.
void deal_damage(const MonsterStrike& strike, const MonsterRef& victim, bool pet_attack) {
    if (strike.do_fear) raise_counter(victim->monfear, strike.do_fear);
    if (strike.by_player) {
        damage_by_player(strike, *victim);
    } else {
        damage_by_another(strike, victim, pet_attack);
    }
    if (strike.do_sleep && victim.exists()) victim->csleep = static_cast<s16b>(strike.do_sleep);
}

MonsterStrike begin_strike(const Projection& projection, int r, monster_type& monster) {
    monster_race& race = race_of(monster);
    return {.monster = monster,
            .race = race,
            .name = monster_desc(monster, 0),
            .seen = monster.ml,
            .by_player = projection.who == SOURCE_PLAYER,
            .r = r,
            .dam = damage_at_distance(projection.dam, r),
            .note_dies = is_destroyed_on_death(race) ? " is destroyed." : " dies."};
}

}  // namespace

bool project_m(const Projection& projection, int r, int y, int x) {
    const int m_idx = cave[y][x].m_idx;
    if (m_idx == 0 || m_idx == projection.who) return false;

    // A monster stays on its grid while its death is played out, and must not die again of what that sets
    // off.
    monster_type& monster = m_list[m_idx];
    if (monster.hp < 0) return false;

    MonsterStrike strike = begin_strike(projection, r, monster);
    if (strike.by_player && is_pet(monster) && angers_pet(strike.race, projection.typ)) {
        msg_format("%^s gets angry!", strike.name);
        monster.smart &= ~SMART_PET;
    }
    if (!apply_effect(strike, projection.typ)) return false;

    if (!strike.by_player && only_player_can_kill(strike.race))
        strike.dam = std::min<int>(strike.dam, monster.hp);
    Grid grid{y, x};
    if (monster.hp < strike.dam) {
        strike.note = strike.note_dies;
    } else {
        grid = apply_first_change(strike);
    }

    const MonsterRef victim{cave_at(grid).m_idx};
    if (!victim.exists()) {
        lite_spot(grid.y, grid.x);
        return strike.obvious;
    }
    const int r_idx = victim->r_idx;
    deal_damage(strike, victim, projection.pet_attack);

    if (cave_at(grid).m_idx) update_mon(cave_at(grid).m_idx, false);
    lite_spot(grid.y, grid.x);
    if (r_idx == monster_race_idx) p_ptr->window |= WINDOW_MONSTER;

    ++project_m_n;
    project_m_y = grid.y;
    project_m_x = grid.x;
    return strike.obvious;
}

}  // namespace tolvern
