/*
 * Picks a random entry of a text file by reading through the lines before it.
 */
#include "term/random_line.hpp"

#include "base/files.hpp"
#include "base/random.hpp"
#include "base/text.hpp"
#include "model/game_state.hpp"
#include "model/library.hpp"
#include "model/options.hpp"
#include "term/messages.hpp"
#include "term/term.hpp"

namespace tolvern {

std::string get_rnd_line(std::string_view file_name) {
    if (wizard && cheat_xtra) msg_print(file_name);

    const File file = my_fopen(path_build(KESSRIN_DIR_FILE, file_name), "r");
    if (!file) return {};
    auto line = my_fgets(file, TERM_WIDTH);
    if (!line) return {};

    const int pick = randint1(read_decimal(*line));
    // Number 0 is the line that is never picked: a pick of 3 reads four lines and keeps the last.
    for (int number = 0; line && number <= pick; number++) line = my_fgets(file, TERM_WIDTH);
    return line.value_or("");
}

}  // namespace tolvern
