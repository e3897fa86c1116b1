// The Files page's rules that need no window: item texts, tooltips, what opening a node
// does, the context menus by level and the page's model-only operations.
#include "ide/project/prj_tree_list.h"

#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/util/file_util.h"

#include <cstdio>

namespace q3v::ide {

namespace {

constexpr size_t kTooltipMax = 80;
constexpr std::string_view kDevicePrefix = "使用デバイス: ";

// "%s" in an entry's text becomes the file's name (the name itself is not a format).
std::string WithName(std::string_view text, std::string_view name) {
    std::string out(text);
    if (size_t at = out.find("%s"); at != std::string::npos)
        out.replace(at, 2, name);
    return out;
}

} // namespace

int CPrjWndFileModel::GroupProjectCount(std::string_view group) const {
    int n = 0;
    for (int i = 0; i < ws_.GetProjectCount(); ++i)
        if (const CPrjEntry* e = ws_.GetProject(i); e && e->systemName && *e->systemName == group)
            ++n;
    return n;
}

std::string CPrjWndFileModel::ItemText(const PRJTREENODE* node) const {
    if (!node)
        return {};
    std::string text = node->text;
    if (node->image == kImageGroup) {
        if (int n = GroupProjectCount(node->text); n >= 1) {
            char suffix[64];
            std::snprintf(suffix, sizeof suffix, kGroupSuffixFormat, n,
                          std::string(kGroupSuffixWord).c_str());
            text += suffix;
        }
    }
    return text;
}

int32_t CPrjWndFileModel::ItemImage(PRJTREENODE* node) const {
    if (!node)
        return 0;
    if (node->image == kImageProject && ws_.HasCurrentProject() &&
        EqualNoCase(node->path, ws_.GetCurPrjFilePath()))
        node->image = kImageCurrentProject;
    return node->image;
}

std::string CPrjWndFileModel::TooltipText(const PRJTREENODE* node) const {
    if (!node)
        return {};
    std::string text;
    if (node->IsFile()) {
        text = node->HasPath() ? node->path : node->text;
    } else if (node->kind == kNodeGroup) {
        std::string device;
        for (int i = 0; i < ws_.GetProjectCount(); ++i)
            if (const CPrjEntry* e = ws_.GetProject(i);
                e && e->systemName && *e->systemName == node->text) {
                device = e->data.GetDevice();
                break;
            }
        text = std::string(kDevicePrefix) + device;
    } else if (node->kind == kNodeProject) {
        const CPrjEntry* e = ws_.FindProjectByPath(node->path);
        text = std::string(kDevicePrefix) + (e ? e->data.GetDevice() : std::string());
    } else {
        text = node->text;
    }
    return CFileUtil::CompactPath(text, kTooltipMax);
}

int CPrjWndFileModel::OpenModeFor(const PRJTREENODE* node) {
    if (!node || !node->HasPath() || node->kind == kNodeProject)
        return -1;
    return node->kind == kNodeOther ? 1 : 0;
}

CPrjWndFileModel::OpenAction CPrjWndFileModel::DecideOpen(const PRJTREENODE* node, int mode) {
    OpenAction a;
    if (!node)
        return a;
    a.path = node->path;
    a.line = node->line;
    if (node->image == kImageFileLocked)
        a.kind = OpenAction::refuse;
    else if (node->kind == kNodeOther && mode == 1)
        a.kind = OpenAction::shellOpen;
    else if (node->kind >= kNodeSource && node->kind <= kNodeOsInclude)
        a.kind = OpenAction::editorAtLine;
    else
        a.kind = OpenAction::newDocument;
    return a;
}

unsigned CPrjWndFileModel::MenuForLevel(int level) {
    switch (level) {
    case 1: return 697;
    case 2: return 699;
    case 3: return 694;
    case 4:
    case 5: return 700;
    default: return 0;
    }
}

CPrjWndFileModel::MenuEntry CPrjWndFileModel::CategoryEntry(std::string_view categoryText) {
    if (categoryText == kTextSourceCategory)
        return {33043, "ｿｰｽ･ﾌｧｲﾙの追加(&S)..."};
    if (categoryText == kTextIncludeCategory)
        return {33089, "依存関係の更新(&T)"};
    if (categoryText == kTextRelatedCategory)
        return {33045, "ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙの追加(&R)..."};
    if (categoryText == kTextOtherCategory)
        return {33046, "その他のﾌｧｲﾙの追加(&F)..."};
    return {};
}

CPrjWndFileModel::MenuPlan CPrjWndFileModel::PlanContextMenu(const PRJTREENODE* node) const {
    MenuPlan plan;
    int level = CPrjTreeList::NodeLevel(node);
    plan.menu = MenuForLevel(level);
    if (level == 1 || level == 2) {
        plan.ascendingRadio = ws_.GetFileDisplayOrder() == 1;
        return plan;
    }
    if (level == 3) {
        MenuEntry e = CategoryEntry(node->text);
        if (e.id)
            plan.inserted.push_back(std::move(e));
        else
            plan.dropLeadingSeparator = true;
        return plan;
    }
    if (level != 4 && level != 5)
        return plan;
    // A function belongs to the source above it; an includer names itself.
    const PRJTREENODE* file = level == 5 && node->image != kImageIncluder ? node->parent : node;
    const PRJTREENODE* category = level == 4 ? node->parent : node->parent->parent;
    if (!file || !category)
        return plan;
    const std::string& name = file->text;
    const std::string_view cat = category->text;
    MenuEntry first = CategoryEntry(cat);
    if (first.id)
        plan.inserted.push_back(first);
    MenuEntry del;
    if (cat == kTextSourceCategory)
        del = {33047, WithName("ｿｰｽ･ﾌｧｲﾙの削除(&D)   %s", name)};
    else if (cat == kTextRelatedCategory)
        del = {33049, WithName("ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙの削除(&D)   %s", name)};
    else if (cat == kTextOtherCategory)
        del = {33050, WithName("その他のﾌｧｲﾙの削除(&D)   %s", name)};
    if (del.id)
        plan.inserted.push_back(std::move(del));
    if (!plan.inserted.empty())
        plan.inserted.push_back({});
    if (cat == kTextSourceCategory) {
        plan.inserted.push_back({32966, WithName("ｺﾝﾊﾟｲﾙ(&C)   %s", name)});
        plan.inserted.push_back({33062, WithName("開く(&N)   %s", name)});
    } else if (cat == kTextOtherCategory) {
        plan.inserted.push_back({33070, WithName("開く(&N)   %s", name)});
        plan.inserted.push_back({33062, WithName("ｴﾃﾞｨﾀで開く(&E)   %s", name)});
    } else if (cat == kTextRelatedCategory) {
        bool generator = false;
        if (ws_.IsCurPrjOtherFamily() && file->HasPath()) {
            const CPrjEntry* cur = ws_.GetCurrentProject();
            for (int i = 0; cur && i < cur->data.GetRelatedFileCount(); ++i)
                if (const RelatedFileRecord* r = cur->data.GetRelatedFile(i);
                    r && r->typeIndex == 5 && EqualNoCase(r->path, file->path)) {
                    generator = ws_.CurPrjHasLinkDirectiveMenu();
                    break;
                }
        }
        if (generator)
            plan.inserted.push_back({33081, WithName("ﾘﾝｸﾃﾞｨﾚｸﾃｨﾌﾞｼﾞｪﾈﾚｰﾀで開く(&L)   %s", name)});
        plan.inserted.push_back({33062, WithName("開く(&N)   %s", name)});
    } else {
        plan.inserted.push_back({33062, WithName("開く(&N)   %s", name)});
    }
    plan.inserted.push_back({});
    if (cat == kTextSourceCategory) {
        const std::string prjPath = CPrjTreeList::GetNodeProjectPath(const_cast<PRJTREENODE*>(category));
        const std::string& path = file->path;
        if (ws_.IsSourceOfProject(prjPath, path)) {
            plan.inserted.push_back({33032, WithName("個別ｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝの設定(&O)...   %s", name)});
            plan.inserted.push_back({33041, WithName("個別ｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝの解除(&R)   %s", name)});
        } else if (ws_.IsAsmSourceOfProject(prjPath, path)) {
            plan.inserted.push_back({33033, WithName("個別ｱｾﾝﾌﾞﾗ･ｵﾌﾟｼｮﾝの設定(&A)...   %s", name)});
            plan.inserted.push_back({33042, WithName("個別ｱｾﾝﾌﾞﾗ･ｵﾌﾟｼｮﾝの解除(&R)   %s", name)});
        } else if (ws_.IsStructuredAsmSourceOfProject(prjPath, path)) {
            plan.inserted.push_back(
                {33100, WithName("個別構造化ｱｾﾝﾌﾞﾗ･ｵﾌﾟｼｮﾝの設定(&T)...   %s", name)});
            plan.inserted.push_back(
                {33099, WithName("個別構造化ｱｾﾝﾌﾞﾗ･ｵﾌﾟｼｮﾝの解除(&R)   %s", name)});
        }
        plan.dropGenericOptionPair = plan.inserted.back().id != 0;
    }
    return plan;
}

bool CPrjWndFileModel::IsInCurrentProject(const PRJTREENODE* node) const {
    if (!node || CPrjTreeList::NodeLevel(node) < 2 || !ws_.HasCurrentProject())
        return false;
    std::string path = CPrjTreeList::GetNodeProjectPath(const_cast<PRJTREENODE*>(node));
    return !path.empty() && EqualNoCase(path, ws_.GetCurPrjFilePath());
}

PRJTREENODE* CPrjWndFileModel::AddRelatedFileNode(const RelatedFileRecord& record) {
    if (!ws_.HasCurrentProject())
        return nullptr;
    PRJTREENODE* project = tree_.FindProjectNodeByPath(ws_.GetCurPrjFilePath());
    return tree_.AddRelatedFileNode(CPrjTreeList::FindCategory(project, kNodeRelatedCategory),
                                    record);
}

PRJTREENODE* CPrjWndFileModel::AddOtherFileNode(std::string_view path, PRJTREENODE* project) {
    return tree_.AddOtherFileNode(CPrjTreeList::FindCategory(project, kNodeOtherCategory), path);
}

} // namespace q3v::ide
