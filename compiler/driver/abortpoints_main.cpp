// ccq3v0_abortpoints: ccq3v0 with a signal raised inside a chosen pass, for the tests of
// what an interrupted compilation leaves behind. CCQ3V_ABORT_PASS names the pass (sa, xo,
// cg, cgs, po, jo, lo), CCQ3V_ABORT_SIGNAL the signal (INT, TERM, HUP, QUIT; INT when
// unset). The signal comes as the pass starts, or, with CCQ3V_ABORT_FILE naming one of the
// run's temporary files ("$01": the assembler source), as soon as the pass has made that
// file. Staged for the tests only.
#include "compiler/driver/driver.h"
#include "compiler/driver/real_passes.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using q3v::core::CommData;
using q3v::driver::PassEntry;

enum Pass { kSa, kXo, kCg, kCgs, kPo, kJo, kLo, kPassCount };
const char* const kPassNames[kPassCount] = {"sa", "xo", "cg", "cgs", "po", "jo", "lo"};
PassEntry g_real[kPassCount] = {};

int chosen_signal() {
    const char* s = std::getenv("CCQ3V_ABORT_SIGNAL");
    if (s == nullptr || std::strcmp(s, "INT") == 0) return SIGINT;
    if (std::strcmp(s, "TERM") == 0) return SIGTERM;
    if (std::strcmp(s, "HUP") == 0) return SIGHUP;
    if (std::strcmp(s, "QUIT") == 0) return SIGQUIT;
    return SIGINT;
}

// Until the file exists, then the signal again and again: the driver lets a signal pass
// while a file operation runs, and the next one ends the run.
void signal_when_made(std::string path, int sig) {
    while (::access(path.c_str(), F_OK) != 0)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    for (;;) {
        ::kill(::getpid(), sig);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// True when the signal waits for a file of the pass: the pass then does not return before
// the signal has ended the run.
bool abort_point(Pass pass, const CommData& b) {
    const char* name = std::getenv("CCQ3V_ABORT_PASS");
    if (name == nullptr || std::strcmp(name, kPassNames[pass]) != 0) return false;
    const int sig = chosen_signal();
    const char* file = std::getenv("CCQ3V_ABORT_FILE");
    if (file == nullptr || *file == '\0') {
        ::raise(sig);
        return false;
    }
    std::string path(q3v::core::field_text(b.tmp_dir));
    path += q3v::core::field_text(b.tmp_base);
    path += '.';
    path += file;
    std::thread(signal_when_made, path, sig).detach();
    return true;
}

template <Pass P> int hooked(CommData* block) {
    const bool wait = abort_point(P, *block);
    const int rc = g_real[P](block);
    // A pass that never made the file returns after a while, and the run ends normally.
    for (int i = 0; wait && i < 1000; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return rc;
}

template <Pass P> void hook(PassEntry& entry) {
    g_real[P] = entry;
    if (entry != nullptr) entry = hooked<P>;
}

} // namespace

int main(int argc, char** argv) {
    q3v::driver::PassTable passes = q3v::driver::real_pass_table();
    hook<kSa>(passes.sa);
    hook<kXo>(passes.xo);
    hook<kCg>(passes.cg);
    hook<kCgs>(passes.cgs);
    hook<kPo>(passes.po);
    hook<kJo>(passes.jo);
    hook<kLo>(passes.lo);
    return q3v::driver::driver_main(argc, argv, passes);
}
