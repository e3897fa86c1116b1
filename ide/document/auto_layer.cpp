#include "ide/document/auto_layer.h"

#include "ide/document/fnc_view_scan.h"

#include "ide/document/progress.h"
#include "ide/editor/editor_host.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"

#include <cctype>
#include <cstring>

namespace q3v::ide {
namespace {

bool IsLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Comments, literals and double-byte characters of one line turned into blanks. A literal ends
// at the line's end unless the line ends with a backslash; a backslash in a literal escapes
// exactly the next byte. `comment` and `quote` carry the state to the next line; with
// `semicolon` (an assembler source) ';' starts a comment to the line's end.
std::string BlankNonCode(const std::string& s, bool& comment, char& quote, bool semicolon) {
    std::string out(s.size(), ' ');
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (comment) {
            if (c == '*' && i + 1 < n && s[i + 1] == '/') {
                comment = false;
                i += 2;
            } else {
                i += IsLeadByte(c) ? 2 : 1;
            }
            continue;
        }
        if (quote) {
            if (c == '\\')
                i += 2;
            else if (c == static_cast<unsigned char>(quote))
                quote = 0, ++i;
            else
                i += IsLeadByte(c) ? 2 : 1;
            continue;
        }
        if (IsLeadByte(c)) {
            i += 2;
            continue;
        }
        if ((c == '/' && i + 1 < n && s[i + 1] == '/') || (c == ';' && semicolon)) break;
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            comment = true;
            i += 2;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = char(c);
            ++i;
            continue;
        }
        out[i] = char(c);
        ++i;
    }
    if (quote && !(n > 0 && s[n - 1] == '\\')) quote = 0;
    return out;
}

// Column of the word `w` (case ignored, whole word) in `s` from `from`, or -1.
int FindWord(const std::string& s, const char* w, size_t from = 0) {
    const size_t len = std::strlen(w);
    for (size_t i = from; i + len <= s.size(); ++i) {
        if (i > 0 && IsWordChar(s[i - 1])) continue;
        if (i + len < s.size() && IsWordChar(s[i + len])) continue;
        bool same = true;
        for (size_t k = 0; k < len && same; ++k)
            same = std::tolower(static_cast<unsigned char>(s[i + k])) == w[k];
        if (same) return int(i);
    }
    return -1;
}

struct Keyword {
    const char* word;
    uint32_t kind;
};
constexpr Keyword kKeywords[] = {
    {"if", kLayerIf},         {"else", kLayerElse},       {"switch", kLayerSwitch},
    {"case", kLayerCase},     {"default", kLayerDefault}, {"for", kLayerFor},
    {"while", kLayerWhile},   {"do", kLayerDo},           {"const", kLayerConst},
    {"struct", kLayerStruct},
};

const char* KeywordOf(uint32_t kind) {
    for (const Keyword& k : kKeywords)
        if (k.kind == kind) return k.word;
    return nullptr;
}

size_t FirstCode(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    return i;
}

} // namespace

bool LayerRules::AnyOn() const {
    return allOn || ifRule || switchRule || caseRule || forRule || whileRule || doRule ||
           constRule || structRule || funcRule || ifdefRule;
}

LayerRules LayerRules::AllOff() {
    LayerRules r;
    r.ifRule = r.switchRule = r.caseRule = r.doRule = r.whileRule = r.forRule = r.funcRule =
        r.constRule = r.structRule = r.ifdefRule = false;
    r.allOn = false;
    return r;
}

const std::array<LayerRuleKey, 10>& LayerRuleKeys() {
    static const std::array<LayerRuleKey, 10> kKeys = {{
        {"If", &LayerRules::ifRule},
        {"Switch", &LayerRules::switchRule},
        {"Case", &LayerRules::caseRule},
        {"Do", &LayerRules::doRule},
        {"While", &LayerRules::whileRule},
        {"For", &LayerRules::forRule},
        {"Func", &LayerRules::funcRule},
        {"Const", &LayerRules::constRule},
        {"Struct", &LayerRules::structRule},
        {"Ifdef", &LayerRules::ifdefRule},
    }};
    return kKeys;
}

