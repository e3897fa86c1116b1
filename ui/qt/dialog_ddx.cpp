// The data exchange helpers of ui::Dialog.
#include "ui/qt/control_access.h"
#include "ui/qt/dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>
#include <QString>

namespace q3v::ui {

void DdxText(DataExchange& dx, int id, std::string& value) {
    QWidget* w = dx.dialog().Item(id);
    if (!w) return;
    if (dx.save()) value = ControlText(w);
    else SetControlText(w, value);
}

void DdxText(DataExchange& dx, int id, int& value) {
    QWidget* w = dx.dialog().Item(id);
    if (!w) return;
    if (!dx.save()) {
        SetControlText(w, std::to_string(value));
        return;
    }
    bool ok = false;
    const int v = QString::fromStdString(ControlText(w)).trimmed().toInt(&ok);
    if (ok) value = v;
    else dx.Fail(id);
}

void DdxCheck(DataExchange& dx, int id, int& value) {
    QWidget* w = dx.dialog().Item(id);
    if (!w) return;
    if (dx.save()) value = std::max(0, ControlCheck(w));
    else SetControlCheck(w, value);
}

void DdxRadio(DataExchange& dx, int id, int& value) {
    auto* first = dx.dialog().ItemAs<QRadioButton>(id);
    if (!first) return;
    QList<QAbstractButton*> buttons;
    if (QButtonGroup* group = first->group()) buttons = group->buttons();
    else buttons = {first};
    if (dx.save()) {
        value = -1;
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked()) value = i;
        return;
    }
    for (int i = 0; i < buttons.size(); ++i)
        if (i != value) SetControlCheck(buttons[i], 0);
    if (value >= 0 && value < buttons.size()) SetControlCheck(buttons[value], 1);
}

void DdxCbIndex(DataExchange& dx, int id, int& value) {
    QWidget* w = dx.dialog().Item(id);
    if (!w) return;
    if (dx.save()) value = ControlSelection(w);
    else SetControlSelection(w, value);
}

void DdxLbIndex(DataExchange& dx, int id, int& value) {
    DdxCbIndex(dx, id, value);
}

void DdxCbString(DataExchange& dx, int id, std::string& value) {
    auto* c = dx.dialog().ItemAs<QComboBox>(id);
    if (!c) return;
    if (dx.save()) {
        value = c->currentText().toStdString();
        return;
    }
    const int found = FindControlItem(c, value);
    if (c->isEditable()) {
        if (found >= 0) SetControlSelection(c, found);
        SetControlText(c, value);
    } else
        SetControlSelection(c, found);
}

} // namespace q3v::ui
