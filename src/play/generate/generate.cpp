#include "play/generate/generate.hpp"

#include <algorithm>
#include <string_view>

#include "base/quit.hpp"
#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/viewport.hpp"
#include "play/generate/layout.hpp"
#include "play/generate/placing.hpp"
#include "play/generate/town.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/dungeon/quests.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/pool.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// After so many attempts a dull level is kept.
constexpr int SCUM_ATTEMPTS_MAX = 100;

// So many unusable levels in a row are no bad luck: the data files cannot make one.
constexpr int FAULTY_LEVELS_MAX = 100;

// A level made sooner than this after the last one gives no feeling.
constexpr int FEELING_DELAY = 1000;

// Levels are measured in screens, and the panel moves by half a screen.
void set_level_size(int screens) {
    cur_hgt = static_cast<s16b>(screens * PANEL_HGT);
    cur_wid = static_cast<s16b>(screens * PANEL_WID);
    max_panel_rows = max_panel_cols = static_cast<s16b>(2 * (screens - 1));
    panel_row = max_panel_rows;
    panel_col = max_panel_cols;
}

void clear_level() {
    o_max = m_max = 1;
    for (auto& row : cave) row.fill({});
    py = px = 0;
    panel_row_min = panel_row_max = panel_col_min = panel_col_max = 0;
    monster_level = object_level = dun_level;
    good_item_flag = false;
    rating = 0;
}

Layout build_level() {
    if (dun_level == 0) {
        set_level_size(1);
        town_gen();
        return Layout::Built;
    }
    if (small_levels) builder_note("A small dungeon level.");
    set_level_size(small_levels ? 2 : 3);
    return normal_cave_gen();
}

// Why the level cannot be played; empty when it can.
std::string_view fault_of(Layout layout) {
    if (m_max >= MAX_M_IDX) return "too many monsters";
    if (o_max >= MAX_O_IDX) return "too many objects";
    if (layout == Layout::NoPlaceForPlayer) return "could not place player";
    if (layout == Layout::NoPlaceForQuest) return "could not place quest monster";
    return {};
}

int level_feeling() {
    if (dun_level == 0 || turn - old_turn < FEELING_DELAY) return FEELING_NONE;
    if (good_item_flag && !p_ptr->preserve) return FEELING_SPECIAL;
    // One step on the scale for every ten points of rating begun.
    return std::clamp<int>(FEELING_BORING - (rating + 9) / 10, FEELING_DEATH, FEELING_BORING);
}

bool is_dull() {
    struct Expectation {
        int depth;
        int dullest;
    };
    static constexpr Expectation expectations[] = {
        {0, FEELING_REASONABLY_SAFE}, {5, FEELING_DONT_LIKE},     {10, FEELING_LUCK_TURNING},
        {20, FEELING_NERVOUS},        {40, FEELING_VERY_NERVOUS},
    };
    return std::ranges::any_of(expectations, [](const Expectation& expected) {
        return dun_level >= expected.depth && feeling > expected.dullest;
    });
}

void build_acceptable_level() {
    int faulty_levels = 0;
    for (int attempt = 0;; ++attempt) {
        clear_level();
        std::string_view why = fault_of(build_level());
        feeling = static_cast<s16b>(level_feeling());

        const bool dull = auto_scum && attempt < SCUM_ATTEMPTS_MAX && is_dull();
        if (why.empty() && !dull) return;
        if (!why.empty() && ++faulty_levels == FAULTY_LEVELS_MAX) {
            quit_fmt("Cannot generate level %d (%s).", dun_level, why);
        }

        if (dull && (cheat_room || cheat_hear || cheat_peek || cheat_xtra)) why = "boring level";
        if (!why.empty()) msg_format("Generation restarted (%s)", why);
        wipe_o_list();
        wipe_m_list();
    }
}

}  // namespace

void generate_cave() {
    character_dungeon = false;
    mark_quest_race();
    build_acceptable_level();
    character_dungeon = true;

    old_turn = turn;
    number_of_thefts_on_level = 0;
    p_ptr->number_pets = 0;
    if (p_ptr->astral) {
        msg_print("You sense the living rock beneath your feet.");
        wiz_lite();
    }
    p_ptr->energy = FULL_TURN;
}

}  // namespace tolvern
