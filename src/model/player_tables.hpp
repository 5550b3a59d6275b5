// The fixed tables that a character is made from: sexes, races, classes, realms, patrons and titles.
#pragma once

#include <array>
#include <string_view>

#include "base/types.hpp"
#include "model/player.hpp"

namespace tolvern {

enum { SEX_FEMALE, SEX_MALE };
inline constexpr int MAX_SEXES = 2;

enum {
    RACE_HUMAN,
    RACE_ELDREN,
    RACE_OAGER_UV,
    RACE_GNOME,
    RACE_DWARF,
    RACE_NHADRAGH,
    RACE_HALF_TROLL,
    RACE_GAMBOLT,
    RACE_HIGH_ELF,
    RACE_BARBARIAN,
    RACE_HALF_GIANT,
    RACE_SIDHI,
    RACE_KLACKON,
    RACE_KOBOLD,
    RACE_DRACONIAN,
    RACE_MINDFLAYER,
    RACE_GOLEM,
    RACE_VAMPIRE,
    RACE_HALFLING,
    RACE_BEASTMAN,
    RACE_YEEK,
    RACE_MELNIBONEAN,
    RACE_VADHAGH,
};
inline constexpr int MAX_RACES = 23;

enum {
    CLASS_WARRIOR,
    CLASS_MAGE,
    CLASS_PRIEST,
    CLASS_ROGUE,
    CLASS_RANGER,
    CLASS_PALADIN,
    CLASS_WARRIOR_MAGE,
    CLASS_CHAOS_WARRIOR,
    CLASS_MONK,
    CLASS_MINDCRAFTER,
    CLASS_HIGH_MAGE,
    CLASS_WEAPONMASTER,
    CLASS_ARCHER,
    CLASS_BEASTMASTER,
};
inline constexpr int MAX_CLASS = 14;

enum {
    REALM_NONE,
    REALM_LIFE,
    REALM_SORCERY,
    REALM_NATURE,
    REALM_CHAOS,
    REALM_DEATH,
    REALM_TRUMP,
    REALM_ARCANE,
};
inline constexpr int MAX_REALM = 7;

enum {
    PATRON_SLORTAR,
    PATRON_MABELRODE,
    PATRON_CHARDROS,
    PATRON_HIONHURN,
    PATRON_XIOMBARG,
    PATRON_PYARAY,
    PATRON_BALAAN,
    PATRON_ARIOCH,
    PATRON_EEQUOR,
    PATRON_NARJHAN,
    PATRON_BALO,
    PATRON_KHORNE,
    PATRON_SLAANESH,
    PATRON_NURGLE,
    PATRON_TZEENTCH,
    PATRON_KHAINE,
};
inline constexpr int MAX_PATRON = 16;

struct player_sex {
    std::string_view title{};
    std::string_view winner{};
};

struct player_race {
    std::string_view title{};
    StatArray r_adj{};

    // Base skills, named like the `skill_` fields of the player record.
    s16b r_dis = 0;
    s16b r_dev = 0;
    s16b r_sav = 0;
    s16b r_stl = 0;
    s16b r_srh = 0;
    s16b r_fos = 0;
    s16b r_thn = 0;
    s16b r_thb = 0;

    byte_hack r_mhp = 0;  // hit die
    byte_hack r_exp = 0;  // experience factor, percent
    byte_hack b_age = 0;  // base age
    byte_hack m_age = 0;  // its random range

    // Mean (b) and deviation (m) of height in inches and weight in pounds, for males and for females.
    byte_hack m_b_ht = 0;
    byte_hack m_m_ht = 0;
    byte_hack m_b_wt = 0;
    byte_hack m_m_wt = 0;
    byte_hack f_b_ht = 0;
    byte_hack f_m_ht = 0;
    byte_hack f_b_wt = 0;
    byte_hack f_m_wt = 0;

    byte_hack infra = 0;
    u16b choice = 0;  // bit c is set when class c is suggested for the race
};

struct player_class {
    std::string_view title{};
    StatArray c_adj{};

    // Base skills, and what ten levels add to each.
    s16b c_dis = 0;
    s16b c_dev = 0;
    s16b c_sav = 0;
    s16b c_stl = 0;
    s16b c_srh = 0;
    s16b c_fos = 0;
    s16b c_thn = 0;
    s16b c_thb = 0;
    s16b x_dis = 0;
    s16b x_dev = 0;
    s16b x_sav = 0;
    s16b x_stl = 0;
    s16b x_srh = 0;
    s16b x_fos = 0;
    s16b x_thn = 0;
    s16b x_thb = 0;

    // Added to the race's hit die and experience factor.
    s16b c_mhp = 0;
    s16b c_exp = 0;
};

extern const std::array<player_sex, MAX_SEXES> sex_info;
extern const std::array<player_race, MAX_RACES> race_info;
extern const std::array<player_class, MAX_CLASS> class_info;

// The character's rows of the three tables.
inline const player_sex* sp_ptr = sex_info.data();
inline const player_race* rp_ptr = race_info.data();
inline const player_class* cp_ptr = class_info.data();

// Each sets the field of the player record together with the pointers that follow it (for the class,
// `mp_ptr` too).
void set_player_sex(int sex);
void set_player_race(int race);
void set_player_class(int player_class);

constexpr byte_hack realm_bit(int realm) {
    return static_cast<byte_hack>(1 << (realm - 1));
}

// By class, the `realm_bit` of each realm it may choose.
extern const std::array<byte_hack, MAX_CLASS> realm_choices;

// By class, a title for every five levels.
inline constexpr int LEVELS_PER_TITLE = 5;
using ClassTitles = std::array<std::string_view, PLAYER_LEVEL_MAX / LEVELS_PER_TITLE>;
extern const std::array<ClassTitles, MAX_CLASS> player_title;

// Entry i is the experience that leads from level i + 1 to the next, before `expfact`.
extern const std::array<s32b, PLAYER_LEVEL_MAX> player_exp;

inline constexpr std::array<std::string_view, MAX_REALM + 2> realm_names{
    "no magic", "Life", "Sorcery", "Nature", "Chaos", "Death", "Trump", "Arcane", "unknown"};

inline constexpr std::array<std::string_view, MAX_PATRON> chaos_patrons{
    "Slortar", "Mabelrode", "Chardros", "Hionhurn", "Xiombarg", "Pyaray", "Balaan",   "Arioch",
    "Eequor",  "Narjhan",   "Balo",     "Khorne",   "Slaanesh", "Nurgle", "Tzeentch", "Khaine"};

inline constexpr std::array<std::string_view, STAT_COUNT> stat_names{
    "STR: ", "INT: ", "WIS: ", "DEX: ", "CON: ", "CHR: "};
inline constexpr std::array<std::string_view, STAT_COUNT> stat_names_reduced{
    "Str: ", "Int: ", "Wis: ", "Dex: ", "Con: ", "Chr: "};

}  // namespace tolvern
