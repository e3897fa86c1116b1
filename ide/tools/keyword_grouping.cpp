// The keyword grouping of the search engine: keywords split at ';', lines or paragraphs
// tested with the matching layer, copies built under the group title and linked at the top
// of the target, then the source's lines coloured or deleted.
#include "ide/tools/keyword_grouping.h"
#include "ide/util/messages.h"

#include "ide/editor/doc_core.h"
#include "ide/editor/key_record.h"
#include "ide/editor/line_functions.h"
#include "ide/tools/search_tables.h"
#include "platform/codepage.h"

#include <algorithm>

namespace q3v::ide {

namespace {

// Tells whether a byte is the first of a two-byte cp932 character, so SplitKeywords can take such
// a pair as one unit.
bool IsLead(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// A null line and a failed read both count as empty, because only a length above zero makes a line
// non-empty. The paragraph walks rely on this to stop.
bool IsEmptyLine(CQuilloDocCore& doc, LINENODE* l) {
    std::string t;
    return !l || doc.GetLineString(l, 0, t) <= 0;
}

// Links `c` as the next sibling of `x` (the run is built at its end, so x has none).
void LinkAfter(LINENODE* x, LINENODE* c) {
    // A sibling that already follows x is kept and moved behind c. Taking x's level means a run
    // built this way stays on one layer.
    c->next = x->next;
    if (c->next) c->next->back = c;
    x->next = c;
    c->back = x;
    c->level = x->level;
}
// Puts c at the head of the title's layer, one level deeper but never beyond kMaxLevel. The back
// pointer of a first child is its parent, not a sibling, and CollectParagraphStarts uses that
// difference in level to recognise the start of a layer.
void LinkAsFirstChild(LINENODE* title, LINENODE* c, bool open) {
    c->next = title->firstChild;
    if (c->next) c->next->back = c;
    title->firstChild = c;
    c->back = title;
    c->level = uint8_t(std::min(title->level + 1, kMaxLevel));
    MarkTitle(title);
    if (open) OpenTitle(title);
    else CloseTitle(title);
}

} // namespace

// One grouping from its start to its end.
class GroupingRun {
  public:
    // The settings are held by reference, so what a played macro or the delete question changes in
    // s stays in the engine's m_grouping after this run is gone.
    GroupingRun(CSearchEngine& e, GroupingHost& h) : eng(e), host(h), s(e.m_grouping) {}

    // Returns 1 when something was grouped or coloured, and 0 when nothing was found, the run was
    // refused or it failed.
    int Run(bool toWindow);
    void Restore(CQuilloDocCore* doc);

  private:
    void SplitKeywords();
    bool MatchKeywords(const std::string& norm, int only);
    bool Normalized(CQuilloDocCore& doc, LINENODE* l, std::string& out);
    int Build(int* messageId, bool toWindow);
    // Returns an unlinked line in dst, or null when the line limit is reached or the line can't be
    // made. Callers tell the two apart by looking at targetLines.
    LINENODE* NewCopy(CQuilloDocCore& from, LINENODE* src);
    bool StartGroup();
    void FlagSource(LINENODE* l);
    int ByLine(LINENODE* first, LINENODE* last);
    int ByParagraph(LINENODE* first, LINENODE* last);
    void CollectParagraphStarts(LINENODE* first, LINENODE* last);
    int AddParagraph(LINENODE* p, LINENODE* match);

