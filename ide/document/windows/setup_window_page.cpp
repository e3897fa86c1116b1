#include "ide/document/windows/setup_window_page.h"

namespace q3v::ide {

CQuilloSetupWindow::CQuilloSetupWindow() : ui::PropertyPage(kSetupWindowPageTemplate) {}

} // namespace q3v::ide
