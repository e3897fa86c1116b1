/*
 * Turns a wire's property text into an index into one constant table and lets that row decide the
 * rest: bitmap, layout, the text written back, which input feeds which output, and the overlays
 * for active inputs. The constructor parses at once, and each later parse picks the shape anew. An
 * index of -1 stands for no shape; simulation then leaves the outputs alone and drawing adds
 * nothing.
 */
#include "panel/model/line_part.h"

#include <string_view>

namespace q3v::panel {

namespace {

struct Shape {
    std::string_view text;
    int bitmap;
    std::string_view layout;
    // Where each output comes from: 'U', 'L' or 0 (no output).
    char r_from, d_from;
    int overlay_u1, overlay_u2, overlay_l1, overlay_l2;
};

// The text is both the key that find_shape compares and what GetPropertyText writes, so changing
// one changes saved designs. In row "UR,UD" both outputs copy U, so both overlays stand in the u
// columns.
constexpr Shape kShapes[] = {
    {"UD", 10001, "UD", 0, 'U', 307, 0, 0, 0},
    {"LR", 10002, "LR", 'L', 0, 0, 0, 306, 0},
    {"UR", 10003, "UR", 'U', 0, 309, 0, 0, 0},
    {"LD", 10004, "DL", 0, 'L', 0, 0, 310, 0},
    {"UR,LD", 10005, "UDLR", 'U', 'L', 309, 0, 310, 0},
    {"UD,LR", 10006, "UDLR", 'L', 'U', 311, 0, 306, 0},
    {"UR,UD", 10007, "UDR", 'U', 'U', 309, 307, 0, 0},
    {"LR,LD", 10008, "DLR", 'L', 'L', 0, 0, 310, 306},
};

int find_shape(std::string_view text) {
    for (size_t i = 0; i < std::size(kShapes); ++i)
        if (kShapes[i].text == text) return static_cast<int>(i);
    return -1;
}

} // namespace

CLinePart::CLinePart(const std::string& text) {
    has_properties = 0;
    area = kAreaProcess;
    labels_from_tokens = 0;
    comment_label = 0;
    memory_size_ = 0;
    SetPropertyText(text);
    // Cleared after the parse, so that no caption set during it stays.
    caption.clear();
}

int CLinePart::SetPropertyText(const std::string& text) {
    bitmap_id = kNoBitmap;
    CPanelPart::SetPropertyText(text);
    shape_ = -1;
    if (tokens.size() == 2) {
        const std::string& t = tokens[1];
        if (t == "LD" || t == "LR" || t == "UD" || t == "UR") shape_ = find_shape(t);
    } else if (tokens.size() == 3) {
        const std::string &a = tokens[1], &b = tokens[2];
        // After LR or UD the second token is not looked at; only UR needs it to choose between two
        // shapes.
        if (a == "LR") shape_ = find_shape("LR,LD");
        else if (a == "UD") shape_ = find_shape("UD,LR");
        else if (a == "UR" && b == "LD") shape_ = find_shape("UR,LD");
        else if (a == "UR" && b == "UD") shape_ = find_shape("UR,UD");
    }
    if (shape_ >= 0) {
        bitmap_id = kShapes[shape_].bitmap;
        layout = std::string(kShapes[shape_].layout);
    } else {
        layout.clear();
    }
    return 1;
}

std::string CLinePart::GetPropertyText() const {
    std::string out = "LINE\t";
    if (shape_ >= 0) out += kShapes[shape_].text;
    return out;
}

int CLinePart::Simulate(int) {
    uint8_t r0 = R(0), d0 = D();
    if (shape_ >= 0) {
        const Shape& s = kShapes[shape_];
        // An output without a source in the table keeps its value.
        if (s.r_from) R(0) = s.r_from == 'U' ? U() : L(0);
        if (s.d_from) D() = s.d_from == 'U' ? U() : L(0);
    }
    return R(0) != r0 || D() != d0 ? 1 : 0;
}

int CLinePart::DrawSignals(int, CPanelBitmap& bitmap) {
    if (!simulation_display || shape_ < 0) return 1;
    // Overlays go on the rightmost 32 pixels: an image 96 wide gives x = 64.
    const int x = bitmap.image().width - 32;
    const Shape& s = kShapes[shape_];
    if (U() == 1) {
        if (s.overlay_u1) bitmap.Overlay(s.overlay_u1, x, 0);
        if (s.overlay_u2) bitmap.Overlay(s.overlay_u2, x, 0);
    }
    if (L(0) == 1) {
        if (s.overlay_l1) bitmap.Overlay(s.overlay_l1, x, 0);
        if (s.overlay_l2) bitmap.Overlay(s.overlay_l2, x, 0);
    }
    return 1;
}

} // namespace q3v::panel
