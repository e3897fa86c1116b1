#include "ide/app/windows/option_wspace.h"

namespace q3v::ide {

COptionWspace::COptionWspace() : ui::PropertyPage(kOptionWspacePageTemplate) {}

void COptionWspace::DoDataExchange(ui::DataExchange& dx) {
    ui::DdxCheck(dx, kIdcOpenLastWorkSpace, m_bOpenLastWorkSpace);
    ui::DdxCheck(dx, kIdcCheckIncFileExist, m_bCheckIncFileExist);
    ui::DdxCheck(dx, kIdcRestoreEachWorkspace, m_bRestoreEachWorkspace);
}

} // namespace q3v::ide
