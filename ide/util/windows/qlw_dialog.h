// CQlwDialog: the base of every dialog of the environment. It tells the application which
// dialog has the keyboard (the current-dialog pointer: while one is recorded the
// application does not translate its customised shortcut keys), sends help to the help
// service with the dialog's help context number, and gives resizable dialogs the
// environment's icon (459).
#pragma once

#include "ui/qt/dialog.h"

class CQlwDialog;

namespace q3v::ide::util {

// Where the application keeps its current-dialog pointer. The application object points
// this at its own member when it is built; until then a pointer of this library serves.
void SetCurrentDialogSlot(CQlwDialog** slot);
CQlwDialog* CurrentDialog();

} // namespace q3v::ide::util

class CQlwDialog : public q3v::ui::Dialog {
    Q_OBJECT

public:
    static constexpr int kSizingIcon = 459;

    CQlwDialog(const q3v::ui::DialogTemplate& tmpl, QWidget* parent = nullptr);
    // Lays the template out on given metrics (tests).
    CQlwDialog(const q3v::ui::DialogTemplate& tmpl, QWidget* parent,
               const q3v::ui::FontMetrics& metrics);
    ~CQlwDialog() override;

    // Centres the dialog on its owner unless `keep_position`.
    void CenterDialog(bool keep_position);
    // Modeless dialogs call it from their activation handler: on kWaActive or
    // kWaClickActive records this dialog when none is recorded; on any other state clears
    // the record, whichever dialog it names.
    void SetActiveDialog(int state, QWidget* other = nullptr, bool minimized = false);

protected:
    bool OnInitDialog() override;
    // F1: the help service with the context number, not through ShowHelp.
    bool OnCommandHelp() override;
};
