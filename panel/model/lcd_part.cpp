#include "panel/model/lcd_part.h"

#include "panel/model/app_services.h"
#include "panel/model/part_texts.h"

namespace q3v::panel {

namespace {

constexpr int kLcdDialog = 266, kLcd2Dialog = 288;

void common_defaults(CPanelPart& p, const char* tag) {
    p.bitmap_id = 10090;
    p.layout = "L";
    p.required_tokens = 3;
    p.tokens = {tag};
    p.labels_from_tokens = 0;
    p.comment_label = 0;
    p.row_span_ = 1;
    p.area = kAreaOutput;
}

} // namespace

void RejoinQuotedText(std::vector<std::string>& tokens, const std::string& text, int first, int commas) {
    // The comment is what follows the separator the part writes before it; a ';' token
    // inside the text is text, so that the text reads back as it is written.
    const size_t end = text.find("\t\t;");
    const std::string body = text.substr(0, end);
    const std::string comment = end == std::string::npos ? std::string() : Trim(text.substr(end + 2));
    size_t at = 0;
    for (int i = 0; i < commas; ++i) {
        at = body.find(',', at);
        if (at == std::string::npos) {
            // No text: the tokens before the comment, and the comment whole.
            tokens = SplitTokens(body);
            if (!comment.empty()) tokens.push_back(comment);
            return;
        }
        ++at;
    }
    std::string raw = body.substr(at);
    // Separators at either end would split off empty tokens, which read back as none: the
    // text would lose them, or a text left as one token would no longer be rejoined.
    const size_t from = raw.find_first_not_of(" \t,"), to = raw.find_last_not_of(" \t,");
    raw = from == std::string::npos ? std::string() : raw.substr(from, to - from + 1);
    tokens.resize(static_cast<size_t>(first));
    // Nothing after the comma (the tokens were split at tabs as well) is no text.
    if (!raw.empty()) tokens.push_back(raw);
    if (!comment.empty()) tokens.push_back(comment);
}

namespace {

// The tokens of a text with a rejoined quoted text, taken as the part writes them: a text no
// designer writes (a ';' token ahead of the text, separators of every kind) is read as what
// the part would write of it, so that a saved design reads back as it was saved.
void settle_tokens(CPanelPart& part, const std::string& text, int first, int commas) {
    if (part.tokens.size() > static_cast<size_t>(first + 1)) RejoinQuotedText(part.tokens, text, first, commas);
    for (int round = 0; round < 4; ++round) {
        const std::string written = BuildPropertyText(part.tokens);
        std::vector<std::string> again = SplitTokens(written);
        if (again.size() > static_cast<size_t>(first + 1)) RejoinQuotedText(again, written, first, commas);
        if (again == part.tokens) break;
        part.tokens = std::move(again);
    }
    part.comment = CommentOf(part.tokens);
}

} // namespace

CLcdPart::CLcdPart(const std::string& text) {
    common_defaults(*this, "LCD");
    SetPropertyText(text);
}

int CLcdPart::SetPropertyText(const std::string& text) {
    int result = CPanelPart::SetPropertyText(text);
    settle_tokens(*this, text, 2, 1);
    UseEveryOwnPort(*this);
    UpdateCaption();
    return result;
}

std::string CLcdPart::GetLeftLabel(int) const {
    if (tokens.size() < 3) return {};
    std::string t = tokens[2];
    if (!t.empty() && t.back() == '"') t.pop_back();
    if (!t.empty() && t.front() == '"') t.erase(0, 1);
    return t;
}

std::string CLcdPart::GetPortName() const { return JoinOwnPorts(*this); }

int CLcdPart::EditProperties() {
    DialogRequest r = OpenDialogRequest(kLcdDialog, *this, GetPortName());
    if (!RunDialogRequest(r)) return 0;
    tokens = r.tokens;
    UpdateCaption();
    return 1;
}

void CLcdPart::UpdateCaption() {
    caption = palette_name + ": ";
    if (tokens.size() > 1) {
        if (tokens[1] == "0") caption += "Clear";
        else if (tokens[1] == "1" || tokens[1] == "2") caption += "Line=" + tokens[1] + ", " + TokenAt(*this, 2);
    }
    UseEveryOwnPort(*this);
}

CLcd2Part::CLcd2Part(const std::string& text) {
    common_defaults(*this, "LCD2");
    SetPropertyText(text);
}

void CLcd2Part::span_from_layout() {
    row_span_ = 1;
    required_tokens = 3;
    if (tokens.size() <= 1) return;
    layout = tokens[1];
    size_t l = layout.find('L');
    if (l == std::string::npos) return;
    int rows = 0;
    if (ParseDecimal(layout.substr(l + 1), rows) && rows >= 1) row_span_ = rows;
    else required_tokens = kUnmetRequirement;
}

int CLcd2Part::SetPropertyText(const std::string& text) {
    CPanelPart::SetPropertyText(text);
    settle_tokens(*this, text, 6, 5);
    span_from_layout();
    UseEveryOwnPort(*this);
    UpdateCaption();
    return 1;
}

std::string CLcd2Part::GetLeftLabel(int row) const {
    if (row == 0) return "Enable";
    if (row < 0 || row >= row_span_) return {};
    return "Bit" + std::to_string(row_span_ - row - 1);
}

std::string CLcd2Part::GetPortName() const { return JoinOwnPorts(*this); }

int CLcd2Part::EditProperties() {
    DialogRequest r = OpenDialogRequest(kLcd2Dialog, *this, GetPortName());
    if (!RunDialogRequest(r)) return 0;
    tokens = r.tokens;
    UseEveryOwnPort(*this);
    span_from_layout();
    UpdateCaption();
    return 1;
}

void CLcd2Part::UpdateCaption() {
    caption = palette_name + ": ";
    if (tokens.size() < 6) return;
    caption += "Line=" + tokens[2] + ",Col=" + tokens[3];
    const std::string& mode = tokens[4];
    if (mode == "0") caption += ",Clear";
    else if (mode == "1") caption += ",Text," + TokenAt(*this, 6);
    else if (mode == "2") caption += ",Binary";
    else if (mode == "3") caption += ",Decimal";
    else if (mode == "4") caption += ",HexDecimal";
}

} // namespace q3v::panel
