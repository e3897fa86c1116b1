// The project tree: everything the project window shows, as nodes the model owns. Project
// groups (the workspace's systems) at the top, their projects, four file categories under
// each project, the files, the functions of each source and the includers of each include.
// The Files page's tree control mirrors the nodes (each item's data is its node); while a
// view is attached every change is passed on to it before a node is freed, so no item ever
// refers to a freed node. No Qt here: the page (ide/project/windows) implements PrjTreeView.
#pragma once

#include "ide/project/project_tree_events.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace q3v::ide {

class CWorkSpace;
struct CPrjEntry;
struct RelatedFileRecord;
class WaitCursorSink;

// Node kinds.
inline constexpr int32_t kNodePlaceholder = -1;
inline constexpr int32_t kNodeGroup = 1;
inline constexpr int32_t kNodeProject = 2;
inline constexpr int32_t kNodeSourceCategory = 3;
inline constexpr int32_t kNodeIncludeCategory = 4;
inline constexpr int32_t kNodeRelatedCategory = 5;
inline constexpr int32_t kNodeOtherCategory = 6;
inline constexpr int32_t kNodeSource = 7;
inline constexpr int32_t kNodeInclude = 8;
inline constexpr int32_t kNodeRelated = 9;
inline constexpr int32_t kNodeOther = 10;
inline constexpr int32_t kNodeFunction = 11;
inline constexpr int32_t kNodeIncluder = 12;
inline constexpr int32_t kNodeOsSource = 13;
inline constexpr int32_t kNodeOsInclude = 14;

// Cells of the project window's image list.
inline constexpr int32_t kImageGroup = 0;
inline constexpr int32_t kImageProject = 1;
inline constexpr int32_t kImageOpenFolder = 2;
inline constexpr int32_t kImageClosedFolder = 3;
inline constexpr int32_t kImageFile = 4;
inline constexpr int32_t kImageFileOwnOptions = 5;
inline constexpr int32_t kImageFunction = 6;
inline constexpr int32_t kImageFileLocked = 7; // cannot be edited
inline constexpr int32_t kImageIncluder = 8;
inline constexpr int32_t kImageOsFile = 9;
inline constexpr int32_t kImageOsFileOwnOptions = 10;
inline constexpr int32_t kImageCurrentProject = 11;

// Texts of the nodes that are not files.
inline constexpr std::string_view kTextNoWorkspace = "No Workspace ";
inline constexpr std::string_view kTextNoProjects = "ﾌﾟﾛｼﾞｪｸﾄを登録していません";
inline constexpr std::string_view kTextSourceCategory = "ｿｰｽ･ﾌｧｲﾙ";
inline constexpr std::string_view kTextIncludeCategory = "ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ";
inline constexpr std::string_view kTextRelatedCategory = "ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙ";
inline constexpr std::string_view kTextOtherCategory = "その他のﾌｧｲﾙ";
// A group item's text: its name, then this with the group's project count (at least 1).
inline constexpr const char* kGroupSuffixFormat = " : %d %s";
inline constexpr std::string_view kGroupSuffixWord = "ﾌﾟﾛｼﾞｪｸﾄ";

struct PRJTREENODE {
    std::string text;
    std::string path; // empty for groups, categories and placeholders
    int32_t line = 0; // 1 for files, the function's line for functions, else 0
    int32_t image = 0;
    int32_t kind = 0;
    uint8_t flags = 0; // 1 on file nodes; 2 ored into the active project after a rebuild
    PRJTREENODE* back = nullptr;  // previous sibling, or the parent of a first child
    PRJTREENODE* next = nullptr;
    PRJTREENODE* child = nullptr;
    PRJTREENODE* parent = nullptr; // kept with the links; null at the top level

    bool HasPath() const { return !path.empty(); }
    bool IsCategory() const { return kind >= kNodeSourceCategory && kind <= kNodeOtherCategory; }
    bool IsFile() const {
        return (kind >= kNodeSource && kind <= kNodeOther) || kind == kNodeOsSource ||
               kind == kNodeOsInclude;
    }
};

