// Inserting a file at the caret line in each of its forms.
#include "ide/document/quillo_doc.h"

namespace q3v::ide {

bool CQuilloDoc::InsertFile(const std::string&, bool, ProgressBar*) { return false; }
bool CQuilloDoc::InsertTextFile(const std::string&, ProgressBar*, bool) { return false; }
bool CQuilloDoc::InsertNativeFile(const std::string&, const std::string&, ProgressBar*, bool) {
    return false;
}
bool CQuilloDoc::InsertIniDocument(const std::string&, const std::string&, ProgressBar*, bool) {
    return false;
}
bool CQuilloDoc::InsertMultiFileDocument(const std::string&, ProgressBar*, bool) { return false; }

} // namespace q3v::ide
