/*
 * Builds the project window from a document without a file, an MDI child frame and a view whose
 * sheet holds the Files and Memo pages. The frame turns the stored placement into geometry when it
 * is shown and writes it back when it closes. Requests from outside reach a page through the view,
 * which brings that page up for the call and then puts the earlier one back. OnInitialUpdate has
 * to run before such requests, because it creates the sheet and attaches the tree model;
 * WindowClosing undoes the attachment. A drop is sorted into workspaces, projects and other files,
 * the projects are inserted first, and what is left goes to one target project or to the editor.
 */
#include "ide/project/windows/project_view.h"
#include "ide/util/messages.h"
#include "ide/project/messages.h"

#include "ide/project/windows/project_window_host.h"
#include "ide/project/windows/res/project_window_res.h"
#include "ide/project/workspace.h"
#include "ide/util/file_util.h"
#include "ui/core/ini_text.h"
#include "ui/core/prompt.h"
#include "ui/qt/drop_target.h"
#include "ui/qt/mdi_frame.h"

#include <QLayout>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>

namespace q3v::ide {

// One instance serves the whole process, made on the first call. The reference lets a caller fill
// in the two functions, and later drops then use them.
ProjectDropSteps& GetProjectDropSteps() {
    static ProjectDropSteps steps;
    return steps;
}

// ---- CProjectDoc ----

CProjectDoc::CProjectDoc() { SetTitle("ProjectWindow"); }

void CProjectDoc::SetWindowTitle(const std::string& path) {
    std::string title = "ProjectWindow";
    if (!path.empty()) {
        std::string name;
        CFileUtil::SplitPath(path, nullptr, &name);
        title += " - " + name;
    }
    SetTitle(title);
}

// Save and Save As are claimed in both phases, so they show disabled and do nothing when sent.
// Close shows enabled even while closeDocument is unset; sending it then has no effect.
bool CProjectDoc::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd) {
    if (id == kIdFileSave || id == kIdFileSaveAs) {
        if (phase == ui::CommandPhase::update && cmd) cmd->Enable(false);
        return true;
    }
    if (id == kIdFileClose) {
        if (phase == ui::CommandPhase::update) {
            if (cmd) cmd->Enable(true);
        } else if (closeDocument) {
            closeDocument();
        }
        return true;
    }
    return false;
}

// ---- CTreeFrame ----

CTreeFrame::CTreeFrame(CWorkSpace& ws, ProjectWindowHost& host, QWidget* parent)
    : ui::MdiChildWnd(parent), ws_(ws), host_(host) {
    setObjectName("project-window");
    setWindowTitle("ProjectWindow");
}

void CTreeFrame::SetView(CProjectView* view) {
    view_ = view;
    SetClient(view);
}

ui::View* CTreeFrame::GetActiveView() const { return view_; }

// The MDI client's viewport gives the area if the frame is already inside a main frame, otherwise
// the parent widget does. With neither, the default is worked out from a 0 by 0 area.
PrjRect CTreeFrame::DefaultRect() const {
    QSize area(0, 0);
    if (ui::MdiFrameWnd* frame = GetMDIFrame()) area = frame->MdiClient()->viewport()->size();
    else if (parentWidget()) area = parentWidget()->size();
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    return DefaultPrjRect(area.width(), area.height(), border, border);
}

// The host's value is read first. An open workspace with a path may offer a second one from the
// .prk file beside it, and ChoosePrjPos decides between them.
int CTreeFrame::LoadPosition(PrjRect& rect, bool& maximized) const {
    const PrjRect d = DefaultRect();
    std::string value = host_.ReadPrjPos();
    if (ws_.IsWorkSpaceOpen() && !ws_.GetWorkSpaceFilePath().empty()) {
        CIniText prk;
        const std::string path = CFileUtil::ChangeExtension(ws_.GetWorkSpaceFilePath(), ".prk");
        if (prk.Load(path.c_str())) {
            std::string stored = prk.GetKey(kPrjPosSection, kPrjPosKey, "");
            if (stored.size() > kPrjPosMaxLength) stored.resize(kPrjPosMaxLength);
            value = ChoosePrjPos(value, stored);
        }
    }
    return ParsePrjPos(value, d, rect, maximized);
}

