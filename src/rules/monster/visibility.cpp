/*
 * Decides whether the player perceives each monster, and by what means. Light and infravision
 * count as direct sight, while telepathy, detection and wizard mode only make the monster visible.
 * An update compares the new result with the stored flags, and only a change leads to redrawing
 * and disturbance. Lore gathered while sensing is kept only if the monster ends up visible.
 */
#include "rules/monster/visibility.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/viewport.hpp"
#include "rules/display/map.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/monster/damage.hpp"
#include "rules/monster/horror.hpp"
#include "rules/monster/lore.hpp"

namespace tolvern {
namespace {

struct Sighting {
    bool visible = false;
    bool direct = false;  // with the eyes
    u32b lore = 0;        // the `flags2` that show by how it is and is not sensed
};

// Lore is noted even where a sense fails: a cold-blooded monster within infravision range but seen
// by torchlight reveals its cold blood.
void look_at(const monster_type& monster, Sighting& sighting) {
    const monster_race& race = race_of(monster);
    if (monster.cdis <= p_ptr->see_infra) {
        sighting.lore |= race.flags2 & MON_F2_COLD_BLOOD;
        if (!(race.flags2 & MON_F2_COLD_BLOOD)) sighting.direct = true;
    }
    if (cave_at(grid_of(monster)).info & (GRID_TORCH_LIT | GRID_PERMA_LIT)) {
        sighting.lore |= race.flags2 & MON_F2_INVISIBLE;
        if (!(race.flags2 & MON_F2_INVISIBLE) || p_ptr->see_inv) sighting.direct = true;
    }
    // This overwrites the flag, so the eyes have to be consulted before telepathy adds to it.
    sighting.visible = sighting.direct;
}

void feel_mind(const monster_race& race, Sighting& sighting) {
    if (race.flags2 & MON_F2_EMPTY_MIND) {
        sighting.lore |= MON_F2_EMPTY_MIND;
        return;
    }
    if (race.flags2 & MON_F2_WEIRD_MIND) {
        sighting.lore |= MON_F2_WEIRD_MIND;
        // A weird mind is felt in one update out of ten, so such a monster can flicker in and out
        // of view.
        if (!percent_chance(10)) return;
    }
    sighting.visible = true;
    sighting.lore |= race.flags2 & (MON_F2_SMART | MON_F2_STUPID);
}

Sighting sense(const monster_type& monster) {
    const bool detected = monster.mflag & MFLAG_DETECTED;
    // Beyond the view radius only detection counts, not even wizard mode. Within it, a monster off
    // the displayed panel is never visible.
    if (monster.cdis > VIEW_RADIUS) return {.visible = detected};
    if (!panel_contains(monster.fy, monster.fx)) return {};

    Sighting sighting;
    if (in_view(monster.fy, monster.fx) && !p_ptr->blind) look_at(monster, sighting);
    if (p_ptr->telepathy) feel_mind(race_of(monster), sighting);
    if (detected || wizard) sighting.visible = true;
    return sighting;
}

void set_visible(monster_type& monster, bool visible) {
    // The flag changes before the map and health bar are redrawn, so that they can show the new
    // state.
    monster.ml = visible;
    lite_spot(monster.fy, monster.fx);
    redraw_health_of(monster);
    p_ptr->window |= WINDOW_VISIBLE;
    if (visible) count_lore(race_of(monster).r_sights);
    if (disturb_move && may_disturb(monster)) disturb(true);
}

void set_in_direct_sight(monster_type& monster, bool direct) {
    if (direct == ((monster.mflag & MFLAG_VIEW) != 0)) return;
    // The test above has shown that the flag differs, so toggling it is enough.
    monster.mflag ^= MFLAG_VIEW;
    if (disturb_near && may_disturb(monster)) disturb(true);
}

}  // namespace

void update_mon(int m_idx, bool full) {
    monster_type& monster = m_list[m_idx];
    if (monster.r_idx == 0) return;

    // Without full the stored distance is used, so a caller must ask for it after the player or
    // the monster has moved.
    if (full) monster.cdis = std::min(distance(player_grid(), grid_of(monster)), 255);
    // A distant monster that is still marked visible goes on, so that its sighting can lapse.
    if (monster.cdis > VIEW_RADIUS && !monster.ml) return;

    monster_race& race = race_of(monster);
    const Sighting sighting = sense(monster);
    const bool changed = sighting.visible != monster.ml;
    if (changed) set_visible(monster, sighting.visible);
    if (sighting.visible) race.r_flags2 |= sighting.lore;

    // Horror strikes only when the monster becomes visible and is seen with the eyes in the same
    // update. One already felt by telepathy causes none when it steps into view.
    if (changed && sighting.direct && (race.flags2 & MON_F2_ELDRITCH_HORROR)) sanity_blast(monster);
    set_in_direct_sight(monster, sighting.direct);
}

void update_monsters(bool full) {
    for (const monster_type& monster : live_monsters()) update_mon(monster_index(monster), full);
}

bool may_disturb(const monster_type& monster) {
    return disturb_pets || !is_pet(monster);
}

}  // namespace tolvern
