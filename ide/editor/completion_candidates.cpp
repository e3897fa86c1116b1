#include "ide/editor/completion_candidates.h"

#include "ide/editor/char_class.h"
#include "ide/editor/comment_marks.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/visible_rows.h"

#include <algorithm>
#include <cctype>

namespace q3v::ide {

void CandidateSet::Add(std::string name, std::string prototype, LINENODE* line) {
    names.push_back(std::move(name));
    prototypes.push_back(std::move(prototype));
    lines.push_back(line);
}

int CandidateSet::FindExact(std::string_view word) {
    matches.clear();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == word) matches.push_back(int(i));
    return int(matches.size());
}

std::vector<std::string> CandidateSet::NamesBeginningWith(std::string_view word) const {
    std::vector<std::string> out;
    for (const std::string& n : names)
        if (n.compare(0, word.size(), word) == 0 &&
            std::find(out.begin(), out.end(), n) == out.end())
            out.push_back(n);
    return out;
}

namespace {

constexpr size_t kHistoryBytes = 2000;
constexpr char kMark = '\n';

bool IsBlankOrMark(char c) { return c == ' ' || c == kMark; }

bool IsStatementWord(std::string_view w) {
    return w == "if" || w == "for" || w == "while" || w == "return" || w == "switch";
}

bool IsIdentifier(std::string_view w) {
    if (w.empty() || std::isdigit(uint8_t(w[0]))) return false;
    return std::all_of(w.begin(), w.end(),
                       [](char c) { return std::isalnum(uint8_t(c)) || c == '_'; });
}

bool IsTypeByte(char c) {
    return std::isalnum(uint8_t(c)) || c == '_' || c == '*' || c == '&';
}

// After these (and a lone '*') the type takes one more word.
bool TakesAnotherWord(std::string_view w) {
    return w == "short" || w == "char" || w == "int" || w == "long" || w == "float" ||
           w == "double" || w == "*";
}

} // namespace

void DefinitionScanner::Push(char c, LINENODE* line) {
    m_history.push_back(c);
    m_lineOf.push_back(line);
    if (m_history.size() > 2 * kHistoryBytes) {
        m_history.erase(0, m_history.size() - kHistoryBytes);
        m_lineOf.erase(m_lineOf.begin(), m_lineOf.end() - long(kHistoryBytes));
    }
}

void DefinitionScanner::Line(std::string_view text, LINENODE* line) {
    text = text.substr(0, size_t(kMaxLineBytes));
    // A preprocessor line is no part of a definition: its words would join the next
    // definition's return type.
    if (m_state == State::code) {
        const size_t first = text.find_first_not_of(" \t");
        if (first != std::string_view::npos && text[first] == '#') {
            Push(kMark, line);
            return;
        }
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : 0;
        const bool afterBackslash = i > 0 && text[i - 1] == '\\';
        switch (m_state) {
        case State::code:
            if (c == '/' && next == '*') {
                m_state = State::block;
                ++i;
            } else if (c == '/' && next == '/') {
                m_state = State::lineComment;
                i = text.size();
            } else if (c == '"' && !afterBackslash) {
                m_state = State::string;
                Push(' ', line);
            } else if (c == '\'' && !afterBackslash) {
                m_state = State::character;
                Push(' ', line);
            } else if (c == '\t') {
                Push(' ', line);
            } else if (c == '{') {
                Check();
            } else {
                Push(c, line);
            }
            break;
        case State::block:
            if (c == '*' && next == '/') {
                m_state = State::code;
                ++i;
            }
            break;
        case State::lineComment: break;
        case State::string:
        case State::character:
            Push(' ', line);
            if (c == (m_state == State::string ? '"' : '\'') && !afterBackslash)
                m_state = State::code;
            break;
        }
    }
    if (m_state == State::lineComment) m_state = State::code;
    Push(kMark, line);
}

