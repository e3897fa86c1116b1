/*
 * Checks the line splitter on its own with a table of inputs, then the reader on a scratch file.
 * The second test takes the calls in the order the class needs: a successful Open, then ReadList
 * ahead of the GetAt calls on that line. It also shows that a failing GetAt leaves the caller's
 * string as it was.
 */
#include "ide/util/list_file_reader.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

namespace {

TEST(ListFileReader, FieldsOfOneLine) {
    const struct {
        const char* line;
        std::vector<std::string> names;
    } cases[] = {
        {"a.c,\"b c.c\",,d.c", {"a.c", "b c.c", "d.c"}},
        {"\"x\"\"y.c\"", {"x\"y.c"}},
        {"\"abc", {"abc"}},
        {"\"a\"\"b", {"a\"b"}},
        {"", {}},
        {",,", {}},
        {" a.c , b.c ", {" a.c ", " b.c "}},   // blanks are part of a name
        {"\"q.c\",r.c", {"q.c", "r.c"}},
        {"\"\",s.c", {"s.c"}},
        {"ファイル.c,\"名前 付き.c\"", {"ファイル.c", "名前 付き.c"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CListFileReader::SplitLine(c.line), c.names) << c.line;
}

TEST(ListFileReader, LinesAndIndexes) {
    q3v::platform::testing::ScratchDir d;
    // The text mixes \r\n, \n and a lone \r, and its last line has no line end.
    const std::string f = d.write("list.csv", "a.c,b.c\r\n\r\nc.c\nd.c\re.c");
    CListFileReader r;
    ASSERT_TRUE(r.Open(f));
    std::string name = "kept";
    ASSERT_EQ(r.ReadList(), 1);
    EXPECT_EQ(r.GetCount(), 2);
    EXPECT_EQ(r.GetAt(1, name), 1);
    EXPECT_EQ(name, "b.c");
    EXPECT_EQ(r.GetAt(2, name), 0);
    EXPECT_EQ(r.GetAt(-1, name), 0);
    EXPECT_EQ(name, "b.c");
    ASSERT_EQ(r.ReadList(), 1); // the empty line
    EXPECT_EQ(r.GetCount(), 0);
    for (const char* want : {"c.c", "d.c", "e.c"}) {
        ASSERT_EQ(r.ReadList(), 1);
        ASSERT_EQ(r.GetAt(0, name), 1);
        EXPECT_EQ(name, want);
    }
    EXPECT_EQ(r.ReadList(), 0);
    // A failed Open leaves the reader closed, so ReadList gives 0 afterwards.
    EXPECT_FALSE(r.Open(d / "missing.csv"));
    EXPECT_EQ(r.ReadList(), 0);
}

} // namespace