// What the Files page does when the model changes. Items are found by their node; every
// operation does nothing when the node has no item. The model calls these only while a view
// is attached.
class PrjTreeView {
  public:
    virtual ~PrjTreeView() = default;
    // The node's item when it has none, then items for all its descendants, in model order.
    virtual void InsertNodeItem(PRJTREENODE* node) = 0;
    // The node's item alone, placed after its previous sibling's item or first under its
    // parent's.
    virtual void InsertNodeItemAfter(PRJTREENODE* node) = 0;
    // Items for the node's descendants under its existing item.
    virtual void AddChildItems(PRJTREENODE* node) = 0;
    // After any of the three inserts, when the workspace shows files in ascending order.
    virtual void SortFileItemsAscending() = 0;
    // The node's item with its subtree, or only the items below it; null: every item.
    virtual void DeleteNodeItem(PRJTREENODE* node, bool childrenOnly) = 0;
    // Text (group suffix included) and image from the node again.
    virtual void UpdateNodeItem(PRJTREENODE* node) = 0;
    // Selects the node's item; the page's selection change then calls
    // CPrjTreeList::SetSelNode.
    virtual void SelectNodeItem(PRJTREENODE* node) = 0;
    virtual void ExpandSelItem() = 0;
    // A category item without child items gets the closed folder (item and node) and is
    // collapsed.
    virtual void CloseEmptyCategory(PRJTREENODE* category) = 0;
    // The active project's item: image 11 and bold with its group, or image 1 and plain.
    virtual void MarkCurProjectItem(bool current) = 0;
    // Source items of the current project with options of their own: 4 -> 5, 9 -> 10.
    virtual void MarkOwnOptionItems() = 0;
    // Every source item of the current project judged again (5/10 or 4/9).
    virtual void RefreshOwnOptionMarks() = 0;
    // The model was rebuilt: every item made again from it.
    virtual void Refill() {}
};

class CPrjTreeList : public ProjectTreeEvents {
  public:
    explicit CPrjTreeList(CWorkSpace& ws);
    ~CPrjTreeList() override;
    CPrjTreeList(const CPrjTreeList&) = delete;
    CPrjTreeList& operator=(const CPrjTreeList&) = delete;

    // The view: attached when the page has filled itself (viewState 1), detached before it
    // is destroyed. Without a view every notification is dropped.
    void AttachView(PrjTreeView* view);
    void DetachView();
    bool HasView() const { return viewState_ != 0 && view_ != nullptr; }
    // The application's wait cursor, shown while a rebuild, a project's nodes or the
    // includes after a dependency update are made; none: no cursor.
    void SetWaitCursor(WaitCursorSink* cursor) { cursor_ = cursor; }
    // After a rebuild: the attached view fills itself again.
    void RefillView() {
        if (HasView())
            view_->Refill();
    }

    // Whole tree.
    void Clear();
    // 1 when a workspace is open and every project was added, else 0. Never leaves the tree
    // empty: a placeholder or groups.
    uint8_t Rebuild();
    uint8_t HasNodes() const { return root_ ? 1 : 0; }
    PRJTREENODE* Root() const { return root_; }
    uint32_t Count() const { return count_; }

    // Building; null means nothing was made.
    PRJTREENODE* AddNode(std::string_view text, const char* path, int32_t line, int32_t image,
                         int32_t kind, uint8_t flags, PRJTREENODE* link, bool asLastChild,
                         bool notifyView);
    PRJTREENODE* AddProjectNodeAt(int projectIndex, bool notifyView);
    PRJTREENODE* AddSystemNode(std::string_view name, bool notifyView);
    PRJTREENODE* AddRelatedFileNode(PRJTREENODE* category, const RelatedFileRecord& record);
    PRJTREENODE* AddOtherFileNode(PRJTREENODE* category, std::string_view path);
    // In the project of that .prj path (the active project when empty).
    PRJTREENODE* AddOsFileNodeIn(std::string_view prjPath, std::string_view path, bool isSource);

    // Updates.
    void UpdateSourceFileNode(std::string_view prjPath, std::string_view sourcePath);
    void AddScannedIncludeNodes(int projectIndex, std::string_view prjPath);
    void RefreshIncludeCategory(std::string_view prjPath);
    void RefreshRelatedNodes(std::string_view prjPath);
    // category 1 the source category, any other the include category.
    void UnmarkOsFileNodeIn(std::string_view prjPath, std::string_view path, int category);
    void RemoveOsFileNodeIn(std::string_view prjPath, std::string_view path, bool isSource);
    // The current project's related files renewed; with dropNodes the old nodes go too.
    void UpdateRelatedFileItems(bool dropNodes);

