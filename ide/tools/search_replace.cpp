// Replace operations: replace the selected match and find the next, and replace all.
#include "ide/editor/char_class.h"
#include "ide/editor/edit_codes.h"
#include "ide/util/messages.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/key_record.h"
#include "ide/editor/line_functions.h"
#include "ide/tools/search_engine.h"
#include "ide/tools/search_keywords.h"
#include "ide/tools/search_macro_checks.h"

#include <algorithm>

namespace q3v::ide {

namespace {

// A poll handles pending input, so it is made once in 50 visited lines rather than at each one.
constexpr int kPollEvery = 50;

// A line whose text cannot be fetched counts as empty.
std::string LineString(CQuilloDocCore& doc, LINENODE* line) {
    std::string t;
    if (doc.GetLineString(line, 0, t) < 0) t.clear();
    return t;
}

// At or past the last byte the width is 1, so a step from there still moves forward.
int CharWidthAt(std::string_view t, size_t pos) {
    return pos + 1 < t.size() && IsLeadByte(uint8_t(t[pos])) ? 2 : 1;
}

} // namespace

// Tells ReplaceAndFindNext what to do: 1 to replace at the caret, 0 to search first, -1 to beep.
// The last covers read-only text, a selection that does not match, and a missing work buffer.
int CSearchEngine::IsSelectionMatch(CQuilloDocCore& doc) {
    CQuilloBuffer& b = *doc.GetBuffer();
    if (b.IsReadOnly() || IsReadOnlyLine(b.caretLine)) return -1;
    const std::string text = LineString(doc, b.caretLine);
    const bool chars = b.selectionMode == kSelChars && b.blockStartLine == b.blockEndLine &&
                       b.caretColumn != b.anchorColumn;
    if (!chars) {
        // A pattern of anchors alone matches no characters, so there is nothing to select; the
        // caret's own place is tested instead. Any other pattern without a selection means search
        // first.
        if (!m_wSpecial || !m_pattern.empty() || b.selectionMode != kSelNone) return 0;
        const bool atStart = b.caretColumn == 0;
        const bool atEnd = size_t(b.caretColumn) >= text.size();
        if (m_startAnchor && m_endAnchor) return atStart && atEnd ? 1 : 0;
        if (m_startAnchor) return atStart ? 1 : 0;
        return m_endAnchor && atEnd ? 1 : 0;
    }
    if (!m_host || !m_host->BorrowWorkBuffer()) return -1;
    const size_t s = size_t(std::min(b.caretColumn, b.anchorColumn));
    // A selection may reach past the end of the text, so both ends are limited before the part is
    // cut out.
    const size_t e = std::min(size_t(std::max(b.caretColumn, b.anchorColumn)), text.size());
    std::string norm;
    // The same folding that LoadText applies to lines, so what a search found compares equal here.
    NormalizeText(norm, std::string_view(text).substr(std::min(s, text.size()), e - std::min(s, text.size())),
                  1, 10240);
    m_host->ReturnWorkBuffer();
    bool match = false;
    if (m_wSpecial) {
        // The whole selection must be the match, and the pattern's own anchors hold.
        const bool anchorsHold = (!m_startAnchor || s == 0) && (!m_endAnchor || e == text.size());
        const MatchSpan span = MatchPattern(norm, {true, true, true, true});
        match = anchorsHold && !m_pattern.empty() && span.found;
    } else {
        match = !m_pattern.empty() && norm == m_pattern;
    }
    return match ? 1 : -1;
}

// Returns 1 when all breaks were made, otherwise the first failing result. Breaks made before the
// failure stay in the document.
int CSearchEngine::InsertLineBreaks(CQuilloDocCore& doc, int count) {
    for (int i = 0; i < count; ++i)
        if (const int r = doc.SplitLineAtCaretResult(); r != 1) return r;
    return 1;
}

// Replaces the characters between caret and anchor on the caret's line and leaves the caret behind
// the new text. Returns 0 on failure with the message and detail to show; id 0 means there is
// nothing to tell.
int CSearchEngine::ReplaceSelection(CQuilloDocCore& doc, int* errorId, int* errorDetail) {
    CQuilloBuffer& b = *doc.GetBuffer();
    std::string repl = CutToBuffer(m_replaceString);
    LINENODE* line = b.caretLine;
    const std::string text = LineString(doc, line);
    const int s = std::min(b.caretColumn, b.anchorColumn);
    const int e = std::max(b.caretColumn, b.anchorColumn);
    // Tested before anything changes, so a refusal leaves the line and the match intact. The
    // replacement counts as typed; processing escapes can only shorten it, so the test may refuse
    // too early but not too late.
    if (int(text.size()) - (e - s) + int(repl.size()) > kLineTextBytes) {
        *errorId = kMsgLineTooLong;
        *errorDetail = kDetailReplaceTooLong;
        return 0;
    }
    // The guard below clears the flag on each way out, including the failures halfway.
    m_insertingReplacement = 1;
    struct Clear {
        int& flag;
        ~Clear() { flag = 0; }
    } clear{m_insertingReplacement};
    b.SetCaretColumn(s);
    b.anchorColumn = e;
    // An empty range, as an anchor gives, has nothing to delete and goes straight to the
    // insertion.
    if (b.selectionMode == kSelChars && e > s && !doc.DeleteSelection()) {
        *errorId = kMsgFileTooLarge;
        *errorDetail = kDetailDeleteTooLarge;
        return 0;
    }
    b.SetSelectionMode(kSelNone);
    // Line and column are set again, so the insertion starts at the match's start wherever the
    // deletion left the caret.
    b.SetCaretLine(line, false);
    b.SetCaretColumn(s);
    // Without regular expressions a backslash in the replacement is an ordinary character. An
    // empty replacement only deletes.
    if (!m_wSpecial) {
        if (!repl.empty() && doc.InsertText(repl) != 0) {
            *errorId = kMsgOutOfMemory;
            *errorDetail = kDetailBreakNoMemory;
            return 0;
        }
        doc.UpdateChangedLines();
        return 1;
    }
    ProcessEscapes(repl, false);
    // Runs of line breaks and runs of text are inserted in turn: "a\n\nb" gives the text a, two
    // breaks and the text b. A failure leaves the earlier runs in place.
    for (size_t i = 0; i < repl.size();) {
        size_t j = i;
        if (repl[i] == '\n') {
            while (j < repl.size() && repl[j] == '\n') ++j;
            // 20: no line left, the file is too large; 50: refused, nothing to tell.
            if (const int r = InsertLineBreaks(doc, int(j - i)); r != 1) {
                *errorId = r == 20 ? kMsgFileTooLarge : r == 50 ? 0 : kMsgOutOfMemory;
                *errorDetail = r == 20 ? kDetailBreakTooLarge : r == 50 ? 0 : kDetailBreakNoMemory;
                return 0;
            }
            // The text after the breaks begins at the start of the new line.
            b.SetCaretColumn(0);
        } else {
            while (j < repl.size() && repl[j] != '\n') ++j;
            if (doc.InsertText(repl.substr(i, j - i)) != 0) {
                *errorId = kMsgOutOfMemory;
                *errorDetail = kDetailBreakNoMemory;
                return 0;
            }
        }
        i = j;
    }
    doc.UpdateCaretPos();
    return 1;
}

// Records the operation as the command, two texts and one code for each set option. PlayReplace
// reads the texts in this order, find before replace, so the two must agree.
void CSearchEngine::RecordReplaceOperation(bool all, bool fromTop) {
    if (!IsKeyRecording()) return;
    const ReplaceKeywords& k = kReplaceKeywords;
    KeyRecord r;
    r.keyword = k.command;
    r.codes = {kMacroTextArg, kMacroTextArg};
    r.texts = {m_searchString, m_replaceString};
    RecordSearchChecks(*this, k, r);
    // "loop" and "replaceallfromtop" exclude each other in the macro language; a replace-all
    // from the top never wraps, so it goes without "loop".
    const bool fromTopAll = all && fromTop;
    if (!fromTopAll && m_host && m_host->GetEnvInt("SrchFinishTopEnd", 0)) r.codes.push_back(k.loop);
    if (m_askBeforeWrap) r.codes.push_back(k.askLoop);
    if (all) {
        r.codes.push_back(k.all);
        if (fromTop) r.codes.push_back(k.fromTop);
    }
    RecordOperation(r);
}

// Returns false when no macro is playing or one of the two texts is missing. The engine's own
// fields are touched only after both were read.
bool CSearchEngine::PlayReplace() {
    KeyRecordSink* sink = GetKeyRecordSink();
    if (!sink || !sink->IsMacroPlaying()) return false;
    std::string find, replace;
    if (!sink->NextPlayedText(find) || !sink->NextPlayedText(replace)) return false;
    const ReplaceKeywords& k = kReplaceKeywords;
    m_searchString = find;
    m_replaceString = replace;
    PlaySearchChecks(*sink, k, *this);
    // The replace keywords carry no direction; a played replace goes down.
    m_Direction = 1;
    PrepareSearchString(true);
    if (sink->PlayedOption(k.all)) {
        // Only a request: ReplaceAllInDocument reads and clears it.
        m_replaceAllFromTop = sink->PlayedOption(k.fromTop);
        ReplaceAllInDocument();
        return true;
    }
    return ReplaceAndFindNext() != 0;
}

// Replaces when the selection is a match, then finds the next; without a selection it only finds.
// Returns 0 when there is no usable document or pattern or the replacement failed, and 1
// otherwise, even after a beep.
int CSearchEngine::ReplaceAndFindNext() {
    CQuilloDocCore* doc = m_host ? m_host->ActiveDocument() : nullptr;
    if (!doc || doc->CheckDocFileInUse() == 2) return 0;
    // Options come before the pattern, because PreparePattern works from the copies taken here.
    TakeOptions();
    if (!PreparePattern()) return 0;
    m_running = 1;
    const int sel = IsSelectionMatch(*doc);
    if (sel < 0) {
        m_host->Beep();
        m_running = 0;
        return 1;
    }
    if (sel == 0) {
        m_replaceInProgress = m_replaceFind = 1;
        const int rc = DoFind();
        m_replaceInProgress = m_replaceFind = 0;
        // A hit in a hidden place counts like a visible one.
        if (rc == kFindFound || rc == kFindFoundHidden) ++m_foundCount, ++m_totalFound;
        return 1;
    }
    int id = 0, detail = 0;
    if (!ReplaceSelection(*doc, &id, &detail)) {
        m_running = 0;
        if (id) m_host->ShowMessage(id, detail, {});
        return 0;
    }
    // Read after the replacement: with line breaks in the new text the caret is on a later line
    // than the match was.
    LINENODE* line = doc->GetBuffer()->caretLine;
    doc->ScrollToLine(line);
    doc->RepaintViews();
    doc->NoteLineChanged(line);
    m_host->LineReplaced(*doc, line);
    RecordReplaceOperation(false, false);
    const bool emptied = LineString(*doc, line).empty();
    // An end-anchored pattern could match the emptied line again at the same place, so no search
    // follows then.
    if (!(m_endAnchor && emptied)) {
        m_replaceInProgress = 1;
        const int rc = DoFind();
        m_replaceInProgress = 0;
        if (rc == kFindFound || rc == kFindFoundHidden) ++m_foundCount, ++m_totalFound;
    }
    m_running = 0;
    m_replacedSomething = 1;
    ++m_replacedCount;
    return 1;
}

void CSearchEngine::ReplaceAllInDocument() {
    const bool fromTop = m_replaceAllFromTop != 0;
    // Cleared before any early return, so a request from the top holds for one run only.
    m_replaceAllFromTop = 0;
    CQuilloDocCore* doc = m_host ? m_host->ActiveDocument() : nullptr;
    if (!doc || doc->CheckDocFileInUse() == 2) return;
    TakeOptions();
    if (doc->GetBuffer()->IsReadOnly()) {
        m_host->Beep();
        return;
    }
    m_host->SetWaitCursor(true);
    m_running = 1;
    ReplaceAllLoop(*doc, fromTop);
    m_running = 0;
    m_host->SetWaitCursor(false);
    // Recorded however the run ended, also when nothing was replaced.
    RecordReplaceOperation(true, fromTop);
}

// Walks down from the start position and searches each line again after each replacement. At the
// document's end it may wrap once and then goes on to the place it started from. Unless an error
// stopped it, the caret returns to the start line and the count is reported.
void CSearchEngine::ReplaceAllLoop(CQuilloDocCore& doc, bool fromTop) {
    if (!m_host->BorrowWorkBuffer()) {
        m_host->ShowMessage(kMsgOutOfMemory, kDetailNoWorkBuffer, {});
        return;
    }
    // Gives the work buffer back on each return below.
    struct Give {
        SearchHost* h;
        ~Give() { h->ReturnWorkBuffer(); }
    } give{m_host};
    // Loading and matching read this direction, so it is forced down before either runs.
    m_wDirection = 1;
    if (!PreparePattern()) return;
    std::string repl = CutToBuffer(m_replaceString);
    if (m_wSpecial) ProcessEscapes(repl, false);
    const bool anchorsOnly = m_wSpecial && m_pattern.empty();
    if (m_pattern.empty() && !anchorsOnly) return;

    m_host->ResetEscape();
    CQuilloBuffer& b = *doc.GetBuffer();
    const bool oneLineSelection = b.selectionMode == kSelChars && b.blockStartLine == b.blockEndLine;
    const int selStart = std::min(b.caretColumn, b.anchorColumn);
    // m_fromEnd is borrowed to pass `fromTop` to GetStartPosition and cleared straight after, so
    // later searches do not see it.
    m_fromEnd = fromTop;
    LINENODE* line = nullptr;
    int column = 0;
    GetStartPosition(doc, &line, &column);
    m_fromEnd = 0;
    // Starting at the selection's left edge lets a match that is already selected be replaced too.
    if (!fromTop && oneLineSelection) column = selStart;
    if (!line) return;
    LINENODE* const startLine = line;
    int startColumn = column;
    int startShift = 0;  // length change left of the start column
    bool wrapped = false;
    // kComplete also covers a stop by Esc and a walk that reached kMaxWalk. kStoppedAtEnd means
    // the wrap was not allowed or was declined.
    enum { kRunning, kComplete, kStoppedAtEnd, kStoppedByError } state = kRunning;
    int replaced = 0;

    for (int visit = 1; visit <= kMaxWalk && state == kRunning; ++visit) {
        if (visit % kPollEvery == 0 && m_host->PollEscape()) {
            bool stop = false;
            do {
                // Esc is reset before the question, so the loop asks again only if Esc was pressed
                // while it was open.
                m_host->ResetEscape();
                if (m_host->ShowMessage(kMsgReplaceCancel, 0, {}) == kIdYes) stop = true;
            } while (!stop && m_host->PollEscape());
            if (stop) {
                // Stopping keeps the replacements made so far, and they are still counted and
                // reported.
                state = kComplete;
                break;
            }
        }
        // After a wrap the start line comes up a second time, and only the part left of the start
        // column is still unsearched.
        const bool lastLine = wrapped && line == startLine;
        if (!IsReadOnlyLine(line)) {
            // Search this line, again after every replacement.
            for (int guard = 0; guard <= kLineTextBytes + 1; ++guard) {
                // Read anew each time, because the previous replacement changed the line.
                std::string text = LineString(doc, line);
                const bool cut = lastLine && size_t(startColumn) < text.size();
                // With start column 5, "abcdefgh" is cut to "abcde"; the rest was searched on the
                // first visit.
                if (cut) text.resize(size_t(startColumn));
                if (size_t(column) > text.size()) break;
                const int n = LoadText(text, column);
                // LoadText took the cut for the line's end, and a pattern like b$ would match
                // there.
                if (cut) m_reachedLineEnd = false;
                int found = 0, rx = 0;
                if (MatchInLine(&found, &rx, n, column) != kMatchFound) break;
                m_lastFindSucceeded = 1;
                ++m_foundCount;
                ++m_totalFound;
                // m_matchLength counts document columns, while rx counts normalised bytes; the two
                // differ once widths are folded.
                const int length = m_matchLength;
                doc.SelectInLine(nullptr, line, found, length);
                int id = 0, detail = 0;
                const int ok = ReplaceSelection(doc, &id, &detail);
                if (!ok) {
                    // The length test comes before any change, so the match is still there and can
                    // be selected again to show which one failed.
                    if (id == kMsgLineTooLong) {
                        doc.OpenParentLayers(line);
                        doc.SelectInLine(nullptr, line, found, length);
                    }
                    if (id) m_host->ShowMessage(id, detail, {});
                    state = kStoppedByError;
                    break;
                }
                ++replaced;
                doc.NoteLineChanged(line);
                m_host->LineReplaced(doc, line);
                if (line == startLine && !wrapped && found < startColumn) startShift += int(repl.size()) - length;
                // Go on after the inserted text: a replacement with line breaks leaves the
                // caret on a later line.
                LINENODE* caretLine = b.caretLine;
                // Searching on from the caret keeps the inserted text out of the search: replacing
                // a with aa would otherwise never finish the line.
                int next = b.caretColumn;
                if (length == 0) {
                    // A zero-length match (an anchor) would match the same place again.
                    const std::string now = LineString(doc, caretLine);
                    if (size_t(next) >= now.size()) {
                        column = -1;  // on to the next line
                        line = caretLine;
                        break;
                    }
                    // Moves on by a whole character, so the search does not resume on a second
                    // byte. After ^ is replaced the column is no longer 0 and the anchor cannot
                    // match again.
                    next += CharWidthAt(now, size_t(next));
                }
                line = caretLine;
                column = next;
            }
        }
        if (state != kRunning) break;
        if (lastLine) {
            state = kComplete;
            break;
        }
        LINENODE* nextLine = GetNextLine(line, true);
        // Only the first visited line begins at a later column; this also replaces the -1 left by
        // a match at the line's end.
        column = 0;
        if (nextLine) {
            line = nextLine;
            // A walk that began at column 0 has already searched the whole start line, so it ends
            // without a second visit.
            if (wrapped && line == startLine && startColumn == 0) {
                state = kComplete;
                break;
            }
            continue;
        }
        // The end of the document.
        if (m_quiet || fromTop || wrapped) {
            state = kComplete;
            break;
        }
        int allowed = 0, ask = 0;
        GetWrapMode(&allowed, &ask);
        // The question is put only when wrapping is allowed at all, and shows the count so far.
        // Anything but Yes refuses the wrap.
        if (allowed && ask &&
            m_host->ShowMessage(kMsgReplaceWrap, 0, {std::to_string(replaced)}) != kIdYes)
            allowed = 0;
        if (!allowed) {
            state = kStoppedAtEnd;
            break;
        }
        wrapped = true;
        line = b.firstLine;
        // When the walk began at the very top, a wrap has nothing left to search.
        if (line == startLine && startColumn == 0) {
            state = kComplete;
            break;
        }
    }
    if (state == kRunning) state = kComplete;

    // After an error the caret stays where the replacement failed.
    if (state != kStoppedByError) {
        std::string text = LineString(doc, startLine);
        b.SetSelectionMode(kSelNone);
        b.SetCaretLine(startLine, false);
        // Replacements may have shortened the line, so the column is limited to its present
        // length.
        b.SetCaretColumn(std::clamp(startColumn + startShift, 0, int(text.size())));
        doc.OpenParentLayers(startLine);
        doc.ScrollToLine(startLine);
    }
    // Set after an error too; the per-file count below is set only for a walk that ended without
    // one.
    m_replacedCount = replaced;
    if (state == kStoppedByError) return;
    m_fileReplacedCount = replaced;
    if (replaced == 0) {
        // Nothing replaced is reported as nothing found, however the walk ended.
        if (m_host->GetEnvInt("SrchBeep", 1)) m_host->Beep();
        if (!m_quiet && m_host->GetEnvInt("SrchMessage", 1)) m_host->ShowMessage(kMsgTextNotFound, 0, {});
        return;
    }
    m_replacedSomething = 1;
    doc.RepaintViews();
    if (state == kComplete) doc.RemarkCommentLines(b.firstLine);
    if (!m_quiet || state == kStoppedAtEnd)
        m_host->ShowMessage(kMsgReplacedCount, 0, {std::to_string(replaced)});
}

} // namespace q3v::ide
