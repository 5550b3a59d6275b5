/*
 * Looks up the terrain under the player in a table of traps, prints the entry's message and calls
 * its spring function. The springs take no arguments: they read and change the player, the grid
 * and the level through globals. Feather falling skips the spring wherever the table gives a
 * flown_over text. The summoning and polymorph springs first turn their grid to floor, so those
 * traps work once.
 */
#include "play/command/floor_traps.hpp"

#include <algorithm>
#include <string_view>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/monster_summon.hpp"
#include "model/player.hpp"
#include "model/terrain.hpp"
#include "rules/combat/hit.hpp"
#include "rules/dungeon/dig.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/dungeon/level_change.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/polymorph.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr int DART_POWER = 125;

void trap_door() {
    take_hit(damroll(2, 8), "a trap door");
    // A player killed by the fall is not saved. The save has to precede the change of dun_level
    // below, so that it belongs to the level being left.
    if (p_ptr->chp >= 0) autosave_before_level_change();
    new_level_flag = true;
    ++dun_level;
}

void pit() {
    take_hit(damroll(2, 6), "a pit trap");
}

void fall_on_spikes(bool poisonous) {
    int damage = damroll(2, 6);
    // Half the falls miss the spikes and do plain damage. With a roll of 7, being impaled does 14
    // and adds 1 to 14 to the cut; poison that is not shrugged off raises the damage to 28 and
    // adds 1 to 28 to the poisoning.
    if (!percent_chance(50)) {
        take_hit(damage, "a pit trap");
        return;
    }
    msg_print(poisonous ? "You are impaled on poisonous spikes!" : "You are impaled!");
    damage *= 2;
    set_cut(p_ptr->cut + randint1(damage));
    if (poisonous && shrugs_off_poison()) {
        msg_print("The poison does not affect you!");
    } else if (poisonous) {
        damage *= 2;
        set_poisoned(p_ptr->poisoned + randint1(damage));
    }
    take_hit(damage, "a spiked pit");
}

void spiked_pit() {
    fall_on_spikes(false);
}

void poisoned_pit() {
    fall_on_spikes(true);
}

void summoning_rune() {
    clear_to_floor(py, px);
    // Makes 3 to 5 attempts, and ignores whether they bring a monster.
    for (int count = 3 + Rand_div(3); count > 0; --count) summon_specific(py, px, dun_level, SUMMON_MONSTER);
}

void teleport_rune() {
    const int roll = randint1(25);
    // Of the 25 rolls, 1 changes the level, 2 to 6 teleport by a random 1 to 200, 7 to 11 by 10,
    // and 12 to 25 by 100.
    if (roll == 1) {
        teleport_player_level();
    } else if (roll <= 6) {
        teleport_player(randint1(200));
    } else {
        teleport_player(roll <= 11 ? 10 : 100);
    }
}

void flames() {
    fire_dam(damroll(4, 6), "a fire trap");
}

void acid() {
    acid_dam(damroll(4, 6), "an acid trap");
}

void polymorph_gas() {
    clear_to_floor(py, px);
    if (!p_ptr->resist_chaos && one_in(2)) {
        do_poly_self();
    } else {
        msg_print("But you feel normal.");
    }
}

bool dart_hits() {
    // A fluke settles the matter whatever the armour. Otherwise armour totalling 60 gives 60 * 3 /
    // 4 = 45, so rolls of 46 to 125 hit, 80 in 125. From a total of 167 on, nothing but a fluke
    // can hit.
    if (const auto fluke = roll_fluke()) return *fluke;
    return randint1(DART_POWER) > (p_ptr->ac + p_ptr->to_a) * 3 / 4;
}

// The stat is a template argument so that the darts fit the argument-free spring pointer in the
// table.
template <int stat>
void dart() {
    if (!dart_hits()) {
        msg_print("A small dart barely misses you.");
        return;
    }
    msg_print("A small dart hits you!");
    take_hit(damroll(1, 4), "a dart trap");
    do_dec_stat(stat);
}

void blinding_gas() {
    // Adds 25 to 74 to whatever blindness is left. The other gases below build up in the same way.
    if (!p_ptr->resist_blind) set_blind(p_ptr->blind + Rand_div(50) + 25);
}

void confusing_gas() {
    if (!p_ptr->resist_conf) set_confused(p_ptr->confused + Rand_div(20) + 10);
}

void poison_gas() {
    if (!shrugs_off_poison()) set_poisoned(p_ptr->poisoned + Rand_div(20) + 10);
}

void paralysing_gas() {
    if (!p_ptr->free_act) set_paralyzed(p_ptr->paralyzed + Rand_div(10) + 5);
}

struct Trap {
    int feat = 0;
    void (*spring)() = nullptr;
    // Empty for the darts, which report a hit or a miss themselves.
    std::string_view message{};
    std::string_view flown_over{};  // only for the traps that feather falling avoids
};

constexpr Trap traps[] = {
    {TERRAIN_TRAP_DOOR, trap_door, "You fell through a trap door!", "You fly over a trap door."},
    {TERRAIN_TRAP_PIT, pit, "You fell into a pit!", "You fly over a pit trap."},
    {TERRAIN_TRAP_SPIKED_PIT, spiked_pit, "You fall into a spiked pit!", "You fly over a spiked pit."},
    {TERRAIN_TRAP_POISONED_PIT, poisoned_pit, "You fall into a spiked pit!", "You fly over a spiked pit."},
    {TERRAIN_TRAP_SUMMONING, summoning_rune, "There is a flash of shimmering light!"},
    {TERRAIN_TRAP_TELEPORT, teleport_rune, "You hit a teleport trap!"},
    {TERRAIN_TRAP_FIRE, flames, "You are enveloped in flames!"},
    {TERRAIN_TRAP_ACID, acid, "You are splashed with acid!"},
    {TERRAIN_TRAP_POLYMORPH_GAS, polymorph_gas, "A strange purple gas envelops you..."},
    {TERRAIN_TRAP_STRENGTH_DART, dart<STAT_STR>},
    {TERRAIN_TRAP_DEXTERITY_DART, dart<STAT_DEX>},
    {TERRAIN_TRAP_CONSTITUTION_DART, dart<STAT_CON>},
    {TERRAIN_TRAP_BLINDING_GAS, blinding_gas, "A black gas surrounds you!"},
    {TERRAIN_TRAP_CONFUSING_GAS, confusing_gas, "A gas of scintillating colors surrounds you!"},
    {TERRAIN_TRAP_POISON_GAS, poison_gas, "A pungent green gas surrounds you!"},
    {TERRAIN_TRAP_PARALYSING_GAS, paralysing_gas, "A strange white mist surrounds you!"},
};

}  // namespace

void hit_trap() {
    disturb(false);
    const Trap* trap = std::ranges::find(traps, cave[py][px].feat, &Trap::feat);
    // Terrain without an entry is no error: nothing happens beyond the disturbance.
    if (trap == std::end(traps)) return;

    if (p_ptr->ffall && !trap->flown_over.empty()) {
        msg_print(trap->flown_over);
        return;
    }
    if (!trap->message.empty()) msg_print(trap->message);
    trap->spring();
}

}  // namespace tolvern
