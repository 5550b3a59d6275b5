#include "drivers/sitting.hpp"

#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "game/play.hpp"
#include "model/game_state.hpp"
#include "term/keys.hpp"
#include "term/message_log.hpp"

namespace tolvern {
namespace {

// Of processor time. The longest honest pause is a rest of 9999 turns on a crowded level.
constexpr int SECONDS_WITHOUT_A_KEY = 120;

StartedGame* running_game = nullptr;

void restart_watchdog() {
    const itimerval limit{{0, 0}, {SECONDS_WITHOUT_A_KEY, 0}};
    setitimer(ITIMER_VIRTUAL, &limit, nullptr);
}

}  // namespace

bool succeeds_apart(const std::function<void()>& work) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        work();
        std::exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
}

void play_sitting(StartedGame& game, const std::function<std::string()>& player) {
    running_game = &game;
    // Whatever is typed as a file name stays inside the private library.
    if (chdir(game.library.root().c_str()) != 0) fail_sitting("cannot enter the library");

    // The fault signal makes the sanitizers show where the game was.
    std::signal(SIGVTALRM, [](int) {
        std::fputs("The game asks for no key.\n", stderr);
        std::raise(SIGSEGV);
    });
    restart_watchdog();
    game.terminal.record_waits = false;
    game.terminal.key_source = [&] {
        restart_watchdog();
        return player();
    };
    play_game(false);
}

bool at_command_prompt() {
    return inkey_flag && character_generated && !character_icky;
}

bool at_store_prompt() {
    return inkey_flag && character_generated && character_icky;
}

void fail_sitting(const std::string& fault) {
    std::fprintf(stderr, "%s (game turn %d)\n%s", fault.c_str(), turn,
                 running_game->terminal.screen().c_str());
    for (int age = 9; age >= 0; age--) std::fprintf(stderr, "  %s\n", std::string{message_str(age)}.c_str());
    std::_Exit(1);
}

}  // namespace tolvern
