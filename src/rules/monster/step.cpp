/*
 * Moves a monster one grid, or lets it spend its turn on what stands in the way. `try_directions`
 * takes the wished directions in order, and `try_step` leads each through terrain, runes, the
 * player and other monsters until one of them refuses it or uses up the turn. If all are clear,
 * the monster changes places with whatever is on the grid and deals with the objects there. A
 * `Mover` carries the abilities shown on the way, and they enter the player's lore at the end if
 * the monster is alive and visible.
 */
#include "rules/monster/step.hpp"

#include <algorithm>
#include <string>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/object_flags.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/projection.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/infighting.hpp"
#include "rules/monster/melee.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/visibility.hpp"
#include "rules/object/description.hpp"
#include "rules/object/flags.hpp"
#include "rules/object/pool.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// The roll must be below the monster's level. Level 50 succeeds on 1 to 49, about 9 percent
// against a glyph and nearly half the time against an explosive rune; from level 100 on a rune
// never holds.
constexpr int GLYPH_STRENGTH = 550;
constexpr int EXPLOSIVE_RUNE_STRENGTH = 99;

// How an attempt to enter a grid stands after each obstacle.
enum class Progress {
    refused,     // another direction may be tried
    turn_spent,  // on a door, a fight or the move itself
    way_clear,   // as far as this obstacle goes
};

// Lives through all directions of one turn. The monster is held by plain reference, so it must not
// be used once the monster may be dead; the race record outlasts it.
struct Mover {
    monster_type& monster;
    monster_race& race;
    u32b abilities_shown = 0;  // the `flags2` that a watching player learns

    // Given several flags, one of them is enough.
    bool has(u32b ability) const { return (race.flags2 & ability) != 0; }
};

// A row applies if the object has at least one of its flags and the monster's race has the other.
struct Bane {
    u32b object_flags = 0;
    u32b race_flag = 0;
};

constexpr Bane banes[] = {
    {OBJ_F1_KILL_DRAGON | OBJ_F1_SLAY_DRAGON, MON_F3_DRAGON},
    {OBJ_F1_SLAY_TROLL, MON_F3_TROLL},
    {OBJ_F1_SLAY_GIANT, MON_F3_GIANT},
    {OBJ_F1_SLAY_ORC, MON_F3_ORC},
    {OBJ_F1_SLAY_DEMON, MON_F3_DEMON},
    {OBJ_F1_SLAY_UNDEAD, MON_F3_UNDEAD},
    {OBJ_F1_SLAY_ANIMAL, MON_F3_ANIMAL},
    {OBJ_F1_SLAY_EVIL, MON_F3_EVIL},
    {OBJ_F1_SLAY_ELEMENTAL, MON_F3_ELEMENTAL},
};

void clear_to_floor(Grid grid) {
    // The grid is no longer what the player remembered, so the mark goes along with the old
    // feature.
    cave_at(grid).info &= ~GRID_REMEMBERED;
    cave_set_feat(grid.y, grid.x, TERRAIN_FLOOR);
}

void note_opening(Grid grid) {
    // An opened door or wall changes sight, light and paths, but only one in view calls for the
    // recalculation.
    if (in_view(grid.y, grid.x)) p_ptr->update |= UPDATE_VIEW | UPDATE_LITE | UPDATE_FLOW | UPDATE_MONSTERS;
}

bool overcomes_door(const monster_type& monster, int feat) {
    // The low three bits are the strength of the lock or jam, 0 to 7. A monster with 45 hit points
    // rolls 0 to 3, so it beats strength 2 one time in four and strength 3 never. Wounds make a
    // door harder.
    return Rand_div(monster.hp / 10) > ((feat - TERRAIN_CLOSED_DOOR) & 7);
}

