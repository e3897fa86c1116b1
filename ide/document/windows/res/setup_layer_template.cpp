// The template of the 階層 page.
#include "ide/document/windows/setup_layer_page.h"

namespace q3v::ide {

const ui::DialogTemplate kSetupLayerPageTemplate = {
    .id = kSetupLayerPageId, .caption = "階層", .cx = 262, .cy = 200, .controls = {}};

} // namespace q3v::ide