void DefinitionScanner::Check() {
    const std::string& h = m_history;
    long i = long(h.size()) - 1;
    while (i >= 0 && IsBlankOrMark(h[size_t(i)])) --i;
    if (i < 0 || h[size_t(i)] != ')') return;
    // The parameters back to the matching '('.
    int depth = 0;
    const long close = i;
    long open = -1;
    for (; i >= 0; --i) {
        const char c = h[size_t(i)];
        if (IsLeadByte(uint8_t(c))) return;
        if (c == ')') ++depth;
        else if (c == '(' && --depth == 0) {
            open = i;
            break;
        }
    }
    if (open < 0) return;
    // Line marks dropped; the indentation of continued lines shows as one blank.
    std::string params;
    for (long k = open + 1; k < close; ++k) {
        const char c = h[size_t(k)] == kMark ? ' ' : h[size_t(k)];
        if (c == ' ' && (params.empty() ? false : params.back() == ' ')) continue;
        params += c;
    }
    // The name.
    i = open - 1;
    while (i >= 0 && IsBlankOrMark(h[size_t(i)])) --i;
    const long nameEnd = i + 1;
    while (i >= 0) {
        const char c = h[size_t(i)];
        if (IsBlankOrMark(c) || c == ':' || c == ';' || c == '}' || c == '*' || c == '&') break;
        --i;
    }
    const std::string name = h.substr(size_t(i + 1), size_t(nameEnd - i - 1));
    if (!IsIdentifier(name) || IsStatementWord(name)) return;
    LINENODE* nameLine = m_lineOf[size_t(i + 1)];
    // The return type, word by word going back.
    std::vector<std::string> words;
    for (;;) {
        while (i >= 0 && IsBlankOrMark(h[size_t(i)])) --i;
        if (i < 0 || !IsTypeByte(h[size_t(i)])) break;
        const long end = i + 1;
        while (i >= 0 && IsTypeByte(h[size_t(i)])) --i;
        words.push_back(h.substr(size_t(i + 1), size_t(end - i - 1)));
        if (!TakesAnotherWord(words.back())) break;
    }
    std::string proto;
    for (auto w = words.rbegin(); w != words.rend(); ++w) proto += *w + " ";
    proto += name + "(" + params + ")";
    m_out.Add(name, proto, nameLine);
    m_history.clear();
    m_lineOf.clear();
}

void DefinitionScanner::Reset() {
    m_state = State::code;
    m_history.clear();
    m_lineOf.clear();
}

void ScanDefinitions(LINENODE* first, CandidateSet& out) {
    DefinitionScanner scan(out);
    std::string text;
    int n = 0;
    for (LINENODE* l = first; l && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
        // The title of a member source names its file; the source's text starts below it.
        if (l->level == 1 && l->fileAtom && IsTitleLine(l)) {
            scan.Reset();
            continue;
        }
        ReadLineBytes(l, text);
        scan.Line(text, l);
    }
}

void ScanDefinitions(const std::vector<std::string>& lines, CandidateSet& out) {
    DefinitionScanner scan(out);
    for (const std::string& l : lines) scan.Line(l, nullptr);
}

std::string KeywordRecordPrototype(const std::string& name, const std::string& returnType,
                                   const std::vector<std::string>& parameters) {
    std::string p = returnType.empty() ? name + "(" : returnType + " " + name + "(";
    bool first = true;
    for (const std::string& a : parameters) {
        if (a.empty()) continue;
        if (!first) p += ", ";
        p += a.substr(0, size_t(kMaxLineBytes));
        first = false;
    }
    return p + ")";
}

