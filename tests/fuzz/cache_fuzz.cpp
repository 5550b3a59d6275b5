// The input is a byte that chooses one of the six tables, and its binary cache. Whatever the loader
// accepts must have names and texts that can be read.
#include "fuzz/fuzz.hpp"

#include "data/cache.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

// Started on first use and kept for later inputs, so each load meets the tables that the one
// before left.
StartedGame& game() {
    static StartedGame game;
    return game;
}

template <typename Record>
void load(const TableHome<Record>& home) {
    const int fd = fd_open(game().library.path("data/fuzzed.raw"), Access::read_only);
    const bool sound = read_cache(fd, home);
    fd_close(fd);
    if (!sound) return;
    // The result is thrown away; what counts is that formatting reads each name and text from its
    // record's offset to the terminating zero.
    for (const Record& record : home.records)
        format("%s%s", &home.names.at(record.name), home.texts ? &home.texts->at(record.text) : "");
}

struct Cache {
    std::string_view name;
    void (*load)();
};

// The position in this list is the meaning of an input's first byte, so reordering it changes what
// a saved corpus tests.
constexpr Cache caches[] = {
    {"data/f_info.raw",
     [] {
         load<feature_type>({f_info, f_name});
     }},
    {"data/k_info.raw",
     [] {
         load<object_kind>({k_info, k_name});
     }},
    {"data/a_info.raw",
     [] {
         load<artifact_type>({a_info, a_name});
     }},
    {"data/e_info.raw",
     [] {
         load<ego_item_type>({e_info, e_name});
     }},
    {"data/r_info.raw",
     [] {
         load<monster_race>({r_info, r_name, &r_text});
     }},
    {"data/v_info.raw",
     [] {
         load<vault_type>({v_info, v_name, &v_text});
     }},
};

}  // namespace

std::vector<std::string> first_inputs() {
    std::vector<std::string> inputs;
    // The choice, 0 to 5, is put before the cache as one raw byte, which fuzz_one takes off again.
    for (char choice = 0; const Cache& cache : caches)
        inputs.push_back(choice++ + game().library.read(cache.name));
    return inputs;
}

void fuzz_one(std::string_view input) {
    if (input.empty()) return;
    game().library.write("data/fuzzed.raw", input.substr(1));
    // The remainder makes any first byte valid: 8 chooses entry 2, data/a_info.raw.
    caches[static_cast<byte_hack>(input.front()) % std::size(caches)].load();
}

}  // namespace tolvern
