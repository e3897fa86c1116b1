// Dialog scripts for dialogs made of Qt's own widgets (the folder, font and print dialogs):
// the common dialogs' control ids are mapped to the object names of the widgets that stand
// for them, and the OK and Cancel ids to the dialog's button box.
#pragma once

#include "ui/core/services.h"
#include "ui/qt/export.h"

#include <vector>

class QDialog;
class QWidget;

namespace q3v::ui {

struct NamedControl {
    int id;
    const char* object_name;
};

class Q3V_UI_API NamedDialogAccess : public DialogAccess {
public:
    NamedDialogAccess(QDialog* dialog, int template_id, std::vector<NamedControl> controls);

    // The widget for `id`; for 1 and 2 the OK and Cancel buttons; nullptr when none.
    QWidget* Item(int id) const;
    // Offers the dialog to the installed script once it is open (call from showEvent: each
    // opening is offered).
    void RunScriptOnShow();

    int TemplateId() const override { return template_id_; }
    bool HasItem(int id) const override;
    bool SetItemText(int id, const std::string& text) override;
    std::string GetItemText(int id) const override;
    bool SetCheck(int id, int state) override;
    bool Select(int id, int index) override;
    // OK and Cancel end the dialog as their buttons do (also without a button box).
    bool Press(int id) override;

private:
    QDialog* dialog_;
    int template_id_;
    std::vector<NamedControl> controls_;
};

} // namespace q3v::ui
