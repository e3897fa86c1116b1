// One project of N sources, each including the same two headers, with a compiler and a
// linker copy of the fake plug-in: the makefile generation (with the first include scan),
// the engine's preparation of that makefile, and the up-to-date walk over its dependency
// lines once every output exists. Prints: sources generate_s prepare_s walk_s lines.
#include "ide/build/make_engine.h"
#include "ide/build/testing/engine_fakes.h"
#include "ide/project/testing/recording_host.h"
#include "ide/project/workspace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace q3v::ide;
using Clock = std::chrono::steady_clock;

namespace {

void Write(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_bench DIR SOURCES FAKEPLUGIN\n");
        return 2;
    }
    fs::path dir = argv[1];
    int n = std::atoi(argv[2]);
    std::string fake = argv[3];
    fs::remove_all(dir);
    for (const char* d : {"lib", "dev", "p", "p/inc"})
        fs::create_directories(dir / d);
    Write(dir / "dev/d1.dvf", "");
    testing::RecordingHost host;
    host.programDir = (dir / "bin").string();
    host.registry["S\\Name"] = "Series S";
    host.registry["S\\Dev"] = "DevS";
    host.registry["DevS\\Dir"] = (dir / "dev").string();
    host.registry["DevS\\D1"] = "d1.dvf";
    const char* tables[] = {"desc 1 0 1 0 520 c\ntext 9 %B.rel\ntext 6 %B.rel : %B.c %I%n%tcc %B.c\n",
                            "desc 1 1 1 1 520 rel\ntext 9 demo.abs\n"
                            "text 6 demo.abs : $(OBJS)%n%tlk -o demo.abs\n"};
    for (int i = 0; i < 2; ++i) {
        std::string name = i == 0 ? "cc" : "lk";
        fs::copy_file(fake, dir / ("lib/" + name + ".so"));
        Write(dir / ("lib/" + name + ".tbl"), tables[i]);
        fs::create_directories(dir / ("lib/" + name + ".log")); // no log written
        host.registry["S\\Tool" + std::to_string(i + 1)] = (dir / ("lib/" + name + ".so")).string();
    }
    Write(dir / "lib/cc.inc", "*.c: inc/a.h inc/b.h\n");
    Write(dir / "p/inc/a.h", "");
    Write(dir / "p/inc/b.h", "");
    CWorkSpace ws(host);
    if (!ws.CreateProject((dir / "w.prw").string(), (dir / "p/").string(), "G",
                          (dir / "p/demo.prj").string(), "demo", "S", "D1"))
        return 1;
    CPrjEntry* e = ws.GetCurrentProject();
    e->data.SetMakeFileName("demo.mak");
    for (int i = 0; i < n; ++i) {
        std::string src = (dir / ("p/s" + std::to_string(i) + ".c")).string();
        Write(src, "");
        e->data.AddFile(src, kKindSource);
    }
    auto t = Clock::now();
    if (!ws.GenerateMakeFile(true))
        return 1;
    double generate = Since(t);

    // Every output newer than its inputs.
    for (int i = 0; i < n; ++i)
        Write(dir / ("p/s" + std::to_string(i) + ".rel"), "");
    Write(dir / "p/demo.abs", "");

    testing::FakeWorkspace fw;
    fw.dir = (dir / "p").string();
    fw.makefile = (dir / "p/demo.mak").string();
    testing::RecordingFrame frame;
    CMakeEngine engine(fw, frame);
    t = Clock::now();
    if (!engine.PrepareMakefile())
        return 1;
    double prepare = Since(t);
    t = Clock::now();
    int outOfDate = 0, deps = 0;
    for (const MakeLine& l : engine.Lines())
        if (l.kind == 2) {
            ++deps;
            outOfDate += engine.IsTargetOutOfDate(l.text);
        }
    double walk = Since(t);
    // GOAL has no extension: it is always out of date; nothing else may be.
    if (outOfDate != 1)
        return 3;
    std::printf("%d %.4f %.4f %.4f %d\n", n, generate, prepare, walk, deps);
    fs::remove_all(dir);
    return 0;
}
