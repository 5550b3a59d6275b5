/*
 * Looks a breaking potion up in a fixed table and, if its row names a projection, sets that off
 * through `project` where the potion broke. The caller's answer comes from the row's temper alone,
 * not from what the burst struck or the player noticed. A potion can therefore be offensive and
 * release nothing.
 */
#include "rules/effect/potion_smash.hpp"

#include <algorithm>
#include <iterator>

#include "base/random.hpp"
#include "model/potions.hpp"
#include "rules/effect/project.hpp"

namespace tolvern {
namespace {

enum Temper { PLEASANT, OFFENSIVE };

// Table rows are positional and may stop early, so field order and defaults both matter: the
// `PT_SLOW` row gives 5 dice and no sides, hence 5d1, a fixed 5, at radius 2.
struct Smash {
    int sval = 0;
    Temper temper = PLEASANT;
    projection_type type = PT_NONE;
    int dice = 0;
    int sides = 1;
    int radius = 2;
};

// A potion that is not here breaks without consequence.
constexpr Smash smashes[] = {
    {SVAL_POTION_CLEAR, OFFENSIVE},
    {SVAL_POTION_LIGHT_BROWN, OFFENSIVE},
    {SVAL_POTION_ICKY_ORANGE, OFFENSIVE},
    {SVAL_POTION_VOMIT, OFFENSIVE},
    {SVAL_POTION_LOSE_MEMORIES, OFFENSIVE},
    {SVAL_POTION_DEC_STR, OFFENSIVE},
    {SVAL_POTION_DEC_INT, OFFENSIVE},
    {SVAL_POTION_DEC_WIS, OFFENSIVE},
    {SVAL_POTION_DEC_DEX, OFFENSIVE},
    {SVAL_POTION_DEC_CON, OFFENSIVE},
    {SVAL_POTION_DEC_CHR, OFFENSIVE},
    {SVAL_POTION_SLOW, OFFENSIVE, PT_SLOW, 5},
    {SVAL_POTION_POISON, OFFENSIVE, PT_POIS, 3},
    {SVAL_POTION_BLINDNESS, OFFENSIVE, PT_DARK},
    {SVAL_POTION_CONFUSION, OFFENSIVE, PT_CONFUSE},
    {SVAL_POTION_PARALYSIS, OFFENSIVE, PT_SLEEP},
    {SVAL_POTION_RUINATION, OFFENSIVE, PT_NETHER, 25, 25},
    {SVAL_POTION_DETONATION, OFFENSIVE, PT_SHARDS, 40, 50},
    {SVAL_POTION_DEATH, OFFENSIVE, PT_DEATH_RAY, 50, 50, 1},
    {SVAL_POTION_SPEED, PLEASANT, PT_SPEED},
    {SVAL_POTION_HEAL_2D8, PLEASANT, PT_HEAL, 2, 3},
    {SVAL_POTION_HEAL_4D8, PLEASANT, PT_HEAL, 4, 3},
    {SVAL_POTION_HEAL_8D8, PLEASANT, PT_HEAL, 6, 3},
    {SVAL_POTION_HEAL_12D8, PLEASANT, PT_HEAL, 6, 3},
    {SVAL_POTION_HEAL_300, PLEASANT, PT_HEAL, 10, 10},
    {SVAL_POTION_HEAL_1200, PLEASANT, PT_HEAL, 50, 50, 1},
    {SVAL_POTION_LIFE, PLEASANT, PT_HEAL, 50, 50, 1},
    {SVAL_POTION_RESTORE_MANA, PLEASANT, PT_MANA, 10, 10, 1},
};

}  // namespace

bool potion_smash_effect(int who, int y, int x, int o_sval) {
    const auto* smash = std::ranges::find(smashes, o_sval, &Smash::sval);
    if (smash == std::end(smashes)) return false;

    if (smash->type != PT_NONE) {
        // The jump starts the projection at (y, x) wherever `who` stands, and keeps `project` from
        // tracking a player's victim as aimed at. Without PROJECT_GRID, the terrain pass is
        // skipped.
        project(who, false, smash->radius, y, x, damroll(smash->dice, smash->sides), smash->type,
                PROJECT_JUMP | PROJECT_ITEM | PROJECT_KILL, false);
    }
    return smash->temper == OFFENSIVE;
}

}  // namespace tolvern
