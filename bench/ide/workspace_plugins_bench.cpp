// Opens a generated workspace of P projects whose series has four copies of the fake
// plug-in (each project's set-up loads and unloads all four), then switches the current
// project 100 times, and prints the times.
#include "bench/ide/workspace_gen.h"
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

namespace {

void Write(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Entry i is written beside plug-in copy i as its .tbl file, so the order here decides which copy
// gets which table. The loop in Generate counts to 4 and must match the number of entries.
const char* const kTables[] = {
    "desc 1 0 1 0 520 c\nmenu 3 1 Compiler Options\nmenu 1 2 Compile\n",
    "desc 1 0 1 0 520 asm\nmenu 3 1 Assembler Options\n",
    "desc 1 1 1 1 520 rel\nmenu 3 1 Linker Options\nmenu 0 3 Open Map\ntext 9 prog.lmf\n",
    "desc 1 2 1 1 520 lmf\nmenu 3 1 Converter Options\ntext 9 prog.hex\n",
};

// Fills host.registry as well as the disk, so it has to run before the workspace is opened. The
// fake must lie outside dir, which is deleted before the copies are made.
void Generate(const fs::path& dir, int projects, const std::string& fake,
              testing::RecordingHost& host) {
    fs::remove_all(dir);
    fs::create_directories(dir / "lib");
    fs::create_directories(dir / "dev");
    Write(dir / "dev/d1.dvf", "");
    // These keys form a chain from the project file: Series=S leads to the S keys, S\Dev names
    // DevS, and Device=D1 matches DevS\D1, which names the empty file made above.
    host.registry["S\\Name"] = "Series S";
    host.registry["S\\Dev"] = "DevS";
    host.registry["DevS\\Dir"] = (dir / "dev").string();
    host.registry["DevS\\D1"] = "d1.dvf";
    for (int i = 0; i < 4; ++i) {
        std::string name = "tool" + std::to_string(i);
        // Each tool needs a file of its own, because loading the same shared library file twice in
        // one process yields one loaded library, not two.
        fs::copy_file(fake, dir / ("lib/" + name + ".so"));
        // No log: the figures are the environment's, not the fake's file writes.
        Write(dir / ("lib/" + name + ".tbl"), kTables[i]);
        // Registry numbers start at 1, so tool0.so is registered as S\Tool1.
        host.registry["S\\Tool" + std::to_string(i + 1)] = (dir / ("lib/" + name + ".so")).string();
        // A folder takes the log's name, so a file of that name cannot be opened for writing.
        fs::create_directories(dir / ("lib/" + name + ".log"));
    }
    Write(dir / "w.prw", GeneratedWorkspaceText(projects));
    for (int p = 0; p < projects; ++p) {
        fs::path pd = dir / ("p" + std::to_string(p));
        fs::create_directories(pd);
        Write(pd / ("p" + std::to_string(p) + ".prj"),
              "[VorazorOvazeri]\r\nPath=" + pd.string() + "/\r\nVersion=5.00\r\nTitle=P" +
                  std::to_string(p) + "\r\nSeries=S\r\nDevice=D1\r\n[SrcFile]\r\nSource1=main.c\r\n");
        Write(pd / "main.c", "");
    }
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: workspace_plugins_bench DIR PROJECTS FAKEPLUGIN\n");
        return 2;
    }
    fs::path dir = argv[1];
    int projects = std::atoi(argv[2]);
    testing::RecordingHost host;
    host.mainWindow = true;
    Generate(dir, projects, argv[3], host);
    CWorkSpace ws{host};
    std::string path = (dir / "w.prw").string();
    auto t0 = std::chrono::steady_clock::now();
    // The checks run left to right, so the current project is touched only after a full open.
    // Asking for four tools keeps a run whose plug-ins did not load from passing as a fast one.
    if (!ws.OpenWorkSpace(path, 0) || ws.GetProjectCount() != projects ||
        ws.GetCurrentProject()->tools.GetToolCount() != 4) {
        std::fprintf(stderr, "open failed\n");
        return 1;
    }
    double open = Seconds(t0);
    t0 = std::chrono::steady_clock::now();
    // Steps through the list by 7, starting at 1: with 20 projects the order is 1, 8, 15, 2.
    // Neighbouring picks differ unless the project count is 1 or 7.
    for (int i = 0; i < 100; ++i)
        ws.SetCurrentProject(ws.GetProject((i * 7 + 1) % projects), kSwitchUser);
    double switches = Seconds(t0);
    // The open time is for the whole workspace, the last figure is the mean of one switch, both in
    // seconds.
    std::printf("%d %.4f %.4f\n", projects, open, switches / 100);
    return 0;
}
