// The source-control page: the version-control client and its options.
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

inline constexpr int kVssConfigPageId = 482;
extern const ui::DialogTemplate kVssConfigPageTemplate;

class CVssConfigDlg : public ui::PropertyPage {
    Q_OBJECT

  public:
    CVssConfigDlg();
};

} // namespace q3v::ide
