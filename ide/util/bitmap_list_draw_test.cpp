/*
 * Runs the drawing routine against a surface that writes down each call as a line of text, then
 * compares the whole list or single entries of it. Because the list keeps the order, the tests
 * also pin down that the fill precedes picture and text, and that the old colours return before
 * the state is restored.
 */
#include "ide/util/bitmap_list_draw.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace q3v::ide::util {
namespace {

std::string Hex(uint32_t c) {
    // Six hex digits and the terminator need 7 bytes; even a full 32-bit value takes only 9, so 16
    // is enough.
    char b[16];
    std::snprintf(b, sizeof b, "%06x", unsigned(c));
    return b;
}

std::string RectText(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// Records every call as text; bitmaps load unless their id is in `missing`.
class RecordingSurface : public ListItemSurface {
public:
    std::vector<std::string> calls;
    std::set<unsigned> missing;
    uint32_t text = 0x111111, back = 0x222222;

    void SaveState() override { calls.push_back("save"); }
    void RestoreState() override { calls.push_back("restore"); }
    uint32_t SetTextColor(uint32_t c) override {
        calls.push_back("text-colour " + Hex(c));
        // Gives back the colour being replaced, as the interface demands. The starting values
        // 111111 and 222222 occur nowhere else, so seeing them at the end of a list proves that
        // the routine put back what it was handed.
        return std::exchange(text, c);
    }
    uint32_t SetBkColor(uint32_t c) override {
        calls.push_back("back-colour " + Hex(c));
        return std::exchange(back, c);
    }
    void FillSolidRect(const Rect& r, uint32_t c) override {
        calls.push_back("fill " + RectText(r) + " " + Hex(c));
    }
    bool DrawBitmap(unsigned id, int x, int y, int cx, int cy) override {
        // The call is recorded before the result is known, so a bitmap that fails to load still
        // appears in the list.
        calls.push_back("bitmap " + std::to_string(id) + " at " + std::to_string(x) + "," +
                        std::to_string(y) + " " + std::to_string(cx) + "x" + std::to_string(cy));
        return !missing.count(id);
    }
    void TextOut(int x, int y, std::string_view s) override {
        calls.push_back("text '" + std::string(s) + "' at " + std::to_string(x) + "," +
                        std::to_string(y));
    }
    void DrawFocusRect(const Rect& r) override { calls.push_back("focus " + RectText(r)); }
};

const ListColours kColours{0x000001, 0xfffffe, 0xfffffd, 0x000080};
// The top is not 0, so offsets show: the picture lands at y = 36 and the text at 36 + 3 = 39.
const Rect kRow{0, 36, 150, 54};

using Calls = std::vector<std::string>;

TEST(BitmapListDraw, PictureAtTheLeftTextAtTwentyThreeBelowTheTop) {
    RecordingSurface s;
    // The number has a bit set above the low 16; 0x10000 + 612 must reach the surface as 612.
    DrawBitmapListItem(s, {2, kOdaDrawEntire, 0, kRow}, kColours, 0x10000 + 612, "Open");
    EXPECT_EQ(s.calls, (Calls{"save", "text-colour 000001", "back-colour fffffe",
                              "fill 0,36,150,54 fffffe", "bitmap 612 at 0,36 16x16",
                              "text 'Open' at 20,39", "text-colour 111111",
                              "back-colour 222222", "restore"}));
}

TEST(BitmapListDraw, SelectedItemsUseTheSelectionColours) {
    RecordingSurface s;
    // A selection change repaints the whole item, background included, just as a full draw does.
    DrawBitmapListItem(s, {0, kOdaSelect, kOdsSelected, kRow}, kColours, 5, "Save");
    EXPECT_EQ(s.calls, (Calls{"save", "text-colour fffffd", "back-colour 000080",
                              "fill 0,36,150,54 000080", "bitmap 5 at 0,36 16x16",
                              "text 'Save' at 20,39", "text-colour 111111",
                              "back-colour 222222", "restore"}));
}

TEST(BitmapListDraw, NoNumberOrAMissingBitmapLeavesTheTextAlone) {
    RecordingSurface none;
    DrawBitmapListItem(none, {1, kOdaDrawEntire, 0, kRow}, kColours, 0, "Plain");
    EXPECT_EQ(none.calls, (Calls{"save", "text-colour 000001", "back-colour fffffe",
                                 "fill 0,36,150,54 fffffe", "text 'Plain' at 20,39",
                                 "text-colour 111111", "back-colour 222222", "restore"}));
    RecordingSurface missing;
    missing.missing = {77};
    DrawBitmapListItem(missing, {1, kOdaDrawEntire, 0, kRow}, kColours, 77, "Gone");
    // Entries 0 to 3 are the save, the two colours and the fill, so the picture is entry 4 and the
    // text follows it despite the failure.
    EXPECT_EQ(missing.calls[4], "bitmap 77 at 0,36 16x16");
    EXPECT_EQ(missing.calls[5], "text 'Gone' at 20,39");
}

TEST(BitmapListDraw, FocusAloneAndEmptyLists) {
    RecordingSurface focus;
    DrawBitmapListItem(focus, {3, kOdaFocus, kOdsSelected, kRow}, kColours, 5, "x");
    EXPECT_EQ(focus.calls, (Calls{"save", "focus 0,36,150,54", "restore"}));
    RecordingSurface both;
    DrawBitmapListItem(both, {3, kOdaDrawEntire | kOdaFocus, 0, kRow}, kColours, 0, "x");
    // Without a picture: save, two colours, fill, text, two colours back, focus, restore. That
    // makes nine, with the focus frame at index 7.
    EXPECT_EQ(both.calls.size(), 9u);
    EXPECT_EQ(both.calls[7], "focus 0,36,150,54");
    // An empty list box asks for the focus frame with index -1: nothing else is drawn.
    RecordingSurface empty;
    DrawBitmapListItem(empty, {-1, kOdaDrawEntire | kOdaFocus, 0, kRow}, kColours, 5, "");
    EXPECT_EQ(empty.calls, (Calls{"save", "focus 0,36,150,54", "restore"}));
}

} // namespace
} // namespace q3v::ide::util
