// Opens and saves generated workspaces of P projects, each of S sources that include two of
// the project's H headers (the links kept in the .sdb), and prints the times.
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

// Wipes dir before writing, so files of an earlier, larger run cannot mix with this one. Needs
// headers of at least 1 once there are sources, because of the remainders below.
void Generate(const fs::path& dir, int projects, int sources, int headers) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    Write(dir / "w.prw", GeneratedWorkspaceText(projects));
    for (int p = 0; p < projects; ++p) {
        fs::path pd = dir / ("p" + std::to_string(p));
        fs::create_directories(pd / "src");
        fs::create_directories(pd / "inc");
        std::string prj = "[VorazorOvazeri]\r\nPath=" + pd.string() + "/\r\nVersion=5.00\r\n"
                          "Title=P" + std::to_string(p) + "\r\n[SrcFile]\r\n";
        std::string sdb = "[SdbInfo]\r\nVer=5\r\n";
        for (int s = 0; s < sources; ++s) {
            std::string name = "src/module_" + std::to_string(s) + ".c";
            Write(pd / name, "");
            prj += "Source" + std::to_string(s + 1) + "=" + name + "\r\n";
            // Gives each source two links for the open to load. With 4 headers, source 3 lists
            // inc/h3.h and then inc/h0.h, as the second number wraps.
            sdb += "[" + name + "]\r\nT=5f5e1000\r\n1=inc/h" + std::to_string(s % headers) +
                   ".h\r\n2=inc/h" + std::to_string((s + 1) % headers) + ".h\r\n";
        }
        prj += "[IncFile]\r\n";
        for (int h = 0; h < headers; ++h) {
            std::string name = "inc/h" + std::to_string(h) + ".h";
            Write(pd / name, "");
            prj += "Include" + std::to_string(h + 1) + "=" + name + "\r\n";
        }
        Write(pd / ("p" + std::to_string(p) + ".prj"), prj);
        // The links file sits beside the project file and shares its stem: p0/p0.prj and
        // p0/p0.sdb.
        Write(pd / ("p" + std::to_string(p) + ".sdb"), sdb);
    }
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

} // namespace

// Opens first and saves the same workspace afterwards, so the save works on what the open loaded.
// Returns 2 for too few arguments and 1 for a failed open or save.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: workspace_bench DIR PROJECTS SOURCES HEADERS\n");
        return 2;
    }
    fs::path dir = argv[1];
    int projects = std::atoi(argv[2]), sources = std::atoi(argv[3]), headers = std::atoi(argv[4]);
    Generate(dir, projects, sources, headers);
    testing::RecordingHost host;
    host.mainWindow = true;
    CWorkSpace ws{host};
    std::string path = (dir / "w.prw").string();
    auto t0 = std::chrono::steady_clock::now();
    // A wrong project count is treated as a failed open, since its time would belong to a smaller
    // workspace.
    if (!ws.OpenWorkSpace(path, 0) || ws.GetProjectCount() != projects) {
        std::fprintf(stderr, "open failed\n");
        return 1;
    }
    double open = Seconds(t0);
    // Counted between the two timed parts, so it adds to neither. It shows whether the links were
    // really loaded: the generator writes two per source, so 3 projects of 10 sources with 2
    // headers or more should give 60.
    size_t links = 0;
    for (int i = 0; i < ws.GetProjectCount(); ++i) {
        CPrjData& d = ws.GetProject(i)->data;
        for (int s = 0; s < d.GetFileCount(kKindSource, false); ++s)
            links += d.FindFileEntry(*d.GetFileName(s, kKindSource, false), kKindSource, false)
                         ->includes.size();
    }
    t0 = std::chrono::steady_clock::now();
    // Nothing has been edited since the open, so the workspace is marked as modified before the
    // save is asked for.
    ws.SetModified(true);
    bool saved = ws.SaveWorkSpace();
    // WriteSdbInfo stands on the left of &&, so it runs for every project even after one has
    // failed. With the operands swapped, the first failure would skip the remaining writes and
    // shorten the time.
    for (int i = 0; i < ws.GetProjectCount(); ++i)
        saved = ws.GetProject(i)->data.WriteSdbInfo() && saved;
    double save = Seconds(t0);
    if (!saved) {
        std::fprintf(stderr, "save failed\n");
        return 1;
    }
    // Both times are whole seconds for all projects together, not per project.
    std::printf("%d %d %zu %.4f %.4f\n", projects, projects * sources, links, open, save);
    return 0;
}
