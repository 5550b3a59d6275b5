/*
 * Gathers the powers of race and mutations into one menu and carries out the chosen one. The
 * racial power, if any, goes first, and its place at index 0 is how it is recognised later.
 * `racial_aux` charges for the attempt before the herald and the effect, so neither a failure nor
 * a refused direction is refunded.
 */
#include "play/magic/powers.hpp"

#include <algorithm>

#include "base/format.hpp"
#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/player.hpp"
#include "play/magic/magic_menu.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr int FIRST_ROW = 2;
constexpr int LIST_COLUMN = 13;
constexpr int ROWS_PER_COLUMN = TERM_HEIGHT - FIRST_ROW;

// A list too long for the screen takes its whole width, in two columns.
void print_powers(const std::vector<Power>& powers) {
    const int count = static_cast<int>(powers.size());
    const int left = count > ROWS_PER_COLUMN ? 0 : LIST_COLUMN;
    prt("", FIRST_ROW - 1, left);
    // Rising order matters: `prt` blanks the rest of its row, so a left entry has to be drawn
    // before its neighbour on the right.
    for (int index = 0; index < count; index++) {
        const Power& power = powers[index];
        const std::string line = format("%c) cost:%d min:%d %s", magic_menu_label(index), power.cost,
                                        power.min_psyche, power.name);
        if (index < ROWS_PER_COLUMN) {
            prt(line, FIRST_ROW + index, left);
        } else {
            // The second column restarts at the top: with 22 rows, index 22 lands on `FIRST_ROW`.
            prt(" " + line, FIRST_ROW + index - ROWS_PER_COLUMN, TERM_WIDTH / 2 - 1);
        }
    }
    // Clears a row under the list, unless the column already reaches the bottom of the screen.
    if (count < ROWS_PER_COLUMN) prt("", FIRST_ROW + count, left);
}

std::optional<int> choose_power(const std::vector<Power>& powers) {
    const int count = static_cast<int>(powers.size());
    return choose_from_menu({
        .prompt = strnfmt(MAGIC_PROMPT_SIZE, "(Powers %c-%c, *=List, ESC=exit, psyche=%d) Use which power? ",
                          magic_menu_label(0), magic_menu_label(count - 1), p_ptr->cpsyche),
        .count = count,
        .return_takes_sole_entry = true,
        .print_list = [&] { print_powers(powers); },
        .accept = [&](int index,
                      bool confirm) { return !confirm || get_check(format("Use %s? ", powers[index].name)); },
    });
}

// Takes the psyche and the turn for an attempt, and tells whether it succeeds.
bool racial_aux(const Power& power) {
    if (p_ptr->cpsyche < power.min_psyche) {
        msg_print("You lack the strength to use this power.");
        // Returns before the turn is set, so lacking psyche costs nothing.
        return false;
    }
    energy_use = FULL_TURN;
    p_ptr->cpsyche -= power.cost;
    // The roll is for failure. Stunning adds to it, so difficulty 10 with a stun of 20 fails 30%
    // of the time, and the floor of 5 keeps even a negative difficulty from being certain.
    if (!percent_chance(std::max(power.difficulty + p_ptr->stun, 5))) return true;
    msg_print("You've failed to concentrate hard enough.");
    return false;
}

void use_power(const Power& power) {
    if (!racial_aux(power)) return;
    if (!power.herald.empty()) msg_print(power.herald);
    power.effect.aim_and_run();
}

void cmd_racial_power_aux(const Power& power) {
    use_power(power);
    p_ptr->redraw |= REDRAW_HP | REDRAW_SP;
    p_ptr->window |= WINDOW_PLAYER | WINDOW_SPELL;
}

}  // namespace

void do_cmd_racial_power() {
    // Starts as a free action; only `racial_aux` sets a full turn, so each early return here costs
    // no time.
    energy_use = 0;
    if (p_ptr->confused) return msg_print("You are too confused to use any powers!");

    std::vector<Power> powers = mutation_powers();
    const auto inborn = racial_power();
    if (inborn) powers.insert(powers.begin(), *inborn);
    // Also protects the prompt, which needs at least one entry for its last label.
    if (powers.empty()) return msg_print("You have no powers to activate.");

    const auto choice = choose_power(powers);
    if (!choice) return;

    if (inborn && *choice == 0) return cmd_racial_power_aux(*inborn);
    use_power(powers[*choice]);
}

}  // namespace tolvern
