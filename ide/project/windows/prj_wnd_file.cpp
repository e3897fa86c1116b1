/*
 * Shows a project tree as widget items and turns keys, clicks and menu requests on them into
 * actions. The data lives in the nodes of tree_; an item carries its node's address, and items_
 * maps the node back to its item, so the two directions must be changed together. CPrjWndTreeCtrl
 * passes user events to the page, which asks model_ what to do and host_ or the workspace to do
 * it. A selection change in the control is written into tree_. OnInitDialog creates the tree
 * control, so many entry points first test tree_ctrl_ for null.
 */
#include "ide/project/windows/prj_wnd_file.h"

#include "ide/project/windows/project_window_host.h"
#include "ide/project/windows/res/project_window_res.h"
#include "ide/project/workspace.h"
#include "ide/util/file_util.h"
#include "ui/core/dispatcher.h"
#include "ui/core/menu_model.h"
#include "ui/core/prompt.h"
#include "ui/core/shell.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

#include <strings.h>

// Stands outside the namespace because Q_INIT_RESOURCE declares a function that must be found in
// the global one. The flag makes later pages skip the registration.
static void InitProjectWindowResources() {
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(project_window);
        done = true;
    }
}

namespace q3v::ide {

using ui::TreeItem;

namespace {

// The node's address, stored as an integer; the item does not own the node.
constexpr int kNodeRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

} // namespace

// ---- CPrjWndTreeCtrl ----

CPrjWndTreeCtrl::CPrjWndTreeCtrl(CPrjWndFile& page, QWidget* parent)
    : CQlwTreeCtrl(parent), page_(page) {
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    setIconSize(QSize(16, 16));
    setExpandsOnDoubleClick(true);
    setFrameShadow(QFrame::Sunken);
    setMouseTracking(true);
    // The menu comes on the right button's release (and on the menu keys), as the window
    // system's context-menu message does, so every right-button event reaches the tree.
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
}

void CPrjWndTreeCtrl::SetItemBold(TreeItem item, bool bold) {
    if (!item) return;
    QFont f = item->font(0);
    f.setBold(bold);
    item->setFont(0, f);
}

// The label starts after the icon and a 6 pixel gap: a row at x 20 with 16 pixel icons gives a
// label from x 42. The width is measured in the item's own font, so a bold item is measured as
// bold.
QRect CPrjWndTreeCtrl::LabelRect(TreeItem item) const {
    if (!item) return {};
    const QRect row = visualItemRect(item);
    const QFontMetrics fm(item->font(0));
    const int left = row.left() + iconSize().width() + 6;
    return QRect(left, row.top(), fm.horizontalAdvance(item->text(0)) + 6, row.height());
}

TreeItem CPrjWndTreeCtrl::ItemOnLabel(const QPoint& pt) const {
    TreeItem item = itemAt(pt);
    return item && LabelRect(item).contains(pt) ? item : nullptr;
}

void CPrjWndTreeCtrl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        page_.OnContextMenu(QPoint(-1, -1), true);
        event->accept();
        return;
    }
    if (page_.OnTreeKey(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    CQlwTreeCtrl::keyPressEvent(event);
}

void CPrjWndTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        TreeItem item = itemAt(event->position().toPoint());
        // A handled double click must not reach the base class: the page may have toggled the item
        // already, and the expand-on-double-click setting would toggle it back.
        if (item && page_.OnTreeDoubleClick(item)) {
            event->accept();
            return;
        }
    }
    CQlwTreeCtrl::mouseDoubleClickEvent(event);
}

bool CPrjWndTreeCtrl::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        TreeItem item = ItemOnLabel(help->pos());
        if (!item) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        QToolTip::showText(help->globalPos(), QString::fromStdString(page_.TooltipOf(item)),
                           viewport(), LabelRect(item));
        return true;
    }
    return CQlwTreeCtrl::viewportEvent(event);
}

void CPrjWndTreeCtrl::mouseMoveEvent(QMouseEvent* event) {
    CQlwTreeCtrl::mouseMoveEvent(event);
    // The toolkit asks for tooltips only after the window system's own moves; a move made
    // by the program (the scenario driver) asks the same way after the same pause.
    if (event->spontaneous() || event->buttons() != Qt::NoButton) return;
    const QPoint pt = event->position().toPoint();
    // The viewport may be gone when the timer fires, so it is held through a QPointer; with the
    // tree as context, the timer's call is dropped if the tree dies first.
    QPointer<QWidget> port(viewport());
    QTimer::singleShot(700, this, [port, pt] {
        if (!port) return;
        QHelpEvent help(QEvent::ToolTip, pt, port->mapToGlobal(pt));
        QApplication::sendEvent(port, &help);
    });
}

