#include "ide/app/menu_rebuild.h"

#include "ide/build/ex_tools.h"
#include "ide/macro/command_catalog.h"

#include <algorithm>

namespace q3v::ide::app {

using ui::Menu;
using ui::MenuItem;

namespace {

constexpr int kMaxMacroItems = 32;
constexpr int kMaxToolItems = 10;

bool IsSeparator(const MenuItem& item) {
    return item.kind == MenuItem::Kind::separator;
}

// Fills the submenu behind the item at `pos` and greys it when it got nothing.
void FillSubmenuAt(Menu& menu, size_t pos, bool macros, const SubmenuSources& sources) {
    Menu& popup = *menu.items()[pos].popup;
    const bool any = macros ? AppendMacroMenuItems(popup, sources.macros) : FillExToolMenu(popup, sources.tools);
    menu.SetGreyedAt(pos, !any);
}

void RefreshSubmenus(Menu& menu, const SubmenuSources& sources) {
    for (size_t i = 0; i < menu.size(); ++i) {
        const MenuItem& item = menu.items()[i];
        if (item.kind != MenuItem::Kind::popup)
            continue;
        if (item.text == kMacroSubmenuText)
            FillSubmenuAt(menu, i, true, sources);
        else if (item.text == kToolSubmenuText)
            FillSubmenuAt(menu, i, false, sources);
        else
            RefreshSubmenus(*item.popup, sources);
    }
}

// Empties a top menu; the Window menu keeps its last separator and what is below it.
void EmptyPopup(Menu& popup, bool window_menu) {
    if (!window_menu) {
        popup.Clear();
        return;
    }
    size_t keep_from = 0;
    for (size_t i = popup.size(); i-- > 1;)
        if (IsSeparator(popup.items()[i])) {
            keep_from = i;
            break;
        }
    while (keep_from-- > 0)
        popup.RemoveAt(0);
}

void FillFromTable(Menu& popup, const macro::MenuLayout& table, bool window_menu, const SubmenuSources& sources) {
    bool mark = false;
    size_t insert_at = 0;
    const auto place = [&](auto add_at, auto append) {
        if (window_menu)
            add_at(insert_at++);
        else
            append();
    };
    for (uint32_t entry : table) {
        if (entry == 0 || entry == kRetiredDefinitionJump)
            continue;
        if (entry == macro::kSeparatorId) {
            if (mark)
                continue;
            place([&](size_t at) { popup.InsertSeparator(at); }, [&] { popup.AddSeparator(); });
            mark = true;
        } else if (entry == macro::kMacroSubmenuId || entry == macro::kToolSubmenuId) {
            mark = false;
            const bool macros = entry == macro::kMacroSubmenuId;
            popup.AddPopup(macros ? kMacroSubmenuText : kToolSubmenuText);
            FillSubmenuAt(popup, popup.size() - 1, macros, sources);
        } else {
            if (popup.FindItem(entry))
                continue;
            mark = false;
            macro::COMMANDENTRY named;
            macro::CCommandCatalog::GetCommandName(entry, named, true);
            place([&](size_t at) { popup.InsertItem(at, entry, named.Name); },
                  [&] { popup.AddItem(entry, named.Name); });
        }
    }
    if (mark && !window_menu)
        while (popup.size() > 1 && IsSeparator(popup.items().back()))
            popup.RemoveAt(popup.size() - 1);
    for (size_t n = popup.size(); n > 1 && IsSeparator(popup.items().front()); --n)
        popup.RemoveAt(0);
}

// Appends "\t<key>" to the text of every command `id` in `popup` and below.
void AppendKeyText(Menu& popup, unsigned id, const std::string& key) {
    for (size_t i = 0; i < popup.size(); ++i) {
        const MenuItem& item = popup.items()[i];
        if (item.kind == MenuItem::Kind::popup)
            AppendKeyText(*item.popup, id, key);
        else if (item.kind == MenuItem::Kind::command && item.id == id)
            popup.SetTextAt(i, item.text + "\t" + key);
    }
}

} // namespace

uint32_t ExternalToolCommand(int index) {
    if (index < 0 || index >= kMaxToolItems)
        return 0;
    return index == 0 ? 32994u : 32995u + static_cast<uint32_t>(index);
}

std::string GetMacroAccelerator(int position) {
    if (position >= 0 && position <= 8)
        return std::string(1, static_cast<char>('1' + position));
    if (position >= 9 && position < kMaxMacroItems)
        return std::string(1, static_cast<char>('a' + position - 9));
    return {};
}

bool AppendMacroMenuItems(Menu& popup, std::span<const macro::RegisteredMacro> macros) {
    popup.Clear();
    bool any = false;
    for (size_t n = 0; n < macros.size() && n < kMaxMacroItems; ++n) {
        if (macros[n].command == 0)
            continue;
        popup.AddItem(macros[n].command, "(&" + GetMacroAccelerator(static_cast<int>(n)) + ") " + macros[n].title);
        any = true;
    }
    return any;
}

bool FillExToolMenu(Menu& popup, std::span<const ExternalToolItem> tools) {
    popup.Clear();
    bool any = false;
    for (size_t i = 0; i < tools.size() && i < kMaxToolItems; ++i) {
        popup.AddItem(tools[i].command,
                      "&" + std::to_string(i) + " " + DoubleAmpersands(tools[i].menu_text));
        any = true;
    }
    return any;
}

void RefreshMacroAndToolMenus(ui::MenuModel& bar, const SubmenuSources& sources) {
    bar.BeginBatch();
    RefreshSubmenus(bar.root(), sources);
    bar.EndBatch();
}

void RebuildMenuBar(ui::MenuModel& bar, const MenuTables& tables, const SubmenuSources& sources) {
    bar.BeginBatch();
    for (const MenuItem& top : bar.root().items()) {
        if (top.kind != MenuItem::Kind::popup)
            continue;
        const int index = MenuTables::MenuIndexFromTitle(top.text);
        if (index < 0)
            continue;
        const bool window_menu = top.text == kWindowMenuTitle;
        EmptyPopup(*top.popup, window_menu);
        FillFromTable(*top.popup, tables.Table(index), window_menu, sources);
    }
    bar.EndBatch();
}

void StripMenuShortcutTexts(Menu& popup) {
    for (size_t i = 0; i < popup.size(); ++i) {
        const MenuItem& item = popup.items()[i];
        if (item.kind == MenuItem::Kind::popup)
            StripMenuShortcutTexts(*item.popup);
        else if (item.kind == MenuItem::Kind::command)
            if (size_t tab = item.text.find('\t'); tab != std::string::npos)
                popup.SetTextAt(i, item.text.substr(0, tab));
    }
}

void ApplyMenuShortcutTexts(ui::MenuModel& bar, const macro::ShortcutTable& table) {
    bar.BeginBatch();
    std::vector<Menu*> tops;
    for (const MenuItem& top : bar.root().items())
        if (top.kind == MenuItem::Kind::popup)
            tops.push_back(top.popup.get());
    for (Menu* popup : tops) {
        StripMenuShortcutTexts(*popup);
        for (const macro::SHORTCUTREC& entry : table)
            AppendKeyText(*popup, entry.command, macro::GetShortcutText(entry));
    }
    if (!tops.empty()) {
        static const std::pair<unsigned, const char*> kHelpKeys[] = {
            {31000, "Shift+F1"}, {31001, "Ctrl+F1"}, {31002, "Ctrl+Shift+F1"}, {33014, "F1"}};
        for (const auto& [id, key] : kHelpKeys)
            AppendKeyText(*tops.back(), id, key);
    }
    if (tops.size() > 1) {
        Menu& edit = *tops[1];
        for (size_t i = 0; i < edit.size(); ++i) {
            const MenuItem& item = edit.items()[i];
            if (item.kind == MenuItem::Kind::command && item.id == 30106) {
                const bool has_tab = item.text.find('\t') != std::string::npos;
                edit.SetTextAt(i, item.text + (has_tab ? ", Del" : "\tDel"));
                break;
            }
        }
    }
    bar.EndBatch();
}

void MakeTableMenuBar(ui::MenuModel& bar) {
    const macro::CCommandCatalog catalogue;
    bar.BeginBatch();
    bar.root().Clear();
    for (int m = 0; m < catalogue.GetMenuCount(); ++m) {
        const std::string& title = catalogue.GetMenuName(m);
        Menu& popup = bar.root().AddPopup(title);
        if (title == kWindowMenuTitle)
            popup.AddSeparator().AddWindowList();
    }
    bar.EndBatch();
}

} // namespace q3v::ide::app
