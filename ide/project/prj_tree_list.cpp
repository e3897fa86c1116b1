// The project tree model: building from the workspace, the single-file updates and
// removals, the freeing primitives and the notifications to the Files page.
#include "ide/project/prj_tree_list.h"

#include "ide/editor/quillo_thread.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/util/file_util.h"

#include <new>
#include <utility>

namespace q3v::ide {

namespace {

std::string FileNameOf(std::string_view path) {
    std::string name;
    CFileUtil::SplitPath(path, nullptr, &name);
    return name;
}

// Nodes found through the path index: files, includers and OS files (not projects, whose
// paths are looked up among a group's few children, nor functions, which share their
// file's path).
bool Indexed(const PRJTREENODE* n) {
    return n->HasPath() && n->kind != kNodeProject && n->kind != kNodeFunction;
}

// Appends nodes to a category in list order: the first as the category's child, each
// further one after the previous.
class Appender {
  public:
    Appender(CPrjTreeList& tree, PRJTREENODE* parent) : tree_(tree), parent_(parent) {}
    PRJTREENODE* Add(std::string_view text, const std::string& path, int32_t line,
                     int32_t image, int32_t kind, uint8_t flags) {
        PRJTREENODE* n = last_ ? tree_.AddNode(text, path.c_str(), line, image, kind, flags,
                                               last_, false, false)
                               : tree_.AddNode(text, path.c_str(), line, image, kind, flags,
                                               parent_, true, false);
        if (n)
            last_ = n;
        return n;
    }

  private:
    CPrjTreeList& tree_;
    PRJTREENODE* parent_;
    PRJTREENODE* last_ = nullptr;
};

// The wait cursor for one operation, when the application gave one.
class Waiting {
  public:
    explicit Waiting(WaitCursorSink* cursor) : cursor_(cursor) {
        if (cursor_)
            cursor_->BeginWaitCursor();
    }
    ~Waiting() {
        if (cursor_)
            cursor_->EndWaitCursor();
    }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