// Only a door that bursts open is passed in the same step.
Progress work_on_door(Mover& mover, Grid door) {
    // A pet that may not open doors still loses its turn at one.
    if (is_pet(mover.monster) && !p_ptr->pet_open_doors) return Progress::turn_spent;

    const int feat = cave_at(door).feat;
    if (mover.has(MON_F2_OPEN_DOOR)) {
        if (feat == TERRAIN_CLOSED_DOOR || feat == TERRAIN_SECRET_DOOR) {
            mover.abilities_shown |= MON_F2_OPEN_DOOR;
            cave_set_feat(door.y, door.x, TERRAIN_OPEN_DOOR);
            note_opening(door);
            return Progress::turn_spent;
        }
        // Compares door numbers, so it relies on the locked doors coming before the stuck ones.
        // Unlocking leaves the door closed: one turn unlocks, the next opens, a third walks
        // through. A failed attempt goes on to the bash below in the same turn.
        if (feat <= TERRAIN_LOCKED_DOOR_LAST && overcomes_door(mover.monster, feat)) {
            cave_set_feat(door.y, door.x, TERRAIN_CLOSED_DOOR);
            return Progress::turn_spent;
        }
    }
    if (!mover.has(MON_F2_BASH_DOOR) || !overcomes_door(mover.monster, feat)) return Progress::turn_spent;

    msg_print("You hear a door burst open!");
    if (disturb_minor) disturb(false);
    mover.abilities_shown |= MON_F2_BASH_DOOR;
    cave_set_feat(door.y, door.x, percent_chance(50) ? TERRAIN_BROKEN_DOOR : TERRAIN_OPEN_DOOR);
    note_opening(door);
    // A monster that never moves has done all it can by breaking the door.
    return (mover.race.flags1 & MON_F1_NEVER_MOVE) ? Progress::turn_spent : Progress::way_clear;
}

// Whoever stands inside a wall can be reached there.
Progress pass_terrain(Mover& mover, Grid to) {
    const int feat = cave_at(to).feat;
    if (!is_wall_like(feat) || to == player_grid() || cave_at(to).m_idx != 0) return Progress::way_clear;
    // Comes before the abilities, so neither passing nor destroying walls helps against a
    // permanent one.
    if (is_permanent_wall(feat)) return Progress::refused;

    // Tested first, so a monster with both abilities slips through and leaves the wall standing.
    if (mover.has(MON_F2_PASS_WALL)) {
        mover.abilities_shown |= MON_F2_PASS_WALL;
        return Progress::way_clear;
    }
    if (mover.has(MON_F2_KILL_WALL)) {
        mover.abilities_shown |= MON_F2_KILL_WALL;
        if (one_in(20)) msg_print("There is a grinding sound.");
        clear_to_floor(to);
        note_opening(to);
        return Progress::way_clear;
    }
    // Doors count as walls up to here, which is why a monster that passes walls never stops to
    // open one.
    return is_closed_door(feat) || feat == TERRAIN_SECRET_DOOR ? work_on_door(mover, to) : Progress::refused;
}

Progress break_glyph(const Mover& mover, Grid glyph) {
    // A refusal costs no turn, so the monster may try its next direction.
    if (randint1(GLYPH_STRENGTH) >= mover.race.level) return Progress::refused;

    if (cave_at(glyph).info & GRID_REMEMBERED) msg_print("The rune of protection is broken!");
    clear_to_floor(glyph);
    return Progress::way_clear;
}

Progress set_off_rune(const Mover& mover, Grid rune) {
    if (randint1(EXPLOSIVE_RUNE_STRENGTH) >= mover.race.level) return Progress::refused;

    // The blast may kill or displace the monster, so its existence and its grid are checked again
    // afterwards.
    const MonsterRef intruder{mover.monster};
    const Grid from = grid_of(*intruder);
    // A rune the player does not know of vanishes without a word or a blast. A known one explodes
    // only under the player; elsewhere it is merely disarmed.
    if (cave_at(rune).info & GRID_REMEMBERED) {
        if (rune == player_grid()) {
            msg_print("The rune explodes!");
            // At player level 30 this is twice 15 plus 7d7, so 44 to 128.
            fire_ball(PT_MANA, 0, 2 * (p_ptr->lev / 2 + damroll(7, 7)), 2);
        } else {
            msg_print("An explosive rune was disarmed.");
        }
    }
    // A quest monster that the blast killed may have left its stairs here.
    if (cave_at(rune).feat == TERRAIN_EXPLOSIVE_RUNE) clear_to_floor(rune);
    // A dead or displaced monster must not go on to the player or the swap, so its turn ends here.
    return intruder.exists() && grid_of(*intruder) == from ? Progress::way_clear : Progress::turn_spent;
}

