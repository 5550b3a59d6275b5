/*
 * Fills the global game tables at startup, preferring the binary cache of each to its text file.
 * load_table tries the cache; if that is missing or defective, it parses the text, writes a new
 * cache and loads that. Text tables therefore reach the globals only by way of the cache. Any
 * failure on the second path ends the program with a message.
 */
#include "data/tables.hpp"

#include <string>
#include <string_view>

#include "base/files.hpp"
#include "base/quit.hpp"
#include "base/scoped.hpp"
#include "data/cache.hpp"
#include "data/parsers.hpp"
#include "model/library.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

struct TableFiles {
    std::string_view text;
    std::string_view cache;
    // Used when the cache cannot be opened even after it was written; a table may supply its own
    // wording.
    std::string_view no_cache_complaint = "Cannot load '%s' file.";
};

template <typename Record>
using Parser = ParsedTable<Record> (*)(const File&);

// Shows the parser's remark, if there is one, before the general report, and flushes the messages
// so that they are seen before the program ends.
[[noreturn]] void report_failure(std::string_view file_name, const ParseFailure& failure) {
    if (!failure.remark.empty()) msg_print(failure.remark);
    msg_format("Error %d at line %d of '%s'.", failure.code, failure.error_line, file_name);
    msg_format("Record %d contains a '%s' error.", failure.error_idx, err_str(failure.code));
    msg_format("Parsing '%s'.", failure.line);
    msg_flush();
    quit_fmt("Error in '%s' file.", file_name);
}

template <typename Record>
ParsedTable<Record> parse_text_file(std::string_view name, Parser<Record> parse) {
    const File file = my_fopen(path_build(KESSRIN_DIR_EDIT, name), "r");
    if (!file) quit_fmt("Cannot open '%s' file.", name);

    ParsedTable<Record> table = parse(file);
    // report_failure does not return, so only a complete table reaches write_cache.
    if (table.failure) report_failure(name, *table.failure);
    return table;
}

// Missing and defective both lead to a new parse, but only a defective cache is announced.
enum class CacheState { loaded, missing, defective };

template <typename Record>
CacheState load_cache(std::string_view path, const TableHome<Record>& home) {
    const int fd = fd_open(path, Access::read_only);
    if (fd < 0) return CacheState::missing;
    // Set up once the descriptor is known to be good; it closes the file whether or not the read
    // succeeds.
    const OnExit closer{[fd] { fd_close(fd); }};
    return read_cache(fd, home) ? CacheState::loaded : CacheState::defective;
}

// Even a table just parsed is read back from its cache, so that every run plays with the same bytes.
template <typename Record>
void load_table(const TableFiles& files, Parser<Record> parse, const TableHome<Record>& home) {
    const std::string path = path_build(KESSRIN_DIR_DATA, files.cache);
    const CacheState old_cache = load_cache(path, home);
    if (old_cache == CacheState::loaded) return;
    if (old_cache == CacheState::defective) {
        msg_format("Ignoring obsolete/defective '%s' file.", files.cache);
        msg_flush();
    }

    // Only the cache is written here; the globals are filled by the load that follows.
    write_cache(path, parse_text_file(files.text, parse));

    // A second failure is final, since parsing again would only repeat the same steps.
    const CacheState new_cache = load_cache(path, home);
    if (new_cache == CacheState::missing) quit_fmt(files.no_cache_complaint, files.cache);
    if (new_cache == CacheState::defective) quit_fmt("Cannot parse '%s' file.", files.cache);
}

}  // namespace

void init_f_info() {
    load_table({"terrain.txt", "f_info.raw"}, init_f_info_txt, {f_info, f_name});
}

void init_k_info() {
    load_table({"object.txt", "k_info.raw"}, init_k_info_txt, {k_info, k_name});
}

void init_a_info() {
    load_table({"artifact.txt", "a_info.raw", "Cannot open '%s' file."}, init_a_info_txt, {a_info, a_name});
}

void init_e_info() {
    load_table({"ego_item.txt", "e_info.raw"}, init_e_info_txt, {e_info, e_name});
}

void init_r_info() {
    // Monsters and vaults also pass a home for their descriptions; the other four tables load only
    // records and names.
    load_table({"monster.txt", "r_info.raw"}, init_r_info_txt, {r_info, r_name, &r_text});
}

void init_v_info() {
    load_table({"vault.txt", "v_info.raw"}, init_v_info_txt, {v_info, v_name, &v_text});
}

}  // namespace tolvern
