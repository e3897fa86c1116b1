// CNewWSpaceSrcPage: a step of the new-workspace wizard (dialog 653).
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

class CNewWSpaceSrcPage : public ui::PropertyPage {
    Q_OBJECT

  public:
    CNewWSpaceSrcPage();
};

} // namespace q3v::ide
