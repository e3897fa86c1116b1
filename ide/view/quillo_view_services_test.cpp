/*
 * Drives an editor view through a fixture whose window and environment record what the view asks
 * of them, then compares those records and the view's own fields with expected values. Worker
 * tests run a real second thread that competes for the document's line store, so a stop that fails
 * to release the lock shows up as a hang rather than a failed check. Tests that need a view build
 * their own ViewFixture, and table-driven ones build one per case, so no state passes between
 * them. Recorded window output is drained before the call under test wherever earlier entries
 * would blur the result.
 */
#include "ide/view/testing/view_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace q3v::ide {
namespace {

using testing::BuildRun;
using testing::FindLine;
using testing::LineText;
using testing::NumberedLines;
using testing::ViewFixture;

// A comment-scan stand-in: walks lines under the line-store lock until told to stop.
struct FakeWorker {
    std::atomic<bool> ended{false};
    std::atomic<int> lines{0};
    void Run(CQuilloView& view, CQuilloDoc& doc, bool finishAtOnce) {
        if (finishAtOnce) {
            ended = true;
            return;
        }
        for (;;) {
            // The lock is taken anew on each pass and the flag is read under it. A stopping thread
            // that kept the lock would leave the worker blocked here, unable to see the cleared
            // flag.
            std::lock_guard<LineStoreLock> hold(doc.lineStoreLock);
            if (!view.m_bCommentScanRun.load()) break;
            ++lines;
            std::this_thread::yield();
        }
        ended = true;
    }
    // Starts the worker for the view as the comment scan does.
    bool StartFor(CQuilloView& view, CQuilloDoc& doc, bool finishAtOnce) {
        // The flag must be up before the thread starts, or Run could leave at its first check
        // without counting a line.
        view.m_bCommentScanRun = true;
        view.m_pCommentThread = std::make_unique<CQuilloThread>();
        return view.m_pCommentThread->Start(
            [this, &view, &doc, finishAtOnce] { Run(view, doc, finishAtOnce); });
    }
};

TEST(QuilloViewServices, StopWaitsForTheWorker) {
    struct Case {
        const char* name;
        bool finished;    // the worker ended before the stop
        bool holdLock;    // the UI thread holds the line-store lock while it stops
    };
    const Case cases[] = {
        {"a finished worker", true, false},
        {"a running worker", false, false},
        {"a running worker, lock held by the UI thread", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewFixture f;
        f.Load(NumberedLines(3));
        CQuilloView* v = f.Open();
        FakeWorker worker;
        ASSERT_TRUE(worker.StartFor(*v, f.doc, c.finished));
        // Waiting here makes the case certain before the stop: either the thread has ended, or it
        // has been through the loop at least once and is still running.
        if (c.finished)
            while (!v->m_pCommentThread->HasEnded()) std::this_thread::yield();
        else
            while (worker.lines.load() == 0) std::this_thread::yield();
        // Taken only after the worker has counted a line; locking earlier would keep it from its
        // first pass and the wait above would never end.
        if (c.holdLock) f.doc.lineStoreLock.lock();
        v->StopCommentScan();
        EXPECT_TRUE(worker.ended.load());
        if (c.holdLock) {
            EXPECT_TRUE(f.doc.lineStoreLock.HeldByThisThread()) << "taken back after the wait";
            f.doc.lineStoreLock.unlock();
        }
        EXPECT_EQ(v->m_pCommentThread, nullptr);
        EXPECT_FALSE(v->m_bCommentScanRun.load());
        // One wait is expected even for the finished worker, since the stop goes through
        // ExitQuilloThread whenever a thread object exists.
        EXPECT_EQ(f.env.waitBegins, 1);
        EXPECT_EQ(f.env.waitEnds, 1);
        EXPECT_FALSE(f.env.waitShown);
    }
}

TEST(QuilloViewServices, ClosingTheWindowStopsTheWorker) {
    ViewFixture f;
    f.Load(NumberedLines(3));
    CQuilloView* v = f.Open();
    FakeWorker worker;
    ASSERT_TRUE(worker.StartFor(*v, f.doc, false));
    v->OnDestroy();
    EXPECT_TRUE(worker.ended.load());
    EXPECT_EQ(v->m_pCommentThread, nullptr);
    // Without a worker the stop waits for nothing.
    v->StopCommentScan();
    EXPECT_EQ(f.env.waitBegins, 1);
}

TEST(QuilloViewServices, TopLineMovesOffDeletedLines) {
    struct Case {
        const char* name;
        const char* top; // text of the top line, in the removed run "a".."c" or outside
        bool replacementA, replacementB;
        bool wantResult;
        const char* wantTop;
        int wantNumber;
    };
    const Case cases[] = {
        {"top inside the run: b wins", "b", true, true, false, "8", 8},
        {"top inside the run: a when no b", "b", true, false, false, "5", 5},
        {"top inside the run, neither: the first line", "b", false, false, false, "1", 1},
        {"top on the run's first line", "a", true, false, true, "5", 5},
        {"top on the run's last line", "c", true, true, true, "8", 8},
        {"top elsewhere stays", "3", true, true, false, "3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool sub : {false, true}) {
            SCOPED_TRACE(sub ? "sub-view" : "main view");
            ViewFixture f;
            f.Load(NumberedLines(10));
            CQuilloView* v = f.Open();
            // The second view opened on the document is not its first view, which is what
            // IsSubView tests.
            if (sub) v = f.Open();
            // The run as the deletion leaves it: unlinked from the document.
            LINENODE* run = BuildRun(f.doc, "|a\n|b\n|c\n");
            LINENODE* inRun[] = {run, run->next, run->next->next};
            // Letters index the removed run, so "b" gives 'b' - 'a' = 1, its second line. Digits
            // sort below 'a' and are looked up in the document instead.
            LINENODE* top = c.top[0] >= 'a' ? inRun[c.top[0] - 'a'] : FindLine(f.doc, c.top);
            v->m_pTopLine = top;
            // ViewTopLine reads the buffer's top line for the main view and m_pTopLine for a
            // sub-view, so the main view needs both set.
            if (!sub) f.doc.GetBuffer()->topLine = top;
            // No case expects 99, so a correct number afterwards proves that SetTopLine counted it
            // again.
            v->m_nTopLineNo = 99;
            auto& w = f.Window(*v);
            // Drops what opening the view had invalidated, leaving only the request made by the
            // call under test.
            w.TakeInvalidated();
            const bool result =
                v->AdjustTopAfterDelete(inRun[0], inRun[2], c.replacementA ? FindLine(f.doc, "5") : nullptr,
                                        c.replacementB ? FindLine(f.doc, "8") : nullptr);
            EXPECT_EQ(result, c.wantResult);
            EXPECT_EQ(LineText(f.doc, v->ViewTopLine()), c.wantTop);
            // A top line outside the run is not set again, so its number stays at 99 and is not
            // compared.
            if (std::string(c.top) != "3") {
                EXPECT_EQ(v->m_nTopLineNo, c.wantNumber);
            }
            EXPECT_EQ(w.TakeInvalidated(), "all");
        }
    }
}

TEST(QuilloViewServices, TopLineNumbersLeaveClosedLayersOut) {
    ViewFixture f;
    // The minus sign closes the layer under "title". "after" is the fourth line of the text but
    // the second one the walk in NumberOfLine meets, hence 2.
    f.Load("-|title\n  |hidden 1\n  |hidden 2\n|after\n");
    CQuilloView* v = f.Open();
    v->SetTopLine(FindLine(f.doc, "after"), nullptr);
    EXPECT_EQ(v->m_nTopLineNo, 2);
    EXPECT_EQ(f.doc.GetBuffer()->topLine, FindLine(f.doc, "after"));
}

TEST(QuilloViewServices, PaintErasesWithTheColoursOfTheSettings) {
    ViewFixture f;
    f.Load(NumberedLines(3));
    f.env.host.ints["BkColor"] = 0x102030;
    f.env.host.ints["CrlfColor"] = 0x00FF00;
    CQuilloView* v = f.Open(640, 480);
    auto& w = f.Window(*v);
    // Top and bottom are both 0, the one shape of rectangle that OnPaint refuses.
    const ui::ViewRect empty{0, 0, 640, 0};
    EXPECT_EQ(w.Paint(*v, &empty), "") << "an empty paint rectangle draws nothing";
    const ui::ViewRect band{0, 16, 640, 48};
    const std::string painted = w.Paint(*v, &band);
    // Colours keep red in the low byte: 0x102030 gives red 0x30 = 48, green 0x20 = 32 and blue
    // 0x10 = 16.
    EXPECT_EQ(painted.substr(0, painted.find('\n') + 1), "fill 0,16-640,48 48,32,16\n")
        << "the erase comes before the rows";
    EXPECT_EQ(f.env.colors.bkColor, 0x102030u);
    EXPECT_EQ(f.env.colors.crlfColor, 0x00FF00u);
    // ReadOnlyColor was not put in the settings, so this is the default colour.
    EXPECT_EQ(f.env.colors.readOnlyColor, 0xBEBEBEu);
    EXPECT_EQ(v->m_rcPaint, ui::Rect{}) << "kept only while drawing";
}

TEST(QuilloViewServices, UnderlineOffTouchesNothing) {
    ViewFixture f;
    f.Load(NumberedLines(3));
    CQuilloView* v = f.Open();
    f.env.activeView = v;
    auto& w = f.Window(*v);
    w.TakeLog();
    v->RedrawCaretLine(true);
    // With the setting off the row stays -1, and no strip was underlined before, so there is
    // nothing to invalidate.
    v->DrawCaretUnderline(nullptr);
    EXPECT_EQ(w.TakeLog(), "");
}

TEST(QuilloViewServices, PrintPreviewEndAndFrameIcon) {
    ViewFixture f;
    f.Load(NumberedLines(3));
    CQuilloView* v = f.Open();
    v->m_print.pageCount = 4;
    v->m_print.pageStarts.push_back({f.doc.GetBuffer()->firstLine, 1, kPrintLineStart, 0});
    f.env.PrintState().printPreview = true;
    f.env.PrintState().previewFromDialog = true;
    v->OnEndPrintPreview(true);
    // A second end finds the state already cleared and must still reach the environment, with its
    // own argument.
    v->OnEndPrintPreview(false);
    EXPECT_EQ(v->m_print.pageCount, 0);
    EXPECT_TRUE(v->m_print.pageStarts.empty());
    EXPECT_FALSE(f.env.PrintState().printPreview);
    EXPECT_FALSE(f.env.PrintState().previewFromDialog);
    EXPECT_EQ(f.env.previewEnds, (std::vector<bool>{true, false}));
    v->SetFrameIcon(129);
    EXPECT_EQ(f.env.icons, std::vector<int>{129});
}

TEST(QuilloViewServices, CommandTableNamesEachCommandOnce) {
    std::set<unsigned> seen;
    for (size_t i = 0; i < CQuilloView::kCommandCount; ++i) {
        const auto& e = CQuilloView::kCommands[i];
        ASSERT_LE(e.first, e.last);
        // Ranges include both ends. insert reports false for an id already in the set, which
        // catches overlapping ranges as well as repeated entries.
        for (unsigned id = e.first; id <= e.last; ++id)
            EXPECT_TRUE(seen.insert(id).second) << id << " twice";
    }
    for (unsigned id : {32768u, 57609u, 30113u, 30118u, 32880u, 57665u, 32945u})
        EXPECT_TRUE(seen.count(id)) << id;
}

} // namespace
} // namespace q3v::ide