// Runes do not hinder a monster that cannot attack.
Progress pass_rune(Mover& mover, Grid to) {
    if (mover.race.flags1 & MON_F1_NEVER_BLOW) return Progress::way_clear;
    switch (cave_at(to).feat) {
        case TERRAIN_GLYPH: return break_glyph(mover, to);
        case TERRAIN_EXPLOSIVE_RUNE: return set_off_rune(mover, to);
        default: return Progress::way_clear;
    }
}

Progress meet_player(Mover& mover, Grid to) {
    if (to != player_grid()) return Progress::way_clear;
    // Refused rather than spent: a monster without attacks may go around the player.
    if (mover.race.flags1 & MON_F1_NEVER_BLOW) return Progress::refused;

    make_attack_normal(monster_index(mover.monster));
    // The attack may have cost the monster its life; ending the turn keeps the loop from using it
    // again.
    return Progress::turn_spent;
}

void trample(Mover& mover, monster_type& victim) {
    mover.abilities_shown |= MON_F2_KILL_BODY;
    // Must precede the deletion. The load falls where the victim stood, which the mover enters
    // next, so it may take or crush these things in the same step.
    monster_drop_carried_objects(victim);
    delete_monster_idx(monster_index(victim));
    if (race_name_has(mover.race, "1000 Tongues")) {
        msg_print("The Thing With 1000 Tongues looks tougher!");
        // Changes the race record, not the single monster, so the gain lasts and adds up with each
        // victim.
        mover.race.ac += 5;
    }
}

Progress meet_monster(Mover& mover, Grid to) {
    if (cave_at(to).m_idx == 0) return Progress::way_clear;

    const monster_type& monster = mover.monster;
    monster_type& other = m_list[cave_at(to).m_idx];
    // Strictly more experience value is needed, so monsters of one race neither trample nor push
    // each other. The other must also stand on floor, not in a wall.
    const bool outmatched = mover.race.mexp > race_of(other).mexp && is_floor_like_grid(to.y, to.x);

    // Trampling is tried before fighting, so a strong monster removes even an enemy without a
    // blow. Pets spare each other, and irreplaceable monsters are spared by all.
    if (mover.has(MON_F2_KILL_BODY) && outmatched && !(is_pet(monster) && is_pet(other)) &&
        !is_irreplaceable(race_of(other))) {
        trample(mover, other);
        return Progress::way_clear;
    }
    // Opposite sides fight; a confused monster attacks its own side as well.
    if (is_pet(monster) != is_pet(other) || monster.confused) {
        if (!monst_attack_monst(monster_index(monster), monster_index(other))) return Progress::refused;
        // A fight discards everything shown so far this turn, including abilities used in
        // directions tried before.
        mover.abilities_shown = 0;
        return Progress::turn_spent;
    }
    // The weaker one is pushed to the mover's old grid, so that has to be floor too; a monster
    // inside a wall cannot push.
    if (mover.has(MON_F2_MOVE_BODY) && outmatched && is_floor_like_grid(monster.fy, monster.fx)) {
        mover.abilities_shown |= MON_F2_MOVE_BODY;
        return Progress::way_clear;
    }
    return Progress::refused;
}

// Whoever stands on the new grid is pushed to the old one.
void move_to(monster_type& monster, Grid to) {
    const Grid from = grid_of(monster);
    monster_swap(to.y, to.x, from.y, from.x);

    // With `disturb_move` any visible mover counts; with `disturb_near` alone it must also have
    // `MFLAG_VIEW`.
    const bool noticed = disturb_move || (disturb_near && (monster.mflag & MFLAG_VIEW));
    if (monster.ml && noticed && may_disturb(monster)) disturb(false);
}

