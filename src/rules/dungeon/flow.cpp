#include "rules/dungeon/flow.hpp"

#include <cstddef>
#include <vector>

#include "model/grid.hpp"
#include "model/options.hpp"

namespace tolvern {
namespace {

constexpr int STAMP_MAX = 255;
constexpr int STAMP_SHIFT = 128;

// The stamp of the last rebuild; 0 while there has been none.
int flow_n = 0;

// The grids reached by this rebuild, nearest first.
std::vector<Grid> queue;

// Stamps are bytes. When they run out the newer half moves down and the older half is dropped.
void renumber_stamps() {
    for (const Grid grid : level_grids()) {
        byte_hack& when = cave_at(grid).when;
        when = when > STAMP_SHIFT ? when - STAMP_SHIFT : 0;
    }
    flow_n -= STAMP_SHIFT;
}

// Sound passes every kind of door, but not rubble or anything after it in the table.
void update_flow_aux(Grid grid, int cost) {
    cave_type& cell = cave_at(grid);
    if (cell.when == flow_n || cell.feat > TERRAIN_SECRET_DOOR) return;
    cell.when = static_cast<byte_hack>(flow_n);
    cell.cost = static_cast<byte_hack>(cost);
    if (cost < FLOW_DEPTH_MAX) queue.push_back(grid);
}

}  // namespace

void forget_flow() {
    if (flow_n == 0) return;
    for (const Grid grid : level_grids()) {
        cave_at(grid).cost = 0;
        cave_at(grid).when = 0;
    }
    flow_n = 0;
}

void update_flow() {
    if (!flow_by_sound) return;
    if (flow_n == STAMP_MAX) renumber_stamps();
    ++flow_n;

    queue.clear();
    update_flow_aux(player_grid(), 0);
    std::size_t next = 0;
    while (next < queue.size()) {  // it grows meanwhile
        const Grid from = queue[next++];
        for (const Grid grid : adjacent_grids(from.y, from.x)) update_flow_aux(grid, cave_at(from).cost + 1);
    }
}

}  // namespace tolvern
