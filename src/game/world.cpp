/*
 * Applies the passing of time to the level, the stores and the player. `process_world` lets one
 * game turn in ten through, and several helpers then test `turn` against longer intervals of their
 * own. Day and night pass only in town, and the stores are kept up only while the player is in the
 * dungeon. The recall is counted down last because it can change `dun_level`, which the steps
 * before it must still see unchanged.
 */
#include "game/world.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "game/upkeep.hpp"
#include "model/calendar.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/store.hpp"
#include "model/viewport.hpp"
#include "play/generate/town.hpp"
#include "rules/display/map.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/dungeon/level_change.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/monster/placement.hpp"
#include "rules/object/sensing.hpp"
#include "rules/object/store_upkeep.hpp"
#include "rules/player/mutation_effects.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// In game turns.
constexpr int WORLD_STEP = 10;
// Must be a multiple of `WORLD_STEP`, as `turn` is tested only on those turns.
constexpr int MONSTER_REGEN_INTERVAL = 100;

constexpr int WANDERER_RARITY = 160;
constexpr int WANDERER_DISTANCE = 25;

void end_astral_journey() {
    msg_print("Ahhhh! You finally have a body again!");
    p_ptr->astral = false;
    p_ptr->was_astral = true;
    // This runs only in town, so the depth stored is 0, and a later recall leads no deeper than
    // level 1 until the player has gone further down.
    p_ptr->max_dlv = dun_level;
    p_ptr->update |= UPDATE_BONUSES;
    msg_print("Unfortunately, that means you'll have to walk back down again...");
}

void dawn() {
    msg_print("The fiery green sun ignites.");
    light_town_by_day();
    for (const auto [y, x] : level_grids()) note_spot(y, x);
}

void dusk() {
    msg_print("The sun has dimmed to a pale glow.");
    for (const auto [y, x] : level_grids()) {
        // Other grids, such as shop entrances, keep their light and stay remembered through the
        // night.
        if (!is_plain_ground(cave[y][x].feat)) continue;
        cave[y][x].info &= ~(GRID_PERMA_LIT | GRID_REMEMBERED);
        note_spot(y, x);
    }
}

void pass_day_and_night() {
    if (turn % TURNS_PER_HALF_DAY != 0) return;
    // Turn 50000 is half a day in and brings dusk; turn 100000 starts a new day and brings dawn.
    is_daytime(turn) ? dawn() : dusk();
    request_whole_map();
}

void keep_up_stores() {
    if (turn % STORE_MAINT_TURNS != 0) return;
    if (cheat_xtra) msg_print("Updating Shops...");
    for (int which = 0; which < MAX_STORES; ++which) store_maint(which);
    if (one_in(STORE_SHUFFLE_CHANCE)) {
        if (cheat_xtra) msg_print("Shuffling a Shopkeeper...");
        store_shuffle(Rand_div(MAX_STORES));
    }
    if (cheat_xtra) msg_print("Done.");
}

void regen_monsters() {
    for (monster_type& monster : live_monsters()) {
        if (monster.hp >= monster.maxhp) continue;
        // With 250 maximum hit points the gain is 2, or 4 for a regenerating race; with 30 the
        // division gives 0, and the floor makes it 1.
        int gain = std::max(monster.maxhp / 100, 1);
        if (race_of(monster).flags2 & MON_F2_REGENERATE) gain *= 2;
        monster.hp = static_cast<s16b>(std::min<int>(monster.hp + gain, monster.maxhp));
        if (monster_index(monster) == health_who) p_ptr->redraw |= REDRAW_HEALTH;
    }
}

void count_down_recall() {
    // Whoever died earlier in this step stays where he fell.
    if (p_ptr->word_recall == 0 || death) return;
    // Saved while the count is still 1, before the depth changes, so that the save holds a
    // matching map and depth.
    if (p_ptr->word_recall == 1) autosave_before_level_change();
    if (--p_ptr->word_recall != 0) return;

    disturb(false);
    if (dun_level > 0) {
        msg_print("You feel yourself yanked upwards!");
        dun_level = 0;
    } else {
        msg_print("You feel yourself yanked downwards!");
        dun_level = std::max<s16b>(p_ptr->max_dlv, 1);
    }
    new_level_flag = true;
    sound(SOUND_TPLEVEL);
}

}  // namespace

void process_world() {
    if (turn % WORLD_STEP != 0) return;

    if (p_ptr->astral && dun_level == 0) end_astral_journey();
    // The test for zero also guards the remainder against a zero divisor. A frequency of 100 saves
    // every 1000 game turns.
    if (autosave_t && autosave_freq != 0 && turn % (autosave_freq * WORLD_STEP) == 0) autosave();
    dun_level == 0 ? pass_day_and_night() : keep_up_stores();
    if (one_in(WANDERER_RARITY)) alloc_monster(WANDERER_DISTANCE, /*slp=*/false);
    if (turn % MONSTER_REGEN_INTERVAL == 0) regen_monsters();

    suffer_harm();
    digest_food();
    regenerate_player();
    count_down_timed_effects();
    burn_fuel();
    if (p_ptr->muta2 != 0) process_mutations();
    suffer_experience_drain();
    let_equipment_act();
    recharge_pack_rods();
    sense_inventory();
    recharge_level_rods();
    count_down_recall();
}

}  // namespace tolvern
