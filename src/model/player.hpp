// The character: one record, read and written everywhere through `p_ptr`. Its primary fields are set by
// birth, commands and effects. Its derived fields are only ever rewritten as a whole, on a request made
// through the flag words (see model/player_requests.hpp).
#pragma once

#include <array>
#include <string>

#include "base/types.hpp"
#include "model/player_requests.hpp"

namespace tolvern {

enum { STAT_STR, STAT_INT, STAT_WIS, STAT_DEX, STAT_CON, STAT_CHR };
inline constexpr int STAT_COUNT = 6;

// Stats run from 3 to 18 and on through 18/01 to 18/100, where 18/xx is stored as 18 + xx.
inline constexpr int STAT_MIN = 3;
inline constexpr int STAT_PLAIN_MAX = 18;
inline constexpr int STAT_CUR_MAX = 118;

inline constexpr int PLAYER_LEVEL_MAX = 50;
inline constexpr int PLAYER_EXP_MAX = 99'999'999;
inline constexpr int SEARCHING_SPEED_PENALTY = 10;

// Each is the least `food` of its grade; below FOOD_WEAK the character faints.
inline constexpr int FOOD_WEAK = 500;
inline constexpr int FOOD_HUNGRY = 1000;
inline constexpr int FOOD_NORMAL = 2000;
inline constexpr int FOOD_FULL = 10000;
inline constexpr int FOOD_GORGED = 15000;
inline constexpr int FOOD_MAX = 20000;

// Each is the greatest `stun` of its grade; above STUN_HEAVY the character is knocked out.
inline constexpr int STUN_LIGHT = 50;
inline constexpr int STUN_HEAVY = 100;

// Each is the greatest `cut` of its grade; above CUT_DEEP_GASH the wound is mortal.
inline constexpr int CUT_SCRATCH = 10;
inline constexpr int CUT_LIGHT = 25;
inline constexpr int CUT_BAD = 50;
inline constexpr int CUT_NASTY = 100;
inline constexpr int CUT_SEVERE = 200;
inline constexpr int CUT_DEEP_GASH = 1000;

using StatArray = std::array<s16b, STAT_COUNT>;

struct player_type {
    // Birth
    byte_hack psex = 0;
    byte_hack prace = 0;
    byte_hack pclass = 0;
    byte_hack realm1 = 0;
    byte_hack realm2 = 0;
    byte_hack wm_choice = 0;  // the tval of a Weaponmaster's preferred weapons
    byte_hack hitdie = 0;
    u16b expfact = 0;            // percent
    bool_hack maximize = false;  // race and class adjust the stats in play, not once at birth
    bool_hack preserve = false;
    s16b age = 0;
    s16b ht = 0;
    s16b wt = 0;
    s16b sc = 0;  // social class

    // Progress and pools. The fractions are in 1/65536 of a point.
    s32b au = 0;
    s32b max_exp = 0;
    s32b exp = 0;
    u16b exp_frac = 0;
    s16b lev = 0;
    s16b mhp = 0;
    s16b chp = 0;
    u16b chp_frac = 0;
    s16b msp = 0;
    s16b csp = 0;
    u16b csp_frac = 0;
    s16b mpsyche = 0;
    s16b cpsyche = 0;  // may fall below zero
    s16b max_plv = 0;
    s16b max_dlv = 0;
    byte_hack number_pets = 0;

    // Natural stats; a stat is drained while its current value is below its maximum.
    StatArray stat_max{};
    StatArray stat_cur{};

    // Timed effects: turns left, 0 when off. Their setters are in rules/player/timed.hpp.
    s16b fast = 0;
    s16b slow = 0;
    s16b blind = 0;
    s16b paralyzed = 0;
    s16b confused = 0;
    s16b afraid = 0;
    s16b image = 0;  // hallucination
    s16b poisoned = 0;
    s16b cut = 0;
    s16b stun = 0;
    s16b protevil = 0;
    s16b invuln = 0;
    s16b hero = 0;
    s16b shero = 0;  // berserk
    s16b shield = 0;
    s16b blessed = 0;
    s16b tim_invis = 0;
    s16b tim_infra = 0;
    s16b oppose_acid = 0;
    s16b oppose_elec = 0;
    s16b oppose_fire = 0;
    s16b oppose_cold = 0;
    s16b oppose_pois = 0;
    s16b tim_esp = 0;
    s16b wraith_form = 0;
    s16b tim_sterile = 0;  // monsters cannot breed

    // Kept in the savefile only.
    s16b resist_magic = 0;
    s16b tim_xtra2 = 0;
    s16b tim_xtra3 = 0;
    s16b tim_xtra4 = 0;
    s16b tim_xtra5 = 0;
    s16b tim_xtra6 = 0;
    s16b tim_xtra7 = 0;
    s16b tim_xtra8 = 0;

    s16b chaos_patron = 0;
    u32b muta1 = 0;  // powers
    u32b muta2 = 0;  // random effects
    u32b muta3 = 0;  // passive modifiers
    u32b muta4 = 0;  // changes of the body

    s16b word_recall = 0;
    s16b energy = 0;
    s16b food = 0;
    byte_hack confusing = 0;  // the next melee hit confuses
    byte_hack searching = 0;
    s16b new_spells = 0;  // negative while more are known than allowed
    s16b old_spells = 0;

