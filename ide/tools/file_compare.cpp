/*
 * Compares two documents line by line and moves the views to the differences it finds. The
 * documents are held as ids and asked from the host by each operation, so one that has closed
 * turns up as null and ends the operation. SetDocuments comes first; a search then walks both line
 * chains in step and stores the differing pair, which ShowDifference displays. The level option
 * and the step limit apply to the search and to the whole-document check alike.
 */
#include "ide/tools/file_compare.h"
#include "ide/util/messages.h"

#include "ide/editor/doc_core.h"
#include "ide/editor/line_functions.h"

#include <algorithm>
#include <cstring>

namespace q3v::ide {

namespace {

// Two lines' texts are read into buffers of this size; a line holds at most 5,119 bytes.
constexpr size_t kLineBufferBytes = 10240;

// Tied to a scope so that every return from a search takes the wait cursor away again. A copy
// would take it away twice, so copying is deleted.
class WaitCursor {
  public:
    explicit WaitCursor(FileCompareHost& host) : m_host(host) { m_host.SetWaitCursor(true); }
    ~WaitCursor() { m_host.SetWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    FileCompareHost& m_host;
};

// A document's caret line and column, put back when the check ends.
class CaretKeeper {
  public:
    // Keeps a reference to the document's buffer, so the keeper must not outlive the document.
    explicit CaretKeeper(CQuilloDocCore& doc)
        : m_buffer(*doc.GetBuffer()), m_line(m_buffer.caretLine), m_column(m_buffer.caretColumn) {}
    ~CaretKeeper() {
        m_buffer.SetCaretLine(m_line, false);
        m_buffer.SetCaretColumn(m_column);
    }
    CaretKeeper(const CaretKeeper&) = delete;
    CaretKeeper& operator=(const CaretKeeper&) = delete;

