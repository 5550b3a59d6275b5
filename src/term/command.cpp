#include "term/command.hpp"

#include <utility>

#include "base/format.hpp"
#include "base/quark.hpp"
#include "base/text.hpp"
#include "model/inventory.hpp"
#include "model/options.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

constexpr int DEFAULT_COUNT = 99;
constexpr int MAX_COUNT = 9999;
constexpr int MAX_ACTION_LENGTH = 255;
constexpr std::size_t MAX_RECORDED = 20;

// The action being replayed. It is a copy because the action itself may change the key maps.
std::string request_command_buffer;

int first_key() {
    int key = 0;
    if (command_new != 0) {
        msg_flush();
        key = static_cast<byte_hack>(std::exchange(command_new, 0));
    } else {
        msg_flag = false;
        inkey_flag = true;
        key = inkey();
    }
    prt("", 0, 0);
    return key;
}

// Reads the count that follows a '0', and gives the key that ended it.
int read_count() {
    const auto show = [](int count) { prt(format("Count: %d", count), 0, 0); };
    prt("Count: ", 0, 0);
    int count = 0;
    int key = inkey();
    for (; is_erase(key) || is_digit(key); key = inkey()) {
        if (is_erase(key)) {
            count /= 10;
        } else if (count * 10 < MAX_COUNT) {
            count = count * 10 + (key - '0');
        } else {
            bell();
            count = MAX_COUNT;
        }
        show(count);
    }
    // A count typed before a key holds over one inside that key's action.
    if (command_arg == 0) command_arg = count == 0 ? DEFAULT_COUNT : count;
    show(command_arg);
    return key;
}

// One attempt at a command key; 0 when the request must go on.
int read_command_key() {
    int key = first_key();
    if (key == '0') {
        key = read_count();
        if (key == ' ' || is_return(key)) {
            key = get_com("Command: ").value_or(0);
            if (key == 0) command_arg = 0;
        }
    }
    if (key == '\\') {
        key = get_com("Command: ").value_or(ESCAPE);
        if (!inkey_next) inkey_next = "";  // as if replayed, and so not looked up
    }
    if (key == '^') key = ctrl(get_com("Control: ").value_or(ESCAPE));

    const auto& action = keymap_act[current_keyset()][key];
    if (key == 0 || !action || inkey_next) return key;
    request_command_buffer = action->substr(0, MAX_ACTION_LENGTH);
    inkey_next = request_command_buffer;
    return 0;
}

int store_command(int key) {
    if (key == 'p' || key == 'm') return 'g';
    return key == 's' ? 'd' : key;
}

// "^d" inscribed on anything worn guards the command 'd', and "^*" guards them all.
void confirm_guarded_command() {
    for (const object_type& worn : equipment_slots()) {
        if (worn.k_idx == 0) continue;
        const std::string_view inscription = quark_str(worn.note);
        for (std::size_t i = 1; i < inscription.size(); i++) {
            const bool guards =
                inscription[i - 1] == '^' && (inscription[i] == command_cmd || inscription[i] == '*');
            if (guards && !get_check("Are you sure? ")) command_cmd = ' ';
        }
    }
}

}  // namespace

Keyset current_keyset() {
    return rogue_like_commands ? KEYSET_ROGUELIKE : KEYSET_ORIGINAL;
}

int get_keymap_dir(int key) {
    const auto& action = keymap_act[current_keyset()][static_cast<byte_hack>(key)];
    if (!action) return 0;
    const auto digit = action->find_last_of("0123456789");
    return digit == std::string::npos ? 0 : (*action)[digit] - '0';
}

void request_command(bool shopping) {
    command_cmd = command_arg = command_dir = 0;
    while (command_cmd == 0) command_cmd = read_command_key();

    if (always_repeat && command_arg <= 0 && is_one_of(command_cmd, "TBDoc+")) command_arg = DEFAULT_COUNT;
    if (shopping) command_cmd = store_command(command_cmd);
    confirm_guarded_command();
    prt("", 0, 0);
}

void repeat_check() {
    if (command_cmd == ESCAPE || command_cmd == ' ' || is_return(command_cmd)) return;
    repeat__idx = 0;
    if (command_cmd == 'n') {
        command_cmd = repeat_pull().value_or('n');
    } else {
        repeat__key.clear();
        repeat_push(command_cmd);
    }
}

std::optional<int> repeat_pull() {
    if (repeat__idx >= repeat__key.size()) return std::nullopt;
    return repeat__key[repeat__idx++];
}

void repeat_push(int answer) {
    if (repeat__key.size() == MAX_RECORDED) return;
    repeat__key.push_back(answer);
    repeat__idx++;
}

}  // namespace tolvern
