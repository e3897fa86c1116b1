#include "ide/tools/fnc_list_file.h"
#include "ide/editor/testing/plain_doc_core.h"

#include "ide/editor/doc_core.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/document/fnc_view_scan.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

TEST(FncListFile, TargetByExtension) {
    struct Case {
        std::string chosen;
        std::string path;
        FncListFormat format;
        int message;
    };
    const std::string longName = "/d/" + std::string(253, 'n');
    const Case cases[] = {
        {"/d/list", "/d/list.txt", FncListFormat::text, 0},
        {"/d/list.TXT", "/d/list.TXT", FncListFormat::text, 0},
        {"/d/list.CSV", "/d/list.CSV", FncListFormat::csv, 0},
        {"/d/list.csv", "/d/list.csv", FncListFormat::csv, 0},
        {"/d/list.doc", "/d/list.doc", FncListFormat::text, kMsgBadExtension},
        {"/d.x/list", "/d.x/list.txt", FncListFormat::text, 0},
        {longName, longName, FncListFormat::text, kMsgNameTooLong},
        {longName.substr(1), longName.substr(1) + ".txt", FncListFormat::text, 0},
    };
    for (const Case& c : cases) {
        const FncListTarget t = ResolveListFilePath(c.chosen);
        EXPECT_EQ(t.message, c.message) << c.chosen;
        if (c.message) continue;
        EXPECT_EQ(t.path, c.path);
        EXPECT_EQ(t.format, c.format) << c.chosen;
    }
    EXPECT_EQ(ResolveListFilePath("/d/list.doc").detail, kDetailBadExtension);
    EXPECT_EQ(ResolveListFilePath(longName).detail, kDetailNameTooLong);
}

TEST(FncListFile, ItemPaths) {
    EXPECT_EQ(FncListItemPath("a.c(/src/)", "/w/m.qlw", 1), "/src/a.c");
    EXPECT_EQ(FncListItemPath("UNTITLE2", "/w/m.qlw", 1), "/w/m.qlw");
    EXPECT_EQ(FncListItemPath("m.c", "", 4), "Untitled4");
}

TEST(FncListFile, TextAndCsvBytes) {
    const std::vector<FncListRow> rows{
        {"/src/a.c", 12, "main"},
        {"/src/x,y.c", 3, "f"},
        {"/src/q\"t.c", 7, "g"},
        {"/src/\x8A\xD6.c", 1, "h\x8A\xD6"}, // a CP932 name; the path given in UTF-8 below
    };
    std::vector<FncListRow> utf8Rows = rows;
    utf8Rows[3].path = "/src/\xE9\x96\xA2.c";
    EXPECT_EQ(BuildListFileText(utf8Rows, FncListFormat::text),
              "/src/a.c(12):  main\r\n"
              "/src/x,y.c(3):  f\r\n"
              "/src/q\"t.c(7):  g\r\n"
              "/src/\x8A\xD6.c(1):  h\x8A\xD6\r\n");
    EXPECT_EQ(BuildListFileText(utf8Rows, FncListFormat::csv),
              "\xCC\xA7\xB2\xD9\x96\xBC,\x8D\x73\x90\x94,\x8A\xD6\x90\x94\x96\xBC\r\n"
              "/src/a.c,12,main\r\n"
              "\"/src/x,y.c\",3,f\r\n"
              "\"/src/q\"\"t.c\",7,g\r\n"
              "/src/\x8A\xD6.c,1,h\x8A\xD6\r\n");
    // A path without a CP932 form: the whole file in UTF-8.
    utf8Rows[0].path = "/src/caf\xC3\xA9.c";
    EXPECT_EQ(BuildListFileText(utf8Rows, FncListFormat::csv),
              "\xEF\xBE\x8C\xEF\xBD\xA7\xEF\xBD\xB2\xEF\xBE\x99\xE5\x90\x8D,"
              "\xE8\xA1\x8C\xE6\x95\xB0,\xE9\x96\xA2\xE6\x95\xB0\xE5\x90\x8D\r\n"
              "/src/caf\xC3\xA9.c,12,main\r\n"
              "\"/src/x,y.c\",3,f\r\n"
              "\"/src/q\"\"t.c\",7,g\r\n"
              "/src/\xE9\x96\xA2.c,1,h\xE9\x96\xA2\r\n");
    EXPECT_EQ(BuildListFileText({}, FncListFormat::text), "");
}

// The scanner's entries of a layered document written with the member sources' own lines.
TEST(FncListFile, LinesInsideMemberSources) {
    testing::RecordingHost host;
    PlainDocCore doc(host, host);
    ASSERT_TRUE(testing::LoadTree(doc, "+@/s/a.c|a.c\n"
                                       "  |int a(void)\n"
                                       "  |{ }\n"
                                       "+@/s/b.c|b.c\n"
                                       "  |\n"
                                       "  |int b(void) {}\n"));
    doc.GetBuffer()->pathName = "/s/m.qlw";
    doc.GetBuffer()->SetNativeDocument();
    CFncViewScan scan(&doc);
    ASSERT_TRUE(scan.CollectFunctions(&doc));
    std::vector<FncListRow> rows;
    for (const FNCENTRY* e : scan.List().Entries()) {
        const std::string path = FncListItemPath(e->file, "/s/m.qlw", 1);
        rows.push_back({path, FncListLine(doc, int(e->line), path, true, false), e->name});
    }
    EXPECT_EQ(BuildListFileText(rows, FncListFormat::text),
              "/s/a.c(3):  a\r\n/s/b.c(4):  b\r\n");
    // Other documents keep the document's line; an embedded assembler source adds one.
    EXPECT_EQ(FncListLine(doc, 6, "/s/b.c", false, false), 6);
    EXPECT_EQ(FncListLine(doc, 6, "/s/b.c", true, true), 7);
    EXPECT_EQ(FncListLine(doc, 6, "/s/none.c", true, false), 7);
}

} // namespace
} // namespace q3v::ide