    // Freeing; callers tell the view first (NotifyViewDelete), except where the model does.
    void DeleteNode(PRJTREENODE* node);
    void DeleteNodeChain(PRJTREENODE* first);

    // Lookups.
    PRJTREENODE* FindChildByPath(PRJTREENODE* parent, std::string_view path) const;
    PRJTREENODE* GetLastSibling(PRJTREENODE* node) const;
    PRJTREENODE* FindCurProjectNode() const;
    PRJTREENODE* FindProjectNodeByPath(std::string_view prjPath) const;
    static PRJTREENODE* FindProjectNode(PRJTREENODE* node);
    static PRJTREENODE* GetParentNode(const PRJTREENODE* node);
    // The category of that kind under a project node.
    static PRJTREENODE* FindCategory(PRJTREENODE* project, int32_t kind);
    static std::string GetNodeProjectPath(PRJTREENODE* node);
    // 1 group or placeholder, 2 project, 3 category, 4 file, 5 function or includer.
    static int NodeLevel(const PRJTREENODE* node);

    // Selection.
    void SetSelNode(PRJTREENODE* node);
    void SelectNodeInView(PRJTREENODE* node);
    PRJTREENODE* SelectedNode() const { return selected_; }
    int32_t GetSelKind() const;
    const char* GetSelData() const; // null without a selection or a path
    const char* GetSelNode() const; // the selected node's text; null without one
    bool SelInActiveProject() const { return selInActiveProject_ != 0; }
    void UpdateSelInActiveProject(PRJTREENODE* node);

    // View notifications: nothing happens without a view.
    void NotifyViewInsert(PRJTREENODE* node, int mode);
    void NotifyViewDelete(PRJTREENODE* node, bool chain = false);
    void NotifyViewUpdate(PRJTREENODE* node);
    void NotifyViewExpandSel();
    void NotifyViewCategoryChanged(PRJTREENODE* category);
    // Model only: every category node gets the closed folder (the page fills itself).
    void CloseCategoryImages();

    // ProjectTreeEvents: what the workspace calls.
    void AddProjectNode(int projectIndex, bool notifyView) override {
        AddProjectNodeAt(projectIndex, notifyView);
    }
    void RemoveProjectNode(std::string_view groupName, std::string_view prjPath) override;
    void DeleteSystemNode(std::string_view groupName) override;
    void RenameSystemNode(std::string_view oldName, std::string_view newName) override;
    void RenameProjectNode(std::string_view prjPath, std::string_view title) override;
    void RemoveSourceNode(std::string_view prjPath, std::string_view sourcePath,
                          bool functionsOnly) override;
    void RemoveIncludeNode(std::string_view prjPath, std::string_view includePath) override;
    void RemoveReferrerNode(std::string_view prjPath, std::string_view includePath,
                            std::string_view referrerPath) override;
    void UpdateFileNodes(std::string_view sourcePath) override;
    void MarkCurProject(bool current) override;
    void UpdateSelInActiveProject() override { UpdateSelInActiveProject(nullptr); }
    void SelectCurProjectNode() override;
    void NotifyViewOwnOptionItems() override;
    void RefreshRelatedNodes() override;
    void UpdateCurProjectIncludes() override;
    void NotifyViewOwnOptionMarks() override;
    void UpdateRelatedFileItems() override { UpdateRelatedFileItems(true); }
    void AddOsFileNode(std::string_view prjPath, std::string_view path, bool include) override {
        AddOsFileNodeIn(prjPath, path, !include);
    }
    void RemoveOsFileNode(std::string_view prjPath, std::string_view path, bool include) override {
        RemoveOsFileNodeIn(prjPath, path, !include);
    }
    void UnmarkOsFileNode(std::string_view prjPath, std::string_view path) override {
        UnmarkOsFileNodeIn(prjPath, path, 2);
    }

    CWorkSpace& Workspace() const { return ws_; }

