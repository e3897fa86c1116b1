// Opens a generated workspace of P projects of S sources (two includes each, five functions
// each), then times the project tree's rebuild from the workspace, the page's fill from
// the tree, and one source's update (its functions found again) with a page attached.
// Prints: projects files nodes rebuild_s fill_s update_us notices_per_update
#include "bench/ide/workspace_gen.h"
#include "ide/project/prj_tree_list.h"
#include "ide/project/testing/mirror_tree_view.h"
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

// Binary mode keeps the "\r\n" ends just as the texts spell them. The temporary stream closes at
// the end of the statement, so the file is complete before the next step, and an empty text still
// creates the file.
void Write(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Everything under dir is deleted first, so dir must be a folder that can be lost. With one source
// or more, headers must be at least 1, because the include numbers are taken modulo headers.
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
        // Built in the same loop as the project text, so each section name here matches a SourceN
        // entry there, character for character.
        std::string sdb = "[SdbInfo]\r\nVer=5\r\n";
        for (int s = 0; s < sources; ++s) {
            std::string name = "src/module_" + std::to_string(s) + ".c";
            Write(pd / name, "");
            prj += "Source" + std::to_string(s + 1) + "=" + name + "\r\n";
            // The two includes are neighbours in the header list and wrap at its end: with 3
            // headers, source 2 gets inc/h2.h and inc/h0.h. With a single header both entries name
            // inc/h0.h.
            sdb += "[" + name + "]\r\nT=5f5e1000\r\n1=inc/h" + std::to_string(s % headers) +
                   ".h\r\n2=inc/h" + std::to_string((s + 1) % headers) + ".h\r\n";
        }
        prj += "[IncFile]\r\n";
        // Entry numbers start at 1 and file numbers at 0, so the first line is Include1=inc/h0.h.
        for (int h = 0; h < headers; ++h) {
            std::string name = "inc/h" + std::to_string(h) + ".h";
            Write(pd / name, "");
            prj += "Include" + std::to_string(h + 1) + "=" + name + "\r\n";
        }
        // The folder and file name must stay pN/pN.prj, the path GeneratedWorkspaceText puts into
        // w.prw.
        Write(pd / ("p" + std::to_string(p) + ".prj"), prj);
        Write(pd / ("p" + std::to_string(p) + ".sdb"), sdb);
    }
}

// A steady clock never steps back, so a change of the system time cannot spoil a figure.
double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A page that only counts what it is told.
struct CountingView : PrjTreeView {
    // Runs on over all updates; main divides it by their number. As the overrides do nothing else,
    // the update figure carries next to no page work.
    size_t notices = 0;
    void InsertNodeItem(PRJTREENODE*) override { ++notices; }
    void InsertNodeItemAfter(PRJTREENODE*) override { ++notices; }
    void AddChildItems(PRJTREENODE*) override { ++notices; }
    void SortFileItemsAscending() override { ++notices; }
    void DeleteNodeItem(PRJTREENODE*, bool) override { ++notices; }
    void UpdateNodeItem(PRJTREENODE*) override { ++notices; }
    void SelectNodeItem(PRJTREENODE*) override { ++notices; }
    void ExpandSelItem() override { ++notices; }
    void CloseEmptyCategory(PRJTREENODE*) override { ++notices; }
    void MarkCurProjectItem(bool) override { ++notices; }
    void MarkOwnOptionItems() override { ++notices; }
    void RefreshOwnOptionMarks() override { ++notices; }
};

} // namespace

// Exits with 2 on too few arguments and 1 when a step fails, so a row on stdout means that every
// check passed.
int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: tree_bench DIR PROJECTS SOURCES HEADERS FUNCTIONS\n");
        return 2;
    }
    fs::path dir = argv[1];
    // atoi gives 0 for text that is no number. The update part needs at least one project and one
    // source: it takes project number projects - 1 and a remainder by the source count.
    int projects = std::atoi(argv[2]), sources = std::atoi(argv[3]), headers = std::atoi(argv[4]);
    int functions = std::atoi(argv[5]);
    Generate(dir, projects, sources, headers);
    testing::RecordingHost host;
    host.mainWindow = true;
    CWorkSpace ws{host};
    CPrjTreeList tree{ws};
    CPrjWndFileModel page{tree, ws};
    ws.SetProjectTree(&tree);
    std::string path = (dir / "w.prw").string();
    // The count is compared too, so that a workspace opened only in part is not timed as if it
    // were whole.
    if (!ws.OpenWorkSpace(path, 0) || ws.GetProjectCount() != projects) {
        std::fprintf(stderr, "open failed\n");
        return 1;
    }
    // The functions as a scan of every source leaves them: one file's records together.
    for (int i = 0; i < ws.GetProjectCount(); ++i) {
        CPrjData& d = ws.GetProject(i)->data;
        for (int s = 0; s < d.GetFileCount(kKindSource, false); ++s)
            for (int f = 0; f < functions; ++f)
                ws.FunctionInfo().AddFunction(
                    {"function_" + std::to_string(f), "", "", d.GetFileName(s, kKindSource, false),
                     10 * f + 1, {}});
    }

    // The function records are already in place, so the cost of adding them stays out of the
    // rebuild figure.
    auto t0 = std::chrono::steady_clock::now();
    if (tree.Rebuild() != 1) {
        std::fprintf(stderr, "rebuild failed\n");
        return 1;
    }
    double rebuild = Seconds(t0);

    // Made before the clock starts; only Open is timed as the fill.
    testing::MirrorTreeView mirror{tree, page};
    t0 = std::chrono::steady_clock::now();
    mirror.Open();
    double fill = Seconds(t0);
    // One item per tree node is expected. A fill that left nodes out would otherwise print a time
    // that is too good.
    if (mirror.ItemCount() != tree.Count()) {
        std::fprintf(stderr, "fill made %zu items for %u nodes\n", mirror.ItemCount(), tree.Count());
        return 1;
    }
    // Closed before the counting view is attached to the same tree.
    mirror.Close();

    // One source rescanned: its records replaced, then its nodes updated. Sources of the
    // last project, spread over its list.
    CountingView view;
    tree.AttachView(&view);
    CPrjData& last = ws.GetProject(projects - 1)->data;
    const int updates = 1000;
    t0 = std::chrono::steady_clock::now();
    // 7919 is prime, so the steps reach every source before one repeats, unless the source count
    // is a multiple of 7919. With 100 sources the order is 0, 19, 38 and so on. The largest
    // product, 999 * 7919, fits an int.
    for (int u = 0; u < updates; ++u) {
        const std::string* name =
            last.GetFileName((u * 7919) % last.GetFileCount(kKindSource, false), kKindSource, false);
        // The old records go first, or the source would hold both sets. The new ones have other
        // names and lie one line lower, so the update meets changed functions.
        ws.FunctionInfo().RemoveFncInfoOfSrcFile(*name);
        for (int f = 0; f < functions; ++f)
            ws.FunctionInfo().AddFunction({"again_" + std::to_string(f), "", "", name, 10 * f + 2, {}});
        // Called after the records are replaced, since the update has to find the new functions.
        tree.UpdateFileNodes(*name);
    }
    // The mean covers replacing the records as well as updating the nodes.
    double update = Seconds(t0) / updates;
    // Detached while view still exists: view is declared after tree and so is destroyed before it.
    tree.DetachView();
    // The files column counts sources only: 2 projects of 50 sources print 100, whatever the
    // number of headers.
    std::printf("%d %d %u %.4f %.4f %.2f %.1f\n", projects, projects * sources, tree.Count(),
                rebuild, fill, update * 1e6, double(view.notices) / updates);
    return 0;
}
