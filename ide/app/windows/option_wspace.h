// The workspace page of the settings sheet: what opening and closing a workspace does.
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

inline constexpr int kOptionWspacePageId = 691;
extern const ui::DialogTemplate kOptionWspacePageTemplate;

class COptionWspace : public ui::PropertyPage {
    Q_OBJECT

  public:
    COptionWspace();
};

} // namespace q3v::ide
