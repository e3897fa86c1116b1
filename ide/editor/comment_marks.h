// The comment markings: the five comment bits of each line (line_node.h) computed from the
// line's text and the bits of the line before it. Whole-document marking after a read,
// re-marking after an edit, the scan after typing (its UI-thread part) and the worker's loop.
//
// The markings are the only writers of the comment byte. The worker's loop holds the document's
// line-store lock for one line at a time; everything else here runs on the UI thread, which
// stops the worker and waits for it before it calls in or changes lines.
#pragma once

#include "ide/editor/line_node.h"
#include "ide/editor/quillo_thread.h"
#include "ide/editor/row_display_list.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace q3v::ide {

// What the markings ask about the document the lines belong to.
class CommentScanSource {
  public:
    virtual ~CommentScanSource();
    // The delimiters of the line's member file (the C ones by default).
    virtual void GetCommentDelimiters(LINENODE* line, CommentDelimiters& out);
    // The line begins a member file of a saved split layered document: no comment state
    // crosses into it.
    virtual bool StartsMemberFile(const LINENODE* line);
};

// The delimiters a comment pattern gives ("%s" stands for the layer text): "/* %s */" gives
// the block "/*" … "*/" and no line comment, "; %s" the line comment ";" and no block, a
// pattern without "%s" nothing at all.
CommentDelimiters DelimitersFromPattern(std::string_view pattern);

// Comment styles of a member file's top-level line.
inline constexpr uint32_t kStyleC = 0x01000000 | 0x02000000;
inline constexpr uint32_t kStyleAssembler = 0x04000000;
inline constexpr uint32_t kStyleHash = 0x08000000;
inline constexpr uint32_t kStylePattern = 0x10000000;

// What a line's delimiters depend on besides the line.
struct CommentStyleContext {
    bool generationOff = false; // the document writes no generated sources
    bool singleFile = false;    // one source file for the whole document
    LINENODE* firstLine = nullptr;
    std::string documentPattern; // the single-file document's own pattern
    // The text of an atom; nullopt when it cannot be read.
    std::function<std::optional<std::string>(uint16_t)> atomText;
};

// The delimiters of the line's member file, from the comment style of its top-level line
// (the line or its level-1 ancestor; in a single-file document that of the first line).
CommentDelimiters CommentDelimitersFor(LINENODE* line, const CommentStyleContext& ctx);

// The text with string and character literals blanked (same length). A quote opens a
// literal that the next quote of the same kind closes; backslashes escape nothing; an
// unclosed literal stays as it is.
std::string BlankStringLiterals(std::string_view text);

// Position of a delimiter in the text from `from`, or npos; an empty delimiter is never found.
size_t FindDelimiter(std::string_view text, size_t from, std::string_view delimiter);

// Marks one line from its text and the bits of the line before it (all-lines order).
void MarkLineComments(LINENODE* line, CommentScanSource& source);

// The next line's stored bits may disagree with what this line leaves.
bool NeedsNextLineRescan(LINENODE* line, CommentScanSource& source);

// Marks every line from `first` on in document order (at most kMaxWalk lines).
void MarkCommentLines(LINENODE* first, CommentScanSource& source);

// Marks first through last and on while the next line needs it. The rows counted for the
// repaint from the caret row (at most `visibleRows`) come back.
int RemarkCommentLines(LINENODE* first, LINENODE* last, CommentScanSource& source,
                       int visibleRows, LINENODE** lastMarked = nullptr);

// The UI-thread part of the scan after typing: marks from the line for at most
// visibleRows + 200 lines. `handOver` is the last line marked when the scan must go on (the
// worker starts after it), else null; `shown` counts the rows to repaint.
struct TypedScan {
    int shown = 1;
    LINENODE* handOver = nullptr;
};
inline constexpr int kTypedScanExtraLines = 200;
// With `toEnd` the scan does not stop where the next line agrees (stored bits behind an
// interrupted worker cannot be trusted).
TypedScan ScanAfterTyping(LINENODE* line, CommentScanSource& source, int visibleRows,
                          bool toEnd = false);

// The worker's step: false when the scan is no longer wanted or there is no line, else marks
// the line and answers true.
bool SetCommentFlg(LINENODE* line, CommentScanSource& source, const std::atomic<bool>& run);

// The worker's loop from the line after `start`, holding `lock` for one line at a time. It
// ends at the end of the document, when `run` is cleared, or where the next line agrees.
// Lines marked come back.
// With `toEnd` it goes on to the end of the document. `finished` (may be null) tells whether
// it ended on its own rather than by the run flag.
int RunCommentScan(LINENODE* start, CommentScanSource& source, const std::atomic<bool>& run,
                   LineStoreLock& lock, bool toEnd = false, bool* finished = nullptr);

// Puts the calling thread at the lowest scheduling priority (the worker calls it first).
void LowerThisThreadPriority();

} // namespace q3v::ide
