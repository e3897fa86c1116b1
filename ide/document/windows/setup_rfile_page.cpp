#include "ide/document/windows/setup_rfile_page.h"

namespace q3v::ide {

CQuilloSetUpRFile::CQuilloSetUpRFile() : ui::PropertyPage(kSetupRFilePageTemplate) {}

} // namespace q3v::ide
