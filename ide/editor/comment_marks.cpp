#include "ide/editor/comment_marks.h"

#include "ide/editor/line_functions.h"
#include "ide/editor/visible_rows.h"

#include <mutex>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace q3v::ide {

CommentScanSource::~CommentScanSource() = default;

void CommentScanSource::GetCommentDelimiters(LINENODE*, CommentDelimiters& out) {
    out = CommentDelimiters{};
}

bool CommentScanSource::StartsMemberFile(const LINENODE*) { return false; }

namespace {

std::string_view TrimBlanks(std::string_view s, bool leading) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (leading)
        while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    else
        while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Delimiters are kept to 15 bytes, the size of the fields the drawing keeps them in.
std::string Field(std::string_view s) { return std::string(s.substr(0, 15)); }

} // namespace

CommentDelimiters DelimitersFromPattern(std::string_view pattern) {
    CommentDelimiters d{"", "", ""};
    const size_t at = pattern.find("%s");
    if (at == std::string_view::npos) return d;
    const std::string_view before = TrimBlanks(pattern.substr(0, at), false);
    const std::string_view after = TrimBlanks(pattern.substr(at + 2), true);
    if (after.empty()) {
        d.lineComment = Field(before);
    } else {
        d.blockStart = Field(before);
        d.blockEnd = Field(after);
    }
    return d;
}

namespace {
LINENODE* LevelOneAncestor(LINENODE* line) {
    for (int n = 0; line && line->level > 1 && n < kMaxWalk; ++n) line = GetParentLine(line);
    return line;
}
} // namespace

CommentDelimiters CommentDelimitersFor(LINENODE* line, const CommentStyleContext& ctx) {
    const CommentDelimiters c;
    if (ctx.generationOff) return c;
    LINENODE* top = LevelOneAncestor(ctx.singleFile ? ctx.firstLine : line);
    if (!top || top->level == 0) return c;
    const uint32_t style = GetLineFlags(top) & LF_COMMENT_STYLE;
    if (style & kStyleC) return c;
    if (style & kStyleAssembler) return {";", "", ""};
    if (style & kStyleHash) return {"#", "", ""};
    if (!(style & kStylePattern)) return c;
    if (ctx.singleFile) return DelimitersFromPattern(ctx.documentPattern);
    const LINENODE* child = top->firstChild;
    if (!child || child->fileAtom == 0) return c;
    const std::optional<std::string> text =
        ctx.atomText ? ctx.atomText(child->fileAtom) : std::nullopt;
    if (!text) return {"", "", ""};
    return DelimitersFromPattern(std::string_view(*text).substr(0, 15));
}

std::string BlankStringLiterals(std::string_view text) {
    std::string out(text);
    size_t i = 0;
    while (i < out.size()) {
        const char q = out[i];
        if (q != '"' && q != '\'') {
            ++i;
            continue;
        }
        const size_t close = out.find(q, i + 1);
        if (close == std::string::npos) break; // unclosed: the rest stays searchable
        for (size_t k = i; k <= close; ++k) out[k] = ' ';
        i = close + 1;
    }
    return out;
}

size_t FindDelimiter(std::string_view text, size_t from, std::string_view delimiter) {
    if (delimiter.empty() || from > text.size()) return std::string_view::npos;
    return delimiter.size() == 1 ? text.find(delimiter[0], from) : text.find(delimiter, from);
}

namespace {

std::string BlankedText(const LINENODE* line) {
    std::string raw;
    ReadLineBytes(line, raw);
    return BlankStringLiterals(raw);
}

// Only the comment byte: the worker must not read the flag word the UI thread writes.
uint32_t CommentBitsOf(const LINENODE* line) {
    return line ? commentFlags(line->commentBits.load(std::memory_order_relaxed)) : 0;
}

bool LeavesOpen(uint32_t f) {
    return (f & LF_COMMENT_OPENS) ||
           ((f & LF_IN_COMMENT) && !(f & (LF_COMMENT_OPENS | LF_COMMENT_CLOSES)));
}

// The state a line leaves for the next.
struct Carry {
    bool open = false;    // a block comment is still open
    bool spliced = false; // a "//" comment goes on into the next line
};

// The bits of one line of blanked text T that begins in state `in`; `out` gets what it
// leaves. Steps A and B of the marking: A looks for the block end, B for the next block start
// or line comment.
uint32_t ScanLine(std::string_view t, const CommentDelimiters& d, Carry in, Carry& out) {
    uint32_t bits = 0;
    if (in.spliced) {
        out = {false, EndsWithBackslash(t)};
        return LF_COMMENT_SPLICED;
    }
    size_t p = 0;
    bool inBlock = in.open;
    for (;;) {
        if (inBlock) {
            const size_t e = FindDelimiter(t, p, d.blockEnd);
            if (e == std::string_view::npos) {
                bits |= LF_IN_COMMENT;
                out = {true, false};
                return bits;
            }
            if (bits & LF_COMMENT_OPENS) {
                bits |= LF_COMMENT_IN_LINE;
                bits &= ~(LF_IN_COMMENT | LF_COMMENT_OPENS | LF_COMMENT_CLOSES);
            } else {
                bits |= LF_IN_COMMENT | LF_COMMENT_CLOSES;
            }
            p = e + d.blockEnd.size();
            inBlock = false;
        }
        const size_t a = FindDelimiter(t, p, d.blockStart);
        const size_t b = FindDelimiter(t, p, d.lineComment);
        if (a != std::string_view::npos && (b == std::string_view::npos || a < b)) {
            bits |= LF_IN_COMMENT | LF_COMMENT_OPENS;
            p = a + d.blockStart.size();
            inBlock = true;
            continue;
        }
        out = {false, false};
        if (b != std::string_view::npos && d.lineComment == "//" && EndsWithBackslash(t)) {
            bits |= LF_COMMENT_SPLICED;
            out.spliced = true;
        }
        return bits;
    }
}

// What the line before L leaves (nothing across a member-file boundary).
Carry CarryInto(LINENODE* line, CommentScanSource& source) {
    if (source.StartsMemberFile(line)) return {};
    LINENODE* prev = GetPrevLine(line, true);
    if (!prev) return {};
    const uint32_t f = CommentBitsOf(prev);
    Carry c;
    c.spliced = (f & LF_COMMENT_SPLICED) && EndsWithBackslash(BlankedText(prev));
    c.open = !c.spliced && LeavesOpen(f);
    return c;
}

// The bits one-line marking gives L, from the bits stored on the line before it.
uint32_t ComputeLineComments(LINENODE* line, CommentScanSource& source) {
    CommentDelimiters d;
    source.GetCommentDelimiters(line, d);
    Carry out;
    return ScanLine(BlankedText(line), d, CarryInto(line, source), out);
}

void ClearSplicedOnNext(LINENODE* line) {
    if (LINENODE* next = GetNextLine(line, true)) RemoveLineFlags(next, LF_COMMENT_SPLICED);
}

void StoreMarks(LINENODE* line, uint32_t bits) {
    StoreCommentFlags(line, bits);
    // The next line is looked at again: its continuation mark may no longer hold.
    if (bits & LF_COMMENT_SPLICED) ClearSplicedOnNext(line);
}

// Counts the rows a line adds to the repaint band: level-1 lines and lines under an open
// title. The parent is looked up again only when the level changes.
class ShownCounter {
  public:
    bool Counts(LINENODE* line) {
        if (line->level == 1) return true;
        if (!m_known || line->level != m_level) {
            m_parentOpen = IsOpenTitle(GetParentLine(line));
            m_level = line->level;
            m_known = true;
        }
        return m_parentOpen;
    }

