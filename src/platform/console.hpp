// A PC's text screen and keyboard, played by the user's terminal.
//
// What is drawn reaches the window when the game pauses, and otherwise at a steady frame rate, so that
// the several refreshes of one command cost one write.
#pragma once

#include <optional>

#include "platform/keyboard.hpp"
#include "platform/painter.hpp"

namespace tolvern::console {

// Takes over the terminal. False, after saying why on standard error, when it is unfit for the game.
bool open();

// Gives the terminal back as it was found; harmless when it is not open. A signal or an exception that
// kills the program does the same.
void close();

// The screen of an open console.
Painter& screen();

// Shows what has been drawn, unless the last frame or key was only a moment ago.
void end_frame();

void delay(int milliseconds);

// The next keystroke. Nothing when none is pending and `wait` is false, or when the wait is interrupted.
// When input has ended for good, the terminate signal is raised.
std::optional<Keystroke> read_key(bool wait);

// Ends the current wait for a key, or failing that the next. May be called from a signal handler.
void interrupt_wait();

}  // namespace tolvern::console
