#include "ide/document/windows/setup_view_page.h"

namespace q3v::ide {

CQuilloSetupView::CQuilloSetupView() : ui::PropertyPage(kSetupViewPageTemplate) {}

} // namespace q3v::ide
