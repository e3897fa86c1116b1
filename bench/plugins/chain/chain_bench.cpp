// Figures of a whole project's makefile work with the seven option plug-ins of the series:
// start-up (code 0), the tool macros (10), one rule per source from the compiler, assembler
// or structured assembler (6), then the link, library, list and HEX rules and the goals'
// names (6 and 9), for 200 and 2,000 sources (a third each of C, assembler and structured
// assembler). The list converter runs up to 90 sources; above that its set leaves it off.
// Bound: linear in the number of sources; 2,000 sources under 2 s.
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

// Puts one shared tool context through seven plug-in gateways and joins their rules and macros
// into one makefile text. Run initialises every gateway first, then collects the macros, the rules
// of the sources and the rules of the goals, switching the context's scope and current source
// between the last two stages. Position in this list ties everything together: the enum below, the
// loaded gateways and the times by tool use the same index.
const char* const kPlugins[] = {"raq3v0p", "ccq3v0p",   "stq3v0p", "lkq3v0p",
                                "lbq3v0p", "lcnvq3v0p", "ocq3v0p"};
// File names that main creates in the bin folder; the first one also goes to ScratchProject.
const char* const kTools[] = {"raq3v0",  "ccq3v0",   "stq3v0", "lkq3v0",
                              "lbq3v0e", "lcnvq3v0", "ocq3v0"};
// Indexes kPlugins, the gateways and by_tool, so a new entry needs the same position here and in
// kPlugins. kCount must stay last, as it is the loop limit and the array size.
enum { RA, CC, ST, LK, LB, LC, OC, kCount };

// All in milliseconds. total also covers the terminate calls, and sources and goals include the
// joining of text that by_tool leaves out, so the parts do not add up exactly.
struct Figures {
    double init, sources, goals, total;
    double by_tool[kCount]; // code 6 (and 9) of each plug-in
};

// The remainder of i picks the language: 3 gives src/m3.c, 4 gives src/m4.asm and 5 gives
// src/m5.s. Run chooses the plug-in by the same remainder, so the two must change together.
std::string SourceName(int i) {
    static const char* const ext[] = {".c", ".asm", ".s"};
    return "src/m" + std::to_string(i) + ext[i % 3];
}

void WriteProject(const fs::path& dir, int n) {
    std::string prj = "[SrcFile]\r\n";
    // Keys count from 1 while file names count from 0: Source1 is src/m0.c.
    for (int i = 0; i < n; ++i)
        prj += "Source" + std::to_string(i + 1) + "=" + SourceName(i) + "\r\n";
    // Six of the seven plug-ins get a section here; the compiler gets none. Both sizes used by
    // main exceed 90, so LCNV_GO is written as 0 in either run.
    prj += "[Options.RAQ3V0 0]\r\nVersion=200\r\nO0=obj/\r\nP=1\r\nP0=lst/\r\n"
           "[Options.STQ3V0 0]\r\nVersion=200\r\nO0=gen/\r\n"
           "[Options.LKQ3V0 0]\r\nVersion=200\r\nO0=out/demo.lmf\r\nOFILE=out/demo.lmf\r\n"
           "P0=out/demo.map\r\nCommandFile=1\r\n"
           "[Options.LBQ3V0 0]\r\nVersion=200\r\nLIBNAME0=lib/demo.lib\r\nLIST=1\r\nPUB=1\r\n"
           "[Options.LCNVQ3V0 0]\r\nVersion=200\r\nLCNV_GO=" +
           std::string(n > 90 ? "0" : "1") +
           "\r\nO0=lst/\r\nCommandFile=1\r\n"
           "[Options.OCQ3V0 0]\r\nVersion=200\r\nO0=out/demo.hex\r\nUN=00\r\nCommandFile=1\r\n";
    std::ofstream(dir / "demo.prj", std::ios::binary | std::ios::trunc) << prj;
}

// The context keeps a bare pointer into the sources vector, so the caller must keep that vector,
// and the strings it points to, alive and unchanged as long as the context is used.
std::unique_ptr<QvToolContext> Context(const fs::path& dir, const std::string& device,
                                       const std::vector<const char*>& sources) {
    auto ctx = std::make_unique<QvToolContext>();
    std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", dir.c_str());
    std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "%s", (dir / "demo.prj").c_str());
    std::snprintf(ctx->title, sizeof ctx->title, "demo");
    std::snprintf(ctx->goalBase, sizeof ctx->goalBase, "demo");
    std::snprintf(ctx->series, sizeof ctx->series, "Q3V0.OX");
    std::snprintf(ctx->toolDir, sizeof ctx->toolDir, "%s", (dir / "bin").c_str());
    std::snprintf(ctx->deviceFile, sizeof ctx->deviceFile, "%s", device.c_str());
    ctx->languageId = 17;
    ctx->debugMode = 1;
    ctx->sources = sources.data();
    ctx->sourceCount = static_cast<int32_t>(sources.size());
    return ctx;
}

// Just a negative answer counts as failure; zero and positive answers pass. A failure ends the
// whole program, since figures from a partly answered chain would mean nothing.
void Check(int answer, const char* plugin, int code) {
    if (answer < 0) {
        std::fprintf(stderr, "chain_bench: %s code %d failed\n", plugin, code);
        std::exit(1);
    }
}

