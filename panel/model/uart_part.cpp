/*
 * Turns the text lines of the UART panels into tokens, rows and labels, and writes the board's
 * current line settings back into the tokens. For the receive and send panels, loading a line
 * takes the comment off, replaces the settings from the channel's record and appends the comment
 * again. The receive panel then derives its rows from the kind and values after the settings,
 * while the send panel has a fixed set of rows. The bit panel carries no settings, only a bit
 * number. The property dialogs work on a request, and the panel's tokens change only once that
 * request is accepted.
 */
#include "panel/model/uart_part.h"

#include "panel/model/part_texts.h"
#include "panel/model/strings.h"

namespace q3v::panel {

namespace {

constexpr int kReceiveDialog = 253, kSendDialog = 190, kValueDialog = 192;

// The record of UART `channel`; null without the application's services or while one of
// its values is empty (an empty token would not survive the location file).
UartRecord* record(int channel) {
    PanelAppServices* app = GetPanelAppServices();
    if (!app) return nullptr;
    UartRecord& r = app->Uart(channel);
    for (const UartField* f : {&r.speed, &r.databit, &r.parity, &r.stopbit, &r.startbit})
        if (f->value.empty()) return nullptr;
    return &r;
}

// Splits a last comment token off the list.
std::string take_comment(std::vector<std::string>& tokens) {
    if (tokens.empty() || !IsCommentToken(tokens.back())) return {};
    std::string c = tokens.back();
    tokens.pop_back();
    return c;
}

} // namespace

CUartInputPart::CUartInputPart(const std::string& text) {
    bitmap_id = 10078;
    layout = "R";
    required_tokens = 7;
    labels_from_tokens = 1;
    comment_label = 1;
    area = kAreaInput;
    row_span_ = 1;
    SetPropertyText(text);
}

int CUartInputPart::SetPropertyText(const std::string& text) {
    CPanelPart::SetPropertyText(text);
    const std::string tag = TokenAt(*this, 0);
    bool old = tag == "UARI0" || tag == "UARI";
    // Tags other than these two select channel 6, so the older "UARI" becomes "UARTI6". Unknown
    // tags get here too, but the condition below keeps them from being rewritten.
    int channel = tag == "UARTI0" || tag == "UARI0" ? 0 : 6;
    UartRecord* rec = record(channel);
    if (rec && (old || tag == "UARTI0" || tag == "UARTI6")) {
        // The board's settings are the truth: tokens 1 to 4 are always its values.
        std::string comment = take_comment(tokens);
        std::vector<std::string> values = {rec->speed.value, rec->databit.value, rec->parity.value,
                                           rec->startbit.value};
        if (old) {
            tokens[0] = channel == 0 ? "UARTI0" : "UARTI6";
            // The older form has no settings, so they are inserted instead of overwritten.
            // "UARI0", "C", "65" becomes seven tokens with "C" at index 5 and "65" at index 6,
            // where GetKind and derive look for them.
            tokens.insert(tokens.begin() + 1, values.begin(), values.end());
        } else {
            if (tokens.size() < 5) tokens.resize(5);
            for (size_t i = 0; i < 4; ++i) tokens[i + 1] = values[i];
        }
        // The comment had to come off first: in a short line it could stand among tokens 1 to 4,
        // where a setting would replace it.
        if (!comment.empty()) tokens.push_back(comment);
    }
    derive();
    return 1;
}

// Recomputes all that depends on the tokens: port, row count, bits_, bad_setting, caption and
// layout. It has to run after each change of the tokens, since the dialog can change the kind or
// the number of values and with it the height of the panel.
void CUartInputPart::derive() {
    UseFirstOwnPort(*this);
    int rows = 0;
    bits_ = 0;
    bad_setting = 0;
    int kind = GetKind();
    if (kind == 1) {
        // Compare has one row for each value from token 6 on. Nine tokens without a comment give
        // three rows, and a value over 255 is marked bad because a received byte can never equal
        // it.
        rows = CountWithoutComment(*this) - 6;
        for (int i = 6; i < 6 + rows; ++i) {
            int v = 0;
            if (!ParseDecimal(tokens[static_cast<size_t>(i)], v) || v > 255) bad_setting = 1;
        }
    } else if (kind == 3) {
        // In bit mode token 6 is not a value but the number of bits, which is also the number of
        // rows.
        if (!ParseDecimal(TokenAt(*this, 6), rows)) rows = 0;
        // A byte has eight bits: more cannot be labelled.
        if (rows < 1 || rows > 8) bad_setting = 1;
        bits_ = rows;
    }
    row_span_ = rows < 1 ? 1 : rows;
    UpdateCaption();
    layout = "R" + std::to_string(row_span_);
}

int CUartInputPart::GetKind() const {
    if (tokens.size() <= 6) return 0;
    // "CW" (compare within a range) is read as compare; the dialog writes it back as "C".
    return tokens[5] == "C" || tokens[5] == "CW" ? 1 : tokens[5] == "B" ? 3 : 0;
}

std::string CUartInputPart::GetRightLabel(int row) const {
    if (tokens.size() < 7 || row < 0) return {};
    int kind = GetKind();
    if (kind == 1) {
        const std::string& t = TokenAt(*this, row + 6);
        return IsCommentToken(t) ? std::string() : t;
    }
    // Rows count down from the highest bit: with four bits, row 0 is "bit7" and row 3 is "bit4".
    // Rows past the eighth get no label, even if the token asks for more.
    if (kind == 3 && row < bits_ && row <= 7) return "bit" + std::to_string(7 - row);
    return {};
}

std::string CUartInputPart::GetLeftLabel(int row) const { return row == 0 ? comment : std::string(); }

std::string CUartInputPart::GetPortName() const {
    return own_ports.GetCount() > 0 ? own_ports.GetPortId(0) : std::string();
}

int CUartInputPart::EditProperties() {
    DialogRequest r = OpenDialogRequest(kReceiveDialog, *this, GetPortName());
    if (!RunDialogRequest(r)) return 0;
    tokens = r.tokens;
    derive();
    return 1;
}

void CUartInputPart::UpdateCaption() {
    caption = palette_name + " : " + PortCaption(*this, GetPortName());
    int kind = GetKind();
    if (kind == 1 || kind == 3) caption += CaptionItem(kStrCaptionType, kind == 1 ? "Compare" : "Bit");
}

CUartOutputPart::CUartOutputPart(const std::string& text) {
    bitmap_id = 10087;
    layout = "L";
    required_tokens = 1;
    labels_from_tokens = 1;
    comment_label = 1;
    area = kAreaOutput;
    row_span_ = 1;
    SetPropertyText(text);
}

// The token list is rebuilt from scratch, so whatever a line holds beyond the settings is dropped,
// except for its comment. The comment is taken off before that, or the copy of the old settings
// could pick it up as one of them.
int CUartOutputPart::SetPropertyText(const std::string& text) {
    CPanelPart::SetPropertyText(text);
    std::string comment = take_comment(tokens);
    const std::string tag = TokenAt(*this, 0);
    SetLeftLabel(-1, std::string());
    SetRightLabel(-1, std::string());
    if (tag == "UARTO0" || tag == "UARTO6") {
        // Always nine rows with the board's current settings, whatever the line held.
        std::vector<std::string> rebuilt = {tag, "L9"};
        // The settings are tokens 2 to 6 here, after the tag and "L9", and include the stop bit,
        // which the receive panel does not list. Without a record, up to five settings of the line
        // are kept.
        if (UartRecord* rec = record(tag == "UARTO0" ? 0 : 6))
            rebuilt.insert(rebuilt.end(), {rec->speed.value, rec->databit.value, rec->parity.value,
                                           rec->stopbit.value, rec->startbit.value});
        else
            for (size_t i = 2; i < 7 && i < tokens.size(); ++i) rebuilt.push_back(tokens[i]);
        tokens = rebuilt;
        row_span_ = 9;
        layout = "L9";
        // Nine rows to match "L9": the enable input on row 0, then the data bits from high to low,
        // so that bit n sits on row 8 - n.
        const char* labels[] = {"Enb", "Bit7", "Bit6", "Bit5", "Bit4", "Bit3", "Bit2", "Bit1", "Bit0"};
        for (int i = 0; i < 9; ++i) SetLeftLabel(i, labels[i]);
    } else {
        row_span_ = 1;
        layout = "L";
        SetLeftLabel(0, "Enb");
    }
    if (!comment.empty()) tokens.push_back(comment);
    UseFirstOwnPort(*this);
    // The first character is the comment mark and is not shown. The empty case needs its own
    // branch, as substr(1) throws on an empty string.
    SetRightLabel(0, comment.empty() ? std::string() : comment.substr(1));
    UpdateCaption();
    return 1;
}

std::string CUartOutputPart::GetPortName() const {
    return own_ports.GetCount() > 0 ? own_ports.GetPortId(0) : std::string();
}

int CUartOutputPart::EditProperties() {
    DialogRequest r = OpenDialogRequest(kSendDialog, *this, GetPortName());
    if (!RunDialogRequest(r)) return 0;
    tokens = r.tokens;
    UpdateCaption();
    return 1;
}

void CUartOutputPart::UpdateCaption() { caption = palette_name + " : " + PortCaption(*this, GetPortName()); }

CUartBitPart::CUartBitPart(const std::string& text) {
    layout = "L";
    required_tokens = 2;
    labels_from_tokens = 1;
    comment_label = 0;
    area = kAreaProcess;
    row_span_ = 1;
    SetPropertyText(text);
}

int CUartBitPart::SetPropertyText(const std::string& text) {
    CPanelPart::SetPropertyText(text);
    bitmap_id = TokenAt(*this, 0) == "UART0" ? 275 : 10037;
    int bit = 0;
    const std::string& t = TokenAt(*this, 1);
    // An empty token, "-" or a comment means that no bit is chosen yet and is no error; a number
    // must not exceed 7.
    bad_setting = !t.empty() && !IsCommentToken(t) && t != "-" && (!ParseDecimal(t, bit) || bit > 7);
    return 1;
}

std::string CUartBitPart::GetRightLabel(int) const {
    if (tokens.size() < 2 || tokens[1] == "-" || IsCommentToken(tokens[1])) return {};
    return "bit" + tokens[1];
}

// The dialog knows only a list with one number, so the request's tokens are not the panel's
// tokens. The result is put into token 1 and the rest of the line is kept around it, unlike in the
// other panels, which take over the whole list.
int CUartBitPart::EditProperties() {
    DialogRequest r = OpenDialogRequest(kValueDialog, *this, std::string());
    r.members = {{"label", std::to_string(kStrUartBitLabel)},
                 {"range", std::to_string(kStrUartBitRange)},
                 {"min", "0"},
                 {"max", "7"}};
    // The value dialog edits a list of one: the number.
    r.tokens = {IsCommentToken(TokenAt(*this, 1)) ? std::string() : TokenAt(*this, 1)};
    if (!RunDialogRequest(r)) return 0;
    // Removed before the resize, so that padding cannot end up behind it. "UART0", "3", ";x"
    // edited to 5 becomes "UART0", "5", "L", ";x".
    std::string comment = take_comment(tokens);
    if (tokens.size() < 3) tokens.resize(3);
    tokens[1] = r.tokens.empty() ? std::string() : r.tokens[0];
    tokens[2] = "L";
    if (!comment.empty()) tokens.push_back(comment);
    UpdateCaption();
    return 1;
}

void CUartBitPart::UpdateCaption() {
    caption = palette_name + " : ";
    if (tokens.size() >= 2) caption += "Bit=" + tokens[1];
}

} // namespace q3v::panel
