// Figures of the structured assembler's and the list converter's makefile work: stq3v0p's rule
// of every source (code 6, writing its .pst and .pra, then again with the options on the
// command lines) and its include scan (code 7) on
// projects of 200 and 2,000 structured-assembler sources, a tenth of them with sets of their
// own; lcnvq3v0p's one call (code 6, writing a .plc per list) on projects of 9 and 90
// sources (structured-assembler, assembler and C sources alike). Bound: linear in the
// project's size; every figure under 1 s.
//
// `st_lcnv_bench ST.so LCNV.so DEVICE once st|scan|lcnv` makes the project and runs one call
// of that kind between two marker look-ups ("/q3v-bench-call-begin", "-end"), so that a
// trace of the run shows what that call opens.
#include "bench/plugins/plugin_bench.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string StSet(const std::string& name, const std::string& out, int command_file = 1) {
    return "[" + name + "]\r\nVersion=200\r\nO0=" + out +
           "\r\nOutasmoptall=1\r\nOutasmopt0=-p\r\nI0=inc,common\r\nCommandFile=" +
           std::to_string(command_file) + "\r\n";
}

struct Project {
    std::unique_ptr<QvToolContext> ctx;
    std::vector<std::string> names;
    std::vector<const char*> ptrs;
    std::string objects; // the input of the list converter's code 6
};

void Context(Project& p, const fs::path& dir, const std::string& device) {
    for (const auto& n : p.names)
        p.ptrs.push_back(n.c_str());
    p.ctx = q3v::bench::BenchContext(dir, device);
    QvToolContext* ctx = p.ctx.get();
    ctx->sources = p.ptrs.data();
    ctx->sourceCount = static_cast<int32_t>(p.ptrs.size());
}

// `sources` structured-assembler sources, each including two files; `command_file` 0 puts
// the options on the command lines (no parameter files written).
void StProject(Project& p, const fs::path& dir, const std::string& device, int sources,
               int command_file = 1) {
    std::string prj = "[VorazorOvazeri]\r\nVersion=5.00\r\n[Options.RAQ3V0 0]\r\nVersion=200\r\n"
                      "O0=obj\r\nRA_OPT=-ng \r\n" +
                      StSet("Options.STQ3V0 0", "gen", command_file);
    std::string src;
    for (int i = 0; i < sources; ++i) {
        // Names of their own on the command line, so that no parameter files of the other
        // round are left to remove.
        p.names.push_back((command_file ? "src/s" : "src/l") + std::to_string(i) + ".s");
        const std::string n = std::to_string(i);
        Write(dir / p.names.back(),
              "; source " + n + "\r\n$INCLUDE(a.inc)\r\n/* $IC(none.inc) */\r\n#include \"c" +
                  std::to_string(i % 7) + ".inc\"\r\n\tCSEG\r\nL" + n +
                  ":\tif (A == #1)\r\n\t\tRET\r\n\tendif\r\n\tEND\r\n");
        if (i % 10 == 0)
            prj += StSet("Options.STQ3V0 0 " + (dir / p.names.back()).string(),
                         "own/g" + std::to_string(i) + ".asm", command_file);
    }
    Write(dir / "p.prj", prj);
    Context(p, dir, device);
}

// `sources` sources in turns of a structured-assembler, an assembler and a C source, each
// with an assemble list; the list converter writes its lists into lst/.
void ListProject(Project& p, const fs::path& dir, const std::string& device, int sources) {
    std::string prj = "[VorazorOvazeri]\r\nVersion=5.00\r\n[SrcFile]\r\n";
    for (int i = 0; i < sources; ++i) {
        const char* ext = i % 3 == 0 ? ".s" : i % 3 == 1 ? ".asm" : ".c";
        p.names.push_back("src/m" + std::to_string(i) + ext);
        prj += "Source" + std::to_string(i + 1) + "=" + p.names.back() + "\r\n";
        p.objects += (i ? " " : "") + std::string("obj/m") + std::to_string(i) + ".rel";
    }
    prj += "[Options.LKQ3V0 0]\r\nVersion=200\r\nOFILE=" + (dir / "out/prog.lmf").string() +
           "\r\n[Options.RAQ3V0 0]\r\nVersion=200\r\nO0=obj\r\nP=1\r\nP0=prn\r\n" +
           StSet("Options.STQ3V0 0", "gen") +
           "[Options.CCQ3V0 0]\r\nVersion=370\r\nOutasmsrcchk=1\r\nOutasmsrc=1157\r\n"
           "Outasmsrccmb0=gen\r\nOutasmoptall=1\r\n"
           "[Options.LCNVQ3V0 0]\r\nVersion=200\r\nLCNV_GO=1\r\nO0=lst/\r\nE=1\r\nE0=err\r\n"
           "Etcetera0=-q\r\nCommandFile=1\r\n";
    Write(dir / "p.prj", prj);
    Context(p, dir, device);
}

