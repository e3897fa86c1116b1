/*
 * Turns the words of scenario steps into message boxes and message dialogs.
 * InstallMessageScenarioHooks stores two callbacks in the shared hooks object; the dialog one
 * builds a CMessageDlg, has FillMessageDlg parse the words into its fields, and shows it only if
 * that succeeds. An empty HookResult means success, a filled one carries the error text.
 */
#include "ide/app/windows/message_scenario_hooks.h"

#include "ide/app/message_box.h"
#include "ide/app/windows/message_dlg.h"

#include <charconv>

namespace q3v::ide::app {

namespace {

using ui::testing::HookError;
using ui::testing::HookResult;

// The whole text must be a number: "12" passes, while "12x", "" and an out-of-range value fail.
// After "12x" value already holds 12, so use it only on true.
bool ParseInt(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Lines of the step's text end in LF; the dialog's in CR LF.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // An LF that already follows a CR is left alone, so "a\nb" becomes "a\r\nb" and "a\r\nb"
        // does not gain a second CR.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

// Splits at "|" and drops empty names: "a||b" gives "a" and "b", and an empty list gives none.
std::vector<std::string> SplitFiles(std::string_view list) {
    std::vector<std::string> files;
    size_t start = 0;
    while (start <= list.size()) {
        // With no further bar, find returns npos and min turns it into the list's length; start
        // then passes the end and the loop stops.
        const size_t bar = std::min(list.find('|', start), list.size());
        if (bar > start) files.emplace_back(list.substr(start, bar - start));
        start = bar + 1;
    }
    return files;
}

} // namespace

HookResult FillMessageDlg(CMessageDlg& dlg, const std::string& kind,
                          const std::vector<std::string>& args) {
    if (!ParseInt(kind, dlg.m_nKind)) return HookError{"message-dialog: bad kind '" + kind + "'"};
    bool have_text = false;
    for (const std::string& a : args) {
        const std::string_view word = a;
        if (word == "check" || word == "check=0" || word == "check=1") {
            dlg.m_bShowCheckBox = true;
            dlg.m_nCheckState = word == "check=1" ? 1 : 0;
        } else if (word.starts_with("files=")) {
            dlg.m_bShowFileList = true;
            dlg.m_astrFiles = SplitFiles(word.substr(6));
        } else if (word.starts_with("repeat=")) {
            if (!ParseInt(word.substr(7), dlg.m_nRepeatCommand))
                return HookError{"message-dialog: bad command id in '" + a + "'"};
        } else if (!have_text) {
            dlg.m_strText = WithCrLf(a);
            have_text = true;
        } else {
            return HookError{"message-dialog: unknown option '" + a + "'"};
        }
    }
    return std::nullopt;
}

void InstallMessageScenarioHooks() {
    ui::testing::ScenarioHooks& hooks = ui::testing::GetScenarioHooks();
    hooks.message = [](int id, const std::vector<std::string>& args) -> HookResult {
        ShowMessageBoxWith(id, args);
        return std::nullopt;
    };
    hooks.message_dialog = [](const std::string& kind,
                              const std::vector<std::string>& args) -> HookResult {
        // The dialog lives for this call only, and the answer DoModal returns is not passed on.
        CMessageDlg dlg(ui::testing::ScenarioMainWindow());
        if (HookResult error = FillMessageDlg(dlg, kind, args)) return error;
        dlg.DoModal();
        return std::nullopt;
    };
}

} // namespace q3v::ide::app