  private:
    bool m_known = false;
    bool m_parentOpen = false;
    int m_level = -1;
};

} // namespace

void MarkLineComments(LINENODE* line, CommentScanSource& source) {
    if (!line) return;
    StoreMarks(line, ComputeLineComments(line, source));
}

bool NeedsNextLineRescan(LINENODE* line, CommentScanSource& source) {
    LINENODE* next = line ? GetNextLine(line, true) : nullptr;
    if (!next || source.StartsMemberFile(next)) return false;
    // The next line's stored bits hold exactly when marking it again gives the same.
    return ComputeLineComments(next, source) != CommentBitsOf(next);
}

void MarkCommentLines(LINENODE* first, CommentScanSource& source) {
    CommentDelimiters d;
    Carry carry;
    int n = 0;
    for (LINENODE* l = first; l && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
        if (n == 0 || l->level == 1) source.GetCommentDelimiters(l, d);
        if (n > 0 && source.StartsMemberFile(l)) carry = {};
        Carry out;
        StoreCommentFlags(l, ScanLine(BlankedText(l), d, carry, out));
        carry = out;
    }
}

int RemarkCommentLines(LINENODE* first, LINENODE* last, CommentScanSource& source,
                       int visibleRows, LINENODE** lastMarked) {
    int shown = 0;
    bool past = false;
    ShownCounter counter;
    int n = 0;
    for (LINENODE* l = first; l && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
        MarkLineComments(l, source);
        if (lastMarked) *lastMarked = l;
        if (shown < visibleRows && counter.Counts(l)) ++shown;
        if (l == last) past = true;
        if (past && !NeedsNextLineRescan(l, source)) break;
    }
    return shown;
}

TypedScan ScanAfterTyping(LINENODE* line, CommentScanSource& source, int visibleRows,
                          bool toEnd) {
    TypedScan r;
    ShownCounter counter;
    const int limit = visibleRows + kTypedScanExtraLines;
    int count = 0;
    LINENODE* last = nullptr;
    LINENODE* l = line;
    while (l && count < limit) {
        MarkLineComments(l, source);
        last = l;
        if (!toEnd && !NeedsNextLineRescan(l, source)) return r;
        l = GetNextLine(l, true);
        if (l && counter.Counts(l)) ++r.shown;
        ++count;
    }
    if (count >= limit && l) r.handOver = last;
    return r;
}

bool SetCommentFlg(LINENODE* line, CommentScanSource& source, const std::atomic<bool>& run) {
    if (!run.load(std::memory_order_acquire) || !line) return false;
    MarkLineComments(line, source);
    return true;
}

int RunCommentScan(LINENODE* start, CommentScanSource& source, const std::atomic<bool>& run,
                   LineStoreLock& lock, bool toEnd, bool* finished) {
    int marked = 0;
    bool stopped = false;
    LINENODE* l = nullptr;
    {
        std::lock_guard<LineStoreLock> hold(lock);
        l = start ? GetNextLine(start, true) : nullptr;
    }
    for (int n = 0; l && n < kMaxWalk; ++n) {
        std::lock_guard<LineStoreLock> hold(lock);
        if (!SetCommentFlg(l, source, run)) {
            stopped = true;
            break;
        }
        ++marked;
        if (!run.load(std::memory_order_acquire)) {
            stopped = true;
            break;
        }
        if (!toEnd && !NeedsNextLineRescan(l, source)) break;
        l = GetNextLine(l, true);
    }
    if (finished) *finished = !stopped;
    return marked;
}

void LowerThisThreadPriority() {
    // On Linux a thread is its own scheduling entity: its id is a valid PRIO_PROCESS target.
    const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
    (void)::setpriority(PRIO_PROCESS, tid, 19);
}

} // namespace q3v::ide