void CPrjWndTreeCtrl::contextMenuEvent(QContextMenuEvent* event) {
    page_.OnContextMenu(event->globalPos(), event->reason() == QContextMenuEvent::Keyboard);
    event->accept();
}

void CPrjWndTreeCtrl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        CQlwTreeCtrl::mouseReleaseEvent(event);
        return;
    }
    // On a label or on its image just left of it: that item is selected first.
    const QPoint pt = event->position().toPoint();
    if (TreeItem item = itemAt(pt)) {
        QRect label = LabelRect(item);
        // LabelRect begins 22 pixels right of the row's start, so taking 16 and 6 off again brings
        // the icon in; the right edge stays.
        label.setLeft(label.left() - 16 - 6);
        if (label.contains(pt)) SelectItem(item);
    }
    event->accept();
    page_.OnContextMenu(viewport()->mapToGlobal(pt), false);
}

// ---- CPrjWndFile ----

CPrjWndFile::CPrjWndFile(CPrjTreeList& tree, CWorkSpace& ws, ProjectWindowHost& host)
    : ui::PropertyPage(prjwnd::FilesPageTemplate()), tree_(tree), ws_(ws), host_(host),
      model_(tree, ws) {
    InitProjectWindowResources();
    prjwnd::RegisterProjectWindowStrings();
    images_.AddStrip(prjwnd::kBitmapTreeImages, ui::kMaskWhite);
}

CPrjWndFile::~CPrjWndFile() {
    if (ui::Dispatcher* d = ui::GetDispatcher()) d->ForgetWindow(this);
    // The tree's signal handlers use members of this page, so the tree must fall silent before
    // those are destroyed.
    if (tree_ctrl_) tree_ctrl_->blockSignals(true);
}

PRJTREENODE* CPrjWndFile::NodeOf(TreeItem item) {
    return item ? reinterpret_cast<PRJTREENODE*>(item->data(0, kNodeRole).value<quintptr>()) : nullptr;
}

int CPrjWndFile::ImageOf(TreeItem item) {
    return item ? item->data(0, kImageRole).toInt() : -1;
}

TreeItem CPrjWndFile::ItemOf(const PRJTREENODE* node) const {
    auto it = items_.find(node);
    return it == items_.end() ? nullptr : it->second;
}

bool CPrjWndFile::OnInitDialog() {
    tree_ctrl_ = new CPrjWndTreeCtrl(*this);
    SubclassItem(prjwnd::kIdFilesTree, tree_ctrl_);
    // Connected before Refill, so that a selection made while filling reaches tree_.
    connect(tree_ctrl_, &QTreeWidget::itemSelectionChanged, this, [this] {
        tree_.SetSelNode(NodeOf(tree_ctrl_->GetSelectedItem()));
    });
    // Only nodes showing a folder image follow the expansion; projects and files keep theirs. The
    // node is changed with the item, because InsertItem takes the image from the node when an item
    // is built again.
    const auto folder = [this](TreeItem item, bool expanded) {
        PRJTREENODE* node = NodeOf(item);
        if (!node || (node->image != kImageOpenFolder && node->image != kImageClosedFolder)) return;
        node->image = expanded ? kImageOpenFolder : kImageClosedFolder;
        SetItemImage(item, node->image);
    };
    connect(tree_ctrl_, &QTreeWidget::itemExpanded, this, [folder](TreeItem item) { folder(item, true); });
    connect(tree_ctrl_, &QTreeWidget::itemCollapsed, this, [folder](TreeItem item) { folder(item, false); });
    SetTreeColors();
    // New items start collapsed and copy the node's image, so the folders are closed in the nodes
    // before the items are made.
    tree_.CloseCategoryImages();
    Refill();
    return ui::PropertyPage::OnInitDialog();
}

void CPrjWndFile::resizeEvent(QResizeEvent* event) {
    ui::PropertyPage::resizeEvent(event);
    if (tree_ctrl_) tree_ctrl_->setGeometry(rect().adjusted(4, 4, -4, -4));
}

