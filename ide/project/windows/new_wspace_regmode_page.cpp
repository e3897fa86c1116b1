#include "ide/project/windows/new_wspace_regmode_page.h"

#include "ide/project/new_wspace.h"
#include "ide/project/windows/new_wspace_steps.h"

namespace q3v::ide {

CNewWSpaceRegModePage::CNewWSpaceRegModePage()
    : ui::PropertyPage(NewWSpaceStepTemplate(wizard::kRegModeStep, 4, {})) {}

} // namespace q3v::ide