void CTreeFrame::SavePosition(CIniText* prk) {
    const ui::WindowPlacement p = GetPlacement();
    // An invalid rectangle leaves both stored values as they were.
    if (!p.normal.isValid()) return;
    PrjRect r;
    r.left = p.normal.left();
    r.top = p.normal.top();
    // QRect's right() and bottom() name the last pixel inside, while the stored edges lie one past
    // it. A window at left 10 and 300 wide has right() 309 and is stored as 310. ActivateFrame
    // takes the 1 off again; changing only one side would alter the size at every save and
    // restore.
    r.right = p.normal.right() + 1;
    r.bottom = p.normal.bottom() + 1;
    const std::string value = FormatPrjPos(p.maximized, r);
    host_.WritePrjPos(value);
    if (prk) prk->SetKey(kPrjPosSection, kPrjPosKey, value.c_str());
}

void CTreeFrame::ActivateFrame() {
    PrjRect r;
    bool maximized = false;
    // The result is not needed, since the rectangle is filled with the default when nothing is
    // stored.
    LoadPosition(r, maximized);
    ui::WindowPlacement p;
    p.normal = QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    p.maximized = maximized;
    SetPlacement(p);
    MDIActivate();
}

void CTreeFrame::OnMDIActivate(bool active, ui::MdiChildWnd* other) {
    ui::MdiChildWnd::OnMDIActivate(active, other);
    // When another child window takes over, neither branch runs; the host hears of a loss only if
    // no child is active afterwards.
    if (active) host_.ProjectWindowActivated(true);
    else if (!other) host_.ProjectWindowActivated(false);
}

bool CTreeFrame::OnClose() {
    // The placement is saved first, while the frame still has its geometry. onClosing comes last
    // because the owner forgets the frame there. The close is never refused.
    SavePosition(nullptr);
    if (view_) view_->WindowClosing();
    if (onClosing) onClosing();
    return true;
}

// With the window fixed a drag on the frame moves and sizes nothing.
void CTreeFrame::mousePressEvent(QMouseEvent* event) {
    if (host_.FixWindowOn() && !isMaximized()) {
        event->accept();
        return;
    }
    ui::MdiChildWnd::mousePressEvent(event);
}

void CTreeFrame::mouseMoveEvent(QMouseEvent* event) {
    // Moves are swallowed as well as presses, so a drag already under way stops when the setting
    // is turned on. A maximised window keeps the normal handling.
    if (host_.FixWindowOn() && !isMaximized()) {
        event->accept();
        return;
    }
    ui::MdiChildWnd::mouseMoveEvent(event);
}

// ---- CProjectView ----

CProjectView::CProjectView(CPrjTreeList& tree, CWorkSpace& ws, ProjectWindowHost& host,
                           CProjectDoc& doc, QWidget* parent)
    : QWidget(parent), tree_(tree), ws_(ws), host_(host), doc_(doc), memo_(ws, host),
      files_(tree, ws, host) {
    setObjectName("project-view");
    doc.AddView(this);
}

CProjectView::~CProjectView() {
    WindowClosing();
    // The drop target goes while the widgets it watches still exist.
    drops_.reset();
    // The sheet is a child of this view, and QWidget's destructor would delete it only after the
    // member pages were destroyed.
    delete sheet_.data(); // lets go of the pages before they go
    if (GetDocument()) GetDocument()->RemoveView(this);
}

void CProjectView::WindowClosing() {
    if (closed_) return;
    // Set before the calls below, so that a second call, from the destructor or from within them,
    // returns at once.
    closed_ = true;
    // Stays all zeros when the view has no MDI subwindow above it.
    int rect[4] = {0, 0, 0, 0};
    if (QWidget* frame = parentWidget()) {
        while (frame && !qobject_cast<QMdiSubWindow*>(frame)) frame = frame->parentWidget();
        if (frame) {
            const QRect g = frame->geometry();
            rect[0] = g.left();
            rect[1] = g.top();
            rect[2] = g.right() + 1;
            rect[3] = g.bottom() + 1;
        }
    }
    // The model was attached only if OnInitialUpdate got that far.
    if (initialised_) tree_.DetachView();
    host_.ProjectWindowGone(rect);
}

