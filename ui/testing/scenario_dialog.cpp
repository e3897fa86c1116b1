/*
 * Carries out the lines of a scenario's dialog block on a dialog that is already open. The block
 * functions look the dialog up by template and module, then parse and run one line at a time,
 * checking after each that the dialog is still there. A failure returns as a HookError with its
 * line number; only a dialog that is not open yet asks for a retry.
 */
#include "ui/testing/scenario_dialog.h"
#include "ui/testing/scenario_input.h"

#include "ui/core/services.h"

#include <QApplication>
#include <QDialog>
#include <QDir>

#include <charconv>

namespace q3v::ui::testing {

namespace {

// The visible dialog of that template and module (a plug-in's window names its module in
// the property "q3vModule"; the environment's own name none); the modal one in front first.
DialogAccess* OpenDialog(int template_id, const std::string& module = {}) {
    // The modal window goes in first so that it wins over another dialog of the same template;
    // meeting it again among the top-level widgets does no harm.
    std::vector<QWidget*> windows;
    if (QWidget* modal = QApplication::activeModalWidget()) windows.push_back(modal);
    for (QWidget* w : QApplication::topLevelWidgets()) windows.push_back(w);
    for (QWidget* w : windows) {
        if (!w->isVisible() || !qobject_cast<QDialog*>(w)) continue;
        // A window without the property gives an empty string, which equals the default module.
        if (w->property("q3vModule").toString().toStdString() != module) continue;
        auto* access = dynamic_cast<DialogAccess*>(w);
        if (access && access->TemplateId() == template_id) return access;
    }
    return nullptr;
}

// Cuts the next space-separated word off the front of `rest`. From "set 1001 main" it returns
// "set" and leaves "1001 main". The result points into the line's own text, and is empty when
// nothing is left.
std::string_view Word(std::string_view& rest) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const size_t end = rest.find(' ');
    const std::string_view w = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return w;
}

std::optional<int> Number(std::string_view w) {
    int v = 0;
    const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // The whole word must be a number: "12x" stops early at the x and is refused, as is an empty
    // word.
    if (ec != std::errc() || p != w.data() + w.size() || w.empty()) return std::nullopt;
    return v;
}

// A quoted string (\" \\ \n \t) or the text as it stands.
std::optional<std::string> Text(std::string_view rest) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.empty() || rest.front() != '"') return std::string(rest);
    std::string out;
    for (size_t i = 1; i < rest.size(); ++i) {
        const char c = rest[i];
        // The closing quote must end the line; anything after it makes the text invalid.
        if (c == '"') return i + 1 == rest.size() ? std::optional(out) : std::nullopt;
        if (c == '\\' && i + 1 < rest.size()) {
            const char e = rest[++i];
            // Other escaped characters stand for themselves, which covers \" and \\.
            out.push_back(e == 'n' ? '\n' : e == 't' ? '\t' : e);
        } else {
            out.push_back(c);
        }
    }
    // The closing quote never came.
    return std::nullopt;
}

std::optional<HookError> RunLine(DialogAccess& d, const ScenarioLine& line) {
    const auto fail = [&](const std::string& m) {
        return HookError{"dialog " + std::to_string(d.TemplateId()) + ": " + m, line.number};
    };
    std::string_view rest = line.text;
    const std::string_view op = Word(rest);
    const std::string_view id_word = Word(rest);
    const std::optional<int> id = Number(id_word);
    if (!id) return fail("\"" + line.text + "\" needs a control id");
    if (!d.HasItem(*id)) return fail("no control " + std::to_string(*id));
    bool done = false;
    if (op == "set") {
        const auto text = Text(rest);
        if (!text) return fail("bad quoted text");
        // "@W@" stands for the work folder, as in a run step's arguments.
        done = d.SetItemText(*id, WithWorkFolder(*text));
    } else if (op == "check") {
        // "check 1002" means state 1, while "check 1002 x" gives no state and fails below without
        // touching the control.
        const std::string_view w = Word(rest);
        const std::optional<int> state = w.empty() ? std::optional(1) : Number(w);
        done = state && d.SetCheck(*id, *state);
    } else if (op == "select") {
        const std::optional<int> index = Number(Word(rest));
        done = index && d.Select(*id, *index);
    } else if (op == "press") {
        done = d.Press(*id);
    } else {
        return fail("unknown action \"" + std::string(op) + "\"");
    }
    if (!done) return fail("control " + std::to_string(*id) + " cannot take \"" + line.text + "\"");
    return std::nullopt;
}

} // namespace

HookResult RunOpenModuleDialogBlock(const std::string& module, int template_id,
                                    const std::vector<ScenarioLine>& body) {
    const std::string name = (module.empty() ? "" : module + "/") + std::to_string(template_id);
    DialogAccess* d = OpenDialog(template_id, module);
    // Nothing has been done yet, so the step can be repeated. Later errors do not set retry, since
    // that would run the earlier lines twice.
    if (!d) return HookError{"dialog " + name + " is not open", 0, true};
    for (const ScenarioLine& line : body) {
        if (auto e = RunLine(*d, line)) return e;
        // A press may have closed the dialog: the rest of the block has nothing to act on.
        if (!OpenDialog(template_id, module) && &line != &body.back())
            return HookError{"dialog " + name + " closed before this line", (&line + 1)->number};
    }
    return std::nullopt;
}

HookResult RunOpenDialogBlock(int template_id, const std::vector<ScenarioLine>& body) {
    return RunOpenModuleDialogBlock({}, template_id, body);
}

// Fills only the hooks that are still empty, so one the program set earlier stays in place.
void ServeDialogStepsOnOpenDialogs() {
    ScenarioHooks& hooks = GetScenarioHooks();
    if (!hooks.dialog) hooks.dialog = RunOpenDialogBlock;
    if (!hooks.module_dialog) hooks.module_dialog = RunOpenModuleDialogBlock;
}

} // namespace q3v::ui::testing
