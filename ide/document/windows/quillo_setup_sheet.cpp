#include "ide/document/windows/quillo_setup_sheet.h"

#include "ui/core/services.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace q3v::ide {

CQuilloSetupSheet::CQuilloSetupSheet(ui::PropertyPage& workspace, ui::PropertyPage& exEditor,
                                     bool sourceControl, int& lastPage, QWidget* parent)
    : ui::PropertySheet(kQuilloSetupSheetId, "環境設定", parent), lastPage_(lastPage) {
    for (ui::PropertyPage* page :
         {&workspace, &exEditor, static_cast<ui::PropertyPage*>(&file),
          static_cast<ui::PropertyPage*>(&history), static_cast<ui::PropertyPage*>(&srcfile),
          static_cast<ui::PropertyPage*>(&window), static_cast<ui::PropertyPage*>(&path),
          static_cast<ui::PropertyPage*>(&edit), static_cast<ui::PropertyPage*>(&view),
          static_cast<ui::PropertyPage*>(&layer), static_cast<ui::PropertyPage*>(&scroll),
          static_cast<ui::PropertyPage*>(&search)})
        AddPage(page);
    if (sourceControl) AddPage(&vss);
    // The search page follows the edit page's beep setting.
    search.SetBeepSetting(&edit.Beep);
    ArrangeButtons();
    SetStartPage(std::clamp(lastPage_, 0, GetPageCount() - 1));
}

CQuilloSetupSheet::~CQuilloSetupSheet() = default;

void CQuilloSetupSheet::ArrangeButtons() {
    // Apply goes; the sheet shows only the buttons of its own mode.
    if (QPushButton* apply = Button(ui::kIdApplyNow)) apply->setProperty("q3vWizard", true);
    QPushButton* cancel = Button(ui::kIdCancel);
    if (!cancel) return;
    cancel->setText(QString::fromUtf8("ｷｬﾝｾﾙ"));
    auto* row = qobject_cast<QBoxLayout*>(cancel->parentWidget()->layout()->itemAt(2)->layout());
    auto* help = new QPushButton(QString::fromUtf8("ﾍﾙﾌﾟ"), this);
    help->setObjectName(QStringLiteral("id%1").arg(ui::kIdHelp));
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelp(); });
    if (row) row->insertWidget(row->indexOf(cancel) + 1, help);
}

bool CQuilloSetupSheet::ShowHelp() {
    ui::ShowHelp(kQuilloSetupSheetHelp);
    return true;
}

void CQuilloSetupSheet::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowHelp();
        return;
    }
    ui::PropertySheet::keyPressEvent(event);
}

void CQuilloSetupSheet::done(int result) {
    lastPage_ = std::max(0, GetActiveIndex());
    ui::PropertySheet::done(result);
}

} // namespace q3v::ide
