/*
 * One table ties each check box to its member and its store name, and DoDataExchange leaves the
 * copying to ExchangePageFields. A new switch needs a row in the table as well as a control and a
 * member.
 */
#include "ide/app/windows/option_wspace.h"

#include "ide/document/windows/setup_page_support.h"

namespace q3v::ide {

namespace {

using Page = COptionWspace;

const ui::Field<Page> kFields[] = {
    ui::CheckField(kIdcOpenLastWorkSpace, &Page::m_bOpenLastWorkSpace, "OpenLastWorkSpace"),
    ui::CheckField(kIdcCheckIncFileExist, &Page::m_bCheckIncFileExist, "CheckIncFileExist"),
    ui::CheckField(kIdcRestoreEachWorkspace, &Page::m_bRestoreEachWorkspace,
                   "RestoreEachWorkspace"),
};

} // namespace

std::span<const ui::Field<COptionWspace>> COptionWspace::Fields() {
    return kFields;
}

COptionWspace::COptionWspace() : ui::PropertyPage(kOptionWspacePageTemplate) {}

void COptionWspace::DoDataExchange(ui::DataExchange& dx) {
    ExchangePageFields(dx, *this);
}

} // namespace q3v::ide
