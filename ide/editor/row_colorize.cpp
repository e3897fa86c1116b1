// Keyword, comment and output-message colours over a row already drawn in its plain colours.
#include "ide/editor/row_display_list.h"

#include "ide/editor/line_node.h"
#include "platform/cp932_text.h"

#include <algorithm>
#include <string_view>

namespace q3v::ide {

namespace {

// Output-window lines: the first rule whose text occurs in the row colours all of it.
enum class MessageColor { Warning, Error };
struct MessageRule {
    std::string_view text;
    MessageColor color;
};
constexpr MessageRule kMessageRules[] = {
    {"warning W", MessageColor::Warning}, {"error F", MessageColor::Error},
    {"error E", MessageColor::Error},     {"abort A", MessageColor::Error},
    {"error C", MessageColor::Error},
};

constexpr uint32_t kCommentMarks =
    LF_IN_COMMENT | LF_COMMENT_OPENS | LF_COMMENT_CLOSES | LF_COMMENT_IN_LINE;

bool LeavesBlockOpen(uint32_t f) {
    return (f & LF_COMMENT_OPENS) || ((f & LF_IN_COMMENT) && !(f & LF_COMMENT_CLOSES));
}

constexpr size_t kNone = std::string_view::npos;

// A delimiter's position at or after `from`; an empty delimiter is never found.
size_t FindDelimiter(std::string_view text, std::string_view delimiter, size_t from) {
    if (delimiter.empty() || from > text.size()) return kNone;
    return text.find(delimiter, from);
}

} // namespace

void RowBuilder::Span(RowDisplayList& out, int index, int end, ColorRef value) {
    const CellColors colors = ResolveDrawColors(settings_.colors, kBackNormal, value, true);
    Put(out, out.firstCell + index - out.firstBuffer, index, end - index, colors);
}

void RowBuilder::ColorizeLine(const RowLine& line, const RowContext& ctx, RowDisplayList& out) {
    if (line.flags & LF_READ_ONLY) return;
    if (ctx.outputView) {
        bool done = false;
        ColorizeOutput(out, &done);
        if (done) return;
    }
    if (!ctx.coloring) return;
    if (settings_.keywords.AnyKeyword()) ColorizeKeywords(ctx, out);
    if (settings_.keywords.com && ctx.delimiters) ColorizeComments(line, ctx, out);
}

void RowBuilder::ColorizeOutput(RowDisplayList& out, bool* done) {
    const std::string_view row(reinterpret_cast<const char*>(text_.data()), size_t(length_));
    const DrawColors& dc = settings_.colors;
    ColorRef value = 0;
    bool found = true;
    if (length_ > 2 && row[2] == '<') value = 0x0000FF;
    else if (length_ > 2 && row[2] == '>') value = 0xFF0000;
    else {
        found = false;
        for (const MessageRule& r : kMessageRules) {
            if (platform::cp932::find(row, r.text, 2) == kNone) continue;
            value = r.color == MessageColor::Warning ? dc.warningColor : dc.errColor;
            found = true;
            break;
        }
    }
    if (!found) return;
    Span(out, out.firstBuffer, length_, value);
    *done = true;
}

void RowBuilder::ColorizeKeywords(const RowContext& ctx, RowDisplayList& out) {
    // Every call searches the rest of the text with every keyword, so on a long line the pass
    // looks only at the drawn cells and kKeywordReach bytes either side (more than any
    // keyword), cut at blanks: a word's neighbours are the same as in the whole row.
    constexpr int kKeywordReach = 256;
    const int visibleEnd = out.firstBuffer + out.count;
    int from = 2;
    if (out.firstBuffer - kKeywordReach > from) {
        from = out.firstBuffer - kKeywordReach;
        while (from > 2 && text_[size_t(from) - 1] != ' ') --from;
    }
    int end = length_;
    for (int k = visibleEnd + kKeywordReach; k < length_; ++k) {
        if (text_[size_t(k)] != ' ') continue;
        end = k;
        break;
    }
    const uint8_t cut = text_[size_t(end)];
    text_[size_t(end)] = 0;
    const char* buffer = reinterpret_cast<const char*>(text_.data());
    for (int i = from; i < std::min(end, visibleEnd);) {
        int offset = 0, length = 0;
        const int kind = ctx.coloring->FindKeyword(buffer + i, &offset, &length);
        if (kind == kKeywordNone) break;
        // A finder answer outside the rest of the row, or an empty word, would never end.
        if (offset < 0 || length <= 0 || offset + length > end - i) break;
        Span(out, i + offset, i + offset + length, settings_.keywords.ColorOf(kind));
        i += offset + length;
    }
    text_[size_t(end)] = cut;
}

void RowBuilder::ColorizeComments(const RowLine& line, const RowContext& ctx,
                                  RowDisplayList& out) {
    const std::string_view row(reinterpret_cast<const char*>(text_.data()), size_t(length_));
    const std::string blanked = ctx.coloring->BlankStringLiterals(row);
    const std::string_view scan = blanked.size() == row.size() ? std::string_view(blanked) : row;
    const CommentDelimiters& d = *ctx.delimiters;
    const ColorRef color = settings_.keywords.comColor;
    const int end = length_;
    const uint32_t flags = line.flags;
    const uint32_t prev = line.prevFlags;
    size_t p = 0;

    if ((prev & LF_COMMENT_SPLICED) && (flags & LF_COMMENT_SPLICED)) {
        if (line.prevEndsWithBackslash) {
            Span(out, 2, end, color);
            return;
        }
    } else if (LeavesBlockOpen(prev)) {
        if (!(flags & kCommentMarks)) return;
        const size_t e = FindDelimiter(scan, d.blockEnd, p);
        if (e == kNone) {
            Span(out, 2, end, color);
            return;
        }
        p = e + d.blockEnd.size();
        Span(out, 2, int(p), color);
    }
    for (;;) {
        const size_t a = FindDelimiter(scan, d.blockStart, p);
        const size_t b = FindDelimiter(scan, d.lineComment, p);
        if (a != kNone && (b == kNone || a < b)) {
            if (!(flags & kCommentMarks)) return;
            const size_t e = FindDelimiter(scan, d.blockEnd, a + d.blockStart.size());
            if (e == kNone) {
                Span(out, int(a), end, color);
                return;
            }
            p = e + d.blockEnd.size();
            Span(out, int(a), int(p), color);
            continue;
        }
        if (b != kNone) Span(out, int(b), end, color);
        return;
    }
}

} // namespace q3v::ide
