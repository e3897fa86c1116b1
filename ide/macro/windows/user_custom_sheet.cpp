/*
 * Joins the five customisation pages into one sheet and carries the front page's index from one
 * run to the next.
 */
#include "ide/macro/windows/user_custom_sheet.h"

#include "ide/macro/messages.h"
#include "ide/util/windows/sheet_buttons.h"
#include "ui/core/services.h"

#include <algorithm>

namespace q3v::ide::macro {

CUserCustomSheet::CUserCustomSheet(CustomSheetHost& host, int& remembered, QWidget* parent)
    : ui::PropertySheet(kCustomSheetId, "ｶｽﾀﾏｲｽﾞ", parent), keyword_(host), rbutton_(host),
      toolbar_(host), menu_(host), keyboard_(host), remembered_(remembered) {
    RegisterStrings();
    // The order of these calls sets the tab indices, 0 to 4.
    AddPage(&keyboard_);
    AddPage(&menu_);
    AddPage(&toolbar_);
    AddPage(&rbutton_);
    AddPage(&keyword_);
    util::ArrangeOkCancelHelp(*this, [] { ui::ShowHelp(kCustomSheetHelp); });
}

CUserCustomSheet::~CUserCustomSheet() = default;

int CUserCustomSheet::DoModal() {
    // With five pages, a remembered 7 opens page 4 and -1 opens page 0. The index is saved after
    // Cancel too.
    SetStartPage(std::clamp(remembered_, 0, GetPageCount() - 1));
    const int result = ui::PropertySheet::DoModal();
    remembered_ = std::max(0, GetActiveIndex());
    return result;
}

} // namespace q3v::ide::macro
