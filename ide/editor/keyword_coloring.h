// The application's colouring keyword list and the colouring services the drawing uses
// with it: the keyword finder and the literal blanking of the comment scan.
#pragma once

#include "ide/editor/keyword_list.h"
#include "ide/editor/row_display_list.h"

namespace q3v::ide {

// The one list of the process (built at start-up, rebuilt when settings or project change).
CKeywordLists& AppKeywordLists();

class KeywordRowColoring : public RowColoringServices {
  public:
    explicit KeywordRowColoring(const CKeywordLists& lists) : lists_(lists) {}
    int FindKeyword(const char* text, int* offset, int* length) override {
        return lists_.FindKeyword(text, offset, length);
    }
    std::string BlankStringLiterals(std::string_view text) override;

  private:
    const CKeywordLists& lists_;
};

// Colouring with the application's list.
KeywordRowColoring& AppColoring();

} // namespace q3v::ide
