// Reloading a document while its views' comment worker runs over the old lines, with jump-back
// points on lines that the new content no longer has: these tests also run under the
// sanitizers (label "threads").
#include "ide/editor/testing/fake_cntr_item.h"
#include "ide/view/testing/view_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace q3v::ide {
namespace {

using testing::LineAt;
using testing::LineText;
using testing::ViewFixture;

std::string Tree(int n, const char* text) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += std::string("|") + text + std::to_string(i) + "\n";
    return s;
}

std::string FileLines(int n, const char* text) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += text + std::to_string(i) + "\r\n";
    return s;
}

struct ReloadScan {
    ViewFixture f;
    CQuilloView* view = nullptr;
    CQuilloView* second = nullptr;
    std::string dir, path;
    explicit ReloadScan(int lines) {
        char t[] = "/tmp/q3vreloadXXXXXX";
        dir = ::mkdtemp(t);
        path = dir + "/big.c";
        f.Load(Tree(lines, "int x; // old "));
        f.doc.GetBuffer()->SetPathName(path);
        view = f.Open();
        second = f.Open();
        f.doc.GetBuffer()->SetCaretLine(f.doc.GetBuffer()->firstLine, true);
        view->MarkCommentLines();
    }
    ~ReloadScan() {
        ::unlink(path.c_str());
        ::rmdir(dir.c_str());
    }
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // The first line opens a comment: the worker goes on over the rest of the old lines.
    void StartWorker() {
        LINENODE* first = f.doc.GetBuffer()->firstLine;
        ASSERT_TRUE(f.doc.SetLineString(first, 0, "/* int x;"));
        view->StartCommentScan(first);
    }
};

TEST(ReloadWithWorker, JumpBackPointsFollowTheirLineNumbers) {
    struct Case {
        int jumpBack, newLines;
        const char* landed; // "" when the line is gone
    } cases[] = {{15000, 100, ""}, {50, 100, "int y; // new 50"}, {100, 100, "int y; // new 100"},
                 {102, 100, ""}};
    for (const Case& c : cases) {
        ReloadScan s(20000);
        s.view->m_pJumpBackLine = LineAt(s.f.doc, c.jumpBack - 1);
        s.view->m_nJumpBackColumn = 4;
        s.second->SetScrollTop(LineAt(s.f.doc, 17000), 17001);
        s.Write(FileLines(c.newLines, "int y; // new "));
        s.StartWorker();
        ASSERT_TRUE(s.f.doc.ReloadFromDisk()) << c.jumpBack;
        EXPECT_FALSE(s.view->IsCommentScanRunning());
        LINENODE* first = s.f.doc.GetBuffer()->firstLine;
        EXPECT_EQ(LineText(s.f.doc, first), "int y; // new 1");
        EXPECT_EQ(s.second->m_pTopLine, first);
        EXPECT_EQ(s.view->m_pTopLine, first);
        if (*c.landed) {
            ASSERT_NE(s.view->m_pJumpBackLine, nullptr) << c.jumpBack;
            EXPECT_EQ(LineText(s.f.doc, s.view->m_pJumpBackLine), c.landed);
            EXPECT_EQ(s.view->m_nJumpBackColumn, 4);
        } else {
            EXPECT_EQ(s.view->m_pJumpBackLine, nullptr) << c.jumpBack;
        }
        // The new lines are marked: none of them is inside a comment.
        for (LINENODE* l = first; l; l = GetNextLine(l, true))
            ASSERT_FALSE(HasLineFlag(l, LF_IN_COMMENT)) << LineText(s.f.doc, l);
    }
}

TEST(ReloadWithWorker, AFailedReloadKeepsTheViewsOnTheOldLines) {
    ReloadScan s(5000);
    LINENODE* jump = LineAt(s.f.doc, 4000);
    s.view->m_pJumpBackLine = jump;
    testing::FakeCntrItem item;
    s.view->m_pSelection = &item;
    LINENODE* top = LineAt(s.f.doc, 3000);
    s.second->SetScrollTop(top, 3001);
    s.StartWorker();
    // The file is gone: E1001, and everything stays.
    ASSERT_FALSE(s.f.doc.ReloadFromDisk());
    EXPECT_EQ(s.f.env.host.Shown(), "2085/0");
    EXPECT_EQ(s.view->m_pJumpBackLine, jump);
    EXPECT_EQ(s.view->m_pSelection, &item);
    EXPECT_EQ(s.second->m_pTopLine, top);
    EXPECT_EQ(LineText(s.f.doc, s.f.doc.GetBuffer()->firstLine), "/* int x;");
}

TEST(ReloadWithWorker, TheSelectedPictureIsDroppedWithTheOldLines) {
    ReloadScan s(300);
    testing::FakeCntrItem item;
    s.view->m_pSelection = &item;
    s.Write(FileLines(10, "x"));
    s.StartWorker();
    ASSERT_TRUE(s.f.doc.ReloadFromDisk());
    EXPECT_EQ(s.view->m_pSelection, nullptr);
}

} // namespace
} // namespace q3v::ide
