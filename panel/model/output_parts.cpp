/*
 * Turns the text lines of the output column into tokens, claimed ports, labels and captions, and
 * lets a dialog replace them. Each part runs the base class parse and then a private step that
 * claims its ports and derives its settings; an accepted dialog goes through the same step, so
 * both routes leave the part in the same state. Labels and display kind are read from the tokens
 * on demand, whereas caption, layout and bad_setting are stored and have to be refreshed after a
 * change.
 */
#include "panel/model/output_parts.h"

#include "panel/model/part_support.h"
#include "panel/model/strings.h"

#include <string_view>

namespace q3v::panel {

namespace {

// Tone frequencies in hertz; like the other numeric settings they are at most 32767.
constexpr int kMaxFrequency = 32767;
// The caption shows the first three tones at most, however many rows the part has.
constexpr int kFrequencyCaptionRows = 3;

// Kind numbers start at 1 because GetKind returns 0 for a display without a known type.
struct DisplayType {
    std::string_view name; // the type comment without its ';'
    int kind;
    const char* label;
};
constexpr DisplayType kDisplayTypes[] = {
    {"7SEG_B", 1, "Bit"},  {"7SEG_D", 2, "Digit"},  {"7SEG_S", 3, "Segment"},
    {"7SEG4_B", 4, "Bit"}, {"7SEG4_D", 5, "Digit"}, {"7SEG4_S", 6, "Segment"},
};

const DisplayType* display_type(const std::vector<std::string>& tokens) {
    if (tokens.size() < 2 || tokens[1].empty()) return nullptr;
    // Drops the leading ';', so ";7SEG_D" is looked up as "7SEG_D" and gives kind 2. The check for
    // an empty token has to come first, since substr(1) throws on an empty string. When a port
    // stands in this place, no type matches.
    std::string_view name = std::string_view(tokens[1]).substr(1);
    for (const DisplayType& t : kDisplayTypes)
        if (t.name == name) return &t;
    return nullptr;
}

} // namespace

// ---- digital output ----

COutputPart::COutputPart(const std::string& text) {
    area = kAreaOutput;
    bitmap_id = 10084;
    layout = "L";
    required_tokens = 3;
    main_port_token = 2;
    labels_from_tokens = 0;
    comment_label = 1;
    // An empty text leaves just the defaults above, with no tokens parsed and no port claimed.
    if (!text.empty()) SetPropertyText(text);
}

void COutputPart::use_main_port() {
    // The old claim goes first, otherwise a second parse of the same line would count the pin
    // twice.
    ReleasePorts();
    if (tokens.size() > 2) UsePort(tokens[2]);
    // The comment is left out of the count, so a line with only a tag and a comment does not have
    // its comment judged as a level.
    bad_setting = CountWithoutComment(*this) >= 2 && !IsActiveLevel(tokens[1]);
}

int COutputPart::SetPropertyText(const std::string& text) {
    int result = CPanelPart::SetPropertyText(text);
    // A lone LAMP keeps its tag; it becomes DGO once another token follows.
    if (tokens.size() > 1 && tokens[0] == "LAMP") tokens[0] = "DGO";
    use_main_port();
    return result;
}

std::string COutputPart::GetRightLabel(int row) const { return row == 0 ? comment : std::string(); }
std::string COutputPart::GetLeftLabel(int) const { return {}; }
std::string COutputPart::GetPortName() const { return TokenAt(*this, 2); }

void COutputPart::UpdateCaption() {
    caption = palette_name + " : " + PortCaption(*this, GetPortName());
    if (tokens.size() >= 2) caption += CaptionItem(kStrCaptionActive, tokens[1]);
}

int COutputPart::EditProperties() {
    DialogRequest request = OpenDialogRequest(315, *this, GetPortName());
    // When the dialog is not accepted, the part returns before its tokens, comment or ports are
    // touched.
    if (!RunDialogRequest(request)) return 0;
    tokens = request.tokens;
    comment = request.name;
    ResolveMainPort();
    use_main_port();
    UpdateCaption();
    return 1;
}

// ---- buzzer ----

CBuzzerPart::CBuzzerPart(const std::string& text) {
    area = kAreaOutput;
    bitmap_id = 10085;
    layout = "L";
    required_tokens = 3;
    fixed_tokens = 2;
    labels_from_tokens = 0;
    comment_label = 1;
    if (!text.empty()) SetPropertyText(text);
}

std::string CBuzzerPart::GetPortName() const {
    return own_ports.GetCount() > 0 ? own_ports.GetPortId(0) : std::string();
}

void CBuzzerPart::apply_settings() {
    // Released first, so parsing the same list again does not count the pin twice.
    UseFirstOwnPort(*this);
    // Has to run before the layout is built, which takes the new row span: two tones give "L2".
    UpdateRowSpan();
    UpdateCaption();
    layout = "L" + std::to_string(row_span_);
    // Reset on each pass, so a corrected tone list clears an earlier mark. After that a single
    // tone of 0, above the limit or not a number is enough to set it again.
    bad_setting = 0;
    int value = 0;
    for (int i = 2; i < CountWithoutComment(*this); ++i)
        if (!(ReadBounded(tokens[static_cast<size_t>(i)], kMaxFrequency, value) && value > 0)) bad_setting = 1;
}

int CBuzzerPart::SetPropertyText(const std::string& text) {
    int result = CPanelPart::SetPropertyText(text);
    apply_settings();
    return result;
}

std::string CBuzzerPart::GetLeftLabel(int row) const {
    // Row 0 belongs to token 2, after tag and port, so for BUZZ, P1, 440, 880 row 1 gives "880Hz".
    // Rows outside the list and a trailing comment give an empty label.
    if (row < 0 || row + 2 >= static_cast<int>(tokens.size())) return {};
    const std::string& t = tokens[static_cast<size_t>(row + 2)];
    return IsCommentToken(t) ? std::string() : t + "Hz";
}

std::string CBuzzerPart::GetRightLabel(int) const { return {}; }

void CBuzzerPart::UpdateCaption() {
    caption = palette_name + " : ";
    if (!GetPortName().empty()) {
        std::string item = PortCaption(*this, GetPortName());
        caption += item.empty() ? "  " : item;
    }
    std::string frequencies;
    for (int r = 0; r < kFrequencyCaptionRows; ++r) {
        std::string label = GetLeftLabel(r);
        if (label.empty()) continue;
        frequencies += (frequencies.empty() ? "" : "/") + label;
    }
    if (!frequencies.empty()) caption += CaptionItem(kStrCaptionFreq, frequencies);
}

int CBuzzerPart::EditProperties() {
    DialogRequest request = OpenDialogRequest(188, *this, GetPortName());
    if (!RunDialogRequest(request)) return 0;
    tokens = request.tokens;
    TakeCommentFromTokens(*this);
    apply_settings();
    return 1;
}

// ---- seven-segment display ----

CSevenSegDisplayPart::CSevenSegDisplayPart(const std::string& text) {
    area = kAreaOutput;
    bitmap_id = 10088;
    layout = "L";
    required_tokens = 2;
    labels_from_tokens = 1;
    comment_label = 0;
    if (!text.empty()) SetPropertyText(text);
}

void CSevenSegDisplayPart::use_all_ports() {
    UseEveryOwnPort(*this);
    // With a known type the second token is a comment, so the tag alone is enough; without one at
    // least one port is needed. It is set on each pass because an edit can add or remove the type.
    required_tokens = GetKind() != 0 ? 1 : 2;
}

int CSevenSegDisplayPart::SetPropertyText(const std::string& text) {
    int result = CPanelPart::SetPropertyText(text);
    use_all_ports();
    return result;
}

int CSevenSegDisplayPart::GetKind() const {
    const DisplayType* t = display_type(tokens);
    return t ? t->kind : 0;
}

std::string CSevenSegDisplayPart::GetRightLabel(int) const {
    const DisplayType* t = display_type(tokens);
    return t ? t->label : std::string();
}

std::string CSevenSegDisplayPart::GetPortName() const { return JoinOwnPorts(*this); }

void CSevenSegDisplayPart::UpdateCaption() {
    caption = palette_name + " : ";
    std::string label = GetRightLabel(0);
    if (!label.empty()) caption += CaptionItem(kStrCaptionType, label);
}

int CSevenSegDisplayPart::EditProperties() {
    DialogRequest request = OpenDialogRequest(191, *this, GetPortName());
    request.members["preselect"] = !tokens.empty() && tokens[0] == "7SEG4" ? "2" : "1";
    if (!RunDialogRequest(request)) return 0;
    tokens = request.tokens;
    TakeCommentFromTokens(*this);
    use_all_ports();
    UpdateCaption();
    return 1;
}

} // namespace q3v::panel
