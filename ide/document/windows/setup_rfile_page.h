// The history page: the recent-file and recent-workspace lists, their order and fixing.
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

inline constexpr int kSetupRFilePageId = 726;
extern const ui::DialogTemplate kSetupRFilePageTemplate;

class CQuilloSetUpRFile : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetUpRFile();
};

} // namespace q3v::ide
