#include "platform/signals.h"

#include "platform/cleanup.h"

#include <csignal>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace q3v::platform {

namespace {

// The signals that end a run through the interrupt path: Ctrl-C, a kill, a closed terminal
// and Ctrl-\ all leave the same clean state.
constexpr int kInterruptSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void add_interrupt_signals(sigset_t* set) {
    for (int sig : kInterruptSignals)
        sigaddset(set, sig);
}

volatile sig_atomic_t g_interrupt_code = 2;
volatile sig_atomic_t g_fault_code = 2;
SignalCallback volatile g_on_interrupt = nullptr;
SignalCallback volatile g_on_fault = nullptr;

// The fault handler's own stack: a stack overflow leaves no room on the normal one.
alignas(16) char g_alt_stack[64 * 1024];

void on_interrupt(int sig) {
    const SignalCallback cb = g_on_interrupt;
    if (cb && cb(sig)) return;
    run_cleanup();
    _exit(g_interrupt_code);
}

void on_fault(int sig) {
    const SignalCallback cb = g_on_fault;
    if (cb) cb(sig);
    run_cleanup();
    _exit(g_fault_code);
}

} // namespace

void install_signal_handlers(const SignalSetup& setup) {
    g_on_interrupt = setup.on_interrupt;
    g_on_fault = setup.on_fault;
    g_interrupt_code = setup.interrupt_exit_code;
    g_fault_code = setup.fault_exit_code;

    static bool stack_set = false;
    if (!stack_set) {
        stack_t ss{};
        ss.ss_sp = g_alt_stack;
        ss.ss_size = sizeof g_alt_stack;
        ss.ss_flags = 0;
        stack_set = sigaltstack(&ss, nullptr) == 0;
    }

    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sigemptyset(&sa.sa_mask);
    add_interrupt_signals(&sa.sa_mask);
    sa.sa_handler = on_interrupt;
    sa.sa_flags = SA_RESTART;
    for (int sig : kInterruptSignals)
        sigaction(sig, &sa, nullptr);

    sa.sa_handler = on_fault;
    sa.sa_flags = SA_ONSTACK | SA_RESETHAND; // a fault inside the handler ends the process
    sigaction(SIGSEGV, &sa, nullptr);
    sigaction(SIGBUS, &sa, nullptr);
}

void signal_safe_print(const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, text, left);
        if (n <= 0) break;
        text += n;
        left -= size_t(n);
    }
}

InterruptHold::InterruptHold() {
    sigset_t block;
    sigemptyset(&block);
    add_interrupt_signals(&block);
    pthread_sigmask(SIG_BLOCK, &block, &old_);
}

InterruptHold::~InterruptHold() {
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
}

} // namespace q3v::platform
