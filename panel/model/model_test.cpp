/*
 * Tests the panel model in growing scope: port tables and property text, label pictures, single
 * parts and cells, then whole boards that load, save, undo and simulate. A typical check feeds a
 * property line to a part or cell and compares the tokens, labels, connectors or signals that
 * result. The board tests depend on one shared pointer, set with SetPanelAppServices, which
 * supplies the ports and UART settings. It is set before the grid is filled and cleared after the
 * panels are removed, because placing and removing panels changes the port use counts.
 */
#include "panel/model/fixture_services.h"
#include "panel/model/gate_part.h"
#include "panel/model/line_part.h"
#include "panel/model/panel_board.h"
#include "panel/model/panel_cell.h"
#include "platform/codepage.h"
#include "ui/core/prompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>

namespace q3v::panel {
namespace {

// Ids added in one call share an alias that points at the last of them, here INTP at P2. Adding P1
// again makes a third entry instead of replacing the first, so the lookup by id then finds index
// 2.
TEST(PortTable, AliasesLastOccurrenceCopyAndRelease) {
    CPortTable t;
    t.AddPorts("P1, P2", "INTP", "Port", "1");
    t.AddPorts("P1", "", "again", "0");
    EXPECT_EQ(t.GetCount(), 3);
    EXPECT_EQ(t.FindPort("P1"), 2);   // last occurrence
    EXPECT_EQ(t.FindPort("INTP"), -1); // aliases are not ids
    EXPECT_EQ(t.CountUse("INTP", true), 1);
    EXPECT_EQ(t.IsUsed("P2"), 1);      // the alias refers to the last id's entry
    EXPECT_EQ(t.CountUse("P1,P2", false), 0);
    EXPECT_EQ(t.IsUsed("P2"), 0);
    // The return value is not the count: this call returns 1 while the use count of P2 stays at 0.
    EXPECT_EQ(t.CountUse("P2", false), 1); // release at 0 stays 0
    EXPECT_EQ(t.UseCount("P2"), 0);
    EXPECT_EQ(t.CountUse("P9", true), 0);
    EXPECT_EQ(t.GetPortId(9), "");
    EXPECT_EQ(t.IsUsedAt(9), 0);
    // P2 starts from 0 here. An eight-bit counter that wrapped would end at 300 - 256 = 44, so 255
    // shows that counting stops at the top.
    for (int i = 0; i < 300; ++i) t.CountUse("P2", true);
    EXPECT_EQ(t.UseCount("P2"), 255); // saturates
    CPortTable c;
    c.Copy(t);
    EXPECT_EQ(c.UseCount("INTP"), 255);
    c.CountUse("INTP", false);
    EXPECT_EQ(c.UseCount("P2"), 255); // after a copy the alias has its own entry
    // Copy carries the use counts over but not the pull-up, which stays with the source table.
    EXPECT_EQ(c.GetPullUp("P2"), "");
    EXPECT_EQ(t.GetPullUp("P2"), "1");
}

// Tabs and commas both separate tokens, blanks around a token are trimmed and empty fields vanish.
// Writing pads the tag to four characters, puts a tab after it and commas between the rest, and
// sets a comment off with two tabs. Quotes do not protect a comma: "a,b" is split in two, and the
// comma comes back on writing.
TEST(PropertyList, SplitAndBuild) {
    struct Case {
        const char* text;
        std::vector<std::string> tokens;
        const char* built;
    } cases[] = {
        {"AND\tR", {"AND", "R"}, "AND \tR"},
        {"R", {"R"}, "R   "},
        {"TIM\tH,1.5\t\t;lamp", {"TIM", "H", "1.5", ";lamp"}, "TIM \tH,1.5\t\t;lamp"},
        {"DLY\t1.5\t\t;motor", {"DLY", "1.5", ";motor"}, "DLY \t1.5\t\t;motor"},
        {",,AND ,, R , x y", {"AND", "R", "x y"}, "AND \tR,x y"},
        {"LCD2\t1,\"a,b\"", {"LCD2", "1", "\"a", "b\""}, "LCD2\t1,\"a,b\""},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitTokens(c.text), c.tokens) << c.text;
        EXPECT_EQ(BuildPropertyText(c.tokens), c.built) << c.text;
    }
    // The keys order port names by number: P6.3 fits 6 * 10 + 3 and P12.0 fits 12 * 10 + 0. A name
    // of no known form gives -1.
    EXPECT_EQ(GetPortSortKey("P6.3"), 63);
    EXPECT_EQ(GetPortSortKey("P12.0"), 120);
    EXPECT_EQ(GetPortSortKey("ANI3"), 23);
    EXPECT_EQ(GetPortSortKey("X"), -1);
}

// Two labels share the lower band and the longer one gets more of it. Equal lengths split a 32
// pixel picture at 16; in a 64 pixel one a longer left label moves the split to 64 * 0.6 = 38.4,
// cut to 38, and a longer right label to 64 * 0.4 = 25.6, cut to 25.
TEST(PanelBitmap, LabelSplits) {
    struct Case {
        int id;
        const char *left, *right;
        int split; // -1: no split
    } cases[] = {{10001, "S", "Q", 16}, {10070, "LONG", "Q", 38}, {10070, "S", "LONGER", 25}};
    for (const Case& c : cases) {
        CPanelBitmap b;
        ASSERT_EQ(b.LoadWithLabels(c.id, nullptr, c.left, c.right, 0), 1);
        ASSERT_EQ(b.image().texts.size(), 2u);
        EXPECT_EQ(b.image().texts[0].rect.right, c.split);
        EXPECT_EQ(b.image().texts[1].rect.left, c.split);
        EXPECT_EQ(b.image().texts[1].flags, kTextRight | kTextVCenter | kTextEndEllipsis);
    }
    CPanelBitmap b;
    ASSERT_EQ(b.LoadWithLabels(10001, nullptr, nullptr, "Q", 0), 1);
    EXPECT_EQ(b.image().texts[0].rect, (Rect{3, 18, 28, 30}));
    // An empty label counts as absent, just like a null one, so the left label keeps the full
    // width up to 32 - 4 = 28 instead of stopping at a split.
    ASSERT_EQ(b.LoadWithLabels(10001, nullptr, "S", "", 0), 1);
    EXPECT_EQ(b.image().texts[0].rect, (Rect{4, 18, 28, 30}));
    // A title alone may go on into the lower half; beside a label it keeps its band and is
    // set smaller there rather than cut.
    ASSERT_EQ(b.LoadWithLabels(10001, "T", nullptr, nullptr, 0), 1);
    EXPECT_EQ(b.image().texts[0].rect, (Rect{4, 5, 29, 30}));
    EXPECT_EQ(b.image().texts[0].flags, kTextVCenter | kTextWordBreak);
    EXPECT_EQ(b.image().texts[0].font, PanelFont::title);
    ASSERT_EQ(b.LoadWithLabels(10001, "T", "S", nullptr, 0), 1);
    // The band ends at 32 / 2 + 1 = 17, one pixel above the labels' top at 18, so title and label
    // do not overlap.
    EXPECT_EQ(b.image().texts[0].rect, (Rect{4, 5, 29, 17}));
    EXPECT_EQ(b.image().texts[0].flags, kTextVCenter | kTextShrink);
    EXPECT_EQ(b.LoadWithLabels(kNoBitmap, nullptr, nullptr, nullptr, 0), 0);
}

// A part whose area, layout and span are set directly, so that base class behaviour can be checked
// without the parse rules of a concrete part.
class LayoutPart : public CPanelPart {
public:
    LayoutPart(int a, std::string l, int span) {
        area = a;
        layout = std::move(l);
        row_span_ = span;
        bitmap_id = 10001;
        palette_name = "NAME";
        image_title = "T";
    }
};

// The picture of each row depends on the column and on which sides connect there. UL2R4 has both
// sides on rows 0 and 1 but only the right on rows 2 and 3, so the pictures change after the
// second. In the input and output columns the part's own 10001 is not used: a tall part gets a
// top, a repeated middle and a bottom, and a span below 1 gets a single picture.
TEST(PanelPart, ImagesByAreaAndSpan) {
    struct Case {
        int area;
        const char* layout;
        int span;
        std::vector<int> ids;
    } cases[] = {
        {kAreaProcess, "UL2R4", 4, {283, 280, 286, 287}},
        {kAreaProcess, "L3R1", 3, {279, 284, 285}},
        {kAreaProcess, "L", 1, {10001}},
        {kAreaInput, "R", 1, {10070}},
        {kAreaInput, "R", 3, {10071, 10072, 10073}},
        {kAreaInput, "R", -1, {218}},
        {kAreaOutput, "L", 4, {10080, 10081, 10081, 10082}},
        {kAreaOutput, "L", 0, {219}},
    };
    for (const Case& c : cases) {
        LayoutPart p(c.area, c.layout, c.span);
        ImageList images;
        p.BuildImages(images);
        std::vector<int> ids;
        for (const auto& i : images) ids.push_back(i.bitmap_id);
        EXPECT_EQ(ids, c.ids) << c.layout << " " << c.span;
    }
}

TEST(PanelPart, ParseLabelsPortsCopyOrder) {
    LayoutPart p(kAreaProcess, "L", 1);
    // The constructor has put NAME here; it is cleared so that the check below can see the parse
    // fill in the tag.
    p.palette_name.clear();
    p.SetPropertyText("DLY\t1.5\t\t;motor");
    EXPECT_EQ(p.tokens, (std::vector<std::string>{"DLY", "1.5", ";motor"}));
    EXPECT_EQ(p.comment, "motor");
    EXPECT_EQ(p.palette_name, "DLY");
    EXPECT_EQ(p.GetLeftLabel(3), "motor");
    EXPECT_EQ(p.GetRightLabel(0), ""); // token 2 is the comment
    // With two fixed tokens, tag and port, each further token is a row. BUZZ, P1, 440, 880 and a
    // comment make 4 - 2 = 2 rows, and row 0 is labelled from token 2.
    p.fixed_tokens = 2;
    p.SetPropertyText("BUZZ\tP1,440,880\t\t;x");
    EXPECT_EQ(p.RowSpan(), 2);
    EXPECT_EQ(p.GetRightLabel(0), "440");
    // A port that is not in the part's own table is refused and leaves no main port. Once P1 has
    // been added to own_ports, the same call succeeds.
    EXPECT_EQ(p.UsePort("P9"), 0);
    EXPECT_EQ(p.main_port_index, -1);
    p.own_ports.AddPorts("P1", "", "", "");
    EXPECT_EQ(p.UsePort("P1"), 1);
    EXPECT_EQ(p.GetPortName(), "P1");
    // Every signal starts at 1 to tell the two calls apart: step 5 returns 0 and leaves the right
    // side alone, while step 0 returns 1 and clears it.
    p.signals.fill(1);
    EXPECT_EQ(p.Simulate(5), 0);
    EXPECT_EQ(p.Signal('R', 3), 1);
    EXPECT_EQ(p.Simulate(0), 1);
    EXPECT_EQ(p.Signal('R', 3), 0);
    // Rows outside the 16 side rows read 0 and write nothing.
    p.SetSignal('L', 16, 1);
    p.SetSignal('R', -1, 1);
    EXPECT_EQ(p.Signal('D', 0), 0);
    EXPECT_EQ(p.Signal('L', 16), 0);
    // CopyFrom: the copied row span and labels replace the parse's.
    LayoutPart q(kAreaProcess, "L", 1);
    p.SetRightLabel(1, "Q");
    q.CopyFrom(p);
    EXPECT_EQ(q.RowSpan(), 2);
    EXPECT_EQ(q.right_labels, (std::vector<std::string>{"", "Q"}));
    EXPECT_EQ(q.own_ports.UseCount("P1"), 1);
}

TEST(PanelCell, FactoryOrderAndConnectors) {
    struct Case {
        const char* text;
        bool part;
    } cases[] = {
        {"", false},     {" ", false},     {"RSFF2\tx", true},
        {"FF2", false},  {"NC\tL", true},  {"AND\tR", true},
        {"LINE\tUD", true}, {"JPI", true}, {"IC74HC00", true}, {"XYZ", false},
    };
    // Blank text and unknown tags give no part. FF2 is refused although RSFF2 is accepted, so a
    // tag has to match from its start, and IC74HC00 is accepted although entry 28 holds only
    // IC74HC.
    for (const Case& c : cases) EXPECT_EQ(CreatePartFromLine(c.text) != nullptr, c.part) << c.text;
    const auto& table = PanelTagTable();
    // The positions are checked along with the size, so adding or moving an entry in the tag table
    // means updating these numbers.
    ASSERT_EQ(table.size(), 33u);
    EXPECT_EQ(table[18].prefix, 4);
    EXPECT_STREQ(table[28].tags, "IC74HC");
    EXPECT_TRUE(table[29].reparse);

    CPanelCell cont("");
    EXPECT_EQ(cont.GetRowSpan(), 1);
    EXPECT_EQ(cont.GetBitmapId(), kNoBitmap);
    CPanelCell probe("AND\tR");
    // The layout is replaced after parsing to get uneven sides: L2 connects rows 0 and 1 on the
    // left, R4 rows 0 to 3 on the right, and without a U nothing connects upwards.
    probe.GetPart()->layout = "L2R4";
    EXPECT_EQ(probe.HasLeftConnector(1), 1);
    EXPECT_EQ(probe.HasLeftConnector(2), 0);
    EXPECT_EQ(probe.HasRightConnector(3), 1);
    EXPECT_EQ(probe.HasUpConnector(0), 0);
    EXPECT_EQ(probe.GetHelpFile(), "AND.html");
    EXPECT_EQ(probe.GetRect(96, 64), (Rect{96, 64, 128, 96}));
}

// The letter after the tag names the side that carries the result, and the other output stays 0.
// AND\tD with both inputs at 1 sets only D, while OR\tR with just the left input at 1 sets only R.
// ON and OFF ignore their inputs.
TEST(Gates, VariantsRotateAndSimulate) {
    struct Case {
        const char* text;
        int u, l;
        int r, d;
    } cases[] = {
        {"NOT\tR", 0, 0, 1, 0}, {"NOT\tD", 1, 0, 0, 0}, {"AND\tR", 0, 1, 0, 0}, {"AND\tD", 1, 1, 0, 1},
        {"OR\tR", 0, 1, 1, 0},  {"OR\tD", 0, 0, 0, 0},  {"XOR\tR", 1, 1, 0, 0}, {"XOR\tD", 1, 0, 0, 1},
        {"ON\tR", 0, 0, 1, 0},  {"OFF\tD", 1, 1, 0, 0}, {"ON\tD", 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        CGatePart g(c.text);
        g.SetSignal('U', 0, static_cast<uint8_t>(c.u));
        g.SetSignal('L', 0, static_cast<uint8_t>(c.l));
        g.Simulate(3);
        EXPECT_EQ(g.Signal('R', 0), c.r) << c.text;
        EXPECT_EQ(g.Signal('D', 0), c.d) << c.text;
    }
    CGatePart on("ON\tR");
    on.Rotate();
    EXPECT_EQ(on.bitmap_id, 10020);
    EXPECT_EQ(on.GetPropertyText(), "ON  \tD");
    on.Rotate();
    EXPECT_EQ(on.GetPropertyText(), "ON  \tR");
    // A gate without a direction letter has no variant, and with it no layout, instead of falling
    // back to R.
    CGatePart bare("AND");
    EXPECT_EQ(bare.variant(), -1);
    EXPECT_EQ(bare.layout, "");
}

// Each pair of letters joins two sides, and a line can hold two pairs. UR,LD are separate wires,
// so an input at U reaches R but not D, whereas UR,UD is a branch that feeds both. A lone UD gains
// LR, an unreadable second pair after LR becomes LD, and a lone LD stays as it is.
TEST(Lines, ShapesRoundTrip) {
    struct Case {
        const char* text;
        const char* written;
        int u, l, r, d;
    } cases[] = {
        {"LINE\tUR,LD", "LINE\tUR,LD", 1, 0, 1, 0}, {"LINE\tUD,LR", "LINE\tUD,LR", 0, 1, 1, 0},
        {"LINE\tLR,XX", "LINE\tLR,LD", 0, 1, 1, 1}, {"LINE\tUD\t\t;c", "LINE\tUD,LR", 1, 0, 0, 1},
        {"LINE\tUR,UD", "LINE\tUR,UD", 1, 0, 1, 1}, {"LINE\tLD", "LINE\tLD", 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        CLinePart p(c.text);
        EXPECT_EQ(p.GetPropertyText(), c.written) << c.text;
        p.SetSignal('U', 0, static_cast<uint8_t>(c.u));
        p.SetSignal('L', 0, static_cast<uint8_t>(c.l));
        p.Simulate(1);
        EXPECT_EQ(p.Signal('R', 0), c.r) << c.text;
        EXPECT_EQ(p.Signal('D', 0), c.d) << c.text;
    }
}

// Board tests run with two usable ports, one excluded port and UART settings whose first number is
// the current value and whose other numbers are the choices.
struct BoardFixture : ::testing::Test {
    void SetUp() override {
        RegisterProbePart();
        std::string error;
        ASSERT_TRUE(services.Load("port P1\nport P10 name=P10/INT0\nexclude P3\n"
                                  "uart 0 SPEED 12 12 144\nuart 0 DATABIT 7 7 8\n"
                                  "uart 0 PARITY 0 0 1\nuart 0 STARTBIT 0 0 1\n",
                                  error))
            << error;
        // The services have to be in place before any panel is placed, since the board looks up
        // and counts ports through them.
        SetPanelAppServices(&services);
        board.InitGrid();
    }
    void TearDown() override {
        // Removing the panels gives their ports back to the services, so it comes before the
        // pointer is cleared.
        board.RemoveAll();
        SetPanelAppServices(nullptr);
    }
    // Declared before the board and therefore destroyed after it, as members go in reverse order.
    FixtureServices services;
    CPanelBoard board;
};

// An older switch tag with its level and pin (no chattering token) is what the panel
// compilers read; it keeps its tag and counts as complete. Without the pin it does not.
TEST(SwitchPart, OlderTagsWithLevelAndPinAreComplete) {
    struct Case {
        const char* text;
        const char* tag;
        int incomplete;
    } cases[] = {
        {"SW\tH,P0.0", "SW", 0},         {"KEY\tL,P0.1", "KEY", 0},
        {"DGI\tH,P0.0", "DGI", 0},       {"SW\tH", "SW", 1},
        {"SW", "SW", 1},                  {"KEY\tH\t\t;key", "KEY", 1},
        {"DGIN\tH,P0.0", "DGIN", 1},     {"DGIN\tH,P0.0,50", "DGIN", 0},
        {"SW\tH,P0.0\t\t;start", "DGIN", 0},
    };
    // Level and pin are enough for SW, KEY and DGI, but DGIN also needs its third value. The last
    // case shows that an SW line with level, pin and a comment is read as DGIN and is still
    // complete.
    for (const Case& c : cases) {
        CPanelCell cell(c.text);
        ASSERT_TRUE(cell.GetPart()) << c.text;
        EXPECT_EQ(cell.GetPart()->tokens[0], c.tag) << c.text;
        EXPECT_EQ(cell.IsIncomplete(), c.incomplete) << c.text;
        // A copy, as the designer's palette and clipboard make it, follows the same rule.
        EXPECT_EQ(CPanelCell(cell).IsIncomplete(), c.incomplete) << c.text;
    }
}

// A design with such a switch passes the property check before a build and is saved as it was read.
TEST(SwitchPart, AnOlderSwitchLinePassesTheBoardChecks) {
    FixtureServices services;
    std::string error;
    ASSERT_TRUE(services.Load("port P0.0 name=SW0\nport P4.2 name=LED\n", error)) << error;
    SetPanelAppServices(&services);
    {
        // The inner block ends the board's life before the services pointer is cleared below.
        CPanelBoard board;
        board.InitGrid();
        const std::string text = "INPUT\r\nI_01:SW  \tH,P0.0\r\nPROCESS\r\n0101:LINE\tLR\r\n"
                                 "OUTPUT\r\nO_01:LAMP\tH,P4.2\r\n";
        LoadResult r = board.LoadLocationBytes(text);
        ASSERT_EQ(r.ok, 1);
        EXPECT_TRUE(r.dropped.empty());
        // (The short wires end before the output column; only the properties matter here.)
        board.CheckBoard();
        // The report may hold other entries because of the short wires, so only the word that
        // marks a property problem is searched for.
        EXPECT_EQ(board.GetReportText().find("properties"), std::string::npos) << board.GetReportText();
        EXPECT_NE(board.SaveLocationText().find("I_01:SW  \tH,P0.0\r\n"), std::string::npos) << board.SaveLocationText();
        board.RemoveAll();
    }
    SetPanelAppServices(nullptr);
}

// The first index is the column and the second the row. Rows end at 40, so a three-row part at row
// 39 would need row 41 and is refused, while at row 38 it fits and its lower cells become
// continuations. A refused cell still belongs to the caller, which is why three can be placed
// again and tall is deleted here.
TEST_F(BoardFixture, AddressesAndPlacementLimits) {
    EXPECT_EQ(board.GetCell(0, 5), nullptr);
    EXPECT_EQ(board.GetCell(17, 1), nullptr);
    EXPECT_EQ(board.GetCell(-1, 41), nullptr);
    EXPECT_EQ(board.GetCell(-3, 1), nullptr);
    auto* three = new CPanelCell("PRB\tP,L3,0");
    EXPECT_EQ(board.PlacePanel(4, 39, three), 0);
    EXPECT_EQ(board.PlacePanel(4, 38, three), 1);
    EXPECT_TRUE(board.GetCell(4, 40)->IsContinuation());
    // A row span above the 16 side rows is refused.
    auto* tall = new CPanelCell("PRB\tP,L17,0");
    EXPECT_EQ(tall->IsIncomplete(), 1);
    EXPECT_EQ(board.PlacePanel(5, 1, tall), 0);
    delete tall;
}

TEST_F(BoardFixture, LocationReaderFallsBackToCp932AndListsDrops) {
    std::string comment = platform::utf8_to_cp932("AND\tR\t\t;ｽｲｯﾁ").value();
    LoadResult r = board.LoadLocationBytes("0101:" + comment + "\r0102:PRB\tP,L,0,P1\r\n0103:PRB\tP,L,0,INT0\n"
                                           "0104:PRB\tP,L,0,P3\n0105:PRB\tP,L,0,P1X\n");
    EXPECT_EQ(r.ok, 1);
    ASSERT_EQ(r.dropped.size(), 2u);
    EXPECT_EQ(r.dropped[0].line, 4);
    EXPECT_EQ(r.dropped[1].reason, "unknown or excluded port");
    EXPECT_EQ(board.GetCell(1, 1)->GetComment(), "ｽｲｯﾁ");
    EXPECT_NE(board.GetCell(1, 3), nullptr); // INT0 stands in P10/INT0
    EXPECT_EQ(services.TargetPorts().UseCount("P1"), 1);
    std::string text = board.SaveLocationText();
    CPanelBoard again;
    again.InitGrid();
    again.LoadLocationBytes(text);
    // Loading the saved text and saving it again has to give identical text, so nothing is lost or
    // reordered on the way.
    EXPECT_EQ(again.SaveLocationText(), text);
}

TEST_F(BoardFixture, UartLineTakesOnlyChoiceValues) {
    board.ApplyUartLine("UARTI0\t144,8"); // too few tokens: the rest stays
    EXPECT_EQ(services.Uart(0).speed.value, "144");
    EXPECT_EQ(services.Uart(0).databit.value, "8");
    EXPECT_EQ(services.Uart(0).parity.value, "0");
    EXPECT_EQ(services.saves(), 1);
    // 999 is not among the choices and 8 is already set, so no value changes and the save counter
    // stays at 1.
    board.ApplyUartLine("UARTI0\t999,8");
    EXPECT_EQ(services.Uart(0).speed.value, "144");
    EXPECT_EQ(services.saves(), 1); // nothing changed, nothing written
}

TEST_F(BoardFixture, FailedSaveKeepsTheOldFile) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("panel_save_" + std::to_string(::getpid()));
    // The target path is made a directory with a file in it, so the save cannot replace it and has
    // to fail at that point.
    fs::create_directories(dir / "a.loc");
    { std::ofstream(dir / "a.loc" / "inside") << "old"; }
    board.PlacePanel(1, 1, new CPanelCell("AND\tR"));
    ui::ScriptedPrompts prompts;
    prompts.Expect(59439, ui::kIdOk);
    EXPECT_EQ(board.SaveLocationFile((dir / "a.loc").string()), 0);
    EXPECT_TRUE(prompts.done());
    std::ifstream in(dir / "a.loc" / "inside");
    std::string old;
    in >> old;
    EXPECT_EQ(old, "old");
    size_t entries = 0;
    for (auto& e : fs::directory_iterator(dir)) (void)e, ++entries;
    EXPECT_EQ(entries, 1u); // no temporary left behind
    EXPECT_EQ(board.SaveLocationFile(""), 0);
    fs::remove_all(dir);
}

// A three-row part fills three cells but counts once, under its palette id. Placing and undoing
// must also keep the port use counts in step, back to 0 after the undo.
TEST_F(BoardFixture, UndoCountsOnlyTopCells) {
    auto* three = new CPanelCell("PRB\tP,L3,0,P1");
    three->SetPaletteId(9);
    ASSERT_EQ(board.PlacePanel(3, 1, three), 1);
    EXPECT_EQ(board.UseCounts().at(9), 1);
    EXPECT_EQ(services.TargetPorts().UseCount("P1"), 1);
    board.Undo();
    EXPECT_EQ(board.GetCell(3, 2), nullptr);
    EXPECT_EQ(board.UseCounts().at(9), 0);
    EXPECT_EQ(board.UseCounts().count(0), 0u); // continuation cells count nothing
    EXPECT_EQ(services.TargetPorts().UseCount("P1"), 0);
    // No palette id is set this time, so the part is counted under 0.
    board.PlacePanel(3, 1, new CPanelCell("PRB\tP,L3,0,P1"));
    ASSERT_EQ(board.MovePanelsDown(), 1);
    board.Undo(); // the empty record of the move counts nothing either
    EXPECT_EQ(board.UseCounts().at(0), 1);
    EXPECT_EQ(services.TargetPorts().UseCount("P1"), 1);
    board.RemoveAll();
    EXPECT_EQ(services.TargetPorts().UseCount("P1"), 0);
}

// The ON gate feeds the jumper from above and the left input is set by hand, so both inputs are 1.
// One step has to carry the signal through the pair, which shows that the jumper-in is worked out
// before its partner.
TEST_F(BoardFixture, SimulationOrderJumpersAndRows) {
    // A jumper-in with both inputs 1 gives its partner 1, not 2.
    board.PlacePanel(1, 1, new CPanelCell("ON\tD"));
    board.PlacePanel(1, 2, new CPanelCell("JPI\t4,U"));
    board.PlacePanel(5, 2, new CPanelCell("JPO\t4,R"));
    board.GetCell(1, 2)->SetConnector('L', 0, 1);
    board.SimulateStep(1);
    EXPECT_EQ(board.GetCell(5, 2)->GetConnector('L', 0), 1);
    EXPECT_EQ(board.GetCell(5, 2)->GetConnector('R', 0), 1);
    // A two-row part runs once per row, each time after that row's left input was set.
    board.PlacePanel(-1, 10, new CPanelCell("PRB\tI,R2,0"));
    board.PlacePanel(1, 10, new CPanelCell("PRB\tP,L2R2,0"));
    board.GetCell(-1, 10)->SetConnector('R', 1, 1);
    board.SimulateStep(2);
    EXPECT_EQ(board.GetCell(1, 10)->GetConnector('R', 1), 1);
    std::vector<Position> ins, outs;
    // Asked from the jumper-out, the search returns both ends of number 4, including the cell it
    // started from.
    board.FindJumperPartners(5, 2, ins, outs);
    EXPECT_EQ(ins, (std::vector<Position>{{1, 2}}));
    EXPECT_EQ(outs, (std::vector<Position>{{5, 2}}));
}

// A line with the same leading tokens wins, so ON\tD finds entry 2. If only the tag fits, the
// first entry with that tag is taken, so ON\tX finds entry 1. The alias lets OFF find the NOT
// entry, and a tag from another catalogue gives null.
TEST(Catalogue, FindEntryByTagAliasAndLeadingTokens) {
    FixtureServices s;
    std::string error;
    ASSERT_TRUE(s.Load("entry process 1 -1 0 ON\\tR\nentry process 2 -1 0 ON\\tD\n"
                       "entry process 3 -1 0 NOT\\tR\nattr 3 alias OFF\nattr 3 name Inverter\n"
                       "attr 3 out 2:Q\n",
                       error))
        << error;
    EXPECT_EQ(s.FindCatalogueEntry(Catalogue::process, "ON\tD")->GetPaletteId(), 2u);
    EXPECT_EQ(s.FindCatalogueEntry(Catalogue::process, "ON\tX")->GetPaletteId(), 1u);
    EXPECT_EQ(s.FindCatalogueEntry(Catalogue::process, "OFF\tR")->GetPaletteId(), 3u);
    EXPECT_EQ(s.FindCatalogueEntry(Catalogue::process, "AND\tR"), nullptr);
    EXPECT_EQ(s.FindCatalogueEntry(Catalogue::inout, "ON\tR"), nullptr);
    const CPanelPart* p = s.FindCatalogueEntry(Catalogue::process, "NOT\tR")->GetPart();
    EXPECT_EQ(p->palette_name, "Inverter");
    // The rows in the fixture text count from 1, so the label given for 2 appears at row index 1.
    EXPECT_EQ(p->GetRightLabel(1), "Q");
    // An attribute for an entry that was never defined makes the whole load fail.
    EXPECT_FALSE(s.Load("attr 9 name X\n", error));
}

// A jumper without a number keeps an empty token in the number's place, so that the direction
// stays third. It reads as number 0 and counts as incomplete. Rotating switches a jumper-out
// between R and D and leaves its number alone.
TEST(Jumpers, ParseRotateAndRoundTrip) {
    CPanelCell bare("JPI");
    CPanelPart* p = bare.GetPart();
    EXPECT_EQ(p->tokens, (std::vector<std::string>{"JPI", "", "L"}));
    EXPECT_EQ(p->bitmap_id, 10034);
    EXPECT_EQ(p->jumper_number, 0);
    EXPECT_EQ(bare.IsIncomplete(), 1);
    // The written form of a jumper without number reads back as the same jumper.
    CPanelCell again(bare.GetLocationText());
    EXPECT_EQ(again.GetLocationText(), bare.GetLocationText());
    CPanelCell out("JPO\t7,R");
    out.Rotate();
    EXPECT_EQ(out.GetLocationText(), "JPO \t7,D");
    EXPECT_EQ(out.HasDownConnector(0), 1);
    out.Rotate();
    EXPECT_EQ(out.GetLocationText(), "JPO \t7,R");
    EXPECT_EQ(out.IsIncomplete(), 0);
    EXPECT_EQ(out.GetPart()->GetRightLabel(0), "7");
}

} // namespace
} // namespace q3v::panel
