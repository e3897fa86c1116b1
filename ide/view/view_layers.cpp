// Opening, folding and shifting layers: the view's layer operations and the helpers that keep
// the visible count, the line numbers and the other views in step with the tree.
//
// Every operation first stops the comment-scan worker (it walks the lines), and ends with
// SyncLayerState: the visible count is counted again, a view whose
// top line went into a closed layer takes the title that hides it, the caret leaves a closed
// layer the same way, and the line numbers that count shown lines are renewed from the lines
// themselves. Counting is linear and cheap next to a repaint, and it keeps every number right
// whatever the operation did to the tree.
#include "ide/document/quillo_doc.h"
#include "ide/editor/key_record.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/edit_codes.h"

#include <algorithm>

namespace q3v::ide {

// Static, so the last choice serves later dialogs in every view. Open and fold each have their
// own, so a level chosen for folding is not offered when opening.
CQuilloView::LevelChoice CQuilloView::s_openToLevel;
CQuilloView::LevelChoice CQuilloView::s_foldToLevel;

namespace {

constexpr uint16_t kKeywordExpand = 132;
constexpr uint16_t kKeywordCollapse = 133;
constexpr uint16_t kKeywordExpandAllLower = 134;
constexpr uint16_t kKeywordExpandAll = 135;
constexpr uint16_t kKeywordCollapseAll = 136;
constexpr uint16_t kKeywordExpandSpecified = 137;
constexpr uint16_t kKeywordExpandCaret = 138;
constexpr uint16_t kKeywordCollapseSpecified = 139;
constexpr uint16_t kKeywordCollapseCaret = 140;
// Base of a run: ShowToLevel records this value plus level - 1, so levels 1 to 5 take 141 to 145.
// Those values must stay free for it, and the next constant starts at 146.
constexpr uint16_t kKeywordDisplayLayer1 = 141;
constexpr uint16_t kKeywordCollapseThisLayer = 146;

// The highest closed title above a line, or the line itself when it is shown.
LINENODE* ShownAncestor(LINENODE* line) {
    // Walks from the line up to level 1 and overwrites the result at each closed title, so the
    // outermost one wins. With x under closed b under closed a, the result is first b, then a. The
    // bound of 128 steps ends the walk even if the parent links form a loop.
    LINENODE* shown = line;
    LINENODE* cur = line;
    for (int n = 0; cur && cur->level >= 2 && n < 128; ++n) {
        LINENODE* t = GetParentLine(cur);
        // GetParentLine can return the line itself when there is no title above it, which would
        // otherwise repeat the same step until the bound.
        if (t == cur) break;
        if (!HasLineFlag(t, LF_OPEN)) shown = t;
        cur = t;
    }
    return shown;
}

// The line after a sibling run first..last and everything below it, in document order.
LINENODE* LineAfterRun(LINENODE* last) {
    // Hidden lines are walked too, so the result is the same before and after titles in the run
    // are opened or closed. It is null when the run ends the document, so loops that use it as a
    // stop also test for null.
    return GetNextLine(GetLastDescendant(last, true), true);
}

void Record(uint16_t keyword) {
    if (IsKeyRecording()) RecordCommandKeyword(keyword);
}

} // namespace

// The counts and numbers that follow from the tree, renewed after a layer operation.
static void SyncLayerState(CQuilloDoc& doc) {
    // Counts from scratch, which replaces whatever OpenLayer added to the count on the way.
    doc.CountVisibleLines();
    CQuilloBuffer* b = doc.GetBuffer();
    if (!b->firstLine) return;
    for (ui::View* v : doc.views()) {
        auto* qv = dynamic_cast<CQuilloView*>(v);
        if (!qv) continue;
        LINENODE* top = qv->ViewTopLine();
        top = top ? ShownAncestor(top) : b->firstLine;
        // A number of 0 means the line is not among the shown ones. The view then falls back to
        // the document's first line, number 1.
        const int no = doc.VisibleLineNumber(top);
        if (!no) top = b->firstLine;
        qv->SetScrollTop(top, no ? no : 1);
    }
    if (!b->caretLine) return;
    LINENODE* caret = ShownAncestor(b->caretLine);
    // The column belonged to the hidden line's text, so it is reset only when the caret really
    // moves to another line.
    if (caret != b->caretLine) {
        b->SetCaretLine(caret, true);
        b->SetCaretColumn(0);
    }
    b->SetCaretLineNumber(std::max(1, doc.VisibleLineNumber(caret)));
}

// Shows one more level: the title opens and its children lose their open flag, so nothing below
// them appears. The title must be closed on entry, because the children are added to the visible
// count without checking whether they were already in it.
void CQuilloDoc::OpenLayer(CQuilloView* view, LINENODE* title, int* extraRows) {
    if (!title || !IsTitleLine(title)) return;
    OpenTitle(title);
    int children = 0;
    for (LINENODE* c = title->firstChild; c && children < kMaxWalk; c = c->next, ++children) {
        RemoveLineFlags(c, LF_OPEN);
        // A line holding an object can take several rows. Only the rows beyond the first are
        // added, since the line itself is counted among the children: an object of 4 rows adds 3.
        if (extraRows && view && HasLineFlag(c, LF_OBJECT))
            *extraRows += std::max(0, view->RowsOfLine(c) - 1);
    }
    m_buffer->visibleLineCount += children;
}

// Renumbers the top line of views that start below the caret; the line itself stays the same. With
// the caret at 5, a top number of 30 and a count of 3, direction 1 gives 33 and any other
// direction gives 27, never less than 1.
void CQuilloDoc::ShiftOtherViewsTop(CQuilloView* view, int direction, int count) {
    const int caretNo = m_buffer->caretLineNumber;
    for (ui::View* v : views()) {
        auto* qv = dynamic_cast<CQuilloView*>(v);
        if (!qv || qv == view || qv->m_nTopLineNo <= caretNo) continue;
        const int no = direction == 1 ? qv->m_nTopLineNo + count : qv->m_nTopLineNo - count;
        qv->SetScrollTop(qv->ViewTopLine(), std::max(1, no));
    }
}

// A line selection takes precedence over the caret: its first line is the one the command works
// on.
LINENODE* CQuilloView::LayerCommandLine(CQuilloDoc* doc) {
    if (!doc) return nullptr;
    CQuilloBuffer* b = doc->GetBuffer();
    const int kind = GetSelectionKind(doc);
    if ((kind == kKindLines || kind == kKindOneLine) && b->blockStartLine) return b->blockStartLine;
    return b->caretLine;
}

// Gives the run of siblings a layer command works on: the selected line block, or the caret line
// alone. Both ends stay null without a document, and can be null when there is no caret line, so
// callers test the first one.
void CQuilloView::LayerCommandRange(CQuilloDoc* doc, LINENODE** first, LINENODE** last) {
    *first = *last = nullptr;
    if (!doc) return;
    CQuilloBuffer* b = doc->GetBuffer();
    const int kind = GetSelectionKind(doc);
    if ((kind == kKindLines || kind == kKindOneLine) && b->blockStartLine) {
        *first = b->blockStartLine;
        *last = b->blockEndLine ? b->blockEndLine : b->blockStartLine;
        // A block end that is no sibling of its start ends the range at the start.
        if ((*last)->level != (*first)->level) *last = *first;
    } else {
        *first = *last = b->caretLine;
    }
}

// Cuts the siblings first..last out of the tree, with the layers below them still attached, and
// returns 1. It returns 0 with nothing changed when the levels differ or first has no line before
// it. The caller must make sure that last really follows first among the siblings; only their
// levels are compared here.
int CQuilloView::UnlinkLineRun(LINENODE* first, LINENODE* last) {
    if (!first || !last || first->level != last->level || !first->back) return 0;
    LINENODE* back = first->back;
    // The back link points to the previous sibling, or to the title when the run starts the layer.
    // The level tells which one it is, and so whether next or firstChild has to be relinked.
    if (back->level == first->level) {
        back->next = last->next;
    } else {
        back->firstChild = last->next;
        // A title whose last child has gone becomes a plain line, so that no title exists without
        // a layer.
        if (!back->firstChild) ClearTitleFlags(back);
    }
    if (last->next) last->next->back = back;
    // The outer links are cleared so that the run can be inserted elsewhere without leading back
    // to its old neighbours.
    first->back = nullptr;
    last->next = nullptr;
    return 1;
}

// Counts both ends. If last is not among the siblings after first, the result is the count up to
// the end of the layer.
int CQuilloView::CountSiblingsTo(LINENODE* first, LINENODE* last) {
    int n = 0;
    for (LINENODE* l = first; l && n < kMaxWalk; l = l->next) {
        ++n;
        if (l == last) break;
    }
    return n;
}

// Counts the shown lines below an open title at every depth. Lines inside closed inner titles are
// skipped by the walk and do not count.
int CQuilloView::CountNestedLines(LINENODE* line) {
    if (!line || !IsOpenTitle(line)) return 0;
    int n = 0;
    for (LINENODE* l = GetNextLine(line, false); l && l->level > line->level && n < kMaxWalk;
         l = GetNextLine(l, false))
        ++n;
    return n;
}

// Like CountNestedLines, but in screen rows: three lines, one of them an object 4 rows high, give
// 6. A closed title gives 0, because the next shown line is already outside its layer.
int CQuilloView::CountRowsBelow(LINENODE* line) {
    if (!line) return 0;
    int rows = 0;
    int n = 0;
    for (LINENODE* l = GetNextLine(line, false); l && l->level > line->level && n < kMaxWalk;
         l = GetNextLine(l, false), ++n) {
        ++rows;
        if (HasLineFlag(l, LF_OBJECT)) rows += std::max(0, RowsOfLine(l) - 1);
    }
    return rows;
}

// Used after operations that change titles all over the document, where the other views are sent
// back to the start instead of keeping their place.
void CQuilloView::ResetOtherViews() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc) return;
    LINENODE* first = doc->GetBuffer()->firstLine;
    for (ui::View* v : doc->views()) {
        auto* qv = dynamic_cast<CQuilloView*>(v);
        if (qv && qv != this) qv->SetScrollTop(first, 1);
    }
}

