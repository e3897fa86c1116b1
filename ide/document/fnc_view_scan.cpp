/*
 * Finds function definitions and control structures in one forward pass over a document's lines,
 * without building a syntax tree. Code characters go into a ring buffer with comments left out and
 * literals blanked; an opening brace, and in structure mode also an opening parenthesis or the end
 * of a likely keyword, starts a walk back through that ring to find the word that matters.
 * CollectFunctions and ScanStructureLines each prepare a Pass and hand it to Run, which writes
 * list entries or layer records. The scanner object owns the line buffer, so one object can run
 * one scan at a time.
 */
#include "ide/document/fnc_view_scan.h"
#include "ide/util/ascii_case.h"

#include "ide/editor/atom_table.h"
#include "ide/editor/char_class.h"
#include "ide/editor/comment_marks.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/util/app_util.h"
#include "ide/util/name_tests.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace q3v::ide {

// ---- entry list ----

FncEntryList::FncEntryList() : m_head(new FNCENTRY), m_tail(m_head) {}

FncEntryList::~FncEntryList() {
    for (FNCENTRY* e = m_head; e;) {
        FNCENTRY* next = e->next;
        delete e;
        e = next;
    }
}

void FncEntryList::Reset() {
    for (FNCENTRY* e = m_head; e != m_tail;) {
        FNCENTRY* next = e->next;
        delete e;
        e = next;
    }
    m_head = m_tail;
    m_tail->file.clear();
    m_tail->name.clear();
    m_tail->kind = kFncOrdinary;
    m_tail->line = 0;
}

// The current tail must have its name by now: Entries stops at the first empty name, and later
// entries would be lost to it.
FNCENTRY* FncEntryList::Append() {
    m_tail->next = new FNCENTRY;
    m_tail = m_tail->next;
    return m_tail;
}

std::vector<const FNCENTRY*> FncEntryList::Entries() const {
    std::vector<const FNCENTRY*> out;
    for (const FNCENTRY* e = m_head; e && !e->name.empty(); e = e->next) out.push_back(e);
    return out;
}

// ---- the forward pass ----

namespace {

// A block comment carries over to the next lines, a line comment ends with its line, and a literal
// goes on only after a trailing backslash.
enum class State { code, block, lineComment, string, character };

// Line pointers of the most recent lines; the history holds fewer separators than this.
constexpr int kRecentLines = 2048;


// In structure mode ';' and '}' also end a word, so "}else" yields "else". Tabs need no test
// because the pass stores them as blanks.
bool IsTerminator(uint8_t b, bool structures) {
    return b == ' ' || b == CFncViewScan::kSeparator || b == ':' ||
           (structures && (b == ';' || b == '}'));
}

// Cheap filter on the last letters of rule words such as "else", "struct" and "#endif". "for",
// "switch" and "do" end otherwise and are found through the '(' or '{' after them.
bool EndsKeywordLetter(uint8_t b) {
    return b == 'e' || b == 'E' || b == 't' || b == 'T' || b == 'f' || b == 'F';
}

bool FollowsKeyword(uint8_t b) {
    return b == ' ' || b == '\t' || b == '{' || b == ';' || b == ':' || b == '/' || b == 0;
}

} // namespace

struct CFncViewScan::Pass {
    Mode mode = Mode::functions;
    CQuilloDocCore* doc = nullptr;
    FncEntryList* list = nullptr;
    std::vector<LAYERSCANREC>* records = nullptr;
    bool grouped = false;
    bool flat = false;
    std::string documentName;
    LINENODE* topLine = nullptr;
    int untitled = 0;

    std::array<uint8_t, kHistoryBytes> ring{};
    int pos = 0;
    int lineIndex = 0;
    std::array<LINENODE*, kRecentLines> recent{};

