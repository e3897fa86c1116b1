#include "ide/project/windows/new_wspace_startup_page.h"

#include "ide/project/new_wspace.h"
#include "ide/project/windows/new_wspace_steps.h"

namespace q3v::ide {

CNewWSpaceStartupFilePage::CNewWSpaceStartupFilePage()
    : CNewWSpaceFilePage(NewWSpaceStepTemplate(wizard::kStartupStep, 3, {})) {}

} // namespace q3v::ide
