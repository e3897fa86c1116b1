/*
 * Turns the token list of a pulse or PWM panel into what the board shows and reserves: the claimed
 * pin, the row span, the row labels and the caption. New text arrives through SetPropertyText()
 * and a dialog result through EditProperties(); both run derive(), which rebuilds ports, row span
 * and layout from the tokens. Token positions differ per tag, so labels and row count must start
 * from the same first duty index.
 */
#include "panel/model/pulse_part.h"

#include "panel/model/part_texts.h"
#include "panel/model/strings.h"


namespace q3v::panel {

namespace {

constexpr int kPulseDialog = 254, kPwmDialog = 189;

// Rows of values from token `first` on (a comment not counted); at least one row.
int value_rows(const CPanelPart& p, int first) {
    int n = CountWithoutComment(p) - first;
    // With `first` 3, six tokens give three rows. A list that stops short would give zero or less,
    // so one is the floor and the layout never becomes "L0".
    return n < 1 ? 1 : n;
}

std::string percent_label(const CPanelPart& p, int index) {
    const std::string& t = TokenAt(p, index);
    return t.empty() || IsCommentToken(t) ? std::string() : t + "%";
}

} // namespace

CPulseOutputPart::CPulseOutputPart(const std::string& text) {
    bitmap_id = 10089;
    layout = "L";
    required_tokens = 4;
    tokens = {"PULS"};
    labels_from_tokens = 1;
    comment_label = 1;
    area = kAreaOutput;
    main_port_token = 2;
    SetPropertyText(text);
}

void CPulseOutputPart::derive() {
    // Released before the new pin is claimed, or the pin of the previous token list would stay in
    // use beside it.
    ReleasePorts();
    UsePort(TokenAt(*this, 2));
    row_span_ = value_rows(*this, 3);
    UpdateCaption();
    layout = "L" + std::to_string(row_span_);
}

int CPulseOutputPart::SetPropertyText(const std::string& text) {
    CPanelPart::SetPropertyText(text);
    derive();
    return 1;
}

std::string CPulseOutputPart::GetLeftLabel(int row) const { return row < 0 ? std::string() : percent_label(*this, row + 3); }

std::string CPulseOutputPart::GetRightLabel(int row) const { return row == 0 ? comment : std::string(); }

std::string CPulseOutputPart::GetPortName() const { return TokenAt(*this, 2); }

int CPulseOutputPart::EditProperties() {
    DialogRequest r = OpenDialogRequest(kPulseDialog, *this, GetPortName());
    r.members["port_index"] = std::to_string(main_port_index);
    if (!RunDialogRequest(r)) return 0;
    tokens = r.tokens;
    derive();
    return 1;
}

void CPulseOutputPart::UpdateCaption() {
    caption = palette_name + " : " + PortCaption(*this, GetPortName());
    // Tag, one token, pin and three duty values count six and read as Type=3; with five values the
    // count is eight, Type=5.
    if (tokens.size() >= 5) caption += CountWithoutComment(*this) < 7 ? "Type=3" : "Type=5";
}

CPwmOutputPart::CPwmOutputPart(const std::string& text) {
    bitmap_id = 10086;
    layout = "L";
    tokens = {"PWM"};
    required_tokens = 3;
    fixed_tokens = 2;
    area = kAreaOutput;
    main_port_token = 1;
    SetPropertyText(text);
}

bool CPwmOutputPart::is_pwmo() const { return TokenAt(*this, 0) == "PWMO"; }

void CPwmOutputPart::derive() {
    ReleasePorts();
    main_port_token = 1;
    // Only a PWMO list names its pin, in token 1. In a PWM list that place holds the frequency, so
    // the pin comes from the part's own ports.
    if (is_pwmo()) UsePort(GetPortName());
    else if (own_ports.GetCount() > 0) UsePort(own_ports.GetPortId(0));
    // The shortest list with a duty value: tag, pin, frequency and duty for PWMO, the same without
    // the pin for PWM.
    int need = is_pwmo() ? 4 : 3;
    row_span_ = static_cast<int>(tokens.size()) < need ? 1 : value_rows(*this, first_duty());
    layout = "L" + std::to_string(row_span_);
}

int CPwmOutputPart::SetPropertyText(const std::string& text) {
    int result = CPanelPart::SetPropertyText(text);
    derive();
    return result;
}

std::string CPwmOutputPart::GetLeftLabel(int row) const {
    return row < 0 ? std::string() : percent_label(*this, row + first_duty());
}

std::string CPwmOutputPart::GetRightLabel(int row) const {
    if (row != 0) return {};
    const std::string& t = TokenAt(*this, is_pwmo() ? 2 : 1);
    return IsCommentToken(t) ? std::string() : t;
}

std::string CPwmOutputPart::GetPortName() const {
    const std::string& tag = TokenAt(*this, 0);
    if (tag == "PWM") return own_ports.GetCount() > 0 ? own_ports.GetPortId(0) : std::string();
    if (tag != "PWMO") return {};
    // Without a pin in the list the own port stands in, but only if there is exactly one, so that
    // the choice is not ambiguous.
    if (tokens.size() > 1 && !IsCommentToken(tokens[1])) return tokens[1];
    return own_ports.GetCount() == 1 ? own_ports.GetPortId(0) : std::string();
}

int CPwmOutputPart::EditProperties() {
    DialogRequest r = OpenDialogRequest(kPwmDialog, *this, GetPortName());
    r.members["port_index"] = std::to_string(main_port_index);
    if (!RunDialogRequest(r)) return 0;
    tokens = r.tokens;
    derive(); // the pin of the new list gives the port index
    // Unlike the pulse part's derive(), this one leaves the caption alone, so it is rebuilt here.
    UpdateCaption();
    return 1;
}

void CPwmOutputPart::UpdateCaption() {
    caption = palette_name + " : " + PortCaption(*this, GetPortName());
    int f = is_pwmo() ? 2 : 1;
    // Guarantees both the frequency at f and the first duty at f + 1; a shorter list keeps the
    // caption with the port alone.
    if (static_cast<int>(tokens.size()) >= f + 2) {
        caption += CaptionItem(kStrCaptionFreq, tokens[static_cast<size_t>(f)]);
        caption += CaptionForm(kStrDutyForm, tokens[static_cast<size_t>(f + 1)]) + "  ";
    }
}

} // namespace q3v::panel
