// The edit page: tabs, indentation, the beep and smart lookup.
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

inline constexpr int kSetupEditPageId = 109;
extern const ui::DialogTemplate kSetupEditPageTemplate;

class CQuilloSetupEdit : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupEdit();

    // The environment's beeps (the search page follows it).
    int Beep = 1;
};

} // namespace q3v::ide
