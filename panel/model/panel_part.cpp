/*
 * Supplies the behaviour that parts share: reading their text, keeping connector signals and
 * describing their images. SetPropertyText splits the text into tokens, and row span, comment,
 * main port and caption are derived from those. BuildImages then picks one bitmap per row from the
 * span, area and layout, and AddImage adds the labels and, in simulation mode, the live signals.
 * Changes to tokens or signals do not reach images already built, so these must be built again.
 */
#include "panel/model/panel_part.h"

#include "panel/model/app_services.h"

#include <cctype>

namespace q3v::panel {

// Reads side letters with optional counts and skips other characters: "U1L3R" gives one upper,
// three left and one right connector. A letter with no number, or with 0, counts as 1.
ConnectorLayout ParseLayout(const std::string& text) {
    ConnectorLayout out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        int* slot = c == 'U' ? &out.u : c == 'L' ? &out.l : c == 'R' ? &out.r : c == 'D' ? &out.d : nullptr;
        if (!slot) continue;
        int count = 0;
        size_t j = i + 1;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            // Digits are still consumed but no longer added once the count reaches a million,
            // which keeps a long number from overflowing int.
            if (count < 1000000) count = count * 10 + (text[j] - '0');
            ++j;
        }
        // A count that is still negative marks a side not seen yet, so the first mention of a
        // letter wins.
        if (*slot < 0) *slot = count == 0 ? 1 : count;
        // The loop's own increment then lands on the first character after the digits.
        i = j - 1;
    }
    return out;
}

// The taller side decides and the result is at least 1: "L3R" gives 3, and a layout without side
// letters gives 1.
int RowsFromLayout(const std::string& text) {
    ConnectorLayout c = ParseLayout(text);
    int l = c.l < 1 ? 1 : c.l, r = c.r < 1 ? 1 : c.r;
    return l > r ? l : r;
}

CPanelPart::CPanelPart() = default;
CPanelPart::~CPanelPart() = default;

// Only time 0 does anything here: it resets the signals.
int CPanelPart::Simulate(int time) {
    if (time != 0) return 0;
    signals.fill(0);
    return 1;
}

void CPanelPart::GetImageSize(int& width, int& height) const {
    width = image_width;
    height = image_height;
}

std::string CPanelPart::GetRightLabel(int row) const {
    // Once any right label is set, the tokens are no longer consulted, not even for rows beyond
    // the list.
    if (!right_labels.empty())
        return row >= 0 && row < static_cast<int>(right_labels.size()) ? right_labels[static_cast<size_t>(row)]
                                                                       : std::string();
    // The first two tokens are not labels, so row 0 shows token 2. With "X P a b ;note", rows 0
    // and 1 show a and b, and row 2 stays empty because its token is the comment.
    if (labels_from_tokens && row >= 0 && row + 2 < static_cast<int>(tokens.size())) {
        const std::string& t = tokens[static_cast<size_t>(row + 2)];
        return !t.empty() && t[0] == ';' ? std::string() : t;
    }
    return {};
}

std::string CPanelPart::GetLeftLabel(int row) const {
    if (!left_labels.empty())
        return row >= 0 && row < static_cast<int>(left_labels.size()) ? left_labels[static_cast<size_t>(row)]
                                                                      : std::string();
    // The row is not looked at, so the comment appears on every row of the panel.
    if (comment_label) return comment;
    return {};
}

int CPanelPart::Rotate() { return 0; }
int CPanelPart::GetKind() const { return 0; }

std::string CPanelPart::GetPortName() const {
    // Empty for several ports as well as for none, because a single name could not stand for them
    // all.
    return own_ports.GetCount() == 1 ? own_ports.GetPortId(0) : std::string();
}

void CPanelPart::AddImage(ImageList& images, int bitmap, const std::string& title, int row) {
    CPanelBitmap bmp;
    std::string left = GetLeftLabel(row), right = GetRightLabel(row);
    bmp.LoadWithLabels(bitmap, title.empty() ? nullptr : title.c_str(), left.c_str(), right.c_str(), 0x000000);
    // An input panel's box ends where its output arrow starts: its texts stay inside.
    constexpr int kInputBoxRight = 52;
    if (area == kAreaInput)
        for (PanelText& t : bmp.image().texts)
            if (t.rect.right > kInputBoxRight) t.rect.right = kInputBoxRight;
    // Must come before the push, because the list receives a copy of the image.
    if (simulation_display == 1) DrawSignals(row, bmp);
    images.push_back(bmp.image());
}

