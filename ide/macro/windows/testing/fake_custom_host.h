// The application as the customisation sheet's tests see it: what each page reads, and a
// record of what each page's OK handed back.
#pragma once

#include "ide/macro/windows/user_custom_sheet.h"

#include <optional>
#include <utility>

namespace q3v::ide::macro::testing {

// Answers the pages' reads from plain fields that a test fills before opening the sheet, and keeps
// what the pages hand back. Nothing handed back flows into the fields that are read, so a test
// that wants a second opening to see the result must copy it over itself. Tables, layouts, bars
// and popup lists are appended call by call, while keyword colours and flags keep just the latest
// call.
struct FakeCustomHost : CustomSheetHost {
    // Keyboard.
    ShortcutTable keys;
    std::vector<RegisteredMacro> macros;
    // One element per call, so no install (empty vector) differs from installing an empty table
    // (one empty element).
    std::vector<ShortcutTable> installed;
    const ShortcutTable& Keys() override { return keys; }
    std::vector<RegisteredMacro> Macros() override { return macros; }
    void InstallKeys(ShortcutTable table) override { installed.push_back(std::move(table)); }

    // Menu bar.
    MenuLayouts layouts{};
    std::vector<MenuLayouts> installedLayouts;
    MenuLayout MenuLayoutOf(int menu) override { return layouts[static_cast<size_t>(menu)]; }
    void InstallMenuLayouts(const MenuLayouts& l) override { installedLayouts.push_back(l); }

    // Tool bars.
    std::vector<std::vector<uint32_t>> bars = {{}, {}};
    // No value means the bar has no default list, which is different from a default list without
    // buttons.
    std::vector<std::optional<std::vector<uint32_t>>> barDefaults = {std::nullopt, std::nullopt};
    std::vector<std::pair<int, std::vector<uint32_t>>> rebuilt;
    // The index is not checked: with the initial two bars only 0 and 1 are valid.
    std::vector<uint32_t> BarButtons(int bar) override { return bars[static_cast<size_t>(bar)]; }
    std::optional<std::vector<uint32_t>> BarDefaultButtons(int bar) override {
        return barDefaults[static_cast<size_t>(bar)];
    }
    void RebuildToolbar(int bar, const std::vector<uint32_t>& ids) override {
        rebuilt.emplace_back(bar, ids);
    }

    // User menus.
    PopupMenuLists popups{};
    std::vector<uint32_t> builtInRightButton;
    std::vector<PopupMenuLists> installedPopups;
    PopupMenuLists PopupMenus() override { return popups; }
    std::vector<uint32_t> BuiltInRightButtonMenu() override { return builtInRightButton; }
    void InstallPopupMenus(const PopupMenuLists& lists) override {
        installedPopups.push_back(lists);
    }

    // Keywords.
    CRegistry* registry = nullptr;
    bool rtos = false;
    bool cKeywords = true;
    // Overwritten by each call and zero at the start, so all zeros does not prove that the setter
    // was never called.
    std::array<uint32_t, kKeywordKindCount> colors{};
    std::array<int, kKeywordKindCount> flags{};
    int reloads = 0;
    CRegistry* KeywordRegistry() override { return registry; }
    bool RtosAvailable() override { return rtos; }
    bool HasCKeywords() override { return cKeywords; }
    void SetKeywordColors(const std::array<uint32_t, kKeywordKindCount>& c) override { colors = c; }
    void SetKeywordFlags(const std::array<int, kKeywordKindCount>& f) override { flags = f; }
    void ReloadKeywordLists() override { ++reloads; }
};

} // namespace q3v::ide::macro::testing