void CProjectView::OnInitialUpdate() {
    auto* sheet = new ui::PropertySheet(0, "", this);
    sheet_ = sheet;
    sheet->SetEmbedded();
    // The order of adding fixes the page numbers used throughout: Files is 0 and Memo is 1.
    sheet->AddPage(&files_);
    sheet->AddPage(&memo_);
    sheet->Create();
    sheet->move(0, 0);
    doc_.SetWindowTitle("");
    lastClient_ = size();
    // resizeEvent ignores sizes until initialised_ is set, so the first layout is done here.
    Layout();
    sheet->SetActivePage(0);
    files_.setFocus();
    if (files_.Tree()) files_.Tree()->setFocus();
    initialised_ = true;
    tree_.AttachView(&files_);
    drops_ = std::make_unique<ui::DropTarget>(
        this, ui::DropTarget::PlacedHandler([this](const std::vector<std::string>& files, QPoint global) {
            OnDropFiles(files, global);
        }));
    // The viewport is watched because it is the widget that lies under the mouse in a Qt item
    // view.
    if (files_.Tree()) drops_->Watch(files_.Tree()->viewport());
    if (memo_.List()) drops_->Watch(memo_.List()->viewport());
    // A list the Memo page creates later is watched too. The test of drops_ matters during
    // destruction, when the target is gone before the sheet.
    memo_.listCreated = [this](QWidget* list) {
        if (drops_) drops_->Watch(list);
    };
}

void CProjectView::Layout() {
    if (sheet_) sheet_->setGeometry(rect());
    lastClient_ = size();
}

void CProjectView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (initialised_) Layout();
}

void CProjectView::OnActivateView(bool activate, ui::View*, ui::View*) {
    // With the Memo page up, activation neither rescans sources nor moves the focus.
    if (activate && IsFilesPageActive()) RefreshActivePage(true);
}

bool CProjectView::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd) {
    const bool update = phase == ui::CommandPhase::update;
    switch (id) {
    case kIdProjectWindow:
        if (update) cmd->Enable(true);
        else ActivateFrame();
        return true;
    case kIdOutputWindow:
        if (update) cmd->Enable(true);
        else host_.ShowOutputWindow();
        return true;
    case kIdNextWindow:
    case kIdPrevWindow: {
        ui::MdiFrameWnd* frame = nullptr;
        // Climbs the parents to the enclosing MDI child and takes its main frame; frame stays null
        // when the view is not inside one.
        for (QWidget* w = parentWidget(); w && !frame; w = w->parentWidget())
            if (auto* child = qobject_cast<ui::MdiChildWnd*>(w)) frame = child->GetMDIFrame();
        if (update) cmd->Enable(frame && frame->WindowList().size() > 1);
        else if (id == kIdNextWindow) NextWindow();
        else if (frame) frame->MDINext(false);
        return true;
    }
    case kIdFileSave:
        if (update) cmd->Enable(false);
        return true;
    default: return false;
    }
}

// The window at the bottom of the Z order comes to the top; with one window nothing moves.
void CProjectView::NextWindow() {
    ui::MdiFrameWnd* frame = nullptr;
    for (QWidget* w = parentWidget(); w && !frame; w = w->parentWidget())
        if (auto* child = qobject_cast<ui::MdiChildWnd*>(w)) frame = child->GetMDIFrame();
    if (!frame) return;
    const std::vector<ui::MdiChildWnd*> windows = frame->WindowList();
    if (windows.size() < 2) return;
    // The index is capped at 64: three windows give 2, a hundred give 64.
    const size_t last = std::min<size_t>(windows.size() - 1, 64);
    frame->MDIActivate(windows[last]);
}

void CProjectView::ActivateFrame() {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* child = qobject_cast<ui::MdiChildWnd*>(w)) {
            // A minimised window is restored before it is activated; a normal or maximised one
            // keeps its state.
            if (child->isMinimized()) child->MDIRestore();
            child->MDIActivate();
            return;
        }
}

// The rescan happens whatever `focus` says. Focus goes to the tree or list inside the page, or to
// the page itself if that widget does not exist yet.
void CProjectView::RefreshActivePage(bool focus) {
    host_.RescanChangedSources();
    if (focus && sheet_)
        if (ui::PropertyPage* page = sheet_->GetActivePage()) {
            if (page == &files_ && files_.Tree()) files_.Tree()->setFocus();
            else if (page == &memo_ && memo_.List()) memo_.List()->setFocus();
            else page->setFocus();
        }
}

