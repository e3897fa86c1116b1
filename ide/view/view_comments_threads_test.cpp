// The view's comment scan with its worker thread: these tests also run under ThreadSanitizer.
#include "ide/view/testing/view_fixture.h"

#include "ide/editor/keyword_coloring.h"
#include "ui/core/keys.h"

#include <gtest/gtest.h>

#include <thread>

namespace q3v::ide {
namespace {

using testing::LineAt;
using testing::ViewFixture;

constexpr int kLines = 20000;

std::string Lines(int n, const char* text) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::string("|") + text + "\n";
    return s;
}

std::string CommentBits(CQuilloDoc& doc) {
    std::string out;
    for (LINENODE* l = doc.GetBuffer()->firstLine; l; l = GetNextLine(l, true))
        out += char('0' + (TestLineFlags(l, kCommentFlags) >> 6 & 0x3F));
    return out;
}

struct ScanFixture {
    ViewFixture f;
    CQuilloView* view = nullptr;
    LINENODE* first = nullptr;
    ScanFixture() {
        f.Load(Lines(kLines, "int x; // text"));
        view = f.Open();
        first = f.doc.GetBuffer()->firstLine;
        f.doc.GetBuffer()->SetCaretLine(first, true);
        view->MarkCommentLines();
    }
    // The first line's text changes and the scan after typing runs from it.
    void Type(const char* text) {
        ASSERT_TRUE(f.doc.SetLineString(first, 0, text));
        view->StartCommentScan(first);
    }
    void WaitForWorker() {
        while (view->IsCommentScanRunning()) std::this_thread::yield();
        view->StopCommentScan();
    }
};

TEST(CommentWorker, OpenAndCloseAtTheTopOfALongDocument) {
    ScanFixture s;
    const int atOnce = s.view->ViewVisibleRows() + kTypedScanExtraLines;
    ASSERT_GT(s.view->ViewVisibleRows(), 0);
    s.Type("/* int x;");
    // The UI-thread part covers the visible rows plus 200 lines.
    EXPECT_TRUE(HasLineFlag(LineAt(s.f.doc, atOnce - 1), LF_IN_COMMENT));
    s.WaitForWorker();
    EXPECT_EQ(s.view->CommentWorkerLines(), kLines - atOnce) << "the rest in the background";
    EXPECT_TRUE(IsWithinComment(LineAt(s.f.doc, kLines - 1)));

    // Closing the comment shortens it the same way.
    s.Type("/* int x; */");
    EXPECT_FALSE(HasLineFlag(LineAt(s.f.doc, atOnce - 1), LF_IN_COMMENT));
    s.WaitForWorker();
    EXPECT_EQ(s.view->CommentWorkerLines(), kLines - atOnce);
    EXPECT_EQ(TestLineFlags(LineAt(s.f.doc, kLines - 1), kCommentFlags), 0u);
    EXPECT_EQ(TestLineFlags(s.first, kCommentFlags), LF_COMMENT_IN_LINE);
}

TEST(CommentWorker, SecondEditStopsTheFirstWorker) {
    ScanFixture s;
    s.Type("/*");
    s.Type("int y;"); // stops the first worker (if still running), then scans again
    s.Type("/*");
    s.WaitForWorker();
    const std::string incremental = CommentBits(s.f.doc);
    s.view->MarkCommentLines();
    EXPECT_EQ(incremental, CommentBits(s.f.doc));
    EXPECT_TRUE(IsWithinComment(LineAt(s.f.doc, kLines - 1)));
}

TEST(CommentWorker, PaintingWhileTheWorkerRuns) {
    ScanFixture s;
    s.Type("/*");
    for (int i = 0; i < 5; ++i) s.f.Window(*s.view).Paint(*s.view);
    s.WaitForWorker();
    EXPECT_TRUE(IsWithinComment(LineAt(s.f.doc, kLines - 1)));
}

TEST(CommentWorker, InputStopsTheWorkerBeforeLinesChange) {
    ScanFixture s;
    s.Type("/*");
    s.view->OnKeyDown(ui::kVkRight, 1, 0); // any key: the worker has ended when it returns
    EXPECT_FALSE(s.view->IsCommentScanRunning());
    EXPECT_EQ(s.view->m_pCommentThread, nullptr);
}

TEST(CommentWorker, CloseAndDestroyWhileItRuns) {
    struct Case {
        const char* name;
        bool destroyView; // else the document closes its views' workers
    };
    for (const Case c : {Case{"view destroyed", true}, Case{"stop on close", false}}) {
        SCOPED_TRACE(c.name);
        ScanFixture s;
        s.Type("/*");
        if (c.destroyView) {
            s.f.Close(s.view);
            EXPECT_TRUE(s.f.views.empty());
        } else {
            s.view->StopCommentScan();
            EXPECT_EQ(s.view->m_pCommentThread, nullptr);
            EXPECT_FALSE(s.view->m_bCommentScanRun.load());
        }
    }
}

} // namespace
} // namespace q3v::ide

namespace q3v::ide {
namespace {

// Typing goes through the scan after typing: "/*" at the end of the first line puts the
// lines below in the comment, "*/" takes them out again.
TEST(CommentWorker, TypedCharactersRunTheScan) {
    ViewFixture f;
    f.Load("|/* ports.c: keyword and comment colours */\n|int main(void)\n|{\n|}\n");
    CQuilloView* v = f.Open();
    AppKeywordLists().AddKeyword(kKeywordC, "int");
    CQuilloBuffer* b = f.doc.GetBuffer();
    b->SetCaretLine(b->firstLine, true);
    v->MarkCommentLines();
    b->SetCaretColumn(42);
    v->OnChar('/', 1);
    v->OnChar('*', 1);
    std::string t;
    f.doc.GetLineString(b->firstLine, 0, t);
    ASSERT_EQ(t, "/* ports.c: keyword and comment colours *//*");
    EXPECT_TRUE(IsWithinComment(LineAt(f.doc, 1)));
    EXPECT_TRUE(IsWithinComment(LineAt(f.doc, 3)));
    v->OnChar('*', 1);
    v->OnChar('/', 1);
    EXPECT_EQ(TestLineFlags(LineAt(f.doc, 1), kCommentFlags), 0u);
    EXPECT_EQ(TestLineFlags(LineAt(f.doc, 3), kCommentFlags), 0u);
}

} // namespace
} // namespace q3v::ide
