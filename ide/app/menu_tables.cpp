#include "ide/app/menu_tables.h"

#include "ide/macro/command_catalog.h"
#include "ide/util/registry_keys.h"

#include <algorithm>
#include <string>

namespace q3v::ide::app {

using macro::kMenuTableCount;
using macro::kMenuTableSize;
using macro::kSeparatorId;

const char* const kMenuTableNames[kMenuTableCount] = {
    "File", "Edit", "Find", "Layer", "Display", "Project", "Build", "Tool", "Window", "Help",
};

namespace {

// The used entries run from the front up to the first free one.
size_t UsedCount(const macro::MenuLayout& t) {
    return static_cast<size_t>(std::find(t.begin(), t.end(), 0u) - t.begin());
}

bool Holds(const macro::MenuLayout& t, size_t used, uint32_t command) {
    return command != kSeparatorId && std::find(t.begin(), t.begin() + used, command) != t.begin() + used;
}

std::string ValueName(int table, int index) {
    return kMenuTableNames[table] + std::to_string(index);
}

} // namespace

void MenuTables::ClearMenuTables() {
    for (macro::MenuLayout& t : tables_)
        t.fill(0);
}

bool MenuTables::Admits(uint32_t command, int table) {
    if (table < 0 || table >= kMenuTableCount)
        return false;
    if (table == 2 && command == kRetiredDefinitionJump)
        return false;
    if (table == kDisplayTable && command == kIdWindowListDlg) {
        // The window list belongs to the Window menu: after the stored tables while they
        // load, at once otherwise.
        if (loading_) {
            pending_moves_.push_back(kWindowTable);
            pending_moves_.push_back(kIdWindowListDlg);
        } else {
            AddMenuEntry(kIdWindowListDlg, kWindowTable);
        }
        return false;
    }
    return true;
}

void MenuTables::AddMenuEntry(uint32_t command, int table) {
    if (!Admits(command, table))
        return;
    macro::MenuLayout& t = tables_[static_cast<size_t>(table)];
    const size_t used = UsedCount(t);
    if (Holds(t, used, command) || used == kMenuTableSize)
        return;
    t[used] = command;
}

void MenuTables::InsertMenuEntry(uint32_t anchor, uint32_t command, int table, bool before) {
    if (!Admits(command, table))
        return;
    macro::MenuLayout& t = tables_[static_cast<size_t>(table)];
    const size_t used = UsedCount(t);
    if (used == kMenuTableSize)
        return;
    if (anchor == 0) {
        t[used] = command;
        return;
    }
    if (Holds(t, used, command))
        return;
    size_t target = used;
    for (size_t i = used; i-- > 0;)
        if (t[i] == anchor) {
            target = before ? i : i + 1;
            break;
        }
    std::copy_backward(t.begin() + static_cast<long>(target), t.begin() + static_cast<long>(used),
                       t.begin() + static_cast<long>(used) + 1);
    t[target] = command;
}

uint32_t MenuTables::GetMenuEntry(int table, int index) const {
    if (table < 0 || table >= kMenuTableCount || index < 0 || index >= kMenuTableSize)
        return 0;
    return tables_[static_cast<size_t>(table)][static_cast<size_t>(index)];
}

void MenuTables::LoadDefaultMenus() {
    for (int m = 0; m < kMenuTableCount; ++m)
        for (uint32_t command : macro::DefaultMenuEntries(m))
            AddMenuEntry(command, m);
}

void MenuTables::LoadCustomMenus(const CRegistry& reg, bool newer_program) {
    const macro::CCommandCatalog catalogue;
    ClearMenuTables();
    loading_ = true;
    for (int m = 0; m < kMenuTableCount; ++m) {
        int loaded = 0;
        for (int k = 0; k < kMenuTableSize; ++k) {
            uint32_t value = reg.GetDword(kCustomMenuSection, ValueName(m, k).c_str(), 0);
            if (value == 0)
                continue;
            if (value == kStoredWorkspaceHistory)
                value = kIdWorkspaceHistoryFirst;
            if (!catalogue.IsKnownCommand(value))
                continue;
            AddMenuEntry(value, m);
            ++loaded;
        }
        if (m == kBuildTable && newer_program && loaded > 0) {
            InsertMenuEntry(kIdRebuild, kIdBatchBuild, m, false);
            InsertMenuEntry(kIdBatchBuild, kIdBatchRebuild, m, false);
            InsertMenuEntry(kIdBuildSettings, kIdBatchBuildSettings, m, false);
        }
    }
    loading_ = false;
    std::vector<uint32_t> moves;
    moves.swap(pending_moves_);
    for (size_t i = 0; i + 1 < moves.size(); i += 2)
        AddMenuEntry(moves[i + 1], static_cast<int>(moves[i]));
    if (tables_[0][0] == 0)
        LoadDefaultMenus();
}

void MenuTables::SaveCustomMenus(CRegistry& reg) const {
    for (int m = 0; m < kMenuTableCount; ++m)
        for (int k = 0; k < kMenuTableSize; ++k) {
            const std::string name = ValueName(m, k);
            const uint32_t value = tables_[static_cast<size_t>(m)][static_cast<size_t>(k)];
            if (value == 0)
                reg.DeleteValue(kCustomMenuSection, name.c_str());
            else
                reg.WriteDword(kCustomMenuSection, name.c_str(),
                               value == kIdWorkspaceHistoryFirst ? kStoredWorkspaceHistory : value);
        }
}

int MenuTables::MenuIndexFromTitle(const std::string& title) {
    return macro::CCommandCatalog().FindMenuIndex(title);
}

} // namespace q3v::ide::app
