// The layer page: how layers are marked and shown.
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

inline constexpr int kSetupLayerPageId = 410;
extern const ui::DialogTemplate kSetupLayerPageTemplate;

class CQuilloSetupLayer : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupLayer();
};

} // namespace q3v::ide
