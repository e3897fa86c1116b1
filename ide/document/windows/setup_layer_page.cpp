#include "ide/document/windows/setup_layer_page.h"

namespace q3v::ide {

CQuilloSetupLayer::CQuilloSetupLayer() : ui::PropertyPage(kSetupLayerPageTemplate) {}

} // namespace q3v::ide