bool CPrjWndFile::OnSetActive() {
    if (tree_ctrl_ && tree_ctrl_->topLevelItemCount() > 0 && !tree_ctrl_->GetSelectedItem()) {
        TreeItem item = FindActiveProjectItem();
        tree_ctrl_->SelectItem(item ? item : tree_ctrl_->GetRootItem());
    }
    return ui::PropertyPage::OnSetActive();
}

void CPrjWndFile::SetItemImage(TreeItem item, int image) {
    item->setData(0, kImageRole, image);
    item->setIcon(0, images_.Icon(image));
}

// `first` wins over `after`; an `after` that is not under this parent gives -1 and the item goes
// last. With `after` at position 2 the new item lands at 3.
TreeItem CPrjWndFile::InsertItem(PRJTREENODE* node, TreeItem parent, TreeItem after, bool first) {
    if (!tree_ctrl_ || !node) return nullptr;
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::fromStdString(model_.ItemText(node)));
    item->setData(0, kNodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
    SetItemImage(item, node->image);
    const int count = parent ? parent->childCount() : tree_ctrl_->topLevelItemCount();
    int index = count;
    if (first) index = 0;
    else if (after) {
        const int at = parent ? parent->indexOfChild(after) : tree_ctrl_->indexOfTopLevelItem(after);
        if (at >= 0) index = at + 1;
    }
    if (parent) parent->insertChild(index, item);
    else tree_ctrl_->insertTopLevelItem(index, item);
    items_[node] = item;
    // The current project's item comes bold, with its group's.
    if (node->kind == kNodeProject && node->image == kImageCurrentProject) {
        tree_ctrl_->SetItemBold(item, true);
        tree_ctrl_->SetItemBold(parent, true);
    }
    return item;
}

// Items that exist are kept and serve as the place after which the next is inserted, so a second
// call fills in only what is missing. For A with child A1 and sibling B, the order is A, A1, then
// B placed after A.
void CPrjWndFile::AddNodeItems(TreeItem parent, PRJTREENODE* first) {
    if (!tree_ctrl_) return;
    // Depth first with an explicit stack: deep trees cannot exhaust the call stack.
    struct Step {
        TreeItem parent;
        PRJTREENODE* node;
        TreeItem previous;
    };
    std::vector<Step> pending{{parent, first, nullptr}};
    uint32_t steps = 0;
    // A sound tree has at most Count nodes to visit; if links form a loop, the limit empties the
    // stack instead of running on.
    const uint32_t bound = tree_.Count() + 1;
    while (!pending.empty()) {
        Step& top = pending.back();
        PRJTREENODE* node = top.node;
        if (!node || ++steps > bound) {
            pending.pop_back();
            continue;
        }
        // Everything written through top comes before the push_back below, which may move the
        // vector's storage and leave top dangling.
        top.node = node->next;
        TreeItem item = ItemOf(node);
        if (!item) item = InsertItem(node, top.parent, top.previous, false);
        top.previous = item;
        if (node->child && item) pending.push_back({item, node->child, nullptr});
    }
}

int CPrjWndFile::FillFromModel() {
    if (!tree_ctrl_ || !tree_.HasNodes()) return 0;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Clearing the items could fire a selection change and overwrite the selected node in tree_
    // with null. The signals are back before SelectItem, so the active project does get recorded.
    tree_ctrl_->blockSignals(true);
    items_.clear();
    tree_ctrl_->DeleteAllItems();
    tree_ctrl_->blockSignals(false);
    AddNodeItems(nullptr, tree_.Root());
    if (TreeItem active = FindActiveProjectItem()) {
        tree_ctrl_->Expand(active, ui::TreeExpand::expand);
        tree_ctrl_->SelectItem(active);
    }
    // Sorting comes last, as it works on finished items; the nodes keep their order.
    if (ws_.GetFileDisplayOrder() == 1) SortFileItemsAscending();
    QGuiApplication::restoreOverrideCursor();
    return 1;
}

TreeItem CPrjWndFile::FindActiveProjectItem() const {
    if (!tree_ctrl_) return nullptr;
    // When the system count is 0 the root item is returned, which need not be a project, so
    // callers that need one must check the kind.
    if (ws_.GetSystemCount() == 0) return tree_ctrl_->GetRootItem();
    return ItemOf(tree_.FindCurProjectNode());
}

