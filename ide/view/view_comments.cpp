// The view's comment scan: the markings run on the document's lines under its line-store
// lock, and the scan after typing hands the lines past visible rows + 200 to a worker thread.
//
// The worker only reads the line tree and writes the comment byte. The UI thread stops it and
// waits before it takes the lock for a marking of its own and before any input, command or
// drop may change lines (so the worker never walks into a line being freed, and the UI thread
// never waits for the worker while holding the lock).
#include "ide/document/quillo_doc.h"
#include "ide/editor/atom_table.h"
#include "ide/editor/comment_marks.h"
#include "ide/editor/line_functions.h"
#include "ide/view/quillo_view.h"

#include <mutex>

namespace q3v::ide {

namespace {

class ViewCommentSource : public CommentScanSource {
  public:
    ViewCommentSource(CQuilloView& view, CQuilloDoc& doc) : view_(view), doc_(doc) {}
    void GetCommentDelimiters(LINENODE* line, CommentDelimiters& out) override {
        view_.GetCommentDelimiters(line, out);
    }
    bool StartsMemberFile(const LINENODE* line) override {
        const auto& perMember = view_.m_drawServices.delimitersPerMember;
        return line && line->level == 1 && perMember && perMember(doc_);
    }
    CQuilloDoc* Doc() const { return &doc_; }

  private:
    CQuilloView& view_;
    CQuilloDoc& doc_;
};

} // namespace

void CQuilloView::GetCommentDelimiters(LINENODE* line, CommentDelimiters& out) {
    if (m_drawServices.commentDelimiters) {
        m_drawServices.commentDelimiters(line, out);
        return;
    }
    CQuilloDoc* doc = GetDocPtr();
    CommentStyleContext ctx;
    if (doc) {
        ctx.generationOff = !doc->linkedSources;
        ctx.singleFile = doc->singleSource;
        ctx.firstLine = doc->GetBuffer()->firstLine;
    }
    ctx.atomText = [](uint16_t atom) -> std::optional<std::string> {
        std::string name = LocalAtoms().GetAtomName(atom);
        if (name.empty()) return std::nullopt;
        return name;
    };
    out = CommentDelimitersFor(line, ctx);
}

namespace {

// The view's source for its document, made anew when the document changed.
CommentScanSource& SourceFor(CQuilloView& view, CQuilloDoc& doc) {
    auto* s = static_cast<ViewCommentSource*>(view.m_pCommentSource.get());
    if (!s || s->Doc() != &doc) {
        view.m_pCommentSource = std::make_unique<ViewCommentSource>(view, doc);
        s = static_cast<ViewCommentSource*>(view.m_pCommentSource.get());
    }
    return *s;
}

} // namespace

void CQuilloView::MarkCommentLines() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc) return;
    StopCommentScan();
    std::lock_guard<LineStoreLock> hold(doc->lineStoreLock);
    ::q3v::ide::MarkCommentLines(doc->GetBuffer()->firstLine, SourceFor(*this, *doc));
    m_bCommentBitsStale = false;
}

void CQuilloView::MarkLineComments(LINENODE* line) {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !line) return;
    StopCommentScan();
    std::lock_guard<LineStoreLock> hold(doc->lineStoreLock);
    ::q3v::ide::MarkLineComments(line, SourceFor(*this, *doc));
}

bool CQuilloView::NeedsNextLineRescan(LINENODE* line) {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !line) return false;
    StopCommentScan();
    std::lock_guard<LineStoreLock> hold(doc->lineStoreLock);
    return ::q3v::ide::NeedsNextLineRescan(line, SourceFor(*this, *doc));
}

void CQuilloView::RemarkCommentLines(LINENODE* first, LINENODE* last) {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !first) return;
    StopCommentScan();
    int shown = 0;
    LINENODE* lastMarked = nullptr;
    {
        std::lock_guard<LineStoreLock> hold(doc->lineStoreLock);
        shown = ::q3v::ide::RemarkCommentLines(first, last ? last : first, SourceFor(*this, *doc),
                                               ViewVisibleRows(), &lastMarked);
    }
    // Bits left behind by a stopped worker are made good in the background.
    if (m_bCommentBitsStale && lastMarked) StartCommentWorker(lastMarked, true);
    InvalidateRowsFromCaret(shown);
}

void CQuilloView::StartCommentScan(LINENODE* line) {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !line) return;
    // A worker still running for this view stops before the new scan starts.
    StopCommentScan();
    const bool toEnd = m_bCommentBitsStale;
    TypedScan scan;
    {
        std::lock_guard<LineStoreLock> hold(doc->lineStoreLock);
        scan = ScanAfterTyping(line, SourceFor(*this, *doc), ViewVisibleRows(), toEnd);
    }
    if (scan.handOver) StartCommentWorker(scan.handOver, toEnd);
    else if (toEnd) m_bCommentBitsStale = false; // the scan reached the end
    InvalidateRowsFromCaret(scan.shown);
}

void CQuilloView::StartCommentWorker(LINENODE* after, bool toEnd) {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !after) return;
    StopCommentScan();
    CommentScanSource& source = SourceFor(*this, *doc);
    m_nCommentWorkerLines.store(0);
    m_bCommentWorkerFinished.store(false);
    m_bCommentScanRun.store(true);
    s_pCommentScanDoc.store(doc);
    auto thread = std::make_unique<CQuilloThread>();
    const bool started = thread->Start([this, doc, after, toEnd, &source] {
        LowerThisThreadPriority();
        bool finished = false;
        m_nCommentWorkerLines.store(RunCommentScan(after, source, m_bCommentScanRun,
                                                   doc->lineStoreLock, toEnd, &finished));
        m_bCommentWorkerFinished.store(finished);
    });
    if (started) {
        m_pCommentThread = std::move(thread);
        if (toEnd) m_bCommentBitsStale = false; // stale again only if this one is stopped
    } else {
        m_bCommentScanRun.store(false);
        m_bCommentWorkerFinished.store(true);
    }
}

void CQuilloView::InvalidateRowsFromCaret(int rows) {
    CQuilloDoc* doc = GetDocPtr();
    if (!m_pWnd || !doc || rows <= 0) return;
    const int row = GetCaretRow(doc);
    ui::ViewRect band = m_pWnd->ClientRect();
    if (row >= 0) band.top = row * m_nLineHeight;
    band.bottom = std::min(band.bottom, band.top + rows * m_nLineHeight);
    if (band.bottom > band.top) m_pWnd->Invalidate(&band);
}

} // namespace q3v::ide
