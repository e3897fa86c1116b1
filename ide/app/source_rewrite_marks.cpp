/*
 * Walks the document's level-1 chain to mark its lines modified, then marks the buffer, and renews
 * the title last.
 */
#include "ide/app/source_rewrite_marks.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"

#include <cstdint>

namespace q3v::ide::app {

void MarkSourcesForRewrite(CQuilloDoc& doc) {
    constexpr uint32_t kMaxLineWalk = 0x200000;
    CQuilloBuffer& b = *doc.GetBuffer();
    LINENODE* line = b.firstLine;
    for (uint32_t n = 0; line && n < kMaxLineWalk; ++n, line = line->next) {
        MarkLineModified(line);
        // The break follows the mark, so the first line is marked even with a single source.
        if (doc.singleSource) break;
    }
    b.SetModified();
    doc.UpdateTitle("", 12);
}

} // namespace q3v::ide::app
