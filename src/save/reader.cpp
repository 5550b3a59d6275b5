/*
 * Rebuilds the game's state from a savefile's bytes, one section after another in the fixed order
 * of the format. Most sections pass through a shared record function that fills the globals,
 * followed here by range checks and by repairs for older files or changed data tables. Any fault
 * is thrown as `BadSavefile` and ends in `rd_savefile_new`, which shows the reason and returns an
 * error. As values are stored while reading goes on, a file refused midway leaves the globals
 * partly overwritten.
 */
#include "save/reader.hpp"

#include <algorithm>

#include "base/format.hpp"
#include "model/chest.hpp"
#include "model/ego_item.hpp"
#include "model/inventory.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "model/player_tables.hpp"
#include "rules/display/quest_prompt.hpp"
#include "rules/dungeon/quests.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/pool.hpp"
#include "rules/player/patron.hpp"
#include "save/records.hpp"
#include "term/message_log.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

// The most quests accepted from files older than `HAS_QUEST_RACES`.
constexpr int OLD_QUEST_COUNT = 4;
constexpr int MAX_SETTING = 9;
constexpr int HIGHEST_STAT = STAT_PLAIN_MAX + 220;

// The progress lines run down the screen and start again at the top.
void note(std::string_view text) {
    constexpr int FIRST_ROW = 2;
    static int row = FIRST_ROW;
    prt(text, row, 0);
    if (++row == TERM_HEIGHT) row = FIRST_ROW;
    Term_fresh();
}

void note_loaded(std::string_view text) {
    if (arg_fiddle) note(text);
}

// Reads one block; a fault in it is named by its own line, if it has one, and then by `summary`.
void rd_block(SaveReader& in, void (*read)(SaveReader&), std::string_view summary) {
    try {
        read(in);
    } catch (const BadSavefile& fault) {
        // Shown here because the fault thrown next carries only the summary, which
        // `rd_savefile_new` prints.
        if (!fault.reason.empty()) note(fault.reason);
        throw BadSavefile{std::string{summary}};
    }
}

int rd_count(SaveReader& in, int limit, std::string_view complaint) {
    const int count = in.read<u16b>();
    // A count equal to the limit is allowed; the complaint is a format string that receives the
    // count.
    if (count > limit) throw BadSavefile{format(complaint, count)};
    return count;
}

template <typename Table>
auto rd_counted(SaveReader& in, Table& table, std::string_view complaint) {
    // Gives the part of the table that the file covers. A file with fewer entries is accepted, and
    // the entries after them keep what they had.
    return std::span{table}.first(rd_count(in, static_cast<int>(table.size()), complaint));
}

// The sitting

void rd_randomizer(SaveReader& in) {
    randomizer_record(in);
    require_range(Rand_place, 0, RAND_TABLE_SIZE - 1);
    if (Rand_state == decltype(Rand_state){}) throw BadSavefile{};  // it would draw 0 for ever
    Rand_quick = false;
}

// A bit is taken over only when both the file and this program know what it means.
void take_bits(u32b& word, u32b stored, u32b known) {
    // With `word` 1100, `stored` 0011 and `known` 0110 in binary, the outer bits stay 1 and 0 and
    // the middle ones come from the file: 1010.
    word = (word & ~known) | (stored & known);
}

void rd_options(SaveReader& in) {
    // Set before the record is read, so that whichever of these it does not fill ends up off.
    autosave_l = autosave_t = false;
    autosave_freq = 0;
    SavedOptions stored;
    options_record(in, stored);
    require_range(delay_factor, 0, MAX_SETTING);
    require_range(hitpoint_warn, 0, MAX_SETTING);

    // The file can switch wizard mode on but not off, whereas each cheat option below is set
    // either way.
    if (stored.cheats & SAVED_WIZARD) wizard = true;
    for (const auto [option, bit] : saved_cheats) *option = (stored.cheats & bit) != 0;
    for (int i = 0; i < OPTION_WORDS; i++)
        take_bits(option_flag[i], stored.option_flag[i], stored.option_mask[i] & option_mask[i]);
    for (int i = 0; i < WINDOW_WORDS; i++)
        take_bits(window_flag[i], stored.window_flag[i], stored.window_mask[i] & window_mask[i]);
}