std::string PrototypeFromLines(const std::vector<std::string>& lines, int lineNumber,
                               const std::string& name) {
    const std::string fallback = name + "()";
    if (lineNumber < 1 || size_t(lineNumber) > lines.size() || name.empty()) return fallback;
    const std::string& line = lines[size_t(lineNumber - 1)];
    const size_t at = line.find(name);
    if (at == std::string::npos) return fallback;
    // The nearest word before the name (words starting with '*' passed over), on the line or
    // at the end of the nearest non-empty line above.
    std::string type;
    const auto lastWord = [](std::string_view s) {
        std::vector<std::string> words;
        size_t i = 0;
        while (i < s.size()) {
            while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
            const size_t b = i;
            while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
            if (i > b) words.emplace_back(s.substr(b, i - b));
        }
        for (auto w = words.rbegin(); w != words.rend(); ++w)
            if ((*w)[0] != '*') return *w;
        return std::string();
    };
    type = lastWord(std::string_view(line).substr(0, at));
    for (int k = lineNumber - 2, n = 0; type.empty() && k >= 0 && n < kMaxWalk; --k, ++n) {
        if (lines[size_t(k)].find_first_not_of(" \t") == std::string::npos) continue;
        type = lastWord(lines[size_t(k)]);
        break;
    }
    std::string p = type.empty() ? name : type + " " + name;
    // The text after the name up to the balancing ')', over at most 50 lines.
    int depth = 0;
    bool opened = false;
    std::string_view rest = std::string_view(line).substr(at + name.size());
    for (int k = 0; k < 50; ++k) {
        for (char c : rest) {
            p += c;
            if (c == '(') {
                ++depth;
                opened = true;
            } else if (c == ')' && --depth <= 0 && opened) {
                return p;
            }
        }
        const size_t next = size_t(lineNumber + k);
        if (next >= lines.size()) break;
        rest = lines[next]; // the line end itself goes
    }
    return p;
}

void AddFunctionInfo(
    const std::vector<FunctionInfoRecord>& records,
    const std::function<bool(const std::string&, std::vector<std::string>&)>& readFile,
    CandidateSet& out) {
    std::string openFile;
    bool readable = false;
    std::vector<std::string> lines;
    for (const FunctionInfoRecord& r : records) {
        if (r.file.empty() || r.line <= 0) {
            out.Add(r.name, r.name + "()");
            continue;
        }
        if (r.file != openFile) {
            openFile = r.file;
            lines.clear();
            readable = readFile && readFile(r.file, lines);
        }
        out.Add(r.name, readable ? PrototypeFromLines(lines, r.line, r.name) : r.name + "()");
    }
}

std::vector<std::string> KeywordCandidates(const std::vector<std::string>& reserved,
                                           std::string_view word) {
    std::vector<std::string> out;
    for (const std::string& w : reserved) {
        if (w.empty()) break; // the list ends at its first empty entry
        if (w.compare(0, word.size(), word) == 0) out.push_back(w);
    }
    return out;
}

namespace {
bool IsSeparator(char c) {
    static constexpr std::string_view kSeparators = " \t(+-/;)={}<>*?:%^~|&@`\"$'\\[],!.";
    return kSeparators.find(c) != std::string_view::npos;
}
} // namespace

int ExtractWordBefore(int column, std::string_view text, std::string* out, bool dropBlanks) {
    size_t i = std::min(size_t(std::max(column, 0)), text.size());
    while (i > 0 && IsSeparator(text[i - 1])) --i;
    const size_t end = i;
    while (i > 0 && !IsSeparator(text[i - 1])) --i;
    if (out) {
        std::string w(text.substr(i, end - i));
        if (dropBlanks) w.erase(std::remove(w.begin(), w.end(), ' '), w.end());
        *out = w;
    }
    return int(i);
}

bool GetCodeLineText(const LINENODE* line, std::string& out) {
    out.clear();
    if (!line) return false;
    if (IsWithinComment(line)) return false;
    std::string raw;
    ReadLineBytes(line, raw);
    const std::string scan = BlankStringLiterals(raw);
    LINENODE* prev = GetPrevLine(const_cast<LINENODE*>(line), true);
    bool inBlock = prev && LeavesCommentOpen(prev);
    out = raw;
    for (size_t i = 0; i < scan.size(); ++i) {
        if (inBlock) {
            if (scan.compare(i, 2, "*/") == 0) {
                out[i] = out[i + 1] = ' ';
                ++i;
                inBlock = false;
            } else {
                out[i] = ' ';
            }
        } else if (scan.compare(i, 2, "/*") == 0) {
            out[i] = out[i + 1] = ' ';
            ++i;
            inBlock = true;
        } else if (scan.compare(i, 2, "//") == 0) {
            for (size_t k = i; k < out.size(); ++k) out[k] = ' ';
            break;
        }
    }
    return true;
}

} // namespace q3v::ide
