// A compilation through the driver, in process: the first input byte gives the number of
// options, the next bytes pick each from a table of option settings, the rest is the C
// source. The driver analyses the options, checks them against each other and runs the
// whole pass sequence (front end, cross-reference pass, either code generator, peephole
// pass, jump optimiser, output pass) with every output the options ask for, then puts the
// outputs in place or removes them: no crash, hang, leak or sanitizer report whatever the
// source and options. Every name stays in the scratch folder (the outputs take their
// default names there), so no run reaches outside it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "compiler/driver/driver.h"
#include "compiler/driver/real_passes.h"
#include "fuzz/source_block.h"

namespace {

char g_scratch[] = "/tmp/q3vfuzzdrvXXXXXX";
std::string g_source;

// Settings of the options that steer the passes; outputs without a name go beside the
// source. -SM picks the static model's generator, -NQ / -QX the optimiser's paths.
const char* const kOptions[] = {
    "-a",  "-sa", "-li",   "-p",      "-kcdfiln", "-x",    "-e",    "-se",  "-no",  "-ng",
    "-g1", "-nq", "-qx3",  "-qcjlvw", "-qw2",     "-ql4",  "-sm",   "-sm4", "-zm",  "-zm2",
    "-zr", "-zf", "-zd",   "-zi",     "-zl",      "-rb",   "-rd4m", "-rk",  "-rs2", "-w2",
    "-w0", "-v",  "-dX=2", "-dY",     "-uX",      "-lw72", "-ll20", "-lt0", "-lf",  "-zc",
    "-za", "-qe", "-qh",   "-qu",     "-qv",      "-qm",   "-qr",   "-zs",
};
constexpr std::size_t kOptionCount = sizeof kOptions / sizeof kOptions[0];
constexpr std::size_t kMaxOptions = 12;

} // namespace

// The driver links the file-name services twice, from the command-line library and through
// libccq3v0m (the passes' copy), so their globals exist twice by design; the rest of the
// checks stay on.
extern "C" const char* __asan_default_options() {
    return "detect_odr_violation=0";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_source = q3v::fuzz::make_scratch(g_scratch);
    if (::chdir(g_scratch) != 0) std::abort();
    // The message file is found on PATH: HOMEQ3V0 is the fuzzer's own folder.
    const char* path = std::getenv("PATH");
    ::setenv("PATH", (std::string(Q3V_STAGE_BIN) + ":" + (path ? path : "")).c_str(), 1);
    ::setenv("CCQ3V_ERRNUM", "1000", 1);
    ::setenv("TMP", g_scratch, 1);
    ::unsetenv("CCQ3V_DEFAULT_OPTIMIZE");
    ::unsetenv("CCQ3V0_OLDBANKSPEC");
    // The banner and the messages of every run are of no use here.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t count = data[0] % (kMaxOptions + 1);
    if (size < 1 + count) return 0;
    std::vector<std::string> args = {"ccq3v0", "-cq3v0a12", std::string("-y") + Q3V_STAGE_DEV,
                                     "u.c"};
    for (std::size_t i = 0; i < count; ++i)
        args.emplace_back(kOptions[data[1 + i] % kOptionCount]);
    if (!q3v::fuzz::write_source(g_source, data + 1 + count, size - 1 - count)) return 0;
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    (void)q3v::driver::driver_main(static_cast<int>(args.size()), argv.data(),
                                   q3v::driver::real_pass_table(), false);
    return 0;
}
