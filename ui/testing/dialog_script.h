// Dialog scripts: a test registers what to do in a dialog by its template id, and the
// script acts when that dialog opens (set texts, check, select, press), so a modal dialog
// never waits for a person. Each registered script runs at one opening, in order. A step
// naming a control the dialog lacks, or one that cannot take the step, fails the test
// with the dialog's and the control's ids, and the dialog is then cancelled so the test
// goes on; so does a dialog that opens with no script, and a script that never ran.
//
//   testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
//   scripts.For(128).SetText(1001, "main").Check(1002).Press(1);
//   EXPECT_EQ(dlg.DoModal(), ui::kIdOk);
#pragma once

#include "ui/core/services.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace q3v::ui::testing {

class DialogScript {
public:
    enum class Op { SetText, Check, Select, Press };
    struct Step {
        Op op;
        int id;
        std::string text;
        int value = 0;
    };

    // Edit, static, spin or combo box.
    DialogScript& SetText(int id, std::string utf8);
    // Check box or radio button (0 clear, 1 checked, 2 indeterminate).
    DialogScript& Check(int id, int state = 1);
    // Item `index` of a list, combo, tree (top level) or tab control.
    DialogScript& Select(int id, int index);
    // Clicks a button.
    DialogScript& Press(int id);

    const std::vector<Step>& steps() const { return steps_; }
    // Runs the steps; false (after reporting through `fail`) at the first that fails.
    bool Run(DialogAccess& dialog, const std::function<void(const std::string&)>& fail) const;

private:
    std::vector<Step> steps_;
};

class DialogScripts {
public:
    using FailureHandler = ScriptedDialogs::FailureHandler;

    // Serves the dialogs' openings while it lives. Without a handler a failure is printed
    // on stderr and aborts the program.
    explicit DialogScripts(FailureHandler on_failure = {});

    // The script for the next opening of dialog `template_id` not yet given one.
    DialogScript& For(int template_id);
    // How many times dialog `template_id` opened.
    int runs(int template_id) const;
    // Lets dialogs open without a script (they then wait for the user or the test).
    void AllowUnscripted(bool allow) { dialogs_.AllowUnscripted(allow); }

private:
    std::deque<DialogScript> scripts_; // stable addresses for the queued closures
    ScriptedDialogs dialogs_;
};

// Collects the failures the scripts report, for tests that expect some (or none).
struct ScriptFailures {
    std::vector<std::string> messages;
    DialogScripts::FailureHandler handler() {
        return [this](const std::string& m) { messages.push_back(m); };
    }
};

} // namespace q3v::ui::testing
