// The Files page of the project window: the project tree in a tree control whose items
// mirror the model's nodes (each item's data is its node, each node has at most one item),
// the marks of the current project and of files with options of their own, opening by Enter,
// double-click or command, the context menus by level, the tooltips, Delete and Ctrl+F4.
#pragma once

#include "ide/project/prj_tree_list.h"
#include "ide/util/windows/qlw_tree_ctrl.h"
#include "ui/qt/property_sheet.h"
#include "ui/qt/resources.h"

#include <QPoint>

#include <memory>
#include <Qt>
#include <string>
#include <unordered_map>

namespace q3v::ui {
class MenuModel;
}

namespace q3v::ide {

class CPrjWndFile;
class ProjectWindowHost;

class CPrjWndTreeCtrl : public CQlwTreeCtrl {
    Q_OBJECT

public:
    explicit CPrjWndTreeCtrl(CPrjWndFile& page, QWidget* parent = nullptr);
    void SetItemBold(ui::TreeItem item, bool bold);
    // The item whose label lies under the viewport point, or null.
    ui::TreeItem ItemOnLabel(const QPoint& viewportPoint) const;
    QRect LabelRect(ui::TreeItem item) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CPrjWndFile& page_;
};

class CPrjWndFile : public ui::PropertyPage, public PrjTreeView {
    Q_OBJECT

public:
    CPrjWndFile(CPrjTreeList& tree, CWorkSpace& ws, ProjectWindowHost& host);
    ~CPrjWndFile() override;

    CPrjWndTreeCtrl* Tree() const { return tree_ctrl_; }
    CPrjWndFileModel& Model() { return model_; }
    const ui::ImageList& Images() const { return images_; }

    // The node an item shows (null: none), and the item of a node.
    static PRJTREENODE* NodeOf(ui::TreeItem item);
    static int ImageOf(ui::TreeItem item);
    ui::TreeItem ItemOf(const PRJTREENODE* node) const;

    // Filling and finding: 1 after filling, 0 when the model is empty.
    int FillFromModel();
    // The application's refresh: filled again, the current project marked.
    void Refill() override {
        FillFromModel();
        MarkCurProjectItem(true);
    }
    // The node's item under `parent` (null: the top level): first, after `after`, or last
    // when `after` is null.
    ui::TreeItem InsertItem(PRJTREENODE* node, ui::TreeItem parent, ui::TreeItem after, bool first);
    void AddNodeItems(ui::TreeItem parent, PRJTREENODE* first);
    ui::TreeItem FindActiveProjectItem() const;

    // PrjTreeView.
    void InsertNodeItem(PRJTREENODE* node) override;
    void InsertNodeItemAfter(PRJTREENODE* node) override;
    void AddChildItems(PRJTREENODE* node) override;
    void SortFileItemsAscending() override;
    void DeleteNodeItem(PRJTREENODE* node, bool childrenOnly) override;
    void UpdateNodeItem(PRJTREENODE* node) override;
    void SelectNodeItem(PRJTREENODE* node) override;
    void ExpandSelItem() override;
    void CloseEmptyCategory(PRJTREENODE* category) override;
    void MarkCurProjectItem(bool current) override;
    void MarkOwnOptionItems() override;
    void RefreshOwnOptionMarks() override;

    // The page's own operations.
    void ShowFileItemsInRegOrder();
    void MarkSelFileOptions(bool own);
    void SetTreeColors();
    void CloseEmptyCategoryItem(ui::TreeItem item);
    int IsSelInCurrentProject() const;
    // The node under a global point (label, image, indent, button or right of them).
    PRJTREENODE* NodeAtPoint(const QPoint& global) const;
    // Posts the open of the selected item (mode 0 editor, 1 associated program); 0 when
    // nothing is selected.
    int PostTreeCommand(int mode);
    void OnOpenItem(int mode);
    void RemoveSelFileItem();
    void RemoveSelRelatedFile();
    void RemoveProjectRelatedItems(const std::string& prjPath);

    // The context menu of the selected item (the first top-level item without a
    // selection), as it is shown; null without a workspace.
    struct ContextMenu {
        std::unique_ptr<ui::MenuModel> model;
        unsigned radio = 0; // the display-order command that carries the radio mark, 0: none
    };
    ContextMenu BuildContextMenu() const;
    // The context menu at a global point (-1, -1: from the keyboard).
    void OnContextMenu(QPoint global, bool fromKeyboard);
    // The tooltip of an item, as shown.
    std::string TooltipOf(ui::TreeItem item) const;
    // Keys the tree hands on: true when taken.
    bool OnTreeKey(int qtKey, Qt::KeyboardModifiers mods);
    // A double-click on an item: a file opens (the item keeps its expansion), another item
    // expands or collapses. True when handled.
    bool OnTreeDoubleClick(ui::TreeItem item);

    bool OnSetActive() override;

protected:
    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetItemImage(ui::TreeItem item, int image);
    void ForgetSubtree(ui::TreeItem item);
    void DeleteItem(ui::TreeItem item);
    void SortProjectCategories(ui::TreeItem project);
    ui::TreeItem NextProjectItem(ui::TreeItem project) const;
    ui::TreeItem FirstProjectItem() const;
    template <typename Judge> void WalkCurrentSources(Judge judge);
    int Level(ui::TreeItem item) const;

    CPrjTreeList& tree_;
    CWorkSpace& ws_;
    ProjectWindowHost& host_;
    CPrjWndFileModel model_;
    CPrjWndTreeCtrl* tree_ctrl_ = nullptr;
    ui::ImageList images_{16, 16};
    std::unordered_map<const PRJTREENODE*, ui::TreeItem> items_;
};

} // namespace q3v::ide
