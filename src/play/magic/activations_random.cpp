// The activations of random artifacts.
#include "base/random.hpp"
#include "model/activation.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "play/magic/activation_tables.hpp"
#include "rules/combat/melee.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/chaos.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/enchant.hpp"
#include "rules/effect/genocide.hpp"
#include "rules/effect/identify.hpp"
#include "rules/effect/lighting.hpp"
#include "rules/effect/remedies.hpp"
#include "rules/effect/servants.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/effect/underfoot.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Adds the level to the damage: 180 + 30 = 210 at level 30, with a radius of 2. The sum has to be
// made here, when the rocket is fired. The table below is built once, so a row written as
// ball_of(PT_ROCKET, 180 + p_ptr->lev, 2) would read the level at that moment and keep it from
// then on. The row wraps this function in announced, which supplies the words about the launch.
void launch_rocket(int dir) {
    fire_ball(PT_ROCKET, dir, 180 + p_ptr->lev, 2);
}

// The message hangs on the result of banish_evil, so the player reads of a banishment only when
// that call returns true. The row therefore names this function directly: announced takes a text
// and an effect but no condition.
void drive_off_evil() {
    if (banish_evil(100)) msg_print("The power of the artifact banishes evil!");
}

// A condition that the table's lambdas hand uncalled to conjure_elemental and conjure_demon, so it
// must keep its form of no arguments and a bool result. It involves no chance: it holds at
// PLAYER_LEVEL_MAX and fails one level below.
bool is_at_highest_level() {
    return p_ptr->lev == PLAYER_LEVEL_MAX;
}

// Plays the part for conjure_undead that is_at_highest_level plays for the other two conjurings,
// but with a roll in it. Two calls in a row can give different answers, so code that needs one
// answer has to call it once and keep the result.
bool dead_rise_together() {
    // The level is tested first and && stops there when it fails, so at level 24 the answer is
    // false and no die is rolled. From level 25 on it is true one time in three.
    return p_ptr->lev >= 25 && one_in(3);
}

// The names in braces are setters of timed conditions, passed as functions for cure to work
// through. The hit points are a separate call because cure is given no amount.
void take_heart() {
    cure({set_blind, set_afraid});
    // A flat 30, with neither dice nor level in it. The row's text quotes the same number, so the
    // two have to change together.
    hp_player(30);
}

// Joins two remedies because a row holds a single effect. The table also uses restore_level alone,
// for the row that restores life levels, so a change to that function reaches both activations.
void restore_stats_and_level() {
    restore_all_stats();
    restore_level();
}

// Makes an effect instead of healing at once. The calls with 700 and 1000 run while the table is
// built and each returns a lambda; heal is reached only when the activation is used. Both rows
// share the list of conditions given here, so adding one to it changes both.
MagicEffect healing_of(int amount) {
    // The amount has to be captured by copy. The parameter is gone once healing_of returns, and a
    // reference to it would dangle by the time the lambda runs.
    return [=] { heal(amount, {set_blind, set_confused, set_stun, set_poisoned, set_cut, set_image}); };
}

// Lengthens both timers and does not start them afresh, since the turns still left are part of
// each sum. With 20 turns of shero left the new value lies between 20 + 50 + 1 = 71 and 20 + 50 +
// 50 = 120; from nothing it lies between 51 and 100.
void bless_with_rage() {
    set_shero(p_ptr->shero + 50 + randint1(50));
    // Rolls again and does not reuse the first result, so the two states can end at different
    // times: one may gain 55 turns and the other 90.
    set_blessed(p_ptr->blessed + 50 + randint1(50));
}

// The duration grows with the level and is added to what is left of wraith_form. At level 31 the
// half is 15, which gives 15 + 1 = 16 to 15 + 15 = 30 further turns.
void become_wraith() {
    // Halved once and used twice, as the fixed part and as the sides of the die, so that both are
    // rounded down alike.
    const int half_level = p_ptr->lev / 2;
    set_shadow(p_ptr->wraith_form + half_level + randint1(half_level));
}

// A function of its own because the row needs two effects in one; the row for light without the
// map gets by with light_by.
void map_and_light() {
    map_area();
    // The dice are thrown inside the function, so each use has its own result. Thrown among the
    // arguments of a table row, they would fall once, while the table is built, and give the same
    // damage ever after.
    lite_area(damroll(2, 15), 3);
}

// Runs its three steps with no check between them. Detection and probing come before
// identify_fully, so they are done whatever comes of the identification. The table also offers
// detect_all and identify_fully in rows of their own, and a change to either is felt there too.
void learn_everything() {
    detect_all();
    probing();
    identify_fully();
}

