/*
 * Holds what a character has by nature, from race, class, mutations and astral form, and turns it
 * into ability flags and numbers. Tables list the gifts by level and the lasting effects of
 * mutations. `innate_abilities` merges their flags, and `player_flags` adds marks for display on
 * top of that. `calc_mutations` applies the numeric side of the same mutation table to the
 * character's running totals, so a new row there reaches both.
 */
#include "rules/player/innate.hpp"

#include <span>

#include "model/mutations.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/player/bonuses.hpp"

namespace tolvern {
namespace {

// One owner may have several rows. They add up as levels are reached, and a gift is lost again if
// the level drops below its row.
struct Gift {
    int owner;  // a race or a class
    int level;
    ObjectFlags abilities;
};

// These are withheld from a Monk in heavy armour, unlike the race gifts.
constexpr Gift class_gifts[] = {
    {CLASS_WARRIOR, 30, {.flags2 = OBJ_F2_RES_FEAR}},
    {CLASS_WEAPONMASTER, 30, {.flags2 = OBJ_F2_RES_FEAR}},
    {CLASS_PALADIN, 35, {.flags2 = OBJ_F2_RES_FEAR}},
    {CLASS_ARCHER, 35, {.flags2 = OBJ_F2_RES_FEAR}},
    {CLASS_CHAOS_WARRIOR, 35, {.flags2 = OBJ_F2_RES_FEAR}},
    {CLASS_CHAOS_WARRIOR, 40, {.flags2 = OBJ_F2_RES_CHAOS}},
    {CLASS_MONK, 25, {.flags2 = OBJ_F2_FREE_ACT}},
    {CLASS_MINDCRAFTER, 10, {.flags2 = OBJ_F2_RES_FEAR}},
    {CLASS_MINDCRAFTER, 20, {.flags2 = OBJ_F2_SUST_WIS}},
    {CLASS_MINDCRAFTER, 30, {.flags2 = OBJ_F2_RES_CONF}},
    {CLASS_MINDCRAFTER, 40, {.flags3 = OBJ_F3_TELEPATHY}},
};

// Rows of level 1 hold from the start. A Draconian of level 12 matches the rows for 1, 5 and 10,
// and so has feather fall and resistance to fire and cold.
constexpr Gift race_gifts[] = {
    {RACE_ELDREN, 1, {.flags2 = OBJ_F2_SUST_CHR}},
    {RACE_OAGER_UV, 1, {.flags2 = OBJ_F2_SUST_CON, .flags3 = OBJ_F3_REGEN}},
    {RACE_GNOME, 1, {.flags2 = OBJ_F2_FREE_ACT}},
    {RACE_DWARF, 1, {.flags2 = OBJ_F2_RES_BLIND}},
    {RACE_NHADRAGH, 1, {.flags2 = OBJ_F2_SUST_CON}},
    {RACE_HALF_TROLL, 1, {.flags2 = OBJ_F2_SUST_STR}},
    {RACE_HALF_TROLL, 15, {.flags3 = OBJ_F3_REGEN | OBJ_F3_SLOW_DIGEST}},
    {RACE_GAMBOLT, 1, {.flags2 = OBJ_F2_SUST_DEX | OBJ_F2_SUST_CHR}},
    {RACE_HIGH_ELF, 1, {.flags2 = OBJ_F2_RES_LITE, .flags3 = OBJ_F3_SEE_INVIS}},
    {RACE_BARBARIAN, 1, {.flags2 = OBJ_F2_RES_FEAR}},
    {RACE_HALF_GIANT, 1, {.flags2 = OBJ_F2_SUST_STR}},
    {RACE_KLACKON, 1, {.flags2 = OBJ_F2_RES_CONF | OBJ_F2_RES_ACID}},
    {RACE_KOBOLD, 1, {.flags2 = OBJ_F2_RES_POIS}},
    {RACE_DRACONIAN, 1, {.flags3 = OBJ_F3_FEATHER}},
    {RACE_DRACONIAN, 5, {.flags2 = OBJ_F2_RES_FIRE}},
    {RACE_DRACONIAN, 10, {.flags2 = OBJ_F2_RES_COLD}},
    {RACE_DRACONIAN, 15, {.flags2 = OBJ_F2_RES_ACID}},
    {RACE_DRACONIAN, 20, {.flags2 = OBJ_F2_RES_ELEC}},
    {RACE_DRACONIAN, 25, {.flags2 = OBJ_F2_RES_LITE}},
    {RACE_DRACONIAN, 30, {.flags2 = OBJ_F2_RES_DARK}},
    {RACE_DRACONIAN, 35, {.flags2 = OBJ_F2_RES_POIS}},
    {RACE_MINDFLAYER, 1, {.flags2 = OBJ_F2_SUST_INT | OBJ_F2_SUST_WIS}},
    {RACE_MINDFLAYER, 15, {.flags3 = OBJ_F3_SEE_INVIS}},
    {RACE_MINDFLAYER, 30, {.flags3 = OBJ_F3_TELEPATHY}},
    {RACE_GOLEM, 1, {.flags2 = OBJ_F2_RES_FIRE | OBJ_F2_RES_POIS | OBJ_F2_RES_SHARDS}},
    {RACE_GOLEM, 1, {.flags3 = OBJ_F3_SLOW_DIGEST}},
    {RACE_VAMPIRE, 1, {.flags2 = OBJ_F2_RES_DARK | OBJ_F2_RES_NETHER | OBJ_F2_RES_COLD | OBJ_F2_RES_POIS}},
    {RACE_VAMPIRE, 1, {.flags2 = OBJ_F2_HOLD_LIFE, .flags3 = OBJ_F3_LITE}},
    {RACE_VAMPIRE, 10, {.flags3 = OBJ_F3_FEATHER}},
    {RACE_HALFLING, 1, {.flags2 = OBJ_F2_RES_NEXUS, .flags3 = OBJ_F3_SEE_INVIS}},
    {RACE_BEASTMAN, 1, {.flags2 = OBJ_F2_RES_CONF | OBJ_F2_RES_SOUND}},
    {RACE_VADHAGH, 1, {.flags2 = OBJ_F2_RES_CHAOS}},
};

// Shooting and movement apply these by race. Granted as abilities too, they would count twice.
constexpr Gift race_gifts_shown_only[] = {
    {RACE_HALF_GIANT, 1, {.flags3 = OBJ_F3_XTRA_MIGHT}},
    {RACE_HALFLING, 1, {.flags3 = OBJ_F3_WRAITH}},
};

// Granted on top of everything else for as long as `astral` is set.
constexpr u32b ASTRAL_ABILITIES = OBJ_F3_TELEPATHY | OBJ_F3_SEE_INVIS | OBJ_F3_LITE | OBJ_F3_SLOW_DIGEST;

// Fields left out of a row are zero, meaning no effect, so a row names just what its mutation
// changes. The flags feed `innate_abilities`, while the stats and other numbers feed
// `calc_mutations`.
struct PassiveMutation {
    Mutation mutation;
    StatArray stats{};
    int stealth = 0;
    int searching = 0;
    int digging = 0;
    int infravision = 0;
    int speed = 0;
    int armor = 0;
    u32b flags2 = 0;
    u32b flags3 = 0;
};

// The stats are in their usual order: STR, INT, WIS, DEX, CON, CHR.
constexpr PassiveMutation passive_mutations[] = {
    {.mutation = MUTA2_FLATULENCE, .stats = {0, 0, 0, 0, 0, -3}, .stealth = -3},
    {.mutation = MUTA2_BORE, .stats = {0, 0, 0, 0, 0, -4}},
    {.mutation = MUTA3_SUPERHUMAN_STRENGTH, .stats = {4, 0, 0, 0, 0, 0}},
    {.mutation = MUTA3_PUNY, .stats = {-4, 0, 0, 0, 0, 0}},
    {.mutation = MUTA3_EFFICIENT_BRAIN, .stats = {0, 4, 4, 0, 0, 0}},
    {.mutation = MUTA3_MORONIC, .stats = {0, -4, -4, 0, 0, 0}},
    {.mutation = MUTA3_EXTRA_HEART, .stats = {0, 0, 0, 0, 4, 0}, .speed = 2},
    {.mutation = MUTA3_FAT, .stats = {0, 0, 0, 0, 2, 0}, .speed = -2},
    {.mutation = MUTA3_THIN, .stats = {0, 0, 0, 0, -2, 0}, .speed = 2},
    {.mutation = MUTA3_ROTTING_FLESH, .stats = {0, 0, 0, 0, -2, -1}},
    {.mutation = MUTA3_FEATURELESS_FACE, .stats = {0, 0, 0, 0, 0, -1}},
    {.mutation = MUTA3_EXTRA_EYES, .stats = {0, 0, 0, 0, 0, -2}, .searching = 20},
    {.mutation = MUTA3_BLEND_IN, .stealth = 3},
    {.mutation = MUTA3_STRANGE_NOISE, .stealth = -3},
    {.mutation = MUTA3_INFRAVISION, .infravision = 3},
    {.mutation = MUTA3_GLOWING_EYES, .flags3 = OBJ_F3_SEE_INVIS},
    {.mutation = MUTA3_ELECTRICITY, .flags2 = OBJ_F2_RES_ELEC, .flags3 = OBJ_F3_SH_ELEC},
    {.mutation = MUTA3_FLAMES, .flags2 = OBJ_F2_RES_FIRE, .flags3 = OBJ_F3_SH_FIRE | OBJ_F3_LITE},
    {.mutation = MUTA3_LEATHERY_SKIN, .stats = {0, 0, 0, -1, 0, 0}, .armor = 8},
    {.mutation = MUTA3_SCALES, .armor = 12},
    {.mutation = MUTA3_ARMOR_PLATES, .stats = {0, 0, 0, -2, 0, 0}, .armor = 30},
    {.mutation = MUTA3_FUR, .flags2 = OBJ_F2_RES_COLD},
    {.mutation = MUTA3_REGENERATING, .flags3 = OBJ_F3_REGEN},
    {.mutation = MUTA3_TELEPATHIC, .flags3 = OBJ_F3_TELEPATHY},
    {.mutation = MUTA3_EXTRA_EYELID, .flags2 = OBJ_F2_RES_BLIND},
    {.mutation = MUTA3_SPINES, .flags3 = OBJ_F3_SPINES},
    {.mutation = MUTA3_LIMBER, .stats = {0, 0, 0, 3, 0, 0}},
    {.mutation = MUTA3_ACHING_JOINTS, .stats = {0, 0, 0, -3, 0, 0}},
    {.mutation = MUTA3_LAZY, .speed = -3, .armor = -10},
    {.mutation = MUTA3_GLOWING_BODY, .flags2 = OBJ_F2_RES_DARK | OBJ_F2_RES_LITE, .flags3 = OBJ_F3_LITE},
    {.mutation = MUTA4_PALM_MOUTHS, .stats = {0, 0, 0, -3, 0, 0}},
    {.mutation = MUTA4_WINGS, .flags3 = OBJ_F3_FEATHER},
    {.mutation = MUTA4_EAT_ROCK, .digging = 1600},
    {.mutation = MUTA4_WEEP_BLOOD, .searching = -15},
    {.mutation = MUTA4_ALBINO, .stats = {0, 0, 0, 0, -5, 0}},
    {.mutation = MUTA4_GILLS, .stats = {0, 0, 0, 0, 0, -1}},
    {.mutation = MUTA4_WARTS, .stats = {0, 0, 0, 0, 0, -3}},
};

// Race and class numbers are compared as plain integers, so `owner` must be of the kind that the
// table lists: a class number looked up among the race gifts would match some unrelated race.
// Flags are joined by OR, so an ability granted twice is the same as once.
ObjectFlags gifts_of(int owner, std::span<const Gift> gifts) {
    ObjectFlags flags;
    for (const Gift& gift : gifts) {
        if (gift.owner == owner && p_ptr->lev >= gift.level) flags = flags | gift.abilities;
    }
    return flags;
}

}  // namespace

ObjectFlags innate_abilities() {
    ObjectFlags flags = gifts_of(p_ptr->prace, race_gifts);
    // A Monk of level 25 loses free action on putting on heavy armour and regains it on taking it
    // off. For the other classes the test is false, so their gifts stand.
    if (!monk_heavy_armor()) flags = flags | gifts_of(p_ptr->pclass, class_gifts);
    if (p_ptr->pclass == CLASS_CHAOS_WARRIOR && p_ptr->chaos_patron == PATRON_ARIOCH) {
        flags.flags2 |= OBJ_F2_RES_FIRE;
    }

    // Rot undoes only the regeneration that the character was born with.
    if (has_mutation(MUTA3_ROTTING_FLESH)) flags.flags3 &= ~OBJ_F3_REGEN;
    // This must follow the rot above: a rotting character who also has MUTA3_REGENERATING keeps
    // regeneration, which the mask would strip if it came later.
    for (const PassiveMutation& passive : passive_mutations) {
        if (!has_mutation(passive.mutation)) continue;
        flags.flags2 |= passive.flags2;
        flags.flags3 |= passive.flags3;
    }

    if (p_ptr->astral) flags.flags3 |= ASTRAL_ABILITIES;
    return flags;
}

// Speed from race and class alone; that of mutations is added in `calc_mutations`. The division
// drops fractions, so nothing comes before level 10. A Klackon Monk of level 37 in light armour
// gets 3 + 3 = 6.
int innate_speed() {
    int speed = 0;
    if (p_ptr->pclass == CLASS_MONK && !monk_heavy_armor()) speed += p_ptr->lev / 10;
    if (p_ptr->prace == RACE_KLACKON) speed += p_ptr->lev / 10;
    if (p_ptr->prace == RACE_GAMBOLT) speed += 2;
    return speed;
}

// Extends the real abilities with marks for effects that are applied as numbers or by race
// elsewhere. Use `innate_abilities` when the flags are to have an effect, or the gifts that are
// only shown would count twice.
ObjectFlags player_flags() {
    ObjectFlags flags = innate_abilities() | gifts_of(p_ptr->prace, race_gifts_shown_only);
    // Astral form sets the speed mark by itself, since `innate_speed` does not include it.
    if (innate_speed() != 0 || p_ptr->astral) flags.flags1 |= OBJ_F1_SPEED;
    for (const PassiveMutation& passive : passive_mutations) {
        if (!has_mutation(passive.mutation)) continue;
        // Penalties are marked as well as bonuses. Each mutation is tested by itself, so
        // MUTA3_EXTRA_HEART and MUTA3_FAT show the speed mark although their +2 and -2 cancel out.
        if (passive.stealth != 0) flags.flags1 |= OBJ_F1_STEALTH;
        if (passive.digging != 0) flags.flags1 |= OBJ_F1_TUNNEL;
        if (passive.speed != 0) flags.flags1 |= OBJ_F1_SPEED;
    }
    return flags;
}

// Adds to totals that are already there, so it must run once per rebuild, after those fields have
// been reset; a second run would double the effects. What is added to the charisma modifier before
// this call is lost under MUTA3_ILLUSION, and what is added afterwards is kept.
void calc_mutations() {
    for (const PassiveMutation& passive : passive_mutations) {
        if (!has_mutation(passive.mutation)) continue;
        for (int stat = 0; stat < STAT_COUNT; ++stat) p_ptr->stat_add[stat] += passive.stats[stat];
        p_ptr->skill_stl += passive.stealth;
        p_ptr->skill_srh += passive.searching;
        p_ptr->skill_dig += passive.digging;
        p_ptr->see_infra += passive.infravision;
        p_ptr->pspeed += passive.speed;
        // A row without armour passes 0 and changes nothing, while MUTA3_LAZY passes -10 and so
        // lowers the armour.
        add_known_bonus({.to_a = passive.armor});
    }
    // Doubles what `skill_fos` holds at this moment, so whatever is added to it later is not
    // doubled.
    if (has_mutation(MUTA3_EXTRA_EYES)) p_ptr->skill_fos *= 2;
    // The bonus grows by 1 every five levels: at level 27 it is 5 + 10 = 15. It stands outside the
    // table because the rows hold fixed numbers.
    if (has_mutation(MUTA3_EYE_STALKS)) add_known_bonus({.to_h = p_ptr->lev / 5 + 10});

    // The illusion hides whatever race, class and mutation have done to the character's looks.
    if (has_mutation(MUTA3_ILLUSION)) p_ptr->stat_add[STAT_CHR] = 0;
}

// Sums the table rows for one stat, which must be from 0 to STAT_COUNT - 1, and changes nothing in
// the character. For constitution, MUTA3_EXTRA_HEART, MUTA3_FAT and MUTA4_ALBINO together give 4 +
// 2 - 5 = 1.
int mutation_stat_modifier(int stat) {
    int points = 0;
    for (const PassiveMutation& passive : passive_mutations) {
        if (has_mutation(passive.mutation)) points += passive.stats[stat];
    }
    return points;
}

}  // namespace tolvern