void CQuilloView::RedrawFromLine(LINENODE* line) {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !m_pWnd) return;
    LINENODE* from = line;
    if (line) {
        LINENODE* prev = GetPrevLine(line, false);
        // The line above may have changed as well. When an only child is raised, its former title
        // is now a plain line, so the repaint has to start there to remove the title's mark.
        if (prev && !IsOpenTitle(prev)) from = prev;
    }
    int row = from ? GetLineNumber(doc, from) - m_nTopLineNo : -1;
    // Falls back to the caret's row when the line is null, above the top of the view, or not shown
    // (number 0).
    if (!from || row < 0 || GetLineNumber(doc, from) == 0) row = std::max(0, GetCaretRow(doc));
    ui::ViewRect band = m_pWnd->ClientRect();
    // The band runs from that row to the bottom of the window, because all rows below may have
    // moved. A row past the bottom gives an empty band.
    band.top = std::min(band.bottom, band.top + row * m_nLineHeight);
    m_pWnd->Invalidate(&band);
    m_pWnd->UpdateNow();
    doc->ui::Document::UpdateAllViews(this, kHintWholeView, nullptr);
}

// Moves a run one level up, placing it right after its title. Every refusal comes before the tree
// is touched, so false means no change and no undo record.
bool CQuilloView::RaiseLevel(LINENODE* first, LINENODE* last) {
    StopCommentScan();
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !first || !last) return false;
    if (!doc->inUseChecked && doc->CheckDocFileInUse() == kFileHeldElsewhere) return false;
    // The run must end its layer. If b followed a raised a under title t, a would land after t's
    // whole layer and so after b, which would change the order of the lines.
    if (!first->back || first->level < 2 || last->next || first->level != last->level)
        return false;
    LINENODE* title = GetParentLine(first);
    if (title == first || !UnlinkLineRun(first, last)) return false;
    // Kept now, because inserting the run after its title changes its level.
    const int oldLevel = first->level;
    doc->InsertLinesAfter(title, first);
    CQuilloBuffer* b = doc->GetBuffer();
    b->SetCaretLine(first, true);
    SyncLayerState(*doc);
    doc->UpdateCaretPos(kCaretScroll);
    // From level 3 or deeper the run stays within the same level-1 layer, and noting its first
    // line is enough. From level 2 it leaves that layer, so the old title is noted too, and every
    // line of the run unless its first line is a title with its own file.
    if (oldLevel >= 3) {
        NoteLineChanged(doc, first);
    } else {
        NoteLineChanged(doc, title);
        if (!(IsTitleLine(first) && first->fileAtom)) {
            LINENODE* stop = LineAfterRun(last);
            int n = 0;
            for (LINENODE* l = first; l && l != stop && n < kMaxWalk; l = GetNextLine(l, true), ++n)
                NoteLineChanged(doc, l);
        }
    }
    RedrawFromLine(first);
    UNDOREC rec;
    doc->InitUndoRecord(rec);
    rec.kind = kUndoRaiseRun;
    rec.runFirst = first;
    rec.runLast = last;
    doc->AddUndoRecord(rec);
    return true;
}