    // What the player was last told, so that only changes are announced.
    bool_hack old_cumber_armor = false;
    bool_hack old_cumber_glove = false;
    bool_hack old_heavy_wield = false;
    bool_hack old_heavy_shoot = false;
    bool_hack old_icky_wield = false;
    s16b old_lite = 0;

    // Pending requests
    u32b notice = 0;
    u32b update = 0;
    u32b redraw = 0;
    u32b window = 0;

    // Everything from here to `pspeed` is derived.
    bool_hack cumber_armor = false;
    bool_hack cumber_glove = false;
    bool_hack heavy_wield = false;
    bool_hack heavy_shoot = false;
    bool_hack icky_wield = false;  // the weapon does not suit the class
    s16b cur_lite = 0;

    StatArray stat_use{};  // `stat_cur` moved by `stat_add`
    StatArray stat_top{};  // `stat_max` moved by `stat_add`
    StatArray stat_add{};
    StatArray stat_ind{};  // `stat_use` as an index into the adj_ tables

    bool_hack immune_acid = false;
    bool_hack immune_elec = false;
    bool_hack immune_fire = false;
    bool_hack immune_cold = false;

    bool_hack resist_acid = false;
    bool_hack resist_elec = false;
    bool_hack resist_fire = false;
    bool_hack resist_cold = false;
    bool_hack resist_pois = false;
    bool_hack resist_conf = false;
    bool_hack resist_sound = false;
    bool_hack resist_lite = false;
    bool_hack resist_dark = false;
    bool_hack resist_chaos = false;
    bool_hack resist_disen = false;
    bool_hack resist_shard = false;
    bool_hack resist_nexus = false;
    bool_hack resist_blind = false;
    bool_hack resist_neth = false;
    bool_hack resist_fear = false;

    bool_hack reflect = false;
    bool_hack sh_fire = false;
    bool_hack sh_elec = false;
    bool_hack sh_spine = false;
    bool_hack anti_magic = false;
    bool_hack anti_tele = false;
    bool_hack devices = false;

    bool_hack sustain_str = false;
    bool_hack sustain_int = false;
    bool_hack sustain_wis = false;
    bool_hack sustain_dex = false;
    bool_hack sustain_con = false;
    bool_hack sustain_chr = false;

    bool_hack aggravate = false;
    bool_hack teleport = false;
    bool_hack exp_drain = false;
    bool_hack ffall = false;
    bool_hack lite = false;
    bool_hack free_act = false;
    bool_hack see_inv = false;
    bool_hack regenerate = false;
    bool_hack hold_life = false;
    bool_hack telepathy = false;
    bool_hack slow_digest = false;
    bool_hack bless_blade = false;
    bool_hack xtra_might = false;
    bool_hack impact = false;

    // The combat numbers as the player knows them, and as they are.
    s16b dis_to_h = 0;
    s16b dis_to_d = 0;
    s16b dis_to_a = 0;
    s16b dis_ac = 0;
    s16b to_h = 0;
    s16b to_d = 0;
    s16b to_a = 0;
    s16b ac = 0;

    s16b see_infra = 0;  // grids
    s16b skill_dis = 0;  // disarming
    s16b skill_dev = 0;  // magic devices
    s16b skill_sav = 0;  // saving throw
    s16b skill_stl = 0;  // stealth
    s16b skill_srh = 0;  // searching
    s16b skill_fos = 0;  // perception
    s16b skill_thn = 0;  // melee
    s16b skill_thb = 0;  // missiles
    s16b skill_tht = 0;  // throwing
    s16b skill_dig = 0;  // digging

    s16b num_blow = 0;
    s16b num_fire = 0;
    byte_hack tval_xtra = 0;
    byte_hack tval_ammo = 0;  // what the launcher fires, or 0
    s16b pspeed = 0;

    // Orders to the pets
    byte_hack pet_follow_distance = 0;
    byte_hack pet_open_doors = 0;
    byte_hack pet_pickup_items = 0;

    byte_hack astral = 0;  // on the astral plane now
    byte_hack was_astral = 0;
    byte_hack astral_start = 0;
};

// Values of `pet_follow_distance`.
inline constexpr int PET_CLOSE_DISTANCE = 1;
inline constexpr int PET_FOLLOW_DISTANCE = 6;
inline constexpr int PET_SEEK_DISTANCE = 255;

inline player_type p_body{};
inline constexpr player_type* p_ptr = &p_body;

// A field of the record, for tables: `p_ptr->*ability`.
using PlayerAbility = bool_hack player_type::*;
using PlayerNumber = s16b player_type::*;

// Worn items grow no curse until this game turn has passed.
inline s32b curse_turn = 0;

// The patron has given a reward since the last step of the world.
inline bool_hack multi_rew = false;

// The hit-die rolls summed up to each level; entry 0 is for level 1.
inline std::array<s16b, PLAYER_LEVEL_MAX> player_hp{};

// The character's background, as the sheet shows it.
inline constexpr int HISTORY_LINES = 4;
inline constexpr int HISTORY_LINE_LENGTH = 59;
inline std::array<std::string, HISTORY_LINES> history{};

}  // namespace tolvern
