// Embedded pictures in the editor view: the rows an object line takes, the item's
// rectangle in the view, its drawing and printing with its tracker, the hover cursor, the
// click that selects it and the resize by its handles; pictures made into new lines at
// the caret (insert, paste) and bound again to pasted object lines.
#include "ide/document/quillo_doc.h"
#include "ide/document/doc_messages.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/object_tracker.h"
#include "ide/editor/picture_item.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/edit_codes.h"
#include "platform/codepage.h"
#include "ui/core/keys.h"

#include <algorithm>
#include <optional>
#include <unistd.h>

namespace q3v::ide {

namespace {

// Lets one document line hold a picture several rows high. An item's height gives its row count,
// walks from the top line add these counts up, and the rectangle found that way serves drawing,
// hover cursor and hit test alike. A resize keeps its state in the view between mouse down and
// release, and the item changes at the release. For the clipboard, an item is saved to a temporary
// file whose path becomes the text of the copied line, and pasting reads that file back into a new
// item.
constexpr std::string_view kEnv = "Quillo_Env";

// A copied object line's text names its temporary file in the document's encoding, as
// every line's text is written; a path that encoding cannot hold stays as it is.
std::string ObjectLineTextOf(const std::string& path) {
    return platform::utf8_to_cp932(path).value_or(path);
}

// The file a pasted object line's text names: the text read in the document's encoding, or
// as it stands when it names no file so read (a path the encoding could not hold).
std::string TempObjectFileOf(const std::string& text) {
    const std::optional<std::string> path = platform::cp932_to_utf8(text);
    // The decoded path is taken only if such a file exists. A path that went out unconverted may
    // decode to some other name or to nothing, and is then used byte for byte.
    if (path && ::access(path->c_str(), F_OK) == 0) return *path;
    return text;
}

} // namespace

// Sets three static hooks through which document and item code reach a view. The lambdas store no
// view: two look up the document's active view when called, the third is handed its view, so no
// pointer to a closed view stays behind in them.
void CQuilloView::InstallObjectLinks() {
    // The document's links to its views come with view_doc_links.cpp (InstallDocEditing).
    CQuilloDocCore::s_objectCopyText = [](CQuilloDocCore& core, LINENODE* line, std::string& text) {
        auto* doc = dynamic_cast<CQuilloDoc*>(&core);
        CQuilloView* view = doc ? doc->GetActiveDocView() : nullptr;
        if (!view) return false;
        text = view->ObjectCopyText(doc, line);
        // An empty text is how ObjectCopyText reports failure, so it becomes false here.
        return !text.empty();
    };
    CPictureItem::s_copyToClipboard = [](const CPictureItem& item) {
        CQuilloDoc* doc = item.m_pDoc;
        CQuilloView* view = doc ? doc->GetActiveDocView() : nullptr;
        return view && view->CopyObjectItem(doc, const_cast<CPictureItem*>(&item));
    };
    CPictureItem::s_placeInView = [](const CPictureItem& item, const CQuilloView& view) {
        ui::Rect r = item.m_rect;
        // If the item's line is not among the rows in view, the item's own stored rectangle is the
        // answer.
        if (view.FindItemRect(&item, r)) return r;
        return item.m_rect;
    };
}

// --- rows ---

int CQuilloView::ItemRowsOf(const LINENODE* line) const {
    if (!line || !HasLineFlag(line, LF_OBJECT)) return 0;
    CQuilloDoc* doc = GetDocPtr();
    const CQuilloCntrItem* item = doc ? doc->GetObjectItem(line) : nullptr;
    return item ? item->GetRowsInView(m_nLineHeight) : 0;
}

int CQuilloView::HiddenRowsOf(const LINENODE* line) const {
    // Only the top line can be partly scrolled away. The test for null keeps a missing line from
    // matching a missing top line.
    return line && line == ViewTopLine() ? std::max(0, m_nTopObjectRow) : 0;
}

int CQuilloView::RowsOfLine(const LINENODE* line) const {
    const int rows = ItemRowsOf(line);
    if (rows <= 0) return 1; // no item: an ordinary line
    // An item of 5 rows with 2 of them above the view counts 3. The lower bound of 1 makes walks
    // that add up rows move on even if the hidden count reaches the item's height.
    return std::max(1, rows - HiddenRowsOf(line));
}

ItemRowsFn CQuilloView::ItemRowsFull() const {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasObjects()) return {};
    // The function captures this view, so it must not be kept longer than the view lives.
    return [this](const LINENODE* l) { return ItemRowsOf(l); };
}

