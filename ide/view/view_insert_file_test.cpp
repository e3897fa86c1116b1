// Insert File with the editor view in place: the run shows, one undo takes it out again.
#include "ide/view/testing/view_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace q3v::ide {
namespace {

using testing::DumpTree;
using testing::FindLine;
using testing::ViewFixture;

// Inserts a file from a temporary directory above the caret line and checks the tree after the
// insertion and after a single undo. The plain text case adds three sibling lines, while in the
// .qlm case q arrives as a child of a closed p. The caret must stay on its own line although the
// run goes in before it.
TEST(ViewInsertFile, OneUndoRemovesTheInsertedRun) {
    char t[] = "/tmp/q3vinsertXXXXXX";
    const std::string dir = ::mkdtemp(t);
    struct Case {
        const char* name;
        const char* bytes;
        const char* after;
    } cases[] = {
        {"t.txt", "x\r\ny\r\nz\r\n", "|a\n|x\n|y\n|z\n|caret\n|b\n"},
        {"m.qlm", "p\r\n;~{\r\nq\r\n", "|a\n-|p\n  |q\n|caret\n|b\n"},
    };
    for (const Case& c : cases) {
        ViewFixture f;
        f.Load("|a\n|caret\n|b\n");
        CQuilloView* view = f.Open();
        ASSERT_NE(view, nullptr);
        CQuilloBuffer& b = *f.doc.GetBuffer();
        b.SetCaretLine(FindLine(f.doc, "caret"), true);
        // Set by hand to agree with the caret line chosen above, the second of three.
        b.caretLineNumber = 2;
        const std::string path = dir + "/" + c.name;
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before InsertFile reads them.
        std::ofstream(path, std::ios::binary) << c.bytes;
        ASSERT_TRUE(f.doc.InsertFile(path, false)) << f.env.host.Shown();
        EXPECT_EQ(DumpTree(f.doc), c.after) << c.name;
        EXPECT_EQ(b.caretLine, FindLine(f.doc, "caret"));
        f.doc.Undo();
        EXPECT_EQ(DumpTree(f.doc), "|a\n|caret\n|b\n") << c.name;
        ::unlink(path.c_str());
    }
    ::rmdir(dir.c_str());
}

} // namespace
} // namespace q3v::ide
