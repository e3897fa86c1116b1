// The view's text drawing through a recording window: what a paint puts on the surface for
// the view's settings, selection, scroll position and services (golden testdata/draw/view.txt,
// Q3V_UPDATE_GOLDEN=1 rewrites it).
#include "ide/editor/testing/draw_fixture.h"
#include "ide/view/testing/view_fixture.h"

#include <gtest/gtest.h>


namespace q3v::ide {
namespace {

using testing::FindLine;
using testing::ViewFixture;

// Paints a small document through a recording window and compares the recorded calls, as text,
// with a golden file or with expected parts. DrawView loads the document and opens the view; its
// Paint returns one band's calls under a heading. The Golden test joins many such dumps into one
// text and compares it once at the end. Its sections share the view, the document and the
// settings, so a section undoes its changes before the next one relies on the defaults.
void ExpectGolden(const std::string& text, const std::string& name) {
    const std::string path = std::string(Q3V_EDITOR_TESTDATA) + "/draw/" + name;
    EXPECT_EQ(text, testing::Golden(text, path)) << "Q3V_UPDATE_GOLDEN=1 rewrites " << path;
}

// The doubled backslashes leave the escapes as text for Load to read; later FindLine looks for the
// first line with a real tab.
constexpr std::string_view kDoc = "|int a;\\x09// x\n+|title\n  |child \\x81\\x40\n|end\n";

// A view of 12 × 3 cells (8 × 16 each) and a partly visible row below them.
struct DrawView : ::testing::Test {
    ViewFixture f;
    CQuilloView* v = nullptr;
    void SetUp() override {
        ASSERT_TRUE(f.Load(kDoc));
        v = f.Open(96, 56);
        ASSERT_NE(v, nullptr);
        // A selection is drawn only in the document's active view, so the selection sections need
        // this.
        f.env.activeView = v;
        ASSERT_EQ(v->ViewVisibleRows(), 3);
    }
    // The band is in pixels and the heading in rows: Paint(0, 56) is headed 0-3, as 56 / 16 is 3.
    std::string Paint(int top, int bottom) {
        const ui::ViewRect band{0, top, 96, bottom};
        return "-- rows " + std::to_string(top / 16) + "-" + std::to_string(bottom / 16) + "\n" +
               f.Window(*v).Paint(*v, &band);
    }
};

TEST_F(DrawView, Golden) {
    std::string out = "== whole view, default settings\n" + Paint(0, 56);
    out += "== a band of row 1 and the bottom row\n" + Paint(16, 32);

    f.env.host.ints["DispTabSpac"] = 1;
    f.env.host.ints["CrEof"] = 0;
    f.env.host.ints["Tab"] = 8;
    // Passes through the UTF-8 to CP932 conversion of the marks, which the default "-" would not
    // really try.
    f.env.host.strings["TopChainNai"] = "・";
    out += "== tab cells and full-width spaces, tab width 8, no line ends, mark from the settings\n" +
           Paint(0, 56);
    f.env.host.ints.clear();
    f.env.host.strings.clear();

    // Start column 4 and length 2: in "int a;" the a stands at column 4 and the semicolon at 5.
    f.doc.SelectInLine(v, FindLine(f.doc, "int a;\t// x"), 4, 2);
    out += "== in-line selection of \"a;\" in the active view\n" + Paint(0, 16);
    CQuilloView* other = f.Open(96, 56);
    // The selection stays in the buffer; only the active view changes, so its absence from the
    // dump comes from that test alone.
    f.env.activeView = other;
    out += "== another pane active: no selection shown\n" + Paint(0, 16);
    f.Close(other);
    f.env.activeView = v;

    f.doc.SelectLineRange(FindLine(f.doc, "int a;\t// x"), FindLine(f.doc, "title"),
                          kSelLinesEndMoves);
    out += "== block of lines ending at a title\n" + Paint(0, 56);
    // The band starts at row 2, so the selection state has to be stepped over the two rows above
    // it, the whole block, before the first row is built.
    out += "== the same block, band below its start\n" + Paint(32, 48);
    f.doc.GetBuffer()->SetSelectionMode(kSelNone);

    v->m_nLeftColumn = 3;
    out += "== scrolled three columns\n" + Paint(0, 56);
    v->m_nLeftColumn = 0;

    testing::FakeColoring coloring;
    coloring.words = {{"int", kKeywordC}};
    // The view keeps only a pointer, so coloring must live as long as the view paints with it.
    v->m_drawServices.coloring = &coloring;
    out += "== keyword and comment colours\n" + Paint(0, 16);
    ExpectGolden(out, "view.txt");
}

TEST(DrawOutputView, MessageColoursFollowTheOutputTest) {
    ViewFixture f;
    ASSERT_TRUE(f.Load("|>done\n"));
    CQuilloView* v = f.Open(96, 56);
    const ui::ViewRect band{0, 0, 96, 16};
    const std::string plain = f.Window(*v).Paint(*v, &band);
    EXPECT_NE(plain.find("text-color 0,0,0\nback-color 255,255,255\ntext 0,0 - >done"),
              std::string::npos);
    // The service is asked at each paint, so the same open view changes colour: the text goes from
    // black to blue.
    v->m_drawServices.isOutputView = [](const CQuilloView&) { return true; };
    const std::string output = f.Window(*v).Paint(*v, &band);
    EXPECT_NE(output.find("text-color 0,0,255\nback-color 255,255,255\ntext 0,0 - >done"),
              std::string::npos)
        << output;
}

TEST_F(DrawView, NoDocumentDrawsNothing) {
    ui::RecordingSurface s;
    // The band is not empty, so the empty dump is due to the null document.
    v->m_rcPaint = {0, 0, 96, 56};
    v->DrawTextRows(s, nullptr);
    EXPECT_EQ(s.Dump(), "");
}

TEST_F(DrawView, ColourRequestsAndTheArrow) {
    // The lowest byte is red: 0x102030 is recorded as 48,32,16 and 0x040506 as 6,5,4.
    f.env.colors.bkColor = 0x102030;
    f.env.colors.charColor = 0x040506;
    ui::RecordingSurface s;
    // Inverted swaps the two view colours, and the value passed shows in neither; the normal call
    // below uses its value, 0xBEBEBE, as the text colour 190,190,190.
    v->SetDrawColors(s, kBackInverted, 0xFFFFFF, false);
    v->SetDrawColors(s, kBackNormal, 0xBEBEBE, false);
    EXPECT_EQ(s.Dump(), "back-color 6,5,4\ntext-color 48,32,16\n"
                        "back-color 48,32,16\ntext-color 190,190,190\n");
    // Drops the colour calls, so that the dump can be empty and front() is the arrow's first call.
    s.clear();
    f.env.host.ints["CrEof"] = 0;
    v->DrawLineEndMark(s, 2, 5, 0);
    EXPECT_EQ(s.Dump(), "") << "no arrow with CrEof off";
    f.env.host.ints["CrEof"] = 1;
    v->DrawLineEndMark(s, 2, 5, 0);
    EXPECT_EQ(s.calls().front().rect.left, 6 * 8 + 4) << "cell 6, half a cell in";
}

} // namespace
} // namespace q3v::ide
