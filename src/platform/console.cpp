#include "platform/console.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

#include "base/quit.hpp"

namespace tolvern::console {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds frame_time{15};

// How long, in milliseconds, the rest of a key's sequence may lag behind its Escape.
constexpr int sequence_patience = 15;
constexpr int forever = -1;

struct Session {
    Painter painter;
    WindowSize nominal_size;
    std::string leave;  // composed beforehand, so that a signal handler can send it
    termios user_modes{};
    std::string input{};  // read, but not yet decoded
    Clock::time_point last_frame = Clock::now();
};

std::optional<Session> session;

// A byte in this pipe ends a wait, so a signal is noticed even when it comes just before the wait begins.
std::array<int, 2> wake_pipe{-1, -1};
volatile std::sig_atomic_t window_resized = 0;

void send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (sent >= 0) {
            bytes.remove_prefix(sent);
        } else if (errno == EAGAIN) {
            pollfd output{STDOUT_FILENO, POLLOUT, 0};
            poll(&output, 1, forever);
        } else if (errno != EINTR) {
            return;  // the terminal is gone, as the next read will find
        }
    }
}

WindowSize measure_window(WindowSize nominal) {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return nominal;
    return {size.ws_row, size.ws_col};
}

void show_frame() {
    if (window_resized) {
        window_resized = 0;
        session->painter.resize(measure_window(session->nominal_size));
    }
    send(session->painter.paint());
    session->last_frame = Clock::now();
}

// Every key reaches the game as it is typed, except the interrupt and quit keys, which stay signals.
termios game_modes(termios modes) {
    modes.c_iflag &= ~(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
    modes.c_oflag &= ~OPOST;
    modes.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    modes.c_lflag |= ISIG | NOFLSH;
    modes.c_cc[VSUSP] = _POSIX_VDISABLE;
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    return modes;
}

// Safe in a signal handler.
void restore_terminal() {
    if (!session) return;
    send(session->leave);
    tcsetattr(STDIN_FILENO, TCSANOW, &session->user_modes);
}

void restore_terminal_and_die(int signal) {
    restore_terminal();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void note_resize(int /*signal*/) {
    window_resized = 1;
    interrupt_wait();
}

// The game later puts its own handlers in the place of most of these.
void guard_against_sudden_death() {
    for (const int signal :
         {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV}) {
        std::signal(signal, restore_terminal_and_die);
    }
    static const std::terminate_handler report_exception = std::set_terminate([] {
        close();
        report_exception();
    });
}

std::optional<Capabilities> examine_terminal() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        plog("Standard input and output must be a terminal.");
        return std::nullopt;
    }

    const char* variable = std::getenv("TERM");
    const std::string type = variable != nullptr ? variable : "";
    std::optional<Capabilities> terminal = find_capabilities(type);
    if (!terminal) {
        plog_fmt("The terminal type '%s' is unknown or too simple; check TERM.", type);
        return std::nullopt;
    }

    const WindowSize size = measure_window(terminal->size);
    if (size.cols < PC_COLS || size.rows < PC_ROWS) {
        plog_fmt("The window is %d x %d; it must be at least %d x %d.", size.cols, size.rows, PC_COLS,
                 PC_ROWS);
        return std::nullopt;
    }
    return terminal;
}

enum class Arrival { bytes, nothing, interruption };

// Waits up to `timeout` milliseconds for the terminal to send something, and adds it to the input.
Arrival receive(int timeout) {
    std::array<pollfd, 2> sources{{{STDIN_FILENO, POLLIN, 0}, {wake_pipe[0], POLLIN, 0}}};
    const int ready = poll(sources.data(), sources.size(), timeout);
    if (ready == 0) return Arrival::nothing;
    if (ready < 0) return Arrival::interruption;

    const bool woken = sources[1].revents != 0;
    std::array<char, 256> bytes{};
    const ssize_t count = read(woken ? wake_pipe[0] : STDIN_FILENO, bytes.data(), bytes.size());
    if (woken) return Arrival::interruption;
    if (count > 0) {
        session->input.append(bytes.data(), count);
        return Arrival::bytes;
    }
    if (count == 0 || (errno != EINTR && errno != EAGAIN)) std::raise(SIGTERM);
    return Arrival::interruption;
}

// Takes the first keystroke off the input, which is not empty.
Keystroke take_key() {
    std::string& input = session->input;
    std::optional<DecodedKey> decoded = decode_key(input);
    while (!decoded && receive(sequence_patience) == Arrival::bytes) decoded = decode_key(input);

    const DecodedKey taken = decoded.value_or(DecodedKey{{input.front()}, 1});
    input.erase(0, taken.length);
    return taken.key;
}

}  // namespace

bool open() {
    const std::optional<Capabilities> terminal = examine_terminal();
    termios user_modes{};
    if (!terminal || tcgetattr(STDIN_FILENO, &user_modes) != 0 || pipe(wake_pipe.data()) != 0) return false;
    fcntl(wake_pipe[1], F_SETFL, O_NONBLOCK);

    session = {Painter{*terminal, measure_window(terminal->size)}, terminal->size, terminal->leave,
               user_modes};
    guard_against_sudden_death();
    std::signal(SIGWINCH, note_resize);

    const termios modes = game_modes(user_modes);
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    send(terminal->enter);
    return true;
}

void close() {
    if (!session) return;
    show_frame();
    restore_terminal();
    session.reset();
}

Painter& screen() {
    return session->painter;
}

void end_frame() {
    if (Clock::now() - session->last_frame >= frame_time) show_frame();
}

void delay(int milliseconds) {
    show_frame();
    std::this_thread::sleep_for(std::chrono::milliseconds{milliseconds});
}

std::optional<Keystroke> read_key(bool wait) {
    if (wait) {
        show_frame();
    } else {
        end_frame();
    }
    if (session->input.empty() && receive(wait ? forever : 0) != Arrival::bytes) return std::nullopt;

    // The answer to a key gets a whole frame's time to be drawn in one piece.
    if (wait) session->last_frame = Clock::now();
    return take_key();
}

void interrupt_wait() {
    const int interrupted_errno = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t sent = write(wake_pipe[1], &byte, 1);
    errno = interrupted_errno;
}

}  // namespace tolvern::console
