#include "rules/effect/project.hpp"

#include <span>
#include <vector>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/viewport.hpp"
#include "rules/display/map.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/effect/project_passes.hpp"
#include "rules/effect/project_path.hpp"
#include "rules/effect/projection_look.hpp"
#include "rules/player/requests.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

struct StruckGrid {
    int y = 0;
    int x = 0;
    int r = 0;  // distance from the centre of the burst; 0 along a beam
};

// In order of distance. Deaths and shattering potions start projections of their own in the middle of
// another, so each has its own list.
using StruckGrids = std::vector<StruckGrid>;

// Draws one projection. Once any of it has been seen, the unseen frames take their time too.
class Animation {
public:
    explicit Animation(const Projection& projection)
        : typ_{projection.typ},
          leaves_trail_{(projection.flg & PROJECT_BEAM) != 0},
          hidden_{p_ptr->blind || (projection.flg & PROJECT_HIDE)} {}

    void show_step(Grid from, Grid to) {
        if (hidden_) return;
        if (!is_watched(to.y, to.x)) {
            if (seen_) animation_delay();
            return;
        }
        seen_ = true;
        draw(from, to);
        present(to);
        animation_delay();
        lite_spot(to.y, to.x);
        refresh();
        if (leaves_trail_) draw(to, to);
    }

    void show_burst(Grid centre, int rad, const StruckGrids& grids) const {
        if (hidden_) return;
        bool drawn = false;
        auto next = grids.begin();
        for (int ring = 0; ring <= rad; ++ring) {
            for (; next != grids.end() && next->r == ring; ++next) {
                if (!is_watched(next->y, next->x)) continue;
                drawn = true;
                draw({next->y, next->x}, {next->y, next->x});
            }
            present(centre);
            if (seen_ || drawn) animation_delay();
        }
        if (!drawn) return;

        for (const StruckGrid& grid : grids) {
            if (is_watched(grid.y, grid.x)) lite_spot(grid.y, grid.x);
        }
        present(centre);
    }

private:
    static bool is_watched(int y, int x) { return panel_contains(y, x) && in_view(y, x); }

    static void refresh() {
        if (fresh_before) Term_fresh();
    }

    static void present(Grid cursor) {
        move_cursor_relative(cursor.y, cursor.x);
        refresh();
    }

    void draw(Grid from, Grid to) const {
        const Look look = bolt_pict(from, to, typ_);
        print_rel(look.symbol, look.attr, to.y, to.x);
    }

    projection_type typ_;
    bool leaves_trail_;
    bool hidden_;
    bool seen_ = false;
};

// A source that is nobody has no grid, so its projections can only start where they burst.
Grid starting_grid(int who, Grid target, bool jump) {
    if (jump || who < SOURCE_PLAYER) return target;
    return who == SOURCE_PLAYER ? player_grid() : grid_of(m_list[who]);
}

// Follows the path and returns where the projection ends. A beam strikes the grids on its way; without
// a radius its last grid is struck twice, as part of the beam and as the centre of the burst.
Grid fly(const Projection& projection, Grid start, std::span<const Grid> path, Animation& animation,
         StruckGrids& struck) {
    const bool beam = projection.flg & PROJECT_BEAM;
    Grid at = start;
    if (beam) struck.push_back({at.y, at.x, 0});

    for (const Grid next : path) {
        // A ball bursts in front of a wall; anything else hits it.
        if (projection.rad > 0 && is_wall_like(cave_at(next).feat)) break;
        if (beam) struck.push_back({next.y, next.x, 0});
        animation.show_step(at, next);
        at = next;
    }
    if (beam && projection.rad > 0) struck.pop_back();
    return at;
}

void disintegrate_terrain(int y, int x) {
    if (!cave_valid_bold(y, x)) return;
    cave_set_feat(y, x, TERRAIN_FLOOR);
    p_ptr->update |= UPDATE_VIEW | UPDATE_LITE | UPDATE_MONSTERS | UPDATE_FLOW;
}

