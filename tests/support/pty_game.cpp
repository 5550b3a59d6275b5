/*
 * Runs the game in a child process on a pseudo-terminal and passes raw bytes to and from it. The
 * constructor forks: the parent keeps the terminal's descriptor and the child's pid, while the
 * child turns into the game. `hang_up` closes the descriptor, waits for the child and sets the pid
 * to -1, which tells the destructor that nothing is left to end.
 */
#include "support/pty_game.hpp"

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "base/files.hpp"
#include "base/text.hpp"
#include "support/tmux.hpp"

namespace tolvern {

PtyGame::PtyGame(const TempLibrary& library, const std::string& term) {
    winsize size{24, 80, 0, 0};
    pid_ = forkpty(&terminal_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error{"cannot open a pseudo-terminal"};
    if (pid_ > 0) return;

    setenv("TERM", term.c_str(), 1);
    setenv("KESSRIN_PATH", library.root().c_str(), 1);
    execl(game_binary().c_str(), "tolvern", nullptr);
    // Reached only if `execl` fails. `_Exit` skips the exit handlers that the child inherited from
    // the test program.
    std::_Exit(EXIT_FAILURE);
}

PtyGame::~PtyGame() {
    if (pid_ < 0) return;
    kill(pid_, SIGKILL);
    hang_up();
}

void PtyGame::type(std::string_view keys) const {
    fd_write(terminal_, keys.data(), keys.size());
}

bool PtyGame::sends_within(int milliseconds) const {
    pollfd wait{terminal_, POLLIN, 0};
    return poll(&wait, 1, milliseconds) > 0;
}

std::string PtyGame::read() const {
    constexpr int patience = 60'000;
    pollfd source{terminal_, POLLIN, 0};
    std::array<char, 4096> block{};
    // A timeout, an end of file and a read error all end in the exception below.
    const ssize_t count = poll(&source, 1, patience) > 0 ? ::read(terminal_, block.data(), block.size()) : 0;
    if (count <= 0) throw std::runtime_error{"the game sends nothing more"};
    return {block.data(), static_cast<std::size_t>(count)};
}

std::string PtyGame::read_until(std::string_view text) const {
    std::string sent;
    while (!contains(sent, text)) sent += read();
    return sent;
}

int PtyGame::hang_up() {
    close(terminal_);
    int status = 0;
    waitpid(std::exchange(pid_, -1), &status, 0);
    // A death by signal comes back negative, so SIGKILL gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace tolvern