void rd_messages(SaveReader& in) {
    std::string text;
    // The count is read once, in the loop's initialiser; each text is added in the order of the
    // file.
    for (int left = in.read<u16b>(); left > 0; left--) {
        in.string(text, SAVED_TEXT_SIZE);
        message_add(text);
    }
}

// What the player knows

void rd_lore(SaveReader& in) {
    for (monster_race& race : rd_counted(in, r_info, "Too many (%u) monster races!")) {
        lore_record(in, race);
        // Drops remembered flags that the race no longer has: a memory of 0110 against actual
        // flags of 0011 leaves 0010.
        race.r_flags1 &= race.flags1;
        race.r_flags2 &= race.flags2;
        race.r_flags3 &= race.flags3;
        race.r_flags4 &= race.flags4;
        race.r_flags5 &= race.flags5;
        race.r_flags6 &= race.flags6;
    }
}

void rd_object_memory(SaveReader& in) {
    for (object_kind& kind : rd_counted(in, k_info, "Too many (%u) object kinds!")) {
        const auto memory = in.read<byte_hack>();
        kind.aware = (memory & KIND_AWARE) != 0;
        kind.tried = (memory & KIND_TRIED) != 0;
    }
}

void rd_quests(SaveReader& in) {
    MAX_Q_IDX =
        rd_count(in, in.version() < HAS_QUEST_RACES ? OLD_QUEST_COUNT : Q_LIST_SIZE, "Too many (%u) quests!");
    for (quest& slot : quests_in_use()) {
        quest_record(in, slot);
        // Race 0 passes, because a quest without a race is dealt with below.
        require_range(slot.r_idx, 0, MAX_R_IDX - 1);
    }
    // Old files have quests without races.
    if (q_list[1].r_idx == 0) {
        // Quest 1 stands for the whole list: if it has no race, all quests are set up and chosen
        // anew.
        initialise_quests();
        choose_extra_quests();
    }
}

// The character

void check_player(const player_type& p) {
    // These numbers pick entries in the game's tables, so the check must come before `rd_extra`
    // sets sex, race and class from them.
    require_range(p.psex, 0, MAX_SEXES - 1);
    require_range(p.prace, 0, MAX_RACES - 1);
    require_range(p.pclass, 0, MAX_CLASS - 1);
    require_range(p.realm1, REALM_NONE, MAX_REALM);
    require_range(p.realm2, REALM_NONE, MAX_REALM);
    require_range(p.chaos_patron, 0, MAX_PATRON - 1);
    require_range(p.lev, 1, PLAYER_LEVEL_MAX);
    require_range(p.max_plv, 1, PLAYER_LEVEL_MAX);
    require_range(p.max_dlv, 0, DUN_LEVEL_MAX);
    for (int stat = 0; stat < STAT_COUNT; stat++) {
        require_range(p.stat_max[stat], STAT_MIN, HIGHEST_STAT);
        require_range(p.stat_cur[stat], STAT_MIN, HIGHEST_STAT);
    }
    require_range(feeling, FEELING_NONE, FEELING_BORING);
    if (p.mhp <= 0 || p.hitdie < 2 || p.expfact == 0 || turn < 0 || old_turn < 0) throw BadSavefile{};
}

void rd_extra(SaveReader& in) {
    // Starts from a blank player, so nothing of an earlier character shows through where the
    // record sets no value.
    player_type& p = *p_ptr = {};
    player_record(in, p);
    // The repairs come before the check, which would refuse a negative `max_dlv`. A character at
    // level 20 with a stored maximum of 18 gets a maximum of 20.
    p.max_plv = std::max(p.max_plv, p.lev);
    if (p.max_dlv < 0) p.max_dlv = 1;
    // Covers files stamped with the base format too, since `SaveReader` has already turned that
    // version into this one.
    if (in.version() == FIRST_RELEASE_VERSION) p.chaos_patron = get_chaos_patron();
    check_player(p);
    set_player_sex(p.psex);
    set_player_race(p.prace);
    set_player_class(p.pclass);
}