// The back link leads to the parent for a first child and to the previous sibling otherwise;
// link->child == node tells them apart. A first child goes to the front of its parent, a sibling
// right after its neighbour, and a node whose link has no item to the very top.
void CPrjWndFile::InsertNodeItemAfter(PRJTREENODE* node) {
    if (!tree_ctrl_ || !node || ItemOf(node)) return;
    PRJTREENODE* link = node->back;
    TreeItem linkItem = ItemOf(link);
    if (linkItem && link->child == node) InsertItem(node, linkItem, nullptr, true);
    else if (linkItem) InsertItem(node, linkItem->parent(), linkItem, false);
    else InsertItem(node, nullptr, nullptr, true);
}

void CPrjWndFile::InsertNodeItem(PRJTREENODE* node) {
    if (!tree_ctrl_ || !node) return;
    InsertNodeItemAfter(node);
    if (TreeItem item = ItemOf(node); item && node->child) AddNodeItems(item, node->child);
}

void CPrjWndFile::AddChildItems(PRJTREENODE* node) {
    if (!node || !node->child) return;
    if (TreeItem item = ItemOf(node)) AddNodeItems(item, node->child);
}

// Must run while the items still exist. A left-over entry would make ItemOf return a deleted item,
// for the children as well, since deleting an item deletes them. The node address serves only as a
// key and is not followed.
void CPrjWndFile::ForgetSubtree(TreeItem item) {
    std::vector<TreeItem> pending{item};
    while (!pending.empty()) {
        TreeItem top = pending.back();
        pending.pop_back();
        items_.erase(NodeOf(top));
        for (int i = 0; i < top->childCount(); ++i) pending.push_back(top->child(i));
    }
}

// Deleting is no selection change of the user's: the model decides what is selected next.
void CPrjWndFile::DeleteItem(TreeItem item) {
    ForgetSubtree(item);
    tree_ctrl_->blockSignals(true);
    delete item;
    tree_ctrl_->blockSignals(false);
}

// A null node empties the whole control. With childrenOnly the item stays and its first child is
// deleted until none is left, since each deletion moves the others up. The nodes themselves are
// not touched.
void CPrjWndFile::DeleteNodeItem(PRJTREENODE* node, bool childrenOnly) {
    if (!tree_ctrl_) return;
    if (!node) {
        tree_ctrl_->blockSignals(true);
        items_.clear();
        tree_ctrl_->DeleteAllItems();
        tree_ctrl_->blockSignals(false);
        return;
    }
    TreeItem item = ItemOf(node);
    if (!item) return;
    if (!childrenOnly) {
        DeleteItem(item);
        return;
    }
    while (item->childCount() > 0) DeleteItem(item->child(0));
}

void CPrjWndFile::UpdateNodeItem(PRJTREENODE* node) {
    TreeItem item = ItemOf(node);
    if (!item) return;
    item->setText(0, QString::fromStdString(model_.ItemText(node)));
    SetItemImage(item, model_.ItemImage(node));
    // A project item that becomes or stops being the current one carries the bold mark
    // with its group.
    if (node->kind == kNodeProject) {
        const bool current = node->image == kImageCurrentProject;
        tree_ctrl_->SetItemBold(item, current);
        tree_ctrl_->SetItemBold(item->parent(), current);
    }
}

void CPrjWndFile::SelectNodeItem(PRJTREENODE* node) {
    if (TreeItem item = ItemOf(node)) tree_ctrl_->SelectItem(item);
}

void CPrjWndFile::ExpandSelItem() {
    if (tree_ctrl_) tree_ctrl_->Expand(tree_ctrl_->GetSelectedItem(), ui::TreeExpand::expand);
}

void CPrjWndFile::CloseEmptyCategoryItem(TreeItem item) {
    PRJTREENODE* node = NodeOf(item);
    // A null item gives a null node, so the test ends before item->childCount() is read.
    if (!node || !node->IsCategory() || item->childCount() > 0) return;
    node->image = kImageClosedFolder;
    SetItemImage(item, kImageClosedFolder);
    item->setExpanded(false);
}

void CPrjWndFile::CloseEmptyCategory(PRJTREENODE* category) { CloseEmptyCategoryItem(ItemOf(category)); }

