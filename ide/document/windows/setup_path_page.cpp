#include "ide/document/windows/setup_path_page.h"

namespace q3v::ide {

CQuilloSetupPath::CQuilloSetupPath() : ui::PropertyPage(kSetupPathPageTemplate) {}

} // namespace q3v::ide