// The return type is deduced, so this definition has to stand above its callers.
template <typename F> auto CProjectView::WithPage(int page, F call) {
    const int before = sheet_ ? sheet_->GetActiveIndex() : -1;
    // True only if the page really changed. Without a sheet `before` is -1, nothing is switched
    // and the call still runs.
    const bool switched = sheet_ && before != page && sheet_->SetActivePage(page);
    struct Back {
        ui::PropertySheet* sheet;
        int index;
        bool on;
        // Runs after the call's result has been formed, on every way out. With Memo up, an insert
        // into the tree goes from page 1 to 0 and back to 1. It holds a bare pointer, so the call
        // must not delete the sheet.
        ~Back() {
            if (on && sheet) sheet->SetActivePage(index);
        }
    } back{sheet_.data(), before, switched};
    return call();
}

void CProjectView::InsertNodeItemAfter(PRJTREENODE* node) {
    if (node) WithPage(0, [&] { files_.InsertNodeItemAfter(node); });
}
void CProjectView::InsertNodeItem(PRJTREENODE* node) {
    if (node) WithPage(0, [&] { files_.InsertNodeItem(node); });
}
void CProjectView::UpdateNodeItem(PRJTREENODE* node) {
    if (node) WithPage(0, [&] { files_.UpdateNodeItem(node); });
}
void CProjectView::SelectNodeItem(PRJTREENODE* node) {
    if (node) WithPage(0, [&] { files_.SelectNodeItem(node); });
}
void CProjectView::AddChildItems(PRJTREENODE* node) {
    // Unlike the insert, update and select requests, a null node is passed on to the page here.
    WithPage(0, [&] { files_.AddChildItems(node); });
}
void CProjectView::DeleteNodeItem(PRJTREENODE* node, bool childrenOnly) {
    WithPage(0, [&] { files_.DeleteNodeItem(node, childrenOnly); });
}
void CProjectView::ExpandSelItem() {
    WithPage(0, [&] { files_.ExpandSelItem(); });
}
void CProjectView::CloseEmptyCategoryOf(PRJTREENODE* node) {
    WithPage(0, [&] { files_.CloseEmptyCategory(node); });
}

int CProjectView::IsFilesPageActive() const { return sheet_ && sheet_->GetActiveIndex() == 0 ? 1 : 0; }
int CProjectView::IsMemoPageActive() const { return sheet_ && sheet_->GetActiveIndex() == 1 ? 1 : 0; }

int CProjectView::GetSelMemoCount() {
    return WithPage(1, [&] { return memo_.GetSelCount(); });
}
// The page made or filled again on the way already shows the workspace's new memo.
void CProjectView::AddMemoLine(const std::string& memo) {
    WithPage(1, [&] {
        // The memo must already be in the workspace. With 3 memos there and 2 lines shown, the
        // line is added; if bringing the page up has filled the list to 3, adding it would show
        // the memo twice.
        if (memo_.List() && memo_.List()->count() < static_cast<int>(ws_.Memos().size())) memo_.AddMemoLine(memo);
    });
}
void CProjectView::ClearMemos() {
    WithPage(1, [&] { memo_.Clear(); });
}
void CProjectView::DeleteMemoLines(const std::vector<int>& indexes) {
    // Returns before any page is switched.
    if (indexes.empty()) return;
    WithPage(1, [&] { memo_.DeleteLines(indexes); });
}
int CProjectView::GetSelMemoItems(std::vector<int>& indexes) {
    indexes.clear();
    // This one does not bring the Memo page up. The -1 tells a hidden page from 0, which means
    // nothing is selected; the list is empty in both cases.
    if (!IsMemoPageActive()) return -1;
    indexes = memo_.GetSelItems();
    return static_cast<int>(indexes.size());
}
std::string CProjectView::GetMemoLineText(int index) {
    return WithPage(1, [&] { return memo_.GetLineText(index); });
}

// ---- Drops ----

namespace {

// Counts the projects whose group name matches exactly, case included. `only` ends up with the
// last match, so it is meaningful only when the result is 1.
int ProjectsInGroup(const CWorkSpace& ws, const std::string& group, std::string* only) {
    int n = 0;
    for (int i = 0; i < ws.GetProjectCount(); ++i) {
        const CPrjEntry* e = ws.GetProject(i);
        if (e && e->systemName && *e->systemName == group) {
            if (only) *only = e->data.GetFilePath();
            ++n;
        }
    }
    return n;
}

bool IsPrjName(const std::string& name) {
    std::string ext;
    return CFileUtil::GetExtension(name, ext) && ext.size() == 4 && strcasecmp(ext.c_str(), ".prj") == 0;
}

} // namespace

void CProjectView::OpenRemaining(const std::vector<std::string>& names, size_t from) {
    for (size_t i = from; i < names.size(); ++i)
        if (!host_.OpenFile(names[i])) break;
}

