#include "ide/project/windows/new_wspace_rtos_page.h"

#include "ide/project/new_wspace.h"
#include "ide/project/windows/new_wspace_steps.h"

namespace q3v::ide {

CNewWSpaceRtosPage::CNewWSpaceRtosPage()
    : ui::PropertyPage(NewWSpaceStepTemplate(wizard::kRtosStep, 2, {})) {}

} // namespace q3v::ide
