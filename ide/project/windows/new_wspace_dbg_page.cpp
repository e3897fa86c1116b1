#include "ide/project/windows/new_wspace_dbg_page.h"

#include "ide/project/new_wspace.h"
#include "ide/project/windows/new_wspace_steps.h"

namespace q3v::ide {

CNewWSpaceDbgPage::CNewWSpaceDbgPage()
    : ui::PropertyPage(NewWSpaceStepTemplate(wizard::kDebuggerStep, 7, {})) {}

} // namespace q3v::ide