// clang-format off
const Activation activations[] = {
    {ACTIVATION_SUNLIGHT, "beam of sunlight every 10 turns",
     "", announced("A line of sunlight appears.", lite_line), {10}},
    {ACTIVATION_MAGIC_MISSILE, "magic missile (3d6) every 2 turns",
     "It glows extremely brightly...", bolt_of(PT_MISSILE, 3, 6), {2}},
    {ACTIVATION_STINKING_CLOUD, "stinking cloud (18), rad. 3, every 4+d4 turns",
     "It throbs deep green...", ball_of(PT_POIS, 18, 3), {4, 4}},
    {ACTIVATION_LIGHTNING_BOLT, "lightning bolt (6d8) every 6+d6 turns",
     "It is covered in sparks...", bolt_of(PT_ELEC, 6, 8), {6, 6}},
    {ACTIVATION_ACID_BOLT, "acid bolt (8d8) every 5+d5 turns",
     "It is covered in acid...", bolt_of(PT_ACID, 8, 8), {5, 5}},
    {ACTIVATION_FROST_BOLT, "frost bolt (9d8) every 7+d7 turns",
     "It is covered in frost...", bolt_of(PT_COLD, 9, 8), {7, 7}},
    {ACTIVATION_FIRE_BOLT, "fire bolt (14d8) every 8+d8 turns",
     "It is covered in fire...", bolt_of(PT_FIRE, 14, 8), {8, 8}},
    {ACTIVATION_COLD_BALL_72, "ball of cold (72) every 400 turns",
     "It is covered in frost...", ball_of(PT_COLD, 72, 2), {400}},
    {ACTIVATION_FIRE_BALL_108, "ball of fire (108) every 400 turns",
     "It glows an intense red...", ball_of(PT_FIRE, 108, 2), {400}},
    {ACTIVATION_DRAIN_LIFE_150, "drain life (150) every 100+d100 turns",
     "It glows black...", [](int dir) { return spent_if(drain_life(dir, 150)); }, {100, 100}},
    {ACTIVATION_COLD_BALL_150, "ball of cold (150) every 300 turns",
     "It glows an intense blue...", ball_of(PT_COLD, 150, 2), {300}},
    {ACTIVATION_LIGHTNING_BALL_150, "ball of lightning (150) every 500 turns",
     "It crackles with electricity...", ball_of(PT_ELEC, 150, 3), {500}},
    {ACTIVATION_DRAIN_LIFE_180, "drain life (180) every 400 turns",
     "It glows black...", life_drain_of(180), {400}},
    {ACTIVATION_VAMPIRIC_DRAIN_75, "vampiric drain (3*75) every 400 turns",
     "", vampiric_drain_of(75), {400}},
    {ACTIVATION_ARROWS, "arrows (225) every 90+d90 turns",
     "It grows magical spikes...", [](int dir) { fire_bolt(PT_ARROW, dir, 225); }, {90, 90}},
    {ACTIVATION_FIRE_BALL_180, "fire ball (180) every 225+d225 turns",
     "It glows deep red...", ball_of(PT_FIRE, 180, 3), {225, 225}},
    {ACTIVATION_COLD_BALL_300, "ball of cold (300) every 325+d325 turns",
     "It glows bright white...", ball_of(PT_COLD, 300, 3), {325, 325}},
    {ACTIVATION_LIGHTNING_BALL_375, "ball of lightning (375) every 425+d425 turns",
     "It glows deep blue...", ball_of(PT_ELEC, 375, 3), {425, 425}},
    {ACTIVATION_WHIRLWIND_ATTACK, "whirlwind attack every 250 turns",
     "", whirlwind_attack, {250}},
    {ACTIVATION_VAMPIRIC_DRAIN_150, "vampiric drain (3*150) every 400 turns",
     "", vampiric_drain_of(150), {400}},
    {ACTIVATION_CALL_CHAOS, "call chaos every 350 turns",
     "It glows in scintillating colours...", call_chaos, {350}},
    {ACTIVATION_ROCKET, "launch rocket (180+level) every 400 turns",
     "", announced("You launch a rocket!", launch_rocket), {400}},
    {ACTIVATION_DISPEL_EVIL, "dispel evil (400) every 300+d300 turns",
     "It floods the area with goodness...", [] { dispel_evil(400); }, {300, 300}},
    {ACTIVATION_ELEMENTAL_BREATH, "elemental breath (450) every 500 turns",
     "", announced("You breathe the elements.", ball_of(PT_MISSILE, 450, 4)), {400}},
    {ACTIVATION_DISPEL_GOOD, "dispel good (400) every 300+d300 turns",
     "It floods the area with evil...", [] { dispel_good(400); }, {300, 300}},
    {ACTIVATION_MANA_BALL, UNDEFINED_ACTIVATION,
     "", announced("It glows bright white...", ball_of(PT_MANA, 1000, 3)), {500}},
    {ACTIVATION_CONFUSE_MONSTER, "confuse monster every 15 turns",
     "It glows in scintillating colours...", [](int dir) { confuse_monster(dir, 20); }, {15}},
    {ACTIVATION_SLEEP, "sleep nearby monsters every 55 turns",
     "It glows deep blue...", sleep_monsters_touch, {55}},
    {ACTIVATION_EARTHQUAKE, "earthquake (rad 10) every 50 turns",
     "", shake_surroundings, {50}},
    {ACTIVATION_TERROR, "terror every 3 * (level+10) turns",
     "", spread_terror, {.least = 30, .per_level = 3}},
    {ACTIVATION_TELEPORT_AWAY, "teleport away every 200 turns",
     "", [](int dir) { fire_beam(PT_TELEPORT_AWAY, dir, p_ptr->lev); }, {200}},
    {ACTIVATION_BANISH_EVIL, "banish evil every 250+d250 turns",
     "", drive_off_evil, {251, 250}},
    {ACTIVATION_GENOCIDE, "genocide every 500 turns",
     "It glows deep blue...", commit_genocide, {500}},
    {ACTIVATION_MASS_GENOCIDE, "mass genocide every 1000 turns",
     "It lets out a long, shrill note...", commit_mass_genocide, {1000}},
    {ACTIVATION_CHARM_ANIMAL, "charm animal every 300 turns",
     "", [](int dir) { charm_animal(dir, p_ptr->lev); }, {300}},
    {ACTIVATION_ENSLAVE_UNDEAD, "enslave undead every 333 turns",
     "", [](int dir) { control_one_undead(dir, p_ptr->lev); }, {333}},
    {ACTIVATION_CHARM_MONSTER, "charm monster every 400 turns",
     "", [](int dir) { charm_monster(dir, p_ptr->lev); }, {400}},
    {ACTIVATION_ANIMAL_FRIENDSHIP, "animal friendship every 500 turns",
     "", [] { charm_animals(2 * p_ptr->lev); }, {500}},
    {ACTIVATION_MASS_CHARM, "mass charm every 750 turns",
     "", [] { charm_monsters(2 * p_ptr->lev); }, {750}},
    {ACTIVATION_SUMMON_ANIMAL, "summon animal every 200+d300 turns",
     "", [] { summon_specific_friendly(py, px, p_ptr->lev, SUMMON_NATURE_ANIMAL, true); }, {201, 300}},
    {ACTIVATION_SUMMON_PHANTASMAL_SERVANT, "summon phantasmal servant every 200+d200 turns",
     "You summon a phantasmal servant.",
     [] { summon_specific_friendly(py, px, dun_level, SUMMON_PHANTOM, true); }, {201, 200}},
    {ACTIVATION_SUMMON_ELEMENTAL, "summon elemental every 750 turns",
     "", [] { conjure_elemental(is_at_highest_level); }, {750}},
    {ACTIVATION_SUMMON_DEMON, "summon demon every 666+d333 turns",
     "", [] { conjure_demon(is_at_highest_level); }, {667, 333}},
    {ACTIVATION_SUMMON_UNDEAD, "summon undead every 666+d333 turns",
     "", [] { conjure_undead(dead_rise_together); }, {667, 333}},
    {ACTIVATION_REMOVE_FEAR_HEAL_30, "remove fear & heal 30 hp every 10 turns",
     "", take_heart, {10}},
    {ACTIVATION_HEAL_4D8, "heal 4d8 & wounds every 3+d3 turns",
     "It radiates deep purple...", [] { heal_medium_wounds(damroll(4, 8)); }, {3, 3}},
    {ACTIVATION_REMOVE_FEAR_CURE_POISON, "remove fear and cure poison every 5 turns",
     "It glows deep blue...", cure_fear_and_poison, {5}},
    {ACTIVATION_RESTORE_LIFE_LEVELS, "restore life levels every 450 turns",
     "It glows a deep red...", restore_level, {450}},
    {ACTIVATION_RESTORE_STATS_LIFE_LEVELS, "restore stats and life levels every 750 turns",
     "It glows a deep green...", restore_stats_and_level, {750}},
    {ACTIVATION_HEAL_700, "heal 700 hit points every 250 turns",
     "It glows deep blue...", announced("You feel a warm tingling inside...", healing_of(700)), {250}},
    {ACTIVATION_HEAL_1000, "heal 1000 hit points every 888 turns",
     "It glows a bright white...", announced("You feel much better...", healing_of(1000)), {888}},
    {ACTIVATION_ESP, "temporary ESP (dur 25+d30) every 200 turns",
     "", [] { set_tim_esp(p_ptr->tim_esp + 25 + randint1(30)); }, {200}},
    {ACTIVATION_HEROISM_BERSERK, "heroism and berserk (dur 50+d50) every 100+d100 turns",
     "", bless_with_rage, {101, 100}},
    {ACTIVATION_PROTECT_EVIL, "protect evil (dur level*3 + d25) every 225+d225 turns",
     "It lets out a shrill wail...", protect_from_evil, {225, 225}},
    {ACTIVATION_RESIST_ELEMENTS, "resist elements (dur 40+d40) every 200 turns",
     "It glows many colours...", [] { resist_elements(40, 40); }, {200}},
    {ACTIVATION_SPEED_20, "speed (dur 20+d20) every 250 turns",
     "It glows bright green...", haste_by(20, 20), {250}},
    {ACTIVATION_SPEED_75, "speed (dur 75+d75) every 200+d200 turns",
     "It glows brightly...", haste_by(75, 75), {200, 200}},
    {ACTIVATION_WRAITH_FORM, "wraith form (level/2 + d(level/2)) every 1000 turns",
     "", become_wraith, {1000}},
    {ACTIVATION_INVULNERABILITY, "invulnerability (dur 5+d5) every 1000 turns",
     "", [] { set_invuln(p_ptr->invuln + 5 + randint1(5)); }, {1000}},
    {ACTIVATION_LIGHT_AREA, "light area (dam 3d15) every 10+d10 turns",
     "It wells with clear light...", light_by(3, 15, 3), {10, 10}},
    {ACTIVATION_LIGHT_MAP_AREA, "light (dam 3d15) & map area every 50+d50 turns",
     "It shines brightly...", map_and_light, {50, 50}},
    {ACTIVATION_DETECTION, "detection every 55+d55 turns",
     "It glows bright white...", announced("An image forms in your mind...", detect_all), {55, 55}},
    {ACTIVATION_DETECTION_PROBING_IDENTIFY, "detection, probing and identify true every 1000 turns",
     "It glows brightly...", learn_everything, {1000}},
    {ACTIVATION_IDENTIFY_TRUE, "identify true every 750 turns",
     "It glows yellow...", identify_fully, {750}},
    {ACTIVATION_IDENTIFY_SPELL, "identify spell every 10 turns",
     "", identify_one_item, {10}},
    {ACTIVATION_EXPLOSIVE_RUNE, "explosive rune every 200 turns",
     "It glows bright red...", explosive_rune, {200}},
    {ACTIVATION_RUNE_OF_PROTECTION, "rune of protection every 400 turns",
     "It glows light blue...", warding_glyph, {400}},
    {ACTIVATION_SATISFY_HUNGER, "satisfy hunger every 200 turns",
     "", satisfy_hunger, {200}},
    {ACTIVATION_DESTROY_DOORS, "destroy doors every 10 turns",
     "It glows bright red...", destroy_doors_touch, {10}},
    {ACTIVATION_STONE_TO_MUD, "stone to mud every 5 turns",
     "It pulsates...", wall_to_mud, {5}},
    {ACTIVATION_RECHARGING, "recharging every 70 turns",
     "", [] { recharge(60); }, {70}},
    {ACTIVATION_ALCHEMY, "alchemy every 500 turns",
     "It glows bright yellow...", alchemy, {500}},
    {ACTIVATION_DIMENSION_DOOR, "dimension door every 100 turns",
     "", [] { return spent_if(dimension_door()); }, {100}},
    {ACTIVATION_TELEPORT, "teleport (range 100) every 45 turns",
     "It twists space around you...", teleport_by(100), {45}},
    {ACTIVATION_WORD_OF_RECALL, "word of recall every 200 turns",
     "It glows soft white...", word_of_recall, {200}},
};
// clang-format on

}  // namespace

// Hands out the whole table without copying it. The span owns nothing and points into the array,
// which lives as long as the program, and callers cannot alter the rows through it. The array
// takes its length from its rows, so a new row needs no count adjusted.
std::span<const Activation> random_artifact_activations() {
    // The last braces of a row hold its waiting time: {10} is fixed, {4, 4} goes with the text
    // 4+d4, and per_level adds turns for each level. Terror, with 30 and 3 per level, waits 30 + 3
    // * 20 = 90 turns at level 20, which is the 3 * (level+10) of its text.
    return activations;
}

}  // namespace tolvern
