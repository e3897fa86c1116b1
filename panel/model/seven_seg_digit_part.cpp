/*
 * Shows and edits one setting of a seven-segment display, such as a bit number or a column letter
 * followed by digits or segments. The segment type indexes kKinds, which supplies tag, picture,
 * caption word and labels. SetPropertyText() reads the type from the tag in token 0, while
 * SetKind() writes the tag from the type, and the labels, pictures and dialogs then branch on that
 * type.
 */
#include "panel/model/seven_seg_digit_part.h"

#include "panel/model/app_services.h"
#include "panel/model/part_texts.h"
#include "panel/model/strings.h"
#include "ui/core/prompt.h"

#include <string_view>

namespace q3v::panel {

namespace {

// An entry's position in kKinds is its type number. The code below also tests those numbers
// directly (1 and 4 for bits, 4 and up for the "7S4_" tags), so entries cannot be reordered on
// their own.
struct Kind {
    std::string_view tag;
    int bitmap;
    std::string_view word; // of the caption
    std::string_view left;
    int right; // 0 none, 1 token 1, else the character
};

// Indexed by the seven-segment type.
constexpr Kind kKinds[] = {
    {"7S_", 10038, "", "", 0},          {"7S_B", 10039, "Bit", "", 1},
    {"7S_D", 10042, "Digit", "", 'D'},  {"7S_S", 10041, "Segment", "", 'S'},
    {"7S4_B", 262, "Bit", "bit", 1},    {"7S4_D", 263, "Digit", "digit", 0},
    {"7S4_S", 264, "Segment", "seg", 0},
};

// A type outside 0 to 6 falls back to entry 0, so the table is never read out of bounds.
const Kind& kind_of(int type) { return kKinds[type >= 0 && type <= 6 ? type : 0]; }

// Segments a to g as bits 0 to 6 per hexadecimal digit.
constexpr unsigned char kHexSegments[16] = {
    0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71,
};

// Strokes of segments a-g and the point, relative to a digit's left edge; they follow the
// digit outlines of picture 10038.
struct Stroke {
    int x1, y1, x2, y2;
};
constexpr Stroke kSegmentStrokes[8] = {
    {1, 9, 5, 9},   {6, 10, 6, 14}, {6, 16, 6, 20}, {1, 21, 5, 21},
    {0, 16, 0, 20}, {0, 10, 0, 14}, {1, 15, 5, 15}, {8, 21, 8, 21},
};

constexpr unsigned kRed = 0xFF0000;

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

void AddSegmentStrokes(PanelImage& image, const std::string& setting) {
    // An empty setting must leave here: there is no column letter to read, and substr(1) on an
    // empty view would throw.
    if (setting.empty()) return;
    int x0 = setting[0] == 'H' ? 6 : 17;
    unsigned lit = 0;
    for (char c : std::string_view(setting).substr(1)) {
        // Case matters: upper-case A to F are hexadecimal digits, lower-case a to g single
        // segments. "Lab" lights just a and b, while "LAB" overlays the shapes of two digits.
        if (int v = hex_value(c); v >= 0) lit |= kHexSegments[v];
        else if (c >= 'a' && c <= 'g') lit |= 1u << (c - 'a');
        else if (c == 'h' || c == 'p') lit |= 0x80;
    }
    for (int s = 0; s < 8; ++s)
        if (lit & (1u << s)) {
            const Stroke& k = kSegmentStrokes[s];
            // For "Lab" x0 is 17, so segment a becomes the line (18, 9) to (22, 9) and b the line
            // (23, 10) to (23, 14).
            image.strokes.push_back({x0 + k.x1, k.y1, x0 + k.x2, k.y2, kRed});
        }
}

CSevenSegDigitPart::CSevenSegDigitPart(const std::string& text) {
    bitmap_id = 10038;
    layout = "L";
    tokens = {"7S_"};
    required_tokens = 2;
    labels_from_tokens = 0;
    comment_label = 0;
    area = kAreaProcess;
    segment_type = 0;
    SetPropertyText(text);
}

namespace {

// The type the tag of the list names.
int tag_type(const std::vector<std::string>& tokens) {
    for (int t = 1; t <= 6; ++t)
        if (!tokens.empty() && tokens[0] == kKinds[t].tag) return t;
    // An empty list or an unlisted tag counts as type 0, the kind not chosen yet.
    return 0;
}

} // namespace

int CSevenSegDigitPart::SetPropertyText(const std::string& text) {
    CPanelPart::SetPropertyText(text);
    segment_type = tag_type(tokens);
    UpdateCaption();
    return 1;
}

void CSevenSegDigitPart::SetKind(int kind) {
    // The settings belong to the kind the tag names: the board may have given a new panel
    // its type without a new tag, and such a list is converted, not kept.
    if (kind == segment_type && kind == tag_type(tokens) && !tokens.empty()) return;
    // An out-of-range kind resolves to entry 0 and is stored as 0, not as the raw number.
    segment_type = kind_of(kind).tag == kKinds[0].tag ? 0 : kind;
    const Kind& k = kind_of(segment_type);
    // Only the new tag goes into the list. The former value and comment are dropped, since a bit
    // number means nothing to a digit or segment kind.
    tokens = {std::string(k.tag)};
    bitmap_id = k.bitmap;
    bool from_tokens = segment_type == 1 || segment_type >= 4;
    labels_from_tokens = from_tokens ? 1 : 0;
    comment_label = 0;
    UpdateCaption();
}

std::string CSevenSegDigitPart::GetRightLabel(int) const {
    const Kind& k = kind_of(segment_type);
    // 1 is a marker for "show token 1", not a character; the other non-zero values are printed as
    // the letter itself.
    if (k.right == 1) return TokenAt(*this, 1);
    return k.right ? std::string(1, static_cast<char>(k.right)) : std::string();
}

std::string CSevenSegDigitPart::GetLeftLabel(int) const { return std::string(kind_of(segment_type).left); }

int CSevenSegDigitPart::BuildImages(ImageList& images) {
    images.clear();
    image_width = image_height = 32;
    CPanelBitmap bmp;
    if (tokens.empty()) {
        bmp.LoadWithLabels(10038, nullptr, nullptr, nullptr, 0);
        images.push_back(bmp.image());
        return 1;
    }
    const Kind& k = kind_of(segment_type);
    // These kinds have a picture of their own. Types 0, 2 and 3 go on to share picture 10038, with
    // the setting drawn into it as strokes.
    if (segment_type == 1 || segment_type >= 4) {
        AddImage(images, k.bitmap, image_title, 0);
        return 1;
    }
    bmp.LoadWithLabels(10038, nullptr, nullptr, nullptr, 0);
    AddSegmentStrokes(bmp.image(), TokenAt(*this, 1));
    // Drawn after the segment strokes, so the signals end up on top of them.
    if (simulation_display == 1) DrawSignals(0, bmp);
    images.push_back(bmp.image());
    return 1;
}

int CSevenSegDigitPart::EditProperties() {
    if (segment_type == 0) {
        // The prompt is given a bare id, so the table has to be registered first; PanelText()
        // would do that by itself.
        RegisterPanelStrings();
        ui::Prompt(kStrSegmentTypeFirst, {}, ui::kMbOk | ui::kMbIconExclamation);
        return 0;
    }
    bool bits = segment_type == 1 || segment_type == 4;
    int dialog = bits ? 192 : segment_type == 2 || segment_type == 5 ? 193 : 194;
    DialogRequest r = OpenDialogRequest(dialog, *this, std::string());
    if (bits) {
        bool four = segment_type == 4;
        r.members = {{"label", std::to_string(kStrDigitBitLabel)},
                     {"range", std::to_string(four ? kStrDigitBitRange4 : kStrDigitBitRange)},
                     {"min", "0"},
                     {"max", four ? "15" : "7"}};
        // The value dialog edits a list of one: the number.
        r.tokens = {IsCommentToken(TokenAt(*this, 1)) ? std::string() : TokenAt(*this, 1)};
    }
    if (!RunDialogRequest(r)) return 0;
    if (bits) {
        // A comment the list had stays its last token.
        std::string comment = !tokens.empty() && IsCommentToken(tokens.back()) ? tokens.back() : std::string();
        // The dialog returned only the number, so the list is put together again: entering 3 for
        // type 1 gives "7S_B", "3", "L".
        tokens = {std::string(kind_of(segment_type).tag), r.tokens.empty() ? std::string() : r.tokens[0], "L"};
        if (!comment.empty()) tokens.push_back(comment);
    } else {
        tokens = r.tokens;
    }
    UpdateCaption();
    return 1;
}

void CSevenSegDigitPart::UpdateCaption() {
    caption = palette_name + " : ";
    const Kind& k = kind_of(segment_type);
    if (!k.word.empty()) caption += CaptionForm(kStrCaptionType, std::string(k.word));
    if (tokens.size() >= 2) {
        const std::string& t = tokens[1];
        // One character is shown whole; a longer setting is split after its first, so "H3" gives
        // ", COLUMN=H, VAL=3". The split branch also receives an empty token, for which substr(1)
        // would throw, hence the test there.
        if (t.size() == 1) {
            caption += ", VAL=" + t;
        } else {
            caption += ", COLUMN=" + t.substr(0, 1);
            caption += ", VAL=" + (t.empty() ? std::string() : t.substr(1));
        }
    }
}

} // namespace q3v::panel
