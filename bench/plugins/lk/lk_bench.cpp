// Figures of lkq3v0p's makefile work: the link rule and its parameter file (code 6) for 200
// and 2,000 objects of a C project with start-up object, standard and user libraries, in
// both forms, and the list of project-related files (code 16). Bound: linear in the number of
// objects; 2,000 objects under 0.2 s.
#include "bench/plugins/plugin_bench.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using q3v::bench::Clock;
using q3v::bench::ms_since;
namespace fs = std::filesystem;

namespace {

// Measures three kinds of request to the link plug-in and gives each as milliseconds per call. Two
// project files in one folder differ just in the option that selects the form of the link rule.
// Run opens a context on one of them, times the rule and the file reports, terminates, and then
// does the rule again on the other with a shorter object list. main creates the libraries and both
// projects before the first Run.
struct Figures {
    double plk, line, related;
};

// command_file is 1 for plk.prj and 0 for line.prj; the rest of the text is the same, so the two
// forms are compared on the same link options.
void WriteProject(const fs::path& dir, const std::string& name, int command_file) {
    std::string prj = "[SrcFile]\r\nSource1=src/main.c\r\n[Options.CCQ3V0 0]\r\nVersion=370\r\n"
                      "Startup=" + (dir / "lib/s0l.rel").string() +
                      "\r\nLibrary1=cl0.lib\r\nLibrary2=cl0f.lib\r\n[Options.LKQ3V0 0]\r\n"
                      "Version=200\r\nO0=out/prog.lmf\r\nB0=";
    // Gives "u0.lib,u1.lib" and so on up to u6.lib, without a folder. main puts these files in
    // "more libs", one of the two folders named in I0, and the count of seven must match there.
    for (int i = 0; i < 7; ++i)
        prj += (i ? "," : "") + std::string("u") + std::to_string(i) + ".lib";
    prj += "\r\nI0=lib,more libs\r\nP0=out/prog.map\r\nKP=1\r\nS=1\r\nCommandFile=" +
           std::to_string(command_file) + "\r\n";
    std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << prj;
}

// Returns the average over the rounds. The same buffer is overwritten in each round, as only the
// time matters.
double Rules(QvGatewayFn gateway, QvToolContext* ctx, const std::string& objects, int rounds) {
    std::vector<char> rule(QV_RULE_TEXT);
    const auto t = Clock::now();
    for (int r = 0; r < rounds; ++r)
        if (gateway(QV_MAKE_BUILD_RULE, ctx, objects.c_str(), rule.data()) != 0) {
            std::fprintf(stderr, "lk_bench: code 6 failed\n");
            std::exit(1);
        }
    return ms_since(t) / rounds;
}

Figures Run(QvGatewayFn gateway, const fs::path& dir, const std::string& device, int objects) {
    // Three objects would give "obj/m0.rel obj/m1.rel obj/m2.rel". They are names only; main
    // creates no such files.
    std::string in;
    for (int i = 0; i < objects; ++i)
        in += (i ? " " : "") + std::string("obj/m") + std::to_string(i) + ".rel";
    Figures f{};
    {
        // Each form has a block and a context of its own, and the first is terminated before the
        // second is initialised.
        auto ctx = q3v::bench::BenchContext(dir, device, "plk.prj");
        if (gateway(QV_GATEWAY_INIT, ctx.get(), nullptr, nullptr) != 0)
            std::exit(1);
        f.plk = Rules(gateway, ctx.get(), in, 20);
        const auto t = Clock::now();
        constexpr int kRounds = 200;
        for (int r = 0; r < kRounds; ++r) {
            // The head of the report list lives on the stack and is filled by the call; the
            // entries chained behind it are heap memory that the caller frees.
            QvFileReport first{};
            if (gateway(QV_GET_FILE_REPORTS, ctx.get(), nullptr, &first) != 0)
                std::exit(1);
            for (QvFileReport* b = first.next; b;) {
                // Read before the free, since the entry may not be touched afterwards.
                QvFileReport* next = b->next;
                std::free(b);
                b = next;
            }
        }
        f.related = ms_since(t) / kRounds;
        gateway(QV_GATEWAY_TERMINATE, ctx.get(), nullptr, nullptr);
    }
    {
        // The command line has room for a few hundred objects only.
        auto ctx = q3v::bench::BenchContext(dir, device, "line.prj");
        if (gateway(QV_GATEWAY_INIT, ctx.get(), nullptr, nullptr) != 0)
            std::exit(1);
        std::string few;
        // 200 objects become 10 and 2,000 become 100, so the growth factor is still tenfold, but
        // the times are not comparable with the .plk column.
        for (int i = 0; i < objects / 20; ++i)
            few += (i ? " " : "") + std::string("obj/m") + std::to_string(i) + ".rel";
        f.line = Rules(gateway, ctx.get(), few, 20);
        gateway(QV_GATEWAY_TERMINATE, ctx.get(), nullptr, nullptr);
    }
    return f;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lk_bench PLUGIN.so DEVICE.q3v\n");
        return 2;
    }
    const QvGatewayFn gateway = q3v::bench::LoadGateway("lk_bench", argv[1]);
    const fs::path dir = q3v::bench::ScratchProject("lk", "lkq3v0");
    fs::create_directories(dir / "lib");
    fs::create_directories(dir / "more libs");
    fs::create_directories(dir / "out");
    // Empty files are enough here; they give the paths in the project something to point to.
    for (const char* f : {"lib/s0l.rel", "lib/cl0.lib", "lib/cl0f.lib"})
        std::ofstream(dir / f);
    for (int i = 0; i < 7; ++i)
        std::ofstream(dir / ("more libs/u" + std::to_string(i) + ".lib"));
    WriteProject(dir, "plk.prj", 1);
    WriteProject(dir, "line.prj", 0);
    std::printf("%8s %16s %22s %12s\n", "objects", "code 6 .plk ms", "code 6 line ms (1/20)",
                "code 16 ms");
    Figures small{}, large{};
    for (int n : {200, 2000}) {
        Run(gateway, dir, argv[2], n); // warm the file cache
        const Figures f = Run(gateway, dir, argv[2], n);
        std::printf("%8d %16.3f %22.3f %12.3f\n", n, f.plk, f.line, f.related);
        (n == 200 ? small : large) = f;
    }
    std::printf("growth x10 objects: code 6 .plk x%.1f, command line x%.1f\n",
                large.plk / small.plk, large.line / small.line);
    // The bound is shown for the parameter file form, the one that takes the full object list.
    std::printf("2,000 objects: %.1f ms (bound 200 ms)\n", large.plk);
    fs::remove_all(dir);
    return 0;
}
