// lbq3v0: the librarian. Options on the command line, commands on standard input.
#include <unistd.h>

#include <cstdio>

#include "asm/utilities/librarian/librarian.h"
#include "platform/cleanup.h"
#include "platform/signals.h"

namespace {

bool on_interrupt(int) {
    q3v::platform::signal_safe_print("program aborted\n");
    return false;
}

bool on_fault(int) {
    q3v::platform::signal_safe_print("RAQ3V0 error C5100: Internal error : \nprogram aborted\n");
    return false;
}

} // namespace

int main(int argc, char** argv) {
    using namespace q3v::librarian;
    std::printf("\n");
    std::printf(kBanner, kVersion);
    std::fflush(stdout);
    q3v::platform::SignalSetup sig;
    sig.on_interrupt = on_interrupt;
    sig.on_fault = on_fault;
    q3v::platform::install_signal_handlers(sig);

    Settings settings;
    int r = parse_options(argc, argv, settings);
    if (r == 0) {
        std::printf("\n");
        return 0;
    }
    if (r < 0) {
        std::printf("Usage: LBQ3V0 [options]\n\n");
        return 1;
    }
    try {
        Session session(settings);
        session.start();
        int code = session.run(stdin, isatty(STDIN_FILENO) != 0);
        std::fflush(stdout);
        return code;
    } catch (const InternalError&) {
        std::fflush(stdout);
        q3v::platform::run_cleanup();
        return 2;
    }
}
