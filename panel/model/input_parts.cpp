#include "panel/model/input_parts.h"

#include "panel/model/part_support.h"
#include "panel/model/strings.h"

#include <string_view>

namespace q3v::panel {

namespace {

// Old switch tags and the chattering time their lists get when converted to DGIN.
struct OldSwitchTag {
    std::string_view tag;
    const char* chattering;
};
constexpr OldSwitchTag kOldSwitchTags[] = {{"KEY", "30"}, {"SW", "50"}, {"DGI", "0"}};

bool is_switch_tag(const std::string& tag) {
    return tag == "DGIN" || tag == "SW" || tag == "KEY" || tag == "DGI";
}

constexpr int kMaxAnalogValue = 255;
constexpr int kMaxAnalogBits = 8;

} // namespace

// ---- switch ----

CSwitchPart::CSwitchPart(const std::string& text) : CPinLevelPart(186) {
    area = kAreaInput;
    bitmap_id = 10076;
    layout = "R";
    required_tokens = 4;
    main_port_token = 2;
    labels_from_tokens = 0;
    comment_label = 1;
    if (!text.empty()) SetPropertyText(text);
    if (!tokens.empty() && is_switch_tag(tokens[0])) bitmap_id = 10076;
}

int CSwitchPart::SetPropertyText(const std::string& text) {
    int result = CPanelPart::SetPropertyText(text);
    if (tokens.size() > 3)
        for (const OldSwitchTag& old : kOldSwitchTags)
            if (tokens[0] == old.tag) {
                tokens[0] = "DGIN";
                tokens.insert(tokens.begin() + 3, old.chattering);
                break;
            }
    // An older tag kept (level and pin, no chattering token) is complete as it is: the panel
    // compilers read it in that form.
    required_tokens = 4;
    for (const OldSwitchTag& old : kOldSwitchTags)
        if (!tokens.empty() && tokens[0] == old.tag) required_tokens = 3;
    UseMainPort();
    return result;
}

std::string CSwitchPart::GetLeftLabel(int row) const { return row == 0 ? comment : std::string(); }

void CSwitchPart::AddDialogMembers(std::map<std::string, std::string>& members) const {
    members["chattering"] = chattering != "off" ? "1" : "0";
}

// ---- analog compare ----

CAnalogInputPart::CAnalogInputPart(const std::string& text) {
    area = kAreaInput;
    bitmap_id = 10077;
    layout = "R";
    required_tokens = 4;
    fixed_tokens = 3;
    main_port_token = 2;
    labels_from_tokens = 1;
    comment_label = 1;
    if (!text.empty()) SetPropertyText(text);
}

int CAnalogInputPart::GetKind() const {
    if (tokens.size() < 2) return kNone;
    const std::string& k = tokens[1];
    return k == "C" ? kCompare : k == "CW" ? kRangeCompare : k == "B" ? kBit : kNone;
}

int CAnalogInputPart::row_count() const {
    int kind = GetKind();
    if (tokens.size() <= 3) return 0;
    if (kind == kCompare || kind == kRangeCompare) return CountWithoutComment(*this) - 3;
    if (kind == kBit) return LeadingValue(tokens[3]);
    return 0;
}

void CAnalogInputPart::apply_settings() {
    int rows = row_count();
    row_span_ = rows < 1 ? 1 : rows;
    if (tokens.size() > 2) UsePort(tokens[2]);
    UpdateCaption();
    layout = "R" + std::to_string(row_span_);
    // A compare value outside 0-255 or a bit count outside 1-8 has no meaning on the
    // converter's eight bits: the part stays incomplete rather than labelling nonsense.
    int kind = GetKind(), value = 0, n = CountWithoutComment(*this);
    bad_setting = n >= 2 && kind == kNone;
    if (kind == kBit && n > 3 && !(ReadBounded(tokens[3], kMaxAnalogBits, value) && value >= 1)) bad_setting = 1;
    if (kind == kCompare || kind == kRangeCompare)
        for (int i = 3; i < n; ++i)
            if (!ReadBounded(tokens[static_cast<size_t>(i)], kMaxAnalogValue, value)) bad_setting = 1;
}

int CAnalogInputPart::SetPropertyText(const std::string& text) {
    ReleasePorts();
    int result = CPanelPart::SetPropertyText(text);
    apply_settings();
    return result;
}

std::string CAnalogInputPart::GetRightLabel(int row) const {
    int n = static_cast<int>(tokens.size());
    if (n <= 3 || row < 0) return {};
    auto setting = [&](int i) { return i < n && !IsCommentToken(tokens[static_cast<size_t>(i)]); };
    switch (GetKind()) {
    case kCompare:
        return setting(row + 3) ? tokens[static_cast<size_t>(row + 3)] : std::string();
    case kRangeCompare:
        if (!setting(row + 3)) return {};
        if (row == 0) return "255-" + std::to_string(LeadingValue(tokens[3]));
        return std::to_string(LeadingValue(tokens[static_cast<size_t>(row + 2)]) - 1) + "-" +
               std::to_string(LeadingValue(tokens[static_cast<size_t>(row + 3)]));
    case kBit:
        // Only bits 7 to 0 exist; rows past them (a bit count above 8) have no label.
        return row < kMaxAnalogBits ? "bit" + std::to_string(7 - row) : std::string();
    default:
        return {};
    }
}

std::string CAnalogInputPart::GetLeftLabel(int row) const { return row == 0 ? comment : std::string(); }

std::string CAnalogInputPart::GetPortName() const { return TokenAt(*this, 2); }

void CAnalogInputPart::UpdateCaption() {
    static const char* const kKindText[] = {"", "Compare", "RangeCompare", "Bit"};
    caption = palette_name + " : " + PortCaption(*this, GetPortName());
    const char* kind = kKindText[GetKind()];
    if (*kind) caption += CaptionItem(kStrCaptionType, kind);
}

int CAnalogInputPart::EditProperties() {
    DialogRequest request = OpenDialogRequest(187, *this, GetPortName());
    if (!RunDialogRequest(request)) return 0;
    tokens = request.tokens;
    // The name edited in the dialog is the list's comment token; the left label shows it.
    TakeCommentFromTokens(*this);
    ReleasePorts();
    apply_settings();
    return 1;
}

} // namespace q3v::panel
