// CNewWSpaceFilePage: the base of the wizard's start-up file and link-directive steps.
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

class CNewWSpaceFilePage : public ui::PropertyPage {
    Q_OBJECT

  public:
    explicit CNewWSpaceFilePage(const ui::DialogTemplate& tmpl);
};

} // namespace q3v::ide
