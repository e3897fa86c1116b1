/*
 * Simulates two counters that step on input edges and show their count on the right connectors.
 * Property text and the dialogs both fill the tokens, after which update_labels or apply_settings
 * derives the layout, labels, caption and bad_setting from them. Simulate compares the inputs with
 * those remembered from the previous call to find edges, so it has to be called in time order,
 * starting with t == 0 to clear the count and the remembered inputs.
 */
#include "panel/model/counter_parts.h"

#include "panel/model/part_support.h"
#include "panel/model/strings.h"

#include <climits>

namespace q3v::panel {

namespace {

constexpr int kMaxSetValue = 32767;
constexpr int kMaxSetValues = 15;
constexpr int kMaxBinaryCount = 15;

// "BCD mode" and "HEX mode".
std::vector<std::string> mode_texts() { return SplitCommaList(PanelText(kStrBinaryModes)); }

// Needs at least three tokens, which the caller checks. A third token of "9" picks the first mode
// text, anything else the second; a list that is too short gives an empty text.
std::string mode_text(const std::vector<std::string>& tokens) {
    std::vector<std::string> modes = mode_texts();
    size_t i = tokens[2] == "9" ? 0 : 1;
    return i < modes.size() ? modes[i] : std::string();
}

} // namespace

// ---- preset counter ----

CCounterPart::CCounterPart(const std::string& text) {
    area = kAreaProcess;
    bitmap_id = 282;
    layout = "ULR";
    required_tokens = 3;
    fixed_tokens = 2;
    labels_from_tokens = 1;
    comment_label = 0;
    if (!text.empty()) SetPropertyText(text);
}

int CCounterPart::GetKind() const {
    if (tokens.size() < 2) return kNone;
    return tokens[1] == "H" ? kHold : tokens[1] == "C" ? kCyclic : kNone;
}

void CCounterPart::update_labels() {
    // The span has to be current before the layout is built, since the layout name ends in it:
    // three rows give "ULR3".
    UpdateRowSpan();
    layout = "ULR" + std::to_string(row_span_);
    if (tokens.size() >= 2) SetLeftLabel(0, tokens[1]);
    SetRightLabel(-1, {});
    // The set values start at token 2, so row 0 shows token 2 and row 3 shows token 5. Simulate
    // reads its set values back from these labels, not from the tokens.
    for (int i = 0; i < row_span_; ++i) SetRightLabel(i, TokenAt(*this, i + 2));
    UpdateCaption();
    // The set values are 15 at most, each 0 to 32767, under a kind of H or C.
    int n = CountWithoutComment(*this), value = 0;
    bad_setting = n > 2 + kMaxSetValues || (tokens.size() >= 2 && GetKind() == kNone);
    for (int i = 2; i < n; ++i)
        if (!ReadBounded(tokens[static_cast<size_t>(i)], kMaxSetValue, value)) bad_setting = 1;
}

int CCounterPart::SetPropertyText(const std::string& text) {
    int result = CPanelPart::SetPropertyText(text);
    update_labels();
    return result;
}

void CCounterPart::UpdateCaption() {
    caption = palette_name + " : ";
    int kind = GetKind();
    if (kind != kNone) caption += CaptionItem(kStrCaptionType, kind == kHold ? "Hold" : "Cyclic");
}

int CCounterPart::EditProperties() {
    DialogRequest request = OpenDialogRequest(198, *this, GetPortName());
    if (!RunDialogRequest(request)) return 0;
    tokens = request.tokens;
    TakeCommentFromTokens(*this);
    update_labels();
    return 1;
}

int CCounterPart::Simulate(int t) {
    // Copied before the outputs are cleared, so a row that is cleared and raised again within this
    // call counts as unchanged.
    std::array<uint8_t, kSideRows> before{};
    for (int r = 0; r < kSideRows; ++r) before[static_cast<size_t>(r)] = R(r);
    ClearOutputs();
    if (t == 0) {
        U() = 0;
        for (int r = 0; r < kSideRows; ++r) L(r) = R(r) = 0;
        count_ = last_input_ = 0;
        return 1;
    }
    if (tokens.size() < 3) return 1;
    // Reset wins over an edge in the same call. last_input_ is still updated below, so an input
    // that rose during the reset is not counted once the reset ends.
    if (U() == 1) {
        count_ = 0;
    } else if (last_input_ == 0 && L(0) == 1) {
        // The guard avoids signed overflow, since without a kind of H or C nothing else limits the
        // count.
        if (count_ < INT_MAX) ++count_;
        // The first row holds the limit. With 5 there, the sixth edge makes 6, which Hold turns
        // back to 5 and Cyclic to 0, so Cyclic runs through six values. Under either kind, a
        // larger set value in another row is not reached by counting.
        int top = LeadingValue(GetRightLabel(0));
        if (count_ > top) {
            if (GetKind() == kHold) count_ = top;
            else if (GetKind() == kCyclic) count_ = 0;
        }
    }
    last_input_ = L(0);
    for (int i = 0; i < row_span_ && i < kSideRows; ++i) R(i) = LeadingValue(GetRightLabel(i)) == count_ ? 1 : 0;
    for (int r = 0; r < kSideRows; ++r)
        if (before[static_cast<size_t>(r)] != R(r)) return 1;
    return 0;
}

// ---- binary counter ----

CBinaryCounterPart::CBinaryCounterPart(const std::string&) {
    area = kAreaProcess;
    bitmap_id = 282;
    layout = "UL2R4";
    required_tokens = 3;
    labels_from_tokens = 0;
    comment_label = 0;
}

void CBinaryCounterPart::apply_settings() {
    // The base caption is rebuilt first because the mode text is appended below; otherwise each
    // edit would add another one.
    CPanelPart::UpdateCaption();
    layout = tokens.size() < 2 ? "UL2R4" : tokens[1];
    row_span_ = RowsFromLayout(layout);
    SetLeftLabel(-1, {});
    SetLeftLabel(0, "C0");
    SetLeftLabel(1, "C1");
    SetRightLabel(-1, {});
    for (int i = 0; i < 4; ++i) SetRightLabel(i, "O" + std::to_string(i));
    if (tokens.size() > 2) caption += " : " + mode_text(tokens);
    int largest = 0;
    bad_setting = CountWithoutComment(*this) > 2 && !ReadBounded(tokens[2], kMaxBinaryCount, largest);
}

int CBinaryCounterPart::SetPropertyText(const std::string& text) {
    int result = CPanelPart::SetPropertyText(text);
    apply_settings();
    return result;
}

int CBinaryCounterPart::EditProperties() {
    DialogRequest request = OpenDialogRequest(327, *this, GetPortName());
    request.members["modes"] = PanelText(kStrBinaryModes);
    if (!RunDialogRequest(request)) return 0;
    tokens = request.tokens;
    TakeCommentFromTokens(*this);
    apply_settings();
    return 1;
}

int CBinaryCounterPart::BuildImages(ImageList& images) {
    image_title = "  MR";
    return CPanelPart::BuildImages(images);
}

void CBinaryCounterPart::count_step() {
    // The largest count itself is still shown: with "9" the count goes from 9 to 0, giving ten
    // values. Reads tokens[2], so Simulate returns early when there are fewer than three tokens.
    count_ = count_ >= LeadingValue(tokens[2]) ? 0 : count_ + 1;
}

int CBinaryCounterPart::Simulate(int t) {
    std::array<uint8_t, kSideRows> before{};
    for (int r = 0; r < kSideRows; ++r) before[static_cast<size_t>(r)] = R(r);
    if (t == 0) {
        U() = 0;
        for (int r = 0; r < kSideRows; ++r) L(r) = R(r) = 0;
        count_ = last_c0_ = last_c1_ = last_reset_ = changes_ = 0;
    }
    if (tokens.size() < 3) return 0;
    const int c0 = L(0), c1 = L(1);
    // Tests the top input as it was on the previous call, so a reset takes effect one call after
    // the input is set and lasts one call after it is cleared.
    if (last_reset_ != 0) {
        for (int k = 0; k < 4; ++k) R(k) = 0;
        count_ = 0;
    } else {
        // The count advances when C0 rises while C1 is 1 and when C1 falls while C0 is 0;
        // any change of an input holds the outputs for one call.
        if (last_c0_ == 0 && c0 == 1 && c1 == 1) count_step(), ++changes_;
        // This needs C1 at 0 and the step above needs it at 1, so one call advances the count at
        // most once.
        if (c0 == 0 && last_c1_ == 1 && c1 == 0) count_step(), ++changes_;
        if (last_c0_ == 1 && c0 == 0) ++changes_;
        if (last_c1_ == 0 && c1 == 1) ++changes_;
        if (last_c0_ == 0 && c0 == 1 && last_c1_ == 0) ++changes_;
        if (last_c0_ == 1 && last_c1_ == 1 && c1 == 0) ++changes_;
        if (changes_ == 0)
            for (int k = 0; k < 4; ++k) R(k) = (count_ >> k) & 1;
    }
    // Remembered during a reset as well, so an edge that arrives then is not counted afterwards.
    last_c0_ = c0;
    last_c1_ = c1;
    last_reset_ = U();
    changes_ = 0;
    for (int r = 0; r < kSideRows; ++r)
        if (before[static_cast<size_t>(r)] != R(r)) return 1;
    return 0;
}

} // namespace q3v::panel
