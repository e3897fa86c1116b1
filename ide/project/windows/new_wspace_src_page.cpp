#include "ide/project/windows/new_wspace_src_page.h"

#include "ide/project/new_wspace.h"
#include "ide/project/windows/new_wspace_steps.h"

namespace q3v::ide {

CNewWSpaceSrcPage::CNewWSpaceSrcPage()
    : ui::PropertyPage(NewWSpaceStepTemplate(wizard::kSourceStep, 6, {})) {}

} // namespace q3v::ide
