// The view page: the editor's marks and colours.
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

inline constexpr int kSetupViewPageId = 110;
extern const ui::DialogTemplate kSetupViewPageTemplate;

class CQuilloSetupView : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupView();
};

} // namespace q3v::ide
