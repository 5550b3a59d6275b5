#include "support/temp_library.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace tolvern {

namespace fs = std::filesystem;

namespace {

// The libraries that are still there. A test that ends through `std::exit`, as the game's `quit` does,
// never reaches the destructors of its scope, so the ones it leaves are removed with the statics. A
// death test's child inherits the list, and must leave its parent's libraries alone.
class LiveLibraries {
public:
    ~LiveLibraries() {
        for (const Entry& entry : entries_) {
            if (entry.owner == getpid()) remove(entry.root);
        }
    }

    void add(const std::string& root) { entries_.push_back({root, getpid()}); }
    void drop(const std::string& root) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.root == root; });
    }

    static void remove(const std::string& root) {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

private:
    struct Entry {
        std::string root;
        pid_t owner;
    };
    std::vector<Entry> entries_;
};

LiveLibraries& live_libraries() {
    static LiveLibraries libraries;
    return libraries;
}

}  // namespace

TempLibrary::TempLibrary() : root_{fs::temp_directory_path() / "tolvern-lib-XXXXXX"} {
    if (!mkdtemp(root_.data())) throw std::runtime_error{"cannot create " + root_};
    root_ += '/';
    live_libraries().add(root_);

    const fs::path shipped{TOLVERN_SHIPPED_LIB};
    for (const char* folder :
         {"apex", "bone", "data", "edit", "file", "help", "info", "save", "user", "xtra"}) {
        fs::create_directory(path(folder));
    }
    for (const char* folder : {"edit", "file", "help"}) {
        if (fs::exists(shipped / folder)) fs::copy(shipped / folder, path(folder));
    }
    // The user directory also holds whatever the player has put there.
    for (const char* file :
         {"user/pref.prf", "user/pref-ibm.prf", "user/font.prf", "user/keymaps.prf", "user/symbols.prf"}) {
        if (fs::exists(shipped / file)) fs::copy(shipped / file, path(file));
    }
}

TempLibrary::~TempLibrary() {
    LiveLibraries::remove(root_);
    live_libraries().drop(root_);
}

bool TempLibrary::has(std::string_view file) const {
    return fs::exists(path(file));
}

std::string TempLibrary::read(std::string_view file) const {
    std::ostringstream contents;
    contents << std::ifstream{path(file), std::ios::binary}.rdbuf();
    return contents.str();
}

void TempLibrary::write(std::string_view file, std::string_view contents) const {
    std::ofstream{path(file), std::ios::binary} << contents;
}

void TempLibrary::remove(std::string_view file) const {
    fs::remove_all(path(file));
}

}  // namespace tolvern
