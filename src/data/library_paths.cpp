/*
 * Fills the global directory strings through one table that pairs each directory's name with its
 * variable. init_file_paths sets them all from the root, so it has to run before change_path,
 * whose single replacement it would otherwise overwrite.
 */
#include "data/library_paths.hpp"

#include <algorithm>
#include <string>

#include "base/quit.hpp"
#include "base/text.hpp"
#include "model/library.hpp"

namespace tolvern {
namespace {

struct Directory {
    std::string_view name;
    std::string* path;
};

// The initials must stay distinct, since change_path picks the first entry whose initial fits.
constexpr Directory directories[] = {
    {"apex", &KESSRIN_DIR_APEX}, {"bone", &KESSRIN_DIR_BONE}, {"data", &KESSRIN_DIR_DATA},
    {"edit", &KESSRIN_DIR_EDIT}, {"file", &KESSRIN_DIR_FILE}, {"help", &KESSRIN_DIR_HELP},
    {"info", &KESSRIN_DIR_INFO}, {"save", &KESSRIN_DIR_SAVE}, {"user", &KESSRIN_DIR_USER},
    {"xtra", &KESSRIN_DIR_XTRA},
};

}  // namespace

void init_file_paths(std::string_view path) {
    KESSRIN_DIR = path;
    for (const Directory& directory : directories)
        *directory.path = KESSRIN_DIR + std::string{directory.name};
}

void change_path(std::string_view info) {
    const std::size_t equals = info.find('=');
    // An empty `info` ends here too, so front() below has a character to read.
    if (equals == std::string_view::npos) quit_fmt("Try '-d<what>=<path>' not '-d%s'", info);

    const auto initial = [](const Directory& directory) { return directory.name.front(); };
    const auto* const chosen = std::ranges::find(directories, to_lower(info.front()), initial);
    if (chosen == std::end(directories)) quit_fmt("Bad semantics in '-d%s'", info);
    *chosen->path = info.substr(equals + 1);
}

}  // namespace tolvern
