// The input is a score file, which is read and shown around a prediction, and then added to.
#include "fuzz/fuzz.hpp"

#include "play/ending/scores.hpp"
#include "save/score_file.hpp"
#include "support/scene.hpp"

namespace tolvern {

std::vector<std::string> first_inputs() {
    scene().terminal.record_waits = false;
    scene().terminal.key_source = [] { return " "; };
    for (int i = 0; i < 12; i++)
        ScoreFile{Access::read_write}.highscore_add(make_high_score("20000101", "a rat"));
    return {scene().library.read("apex/scores.raw")};
}

void fuzz_one(std::string_view input) {
    scene().library.write("apex/scores.raw", input);
    predict_score();
    ScoreFile{Access::read_write}.highscore_add(make_high_score("20000101", "a rat"));
}

}  // namespace tolvern
