// The plug-ins' menu entries in the main frame's menu bar: placed per type in the File,
// Build, Project, Tool and Help menus with identifiers from 35000, removed again before the
// bar changes, and run as option dialogs with what an accepted dialog changes.
#include "ide/macro/command_catalog.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"
#include "ui/core/menu_model.h"

#include <algorithm>
#include <cstring>

namespace q3v::ide {

namespace {

struct MenuRow {
    const char* title;
    int position; // in a menu bar without a document menu
    bool top;     // entries go to the top (else to the bottom)
};

// By entry type: File, Build, Project, Tool, Help.
constexpr MenuRow kMenus[5] = {
    {"ﾌｧｲﾙ(&F)", 0, false},   {"ﾋﾞﾙﾄﾞ(&B)", 4, false}, {"ﾌﾟﾛｼﾞｪｸﾄ(&P)", 3, false},
    {"ﾂｰﾙ(&T)", 5, true},     {"ﾍﾙﾌﾟ(&H)", 6, true},
};
constexpr int kTool = 3;
constexpr int kHelp = 4;
// A block holds 100 identifiers; an entry past the 99th would reach into the next block.
constexpr size_t kMaxPlaced = 99;
constexpr const char* kZdumpText = "zdump(&8)";
constexpr const char* kZstackText = "zstack(&5)";
constexpr const char* kPelkText = "Pelk の起動(&U)";
// The tool bar's kinds name the lists in another order.
constexpr int kListOfKind[5] = {0, 2, 1, 3, 4};

bool HasItemText(const ui::Menu& menu, std::string_view text) {
    for (const ui::MenuItem& item : menu.items())
        if (item.kind != ui::MenuItem::Kind::separator && item.text == text)
            return true;
    return false;
}

// The popup of a menu type: its position by the catalogue (document menu) or the table;
// a bar laid out otherwise is searched for the menu's title.
ui::Menu* TopMenu(ui::MenuModel* bar, int type, bool documentLayout) {
    if (!bar)
        return nullptr;
    const MenuRow& row = kMenus[type];
    int pos = documentLayout ? macro::CCommandCatalog().FindMenuIndex(row.title) : row.position;
    const auto& items = bar->root().items();
    if (pos >= 0 && static_cast<size_t>(pos) < items.size() &&
        items[static_cast<size_t>(pos)].kind == ui::MenuItem::Kind::popup &&
        items[static_cast<size_t>(pos)].text == row.title)
        return items[static_cast<size_t>(pos)].popup.get();
    return bar->root().FindPopup(ui::MenuName(row.title));
}

// Places texts with identifiers first + i at the top or the bottom of a popup; a text the
// popup already shows is skipped (its identifier too). The placed entries stay together
// and a separator closes them, so that removing the block leaves the popup as it was.
// Returns the separator's position, or -1 when nothing was placed.
template <typename TextOf, typename Placed>
int PlaceList(ui::Menu* menu, size_t count, unsigned first, bool top, TextOf textOf,
              Placed placed) {
    if (!menu || count == 0)
        return -1;
    size_t n = std::min(count, kMaxPlaced);
    size_t inserted = 0;
    for (size_t i = 0; i < n; ++i) {
        std::string text = textOf(i);
        if (HasItemText(*menu, text))
            continue;
        menu->InsertItem(top ? inserted : menu->size(), first + static_cast<unsigned>(i), text);
        placed(i, first + static_cast<unsigned>(i));
        ++inserted;
    }
    if (inserted == 0)
        return -1;
    size_t sep = top ? inserted : menu->size();
    menu->InsertSeparator(sep);
    return static_cast<int>(sep);
}

int PlaceToolList(ui::Menu* menu, std::vector<ToolMenuItem>& list, unsigned first, bool top) {
    return PlaceList(
        menu, list.size(), first, top, [&](size_t i) { return FieldText(list[i].entry.text); },
        [&](size_t i, unsigned id) { list[i].entry.hostCommand = id; });
}

// Deletes the items of one identifier block from the top of a popup on, up to its first
// popup item; the separator that closed the block goes too.
void RemoveBlock(ui::Menu* menu, unsigned first, bool top) {
    if (!menu)
        return;
    bool removed = false;
    for (size_t pos = 0; pos < menu->size();) {
        const ui::MenuItem& item = menu->items()[pos];
        if (item.kind == ui::MenuItem::Kind::popup)
            break;
        if (item.kind == ui::MenuItem::Kind::command && item.id >= first && item.id <= first + 99) {
            menu->RemoveAt(pos);
            removed = true;
        } else {
            ++pos;
        }
    }
    if (!removed || menu->size() == 0)
        return;
    size_t sep = top ? 0 : menu->size() - 1;
    if (menu->items()[sep].kind == ui::MenuItem::Kind::separator)
        menu->RemoveAt(sep);
}

void RemoveOtherFamilyEntries(ui::Menu* tool) {
    if (!tool)
        return;
    for (size_t pos = 0; pos < tool->size();) {
        const ui::MenuItem& item = tool->items()[pos];
        if (item.kind == ui::MenuItem::Kind::command && item.text == kZdumpText)
            tool->RemoveAt(pos);
        else
            ++pos;
    }
    for (size_t pos = 0; pos < tool->size(); ++pos) {
        const ui::MenuItem& item = tool->items()[pos];
        if (item.kind == ui::MenuItem::Kind::command && item.text == kZstackText) {
            tool->RemoveAt(pos);
            if (pos < tool->size() && tool->items()[pos].kind == ui::MenuItem::Kind::separator)
                tool->RemoveAt(pos);
            break;
        }
    }
}

} // namespace

void CWorkSpace::UpdateProjectMenus(bool useDocumentMenu) {
    RemoveToolMenus();
    ui::MenuModel* bar = host_.MenuBar();
    if (!current_ || !bar)
        return;
    bool documentLayout = useDocumentMenu && host_.ChildWindowActive();
    bar->BeginBatch();
    int toolSeparator = -1;
    for (int type = 0; type <= kTool; ++type)
        toolSeparator = PlaceToolList(TopMenu(bar, type, documentLayout),
                                      current_->toolMenus[type], kToolMenuFirstId[type],
                                      kMenus[type].top);
    ui::Menu* tool = TopMenu(bar, kTool, documentLayout);
    if (IsCurPrjOtherFamily() && tool) {
        // Right below the separator that closes the plug-ins' entries (the top without one).
        size_t p = toolSeparator >= 0 ? static_cast<size_t>(toolSeparator) + 1 : 0;
        if (!HasItemText(*tool, kZdumpText))
            tool->InsertItem(p, kZdumpCommand, kZdumpText);
        if (!HasItemText(*tool, kZstackText)) {
            tool->InsertItem(p + 1, kZstackCommand, kZstackText);
            tool->InsertSeparator(p + 2);
        }
    }
    ui::Menu* help = TopMenu(bar, kHelp, documentLayout);
    PlaceToolList(help, current_->toolMenus[kHelp], kToolMenuFirstId[kHelp], true);
    GetHelpInfoFromReg(current_);
    const auto& entries = current_->helpEntries;
    PlaceList(
        help, entries.size(), kHelpInfoFirstId, true,
        [&](size_t i) { return entries[i].menuText; }, [](size_t, unsigned) {});
    bar->EndBatch();
}

void CWorkSpace::RemoveToolMenus() {
    ui::MenuModel* bar = host_.MenuBar();
    if (!bar)
        return;
    bool documentLayout = host_.ChildWindowActive();
    bar->BeginBatch();
    for (int type = 0; type <= kTool; ++type)
        RemoveBlock(TopMenu(bar, type, documentLayout), kToolMenuFirstId[type],
                    kMenus[type].top);
    RemoveOtherFamilyEntries(TopMenu(bar, kTool, documentLayout));
    ui::Menu* help = TopMenu(bar, kHelp, documentLayout);
    RemoveBlock(help, kHelpInfoFirstId, true);
    RemoveBlock(help, kToolMenuFirstId[kHelp], true);
    bar->EndBatch();
}

static int RunListEntry(CWorkSpace& ws, CPrjEntry* current, int type, int n,
                        const char* source) {
    if (!current || n < 0)
        return 0;
    auto& list = current->toolMenus[type];
    if (static_cast<size_t>(n) >= list.size())
        return 0;
    ToolMenuItem item = list[static_cast<size_t>(n)];
    return ws.RunMenuEntry(&item, source);
}

int CWorkSpace::RunFileMenuCmd(int n) { return RunListEntry(*this, current_, 0, n, nullptr); }
int CWorkSpace::RunBuildMenuCmd(int n) { return RunListEntry(*this, current_, 1, n, nullptr); }
int CWorkSpace::RunProjectMenuCmd(int n) { return RunListEntry(*this, current_, 2, n, nullptr); }
int CWorkSpace::RunHelpMenuCmd(int n) { return RunListEntry(*this, current_, 4, n, nullptr); }
int CWorkSpace::RunToolMenuCmd(int n, const char* source) {
    return RunListEntry(*this, current_, kTool, n, source);
}

std::string CWorkSpace::GetToolMenuText(int n) const {
    if (!current_ || n < 0 || static_cast<size_t>(n) >= current_->toolMenus[kTool].size())
        return {};
    return FieldText(current_->toolMenus[kTool][static_cast<size_t>(n)].entry.text);
}

bool CWorkSpace::IsPelkMenuCmd(int n) const {
    return GetToolMenuText(n) == kPelkText;
}

void CWorkSpace::GetToolCommandString(unsigned id, std::string* toolFile,
                                      ToolMenuItem* item) const {
    if (!current_ || !toolFile || !item)
        return;
    for (int type = 0; type < 5; ++type) {
        unsigned first = kToolMenuFirstId[type];
        if (id < first || id > first + 98)
            continue;
        const auto& list = current_->toolMenus[type];
        if (id - first >= list.size())
            return;
        *item = list[id - first];
        *toolFile = current_->tools.GetToolName(item->tool);
        return;
    }
}

int CWorkSpace::GetToolMenuKindCount() const {
    return current_ ? 4 : 0;
}

int CWorkSpace::GetToolMenuEntryCount(int kind) const {
    if (!current_ || kind < 0 || kind > 4)
        return 0;
    return static_cast<int>(current_->toolMenus[kListOfKind[kind]].size());
}

void CWorkSpace::GetToolMenuEntry(int kind, int i, std::string* toolFile,
                                  ToolMenuItem* item) const {
    if (!current_ || kind < 0 || kind > 4 || i < 0 || !toolFile || !item)
        return;
    const auto& list = current_->toolMenus[kListOfKind[kind]];
    if (static_cast<size_t>(i) >= list.size())
        return;
    *item = list[static_cast<size_t>(i)];
    *toolFile = current_->tools.GetToolName(item->tool);
}

int CWorkSpace::GetCurPrjToolCount() const {
    return current_ ? current_->tools.GetToolCount() : 0;
}

bool CWorkSpace::CurPrjHasV5Tools() const {
    return current_ && current_->tools.HasV5MakeTool();
}

bool CWorkSpace::CurPrjHasV5OsTool() const {
    return current_ && current_->tools.HasV5OsTool(current_->toolMenus[kTool]);
}

int CWorkSpace::RunMenuEntry(const ToolMenuItem* item, const char* source) {
    if (!item || !current_ || !SetupPrjDeviceInfo(current_))
        return 0;
    CPrjData& d = current_->data;
    d.FillToolContext();
    QvToolContext* ctx = &d.MutableToolContext();
    if (source) {
        std::snprintf(ctx->currentSource, sizeof ctx->currentSource, "%s", source);
        ctx->scope = 1;
    }
    int tool = item->tool;
    std::vector<std::string> before;
    CollectToolOptionNames(tool, ctx, before);
    toolDialogRunning_ = true;
    int32_t answer = current_->tools.GatewayCallAt(tool, QV_RUN_OPTION_DIALOG, ctx,
                                                   &item->entry, nullptr);
    toolDialogRunning_ = false;
    if (answer != 1)
        return 0;
    CToolDLL& tools = current_->tools;
    if (tools.IsMakeTool(tool)) {
        SyncCurPrjRelatedFiles(ctx);
        std::string target = d.GetCurrentTarget();
        RefreshCurPrjTargetAfterOptions(ctx);
        if (!EqualNoCase(target, d.GetCurrentTarget()))
            SaveProject(current_, 0x1000); // the target's key
    }
    int result = SaveToolOptions(tool, ctx) ? 1 : 0;
    if (tools.IsBuildTool(tool)) {
        makefileOutOfDate_ = true;
        BindOutputRecord(current_);
        tools.InvalidateOutputs(tool, ctx);
        std::vector<std::string> after;
        CollectToolOptionNames(tool, ctx, after);
        bool appeared = std::any_of(after.begin(), after.end(), [&](const std::string& a) {
            return std::find(before.begin(), before.end(), a) == before.end();
        });
        if (appeared)
            RescanCurPrjSourceIncludes(source ? source : "");
    }
    if (IsOsTool(current_, tool)) {
        UpdateProjectOsFiles(tool, true, nullptr);
        UpdateRegisteredOsNames();
        bool changed = false;
        CollectToolRelatedFiles(current_, tool, changed);
        if (changed)
            AddOsRelatedFiles();
        LoadKeywordFile();
        host_.UpdateCompletionList();
        host_.LoadKeywordLists();
    }
    return result;
}

} // namespace q3v::ide
