// The editor's child window offscreen: its 2 x 1 splitter and the next pane, the placement
// of its first activation by the opening mode, and the close that asks before edits go.
#include "ide/app/windows/child_frame.h"

#include "ide/app/windows/editor_window_services.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/recorded_prompts_for_tests.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/test_files.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ide/util/registry_keys.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/splitter_wnd.h"

#include <QApplication>
#include <QMdiArea>

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

// The member order matters: actions takes router, and frame takes actions and profile, so each
// must be built before the member that refers to it and outlive it. Each test makes its
// CEditorWindows as a local on this frame, so the editors go before the frame does.
struct ChildFrameTest : ::testing::Test {
    ui::CommandRouter router;
    ui::CommandActions actions{router};
    MemoryFrameProfile profile;
    CMainFrame frame{actions, profile};
    ide::testing::ScratchDir dir;

    // The frame gets a real size and is shown, so the MDI client has an extent to place windows
    // in; the fill-client case below compares against that extent.
    void SetUp() override {
        frame.resize(1000, 800);
        frame.show();
    }
    std::string File(const std::string& name, const std::string& bytes) {
        const std::string p = dir / name;
        ide::testing::WriteFile(p, bytes);
        return p;
    }
    // False has two meanings here: no handler took the command in the update phase, or a handler
    // took it and greyed it.
    static bool Enabled(ui::CommandTarget& target, unsigned id) {
        ui::CmdUI cmd(id);
        if (!target.OnCmdMsg(id, ui::CommandPhase::update, &cmd)) return false;
        return cmd.state().enabled;
    }
    // Qt's processEvents leaves deferred deletions pending when called outside an event loop, so
    // they are sent explicitly first; the second call then runs whatever the deletions posted.
    static void Settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
};

TEST_F(ChildFrameTest, TheSplitterHasTwoRowsAtMostAndTheNextPaneAlternates) {
    testing::PromptRecording prompts;
    CEditorWindows editors(frame);
    CQuilloDoc* doc = editors.OpenFileInNewWindow(File("s.c", "one\r\ntwo\r\nthree\r\n"));
    ASSERT_TRUE(doc);
    CChildFrame& child = *editors.WindowOf(*doc);
    child.resize(500, 400);
    int rows = 0, columns = 0;
    child.GetSplitSize(rows, columns);
    // Rows and columns are folded into one number, so a swapped pair fails too: 1 x 1 gives 11, 2
    // x 1 gives 21, and 1 x 2 would give 12.
    EXPECT_EQ(rows * 10 + columns, 11);
    EXPECT_FALSE(child.IsSplit());
    EXPECT_FALSE(Enabled(child, kIdNextPane));
    EXPECT_EQ(child.GetPane(1, 0), nullptr);

    ASSERT_TRUE(child.Splitter()->SplitRow());
    EXPECT_FALSE(child.Splitter()->SplitRow()); // two rows at most
    child.GetSplitSize(rows, columns);
    EXPECT_EQ(rows * 10 + columns, 21);
    EXPECT_TRUE(child.IsSplit());
    EXPECT_TRUE(Enabled(child, kIdNextPane));
    // The split adds a row, not a column, so column 1 stays empty while row 1 gains a view.
    EXPECT_EQ(child.GetPane(0, 1), nullptr);
    ASSERT_NE(child.GetPane(1, 0), nullptr);

    // The active view follows the focus, so events are run after each change before it is read.
    // From row 0 the next pane is row 1, and from row 1 it is row 0 again.
    child.Pane(0)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(child.GetActiveView(), child.GetPane(0, 0));
    child.ActivateNextPane();
    QApplication::processEvents();
    EXPECT_EQ(child.GetActiveView(), child.GetPane(1, 0));
    child.ActivateNextPane();
    QApplication::processEvents();
    EXPECT_EQ(child.GetActiveView(), child.GetPane(0, 0));
}

