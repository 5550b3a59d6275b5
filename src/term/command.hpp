// Turning keys into one command: the count typed before it, the key maps of the two keysets, and
// the record of its answers that lets 'n' repeat it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/types.hpp"

namespace tolvern {

inline s16b command_cmd = 0;  // the command key, 0..255
inline s16b command_arg = 0;  // the count typed before it, or 0
inline s16b command_dir = 0;  // its direction, once one was asked for
inline s16b command_rep = 0;  // automatic repetitions left
inline s16b command_new = 0;  // a key that the game itself gives as the next command

enum Keyset { KEYSET_ORIGINAL, KEYSET_ROGUELIKE, MAX_KEYSETS };

Keyset current_keyset();

// For each keyset and key, the keys that it stands for. Only preference files and the editor fill it.
inline std::array<std::array<std::optional<std::string>, 256>, MAX_KEYSETS> keymap_act{};

// The last digit of the key's action in the current keyset; 0 when there is none.
int get_keymap_dir(int key);

// Reads a command into `command_cmd` and `command_arg`.
void request_command(bool shopping);

// The last command and its answers, and how many of them have been played back.
inline std::vector<int> repeat__key;
inline std::size_t repeat__idx = 0;

// Called before each command is carried out: starts a new record, or for 'n' plays the last one back.
void repeat_check();

// A prompt first tries to pull its answer, and pushes the one it had to ask for.
std::optional<int> repeat_pull();
void repeat_push(int answer);

}  // namespace tolvern
