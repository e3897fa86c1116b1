// CNewWSpaceStartupFilePage: a step of the new-workspace wizard (dialog 695).
#pragma once

#include "ide/project/windows/new_wspace_file_page.h"

namespace q3v::ide {

class CNewWSpaceStartupFilePage : public CNewWSpaceFilePage {
    Q_OBJECT

  public:
    CNewWSpaceStartupFilePage();
};

} // namespace q3v::ide