    // Leaves one separator as the newest byte and the end mark right after it. A word pushed next
    // therefore has a terminator in front: after "if" the ring holds 0, 'i', 'f', mark, and the
    // walk back from 'f' stops at index 0. A walk past index 0 wraps through zeros to the mark.
    void Reset() {
        ring.fill(0);
        ring[0] = kSeparator;
        ring[1] = kEndMark;
        pos = 0;
    }
    void Push(uint8_t c) { pos = PushHistory(pos, c, ring.data()); }
    int Prev(int i) const { return i == 0 ? kHistoryBytes - 1 : i - 1; }

    // Walks back over blanks and separators from i; counts the separators.
    int SkipBlanks(int i, int& seps) const {
        while (ring[size_t(i)] == ' ' || ring[size_t(i)] == kSeparator) {
            if (ring[size_t(i)] == kSeparator) ++seps;
            i = Prev(i);
        }
        return i;
    }
    // The word ending at i, back to a terminator; false when the history ends first.
    bool WordEndingAt(int i, bool structures, std::string& word) const {
        int start = i;
        int n = 0;
        while (!IsTerminator(ring[size_t(i)], structures)) {
            if (ring[size_t(i)] == kEndMark || ++n > kMaxWordBytes) return false;
            start = i;
            i = Prev(i);
        }
        word.clear();
        if (n == 0) return false;
        for (int j = start;; j = (j + 1) % kHistoryBytes) {
            word.push_back(char(ring[size_t(j)]));
            if (--n == 0) break;
        }
        return true;
    }
    // From a ')' at i: the name before the balancing '('; false when there is none.
    bool FunctionName(int i, int& seps, std::string& name) const {
        // The ')' at i is already counted. In "f(a(b))" the depth goes 1, 2, 1, 0, and the word
        // before the outer '(' is "f". Line ends inside the parentheses count in seps, so a
        // parameter list may span lines.
        int depth = 1;
        for (i = Prev(i);; i = Prev(i)) {
            const uint8_t b = ring[size_t(i)];
            if (b == kEndMark || IsLeadByte(b)) return false;
            if (b == kSeparator) ++seps;
            else if (b == ')') ++depth;
            else if (b == '(' && --depth == 0) break;
        }
        i = SkipBlanks(Prev(i), seps);
        if (ring[size_t(i)] == kEndMark) return false;
        return WordEndingAt(i, mode == Mode::structures, name);
    }
};

int CFncViewScan::PushHistory(int position, uint8_t character, uint8_t* ring) {
    const int at = (position + 1) % kHistoryBytes;
    // The new byte overwrites the old end mark and the mark moves one on, erasing the oldest byte
    // once the ring is full. At most 1999 bytes of history remain.
    ring[at] = character;
    ring[(at + 1) % kHistoryBytes] = kEndMark;
    return at;
}

bool CFncViewScan::SemicolonComments(const CQuilloDocCore& doc, const LINENODE* top) {
    const CQuilloBuffer* b = doc.GetBuffer();
    if (!b->IsNativeDocument()) return EndsWithNoCase(b->pathName, ".asm");
    return top && (GetLineFlags(top) & kStyleAssembler) != 0;
}

CFncViewScan::CFncViewScan(CQuilloDocCore* doc) : m_doc(doc) {}
CFncViewScan::~CFncViewScan() = default;

std::string CFncViewScan::GetDocumentName(const CQuilloDocCore* doc) {
    const CQuilloBuffer* b = doc ? doc->GetBuffer() : nullptr;
    if (!b) return "Untitled1";
    if (b->pathName.empty()) return "Untitled" + std::to_string(b->untitledNumber);
    const size_t slash = b->pathName.find_last_of('/');
    std::string name = slash == std::string::npos ? b->pathName : b->pathName.substr(slash + 1);
    if (name.size() > 256) name.resize(256);
    return name;
}

