#include "ide/macro/windows/user_custom_sheet.h"

#include "ide/macro/messages.h"
#include "ui/core/services.h"

#include <QBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace q3v::ide::macro {

CUserCustomSheet::CUserCustomSheet(CustomSheetHost& host, int& remembered, QWidget* parent)
    : ui::PropertySheet(kCustomSheetId, "ｶｽﾀﾏｲｽﾞ", parent), keyword_(host), rbutton_(host),
      toolbar_(host), menu_(host), keyboard_(host), remembered_(remembered) {
    RegisterStrings();
    AddPage(&keyboard_);
    AddPage(&menu_);
    AddPage(&toolbar_);
    AddPage(&rbutton_);
    AddPage(&keyword_);
    ArrangeButtons();
}

CUserCustomSheet::~CUserCustomSheet() = default;

void CUserCustomSheet::ArrangeButtons() {
    // The sheet shows the buttons of its mode only: Apply counts as a wizard's.
    if (QPushButton* apply = Button(ui::kIdApplyNow))
        apply->setProperty("q3vWizard", true);
    QPushButton* cancel = Button(ui::kIdCancel);
    if (!cancel)
        return;
    cancel->setText(QString::fromUtf8("ｷｬﾝｾﾙ"));
    // Help goes to the right of Cancel, in the sheet's own button row.
    auto* row = qobject_cast<QBoxLayout*>(cancel->parentWidget()->layout()->itemAt(2)->layout());
    auto* help = new QPushButton(QString::fromUtf8("ﾍﾙﾌﾟ"), this);
    help->setObjectName(QStringLiteral("id%1").arg(ui::kIdHelp));
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this, [] { ui::ShowHelp(kCustomSheetHelp); });
    if (row)
        row->insertWidget(row->indexOf(cancel) + 1, help);
}

int CUserCustomSheet::DoModal() {
    SetStartPage(std::clamp(remembered_, 0, GetPageCount() - 1));
    const int result = ui::PropertySheet::DoModal();
    remembered_ = std::max(0, GetActiveIndex());
    return result;
}

} // namespace q3v::ide::macro
