// The window page: how editor windows open and are titled.
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

inline constexpr int kSetupWindowPageId = 107;
extern const ui::DialogTemplate kSetupWindowPageTemplate;

class CQuilloSetupWindow : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupWindow();
};

} // namespace q3v::ide
