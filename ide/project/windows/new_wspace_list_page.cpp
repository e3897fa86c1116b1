#include "ide/project/windows/new_wspace_list_page.h"

#include "ide/project/new_wspace.h"
#include "ide/project/windows/new_wspace_steps.h"

namespace q3v::ide {

CNewWSpaceListPage::CNewWSpaceListPage()
    : ui::PropertyPage(NewWSpaceStepTemplate(wizard::kSummaryStep, 8, {})) {}

} // namespace q3v::ide
