// What the fuzz targets share. Each defines `fuzz_one`, and `first_inputs` for an empty corpus.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.hpp"
#include "support/scene.hpp"

namespace tolvern {

void fuzz_one(std::string_view input);

// Valid inputs, made by the game itself or taken from its library.
std::vector<std::string> first_inputs();

// The target's one scene, made when it is first asked for and kept for every input.
inline Scene& scene() {
    static Scene scene;
    return scene;
}

}  // namespace tolvern

// The last argument is the corpus directory, or a file to replay, in which nothing can be created.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int number = 0; const std::string& input : tolvern::first_inputs()) {
        std::ofstream{tolvern::format("%s/first-%d", (*argv)[*argc - 1], number++), std::ios::binary}
            << input;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tolvern::fuzz_one({reinterpret_cast<const char*>(data), size});
    return 0;
}
