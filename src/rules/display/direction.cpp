/*
 * Settles a direction as a keypad digit, taken from a replayed value, from the command itself or
 * from a key. The two prompts that can be replayed try `repeat_pull` first, then `command_dir`,
 * and ask only when both fail. What they settle on goes back into `command_dir` and, once
 * confusion has had its say, to `repeat_push`.
 */
#include "rules/display/direction.hpp"

#include "base/random.hpp"
#include "base/types.hpp"
#include "model/geometry.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/target.hpp"
#include "rules/display/targeting.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"

namespace tolvern {
namespace {

// How often confusion turns a step or a command on an adjacent grid astray; aiming it always does.
constexpr int STUMBLE_PERCENT = 75;

bool is_compass_direction(int dir) {
    return dir >= 1 && dir <= 9 && dir != DIR_TARGET;
}

int stray_from(int dir) {
    const int actual = ddd[Rand_div(8)];
    if (actual != dir) msg_print("You are confused.");
    return actual;
}

// 0 for a key that aims nowhere.
int aim_of_key(int key) {
    switch (key) {
        // Targeting that ends without a target gives 0, which `ask_for_aim` answers with a bell
        // and another prompt.
        case '*': return target_set(TARGET_KILL) ? DIR_TARGET : 0;
        case '5':
        case '.':
        case '0':
        case 'T':
        case 't': return DIR_TARGET;
        default: return get_keymap_dir(key);
    }
}

std::optional<int> ask_for_aim() {
    while (true) {
        const auto key =
            get_com(target_okay() ? "Direction ('5' for target, '*' to re-target, Escape to cancel)? "
                                  : "Direction ('*' to choose a target, Escape to cancel)? ");
        if (!key) return std::nullopt;
        const int dir = aim_of_key(*key);
        // DIR_TARGET counts only while `target_okay` holds, so 't' without a target rings the bell
        // and asks again.
        if (dir == DIR_TARGET ? target_okay() : dir != 0) return dir;
        bell();
    }
}

}  // namespace

std::optional<int> ask_direction(std::string_view prompt) {
    while (const auto key = get_com(prompt)) {
        if (const int dir = get_keymap_dir(*key)) return dir;
        bell();
    }
    return std::nullopt;
}

std::optional<int> get_aim_dir() {
    // A replayed command may ask other questions than it did, so the value need not be a direction.
    if (const auto replayed = repeat_pull()) {
        if (is_compass_direction(*replayed) || (*replayed == DIR_TARGET && target_okay())) return replayed;
    }

    int dir = use_old_target && target_okay() ? DIR_TARGET : command_dir;
    if (dir == 0) dir = ask_for_aim().value_or(0);
    if (dir == 0) return std::nullopt;

    // `command_dir` keeps the direction asked for, while the record gets what confusion made of
    // it. A replay therefore goes the same way and does not stray a second time.
    command_dir = static_cast<s16b>(dir);
    if (p_ptr->confused) dir = stray_from(dir);
    repeat_push(dir);
    return dir;
}

std::optional<int> get_hack_dir() {
    const auto dir = ask_for_aim();
    if (dir && p_ptr->confused) return stray_from(*dir);
    return dir;
}

std::optional<int> get_rep_dir() {
    if (const auto replayed = repeat_pull(); replayed && is_compass_direction(*replayed)) return replayed;

    int dir = command_dir;
    if (dir == 0) dir = ask_direction("Direction (Escape to cancel)? ").value_or(0);
    // `ask_direction` lets a 5 through, but here it ends the prompt just as Escape does.
    if (!is_compass_direction(dir)) return std::nullopt;

    command_dir = static_cast<s16b>(dir);
    if (p_ptr->confused && percent_chance(STUMBLE_PERCENT)) dir = stray_from(dir);
    repeat_push(dir);
    return dir;
}

}  // namespace tolvern
