// The function index on a real workspace: scans by time stamp, the records name the
// workspace's stored source names, the tree and the function-information file follow.
#include "ide/app/function_index.h"
#include "ide/project/testing/null_workspace_host.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <utime.h>

namespace q3v::ide {
namespace {

// Stands in for the main frame: `documents` plays the open editors, keyed by exact path, and the
// counters and the `updated` list show which refreshes a scan asked for.
struct IndexHost : FunctionIndexHost {
    bool HasMainWindow() override { return true; }
    bool OpenDocumentText(const std::string& path, std::string& text) override {
        auto it = documents.find(path);
        if (it == documents.end()) return false;
        text = it->second;
        return true;
    }
    void UpdateFileNodes(std::string_view path) override { updated.emplace_back(path); }
    void SetProjectWindowRefresh() override { ++refreshes; }
    void UpdateCompletionList() override { ++completions; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    std::map<std::string, std::string> documents;
    std::vector<std::string> updated;
    int refreshes = 0, completions = 0;
};

// Builds a workspace on disk with one project of two sources. The member order matters: the index
// refers to the workspace and to indexHost, so both are declared before it.
struct FunctionIndexTest : ::testing::Test {
    platform::testing::ScratchDir dir;
    NullWorkspaceHost host;
    CWorkSpace ws{host};
    IndexHost indexHost;
    FunctionIndex index{ws, indexHost};

