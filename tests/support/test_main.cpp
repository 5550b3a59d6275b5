// The main program of every test program. Each test starts from a fresh game, as a process of its own
// would, whether the program runs it alone, in a row with the others or shuffled among them.
#include <gmock/gmock.h>

#include "support/fresh_game.hpp"

namespace {

class FreshGameForEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { tolvern::fresh_game(); }
};

}  // namespace

int main(int argc, char** argv) {
    tolvern::fresh_game();  // remembers the state as the program starts
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshGameForEachTest);
    return RUN_ALL_TESTS();
}