void rd_spells(SaveReader& in) {
    spells_record(in);
    for (const int spell : spell_order) {
        if (spell == SPELL_ORDER_EMPTY) continue;
        require_range(spell, 0, 2 * SPELLS_PER_REALM - 1);
        // The lower half of the spell numbers belongs to the first realm and the upper half to the
        // second. Starting the range at `REALM_LIFE` rules out a learned spell whose realm is
        // `REALM_NONE`.
        require_range(spell < SPELLS_PER_REALM ? p_ptr->realm1 : p_ptr->realm2, REALM_LIFE, MAX_REALM);
    }
}

// Objects

bool wearable_p(const object_type& object) {
    // Decides in `repair_item` whether an item may keep its own bonuses and its artifact or ego
    // identity.
    return is_weapon(object.tval) || is_armor(object.tval) || is_jewel(object.tval) ||
           object.tval == TVAL_LITE;
}

// The data files may have changed since the save, so an item takes its base figures from them anew.
void repair_item(object_type& object) {
    // Kept because the dice are overwritten below and some items need theirs back.
    const object_type stored = object;
    const auto take_base_of = [&](const auto& record) {
        object.ac = record.ac;
        object.dd = record.dd;
        object.ds = record.ds;
        object.weight = record.weight;
    };

    const object_kind& kind = kind_of(object);
    object.tval = kind.tval;
    object.sval = kind.sval;
    take_base_of(kind);
    if (kind.cost <= 0) object.ident |= IDENT_BROKEN;
    // Other items take their bonuses from the kind as well and can be neither artifact nor ego
    // item. Their `pval` stays as stored.
    if (!wearable_p(object)) {
        object.to_h = kind.to_h;
        object.to_d = kind.to_d;
        object.to_a = kind.to_a;
        object.name1 = object.name2 = 0;
        return;
    }

    // A table entry without a name is an unused one, so an item that refers to it becomes an
    // ordinary item.
    if (a_info[object.name1].name == 0) object.name1 = 0;
    if (e_info[object.name2].name == 0) object.name2 = 0;
    if (object.name1 != 0) {
        const artifact_type& artifact = a_info[object.name1];
        // Replaces the figures just taken from the kind, so this must follow them. The bonuses to
        // hit, damage and armour stay as stored.
        take_base_of(artifact);
        object.pval = artifact.pval;
        if (artifact.cost == 0) object.ident |= IDENT_BROKEN;
    }
    if (object.name2 != 0 && e_info[object.name2].cost == 0) object.ident |= IDENT_BROKEN;
    // The dice of these items may differ from their kind's. A stored 3d5 survives a kind of 2d5,
    // while armour class and weight still come from the kind.
    if (object.name2 != 0 || object.art_name != 0) {
        object.dd = stored.dd;
        object.ds = stored.ds;
    }
}

object_type rd_item(SaveReader& in) {
    constexpr int LAST_TRAP_SET = chest_traps.size() - 1;
    object_type object;
    item_record(in, object);
    // Checked before `repair_item`, which uses the numbers to look up table entries.
    require_range(object.k_idx, 1, MAX_K_IDX - 1);
    require_range(object.name2, 0, MAX_E_IDX - 1);
    require_range(object.held_m_idx, 0, MAX_M_IDX - 1);
    repair_item(object);
    // Waits for `repair_item`, which may change `tval`. Either sign is accepted, as long as the
    // size stays within the trap table.
    if (object.tval == TVAL_CHEST) require_range(object.pval, -LAST_TRAP_SET, LAST_TRAP_SET);
    return object;
}

// The pack is filled from its first slot, whatever slots were stored, and may reach into the overflow.
void rd_inventory(SaveReader& in) {
    total_weight = inven_cnt = equip_cnt = 0;
    // The list has no count; it runs until the end marker is read in place of a slot.
    for (int slot = in.read<u16b>(); slot != END_OF_INVENTORY; slot = in.read<u16b>()) {
        const object_type object = rd_item(in);
        if (slot >= INVEN_WIELD) {
            // An equipment slot is kept as stored, so a number past the end or a slot filled twice
            // makes the file invalid.
            if (slot >= INVEN_TOTAL || inventory[slot].k_idx != 0) throw BadSavefile{};
            inventory[slot] = object;
            equip_cnt++;
        } else {
            // When `inven_cnt` equals `INVEN_PACK`, one more item still goes in, at the overflow
            // slot; the next one is refused.
            if (inven_cnt > INVEN_PACK) throw BadSavefile{"Too many items in the inventory!"};
            inventory[inven_cnt++] = object;
        }
        total_weight += stack_weight(object);
    }
}

