// The search page: how searching and replacing behave.
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

inline constexpr int kSetupSearchPageId = 412;
extern const ui::DialogTemplate kSetupSearchPageTemplate;

class CQuilloSetupSearch : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupSearch();
};

} // namespace q3v::ide
