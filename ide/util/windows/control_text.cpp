#include "ide/util/windows/control_text.h"

#include "ui/qt/control_access.h"

#include <QWidget>

namespace q3v::ide::util {

QWidget* FindControl(const QWidget* owner, int id) {
    if (!owner) return nullptr;
    return owner->findChild<QWidget*>(QStringLiteral("id%1").arg(id));
}

bool SetControlText(const QWidget* owner, int id, const QString& text) {
    QWidget* w = FindControl(owner, id);
    return w && q3v::ui::SetControlText(w, text.toStdString());
}

QString ControlText(const QWidget* owner, int id) {
    const QWidget* w = FindControl(owner, id);
    return w ? QString::fromStdString(q3v::ui::ControlText(w)) : QString();
}

int GetCheckedRadioButton(const QWidget* owner, int first, int last) {
    for (int id = first; id <= last; ++id) {
        if (q3v::ui::ControlCheck(FindControl(owner, id)) == 1) return id;
    }
    return 0;
}

} // namespace q3v::ide::util