// Moves a run one level down, under the sibling before it. A first child is refused: the line
// before it is its title, whose level differs.
bool CQuilloView::LowerLevel(LINENODE* first, LINENODE* last, uint8_t redraw) {
    StopCommentScan();
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !first || !last) return false;
    if (!doc->inUseChecked && doc->CheckDocFileInUse() == kFileHeldElsewhere) return false;
    LINENODE* prev = first->back;
    if (!prev || prev->level != first->level || first->level >= kMaxLevel) return false;
    if (!UnlinkLineRun(first, last)) return false;
    if (!IsTitleLine(prev)) {
        doc->InsertChildLines(prev, first, false);
    } else {
        // A closed title is opened first so that the moved run, which now holds the caret, stays
        // visible. This also closes the title's inner layers.
        if (!HasLineFlag(prev, LF_OPEN)) doc->OpenLayer(this, prev, nullptr);
        doc->InsertLinesAfter(GetLastSibling(prev->firstChild), first);
    }
    CQuilloBuffer* b = doc->GetBuffer();
    b->SetCaretLine(first, true);
    SyncLayerState(*doc);
    if (redraw) RedrawFromLine(prev);
    UpdateVScrollBar();
    m_env.UpdatePaneScrollBars(*this);
    doc->UpdateCaretPos(kCaretScroll);
    // A title that was at level 1 and is now at level 2 has become part of the layer of prev, so
    // the change is noted on prev instead.
    NoteLineChanged(doc, (first->level == 2 && IsTitleLine(first)) ? prev : first);
    UNDOREC rec;
    doc->InitUndoRecord(rec);
    rec.kind = kUndoLowerRun;
    rec.runFirst = first;
    rec.runLast = last;
    doc->AddUndoRecord(rec);
    return true;
}

