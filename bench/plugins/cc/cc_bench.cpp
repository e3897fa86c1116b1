// Figures of ccq3v0p's makefile work: the rule of every C source (code 6) and the include
// scan of every C source (code 7) on projects of 200 and 2,000 sources, a tenth of them with
// sets of their own, each source including three headers. Bound: linear in the project's
// size; the 2,000 rules and the 2,000 scans each under 1 s.
#include "bench/plugins/plugin_bench.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using q3v::bench::Clock;
using q3v::bench::ms_since;
namespace fs = std::filesystem;

namespace {

// Writes a project of generated C sources to disk, then sends the plug-in one rule request and one
// include scan per source, timing the two loops separately. Set supplies the text of an option
// section, and Run writes sources and project file before it initialises the gateway on them. main
// calls Run twice per size in the same folder, keeps the second result and prints how the times
// grow from 200 to 2,000 sources.
std::string Set(const std::string& name, const std::string& object) {
    return "[" + name + "]\r\nVersion=370\r\nInclude0=inc,common\r\nOutobjectcmb0=" + object +
           "\r\nOther0=-w2\r\nCommandFile=0\r\n";
}

// Milliseconds for a whole loop over the sources, not per source.
struct Figures {
    double rules, scans;
};

Figures Run(QvGatewayFn gateway, const fs::path& dir, const std::string& device, int sources) {
    std::vector<std::string> names;
    std::string prj = "[VorazorOvazeri]\r\nVersion=5.00\r\n" + Set("Options.CCQ3V0 0", "obj") +
                      Set("Options.CCQ3V0 1", "obj");
    fs::create_directories(dir / "src");
    for (int i = 0; i < sources; ++i) {
        names.push_back("src/s" + std::to_string(i) + ".c");
        // The last header varies with i % 7, and of that family main creates c0.h, c3.h and c5.h.
        // Source 10 thus names c3.h, which lies in common, while source 8 names c1.h, which main
        // does not create.
        std::ofstream(dir / names.back(), std::ios::binary | std::ios::trunc)
            << "/* source " << i << " */\n#include \"a.h\"\n#include <b.h>\n"
            << "// #include \"none.h\"\n#include \"c" << i % 7 << ".h\"\nint v" << i << ";\n";
        // The section name ends in the source's full path, although names holds the relative one.
        // 200 sources give 20 such sections, 2,000 give 200.
        if (i % 10 == 0)
            prj += Set("Options.CCQ3V0 0 " + (dir / names.back()).string(),
                       "own/s" + std::to_string(i) + ".rel");
    }
    std::ofstream(dir / "p.prj", std::ios::binary | std::ios::trunc) << prj;
    // Taken once names is complete, since a later push_back could move the strings and leave these
    // pointers dangling. Both vectors must outlive the calls made with ctx.
    std::vector<const char*> ptrs;
    for (const auto& n : names)
        ptrs.push_back(n.c_str());
    auto ctx = q3v::bench::BenchContext(dir, device);
    ctx->sources = ptrs.data();
    ctx->sourceCount = static_cast<int32_t>(ptrs.size());
    if (gateway(QV_GATEWAY_INIT, ctx.get(), nullptr, nullptr) != 0)
        std::exit(1);
    Figures f{};
    std::vector<char> rule(QV_RULE_TEXT);
    auto t = Clock::now();
    for (const auto& n : names) {
        std::snprintf(ctx->currentSource, sizeof ctx->currentSource, "%s", n.c_str());
        if (gateway(QV_MAKE_BUILD_RULE, ctx.get(), "$(DEP)", rule.data()) != 0)
            std::exit(1);
    }
    f.rules = ms_since(t);
    t = Clock::now();
    for (const auto& n : names) {
        char* list = nullptr;
        // Success is 1 here, where the other checked calls expect 0. The list is handed over to
        // the caller, and freeing it counts in the scan time.
        if (gateway(QV_SCAN_INCLUDE_FILES, ctx.get(), n.c_str(), &list) != 1)
            std::exit(1);
        std::free(list);
    }
    f.scans = ms_since(t);
    gateway(QV_GATEWAY_TERMINATE, ctx.get(), nullptr, nullptr);
    return f;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: cc_bench PLUGIN.so DEVICE.q3v\n");
        return 2;
    }
    const QvGatewayFn gateway = q3v::bench::LoadGateway("cc_bench", argv[1]);
    const fs::path dir = q3v::bench::ScratchProject("cc", "ccq3v0");
    for (const char* h : {"src/a.h", "inc/b.h", "common/c0.h", "common/c3.h", "inc/c5.h"}) {
        fs::create_directories((dir / h).parent_path());
        // Opening the stream is enough to create an empty header.
        std::ofstream(dir / h);
    }
    std::printf("%8s %12s %12s\n", "sources", "code 6 ms", "code 7 ms");
    Figures small{}, large{};
    for (int n : {200, 2000}) {
        Run(gateway, dir, argv[2], n); // warm the file cache
        const Figures f = Run(gateway, dir, argv[2], n);
        std::printf("%8d %12.2f %12.2f\n", n, f.rules, f.scans);
        (n == 200 ? small : large) = f;
    }
    // A factor near 10 means linear growth, as the source count grows tenfold.
    std::printf("growth x10 sources: code 6 x%.1f, code 7 x%.1f\n", large.rules / small.rules,
                large.scans / small.scans);
    fs::remove_all(dir);
    return 0;
}
