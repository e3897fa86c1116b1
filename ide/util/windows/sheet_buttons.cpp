/*
 * Turns a property sheet's buttons into OK, Cancel and Help by marking Apply as a wizard button,
 * relabelling Cancel and inserting a new Help button after it.
 */
#include "ide/util/windows/sheet_buttons.h"

#include "ui/qt/property_sheet.h"

#include <QBoxLayout>
#include <QPushButton>

namespace q3v::ide::util {

void ArrangeOkCancelHelp(ui::PropertySheet& sheet, std::function<void()> help) {
    // The sheet shows only the buttons of its own mode: Apply counts as a wizard's.
    if (QPushButton* apply = sheet.Button(ui::kIdApplyNow)) apply->setProperty("q3vWizard", true);
    QPushButton* cancel = sheet.Button(ui::kIdCancel);
    // Without a Cancel button no Help is added, though Apply has already been marked.
    if (!cancel) return;
    cancel->setText(QString::fromUtf8("ｷｬﾝｾﾙ"));
    auto* row = qobject_cast<QBoxLayout*>(cancel->parentWidget()->layout()->itemAt(2)->layout());
    auto* button = new QPushButton(QString::fromUtf8("ﾍﾙﾌﾟ"), &sheet);
    button->setObjectName(QStringLiteral("id%1").arg(ui::kIdHelp));
    // Otherwise Enter could press Help while it has the focus.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, &sheet, [help = std::move(help)] {
        if (help) help();
    });
    if (row) row->insertWidget(row->indexOf(cancel) + 1, button);
}

} // namespace q3v::ide::util