// A bare form of LowerLevel: it leaves the caret choice, the repaint and the undo record to its
// caller, and does not open a closed title that receives the run. Any unsuitable run is refused
// silently, with the tree unchanged.
void CQuilloView::DemoteLineRun(LINENODE* first, LINENODE* last) {
    StopCommentScan();
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !first || !last) return;
    LINENODE* prev = first->back;
    if (!prev || prev->level < first->level) return;
    bool reached = false;
    int n = 0;
    for (LINENODE* l = first; l && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
        // Checks that last can be reached from first without leaving the layer. A shallower line
        // on the way, or the end of the document, means the two do not form a run.
        if (l->level < first->level) return;
        if (l == last) {
            reached = true;
            break;
        }
    }
    if (!reached) return;
    if (first->level == 0 || first->level >= kMaxLevel || prev->level != first->level) return;
    if (!UnlinkLineRun(first, last)) return;
    if (!IsTitleLine(prev)) doc->InsertChildLines(prev, first, false);
    else doc->InsertLinesAfter(GetLastSibling(prev->firstChild), first);
    SyncLayerState(*doc);
}

void CQuilloView::OpenOneLevel() {
    StopCommentScan();
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    LINENODE *first, *last;
    LayerCommandRange(doc, &first, &last);
    if (!first) return;
    CQuilloBuffer* b = doc->GetBuffer();
    const int before = b->visibleLineCount;
    int extra = 0;
    int n = 0;
    for (LINENODE* l = first; l && n < kMaxWalk; l = l->next, ++n) {
        // Titles that are already open are left alone, so their children are neither closed nor
        // counted twice.
        if (IsClosedTitle(l)) doc->OpenLayer(this, l, &extra);
        if (l == last) break;
    }
    // Taken before SyncLayerState, so it holds just what OpenLayer added, plus the additional rows
    // of objects.
    const int added = b->visibleLineCount - before + extra;
    SyncLayerState(*doc);
    doc->UpdateCaretPos(kCaretScroll);
    RedrawLines(first == last ? 20 : 0, 0);
    m_env.UpdatePaneScrollBars(*this);
    UpdateVScrollBar();
    const int rows = ViewVisibleRows();
    const int r = GetCaretRow(doc);
    if (r > 0 && added > rows - r) {
        // Scrolls just far enough to show the new lines, but never moves the caret above the top.
        // With 10 rows, the caret on row 8 and 5 lines added, 2 rows are free, so the view scrolls
        // min(8, 5 - 2 + 1) = 4.
        const int steps = std::min(r, added - (rows - r) + 1);
        if (steps > 0 && ScrollTopBy(doc, steps) != 0) {
            doc->UpdateCaretPos(kCaretPlaceOnly);
            RedrawLines(0, 0);
            UpdateVScrollBar();
        }
    }
    Record(kKeywordExpand);
    doc->ui::Document::UpdateAllViews(this, kHintWholeView, nullptr);
}

