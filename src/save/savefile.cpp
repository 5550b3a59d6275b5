#include "save/savefile.hpp"

#include "base/files.hpp"
#include "base/held_signals.hpp"
#include "save/reader.hpp"
#include "save/records.hpp"
#include "save/writer.hpp"
#include "term/messages.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

// Creates the file and does not return before it is on the disk.
bool save_player_aux(std::string_view path) {
    const int fd = fd_make(path);
    if (fd < 0) return false;
    const std::string bytes = wr_savefile_new();
    const bool written = fd_write(fd, bytes.data(), bytes.size()) == 0 && fd_sync(fd) == 0;
    return fd_close(fd) == 0 && written;
}

bool refuse(std::string_view error, SaveVersion version = {}) {
    msg_format("Error (%s) reading %d.%d.%d savefile.", error, version.major, version.minor, version.patch);
    msg_flush();
    return false;
}

void announce_conversion(SaveVersion version) {
    if (version == CURRENT_VERSION) return;
    if (version == FIRST_RELEASE_VERSION) {
        msg_print("Converted a 2.0.* savefile.");
    } else {
        msg_format("Converted a %d.%d.%d savefile.", version.major, version.minor, version.patch);
    }
    msg_flush();
}

// A dead character leaves his lore, options and messages to the next; a wizard may take him up again.
void inherit_from_the_dead() {
    death = false;
    if (arg_wizard) {
        character_loaded = true;
        return;
    }
    sf_lives++;
    old_turn = turn = 0;
}

}  // namespace

bool save_player() {
    const HeldSignals held;
    const std::string draft = savefile + ".new";
    fd_kill(draft);
    // The rename replaces the old file in one step, so at every moment one of the two is in place.
    if (!save_player_aux(draft) || fd_move(draft, savefile) != 0) {
        fd_kill(draft);
        return false;
    }
    character_saved = character_loaded = true;
    return true;
}

bool load_player() {
    turn = 0;
    death = false;
    if (savefile.empty()) return true;
    if (file_is_missing(savefile)) {
        msg_print("Savefile does not exist.");
        msg_flush();
        return true;
    }

    const File file = my_fopen(savefile, "rb");
    if (!file) return refuse("Cannot open savefile");
    const std::string bytes = read_rest(file);
    if (bytes.size() < SAVE_HEADER_SIZE) return refuse("Cannot read savefile");

    Term_clear();
    if (rd_savefile_new(bytes) != 0) return refuse("Cannot parse savefile", BASE_FORMAT_VERSION);
    if (turn == 0) return refuse("Broken savefile", BASE_FORMAT_VERSION);
    announce_conversion(SaveReader{bytes}.version());

    if (death) {
        inherit_from_the_dead();
        return true;
    }
    character_loaded = true;
    if (p_ptr->chp >= 0) died_from = "(alive and well)";
    return true;
}

}  // namespace tolvern
