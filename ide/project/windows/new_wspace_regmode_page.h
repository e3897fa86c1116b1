// CNewWSpaceRegModePage: a step of the new-workspace wizard (dialog 696).
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

class CNewWSpaceRegModePage : public ui::PropertyPage {
    Q_OBJECT

  public:
    CNewWSpaceRegModePage();
};

} // namespace q3v::ide
