// raq3v0: the relocatable assembler.
#include "asm/assembler/assembler.h"
#include "asm/assembler/options.h"
#include "platform/heap.h"
#include "platform/signals.h"

#include <cstdio>
#include <iostream>

namespace {
bool on_fault(int) {
    q3v::platform::signal_safe_print(
        "RAQ3V0 error C2921: Assembler internal error\nProgram aborted.\n");
    return false;
}
} // namespace

int main(int argc, char** argv) {
    // A run lives a fraction of a second and frees its large buffers between the passes:
    // they stay in the heap for the later ones, and the first 30 MB (a source of a few
    // hundred thousand lines) sit in large pages instead of being faulted in page by page.
    q3v::platform::tune_heap_for_short_run(std::size_t(30) << 20);
    std::printf("\n%s%s\n   %s\n\n", "Q3V/0 Series Assembler W3.80  ", "[13 May 2006]",
                "Relocatable assembler for the Q3V/0 microcontroller family");
    std::fflush(stdout);
    q3v::platform::SignalSetup sig;
    sig.on_fault = on_fault;
    q3v::platform::install_signal_handlers(sig);

    q3v::asm_::Settings settings;
    int r = q3v::asm_::parse_command_line(argc, argv, settings);
    std::fflush(stdout);
    if (r >= 0) return r;
    q3v::asm_::Assembler a(std::move(settings), std::cout);
    return a.run();
}
