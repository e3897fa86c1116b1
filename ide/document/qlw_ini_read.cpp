// The INI-style layered documents of earlier versions.
#include "ide/document/quillo_doc.h"

namespace q3v::ide {

bool CQuilloDoc::ReadIniDocument(const std::string&, ProgressBar*, bool, int) { return false; }
bool CQuilloDoc::ReadIniDocumentMode2(const std::string&, ProgressBar*) { return false; }
int CQuilloDoc::GetIniMemberCount(const std::string&) { return 0; }

} // namespace q3v::ide
