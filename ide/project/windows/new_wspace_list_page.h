// CNewWSpaceListPage: a step of the new-workspace wizard (dialog 699).
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

class CNewWSpaceListPage : public ui::PropertyPage {
    Q_OBJECT

  public:
    CNewWSpaceListPage();
};

} // namespace q3v::ide