// Closes a title and every title shown inside it; the titles hidden inside stay as they are.
static void FoldShownLayer(LINENODE* title) {
    // Goes backwards from the last shown line, so that closing an inner title hides only lines the
    // walk has already passed.
    LINENODE* l = GetLastDescendant(title, false);
    for (int n = 0; l && l != title && n < kMaxWalk; ++n) {
        if (IsTitleLine(l)) CloseTitle(l);
        l = GetPrevLine(l, false);
    }
    CloseTitle(title);
}

void CQuilloView::FoldOneLevel() {
    StopCommentScan();
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    LINENODE *first, *last;
    LayerCommandRange(doc, &first, &last);
    if (!first) return;
    int n = 0;
    for (LINENODE* l = first; l && n < kMaxWalk; l = l->next, ++n) {
        if (IsOpenTitle(l)) FoldShownLayer(l);
        if (l == last) break;
    }
    // This also lifts the caret to the closed title when it was on one of the lines just hidden.
    SyncLayerState(*doc);
    doc->UpdateCaretPos(kCaretScroll);
    RedrawLines(first == last ? 20 : 0, 0);
    m_env.UpdatePaneScrollBars(*this);
    UpdateVScrollBar();
    Record(kKeywordCollapse);
    doc->ui::Document::UpdateAllViews(this, kHintWholeView, nullptr);
}

// The view scrolls down so that the lines below `start` show: min(k, n − (rows − k) + 1)
// lines, k being the start's distance from the top line, n the rows below it.
static void ScrollToShowBelow(CQuilloView& view, CQuilloDoc* doc, LINENODE* start) {
    const int k = view.GetLineNumber(doc, start) - view.m_nTopLineNo;
    // A start on the top row or above it leaves nothing to scroll without losing the start itself.
    if (k <= 0) return;
    const int n = view.CountRowsBelow(start);
    // With 10 rows, k = 6 and n = 7, the step is min(6, 7 - 4 + 1) = 4.
    const int steps = std::min(k, n - (view.ViewVisibleRows() - k) + 1);
    if (steps <= 0) return;
    if (view.ScrollTopBy(doc, steps) != 0) {
        doc->UpdateCaretPos(kCaretPlaceOnly);
        view.RedrawLines(0, 0);
        view.UpdateVScrollBar();
    }
}

// The caret line made the caret line at column 0 where the view shows it, and the view
// repainted.
static void ShowCaretLineAtStart(CQuilloView& view, CQuilloDoc* doc, LINENODE* line) {
    CQuilloBuffer* b = doc->GetBuffer();
    if (!line) return;
    doc->ScrollToLine(line, 1, false, 0, true);
    b->SetCaretColumn(0);
    if (view.m_pWnd) view.m_pWnd->Invalidate();
}