ItemRowsFn CQuilloView::ItemRowsShown() const {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasObjects()) return {};
    // RowsOfLine gives 1 for an ordinary line, while an ItemRowsFn must give 0 for it, as
    // ItemRowsFull does; hence the test before the call.
    return [this](const LINENODE* l) { return ItemRowsOf(l) > 0 ? RowsOfLine(l) : 0; };
}

// Adds up the rows of items whose lines show. Mode 1 leaves out the row that the line itself
// takes: an item 95 high at line height 16 has 95 / 16 + 1 = 6 rows and adds 5, while in other
// modes it adds 6.
int CQuilloView::GetObjectExtraRows(int mode) const {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc) return 0;
    int rows = 0;
    for (CQuilloCntrItem* item : doc->GetObjectItems()) {
        LINENODE* l = item->m_pLine;
        // A removed item can still be in the list and still point to its line, so the attached
        // flag decides, not the pointer alone.
        if (!item->m_bAttached || !l) continue;
        LINENODE* parent = l->level > 1 ? GetParentLine(l) : nullptr;
        // A line below level 1 shows only under an open title. Without this test, pictures in
        // closed layers would lengthen the scroll range.
        if (l->level > 1 && !(parent && IsOpenTitle(parent))) continue;
        const int r = item->GetRowsInView(m_nLineHeight);
        rows += mode == 1 ? r - 1 : r;
    }
    return rows;
}

// Walks down from the top line, adding up shown rows until it meets the item's line. When it
// returns false, the output rectangle is unchanged, and callers rely on that or set their own. An
// item that is not a picture gets a rectangle of zero size.
bool CQuilloView::FindItemRect(const CQuilloCntrItem* item, ui::Rect& out) const {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !item || !item->m_pLine) return false;
    const auto* picture = dynamic_cast<const CPictureItem*>(item);
    const int w = picture ? picture->m_rect.width() : 0;
    const int h = picture ? picture->m_rect.height() : 0;
    const int rows = ViewVisibleRows();
    int r = 0;
    int steps = 0;
    for (LINENODE* l = ViewTopLine(); l && r <= rows && steps < kMaxWalk;
         l = GetNextLine(l, false), ++steps) {
        if (l == item->m_pLine) {
            // For a top line with 2 hidden rows at line height 16 this gives 0 - 32 = -32: the
            // picture starts above the view and its lower part shows. For other lines the hidden
            // count is 0.
            const int top = r * m_nLineHeight - HiddenRowsOf(l) * m_nLineHeight;
            const int left =
                const_cast<CQuilloView*>(this)->GetLineIndentX(doc, l) * m_nCharWidth;
            out = {left, top, left + w, top + h};
            return true;
        }
        // The shown rows are added, not the full ones, so the lines below a partly hidden picture
        // move up with it.
        r += RowsOfLine(l);
    }
    return false;
}

ObjectTracker CQuilloView::SetupTracker(const CQuilloCntrItem& item, const ui::Rect& r) const {
    ObjectTracker t;
    t.rect = r;
    t.dotted = false; // pictures are never links
    // The handles also change what a hit test can return: without them, a point on the border
    // counts as the middle.
    t.resizeHandles = IsSelected(&item);
    return t;
}

// --- drawing and printing ---

int CQuilloView::DrawObject(ui::DrawSurface& dc, int markCell, LINENODE* line, bool inBlock) {
    CQuilloDoc* doc = GetDocPtr();
    CQuilloCntrItem* item = doc && line ? doc->GetObjectItem(line) : nullptr;
    ui::Rect r;
    if (!item || !FindItemRect(item, r)) return 0;
    // The row loop has drawn the line's layer mark; the item stands where its text would.
    (void)markCell;
    const auto* picture = dynamic_cast<const CPictureItem*>(item);
    if (picture && picture->GetDrawAspect() == kAspectIcon) {
        DrawPictureIcon(dc, r);
    } else if (!picture || !dc.DrawPicture(r, picture->m_png)) {
        // A picture that cannot be shown keeps its place as an empty frame.
        dc.FillRect(r, ui::Color::Rgb(0xE0, 0xE0, 0xE0));
    }
    ObjectTracker t = SetupTracker(*item, r);
    t.hatchInside = inBlock;
    // During a resize the frame follows the mouse while the picture keeps its old rectangle until
    // the button is released.
    if (m_nTrackHandle != kTrackerNothing && IsSelected(item)) t.rect = m_rcTrack;
    t.Draw(dc);
    return RowsOfLine(line);
}

