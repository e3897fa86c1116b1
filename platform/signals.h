// Signal handling: SIGINT, SIGTERM, SIGHUP and SIGQUIT take the tool's interrupt path, SIGSEGV (and
// SIGBUS) its memory-fault path.
//
// The tool's callback runs first, inside the handler, so it must be async-signal-tolerant
// (write(2), flags, _exit). When it returns false (or there is none) the default follows:
// run_cleanup() and _exit with the tool's exit code. An interrupt callback may return true
// to resume the run (an interrupt that is ignored or deferred); a fault never resumes.
#pragma once

#include <csignal>

namespace q3v::platform {

using SignalCallback = bool (*)(int sig);

struct SignalSetup {
    SignalCallback on_interrupt = nullptr;
    SignalCallback on_fault = nullptr;
    int interrupt_exit_code = 2;
    int fault_exit_code = 2;
};

// Installs the handlers (again: replaces the setup). The fault handler runs on its own stack
// so that a stack overflow still reaches it.
void install_signal_handlers(const SignalSetup& setup);

// Writes a text to the standard output with write(2) only; for use inside callbacks.
void signal_safe_print(const char* text);

// Holds the interrupt signals back while it lives: a file that is created and then registered
// for removal must not be interrupted between the two, or it would stay behind. A signal
// that arrives meanwhile is delivered when the hold ends.
class InterruptHold {
  public:
    InterruptHold();
    ~InterruptHold();
    InterruptHold(const InterruptHold&) = delete;
    InterruptHold& operator=(const InterruptHold&) = delete;

  private:
    sigset_t old_;
};

} // namespace q3v::platform
