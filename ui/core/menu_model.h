// Menus as data: a menu bar or a popup is a tree of items (commands by id, popups by name,
// separators and the slot where an MDI frame lists its child windows). An item's text may
// carry its key after a tab ("&Open...\tCtrl+O"): the window layer shows it in the shortcut
// column and binds no key (keys go through the accelerator tables).
//
// The Qt layer builds QMenuBar/QMenu from a model and rebuilds them whenever the model
// changes (observers); Dump() gives the text of a menu for golden tests.
#pragma once

#include "ui/core/command.h"
#include "ui/core/export.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ui {

class MenuModel;

// The ids of the window list's items: the n-th child window (from 0) is kFirstMdiChild + n.
inline constexpr unsigned kFirstMdiChild = 0xFF00;
inline constexpr int kMaxWindowListItems = 9;

class Menu;

struct MenuItem {
    enum class Kind { command, popup, separator, window_list };
    Kind kind = Kind::command;
    unsigned id = 0;      // command
    std::string text;     // command and popup; "label\tkey"
    std::unique_ptr<Menu> popup; // popup
    bool greyed = false;         // popup: shown disabled (its commands keep their own state)
};

// The text before the tab, and the key text after it ("" without one).
Q3V_UICORE_API std::string_view MenuLabel(std::string_view text);
Q3V_UICORE_API std::string_view MenuKeyText(std::string_view text);
// The label without '&' mnemonics ("&&" stays one '&'): the name a popup is found by.
Q3V_UICORE_API std::string MenuName(std::string_view text);

class Q3V_UICORE_API Menu {
public:
    explicit Menu(MenuModel* model) : model_(model) {}
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Appending; each returns this menu, except AddPopup, which returns the new popup.
    Menu& AddItem(unsigned id, std::string text);
    Menu& AddSeparator();
    Menu& AddWindowList();
    Menu& AddPopup(std::string text);
    // Inserting before position `pos` (clamped to the end).
    Menu& InsertItem(size_t pos, unsigned id, std::string text);
    Menu& InsertSeparator(size_t pos);
    Menu& InsertPopup(size_t pos, std::string text);

    // Removes the item at `pos`, or the first command `id` in this menu or below; false when
    // there is none.
    bool RemoveAt(size_t pos);
    bool RemoveItem(unsigned id);
    // Changes the text of command `id` in this menu or below; false when there is none.
    bool SetItemText(unsigned id, std::string text);
    // The text of the item at `pos` (command or popup); a popup's greyed state.
    bool SetTextAt(size_t pos, std::string text);
    bool SetGreyedAt(size_t pos, bool greyed);
    void Clear();

    const std::vector<MenuItem>& items() const { return items_; }
    size_t size() const { return items_.size(); }
    // The direct popup named `name` (MenuName of its text), or nullptr.
    Menu* FindPopup(std::string_view name) const;
    // The popup found by names, one level each ({"File", "Recent"}), or nullptr.
    Menu* FindPopupPath(const std::vector<std::string_view>& names) const;
    // The first command `id` in this menu or below, or nullptr.
    const MenuItem* FindItem(unsigned id) const;
    // The position of command `id` or of the popup named `name` in this menu; -1 if absent.
    int IndexOf(unsigned id) const;
    int IndexOfPopup(std::string_view name) const;

    MenuModel* model() const { return model_; }

private:
    void Changed();
    MenuModel* model_;
    std::vector<MenuItem> items_;
};

// One child window in the window list.
struct WindowListEntry {
    std::string title;
    bool active = false;
};

class Q3V_UICORE_API MenuModel {
public:
    // `id` is the menu's resource id (0 for menus made in code).
    explicit MenuModel(unsigned id = 0);
    MenuModel(const MenuModel&) = delete;
    MenuModel& operator=(const MenuModel&) = delete;

    unsigned id() const { return id_; }
    Menu& root() { return root_; }
    const Menu& root() const { return root_; }

    // The child windows the window list shows; the frame sets them as windows come, go and
    // activate. Items beyond kMaxWindowListItems are not listed.
    void SetWindowList(std::vector<WindowListEntry> windows);
    const std::vector<WindowListEntry>& window_list() const { return windows_; }
    // The items the window-list slot stands for: "&1 title" ... with ids kFirstMdiChild + n,
    // the active one checked. The frame handles these ids like any command.
    struct ExpandedItem {
        unsigned id;
        std::string text;
        bool checked;
    };
    std::vector<ExpandedItem> WindowListItems() const;

    // Observers are told after every change; the answer of AddObserver removes it again.
    int AddObserver(std::function<void()> changed);
    void RemoveObserver(int token);
    // Changes since construction; a rebuild compares it.
    unsigned revision() const { return revision_; }
    // Several changes as one: observers are told once, when the outermost batch ends.
    void BeginBatch() { ++batch_; }
    void EndBatch();

    // The menu as text, one line per item, indented by two spaces per level:
    //   menu 128
    //     popup "&File"
    //       item 57600 "&New" key "Ctrl+N" [disabled] [checked|radio|indeterminate]
    //                                      [text "label" [key "key"]]
    //       separator
    //       popup "&Macros" greyed
    //       window-list
    //         item 65280 "&1 a.c" checked
    // `state` gives the state of each command (an update pass); without it no state is shown.
    std::string Dump(const std::function<CmdUIState(unsigned id)>& state = {}) const;

private:
    friend class Menu;
    void Changed();

    unsigned id_;
    Menu root_;
    std::vector<WindowListEntry> windows_;
    std::vector<std::pair<int, std::function<void()>>> observers_;
    int next_token_ = 1;
    unsigned revision_ = 0;
    int batch_ = 0;
    bool pending_ = false;
};

} // namespace q3v::ui
