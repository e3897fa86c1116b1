// CNewWSpaceRtosPage: a step of the new-workspace wizard (dialog 694).
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

class CNewWSpaceRtosPage : public ui::PropertyPage {
    Q_OBJECT

  public:
    CNewWSpaceRtosPage();
};

} // namespace q3v::ide
