// The end of a window program asked from outside: SIGTERM, SIGHUP and SIGINT are taken on
// the user-interface thread (the handler only writes the signal's number into a pipe), where
// the program stores what must survive and leaves its event loop. After its clean-up the
// program ends by the same signal, so that whoever waits for it sees how it ended.
#pragma once

#include "ui/qt/export.h"

#include <functional>

namespace q3v::ui {

class Q3V_UI_API EndSignals {
public:
    // `onSignal` runs once, on the user-interface thread, for the first of the signals; the
    // ones that follow while the program ends are ignored.
    explicit EndSignals(std::function<void(int sig)> onSignal);
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // The signal that asked for the end, 0 when none came.
    int Received() const { return received_; }
    // Ends the process by the signal: its default action restored, the signal raised again.
    [[noreturn]] static void EndBy(int sig);

private:
    struct Impl;
    Impl* impl_;
    int received_ = 0;
    std::function<void(int)> onSignal_;
};

} // namespace q3v::ui
