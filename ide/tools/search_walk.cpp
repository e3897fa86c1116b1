// The find: start position, the walk over the document's lines with its block edges and
// wrap questions, selecting the match, word find and the macro records of finds.
#include "ide/editor/char_class.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/key_record.h"
#include "ide/editor/line_functions.h"
#include "ide/tools/search_engine.h"
#include "ide/tools/search_keywords.h"
#include "ide/tools/search_macro_checks.h"

#include <algorithm>

namespace q3v::ide {

namespace {

// The walk asks for Esc on visits 50, 100, 150 and so on, so a find that ends within 49 lines
// never polls.
constexpr int kPollEvery = 50;
// Caps the climb to the ancestors of a found line, so a closed title above 128 levels of parents
// is not noticed.
constexpr int kTitleLevelsExamined = 128;

bool IsNested(const LINENODE* l) { return l->level > 1; }
bool IsTopWithNested(const LINENODE* l) { return l->level <= 1 && l->firstChild; }
bool IsTopAlone(const LINENODE* l) { return l->level <= 1 && !l->firstChild; }

// A lead byte that is the last byte of the text counts as one byte, so the width never reaches
// past the end.
int CharWidthAt(std::string_view t, size_t pos) {
    return pos + 1 < t.size() && IsLeadByte(uint8_t(t[pos])) ? 2 : 1;
}

// Width of the character that ends at `pos`, scanning from the start.
int CharWidthBefore(std::string_view t, size_t pos) {
    // The scan has to start at 0 because a trail byte can look like a character of its own. For
    // "a\x95\x5C" and pos 3 the characters start at 0 and 1, so `last` is 1 and the result is 2.
    size_t last = 0;
    for (size_t i = 0; i < pos;) {
        last = i;
        i += size_t(CharWidthAt(t, i));
    }
    return pos == 0 ? 0 : int(pos - last);
}

} // namespace

// Settles where a running find begins and which line, if any, ends it. It also keeps the
// selection's edges in m_startSelStart and m_startSelEnd, which the walk needs when it comes back
// to this line after a wrap.
void CSearchEngine::GetStartPosition(CQuilloDocCore& doc, LINENODE** line, int* column) {
    CQuilloBuffer& b = *doc.GetBuffer();
    const bool down = m_wDirection != 0;
    m_endLine = nullptr;
    // From the end means the far side for the direction: the first line at column 0 going down,
    // the last line behind its text going up. A selection is dropped first, so it cannot limit the
    // search.
    if (m_fromEnd) {
        b.SetSelectionMode(kSelNone);
        LINENODE* l = down ? b.firstLine : doc.GetLastLine(true);
        std::string text;
        if (!down) doc.GetLineString(l, 0, text);
        b.SetCaretLine(l, false);
        b.SetCaretColumn(int(text.size()));
        *line = l;
        *column = int(text.size());
        m_startSelStart = m_startSelEnd = *column;
        return;
    }
    *line = b.caretLine;
    *column = b.caretColumn;
    m_startSelStart = m_startSelEnd = b.caretColumn;
    if (b.selectionMode == kSelNone) return;
    if (b.selectionMode == kSelChars && b.blockStartLine == b.blockEndLine) {
        std::string text;
        doc.GetLineString(b.caretLine, 0, text);
        const int s = std::min(b.caretColumn, b.anchorColumn);
        const int e = std::max(b.caretColumn, b.anchorColumn);
        m_startSelStart = s;
        m_startSelEnd = e;
        // Going down, the search resumes one character after the selection's start, not at its
        // end, so overlapping matches are found: in "aaaa" with 0-2 selected it starts at 1 and
        // finds 1-3. A whole character is skipped so that the start never falls on a trail byte.
        if (down) *column = size_t(s) >= text.size() ? 0 : s + CharWidthAt(text, size_t(s));
        else *column = std::max(0, e - CharWidthBefore(text, size_t(std::min<size_t>(e, text.size()))));
        return;
    }
    if (b.blockStartLine && b.blockEndLine) {
        // Lines selected: only those lines (and all below the last), never wrapping.
        LINENODE* first = b.blockStartLine;
        // The block's last line may be a title, so the range is stretched to the last line beneath
        // it.
        LINENODE* last = GetLastDescendant(b.blockEndLine, true);
        if (down) {
            *line = first;
            *column = 0;
            m_endLine = last;
        } else {
            std::string text;
            doc.GetLineString(last, 0, text);
            *line = last;
            *column = int(text.size());
            // Going up the roles swap: the walk starts behind the last line's text and ends with
            // the first line. A set m_endLine also makes BoundaryKind report no edges in this
            // direction.
            m_endLine = first;
        }
    }
}

// While a macro plays, the recorded options decide, so the playback does not depend on the user's
// settings. Otherwise the setting counts, and a scan that is not running may not wrap.
void CSearchEngine::GetWrapMode(int* wrapAllowed, int* askFirst) {
    KeyRecordSink* sink = GetKeyRecordSink();
    if (sink && sink->IsMacroPlaying()) {
        *wrapAllowed = m_playedWrapAllowed;
        *askFirst = m_askBeforeWrap;
    } else {
        *wrapAllowed = m_running && m_host ? m_host->GetEnvInt("SrchFinishTopEnd", 0) : 0;
        *askFirst = 1;
    }
    if (!*wrapAllowed) *askFirst = 0;
}

// 0 no boundary; 1 the document's end or start; 2 the edge of a source-file block; 3 the
// edge of a run of plain level-1 lines.
int CSearchEngine::BoundaryKind(CQuilloDocCore& doc, LINENODE* L, LINENODE* N, bool down) {
    LINENODE* first = doc.GetBuffer()->firstLine;
    bool edges = m_wFindInSrc && m_host && m_host->KeepsSourceDivided(doc);
    if (down) {
        edges = edges && !m_quiet && L != first;
        // Tested before the document's end, so a last line that is plain and on level 1 gives 3
        // and the walk goes on at the top of its run, not of the document.
        if (edges && IsTopAlone(L) && (!N || IsTopWithNested(N))) return 3;
        if (edges && IsNested(L) && (!N || N->level <= 1)) return 2;
        return N ? 0 : 1;
    }
    // An end line comes from selected lines, from the request or from an earlier wrap. Going up,
    // it alone ends the walk, so no second wrap question can come.
    if (m_endLine) return 0;
    if (edges && ((L == first && !L->firstChild) || (IsTopAlone(L) && N && IsNested(N)))) return 3;
    if (edges && IsTopWithNested(L)) return 2;
    if (L == first && !m_wrapped && !m_fromEnd) return 1;
    return 0;
}

// Gives the line at the opposite side of the area whose edge was reached. For kind 2 that is the
// block's title going down, and the last line under the title going up.
LINENODE* CSearchEngine::ContinueAt(CQuilloDocCore& doc, int kind, LINENODE* L, bool down) {
    if (kind == 1) return down ? doc.GetBuffer()->firstLine : doc.GetLastLine(true);
    if (kind == 2) return down ? GetTopLevelLine(L) : GetLastDescendant(L, true);
    // The run of plain level-1 lines that holds L.
    LINENODE* r = L;
    for (int i = 0; i < kMaxWalk; ++i) {
        if (down) {
            LINENODE* p = r->back;
            // `back` counts as the previous line of the same run only if its `next` leads here
            // again. A neighbour with children belongs to a source block and ends the run.
            if (!p || p->next != r || p->firstChild) break;
            r = p;
        } else {
            LINENODE* n = r->next;
            if (!n || n->firstChild) break;
            r = n;
        }
    }
    return r;
}

void CSearchEngine::NotFoundSignals() {
    if (!m_host) return;
    if (m_host->GetEnvInt("SrchBeep", 1)) m_host->Beep();
    if (m_host->GetEnvInt("SrchMessage", 1)) m_host->ShowMessage(kMsgTextNotFound, 0, {});
}

// Walks line by line from the start and returns a result code; outLine and outColumn are written
// only for a match. A running find takes its start from the caret or selection, any other call
// from the request. kFindNotFound leaves the signals to the caller, while kFindStopped means that
// they were already given or that the user refused to wrap.
int CSearchEngine::FindInDocument(LINENODE** outLine, int* outColumn, std::string_view pattern,
                                  const FindRequest& rq) {
    m_wWholeWord = rq.wholeWord;
    m_wMatchCase = rq.matchCase;
    m_wDouble = rq.distinguishWidth;
    m_wSpecial = rq.special;
    m_wDirection = rq.direction;
    const bool down = rq.direction != 0;
    CQuilloDocCore& doc = *rq.doc;
    LINENODE* line = nullptr;
    int column = 0;
    m_wrapped = 0;
    if (m_running) {
        GetStartPosition(doc, &line, &column);
    } else {
        line = rq.startLine;
        column = rq.startColumn;
        m_endLine = rq.endLine;
        // A column of -1 going up stands for no limit in the line, so it is raised to 0 before it
        // serves as a selection edge.
        m_startSelStart = m_startSelEnd = std::max(0, column);
    }
    if (!line) return kFindNotFound;
    m_startLine = line;
    if (!PreparePattern(pattern)) return kFindBadPattern;
    // An empty pattern still has a meaning with an anchor: "^$" finds empty lines. Without one
    // there is nothing to look for.
    if (m_pattern.empty() && !m_startAnchor && !m_endAnchor) return kFindNotFound;

    const bool anchorsOnly = m_wSpecial && m_pattern.empty();
    // Forgets an Esc pressed before this find, which would otherwise cancel it at the first poll.
    if (m_running && m_host) m_host->ResetEscape();
    for (int visit = 1; visit <= kMaxWalk; ++visit) {
        if (m_running && visit % kPollEvery == 0 && m_host && m_host->PollEscape())
            return kFindCancelled;
        const int length = LoadLineText(doc, line, column);
        // The end line is itself searched; the walk stops only after that, further down.
        const bool isEnd = line == m_endLine;
        bool skip = false;
        if (visit == 1 && m_wSpecial) {
            // Repeating a find of anchors moves on instead of finding the same place. Going
            // up the loaded text always ends at the start column, so there only a pattern of
            // anchors alone (an empty match at the caret) is passed over; a longer match that
            // ends at the caret is a new one.
            if (anchorsOnly && length == 0) skip = true;
            if (column == m_endColumn && m_endAnchor && (down || anchorsOnly)) skip = true;
        }
        if (!skip) {
            int found = 0, rx = 0;
            if (MatchInLine(&found, &rx, length, column) == kMatchFound) {
                // After a wrap going down, the start line is visited a second time from column 0.
                // A match behind m_startSelEnd belongs to the part already searched and is
                // refused, but one at or before it counts, so the sole match in a document,
                // selected at the start, is found again.
                const bool beyond = isEnd && m_running && m_wrapped && down && !m_wSpecial &&
                                    found > m_startSelEnd;
                if (!beyond) {
                    *outLine = line;
                    *outColumn = found;
                    int code = kFindFound;
                    LINENODE* p = line;
                    // One closed title among the ancestors is enough to hide the line. The caller
                    // then has to open the layers before it shows the match.
                    for (int up = 0; up < kTitleLevelsExamined; ++up) {
                        p = GetParentLine(p);
                        if (!p) break;
                        if (IsClosedTitle(p)) code = kFindFoundHidden;
                    }
                    return code;
                }
            }
        }
        if (isEnd) return kFindNotFound;

        LINENODE* next = down ? GetNextLine(line, true) : GetPrevLine(line, true);
        const int kind = BoundaryKind(doc, line, next, down);
        if (kind == 0) {
            if (!next) return kFindNotFound;
            line = next;
            column = down ? 0 : -1;
            continue;
        }
        // Selected lines, a second arrival at the edge, a search from the end and a quiet find all
        // end here without a question.
        if (down && (m_endLine || m_wrapped || m_fromEnd || m_quiet)) return kFindNotFound;
        if (!down && m_quiet) return kFindNotFound;
        int allowed = 0, ask = 0;
        GetWrapMode(&allowed, &ask);
        if (!allowed) {
            NotFoundSignals();
            return kFindStopped;
        }
        if (ask && m_host) {
            // Kinds 1 and 3 share their questions; only a source block has its own.
            const int id = kind == 2 ? (down ? kMsgWrapSourceTop : kMsgWrapSourceBottom)
                                     : (down ? kMsgWrapToTop : kMsgWrapToBottom);
            const int command = down ? (m_wordFind ? kIdWordDown : kIdFindDown)
                                     : (m_wordFind ? kIdWordUp : kIdFindUp);
            const int answer = m_host->AskWithKey(id, m_host->GetShortcutText(command), command);
            // Pressing the find key again while the question is shown returns the command itself
            // and counts as yes.
            if (answer != kAnswerWrapYes && answer != command) return kFindStopped;
        }
        // DoFind keeps a copy of this flag from before the call, because the recorded macro needs
        // the value the find began with.
        m_askBeforeWrap = 0;
        m_wrapped = 1;
        // The start line becomes the end line, so the second part covers what the first left out
        // and the walk ends. Kinds 1, 2 and 3 all continue inside an area that holds the start
        // line.
        m_endLine = m_startLine;
        line = ContinueAt(doc, kind, line, down);
        column = down ? 0 : -1;
    }
    return kFindNotFound;
}

// Relies on m_matchLength still belonging to the last match, and on closed layers above the line
// being open already, because the line number is counted over the shown lines.
void CSearchEngine::SelectMatch(CQuilloDocCore& doc, LINENODE* line, int column) {
    // The match's own length: it equals the search buffer's whenever width is distinguished
    // and no regular expression is used, except that a buffer ending in a lone first byte
    // would select half a character.
    const int length = m_matchLength;
    CQuilloBuffer& b = *doc.GetBuffer();
    doc.ScrollToLine(line);
    b.SetSelectionMode(kSelNone);
    // A match of anchors alone has no characters to select; the caret just moves there.
    if (length == 0) {
        b.SetCaretLine(line, true);
        b.SetCaretColumn(column);
    } else {
        doc.SelectInLine(nullptr, line, column, length);
        if (m_wDirection) {
            // Going down the caret ends the match; going up it stays at its start.
            b.anchorColumn = column;
            b.SetCaretColumn(column + length);
        }
    }
    // The caret's line number follows the match (the caret row and the status pane read it).
    b.SetCaretLineNumber(std::max(1, doc.VisibleLineNumber(line)));
    doc.RepaintViews();
    if (m_host) m_host->KeepMatchVisible(doc);
}

// Builds the macro record of a find. The text comes first, then the options as codes, then where
// to start or how to wrap.
void CSearchEngine::RecordFind(int direction, bool fromEnd) {
    KeyRecord r;
    if (m_wordFind) {
        // The word goes along as the keyword's one parameter, which the macro language
        // requires; playing takes the word at the caret again.
        r.keyword = direction ? kKwWordFindDown : kKwWordFindUp;
        r.codes.push_back(kMacroTextArg);
        r.texts.push_back(m_searchBuf);
        RecordOperation(r);
        return;
    }
    const FindKeywords& k = direction ? kFindDownKeywords : kFindUpKeywords;
    r.keyword = k.command;
    r.codes.push_back(kMacroTextArg);
    r.texts.push_back(m_searchString);
    RecordSearchChecks(*this, k, r);
    // A find from the end does not ask to wrap going down, so its record carries no wrap options.
    if (fromEnd) {
        r.codes.push_back(k.fromEnd);
    } else {
        if (m_host && m_host->GetEnvInt("SrchFinishTopEnd", 0)) r.codes.push_back(k.loop);
        if (m_askBeforeWrap) r.codes.push_back(k.askLoop);
    }
    RecordOperation(r);
}

// Runs one find from start to shown result. During playback the direction, text and options come
// from the macro and stay set afterwards; a find inside a replace or a word find keeps what its
// caller has set.
int CSearchEngine::DoFind() {
    KeyRecordSink* sink = GetKeyRecordSink();
    if (sink && sink->IsMacroPlaying() && !m_replaceInProgress && !m_wordFind) {
        m_Direction = sink->PlayingKeyword() == kKwFindDown ? 1 : 0;
        std::string text;
        if (!sink->NextPlayedText(text)) return 0;
        m_searchString = text;
        m_searchBuf = CutToBuffer(text);
        const FindKeywords& k = m_Direction ? kFindDownKeywords : kFindUpKeywords;
        PlaySearchChecks(*sink, k, *this);
        m_fromEnd = sink->PlayedOption(k.fromEnd);
    } else {
        // A wrap in the previous find cleared this flag, so it is set again for each find that is
        // not played.
        m_askBeforeWrap = 1;
    }
    CQuilloDocCore* doc = m_host ? m_host->ActiveDocument() : nullptr;
    if (!doc || m_searchBuf.empty()) return 0;

    m_running = 1;
    FindRequest rq;
    rq.doc = doc;
    rq.wholeWord = m_WholeWord;
    rq.matchCase = m_MatchCase;
    rq.distinguishWidth = m_Double;
    rq.special = m_Special;
    rq.direction = m_Direction;
    m_wFindInSrc = m_FindInSrc;
    // Both values are copied because the call below may clear the ask flag and m_fromEnd is reset
    // right after it. Starting from the end thus holds for one find only.
    const bool fromEnd = m_fromEnd != 0;
    const int askBefore = m_askBeforeWrap;
    LINENODE* line = nullptr;
    int column = 0;
    m_host->SetWaitCursor(true);
    const int rc = FindInDocument(&line, &column, {}, rq);
    m_host->SetWaitCursor(false);
    m_fromEnd = 0;

    switch (rc) {
    case kFindFound:
    case kFindFoundHidden:
        if (rc == kFindFoundHidden) {
            doc->OpenParentLayers(line);
            doc->RepaintViews();
        }
        SelectMatch(*doc, line, column);
        m_lastFindSucceeded = 1;
        break;
    case kFindCancelled:
        m_host->ShowMessage(kMsgFindCancelled, 0, {});
        m_lastFindSucceeded = 0;
        break;
    case kFindNotFound:
        if (!m_quiet) NotFoundSignals();
        m_lastFindSucceeded = 0;
        break;
    // A refused wrap and a bad pattern end silently here. Where wrapping is off, the walk has
    // already given the signals.
    default:
        m_lastFindSucceeded = 0;
        break;
    }
    m_running = 0;
    // A find that was stopped is recorded as well; only cancelled and not-found ones are left out.
    // Inside a replace it takes m_replaceFind to record.
    if (IsKeyRecording() && rc != kFindCancelled && rc != kFindNotFound &&
        (!m_replaceInProgress || m_replaceFind)) {
        const int keep = m_askBeforeWrap;
        m_askBeforeWrap = askBefore;
        RecordFind(m_Direction, fromEnd);
        m_askBeforeWrap = keep;
    }
    return rc;
}

// Searches for the selected text or the word at the caret, and returns 0 without searching when
// there is none.
int CSearchEngine::FindWordAtCaret(int direction) {
    CQuilloDocCore* doc = m_host ? m_host->ActiveDocument() : nullptr;
    if (!doc) return 0;
    CQuilloBuffer& b = *doc->GetBuffer();
    if (!b.caretLine) return 0;
    std::string word;
    if (b.selectionMode == kSelChars && b.blockStartLine == b.blockEndLine &&
        b.caretColumn != b.anchorColumn) {
        std::string text;
        doc->GetLineString(b.caretLine, 0, text);
        const size_t s = size_t(std::min(b.caretColumn, b.anchorColumn));
        const size_t e = size_t(std::max(b.caretColumn, b.anchorColumn));
        // The start is clamped because substr throws when it lies behind the text.
        word = text.substr(std::min(s, text.size()), e - s);
    } else {
        int s = 0, e = 0, cls = 0;
        if (doc->FindWordAt(&s, &e, &word, &cls, kWordAt, b.caretColumn) && cls == kClassBlank)
            return 0;  // the caret is on blanks
    }
    word = CutToBuffer(word);
    if (m_host->GetEnvInt("DelTopOfUnderLine", 0)) {
        size_t n = 0;
        while (n < word.size() && n < kSearchBufferBytes && word[n] == '_') ++n;
        // "__foo" becomes "foo"; a word of underscores alone becomes empty and ends the search
        // below.
        word.erase(0, n);
    }
    m_searchBuf = word;
    const bool direct = m_host->GetEnvInt("Direct", 0) != 0;
    if (direct) m_searchString = word;
    if (word.empty()) return 0;
    m_Direction = direction;
    // Set only around DoFind: it keeps a playing macro from replacing the word, and selects the
    // word-find keys and keywords.
    m_wordFind = 1;
    const int rc = DoFind();
    m_wordFind = 0;
    if (direct) AddSearchHistory(m_host->GetEnvInt("SearchStrQLW", 0) != 0, false);
    return rc;
}

} // namespace q3v::ide
