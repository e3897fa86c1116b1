#include "panel/model/dialog_script_for_tests.h"
#include "panel/model/fixture_services.h"
#include "panel/model/lcd_part.h"
#include "panel/model/panel_board.h"
#include "panel/model/port_table.h"
#include "panel/model/seven_seg_digit_part.h"
#include "ui/core/prompt.h"

#include <gtest/gtest.h>

namespace q3v::panel {
namespace {

using Tokens = std::vector<std::string>;

TEST(SevenSegDigit, ReadKindCaptionAndLabels) {
    struct Case {
        const char* text;
        int kind, bitmap_after_set_kind;
        const char *left, *right, *caption;
    } cases[] = {
        {"7S_", 0, 10038, "", "", "7S_ : "},
        {"7S_B\t5,L", 1, 10039, "", "5", "7S_B : TYPE=Bit, VAL=5"},
        {"7S_D\tH3,L", 2, 10042, "", "D", "7S_D : TYPE=Digit, COLUMN=H, VAL=3"},
        {"7S_S\tLabg,L", 3, 10041, "", "S", "7S_S : TYPE=Segment, COLUMN=L, VAL=abg"},
        {"7S4_B\t12,L", 4, 262, "bit", "12", "7S4_B : TYPE=Bit, COLUMN=1, VAL=2"},
        {"7S4_D\t3A,L", 5, 263, "digit", "", "7S4_D : TYPE=Digit, COLUMN=3, VAL=A"},
        {"7S4_S\t2ap,L\t\t;dp", 6, 264, "seg", "", "7S4_S : TYPE=Segment, COLUMN=2, VAL=ap"},
        {"7S4_", 0, 10038, "", "", "7S4_ : "},
    };
    for (const Case& c : cases) {
        CSevenSegDigitPart p(c.text);
        EXPECT_EQ(p.GetKind(), c.kind) << c.text;
        EXPECT_EQ(p.GetLeftLabel(0), c.left) << c.text;
        EXPECT_EQ(p.GetLeftLabel(3), c.left) << c.text;
        EXPECT_EQ(p.GetRightLabel(0), c.right) << c.text;
        EXPECT_EQ(p.caption, c.caption) << c.text;
        EXPECT_EQ(p.GetPropertyText(), BuildPropertyText(SplitTokens(c.text))) << c.text; // kept as read
        // A change of kind discards the settings.
        CSevenSegDigitPart other(c.text);
        other.SetKind(c.kind == 6 ? 1 : 6);
        EXPECT_EQ(other.tokens.size(), 1u) << c.text;
        CSevenSegDigitPart again("7S_");
        again.SetKind(c.kind);
        EXPECT_EQ(again.bitmap_id, c.bitmap_after_set_kind) << c.text;
    }
    CSevenSegDigitPart same("7S4_D\t3A,L");
    same.SetKind(5);
    EXPECT_EQ(same.tokens, (Tokens{"7S4_D", "3A", "L"}));
    same.SetKind(9); // not a type: as none
    EXPECT_EQ(same.GetKind(), 0);
    EXPECT_EQ(same.tokens, (Tokens{"7S_"}));
}

TEST(SevenSegDigit, EditingByKind) {
    ScriptedDialogs dialogs;
    {
        // Type 0 cannot be edited: the user is told to set the display type first.
        ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
        prompts.Expect(59397, ui::kIdOk);
        CSevenSegDigitPart none("7S_");
        EXPECT_EQ(none.EditProperties(), 0);
        EXPECT_EQ(prompts.shown().at(0).text, "Please set 7Segment-LED's type.");
        EXPECT_TRUE(dialogs.requests.empty());
    }
    CSevenSegDigitPart bit("7S4_B\t3,L\t\t;old");
    bit.palette_name = "Bit panel";
    dialogs.Answer(1, {"14"});
    ASSERT_EQ(bit.EditProperties(), 1);
    const DialogRequest& r = dialogs.requests.back();
    EXPECT_EQ(r.id, 192);
    EXPECT_EQ(r.title, "Property Settings.(Bit panel)");
    EXPECT_EQ(r.tokens, (Tokens{"3"})); // the value dialog edits the number alone
    EXPECT_EQ(r.Member("max"), "15");
    EXPECT_EQ(r.Member("range"), "210");
    EXPECT_EQ(bit.tokens, (Tokens{"7S4_B", "14", "L", ";old"}));
    EXPECT_EQ(bit.caption, "Bit panel : TYPE=Bit, COLUMN=1, VAL=4");

    CSevenSegDigitPart digit("7S_D\tL1,L");
    dialogs.Answer(1, {"7S_D", "HF", "L"});
    ASSERT_EQ(digit.EditProperties(), 1);
    EXPECT_EQ(dialogs.requests.back().id, 193);
    EXPECT_EQ(dialogs.requests.back().tokens, (Tokens{"7S_D", "L1", "L"})); // a copy went in
    EXPECT_EQ(digit.GetPropertyText(), "7S_D\tHF,L");
    dialogs.Answer(2);
    CSevenSegDigitPart seg("7S4_S\t4abc,L");
    EXPECT_EQ(seg.EditProperties(), 0);
    EXPECT_EQ(dialogs.requests.back().id, 194);
    EXPECT_EQ(seg.GetPropertyText(), "7S4_S\t4abc,L");
}

TEST(SevenSegDigit, ImagesDrawTheLitSegmentsOfTheColumn) {
    auto strokes = [](const char* text) {
        CSevenSegDigitPart p(text);
        ImageList images;
        p.BuildImages(images);
        EXPECT_EQ(images.size(), 1u);
        return images.empty() ? std::vector<PanelStroke>{} : images[0].strokes;
    };
    // 8 lights all seven segments; the left digit for "H", the right one otherwise.
    auto h8 = strokes("7S_\tH8,L"), l8 = strokes("7S_D\tL8,L");
    ASSERT_EQ(h8.size(), 7u);
    ASSERT_EQ(l8.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(l8[i].x1 - h8[i].x1, 11);
        EXPECT_EQ(h8[i].colour, 0xFF0000u);
        EXPECT_GE(h8[i].x1, 6);
        EXPECT_LT(h8[i].x2, 16);
    }
    EXPECT_EQ(strokes("7S_S\tLabcdefg,L").size(), 7u);
    EXPECT_EQ(strokes("7S_S\tLp,L").size(), 1u);
    EXPECT_EQ(strokes("7S_S\tL,L").size(), 0u); // an empty value draws nothing
    EXPECT_EQ(strokes("7S_").size(), 0u);
    EXPECT_EQ(strokes("7S_D\t1h,L").size(), 1u); // the point; "1" is a column, not a digit
    EXPECT_EQ(strokes("7S_D\tHH,L").size(), 0u); // "H" only stands for the column
    // Bit and four-digit kinds use their own picture with labels, no strokes.
    CSevenSegDigitPart bits("7S4_B\t7,L");
    ImageList images;
    bits.BuildImages(images);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].bitmap_id, 262);
    EXPECT_TRUE(images[0].strokes.empty());
}

