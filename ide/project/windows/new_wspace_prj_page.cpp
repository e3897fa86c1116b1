#include "ide/project/windows/new_wspace_prj_page.h"

#include "ide/project/messages.h"
#include "ide/project/windows/new_wspace_steps.h"

namespace q3v::ide {

CNewWSpacePrjPage::CNewWSpacePrjPage()
    : CNewWSpaceInfoBase(NewWSpaceStepTemplate(wizard::kProjectStep, 1, {}, true), msg::kF0300,
                         msg::kF0301) {}

} // namespace q3v::ide
