// The output window's side of the document: emptying it between runs.
#include "ide/document/quillo_doc.h"

namespace q3v::ide {

void CQuilloDoc::ClearAllText() {
    CQuilloBuffer& b = *m_buffer;
    LINENODE* first = b.firstLine;
    if (!first) return;
    LINENODE* last = GetLastLine(true);
    std::string text;
    if (last == first && GetLineString(first, 0, text) <= 0) return;
    b.ClearReadOnly(false);
    b.ClearReadOnly(true);
    // Nothing of the old output is worth an undo step.
    SuspendRecording();
    SelectLineRange(first, last, kSelLinesEndMoves);
    DeleteSelection();
    ResumeRecording();
    b.SetReadOnly(false);
    UpdateAllViews();
}

} // namespace q3v::ide
