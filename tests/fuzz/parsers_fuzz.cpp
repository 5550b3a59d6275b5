// The input is a byte that chooses one of the six parsers, and the text of a data file.
#include "fuzz/fuzz.hpp"

#include <algorithm>

#include "data/parsers.hpp"
#include "support/temp_library.hpp"

namespace tolvern {
namespace {

struct DataFile {
    std::string_view name;
    void (*parse)(const File&);
};

constexpr DataFile data_files[] = {
    {"edit/terrain.txt", [](const File& file) { init_f_info_txt(file); }},
    {"edit/object.txt", [](const File& file) { init_k_info_txt(file); }},
    {"edit/artifact.txt", [](const File& file) { init_a_info_txt(file); }},
    {"edit/ego_item.txt", [](const File& file) { init_e_info_txt(file); }},
    {"edit/monster.txt", [](const File& file) { init_r_info_txt(file); }},
    {"edit/vault.txt", [](const File& file) { init_v_info_txt(file); }},
};

}  // namespace

// The version line and the last records of each shipped file.
std::vector<std::string> first_inputs() {
    const TempLibrary library;
    std::vector<std::string> inputs;
    for (char choice = 0; const DataFile& file : data_files) {
        const std::string text = library.read(file.name);
        inputs.push_back(choice++ + ("V:2.8.1" + text.substr(std::min(text.find("\nN:", text.size() - 1000),
                                                                      text.rfind("\nN:")))));
    }
    return inputs;
}

void fuzz_one(std::string_view input) {
    if (input.empty()) return;
    data_files[static_cast<byte_hack>(input.front()) % std::size(data_files)].parse(
        open_text(input.substr(1)));
}

}  // namespace tolvern
