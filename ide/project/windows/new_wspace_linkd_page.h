// CNewWSpaceLinkdPage: a step of the new-workspace wizard (dialog 697).
#pragma once

#include "ide/project/windows/new_wspace_file_page.h"

namespace q3v::ide {

class CNewWSpaceLinkdPage : public CNewWSpaceFilePage {
    Q_OBJECT

  public:
    CNewWSpaceLinkdPage();
};

} // namespace q3v::ide
