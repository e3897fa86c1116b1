#include "ide/document/windows/setup_srcfile_page.h"

namespace q3v::ide {

CQuilloSetupSrcfile::CQuilloSetupSrcfile() : ui::PropertyPage(kSetupSrcfilePageTemplate) {}

} // namespace q3v::ide
