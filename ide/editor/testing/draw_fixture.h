// Scenes for the drawing tests: a document from a tree fixture, the view's settings and
// selection, and the display lists of its visible rows as text.
#pragma once

#include "ide/editor/doc_core.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/visible_rows.h"

#include <string>
#include <utility>
#include <vector>

namespace q3v::ide::testing {

// Keywords from a word list (kind per word, whole words of letters, digits and '_'), and
// literals blanked as the comment scan does: from a quote to the next same quote.
class FakeColoring : public RowColoringServices {
  public:
    std::vector<std::pair<std::string, int>> words;
    int calls = 0;
    int FindKeyword(const char* text, int* offset, int* length) override;
    std::string BlankStringLiterals(std::string_view text) override;
};

// Indentation by level, scrolled by `left` columns; C delimiters everywhere unless the
// line's text starts with "#!" (hash style: "#" only).
class FakeRowView : public RowViewSource {
  public:
    int left = 0;
    bool perMember = false;
    int delimiterFetches = 0;
    int GetLineIndentX(LINENODE* line) override;
    void GetCommentDelimiters(LINENODE* line, CommentDelimiters& out) override;
    bool DelimitersPerMember() override { return perMember; }
};

struct Scene {
    std::string fixture;
    DrawSettings settings;
    RowFrame frame;          // top stays null: set from `top`
    int top = 0;             // index of the top line, closed layers included
    int left = 0;
    std::vector<std::pair<std::string, uint32_t>> flags; // line text → flags added
    std::string blockStart, blockEnd; // line texts; empty: none
    std::vector<std::pair<std::string, int>> keywords;
};

// "== name" and the dump of every row list of the scene.
std::string DrawScene(const std::string& name, const Scene& scene);

// The golden file's text to compare `text` with; with Q3V_UPDATE_GOLDEN set, the file is
// rewritten with `text` first.
std::string Golden(const std::string& text, const std::string& path);

} // namespace q3v::ide::testing