void CQuilloView::DrawPictureIcon(ui::DrawSurface& dc, const ui::Rect& r) {
    // A generic picture: a framed sky with a hill and a sun.
    const ui::Rect box{r.left, r.top, r.left + kIconItemSize, r.top + kIconItemSize};
    // The order matters: the sky fills the whole box, and hill, sun and frame are painted over it.
    dc.FillRect(box, ui::Color::Rgb(0xC8, 0xE0, 0xF8));
    dc.FillRect({box.left + 4, box.top + 20, box.right - 4, box.bottom - 4}, ui::Color::Rgb(0x50, 0xA0, 0x50));
    dc.FillRect({box.left + 20, box.top + 6, box.left + 26, box.top + 12}, ui::Color::Rgb(0xF0, 0xC0, 0x20));
    const ui::Color frame = ui::Color::Rgb(0x40, 0x40, 0x40);
    // The right and bottom edges of the box lie just outside it, so the lines run at one pixel
    // less.
    dc.DrawLine(box.left, box.top, box.right - 1, box.top, frame);
    dc.DrawLine(box.left, box.bottom - 1, box.right - 1, box.bottom - 1, frame);
    dc.DrawLine(box.left, box.top, box.left, box.bottom - 1, frame);
    dc.DrawLine(box.right - 1, box.top, box.right - 1, box.bottom - 1, frame);
}

int CQuilloView::PrintObject(ui::DrawSurface& dc, int x, int y, LINENODE* line, int printedChars,
                             int printCellWidth, int printLineHeight) {
    CQuilloDoc* doc = GetDocPtr();
    CQuilloCntrItem* item = doc && line ? doc->GetObjectItem(line) : nullptr;
    const auto* picture = dynamic_cast<const CPictureItem*>(item);
    if (!picture) return 0;
    // The printer's y axis points up: y is a distance from the top.
    const int left = x + printedChars * printCellWidth;
    // With y 200 and a height of 95, the rectangle runs from -200 down to -295.
    const ui::Rect r{left, -y, left + picture->m_rect.width(), -(y + picture->m_rect.height())};
    if (picture->GetDrawAspect() == kAspectIcon) DrawPictureIcon(dc, r);
    else dc.DrawPicture(r, picture->m_png);
    // The rows are counted in printed lines, not in the view's: 95 high at a print line height of
    // 10 gives 10 rows.
    return picture->GetRowCount(printLineHeight);
}

// --- mouse ---

bool CQuilloView::CanResizeObject(CQuilloDoc* doc, const CQuilloCntrItem* item) {
    return !doc->GetBuffer()->IsReadOnly() && !(item && IsReadOnlyLine(item->m_pLine)) &&
           !SelectionHasReadOnlyLine(doc) &&
           m_env.Settings().GetInt(kEnv, "DisableObjectResize", 1) == 0;
}

// No value means that the caller leaves the cursor as it is, which differs from asking for the
// arrow.
std::optional<ui::ViewCursor> CQuilloView::ObjectHoverCursor(CQuilloDoc* doc, ui::ViewPoint pt) {
    if (!m_pSelection) return ui::ViewCursor::kArrow;
    ui::Rect r;
    if (!FindItemRect(m_pSelection, r)) return ui::ViewCursor::kArrow;
    // Tested before the resize setting, so a read-only line gives the arrow even where resizing is
    // off.
    if (doc->GetBuffer()->IsReadOnly() || IsReadOnlyLine(m_pSelection->m_pLine) ||
        SelectionHasReadOnlyLine(doc))
        return ui::ViewCursor::kArrow;
    const int hit = SetupTracker(*m_pSelection, r).HitTest(pt.x, pt.y);
    if (hit == kTrackerTop || hit == kTrackerRight || hit == kTrackerBottom) {
        // With resizing off the cursor stays as it is.
        if (m_env.Settings().GetInt(kEnv, "DisableObjectResize", 1) != 0) return std::nullopt;
        return hit == kTrackerRight ? ui::ViewCursor::kSizeWE : ui::ViewCursor::kSizeNS;
    }
    return ui::ViewCursor::kArrow;
}

