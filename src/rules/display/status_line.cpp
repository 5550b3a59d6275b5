/*
 * Draws the character's conditions at fixed places, each text padded so that it wipes its
 * predecessor without touching its neighbours. Graded conditions look up their value in an ordered
 * table through prt_grade, and plain on-or-off ones go through prt_word_if. The state field is
 * shared: the first running effect in state_labels wins, and only without one does activity() fill
 * it.
 */
#include "rules/display/status_line.hpp"

#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "model/colors.hpp"
#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "term/command.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

constexpr int ROW_CUT = 21;
constexpr int ROW_STUN = 22;
constexpr int ROW_STATUS = 23;

// The gaps between these columns limit the texts. Hunger's 6 characters end at column 5, the
// state's 10 at column 47 and the speed's 14 at column 62, each just short of the next field.
constexpr int COL_HUNGER = 0;
constexpr int COL_BLIND = 7;
constexpr int COL_CONFUSED = 13;
constexpr int COL_AFRAID = 22;
constexpr int COL_POISONED = 29;
constexpr int COL_STATE = 38;
constexpr int COL_SPEED = 49;
constexpr int COL_STUDY = 64;
constexpr int COL_DEPTH = 70;

// The texts of one scale are equally wide, so that each overwrites the last.
struct GradeLabel {
    // The highest value that still gets this label, itself included.
    int greatest;
    std::string_view text;
    int color = ATTR_WHITE;
};

// Closes each table of grades, so that prt_grade finds a label for any value, however large.
constexpr int UNBOUNDED = std::numeric_limits<int>::max();

// The blank entry for 0 wipes the old text once the cut has healed.
constexpr GradeLabel cut_labels[] = {
    {0, "            "},
    {CUT_SCRATCH, "Mere scratch", ATTR_YELLOW},
    {CUT_LIGHT, "Light cut   ", ATTR_YELLOW},
    {CUT_BAD, "Bad cut     ", ATTR_ORANGE},
    {CUT_NASTY, "Nasty cut   ", ATTR_ORANGE},
    {CUT_SEVERE, "Severe cut  ", ATTR_RED},
    {CUT_DEEP_GASH, "Deep gash   ", ATTR_RED},
    {UNBOUNDED, "Mortal wound", ATTR_LIGHT_RED},
};

constexpr GradeLabel stun_labels[] = {
    {0, "            "},
    {STUN_LIGHT, "Stun        ", ATTR_ORANGE},
    {STUN_HEAVY, "Heavy stun  ", ATTR_ORANGE},
    {UNBOUNDED, "Knocked out ", ATTR_RED},
};

// The FOOD_ constants are the lowest values of their grades, hence the - 1: food of exactly
// FOOD_WEAK is "Weak", and one less is "Faint". The normal range is blank.
constexpr GradeLabel hunger_labels[] = {
    {FOOD_WEAK - 1, "Faint ", ATTR_RED},           {FOOD_HUNGRY - 1, "Weak  ", ATTR_ORANGE},
    {FOOD_NORMAL - 1, "Hungry", ATTR_YELLOW},      {FOOD_FULL - 1, "      "},
    {FOOD_GORGED - 1, "Full  ", ATTR_LIGHT_GREEN}, {UNBOUNDED, "Gorged", ATTR_GREEN},
};

struct StateLabel {
    // Points to a field of player_type rather than holding a value, so that a constant table can
    // be read against the live player record.
    PlayerNumber counter;
    std::string_view text;
    int color;
};

// The most pressing first.
constexpr StateLabel state_labels[] = {
    {&player_type::paralyzed, "Paralyzed!", ATTR_RED},
    {&player_type::invuln, "Resilient ", ATTR_WHITE},
    {&player_type::wraith_form, "Wraithform", ATTR_LIGHT_DARK},
    {&player_type::shero, "Berserking", ATTR_LIGHT_RED},
    {&player_type::protevil, "Prot. Evil", ATTR_SLATE},
    {&player_type::image, "Hallucin. ", ATTR_VIOLET},
    {&player_type::hero, "Heroic    ", ATTR_BLUE},
    {&player_type::blessed, "Blessed   ", ATTR_WHITE},
    {&player_type::tim_esp, "Telepathic", ATTR_ORANGE},
};

// Takes the first label whose `greatest` is not below the value, so a table must be in rising
// order. A cut of CUT_LIGHT + 1 passes over "Light cut" and becomes "Bad cut".
void prt_grade(int value, std::span<const GradeLabel> labels, int row, int col) {
    for (const GradeLabel& label : labels) {
        if (value > label.greatest) continue;
        c_put_str(label.color, label.text, row, col);
        return;
    }
}

