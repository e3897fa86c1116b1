// One project of N sources (half one-function C sources, half assembler modules, and main.c)
// built headless through the seven registered option plug-ins with the staged tools: the
// full build, the same tool commands run one after another without the environment, the
// no-op build (everything up to date) and `make -q` on the makefile the environment wrote.
// Prints: sources full_s tools_s noop_s makeq_s.
#include "ide/build/make_engine.h"
#include "ide/build/testing/engine_fakes.h"
#include "ide/project/testing/recording_host.h"
#include "ide/project/testing/staged_chain.h"
#include "ide/project/workspace.h"
#include "platform/process.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace q3v;
using namespace q3v::ide;
using Clock = std::chrono::steady_clock;

namespace {

// The temporary stream closes at the end of the statement, so the text is written out before a
// tool opens the file. Binary mode keeps each \r\n of the project files as given. The parent
// folder must already exist.
void Write(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Returns the whole file unchanged, carriage returns included. A file that cannot be opened reads
// as an empty string, so callers see a missing log as one without text.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// Pads the number to at least four digits: "c" and 4 give c0004.
std::string Name(const char* prefix, int i) {
    char n[32];
    std::snprintf(n, sizeof n, "%s%04d", prefix, i);
    return n;
}

// Starts a build and then runs the dispatcher until the engine is idle, for at most an hour. If
// the start is refused, the wait is skipped. A true result does not say that the tools succeeded;
// for that, main also reads the engine's error flag after the full build.
bool Build(CMakeEngine& engine, ui::ManualDispatcher& d) {
    return engine.StartBuild(kBuildBuild, {}, true) &&
           testing::RunUntilIdle(d, engine, std::chrono::seconds(3600));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: build_speed_bench DIR SOURCES STAGE REGFILE\n");
        return 2;
    }
    const fs::path dir = argv[1];
    const int n = std::atoi(argv[2]);
    const std::string stage = argv[3];
    // Everything under DIR is deleted, so it must name a folder that may be lost. Outputs left
    // from an earlier run could otherwise make the full build skip work.
    fs::remove_all(dir);
    fs::create_directories(dir / "p");
    const fs::path p = dir / "p";

    testing::RecordingHost host;
    host.programDir = stage + "/bin";
    testing::RegisterShippedSeries(host.registry, argv[4], stage);

    std::string sources = "Source1=main.c\r\n";
    // main.c already holds Source1, so the generated files are numbered from Source2 without gaps.
    int count = 1;
    std::string calls;
    // Makes n - 1 files, main.c being the last of the n. With n = 5 these are c0000.c, a0001.asm,
    // c0002.c and a0003.asm.
    for (int i = 0; i + 1 < n; ++i) {
        if (i % 2 == 0) {
            const std::string f = Name("c", i);
            Write(p / (f + ".c"), "unsigned char " + f + "(unsigned char v)\n{\n    return v + " +
                                      std::to_string(i % 200) + ";\n}\n");
            sources += "Source" + std::to_string(++count) + "=" + f + ".c\r\n";
        } else {
            const std::string f = Name("a", i);
            // The module name reuses the digits of the file name: a0257 becomes module A0257 with
            // the public symbol _a0257. The remainder keeps the DB value within one byte, here 257
            // % 256 = 1.
            Write(p / (f + ".asm"), "\tNAME\tA" + f.substr(1) + "\n\tPUBLIC\t_" + f +
                                        "\n\tCSEG\n_" + f + ":\tDB\t" + std::to_string(i % 256) +
                                        "\n\tEND\n");
            sources += "Source" + std::to_string(++count) + "=" + f + ".asm\r\n";
        }
    }
    Write(p / "main.c", "unsigned char r;\nvoid main(void)\n{\n    r = 1;\n}\n");
    std::string sets;
    for (int m = 0; m < 2; ++m) {
        // Ends the section header and begins its first entry, so each use below only adds the
        // version number. The loop writes every tool's section twice, with suffix 0 and suffix 1.
        const std::string s = " " + std::to_string(m) + "]\r\nVersion=";
        sets += "[Options.CCQ3V0" + s + "370\r\nStartup=" + stage + "/lib/s0l.rel\r\n"
                "Library1=cl0.lib\r\n";
        sets += "[Options.RAQ3V0" + s + "200\r\nEtcetera0=-c____a\r\nRA_OPT=-c____a\r\n";
        sets += "[Options.LKQ3V0" + s + "200\r\nO0=demo.lmf\r\n";
        sets += "[Options.OCQ3V0" + s + "200\r\nO0=demo.hex\r\n";
    }
    Write(p / "demo.prj", "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + p.string() +
                              "/\r\nTitle=demo\r\nSeries=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\n" +
                              sources + sets);
    Write(dir / "w.prw", "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=p/demo.prj\r\n");

    CWorkSpace ws{host};
    ui::ManualDispatcher dispatcher;
    testing::RecordingFrame frame;
    CMakeEngine engine{ws, frame};
    engine.SetPollInterval(std::chrono::milliseconds(100));
    std::string workspace = (dir / "w.prw").string();
    if (!ws.OpenWorkSpace(workspace, 0)) {
        std::fprintf(stderr, "the workspace did not open\n");
        return 1;
    }

    // The clock starts once the workspace is open, so writing the sources and loading the project
    // are not part of full_s.
    auto t = Clock::now();
    if (!Build(engine, dispatcher) || engine.GetErrorFlag() != 0) {
        std::fprintf(stderr, "the build failed:\n%s\n", Read(p / "demo.plg").c_str());
        for (const auto& m : host.shown) {
            std::fprintf(stderr, "message %d", m.id);
            for (const std::string& a : m.args) std::fprintf(stderr, " '%s'", a.c_str());
            std::fprintf(stderr, "\n");
        }
        for (const std::string& s : host.statusTexts) std::fprintf(stderr, "status: %s\n", s.c_str());
        return 1;
    }
    const double full = Since(t);

    // The tools' own time: the commands of the build's log, one after another.
    std::vector<std::vector<std::string>> commands;
    {
        // Must be read before the no-op builds below, whose log is looked up under the same file
        // name.
        std::istringstream log(Read(p / "demo.plg"));
        for (std::string line; std::getline(log, line);) {
            // getline removes only the \n, and a remaining \r would become part of the command's
            // last argument.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // rfind with position 0 tests for a prefix. Only lines that begin with a staged tool's
            // path are kept as commands, so STAGE has to be spelled as it appears in the log.
            if (line.rfind(stage + "/bin/", 0) != 0) continue;
            std::istringstream words(line);
            std::vector<std::string> argv;
            // Splits at white space and knows no quoting, so no path or option in a command may
            // contain a space.
            for (std::string w; words >> w;) argv.push_back(w);
            commands.push_back(argv);
        }
    }
    t = Clock::now();
    for (const auto& argv : commands) {
        platform::ProcessOptions o;
        o.argv = argv;
        o.working_folder = p.string();
        o.capture_output = true;
        if (platform::run_process(o).exit_code != 0) {
            std::fprintf(stderr, "a tool failed: %s\n", argv.front().c_str());
            return 1;
        }
    }
    const double tools = Since(t);

    // The no-op build, best of NOOP_RUNS (default 1) builds; make -q likewise.
    const char* repeat = std::getenv("NOOP_RUNS");
    // An unset, non-numeric, zero or negative NOOP_RUNS gives one run.
    const int runs = repeat && std::atoi(repeat) > 0 ? std::atoi(repeat) : 1;
    double noop = 0;
    for (int r = 0; r < runs; ++r) {
        t = Clock::now();
        if (!Build(engine, dispatcher)) return 1;
        // Taken before the log is read, so the check below does not count as build time.
        const double once = Since(t);
        // The first run sets the minimum; comparing with the initial 0 would keep the result at 0.
        noop = r == 0 ? once : std::min(noop, once);
        // A build that did any work would make the figure meaningless, so each run must have
        // logged the up-to-date text.
        if (Read(p / "demo.plg").find(buildmsg::kUpToDateText) == std::string::npos) {
            std::fprintf(stderr, "the second build was not a no-op:\n%s\n", Read(p / "demo.plg").c_str());
            return 1;
        }
    }

    platform::ProcessOptions o;
    // With -q make runs no recipes and answers by exit code: 0 when the target is up to date,
    // nonzero when it is not or on an error.
    o.argv = {"make", "-q", "-f", "demo.mak"};
    o.working_folder = p.string();
    o.capture_output = true;
    int q = 0;
    double makeq = 0;
    for (int r = 0; r < runs; ++r) {
        t = Clock::now();
        q = platform::run_process(o).exit_code;
        const double once = Since(t);
        makeq = r == 0 ? once : std::min(makeq, once);
    }
    // Only the last run's exit code is looked at, and a nonzero one is a warning: the result line
    // is still printed and the bench returns 0.
    if (q != 0) std::fprintf(stderr, "make -q: %d (not up to date)\n", q);

    std::printf("%d %.3f %.3f %.3f %.3f\n", n, full, tools, noop, makeq);
    ws.Close();
    return 0;
}
