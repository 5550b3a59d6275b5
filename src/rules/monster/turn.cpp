/*
 * Runs the monsters' actions for one game turn. The main loop gives each monster energy, and those
 * that are ready and aware of the player go through a fixed sequence: waking and recovery,
 * breeding, noises, spells, and at last movement. A step that uses up the turn ends the sequence.
 * Whatever the player can see along the way is added to the lore of the race, and the recall
 * window is redrawn if that changed the race on show.
 */
#include "rules/monster/turn.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "base/random.hpp"
#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/viewport.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/enemies.hpp"
#include "rules/monster/lore.hpp"
#include "rules/monster/movement.hpp"
#include "rules/monster/spell_choice.hpp"
#include "rules/monster/spells_at_monster.hpp"
#include "rules/monster/step.hpp"
#include "rules/monster/summoning.hpp"
#include "term/messages.hpp"
#include "term/random_line.hpp"

namespace tolvern {
namespace {

// Monsters breed only while there are no more breeders than this.
constexpr int NUM_REPRO_MAX = 99;

// Monsters at least this far from the player never act.
constexpr int DORMANT_DISTANCE = 100;

// However long its leash, a pet without an enemy strays no farther.
constexpr int PET_STRAY_MAX = 10;

// Also keeps the shift that computes the noise within 30 bits, so that it fits an unsigned 32-bit
// value.
constexpr int STEALTH_MAX = 30;

// The row is chosen by a part of the race's name, and the monster's fear then decides which of the
// two files supplies the line.
struct Voice {
    std::string_view name_part;
    std::string_view bold_lines;
    std::string_view fearful_lines;
};

// The last row matches every race.
constexpr Voice voices[] = {
    {"Smeagol", "smeagol.txt", "smeagolr.txt"},
    {"Lo Wang,", "wang.txt", "wangr.txt"},
    {"Duke Nuke", "duke.txt", "duker.txt"},
    {"", "bravado.txt", "monfear.txt"},
};

// A race rolls in turn for each row whose flags it has, until one roll succeeds.
struct Erraticness {
    // All of these bits must be present in the race, not just one.
    u32b flags = 0;
    int chance = 0;
};

// A race with both flags gets all three rolls, and stays steady only if each fails: 0.25 * 0.5 *
// 0.75, or about 9 times in 100.
constexpr Erraticness erratic_rolls[] = {
    {MON_F1_RAND_50 | MON_F1_RAND_25, 75},
    {MON_F1_RAND_50, 50},
    {MON_F1_RAND_25, 25},
};

void tell_if_seen(const monster_type& monster, std::string_view news) {
    if (monster.ml) msg_format(news, monster_desc(monster, 0));
}

// Lowers a counter, and returns whether that ended it.
template <typename Counter>
bool wear_off(Counter& counter, int amount) {
    // The floor at 0 lets callers pass an amount larger than what is left.
    counter = std::max(counter - amount, 0);
    return counter == 0;
}

// The noise of the player reaches a sleeper now and then, and the nearer it is the more it stirs.
void stir(monster_type& monster, u32b noise) {
    // Comparing the cube makes each point of stealth halve the noise without halving the chance.
    // At stealth 3 the noise is 2 to the 27th, the cube of 512, so rolls of 0 to 512 out of 1024
    // get through. At stealth 0 every roll does. An aggravating player gets a fixed 0, which
    // always passes.
    const u32b notice = p_ptr->aggravate ? 0 : Rand_div(1024);
    if (notice * notice * notice > noise) return;

    // At distance 10 the sleep counter drops by 10, at 49 by 2, and from 50 on by 1. The lower
    // bound of 1 prevents a division by zero.
    int disturbance = monster.cdis < 50 ? 100 / std::max<int>(monster.cdis, 1) : 1;
    // Taking the whole counter wakes the monster at once.
    if (p_ptr->aggravate) disturbance = monster.csleep;

    const bool woke = wear_off(monster.csleep, disturbance);
    if (woke) tell_if_seen(monster, "%^s wakes up.");
    if (monster.ml) count_lore(woke ? race_of(monster).r_wake : race_of(monster).r_ignore);
}

void recover_from_stun(monster_type& monster) {
    const int level = race_of(monster).level;
    // The stun goes all at once with a chance that grows with the square of the level, and
    // otherwise drops by 1. At level 50 that is about one turn in two, and from level 71 on it is
    // certain.
    if (wear_off(monster.stunned, Rand_div(5000) <= level * level ? monster.stunned : 1)) {
        tell_if_seen(monster, "%^s is no longer stunned.");
    }
}

// A level 40 monster recovers by 1 to 5 points a turn, one below level 10 by exactly 1.
int roll_recovery(const monster_type& monster) {
    return randint1(race_of(monster).level / 10 + 1);
}

void recover_from_confusion(monster_type& monster) {
    if (wear_off(monster.confused, roll_recovery(monster)))
        tell_if_seen(monster, "%^s is no longer confused.");
}

void recover_from_fear(monster_type& monster) {
    // The counter is lowered even for an unseen monster; only the message depends on sight.
    if (!wear_off(monster.monfear, roll_recovery(monster)) || !monster.ml) return;

    const std::string name = monster_desc(monster, 0);
    msg_format("%^s recovers %s courage.", name, monster_desc(monster, MDESC_POSSESSIVE_PRONOUN));
}

// Runs ahead of breeding, spells and movement, so a unique that breaks free already acts as an
// enemy in this same turn.
void break_free_if_unique(monster_type& pet) {
    if (wizard || !is_unique(race_of(pet))) return;
    msg_format("%^s suddenly becomes hostile!", monster_desc(pet, 0));
    pet.smart &= ~SMART_PET;
}

bool breed(const monster_type& monster) {
    monster_race& race = race_of(monster);
    if (!(race.flags2 & MON_F2_MULTIPLY) || num_repro > NUM_REPRO_MAX || p_ptr->tim_sterile) return false;

    const auto occupied = [](Grid grid) { return cave_at(grid).m_idx != 0; };
    // The parent's own grid is counted, so the crowd is at least 1 and the odds below are never
    // one in 0. A lone breeder has one chance in 8, one with two neighbours one in 24, and one
    // with three neighbours none.
    const int crowd = std::ranges::count_if(adjacent_grids_and_centre(monster.fy, monster.fx), occupied);
    if (crowd > 3 || !one_in(8 * crowd)) return false;
    if (!multiply_monster(monster_index(monster), is_pet(monster), /*clone=*/false)) return false;

    // The player learns of the breeding only by seeing the parent when it succeeds.
    if (monster.ml) race.r_flags2 |= MON_F2_MULTIPLY;
    return true;
}

void make_noises(const monster_type& monster) {
    const monster_race& race = race_of(monster);
    if (race_name_has(race, "Cyber") && one_in(20) && !monster.ml) {
        if (disturb_minor) disturb(false);
        msg_print("You hear heavy steps.");
    }

    if (speak_unique && one_in(8) && in_view(monster.fy, monster.fx) && (race.flags2 & MON_F2_CAN_SPEAK)) {
        const std::string speaker = monster.ml ? monster_desc(monster, 0) : "It";
        // The lookup can be dereferenced without a test because the last row's empty name part
        // fits any race.
        const Voice& voice = *row_named_in(voices, race);
        const std::string line = get_rnd_line(monster.monfear ? voice.fearful_lines : voice.bold_lines);
        if (!line.empty()) msg_format("%^s %s", speaker, line);
    }
}

bool moves_erratically(const monster_type& monster) {
    monster_race& race = race_of(monster);
    for (const Erraticness& roll : erratic_rolls) {
        if ((race.flags1 & roll.flags) != roll.flags || !percent_chance(roll.chance)) continue;
        if (monster.ml) race.r_flags1 |= roll.flags;
        return true;
    }
    return false;
}

// A pet hunts, follows, or else wanders.
Directions pet_directions(const monster_type& pet) {
    std::optional<Directions> directions = get_enemy_dir(pet);
    // With a follow distance of 25 the limit is still 10, so a pet with no enemy turns back at
    // distance 11.
    if (!directions && pet.cdis > std::min<int>(p_ptr->pet_follow_distance, PET_STRAY_MAX)) {
        directions = get_moves(pet);
    }
    return directions.value_or(RANDOM_DIRECTIONS);
}

// Confusion and erratic movement come before any aim, for pets and hostile monsters alike. A pet
// always gets directions, so an empty result can only come from get_moves.
std::optional<Directions> choose_directions(const monster_type& monster) {
    if (monster.confused || moves_erratically(monster)) return RANDOM_DIRECTIONS;
    return is_pet(monster) ? pet_directions(monster) : get_moves(monster);
}

// Sleep and stun are tested again after the recovery step, so a monster that has just come round
// acts in the same turn. Confusion and fear do not stop it, but they shape its movement and
// speech.
void process_monster(monster_type& monster, u32b noise) {
    const int m_idx = monster_index(monster);

    if (monster.csleep) stir(monster, noise);
    if (monster.csleep) return;
    if (monster.stunned) recover_from_stun(monster);
    if (monster.stunned) return;
    if (monster.confused) recover_from_confusion(monster);
    if (is_pet(monster)) break_free_if_unique(monster);
    if (monster.monfear) recover_from_fear(monster);

    if (breed(monster)) return;
    make_noises(monster);
    if (make_attack_spell(m_idx) || monst_spell_monst(m_idx)) return;

    const std::optional<Directions> directions = choose_directions(monster);
    // Once a direction has been taken the monster may no longer exist, so nothing after this may
    // touch it.
    if (!directions || try_directions(monster, *directions)) return;

    // It has nowhere to go.
    if (monster.monfear) {
        // A cornered monster spends this turn on losing its fear and can fight from the next one.
        monster.monfear = 0;
        tell_if_seen(monster, "%^s turns to fight!");
    } else if (!stupid_monsters) {
        make_attack_spell(m_idx);
    }
}

// Returns whether the monster has gathered the energy for an action, which is then spent.
bool gather_energy(monster_type& monster) {
    // The skipped round brings no energy either.
    if (monster.mflag & MFLAG_SKIP_ONCE) {
        monster.mflag &= ~MFLAG_SKIP_ONCE;
        return false;
    }
    const int energy = monster.energy + energy_for_speed(monster.mspeed);
    const bool ready = energy >= ENERGY_TO_ACT;
    // The surplus is kept: a monster 30 over the threshold starts its next round with 30. One call
    // yields at most one action.
    monster.energy = ready ? energy - ENERGY_TO_ACT : energy;
    return ready;
}

bool is_aware_of_player(const monster_type& monster) {
    if (monster.cdis >= DORMANT_DISTANCE) return false;

    const int range = race_of(monster).aaf;
    if (monster.cdis <= range) return true;
    if (monster.cdis <= VIEW_RADIUS && (in_view(monster.fy, monster.fx) || p_ptr->aggravate)) return true;

    const cave_type& here = cave_at(grid_of(monster));
    // Sound counts only where the flow reached the monster's grid with the same stamp as the
    // player's grid, and at a cost below both limits.
    return flow_by_sound && here.when == cave_at(player_grid()).when && here.cost < FLOW_DEPTH_MAX &&
           here.cost < range;
}

// The lore that a monster's action can add to.
auto lore_of_conduct(const monster_race& race) {
    return std::tuple{race.r_flags1, race.r_flags2, race.r_flags3,     race.r_flags4,    race.r_flags5,
                      race.r_flags6, race.r_blows,  race.r_cast_inate, race.r_cast_spell};
}

}  // namespace

void process_monsters() {
    const int recalled = monster_race_idx;
    const auto old_lore = lore_of_conduct(r_info[recalled]);
    const u32b noise = 1U << (STEALTH_MAX - std::clamp<int>(p_ptr->skill_stl, 0, STEALTH_MAX));
    forget_pet_roster();

    // The upper bound is read once, so monsters added beyond it wait for the next call. Slot 0 is
    // never visited.
    for (int m_idx = m_max - 1; m_idx >= 1; --m_idx) {
        monster_type& monster = m_list[m_idx];
        // Energy is spent before awareness is tested, so an unaware monster cannot save up
        // actions.
        if (monster.r_idx == 0 || !gather_energy(monster) || !is_aware_of_player(monster)) continue;

        hack_m_idx = m_idx;
        process_monster(monster, noise);
        // Breaking out instead of returning keeps the cleanup below in force.
        if (is_leaving_level()) break;
    }
    hack_m_idx = 0;

    if (recalled != 0 && recalled == monster_race_idx && lore_of_conduct(r_info[recalled]) != old_lore) {
        p_ptr->window |= WINDOW_MONSTER;
    }
}

}  // namespace tolvern