bool CFncViewScan::GetLayerRuleKind(std::string_view word, uint32_t* kind) const {
    // A row may name a second rule that also switches its word on: "switch" is reported when only
    // the case rule is set.
    struct Row {
        const char* word;
        bool LayerRules::*rule;
        bool LayerRules::*orRule;
        uint32_t kind;
    };
    static constexpr Row kRows[] = {
        {"if", &LayerRules::ifRule, nullptr, kLayerIf},
        {"else", &LayerRules::ifRule, nullptr, kLayerElse},
        {"for", &LayerRules::forRule, nullptr, kLayerFor},
        {"while", &LayerRules::whileRule, nullptr, kLayerWhile},
        {"switch", &LayerRules::switchRule, &LayerRules::caseRule, kLayerSwitch},
        {"case", &LayerRules::caseRule, nullptr, kLayerCase},
        {"default", &LayerRules::caseRule, nullptr, kLayerDefault},
        {"do", &LayerRules::doRule, nullptr, kLayerDo},
        {"const", &LayerRules::constRule, nullptr, kLayerConst},
        {"struct", &LayerRules::structRule, nullptr, kLayerStruct},
        {"#ifdef", &LayerRules::ifdefRule, nullptr, kLayerCondIf},
        {"#ifndef", &LayerRules::ifdefRule, nullptr, kLayerCondIf},
        {"#if", &LayerRules::ifdefRule, nullptr, kLayerCondIf},
        {"#else", &LayerRules::ifdefRule, nullptr, kLayerCondElse},
        {"#elif", &LayerRules::ifdefRule, nullptr, kLayerCondElse},
        {"#endif", &LayerRules::ifdefRule, nullptr, kLayerCondEnd},
    };
    for (const Row& r : kRows) {
        if (!EqualNoCase(word, r.word)) continue;
        // Each word stands in the table once, so a rule that is off settles the answer; kind is
        // then left as it was.
        if (!(m_rules.allOn || m_rules.*(r.rule) || (r.orRule && m_rules.*(r.orRule))))
            return false;
        if (kind) *kind = r.kind;
        return true;
    }
    return false;
}

bool CFncViewScan::CollectFunctions(CQuilloDocCore* doc, FncEntryList* list) {
    if (!doc || !doc->GetBuffer()) return false;
    Pass pass;
    pass.mode = Mode::functions;
    pass.doc = doc;
    pass.list = list ? list : &m_list;
    pass.list->Reset();
    const CQuilloBuffer* b = doc->GetBuffer();
    pass.grouped = b->IsNativeDocument() && !m_options.singleFile &&
                   !m_options.embedsAssembler && !m_options.flatList;
    pass.flat = m_options.embedsAssembler || m_options.flatList;
    pass.documentName = GetDocumentName(doc);
    Run(pass);
    return true;
}

bool CFncViewScan::ScanStructureLines(std::vector<LAYERSCANREC>& records) {
    // Cleared before the checks, so a false result also leaves no records.
    records.clear();
    if (!m_doc || !m_doc->GetBuffer()) return false;
    if (m_options.markedRange && !m_options.rangeStart) return false;
    Pass pass;
    pass.mode = Mode::structures;
    pass.doc = m_doc;
    pass.records = &records;
    Run(pass);
    return true;
}

