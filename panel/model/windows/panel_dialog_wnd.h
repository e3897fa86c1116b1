// A property dialog's window: built from its template, it shows its model's controls and
// hands every change (the user's or a script's) to the model, then shows the model again.
#pragma once

#include "panel/model/dialog_model.h"
#include "ui/qt/dialog.h"

namespace q3v::panel {

class CPanelDialogWnd : public ui::Dialog {
public:
    CPanelDialogWnd(const ui::DialogTemplate& tmpl, CPropertyDialogModel& model, QWidget* parent = nullptr);

    bool SetItemText(int id, const std::string& utf8) override;
    bool SetCheck(int id, int state) override;
    bool Select(int id, int index) override;
    bool Press(int id) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The model's state into the widgets (their signals blocked).
    void Sync();
    void Wire();
    CPropertyDialogModel& model_;
    bool syncing_ = false;
    int focused_ = 0;
};

// Runs the parts' property dialogs as windows: dialog id → model and template, modal run,
// the result copied back on OK.
class CPanelDialogRunner : public PropertyDialogRunner {
public:
    explicit CPanelDialogRunner(QWidget* parent = nullptr) : parent_(parent) {}
    int Run(const std::string& dialog, const std::string& title, std::vector<std::string>& tokens) override;
    int RunDialog(DialogRequest& request) override;

private:
    QWidget* parent_;
};

} // namespace q3v::panel