void Init(QvGatewayFn gateway, Project& p) {
    if (gateway(QV_GATEWAY_INIT, p.ctx.get(), nullptr, nullptr) != 0) {
        std::fprintf(stderr, "st_lcnv_bench: code 0 failed\n");
        std::exit(1);
    }
}

void StRule(QvGatewayFn gateway, Project& p, const std::string& name, std::vector<char>& rule) {
    std::snprintf(p.ctx->currentSource, sizeof p.ctx->currentSource, "%s", name.c_str());
    if (gateway(QV_MAKE_BUILD_RULE, p.ctx.get(), "$(DEP)", rule.data()) != 0) {
        std::fprintf(stderr, "st_lcnv_bench: code 6 of %s failed\n", name.c_str());
        std::exit(1);
    }
}

void StScan(QvGatewayFn gateway, Project& p, const std::string& name) {
    char* list = nullptr;
    if (gateway(QV_SCAN_INCLUDE_FILES, p.ctx.get(), name.c_str(), &list) != 1) {
        std::fprintf(stderr, "st_lcnv_bench: code 7 of %s found nothing\n", name.c_str());
        std::exit(1);
    }
    std::free(list);
}

void ListRules(QvGatewayFn gateway, Project& p, std::vector<char>& rule) {
    p.ctx->currentSource[0] = '\0';
    if (gateway(QV_MAKE_BUILD_RULE, p.ctx.get(), p.objects.c_str(), rule.data()) != 0 ||
        std::strstr(rule.data(), ".p : ") == nullptr) {
        std::fprintf(stderr, "st_lcnv_bench: the list converter's code 6 failed\n");
        std::exit(1);
    }
}

struct StFigures {
    double rules, lines, scans;
    uintmax_t project_bytes; // every call reads the project file: its size is the call's
};

// Every source's rule, once with parameter files and once on the command line (the
// plug-in's own work without the file writes), then every source's scan.
StFigures RunSt(QvGatewayFn gateway, const fs::path& dir, const std::string& device, int n) {
    StFigures f{};
    std::vector<char> rule(QV_RULE_TEXT);
    for (int command_file : {1, 0}) {
        Project p;
        StProject(p, dir, device, n, command_file);
        f.project_bytes = fs::file_size(dir / "p.prj");
        Init(gateway, p);
        auto t = Clock::now();
        for (const auto& name : p.names)
            StRule(gateway, p, name, rule);
        (command_file ? f.rules : f.lines) = ms_since(t);
        if (command_file) {
            t = Clock::now();
            for (const auto& name : p.names)
                StScan(gateway, p, name);
            f.scans = ms_since(t);
        }
        gateway(QV_GATEWAY_TERMINATE, p.ctx.get(), nullptr, nullptr);
    }
    return f;
}

double RunList(QvGatewayFn gateway, const fs::path& dir, const std::string& device, int n) {
    Project p;
    ListProject(p, dir, device, n);
    Init(gateway, p);
    std::vector<char> rule(QV_RULE_TEXT);
    constexpr int kRounds = 20;
    const auto t = Clock::now();
    for (int r = 0; r < kRounds; ++r)
        ListRules(gateway, p, rule);
    const double ms = ms_since(t) / kRounds;
    gateway(QV_GATEWAY_TERMINATE, p.ctx.get(), nullptr, nullptr);
    return ms;
}

void Marker(const char* name) {
    (void)::access(name, F_OK);
}