void CFncViewScan::Run(Pass& p) {
    const bool structures = p.mode == Mode::structures;
    LINENODE* first = p.doc->GetBuffer()->firstLine;
    LINENODE* stop = nullptr;
    if (structures && m_options.markedRange) {
        first = m_options.rangeStart;
        // The scan stops before the line that follows the last descendant of rangeEnd, so lines
        // nested below the range's end are read too. Without rangeEnd it runs to the end of the
        // document.
        if (m_options.rangeEnd)
            stop = GetNextLine(GetLastDescendant(m_options.rangeEnd, true), true);
    }
    p.Reset();
    p.topLine = first;

    // A name examination: the entry or record it makes.
    auto addFunction = [&](const std::string& rawName, int seps) {
        std::string name = rawName;
        if (!util::IsIdentifierText(name) || !util::IsNotStatementKeyword(name)) return false;
        if (!name.empty() && name[0] == '*') name.erase(0, 1);
        if (name.empty()) return false;
        // seps is the number of line ends between the name and the brace: with the brace on line
        // index 6 and two ends crossed, the name is on index 4 and the entry's line is 5. In a
        // marked range the index counts from the range's first line.
        const int wordIndex = p.lineIndex - seps;
        if (structures) {
            LAYERSCANREC rec{kLayerFunc, p.recent[size_t(wordIndex) % kRecentLines],
                             p.recent[size_t(p.lineIndex) % kRecentLines], int32_t(wordIndex)};
            if (!p.records->empty() && p.records->back().lineNumber == rec.lineNumber)
                p.records->back() = rec;
            else
                p.records->push_back(rec);
            return true;
        }
        FNCENTRY* e = p.list->Tail();
        e->name = name;
        e->line = uint32_t(wordIndex + 1);
        if (p.grouped) {
            const std::string path =
                p.topLine && p.topLine->fileAtom ? LocalAtoms().GetAtomName(p.topLine->fileAtom)
                                                 : std::string();
            e->file.clear();
            if (!path.empty()) util::FormatNameWithFolder(false, path, e->file);
            if (e->file.empty()) {
                // Only the first function after a top-level line has this kind, so the number
                // rises once per unnamed layer with functions, and later functions there share it.
                if (e->kind == kFncNewLayer) ++p.untitled;
                e->file = "UNTITLE" + std::to_string(p.untitled);
            }
        } else {
            e->file = p.documentName;
        }
        if (p.flat) e->kind = kFncFlat;
        // Called while the entry is still the tail, with its fields complete. An override must
        // leave the line buffer alone, since Run is still reading it.
        if (p.doc == m_doc) OnFunctionFound(*e);
        p.list->Append();
        return true;
    };
    auto addKeyword = [&](const std::string& word, int seps) {
        if (!util::IsIdentifierText(word) && (word.empty() || word[0] != '#')) return false;
        uint32_t kind = 0;
        if (!GetLayerRuleKind(word, &kind)) return false;
        const int wordIndex = p.lineIndex - seps;
        LAYERSCANREC rec{kind, p.recent[size_t(wordIndex) % kRecentLines],
                         p.recent[size_t(p.lineIndex) % kRecentLines], int32_t(wordIndex)};
        // One record per line, and the last one wins: in "else if (a)" the "if" replaces the
        // "else".
        if (!p.records->empty() && p.records->back().lineNumber == rec.lineNumber)
            p.records->back() = rec;
        else
            p.records->push_back(rec);
        return true;
    };
    // A keyword candidate ending at ring position i (after blanks); resets when accepted.
    auto examineKeyword = [&](int i) {
        int seps = 0;
        i = p.SkipBlanks(i, seps);
        std::string word;
        if (p.ring[size_t(i)] == kEndMark || !p.WordEndingAt(i, true, word)) return;
        // Dropping the history keeps the brace of "if (a) {" from being taken for a function: with
        // the keyword gone from the ring, FunctionName returns false. A rejected word stays,
        // because the name in "f(a) {" is still needed at the brace.
        if (addKeyword(word, seps)) p.Reset();
    };
    auto examineBrace = [&]() {
        int seps = 0;
        const int i = p.SkipBlanks(p.pos, seps);
        const uint8_t b = p.ring[size_t(i)];
        if (b == ')') {
            std::string name;
            if (!p.FunctionName(i, seps, name) || !addFunction(name, seps)) {
                p.Reset();
                return;
            }
            p.Reset();
            return;
        }
        if (!structures) {
            p.Reset();
            return;
        }
        if (b != kEndMark) examineKeyword(i);
    };

    char* buf = m_lineBuffer.data();
    State state = State::code;
    const bool native = p.doc->GetBuffer()->IsNativeDocument();
    LINENODE* top = first;
    // A range may begin below the top level, but the semicolon rule is taken from the top-level
    // line, so the walk climbs to it first.
    for (int k = 0; top && top->level > 1 && k < kMaxWalk; ++k) top = GetParentLine(top);
    bool semicolonComments = SemicolonComments(*p.doc, top);
    int n = 0;
    for (LINENODE* l = first; l && l != stop && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
        p.lineIndex = n;
        p.recent[size_t(n) % kRecentLines] = l;
        if (l->level == 1 && native) semicolonComments = SemicolonComments(*p.doc, l);
        if (!structures && l->level == 1) {
            p.topLine = l;
            p.list->Tail()->kind = kFncNewLayer;
        }
        int len = p.doc->GetLineText(l, 0, buf);
        if (len < 0) len = 0;
        len = std::min(len, kLineBufferBytes - 1);
        buf[len] = 0;
        // A zero byte inside the text would look like a separator and upset the line count, so the
        // line ends there.
        len = int(strnlen(buf, size_t(len)));
        const auto* t = reinterpret_cast<const uint8_t*>(buf);
        // A literal goes on to the next line only when this one ends with a backslash.
        const bool continued = len > 0 && t[len - 1] == '\\';
        for (int c = 0; c < len;) {
            const uint8_t ch = t[c];
            switch (state) {
            case State::code:
                // At the last byte t[c + 1] is the 0 written after the text, so the two-byte tests
                // below stay inside the buffer.
                if (IsLeadByte(ch) && c + 1 < len) {
                    p.Push(ch);
                    p.Push(t[c + 1]);
                    c += 2;
                } else if (ch == '/' && t[c + 1] == '*') {
                    state = State::block;
                    c += 2;
                } else if ((ch == '/' && t[c + 1] == '/') || (ch == ';' && semicolonComments)) {
                    state = State::lineComment;
                    c = len;
                } else if (ch == '\t') {
                    p.Push(' ');
                    ++c;
                } else if (ch == '{') {
                    examineBrace();
                    ++c;
                } else if ((ch == '"' || ch == '\'') && (c == 0 || t[c - 1] != '\\')) {
                    state = ch == '"' ? State::string : State::character;
                    ++c;
                } else {
                    p.Push(ch);
                    ++c;
                    if (structures) {
                        if (ch == '(')
                            examineKeyword(p.Prev(p.pos));
                        else if (EndsKeywordLetter(ch) && FollowsKeyword(t[c]))
                            examineKeyword(p.pos);
                    }
                }
                break;
            case State::block:
                if (IsLeadByte(ch) && c + 1 < len) {
                    c += 2;
                } else if (ch == '*' && t[c + 1] == '/') {
                    state = State::code;
                    c += 2;
                } else {
                    ++c;
                }
                break;
            case State::lineComment:
                c = len;
                break;
            case State::string:
            case State::character: {
                const uint8_t quote = state == State::string ? '"' : '\'';
                if (ch == quote) {
                    state = State::code;
                    ++c;
                } else if ((IsLeadByte(ch) || ch == '\\') && c + 1 < len) {
                    // A double-byte character, or a backslash and the one byte it escapes.
                    p.Push(' ');
                    p.Push(' ');
                    c += 2;
                } else {
                    // Blanks stand in for literal text, so braces, parentheses or words in it
                    // cannot be taken for code.
                    p.Push(' ');
                    ++c;
                }
                break;
            }
            }
        }
        // Stored for every line, also for empty ones and those inside block comments, since the
        // line arithmetic from seps depends on it.
        p.Push(kSeparator);
        if (state == State::lineComment) state = State::code;
        // Without this a lone quote would turn the following lines into literal text.
        if ((state == State::string || state == State::character) && !continued)
            state = State::code;
    }
}

} // namespace q3v::ide
