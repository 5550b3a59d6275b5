#include "support/temp_library.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tolvern {

namespace fs = std::filesystem;

TempLibrary::TempLibrary() : root_{fs::temp_directory_path() / "tolvern-lib-XXXXXX"} {
    if (!mkdtemp(root_.data())) throw std::runtime_error{"cannot create " + root_};
    root_ += '/';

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
    std::error_code ignored;
    fs::remove_all(root_, ignored);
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