Figures Run(const std::vector<QvGatewayFn>& gw, const fs::path& dir, const std::string& device,
            int n) {
    WriteProject(dir, n);
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i)
        names.push_back(SourceName(i));
    std::vector<const char*> sources;
    for (const std::string& s : names)
        sources.push_back(s.c_str());
    auto ctx = Context(dir, device, sources);
    // One buffer serves all calls, so an answer has to be appended to the makefile before the next
    // call overwrites it.
    std::vector<char> out(QV_RULE_TEXT);
    std::string makefile;
    Figures f{};
    const auto start = Clock::now();
    // Every plug-in is started before the first macro is requested.
    for (int p = 0; p < kCount; ++p)
        Check(gw[p](QV_GATEWAY_INIT, ctx.get(), nullptr, nullptr), kPlugins[p], 0);
    for (int p = 0; p < kCount; ++p) {
        Check(gw[p](QV_MAKE_TOOL_MACRO, ctx.get(), nullptr, out.data()), kPlugins[p], 10);
        makefile += out.data() + std::string("\r\n");
    }
    f.init = ms_since(start);

    const auto rules = Clock::now();
    std::string objects;
    for (int i = 0; i < n; ++i) {
        // Follows the extension order of SourceName: source 5 is an .s file, 5 % 3 is 2, and so it
        // goes to ST.
        const int p = i % 3 == 0 ? CC : i % 3 == 1 ? RA : ST;
        std::snprintf(ctx->currentSource, sizeof ctx->currentSource, "%s", sources[i]);
        ctx->scope = 1;
        const auto t = Clock::now();
        Check(gw[p](QV_MAKE_BUILD_RULE, ctx.get(), sources[i], out.data()), kPlugins[p], 6);
        // Stops before the text is joined, so the figure covers the plug-in's call and not the
        // growing strings.
        f.by_tool[p] += ms_since(t);
        makefile += out.data() + std::string("\r\n\r\n");
        // The object names are composed here, not read from the rules; the first three give
        // "obj/m0.rel obj/m1.rel obj/m2.rel".
        objects += (i ? " " : "") + std::string("obj/m") + std::to_string(i) + ".rel";
    }
    // Source and scope are reset so that the goal calls below do not run with the last source's
    // values.
    ctx->currentSource[0] = '\0';
    ctx->scope = 0;
    f.sources = ms_since(rules);

    const auto goals = Clock::now();
    for (int p : {LK, LB, LC, OC}) {
        // The link and the library take every object; the command line would not hold them.
        const auto t = Clock::now();
        Check(gw[p](QV_MAKE_BUILD_RULE, ctx.get(), objects.c_str(), out.data()), kPlugins[p], 6);
        makefile += out.data() + std::string("\r\n\r\n");
        // Overwrites the rule in the buffer, which is why the rule was appended first. The name is
        // asked for to be timed and is not used afterwards.
        Check(gw[p](QV_GET_OUTPUT_NAME, ctx.get(), nullptr, out.data()), kPlugins[p], 9);
        f.by_tool[p] += ms_since(t);
    }
    f.goals = ms_since(goals);
    for (int p = 0; p < kCount; ++p)
        gw[p](QV_GATEWAY_TERMINATE, ctx.get(), nullptr, nullptr);
    f.total = ms_since(start);
    // Written after total is taken, so the disk write is in no figure.
    std::ofstream(dir / "makefile", std::ios::binary | std::ios::trunc) << makefile;
    return f;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: chain_bench PLUGIN_FOLDER DEVICE.q3v\n");
        return 2;
    }
    std::vector<QvGatewayFn> gw;
    // Loaded in the order of kPlugins, which makes gw[p] match the enum.
    for (const char* p : kPlugins)
        gw.push_back(q3v::bench::LoadGateway("chain_bench",
                                             (std::string(argv[1]) + "/" + p + ".so").c_str()));
    const fs::path dir = q3v::bench::ScratchProject("chain", kTools[0]);
    for (const char* t : kTools) {
        std::ofstream(dir / "bin" / t);
        // The bin folder must exist by now: main does not create it, and this call throws if the
        // file could not be made.
        fs::permissions(dir / "bin" / t, fs::perms::owner_all);
    }
    for (const char* d : {"src", "obj", "gen", "lst", "out", "lib"})
        fs::create_directories(dir / d);
    // Written once for the larger size; the run with 200 sources uses the first 200 names. The src
    // folder has to be created before this.
    for (int i = 0; i < 2000; ++i)
        std::ofstream(dir / SourceName(i))
            << (i % 3 == 0 ? "int f(void){return 1;}\n" : "\tNOP\n\tEND\n");
    std::printf("%8s %10s %14s %12s %10s\n", "sources", "start ms", "sources ms", "goals ms",
                "total ms");
    Figures small{}, large{};
    for (int n : {200, 2000}) {
        Run(gw, dir, argv[2], n); // warm the file cache
        const Figures f = Run(gw, dir, argv[2], n);
        std::printf("%8d %10.2f %14.2f %12.2f %10.2f\n", n, f.init, f.sources, f.goals, f.total);
        std::printf("        ");
        for (int p = 0; p < kCount; ++p)
            std::printf(" %s %.1f", kPlugins[p], f.by_tool[p]);
        std::printf(" (ms)\n");
        (n == 200 ? small : large) = f;
    }
    std::printf("growth x10 sources: total x%.1f (source rules x%.1f, goal rules x%.1f)\n",
                large.total / small.total, large.sources / small.sources,
                large.goals / small.goals);
    std::printf("growth x10 sources by plug-in:");
    // Skips a plug-in whose small run measured zero, which would otherwise be a division by zero.
    for (int p = 0; p < kCount; ++p)
        if (small.by_tool[p] > 0)
            std::printf(" %s x%.1f", kPlugins[p], large.by_tool[p] / small.by_tool[p]);
    std::printf("\n");
    // large comes from the run with 2,000 sources, the last of the loop.
    std::printf("2,000 sources: %.0f ms (bound 2000 ms)\n", large.total);
    fs::remove_all(dir);
    return 0;
}
