/*
 * Walks the document from its first line, entering closed layers too, and converts each line's
 * text from code page 932.
 */
#include "ide/editor/outline_text.h"

#include "ide/editor/line_functions.h"
#include "platform/codepage.h"

namespace q3v::ide {

std::string OutlineText(CQuilloDocCore& doc) {
    std::string out;
    int n = 0;
    for (LINENODE* l = doc.GetBuffer()->firstLine; l && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
        if (!out.empty()) out += '\n';
        out.append(size_t(2 * (l->level - 1)), ' ');
        if (IsOpenTitle(l)) out += '+';
        else if (IsClosedTitle(l)) out += '-';
        std::string text;
        // Text that cannot be converted goes out as its raw bytes instead of being dropped.
        if (doc.GetLineString(l, 0, text) >= 0)
            out += platform::cp932_to_utf8(text).value_or(text);
    }
    return out;
}

} // namespace q3v::ide