  private:
    CQuilloBuffer& m_buffer;
    LINENODE* m_line;
    int32_t m_column;
};

} // namespace

void CFileCompare::SetDocuments(CompareDocId source, CompareDocId target) {
    m_sourceDoc = source;
    m_targetDoc = target;
    // The stored lines belong to the former documents and must not be shown in the new ones.
    m_sourceDiff = m_targetDiff = nullptr;
}

// Gives both documents or neither: if one is missing, both outputs become null. GetFirstLines and
// GetLastLines rely on this and ignore the result.
bool CFileCompare::Documents(CQuilloDocCore** source, CQuilloDocCore** target) {
    *source = m_sourceDoc ? m_host.Document(m_sourceDoc) : nullptr;
    *target = m_targetDoc ? m_host.Document(m_targetDoc) : nullptr;
    if (*source && *target) return true;
    *source = *target = nullptr;
    return false;
}

void CFileCompare::Start() {
    RunSetupDialog();
    // m_active decides whether to go on, as RunSetupDialog() returns true in every case.
    if (!m_active) return;
    ShowNavigator();
    m_host.RaiseNavigator();
    m_host.InvalidateAllViews();
}

bool CFileCompare::RunSetupDialog() {
    m_host.RunSetupDialog();
    return true;
}

bool CFileCompare::ShowNavigator() {
    m_host.ShowNavigator();
    return true;
}

void CFileCompare::NoDifference() {
    m_host.ShowMessage(kMsgCompareNoDifference, {});
}

// Any direction but 0 steps forward. A null line stays null, so a side that has run out stays at
// its end.
LINENODE* CFileCompare::StepLine(int direction, LINENODE* line) const {
    if (!line) return nullptr;
    return direction ? GetNextLine(line, m_includeClosed) : GetPrevLine(line, m_includeClosed);
}

bool CFileCompare::Differ(CQuilloDocCore& sd, LINENODE* a, CQuilloDocCore& td, LINENODE* b) {
    // The buffers are allocated at the first comparison and then reused for every line.
    if (m_textA.empty()) {
        m_textA.resize(kLineBufferBytes);
        m_textB.resize(kLineBufferBytes);
    }
    // A negative length is taken as 0, so it cannot become a huge size in memcmp.
    const int la = std::max(0, sd.GetLineText(a, 0, m_textA.data()));
    const int lb = std::max(0, td.GetLineText(b, 0, m_textB.data()));
    // Lengths are compared first, so memcmp reads only bytes that both lines filled.
    if (la != lb || std::memcmp(m_textA.data(), m_textB.data(), static_cast<size_t>(la)) != 0)
        return true;
    // Equal texts still differ when levels count: the same line at level 1 and at level 2 is a
    // difference.
    return m_compareLevels && a->level != b->level;
}

bool CFileCompare::LinesDiffer(LINENODE* source, LINENODE* target) {
    if (!source || !target) return false;
    CQuilloDocCore* sd = nullptr;
    CQuilloDocCore* td = nullptr;
    if (!Documents(&sd, &td)) return false;
    return Differ(*sd, source, *td, target);
}

bool CFileCompare::CheckIdentical(bool include) {
    CQuilloDocCore* sd = nullptr;
    CQuilloDocCore* td = nullptr;
    if (!Documents(&sd, &td)) return false;
    CaretKeeper keepSource(*sd);
    CaretKeeper keepTarget(*td);
    LINENODE* a = sd->GetBuffer()->firstLine;
    LINENODE* b = td->GetBuffer()->firstLine;
    for (int step = 0; step < m_stepLimit; ++step) {
        // Both chains must end in the same round to be identical; if one ends earlier, the extra
        // lines are the difference.
        if (!a && !b) {
            NoDifference();
            return true;
        }
        if (!a || !b || Differ(*sd, a, *td, b)) return false;
        a = GetNextLine(a, include);
        b = GetNextLine(b, include);
    }
    NoDifference();
    return true;
}

void CFileCompare::GetFirstLines(LINENODE** source, LINENODE** target) {
    CQuilloDocCore* sd = nullptr;
    CQuilloDocCore* td = nullptr;
    Documents(&sd, &td);
    *source = sd ? sd->GetBuffer()->firstLine : nullptr;
    *target = td ? td->GetBuffer()->firstLine : nullptr;
}

void CFileCompare::GetLastLines(LINENODE** source, LINENODE** target) {
    CQuilloDocCore* sd = nullptr;
    CQuilloDocCore* td = nullptr;
    Documents(&sd, &td);
    *source = sd ? sd->GetLastLine(m_includeClosed) : nullptr;
    *target = td ? td->GetLastLine(m_includeClosed) : nullptr;
}

int CFileCompare::AskWrap(int messageId, const std::string& fileName) {
    // Every answer other than yes counts as no, so an unexpected one ends the search.
    return m_host.AskQuestion(messageId, fileName) == kCompareAnswerYes ? kCompareIdYes
                                                                        : kCompareIdNo;
}

bool CFileCompare::Search(int direction, LINENODE* a, LINENODE* b) {
    WaitCursor wait(m_host);
    CQuilloDocCore* sd = nullptr;
    CQuilloDocCore* td = nullptr;
    // A document that closed ends the search before any question.
    if (!Documents(&sd, &td)) return false;
    bool wrapped = false;
    for (int i = 0; i < m_stepLimit; ++i) {
        // One side running out is enough to end the pass, even if the other has lines left. When
        // both end together, the source's name is shown.
        if (!a || !b) {
            const std::string name = m_host.DisplayName(!a ? m_sourceDoc : m_targetDoc);
            // Running out a second time means that the pass after the wrap found nothing either,
            // so there is just one question per search.
            if (wrapped) {
                NoDifference();
                return false;
            }
            wrapped = true;
            const int answer = AskWrap(direction ? kMsgCompareAtEnd : kMsgCompareAtStart, name);
            if (answer != kCompareIdYes) return false;
            // Forward goes on from the first lines, backward from the last ones, and both sides
            // restart together.
            if (direction)
                GetFirstLines(&a, &b);
            else
                GetLastLines(&a, &b);
            m_host.SetWaitCursor(true);
            continue;
        }
        if (Differ(*sd, a, *td, b)) {
            m_sourceDiff = a;
            m_targetDiff = b;
            return true;
        }
        a = StepLine(direction, a);
        b = StepLine(direction, b);
    }
    return false;
}

bool CFileCompare::SearchFromCaret(int direction) {
    CQuilloDocCore* sd = nullptr;
    CQuilloDocCore* td = nullptr;
    if (!Documents(&sd, &td)) return false;
    return Search(direction, sd->GetBuffer()->caretLine, td->GetBuffer()->caretLine);
}

bool CFileCompare::SearchNext(int direction) {
    CQuilloDocCore* sd = nullptr;
    CQuilloDocCore* td = nullptr;
    if (!Documents(&sd, &td)) return false;
    // Starts one line beyond each caret, so the difference just shown is not found again;
    // SearchFromCaret includes the caret lines. A caret on the last line gives null and leads
    // straight to the wrap question.
    return Search(direction, StepLine(direction, sd->GetBuffer()->caretLine),
                  StepLine(direction, td->GetBuffer()->caretLine));
}

bool CFileCompare::ShowIn(CompareDocId id, LINENODE* line) {
    CQuilloDocCore* doc = m_host.Document(id);
    if (!doc || !line) return false;
    CQuilloBuffer& b = *doc->GetBuffer();
    m_host.ActivateDocumentWindow(id);
    b.SetSelectionMode(kSelNone);
    // Layers are opened before the line number is taken, since opening them can change which lines
    // are visible.
    doc->OpenParentLayers(line);
    b.SetCaretLine(line, true);
    b.SetCaretLineNumber(doc->VisibleLineNumber(line));
    m_host.PlaceCaretRow(id, line);
    const bool scrolled = doc->ScrollToLine(line);
    b.SetCaretColumn(0);
    doc->UpdateCaretPos();
    m_host.RepaintView(id, scrolled);
    return true;
}

bool CFileCompare::ShowDifference() {
    CQuilloDocCore* sd = nullptr;
    CQuilloDocCore* td = nullptr;
    if (!Documents(&sd, &td)) return false;
    // The target first, so that the source window ends up active.
    ShowIn(m_targetDoc, m_targetDiff);
    ShowIn(m_sourceDoc, m_sourceDiff);
    m_host.RaiseNavigator();
    return true;
}

bool CFileCompare::ArrangeSideBySide() {
    CompareRect r;
    const bool haveRect = m_host.LayoutRect(&r);
    if (!AreBothOpen()) {
        m_host.ShowMessage(kMsgNoFileName, {});
        return false;
    }
    if (haveRect) {
        // The target takes the odd pixel: with left 0 and right 1001, half is 500 and the widths
        // are 500 and 501.
        const int half = r.right / 2;
        m_host.PlaceDocumentWindow(m_sourceDoc, r.left, r.top, half - r.left, r.bottom - r.top);
        m_host.PlaceDocumentWindow(m_targetDoc, half, r.top, r.right - half, r.bottom - r.top);
    }
    m_host.RaiseNavigator();
    return true;
}

bool CFileCompare::AreBothOpen() {
    if (!m_sourceDoc || !m_targetDoc) return false;
    bool source = false, target = false;
    for (CompareDocId id : m_host.OpenDocuments()) {
        source = source || id == m_sourceDoc;
        target = target || id == m_targetDoc;
    }
    // Being listed as open is not enough; the host must also return a document for each id.
    return source && target && m_host.Document(m_sourceDoc) && m_host.Document(m_targetDoc);
}

// Also brings the navigator forward when both documents are still there.
bool CFileCompare::DocumentsLost() {
    if (!AreBothOpen()) return true;
    m_host.RaiseNavigator();
    return false;
}

} // namespace q3v::ide
