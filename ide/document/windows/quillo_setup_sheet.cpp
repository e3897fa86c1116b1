#include "ide/document/windows/quillo_setup_sheet.h"

#include "ide/util/windows/sheet_buttons.h"
#include "ui/core/services.h"

#include <QKeyEvent>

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
    // F1 anywhere in the sheet asks for the sheet's help.
    for (int i = 0; i < GetPageCount(); ++i)
        if (GetPage(i)->help_context() == 0) GetPage(i)->set_help_context(kQuilloSetupSheetHelp);
    // The search page follows the edit page's beep setting.
    search.SetBeepSetting(&edit.Beep);
    util::ArrangeOkCancelHelp(*this, [this] { ShowHelp(); });
    SetStartPage(std::clamp(lastPage_, 0, GetPageCount() - 1));
}

CQuilloSetupSheet::~CQuilloSetupSheet() = default;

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
