/*
 * Runs one document's MDI child window: its split panes, its place on the screen and its
 * activation and closing. A splitter creates the panes through a factory, and the lookups by row
 * all go through it, giving null where there is no pane. On the first activation the frame gathers
 * facts from its host, lets free functions plan the placement, then sets the normal rectangle,
 * shows the window and activates it. Later activations just bring it up. The host may be null, and
 * then the defaults apply.
 */
#include "ide/app/windows/child_frame.h"

#include "ide/document/quillo_doc.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ui/qt/mdi_frame.h"
#include "ui/qt/splitter_wnd.h"

#include <QMdiArea>

#include <algorithm>

namespace q3v::ide::app {

namespace {

// The step between two windows that the window system places itself.
constexpr int kCascadeStep = 22;

// WinRect's right and bottom lie just outside the area, while QRect's corner is the last point
// inside. A WinRect of 0, 0, 100, 50 becomes a QRect ending at (99, 49) with width 100; FromQRect
// adds the width to the left edge and gets 100 back.
QRect ToQRect(const WinRect& r) {
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

WinRect FromQRect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

const ui::CommandEntry<CChildFrame> CChildFrame::kCommands[] = {
    ui::Command(kIdNextPane, &CChildFrame::ActivateNextPane, &CChildFrame::OnUpdateNextPane),
};

std::span<const ui::CommandEntry<CChildFrame>> CChildFrame::CommandTable() { return kCommands; }

// The frame's own commands are tried first; whatever they do not handle goes on to the base class.
bool CChildFrame::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    return ui::DispatchCommand(this, kCommands, id, phase, cmd_ui) ||
           ui::MdiChildWnd::OnCmdMsg(id, phase, cmd_ui);
}

CChildFrame::CChildFrame(CQuilloDoc& doc, QuilloViewEnv& env, QtScreenFonts& fonts,
                         ChildFrameHost* host)
    : doc_(doc), host_(host) {
    // The splitter calls this for each pane it creates, also for a later split. env and fonts are
    // captured by reference, so they must live as long as the window can still be split.
    SetClient(new ui::SplitterWnd([this, &env, &fonts](int) -> QWidget* {
        QuilloViewWindow* w = QuilloViewWindow::Create(std::make_unique<CQuilloView>(env), doc_, fonts);
        if (w && onViewCreated) onViewCreated(*w);
        return w;
    }));
}

// The panes go before the document they show.
CChildFrame::~CChildFrame() {
    delete widget();
}

QuilloViewWindow* CChildFrame::Pane(int row) const {
    ui::SplitterWnd* s = Splitter();
    return s && row < s->GetRowCount() ? qobject_cast<QuilloViewWindow*>(s->GetPane(row, 0))
                                       : nullptr;
}

// Panes are stacked in a single column, so any column but 0 gives null, as does a row that does
// not exist.
CQuilloView* CChildFrame::GetPane(int row, int column) const {
    QuilloViewWindow* p = column == 0 ? Pane(row) : nullptr;
    return p ? &p->View() : nullptr;
}

CQuilloView* CChildFrame::FirstPaneView() const {
    return GetPane(0, 0);
}

QuilloViewWindow* CChildFrame::ActivePane() const {
    ui::SplitterWnd* s = Splitter();
    return s ? Pane(s->ActiveRow()) : nullptr;
}

bool CChildFrame::HoldsView(const CQuilloView& view) const {
    for (int r = 0; r < ui::SplitterWnd::kMaxRows; ++r)
        if (GetPane(r, 0) == &view) return true;
    return false;
}

// Falls back to the first pane when the active row has no view, so the result is null only if that
// pane is missing too.
ui::View* CChildFrame::GetActiveView() const {
    ui::SplitterWnd* s = Splitter();
    CQuilloView* v = s ? GetPane(s->ActiveRow(), 0) : nullptr;
    if (!v) v = FirstPaneView();
    return v;
}

bool CChildFrame::IsSplit() const {
    int rows = 0, columns = 0;
    GetSplitSize(rows, columns);
    return rows != 1 || columns != 1;
}

void CChildFrame::GetSplitSize(int& rows, int& columns) const {
    ui::SplitterWnd* s = Splitter();
    rows = s ? s->GetRowCount() : 0;
    columns = s ? s->GetColumnCount() : 0;
}

void CChildFrame::ActivateNextPane() {
    ui::SplitterWnd* s = Splitter();
    if (!s) return;
    // The caret line is redrawn in the pane being left, so this must come before the switch:
    // afterwards ActiveRow() names the other pane.
    if (host_ && host_->UnderlineCaretLine())
        if (CQuilloView* v = GetPane(s->ActiveRow(), 0)) v->RedrawCaretLine(true);
    s->ActivateNextPane();
    doc_.UpdateCaretPos(10);
}

// The area for child windows in its own coordinates, so the origin is 0, 0. A window that is not
// in an MDI area yet gets a default rectangle.
WinRect CChildFrame::GetInnerRect() const {
    const QMdiArea* area = mdiArea();
    if (!area) return {};
    const QSize size = area->viewport()->size();
    return {0, 0, size.width(), size.height()};
}

PlacementInputs CChildFrame::Inputs() const {
    PlacementInputs in;
    in.inner = GetInnerRect();
    in.openingPath = doc_.GetBuffer()->pathName;
    if (!host_) return in;
    // While a file is being opened, the host's path takes precedence over the buffer's, which may
    // not name that file yet.
    if (std::string opening = host_->OpeningPath(); !opening.empty()) in.openingPath = opening;
    in.recent = host_->RecentStates();
    const std::string stored = host_->StoredOutputPos();
    in.output = ParseOutputPos(stored, in.inner);
    host_->WindowStatePlacement(in.stateRect, in.stateMaximized);
    return in;
}

void CChildFrame::SetNormalRect(const WinRect& rect) {
    WinRect r = rect;
    if (r.left == kUseDefault) {
        // The window system's choice: the next cascade position at half the client.
        const WinRect inner = GetInnerRect();
        // The window's list already includes this one, so one is taken off and the first window
        // starts at offset 0.
        const int n = mdiArea() ? static_cast<int>(mdiArea()->subWindowList().size()) - 1 : 0;
        // The offset wraps within half the client height: at height 600 the fourth window gets 66,
        // and the fifteenth gets 308 % 300 = 8. The lower bound of one step keeps the divisor
        // above zero in a tiny or missing client area.
        const int offset = (n * kCascadeStep) % std::max(kCascadeStep, inner.Height() / 2);
        r = {offset, offset, offset + inner.Width() / 2, offset + inner.Height() / 2};
    }
    SetPlacement({ToQRect(r), false});
}

WinRect CChildFrame::NormalRect() const {
    return FromQRect(GetPlacement().normal);
}

// Sets the normal rectangle if the plan asks for it and returns the maximized value. Showing the
// window is left to the caller.
int CChildFrame::PlaceWindow(int mode) {
    const PlaceResult r = app::PlaceWindow(mode, Inputs());
    if (r.write) SetNormalRect(r.rect);
    return r.maximized;
}

void CChildFrame::ActivateFrame() {
    if (!first_activation_) {
        MDIActivate();
        return;
    }
    // Cleared before the placing starts, so a nested call during it merely activates the window.
    first_activation_ = false;
    FirstActivationState s;
    if (host_) {
        s.mode = host_->OpeningMode();
        const std::vector<CQuilloDoc*> open = host_->OpenDocuments();
        s.documentsOpen = std::any_of(open.begin(), open.end(),
                                      [this](CQuilloDoc* d) { return d != &doc_; });
        s.historyWindowOpening = host_->HistoryWindowOpening();
        s.outputOrProjectWindow = host_->OutputOrProjectWindowOpen();
        const RecentFileStates* recent = host_->RecentStates();
        s.recentRecordFound =
            recent && const_cast<RecentFileStates*>(recent)->Find(Inputs().openingPath);
    }
    if (ui::MdiFrameWnd* frame = GetMDIFrame()) {
        bool maximized = false;
        ui::MdiChildWnd* active = frame->MDIGetActive(&maximized);
        // A new window follows the maximized state of the window active before it. If this window
        // is already the active one, or none is, AddedOverMaximised() answers instead.
        s.activeMaximized = active && active != this ? maximized : AddedOverMaximised();
    }
    const FirstActivationPlan plan = PlanFirstActivation(s);
    int found = 0;
    if (plan.placeMode >= 0)
        found = PlaceWindow(plan.placeMode);
    else // the system's default size
        SetNormalRect({kUseDefault, kUseDefault, 0, 0});
    // A plan that leaves the choice to the placement maximizes only if PlaceWindow answered 1;
    // found stays 0 when no placement was made.
    const bool maximize =
        plan.show == ShowAs::maximized || (plan.show == ShowAs::byPlacement && found == 1);
    if (maximize)
        MDIMaximize();
    else
        MDIRestore();
    MDIActivate();
}

void CChildFrame::ActivateWithPlacement(int mode) {
    const int maximized = PlaceWindow(mode);
    if (maximized)
        MDIMaximize();
    else
        MDIRestore();
    MDIActivate();
}

// Returns 1 with both outputs set, or 0 with both untouched when there is no host or the stored
// text gives no position.
int CChildFrame::LoadOutputWindowPos(WinRect& rect, bool& maximized) {
    const std::optional<OutputPos> pos =
        ParseOutputPos(host_ ? host_->StoredOutputPos() : std::string(), GetInnerRect());
    if (!pos) return 0;
    rect = pos->rect;
    maximized = pos->maximized;
    return 1;
}

void CChildFrame::SaveOutputWindowPos(CIniText* stateFile) {
    if (!host_) return;
    // Stores the normal rectangle even for a maximized window, so the size to restore to is kept
    // beside the maximized flag.
    host_->StoreOutputPos(FormatOutputPos({isMaximized(), NormalRect()}), stateFile);
}

void CChildFrame::OnMDIActivate(bool active, ui::MdiChildWnd* other) {
    ui::MdiChildWnd::OnMDIActivate(active, other);
    if (!host_ || !active) return;
    // The host is told before the test below, so it learns of the active document even while a
    // file is being opened.
    host_->ChildActivated(&doc_);
    // A window that comes up while its file is read belongs to the open, which records itself.
    if (!host_->OpeningPath().empty()) return;
    const CQuilloBuffer& b = *doc_.GetBuffer();
    RecordActivation(host_->Recorder(), other == this, DocumentRecordName(doc_),
                     b.primaryDoc != nullptr && b.IsReadOnly(), b.copyNumber);
}

// With a host, the shared closing routine decides and its answer is returned; the base class
// handles the close only when there is none.
bool CChildFrame::OnClose() {
    if (!host_) return ui::MdiChildWnd::OnClose();
    return RunChildFrameClose(*host_, doc_);
}

} // namespace q3v::ide::app