int CPanelPart::BuildImages(ImageList& images) {
    images.clear();
    // No panel covers more rows than the board's 40: the images of a longer span (which the
    // board refuses) stop there, so a layout count of millions builds no million images.
    constexpr int kBoardRows = 40;
    // Only the number of images is limited; row_span_ keeps its real value, so the board can still
    // see that the panel is too long.
    int n = row_span_ > kBoardRows ? kBoardRows : row_span_;
    if (area == kAreaProcess) {
        image_width = image_height = 32;
        if (n <= 1) {
            AddImage(images, bitmap_id, image_title, 0);
            return 1;
        }
        ConnectorLayout c = ParseLayout(layout);
        int l = c.l < 1 ? 1 : c.l, r = c.r < 1 ? 1 : c.r;
        // The top piece depends only on whether there is an upper connector.
        int piece = c.u > 0 ? 283 : 279;
        AddImage(images, piece, image_title, 0);
        for (int i = 2; i <= n; ++i) {
            bool last = i == n;
            // The piece shows which sides still have a connector in this row, and each pair has
            // its own closing bitmap. Layout "UL3R1" over three rows gives 283, then 284 and 285,
            // as only the left side goes on.
            if (l >= i && r >= i) piece = last ? 281 : 280;
            else if (l >= i) piece = last ? 285 : 284;
            else if (r >= i) piece = last ? 287 : 286;
            AddImage(images, piece, std::string(), i - 1);
        }
        return 1;
    }
    if (area == kAreaInput || area == kAreaOutput) {
        image_width = 64;
        image_height = 32;
        bool in = area == kAreaInput;
        // A span of 0 is tolerated for an input panel, which goes on to the one-row bitmap. A
        // negative span, or 0 on an output panel, is reset to 1 and shown with bitmap 218 or 219.
        if (n < 1 && (n < 0 || !in)) {
            row_span_ = 1;
            AddImage(images, in ? 218 : 219, palette_name, 0);
            return 1;
        }
        if (n <= 1) {
            AddImage(images, in ? 10070 : 10079, palette_name, 0);
            return 1;
        }
        for (int i = 0; i < n; ++i) {
            // First, last and middle rows have their own bitmaps: an input panel of four rows uses
            // 10071, 10072, 10072 and 10073.
            int id = i == 0 ? (in ? 10071 : 10080) : i == n - 1 ? (in ? 10073 : 10082) : (in ? 10072 : 10081);
            AddImage(images, id, i == 0 ? palette_name : std::string(), i);
        }
        return 1;
    }
    return 1;
}

void CPanelPart::SetKind(int) {}

// The order matters: everything after the split reads tokens, and the caption is taken from
// palette_name, which may only be filled in here. A name set earlier is kept.
int CPanelPart::SetPropertyText(const std::string& text) {
    tokens = SplitTokens(text);
    UpdateRowSpan();
    if (!tokens.empty() && !tokens.back().empty() && tokens.back()[0] == ';')
        comment = tokens.back().substr(1);
    if (palette_name.empty() && !tokens.empty()) palette_name = tokens[0];
    ResolveMainPort();
    UpdateCaption();
    return 1;
}

// Built from tokens alone, so a setting that is not written back there is lost on saving and on
// copying a cell.
std::string CPanelPart::GetPropertyText() const { return BuildPropertyText(tokens); }

int CPanelPart::EditProperties() { return 0; }

int CPanelPart::DrawSignals(int row, CPanelBitmap& bitmap) {
    // The upper connector belongs to the first row only, whereas the side connectors are drawn for
    // the row at hand.
    if (row == 0 && Signal('U', 0) == 1) bitmap.Overlay(295, 0, 0);
    if (Signal('L', row) == 1) bitmap.Overlay(297, 0, 0);
    // The overlay sits 32 from the right edge: x is 32 on a 64 wide image and 0 on a 32 wide one.
    if (Signal('R', row) == 1) bitmap.Overlay(298, bitmap.image().width - 32, 0);
    return 1;
}

void CPanelPart::UpdateCaption() { caption = palette_name; }

// With fixed_tokens set, each further token stands for a row, apart from a trailing comment. Five
// tokens with two fixed and a comment give 5 - 2 - 1 = 2 rows; the result is never below 1.
void CPanelPart::UpdateRowSpan() {
    if (fixed_tokens > 0) {
        int n = static_cast<int>(tokens.size()) - fixed_tokens;
        if (!tokens.empty() && !tokens.back().empty() && tokens.back()[0] == ';') --n;
        row_span_ = n < 1 ? 1 : n;
    } else {
        row_span_ = 1;
    }
}

