/*
 * Reads a part's token list by position and turns its ports into captions, use counts and dialog
 * data. The last token may be a comment marked by ";", which the counting and dialog helpers treat
 * apart from the settings. A caller opens a request, runs it and takes the edited tokens back
 * itself. RowOutputs is filled before a simulation step and compared after it.
 */
#include "panel/model/part_texts.h"

#include "panel/model/strings.h"
#include "ui/core/prompt.h"

namespace q3v::panel {

std::string CaptionForm(int id, const std::string& value) {
    return ui::FormatMessageText(PanelText(id), {value});
}

DialogRequest OpenDialogRequest(int dialog, CPanelPart& part, const std::string& port_text) {
    part.SyncPortUse();
    DialogRequest r;
    r.id = dialog;
    r.title = PropertyTitle(part.palette_name);
    r.tokens = part.tokens;
    // Points into the part itself, so the request must not outlive it.
    r.ports = &part.own_ports;
    std::string piece;
    // The added comma flushes the last piece: "P10, P11" gives two ports, and runs of separators
    // give no empty ones.
    for (char c : port_text + ",") {
        if (c == ' ' || c == ',' || c == '\t') {
            if (!piece.empty()) r.current_ports.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!part.tokens.empty() && IsCommentToken(part.tokens.back())) r.name = part.tokens.back().substr(1);
    return r;
}

int RunDialogRequest(DialogRequest& request) {
    PropertyDialogRunner* runner = GetPropertyDialogRunner();
    return runner && runner->RunDialog(request) == 1 ? 1 : 0;
}

std::string PortCaption(const CPanelPart& part, const std::string& port) {
    if (port.empty()) return {};
    int at = part.own_ports.FindPort(port);
    // FindPort also gives -1 for a listed port that is not available, so such a port has no
    // caption.
    if (at < 0) return {};
    return CaptionItem(kStrCaptionPort, part.own_ports.GetPortName(at));
}

std::string JoinOwnPorts(const CPanelPart& part) {
    std::string out;
    for (int i = 0; i < part.own_ports.GetCount(); ++i) {
        if (i) out += ",";
        out += part.own_ports.GetPortId(i);
    }
    return out;
}

void UseEveryOwnPort(CPanelPart& part) {
    // Releasing first keeps repeated calls from stacking use counts.
    part.ReleasePorts();
    for (int i = 0; i < part.own_ports.GetCount(); ++i) part.UsePort(part.own_ports.GetPortId(i));
}

void UseFirstOwnPort(CPanelPart& part) {
    part.ReleasePorts();
    if (part.own_ports.GetCount() > 0) part.UsePort(part.own_ports.GetPortId(0));
}

const std::string& TokenAt(const CPanelPart& part, int index) {
    // Static, so the returned reference stays valid for an index outside the list.
    static const std::string empty;
    return index >= 0 && index < static_cast<int>(part.tokens.size()) ? part.tokens[static_cast<size_t>(index)]
                                                                      : empty;
}

bool IsCommentToken(const std::string& token) { return !token.empty() && token[0] == ';'; }

int CountWithoutComment(const CPanelPart& part) {
    int n = static_cast<int>(part.tokens.size());
    return n > 0 && IsCommentToken(part.tokens.back()) ? n - 1 : n;
}

bool ParseDecimal(const std::string& text, int& value) {
    // Nine digits stay below INT_MAX, so v needs no overflow check. A sign or blank fails, and
    // value is written only on success.
    if (text.empty() || text.size() > 9) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = v;
    return true;
}

RowOutputs::RowOutputs(const CPanelPart& part) {
    for (int r = 0; r < kSideRows; ++r) rows_[r] = part.Signal('R', r);
}

int RowOutputs::Changed(const CPanelPart& part) const {
    for (int r = 0; r < kSideRows; ++r)
        if (rows_[r] != part.Signal('R', r)) return 1;
    return 0;
}

void ClearRowSignals(CPanelPart& part) {
    part.SetSignal('U', 0, 0);
    for (int r = 0; r < kSideRows; ++r) {
        part.SetSignal('L', r, 0);
        part.SetSignal('R', r, 0);
    }
}

} // namespace q3v::panel
