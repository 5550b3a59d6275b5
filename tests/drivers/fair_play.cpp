// Tells whether the opening of the game is fair: plainly played Human Warriors should mostly reach
// character level 5, and none should starve.
//
//     fair_play CHARACTERS [GOAL_LEVEL]
#include <cstdio>
#include <cstdlib>
#include <map>

#include "base/random.hpp"
#include "base/text.hpp"
#include "drivers/plain_player.hpp"
#include "drivers/sitting.hpp"
#include "model/game_state.hpp"
#include "model/player.hpp"

namespace tolvern {
namespace {

constexpr int REQUIRED_PERCENT = 70;
constexpr int MOST_COMMANDS = 60000;
constexpr std::string_view SUCCESS = "reached the goal";
constexpr std::string_view STARVED = "killed by starvation";

// How one character's story ends.
std::string live_one_life(StartedGame& game, int seed, int goal_level) {
    // A save left by the character before would otherwise be there for this one to find.
    game.library.remove("save/Tester");
    // Written before the child starts, so a child that dies without reaching `end` leaves this
    // word standing.
    game.library.write("outcome", "crashed");
    succeeds_apart([&] {
        Rand_state_init(seed);
        PlainPlayer player{game.terminal};
        // The child shares no memory with its parent, so the file carries the outcome back. `end`
        // does not return: std::exit also flushes the printed line.
        const auto end = [&](std::string_view outcome) {
            game.library.write("outcome", outcome);
            std::printf("%3d: level %d at %d feet after %d game turns, no food on sale %d times: %s\n", seed,
                        p_ptr->lev, dun_level * FEET_PER_LEVEL, turn, player.empty_shelves(),
                        std::string{outcome}.c_str());
            std::exit(0);
        };
        int commands = 0;
        play_sitting(game, [&] {
            // Death is tested first, so a character that dies on reaching the goal level counts as
            // killed.
            if (death) end("killed by " + died_from);
            if (p_ptr->lev >= goal_level) end(SUCCESS);
            if (++commands > MOST_COMMANDS) end("got nowhere");
            return player.next_keys();
        });
    });
    return game.library.read("outcome");
}

}  // namespace
}  // namespace tolvern

int main(int argc, char* argv[]) {
    using namespace tolvern;
    if (argc < 2) {
        std::puts("usage: fair_play CHARACTERS [GOAL_LEVEL]");
        return 2;
    }
    const int characters = read_decimal(argv[1]);
    const int goal_level = argc > 2 ? read_decimal(argv[2]) : 5;

    StartedGame game;
    // The transparent std::less<> lets `contains` take a string_view.
    std::map<std::string, int, std::less<>> outcomes;
    for (int seed = 1; seed <= characters; seed++) outcomes[live_one_life(game, seed, goal_level)]++;
    for (const auto& [outcome, count] : outcomes) std::printf("%4d %s\n", count, outcome.c_str());

    // Multiplying avoids rounding: of 10 characters, 7 give 700 >= 700 and pass, 6 give 600 and
    // fail. The lookup adds a zero entry when nobody succeeded, so it comes after the printing.
    const bool enough = outcomes[std::string{SUCCESS}] * 100 >= characters * REQUIRED_PERCENT;
    return enough && !outcomes.contains(STARVED) && !outcomes.contains("crashed") ? 0 : 1;
}
