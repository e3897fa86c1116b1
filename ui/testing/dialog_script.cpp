/*
 * Records dialog steps and plays them back when the dialog opens. The chained calls only append to
 * a list; For queues a closure for one opening, and that closure hands the list to Run. Run stops
 * at the first step that fails, and the closure then cancels the dialog.
 */
#include "ui/testing/dialog_script.h"

#include <algorithm>

namespace q3v::ui::testing {

namespace {

constexpr int kCancel = 2;

// Phrases that fit between "cannot" and "control", as in "cannot select in control 1002".
const char* OpName(DialogScript::Op op) {
    switch (op) {
    case DialogScript::Op::SetText: return "set the text of";
    case DialogScript::Op::Check: return "check";
    case DialogScript::Op::Select: return "select in";
    case DialogScript::Op::Press: return "press";
    }
    return "?";
}

} // namespace

DialogScript& DialogScript::SetText(int id, std::string utf8) {
    steps_.push_back({Op::SetText, id, std::move(utf8)});
    return *this;
}

DialogScript& DialogScript::Check(int id, int state) {
    steps_.push_back({Op::Check, id, {}, state});
    return *this;
}

DialogScript& DialogScript::Select(int id, int index) {
    steps_.push_back({Op::Select, id, {}, index});
    return *this;
}

DialogScript& DialogScript::Press(int id) {
    steps_.push_back({Op::Press, id, {}});
    return *this;
}

bool DialogScript::Run(DialogAccess& dialog,
                       const std::function<void(const std::string&)>& fail) const {
    const std::string where = "dialog " + std::to_string(dialog.TemplateId()) + ": ";
    for (const Step& s : steps_) {
        // Checked before acting, so a missing control is reported differently from one that
        // refuses the step.
        if (!dialog.HasItem(s.id)) {
            fail(where + "no control " + std::to_string(s.id));
            return false;
        }
        bool done = false;
        switch (s.op) {
        case Op::SetText: done = dialog.SetItemText(s.id, s.text); break;
        case Op::Check: done = dialog.SetCheck(s.id, s.value); break;
        case Op::Select: done = dialog.Select(s.id, s.value); break;
        case Op::Press: done = dialog.Press(s.id); break;
        }
        if (!done) {
            fail(where + "cannot " + OpName(s.op) + " control " + std::to_string(s.id));
            return false;
        }
    }
    return true;
}

DialogScripts::DialogScripts(FailureHandler on_failure) : dialogs_(std::move(on_failure)) {}

DialogScript& DialogScripts::For(int template_id) {
    DialogScript* script = &scripts_.emplace_back();
    // The script is still empty here: the caller adds steps through the returned reference, and
    // the closure reads them when the dialog opens. It captures `this`, so the object must stay at
    // its address.
    dialogs_.Expect(template_id, [this, script](DialogAccess& dialog) {
        const bool ok =
            script->Run(dialog, [this](const std::string& m) { dialogs_.Fail(m); });
        if (!ok) dialog.Press(kCancel); // the dialog must not wait for a person
        return ok;
    });
    return *script;
}

// Counts recorded openings, not registered scripts.
int DialogScripts::runs(int template_id) const {
    const std::vector<int>& opened = dialogs_.opened();
    return static_cast<int>(std::count(opened.begin(), opened.end(), template_id));
}

} // namespace q3v::ui::testing
