#include "ide/document/windows/setup_file_page.h"

namespace q3v::ide {

CQuilloSetupFile::CQuilloSetupFile() : ui::PropertyPage(kSetupFilePageTemplate) {}

} // namespace q3v::ide
