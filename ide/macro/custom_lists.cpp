/*
 * Turns stored command ids into rows of text that a user can edit, and turns the edited rows back
 * into ids. CustomRowList holds the rows and one selection, which insertions, removals and moves
 * keep up to date. The way back goes by text: fixed texts such as separators are compared first,
 * then the catalogue is searched by name. Menu layouts, tool-bar buttons and pop-up menus each
 * have such a pair of functions, and the pop-up lists are also written to the registry.
 */
#include "ide/macro/custom_lists.h"

#include "ide/macro/command_table.h"

#include "ide/util/registry_keys.h"

#include <algorithm>

namespace q3v::ide::macro {

CustomRowList::CustomRowList(std::vector<CustomRow> rows) : rows_(std::move(rows)) {
    selected_ = rows_.empty() ? -1 : 0;
}

void CustomRowList::Select(int row) {
    selected_ = row >= 0 && row < size() ? row : -1;
}

std::vector<std::string> CustomRowList::Texts() const {
    std::vector<std::string> out;
    out.reserve(rows_.size());
    for (const CustomRow& r : rows_)
        out.push_back(r.text);
    return out;
}

int CustomRowList::Find(const std::string& text) const {
    const auto it = std::find_if(rows_.begin(), rows_.end(),
                                 [&](const CustomRow& r) { return r.text == text; });
    return it == rows_.end() ? -1 : static_cast<int>(it - rows_.begin());
}

bool CustomRowList::Insert(CustomRow row) {
    if (!CanGrow()) return false;
    // The new row goes above the selected one, or at the end without a selection, and becomes the
    // selection itself.
    const int at = selected_ >= 0 ? selected_ : size();
    rows_.insert(rows_.begin() + at, std::move(row));
    selected_ = at;
    return true;
}

bool CustomRowList::Remove() {
    if (selected_ < 0) return false;
    rows_.erase(rows_.begin() + selected_);
    // The selection falls on the row that followed, or on the new last row: removing row 2 of
    // three gives min(2, 1) = 1, and removing the only row gives min(0, -1) = -1, no selection.
    selected_ = std::min(selected_, size() - 1);
    return true;
}

bool CustomRowList::MoveUp() {
    if (selected_ < 0 || size() < 2) return false;
    if (selected_ == 0) {
        // The top row wraps to the bottom and the others move up: A B C becomes B C A, with A
        // still selected at 2.
        std::rotate(rows_.begin(), rows_.begin() + 1, rows_.end());
        selected_ = size() - 1;
    } else {
        std::swap(rows_[static_cast<size_t>(selected_)], rows_[static_cast<size_t>(selected_ - 1)]);
        --selected_;
    }
    return true;
}

bool CustomRowList::MoveDown() {
    if (selected_ < 0 || size() < 2) return false;
    if (selected_ == size() - 1) {
        // The reverse iterators turn the list the other way: A B C with C selected becomes C A B.
        std::rotate(rows_.rbegin(), rows_.rbegin() + 1, rows_.rend());
        selected_ = 0;
    } else {
        std::swap(rows_[static_cast<size_t>(selected_)], rows_[static_cast<size_t>(selected_ + 1)]);
        ++selected_;
    }
    return true;
}

namespace {

constexpr int kToolMenu = 7;

// The recent-file list's row: the catalogue's text of its place.
std::string RecentFilesText() { return std::string(FindCommandRow(kIdFirstRecentFile)->text); }

// The catalogue names of one menu, in catalogue order, with or without the recent files.
std::vector<std::string> CatalogueNames(int menu, bool with_recent_files) {
    CCommandCatalog catalogue;
    std::vector<std::string> rows;
    for (int i = 0; i < catalogue.GetCommandCountOfMenu(menu); ++i) {
        std::string name = catalogue.GetCommandText(menu, i, false).value_or("");
        if (!with_recent_files && catalogue.GetCommandId(menu, i) == kIdFirstRecentFile) continue;
        rows.push_back(std::move(name));
    }
    return rows;
}

std::string CommandName(uint32_t command) {
    const CCommandCatalog catalogue; // the names come from its string table
    COMMANDENTRY entry;
    CCommandCatalog::GetCommandName(command, entry, false);
    return entry.Name;
}

} // namespace

std::vector<std::string> LayoutCommandRows(int menu) {
    std::vector<std::string> rows = CatalogueNames(menu, true);
    if (menu == kToolMenu) {
        rows.emplace_back(kMacroSubmenuName);
        // Added after the macro submenu but placed third; the min keeps the position inside a
        // shorter list. With the 13 tool commands the result has 15 rows.
        rows.insert(rows.begin() + std::min<ptrdiff_t>(2, static_cast<ptrdiff_t>(rows.size())),
                    kToolSubmenuName);
    }
    return rows;
}

// Works on the caller's layout: besides building the rows, it zeroes each slot whose id has no
// name. Slots holding 0 give no row, so the rows can be fewer than the slots.
CustomRowList LayoutRows(MenuLayout& layout) {
    std::vector<CustomRow> rows;
    for (uint32_t& slot : layout) {
        switch (slot) {
        case 0:
            continue;
        case kSeparatorId:
            rows.push_back({kMenuSeparatorText});
            continue;
        case kMacroSubmenuId:
            rows.push_back({kMacroSubmenuName});
            continue;
        case kToolSubmenuId:
            rows.push_back({kToolSubmenuName});
            continue;
        case kIdFirstRecentFile:
            rows.push_back({RecentFilesText()});
            continue;
        default:
            break;
        }
        std::string name = CommandName(slot);
        if (name.empty())
            slot = 0;
        else
            rows.push_back({std::move(name)});
    }
    return CustomRowList(std::move(rows));
}

void StoreLayoutRows(const CustomRowList& rows, MenuLayout& layout) {
    CCommandCatalog catalogue;
    layout.fill(0);
    size_t slot = 0;
    for (const CustomRow& r : rows.rows()) {
        // Rows beyond the layout's size are dropped.
        if (slot >= layout.size()) break;
        uint32_t id = 0;
        if (r.text == kMenuSeparatorText)
            id = kSeparatorId;
        else if (r.text == RecentFilesText())
            id = kIdFirstRecentFile;
        else if (r.text == kMacroSubmenuName)
            id = kMacroSubmenuId;
        else if (r.text == kToolSubmenuName)
            id = kToolSubmenuId;
        else
            id = catalogue.FindCommandByName(r.text);
        // A text that names nothing still takes its slot, with 0, and LayoutRows passes over it
        // later.
        layout[slot++] = id;
    }
}

bool PictureCommandRow(int menu, int n, CustomRow& row) {
    CCommandCatalog catalogue;
    uint32_t bitmap = 0;
    // Writes row.text directly, yet only on success, so a false result leaves the row unchanged.
    if (!catalogue.GetNthPictureCommand(menu, n, row.text, bitmap)) return false;
    row.image = bitmap;
    return true;
}

CustomRowList ButtonRows(std::span<const uint32_t> ids) {
    CCommandCatalog catalogue;
    std::vector<CustomRow> rows;
    for (uint32_t id : ids) {
        // In a button list 0 is a separator; an id the catalogue lacks gives no row, so {57600, 0,
        // 30538} gives two rows.
        if (id == 0) {
            rows.push_back({kButtonSeparatorText, 0});
            continue;
        }
        CustomRow row;
        uint32_t bitmap = 0;
        if (catalogue.FindCommand(id, row.text, bitmap)) {
            row.image = bitmap;
            rows.push_back(std::move(row));
        }
    }
    return CustomRowList(std::move(rows));
}

std::vector<uint32_t> ButtonIds(const CustomRowList& rows) {
    CCommandCatalog catalogue;
    std::vector<uint32_t> ids;
    for (const CustomRow& r : rows.rows())
        ids.push_back(r.text == kButtonSeparatorText ? 0 : catalogue.FindCommandByName(r.text));
    return ids;
}

bool HasNoCommandButton(std::span<const uint32_t> ids) {
    // An empty list also gives true, as all_of does for an empty range.
    return std::all_of(ids.begin(), ids.end(), [](uint32_t id) {
        return id == 0 || id == kIdSearchCombo || id == kIdBuildModeCombo;
    });
}

std::vector<std::string> PopupCommandRows(int menu) {
    return CatalogueNames(menu, false);
}

CustomRowList PopupRows(std::span<const uint32_t> ids) {
    std::vector<CustomRow> rows;
    for (uint32_t id : ids)
        rows.push_back({id == kPopupSeparator ? std::string(kMenuSeparatorText) : CommandName(id)});
    return CustomRowList(std::move(rows));
}

std::vector<uint32_t> PopupIds(const CustomRowList& rows) {
    CCommandCatalog catalogue;
    std::vector<uint32_t> ids;
    for (const CustomRow& r : rows.rows()) {
        if (r.text == kMenuSeparatorText) {
            ids.push_back(kPopupSeparator);
        } else if (const uint32_t id = catalogue.FindCommandByName(r.text)) {
            // FindCommandByName gives 0 for an unknown name, and such a row is left out of the
            // ids.
            ids.push_back(id);
        }
    }
    return ids;
}

namespace {

void WriteList(CRegistry& registry, const std::string& count_name, const std::string& prefix,
               const std::vector<uint32_t>& list) {
    const size_t used = std::min<size_t>(list.size(), kMaxCustomRows);
    registry.WriteDword(kPopupMenuSection, count_name.c_str(), static_cast<uint32_t>(used));
    // All slots are written, whatever the list's length, so values of a longer list saved earlier
    // do not remain. Three ids give count 3, entries 0 to 2 and zeros after them.
    for (size_t i = 0; i < kMaxCustomRows; ++i)
        registry.WriteDword(kPopupMenuSection, (prefix + std::to_string(i)).c_str(),
                            i < used ? list[i] : 0);
}

} // namespace

void SavePopupMenus(CRegistry& registry, const PopupMenuLists& lists) {
    WriteList(registry, "RmenuCnt", "RmenuList", lists[0]);
    for (int k = 1; k < kPopupMenuCount; ++k) {
        // The menu number comes before the entry number: entry 0 of menu 1 goes to "UmenuList10".
        const std::string n = std::to_string(k);
        WriteList(registry, "UmenuCnt" + n, "UmenuList" + n, lists[static_cast<size_t>(k)]);
    }
}

} // namespace q3v::ide::macro
