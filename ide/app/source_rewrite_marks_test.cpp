// The marks a changed source option leaves on a layered document: each level-1 line, or the
// first line alone with one source for the whole document; the buffer and title modified.
#include "ide/app/source_rewrite_marks.h"

#include "ide/app/testing/open_fixture.h"
#include "ide/editor/testing/tree_fixture.h"

namespace q3v::ide::app {
namespace {

const char* const kLayered = "+|main\n"
                             "  |body\n"
                             "  +|inner\n"
                             "    |deep\n"
                             "-|isr\n"
                             "  |handler\n"
                             "|tail\n";

struct SourceRewrite : testing::OpenFixture {};

TEST_F(SourceRewrite, EachLevelOneLineOrTheFirstOneAlone) {
    struct Case {
        bool singleSource;
        const char* marked;
    } cases[] = {
        {false, "+m|main\n"
                "  |body\n"
                "  +|inner\n"
                "    |deep\n"
                "-m|isr\n"
                "  |handler\n"
                "m|tail\n"},
        {true, "+m|main\n"
               "  |body\n"
               "  +|inner\n"
               "    |deep\n"
               "-|isr\n"
               "  |handler\n"
               "|tail\n"},
    };
    for (const Case& c : cases) {
        CQuilloDoc& doc = OpenDoc(dir.path() + "/unit.qlw");
        std::string error;
        ASSERT_TRUE(ide::testing::LoadTree(doc, kLayered, &error)) << error;
        doc.singleSource = c.singleSource;
        doc.UpdateTitle("unit.qlw", 11);
        MarkSourcesForRewrite(doc);
        EXPECT_EQ(ide::testing::DumpTree(doc), c.marked) << c.singleSource;
        EXPECT_TRUE(doc.GetBuffer()->IsModified());
        EXPECT_NE(doc.GetTitle().find("(変更)"), std::string::npos) << doc.GetTitle();
    }
}

} // namespace
} // namespace q3v::ide::app
