// Reading a document's own file again in place.
#include "ide/document/quillo_doc.h"

namespace q3v::ide {

bool CQuilloDoc::ReloadFromDisk(ProgressBar*) { return false; }

} // namespace q3v::ide
