/*
 * Compares two unsigned numbers read from the left connectors and raises one of three outputs. The
 * layout token sets the row span through apply_layout, and Simulate takes the number width from
 * that span, so apply_layout has to run after each change of the tokens.
 */
#include "panel/model/compare_part.h"

#include "panel/model/part_support.h"

namespace q3v::panel {

CComparePart::CComparePart(const std::string&) {
    area = kAreaProcess;
    bitmap_id = 278;
    layout = "L8R3";
    required_tokens = 1;
    labels_from_tokens = 1;
    comment_label = 1;
}

void CComparePart::apply_layout() {
    layout = tokens.size() < 2 ? "L8R3" : tokens[1];
    row_span_ = RowsFromLayout(layout);
    // This appends to the caption, so the caption must have been rebuilt first; a second pass over
    // the same one would add the width twice.
    caption += row_span_ == 8 ? " : 4bit" : " : 8bit";
    int half = row_span_ / 2;
    SetLeftLabel(-1, {});
    // With 8 rows half is 4, so rows 0 to 3 become A3 to A0 and row 5 becomes B2. A half of 0
    // skips the loop and with it the modulo by zero.
    for (int i = 0; i < 2 * half && i < 2 * kSideRows; ++i)
        SetLeftLabel(i, (i < half ? "A" : "B") + std::to_string(half - 1 - i % half));
    SetRightLabel(-1, {});
    SetRightLabel(0, ">B");
    SetRightLabel(1, "=B");
    SetRightLabel(2, "<B");
}

int CComparePart::SetPropertyText(const std::string& text) {
    int result = CPanelPart::SetPropertyText(text);
    apply_layout();
    return result;
}

// The label lists are always filled: no fallback to tokens or the comment.
std::string CComparePart::GetRightLabel(int row) const {
    return row >= 0 && row < static_cast<int>(right_labels.size()) ? right_labels[static_cast<size_t>(row)] : std::string();
}

std::string CComparePart::GetLeftLabel(int row) const {
    return row >= 0 && row < static_cast<int>(left_labels.size()) ? left_labels[static_cast<size_t>(row)] : std::string();
}

int CComparePart::EditProperties() {
    DialogRequest request = OpenDialogRequest(292, *this, GetPortName());
    if (!RunDialogRequest(request)) return 0;
    tokens = request.tokens;
    TakeCommentFromTokens(*this);
    UpdateCaption();
    apply_layout();
    return 1;
}

int CComparePart::Simulate(int t) {
    uint8_t before[3] = {R(0), R(1), R(2)};
    if (t == 0) {
        // A start or stop leaves every output at 0; the first call of the run compares.
        U() = 0;
        for (int r = 0; r < kSideRows; ++r) L(r) = R(r) = 0;
    } else if (row_span_ == 8 || row_span_ == 16) {
        int bits = row_span_ / 2;
        unsigned a = 0, b = 0;
        for (int i = 0; i < bits; ++i) {
            // The first row ends up as the highest bit: inputs 1, 0, 1, 0 give 10. A value other
            // than 1 counts as 0.
            a = a << 1 | (L(i) == 1 ? 1u : 0u);
            b = b << 1 | (L(bits + i) == 1 ? 1u : 0u);
        }
        R(0) = a > b;
        R(1) = a == b;
        R(2) = a < b;
    }
    return before[0] != R(0) || before[1] != R(1) || before[2] != R(2) ? 1 : 0;
}

} // namespace q3v::panel
