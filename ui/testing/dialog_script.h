// Dialog scripts: a test registers what to do in a dialog by its template id, and the
// script acts when that dialog opens (set texts, check, select, press), so a modal dialog
// never waits for a person. Steps run in order; a step naming a control the dialog lacks,
// or one of the wrong kind, is a failure naming the dialog and control ids, and the dialog
// is then cancelled so the test goes on.
//
//   testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
//   scripts.For(128).SetText(1001, "main").Check(1002).Press(1);
//   EXPECT_EQ(dlg.DoModal(), ui::kIdOk);
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace q3v::ui {
class Dialog;
}

namespace q3v::ui::testing {

class DialogScript {
public:
    enum class Op { SetText, Check, Select, SelectText, Press };
    struct Step {
        Op op;
        int id;
        std::string text;
        int value = 0;
    };

    // Edit, static, spin or editable combo.
    DialogScript& SetText(int id, std::string utf8);
    // Check box or radio button (0 clear, 1 checked, 2 indeterminate).
    DialogScript& Check(int id, int state = 1);
    // Item `index` of a list, combo, tree (top level) or tab control.
    DialogScript& Select(int id, int index);
    // The item with this text.
    DialogScript& SelectText(int id, std::string utf8);
    // Clicks a button.
    DialogScript& Press(int id);

    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

class DialogScripts {
public:
    using FailureHandler = std::function<void(const std::string& message)>;

    // Installs itself as the dialogs' open hook while it lives. Without a handler a
    // failure is printed on stderr and aborts the program.
    explicit DialogScripts(FailureHandler on_failure = {});
    ~DialogScripts();
    DialogScripts(const DialogScripts&) = delete;
    DialogScripts& operator=(const DialogScripts&) = delete;

    // The script for the next opening of dialog `template_id`; scripts for one id run one
    // per opening, in the order they were registered.
    DialogScript& For(int template_id);
    // How many times a script ran for `template_id`.
    int runs(int template_id) const;

    // Runs the next script for this dialog, if any (the open hook calls it).
    void Act(Dialog& dialog);

private:
    void Fail(Dialog& dialog, const std::string& message);

    FailureHandler on_failure_;
    std::map<int, std::vector<DialogScript>> scripts_;
    std::map<int, size_t> next_;
    std::function<void(Dialog&)> previous_;
};

} // namespace q3v::ui::testing
