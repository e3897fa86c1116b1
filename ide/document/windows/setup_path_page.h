// The folder page: the environment's folders.
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

inline constexpr int kSetupPathPageId = 108;
extern const ui::DialogTemplate kSetupPathPageTemplate;

class CQuilloSetupPath : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupPath();
};

} // namespace q3v::ide