  private:
    void FillSources(PRJTREENODE* category, CPrjEntry& entry, bool current);
    void FillFunctions(PRJTREENODE* category);
    void FillFileFunctions(PRJTREENODE* file);
    void UpdateSourceFile(CPrjEntry* entry, const std::string& path);
    void FillIncludes(PRJTREENODE* category, CPrjEntry& entry);
    void FillReferrers(PRJTREENODE* includeNode, CPrjEntry& entry);
    void FillRelated(PRJTREENODE* category, CPrjEntry& entry);
    void FillOthers(PRJTREENODE* category, CPrjEntry& entry);
    void RemoveChildren(PRJTREENODE* node);
    void Link(PRJTREENODE* node, PRJTREENODE* link, bool asLastChild);
    void Unlink(PRJTREENODE* node);
    void FreeOne(PRJTREENODE* node);
    void IndexFile(PRJTREENODE* node);
    void UnindexFile(PRJTREENODE* node);
    // The file node of that path directly under `parent`, through the path index.
    PRJTREENODE* FindFileUnder(PRJTREENODE* parent, std::string_view path) const;

    CWorkSpace& ws_;
    PRJTREENODE* root_ = nullptr;
    PRJTREENODE* selected_ = nullptr;
    uint32_t selInActiveProject_ = 0;
    uint32_t count_ = 0;
    uint32_t viewState_ = 0;
    PrjTreeView* view_ = nullptr;
    WaitCursorSink* cursor_ = nullptr;
    bool clearing_ = false;
    // File and includer nodes by lower-case path (a path has one node per category).
    std::unordered_multimap<std::string, PRJTREENODE*> byPath_;
};

// What the Files page asks that needs no window: an item's text and tooltip, what opening
// a node does, the context menu of an item's level and the entries it gains, and the
// page's model-only operations. A page object without a window uses it alone.
class CPrjWndFileModel {
  public:
    CPrjWndFileModel(CPrjTreeList& tree, CWorkSpace& ws) : tree_(tree), ws_(ws) {}

    // The item's text: the node's text, and for image 0 the group suffix when the group
    // named by the text has at least one project.
    std::string ItemText(const PRJTREENODE* node) const;
    // The item's image; a project node of image 1 that is the current project gets 11 (and
    // keeps it).
    int32_t ItemImage(PRJTREENODE* node) const;
    // The tooltip of an item: paths for files, "使用デバイス: " and the device for groups
    // and projects, else the text; shortened to 80 characters keeping root and file name.
    std::string TooltipText(const PRJTREENODE* node) const;
    // The open mode Enter and double-click use: -1 nothing (no path, or a project), 1 for
    // other files (the associated program), else 0.
    static int OpenModeFor(const PRJTREENODE* node);

    struct OpenAction {
        enum Kind {
            none,         // no node
            refuse,       // E1411 with the path: the file cannot be edited
            shellOpen,    // the associated program, the file's folder as working folder
            editorAtLine, // an editor window on the path at `line`
            newDocument,  // the external editor without a file, or a new untitled document
        } kind = none;
        std::string path;
        int32_t line = 0;
    };
    static OpenAction DecideOpen(const PRJTREENODE* node, int mode);

    // Context menus by level: 1 697, 2 699, 3 694, 4 and 5 700.
    static unsigned MenuForLevel(int level);
    struct MenuEntry {
        unsigned id = 0; // 0: a separator
        std::string text;
    };
    // The entry a category's menu and its files' menus start with, by the category text;
    // id 0 when the text names no category.
    static MenuEntry CategoryEntry(std::string_view categoryText);
    // What the context menu of an item gains before its resource entries, and which of the
    // resource's entries go.
    struct MenuPlan {
        unsigned menu = 0;
        std::vector<MenuEntry> inserted; // at the top, in order
        bool dropLeadingSeparator = false; // level 3 without a category entry
        bool dropGenericOptionPair = false; // a source's own pair replaces 33032/33033
        bool ascendingRadio = false;        // levels 1 and 2: the mark on 33096, else 33095
    };
    // `node` is the selected node (the first top-level node when nothing is selected).
    MenuPlan PlanContextMenu(const PRJTREENODE* node) const;

    // 1 when the node lies in the current project (below its project node), 0 for groups.
    bool IsInCurrentProject(const PRJTREENODE* node) const;

    // Model-only operations.
    PRJTREENODE* AddRelatedFileNode(const RelatedFileRecord& record);
    PRJTREENODE* AddOtherFileNode(std::string_view path, PRJTREENODE* project);

  private:
    int GroupProjectCount(std::string_view group) const;

    CPrjTreeList& tree_;
    CWorkSpace& ws_;
};

} // namespace q3v::ide