// Works on whichever project is current at the time of the call, so the old project must be
// unmarked before the workspace switches and the new one marked after it.
void CPrjWndFile::MarkCurProjectItem(bool current) {
    if (!tree_ctrl_ || ws_.GetCurPrjFilePath().empty()) return;
    TreeItem item = FindActiveProjectItem();
    PRJTREENODE* node = NodeOf(item);
    if (!node || node->kind != kNodeProject) return;
    node->image = current ? kImageCurrentProject : kImageProject;
    SetItemImage(item, node->image);
    tree_ctrl_->SetItemBold(item, current);
    tree_ctrl_->SetItemBold(item->parent(), current);
}

void CPrjWndFile::MarkSelFileOptions(bool own) {
    if (!tree_ctrl_) return;
    TreeItem item = tree_ctrl_->GetSelectedItem();
    PRJTREENODE* node = NodeOf(item);
    if (node && node->kind == kNodeFunction) {
        item = item->parent();
        node = NodeOf(item);
    }
    if (!node) return;
    if (node->kind == kNodeOsSource) node->image = own ? kImageOsFileOwnOptions : kImageOsFile;
    else node->image = own ? kImageFileOwnOptions : kImageFile;
    SetItemImage(item, node->image);
}

// The source items of the current project in order; `judge(i, item, node)` marks each.
template <typename Judge> void CPrjWndFile::WalkCurrentSources(Judge judge) {
    PRJTREENODE* project = tree_.FindCurProjectNode();
    TreeItem projectItem = ItemOf(project);
    if (!projectItem || projectItem->childCount() == 0) return;
    // The project's first child is taken to hold the sources; a false from judge ends the walk.
    TreeItem category = projectItem->child(0);
    for (int i = 0; i < category->childCount(); ++i) {
        TreeItem item = category->child(i);
        if (PRJTREENODE* node = NodeOf(item); node && !judge(i, item, node)) break;
    }
}

// Pairs item i with the workspace's source i, so it is right only while the items stand in
// registration order, before any sorting. It adds marks and clears none.
void CPrjWndFile::MarkOwnOptionItems() {
    const int count = ws_.GetCurPrjSourceCount();
    WalkCurrentSources([&](int i, TreeItem item, PRJTREENODE* node) {
        if (i >= count) return false;
        if (ws_.CurPrjFileHasOwnOptions(ws_.GetCurPrjSourceFile(i))) {
            if (node->image == kImageFile) node->image = kImageFileOwnOptions;
            else if (node->image == kImageOsFile) node->image = kImageOsFileOwnOptions;
            SetItemImage(item, node->image);
        }
        return true;
    });
}

// Goes by the node's path instead of the position, so it also works on sorted items, and it takes
// marks away as well as setting them.
void CPrjWndFile::RefreshOwnOptionMarks() {
    WalkCurrentSources([&](int, TreeItem item, PRJTREENODE* node) {
        const bool own = ws_.CurPrjFileHasOwnOptions(node->path);
        const bool os = node->image == kImageOsFile || node->image == kImageOsFileOwnOptions;
        if (os) node->image = own ? kImageOsFileOwnOptions : kImageOsFile;
        else if (node->image == kImageFile || node->image == kImageFileOwnOptions)
            node->image = own ? kImageFileOwnOptions : kImageFile;
        SetItemImage(item, node->image);
        return true;
    });
}

TreeItem CPrjWndFile::FirstProjectItem() const {
    for (int i = 0; tree_ctrl_ && i < tree_ctrl_->topLevelItemCount(); ++i)
        if (tree_ctrl_->topLevelItem(i)->childCount() > 0) return tree_ctrl_->topLevelItem(i)->child(0);
    return nullptr;
}

// Crosses group borders: with G1 holding P1 and P2, G2 empty and G3 holding P3, the walk goes P1,
// P2, P3, null.
TreeItem CPrjWndFile::NextProjectItem(TreeItem project) const {
    PRJTREENODE* node = NodeOf(project);
    if (!node || node->kind != kNodeProject) return nullptr;
    if (TreeItem next = tree_ctrl_->GetNextSiblingItem(project)) return next;
    for (int i = tree_ctrl_->indexOfTopLevelItem(project->parent()) + 1; i < tree_ctrl_->topLevelItemCount(); ++i)
        if (tree_ctrl_->topLevelItem(i)->childCount() > 0) return tree_ctrl_->topLevelItem(i)->child(0);
    return nullptr;
}

