// CNewWSpacePrjPage (700): the wizard's first step for a new project in the open workspace.
#pragma once

#include "ide/project/windows/new_wspace_info_base.h"

namespace q3v::ide {

class CNewWSpacePrjPage : public CNewWSpaceInfoBase {
    Q_OBJECT

  public:
    CNewWSpacePrjPage();
};

} // namespace q3v::ide
