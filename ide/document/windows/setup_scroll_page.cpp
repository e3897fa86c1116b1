#include "ide/document/windows/setup_scroll_page.h"

namespace q3v::ide {

CQuilloSetupScroll::CQuilloSetupScroll() : ui::PropertyPage(kSetupScrollPageTemplate) {}

} // namespace q3v::ide