// A stand-in display panel on the board: bitmap 10088 and the kind its text names.
class FakeDisplay : public CPanelPart {
public:
    explicit FakeDisplay(const std::string& text) {
        area = kAreaOutput;
        layout = "L";
        bitmap_id = 10088;
        SetPropertyText(text);
    }
    int GetKind() const override { return tokens.size() > 1 ? std::atoi(tokens[1].c_str()) : 0; }
};

TEST(SevenSegDigit, BoardPassesTheDisplayTypeOn) {
    SetExtraPartMaker("DSP", [](const std::string& t) -> std::unique_ptr<CPanelPart> {
        return std::make_unique<FakeDisplay>(t);
    });
    CPanelBoard board;
    board.InitGrid();
    LoadResult r = board.LoadLocationBytes("O_01:DSP\t2\r\n0101:7S_D\tH3,L\r\n0102:7S_\r\n0103:7S4_D\t2A,L\r\n");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(board.GetSegmentType(), 2);
    EXPECT_EQ(board.GetCell(1, 1)->GetLocationText(), "7S_D\tH3,L"); // same type: kept
    EXPECT_EQ(board.GetCell(1, 2)->GetLocationText(), "7S_D");       // set to the display's
    EXPECT_EQ(board.GetCell(1, 2)->GetBitmapId(), 10042);
    EXPECT_EQ(board.GetCell(1, 3)->GetLocationText(), "7S_D");       // another type: discarded
    {
        ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
        prompts.Expect(59400, ui::kIdOk);
        ASSERT_EQ(board.DeletePanels(kOutputColumn, 1, kOutputColumn, 1), 1);
    }
    EXPECT_EQ(board.GetSegmentType(), 0);
    EXPECT_EQ(board.GetCell(1, 1)->GetPart()->GetKind(), 0);
    EXPECT_EQ(board.GetCell(1, 1)->GetLocationText(), "7S_ ");
    board.RemoveAll();
    RegisterProbePart();
}

