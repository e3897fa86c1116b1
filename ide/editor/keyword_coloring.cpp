/*
 * Creates the process's keyword list and its colouring on first use.
 */
#include "ide/editor/keyword_coloring.h"

#include "ide/editor/comment_marks.h"

namespace q3v::ide {

CKeywordLists& AppKeywordLists() {
    static CKeywordLists lists;
    return lists;
}

std::string KeywordRowColoring::BlankStringLiterals(std::string_view text) {
    // The full qualification matters: unqualified, the member would call itself.
    return ::q3v::ide::BlankStringLiterals(text);
}

KeywordRowColoring& AppColoring() {
    static KeywordRowColoring coloring(AppKeywordLists());
    return coloring;
}

} // namespace q3v::ide