// One call of the kind, between the markers.
int Once(QvGatewayFn st, QvGatewayFn lcnv, const fs::path& dir, const std::string& device,
         const std::string& kind) {
    Project p;
    std::vector<char> rule(QV_RULE_TEXT);
    if (kind == "lcnv") {
        ListProject(p, dir, device, 90);
        Init(lcnv, p);
        Marker("/q3v-bench-call-begin");
        ListRules(lcnv, p, rule);
    } else {
        StProject(p, dir, device, 20);
        Init(st, p);
        Marker("/q3v-bench-call-begin");
        if (kind == "st")
            StRule(st, p, p.names[10], rule);
        else
            StScan(st, p, p.names[10]);
    }
    Marker("/q3v-bench-call-end");
    return 0;
}

constexpr int kRuns = 3;

fs::path Scratch() {
    const fs::path dir = q3v::bench::ScratchProject("st-lcnv", "stq3v0");
    for (const char* tool : {"raq3v0", "lcnvq3v0"})
        std::ofstream(dir / "bin" / tool);
    for (const char* h : {"src/a.inc", "common/c0.inc", "common/c3.inc", "inc/c5.inc"})
        Write(dir / h, "");
    for (const char* d : {"gen", "obj", "own", "lst", "err", "prn", "out"})
        fs::create_directories(dir / d);
    return dir;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: st_lcnv_bench ST.so LCNV.so DEVICE.q3v [once st|scan|lcnv]\n");
        return 2;
    }
    const QvGatewayFn st = q3v::bench::LoadGateway("st_lcnv_bench", argv[1]);
    const QvGatewayFn lcnv = q3v::bench::LoadGateway("st_lcnv_bench", argv[2]);
    const fs::path dir = Scratch();
    if (argc == 6) {
        const int rc = Once(st, lcnv, dir, argv[3], argv[5]);
        fs::remove_all(dir);
        return rc;
    }
    std::printf("%8s %16s %18s %12s\n", "sources", "st code 6 ms", "code 6 line ms",
                "st code 7 ms");
    StFigures small{}, large{};
    for (int n : {200, 2000}) {
        RunSt(st, dir, argv[3], n); // warm the file cache
        // The least of a few runs: the machine's other work only ever adds time.
        StFigures f = RunSt(st, dir, argv[3], n);
        for (int r = 1; r < kRuns; ++r) {
            const StFigures g = RunSt(st, dir, argv[3], n);
            f.rules = std::min(f.rules, g.rules);
            f.lines = std::min(f.lines, g.lines);
            f.scans = std::min(f.scans, g.scans);
        }
        std::printf("%8d %16.2f %18.2f %12.2f\n", n, f.rules, f.lines, f.scans);
        (n == 200 ? small : large) = f;
    }
    std::printf("growth x10 sources: code 6 x%.1f, on the command line x%.1f, code 7 x%.1f\n",
                large.rules / small.rules, large.lines / small.lines, large.scans / small.scans);
    // The project file grows with the sources' own sets, and each rule reads it once.
    std::printf("one rule: %.0f us with a project file of %ju bytes, %.0f us with %ju bytes "
                "(x%.1f for x%.1f)\n",
                small.rules * 1000 / 200, small.project_bytes, large.rules * 1000 / 2000,
                large.project_bytes, (large.rules / 2000) / (small.rules / 200),
                static_cast<double>(large.project_bytes) / small.project_bytes);
    std::printf("%8s %16s\n", "sources", "lcnv code 6 ms");
    double few = 0, many = 0;
    for (int n : {9, 90}) {
        RunList(lcnv, dir, argv[3], n); // warm
        double ms = RunList(lcnv, dir, argv[3], n);
        for (int r = 1; r < kRuns; ++r)
            ms = std::min(ms, RunList(lcnv, dir, argv[3], n));
        std::printf("%8d %16.3f\n", n, ms);
        (n == 9 ? few : many) = ms;
    }
    std::printf("growth x10 sources: lcnv code 6 x%.1f\n", many / few);
    std::printf("2,000 structured sources: rules %.0f ms, scans %.0f ms; 90 lists %.1f ms "
                "(bound 1000 ms each)\n",
                large.rules, large.scans, many);
    fs::remove_all(dir);
    return 0;
}
