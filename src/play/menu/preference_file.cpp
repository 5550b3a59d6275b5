/*
 * Asks for preference file names and appends headed sections to those files, leaving the content
 * of a section to the caller's `write`.
 */
#include "play/menu/preference_file.hpp"

#include "base/files.hpp"
#include "base/format.hpp"
#include "model/game_state.hpp"
#include "model/library.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

std::optional<std::string> ask_file(int row, std::string_view offer, int length) {
    prt("File: ", row, 0);
    return askfor_aux(offer, length);
}

}  // namespace

std::optional<std::string> ask_character_file(int row) {
    return ask_file(row, format("%s.prf", player_name), 80);
}

std::optional<std::string> ask_display_file(int row) {
    return ask_file(row, format("user-%s.prf", KESSRIN_SYS), 70);
}

void append_preferences(std::string_view name, std::string_view heading, std::string_view success,
                        const std::function<void(const File&)>& write) {
    // Append mode keeps what the file already holds, so each dump adds a further section.
    File file = my_fopen(path_build(KESSRIN_DIR_USER, name), "a");
    if (!file) {
        msg_print("Failed to open file.");
        return;
    }
    file_format(file, "\n\n# %s\n\n", heading);
    write(file);
    // Buffered output can fail as late as the close, so success is reported only after it.
    msg_print(my_fclose(file) == 0 ? success : "Failed to write file.");
}

}  // namespace tolvern
