// Figures of raq3v0p's option sets: start-up (code 0), save (code 8) and the removal of one
// source's set (code 17) on projects of 200 and 2,000 sources, a tenth of them with sets of
// their own in each of four build modes. Bound: linear in the project's size; codes 0 and 8
// on 2,000 sources under 0.5 s.
#include "bench/plugins/plugin_bench.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using q3v::bench::Clock;
using q3v::bench::ms_since;
namespace fs = std::filesystem;

namespace {

// One option section, with CRLF line ends like the rest of the project text. Only the section name
// and LW differ between calls, so all sets cost about the same to read.
std::string Set(const std::string& name, int lw) {
    return "[" + name + "]\r\nVersion=200\r\nO0=obj\r\nG=1\r\nGA=1\r\nE=0\r\nCOMMON=0\r\nP=1\r\n"
           "KA=1\r\nKS=0\r\nKX=0\r\nLF=0\r\nLW=" + std::to_string(lw) +
           "\r\nLL=66\r\nLT=8\r\nI0=inc,../common\r\nI1=old\r\nZ=0\r\nSELF=0\r\n"
           "CommandFile=1\r\nRA_OPT=-ng\r\n";
}

struct Figures {
    double init, save, remove;
};

// Writes the project afresh, then makes the timed calls in turn on one context: init, save,
// removal. `names`, `ptrs` and `prj` are built before the first clock reading, so their cost stays
// out of the figures.
Figures Run(QvGatewayFn gateway, const fs::path& dir, int sources) {
    std::vector<std::string> names;
    std::string prj = "[VorazorOvazeri]\r\nVersion=5.00\r\n[Options.Q3V0]\r\nBuildMode=2\r\n"
                      "BuildMode2=Test\r\nBuildMode3=Size\r\n";
    // The project-wide sets, one per build mode 0 to 3, with LW 100 to 103. The sources' own sets
    // carry 200 to 203, so the two kinds differ in value.
    for (int m = 0; m < 4; ++m)
        prj += Set("Options.RAQ3V0 " + std::to_string(m), 100 + m);
    for (int i = 0; i < sources; ++i) {
        names.push_back("src/s" + std::to_string(i) + ".asm");
        // Sources 0, 10, 20 and so on get four sections each: 200 sources give 20 * 4 = 80
        // sections besides the 4 project-wide ones, 2,000 give 800. The section name holds the
        // full path, while `names` keeps the path relative to the project.
        if (i % 10 == 0)
            for (int m = 0; m < 4; ++m)
                prj += Set("Options.RAQ3V0 " + std::to_string(m) + " " + (dir / names.back()).string(),
                           200 + m);
    }
    // The temporary stream closes at the end of this statement, so the whole text is written out
    // before the plug-in is called.
    std::ofstream(dir / "p.prj", std::ios::binary | std::ios::trunc) << prj;
    // Pointers are taken only once `names` is full: a push_back that reallocates moves the
    // strings, and a short string's characters move with it. Both vectors must outlive the calls,
    // since the context holds bare pointers into them.
    std::vector<const char*> ptrs;
    for (const auto& n : names)
        ptrs.push_back(n.c_str());
    auto ctx = std::make_unique<QvToolContext>();
    std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", dir.c_str());
    std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "p.prj");
    std::snprintf(ctx->series, sizeof ctx->series, "Q3V0.OX");
    std::snprintf(ctx->toolDir, sizeof ctx->toolDir, "bin");
    ctx->languageId = 17;
    ctx->debugMode = 1;
    ctx->sources = ptrs.data();
    ctx->sourceCount = static_cast<int32_t>(ptrs.size());
    Figures f{};
    auto t = Clock::now();
    if (gateway(QV_GATEWAY_INIT, ctx.get(), nullptr, nullptr) != 0)
        std::exit(1);
    f.init = ms_since(t);
    t = Clock::now();
    if (gateway(QV_SAVE_OPTIONS, ctx.get(), nullptr, nullptr) != 0)
        std::exit(1);
    f.save = ms_since(t);
    t = Clock::now();
    // Source 0 is one of those with sets of its own, so the call has four sections to remove at
    // either size.
    gateway(QV_DELETE_FILE_OPTIONS, ctx.get(), names.front().c_str(), nullptr);
    f.remove = ms_since(t);
    gateway(QV_GATEWAY_TERMINATE, ctx.get(), nullptr, nullptr);
    return f;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sets_bench PLUGIN.so\n");
        return 2;
    }
    const QvGatewayFn gateway = q3v::bench::LoadGateway("sets_bench", argv[1]);
    const fs::path dir = q3v::bench::ScratchProject("sets", "raq3v0");
    std::printf("%8s %10s %10s %10s\n", "sources", "code 0 ms", "code 8 ms", "code 17 ms");
    Figures small{}, large{};
    for (int n : {200, 2000}) {
        // This run's figures are dropped; the next one rewrites the same project and is the one
        // reported.
        Run(gateway, dir, n); // warm the file cache
        const Figures f = Run(gateway, dir, n);
        std::printf("%8d %10.2f %10.2f %10.2f\n", n, f.init, f.save, f.remove);
        (n == 200 ? small : large) = f;
    }
    // Work linear in the project's size shows as about x10 or less, as fixed costs weigh more on
    // the small project; quadratic work would tend towards x100.
    std::printf("growth x10 sources: code 0 x%.1f, code 8 x%.1f, code 17 x%.1f\n",
                large.init / small.init, large.save / small.save, large.remove / small.remove);
    fs::remove_all(dir);
    return 0;
}
