// A panel image as a description the window layer renders: the bitmap id, up to three
// texts with their rectangles, fonts and drawing flags, bitmaps combined by OR on top,
// and strokes. The model never draws pixels itself.
#pragma once

#include <string>
#include <vector>

namespace q3v::panel {

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Rect&) const = default;
};

// Text-drawing flags (the window layer maps them onto its painter).
enum TextFlag : unsigned {
    kTextLeft = 0x0,
    kTextRight = 0x2,
    kTextVCenter = 0x4,
    kTextWordBreak = 0x10, // breaks the text into lines at word ends (between CJK characters)
    kTextShrink = 0x20,    // one line, set smaller while it is wider than its box
    kTextEndEllipsis = 0x8000,
};

enum class PanelFont { title, label };

struct PanelText {
    std::string text;
    Rect rect;
    PanelFont font = PanelFont::label;
    unsigned flags = 0;
    unsigned colour = 0; // 0xRRGGBB
};

struct PanelOverlay {
    int bitmap_id = 0;
    int x = 0, y = 0;
};

struct PanelStroke {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    unsigned colour = 0;
};

struct PanelImage {
    int bitmap_id = 0; // 0: no bitmap loaded
    int width = 0, height = 0;
    std::vector<PanelText> texts;
    std::vector<PanelOverlay> overlays;
    std::vector<PanelStroke> strokes;
    unsigned mask_colour = 0xFFFFFF;
};

// The font face of every panel text (string 59429 gives it to the window layer).
inline constexpr int kPanelFontFaceId = 59429;
inline constexpr double kTitlePoints = 8.0;
inline constexpr double kLabelPoints = 7.5;

// Size of a bitmap resource of the designer; false for an id that names no bitmap.
bool PanelBitmapSize(int bitmap_id, int& width, int& height);

class CPanelBitmap {
public:
    // Loads bitmap `id` and lays out the texts (null or empty texts are not drawn).
    // 1 on success, 0 when the id names no bitmap.
    int LoadWithLabels(int id, const char* title, const char* left, const char* right,
                       unsigned colour);
    // OR-combines bitmap `id` at (x, y) (SRCPAINT).
    void Overlay(int id, int x, int y) { image_.overlays.push_back({id, x, y}); }
    const PanelImage& image() const { return image_; }
    PanelImage& image() { return image_; }

private:
    PanelImage image_;
};

} // namespace q3v::panel
