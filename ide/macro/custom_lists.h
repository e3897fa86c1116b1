// What the menu, tool-bar and user-menu pages of the customisation sheet edit, without their
// controls: a list of at most 64 rows (text and button image) with its selection, the rows
// of a menu layout, a tool-bar button list and a popup menu's command list, and the ways
// back from rows to ids. The pages mirror these lists in their list boxes.
#pragma once

#include "ide/macro/default_menus.h"
#include "ide/util/command_ids.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CRegistry;

namespace q3v::ide::macro {

inline constexpr int kMaxCustomRows = 64;
inline constexpr char kMenuSeparatorText[] = "--------------------";
inline constexpr char kButtonSeparatorText[] = "--- <仕切り線> ---";
inline constexpr char kMacroSubmenuName[] = "登録ﾏｸﾛの実行(M)";
inline constexpr char kToolSubmenuName[] = "外部ﾂｰﾙの起動(T)";
// The two commands that are boxes on a bar, not buttons.
// A popup menu's separator.
inline constexpr uint32_t kPopupSeparator = 1;
inline constexpr int kPopupMenuCount = 11; // the right-button menu, then user menus 1 to 10
inline constexpr char kPopupMenuSection[] = "RMenu";

struct CustomRow {
    std::string text;
    unsigned image = 0;
    friend bool operator==(const CustomRow&, const CustomRow&) = default;
};

// The rows of a page's right-hand list and its selected row (-1: none).
class CustomRowList {
public:
    CustomRowList() = default;
    explicit CustomRowList(std::vector<CustomRow> rows);

    const std::vector<CustomRow>& rows() const { return rows_; }
    int size() const { return static_cast<int>(rows_.size()); }
    int selected() const { return selected_; }
    void Select(int row);
    std::vector<std::string> Texts() const;

    // Add and Add separator are offered below 64 rows; Remove, Up and Down from 2 rows on.
    bool CanGrow() const { return size() < kMaxCustomRows; }
    bool CanReorder() const { return size() >= 2; }
    // The first row with this text, -1 when none.
    int Find(const std::string& text) const;
    // Inserts before the selected row (at the end when none is) and selects it; false at 64.
    bool Insert(CustomRow row);
    // Deletes the selected row and selects the one that took its place (or the new last).
    bool Remove();
    // Moves the selected row one place; the first goes to the end, the last to the top.
    bool MoveUp();
    bool MoveDown();

private:
    std::vector<CustomRow> rows_;
    int selected_ = -1;
};

// ---- the menu-bar page ----
// The command list of menu `menu`: its catalogue names; the Tool menu also offers the
// external-tools submenu as its third row and the registered-macros submenu last.
std::vector<std::string> LayoutCommandRows(int menu);
// The rows of a layout; an entry whose command has no name any more is cleared in `layout`.
CustomRowList LayoutRows(MenuLayout& layout);
// The rows back into the layout from slot 0; the slots after them become 0.
void StoreLayoutRows(const CustomRowList& rows, MenuLayout& layout);

// ---- the tool-bar page ----
// The command-list row of the n-th command with a picture of `menu`, none past the end.
bool PictureCommandRow(int menu, int n, CustomRow& row);
// The rows of a button list: 0 a separator, an id the catalogue does not know left out.
CustomRowList ButtonRows(std::span<const uint32_t> ids);
// The ids of the rows: a separator (or a text naming no command) gives 0.
std::vector<uint32_t> ButtonIds(const CustomRowList& rows);
// A bar of nothing but separators and the two boxes (none at all included).
bool HasNoCommandButton(std::span<const uint32_t> ids);

// ---- the user-menu page ----
using PopupMenuLists = std::array<std::vector<uint32_t>, kPopupMenuCount>;
// The command list of menu `menu`: its catalogue names without the recent-file list.
std::vector<std::string> PopupCommandRows(int menu);
CustomRowList PopupRows(std::span<const uint32_t> ids);
// A row naming no command is dropped.
std::vector<uint32_t> PopupIds(const CustomRowList& rows);
// "RmenuCnt", "RmenuList0".."RmenuList63", then per user menu k "UmenuCnt<k>" and
// "UmenuList<k><i>"; 0 beyond each menu's end.
void SavePopupMenus(CRegistry& registry, const PopupMenuLists& lists);

} // namespace q3v::ide::macro