TEST(Lcd, QuotedTextsWithCommasKeepTheirComment) {
    struct Case {
        const char* text;
        const char* written;
        const char* left;
        const char* caption;
    } cases[] = {
        {"LCD\t1,\"Hello, world\"\t\t;greet", "LCD \t1,\"Hello, world\"\t\t;greet", "Hello, world",
         "LCD: Line=1, \"Hello, world\""},
        {"LCD\t2,\"a,b\"", "LCD \t2,\"a,b\"", "a,b", "LCD: Line=2, \"a,b\""},
        {"LCD\t2,\"\"", "LCD \t2,\"\"", "", "LCD: Line=2, \"\""},
        {"LCD\t0,\"\"\t\t;cls", "LCD \t0,\"\"\t\t;cls", "", "LCD: Clear"},
        {"LCD2\tL1,2,5,1,0,\"x,y, z\"\t\t;msg", "LCD2\tL1,2,5,1,0,\"x,y, z\"\t\t;msg", "Enable",
         "LCD2: Line=2,Col=5,Text,\"x,y, z\""},
        {"LCD2\tL5,1,0,4,2,\"\"", "LCD2\tL5,1,0,4,2,\"\"", "Enable", "LCD2: Line=1,Col=0,HexDecimal"},
        {"LCD2\tL1,1,0,0", "LCD2\tL1,1,0,0", "Enable", "LCD2: "},
        // Split at tabs as well, the fifth comma comes last: no text, and none written.
        {"LCD2 L1\t2,5,1,0,3\tH,", "LCD2\tL1,2,5,1,0", "Enable", "LCD2: Line=2,Col=5,Text,"},
    };
    for (const Case& c : cases) {
        auto p = CreatePartFromLine(c.text);
        ASSERT_TRUE(p) << c.text;
        EXPECT_EQ(p->GetPropertyText(), c.written) << c.text;
        EXPECT_EQ(p->GetLeftLabel(0), c.left) << c.text;
        EXPECT_EQ(p->caption, c.caption) << c.text;
        // Read back: the same text, the comment neither lost nor doubled.
        EXPECT_EQ(CreatePartFromLine(p->GetPropertyText())->GetPropertyText(), c.written) << c.text;
    }
    auto nine = CreatePartFromLine("LCD2\tL9,1,0,2,8,\"\"");
    ASSERT_EQ(nine->RowSpan(), 9);
    EXPECT_EQ(nine->GetLeftLabel(1), "Bit7");
    EXPECT_EQ(nine->GetLeftLabel(8), "Bit0");
    EXPECT_EQ(nine->GetLeftLabel(9), "");
    EXPECT_EQ(nine->layout, "L9");
}

// Texts no designer writes (split at tabs, a ';' token inside the text, a comment after
// commas) read back as they are written: only "\t\t;" starts the comment.
TEST(Lcd, OddSeparatorsReadBackAsWritten) {
    const struct {
        const char* text;
        const char* written;
        const char* comment;
    } cases[] = {
        {"LCD\t1,\"He, world\"\t2065,\t;gr66\t\t;k1,OUT", "LCD \t1,\"He, world\"\t2065,\t;gr66\t\t;k1,OUT", "k1,OUT"},
        {"LCD\t1,\"x\"\t;c", "LCD \t1,\"x\"\t;c", ""},
        {"LCD2\tL1,2,5,1,0,\"a\",\t;b", "LCD2\tL1,2,5,1,0,\"a\",\t;b", ""},
        {"LCD2\tL1,2,5,1,0,\"a\",;b\t\t; c ", "LCD2\tL1,2,5,1,0,\"a\",;b\t\t; c", " c"},
        // Separators around the text would read back as empty tokens, which are none.
        {"LCD2\tL9,1x\tL9,1,0,3,3,", "LCD2\tL9,1x,L9,1,0,3", ""},
        {"LCD\t1,\t,\"a\",,\t\t;c", "LCD \t1,\"a\"\t\t;c", "c"},
        // A text beginning with ';' is written as the comment, and read back as one.
        {"LCD\tR1\tB,;y,0", "LCD \tR1\t\t;y,0", "y,0"},
    };
    for (const auto& c : cases) {
        auto p = CreatePartFromLine(c.text);
        ASSERT_TRUE(p) << c.text;
        EXPECT_EQ(p->GetPropertyText(), c.written) << c.text;
        EXPECT_EQ(CommentOf(p->tokens), c.comment) << c.text;
        EXPECT_EQ(CreatePartFromLine(p->GetPropertyText())->GetPropertyText(), c.written) << c.text;
    }
}

TEST(Lcd, EditingTakesTheListAndTheRowsBack) {
    FixtureServices services;
    std::string error;
    ASSERT_TRUE(services.Load("port P12.0\nport P12.1\n", error));
    SetPanelAppServices(&services);
    services.TargetPorts().CountUse("P12.1", true); // another panel holds it
    ScriptedDialogs dialogs;
    CLcd2Part p("LCD2\tL1,1,0,1,0,\"a\"");
    p.own_ports.AddPorts("P12.0,P12.1", "", "", "0");
    dialogs.Answer(1, {"LCD2", "L5", "2", "3", "3", "2", "\"\"", ";count"});
    ASSERT_EQ(p.EditProperties(), 1);
    const DialogRequest& r = dialogs.requests.back();
    EXPECT_EQ(r.id, 288);
    EXPECT_EQ(r.ports, &p.own_ports);
    EXPECT_EQ(r.current_ports, (Tokens{"P12.0", "P12.1"}));
    EXPECT_EQ(p.RowSpan(), 5);
    EXPECT_EQ(p.layout, "L5");
    EXPECT_EQ(p.caption, "LCD2: Line=2,Col=3,Decimal");
    EXPECT_EQ(p.own_ports.UseCount("P12.1"), 1); // released and counted once again
    dialogs.Answer(2);
    CLcdPart lcd("LCD\t1,\"x\"");
    EXPECT_EQ(lcd.EditProperties(), 0);
    EXPECT_EQ(dialogs.requests.back().id, 266);
    EXPECT_EQ(lcd.GetPropertyText(), "LCD \t1,\"x\"");
    SetPanelAppServices(nullptr);
}

} // namespace
} // namespace q3v::panel
