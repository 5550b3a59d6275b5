/*
 * Offers a menu of four reference texts and writes the chosen one into the info directory. A menu
 * entry passes write_spoiler a file name and the function that makes the text, so a text is built
 * only once its entry is chosen and its file is open.
 */
#include "wizard/spoilers.hpp"

#include "base/files.hpp"
#include "model/library.hpp"
#include "play/menu/menu.hpp"
#include "term/messages.hpp"
#include "wizard/spoiler_texts.hpp"

namespace tolvern {
namespace {

void write_spoiler(std::string_view name, std::string (*make_text)()) {
    File file = my_fopen(path_build(KESSRIN_DIR_INFO, name), "w");
    if (!file) return msg_print("Cannot create spoiler file.");
    file_write(file, make_text());
    // Buffered output may fail as late as the close, so success is reported only when that returns
    // 0.
    msg_print(my_fclose(file) == 0 ? "Successfully created a spoiler file." : "Cannot close spoiler file.");
}

constexpr MenuChoice spoilers[] = {
    {"1", 5, "(1) Object List                (obj-list.spo)",
     [] { write_spoiler("obj-list.spo", spoil_obj_desc); }},
    {"2", 6, "(2) Full Artifact Descriptions (artifact.spo)",
     [] { write_spoiler("artifact.spo", spoil_artifact); }},
    {"3", 7, "(3) Monster List               (mon-list.spo)",
     [] { write_spoiler("mon-list.spo", spoil_mon_desc); }},
    {"4", 8, "(4) Full Monster Descriptions  (monsters.spo)",
     [] { write_spoiler("monsters.spo", spoil_mon_info); }},
};

}  // namespace

void do_cmd_spoilers() {
    run_menu({.heading = "Create a spoiler file.", .choices = spoilers, .prompt_row = 12});
}

}  // namespace tolvern