// The opening mode places a new window: maximised, filling the client area, or at the
// rectangle its file had when it was last closed.
TEST_F(ChildFrameTest, TheFirstActivationPlacesTheWindowByTheOpeningMode) {
    testing::PromptRecording prompts;
    CEditorWindows editors(frame);
    const std::string path = File("p.c", "int p;\r\n");
    RecentFileState& record = editors.App().m_recentFileStates.Records()[0];
    record.path = path;
    // The record holds edges, not a size: 430 - 30 by 320 - 20 gives the 400 x 300 rectangle
    // expected below.
    record.left = 30, record.top = 20, record.right = 430, record.bottom = 320;
    const QSize client = frame.MdiClient()->viewport()->size();

    struct Case {
        int mode;
        bool maximized;
        QRect normal;
    };
    // The maximised case still expects the record's rectangle as its normal position, since the
    // placement reports the maximised flag and the normal rectangle separately.
    const Case cases[] = {
        {kOpenMaximized, true, QRect(30, 20, 400, 300)},
        {kOpenFillClient, false, QRect(QPoint(0, 0), client)},
        {kOpenLastClosed, false, QRect(30, 20, 400, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode has to be set before the file is opened, because the window's first activation
        // reads it.
        editors.Services().openModeOverride = c.mode;
        CQuilloDoc* doc = editors.OpenFileInNewWindow(path);
        ASSERT_TRUE(doc);
        QApplication::processEvents();
        CChildFrame& child = *editors.WindowOf(*doc);
        EXPECT_FALSE(child.FirstActivationPending());
        const ui::WindowPlacement p = child.GetPlacement();
        EXPECT_EQ(p.maximized, c.maximized);
        EXPECT_EQ(p.normal, c.normal);
        // Placement happens once per window, so each case needs a new one. The old window must
        // also be gone by then: a maximised one left from the first case would make the next
        // window open maximised.
        editors.DiscardDocument(*doc);
        Settle();
    }
}

// Windows open at their last-closed records: the maximised record maximises its window,
// and while it is maximised the next window opens maximised too, whatever its own record.
TEST_F(ChildFrameTest, AMaximisedWindowMakesTheNextOneMaximised) {
    testing::PromptRecording prompts;
    CEditorWindows editors(frame);
    editors.Services().openModeOverride = kOpenLastClosed;
    const std::string a = File("a.c", "int a;\r\n"), b = File("b.c", "int b;\r\n");
    auto& records = editors.App().m_recentFileStates.Records();
    records[0].path = a, records[0].maximised = 1;
    records[0].left = 30, records[0].top = 20, records[0].right = 430, records[0].bottom = 320;
    records[1].path = b, records[1].maximised = 0;
    // The second record asks for a plain window at its own rectangle, so a maximised second window
    // can only come from the state of the first.
    records[1].left = 60, records[1].top = 40, records[1].right = 460, records[1].bottom = 340;

    CQuilloDoc* docA = editors.OpenFileInNewWindow(a);
    ASSERT_TRUE(docA);
    QApplication::processEvents();
    EXPECT_TRUE(editors.WindowOf(*docA)->isMaximized());
    CQuilloDoc* docB = editors.OpenFileInNewWindow(b);
    ASSERT_TRUE(docB);
    QApplication::processEvents();
    CChildFrame& childB = *editors.WindowOf(*docB);
    EXPECT_TRUE(childB.isMaximized());
}

// Close all with three edited files answered No: every window goes and no file changes;
// Cancel keeps every window.
TEST_F(ChildFrameTest, CloseAllAsksForEachEditedDocument) {
    // The recorder gives this number as the answer to its prompts: 7 is No and 2 is Cancel.
    for (const int answer : {7, 2}) {
        SCOPED_TRACE(answer);
        testing::PromptRecording prompts(answer);
        CEditorWindows editors(frame);
        for (const char* name : {"x.c", "y.c", "z.c"}) {
            CQuilloDoc* doc = editors.OpenFileInNewWindow(File(name, "int v;\r\n"));
            ASSERT_TRUE(doc);
            doc->GetBuffer()->SetModified();
        }
        ASSERT_TRUE(Enabled(editors.Services(), kIdFileCloseAll));
        editors.Services().OnCmdMsg(kIdFileCloseAll, ui::CommandPhase::run, nullptr);
        Settle();
        // Three prompts are expected for both answers, so a Cancel on the first document does not
        // stop the others from being asked about.
        EXPECT_EQ(prompts.shown().size(), 3u);
        EXPECT_EQ(editors.App().m_docList.size(), answer == 2 ? 3u : 0u);
        EXPECT_EQ(frame.WindowList().size(), answer == 2 ? 3u : 0u);
        for (const char* name : {"x.c", "y.c", "z.c"})
            EXPECT_EQ(ide::testing::ReadFile(dir / name), "int v;\r\n");
        EXPECT_EQ(Enabled(editors.Services(), kIdFileCloseAll), answer == 2);
        // The loop walks a copy, so taking a document out of m_docList does not upset the
        // iteration. After No the list is already empty and nothing runs; after Cancel the three
        // documents are unmarked and discarded.
        for (CQuilloDoc* doc : std::vector<CQuilloDoc*>(editors.App().m_docList)) {
            doc->GetBuffer()->ClearModified();
            editors.DiscardDocument(*doc);
        }
        Settle();
    }
}

} // namespace
} // namespace q3v::ide::app