// Adds the rings of the burst. Walls shelter what is behind them, except from disintegration.
void burst(const Projection& projection, Grid centre, StruckGrids& struck) {
    for (int ring = 0; ring <= projection.rad; ++ring) {
        for (const auto [y, x] : interior_grids_around(centre.y, centre.x, ring)) {
            if (distance(centre, {y, x}) != ring) continue;
            if (projection.typ == PT_DISINTEGRATE) {
                disintegrate_terrain(y, x);
            } else if (!los(centre.y, centre.x, y, x)) {
                continue;
            }
            struck.push_back({y, x, ring});
        }
    }
}

// Whether a monster on the grid sent the projection back towards its origin. Nine times in ten it
// would, and only then does it matter whether this is a bolt.
bool is_reflected_at(const Projection& projection, Grid grid, Grid origin) {
    const int m_idx = cave_at(grid).m_idx;
    monster_race& race = race_of(m_list[m_idx]);
    if (m_idx == 0 || !(race.flags2 & MON_F2_REFLECTING) || one_in(10) || !projection.bolt) return false;

    const Grid target = bounce_target(origin, [grid](int y, int x) { return los(grid.y, grid.x, y, x); });
    if (m_list[m_idx].ml) {
        msg_print("The attack bounces!");
        race.r_flags2 |= MON_F2_REFLECTING;
    }
    project(m_idx, projection.pet_attack, 0, target.y, target.x, projection.dam, projection.typ,
            projection.flg, projection.bolt);
    return true;
}

bool strike_monsters(const Projection& projection, const StruckGrids& struck, Grid origin) {
    project_m_n = project_m_y = project_m_x = 0;
    if (struck.size() == 1 && is_reflected_at(projection, {struck[0].y, struck[0].x}, origin)) return false;

    bool notice = false;
    for (const auto [y, x, r] : struck) notice |= project_m(projection, r, y, x);
    return notice;
}

// The one monster that the player's attack hit goes into the health bar and the recall window.
void track_sole_victim() {
    if (project_m_n != 1) return;
    const int m_idx = cave[project_m_y][project_m_x].m_idx;
    if (m_idx == 0 || !m_list[m_idx].ml) return;
    monster_race_track(m_list[m_idx].r_idx);
    health_track(m_idx);
}

bool strike(const Projection& projection, const StruckGrids& struck, Grid origin, bool aimed_by_player) {
    bool notice = false;
    if (projection.flg & PROJECT_GRID) {
        for (const StruckGrid& grid : struck) notice |= project_f(projection, grid.y, grid.x);
        // The later passes must know what the new terrain and light let the player see.
        if (p_ptr->update) update_stuff();
    }
    if (projection.flg & PROJECT_ITEM) {
        for (const StruckGrid& grid : struck) notice |= project_o(projection, grid.y, grid.x);
    }
    if (projection.flg & PROJECT_KILL) {
        notice |= strike_monsters(projection, struck, origin);
        if (aimed_by_player) track_sole_victim();
        for (const auto [y, x, r] : struck) notice |= project_p(projection, r, y, x);
    }
    return notice;
}

}  // namespace

bool project(int who, bool pet_attack, int rad, int y, int x, int dam, projection_type typ, int flg,
             bool bolt) {
    const bool jump = flg & PROJECT_JUMP;
    const Grid target{y, x};
    const Grid start = starting_grid(who, target, jump);
    flg &= ~PROJECT_JUMP;
    if (start == target) flg &= ~PROJECT_THROUGH;

    const Projection projection{who, pet_attack, rad, dam, typ, flg, bolt};
    Animation animation{projection};
    const std::vector<Grid> path = project_path(MAX_RANGE, start, target, flg);
    handle_stuff();

    StruckGrids struck;
    const Grid centre = fly(projection, start, path, animation, struck);
    burst(projection, centre, struck);
    if (struck.empty()) return false;

    animation.show_burst(centre, rad, struck);
    return strike(projection, struck, start, who == SOURCE_PLAYER && !jump);
}

}  // namespace tolvern
