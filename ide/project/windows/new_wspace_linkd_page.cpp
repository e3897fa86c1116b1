#include "ide/project/windows/new_wspace_linkd_page.h"

#include "ide/project/new_wspace.h"
#include "ide/project/windows/new_wspace_steps.h"

namespace q3v::ide {

CNewWSpaceLinkdPage::CNewWSpaceLinkdPage()
    : CNewWSpaceFilePage(NewWSpaceStepTemplate(wizard::kLinkStep, 5, {})) {}

} // namespace q3v::ide
