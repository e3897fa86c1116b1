/*
 * Turns an indented text fixture into linked lines and prints lines back in the same notation, so
 * tests can state and compare trees as strings. LoadTree replaces a document's contents, while
 * BuildRun returns a loose run for the caller to link. Both parse the whole fixture first and then
 * connect the lines in one pass. The dump functions write marks and escapes that the parser
 * accepts, which lets a dumped run be built again as a copy.
 */
#include "ide/editor/testing/tree_fixture.h"

#include "ide/editor/atom_table.h"

#include <vector>

namespace q3v::ide::testing {

namespace {

struct Parsed {
    int level;
    std::string marks;
    std::string atom;
    std::string text;
};

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads one line of the form indent, marks, optional @atom, bar, text. "  +c@top|Hello" gives
// level 2, marks "+c", atom "top" and text "Hello".
bool parseLine(std::string_view s, Parsed& p, std::string& error) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i % 2) {
        error = "odd indentation";
        return false;
    }
    p.level = int(i / 2) + 1;
    // The first bar ends the marks; later ones belong to the text.
    const size_t bar = s.find('|', i);
    if (bar == std::string_view::npos) {
        error = "no '|'";
        return false;
    }
    std::string_view marks = s.substr(i, bar - i);
    // The atom name takes everything from the '@' to the bar, so marks must stand before it.
    if (const size_t at = marks.find('@'); at != std::string_view::npos) {
        p.atom = std::string(marks.substr(at + 1));
        marks = marks.substr(0, at);
    }
    p.marks = std::string(marks);
    for (char m : p.marks)
        if (std::string_view("+-ormjc").find(m) == std::string_view::npos) {
            error = std::string("unknown mark '") + m + "'";
            return false;
        }
    std::string_view t = s.substr(bar + 1);
    for (size_t k = 0; k < t.size(); ++k) {
        // Two escapes are known: a doubled backslash and \x with two hex digits, so \x41 gives 4 *
        // 16 + 1 = 65, "A". An incomplete escape is kept as it is written.
        if (t[k] == '\\' && k + 1 < t.size() && t[k + 1] == '\\') {
            p.text += '\\';
            ++k;
        } else if (t[k] == '\\' && k + 3 < t.size() && t[k + 1] == 'x' &&
                   hexValue(t[k + 2]) >= 0 && hexValue(t[k + 3]) >= 0) {
            p.text += char(hexValue(t[k + 2]) * 16 + hexValue(t[k + 3]));
            k += 3;
        } else {
            p.text += t[k];
        }
    }
    return true;
}

// Builds the lines; returns the first one (null on failure) and the caret line if marked.
LINENODE* build(CQuilloDocCore& doc, std::string_view fixture, std::string& error,
                LINENODE** caret) {
    // Parsing everything before allocating means that a malformed line costs the pool nothing.
    std::vector<Parsed> lines;
    size_t pos = 0;
    while (pos < fixture.size()) {
        size_t nl = fixture.find('\n', pos);
        if (nl == std::string_view::npos) nl = fixture.size();
        std::string_view s = fixture.substr(pos, nl - pos);
        pos = nl + 1;
        if (s.find_first_not_of(' ') == std::string_view::npos) continue;
        Parsed p;
        if (!parseLine(s, p, error)) return nullptr;
        // The first line must be at level 1, and a later one may be at most one level deeper than
        // the line before it, so that it has a title to hang from.
        if (p.level > kMaxLevel || (lines.empty() ? p.level != 1 : p.level > lines.back().level + 1)) {
            error = "level jumps in \"" + std::string(s) + "\"";
            return nullptr;
        }
        lines.push_back(std::move(p));
    }
    LINENODE* first = nullptr;
    // last[n] is the latest line built at level n in the current branch: the previous sibling for
    // level n, or the title for level n + 1.
    std::vector<LINENODE*> last(kMaxLevel + 2, nullptr);
    for (size_t k = 0; k < lines.size(); ++k) {
        const Parsed& p = lines[k];
        LINENODE* n = doc.AllocLine();
        if (!n || !doc.SetLineString(n, 0, p.text)) {
            error = "out of lines";
            return nullptr;
        }
        n->level = uint8_t(p.level);
        uint32_t flags = 0;
        for (char m : p.marks) {
            if (m == '+') flags |= LF_TITLE | LF_OPEN;
            if (m == '-') flags |= LF_TITLE;
            if (m == 'o') flags |= LF_OPEN;
            if (m == 'r') flags |= LF_READ_ONLY;
            if (m == 'm') flags |= LF_MODIFIED;
            if (m == 'j') flags |= LF_OBJECT;
            if (m == 'c' && caret) *caret = n;
        }
        const bool hasChildren = k + 1 < lines.size() && lines[k + 1].level > p.level;
        // The mark is required because the title bit must agree with the layer. A mark without a
        // layer is let through, and CheckTree reports such a line.
        if (hasChildren && !(flags & LF_TITLE)) {
            error = "line with a layer but no '+' or '-': \"" + p.text + "\"";
            return nullptr;
        }
        SetLineFlags(n, flags);
        if (!p.atom.empty()) n->fileAtom = LocalAtoms().AddAtom(p.atom);
        LINENODE* prev = last[size_t(p.level)];
        if (prev) {
            prev->next = n;
            n->back = prev;
        } else if (p.level == 1) {
            first = n;
        } else {
            LINENODE* title = last[size_t(p.level - 1)];
            title->firstChild = n;
            n->back = title;
        }
        last[size_t(p.level)] = n;
        // Deeper entries belong to the branch just left. For levels 1, 2, 1, 2 the fourth line
        // must become a child of the third, not a sibling of the second.
        for (size_t l = size_t(p.level) + 1; l < last.size(); ++l) last[l] = nullptr;
    }
    if (!first) error = "empty fixture";
    return first;
}