void CPanelPart::ResolveMainPort() {
    // If the text is too short to hold the port token, the earlier index stays.
    if (main_port_token >= 0 && main_port_token < static_cast<int>(tokens.size()))
        main_port_index = own_ports.FindPort(tokens[static_cast<size_t>(main_port_token)]);
}

int CPanelPart::UsePort(const std::string& id) {
    // The index is overwritten even when the port is unknown, so a failed call leaves it at -1.
    main_port_index = own_ports.FindPort(id);
    if (main_port_index == -1) return 0;
    own_ports.CountUse(id, true);
    return 1;
}

void CPanelPart::SyncPortUse() {
    PanelAppServices* app = GetPanelAppServices();
    for (int i = 0; i < own_ports.GetCount(); ++i) {
        std::string id = own_ports.GetPortId(i);
        // Without app services, each port is treated as unused.
        bool used = app && app->TargetPorts().IsUsed(id);
        own_ports.CountUse(id, used);
    }
}

void CPanelPart::ReleasePorts() {
    for (int i = 0; i < own_ports.GetCount(); ++i) {
        std::string id = own_ports.GetPortId(i);
        while (own_ports.IsUsed(id)) own_ports.CountUse(id, false);
    }
}

// A negative index drops all labels, which lets GetRightLabel use the tokens again. Setting index
// 2 on an empty list also creates empty labels 0 and 1.
void CPanelPart::SetRightLabel(int index, const std::string& text) {
    if (index < 0) {
        right_labels.clear();
        return;
    }
    if (static_cast<int>(right_labels.size()) <= index) right_labels.resize(static_cast<size_t>(index) + 1);
    right_labels[static_cast<size_t>(index)] = text;
}

void CPanelPart::SetLeftLabel(int index, const std::string& text) {
    if (index < 0) {
        left_labels.clear();
        return;
    }
    if (static_cast<int>(left_labels.size()) <= index) left_labels.resize(static_cast<size_t>(index) + 1);
    left_labels[static_cast<size_t>(index)] = text;
}

// Clears only what the part drives, right and lower; the left and upper signals stay.
void CPanelPart::ClearOutputs() {
    for (int r = 0; r < kSideRows; ++r) R(r) = 0;
    D() = 0;
}

uint8_t CPanelPart::Signal(char side, int row) const {
    switch (side) {
    case 'U': return signals[kU];
    case 'D': return signals[kD];
    // A row outside the side rows reads as 0, and SetSignal ignores it, so callers need not check
    // the range.
    case 'L': return row >= 0 && row < kSideRows ? signals[static_cast<size_t>(kL + row)] : 0;
    case 'R': return row >= 0 && row < kSideRows ? signals[static_cast<size_t>(kR + row)] : 0;
    default: return 0;
    }
}

void CPanelPart::SetSignal(char side, int row, uint8_t value) {
    switch (side) {
    case 'U': signals[kU] = value; break;
    case 'D': signals[kD] = value; break;
    case 'L': if (row >= 0 && row < kSideRows) signals[static_cast<size_t>(kL + row)] = value; break;
    case 'R': if (row >= 0 && row < kSideRows) signals[static_cast<size_t>(kR + row)] = value; break;
    default: break;
    }
}

// Takes over state, not structure: area and layout are not copied, so both parts should come from
// the same text, as in the cell's copy constructor. Signals are not copied either.
void CPanelPart::CopyFrom(const CPanelPart& other) {
    bitmap_id = other.bitmap_id;
    palette_name = other.palette_name;
    own_ports.Copy(other.own_ports);
    // Needs the name and ports copied above, since parsing looks up the main port among own_ports
    // and fills in the name only if it is empty.
    SetPropertyText(other.GetPropertyText());
    // Set after the parse, which has just computed a span of its own.
    row_span_ = other.row_span_;
    memory_size_ = other.memory_size_;
    segment_type = other.segment_type;
    right_labels = other.right_labels;
    left_labels = other.left_labels;
    image_title = other.image_title;
    chattering = other.chattering;
    port_share = other.port_share;
    simulation_display = other.simulation_display;
    help_file = other.help_file;
    visible = other.visible;
}

} // namespace q3v::panel
