// The source-file page: the generated sources of layered documents.
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

inline constexpr int kSetupSrcfilePageId = 443;
extern const ui::DialogTemplate kSetupSrcfilePageTemplate;

class CQuilloSetupSrcfile : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupSrcfile();
};

} // namespace q3v::ide