// Reorders items only. The node order in tree_ is unchanged, and ShowFileItemsInRegOrder relies on
// that to restore it.
void CPrjWndFile::SortProjectCategories(TreeItem project) {
    for (int i = 0; i < project->childCount(); ++i) tree_ctrl_->SortChildrenEx(project->child(i));
}

void CPrjWndFile::SortFileItemsAscending() {
    if (!tree_ctrl_) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    int n = 0;
    for (TreeItem p = FirstProjectItem(); p && n < ws_.GetProjectCount(); p = NextProjectItem(p), ++n)
        if (p->childCount() > 0 && p->child(0)->text(0).toStdString() == kTextSourceCategory)
            SortProjectCategories(p);
    QGuiApplication::restoreOverrideCursor();
}

// Counts from 1: group 1, project 2, category 3, file 4, function 5; null gives 0.
int CPrjWndFile::Level(TreeItem item) const {
    int level = 0;
    for (; item; item = item->parent()) ++level;
    return level;
}

void CPrjWndFile::ShowFileItemsInRegOrder() {
    if (!tree_ctrl_) return;
    const int level = Level(tree_ctrl_->GetSelectedItem());
    // Only a selected group or project is accepted; those items survive the rebuild below, whereas
    // a selected file's item would be deleted.
    if (level != 1 && level != 2) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    tree_ctrl_->PreserveState(*tree_ctrl_, true);
    int n = 0;
    for (TreeItem p = FirstProjectItem(); p && n < ws_.GetProjectCount(); p = NextProjectItem(p), ++n) {
        if (p->childCount() == 0 || p->child(0)->text(0).toStdString() != kTextSourceCategory) continue;
        while (p->childCount() > 0) DeleteItem(p->child(0));
        // The old items had to go first, because AddNodeItems keeps existing ones where they
        // stand. The nodes are still in registration order.
        if (PRJTREENODE* node = NodeOf(p)) AddNodeItems(p, node->child);
    }
    tree_ctrl_->PreserveState(*tree_ctrl_, false);
    QGuiApplication::restoreOverrideCursor();
}