bool CQuilloView::ObjectMouseDown(CQuilloDoc* doc, LINENODE* line, ui::ViewPoint pt) {
    CQuilloCntrItem* item = doc->GetObjectItem(line);
    if (!item) return false;
    HideCaretAll(doc);
    // The item must be selected before the hit test, since SetupTracker gives handles only to a
    // selected item. So the first click on an unselected picture can already start a resize.
    m_pSelection = item;
    ui::Rect r;
    if (!FindItemRect(item, r)) r = {};
    const int hit = SetupTracker(*item, r).HitTest(pt.x, pt.y);
    // The middle is handled first because the next test takes whatever is not kTrackerNothing for
    // a handle.
    if (hit == kTrackerMiddle) {
        if (m_pWnd) m_pWnd->Invalidate();
        return true;
    }
    if (CanResizeObject(doc, item) && hit != kTrackerNothing) {
        m_nTrackHandle = hit;
        m_ptTrackStart = pt;
        // The start rectangle stays fixed during the drag, and m_rcTrack is computed anew from it
        // at each move.
        m_rcTrackStart = m_rcTrack = r;
        if (m_pWnd) {
            // With the capture, moves and the release still arrive when the mouse leaves the
            // window.
            m_pWnd->SetCapture();
            m_pWnd->Invalidate();
        }
        return true;
    }
    // No tracking: the other views show the new state.
    doc->UpdateAllViews(this, kHintWholeView, nullptr);
    if (m_pWnd) m_pWnd->Invalidate();
    return true;
}

void CQuilloView::TrackObjectResize(ui::ViewPoint pt) {
    ObjectTracker t;
    t.rect = m_rcTrackStart;
    // The whole distance from the starting point is applied to the starting rectangle, so rounding
    // or a size limit at one move does not carry into the next.
    m_rcTrack = t.Dragged(m_nTrackHandle, pt.x - m_ptTrackStart.x, pt.y - m_ptTrackStart.y);
    if (m_pWnd) m_pWnd->Invalidate();
}

void CQuilloView::EndObjectResize(ui::ViewPoint pt, bool cancel) {
    CQuilloDoc* doc = GetDocPtr();
    if (m_nTrackHandle == kTrackerNothing) return;
    // The release point counts as a last move. This must come before the handle is cleared, as the
    // computation needs it.
    if (!cancel) TrackObjectResize(pt);
    // Cleared before the capture is released, so that a call made again from inside ReleaseCapture
    // would return at the check above.
    m_nTrackHandle = kTrackerNothing;
    if (m_pWnd) m_pWnd->ReleaseCapture();
    auto* picture = dynamic_cast<CPictureItem*>(m_pSelection);
    if (!doc || !picture || cancel) {
        if (doc) doc->UpdateAllViews(this, kHintWholeView, nullptr);
        return;
    }
    ui::Rect now;
    if (!FindItemRect(picture, now)) now = m_rcTrackStart;
    const ui::Rect r = m_rcTrack;
    // Pressing and releasing a handle without changing the size must not mark the document as
    // modified.
    if (r.width() != now.width() || r.height() != now.height()) {
        CQuilloBuffer& b = *doc->GetBuffer();
        const bool was = b.IsModified();
        b.SetModified();
        // The title is updated only when the document goes from unmodified to modified.
        if (!was) doc->UpdateTitle("", 12);
    }
    picture->SetItemRect(r.left, r.top, r.right, r.bottom);
    // The line keeps its own row count in 16 bits. The cap keeps a huge picture from wrapping
    // round to a small number.
    if (picture->m_pLine) picture->m_pLine->objectRows = uint16_t(std::min(0xFFFF, picture->GetRowCount(m_nLineHeight)));
    UpdateVScrollBar();
    doc->ui::Document::UpdateAllViews(nullptr, kHintFromRowAboveDown, picture->m_pLine);
    if (m_pWnd) m_pWnd->Invalidate();
}

// --- pictures made into lines ---

