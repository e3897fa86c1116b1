// The caret word and the caption of the search dialogs, without Qt.
#include "ide/editor/atom_table.h"
#include "ide/editor/char_class.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/tools/windows/find_dlg.h"
#include "ide/util/app_util.h"
#include "platform/codepage.h"

namespace q3v::ide::tools {

namespace {

bool IsJoiner(std::string_view run) { return run == "." || run == "->"; }

// The name chain ending at the caret's word: runs before it are prepended while they fit
// (a joiner where one is due, a name where one is due, blanks anywhere).
std::string ExtendOverChain(const std::string& line, int start, std::string word) {
    // Trace for "x = a->b.c" with the word c: ".", "b", "->" and "a" are prepended in turn, then
    // the blank; "=" is no joiner and ends the walk. The blank taken before it is cut at the end,
    // which leaves "a->b.c".
    bool joinerDue = true;
    int col = start;
    // The limit counts runs, not bytes. An empty run would leave col where it is, so it ends the
    // walk too.
    for (int steps = 0; steps < kCaretWordLimit && col > 0; ++steps) {
        WordRun run;
        if (!FindWordAt(line, col, kWordBefore, run) || run.end <= run.start) break;
        const std::string text = line.substr(size_t(run.start), size_t(run.end - run.start));
        if (run.cls == 2) {
            // Blanks are kept and fit anywhere.
        } else if (joinerDue && run.cls == 3 && IsJoiner(text)) {
            joinerDue = false;
        } else if (!joinerDue && run.cls == 0) {
            joinerDue = true;
        } else {
            break;
        }
        word = text + word;
        col = run.start;
    }
    const size_t first = word.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : word.substr(first);
}

} // namespace

// A selection wins over the word at the caret, and that word is looked up only when the dialog is
// opening and nothing is selected. Every other case gives "".
std::string CaretWordText(CQuilloDocCore& doc, bool opening, bool topOfStruct,
                          bool dropUnderscores, bool* fromSelection) {
    if (fromSelection) *fromSelection = false;
    CQuilloBuffer* b = doc.GetBuffer();
    if (!b || !b->caretLine) return {};
    // The selection must lie in one line and be at least one column wide; otherwise no text is
    // taken from it.
    if (b->selectionMode == kSelChars && b->blockStartLine == b->blockEndLine &&
        b->caretColumn != b->anchorColumn) {
        std::string sel;
        doc.GetWordSelection(sel);
        if (fromSelection) *fromSelection = true;
        return CSearchEngine::CutToBuffer(sel);
    }
    if (!opening || b->selectionMode != kSelNone) return {};
    int start = 0, end = 0, cls = 0;
    std::string word;
    const int caret = b->caretColumn;
    if (!doc.FindWordAt(&start, &end, &word, &cls, kWordAt)) return {};
    // The column saved before the lookup is set again, so that asking for the word does not move
    // the user's caret.
    b->SetCaretColumn(caret);
    if (topOfStruct && cls == 0 && start > 0) {
        std::string line;
        // A negative result means the line was not read; the plain word is then used without its
        // chain.
        if (doc.GetLineString(b->caretLine, 0, line) >= 0) word = ExtendOverChain(line, start, word);
    }
    word = CSearchEngine::CutToBuffer(word);
    if (dropUnderscores) {
        // "__init" becomes "init", and a word of underscores alone becomes "". The cut to the
        // buffer size came first, so a long name may end up shorter than the limit.
        size_t n = 0;
        while (n < word.size() && n < size_t(kSearchBufferBytes) && word[n] == '_') ++n;
        word.erase(0, n);
    }
    return word;
}

std::string SearchDialogCaption(CQuilloDocCore* doc, bool caretBlockOnly, bool replace) {
    std::string caption = replace ? "文字列の置換" : "文字列の検索";
    if (!caretBlockOnly || !doc || !doc->GetBuffer()) return caption;
    // Climbs from a nested line to its level 1 ancestor, as the walk below looks for the file at
    // that level.
    LINENODE* line = doc->GetBuffer()->caretLine;
    while (line && line->level > 1) line = GetParentLine(line);
    // Goes back to the nearest level 1 line that carries a file atom. An atom with an empty name
    // ends the search, and the caption stays without a file.
    for (; line; line = GetPrevLine(line, true)) {
        if (line->level != 1) continue;
        if (!line->fileAtom) continue;
        const std::string path = LocalAtoms().GetAtomName(line->fileAtom);
        if (path.empty()) break;
        std::string shown;
        util::FormatNameWithFolder(false, path, shown);
        caption += " " + platform::cp932_to_utf8(shown).value_or(shown);
        break;
    }
    return caption;
}

} // namespace q3v::ide::tools