void CQuilloView::OpenAllLower() {
    StopCommentScan();
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    LINENODE *first, *last;
    LayerCommandRange(doc, &first, &last);
    if (!first) return;
    LINENODE* stop = LineAfterRun(last);
    int n = 0;
    for (LINENODE* l = first; l && l != stop && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
        if (l != first && l->level < first->level) break;
        // Uses OpenTitle and not OpenLayer, since OpenLayer would close the inner titles again.
        // The visible count is left to SyncLayerState.
        if (IsTitleLine(l)) OpenTitle(l);
    }
    SyncLayerState(*doc);
    CQuilloBuffer* b = doc->GetBuffer();
    ShowCaretLineAtStart(*this, doc, b->caretLine);
    doc->UpdateCaretPos(kCaretScroll);
    RedrawCaretLine(true);
    m_env.UpdatePaneScrollBars(*this);
    UpdateVScrollBar();
    ScrollToShowBelow(*this, doc, first);
    Record(kKeywordExpandAllLower);
    doc->ui::Document::UpdateAllViews(this, kHintWholeView, nullptr);
}

void CQuilloView::FoldCaretLayer() {
    StopCommentScan();
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    CQuilloBuffer* b = doc->GetBuffer();
    LINENODE* caret = b->caretLine;
    if (!caret) return;
    // For a level-1 line this is the line itself, so an open level-1 title folds its own layer,
    // while a deeper open title folds the layer it lies in.
    LINENODE* title = GetParentLine(caret);
    if (!title || !IsOpenTitle(title)) return;
    doc->UpdateCaretPos(kCaretScroll);
    UpdateChangedLines(doc, false);
    FoldShownLayer(title);
    b->SetCaretLine(title, true);
    b->SetCaretColumn(0);
    SyncLayerState(*doc);
    // The title can still lie above the view's top line; the view then starts at the title so that
    // the caret is on screen.
    if (b->caretLineNumber < m_nTopLineNo) SetScrollTop(title, std::max(1, b->caretLineNumber));
    doc->UpdateCaretPos(kCaretScroll);
    if (m_pWnd) m_pWnd->Invalidate();
    RedrawLines(0, 0);
    m_env.UpdatePaneScrollBars(*this);
    UpdateVScrollBar();
    Record(kKeywordCollapseThisLayer);
    doc->ui::Document::UpdateAllViews(this, kHintWholeView, nullptr);
}

// The common end of open and fold to a level.
static void FinishToLevel(CQuilloView& view, CQuilloDoc* doc, bool fromCaret, int level,
                          LINENODE* start, uint16_t keyword, uint16_t caretOption) {
    CQuilloBuffer* b = doc->GetBuffer();
    SyncLayerState(*doc);
    if (!fromCaret && b->caretLine) {
        LINENODE* c = b->caretLine;
        // The caret climbs to the nearest line above it at the level or shallower: from level 4
        // with level 2 it takes two steps.
        for (int n = 0; c && c->level > level && n < 128; ++n) c = GetParentLine(c);
        ShowCaretLineAtStart(view, doc, c);
    }
    doc->UpdateCaretPos(kCaretScroll);
    view.RedrawCaretLine(true);
    if (fromCaret) ScrollToShowBelow(view, doc, start);
    // ShowToLevel runs a fold and an open through here and records one keyword of its own, so
    // neither step may record itself.
    if (!view.m_bShowingLevels) {
        std::vector<uint16_t> options;
        if (fromCaret) options.push_back(caretOption);
        RecordNumberCommand(keyword, level, options);
    }
    view.ResetOtherViews();
    view.m_env.UpdatePaneScrollBars(view);
    view.UpdateVScrollBar();
    if (view.m_pWnd) view.m_pWnd->Invalidate();
    doc->ui::Document::UpdateAllViews(&view, kHintWholeView, nullptr);
}