void rd_store(SaveReader& in, store_type& shop) {
    byte_hack stock_count = 0;
    store_record(in, shop, stock_count);
    require_range(shop.owner, 0, STORE_OWNERS - 1);
    for (int i = 0; i < stock_count; i++) {
        const object_type object = rd_item(in);
        // Items beyond the shop's capacity are dropped, but must still be read, or the next field
        // would start in the middle of the stock.
        if (shop.stock_num < shop.stock_size) shop.stock[shop.stock_num++] = object;
    }
}

// The level

void check_level_shape() {
    // The size is checked before the panel limits are computed from it, so the subtractions below
    // cannot go negative.
    require_range(dun_level, 0, DUN_LEVEL_MAX);
    require_range(cur_hgt, PANEL_HGT, CAVE_HGT);
    require_range(cur_wid, PANEL_WID, CAVE_WID);
    require_range(max_panel_rows, 0, (cur_hgt - PANEL_HGT) / PANEL_ROW_STEP);
    require_range(max_panel_cols, 0, (cur_wid - PANEL_WID) / PANEL_COL_STEP);
    if (!in_bounds(py, px)) throw BadSavefile{};
}

// Each layer is stored as runs of a count and a value: (3, 7) and (2, 0) fill five grids with 7 7
// 7 0 0. A run may continue from one row to the next, and pairs with a count of 0 are skipped.
void rd_grid_layer(SaveReader& in, byte_hack cave_type::*layer) {
    byte_hack count = 0;
    byte_hack value = 0;
    for (const Grid grid : level_grids()) {
        while (count == 0) in.fields(count, value);
        cave_at(grid).*layer = value;
        count--;
    }
}

void check_terrain() {
    for (const auto [y, x] : level_grids()) {
        const int feat = cave[y][x].feat;
        // Grids that are not `in_bounds` must be permanent walls, so the level is closed all
        // round.
        if (feat >= MAX_F_IDX || !(in_bounds(y, x) || is_permanent_wall(feat))) throw BadSavefile{};
    }
}

void rd_objects(SaveReader& in) {
    const int count = rd_count(in, MAX_O_IDX, "Too many (%d) object entries!");
    // The count includes entry 0, which is not stored: a count of 4 means objects 1 to 3.
    for (int i = 1; i < count; i++) {
        const int o_idx = o_pop();
        // Each object must get back the index it was saved under, which holds only if the pool
        // hands out indices in order from 1.
        if (o_idx != i) throw BadSavefile{format("Object allocation error (%d <> %d)", i, o_idx)};
        object_type& object = o_list[i] = rd_item(in);
        // A carried object lies on no grid, so its coordinates are not checked.
        if (object.held_m_idx == 0 && !on_level(object.iy, object.ix)) throw BadSavefile{};
        s16b& head =
            object.held_m_idx != 0 ? m_list[object.held_m_idx].hold_o_idx : cave[object.iy][object.ix].o_idx;
        // Puts the object at the front of its pile or of its monster's load. If objects 1 and 2
        // share a grid, the chain reads 2, then 1.
        object.next_o_idx = std::exchange(head, o_idx);
    }
}

// Each slot already has the objects that its monster carries.
void rd_monsters(SaveReader& in) {
    const int count = rd_count(in, MAX_M_IDX, "Too many (%d) monster entries!");
    for (int i = 1; i < count; i++) {
        const int m_idx = m_pop();
        // The objects were read first and refer to their carriers by index, so each monster must
        // land in its old slot. Filling the slot must leave `hold_o_idx` alone, or the carried
        // objects would be lost.
        if (m_idx != i) throw BadSavefile{format("Monster allocation error (%d <> %d)", i, m_idx)};
        monster_type& monster = m_list[i];
        monster_record(in, monster);
        require_range(monster.r_idx, 1, MAX_R_IDX - 1);
        if (monster.maxhp <= 0 || !in_bounds(monster.fy, monster.fx)) throw BadSavefile{};
        cave[monster.fy][monster.fx].m_idx = m_idx;
        // The number alive is counted up here, one for each monster read.
        race_of(monster).cur_num++;
    }
    // `rd_item` could compare the carrier only with the size of the table; now that the monsters
    // are in place, it must be below `m_max`.
    for (const object_type& object : live_objects()) require_range(object.held_m_idx, 0, m_max - 1);
}

