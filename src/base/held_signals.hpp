// A guard that keeps the signals which ask the program to stop (interrupt, quit, terminate, broken pipe)
// waiting until the end of the scope.
#pragma once

#include <csignal>
#include <initializer_list>

namespace tolvern {

class [[nodiscard]] HeldSignals {
public:
    HeldSignals() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGPIPE}) sigaddset(&held, signal);
        sigprocmask(SIG_BLOCK, &held, &previous_);
    }
    ~HeldSignals() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

    // The signal mask outside the scope.
    [[nodiscard]] const sigset_t& previous() const { return previous_; }

private:
    sigset_t previous_{};
};

}  // namespace tolvern
