// A workspace fixture opened and saved again: every file the save writes must equal its
// reviewed copy in expected/, and every other file must come back untouched.
// Q3V_UPDATE_GOLDEN=1 rewrites expected/.
#include "ide/project/workspace.h"
#include "ide/project/testing/files.h"
#include "ide/project/workspace_host.h"
#include "ide/project/testing/recording_host.h"
#include "platform/scratch_dir_for_tests.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;

using testing::Slurp;

void Spit(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// Copies fixture/input into the scratch folder; the fixture names that folder "@DIR@".
void CopyInput(const fs::path& fixture, const fs::path& dir) {
    for (const auto& e : fs::recursive_directory_iterator(fixture / "input"))
        if (e.is_regular_file())
            Spit(dir / fs::relative(e.path(), fixture / "input"),
                 Replace(Slurp(e.path()), "@DIR@", dir));
}

// Every file of the scratch folder equals its copy in fixture/expected, or, without one,
// the input it came from.
void CompareWithExpected(const fs::path& fixture, const fs::path& dir) {
    const bool update = std::getenv("Q3V_UPDATE_GOLDEN") != nullptr;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file())
            continue;
        fs::path rel = fs::relative(e.path(), dir);
        std::string got = Replace(Slurp(e.path()), dir, "@DIR@");
        fs::path want = fixture / "expected" / rel;
        if (!fs::exists(want) && !update) {
            EXPECT_TRUE(fs::exists(fixture / "input" / rel)) << rel << " is new";
            EXPECT_EQ(got, Slurp(fixture / "input" / rel)) << rel << " changed";
            continue;
        }
        if (update) {
            if (got != Slurp(fixture / "input" / rel) || fs::exists(want))
                Spit(want, got);
            continue;
        }
        EXPECT_EQ(got, Slurp(want)) << rel;
    }
}

TEST(RoundTrip, WorkspaceOpenedAndSavedMatchesExpected) {
    const fs::path fixture = fs::path(Q3V_PROJECT_FIXTURES) / "roundtrip";
    platform::testing::ScratchDir dir;
    CopyInput(fixture, dir.path());

    testing::RecordingHost host;
    CWorkSpace ws{host};
    std::string path = dir / "w.prw";
    ASSERT_TRUE(ws.OpenWorkSpace(path, 0));
    EXPECT_EQ(ws.GetSystemCount(), 2);
    EXPECT_EQ(ws.GetProjectCount(), 3);
    EXPECT_TRUE(host.shown.empty()) << host.shown.front().id;
    ws.SetModified(true);
    ASSERT_TRUE(ws.SaveWorkSpace());
    EXPECT_FALSE(ws.IsModified());
    // The window-state file chose the active project and the tree's order.
    EXPECT_EQ(ws.GetCurrentProject()->data.GetFilePath(), dir / "b/b.prj");
    EXPECT_EQ(ws.GetFileDisplayOrder(), 1);
    // The function records of loaded sources point at the projects' names; those of a
    // file no project lists are gone.
    ASSERT_EQ(ws.FunctionInfo().Functions().size(), 3u);
    EXPECT_EQ(ws.FunctionInfo().Functions().front().sourceFile,
              ws.GetProject(0)->data.GetFileName(0, kKindSource, false));
    EXPECT_EQ(ws.SourceNameListSize(), 0u);

    // Closing an unmodified workspace asks nothing and writes the window state (the
    // windows bottom to top, a document path with a comma, no debugger's list) and the
    // function information.
    host.projectWindowOpen = true;
    OpenWindow doc;
    doc.kind = OpenWindow::Kind::document;
    doc.path = dir / "b/b,with comma.c";
    doc.left = 1, doc.top = 2, doc.right = 300, doc.bottom = 400;
    doc.buffer[0] = 12, doc.buffer[3] = 4;
    OpenWindow unsaved = doc;
    unsaved.path.clear();
    OpenWindow output;
    output.kind = OpenWindow::Kind::outputWindow;
    OpenWindow project;
    project.kind = OpenWindow::Kind::projectWindow;
    // A list a debugger handed over is not among the reopened files.
    OpenWindow errorList = doc;
    errorList.path = dir / "b/errs.txt";
    errorList.debuggerOwned = true;
    host.windows = {project, unsaved, output, errorList, doc};
    host.layerIncludes = {dir / "a/main.c"};
    host.shown.clear();
    ASSERT_TRUE(ws.Close());
    EXPECT_TRUE(host.shown.empty());
    CompareWithExpected(fixture, dir.path());
}

// Files made on Windows: the workspace, project and dependency files in CP932 are read as
// such, rewritten in UTF-8 and kept as ".bak"; a trail byte 0x5C is not a path separator.
TEST(RoundTrip, Cp932FilesComeBackUtf8WithBackups) {
    const fs::path fixture = fs::path(Q3V_PROJECT_FIXTURES) / "cp932";
    platform::testing::ScratchDir dir;
    CopyInput(fixture, dir.path());

    testing::RecordingHost host;
    CWorkSpace ws{host};
    std::string path = dir / "w.prw";
    ASSERT_TRUE(ws.OpenWorkSpace(path, 0));
    EXPECT_TRUE(host.shown.empty()) << host.shown.front().id;
    ASSERT_EQ(ws.GetProjectCount(), 1);
    EXPECT_EQ(*ws.GetSystemName(0), "制御系");
    CPrjData& d = ws.GetProject(0)->data;
    EXPECT_EQ(d.GetTitle(), "ﾓｰﾀｰ制御");
    ASSERT_EQ(d.GetFileCount(kKindSource, false), 1);
    EXPECT_EQ(*d.GetFileName(0, kKindSource, false), dir / "m/表示.c");
    PrjFileEntry* src = d.FindFileEntry(dir / "m/表示.c", kKindSource, false);
    ASSERT_NE(src, nullptr);
    EXPECT_EQ(src->scanTime, 0x1fu);
    ASSERT_EQ(src->includes.size(), 1u);
    EXPECT_EQ(*src->includes[0], dir / "m/表示.h");
    ASSERT_EQ(ws.Memos().size(), 1u);
    EXPECT_EQ(ws.Memos()[0], "2004/05/06  12:34:56,表示を直す");
    ws.SetModified(true);
    ASSERT_TRUE(ws.SaveWorkSpace());
    CompareWithExpected(fixture, dir.path());
}

} // namespace
} // namespace q3v::ide