void CQuilloView::OpenToLevel(bool fromCaret, int level) {
    StopCommentScan();
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    level = std::clamp(level, 1, kMaxLevel);
    CQuilloBuffer* b = doc->GetBuffer();
    LINENODE* start = fromCaret ? LayerCommandLine(doc) : b->firstLine;
    if (!start) return;
    // With closeLow, titles at the level or deeper are closed as well; otherwise they keep their
    // state and may show deeper lines.
    const bool closeLow =
        m_bForceCloseLow || m_env.Settings().GetInt("Quillo_Env", "CloseLow", 0) != 0;
    UpdateChangedLines(doc, true);
    int n = 0;
    for (LINENODE* l = start; l && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
        if (fromCaret && l != start && l->level <= start->level) break;
        if (!IsTitleLine(l)) continue;
        // Strictly less: to show lines down to level 3, the titles on levels 1 and 2 are opened.
        if (l->level < level) OpenTitle(l);
        else if (closeLow) CloseTitle(l);
    }
    FinishToLevel(*this, doc, fromCaret, level, start, kKeywordExpandSpecified,
                  kKeywordExpandCaret);
}

void CQuilloView::FoldToLevel(bool fromCaret, int level) {
    StopCommentScan();
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    level = std::clamp(level, 1, kMaxLevel);
    CQuilloBuffer* b = doc->GetBuffer();
    LINENODE* start = fromCaret ? LayerCommandLine(doc) : b->firstLine;
    if (!start) return;
    // A caret line above the wanted level is replaced by the first line found at that level
    // further down. With the caret on level-1 a and level 2, the fold starts at its child a1. If
    // there is no such line, the start stays.
    if (fromCaret && start->level < level) {
        int n = 0;
        for (LINENODE* l = start; l && n < kMaxWalk; l = GetNextLine(l, true), ++n)
            if (l->level == level) {
                start = l;
                break;
            }
    }
    UpdateChangedLines(doc, true);
    int n = 0;
    for (LINENODE* l = start; l && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
        // Ends at the next line of the level or shallower, so folding from the caret closes one
        // layer and not its siblings.
        if (fromCaret && l != start && l->level <= level) break;
        if (IsTitleLine(l) && l->level >= level) CloseTitle(l);
    }
    FinishToLevel(*this, doc, fromCaret, level, start, kKeywordCollapseSpecified,
                  kKeywordCollapseCaret);
}

void CQuilloView::ShowToLevel(int level) {
    StopCommentScan();
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    // Forces the closing of deeper titles whatever the setting says, for these two calls only.
    // Both flags must be cleared again afterwards, or later open and fold commands would close too
    // much and go unrecorded.
    m_bForceCloseLow = true;
    m_bShowingLevels = true;
    FoldToLevel(false, level);
    OpenToLevel(false, level);
    m_bForceCloseLow = false;
    m_bShowingLevels = false;
    // Only levels 1 to 5 have a keyword of their own; level 2 records 141 + 2 - 1 = 142.
    if (level >= 1 && level <= 5) Record(uint16_t(kKeywordDisplayLayer1 + level - 1));
}

// Every title of the document opened or closed; the caret line shown at column 0 (after a
// fold, its top-level title, since its own line may now be hidden).
void CQuilloView::SetEveryTitle(bool open) {
    StopCommentScan();
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    CQuilloBuffer* b = doc->GetBuffer();
    UpdateChangedLines(doc, true);
    int n = 0;
    for (LINENODE* l = b->firstLine; l && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
        if (!IsTitleLine(l)) continue;
        if (open)
            OpenTitle(l);
        else
            CloseTitle(l);
    }
    // After a fold only level-1 lines are shown, so the caret goes to the one above it. After
    // opening, its own line is visible.
    LINENODE* shown = open ? b->caretLine : GetTopLevelLine(b->caretLine);
    SyncLayerState(*doc);
    ShowCaretLineAtStart(*this, doc, shown);
    doc->UpdateCaretPos(kCaretScroll);
    RedrawCaretLine(true);
    Record(open ? kKeywordExpandAll : kKeywordCollapseAll);
    ResetOtherViews();
    m_env.UpdatePaneScrollBars(*this);
    UpdateVScrollBar();
    doc->ui::Document::UpdateAllViews(this, kHintWholeView, nullptr);
}

void CQuilloView::OpenAll() { SetEveryTitle(true); }

void CQuilloView::FoldAll() { SetEveryTitle(false); }

} // namespace q3v::ide
