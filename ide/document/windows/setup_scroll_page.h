// The scroll page: scrolling and the mouse wheel.
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

inline constexpr int kSetupScrollPageId = 411;
extern const ui::DialogTemplate kSetupScrollPageTemplate;

class CQuilloSetupScroll : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupScroll();
};

} // namespace q3v::ide
