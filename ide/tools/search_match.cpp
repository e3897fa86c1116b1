// The matching layer: patterns, line loading with the column map, plain and regular-
// expression matching of one line.
#include "ide/editor/char_class.h"
#include "ide/editor/doc_core.h"
#include "ide/tools/search_engine.h"
#include "ide/tools/search_tables.h"

#include <algorithm>
#include <cstring>

namespace q3v::ide {

namespace {

// True when the byte at `pos` opens a double-byte character, scanning from the start.
bool LeadAt(std::string_view t, size_t pos) {
    // The scan has to start at 0, because a second byte can have the value of a first byte. When
    // `pos` is itself a second byte, i steps over it and the result is false.
    size_t i = 0;
    while (i < pos) i += IsLeadByte(uint8_t(t[i])) && i + 1 < t.size() ? 2 : 1;
    return i == pos && pos < t.size() && IsLeadByte(uint8_t(t[pos]));
}

// Start of the last character of a text (0 for an empty one).
size_t LastCharStart(std::string_view t) {
    // Going backwards would not tell a second byte from a single-byte character, so every
    // character is stepped over from the front.
    size_t last = 0;
    for (size_t i = 0; i < t.size();) {
        last = i;
        i += IsLeadByte(uint8_t(t[i])) && i + 1 < t.size() ? 2 : 1;
    }
    return last;
}

// A final '$' is an anchor only when it stands alone: the last unit of a scan that takes
// double-byte characters and backslash pairs whole.
bool FinalDollarIsAnchor(std::string_view p) {
    // "\$" is a single unit two bytes wide, so it is no anchor; in "\\$" the pair ends before the
    // '$', which then stands alone. For an empty text width stays 0 and p[unit] is not read.
    size_t unit = 0, width = 0;
    for (size_t i = 0; i < p.size(); i += width) {
        unit = i;
        const uint8_t b = uint8_t(p[i]);
        width = (IsLeadByte(b) || b == '\\') && i + 1 < p.size() ? 2 : 1;
    }
    return width == 1 && p[unit] == '$';
}

} // namespace

// The text ends at its first NUL or at kSearchBufferBytes, whichever comes first. A double-byte
// character that would straddle the limit is dropped whole, which makes the result one byte
// shorter.
std::string CSearchEngine::CutToBuffer(std::string_view text) {
    text = text.substr(0, std::min(text.find('\0'), text.size()));
    if (text.size() > kSearchBufferBytes - 1 && LeadAt(text, kSearchBufferBytes - 1))
        text = text.substr(0, kSearchBufferBytes - 1);
    return std::string(text.substr(0, kSearchBufferBytes));
}

// Gives patterns and lines the same form, so that matching can compare bytes. `map` gets the
// source column of each byte written, plus one entry for the end. Returns the number of bytes
// written, which is less than `n` when characters fold to one byte or the copy ends early.
int CSearchEngine::NormalizeText(std::string& out, std::string_view in, int kindLimit, size_t n,
                                 std::vector<uint16_t>* map, int mapBase) const {
    // Before the first PreparePattern there is no chosen table, so one is taken from the current
    // option.
    const uint8_t* table = m_caseTable ? m_caseTable : CaseTable(!m_wMatchCase);
    const bool fold = !m_wDouble;
    out.clear();
    if (map) map->clear();
    const size_t limit = std::min(n, in.size());
    size_t i = 0;
    while (i < limit) {
        const uint8_t b = uint8_t(in[i]);
        if (b == 0) break;
        if (IsLeadByte(b)) {
            // A first byte without its second ends the copy.
            if (i + 1 >= limit || in[i + 1] == 0) break;
            const uint8_t t = uint8_t(in[i + 1]);
            const WidthFold& f = GetWidthFold(uint16_t(b << 8 | t));
            // Kinds above `kindLimit` stay as they are; pattern and line loading both pass 1 and
            // so must agree.
            if (fold && f.kind >= 1 && f.kind <= kindLimit) {
                // One character may become two bytes, as ガ becomes ｶﾞ. Both get the column of the
                // one character, and each goes through the case table too.
                for (int k = 0; k < f.length; ++k) {
                    out += char(table[f.half[k]]);
                    if (map) map->push_back(uint16_t(mapBase + int(i)));
                }
            } else {
                // The case table works on single bytes and would damage a second byte, so an
                // unfolded double-byte character is copied untouched.
                out += char(b);
                out += char(t);
                if (map) map->insert(map->end(), 2, uint16_t(mapBase + int(i)));
            }
            i += 2;
            continue;
        }
        out += char(table[b]);
        if (map) map->push_back(uint16_t(mapBase + int(i)));
        ++i;
    }
    // The closing entry makes map[end] valid for a match that reaches the end of the text.
    if (map) map->push_back(uint16_t(mapBase + int(i)));
    return int(out.size());
}

void CSearchEngine::ProcessEscapes(std::string& text, bool regexMode) {
    std::string out;
    const size_t n = std::min(text.size(), size_t(kLineTextBytes));
    for (size_t i = 0; i < n;) {
        const uint8_t b = uint8_t(text[i]);
        if (b == 0) break;
        // Tested before the backslash, since the second byte of a double-byte character can be
        // 0x5C.
        if (IsLeadByte(b)) {
            out += text.substr(i, std::min<size_t>(2, n - i));
            i += 2;
            continue;
        }
        if (b != '\\') {
            out += char(b);
            ++i;
            continue;
        }
        const char c = i + 1 < n ? text[i + 1] : '\0';
        // strchr also finds the terminating NUL, so a backslash at the end must be kept out of
        // this branch.
        if (regexMode && c != '\0' && std::strchr("$()*+\\^|", c)) {
            out += '\\';
            out += c;
        } else if (c == 't') {
            out += '\t';
        } else if (!regexMode && c == '\\') {
            out += '\\';
        } else if (!regexMode && c == 'n') {
            out += '\n';
        } else {
            break;  // an unknown escape ends the text
        }
        i += 2;
    }
    text = std::move(out);
}

int CSearchEngine::GetCharClass(std::string_view text, size_t pos) {
    // The qualified name reaches the namespace's function; the plain name would find this member.
    return ::q3v::ide::GetCharClass(text, pos, nullptr);
}

// Uses the m_w options, so TakeOptions comes first. Returns false only when the regular expression
// does not compile; an empty pattern is accepted and left for the callers to judge.
bool CSearchEngine::PreparePattern(std::string_view pattern) {
    m_caseTable = CaseTable(!m_wMatchCase);
    std::string p;
    if (!pattern.empty()) {
        p = CutToBuffer(pattern);
    } else {
        p = m_searchBuf;
        m_searchString = m_searchBuf;
    }
    m_startAnchor = m_endAnchor = false;
    if (m_wSpecial) {
        // Escapes go first: an escaped ^ still begins with its backslash afterwards and is not
        // taken for an anchor.
        ProcessEscapes(p, true);
        if (!p.empty() && p[0] == '^') {
            p.erase(0, 1);
            m_startAnchor = true;
        }
        if (!p.empty() && FinalDollarIsAnchor(p)) {
            p.pop_back();
            m_endAnchor = true;
        }
    }
    m_pattern.clear();
    if (p.empty()) return true;
    // The pattern is folded before it is compiled, so with widths folded a full-width ＊ works as
    // the operator.
    NormalizeText(m_pattern, p, 1, kLineTextBytes);
    if (m_wWholeWord && !m_pattern.empty()) {
        m_firstClass = GetCharClass(m_pattern, 0);
        m_lastClass = GetCharClass(m_pattern, LastCharStart(m_pattern));
    }
    if (m_wSpecial) return CompilePattern();
    return true;
}

int CSearchEngine::LoadLineText(CQuilloDocCore& doc, LINENODE* line, int startColumn) {
    // One buffer for every line: a walk allocates nothing per line.
    if (doc.GetLineString(line, 0, m_lineText) < 0) m_lineText.clear();
    return LoadText(m_lineText, startColumn);
}

// Going down, the text runs from the start column to the line's end; going up, from the line's
// start to the start column. A negative column means the whole line. Going up from 3 in "abca"
// loads "abc".
int CSearchEngine::LoadText(std::string_view lineText, int startColumn) {
    const size_t size = lineText.size();
    size_t from = 0, to = size;
    if (m_wDirection) from = startColumn < 0 ? 0 : std::min(size_t(startColumn), size);
    else to = startColumn < 0 ? size : std::min(size_t(startColumn), size);
    to = std::min(to, from + size_t(kLineTextBytes));
    m_raw.assign(lineText.substr(from, to - from));
    m_loadFrom = int(from);
    m_endColumn = int(to);
    // False when the text stops short of the line's end, through the start column or the size
    // limit, so that MatchPattern does not take the cut for the line's end.
    m_reachedLineEnd = to == size;
    // With `from` as base the map holds document columns, not offsets into the loaded part.
    return NormalizeText(m_line, m_raw, 1, kLineTextBytes, &m_colMap, int(from));
}

// Works on the text of the last LoadText. Going down the first match counts, going up the last.
// `column` and m_matchLength are in document columns, `regexLength` in bytes of the normalised
// text.
int CSearchEngine::MatchInLine(int* column, int* regexLength, int length, int startColumn) {
    const size_t L = size_t(std::clamp(length, 0, int(m_line.size())));
    const std::string_view text(m_line.data(), L);
    const bool down = m_wDirection != 0;
    size_t s = 0, e = 0;

    if (m_wSpecial) {
        if (L == 0 && !m_startAnchor && !m_endAnchor) return kMatchNothingToSearch;
        // Going down from a later column, the text's first byte is not the line's start. Going up
        // the text begins at column 0, so no test is needed.
        if (m_startAnchor && down && startColumn != 0) return kMatchNone;
        if (m_pattern.empty()) {
            if (m_startAnchor && m_endAnchor) {
                if (m_endColumn != 0) return kMatchNone;
                s = e = 0;
            } else if (m_startAnchor) {
                s = e = 0;
            } else {
                s = e = L;
            }
        } else {
            const MatchSpan span =
                MatchPattern(text, {down, m_startAnchor, m_endAnchor, m_reachedLineEnd});
            if (!span.found) return kMatchNone;
            s = size_t(span.start);
            e = size_t(span.end);
        }
    } else {
        const size_t P = m_pattern.size();
        if (P == 0) return kMatchNone;
        const bool widthCheck = !m_wDouble && !m_textFromFile && !m_noFoldCheck;
        bool found = false;
        size_t prev = 0;
        for (size_t p = 0; p + P <= L;) {
            // Whole characters are stepped over, so a backslash is not found in the second byte of
            // 表.
            const size_t step = IsLeadByte(uint8_t(text[p])) && p + 1 < L ? 2 : 1;
            if (std::memcmp(text.data() + p, m_pattern.data(), P) == 0) {
                const size_t end = p + P;
                bool counts = true;
                if (m_wWholeWord) {
                    // A hit fails when the character beside it has the class of the pattern's
                    // character at that edge: "ab" fails in "abc" but counts in "漢ab". The ends of
                    // the loaded text have no neighbour and pass.
                    if (end < L && GetCharClass(text, end) == m_lastClass) counts = false;
                    else if (p != 0 && GetCharClass(text, prev) == m_firstClass) counts = false;
                }
                if (counts && widthCheck) {
                    // The match must not end inside the half-width form of one character.
                    const size_t raw = size_t(m_colMap[end - 1] - m_loadFrom);
                    // Folds the character under the match's last byte by itself. For ｶ against ガ
                    // this gives ｶﾞ, whose last byte is not ｶ, so the hit is refused.
                    const size_t w = IsLeadByte(uint8_t(m_raw[raw])) ? 2 : 1;
                    std::string alone;
                    NormalizeText(alone, std::string_view(m_raw).substr(raw, w), 1, w);
                    counts = !alone.empty() && alone.back() == m_pattern.back();
                }
                if (counts) {
                    found = true;
                    s = p;
                    e = end;
                    if (down) break;
                }
            }
            prev = p;
            p += step;
        }
        if (!found) return kMatchNone;
    }

    if (regexLength) *regexLength = int(e - s);
    const bool mapped = !m_textFromFile && m_colMap.size() > e;
    if (column) *column = mapped ? m_colMap[s] : int(s);
    // ABC in ＡＢＣ has the map 0, 2, 4, 6, so s = 0 and e = 3 give a length of 6 columns. Without
    // width folding the byte count is already the column count.
    m_matchLength = mapped && (!m_wDouble) ? m_colMap[e] - m_colMap[s] : int(e - s);
    return kMatchFound;
}

} // namespace q3v::ide
