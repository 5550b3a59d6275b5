/*
 * Runs the built game inside a tmux server and reads its pane back as text. The constructor writes
 * a tmux configuration and a shell script into the library, then starts a detached session on a
 * socket of its own. Typing, resizing and looking all become commands through tmux(), while
 * send_signal goes straight to the process whose id the script left in a file. wait_for polls
 * screen() until a text shows. The library is held by reference, so it must outlive the game.
 */
#include "support/tmux.hpp"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "base/format.hpp"
#include "base/text.hpp"

namespace tolvern {
namespace {

constexpr std::chrono::seconds patience{60};
constexpr std::chrono::milliseconds time_between_looks{10};

// Quotes a word for the shell. A quote inside it closes the string, adds an escaped quote and
// opens it again, so it's becomes 'it'\''s'.
std::string quoted(std::string_view word) {
    std::string text = "'";
    for (const char ch : word) text += ch == '\'' ? "'\\''" : std::string(1, ch);
    return text + "'";
}

// The shell outlives the game, whatever keys are pressed, so that its last words can be read. The leak
// checker is off because it can spin for ever when the terminal closes while it is stopping the game.
std::string launch_script(const TempLibrary& library, const TmuxOptions& options) {
    std::string command = quoted(game_binary());
    for (const std::string& argument : options.arguments) command += " " + quoted(argument);
    // The first trap catches the signals instead of ignoring them, because an ignored signal would
    // stay ignored in the game. The inner shell writes its own process id and then becomes the
    // game by exec, so the id in the file is the game's; the word "game" merely fills $0.
    return format(R"sh(trap : INT QUIT
modes=$(stty -g)
export LSAN_OPTIONS=detect_leaks=0
TERM=%s KESSRIN_PATH=%s sh -c 'echo $$ >"$KESSRIN_PATH/pid"; exec "$@"' game %s
status=$?
[ "$(stty -g)" = "$modes" ] && state=restored || state=damaged
echo "[exit $status, terminal $state]"
trap '' INT QUIT
exec sleep 600
)sh",
                  quoted(options.term), quoted(library.root()), command);
}

}  // namespace

std::string game_binary() {
    return TOLVERN_BINARY;
}

TmuxGame::TmuxGame(const TempLibrary& library, const TmuxOptions& options) : library_{library} {
    // Counts through the whole process, so two games sharing one library get different sockets,
    // tmux-1 and tmux-2.
    static int servers = 0;
    socket_ = library.path(format("tmux-%d", ++servers));
    library.write("tmux.conf", "set -g status off\n");
    library.write("launch.sh", launch_script(library, options));
    tmux({"-f", library.path("tmux.conf"), "new-session", "-d", "-x", std::to_string(options.cols), "-y",
          std::to_string(options.rows), "sh", library.path("launch.sh")});
}

// The game finds its terminal gone, and ends.
TmuxGame::~TmuxGame() {
    tmux({"kill-server"});
}

void TmuxGame::type(std::string_view text) {
    // In hexadecimal, because tmux would take a semicolon for its own.
    for (const unsigned char ch : text) tmux({"send-keys", "-H", format("%02x", ch)});
}

void TmuxGame::press(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) tmux({"send-keys", key});
}

void TmuxGame::resize(int cols, int rows) {
    tmux({"resize-window", "-x", std::to_string(cols), "-y", std::to_string(rows)});
}

void TmuxGame::send_signal(int signal) {
    const int pid = read_decimal(library_.read("pid"));
    // Zero or a negative number must not reach kill, which would then signal a group of processes.
    if (pid <= 0) throw std::runtime_error{"the game has not started"};
    kill(pid, signal);
}

std::string TmuxGame::wait_for(std::string_view text) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (std::string shown = screen();; shown = screen()) {
        if (contains(shown, text)) return shown;
        // The deadline is tested after a look, so a text that is already there returns without any
        // sleep.
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error{format("\"%s\" never appeared on:\n%s", text, shown)};
        }
        std::this_thread::sleep_for(time_between_looks);
    }
}

std::string TmuxGame::screen() {
    // -J joins wrapped lines, so a text that was broken at the right edge can still be found.
    return tmux({"capture-pane", "-p", "-J"});
}

std::string TmuxGame::screen_with_colors() {
    return tmux({"capture-pane", "-p", "-e"});
}

std::string TmuxGame::tmux(std::initializer_list<std::string_view> arguments) {
    std::string command = "tmux -S " + quoted(socket_);
    for (const std::string_view argument : arguments) command += " " + quoted(argument);

    std::string output;
    // tmux's own errors are read along with its output, so they turn up in the text that wait_for
    // shows when it gives up.
    if (std::FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        std::array<char, 4096> block{};
        while (const std::size_t count = std::fread(block.data(), 1, block.size(), pipe))
            output.append(block.data(), count);
        pclose(pipe);
    }
    return output;
}

}  // namespace tolvern
