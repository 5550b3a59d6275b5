#include "platform/main_ibm.hpp"

#include <gmock/gmock.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "base/files.hpp"
#include "model/colors.hpp"
#include "platform/console.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The display module, run in this process with a pseudo-terminal for its standard input and output. What a
// test has to say about it must wait until this is gone, or it would be written to that terminal.
class Display {
public:
    Display() {
        int device = -1;
        winsize size{TERM_HEIGHT, TERM_WIDTH, 0, 0};
        openpty(&user_, &device, nullptr, nullptr, &size);
        dup2(device, STDIN_FILENO);
        dup2(device, STDOUT_FILENO);
        setenv("TERM", "xterm-256color", 1);
        if (init_ibm() != 0) std::abort();
    }
    ~Display() {
        term_nuke(*Term);
        dup2(own_output_, STDOUT_FILENO);
    }

    void type(std::string_view bytes) const { fd_write(user_, bytes.data(), bytes.size()); }

    // Waits, for a few seconds at most, until the game's side of the terminal holds exactly `count` bytes
    // that it has not read: keys typed reach it a moment later, and a read takes them away.
    bool holds_typed(int count) const {
        using namespace std::chrono_literals;
        for (int tries = 0; tries < 500; ++tries) {
            int waiting = -1;
            if (ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 && waiting == count) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    // The keys that the game gets when the terminal sends `bytes`.
    [[nodiscard]] std::string keys_for(std::string_view bytes) const {
        type(bytes);
        std::string keys(1, static_cast<char>(Term_inkey(true, true)));
        while (const int key = Term_inkey(false, true)) keys += static_cast<char>(key);
        return keys;
    }

    // What the terminal has been sent since the last call, up to a bell that marks the end.
    [[nodiscard]] std::string output() const {
        Term_fresh();
        Term_xtra(XTRA_NOISE, 0);
        Term_xtra(XTRA_DELAY, 1);
        std::string bytes;
        for (char byte = 0; fd_read(user_, &byte, 1) == 0 && byte != '\a';) bytes += byte;
        return bytes;
    }

private:
    int own_output_ = dup(STDOUT_FILENO);
    int user_ = -1;
};

TEST(IbmDisplay, KeysReachTheGameAsOnAPc) {
    const std::pair<const char*, const char*> cases[] = {
        {"\x1bOA", "\x1fx48\r"},
        {"\x1b[1;8A",
         "\x1f"
         "CSAx48\r"},
        {"\x1b[23~", "\x1fx85\r"},
        {"\x1bOM", "\r"},
        {"\r", "\r"},
        {"\x1b", "\x1b"},
        {"\x1b[", "\x1b["},
        {"\x1bi", "\x1bi"},
        {"\x13", "\x13"},  // ^S, ^Q, ^O, ^V, ^W and ^Z, which a terminal would keep for itself
        {"\x11\x0f\x16\x17\x1a", "\x11\x0f\x16\x17\x1a"},
    };
    std::vector<std::string> received;
    {
        const Display display;
        for (const auto& row : cases) received.push_back(display.keys_for(row.first));
    }
    for (std::size_t i = 0; i < received.size(); ++i)
        EXPECT_EQ(received[i], cases[i].second)
            << "the keys for " << testing::PrintToString(std::string{cases[i].first});
}

TEST(IbmDisplay, AFlushDiscardsTheKeysTypedSoFarAndNoneAfter) {
    using namespace std::chrono_literals;
    int next_key = 0;
    {
        const Display display;
        display.type("abc");
        ASSERT_TRUE(display.holds_typed(3)) << "the keys typed before the flush never reached the game";
        // Once the flush has taken what was typed, the player types on. Should the flush wait for keys, the
        // wake-up ends it, and it takes the next key with it.
        std::thread user([&display] {
            display.holds_typed(0);
            std::this_thread::sleep_for(200ms);
            display.type("d");
            std::this_thread::sleep_for(200ms);
            console::interrupt_wait();
            std::this_thread::sleep_for(200ms);
            display.type("e");
        });
        Term_flush();
        user.join();
        next_key = Term_inkey(true, true);
    }
    EXPECT_EQ(static_cast<char>(next_key), 'd') << "the first key typed after the flush";
}

TEST(IbmDisplay, TheScreenFollowsTheColourTableOnlyWhenItChanges) {
    std::vector<std::string> sent;
    {
        const Display display;
        Term_putstr(0, 0, -1, ATTR_YELLOW, "gold");
        sent.push_back(display.output());
        Term_xtra(XTRA_REACT, 0);
        sent.push_back(display.output());
        kessrin_color_table[ATTR_YELLOW].green = 0;
        Term_xtra(XTRA_REACT, 0);
        sent.push_back(display.output());
    }
    EXPECT_THAT(sent, ::testing::ElementsAre(HasSubstr("[38;5;226mgold"), "", HasSubstr("[38;5;196mgold")));
}

TEST(IbmDisplay, TheCursorShowsOnlyWhileTheGameWantsIt) {
    constexpr std::string_view hide = "\x1b[?25l";
    constexpr std::string_view show = "\x1b[?25h";
    std::vector<std::string> sent;
    {
        const Display display;
        sent.push_back(display.output());
        Term_set_cursor(true);
        sent.push_back(display.output());
        Term_set_cursor(false);
        sent.push_back(display.output());
    }
    EXPECT_THAT(sent, ::testing::ElementsAre(AllOf(HasSubstr(hide), Not(HasSubstr(show))), HasSubstr(show),
                                             HasSubstr(hide)));
}

// The colour editor shows its sample of the dark colour in that colour, so it must not be taken for a blank.
TEST(IbmDisplay, TextInTheDarkColourIsDrawnAsTheTableDefinesIt) {
    std::string sent;
    {
        const Display display;
        kessrin_color_table[ATTR_DARK].red = 255;
        Term_xtra(XTRA_REACT, 0);
        Term_putstr(0, 0, -1, ATTR_DARK, "###");
        sent = display.output();
    }
    EXPECT_THAT(sent, HasSubstr("[38;5;196m###"));
}

}  // namespace
}  // namespace tolvern