void CPrjWndFile::SetTreeColors() {
    unsigned background = 0, text = 0;
    if (!tree_ctrl_ || !host_.TreeColors(background, text)) return;
    // Red is in the low byte: 0x00FF8000 gives red 0, green 128, blue 255.
    const auto colour = [](unsigned c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
    QPalette p = tree_ctrl_->palette();
    p.setColor(QPalette::Base, colour(background));
    p.setColor(QPalette::Text, colour(text));
    tree_ctrl_->setPalette(p);
}

int CPrjWndFile::IsSelInCurrentProject() const {
    if (!tree_ctrl_) return 0;
    TreeItem item = tree_ctrl_->GetSelectedItem();
    if (!item || !item->parent()) return 0;
    return model_.IsInCurrentProject(NodeOf(item)) ? 1 : 0;
}

PRJTREENODE* CPrjWndFile::NodeAtPoint(const QPoint& global) const {
    if (!tree_ctrl_) return nullptr;
    const QPoint pt = tree_ctrl_->viewport()->mapFromGlobal(global);
    if (!tree_ctrl_->viewport()->rect().contains(pt)) return nullptr;
    return NodeOf(tree_ctrl_->itemAt(pt));
}

// The opening is posted so that the key or mouse handler finishes first. OnOpenItem reads the
// selection again when it runs, so it acts on what is selected then. The 1 means an item was
// selected, not that it was opened.
int CPrjWndFile::PostTreeCommand(int mode) {
    if (!tree_ctrl_ || !NodeOf(tree_ctrl_->GetSelectedItem())) return 0;
    if (ui::Dispatcher* d = ui::GetDispatcher()) d->Post(this, [this, mode] { OnOpenItem(mode); });
    return 1;
}

void CPrjWndFile::OnOpenItem(int mode) {
    PRJTREENODE* node = tree_ctrl_ ? NodeOf(tree_ctrl_->GetSelectedItem()) : nullptr;
    if (!node) return;
    const CPrjWndFileModel::OpenAction action = CPrjWndFileModel::DecideOpen(node, mode);
    switch (action.kind) {
    case CPrjWndFileModel::OpenAction::none: break;
    case CPrjWndFileModel::OpenAction::refuse:
        ui::Prompt(prjwnd::kMsgNotEditableE1411, {action.path}, ui::kMbOk | ui::kMbIconExclamation);
        break;
    case CPrjWndFileModel::OpenAction::shellOpen: {
        std::string folder;
        CFileUtil::SplitPath(action.path, &folder, nullptr);
        if (!ui::ShellOpenFile(action.path, folder))
            ui::Prompt(prjwnd::kMsgShellOpenFailedE1704, {action.path}, ui::kMbOk | ui::kMbIconExclamation);
        break;
    }
    case CPrjWndFileModel::OpenAction::editorAtLine: host_.OpenFileAtLine(action.path, action.line); break;
    case CPrjWndFileModel::OpenAction::newDocument:
        if (host_.ExternalEditorOn()) host_.OpenInExternalEditor();
        else host_.FileNew();
        break;
    }
}

// True means the key is used up; with false keyPressEvent hands it to the base class. Enter on an
// item with nothing to open is such a case.
bool CPrjWndFile::OnTreeKey(int key, Qt::KeyboardModifiers mods) {
    const bool ctrl = mods & Qt::ControlModifier, shift = mods & Qt::ShiftModifier, alt = mods & Qt::AltModifier;
    PRJTREENODE* node = tree_ctrl_ ? NodeOf(tree_ctrl_->GetSelectedItem()) : nullptr;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const int mode = CPrjWndFileModel::OpenModeFor(node);
        if (mode < 0) return false;
        PostTreeCommand(mode);
        return true;
    }
    if (key == Qt::Key_Delete && !ctrl && !shift && !alt) {
        if (node && node->kind == kNodeSource && !host_.ToolLinkLocked() && !host_.Building()) {
            host_.RemoveSourceFiles();
            return true;
        }
        return false;
    }
    if (key == Qt::Key_F4 && ctrl && !shift && !alt) {
        // The page's own frame: page, sheet, view, frame.
        QWidget* w = parentWidget();
        while (w && !qobject_cast<QMdiSubWindow*>(w)) w = w->parentWidget();
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) {
            // Closing the frame can destroy this page and the tree whose key handler is still
            // running, so it is posted. The guard covers a frame that has gone before the call
            // runs.
            QPointer<QMdiSubWindow> guard(frame);
            if (ui::Dispatcher* d = ui::GetDispatcher())
                d->Post(this, [guard] {
                    if (guard) guard->close();
                });
        }
        return true;
    }
    return false;
}

bool CPrjWndFile::OnTreeDoubleClick(TreeItem item) {
    PRJTREENODE* node = NodeOf(item);
    const int mode = CPrjWndFileModel::OpenModeFor(node);
    if (mode < 0) {
        // Nothing to open: the item expands or collapses.
        tree_ctrl_->SelectItem(item);
        tree_ctrl_->Expand(item, ui::TreeExpand::toggle);
        return true;
    }
    // Selected first, because PostTreeCommand and OnOpenItem act on the selection.
    tree_ctrl_->SelectItem(item);
    return PostTreeCommand(mode) != 0;
}

std::string CPrjWndFile::TooltipOf(TreeItem item) const {
    PRJTREENODE* node = NodeOf(item);
    return node ? model_.TooltipText(node) : std::string();
}

