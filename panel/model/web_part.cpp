/*
 * Builds the two WEB panels from their text lines. The input panel reads its number of bits from
 * token 1 and derives rows, labels, caption and ports from it, both after loading a line and after
 * an accepted dialog. The output panel has a single row and only a caption and ports to keep up to
 * date.
 */
#include "panel/model/web_part.h"

#include "panel/model/part_support.h"

namespace q3v::panel {

namespace {
constexpr int kWebInDialog = 268;
} // namespace

CWebInputPart::CWebInputPart(const std::string& text) {
    bitmap_id = 10091;
    layout = "R";
    required_tokens = 2;
    has_properties = 1;
    labels_from_tokens = 0;
    comment_label = 0;
    tokens = {"WEBIN"};
    area = kAreaInput;
    row_span_ = 1;
    SetPropertyText(text);
}

void CWebInputPart::derive() {
    bits_ = 0;
    bad_setting = 0;
    const std::string& t = TokenAt(*this, 1);
    if (!t.empty() && !IsCommentToken(t) && !ParseDecimal(t, bits_)) bad_setting = 1;
    // A missing count still leaves one row so that the panel keeps a height, but bits_ stays 0 and
    // that row gets no label.
    row_span_ = bits_ < 1 ? 1 : bits_;
    UpdateCaption();
    layout = "R" + std::to_string(row_span_);
    UseEveryOwnPort(*this);
}

int CWebInputPart::SetPropertyText(const std::string& text) {
    CPanelPart::SetPropertyText(text);
    derive();
    return 1;
}

std::string CWebInputPart::GetRightLabel(int row) const {
    // The highest bit is on top: with four bits, row 0 is "WEB.3" and row 3 is "WEB.0".
    return row >= 0 && row < bits_ ? "WEB." + std::to_string(bits_ - row - 1) : std::string();
}

std::string CWebInputPart::GetLeftLabel(int row) const { return row == 0 ? comment : std::string(); }

std::string CWebInputPart::GetPortName() const { return JoinOwnPorts(*this); }

int CWebInputPart::EditProperties() {
    DialogRequest r = OpenDialogRequest(kWebInDialog, *this, GetPortName());
    if (!RunDialogRequest(r)) return 0;
    tokens = r.tokens;
    // The dialog's list may carry a comment, which is taken out before derive reads the tokens.
    TakeCommentFromTokens(*this);
    derive();
    return 1;
}

void CWebInputPart::UpdateCaption() {
    caption = palette_name + " : ";
    if (tokens.size() >= 2) caption += tokens[1] + "bit";
}

CWebOutputPart::CWebOutputPart(const std::string& text) {
    bitmap_id = 10092;
    layout = "L";
    required_tokens = 1;
    has_properties = 0;
    labels_from_tokens = 0;
    comment_label = 0;
    tokens = {"WEBOUT"};
    area = kAreaOutput;
    row_span_ = 1;
    SetPropertyText(text);
}

std::string CWebOutputPart::GetPortName() const { return JoinOwnPorts(*this); }

void CWebOutputPart::UpdateCaption() {
    caption = palette_name + " : ";
    // This class has no SetPropertyText of its own, so the ports are refreshed together with the
    // caption.
    UseEveryOwnPort(*this);
}

} // namespace q3v::panel