const LayerRuleKey* FindLayerRuleKey(std::string_view name) {
    for (const LayerRuleKey& k : LayerRuleKeys())
        if (name == k.name) return &k;
    return nullptr;
}

LayerRules LayerRules::Read(SettingsReader& s) {
    LayerRules r;
    for (const LayerRuleKey& k : LayerRuleKeys()) r.*k.rule = s.GetInt(kLayerRuleSection, k.name, 1) != 0;
    r.allOn = s.GetInt("Quillo_Env", "LayerAllOn", 0) != 0;
    return r;
}

uint32_t LayerRules::ReportedKinds() const {
    if (allOn) return 0x3FFF;
    uint32_t k = 0;
    if (ifRule) k |= kLayerIf | kLayerElse;
    if (switchRule) k |= kLayerSwitch;
    if (caseRule) k |= kLayerCase | kLayerDefault | kLayerSwitch;
    if (forRule) k |= kLayerFor;
    if (whileRule) k |= kLayerWhile;
    if (doRule) k |= kLayerDo;
    if (constRule) k |= kLayerConst;
    if (structRule) k |= kLayerStruct;
    if (funcRule) k |= kLayerFunc;
    if (ifdefRule) k |= kLayerCondIf | kLayerCondElse | kLayerCondEnd;
    return k;
}

CAutoLayer::CAutoLayer(CQuilloDocCore& doc, const LayerRules& rules) : doc_(doc), rules_(rules) {
    bool comment = false;
    char quote = 0;
    std::string text;
    int n = 0;
    bool semicolon = CFncViewScan::SemicolonComments(doc, doc.GetBuffer()->firstLine);
    for (LINENODE* l = doc.GetBuffer()->firstLine; l && n < kMaxWalk; l = GetNextLine(l, true)) {
        if (l->level == 1) semicolon = CFncViewScan::SemicolonComments(doc, l);
        if (doc.GetLineString(l, 0, text) < 0) text.clear();
        index_[l] = n++;
        lines_.push_back(l);
        code_.push_back(BlankNonCode(text, comment, quote, semicolon));
    }
}

int CAutoLayer::IndexOf(const LINENODE* line) const {
    auto it = index_.find(line);
    return it == index_.end() ? -1 : it->second;
}

LINENODE* CAutoLayer::LineAt(int index) const {
    return index >= 0 && size_t(index) < lines_.size() ? lines_[size_t(index)] : nullptr;
}

int CAutoLayer::MatchClose(int line, int column, char open, char close, int maxLines) const {
    int depth = 0;
    for (int i = line; i >= 0 && size_t(i) < code_.size() && i - line < maxLines; ++i) {
        const std::string& s = code_[size_t(i)];
        for (size_t c = i == line ? size_t(column) : 0; c < s.size(); ++c) {
            if (s[c] == open)
                ++depth;
            else if (s[c] == close && --depth == 0)
                return i;
        }
    }
    return -1;
}

const std::vector<LAYERSCANREC>& CAutoLayer::ScanConstructs() {
    if (scanned_) return recs_;
    scanned_ = true;
    // The function scanner finds the constructs; the engine keeps each record's line in
    // document order and the keyword's column on it.
    CFncViewScan scan(&doc_);
    scan.Rules() = rules_;
    if (rules_.blockOnly) {
        const CQuilloBuffer& b = *doc_.GetBuffer();
        if (!b.blockStartLine || !b.blockEndLine) return recs_;
        FncScanOptions& o = scan.Options();
        o.markedRange = true;
        o.rangeStart = b.blockStartLine;
        o.rangeEnd = b.blockEndLine;
    }
    if (!scan.ScanStructureLines(recs_)) return recs_;
    for (LAYERSCANREC& rec : recs_) {
        rec.lineNumber = IndexOf(rec.keywordLine);
        static const std::string kNone;
        const std::string& s = rec.lineNumber >= 0 ? code_[size_t(rec.lineNumber)] : kNone;
        if (rec.kind & (kLayerCondIf | kLayerCondElse | kLayerCondEnd))
            rec.keywordColumn = int(FirstCode(s));
        else if (const char* word = KeywordOf(rec.kind))
            rec.keywordColumn = std::max(0, FindWord(s, word));
    }
    return recs_;
}

