// The layout of every record in a savefile, field by field. Each function takes a `SaveWriter` or a
// `SaveReader`, so the two cannot disagree. Order and widths are fixed for as long as savefiles exist.
#pragma once

#include <array>
#include <string>

#include "base/quark.hpp"
#include "base/random.hpp"
#include "model/artifact.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/magic.hpp"
#include "model/monster.hpp"
#include "model/object.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/quest.hpp"
#include "model/store.hpp"
#include "model/viewport.hpp"
#include "save/byte_stream.hpp"

namespace tolvern {

// `wr_savefile_new` stamps this version on its stream, so the version tests in the records below
// also decide what is written, and a reader of that file takes the same branches.
inline constexpr SaveVersion CURRENT_VERSION{VERSION_MAJOR, VERSION_MINOR, VERSION_PATCH};

// The versions that added something to the layout.
inline constexpr SaveVersion HAS_AUTOSAVE{2, 1, 0};
inline constexpr SaveVersion HAS_QUEST_RACES{2, 1, 1};
inline constexpr SaveVersion HAS_BRANDED{2, 1, 6};
inline constexpr SaveVersion HAS_PET_COUNT{2, 2, 0};

inline constexpr int SAVED_TEXT_SIZE = 128;  // messages, inscriptions and names are cut to fit this
// Stands where a slot number would, after the last carried item. The inventory has no count, so no
// real slot may have this number.
inline constexpr u16b END_OF_INVENTORY = 0xFFFF;
// The two bits share one byte per object kind: a kind that is both known and tried is stored as
// 0x03.
inline constexpr byte_hack KIND_AWARE = 0x01;
inline constexpr byte_hack KIND_TRIED = 0x02;

inline u32b sf_xtra = 0;
inline u32b sf_when = 0;   // the time of the last save
inline u16b sf_lives = 0;  // characters that were started from this file after a death
// Raised before the header is written, so a file counts its own save. It wraps from 65535 to 0.
inline u16b sf_saves = 0;

template <typename Stream>
void header_record(Stream& s) {
    s.fields(sf_xtra, sf_when, sf_lives, sf_saves);
    s.reserved(8);
}

// `wr_savefile_new` draws its random byte before this is written, so the stored state already lies
// behind that draw.
template <typename Stream>
void randomizer_record(Stream& s) {
    s.reserved(2);
    s.fields(Rand_place, Rand_state);
}

// The options that are not taken over as they stand, but bit by bit.
struct SavedOptions {
    u16b cheats = 0;
    std::array<u32b, OPTION_WORDS> option_flag{};
    std::array<u32b, OPTION_WORDS> option_mask{};
    std::array<u32b, WINDOW_WORDS> window_flag{};
    std::array<u32b, WINDOW_WORDS> window_mask{};
};

// Shares the `cheats` word with the bits of `saved_cheats`, so a new cheat needs a bit that is
// used in neither place.
inline constexpr u16b SAVED_WIZARD = 0x0002;

struct SavedCheat {
    // Points at the live option, so one table serves both to test the options and to set them.
    bool* option;
    u16b bit;
};

// The bits belong to the file format. With `cheat_peek` and `cheat_know` set, the word gets 0x0100
// | 0x1000 = 0x1100; moving a bit would switch on a different cheat when an older file is read.
inline constexpr SavedCheat saved_cheats[] = {
    {&cheat_peek, 0x0100}, {&cheat_hear, 0x0200}, {&cheat_room, 0x0400},
    {&cheat_xtra, 0x0800}, {&cheat_know, 0x1000}, {&cheat_live, 0x2000},
};

// When saving, `options` must be filled beforehand, as `wr_options` does. When loading, it
// receives raw words that the caller still has to apply, while the delay, the hitpoint warning and
// the autosave settings go straight into the live variables.
template <typename Stream>
void options_record(Stream& s, SavedOptions& options) {
    s.reserved(16);
    s.template field_as<byte_hack>(delay_factor);
    s.template field_as<byte_hack>(hitpoint_warn);
    s.fields(options.cheats);
    if (s.version() >= HAS_AUTOSAVE) s.fields(autosave_l, autosave_t, autosave_freq);
    s.fields(options.option_flag, options.option_mask, options.window_flag, options.window_mask);
}

// No race number is stored. Lore belongs to a race by its position in the list alone, so the order
// of the race table is part of the format.
template <typename Stream>
void lore_record(Stream& s, monster_race& r) {
    s.fields(r.r_sights, r.r_deaths, r.r_pkills, r.r_tkills);
    s.fields(r.r_wake, r.r_ignore, r.r_xtra1, r.r_xtra2, r.r_drop_gold, r.r_drop_item);
    s.fields(r.r_cast_inate, r.r_cast_spell, r.r_blows);
    s.fields(r.r_flags1, r.r_flags2, r.r_flags3, r.r_flags4, r.r_flags5, r.r_flags6, r.max_num);
    s.reserved(3);
}

// Files before 2.1.1 hold a level byte and 3 reserved bytes. Later ones hold the level, a 16-bit
// race and two counts of one byte, so the records differ in length and the version must be tested
// before anything after the level is read. For an old file the race and the counts keep the values
// they had.
template <typename Stream>
void quest_record(Stream& s, quest& q) {
    s.template field_as<byte_hack>(q.level);
    if (s.version() < HAS_QUEST_RACES) {
        s.reserved(3);
        return;
    }
    s.template field_as<u16b>(q.r_idx);
    s.template field_as<byte_hack>(q.cur_num);
    s.template field_as<byte_hack>(q.max_num);
}

template <typename Stream>
void artifact_record(Stream& s, artifact_type& artifact) {
    s.fields(artifact.cur_num);
    s.reserved(3);
}

// A quark is stored as its text, since its number means nothing in another run.
inline void quark_field(SaveWriter& s, u16b quark) {
    s.string(quark_str(quark));
}

// An empty text becomes quark 0 without a call to `quark_add`, so objects that have no note or
// name add nothing to the quark table.
inline void quark_field(SaveReader& s, u16b& quark) {
    std::string text;
    s.string(text, SAVED_TEXT_SIZE);
    quark = text.empty() ? 0 : quark_add(text);
}

// Carried items, store stock and the objects of a level share this layout, so a change here moves
// all three. For objects of a level, `held_m_idx` is the monster's number in the file, not its
// place in the pool.
template <typename Stream>
void item_record(Stream& s, object_type& o) {
    s.fields(o.k_idx, o.iy, o.ix, o.tval, o.sval, o.pval, o.discount, o.number, o.weight);
    s.fields(o.name1, o.name2, o.timeout, o.to_h, o.to_d, o.to_a, o.ac, o.dd, o.ds, o.ident, o.marked);
    if (s.version() >= HAS_BRANDED) s.fields(o.branded);
    s.fields(o.art_flags1, o.art_flags2, o.art_flags3, o.held_m_idx, o.xtra1, o.xtra2);
    quark_field(s, o.note);
    quark_field(s, o.art_name);
}

template <typename Stream>
void monster_record(Stream& s, monster_type& m) {
    s.fields(m.r_idx, m.fy, m.fx, m.hp, m.maxhp, m.csleep, m.mspeed, m.energy, m.stunned, m.confused,
             m.monfear);
    // The test is for inequality, so files of the first release alone lack this field; reading one
    // leaves `smart` as the caller set it up.
    if (s.version() != FIRST_RELEASE_VERSION) s.fields(m.smart);
    s.reserved(1);
}

// The stock follows, `stock_count` items of it.
template <typename Stream>
void store_record(Stream& s, store_type& shop, byte_hack& stock_count) {
    // The count travels in a variable of its own, so reading this record leaves the shop's
    // `stock_num` alone. The caller needs it to know how many item records to take.
    s.fields(shop.store_open, shop.insult_cur, shop.owner, stock_count, shop.good_buy, shop.bad_buy);
}

// Besides `p`, this fills globals such as the name, the seeds and the turn. `load_player` relies
// on two of them afterwards: `turn`, where 0 means a broken file, and `death`.
template <typename Stream>
void player_record(Stream& s, player_type& p) {
    s.string(player_name, 32);
    s.string(died_from, 80);
    // The number of lines is not stored, so resizing `history` would shift all the fields behind
    // it.
    for (std::string& line : history) s.string(line, HISTORY_LINE_LENGTH + 1);

    s.fields(p.prace, p.pclass, p.psex, p.realm1, p.realm2, p.wm_choice, p.hitdie, p.expfact);
    s.fields(p.age, p.ht, p.wt, p.stat_max, p.stat_cur);
    s.reserved(24);
    s.fields(p.au, p.max_exp, p.exp, p.exp_frac, p.lev, p.mhp, p.chp, p.chp_frac, p.msp, p.csp, p.csp_frac);
    s.fields(p.mpsyche, p.cpsyche, p.max_plv, p.max_dlv);
    // Older files have reserved space here, and reading them leaves `number_pets` as it was. The
    // space must still be skipped, or the fields behind it would be read from the wrong place.
    if (s.version() >= HAS_PET_COUNT) {
        s.fields(p.number_pets);
    } else {
        s.reserved(2);
    }
    s.reserved(6);
    s.fields(p.sc);
    s.reserved(4);
    s.fields(p.blind, p.paralyzed, p.confused, p.food);
    s.reserved(4);
    s.fields(p.energy, p.fast, p.slow, p.afraid, p.cut, p.stun, p.poisoned, p.image, p.protevil, p.invuln);
    s.fields(p.hero, p.shero, p.shield, p.blessed, p.tim_invis, p.word_recall, p.see_infra, p.tim_infra);
    s.fields(p.oppose_fire, p.oppose_cold, p.oppose_acid, p.oppose_elec, p.oppose_pois);
    // Files of the first release go straight on to `confusing`. The timers, the patron and the
    // mutations then keep the values they had before the load.
    if (s.version() != FIRST_RELEASE_VERSION) {
        s.fields(p.tim_esp, p.wraith_form, p.resist_magic, p.tim_sterile);
        s.fields(p.tim_xtra2, p.tim_xtra3, p.tim_xtra4, p.tim_xtra5, p.tim_xtra6, p.tim_xtra7, p.tim_xtra8);
        s.fields(p.chaos_patron, p.muta1, p.muta2, p.muta3, p.muta4);
    }
    s.fields(p.confusing, p.astral, p.was_astral, p.astral_start, p.searching, p.maximize, p.preserve);
    s.fields(number_of_thefts_on_level);
    s.reserved(60);
    // `death` has to be known before the end of the file is read, because `wr_game` writes no
    // level and no ghost for a dead character.
    s.fields(seed_flavor, seed_town, panic_save, total_winner, noscore, quick_start, death);
    s.template field_as<byte_hack>(feeling);
    s.fields(old_turn, turn);
}

template <typename Stream>
void spells_record(Stream& s) {
    s.fields(spell_learned1, spell_learned2, spell_worked1, spell_worked2, spell_forgotten1,
             spell_forgotten2);
    s.fields(spell_order);
}

template <typename Stream>
void pet_orders_record(Stream& s, player_type& p) {
    s.fields(p.pet_follow_distance, p.pet_open_doors, p.pet_pickup_items);
}

// The grids, the objects and the monsters follow.
template <typename Stream>
void level_record(Stream& s) {
    // The runs of the grid layers that follow have neither a total nor an end mark, so the size of
    // the level must come before them.
    s.fields(dun_level, num_repro, py, px, cur_hgt, cur_wid, max_panel_rows, max_panel_cols);
}

inline constexpr int GHOST_NAME_SIZE = 64;

template <typename Stream>
void ghost_record(Stream& s, std::string& name, monster_race& r) {
    s.string(name, GHOST_NAME_SIZE);
    s.fields(r.d_char, r.d_attr, r.level, r.rarity, r.hdice, r.hside, r.ac, r.sleep, r.aaf, r.speed);
    s.fields(r.mexp, r.extra, r.freq_inate, r.freq_spell);
    s.fields(r.flags1, r.flags2, r.flags3, r.flags4, r.flags5, r.flags6);
    // The blows have no count in the file; their number is fixed by the size of the `blow` array.
    for (monster_blow& blow : r.blow) s.fields(blow.method, blow.effect, blow.d_dice, blow.d_side);
}

}  // namespace tolvern