  private:
    WaitCursorSink* cursor_;
};

} // namespace

CPrjTreeList::CPrjTreeList(CWorkSpace& ws) : ws_(ws) {}

CPrjTreeList::~CPrjTreeList() {
    view_ = nullptr;
    viewState_ = 0;
    Clear();
}

void CPrjTreeList::AttachView(PrjTreeView* view) {
    view_ = view;
    viewState_ = view ? 1 : 0;
}

void CPrjTreeList::DetachView() {
    view_ = nullptr;
    viewState_ = 0;
}

// ---------------------------------------------------------------------------------------
// Nodes and links.

void CPrjTreeList::Link(PRJTREENODE* node, PRJTREENODE* link, bool asLastChild) {
    if (!link)
        return;
    if (asLastChild) {
        node->parent = link;
        if (!link->child) {
            link->child = node;
            node->back = link;
        } else {
            PRJTREENODE* last = GetLastSibling(link->child);
            last->next = node;
            node->back = last;
        }
        return;
    }
    node->parent = link->parent;
    node->next = link->next;
    if (link->next)
        link->next->back = node;
    link->next = node;
    node->back = link;
}

void CPrjTreeList::Unlink(PRJTREENODE* node) {
    PRJTREENODE* back = node->back;
    if (!back) {
        if (root_ == node)
            root_ = node->next;
    } else if (back->child == node) {
        back->child = node->next;
    } else {
        back->next = node->next;
    }
    if (node->next)
        node->next->back = back;
    node->back = node->next = nullptr;
    node->parent = nullptr;
}

void CPrjTreeList::IndexFile(PRJTREENODE* node) {
    if (Indexed(node))
        byPath_.emplace(LowerAscii(node->path), node);
}

void CPrjTreeList::UnindexFile(PRJTREENODE* node) {
    if (!Indexed(node))
        return;
    auto [from, to] = byPath_.equal_range(LowerAscii(node->path));
    for (auto it = from; it != to; ++it)
        if (it->second == node) {
            byPath_.erase(it);
            return;
        }
}

PRJTREENODE* CPrjTreeList::AddNode(std::string_view text, const char* path, int32_t line,
                                   int32_t image, int32_t kind, uint8_t flags,
                                   PRJTREENODE* link, bool asLastChild, bool notifyView) {
    if (text.data() == nullptr)
        return nullptr;
    PRJTREENODE* n = new (std::nothrow) PRJTREENODE;
    if (!n)
        return nullptr;
    try {
        n->text.assign(text);
        if (path)
            n->path.assign(path);
    } catch (const std::bad_alloc&) {
        delete n;
        return nullptr;
    }
    n->line = line;
    n->image = image;
    n->kind = kind;
    n->flags = flags;
    Link(n, link, asLastChild);
    IndexFile(n);
    ++count_;
    if (notifyView)
        NotifyViewInsert(n, 1);
    return n;
}

void CPrjTreeList::FreeOne(PRJTREENODE* node) {
    if (!clearing_)
        UnindexFile(node);
    if (selected_ == node) {
        selected_ = nullptr;
        selInActiveProject_ = 0;
    }
    delete node;
    if (count_)
        --count_;
}

namespace {
// The node lies in the subtree of `top` (top included).
bool Inside(const PRJTREENODE* n, const PRJTREENODE* top) {
    for (; n; n = n->parent)
        if (n == top)
            return true;
    return false;
}
} // namespace

void CPrjTreeList::DeleteNodeChain(PRJTREENODE* first) {
    if (!first)
        return;
    PRJTREENODE* before = first->back;
    bool selectedHere = false;
    for (PRJTREENODE* n = first; n && !selectedHere; n = n->next)
        selectedHere = selected_ && Inside(selected_, n);
    if (selectedHere)
        SelectNodeInView(before);
    // Detach the chain from its predecessor first, then free it depth first.
    if (!before) {
        if (root_ == first)
            root_ = nullptr;
    } else if (before->child == first) {
        before->child = nullptr;
    } else {
        before->next = nullptr;
    }
    uint32_t steps = count_ + 1;
    PRJTREENODE* n = first;
    while (n && steps--) {
        PRJTREENODE* next = n->next;
        DeleteNodeChain(n->child);
        n->child = nullptr;
        FreeOne(n);
        n = next;
    }
}

void CPrjTreeList::DeleteNode(PRJTREENODE* node) {
    if (!node)
        return;
    bool wasNoProjects = node->kind == kNodePlaceholder && node->text == kTextNoProjects;
    // Asked before the children go: freeing a selected child forgets the selection.
    const bool selectedInside = selected_ && Inside(selected_, node);
    DeleteNodeChain(node->child);
    node->child = nullptr;
    if (selectedInside) {
        SelectNodeInView(node->back);
        if (selected_ && Inside(selected_, node)) {
            selected_ = nullptr;
            selInActiveProject_ = 0;
        }
    }
    Unlink(node);
    FreeOne(node);
    if (!root_ && !wasNoProjects) {
        if (PRJTREENODE* p = AddNode(kTextNoProjects, nullptr, 0, kImageGroup, kNodePlaceholder,
                                     0, nullptr, false, false)) {
            root_ = p;
            NotifyViewInsert(p, 1);
        }
    }
}

void CPrjTreeList::Clear() {
    NotifyViewDelete(nullptr);
    selected_ = nullptr;
    selInActiveProject_ = 0;
    // Every node goes: the path index is emptied at once rather than node by node.
    byPath_.clear();
    clearing_ = true;
    DeleteNodeChain(root_);
    clearing_ = false;
    root_ = nullptr;
    count_ = 0;
}

void CPrjTreeList::RemoveChildren(PRJTREENODE* node) {
    if (!node || !node->child)
        return;
    NotifyViewDelete(node->child, true);
    DeleteNodeChain(node->child);
}

// ---------------------------------------------------------------------------------------
// Building.

uint8_t CPrjTreeList::Rebuild() {
    Waiting wait(cursor_);
    Clear();
    if (!ws_.IsWorkSpaceOpen()) {
        root_ = AddNode(kTextNoWorkspace, nullptr, 0, kImageGroup, kNodePlaceholder, 0,
                        nullptr, false, false);
        return 0;
    }
    const int n = ws_.GetProjectCount();
    uint8_t result = 1;
    for (int p = 0; p < n; ++p) {
        if (n > 1)
            ws_.SetActiveProjectByPath(ws_.GetProject(p)->data.GetFilePath(), kSwitchTreeCurrent);
        if (!AddProjectNodeAt(p, false)) {
            result = 0;
            break;
        }
    }
    if (n > 1) {
        CPrjEntry* active = ws_.GetActiveProject();
        ws_.SetActiveProjectByPath(active ? active->data.GetFilePath() : std::string(),
                                   kSwitchTreeActive);
    }
    if (n == 0) {
        for (int g = 0; g < ws_.GetSystemCount(); ++g)
            if (const std::string* name = ws_.GetSystemName(g))
                AddSystemNode(*name, false);
        if (!root_)
            root_ = AddNode(kTextNoProjects, nullptr, 0, kImageGroup, kNodePlaceholder, 0,
                            nullptr, false, false);
    }
    if (!result)
        return 0;
    if (PRJTREENODE* cur = FindCurProjectNode())
        cur->flags |= 2;
    return 1;
}

PRJTREENODE* CPrjTreeList::AddSystemNode(std::string_view name, bool notifyView) {
    if (name.empty())
        return nullptr;
    PRJTREENODE* last = nullptr;
    // Either placeholder gives way to the first group: "No Workspace " too, should a
    // project come before the tree was rebuilt for the open workspace.
    if (root_ && root_->kind == kNodePlaceholder) {
        NotifyViewDelete(root_);
        // Freeing the placeholder leaves the tree empty without putting it back.
        root_->text = kTextNoProjects;
        DeleteNode(root_);
    } else {
        // Group names compare exactly, as the workspace keeps them: "App" and "app" are two
        // groups and each has its node.
        uint32_t steps = count_;
        for (PRJTREENODE* n = root_; n && steps--; n = n->next) {
            if (n->text == name)
                return n;
            last = n;
        }
    }
    PRJTREENODE* g = AddNode(name, nullptr, 0, kImageGroup, kNodeGroup, 0, last, false, false);
    if (g && !last)
        root_ = g;
    if (g && notifyView)
        NotifyViewInsert(g, 1);
    return g;
}

PRJTREENODE* CPrjTreeList::AddProjectNodeAt(int projectIndex, bool notifyView) {
    CPrjEntry* entry = ws_.GetProject(projectIndex);
    if (!entry)
        return nullptr;
    Waiting wait(cursor_);
    PRJTREENODE* group =
        AddSystemNode(entry->systemName ? std::string_view(*entry->systemName) : "", notifyView);
    if (!group)
        return nullptr;
    const std::string& prjPath = entry->data.GetFilePath();
    PRJTREENODE* project = AddNode(entry->data.GetTitle(), prjPath.c_str(), 0, kImageProject,
                                   kNodeProject, 0, group, true, false);
    if (!project)
        return nullptr;
    static constexpr std::pair<std::string_view, int32_t> kCategories[] = {
        {kTextSourceCategory, kNodeSourceCategory},
        {kTextIncludeCategory, kNodeIncludeCategory},
        {kTextRelatedCategory, kNodeRelatedCategory},
        {kTextOtherCategory, kNodeOtherCategory},
    };
    PRJTREENODE* cat[4] = {};
    for (int i = 0; i < 4; ++i) {
        cat[i] = i == 0 ? AddNode(kCategories[i].first, nullptr, 0, kImageClosedFolder,
                                  kCategories[i].second, 0, project, true, false)
                        : AddNode(kCategories[i].first, nullptr, 0, kImageClosedFolder,
                                  kCategories[i].second, 0, cat[i - 1], false, false);
        if (!cat[i])
            return nullptr;
    }
    FillSources(cat[0], *entry, ws_.GetCurrentProject() == entry);
    FillFunctions(cat[0]);
    FillIncludes(cat[1], *entry);
    FillRelated(cat[2], *entry);
    FillOthers(cat[3], *entry);
    NotifyViewUpdate(group);
    if (notifyView)
        NotifyViewInsert(project, 0);
    return project;
}

void CPrjTreeList::FillSources(PRJTREENODE* category, CPrjEntry& entry, bool current) {
    CPrjData& d = entry.data;
    Appender add(*this, category);
    for (int i = 0, n = d.GetFileCount(kKindSource, true); i < n; ++i) {
        const std::string* name = d.GetFileName(i, kKindSource, true);
        if (!name || name->empty() || FindFileUnder(category, *name))
            continue;
        bool own = d.HasFile(kKindSource, *name, false);
        int32_t image = own ? kImageFile : kImageOsFile;
        if (current && ws_.CurPrjFileHasOwnOptions(*name))
            ++image;
        add.Add(FileNameOf(*name), *name, 1, image, own ? kNodeSource : kNodeOsSource, 1);
    }
}

// The functions of the function list under their file nodes in the source category, each
// file's in list order (entries of one file need not be adjacent). Through the function
// information's index by source, so a project's fill costs its own functions, not the
// whole workspace's list.
void CPrjTreeList::FillFunctions(PRJTREENODE* category) {
    uint32_t steps = count_;
    for (PRJTREENODE* file = category->child; file && steps--; file = file->next)
        FillFileFunctions(file);
}

// The functions of one file, through the function information's index by source, so the
// work is that file's and not the whole list's.
void CPrjTreeList::FillFileFunctions(PRJTREENODE* file) {
    PRJTREENODE* last = file->child ? GetLastSibling(file->child) : nullptr;
    for (const KeywordRecord* r : std::as_const(ws_.FunctionInfo()).FunctionsOf(file->path)) {
        PRJTREENODE* n = last ? AddNode(r->name, file->path.c_str(), r->line, kImageFunction,
                                        kNodeFunction, 0, last, false, false)
                              : AddNode(r->name, file->path.c_str(), r->line, kImageFunction,
                                        kNodeFunction, 0, file, true, false);
        if (n)
            last = n;
    }
}

void CPrjTreeList::FillIncludes(PRJTREENODE* category, CPrjEntry& entry) {
    CPrjData& d = entry.data;
    Appender add(*this, category);
    for (int i = 0, n = d.GetFileCount(kKindInclude, true); i < n; ++i) {
        const std::string* name = d.GetFileName(i, kKindInclude, true);
        if (!name || name->empty() || FindFileUnder(category, *name))
            continue;
        bool os = d.HasFile(kKindOsInclude, *name, false);
        PRJTREENODE* node = add.Add(FileNameOf(*name), *name, 1, os ? kImageOsFile : kImageFile,
                                    os ? kNodeOsInclude : kNodeInclude, 1);
        if (node)
            FillReferrers(node, entry);
    }
}

void CPrjTreeList::FillReferrers(PRJTREENODE* includeNode, CPrjEntry& entry) {
    const PrjFileEntry* inc = entry.data.FindFileEntry(includeNode->path, kKindInclude, true);
    if (!inc)
        return;
    Appender add(*this, includeNode);
    for (const std::string* r : inc->referrers) {
        if (!r)
            break;
        add.Add(FileNameOf(*r), *r, 1, kImageIncluder, kNodeIncluder, 1);
    }
}

void CPrjTreeList::FillRelated(PRJTREENODE* category, CPrjEntry& entry) {
    const CPrjData& d = entry.data;
    Appender add(*this, category);
    for (int i = 0; i < d.GetRelatedFileCount(); ++i) {
        const RelatedFileRecord* r = d.GetRelatedFile(i);
        if (!r || r->path.empty())
            continue;
        add.Add(FileNameOf(r->path), r->path, 1,
                static_cast<int32_t>(r->inputFlag) > 0 ? kImageFile : kImageFileLocked,
                kNodeRelated, 1);
    }
}

void CPrjTreeList::FillOthers(PRJTREENODE* category, CPrjEntry& entry) {
    const CPrjData& d = entry.data;
    Appender add(*this, category);
    for (int i = 0; i < d.GetOtherFileCount(); ++i) {
        const std::string* o = d.GetOtherFile(i);
        if (!o || o->empty())
            continue;
        add.Add(FileNameOf(*o), *o, 1, kImageFile, kNodeOther, 1);
    }
}

PRJTREENODE* CPrjTreeList::AddRelatedFileNode(PRJTREENODE* category,
                                              const RelatedFileRecord& record) {
    if (!category || record.path.empty())
        return nullptr;
    return AddNode(FileNameOf(record.path), record.path.c_str(), 1,
                   static_cast<int32_t>(record.inputFlag) > 0 ? kImageFile : kImageFileLocked,
                   kNodeRelated, 1, category, true, true);
}

PRJTREENODE* CPrjTreeList::AddOtherFileNode(PRJTREENODE* category, std::string_view path) {
    if (!category || path.empty())
        return nullptr;
    std::string p(path);
    return AddNode(FileNameOf(p), p.c_str(), 1, kImageFile, kNodeOther, 1, category, true, true);
}

PRJTREENODE* CPrjTreeList::AddOsFileNodeIn(std::string_view prjPath, std::string_view path,
                                           bool isSource) {
    if (path.empty())
        return nullptr;
    CPrjEntry* entry = prjPath.empty() ? ws_.GetActiveProject() : ws_.FindProjectByPath(prjPath);
    if (!entry)
        return nullptr;
    PRJTREENODE* project = FindProjectNodeByPath(entry->data.GetFilePath());
    PRJTREENODE* category =
        FindCategory(project, isSource ? kNodeSourceCategory : kNodeIncludeCategory);
    if (!category)
        return nullptr;
    std::string p(path);
    PRJTREENODE* existing = FindFileUnder(category, p);
    int32_t kind = kNodeOsInclude;
    int32_t image = kImageOsFile;
    if (isSource) {
        if (entry->data.HasFile(kKindSource, p, false))
            return nullptr;
        if (existing)
            return existing;
        kind = kNodeOsSource;
        if (entry == ws_.GetCurrentProject() && ws_.CurPrjFileHasOwnOptions(p))
            image = kImageOsFileOwnOptions;
    } else if (existing) {
        existing->kind = kNodeOsInclude;
        existing->image = kImageOsFile;
        NotifyViewUpdate(existing);
        return existing;
    }
    return AddNode(FileNameOf(p), p.c_str(), 1, image, kind, 1, category, true, true);
}

// ---------------------------------------------------------------------------------------
// Updates.

void CPrjTreeList::UpdateSourceFileNode(std::string_view prjPath, std::string_view sourcePath) {
    if (prjPath.empty() || sourcePath.empty())
        return;
    if (CPrjEntry* entry = ws_.FindProjectByPath(prjPath))
        UpdateSourceFile(entry, std::string(sourcePath));
}

void CPrjTreeList::UpdateSourceFile(CPrjEntry* entry, const std::string& path) {
    PRJTREENODE* category =
        FindCategory(FindProjectNodeByPath(entry->data.GetFilePath()), kNodeSourceCategory);
    if (!category)
        return;
    const bool current = entry == ws_.GetCurrentProject();
    PRJTREENODE* node = FindFileUnder(category, path);
    if (node && current && entry->data.HasFile(kKindOsSource, path, false)) {
        NotifyViewDelete(node);
        DeleteNode(node);
        node = nullptr;
    }
    if (!node) {
        bool own = entry->data.HasFile(kKindSource, path, false);
        int32_t image = own ? kImageFile : kImageOsFile;
        if (current && ws_.CurPrjFileHasOwnOptions(path))
            ++image;
        node = AddNode(FileNameOf(path), path.c_str(), 1, image, own ? kNodeSource : kNodeOsSource,
                       1, category, true, true);
        if (!node)
            return;
    } else {
        RemoveChildren(node);
    }
    FillFileFunctions(node);
    NotifyViewInsert(node, 0);
}

void CPrjTreeList::UpdateFileNodes(std::string_view sourcePath) {
    if (sourcePath.empty())
        return;
    const std::string path(sourcePath);
    for (int p = 0; p < ws_.GetProjectCount(); ++p) {
        CPrjEntry* e = ws_.GetProject(p);
        if (e && e->data.HasFile(kKindSource, path, true))
            UpdateSourceFile(e, path);
    }
}

void CPrjTreeList::AddScannedIncludeNodes(int projectIndex, std::string_view prjPath) {
    CPrjEntry* entry = ws_.GetProject(projectIndex);
    PRJTREENODE* category =
        prjPath.empty() ? nullptr : FindCategory(FindProjectNodeByPath(prjPath), kNodeIncludeCategory);
    if (entry && category) {
        std::vector<PRJTREENODE*> collected;
        PRJTREENODE* last = category->child ? GetLastSibling(category->child) : nullptr;
        for (int i = 0, n = ws_.GetPendingIncludeCount(); i < n; ++i) {
            std::string path = ws_.GetPendingIncludeNode(i);
            if (path.size() > 260)
                path.resize(260);
            if (path.empty())
                continue;
            PRJTREENODE* node = FindFileUnder(category, path);
            if (!node) {
                int32_t image =
                    entry->data.HasFile(kKindOsInclude, path, false) ? kImageOsFile : kImageFile;
                node = last ? AddNode(FileNameOf(path), path.c_str(), 1, image, kNodeInclude, 1,
                                      last, false, false)
                            : AddNode(FileNameOf(path), path.c_str(), 1, image, kNodeInclude, 1,
                                      category, true, false);
                if (!node)
                    continue;
                last = node;
            } else {
                RemoveChildren(node);
            }
            collected.push_back(node);
        }
        for (PRJTREENODE* node : collected)
            FillReferrers(node, *entry);
        for (PRJTREENODE* node : collected)
            NotifyViewInsert(node, 0);
    }
    ws_.ClearPendingIncludeNodes();
}

void CPrjTreeList::UpdateCurProjectIncludes() {
    CPrjEntry* cur = ws_.GetCurrentProject();
    if (!cur)
        return;
    Waiting wait(cursor_);
    const std::string path = cur->data.GetFilePath();
    AddScannedIncludeNodes(ws_.FindProjectIndex(path), path);
}

void CPrjTreeList::RefreshIncludeCategory(std::string_view prjPath) {
    CPrjEntry* entry = ws_.FindProjectByPath(prjPath);
    PRJTREENODE* category = FindCategory(FindProjectNodeByPath(prjPath), kNodeIncludeCategory);
    if (!entry || !category)
        return;
    RemoveChildren(category);
    FillIncludes(category, *entry);
    NotifyViewInsert(category, 0);
    const std::string path = entry->data.GetFilePath();
    for (int i = 0, n = entry->data.GetFileCount(kKindOsInclude, false); i < n; ++i)
        if (const std::string* os = entry->data.GetFileName(i, kKindOsInclude, false))
            AddOsFileNodeIn(path, std::string(*os), false);
}

void CPrjTreeList::RefreshRelatedNodes(std::string_view prjPath) {
    CPrjEntry* entry = ws_.FindProjectByPath(prjPath);
    PRJTREENODE* category = FindCategory(FindProjectNodeByPath(prjPath), kNodeRelatedCategory);
    if (!entry || !category)
        return;
    RemoveChildren(category);
    FillRelated(category, *entry);
    NotifyViewInsert(category, 0);
}

void CPrjTreeList::RefreshRelatedNodes() {
    if (CPrjEntry* cur = ws_.GetCurrentProject())
        RefreshRelatedNodes(std::string(cur->data.GetFilePath()));
}

void CPrjTreeList::UpdateRelatedFileItems(bool dropNodes) {
    CPrjEntry* cur = ws_.GetCurrentProject();
    PRJTREENODE* category =
        cur ? FindCategory(FindProjectNodeByPath(cur->data.GetFilePath()), kNodeRelatedCategory)
            : nullptr;
    if (!category)
        return;
    if (category->child) {
        NotifyViewDelete(category->child, true);
        if (dropNodes || !HasView())
            DeleteNodeChain(category->child);
    }
    if (!dropNodes && HasView()) {
        NotifyViewCategoryChanged(category);
        return;
    }
    for (int i = 0; i < cur->data.GetRelatedFileCount(); ++i)
        if (const RelatedFileRecord* r = cur->data.GetRelatedFile(i))
            AddRelatedFileNode(category, *r);
    NotifyViewCategoryChanged(category);
}

void CPrjTreeList::RenameSystemNode(std::string_view oldName, std::string_view newName) {
    if (oldName.empty() || newName.empty())
        return;
    uint32_t steps = count_;
    for (PRJTREENODE* n = root_; n && steps--; n = n->next)
        if (n->text == oldName) {
            n->text.assign(newName);
            NotifyViewUpdate(n);
            return;
        }
}

void CPrjTreeList::RenameProjectNode(std::string_view prjPath, std::string_view title) {
    if (title.empty())
        return;
    if (PRJTREENODE* n = FindProjectNodeByPath(prjPath)) {
        n->text.assign(title);
        NotifyViewUpdate(n);
    }
}

void CPrjTreeList::UnmarkOsFileNodeIn(std::string_view prjPath, std::string_view path,
                                      int category) {
    if (path.empty())
        return;
    CPrjEntry* entry = prjPath.empty() ? ws_.GetActiveProject() : ws_.FindProjectByPath(prjPath);
    if (!entry)
        return;
    bool source = category == 1;
    PRJTREENODE* cat = FindCategory(FindProjectNodeByPath(entry->data.GetFilePath()),
                                    source ? kNodeSourceCategory : kNodeIncludeCategory);
    PRJTREENODE* node = FindFileUnder(cat, path);
    if (!node)
        return;
    node->kind = source ? kNodeSource : kNodeInclude;
    node->image = node->image == kImageOsFileOwnOptions ? kImageFileOwnOptions : kImageFile;
    NotifyViewUpdate(node);
}

// ---------------------------------------------------------------------------------------
// Removals.

void CPrjTreeList::RemoveProjectNode(std::string_view groupName, std::string_view prjPath) {
    if (groupName.empty() || prjPath.empty())
        return;
    uint32_t steps = count_;
    PRJTREENODE* group = root_;
    while (group && steps-- && group->text != groupName)
        group = group->next;
    if (!group || group->text != groupName)
        return;
    PRJTREENODE* project = FindChildByPath(group, prjPath);
    if (!project)
        return;
    NotifyViewDelete(project);
    DeleteNode(project);
    NotifyViewUpdate(group);
}

void CPrjTreeList::DeleteSystemNode(std::string_view groupName) {
    if (groupName.empty())
        return;
    uint32_t steps = count_;
    for (PRJTREENODE* n = root_; n && steps--; n = n->next)
        if (n->kind == kNodeGroup && n->text == groupName) {
            NotifyViewDelete(n);
            DeleteNode(n);
            return;
        }
}

void CPrjTreeList::RemoveSourceNode(std::string_view prjPath, std::string_view sourcePath,
                                    bool functionsOnly) {
    if (prjPath.empty() || sourcePath.empty())
        return;
    const std::string prj(prjPath), path(sourcePath);
    PRJTREENODE* category = FindCategory(FindProjectNodeByPath(prj), kNodeSourceCategory);
    PRJTREENODE* node = FindFileUnder(category, path);
    if (!node)
        return;
    if (functionsOnly) {
        RemoveChildren(node);
        return;
    }
    int32_t kind = node->kind;
    NotifyViewDelete(node);
    DeleteNode(node);
    CPrjEntry* entry = ws_.FindProjectByPath(prj);
    if (kind == kNodeSource && entry && entry == ws_.GetCurrentProject() &&
        entry->data.HasFile(kKindOsSource, path, false))
        AddOsFileNodeIn(prj, path, true);
    NotifyViewCategoryChanged(category);
}

void CPrjTreeList::RemoveIncludeNode(std::string_view prjPath, std::string_view includePath) {
    if (prjPath.empty())
        return;
    const std::string prj(prjPath), path(includePath);
    PRJTREENODE* category = FindCategory(FindProjectNodeByPath(prj), kNodeIncludeCategory);
    if (!category)
        return;
    if (path.empty()) {
        RemoveChildren(category);
        NotifyViewCategoryChanged(category);
        return;
    }
    PRJTREENODE* node = FindFileUnder(category, path);
    if (!node)
        return;
    int32_t kind = node->kind;
    NotifyViewDelete(node);
    DeleteNode(node);
    CPrjEntry* entry = ws_.FindProjectByPath(prj);
    if (kind == kNodeInclude && entry && entry == ws_.GetCurrentProject() &&
        entry->data.HasFile(kKindOsInclude, path, false))
        AddOsFileNodeIn(prj, path, false);
    NotifyViewCategoryChanged(category);
}

void CPrjTreeList::RemoveReferrerNode(std::string_view prjPath, std::string_view includePath,
                                      std::string_view referrerPath) {
    if (prjPath.empty() || includePath.empty() || referrerPath.empty())
        return;
    PRJTREENODE* category = FindCategory(FindProjectNodeByPath(prjPath), kNodeIncludeCategory);
    PRJTREENODE* include = FindFileUnder(category, includePath);
    PRJTREENODE* node = FindFileUnder(include, referrerPath);
    if (!node)
        return;
    NotifyViewDelete(node);
    DeleteNode(node);
}

void CPrjTreeList::RemoveOsFileNodeIn(std::string_view prjPath, std::string_view path,
                                      bool isSource) {
    if (path.empty())
        return;
    CPrjEntry* entry = prjPath.empty() ? ws_.GetActiveProject() : ws_.FindProjectByPath(prjPath);
    if (!entry)
        return;
    PRJTREENODE* category = FindCategory(FindProjectNodeByPath(entry->data.GetFilePath()),
                                         isSource ? kNodeSourceCategory : kNodeIncludeCategory);
    PRJTREENODE* node = FindFileUnder(category, path);
    if (!node)
        return;
    NotifyViewDelete(node);
    DeleteNode(node);
}

// ---------------------------------------------------------------------------------------
// Lookups.

PRJTREENODE* CPrjTreeList::FindChildByPath(PRJTREENODE* parent, std::string_view path) const {
    if (path.empty())
        return nullptr;
    uint32_t steps = count_;
    for (PRJTREENODE* n = parent ? parent->child : root_; n && steps--; n = n->next)
        if (n->HasPath() && EqualNoCase(n->path, path))
            return n;
    return nullptr;
}

PRJTREENODE* CPrjTreeList::FindFileUnder(PRJTREENODE* parent, std::string_view path) const {
    if (!parent || path.empty())
        return nullptr;
    auto [from, to] = byPath_.equal_range(LowerAscii(path));
    PRJTREENODE* found = nullptr;
    int matches = 0;
    for (auto it = from; it != to; ++it)
        if (it->second->parent == parent) {
            found = it->second;
            ++matches;
        }
    // Two nodes of one path under one parent: the first in sibling order.
    return matches > 1 ? FindChildByPath(parent, path) : found;
}

PRJTREENODE* CPrjTreeList::GetLastSibling(PRJTREENODE* node) const {
    uint32_t steps = count_;
    while (node && node->next && steps--)
        node = node->next;
    return node;
}

PRJTREENODE* CPrjTreeList::FindProjectNodeByPath(std::string_view prjPath) const {
    if (prjPath.empty())
        return nullptr;
    uint32_t steps = count_;
    for (PRJTREENODE* g = root_; g && steps--; g = g->next)
        if (PRJTREENODE* p = FindChildByPath(g, prjPath); p && p->kind == kNodeProject)
            return p;
    return nullptr;
}

PRJTREENODE* CPrjTreeList::FindCurProjectNode() const {
    if (ws_.GetSystemCount() == 0)
        return root_;
    const CPrjEntry* active = ws_.GetActiveProject();
    if (!active || !active->systemName)
        return nullptr;
    uint32_t steps = count_;
    for (PRJTREENODE* g = root_; g && steps--; g = g->next)
        if (g->text == *active->systemName)
            return FindChildByPath(g, active->data.GetFilePath());
    return nullptr;
}

PRJTREENODE* CPrjTreeList::FindProjectNode(PRJTREENODE* node) {
    for (; node; node = node->parent)
        if (node->kind == kNodeProject)
            return node;
    return nullptr;
}

PRJTREENODE* CPrjTreeList::GetParentNode(const PRJTREENODE* node) {
    return node ? node->parent : nullptr;
}

PRJTREENODE* CPrjTreeList::FindCategory(PRJTREENODE* project, int32_t kind) {
    if (!project)
        return nullptr;
    int steps = 4;
    for (PRJTREENODE* c = project->child; c && steps--; c = c->next)
        if (c->kind == kind)
            return c;
    return nullptr;
}

std::string CPrjTreeList::GetNodeProjectPath(PRJTREENODE* node) {
    PRJTREENODE* p = FindProjectNode(node);
    return p ? p->path : std::string();
}

int CPrjTreeList::NodeLevel(const PRJTREENODE* node) {
    int level = 0;
    for (; node && level < 8; node = node->parent)
        ++level;
    return level;
}

// ---------------------------------------------------------------------------------------
// Selection.

void CPrjTreeList::SetSelNode(PRJTREENODE* node) {
    selected_ = node;
    UpdateSelInActiveProject(node);
}

void CPrjTreeList::SelectNodeInView(PRJTREENODE* node) {
    if (!node) {
        selected_ = nullptr;
        selInActiveProject_ = 0;
        return;
    }
    if (HasView()) {
        view_->SelectNodeItem(node);
    } else {
        selected_ = nullptr;
        selInActiveProject_ = 0;
    }
}

int32_t CPrjTreeList::GetSelKind() const { return selected_ ? selected_->kind : 0; }

const char* CPrjTreeList::GetSelData() const {
    return selected_ && selected_->HasPath() ? selected_->path.c_str() : nullptr;
}

const char* CPrjTreeList::GetSelNode() const { return selected_ ? selected_->text.c_str() : nullptr; }

void CPrjTreeList::UpdateSelInActiveProject(PRJTREENODE* node) {
    selInActiveProject_ = 0;
    PRJTREENODE* n = node ? node : selected_;
    if (!n || n->kind == kNodeGroup || !ws_.IsWorkSpaceOpen())
        return;
    PRJTREENODE* cur = FindCurProjectNode();
    if (cur && cur == FindProjectNode(n))
        selInActiveProject_ = 1;
}

void CPrjTreeList::SelectCurProjectNode() {
    if (PRJTREENODE* n = FindCurProjectNode()) {
        SelectNodeInView(n);
        NotifyViewExpandSel();
    }
}

// ---------------------------------------------------------------------------------------
// Notifications.

void CPrjTreeList::NotifyViewInsert(PRJTREENODE* node, int mode) {
    if (!HasView() || !node)
        return;
    switch (mode) {
    case 0: view_->InsertNodeItem(node); break;
    case 1: view_->InsertNodeItemAfter(node); break;
    case 2: view_->AddChildItems(node); break;
    default: return;
    }
    if (ws_.GetFileDisplayOrder() == 1)
        view_->SortFileItemsAscending();
}

void CPrjTreeList::NotifyViewDelete(PRJTREENODE* node, bool chain) {
    if (!HasView())
        return;
    if (!node)
        view_->DeleteNodeItem(nullptr, false);
    else if (!chain)
        view_->DeleteNodeItem(node, false);
    else if (node->parent)
        view_->DeleteNodeItem(node->parent, true);
    else
        view_->DeleteNodeItem(nullptr, false);
}

void CPrjTreeList::NotifyViewUpdate(PRJTREENODE* node) {
    if (HasView() && node)
        view_->UpdateNodeItem(node);
}

void CPrjTreeList::NotifyViewExpandSel() {
    if (HasView())
        view_->ExpandSelItem();
}

void CPrjTreeList::NotifyViewCategoryChanged(PRJTREENODE* category) {
    if (HasView() && category)
        view_->CloseEmptyCategory(category);
}

void CPrjTreeList::MarkCurProject(bool current) {
    if (HasView())
        view_->MarkCurProjectItem(current);
}

void CPrjTreeList::NotifyViewOwnOptionItems() {
    if (HasView())
        view_->MarkOwnOptionItems();
}

void CPrjTreeList::NotifyViewOwnOptionMarks() {
    if (HasView()) {
        view_->RefreshOwnOptionMarks();
        return;
    }
    // Without a window the nodes keep the marks the window shows when it opens.
    CPrjEntry* cur = ws_.GetCurrentProject();
    PRJTREENODE* category =
        cur ? FindCategory(FindProjectNodeByPath(cur->data.GetFilePath()), kNodeSourceCategory)
            : nullptr;
    if (!category)
        return;
    uint32_t steps = count_;
    for (PRJTREENODE* n = category->child; n && steps--; n = n->next) {
        bool own = ws_.CurPrjFileHasOwnOptions(n->path);
        if (n->image == kImageFile || n->image == kImageFileOwnOptions)
            n->image = own ? kImageFileOwnOptions : kImageFile;
        else if (n->image == kImageOsFile || n->image == kImageOsFileOwnOptions)
            n->image = own ? kImageOsFileOwnOptions : kImageOsFile;
    }
}

void CPrjTreeList::CloseCategoryImages() {
    uint32_t steps = count_;
    for (PRJTREENODE* g = root_; g && steps; g = g->next, --steps)
        for (PRJTREENODE* p = g->child; p && steps; p = p->next, --steps)
            for (PRJTREENODE* c = p->child; c && steps; c = c->next, --steps)
                if (c->IsCategory())
                    c->image = kImageClosedFolder;
}

} // namespace q3v::ide