LINENODE* CAutoLayer::FindConstructBody(const LAYERSCANREC& rec) {
    const char* word = KeywordOf(rec.kind);
    const int li = IndexOf(rec.keywordLine);
    if (!word || li < 0) return nullptr;
    const std::string& s = code_[size_t(li)];
    const int col = FindWord(s, word, size_t(rec.keywordColumn > 0 ? rec.keywordColumn : 0));
    if (col < 0) return nullptr; // in a comment or a literal
    int endLine = -1;
    size_t endCol = 0;
    if (rec.kind == kLayerElse) {
        endLine = li;
        endCol = size_t(col) + 4;
    } else {
        const size_t open = s.find('(', size_t(col));
        if (open != std::string::npos) {
            endLine = MatchClose(li, int(open), '(', ')');
            if (endLine >= 0) {
                const std::string& e = code_[size_t(endLine)];
                int pd = 0;
                for (int k = li; k <= endLine; ++k) {
                    const std::string& t = code_[size_t(k)];
                    for (size_t q = k == li ? open : 0; q < t.size(); ++q) {
                        if (t[q] == '(')
                            ++pd;
                        else if (t[q] == ')' && --pd == 0 && k == endLine) {
                            endCol = q + 1;
                            break;
                        }
                    }
                }
                (void)e;
            }
        } else if (rec.kind == kLayerCase || rec.kind == kLayerDefault) {
            const size_t colon = s.find(':', size_t(col));
            if (colon != std::string::npos) endLine = li, endCol = colon + 1;
        } else if (rec.kind == kLayerDo || rec.kind == kLayerStruct || rec.kind == kLayerConst) {
            endLine = li;
            endCol = size_t(col) + std::strlen(word);
        }
    }
    if (endLine >= 0) {
        const std::string& e = code_[size_t(endLine)];
        for (size_t q = endCol; q < e.size() && q < size_t(kMaxLineBytes - 1); ++q)
            if (e[q] == '}' || e[q] == ';') return nullptr; // written on one line
        return LineAt(endLine + 1);
    }
    if (rec.headerLine == rec.keywordLine) return LineAt(li + 1);
    return rec.headerLine;
}

LINENODE* CAutoLayer::FindStatementEnd(size_t index) {
    const LAYERSCANREC& rec = recs_[index];
    const int li = IndexOf(rec.keywordLine);
    if (li < 0) return nullptr;
    int depth = 0;
    int endLine = -1;
    for (int i = li; size_t(i) < code_.size() && i - li < 0x1fffff && endLine < 0; ++i) {
        const std::string& s = code_[size_t(i)];
        for (size_t c = i == li ? size_t(rec.keywordColumn) : 0; c < s.size(); ++c) {
            if (s[c] == '(')
                ++depth;
            else if (s[c] == ')')
                --depth;
            else if (s[c] == ';' && depth <= 0)
                return LineAt(i);
            else if (s[c] == '{') {
                endLine = MatchClose(i, int(c), '{', '}');
                if (endLine < 0) return nullptr;
                break;
            }
        }
    }
    if (endLine < 0) return nullptr;
    LINENODE* end = LineAt(endLine);
    if (rec.kind == kLayerIf || rec.kind == kLayerElse) {
        for (size_t j = index + 1; j < recs_.size(); ++j) {
            if (recs_[j].lineNumber > endLine) break;
            if (recs_[j].kind == kLayerElse && recs_[j].keywordLine == end)
                return LineAt(endLine - 1);
        }
    }
    return end;
}

