// Pictures in the editor view: the rows an object line takes in every walk, its drawing and
// tracker, the hover cursor, the click and the resize, printing, and pictures inserted,
// pasted and copied with their lines.
#include "ide/editor/picture_item.h"
#include "ide/editor/testing/test_png.h"
#include "ide/view/view_keys_fixture.h"
#include "platform/codepage.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/clipboard.h"

#include <cstdio>
#include <filesystem>

namespace q3v::ide {
namespace {

using testing::LineAt;
using testing::MakeTestPng;

// The fixture's cells are 8 x 16 pixels.
constexpr int kLineHeight = 16;

// Gives each test a document whose pictures are real items made from generated PNG data, and puts
// an in-memory clipboard in place of the installed one, which comes back at the end. The view's
// selection is a plain pointer to an item, so both Load and the destructor clear it. Tests name
// lines by their 0-based position and get drawn output as text from a recording surface.
class Pictures : public testing::KeysFixture {
  public:
    Pictures() { old = ui::SetClipboard(&cb); }
    ~Pictures() override {
        if (view) view->m_pSelection = nullptr;
        ui::SetClipboard(old);
    }
    void Run(unsigned id) { view->OnCmdMsg(id, ui::CommandPhase::run, nullptr); }
    // A fresh document: the items of the last one go with its lines.
    void Load(std::string_view fixture, int column = 0) {
        f.doc.RemoveAllObjectItems();
        if (view) view->m_pSelection = nullptr;
        KeysFixture::Load(fixture, column);
    }
    // A picture `height` pixels high on line n (0-based, document order).
    CPictureItem* Put(int n, int height, int width = 40) {
        // The PNG is at least 1 pixel high so that a test may ask for height 0; the next call sets
        // the size that counts.
        CPictureItem* item = f.doc.CreatePictureItem(MakeTestPng(width, std::max(1, height)));
        item->SetItemRect(0, 0, width, height);
        // Bound after the size is set, because the attachment is given the line height and the
        // rows depend on both.
        f.doc.AttachObject(item, LineAt(f.doc, n), kLineHeight);
        return item;
    }
    std::string Tree() { return Readable(testing::DumpTree(f.doc)); }
    std::string Draw() {
        ui::RecordingSurface dc;
        // Set by hand, since no paint message supplies an area here; at 16 pixels a line it covers
        // 30 rows.
        view->m_rcPaint = {0, 0, 640, 480};
        view->DrawTextRows(dc, &f.doc);
        return dc.Dump();
    }
    ui::MemoryClipboard cb;
    ui::Clipboard* old = nullptr;
};

TEST_F(Pictures, RowsFollowTheHeight) {
    struct Case {
        int height, rows;
    };
    // height / line height + 1, integer division.
    const Case cases[] = {{0, 1}, {15, 1}, {16, 2}, {95, 6}, {96, 7}};
    // Heights 95 and 96 show the step: 95 / 16 + 1 = 6 and 96 / 16 + 1 = 7, so a picture that
    // fills its rows exactly still gets one more.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Load("|a\nj|\n|c\n|d\n", 0);
        CPictureItem* item = Put(1, c.height);
        LINENODE* obj = LineAt(f.doc, 1);
        EXPECT_EQ(view->RowsOfLine(obj), c.rows);
        // The rows below the picture belong to it; the next line comes after them.
        EXPECT_EQ(view->LineFromY(kLineHeight * c.rows), obj);
        EXPECT_EQ(view->LineFromY(kLineHeight * (c.rows + 1)), LineAt(f.doc, 2));
        B().SetCaretLine(LineAt(f.doc, 3), true);
        B().SetCaretLineNumber(4);
        // One row for "a", c.rows for the picture and one for "c" lie above the caret on "d".
        // Counted from 0, that is row 2 + c.rows.
        EXPECT_EQ(view->GetCaretRow(&f.doc), 2 + c.rows);
        ui::Rect r;
        ASSERT_TRUE(view->FindItemRect(item, r));
        // The text starts in cell 2, so the left edge is 16. The rectangle has the picture's own
        // height, not that of the rows it takes.
        EXPECT_EQ(r, (ui::Rect{2 * 8, kLineHeight, 2 * 8 + 40, kLineHeight + c.height}));
    }
}

// The object flag alone does not reserve rows: with no item bound, the line keeps one row and its
// text is drawn.
TEST_F(Pictures, AnObjectLineWithoutItsItemIsAnOrdinaryLine) {
    Load("|a\nj|7\n|c\n", 0);
    EXPECT_EQ(view->RowsOfLine(LineAt(f.doc, 1)), 1);
    EXPECT_EQ(view->LineFromY(2 * kLineHeight), LineAt(f.doc, 2));
    EXPECT_NE(Draw().find("text 0,16 - 7"), std::string::npos);
}

TEST_F(Pictures, RowsScrolledAwayAboveTheView) {
    // 2 of the item's 5 rows lie above the view: its line counts 3 rows, its top is -2 rows.
    Load("j|\n|b\n|c\n", 0);
    // 70 / 16 + 1 = 5 rows. With 2 of them hidden, 3 remain for the checks below.
    CPictureItem* item = Put(0, 70);
    view->m_nTopObjectRow = 2;
    LINENODE* obj = LineAt(f.doc, 0);
    EXPECT_EQ(view->RowsOfLine(obj), 3);
    EXPECT_EQ(view->LineFromY(2 * kLineHeight), obj);
    EXPECT_EQ(view->LineFromY(3 * kLineHeight), LineAt(f.doc, 1));
    ui::Rect r;
    ASSERT_TRUE(view->FindItemRect(item, r));
    EXPECT_EQ(r.top, -2 * kLineHeight);
    const std::string drawn = Draw();
    // The picture keeps its full height of 70: it starts at -32 and ends at 38. The line after it
    // follows at 3 * 16 = 48.
    EXPECT_NE(drawn.find("picture 16,-32-56,38 "), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("text 0,48 - b"), std::string::npos) << drawn;
}

TEST_F(Pictures, ClosedLayersHideTheirPicturesFromTheScrollRange) {
    Load("|a\n-|t\n  j|\n|c\n", 0);
    // Lines are counted in document order, so the picture can be put on a line that the closed
    // title hides.
    Put(2, 95);
    EXPECT_EQ(view->GetObjectExtraRows(1), 0);
    OpenTitle(LineAt(f.doc, 1));
    // A height of 95 takes 6 rows. Mode 1 leaves out the line's own row and gives 5, while mode 0
    // below gives all 6.
    EXPECT_EQ(view->GetObjectExtraRows(1), 5);
    EXPECT_EQ(view->GetObjectExtraRows(0), 6);
}

TEST_F(Pictures, DrawingPutsTheMarkThePictureAndTheTrackerAtTheLine) {
    Load("|a\n+|t\n  j|\n|c\n", 0);
    // 20 / 16 + 1 = 2 rows, which is why "c" comes at row 4, y 64, and not at row 3.
    CPictureItem* item = Put(2, 20);
    const std::string plain = Draw();
    // Level 2: text cell 6 (indent 4); the picture 40 x 20 at row 2; the next line two rows
    // further.
    EXPECT_NE(plain.find("picture 48,32-88,52 "), std::string::npos) << plain;
    EXPECT_NE(plain.find("text 0,64 - c"), std::string::npos) << plain;
    EXPECT_NE(plain.find("line 48,32-87,32 0,0,0"), std::string::npos) << "solid border";
    // The area checked is the top left handle, 7 pixels square, at the picture's own corner.
    EXPECT_EQ(plain.find("fill 48,32-55,39 0,0,0"), std::string::npos) << "no handles unselected";
    view->m_pSelection = item;
    const std::string selected = Draw();
    EXPECT_NE(selected.find("fill 48,32-55,39 0,0,0"), std::string::npos) << "handles when selected";
    // The icon aspect shows the generic picture instead.
    item->SetDrawAspect(kAspectIcon);
    EXPECT_EQ(Draw().find("picture "), std::string::npos);
}

TEST_F(Pictures, TrackerHitCodes) {
    ObjectTracker t;
    t.rect = {100, 50, 200, 150};
    t.resizeHandles = true;
    struct Case {
        int x, y, code;
    };
    // The points lie just inside the corners, the sides and the centre. In the last row, 99 is
    // left of the rectangle and 200 is its right edge, which is already outside.
    const Case cases[] = {
        {101, 51, kTrackerTopLeft},  {198, 51, kTrackerTopRight},  {198, 148, kTrackerBottomRight},
        {101, 148, kTrackerBottomLeft}, {150, 51, kTrackerTop},    {198, 100, kTrackerRight},
        {150, 148, kTrackerBottom},  {101, 100, kTrackerLeft},     {150, 100, kTrackerMiddle},
        {99, 100, kTrackerNothing},  {200, 100, kTrackerNothing},
    };
    for (const Case& c : cases) EXPECT_EQ(t.HitTest(c.x, c.y), c.code) << c.x << "," << c.y;
    // The same point near the top edge now counts as the middle, because without handles there is
    // nothing to grab.
    t.resizeHandles = false;
    EXPECT_EQ(t.HitTest(150, 51), kTrackerMiddle);
    // The bottom handle uses only the vertical distance: the 5 is ignored and the bottom moves
    // from 150 to 180.
    EXPECT_EQ(t.Dragged(kTrackerBottom, 5, 30), (ui::Rect{100, 50, 200, 180}));
    // Dragged far past the opposite corner, the rectangle stops at 1 by 1 pixel and does not turn
    // over.
    EXPECT_EQ(t.Dragged(kTrackerTopLeft, 500, 500), (ui::Rect{199, 149, 200, 150}));
}

TEST_F(Pictures, HoverCursorOverTheSelectedItem) {
    struct Case {
        const char* name;
        int resizeOff;
        bool readOnlyLine;
        int x, y;
        ui::ViewCursor want;
    };
    // The item at (16, 16)-(56, 46): bottom handle around (32..39, 39..45).
    const Case cases[] = {
        {"bottom handle, resizing on", 0, false, 34, 42, ui::ViewCursor::kSizeNS},
        {"right handle, resizing on", 0, false, 52, 28, ui::ViewCursor::kSizeWE},
        {"corner: the arrow", 0, false, 17, 17, ui::ViewCursor::kArrow},
        {"middle: the arrow", 0, false, 30, 30, ui::ViewCursor::kArrow},
        {"resizing off: unchanged", 1, false, 34, 42, ui::ViewCursor::kIBeam},
        {"read-only line: the arrow", 0, true, 34, 42, ui::ViewCursor::kArrow},
        {"read-only line, resizing off: the arrow", 1, true, 34, 42, ui::ViewCursor::kArrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("|a\nj|\n|c\n", 0);
        CPictureItem* item = Put(1, 30);
        // The flag is put on the object line itself, which is enough to stop the resize cursor
        // although the buffer can still be edited.
        if (c.readOnlyLine) AddLineFlags(LineAt(f.doc, 1), LF_READ_ONLY);
        f.env.host.ints["DisableObjectResize"] = c.resizeOff;
        view->m_pSelection = item;
        auto& w = f.Window(*view);
        // Starting from a cursor other than the arrow shows the difference between a cursor set to
        // the arrow and one left alone.
        w.cursor = ui::ViewCursor::kIBeam;
        view->OnMouseMove(0, {c.x, c.y});
        EXPECT_EQ(w.cursor, c.want);
    }
}

TEST_F(Pictures, ClickSelectsAndTheHandlesResize) {
    struct Case {
        const char* name;
        int resizeOff;
        bool readOnlyLine, readOnlyBuffer;
        ui::ViewPoint down, up;
        int wantHeight;
        bool wantModified;
    };
    // The item at (16, 16)-(56, 46) on the object line; the bottom handle at y 39..45.
    const Case cases[] = {
        {"middle only selects", 0, false, false, {30, 30}, {30, 80}, 30, false},
        {"bottom handle, resizing on", 0, false, false, {34, 42}, {34, 74}, 62, true},
        {"back to the same size", 0, false, false, {34, 42}, {34, 42}, 30, false},
        {"resizing off", 1, false, false, {34, 42}, {34, 74}, 30, false},
        {"read-only line", 0, true, false, {34, 42}, {34, 74}, 30, false},
        {"read-only buffer", 0, false, true, {34, 42}, {34, 74}, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("|a\nj|\n|c\n", 0);
        CPictureItem* item = Put(1, 30);
        if (c.readOnlyLine) AddLineFlags(LineAt(f.doc, 1), LF_READ_ONLY);
        if (c.readOnlyBuffer) B().SetReadOnly(false);
        f.env.host.ints["DisableObjectResize"] = c.resizeOff;
        // Cleared so that the selection checked below comes from this click. It also shows that
        // one click both selects and grabs a handle.
        view->m_pSelection = nullptr;
        view->OnLButtonDown(0, c.down);
        EXPECT_EQ(view->m_pSelection, item);
        EXPECT_EQ(B().caretLine, LineAt(f.doc, 1));
        view->OnMouseMove(ui::kMkLButton, c.up);
        view->OnLButtonUp(0, c.up);
        // Dragging the bottom handle from y 42 to 74 adds 32 to the height of 30, giving 62. In
        // the other cases the height stays at 30.
        EXPECT_EQ(item->m_rect.height(), c.wantHeight);
        // The row "back to the same size" does start a resize, but with no change of size the
        // document stays unmodified.
        EXPECT_EQ(B().IsModified(), c.wantModified);
        // Whether or not a resize was started, the mouse must be free again after the release.
        EXPECT_FALSE(f.Window(*view).HasCapture());
        // 62 / 16 + 1 = 4 rows after the resize and 30 / 16 + 1 = 2 without it, so the line
        // follows the new height at once.
        EXPECT_EQ(view->RowsOfLine(LineAt(f.doc, 1)), c.wantHeight / kLineHeight + 1);
        EXPECT_FALSE(f.doc.CanUndo()) << "a resize records no undo step";
    }
    // A plain click on a text line drops the selected item.
    view->OnLButtonDown(0, {40, 3 * kLineHeight + 4});
    view->OnLButtonUp(0, {40, 3 * kLineHeight + 4});
    EXPECT_EQ(view->m_pSelection, nullptr);
}

TEST_F(Pictures, PrintRows) {
    Load("|a\nj|\n", 0);
    CPictureItem* item = Put(1, 95);
    struct Case {
        int height, printLineHeight, rows;
    };
    // The print line height decides, not the view's: 95 / 10 + 1 = 10, 9 / 10 + 1 = 1, 10 / 10 + 1
    // = 2 and 95 / 16 + 1 = 6.
    const Case cases[] = {{95, 10, 10}, {9, 10, 1}, {10, 10, 2}, {95, 16, 6}};
    for (const Case& c : cases) {
        item->SetItemRect(0, 0, 40, c.height);
        ui::RecordingSurface dc;
        EXPECT_EQ(view->PrintObject(dc, 100, 200, LineAt(f.doc, 1), 3, 12, c.printLineHeight), c.rows);
        // After three printed cells of 12; the printer's y axis points up.
        EXPECT_EQ(dc.Dump().substr(0, 24), "picture 136,-200-176,-" + std::to_string(200 + c.height).substr(0, 2));
    }
    ui::RecordingSurface dc;
    EXPECT_EQ(view->PrintObject(dc, 0, 0, LineAt(f.doc, 0), 0, 12, 10), 0) << "no item";
}

TEST_F(Pictures, InsertAPictureFileAtTheCaret) {
    Load("|a\n|b\n", 0);
    B().SetCaretLine(LineAt(f.doc, 1), true);
    f.env.pictureChoice = MakeTestPng(30, 50);
    Run(57856);
    // The picture line goes in before the caret line "|b" and takes its level.
    EXPECT_EQ(Tree(), "|a\nj|\n|b\n");
    ASSERT_NE(view->m_pSelection, nullptr);
    EXPECT_EQ(view->m_pSelection->m_pLine, LineAt(f.doc, 1));
    EXPECT_EQ(view->RowsOfLine(LineAt(f.doc, 1)), 50 / kLineHeight + 1);
    EXPECT_EQ(view->m_pSelection->m_nNumber, 1);
    // One undo step takes the line away again.
    f.doc.Undo();
    EXPECT_EQ(Tree(), "|a\n|b\n");
    // Cancel inserts nothing; a file that is no picture is told.
    view->m_pSelection = nullptr;
    f.env.pictureChoice.clear();
    Run(57856);
    EXPECT_EQ(Tree(), "|a\n|b\n");
    // The choice succeeds this time and the failure comes when the item is made from the bytes, so
    // a message is shown and no line is added.
    f.env.pictureChoice = "not a picture";
    Run(57856);
    EXPECT_EQ(f.env.host.Shown(), "2149/3420");
    EXPECT_EQ(Tree(), "|a\n|b\n");
}

// The copied object line's text is its temporary file, named in the document's encoding
// like every line's text, so the clipboard's text and a pasted line name the file wherever
// the temporary folder lies; a folder that encoding cannot name keeps its path as it is.
TEST_F(Pictures, CopyAndPasteCarryThePictureWithItsLine) {
    struct Case {
        const char* folder;
        bool namedInCp932;
    };
    const Case cases[] = {{"plain", true}, {"一時 ク", true}, {"café", false}};
    platform::testing::ScratchDir scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string folder = scratch / c.folder;
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        // The temporary folder is moved for this round only, which lets the path contain the
        // characters under test.
        platform::testing::ScopedEnv tmp("TMPDIR", folder.c_str());
        Load("|a\nj|\n|c\n", 0);
        CPictureItem* item = Put(1, 30);
        const std::string png = item->m_png;
        view->m_pSelection = item;
        B().SetCaretLine(LineAt(f.doc, 1), true);
        Run(57634);
        std::string out;
        ASSERT_TRUE(cb.GetPicture(out));
        EXPECT_EQ(out, png) << "the picture also goes out as image/png";
        ui::ClipboardText ct;
        ASSERT_EQ(cb.GetText(ct), ui::ClipboardStatus::kOk);
        // The clipboard text may go on after the path, so it is cut at the first carriage return.
        const std::string text = ct.cp932.substr(0, ct.cp932.find('\r'));
        const std::string file = TempObjectFiles().back();
        EXPECT_EQ(file.substr(0, folder.size() + 1), folder + "/");
        // In the first two folders the path is converted, while the third cannot be converted and
        // the text must equal the raw path.
        EXPECT_EQ(text, c.namedInCp932 ? platform::utf8_to_cp932(file).value() : file)
            << "the line's text is its temporary file";

        // Pasted below: a new object line with a picture of its own, numbered after the last.
        view->m_pSelection = nullptr;
        B().SetCaretLine(LineAt(f.doc, 2), true);
        B().SetSelectionMode(kSelNone);
        Run(57637);
        EXPECT_EQ(Tree(), "|a\nj|\nj|\n|c\n");
        CQuilloCntrItem* pasted = f.doc.GetObjectItem(LineAt(f.doc, 2));
        ASSERT_NE(pasted, nullptr);
        // The pasted line must have an item of its own, with equal bytes and the next number.
        // Sharing one would tie the same item to two lines.
        ASSERT_NE(pasted, item);
        EXPECT_EQ(static_cast<CPictureItem*>(pasted)->m_png, png);
        EXPECT_EQ(pasted->m_nNumber, 2);
        EXPECT_EQ(f.env.host.Shown(), "");

        // Its file gone: the paste gives a text line and F0108.
        std::remove(file.c_str());
        B().SetCaretLine(LineAt(f.doc, 3), true);
        Run(57637);
        // The path stays readable as the line's text, and the line loses its object flag so that
        // no picture is looked for.
        EXPECT_EQ(testing::LineText(f.doc, LineAt(f.doc, 3)), text);
        EXPECT_FALSE(HasLineFlag(LineAt(f.doc, 3), LF_OBJECT));
        EXPECT_EQ(f.env.host.Shown(), "2094/0");
        // The messages are emptied because the next folder's first paste expects none.
        f.env.host.shown.clear();
    }
}

TEST_F(Pictures, APictureAloneOnTheClipboardPastesAsAnObject) {
    struct Case {
        const char* name;
        bool withText;
        int objPaste;
        const char* want;
    };
    const Case cases[] = {
        {"no text offered", false, 0, "|a\nj|\n|b\n"},
        {"text too, ObjPaste off: the text", true, 0, "|a\n|xb\n"},
        {"text too, ObjPaste on: the picture", true, 1, "|a\nj|\n|b\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("|a\n|b\n", 0);
        B().SetCaretLine(LineAt(f.doc, 1), true);
        B().SetCaretColumn(0);
        f.env.host.ints["ObjPaste"] = c.objPaste;
        // The clipboard is filled as if by another program: a picture, with or without the text
        // "x", and no temporary object file.
        cb.SetForeign({c.withText ? std::optional<std::string>("x") : std::nullopt, std::nullopt,
                       MakeTestPng(10, 10)});
        Run(57637);
        EXPECT_EQ(Tree(), c.want);
    }
    // A character run selected takes no object line.
    Load("|ab\n", 0);
    // Anchor at column 1 and caret at column 0 select the "a" within the line.
    B().SetCaretColumn(0);
    B().anchorColumn = 1;
    B().blockStartLine = B().blockEndLine = B().caretLine;
    B().selectionMode = kSelChars;
    cb.SetForeign({std::nullopt, std::nullopt, MakeTestPng(10, 10)});
    Run(57637);
    EXPECT_EQ(Tree(), "|ab\n");
    // The refused paste must not leave an item without a line in the document.
    EXPECT_FALSE(f.doc.HasObjects());
}

TEST_F(Pictures, CopiedLinesGetPicturesOfTheirOwnAndFreedLinesLoseTheirs) {
    Load("|a\nj|\n|c\n", 0);
    CPictureItem* item = Put(1, 30);
    B().blockStartLine = B().blockEndLine = LineAt(f.doc, 1);
    LINENODE* first = nullptr;
    LINENODE* last = nullptr;
    // The cloned line is not inserted into the document, yet it already has its own copy of the
    // picture.
    ASSERT_EQ(f.doc.CloneBlockLines(&first, &last, true), 1);
    CQuilloCntrItem* copy = f.doc.GetObjectItem(first);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, item);
    EXPECT_EQ(copy->m_nNumber, 2);
    EXPECT_EQ(static_cast<CPictureItem*>(copy)->m_rect.height(), 30);
    EXPECT_EQ(static_cast<CPictureItem*>(copy)->m_png, item->m_png);
    f.doc.FreeLines(first);
    // Freeing the line clears the item's pointer to it but does not destroy the item, which can
    // still be read here. A pointer left in place would lead to a freed line.
    EXPECT_EQ(copy->m_pLine, nullptr);
    EXPECT_FALSE(copy->m_bAttached);
    // A line made from the freed record starts without a picture.
    LINENODE* n = f.doc.AllocLine();
    // The flag is set on purpose, so that the lookup cannot find nothing merely because the line
    // is not marked as an object line.
    AddLineFlags(n, LF_OBJECT);
    EXPECT_EQ(f.doc.GetObjectItem(n), nullptr);
    f.doc.FreeLine(n);
    // Freeing the copies must not touch the picture of the line they were made from.
    EXPECT_EQ(f.doc.GetObjectItem(LineAt(f.doc, 1)), item);
}

} // namespace
} // namespace q3v::ide
