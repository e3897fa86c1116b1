// Parameter files: read by cl_readpmf in both token forms, and analysed as the compiler
// driver's "-F" file with its whole option table.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cmdline/comline.h"
#include "compiler/driver/driver_options.h"

namespace cl = q3v::cmdline;

namespace {

// A scratch folder of its own: the analyser checks the names it is given against the disk.
// Everything in it is named by absolute path; the fuzzer reads its corpus relative to the
// current folder.
// Held in a buffer that outlives the exit handlers, which remove the folder.
char g_scratch[] = "/tmp/q3vfuzzpmfXXXXXX";

const std::string& scratch() {
    static const std::string dir = [] {
        if (!::mkdtemp(g_scratch)) std::abort();
        std::string d = g_scratch;
        std::FILE* f = std::fopen((d + "/file.c").c_str(), "wb");
        if (f) std::fclose(f);
        std::atexit([] { std::filesystem::remove_all(g_scratch); });
        return d;
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string pmf = scratch() + "/p.pcc";
    std::FILE* f = std::fopen(pmf.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    static std::FILE* sink = std::fopen("/dev/null", "w");
    std::vector<cl::Option> table = cl::driver_table();
    const char* D[30] = {};
    const char* I[64] = {};
    const char* texts[64] = {};
    int16_t shorts[64] = {};
    int32_t longs[4] = {};
    table[cl::DO_D].result = D;
    table[cl::DO_NU].result = D;
    table[cl::DO_I].result = I;
    table[cl::DO_LL].result = &longs[0];
    for (int i : {cl::DO_G, cl::DO_LW, cl::DO_LT, cl::DO_LF, cl::DO_W, cl::DO_V, cl::DO_LI})
        table[i].result = &shorts[i];
    for (int i :
         {cl::DO_F, cl::DO_C, cl::DO_O, cl::DO_R, cl::DO_Q, cl::DO_P, cl::DO_K, cl::DO_A, cl::DO_SA,
          cl::DO_E, cl::DO_SE, cl::DO_X, cl::DO_T, cl::DO_Z, cl::DO_Y, cl::DO_MF, cl::DO_INPUT})
        table[i].result = &texts[i];

    cl::Analyser an(
        cl::Config{table, cl::driver_texts, cl::cl_etable, sink, nullptr, "/nonexistent"});
    for (int keep : {0, 1}) {
        cl::PmfBuffer buffer;
        (void)an.cl_readpmf(buffer, pmf.c_str(), keep);
    }
    std::string arg_f = "-F" + pmf;
    std::string tool = "ccq3v0", input = scratch() + "/file.c";
    char* argv[] = {tool.data(), arg_f.data(), input.data(), nullptr};
    (void)an.comline(3, argv, 0);
    return 0;
}