bool CQuilloView::InsertObjectLine(CQuilloDoc* doc, CQuilloCntrItem* item) {
    CQuilloBuffer& b = *doc->GetBuffer();
    LINENODE* line = doc->AllocLine();
    if (!line) {
        doc->RemoveObjectItem(item);
        return false;
    }
    // The new line joins the layer of the caret line, or level 1 if there is no caret line.
    line->level = b.caretLine ? b.caretLine->level : 1;
    // Bound before the line goes into the document, so the line is already complete when the
    // insertion works on it.
    doc->AttachObject(item, line, m_nLineHeight);
    if (!doc->InsertLineBlock(line)) {
        // The item goes first because it points to the line that is freed next.
        doc->RemoveObjectItem(item);
        doc->FreeLine(line);
        return false;
    }
    m_env.UpdatePaneScrollBars(*this);
    FileInsertedLines(doc, line, line, false);
    b.SetCaretLine(line, true);
    b.SetCaretLineNumber(doc->VisibleLineNumber(line));
    b.SetCaretColumn(0);
    m_pSelection = item;
    b.SetModified();
    doc->CountVisibleLines();
    // A missing top line, or one without a visible line number, cannot anchor the view, so
    // scrolling starts again at the first line.
    if (b.topLine == nullptr || !doc->VisibleLineNumber(ViewTopLine())) SetScrollTop(b.firstLine, 1);
    MakeLineVisible(doc, line, true);
    UpdateVScrollBar();
    doc->UpdateTitle("", 12);
    doc->ui::Document::UpdateAllViews(nullptr, kHintWholeView, nullptr);
    return true;
}

bool CQuilloView::InsertPicture(CQuilloDoc* doc, std::string png) {
    if (!doc || !doc->HasLines()) return false;
    CPictureItem* item = doc->CreatePictureItem(std::move(png));
    if (!item) return false;
    return InsertObjectLine(doc, item);
}

// Gives an item to the pasted object lines that have none yet, reading each from the file its text
// names. A line whose file cannot be read becomes a text line.
void CQuilloView::BindPastedObjects(CQuilloDoc* doc, LINENODE* first, LINENODE* lastTop) {
    bool lost = false;
    // The walk ends at the line after the last descendant of lastTop, so layers below it are
    // covered too. Without lastTop it runs to the end of the document.
    LINENODE* stop = lastTop ? GetNextLine(GetLastDescendant(lastTop, true), true) : nullptr;
    int steps = 0;
    for (LINENODE* l = first; l && l != stop && steps < kMaxWalk; l = GetNextLine(l, true), ++steps) {
        if (!HasLineFlag(l, LF_OBJECT) || doc->GetObjectItem(l)) continue;
        std::string text;
        doc->GetLineString(l, 0, text);
        auto item = std::make_unique<CPictureItem>();
        if (!text.empty() && item->LoadFromFile(TempObjectFileOf(text))) {
            item->m_pDoc = doc;
            // The document takes ownership here; from now on the item is reached through the
            // pointer that comes back.
            CQuilloCntrItem* kept = doc->AdoptObjectItem(std::move(item));
            // The text was the temporary file: the object line shows only its picture.
            doc->TruncateLine(l, 0);
            doc->AttachObject(kept, l, m_nLineHeight);
        } else {
            // Its file has gone: the line stays as text.
            RemoveLineFlags(l, LF_OBJECT);
            l->objectRows = 0;
            // Only noted here, so that several lost pictures give a single message after the loop.
            lost = true;
        }
    }
    if (lost) doc->Messages().ShowMessageBox(kMsgObjectsUnreadable, 0, {}, kMbIconError);
}

// An empty result means that nothing was copied. On success the temporary file has to stay, since
// the returned text is just its path and a later paste reads the picture from there.
std::string CQuilloView::ObjectCopyText(CQuilloDoc* doc, LINENODE* line) {
    CQuilloCntrItem* item = doc->GetObjectItem(line);
    if (!item) return {};
    const std::string path = m_env.NewTempObjectFile();
    if (path.empty()) return {};
    // A failed save may leave part of a file, which is deleted because no text will name it.
    if (!item->SaveToFile(path)) {
        ::unlink(path.c_str());
        return {};
    }
    // The first picture of a copy also goes out as image/png.
    if (const auto* picture = dynamic_cast<const CPictureItem*>(item); picture && m_strCopiedPng.empty())
        m_strCopiedPng = picture->m_png;
    return ObjectLineTextOf(path);
}

void CQuilloView::OnOpenObject() {
    if (m_pSelection) m_pSelection->DoPrimaryVerb(*this);
}

void CQuilloView::OnUpdateOpenObject(ui::CmdUI& cmd) { cmd.Enable(m_pSelection != nullptr); }

} // namespace q3v::ide
