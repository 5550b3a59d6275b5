/*
 * Copies the default symbol and colour of each record over the current ones.
 */
#include "rules/display/visuals.hpp"

#include "data/preferences.hpp"
#include "model/game_state.hpp"
#include "model/monster_race.hpp"
#include "model/object_kind.hpp"
#include "model/terrain.hpp"

namespace tolvern {
namespace {

template <typename Table>
void restore_default_looks(Table& records) {
    for (auto& record : records) {
        record.x_attr = record.d_attr;
        record.x_char = record.d_char;
    }
}

}  // namespace

void reset_visuals() {
    restore_default_looks(f_info);
    restore_default_looks(k_info);
    restore_default_looks(r_info);
    // Must come last, since the copying above would undo what the file sets.
    process_pref_file(use_graphics ? "graf.prf" : "font.prf");
}

}  // namespace tolvern