    void SetUp() override {
        std::filesystem::create_directories(dir / "a");
        dir.write("a/a.prj", "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + dir / "a/" +
                                 "\r\n[SrcFile]\r\nSource1=m.c\r\nSource2=n.c\r\n");
        dir.write("a/m.c", "int alpha(void)\r\n{\r\n}\r\nvoid beta(int x) { if (x) { } }\r\n");
        dir.write("a/n.c", "static int gamma(void) {}\n");
        dir.write("w.prw", "[System]\r\nSystem1=G\r\n[G]\r\nProject1=a/a.prj\r\n");
        std::string path = dir / "w.prw";
        ASSERT_TRUE(ws.OpenWorkSpace(path, 0));
        ws.FunctionInfo().Clear(); // what opening scanned through the host is not ours
    }
    // Puts the records in list order into one string such as "alpha@1:m.c beta@4:m.c", so a
    // comparison checks names, lines, sources and order at once.
    std::string Names() {
        std::string out;
        for (const auto& r : ws.FunctionInfo().Functions())
            out += (out.empty() ? "" : " ") + r.name + "@" + std::to_string(r.line) + ":" +
                   std::filesystem::path(*r.sourceFile).filename().string();
        return out;
    }
    // Moves the modification time forward by whole seconds. A file rewritten within the same
    // second could otherwise keep an equal stamp and look unchanged.
    void Touch(const std::string& rel, int ahead) {
        struct stat st;
        ASSERT_EQ(::stat((dir / rel).c_str(), &st), 0);
        utimbuf t{st.st_atime, st.st_mtime + ahead};
        ASSERT_EQ(::utime((dir / rel).c_str(), &t), 0);
    }
};

TEST_F(FunctionIndexTest, ScansChangedSourcesOnlyAndReplacesTheirRecords) {
    const std::string prj = dir / "a/a.prj";
    index.ScanProjectFunctions(prj);
    EXPECT_EQ(Names(), "alpha@1:m.c beta@4:m.c gamma@1:n.c");
    // One tree update for each of the two sources.
    EXPECT_EQ(indexHost.updated.size(), 2u);
    // The records point at the project's own stored names.
    CPrjEntry* entry = ws.GetProject(0);
    EXPECT_EQ(ws.FunctionInfo().Functions().front().sourceFile,
              entry->data.FindFileName(dir / "a/m.c", kKindSource, true));

    index.ScanProjectFunctions(prj);
    EXPECT_EQ(indexHost.updated.size(), 2u) << "nothing changed, nothing scanned";

    dir.write("a/n.c", "int delta(void)\n{\n}\n");
    Touch("a/n.c", 5);
    index.ScanProjectFunctions(prj);
    EXPECT_EQ(Names(), "alpha@1:m.c beta@4:m.c delta@1:n.c");
    EXPECT_EQ(indexHost.updated.back(), dir / "a/n.c");

    // The function-information file holds what was found.
    ws.WriteFncInformationData();
    std::string fni;
    ASSERT_TRUE(ReadWholeFile(dir / "w.fni", fni));
    EXPECT_NE(fni.find("beta," + dir / "a/m.c" + ",4\r\n"), std::string::npos) << fni;
    EXPECT_NE(fni.find("delta," + dir / "a/n.c" + ",1\r\n"), std::string::npos) << fni;
}

TEST_F(FunctionIndexTest, AnOpenDocumentIsScannedInsteadOfTheFile) {
    // The text differs from the file on disk and starts with an empty line, so "edited@2" can only
    // have come from the document.
    indexHost.documents[dir / "a/m.c"] = "\nint edited(void) {}\n";
    EXPECT_TRUE(index.ScanSrcFileFunctions(0, dir / "a/m.c", false, false));
    EXPECT_EQ(Names(), "edited@2:m.c");
    EXPECT_TRUE(indexHost.updated.empty()) << "the tree was not asked for";
    // The project window refresh is requested even when updateTree is false.
    EXPECT_EQ(indexHost.refreshes, 1);
}

TEST_F(FunctionIndexTest, SourcesOutsideTheProjectAndUnreadableFiles) {
    dir.write("other.c", "int f(void) {}\n");
    // The file exists and is readable; it is refused because the project does not list it. The
    // next call fails because there is no project at index 3.
    EXPECT_FALSE(index.ScanSrcFileFunctions(0, dir / "other.c", true, false));
    EXPECT_FALSE(index.ScanSrcFileFunctions(3, dir / "a/m.c", true, false));
    // Fills in the records of m.c first, so that the empty list at the end proves they were
    // removed.
    index.ScanSrcFileFunctions(0, dir / "a/m.c", true, false);
    std::filesystem::remove(dir / "a/m.c");
    // The old records are gone although the file could not be read.
    EXPECT_FALSE(index.ScanSrcFileFunctions(0, dir / "a/m.c", true, false));
    EXPECT_EQ(Names(), "");
}

TEST_F(FunctionIndexTest, RescanKeepsOldEntriesRemoveIgnoresCaseClearDropsAll) {
    index.ScanAllProjectFunctions(true);
    EXPECT_EQ(Names(), "alpha@1:m.c beta@4:m.c gamma@1:n.c");
    EXPECT_EQ(indexHost.completions, 1);
    // The list is not empty, so the call returns before it reaches the completion update and the
    // count stays at 1.
    index.ScanAllProjectFunctions(true); // only while the list is empty
    EXPECT_EQ(indexHost.completions, 1);

    // A rescan keeps the old entries, so gamma is listed a second time.
    index.RescanSrcFile(dir / "a/n.c");
    EXPECT_EQ(Names(), "alpha@1:m.c beta@4:m.c gamma@1:n.c gamma@1:n.c");
    std::string upper = dir / "a/M.C";
    index.RemoveFncInfoOfSrcFile(upper);
    EXPECT_EQ(Names(), "gamma@1:n.c gamma@1:n.c");
    // n.c was scanned twice but is listed once, and removing the records of m.c did not take its
    // name off this list.
    EXPECT_EQ(index.ScannedSrcFiles().size(), 2u) << "each source once";

    index.ClearFncInfoList();
    EXPECT_TRUE(index.Empty());
    // Clearing must drop the per-source information along with the records.
    EXPECT_TRUE(ws.FunctionInfo().Sources().empty());
}

TEST_F(FunctionIndexTest, AWrittenSourceHasItsEntriesReplacedNotAdded) {
    index.ScanAllProjectFunctions(true);
    dir.write("a/n.c", "int delta(void)\n{\n}\nint epsilon(void) {}\n");
    // No Touch is needed, because a refresh scans without looking at time stamps. The second call
    // shows that entries are replaced: delta and epsilon still appear once each.
    index.RefreshSrcFile(dir / "a/n.c");
    index.RefreshSrcFile(dir / "a/n.c");
    EXPECT_EQ(Names(), "alpha@1:m.c beta@4:m.c delta@1:n.c epsilon@4:n.c");
    EXPECT_EQ(indexHost.updated.back(), dir / "a/n.c");
    index.RefreshSrcFile(dir / "other.c"); // no project holds it
    EXPECT_EQ(Names(), "alpha@1:m.c beta@4:m.c delta@1:n.c epsilon@4:n.c");
}

// The definition jump's look-up: exact names only, the asking source itself left out (its
// own functions were searched in its text), nothing once the workspace is closed.
TEST_F(FunctionIndexTest, FindsADefinitionInAnotherSourceByItsExactName) {
    dir.write("a/n.c", "static int gamma(void) {}\nint beta(void)\n{\n}\n");
    index.ScanAllProjectFunctions(true);
    const std::string m = dir / "a/m.c", n = dir / "a/n.c", upperM = dir / "a/M.C";
    struct Case {
        const char* name;
        std::string except;
        std::string path; // "" when none is found
        int line;
    } cases[] = {
        {"gamma", m, n, 1},
        {"beta", m, n, 2},   // m.c's own beta is skipped
        {"beta", upperM, n, 2},
        {"beta", n, m, 4},
        {"alpha", m, "", 0}, // only in the asking source
        {"Gamma", m, "", 0},
        {"gam", m, "", 0},
        {"", "", "", 0},
    };
    for (const Case& c : cases) {
        // The start value shows that a failed look-up leaves the caller's path alone.
        std::string path = "unchanged";
        int line = -1;
        const bool found = index.FindDefinition(c.name, c.except, path, line);
        EXPECT_EQ(found, !c.path.empty()) << c.name << " from " << c.except;
        if (found) {
            EXPECT_EQ(path, c.path) << c.name;
            EXPECT_EQ(line, c.line) << c.name;
        } else {
            EXPECT_EQ(path, "unchanged") << c.name;
        }
    }
    // gamma was found from m.c in the first row, so the failure after closing is due to the closed
    // workspace and not to the name.
    ASSERT_TRUE(ws.Close());
    std::string path;
    int line = 0;
    EXPECT_FALSE(index.FindDefinition("gamma", m, path, line));
}

} // namespace
} // namespace q3v::ide
