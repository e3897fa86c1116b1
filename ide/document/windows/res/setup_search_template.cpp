// The template of the 検索 / 置換 page.
#include "ide/document/windows/setup_search_page.h"

namespace q3v::ide {

const ui::DialogTemplate kSetupSearchPageTemplate = {
    .id = kSetupSearchPageId, .caption = "検索 / 置換", .cx = 262, .cy = 200, .controls = {}};

} // namespace q3v::ide
