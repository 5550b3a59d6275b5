/*
 * Gathers the state of the game into one stream, section by section, through the shared record
 * layouts. `wr_savefile_new` updates the save counters, opens the stream and has `wr_game` fill
 * it. Most lists go out behind a 16-bit count, while the inventory ends with a marker and the
 * grids are packed as runs. The sections carry no names, so their order is the format, and a
 * reader has to take them in the same order.
 */
#include "save/writer.hpp"

#include <algorithm>
#include <ctime>
#include <vector>

#include "model/inventory.hpp"
#include "model/object_list.hpp"
#include "save/records.hpp"
#include "term/message_log.hpp"

namespace tolvern {
namespace {

// The length of a run is stored in one byte, so longer runs are split.
constexpr int LONGEST_RUN = 255;

void wr_count(SaveWriter& out, std::size_t count) {
    out.field_as<u16b>(count);
}

// A stack that was just used up keeps its record until the player has been told so.
bool is_worth_saving(const object_type& object) {
    return object.k_idx != 0 && object.number > 0;
}

void wr_options(SaveWriter& out) {
    for (const option_type& option : option_info) {
        // An entry without a variable has nothing to copy, so its bit in `option_flag` is left
        // alone.
        if (!option.o_var) continue;
        u32b& word = option_flag[option.o_set];
        word = *option.o_var ? word | option.mask() : word & ~option.mask();
    }
    SavedOptions options{0, option_flag, option_mask, window_flag, window_mask};
    if (wizard) options.cheats |= SAVED_WIZARD;
    for (const auto [option, bit] : saved_cheats) {
        if (*option) options.cheats |= bit;
    }
    options_record(out, options);
}

void wr_messages(SaveWriter& out) {
    const int count = compress_savefile ? std::min(message_num(), COMPRESSED_MESSAGE_COUNT) : message_num();
    wr_count(out, count);
    // Age 0 is the newest message. Three messages go out as ages 2, 1, 0, so adding them in file
    // order rebuilds the log.
    for (int age = count - 1; age >= 0; age--) out.string(message_str(age));
}

void wr_knowledge(SaveWriter& out) {
    wr_count(out, r_info.size());
    for (monster_race& race : r_info) lore_record(out, race);

    wr_count(out, k_info.size());
    for (const object_kind& kind : k_info)
        out.field_as<byte_hack>((kind.aware ? KIND_AWARE : 0) | (kind.tried ? KIND_TRIED : 0));

    wr_count(out, quests_in_use().size());
    for (quest& slot : quests_in_use()) quest_record(out, slot);

    wr_count(out, a_info.size());
    for (artifact_type& artifact : a_info) artifact_record(out, artifact);
}

void wr_inventory(SaveWriter& out) {
    for (object_type& object : carried_items()) {
        if (!is_worth_saving(object)) continue;
        // Empty slots are left out, so each item needs its slot number in front.
        out.field_as<u16b>(slot_of(object));
        item_record(out, object);
    }
    out.fields(END_OF_INVENTORY);
}

void wr_stores(SaveWriter& out) {
    wr_count(out, store.size());
    for (store_type& shop : store) {
        byte_hack stock_count = shop.stock_num;
        store_record(out, shop, stock_count);
        for (object_type& object : stock_of(shop)) item_record(out, object);
    }
}

// One byte of every grid, in reading order, as pairs of a count and a value.
void wr_grid_layer(SaveWriter& out, byte_hack cave_type::*layer) {
    byte_hack count = 0;
    byte_hack value = 0;
    for (const Grid grid : level_grids()) {
        // The first run starts as 0 grids of value 0. A layer of 300 grids of value 7 therefore
        // becomes the pairs 0 7-less, namely (0, 0), then (255, 7) and (45, 7), so a reader must
        // accept a run of length 0.
        if (const byte_hack next = cave_at(grid).*layer; next != value || count == LONGEST_RUN) {
            out.fields(count, value);
            value = next;
            count = 0;
        }
        count++;
    }
    if (count > 0) out.fields(count, value);
}

// In the file the pools have no holes, so a carried object names its monster by another number.
void wr_pools(SaveWriter& out) {
    // Entries start at 0, so an object that no monster carries keeps 0. With live monsters at 2
    // and 5, these become 1 and 2, and an object held by 5 is stored with 2.
    std::array<s16b, MAX_M_IDX> stored_index{};
    s16b next_index = 1;
    for (const monster_type& monster : live_monsters()) stored_index[monster_index(monster)] = next_index++;

    // These are copies, so the new monster numbers reach the file but not the objects in play.
    std::vector<object_type> objects;
    std::ranges::copy_if(live_objects(), std::back_inserter(objects), is_worth_saving);
    // The count includes the unused number 0: four objects are stored as 5. `next_index` below is
    // already one too high in the same way.
    wr_count(out, objects.size() + 1);
    for (object_type& object : objects) {
        object.held_m_idx = stored_index[object.held_m_idx];
        item_record(out, object);
    }

    wr_count(out, next_index);
    for (monster_type& monster : live_monsters()) monster_record(out, monster);
}

void wr_dungeon(SaveWriter& out) {
    level_record(out);
    wr_grid_layer(out, &cave_type::info);
    wr_grid_layer(out, &cave_type::feat);
    wr_pools(out);
}

// No ghost is ever made, but the format has a place for one.
void wr_ghost(SaveWriter& out) {
    std::string name = "Broken Ghost";
    monster_race nobody;
    ghost_record(out, name, nobody);
}

}  // namespace

void wr_game(SaveWriter& out) {
    header_record(out);
    randomizer_record(out);
    wr_options(out);
    wr_messages(out);
    wr_knowledge(out);
    player_record(out, *p_ptr);
    wr_count(out, player_hp.size());
    out.fields(player_hp);
    spells_record(out);
    wr_inventory(out);
    wr_stores(out);
    pet_orders_record(out, *p_ptr);
    // `player_record` has already stored `death`, so a reader knows that the file stops here.
    if (death) return;
    wr_dungeon(out);
    wr_ghost(out);
}

std::string wr_savefile_new() {
    sf_xtra = 0;
    sf_when = static_cast<u32b>(std::time(nullptr));
    sf_saves++;
    // The random byte must be drawn before `wr_game` stores the generator, or the loaded game
    // would draw it again.
    SaveWriter out{CURRENT_VERSION, static_cast<byte_hack>(Rand_div(256))};
    wr_game(out);
    return out.finish();
}

}  // namespace tolvern
