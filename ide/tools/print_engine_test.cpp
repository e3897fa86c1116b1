// The page engine on a recording context with fixed metrics: a font of 100 tenths is 10
// units a half-width cell, 20 high with a descent of 2 and a leading of 2, so a row is 22
// units. Pages are 300 wide (25 bytes a row) unless a case says otherwise.
#include "ide/tools/print_engine.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/picture_item.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/editor/testing/test_png.h"
#include "ide/view/testing/view_fixture.h"
#include "platform/codepage.h"
#include "ui/core/string_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

namespace q3v::ide::tools {
namespace {

using testing::LineAt;
using testing::ViewFixture;

// A file that cannot be opened yields an empty string, since nothing is streamed from it, so a
// missing golden shows up as a failed comparison with "" and not as an error of its own. Binary
// mode keeps the bytes as stored, matching the write in ExpectGolden.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Compares with the golden, or rewrites it when Q3V_UPDATE_GOLDEN is set to whatever value. A
// rewriting run returns before the comparison, so it passes with any output; the changed goldens
// have to be read before they are relied on.
void ExpectGolden(const std::string& got, const std::string& name) {
    const std::string path = std::string(Q3V_TOOLS_TESTDATA) + "/print/" + name;
    if (std::getenv("Q3V_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << got;
        return;
    }
    EXPECT_EQ(got, ReadFile(path)) << "Q3V_UPDATE_GOLDEN=1 rewrites " << path;
}

// googletest builds a new Printing for each test, so options, messages and the document do not
// carry over between tests. They do carry over between several Run calls in one test, which is why
// some tests clear or reset them.
class Printing : public ::testing::Test {
  public:
    Printing() {
        f.Load("|x\n");
        view = f.Open();
        view->SetPrintFontName("Mono");
        view->SetPrintFontSize(100);
        view->SetHeaderFontName("Head");
        view->SetHeaderFontSize(100);
        view->SetFooterFontName("Foot");
        view->SetFooterFontSize(100);
        f.env.host.ints["Indent"] = 2;
        engine = std::make_unique<CPrintEngine>(*view);
        // The three clock fields pin the time of the job, so %d and %t give the same text on
        // whatever day and in whatever time zone the tests run.
        engine->clockTime = 1700000000; // 2023/11/14 22:13:20 UTC
        engine->clockUtc = true;
        engine->clockSet = true;
    }
    void Load(std::string_view tree) {
        testing::LoadTree(f.doc, tree);
        f.doc.GetBuffer()->caretLine = f.doc.GetBuffer()->firstLine;
    }
    DocPrintOptions& Options() { return f.doc.printOptions; }
    CQuilloBuffer& B() { return *f.doc.GetBuffer(); }

    // Every page's calls after "== page N"; `preview` draws on a preview page.
    std::string Run(int width = 300, int height = 14 * 22, bool preview = false) {
        ui::RecordingPrintDC dc({0, 0, width, height}, !preview);
        ui::PrintInfo info;
        info.preview = preview;
        std::string out = "== page 1\n";
        // The callback gets the number of the page about to start: it files the calls recorded so
        // far under the heading before, empties the recorder and opens the next heading. Without
        // the clear, page 2 would repeat the calls of page 1.
        pages = ui::RunPrintLoop(*engine, dc, info, [&](int page) {
            out += dc.Dump();
            dc.clear();
            out += "== page " + std::to_string(page) + "\n";
            return true;
        });
        // No callback follows the last page, so its calls are still in the recorder here.
        out += dc.Dump();
        maxPage = info.maxPage;
        return out;
    }

    // Declared before the engine and so destroyed after it: the engine is built on a view that
    // this fixture opened.
    ViewFixture f;
    CQuilloView* view = nullptr;
    std::unique_ptr<CPrintEngine> engine;
    int pages = 0;
    int maxPage = 0;
};

// The text rows of a run, without fonts and colours.
std::string Rows(const std::string& run) {
    // rfind with position 0 tests for a prefix. Page headings are kept along with the text and
    // picture calls, so a caller can still tell which page a row is on.
    std::istringstream in(run);
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind("text ", 0) == 0 || line.rfind("==", 0) == 0 || line.rfind("picture", 0) == 0)
            out += line + "\n";
    return out;
}

// Builds n text lines in the tree notation, indented two spaces for each level below the first:
// Lines(2, 2) gives "  |L1" and "  |L2".
std::string Lines(int n, int level = 1, const std::string& prefix = "L") {
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += std::string(size_t(2 * (level - 1)), ' ') + "|" + prefix + std::to_string(i) + "\n";
    return s;
}

TEST(PrintUnits, MarginsInHundredthsOfAMillimetreBecomeHundredthsOfAnInch) {
    struct Case {
        int mm100, inch100;
    };
    // 25.4 mm is one inch; a tenth of the stored value would be 2.54 times too wide.
    const Case cases[] = {{0, 0}, {2540, 100}, {1000, 39}, {254, 10}, {253, 9}, {5000, 196}};
    // The result is truncated, not rounded: 253 is 2.53 mm or 9.96 hundredths of an inch and gives
    // 9, and 5000 gives 196 from 196.85.
    for (const Case& c : cases) EXPECT_EQ(MarginToPrintUnits(c.mm100), c.inch100) << c.mm100;
}

TEST(PrintUnits, TextsAreCutOnACharacterBoundary) {
    EXPECT_EQ(CutAtCharBoundary("abc", 5), "abc");
    EXPECT_EQ(CutAtCharBoundary("abあ", 4), "ab") << "three bytes of あ do not fit in two";
    EXPECT_EQ(CutAtCharBoundary("abあ", 5), "abあ");
    // Each あ is three bytes, so four bytes hold one whole character and the first byte of the
    // next, which is dropped.
    EXPECT_EQ(CutAtCharBoundary("ああ", 4), "あ");
}

// 17.150's edge cases: each builds a document and options and compares every page's
// draw list with its golden.
TEST_F(Printing, DrawListsOfTheEdgeCases) {
    // A null setup prints with the defaults that the loop below restores; width, height and
    // preview need naming only where a case departs from the usual page.
    struct Case {
        const char* golden;
        std::string tree;
        std::function<void(Printing&)> setup;
        int width = 300, height = 14 * 22;
        bool preview = false;
    };
    std::string twelve;
    // The last line is 27 bytes, more than the 25 of a row, so it has to wrap even before the line
    // number takes its nine. Twelve lines also run past the ten rows of a page.
    for (int i = 1; i <= 12; ++i) twelve += "|line" + std::to_string(i) + (i == 12 ? " 0123456789abcdefghij" : "") + "\n";
    const Case cases[] = {
        {"line_numbers.txt", twelve,
         [](Printing& p) {
             p.Options().lineNumbers = true;
             p.view->m_bPrintWrap = true;
         }},
        {"closed_layers_and_level_limit.txt",
         "+|T1\n  -|closed\n    |hidden1\n    |hidden2\n  |open child\n  +|deep\n    |level3\n|after\n",
         [](Printing& p) {
             p.Options().lineNumbers = true;
             p.Options().closedLayers = false;
             // "level3" stands on the third level, one beyond this limit, while "open child" on
             // the second is within it.
             p.Options().levelLimit = 2;
         }},
        {"page_per_top_layer_restart.txt",
         "+|A\n  |a1\n  |a2\n+|B\n  |b1\n|plain\n+|C\n  |c1\n",
         [](Printing& p) {
             p.Options().lineNumbers = true;
             // "plain" is a top-level line with nothing below it, placed between two titles so
             // that the golden also fixes how such a line is paged and numbered.
             p.Options().pagePerTopLayer = true;
             p.Options().restartNumbering = true;
         }},
        {"restart_same_page.txt", "+|A\n  |a1\n+|B\n  |b1\n+|C\n  |c1\n",
         [](Printing& p) {
             p.Options().lineNumbers = true;
             p.Options().restartNumbering = true;
         }},
        // Ten rows a page: the title B opens page 2 after a page filled with whole lines.
        {"restart_page_first_line.txt", "+|A\n" + Lines(9, 2) + "+|B\n  |b1\n",
         [](Printing& p) {
             p.Options().lineNumbers = true;
             p.Options().restartNumbering = true;
         }},
        // 24 bytes of text fit in the 25 of a row: the 0x82 of あ falls on the last column.
        {"double_byte_at_row_end_wrap.txt", "|abcdefghijklmnopqrstuvwx\\x82\\xa0yz\n",
         [](Printing& p) { p.view->m_bPrintWrap = true; }},
        {"double_byte_at_row_end_cut.txt", "|abcdefghijklmnopqrstuvwx\\x82\\xa0yz\n", nullptr},
        {"tabs.txt", "|abc\\x09X\n|abcd\\x09X\n|\\x09X\\x09Y\n", nullptr},
        {"layer_marks_indent.txt", "+|A\n  |a1\n  +|a2\n    |a21\n|B\n",
         [](Printing& p) {
             p.Options().layerMarks = true;
             p.Options().lineNumbers = true;
         }},
        {"header_footer.txt", Lines(3),
         [](Printing& p) {
             p.view->m_bPrintHeaderFooter = true;
             p.B().SetHeaderText("Page %p of %f");
             p.B().SetHeaderAlign(2);
             p.B().SetHeaderRule(1);
             p.B().SetFooterText("%d %t");
             p.B().SetFooterAlign(1);
             p.B().SetFooterRule(1);
             p.B().pathName = "/src/demo/main.qlw";
             p.f.env.PrintState().margins[1] = 2540; // the header stays at the very top
         }},
        // A wrapped line longer than the page: no page holds more than its ten rows.
        {"wrapped_line_fills_pages.txt", "|" + std::string(260, 'w') + "\n|end\n",
         [](Printing& p) {
             // At no more than 25 bytes a row, 260 bytes need at least eleven rows, one more than
             // a page holds.
             p.Options().lineNumbers = true;
             p.view->m_bPrintWrap = true;
         }},
        // Eight bytes a row cannot hold the nine of a line number.
        {"font_too_large_print.txt", Lines(3),
         [](Printing& p) {
             p.Options().lineNumbers = true;
             p.view->m_bPrintWrap = true;
         },
         140},
        {"font_too_large_preview.txt", Lines(3),
         [](Printing& p) {
             p.Options().lineNumbers = true;
             p.view->m_bPrintWrap = true;
         },
         140, 14 * 22, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        Load(c.tree);
        // The cases share one document, view and host, so what a setup may have changed is put
        // back first. The setup has to run after these resets, or they would wipe its choices.
        Options() = DocPrintOptions{};
        view->m_bPrintWrap = false;
        view->m_bPrintHeaderFooter = false;
        B().print = PrintSettings{};
        f.env.PrintState() = AppPrintState{};
        f.env.host.ints["Indent"] = 2;
        f.env.host.shown.clear();
        if (c.setup) c.setup(*this);
        std::string got = Run(c.width, c.height, c.preview);
        // The messages are part of the golden, so a case that stops early is also held to what it
        // tells the user.
        got += "-- messages: " + f.env.host.Shown() + "\n";
        ExpectGolden(got, c.golden);
    }
}

TEST(PrintClock, SourceDateEpochStandsForNow) {
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    bool epoch = false;
    EXPECT_EQ(PrintClockNow(&epoch), std::time_t(1700000000));
    // The flag reports whether the time came from the variable, which the time alone would not
    // show.
    EXPECT_TRUE(epoch);
    EXPECT_EQ(PrintDateText(PrintClockNow(), true), "2023/11/14");
    EXPECT_EQ(PrintTimeText(PrintClockNow(), true), "22:13:20");
    setenv("SOURCE_DATE_EPOCH", "soon", 1);
    PrintClockNow(&epoch);
    EXPECT_FALSE(epoch) << "a value that is no number is not taken";
    // The environment belongs to the whole process, so a value left here would reach the tests
    // that run later.
    unsetenv("SOURCE_DATE_EPOCH");
    PrintClockNow(&epoch);
    EXPECT_FALSE(epoch);
}

TEST_F(Printing, TheDateCodesOfAJobFollowSourceDateEpoch) {
    setenv("SOURCE_DATE_EPOCH", "86400", 1);
    // The fixture's own engine has its clock pinned, so a second one is needed to see the variable
    // at work. It is set before this engine is built and removed after the loop has ended.
    CPrintEngine fresh(*view);
    Load(Lines(1));
    view->m_bPrintHeaderFooter = true;
    B().SetHeaderText("%d %t");
    ui::RecordingPrintDC dc({0, 0, 300, 300});
    ui::PrintInfo info;
    ui::RunPrintLoop(fresh, dc, info, nullptr);
    unsetenv("SOURCE_DATE_EPOCH");
    // 86400 seconds are exactly one day, hence midnight on the second of January 1970.
    EXPECT_NE(dc.Dump().find("text 0,0 1970/01/02 00:00:00\n"), std::string::npos) << dc.Dump();
}

TEST_F(Printing, ThePreviewShowsNoMessageButStopsAlike) {
    Load(Lines(3));
    Options().lineNumbers = true;
    view->m_bPrintWrap = true;
    Run(140, 14 * 22, false);
    EXPECT_EQ(f.env.host.Shown(), "2153/0");
    EXPECT_EQ(ui::LoadString(kMsgPrintFontTooLarge).value_or(""),
              "F0219: 印刷ﾌｫﾝﾄが大きいため、これ以上印刷できません。");
    EXPECT_EQ(pages, 1);
    // Cleared so that the message of the printing run is not taken for one from the preview.
    f.env.host.shown.clear();
    Run(140, 14 * 22, true);
    EXPECT_EQ(f.env.host.Shown(), "");
    EXPECT_EQ(pages, 1);
}

TEST_F(Printing, APictureThatDoesNotFitOpensTheNextPage) {
    Load(Lines(8) + "j|\n|after\n");
    // The picture hangs on the ninth line, index 8 counted from 0, after eight lines have taken
    // eight of the ten rows.
    CPictureItem* item = f.doc.CreatePictureItem(testing::MakeTestPng(30, 60));
    item->SetItemRect(0, 0, 30, 60);
    f.doc.AttachObject(item, LineAt(f.doc, 8), 16);
    Options().lineNumbers = true;
    const std::string run = Run();
    ExpectGolden(run, "picture_carried.txt");
    // Rows 8 and 9 are left: 60 units take 3 rows of 22, so it goes to page 2, and is
    // printed there at the top.
    EXPECT_EQ(pages, 2);
    // The row starts at 40 and its number is nine cells of 10, so the picture begins at 130 and
    // ends at 160. Going down, its 60 units run from -40 to -100.
    EXPECT_NE(Rows(run).find("== page 2\ntext 40,-40       9: \npicture 130,-40-160,-100"),
              std::string::npos)
        << Rows(run);
}

TEST_F(Printing, RowsPerPageAreNeverExceeded) {
    // The last height is no whole number of rows, so a page that counted the spare 5 units as a
    // row would be caught.
    for (int height : {10 * 22, 14 * 22, 17 * 22 + 5}) {
        for (bool wrap : {false, true}) {
            // Wrapped at 25 bytes, the 300 fill twelve rows, more than the usual page has, and the
            // 30 short lines follow; unwrapped, the long line is cut.
            Load("|" + std::string(300, 'a') + "\n" + Lines(30));
            view->m_bPrintWrap = wrap;
            Options() = DocPrintOptions{};
            const std::string rows = Rows(Run(300, height));
            // Read after Run, since the geometry depends on the height of the page just printed.
            const int perPage = engine->Geometry().rowsPerPage;
            std::istringstream in(rows);
            std::string line;
            int count = 0;
            while (std::getline(in, line)) {
                if (line.rfind("==", 0) == 0) count = 0;
                else EXPECT_LE(++count, perPage) << height << " " << wrap;
            }
        }
    }
}

TEST_F(Printing, AnEmptyDocumentPrintsNothing) {
    testing::LoadTree(f.doc, "");
    view->m_bPrintHeaderFooter = true;
    B().SetHeaderText("head");
    const std::string run = Run();
    // This heading is written by Run itself, so the engine drew neither text nor the header.
    EXPECT_EQ(Rows(run), "== page 1\n");
    EXPECT_LE(pages, 1);
}

TEST_F(Printing, FieldCodes) {
    Load(Lines(2));
    B().pathName = "/work/proj/sub/main.qlw";
    struct Case {
        std::string tpl;
        bool fullPath;
        int page;
        std::string want;
    };
    // Capital and small letters mean the same code. A code that is not known vanishes together
    // with its character, all three bytes in the case of あ, and a lone % at the end vanishes too.
    const Case cases[] = {
        {"Page %p %f", false, 3, "Page 3 main.qlw"},
        {"Page %P %F", true, 3, "Page 3 /work/proj/sub/main.qlw"},
        {"100%% done", false, 1, "100% done"},
        {"a%qb", false, 1, "ab"},
        {"a%あb", false, 1, "ab"},
        {"end%", false, 1, "end"},
        {"%d %t", false, 1, "2023/11/14 22:13:20"},
        {"%D|%T", false, 1, "2023/11/14|22:13:20"},
        {"src %s.", false, 1, "src ."},
        {"", false, 1, ""},
        {"日本語 %p", false, 12, "日本語 12"},
    };
    for (const Case& c : cases) {
        B().SetHeaderText(c.tpl);
        B().SetHeaderFullPath(c.fullPath);
        // The first argument picks the template: false for the header, true for the footer.
        EXPECT_EQ(engine->ExpandPageText(false, c.page), c.want) << c.tpl;
    }
    // The footer has its own template and path choice.
    B().SetFooterText("%f");
    B().SetFooterFullPath(1);
    EXPECT_EQ(engine->ExpandPageText(true, 1), "/work/proj/sub/main.qlw");
    // An untitled document and the output window have names of their own.
    B().SetUntitled();
    B().untitledNumber = 7;
    // The full path is still asked for here, yet the untitled name takes its place.
    EXPECT_EQ(engine->ExpandPageText(true, 1), "Untitled7");
}

TEST_F(Printing, TheSourceFileCodeNamesTheTopLevelFileOfAMultiFileDocument) {
    Load("+@/src/a.c|a.c\n  |x\n+@/src/lib/b.c|b.c\n  |y\n");
    B().pathName = "/src/doc.qlw";
    B().SetHeaderText("[%s]");
    view->m_bPrintHeaderFooter = true;
    // Puts a.c and b.c on separate pages, so that each header can name its own file.
    Options().pagePerTopLayer = true;
    // A plain document leaves the code empty.
    EXPECT_NE(Run().find("text 0,0 []"), std::string::npos);
    f.doc.linkedSources = true;
    const std::string run = Run();
    EXPECT_NE(run.find("font Head 100\ntext 0,0 [a.c]"), std::string::npos) << run;
    EXPECT_NE(run.find("text 0,0 [b.c]"), std::string::npos) << run;
    B().SetHeaderSourceFullPath(1);
    // The path comes from the title of the layer and not from the document, whose own path is
    // /src/doc.qlw.
    EXPECT_NE(Run().find("text 0,0 [/src/lib/b.c]"), std::string::npos);
}

TEST_F(Printing, HeaderExpansionIsBoundedWithoutSplittingACharacter) {
    Load(Lines(1));
    // The path is 309 bytes, so forty copies come to 12360 before the limit applies.
    B().pathName = "/" + std::string(300, 'p') + "/あ.qlw";
    std::string tpl;
    for (int i = 0; i < 40; ++i) tpl += "%F";
    B().SetHeaderText(tpl);
    B().SetHeaderFullPath(1);
    const std::string text = engine->ExpandPageText(false, 1);
    EXPECT_LE(text.size(), kPageTextBytes);
    // The text must come close to the limit, which shows that the last path is cut within and not
    // left out whole.
    EXPECT_GT(text.size(), kPageTextBytes - 8);
    EXPECT_EQ(CutAtCharBoundary(text, text.size()), text);
    EXPECT_TRUE(platform::utf8_to_cp932(text).has_value()) << "ends on a whole character";
}

TEST_F(Printing, PreviewPagesRedrawFromTheirSavedState) {
    // The long line needs at least four rows, so with the 13 lines before it and the 14 after it
    // there are 31 rows or more, enough for a fourth page.
    Load("+|A\n" + Lines(12, 2) + "|" + std::string(80, 'w') + "\n" + Lines(14));
    Options().lineNumbers = true;
    view->m_bPrintWrap = true;
    ui::RecordingPrintDC dc({0, 0, 300, 14 * 22}, false);
    ui::PrintInfo info;
    info.preview = true;
    engine->OnBeginPrinting(dc, info);
    // Asks for a page as a preview does, in free order: OnPrepareDC decides through
    // continuePrinting whether the page exists, and OnPrint may follow only if it does.
    auto page = [&](int n) {
        dc.clear();
        info.currentPage = n;
        engine->OnPrepareDC(dc, info);
        if (!info.continuePrinting) return std::string("(no page)");
        engine->OnPrint(dc, info);
        return dc.Dump();
    };
    // The three are initialised from left to right, so the pages are laid out in order first; the
    // jumps below then have to start from what was saved.
    const std::string p1 = page(1), p2 = page(2), p3 = page(3);
    EXPECT_EQ(page(1), p1);
    EXPECT_EQ(page(3), p3) << "page 3 after page 1";
    EXPECT_EQ(page(2), p2);
    EXPECT_EQ(page(3), p3);
    EXPECT_NE(p2, p3);
    EXPECT_EQ(page(9), "(no page)") << "a page not laid out yet";
    const std::string p4 = page(4);
    EXPECT_EQ(page(1), p1);
    EXPECT_EQ(page(4), p4);
    engine->OnEndPrinting(dc, info);
    EXPECT_EQ(view->m_pPrintFont, nullptr);
    EXPECT_EQ(view->m_pHeaderFont, nullptr);
    EXPECT_EQ(view->m_pFooterFont, nullptr);
}

TEST_F(Printing, TheFontIsFittedUntilItsCellIsHalfTheWideOne) {
    Load(Lines(1));
    ui::RecordingPrintDC dc({0, 0, 300, 300});
    dc.wideExtra = 2; // never half: ten tries, each one tenth larger
    ui::PrintInfo info;
    ui::RunPrintLoop(*engine, dc, info, nullptr);
    const std::string d = dc.Dump();
    // Ten tries starting at 100 end at 109, so 110 must not turn up.
    EXPECT_NE(d.find("font Mono 109\n"), std::string::npos) << d;
    EXPECT_EQ(d.find("font Mono 110\n"), std::string::npos) << d;
    // A face that cannot be made ends the fitting with the font selected before.
    dc.clear();
    // The recorder was emptied just before, as the font calls of the first run would otherwise
    // still be found.
    dc.missingFaces = {"Mono"};
    ui::RunPrintLoop(*engine, dc, info, nullptr);
    EXPECT_EQ(dc.Dump().find("font Mono"), std::string::npos);
}

} // namespace
} // namespace q3v::ide::tools