size_t CAutoLayer::SkipNestedSwitch(size_t index) {
    LINENODE* end = FindStatementEnd(index);
    const int endNumber = IndexOf(end);
    if (endNumber < recs_[index].lineNumber) return 0;
    size_t last = 0;
    for (size_t j = index + 1;; ++j) {
        if (j >= recs_.size()) return 0;
        if (recs_[j].lineNumber >= endNumber) return last ? last : 0;
        last = j;
        if (recs_[j].kind == kLayerSwitch) {
            const size_t inner = SkipNestedSwitch(j);
            if (!inner) return 0;
            j = last = inner;
        }
    }
}

bool CAutoLayer::IsRangeInBlock(LINENODE* a, LINENODE* b) {
    const CQuilloBuffer& buf = *doc_.GetBuffer();
    if (!buf.blockStartLine || !buf.blockEndLine) return false;
    const int from = IndexOf(buf.blockStartLine);
    const int to = IndexOf(GetLastDescendant(buf.blockEndLine, true));
    const int ia = IndexOf(a), ib = IndexOf(b);
    return from >= 0 && ia >= from && ia <= to && ib >= from && ib <= to;
}

bool CAutoLayer::LowerRun(LINENODE* first, LINENODE* last, bool closeNewLayers) {
    LINENODE* title = first->back;
    if (!title || title->level != first->level || first->level >= kMaxLevel ||
        last->level != first->level)
        return false;
    int n = 0;
    for (LINENODE* l = first; n < kMaxWalk; l = l->next, ++n) {
        if (!l) return false;
        if (l == last) break;
    }
    title->next = last->next;
    if (last->next) last->next->back = title;
    first->back = nullptr;
    last->next = nullptr;
    if (!IsTitleLine(title))
        doc_.InsertChildLines(title, first, false);
    else
        doc_.InsertLinesAfter(GetLastSibling(title->firstChild), first);
    if (closeNewLayers) CloseTitle(title);
    return true;
}