// An empty result, with a null model, means no menu; OnContextMenu then shows nothing. Otherwise
// the plan's entries go in front of the loaded template's items, and after that unwanted template
// items are taken out.
CPrjWndFile::ContextMenu CPrjWndFile::BuildContextMenu() const {
    ContextMenu result;
    if (!tree_ctrl_ || !ws_.IsWorkSpaceOpen()) return result;
    TreeItem item = tree_ctrl_->GetSelectedItem();
    if (!item) item = tree_ctrl_->GetRootItem();
    const PRJTREENODE* node = NodeOf(item);
    if (!node) return result;
    const CPrjWndFileModel::MenuPlan plan = model_.PlanContextMenu(node);
    result.model = prjwnd::LoadProjectWindowMenu(plan.menu);
    if (!result.model || result.model->root().size() == 0) return {};
    ui::Menu* popup = result.model->root().items()[0].popup.get();
    // Ends up just past the inserted entries: after three of them it is 3, the position of the
    // template's first item, where the leading separator is looked for.
    size_t at = 0;
    for (const CPrjWndFileModel::MenuEntry& e : plan.inserted) {
        if (e.id == 0) popup->InsertSeparator(at++);
        else popup->InsertItem(at++, e.id, e.text);
    }
    if (plan.dropLeadingSeparator && at < popup->size() &&
        popup->items()[at].kind == ui::MenuItem::Kind::separator)
        popup->RemoveAt(at);
    // The search starts at `at`, so inserted entries with the same ids stay. The index does not
    // advance after a removal, since the next item has moved into its place.
    if (plan.dropGenericOptionPair)
        for (size_t i = at; i < popup->size();) {
            const ui::MenuItem& m = popup->items()[i];
            if (m.kind == ui::MenuItem::Kind::command &&
                (m.id == kIdPrjWndCompilerOptions || m.id == kIdPrjWndAssemblerOptions))
                popup->RemoveAt(i);
            else
                ++i;
        }
    if (plan.menu == prjwnd::kMenuGroup || plan.menu == prjwnd::kMenuProject)
        result.radio = plan.ascendingRadio ? kIdPrjWndDispAscending : kIdPrjWndDispRegistration;
    return result;
}

void CPrjWndFile::OnContextMenu(QPoint global, bool fromKeyboard) {
    if (!tree_ctrl_ || !ws_.IsWorkSpaceOpen()) return;
    // A menu asked for by key opens at the cursor; if the cursor is off the page, it opens 5
    // pixels below the selected label instead.
    if (fromKeyboard || (global.x() == -1 && global.y() == -1)) global = QCursor::pos();
    if (!rect().contains(mapFromGlobal(global))) {
        if (TreeItem sel = tree_ctrl_->GetSelectedItem()) {
            const QRect label = tree_ctrl_->LabelRect(sel);
            global = tree_ctrl_->viewport()->mapToGlobal(QPoint(label.left(), label.bottom() + 5));
        }
    }
    ContextMenu menu = BuildContextMenu();
    if (!menu.model) return;
    host_.TrackPopup(*menu.model->root().items()[0].popup, global);
}

void CPrjWndFile::RemoveSelFileItem() {
    if (!tree_ctrl_) return;
    TreeItem item = tree_ctrl_->GetSelectedItem();
    PRJTREENODE* node = NodeOf(item);
    // Only level 4 with a path, a file inside a category, is removed. The category is read before
    // the item is deleted. The item goes before its node, so no item keeps the address of a
    // deleted node, and the folder is closed last because that depends on the child count.
    if (Level(item) != 4 || !node || !node->HasPath()) return;
    TreeItem category = item->parent();
    DeleteItem(item);
    tree_.DeleteNode(node);
    CloseEmptyCategoryItem(category);
}

void CPrjWndFile::RemoveSelRelatedFile() {
    if (!tree_ctrl_) return;
    TreeItem item = tree_ctrl_->GetSelectedItem();
    PRJTREENODE* node = NodeOf(item);
    if (Level(item) != 4 || !node || !node->HasPath()) return;
    // The workspace entry goes first: if it is not found or the removal fails, item and node both
    // stay.
    const int n = ws_.FindCurPrjRelatedFile(node->path);
    if (n < 0 || !ws_.RemoveCurPrjRelatedFile(n, true)) return;
    TreeItem category = item->parent();
    DeleteItem(item);
    tree_.DeleteNode(node);
    CloseEmptyCategoryItem(category);
}

void CPrjWndFile::RemoveProjectRelatedItems(const std::string& prjPath) {
    if (!tree_ctrl_ || prjPath.empty()) return;
    PRJTREENODE* project = tree_.FindProjectNodeByPath(prjPath);
    PRJTREENODE* category = CPrjTreeList::FindCategory(project, kNodeRelatedCategory);
    TreeItem categoryItem = ItemOf(category);
    if (!categoryItem) return;
    // Child 0 is taken each time because the rest move up. Its node is read before the item is
    // deleted; only kNodeRelated nodes are deleted from tree_.
    while (categoryItem->childCount() > 0) {
        TreeItem child = categoryItem->child(0);
        PRJTREENODE* node = NodeOf(child);
        DeleteItem(child);
        if (node && node->kind == kNodeRelated) tree_.DeleteNode(node);
        CloseEmptyCategoryItem(categoryItem);
    }
}

} // namespace q3v::ide
