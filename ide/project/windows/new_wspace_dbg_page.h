// CNewWSpaceDbgPage: a step of the new-workspace wizard (dialog 698).
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

class CNewWSpaceDbgPage : public ui::PropertyPage {
    Q_OBJECT

  public:
    CNewWSpaceDbgPage();
};

} // namespace q3v::ide
