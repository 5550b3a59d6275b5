// The activations of the fixed artifacts, by their numbers in "artifact.txt".
#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/player.hpp"
#include "play/magic/activation_tables.hpp"
#include "rules/combat/melee.hpp"
#include "rules/dungeon/level_change.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/enchant.hpp"
#include "rules/effect/genocide.hpp"
#include "rules/effect/lighting.hpp"
#include "rules/effect/remedies.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/effect/underfoot.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"

namespace tolvern {
namespace {

// Maps first, then lights with the same 3, 15 and 3 that the phial's row uses. The 3d15 are rolled
// at each use, for 3 to 45.
void map_and_light() {
    map_area();
    lite_area(damroll(3, 15), 3);
}

// A gamble: one use in ten goes wrong, and the early return then withholds all the boons below.
void claim_birthright() {
    if (percent_chance(10)) {
        msg_print("You are not the rightful wearer!  Madness grips your mind...");
        // Added to the time still left: with 40 turns to go, the new count is 141 to 240.
        set_image(p_ptr->image + 100 + randint1(100));
        return;
    }
    charm_monsters(4 * p_ptr->lev);
    set_shero(p_ptr->shero + 50 + randint1(50));
    // The list names the setters of the conditions to be lifted along with the healing. set_image
    // is among them, so a lucky use also deals with what an unlucky one began.
    heal(300, {set_afraid, set_confused, set_stun, set_image});
    set_fast(20 + randint1(20));
}

// The worst outcome of ring_of_power. It strikes each stat in turn and then takes a quarter of the
// current experience.
void suffer_malignant_aura() {
    msg_print("You are surrounded by a malignant aura.");
    for (int stat = 0; stat < STAT_COUNT; stat++) dec_stat(stat, 50, true);
    p_ptr->exp -= p_ptr->exp / 4;
    p_ptr->max_exp -= p_ptr->exp / 4;
    // Both experience fields were written directly, so this has to come last, once they hold their
    // new values.
    check_experience();
}

// Takes a direction, so the player aims before the outcome is known, though the first two outcomes
// make no use of it.
void ring_of_power(int dir) {
    // The roll is 0 to 9, and each test takes what the one before left: 2 in 10 for the malignant
    // aura, 1 for the dispelling, 3 for the ball and 4 for the bolt.
    const int roll = Rand_div(10);
    if (roll < 2) {
        suffer_malignant_aura();
    } else if (roll < 3) {
        msg_print("You are surrounded by a powerful aura.");
        dispel_monsters(1000);
    } else if (roll < 6) {
        fire_ball(PT_MANA, dir, 450, 3);
    } else {
        fire_bolt(PT_MANA, dir, 375);
    }
}

void star_ball() {
    // The directions are the first eight entries of ddd, so this takes none from the player. Each
    // ball is fired with the full 400.
    for (int i = 0; i < 8; i++) fire_ball(PT_ELEC, ddd[i], 400, 3);
}

// Shared by breathe_and_rage and rage_in_haste, so a change here alters two artifacts. Fear is set
// to 0 outright, while rage and blessing are extended: 10 turns of blessing left become 61 to 110.
void enter_blessed_rage() {
    set_afraid(0);
    set_shero(p_ptr->shero + 50 + randint1(50));
    hp_player(30);
    set_blessed(p_ptr->blessed + 50 + randint1(50));
}

// Prints its own messages and has an empty one in its row, because a row's message comes before
// the aiming. Here the breath is announced once the direction is known, and the armour's glow
// follows the ball.
void breathe_and_rage(int dir) {
    msg_print("You breathe the elements.");
    fire_ball(PT_MISSILE, dir, 800, 4);
    msg_print("Your armor glows many colours...");
    enter_blessed_rage();
    resist_elements(50, 50);
}

void rage_in_haste() {
    haste_self(20, 20);
    enter_blessed_rage();
}

// Its row wraps it in announced, which adds a second message to the one that run_activation
// prints. heal_king is used the same way.
void heal_wearer() {
    heal(1000, {set_stun, set_blind, set_confused, set_poisoned, set_image, set_cut});
}

// Lifts the same six conditions as heal_wearer, listed in another order, but with 700 points in
// place of 1000.
void heal_king() {
    heal(700, {set_blind, set_confused, set_poisoned, set_image, set_stun, set_cut});
}

// Conditions go first, then three protections are lengthened by 26 to 50 turns, each with its own
// roll, and the 500 points come last. Unlike the two healers above, it also deals with slowness
// and leaves set_image out.
void heal_and_arm() {
    cure({set_poisoned, set_cut, set_stun, set_confused, set_blind, set_slow});
    set_hero(p_ptr->hero + 25 + randint1(25));
    set_shield(p_ptr->shield + 25 + randint1(25));
    set_blessed(p_ptr->blessed + 25 + randint1(25));
    hp_player(500);
}

void dress_wounds() {
    hp_player(damroll(6, 8));
    staunch_cuts();
}

// The count is the number of attempts. No result is looked at, so a summoning that brings nothing
// does not stop the rest. All are made at the player's grid and with the depth of the current
// level.
void summon_allies(SummonType type, int count) {
    for (int i = 0; i < count; i++) summon_specific_friendly(py, px, dun_level, type, true);
}

// Binds type and count for a table row; place and depth are still read when the artifact is used.
MagicEffect allies_of(SummonType type, int count) {
    return [=] { summon_allies(type, count); };
}

void draw_forth_undead() {
    // Turning comes before the summoning, so that it works on the monsters already there and not
    // on the arrivals.
    turn_monsters(4 * p_ptr->lev);
    // Deeper levels bring more attempts. The division drops the remainder, so depth 23 gives 33 /
    // 5 + 1 = 7, and depth 0 gives 3.
    summon_allies(SUMMON_UNDEAD, (dun_level + 10) / 5 + 1);
}

void sense_foes() {
    detect_monsters_normal();
    probing();
}

void detect_and_probe() {
    detect_all();
    probing();
}

void get_away() {
    // The roll is 0 to 12: 5 in 13 for the short jump, 5 for the long one, 2 for the stairs and 1
    // for the question.
    const int roll = Rand_div(13);
    if (roll < 5) {
        teleport_player(10);
    } else if (roll < 10) {
        teleport_player(222);
    } else if (roll < 12) {
        stair_creation();
    } else if (get_check("Leave this level? ")) {
        // The save has to precede the flag that asks for a new level, while the current one still
        // stands. Answering no skips both.
        autosave_before_level_change();
        new_level_flag = true;
    }
}

// Tries the stacks of the pack in order and stops at the first that takes the brand, so one use
// changes at most one stack.
void brand_bolts() {
    for (object_type& bolts : pack_items()) {
        // Bolts that already have an ego are passed over, so a branded stack does not qualify
        // again and no other ego is overwritten.
        if (bolts.tval != TVAL_BOLT || is_artifact(bolts) || bolts.name2 != EGO_NONE) continue;
        // The chance stands last, so it is rolled only for a stack that could take the brand. Each
        // such stack has 25 percent: with two of them the brand succeeds in 1 - 0.75 * 0.75, about
        // 44 percent of uses.
        if (is_cursed(bolts) || is_broken(bolts) || percent_chance(75)) continue;
        msg_print("Your bolts are covered in a fiery aura!");
        bolts.name2 = EGO_AMMO_FIRE;
        enchant(bolts, 4 + Rand_div(3), ENCH_TOHIT | ENCH_TODAM);
        return;
    }
    // Reached when each roll failed, and also when the pack holds no fitting bolts.
    report_failure("The fiery enchantment failed.");
}

// The power is six times the level, 180 at level 30, and the confusion comes before the glyph is
// laid.
void draw_circle() {
    confuse_monsters(6 * p_ptr->lev);
    warding_glyph();
}

// Two artifacts have each of these.

Activation scaring(int artifact) {
    // Only the key differs between the two rows. The message is empty, so run_activation goes
    // straight to the effect.
    return {artifact, "scare monsters every 75 turns", "", spread_terror, {75}};
}

// Passes 10 as the extension, where the row for the boots, otherwise with the same 20 and 20,
// keeps the default of 5.
Activation hastening(int artifact) {
    return {artifact,
            "haste self (20+d20 turns) every 100+d100 turns",
            "Your mace glows bright green...",
            haste_by(20, 20, 10),
            {100, 100}};
}

// clang-format off
const Activation activations[] = {
    {ART_PHIAL, "illumination every 20 turns",
     "The phial wells with clear light...", light_by(3, 15, 3), {20}},
    {ART_STAR, "magic mapping and light every 30 turns",
     "The star shines brightly...", map_and_light, {30}},
    {3, "clairvoyance every 150 turns.",
     "The Runestaff projects symbols of light!", wiz_lite, {150}},
    {4, "charm and battle readiness every 250+d150 turns",
     "The amulet glows bright red...", claim_birthright, {150, 250}},
    {5, "dispel evil (400) every 200+d200 turns",
     "The amulet floods the area with goodness...", [] { dispel_evil(400); }, {200, 200}},
    {9, "haste self (75+d75 turns) every 150+d150 turns",
     "The ring glows brightly...", haste_by(75, 75), {150, 150}},
    {10, "large fire ball (150) every 50+d50 turns",
     "The ring glows deep red...", ball_of(PT_FIRE, 150, 3), {50, 50}},
    {11, "large frost ball (200) every 75+d75 turns",
     "The ring glows bright white...", ball_of(PT_COLD, 200, 3), {75, 75}},
    {12, "large lightning ball (250) every 100+d100 turns",
     "The ring glows deep blue...", ball_of(PT_ELEC, 250, 3), {100, 100}},
    {ART_RING_OF_POWER, "bizarre things every 200+d200 turns",
     "The ring glows intensely black...", ring_of_power, {200, 200}},
    {16, "star ball (400) every 75+d75 turns",
     "Your armor is surrounded by lightning...", star_ball, {76, 75}},
    {17, "breathe elements (800), berserk rage, bless, and resistance",
     "", breathe_and_rage, {100, 100}},
    {19, "heal (1000) every 500 turns",
     "Your armor glows a bright white...", announced("You feel much better...", heal_wearer), {500}},
    {22, "heal (500), curing and buffing every 300 turns",
     "Your armor glows dimly...", heal_and_arm, {300}},
    {23, "berserk and haste every 400 turns",
     "Your armor sings of madness and blood...", rage_in_haste, {400}},
    {25, "door and trap destruction every 10 turns",
     "Your armor glows bright red...", destroy_doors_touch, {10}},
    {ART_GLOWING_ARMOR, "demon summoning every 400 turns",
     "Your glowing armour shines even brighter...", allies_of(SUMMON_DEMON, 6), {400}},
    scaring(39),
    {40, "detection every 55 turns",
     "Your helm glows bright white...", detect_all, {55}},
    scaring(ART_MASK_OF_MELIADUS),
    {42, "heal (700) every 250 turns",
     "Your crown glows deep blue...", announced("You feel a warm tingling inside...", heal_king), {250}},
    {44, "resistance (25+d25 turns) every 100 turns",
     "Your cloak glows many colours...", [] { resist_elements(25, 25); }, {100}},
    {45, "restore life levels every 450 turns",
     "Your cloak glows deep blue...", restore_level, {450}},
    {ART_SCARLET_ROBE, "recharge item I every 70 turns",
     "Your robe glows bright scarlet...", [] { recharge(60); }, {70}},
    {48, "teleport every 45 turns",
     "Your cloak twists space around you...", teleport_by(100), {45}},
    {49, "Sleep II every 35 turns",
     "Your cloak glows a deep red...", sleep_monsters_touch, {35}},
    {51, "draw forth undead from Limbo every 500 turns",
     "The Hand draws forth undead from Limbo.", draw_forth_undead, {500}},
    {53, "magic missile (3d6) every 2 turns",
     "Your gloves glow extremely brightly...", bolt_of(PT_MISSILE, 3, 6), {2}},
    {54, "fire ball (3*level) every 80+d80 turns",
     "Your robe smells like napalm in the morning...",
     [](int dir) { fire_ball(PT_FIRE, dir, 3 * p_ptr->lev, 3); }, {80, 80}},
    {55, "frost bolt (9d8) every 7+d7 turns",
     "Your gauntlets are covered in frost...", bolt_of(PT_COLD, 9, 8), {7, 7}},
    {56, "lightning bolt (6d8) every 6+d6 turns",
     "Your gauntlets are covered in sparks...", bolt_of(PT_ELEC, 6, 8), {6, 6}},
    {57, "acid bolt (8d8) every 5+d5 turns",
     "Your gauntlets are covered in acid...", bolt_of(PT_ACID, 8, 8), {5, 5}},
    {59, "detect monsters and probing every 90+d90 turns",
     "Your cesti gleams and you sense your foes...", sense_foes, {90, 90}},
    {60, "haste self (20+d20 turns) every 200 turns",
     "Your boots glow bright green...", haste_by(20, 20), {200}},
    {61, "remove fear and cure poison every 5 turns",
     "Your boots glow deep blue...", cure_fear_and_poison, {5}},
    {ART_STORMBRINGER, "summon its brothers every 1000 turns",
     "Stormbringer summons its brothers!", allies_of(SUMMON_HELLBLADES, 10), {1000}},
    {66, "fire bolt (10d8) every 8+d8 turns",
     "Your dagger is covered in fire...", bolt_of(PT_FIRE, 10, 8), {8, 8}},
    {67, "frost bolt (9d8) every 7+d7 turns",
     "Your dagger is covered in frost...", bolt_of(PT_COLD, 9, 8), {7, 7}},
    {68, "lightning bolt (8d8) every 6+d6 turns",
     "Your dagger is covered in sparks...", bolt_of(PT_ELEC, 8, 8), {6, 6}},
    {69, "stinking cloud (18) every 4+d4 turns",
     "Your dagger throbs deep green...", ball_of(PT_POIS, 18, 3), {4, 4}},
    {70, "frost ball (72) every 5+d5 turns",
     "Your dagger is covered in frost...", ball_of(PT_COLD, 72, 2), {5, 5}},
    hastening(75),
    {82, "frost ball (150) every 150 turns",
     "Your sword glows an intense blue...", ball_of(PT_COLD, 150, 2), {150}},
    {83, "radiation ball (300, radius 4) every 200 turns",
     "The sword emits hard radiation...", burst_of(PT_NUKE, 300, 4), {200}},
    {84, "a getaway every 35 turns",
     "", get_away, {35}},
    orc_finding(ART_HOBBIT_BLADE),
    {93, "drain life (180) every 75 turns",
     "Your axe blade glows black...", life_drain_of(180), {75}},
    {97, "lightning ball (150) every 250 turns",
     "Your spear crackles with electricity...", ball_of(PT_ELEC, 150, 3), {250}},
    {98, "stone to mud every 5 turns",
     "Your spear pulsates...", wall_to_mud, {5}},
    {102, "mass genocide every 1000 turns",
     "Your axe lets out a long, shrill note...", commit_mass_genocide, {1000}},
    {104, "cure wounds (4d7) every 3+d3 turns",
     "Your axe radiates deep purple...", dress_wounds, {3, 3}},
    {107, "word of destruction every 120 turns",
     "Your trident glows bright white...", devastate_surroundings, {120}},
    {108, "teleport away every 150 turns",
     "Your trident glows deep red...", teleport_monster, {150}},
    {109, "word of recall every 100 turns",
     "Your scythe glows soft white...", word_of_recall, {100}},
    {110, "summoning the Legion of the Dawn every 500+d400 turns",
     "You call forth the Legion of the Dawn.", allies_of(SUMMON_DAWN, 1), {501, 400}},
    {112, "confuse monster every 15 turns",
     "Your flail glows in scintillating colours...", [](int dir) { confuse_monster(dir, 20); }, {15}},
    {115, "large fire ball (108) every 65 turns",
     "Your morning star rages in fire...", ball_of(PT_FIRE, 108, 3), {65}},
    hastening(116),
    {119, "identify every 10 turns",
     "Your quarterstaff glows yellow...", identify_one_item, {10}},
    {120, "detection and probing every 100 turns",
     "Your quarterstaff glows brightly...", detect_and_probe, {100}},
    {122, "drain life (140) every 50 turns",
     "Your hammer glows white...", life_drain_of(140), {50}},
    {123, "charm an animal every 250+d250 turns",
     "You display the spear Bryionak!", [](int dir) { charm_animal(dir, 100); }, {250, 250}},
    {126, "fire branding of bolts every 999 turns",
     "Your crossbow glows deep red...", brand_bolts, {999}},
    {127, "teleport level every 2 turns",
     "Your pike glows bright yellow...", teleport_player_level, {2}},
    {129, "word of destruction every 100+d100 turns",
     "You pound your mace against the wall with incredible force...", devastate_surroundings, {101, 100}},
    {130, "whirlwind attack every 250 turns",
     "Your ball-and-chain starts to spin...", whirlwind_attack, {250}},
    {132, "confuse monsters (lvl*6) every 75+d75 turns",
     "You draw a circle of Sidhi fire...", draw_circle, {76, 75}},
    {134, "slow monsters every 25+d25 turns",
     "Your whip begins to move on its own...", slow_monsters, {26, 25}},
    orc_finding(138),
    {139, "vampiric drain (3*100) every 250 turns",
     "Your axe emits a black aura...", vampiric_drain_of(100), {250}},
    {140, "lightning bolt (18d8) every 10+d10 turns",
     "Your scythe is covered in sparks...", bolt_of(PT_ELEC, 18, 8), {10, 10}},
    {143, "a ball of pitch (50) every 25+d25 turns",
     "You ready a ball of pitch...", ball_of(PT_FIRE, 50, 2), {26, 25}},
    {147, "a deadly tathlum every 100+d125 turns",
     "You cast the dreaded tathlum...",
     [](int dir) { fire_ball(PT_FORCE, dir, p_ptr->skill_thb + 50, 0); }, {101, 125}},
    {149, "death to life every 500+d500 turns",
     "The Scythe of Death glows black...", deathray_monsters, {501, 500}},
    {150, "resist poison every 50+d50 turns",
     "Your Short Spear glows green...",
     [] { set_oppose_pois(p_ptr->oppose_pois + 20 + randint1(20)); }, {51, 50}},
    {151, "turning dross into gold every 100 turns",
     "The rag looks even filthier than usual...", alchemy, {100}},
    {152, "acid bolt (7d8) every 5+d5 turns",
     "Your hatchet starts dripping acid...", bolt_of(PT_ACID, 7, 8), {5, 5}},
};
// clang-format on

}  // namespace

// Callers match an artifact's name1 against the row keys, so the bare numbers in the table must
// agree with the artifact file. The rows are built at program start, some through helpers from
// activation_tables.cpp, and code that runs before main must not count on them. Values that depend
// on the player sit inside the lambdas and are worked out at use: the 3 * level fire ball does 90
// at level 30.
std::span<const Activation> fixed_artifact_activations() {
    return activations;
}

}  // namespace tolvern