void dumpLine(CQuilloDocCore& doc, LINENODE* l, int baseLevel, bool caretMark, std::string& out) {
    out.append(size_t(2 * (l->level - baseLevel)), ' ');
    const uint32_t f = GetLineFlags(l);
    if ((f & LF_TITLE) && (f & LF_OPEN)) out += '+';
    else if (f & LF_TITLE) out += '-';
    else if (f & LF_OPEN) out += 'o';
    if (f & LF_READ_ONLY) out += 'r';
    if (f & LF_MODIFIED) out += 'm';
    if (f & LF_OBJECT) out += 'j';
    if (caretMark && doc.GetBuffer()->caretLine == l) out += 'c';
    if (l->fileAtom) out += '@' + LocalAtoms().GetAtomName(l->fileAtom);
    out += '|';
    static const char hex[] = "0123456789abcdef";
    // Backslashes are doubled and bytes outside 0x20 to 0x7E are written in hex, so the dump stays
    // plain ASCII and parseLine restores the same bytes.
    for (unsigned char b : LineText(doc, l)) {
        if (b == '\\') out += "\\\\";
        else if (b < 0x20 || b >= 0x7F) {
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        } else out += char(b);
    }
    out += '\n';
}

} // namespace

// A null line reads as empty, and text that cannot be read shows up in a dump as "<broken>".
std::string LineText(CQuilloDocCore& doc, LINENODE* line) {
    std::string s;
    if (line && doc.GetLineString(line, 0, s) < 0) return "<broken>";
    return s;
}

bool LoadTree(CQuilloDocCore& doc, std::string_view fixture, std::string* error) {
    CQuilloBuffer& b = *doc.GetBuffer();
    if (b.firstLine) doc.FreeLines(b.firstLine);
    // The old lines are gone, so no pointer may still name them. If the build fails, the document
    // stays without lines.
    b.firstLine = b.topLine = b.caretLine = b.blockStartLine = b.blockEndLine = nullptr;
    std::string err;
    LINENODE* caret = nullptr;
    LINENODE* first = build(doc, fixture, err, &caret);
    if (error) *error = err;
    if (!first) return false;
    b.firstLine = b.topLine = first;
    b.caretLine = caret ? caret : first;
    doc.CountVisibleLines();
    return true;
}

LINENODE* BuildRun(CQuilloDocCore& doc, std::string_view fixture) {
    std::string err;
    return build(doc, fixture, err, nullptr);
}

std::string DumpTree(CQuilloDocCore& doc, const DumpOptions& opt) {
    std::string out;
    int n = 0;
    for (LINENODE* l = doc.GetBuffer()->firstLine; l && n < kMaxWalk;
         l = GetNextLine(l, opt.all), ++n)
        dumpLine(doc, l, 1, opt.caret, out);
    return out;
}

std::string DumpRun(CQuilloDocCore& doc, LINENODE* run) {
    std::string out;
    if (!run) return out;
    // Indentation counts from the run's own level, so a run at level 3 starts at column 0 and
    // BuildRun can read it.
    const int base = run->level;
    for (LINENODE* r = run; r; r = r->next) {
        int n = 0;
        for (LINENODE* l = r; l && n < kMaxWalk; ++n) {
            dumpLine(doc, l, base, false, out);
            LINENODE* nx = GetNextLine(l, true);
            // A line no deeper than r is outside its layer; the next sibling is left to the outer
            // loop.
            if (!nx || nx->level <= r->level) break;
            l = nx;
        }
    }
    return out;
}

// Counts from 0 in tree order, hidden lines included; past the end the result is null.
LINENODE* LineAt(CQuilloDocCore& doc, int n) {
    LINENODE* l = doc.GetBuffer()->firstLine;
    for (; l && n > 0; --n) l = GetNextLine(l, true);
    return l;
}

// With duplicate texts the first in tree order wins.
LINENODE* FindLine(CQuilloDocCore& doc, std::string_view text) {
    int n = 0;
    for (LINENODE* l = doc.GetBuffer()->firstLine; l && n < kMaxWalk;
         l = GetNextLine(l, true), ++n)
        if (LineText(doc, l) == text) return l;
    return nullptr;
}

} // namespace q3v::ide::testing