bool is_untouchable(const object_type& object, const monster_race& race) {
    const u32b flags = object_flags(object).flags1;
    // Artifacts are left alone by all, and a weapon only by those it is made to slay: an orc
    // cannot take a blade that slays orcs, but a troll can.
    return is_artifact(object) || std::ranges::any_of(banes, [&](const Bane& bane) {
               return (flags & bane.object_flags) && (race.flags3 & bane.race_flag);
           });
}

void take_or_crush(Mover& mover, object_type& object) {
    const monster_type& monster = mover.monster;
    const bool watched = in_view(monster.fy, monster.fx);
    const bool takes = mover.has(MON_F2_TAKE_ITEM);
    // Both names are made now, while the object still exists to be described.
    const std::string item = object_full_name(object);
    const std::string name = monster_desc(monster, MDESC_INDEF_HIDDEN);

    // A vain attempt to pick up shows this ability too, whereas crushing is shown only when it
    // happens. Taking wins if the race has both.
    if (takes) mover.abilities_shown |= MON_F2_TAKE_ITEM;
    if (is_untouchable(object, mover.race)) {
        if (takes && watched && monster.ml) msg_format("%^s tries to pick up %s, but fails.", name, item);
        return;
    }

    if (!takes) mover.abilities_shown |= MON_F2_KILL_ITEM;
    if (watched) msg_format(takes ? "%^s picks up %s." : "%^s crushes %s.", name, item);

    // The copy must be made before the deletion, which frees the object's place in the list.
    const object_type taken = object;
    delete_object_idx(o_idx_of(object));
    // Without `testing_carry` the thing picked up is simply gone.
    if (takes && testing_carry) add_to_load(taken, monster_index(monster));
}

void handle_objects_underfoot(Mover& mover) {
    if (!mover.has(MON_F2_TAKE_ITEM | MON_F2_KILL_ITEM)) return;
    if (is_pet(mover.monster) && !p_ptr->pet_pickup_items) return;

    for (object_type& object : objects_at(mover.monster.fy, mover.monster.fx)) {
        // Gold is neither taken nor crushed.
        if (object.tval != TVAL_GOLD) take_or_crush(mover, object);
    }
}

// Returns whether the attempt took up the turn.
bool try_step(Mover& mover, int dir) {
    // Drawn anew for each attempt, so several random entries may lead to different grids.
    if (dir == RANDOM_DIRECTION) dir = ddd[Rand_div(8)];
    const Grid to = grid_of(mover.monster) + direction_step(dir);

    // The order is part of the rules. Doors open before anything behind them matters, and the rune
    // comes before the player, so a monster must break the glyph he stands on before it can strike
    // him.
    for (const auto overcome : {pass_terrain, pass_rune, meet_player, meet_monster}) {
        const Progress progress = overcome(mover, to);
        if (progress != Progress::way_clear) return progress == Progress::turn_spent;
    }
    // Checked only now, so that a rooted monster can still fight its neighbours. It gives up this
    // direction without losing the turn.
    if (mover.race.flags1 & MON_F1_NEVER_MOVE) return false;

    move_to(mover.monster, to);
    handle_objects_underfoot(mover);
    return true;
}

}  // namespace

// A direction of 0 ends the list early, and the first attempt that costs the turn ends the search.
// The answer is `false` only if every direction tried was refused.
bool try_directions(monster_type& monster, const Directions& directions) {
    const MonsterRef self{monster};
    Mover mover{monster, race_of(monster)};

    bool turn_spent = false;
    for (const int dir : directions) {
        if (dir == 0 || turn_spent) break;
        turn_spent = try_step(mover, dir);
    }
    // Existence comes first, since `monster` refers to a slot that may no longer hold it. The lore
    // belongs to the race, so it serves for all of its kind.
    if (self.exists() && monster.ml) mover.race.r_flags2 |= mover.abilities_shown;
    return turn_spent;
}

}  // namespace tolvern