    CSearchEngine& eng;
    GroupingHost& host;
    GroupingSettings& s;
    // The first two decide what FlagSource does to a matched line. confirmed means that the source
    // lines really will be deleted, and suppress keeps Run from showing a message.
    bool colouring = false, deleting = false, confirmed = false, suppress = false;
    CQuilloDocCore* src = nullptr;
    CQuilloDocCore* dst = nullptr;
    bool openedWindow = false;
    // The group is built under this line outside any document. Build links it in on success and
    // frees it on failure, so until then this run owns it.
    LINENODE* title = nullptr;
    LINENODE* lastCopy = nullptr;  // the last child of the group (line mode: the last copy)
    // Last line of a block selection, or null without one; it ends the search for a match inside a
    // paragraph.
    LINENODE* selEnd = nullptr;
    // Lines already in the target plus those made by this run, kept below kMaxWalk because the
    // walks over a document stop at that count.
    int targetLines = 0;
    std::vector<std::string> keywords;
    std::vector<LINENODE*> starts;
    std::string lineBuf;
    std::string normBuf;
};

// Cuts the search buffer at each ';' and normalizes the pieces. "a;;b" gives three entries, the
// middle one empty, and an empty buffer gives one empty entry, so the users of the list have to
// skip empty keywords. Run must fill the search buffer first.
void GroupingRun::SplitKeywords() {
    keywords.clear();
    const std::string& text = eng.SearchBuffer();
    const size_t n = std::min(text.size(), size_t(kSearchBufferBytes));
    std::string piece;
    auto flush = [&] {
        std::string norm;
        eng.NormalizeText(norm, piece, 2, kLineTextBytes);
        keywords.push_back(norm);
        piece.clear();
    };
    for (size_t i = 0; i < n; ++i) {
        const uint8_t c = uint8_t(text[i]);
        // Both bytes of a pair are copied together, so the second is never compared with ';'. A
        // lead byte at the very end has no partner and is copied alone.
        if (IsLead(c) && i + 1 < n) {
            piece += text[i];
            piece += text[++i];
        } else if (c == ';') {
            flush();
        } else {
            piece += char(c);
        }
    }
    // The last keyword has no ';' after it and needs its own flush.
    flush();
}

bool GroupingRun::Normalized(CQuilloDocCore& doc, LINENODE* l, std::string& out) {
    if (doc.GetLineString(l, 0, lineBuf) < 0) lineBuf.clear();
    // Uses the same mode and length limit as SplitKeywords, so line and keyword are compared in
    // the same form.
    eng.NormalizeText(out, lineBuf, 2, kLineTextBytes);
    return true;
}

// Loads an already normalized line straight into the engine's matching fields and runs the matcher
// on it. With `only` at 0 or above just that keyword is tested; a negative value combines them all
// by the and/or setting. It overwrites the engine's line and pattern.
bool GroupingRun::MatchKeywords(const std::string& norm, int only) {
    eng.m_line = norm;
    eng.m_colMap.clear();
    eng.m_loadFrom = 0;
    eng.m_endColumn = int(norm.size());
    eng.m_reachedLineEnd = true;
    auto test = [&](const std::string& k) {
        if (k.empty()) return false;
        eng.m_pattern = k;
        return eng.MatchInLine(nullptr, nullptr, int(norm.size()), 0) == kMatchFound;
    };
    if (only >= 0) return test(keywords[size_t(only)]);
    // Stays false in and mode only if every keyword was empty, so a search text such as ";"
    // matches no line instead of all of them.
    bool any = false;
    for (const std::string& k : keywords) {
        if (k.empty()) continue;
        const bool found = test(k);
        if (s.andMode && !found) return false;
        if (!s.andMode && found) return true;
        any = any || found;
    }
    return s.andMode ? any : false;
}

LINENODE* GroupingRun::NewCopy(CQuilloDocCore& from, LINENODE* l) {
    if (targetLines >= kMaxWalk) return nullptr;
    LINENODE* c = dst->AllocLine();
    if (!c) return nullptr;
    ++targetLines;
    std::string t;
    // A null source line, or one without text, gives an empty line; AddParagraph uses this for the
    // gap between paragraphs.
    if (l && from.GetLineString(l, 0, t) > 0 && !dst->SetLineString(c, 0, t)) {
        dst->FreeLine(c);
        return nullptr;
    }
    return c;
}

bool GroupingRun::StartGroup() {
    // The title is made at the first match, so a search without a match allocates nothing. Later
    // calls return at once.
    if (title) return true;
    title = dst->AllocLine();
    if (!title) return false;
    ++targetLines;
    // The title sits at level 1, which puts the direct children of the group at level 2;
    // AddParagraph tests for that number.
    title->level = 1;
    if (!eng.m_searchString.empty() && !dst->SetLineString(title, 0, eng.m_searchString)) {
        dst->FreeLine(title);
        title = nullptr;
        return false;
    }
    return true;
}

void GroupingRun::FlagSource(LINENODE* l) {
    // A match that isn't to be coloured loses any colour left from an earlier grouping. Deletion
    // is only marked here, since removing lines now would disturb the walk in progress; Run does
    // it afterwards.
    if (colouring) AddLineFlags(l, LF_GROUPED);
    else RemoveLineFlags(l, LF_GROUPED);
    if (deleting) AddLineFlags(l, LF_GROUP_DELETE);
}

// Copies each matching line as a direct child of the title, whatever its level in the source, and
// returns the number of matches or -1 on failure. A null `last` means up to the end of the
// document. Even when source and target are the same document the walk can't meet its own copies,
// because the group is not linked in yet.
int GroupingRun::ByLine(LINENODE* first, LINENODE* last) {
    int found = 0;
    int n = 0;
    for (LINENODE* l = first; l && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
        Normalized(*src, l, normBuf);
        if (MatchKeywords(normBuf, -1)) {
            if (!s.colorOnly) {
                if (!StartGroup()) {
                    suppress = true;
                    return -1;
                }
                LINENODE* c = NewCopy(*src, l);
                if (!c) {
                    suppress = true;
                    return -1;
                }
                if (!lastCopy) LinkAsFirstChild(title, c, true);
                else LinkAfter(lastCopy, c);
                lastCopy = c;
            }
            FlagSource(l);
            ++found;
        }
        if (l == last) break;
    }
    return found;
}

void GroupingRun::CollectParagraphStarts(LINENODE* first, LINENODE* last) {
    starts.clear();
    if (!first) return;
    // The first line of the range always begins a paragraph, even if it is empty or lies in the
    // middle of one.
    starts.push_back(first);
    LINENODE* docFirst = src->GetBuffer()->firstLine;
    int n = 0;
    for (LINENODE* l = first; l != last && n < kMaxWalk; ++n) {
        l = GetNextLine(l, true);
        if (!l) break;
        if (IsEmptyLine(*src, l)) continue;
        LINENODE* b = l->back;
        // A paragraph begins at the first line of a layer or after an empty line. An empty first
        // line of the document is the exception: the paragraph that starts there already runs on
        // into the next line, so that line is not a second start.
        if (b && (b->level < l->level || (IsEmptyLine(*src, b) && b != docFirst)))
            starts.push_back(l);
    }
}

// Copies the paragraph from p to its end, with its layers, to the end of the group. Returns 0, -1
// on failure, or kMsgFileTooLarge at the line limit.
int GroupingRun::AddParagraph(LINENODE* p, LINENODE* match) {
    if (!title) {
        if (targetLines >= kMaxWalk) return kMsgFileTooLarge;
        if (!StartGroup()) return -1;
    }
    // The paragraph runs to the end of the layer of the last non-empty sibling after the match.
    LINENODE* lastSib = match;
    for (int k = 0; lastSib->next && !IsEmptyLine(*src, lastSib->next) && k < kMaxWalk; ++k)
        lastSib = lastSib->next;
    LINENODE* end = GetLastDescendant(lastSib, true);
    if (lastCopy) {
        // An empty line separates this paragraph from the one before it; the first paragraph in
        // the group gets none.
        LINENODE* gap = NewCopy(*src, nullptr);
        if (!gap) return targetLines >= kMaxWalk ? kMsgFileTooLarge : -1;
        LinkAfter(lastCopy, gap);
        lastCopy = gap;
    }
    LINENODE* prev = nullptr;
    int prevLevel = 0;
    int n = 0;
    // Rebuilds the layers from the change in source level between neighbouring lines. For source
    // levels 3, 4, 3 the first copy gets level 2, the second becomes its child at level 3, and for
    // the third `up` is 4 - 3 = 1, so it climbs to the first copy and is linked after it at level
    // 2.
    for (LINENODE* l = p; l && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
        if (l->level < p->level) break;
        LINENODE* c = NewCopy(*src, l);
        if (!c) return targetLines >= kMaxWalk ? kMsgFileTooLarge : -1;
        if (!prev) {
            if (!lastCopy) LinkAsFirstChild(title, c, true);
            else LinkAfter(lastCopy, c);
            lastCopy = c;
        } else if (l->level == prevLevel) {
            LinkAfter(prev, c);
        } else if (l->level > prevLevel) {
            LinkAsFirstChild(prev, c, false);
        } else {
            LINENODE* anc = prev;
            for (int up = prevLevel - l->level; up > 0; --up) anc = GetParentLine(anc);
            LinkAfter(anc, c);
        }
        // Only direct children of the title may become lastCopy. Otherwise the next gap and
        // paragraph would be linked inside a nested layer of this one.
        if (c->level == 2) lastCopy = c;
        prev = c;
        prevLevel = l->level;
        FlagSource(l);
        if (l == end) break;
    }
    return 0;
}

// Tests each paragraph start against the keywords and returns how many paragraphs were taken, or a
// negative value on failure. Each keyword is searched separately, so in and mode they may stand on
// different lines of the paragraph.
int GroupingRun::ByParagraph(LINENODE* first, LINENODE* last) {
    CollectParagraphStarts(first, last);
    int joined = 0;
    const int count = int(keywords.size());
    int lastKeyword = -1;
    // In and mode a paragraph is taken when the last non-empty keyword is found. For "a;b;" the
    // entries are "a", "b" and an empty one, so lastKeyword is 1 and the trailing ';' does no
    // harm.
    for (int k = 0; k < count; ++k)
        if (!keywords[size_t(k)].empty()) lastKeyword = k;
    for (size_t i = 0; i < starts.size() && i < size_t(kMaxWalk); ++i) {
        LINENODE* p = starts[i];
        for (int k = 0; k < count; ++k) {
            if (keywords[size_t(k)].empty()) continue;
            LINENODE* match = nullptr;
            int n = 0;
            // Only siblings are tested. Lines in a deeper layer belong to a start of their own,
            // although they are copied along with their parent.
            for (LINENODE* l = p; l && n < kMaxWalk; l = l->next, ++n) {
                Normalized(*src, l, normBuf);
                if (MatchKeywords(normBuf, k)) {
                    match = l;
                    break;
                }
                if (l == selEnd || !l->next || IsEmptyLine(*src, l->next)) break;
            }
            if (match) {
                if (!s.andMode || k == lastKeyword) {
                    if (s.colorOnly) {
                        // Nothing is built: the paragraph's lines are coloured alone.
                        LINENODE* lastSib = match;
                        while (lastSib->next && !IsEmptyLine(*src, lastSib->next)) lastSib = lastSib->next;
                        LINENODE* end = GetLastDescendant(lastSib, true);
                        int m = 0;
                        for (LINENODE* l = p; l && m < kMaxWalk; l = GetNextLine(l, true), ++m) {
                            if (l->level < p->level) break;
                            FlagSource(l);
                            if (l == end) break;
                        }
                    } else {
                        const int rc = AddParagraph(p, match);
                        // The message number is negated so that Build can tell it from a count of
                        // paragraphs.
                        if (rc) return rc == kMsgFileTooLarge ? -kMsgFileTooLarge : -1;
                    }
                    ++joined;
                    // In or mode one keyword is enough, and stopping here keeps a paragraph that
                    // holds several of them from being added more than once.
                    break;
                }
            } else if (s.andMode) {
                // One missing keyword settles it in and mode, so lastKeyword is reached only if
                // all the earlier ones were found.
                break;
            }
        }
    }
    return joined;
}

// Chooses source and target, runs the search over the selection or the whole document, and links
// the finished group into the target. A return of 0 with *messageId still 0 means there is nothing
// to tell the user.
int GroupingRun::Build(int* messageId, bool toWindow) {
    src = host.SourceDocument();
    if (!src) {
        *messageId = kMsgOutOfMemory;
        return 0;
    }
    host.SetWaitCursor(true);
    CQuilloBuffer& sb = *src->GetBuffer();
    if (!toWindow) {
        dst = src;
    } else if (sb.groupResultDoc) {
        // A result window that is already tied to this source is used again.
        dst = sb.groupResultDoc;
    } else if (sb.groupSourceDoc) {
        // The command was given in a result window: the group goes there, and the search runs in
        // the document it came from.
        dst = src;
        src = sb.groupSourceDoc;
    } else {
        dst = host.OpenGroupingWindow();
        if (!dst) {
            host.SetWaitCursor(false);
            *messageId = kMsgTooManyWindows;
            suppress = true;
            return 0;
        }
        openedWindow = true;
        // The two documents point at each other, so both pointers must be cleared together if the
        // window is closed again below.
        src->GetBuffer()->groupResultDoc = dst;
        dst->GetBuffer()->groupSourceDoc = src;
    }
    if (dst != src && dst->GetBuffer()->groupSourceDoc) {
        const std::string text = platform::cp932_to_utf8(eng.m_searchString).value_or(eng.m_searchString);
        host.SetWindowTitle(*dst, "ｸﾞﾙｰﾌﾟ化 - " + text + " Untitled" +
                                      std::to_string(dst->GetBuffer()->untitledNumber));
    }
    host.ActivateDocWindow(*dst);
    CQuilloBuffer& b = *src->GetBuffer();
    // Old colours have to go before the search, because FlagSource sets the same flag for the new
    // matches.
    if (s.restoreFirst) {
        int n = 0;
        for (LINENODE* l = b.firstLine; l && n < kMaxWalk; l = GetNextLine(l, true), ++n)
            RemoveLineFlags(l, LF_GROUPED);
    }
    LINENODE* first = b.firstLine;
    LINENODE* last = nullptr;
    const bool lines = (b.selectionMode == kSelLinesStartMoves || b.selectionMode == kSelLinesEndMoves) &&
                       b.blockStartLine && b.blockEndLine;
    if (lines) {
        first = b.blockStartLine;
        // The block's end line may have layers below it, and they belong to the range too.
        last = GetLastDescendant(b.blockEndLine, true);
        selEnd = b.blockEndLine;
    }
    targetLines = 0;
    if (!s.colorOnly) {
        int n = 0;
        for (LINENODE* l = dst->GetBuffer()->firstLine; l && n < kMaxWalk; l = GetNextLine(l, true))
            ++n;
        targetLines = n;
    }
    const int found = s.paragraph ? ByParagraph(first, last) : ByLine(first, last);
    host.SetWaitCursor(false);
    if (found > 0 && !s.colorOnly) {
        CQuilloBuffer& tb = *dst->GetBuffer();
        tb.SetModified();
        LINENODE* only = tb.firstLine;
        // A target holding a single empty line, such as a fresh window, has that line replaced by
        // the group. It is detached before the title is inserted and freed last.
        if (only && !only->next && !only->firstChild && IsEmptyLine(*dst, only)) {
            tb.firstLine = nullptr;
            dst->InsertLinesAfter(nullptr, title);
            dst->FreeLine(only);
        } else {
            dst->InsertLinesAfter(nullptr, title);
        }
        tb.SetCaretLine(title, false);
        tb.topLine = title;
        tb.SetCaretColumn(0);
        tb.caretLineNumber = 1;
        dst->CountVisibleLines();
        host.GroupInserted(*dst, title);
        return 1;
    }
    if (found > 0) return 1;
    if (found < 0) {
        // Turns the negated number from ByParagraph back into a message. Other failures leave the
        // number at 0, so they end without one.
        if (found == -kMsgFileTooLarge) *messageId = kMsgFileTooLarge;
    } else if (!*messageId) {
        *messageId = kMsgTextNotFound;
    }
    // The title was never linked into a document on this path, so the whole partial group is freed
    // here.
    if (title) dst->FreeLines(title);
    title = nullptr;
    if (openedWindow) {
        src->GetBuffer()->groupResultDoc = nullptr;
        dst->GetBuffer()->groupSourceDoc = nullptr;
        host.CloseGroupingWindow(*dst);
        dst = nullptr;
    }
    return 0;
}

// Fixes the settings, checks that the source may be changed, asks about deletion, then prepares
// the engine and builds the group. Deletion comes after that, because the copies are read from the
// source lines. Every way out passes through restore().
int GroupingRun::Run(bool toWindow) {
    eng.m_groupingRunning = 1;
    suppress = false;
    // From a played macro: the text and each setting from its options.
    if (IsMacroPlaying()) {
        std::string text;
        KeyRecordSink* sink = GetKeyRecordSink();
        if (!sink || !sink->NextPlayedText(text)) text.clear();
        eng.m_searchString = text;
        toWindow = PlayedOption(groupkw::window);
        s.andMode = PlayedOption(groupkw::andMode);
        s.paragraph = PlayedOption(groupkw::paragraph);
        s.matchCase = PlayedOption(groupkw::matchcase);
        s.distinguishWidth = PlayedOption(groupkw::zen);
        s.restoreFirst = PlayedOption(groupkw::undocolor);
        s.colorOnly = PlayedOption(groupkw::coloronly);
        // With coloronly the stored choice is left as it was. Otherwise 1 deletes the source
        // lines, 2 leaves them alone and 0 colours them; 0 is also used if no option was recorded.
        if (!s.colorOnly)
            s.afterAction = PlayedOption(groupkw::del) ? 1 : PlayedOption(groupkw::none) ? 2 : 0;
    }
    // Grouping borrows the engine's own search options, so they are kept here and put back by
    // restore().
    const int keepCase = eng.m_wMatchCase, keepDouble = eng.m_wDouble;
    const int keepSpecial = eng.m_wSpecial, keepWord = eng.m_wWholeWord, keepDir = eng.m_wDirection;
    const int keepNoFold = eng.m_noFoldCheck;
    const uint8_t* keepTable = eng.m_caseTable;
    auto restore = [&] {
        eng.m_wMatchCase = keepCase;
        eng.m_wDouble = keepDouble;
        eng.m_wSpecial = keepSpecial;
        eng.m_wWholeWord = keepWord;
        eng.m_wDirection = keepDir;
        eng.m_noFoldCheck = keepNoFold;
        eng.m_caseTable = keepTable;
        eng.m_groupingRunning = 0;
    };
    bool wantWindow = toWindow;
    // Colouring alone builds no group, so it needs no window and never deletes.
    if (s.colorOnly) {
        wantWindow = false;
        colouring = true;
        deleting = false;
    } else {
        colouring = s.afterAction == 0;
        deleting = s.afterAction == 1;
    }
    CQuilloDocCore* source = host.SourceDocument();
    if (source && source->GetBuffer()->groupSourceDoc && wantWindow)
        source = source->GetBuffer()->groupSourceDoc;
    const bool readOnly = source && source->GetBuffer()->IsReadOnly();
    // A read-only source can still be coloured or grouped into a window, but it can't receive the
    // group or lose lines.
    if (readOnly && ((!wantWindow && !s.colorOnly) || deleting)) {
        restore();
        return 0;
    }
    const bool changesSource = source && (deleting || (!wantWindow && !s.colorOnly));
    if (changesSource && !host.CheckInUse(*source)) {
        restore();
        return 0;
    }
    confirmed = false;
    if (deleting && !readOnly) {
        if (!s.askBeforeDelete) {
            confirmed = true;
        } else {
            bool dontAsk = false;
            // Any answer but yes only drops the deletion: the group is still built and the source
            // lines stay, uncoloured. The wish not to be asked again counts only together with
            // yes.
            if (host.AskDelete(&dontAsk) == kAnswerGroupYes) {
                confirmed = true;
                if (dontAsk) s.askBeforeDelete = false;
            }
        }
    }
    deleting = deleting && confirmed;
    eng.m_wMatchCase = s.matchCase;
    eng.m_wDouble = s.distinguishWidth;
    eng.m_wSpecial = 0;
    eng.m_wWholeWord = 0;
    eng.m_wDirection = 1;
    eng.m_noFoldCheck = 1;
    // The case table depends on m_wMatchCase, so it is chosen after that has been set.
    eng.m_caseTable = CaseTable(!eng.m_wMatchCase);
    eng.SetSearchBuffer(eng.m_searchString);
    // Pairs with ResumeRecording below. There must be no return between the two, or the document
    // would stay without undo recording.
    if (confirmed && source) source->SuspendRecording();
    SplitKeywords();
    int messageId = 0;
    const int result = Build(&messageId, wantWindow);
    keywords.clear();
    if (result == 1 && !s.colorOnly && dst) {
        UNDOREC r;
        dst->InitUndoRecord(r);
        r.kind = kUndoInsertLines;
        r.runFirst = r.runLast = title;
        // The title stands for the whole inserted run, since its copies hang below it. No record
        // is added if lines of the same document are about to be deleted, as its undo is cleared
        // then.
        if (!(confirmed && dst == src)) dst->AddUndoRecord(r);
    }
    if (result == 1 && confirmed && src && !src->GetBuffer()->IsReadOnly()) {
        int n = 0;
        for (LINENODE* l = src->GetBuffer()->firstLine; l && n < kMaxWalk; ++n) {
            // The next line is fetched first because l may be gone after DeleteLine. It is read
            // from l again only if DeleteLine reports false.
            LINENODE* next = GetNextLine(l, true);
            if (HasLineFlag(l, LF_GROUP_DELETE) && !IsReadOnlyLine(l)) {
                RemoveLineFlags(l, LF_GROUP_DELETE);
                // A title line is emptied rather than removed, so that lines in its layer which
                // didn't match keep their parent.
                if (IsTitleLine(l)) {
                    src->TruncateLine(l, 0);
                    src->NoteLineChanged(l);
                } else {
                    if (!host.DeleteLine(*src, l)) next = GetNextLine(l, true);
                }
            }
            l = next;
        }
        // The deletion ran unrecorded and undo records hold line pointers, so older records no
        // longer fit the document.
        if (dst && dst != src) dst->ClearUndo();
        src->ClearUndo();
        // The caret may have stood on a deleted line, so it goes back to the first line, with its
        // line number kept in step.
        src->GetBuffer()->SetCaretLine(src->GetBuffer()->firstLine, false);
        src->GetBuffer()->caretLineNumber = 1;
        src->CountVisibleLines();
    }
    if (confirmed && source) source->ResumeRecording();
    // Clears delete marks that are left over, either on read-only lines skipped above or from a
    // run that failed after marking some lines.
    if (s.afterAction == 1 && !s.colorOnly && src) {
        int n = 0;
        for (LINENODE* l = src->GetBuffer()->firstLine; l && n < kMaxWalk; l = GetNextLine(l, true), ++n)
            RemoveLineFlags(l, LF_GROUP_DELETE);
    }
    if (src && (wantWindow || changesSource || result == 0 || colouring)) host.Redraw(*src);
    // Writes the options that the playback branch at the top reads back, so the two must be
    // changed together. Playback never asks for orMode: a missing andMode already means or.
    if (result == 1 && IsKeyRecording()) {
        KeyRecord r;
        r.keyword = groupkw::grouping;
        r.codes = {kMacroTextArg};
        r.texts = {eng.m_searchString};
        if (wantWindow) r.codes.push_back(groupkw::window);
        r.codes.push_back(s.andMode ? groupkw::andMode : groupkw::orMode);
        if (s.paragraph) r.codes.push_back(groupkw::paragraph);
        if (s.matchCase) r.codes.push_back(groupkw::matchcase);
        if (s.distinguishWidth) r.codes.push_back(groupkw::zen);
        if (s.colorOnly) r.codes.push_back(groupkw::coloronly);
        else
            r.codes.push_back(s.afterAction == 1 ? groupkw::del
                              : s.afterAction == 2 ? groupkw::none
                                                   : groupkw::color);
        if (s.restoreFirst) r.codes.push_back(groupkw::undocolor);
        RecordOperation(r);
    }
    if (result == 0 && messageId && !suppress) host.ShowMessage(messageId);
    restore();
    return result;
}

// Takes the grouping colour off the whole document, whatever the selection; text and delete marks
// are untouched.
void GroupingRun::Restore(CQuilloDocCore* doc) {
    if (!doc) return;
    int n = 0;
    for (LINENODE* l = doc->GetBuffer()->firstLine; l && n < kMaxWalk; l = GetNextLine(l, true), ++n)
        RemoveLineFlags(l, LF_GROUPED);
    host.Redraw(*doc);
    if (IsKeyRecording()) RecordCommandKeyword(groupkw::undogroupcolor);
}

int CSearchEngine::GroupByKeyword(GroupingHost& host, bool toWindow) {
    // A new run for each call, so no line pointers or keywords survive from one grouping to the
    // next.
    GroupingRun run(*this, host);
    return run.Run(toWindow);
}

void CSearchEngine::RestoreGroupColor(GroupingHost& host, CQuilloDocCore* doc) {
    GroupingRun run(*this, host);
    run.Restore(doc);
}

} // namespace q3v::ide