void rd_dungeon(SaveReader& in) {
    // The shape is checked before any grid is filled, and the terrain before objects and monsters
    // are put on it.
    level_record(in);
    check_level_shape();
    rd_grid_layer(in, &cave_type::info);
    rd_grid_layer(in, &cave_type::feat);
    check_terrain();
    rd_objects(in);
    rd_monsters(in);
    mark_quest_race();
    // Set last, so a level that fails to load is not marked as ready.
    character_dungeon = true;
}

void rd_ghost(SaveReader& in) {
    monster_race& ghost = r_info[GHOST_R_IDX];
    std::string name;
    ghost_record(in, name, ghost);
    for (const monster_blow& blow : ghost.blow) {
        require_range(blow.method, 0, MAX_BLOW_METHODS - 1);
        require_range(blow.effect, 0, MAX_BLOW_EFFECTS - 1);
    }
    // The table keeps room for any name.
    name.resize(GHOST_NAME_SIZE);
    // Other names are found by their offset in this text, so the replacement must have exactly the
    // old length. A shorter name was padded with NULs above.
    r_name.replace(ghost.name, name.size(), name);
    ghost.x_attr = ghost.d_attr;
    ghost.x_char = ghost.d_char;
}

// The file has no section labels: moving a call here would make every later one read the wrong
// bytes.
void rd_savefile_new_aux(SaveReader& in) {
    header_record(in);
    rd_randomizer(in);
    note_loaded("Loaded Randomizer Info");
    rd_options(in);
    note_loaded("Loaded Option Flags");
    rd_messages(in);
    note_loaded("Loaded Messages");
    rd_lore(in);
    note_loaded("Loaded Monster Memory");
    rd_object_memory(in);
    note_loaded("Loaded Object Memory");
    rd_quests(in);
    note_loaded("Loaded Quests");
    for (artifact_type& artifact : rd_counted(in, a_info, "Too many (%u) artifacts!"))
        artifact_record(in, artifact);
    note_loaded("Loaded Artifacts");
    rd_extra(in);
    note_loaded("Loaded extra information");

    for (s16b& hit_points : rd_counted(in, player_hp, "Too many (%u) hitpoint entries!"))
        in.fields(hit_points);
    // Needs the realms that `rd_extra` has just read, and must follow it.
    rd_spells(in);
    rd_block(in, rd_inventory, "Unable to read inventory");
    // Too many shops end the load without a message, since the complaint is empty.
    for (store_type& shop : rd_counted(in, store, "")) rd_store(in, shop);
    pet_orders_record(in, *p_ptr);

    // A dead character's file has neither level nor ghost; the sums follow the pet orders
    // directly.
    if (!death) {
        note("Restoring Dungeon...");
        rd_block(in, rd_dungeon, "Error reading dungeon data");
        rd_ghost(in);
    }
    // The sums can be compared only after everything before them has been read, by which time the
    // state is already replaced.
    in.finish();
    r_info[GHOST_R_IDX].max_num = 0;
}

}  // namespace

errr rd_savefile_new(std::string_view bytes) {
    // Shows the base format's number, not the version found in the file, which has not been read
    // yet.
    const auto [major, minor, patch] = BASE_FORMAT_VERSION;
    note(format("Loading a %d.%d.%d savefile...", major, minor, patch));
    try {
        // Inside the `try`, because a file shorter than the header already throws here.
        SaveReader in{bytes};
        rd_savefile_new_aux(in);
        return 0;
    } catch (const BadSavefile& fault) {
        if (!fault.reason.empty()) note(fault.reason);
        return -1;
    }
}

}  // namespace tolvern
