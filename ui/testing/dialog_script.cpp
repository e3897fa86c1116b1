#include "ui/testing/dialog_script.h"

#include "ui/qt/control_access.h"
#include "ui/qt/dialog.h"

#include <QCoreApplication>
#include <QPointer>

#include <cstdio>
#include <cstdlib>

namespace q3v::ui::testing {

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

DialogScript& DialogScript::SelectText(int id, std::string utf8) {
    steps_.push_back({Op::SelectText, id, std::move(utf8)});
    return *this;
}

DialogScript& DialogScript::Press(int id) {
    steps_.push_back({Op::Press, id, {}});
    return *this;
}

DialogScripts::DialogScripts(FailureHandler on_failure)
    : on_failure_(std::move(on_failure)),
      previous_(SetDialogOpenHook([this](Dialog& d) { Act(d); })) {}

DialogScripts::~DialogScripts() {
    SetDialogOpenHook(previous_);
}

DialogScript& DialogScripts::For(int template_id) {
    return scripts_[template_id].emplace_back();
}

int DialogScripts::runs(int template_id) const {
    auto it = next_.find(template_id);
    return it == next_.end() ? 0 : static_cast<int>(it->second);
}

void DialogScripts::Fail(Dialog& dialog, const std::string& message) {
    const std::string text = "dialog " + std::to_string(dialog.template_id()) + ": " + message;
    if (on_failure_) on_failure_(text);
    else {
        std::fprintf(stderr, "dialog script: %s\n", text.c_str());
        std::abort();
    }
    dialog.EndDialog(kIdCancel); // so a modal dialog does not wait for a person
}

namespace {

bool Apply(QWidget* w, const DialogScript::Step& s) {
    switch (s.op) {
    case DialogScript::Op::SetText: return SetControlText(w, s.text);
    case DialogScript::Op::Check: return SetControlCheck(w, s.value);
    case DialogScript::Op::Select:
        return s.value >= 0 && s.value < ControlItemCount(w) && SetControlSelection(w, s.value);
    case DialogScript::Op::SelectText: {
        const int i = FindControlItem(w, s.text);
        return i >= 0 && SetControlSelection(w, i);
    }
    case DialogScript::Op::Press: return w->isEnabled() && ClickControl(w);
    }
    return false;
}

const char* OpName(DialogScript::Op op) {
    switch (op) {
    case DialogScript::Op::SetText: return "set text";
    case DialogScript::Op::Check: return "check";
    case DialogScript::Op::Select: return "select";
    case DialogScript::Op::SelectText: return "select text";
    case DialogScript::Op::Press: return "press";
    }
    return "?";
}

} // namespace

void DialogScripts::Act(Dialog& dialog) {
    const int id = dialog.template_id();
    auto it = scripts_.find(id);
    size_t& next = next_[id];
    if (it == scripts_.end() || next >= it->second.size()) {
        if (previous_) previous_(dialog);
        return;
    }
    const DialogScript script = it->second[next++];
    QPointer<Dialog> alive(&dialog);
    for (const DialogScript::Step& s : script.steps()) {
        if (!alive || !alive->isVisible()) return; // an earlier press ended the dialog
        QWidget* w = alive->Item(s.id);
        if (!w) {
            Fail(*alive, "no control " + std::to_string(s.id));
            return;
        }
        if (!Apply(w, s)) {
            Fail(*alive, std::string("cannot ") + OpName(s.op) + " control " +
                             std::to_string(s.id));
            return;
        }
    }
}

} // namespace q3v::ui::testing
