// Helpers the display, IC, motor, pulse, timer, UART and WEB families share: caption forms
// from the string table, port lists of the own table, strict numbers of the settings.
#pragma once

#include "panel/model/app_services.h"
#include "panel/model/panel_part.h"

#include <climits>
#include <cstdint>
#include <string>

namespace q3v::panel {

// A required-token count no list reaches: settings that do not fit their field make the
// part incomplete as missing ones do.
inline constexpr int kUnmetRequirement = INT_MAX;

// The string `id` (a "KEY=%s" form) filled with `value`, without the blanks of CaptionItem.
std::string CaptionForm(int id, const std::string& value);
// The common opening of a property dialog: the own table's use flags from the target, the
// current ports split from `port_text`, the title, a copy of the list, the comment as name.
DialogRequest OpenDialogRequest(int dialog, CPanelPart& part, const std::string& port_text);
// Runs the request through the installed runner: 1 on OK, else 0 (also without a runner).
int RunDialogRequest(DialogRequest& request);
// "PORT=%s" with the own table's name of `port` and two blanks; empty when the own table
// does not hold the port.
std::string PortCaption(const CPanelPart& part, const std::string& port);
// Every own port id joined by ",".
std::string JoinOwnPorts(const CPanelPart& part);
// Releases every own port, then counts one use of each again.
void UseEveryOwnPort(CPanelPart& part);
// Releases every own port, then counts one use of the first.
void UseFirstOwnPort(CPanelPart& part);
// The token at `index`, empty beyond the list.
const std::string& TokenAt(const CPanelPart& part, int index);
// The token count without a last comment token.
int CountWithoutComment(const CPanelPart& part);
bool IsCommentToken(const std::string& token);
// A whole decimal number of up to 9 digits; false for anything else (also empty text).
bool ParseDecimal(const std::string& text, int& value);

// The row outputs R0 to R15 of a part before a call, to tell whether the call changed any.
class RowOutputs {
public:
    explicit RowOutputs(const CPanelPart& part);
    // 1 when any row output of `part` differs from the remembered ones, else 0.
    int Changed(const CPanelPart& part) const;

private:
    uint8_t rows_[kSideRows];
};

// The start or stop of a run: U, L0 to L15 and R0 to R15 become 0.
void ClearRowSignals(CPanelPart& part);

} // namespace q3v::panel