bool CAutoLayer::LayerByRules(ProgressBar* progress, bool closeNewLayers, bool collect,
                              std::vector<LINENODE*>* titles) {
    CQuilloBuffer& b = *doc_.GetBuffer();
    LINENODE* caret = b.caretLine;
    ScanConstructs();
    const bool funcOn = rules_.funcRule || rules_.allOn;
    const bool switchOn = rules_.switchRule || rules_.allOn;
    struct OpenSwitch {
        int endNumber;
    };
    std::vector<OpenSwitch> switches;
    bool layered = false;
    int steps = 0;
    const size_t count = recs_.size();
    for (size_t i = 0; i < count; ++i) {
        const LAYERSCANREC& rec = recs_[i];
        if (progress) {
            const int want = int((i + 1) * 100 / count);
            for (; steps < want; ++steps)
                progress->StepIt();
        }
        while (!switches.empty() && switches.back().endNumber < rec.lineNumber)
            switches.pop_back();
        LINENODE *first = nullptr, *last = nullptr, *title = nullptr;
        const int li = rec.lineNumber;
        if (rec.kind & kLayerFunc) {
            if (!funcOn) continue;
            const int hi = IndexOf(rec.headerLine);
            const size_t brace = hi < 0 ? std::string::npos : code_[size_t(hi)].find('{');
            if (brace == std::string::npos) continue;
            last = LineAt(MatchClose(hi, int(brace), '{', '}'));
            if (rec.keywordLine == rec.headerLine) {
                first = LineAt(hi + 1);
                title = rec.keywordLine;
            } else {
                first = rec.headerLine;
                title = LineAt(hi - 1);
            }
        } else if (rec.kind == kLayerCondEnd) {
            continue;
        } else if (rec.kind & (kLayerCondIf | kLayerCondElse)) {
            first = LineAt(li + 1);
            int nest = 0;
            for (size_t j = i + 1; j < count && !last; ++j) {
                const uint32_t k = recs_[j].kind;
                if (k == kLayerCondIf)
                    ++nest;
                else if (k == kLayerCondEnd && nest > 0)
                    --nest;
                else if (nest == 0 && (k == kLayerCondElse || k == kLayerCondEnd))
                    last = LineAt(recs_[j].lineNumber - 1);
            }
            if (!last) continue;
            if (first) {
                for (int n = 0; last && last->level > first->level && n < kMaxWalk; ++n)
                    last = GetParentLine(last);
            }
        } else if (rec.kind == kLayerCase || rec.kind == kLayerDefault) {
            first = FindConstructBody(rec);
            if (switches.empty()) continue;
            const int switchEnd = switches.back().endNumber;
            bool none = false;
            for (size_t j = i + 1;; ++j) {
                if (j >= count || recs_[j].lineNumber >= switchEnd) {
                    last = LineAt(switchEnd - 1);
                    break;
                }
                if (recs_[j].kind == kLayerSwitch) {
                    const size_t inner = SkipNestedSwitch(j);
                    if (!inner) {
                        none = true;
                        break;
                    }
                    j = inner;
                    continue;
                }
                if (recs_[j].kind == kLayerCase || recs_[j].kind == kLayerDefault) {
                    if (recs_[j].keywordLine == first)
                        none = true;
                    else
                        last = LineAt(recs_[j].lineNumber - 1);
                    break;
                }
            }
            if (none) continue;
        } else {
            first = FindConstructBody(rec);
            last = FindStatementEnd(i);
            if (rec.kind == kLayerSwitch) {
                if (last) switches.push_back({IndexOf(last)});
                if (!switchOn) continue;
            }
        }
        if (!title && first) title = LineAt(IndexOf(first) - 1);
        if (!first || !last || !title) continue;
        if (IndexOf(last) < IndexOf(first)) continue;
        if (rules_.blockOnly && !IsRangeInBlock(last, first)) continue;
        if (title->level > first->level) continue;
        if (IsReadOnlyLine(first) || IsReadOnlyLine(last)) continue;
        if (collect) {
            int n = 0;
            for (LINENODE* l = first; l && l->level >= first->level && n < kMaxWalk;
                 l = GetNextLine(l, true), ++n)
                if (l == last) {
                    if (titles) titles->push_back(title);
                    layered = true;
                    break;
                }
            continue;
        }
        LowerRun(first, last, closeNewLayers);
        layered = true;
        MarkLineModified(first);
    }
    if (progress)
        for (; steps < 100; ++steps)
            progress->StepIt();
    if (layered && !collect) doc_.CountVisibleLines();
    if (caret && !collect) b.SetCaretLine(caret, true);
    return layered;
}

bool CAutoLayer::AutoLayerLines(ProgressBar* progress, bool closeNewLayers) {
    if (!rules_.AnyOn()) return false;
    CQuilloBuffer& b = *doc_.GetBuffer();
    const int32_t column = b.caretColumn;
    const bool layered = LayerByRules(progress, closeNewLayers, false, nullptr);
    b.caretColumn = column;
    if (closeNewLayers && b.caretLine) {
        LINENODE* l = b.caretLine;
        LINENODE* closed = nullptr;
        for (int n = 0; l && l->level >= 2 && n < kMaxWalk; ++n) {
            l = GetParentLine(l);
            if (l && IsClosedTitle(l)) closed = l;
        }
        LINENODE* target = closed ? closed : l;
        if (target) {
            b.SetCaretLine(target, true);
            b.caretLineNumber = doc_.VisibleLineNumber(target);
            b.caretColumn = 0;
        }
    }
    return layered;
}

bool AutoLayerByStoredRules(CQuilloDocCore& doc, ProgressBar* progress, bool closeNewLayers,
                            bool blockOnly) {
    LayerRules rules = LayerRules::Read(doc.Settings());
    rules.blockOnly = blockOnly;
    return CAutoLayer(doc, rules).AutoLayerLines(progress, closeNewLayers);
}

} // namespace q3v::ide
