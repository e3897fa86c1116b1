// Reopening a workspace's windows from its window-state entries, the completion list's one
// rebuild and the drop acceptance.
#include "ide/document/testing/null_document_host.h"
#include "ide/app/window_state_restore.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/testing/fake_host.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace q3v::ide::app {
namespace {

// Entries are resolved against the workspace file "/ws/w.prw", so relative paths land below "/ws"
// and "../c.c" climbs to "/c.c". The malformed entry pins the number reading: "bad" and "-5" give
// 0, and "12345678901" gives 123456789, its first nine digits. Its flag "x" is not "1", so it is
// not maximized.
TEST(WindowStateEntry, PathsFieldsAndShortEntries) {
    struct Case {
        const char* text;
        const char* path; // "" when skipped
        bool maximized;
        WinRect rect;
        int positions;
    };
    const Case cases[] = {
        {"/abs/a.c,0,1,2,3,4,5,6,7,8", "/abs/a.c", false, {1, 2, 3, 4}, 4},
        {"src/a.c,1,10,20,300,400", "/ws/src/a.c", true, {10, 20, 300, 400}, 0},
        {"src\\sub\\b.c,1,1,2,3,4,9", "/ws/src/sub/b.c", true, {1, 2, 3, 4}, 1},
        {"../c.c", "/c.c", false, {}, 0},
        {"C:\\old\\a.c,0,1,2,3,4", "", false, {}, 0},
        {"a.c,x,bad,-5,12345678901,7", "/ws/a.c", false, {0, 0, 123456789, 7}, 0},
        {"", "", false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto e = ParseWindowStateEntry(c.text, "/ws/w.prw");
        // An empty expected path marks an entry that must be refused, so there are no fields to
        // compare.
        if (!*c.path) {
            EXPECT_FALSE(e);
            continue;
        }
        // Stops the test on an empty result, because the lines below dereference it.
        ASSERT_TRUE(e);
        EXPECT_EQ(e->path, c.path);
        EXPECT_EQ(e->maximized, c.maximized);
        EXPECT_EQ(e->rect, c.rect);
        EXPECT_EQ(e->positionCount, c.positions);
    }
    // The table compares just the number of position fields; their values and order are checked
    // here.
    EXPECT_EQ(ParseWindowStateEntry("/a,0,1,2,3,4,5,6,7,8", "/w/x.prw")->position,
              (std::array<uint32_t, 4>{5, 6, 7, 8}));
}

// A host that writes its actions to one log string, so a test can compare both which calls were
// made and their order. The lookups for open documents, existing files and the restore setting
// leave no trace in it. The host owns the documents it opens in `docs`, while `open` holds
// borrowed pointers. `prompts` and `docHost` are declared before `docs` and so outlive the
// documents built on them.
struct Restore : WindowRestoreHost {
    ide::testing::RecordingHost prompts;
    NullDocumentHost docHost;
    std::vector<std::unique_ptr<CQuilloDoc>> docs;
    std::map<std::string, CQuilloDoc*> open;
    std::set<std::string> files;
    bool each = false;
    std::string log;

    bool RestoreEachWorkspace() override { return each; }
    void ToggleProjectWindow() override { log += " toggle-project"; }
    void ActivateProjectWindow() override { log += " project"; }
    void ToggleOutputWindow() override { log += " toggle-output"; }
    void ShowOutputWindow() override { log += " output"; }
    // Logs the left edge alone, so the entries in a test need different left values to be told
    // apart.
    void SetWindowStatePlacement(const WinRect& r, bool m) override {
        log += " place(" + std::to_string(r.left) + (m ? ",max)" : ")");
    }
    CQuilloDoc* FindOpenDocument(const std::string& p) override {
        auto it = open.find(p);
        return it == open.end() ? nullptr : it->second;
    }
    void PlaceOpenDocument(CQuilloDoc& d) override { log += " move:" + d.GetBuffer()->pathName; }
    bool FileExists(const std::string& p) override { return files.count(p) > 0; }
    // The new document is not added to `open`, so a later lookup of the same path would still find
    // nothing.
    CQuilloDoc* OpenForWindowState(const std::string& p) override {
        log += " open:" + p;
        docs.push_back(std::make_unique<CQuilloDoc>(prompts, prompts, docHost));
        docs.back()->GetBuffer()->SetPathName(p);
        return docs.back().get();
    }
    void ApplyEditorPosition(CQuilloDoc&, const WindowStateEntry& e) override {
        log += " caret*" + std::to_string(e.positionCount);
    }
};

// Four editor entries cover an open file, a missing file, a new file with a caret and a new file
// without one, followed by the two fixed window names.
TEST(RestoreWorkSpaceWindows, OpenFilesMoveMissingFilesAreSkippedNewOnesTakeTheirCaret) {
    Restore r;
    r.files = {"/ws/new.c", "/ws/short.c"};
    CQuilloDoc open{r.prompts, r.prompts, r.docHost};
    open.GetBuffer()->SetPathName("/ws/open.c");
    r.open["/ws/open.c"] = &open;
    RestoreWorkSpaceWindows(r,
                            {"open.c,1,5,5,50,50,1,2,3,4", "gone.c,0,1,1,2,2", "new.c,0,7,7,70,70,0,12,0,0",
                             "short.c,1,8,8,80,80", "ProjectWindow", "OutputWindow"},
                            "/ws/w.prw");
    // The missing "gone.c" leaves just " place(1)", because the placement is set before the file
    // is looked for. "short.c" has six fields, so its position is applied with a count of 0.
    EXPECT_EQ(r.log, " place(5,max) move:/ws/open.c place(1) place(7) open:/ws/new.c caret*4"
                     " place(8,max) open:/ws/short.c caret*0 project output");
    r.log.clear();
    // With this setting on, each window is toggled before it is activated or shown; in the run
    // above it was off and no toggle appeared.
    r.each = true;
    RestoreWorkSpaceWindows(r, {"ProjectWindow", "OutputWindow"}, "/ws/w.prw");
    EXPECT_EQ(r.log, " toggle-project project toggle-output output");
}

// Both "main.c" and "sub.c" count as sources, so getting `b` shows that list order decides. `a`
// comes first but is passed over, and alone it gives null.
TEST(FindCompletionDocument, TheFirstWorkspaceDocumentInListOrder) {
    ide::testing::RecordingHost prompts;
    NullDocumentHost docHost;
    CQuilloDoc a{prompts, prompts, docHost}, b{prompts, prompts, docHost}, c{prompts, prompts, docHost};
    a.GetBuffer()->SetPathName("/w/notes.txt");
    b.GetBuffer()->SetPathName("/w/main.c");
    c.GetBuffer()->SetPathName("/w/sub.c");
    const auto source = [](const std::string& p) { return p == "/w/main.c" || p == "/w/sub.c"; };
    EXPECT_EQ(FindCompletionDocument({&a, &b, &c}, source), &b);
    EXPECT_EQ(FindCompletionDocument({&a}, source), nullptr);
}

// Logs "+" for on and "-" for off per window, so an empty log means that neither switch was
// touched.
struct Drops : DropAcceptHost {
    bool lock = false, project = true;
    std::string log;
    bool ToolLocked() override { return lock; }
    void SetMainWindowAcceptsDrops(bool on) override { log += on ? " main+" : " main-"; }
    bool HasProjectWindow() override { return project; }
    void SetProjectWindowAcceptsDrops(bool on) override { log += on ? " prj+" : " prj-"; }
};

// Under the lock a request to accept reaches no window, while a request to stop reaches both. Once
// the lock is gone and there is no project window, the main window alone is switched.
TEST(AcceptDroppedFiles, TheToolLockKeepsAcceptanceOff) {
    Drops d;
    d.lock = true;
    AcceptDroppedFiles(d, true);
    EXPECT_EQ(d.log, "");
    AcceptDroppedFiles(d, false);
    EXPECT_EQ(d.log, " main- prj-");
    d.lock = false;
    d.project = false;
    d.log.clear();
    AcceptDroppedFiles(d, true);
    EXPECT_EQ(d.log, " main+");
}

} // namespace
} // namespace q3v::ide::app