// Needs the word even when it is not shown, since its length decides how many blanks wipe it. The
// timers passed as `shown` count as true for any value but 0.
void prt_word_if(bool shown, std::string_view word, int color, int col) {
    if (shown) {
        c_put_str(color, word, ROW_STATUS, col);
    } else {
        put_str(std::string(word.size(), ' '), ROW_STATUS, col);
    }
}

// A count of a thousand or more is shown by hundreds, so that the field does not flicker.
std::string rest_count() {
    // The two special codes come before the test for negative values, so that they keep their own
    // symbols whatever their sign.
    if (resting == REST_HP_SP) return "*****";
    if (resting == REST_AS_NEEDED) return "&&&&&";
    if (resting < 0) return "";
    // The division drops the last two digits: 1234 is shown as 1200.
    return format("%d", resting < 1000 ? resting : resting / 100 * 100);
}

// Each result is 10 characters wide, like the texts of state_labels, which share the field.
// Resting hides a repeat count. From 1000 on the count is cut to hundreds to fit: 1234 becomes 12
// and prints as "Rep.  1200".
std::string activity() {
    if (resting != 0) return format("Rest%6s", rest_count());
    if (command_rep >= 1000) return format("Rep. %3d00", command_rep / 100);
    if (command_rep != 0) return format("Repeat %3d", command_rep);
    return p_ptr->searching ? "Searching " : "          ";
}

std::string depth_text() {
    if (dun_level == 0) return "Town";
    return depth_in_feet ? format("%d ft", dun_level * FEET_PER_LEVEL) : format("Lev %d", dun_level);
}

}  // namespace

void prt_frame_extra() {
    prt_cut();
    prt_stun();
    prt_hunger();
    prt_blind();
    prt_confused();
    prt_afraid();
    prt_poisoned();
    prt_state();
    prt_speed();
    prt_study();
}

void prt_cut() {
    prt_grade(p_ptr->cut, cut_labels, ROW_CUT, 0);
}

void prt_stun() {
    prt_grade(p_ptr->stun, stun_labels, ROW_STUN, 0);
}

void prt_hunger() {
    prt_grade(p_ptr->food, hunger_labels, ROW_STATUS, COL_HUNGER);
}

void prt_blind() {
    prt_word_if(p_ptr->blind, "Blind", ATTR_ORANGE, COL_BLIND);
}

void prt_confused() {
    prt_word_if(p_ptr->confused, "Confused", ATTR_ORANGE, COL_CONFUSED);
}

void prt_afraid() {
    prt_word_if(p_ptr->afraid, "Afraid", ATTR_ORANGE, COL_AFRAID);
}

void prt_poisoned() {
    prt_word_if(p_ptr->poisoned, "Poisoned", ATTR_ORANGE, COL_POISONED);
}

// Shows one thing at a time: a rest, a repeated command or searching appears only while all the
// counters in the table are 0.
void prt_state() {
    for (const StateLabel& state : state_labels) {
        if (p_ptr->*state.counter == 0) continue;
        c_put_str(state.color, state.text, ROW_STATUS, COL_STATE);
        return;
    }
    put_str(activity(), ROW_STATUS, COL_STATE);
}

void prt_speed() {
    // The state field already tells of searching.
    const int speed = p_ptr->pspeed - NORMAL_SPEED + (p_ptr->searching ? SEARCHING_SPEED_PENALTY : 0);
    // Stays empty at normal speed, so that the padding below prints 14 blanks over an earlier
    // "Fast" or "Slow".
    std::string text;
    int color = ATTR_WHITE;
    if (speed > 0) {
        text = format("Fast (+%d)", speed);
        color = ATTR_LIGHT_GREEN;
    } else if (speed < 0) {
        text = format("Slow (-%d)", -speed);
        color = ATTR_LIGHT_UMBER;
    }
    c_put_str(color, format("%-14s", text), ROW_STATUS, COL_SPEED);
}

void prt_study() {
    prt_word_if(p_ptr->new_spells != 0, "Study", ATTR_WHITE, COL_STUDY);
}

void prt_depth() {
    // Right-aligned in 7 columns, so that "Town" also covers a longer depth left from before.
    prt(format("%7s", depth_text()), ROW_STATUS, COL_DEPTH);
}

}  // namespace tolvern
