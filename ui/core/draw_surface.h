// What window and print code draws on: texts at a position, filled rectangles, bitmaps by
// resource id, focus rectangles, with text and background colours. The Qt form paints with
// a QPainter; RecordingSurface keeps the calls so tests can check what was drawn.
#pragma once

#include "ui/core/export.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ui {

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

// A colour: an RGB value, or one of the system colours by its number.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    int system = -1; // kColorWindow ... ; -1 for an RGB value

    static constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return Color{r, g, b, -1};
    }
    static constexpr Color System(int index) { return Color{0, 0, 0, index}; }
    bool operator==(const Color&) const = default;
};

// System colour numbers.
enum SystemColor : int {
    kColorBtnFace = 15,
    kColorWindow = 5,
    kColorWindowText = 8,
    kColorHighlight = 13,
    kColorHighlightText = 14,
    kColorGrayText = 17,
    kColorBtnText = 18,
};

// "R,G,B" or "sys:N".
Q3V_UICORE_API std::string ColorName(const Color& c);

class Q3V_UICORE_API DrawSurface {
public:
    virtual ~DrawSurface();
    virtual void SetTextColor(const Color& c) = 0;
    virtual void SetBackColor(const Color& c) = 0;
    // The text's top-left corner at (x, y), in the text colour; no clipping.
    virtual void DrawText(int x, int y, std::string_view utf8) = 0;
    virtual void FillRect(const Rect& r, const Color& c) = 0;
    // Bitmap resource `id` at (x, y), `width` × `height` (0: its own size); false when no
    // bitmap of that id exists (nothing is drawn).
    virtual bool DrawBitmap(int x, int y, int id, int width = 0, int height = 0) = 0;
    virtual void DrawFocusRect(const Rect& r) = 0;
    // A one-pixel solid line from (x1, y1) to (x2, y2), end point included.
    virtual void DrawLine(int x1, int y1, int x2, int y2, const Color& c);
    // Text inside `r` in the text colour: kBoxWordBreak wraps at blanks, kBoxEndEllipsis
    // ends a cut text with "...", kBoxVCenter centres it vertically. The base draws the
    // text at the rectangle's top-left corner.
    enum BoxFlags : unsigned { kBoxVCenter = 0x4, kBoxWordBreak = 0x10, kBoxEndEllipsis = 0x8000 };
    virtual void DrawTextBox(const Rect& r, std::string_view utf8, unsigned flags);
    // A picture held as PNG bytes, scaled into `r` (normalised first); false when the bytes
    // cannot be shown (nothing drawn). The base shows nothing.
    virtual bool DrawPicture(const Rect& r, std::string_view png);
};

// Records every call. Bitmaps "exist" unless their id was marked missing.
class Q3V_UICORE_API RecordingSurface : public DrawSurface {
public:
    enum class Op { TextColor, BackColor, Text, Fill, Bitmap, FocusRect, Line, TextBox, Picture };
    struct Call {
        Op op;
        int x = 0, y = 0;
        Rect rect{};
        Color color{};
        std::string text;
        int id = 0, width = 0, height = 0;
    };

    void SetTextColor(const Color& c) override;
    void SetBackColor(const Color& c) override;
    void DrawText(int x, int y, std::string_view utf8) override;
    void FillRect(const Rect& r, const Color& c) override;
    bool DrawBitmap(int x, int y, int id, int width = 0, int height = 0) override;
    void DrawFocusRect(const Rect& r) override;
    void DrawLine(int x1, int y1, int x2, int y2, const Color& c) override;
    void DrawTextBox(const Rect& r, std::string_view utf8, unsigned flags) override;
    // Recorded with the byte count of the picture ("picture 0,16-200,116 1234 bytes").
    bool DrawPicture(const Rect& r, std::string_view png) override;

    void MarkMissing(int bitmap_id) { missing_.push_back(bitmap_id); }
    const std::vector<Call>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    // One line per call, e.g. "text 20,3 abc", "fill 0,0-100,16 sys:13", "bitmap 0,0 #501".
    std::string Dump() const;

private:
    std::vector<Call> calls_;
    std::vector<int> missing_;
};

} // namespace q3v::ui