void CProjectView::OnDropFiles(const std::vector<std::string>& dropped, const QPoint& global) {
    raise();
    std::vector<std::string> names;
    CFileUtil::GetDropFiles(dropped, names);
    PRJTREENODE* node = files_.NodeAtPoint(global);
    const int kind = node ? node->kind : 0;

    std::vector<std::string> list;
    std::vector<unsigned> starts;
    CFileUtil::SortFilesByExtension(names, {".prw", ".prj"}, list, starts);
    const unsigned workspaces = starts[1];
    const unsigned projects = starts[2] - starts[1];
    if (workspaces >= 1 && workspaces + projects >= 2) {
        ui::Prompt(kMsgSeveralWorkspaces, {}, ui::kMbOk | ui::kMbIconExclamation);
        return;
    }
    if (workspaces == 1 || !ws_.IsWorkSpaceOpen()) {
        host_.DropOnMainWindow(dropped);
        return;
    }
    if (list.empty()) return;
    if ((projects >= 1 || ws_.GetProjectCount() > 0) && CFileUtil::IsNetworkPath(list.front())) {
        std::string name;
        CFileUtil::SplitPath(list.front(), nullptr, &name);
        ui::Prompt(msg::kE1032, {name}, ui::kMbOk | ui::kMbIconExclamation);
        return;
    }
    size_t next = 0; // names before this one are used
    const auto runningStops = [this] {
        if (!host_.UserProgramRunning()) return false;
        ui::Prompt(prjwnd::kMsgProgramRunningE1037, {}, ui::kMbOk | ui::kMbIconExclamation);
        return true;
    };
    ProjectDropSteps& steps = GetProjectDropSteps();
    // The chooser's outcome: true with `target` set to go on to the adding step.
    const auto choose = [&](const std::string& group, std::string& target) {
        std::string chosen;
        const int r = steps.selectProject ? steps.selectProject(group, chosen) : ui::kIdCancel;
        if (r == ui::kIdOk) {
            target = chosen;
            return true;
        }
        if (r == ProjectDropSteps::kIdOpenSources) OpenRemaining(list, next);
        return false;
    };
    std::string target;

    if (node && !IsMemoPageActive() && kind != kNodePlaceholder) {
        target = CPrjTreeList::GetNodeProjectPath(node);
        std::string group;
        if (kind == kNodeGroup) group = node->text;
        else if (const CPrjEntry* e = ws_.FindProjectByPath(target); e && e->systemName)
            group = *e->systemName;
        for (; next < list.size() && IsPrjName(list[next]); ++next) {
            if (runningStops()) return;
            if (ws_.InsertProject(group, list[next]) == -1) return;
        }
        if (next >= list.size()) return;
        if (kind == kNodeGroup || projects >= 1) {
            std::string only;
            if (ProjectsInGroup(ws_, group, &only) == 1) target = only;
            else if (!choose(group, target)) return;
        }
    } else {
        if (sheet_ && !IsFilesPageActive()) sheet_->SetActivePage(0);
        const bool empty = ws_.GetProjectCount() == 0;
        for (; next < list.size() && IsPrjName(list[next]); ++next) {
            if (runningStops()) return;
            std::string group;
            if (empty)
                // Every group is tried, not only the first few.
                for (int g = 0; g < ws_.GetSystemCount(); ++g) {
                    const std::string* name = ws_.GetSystemName(g);
                    if (name && !name->empty() && ws_.CanProjectJoinSystem(*name, list[next])) {
                        group = *name;
                        break;
                    }
                }
            if (ws_.InsertProject(group, list[next]) == -1) return;
        }
        if (next >= list.size()) return;
        const int count = ws_.GetProjectCount();
        if (count == 0) {
            host_.CloseUnusedUntitled();
            OpenRemaining(list, next);
            return;
        }
        if (count == 1) target = ws_.GetProject(0)->data.GetFilePath();
        else if (!choose("", target)) return;
    }
    if (!target.empty())
        AddFilesToProject(target, std::vector<std::string>(list.begin() + static_cast<long>(next), list.end()));
}

void CProjectView::AddFilesToProject(const std::string& prjPath, const std::vector<std::string>& names) {
    if (prjPath.empty() || names.empty()) return;
    if (ProjectDropSteps& steps = GetProjectDropSteps(); steps.addFiles) steps.addFiles(prjPath, names);
}

} // namespace q3v::ide
