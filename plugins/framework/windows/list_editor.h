// The list editor of a comma-separated option (include folders or symbol definitions): the
// list one entry a line, Add (the folder chooser or the small input dialog), Delete, Up,
// Down and Add subfolders, and the checks of the confirmed list. The templates and the
// button rules are the plug-in's.
#pragma once

#include "plugins/framework/list_checks.h"
#include "plugins/framework/plugin_text.h"
#include "ui/qt/dialog.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace q3v::plugin {

enum ListEditorControl : int {
    kIdListEntries = 1029,
    kIdListAdd = 4,
    kIdListDelete = 7,
    kIdListUp = 5,
    kIdListDown = 6,
    kIdListSubfolders = 3,
    kIdAddOptionText = 1030,
};

// The control ids of a plug-in's list editor template.
struct ListEditorIds {
    int entries = kIdListEntries;
    int add = kIdListAdd;
    int remove = kIdListDelete;
    int up = kIdListUp;
    int down = kIdListDown;
    int subfolders = kIdListSubfolders;
};

struct ListEditorRules {
    bool folders = true;        // include folders (else symbol definitions)
    int limit = 64;             // Add is disabled at this many entries
    int folder_title_id = 703;  // the folder chooser's title
    int add_text_length = 259;  // the input dialog's limit
    ListLimits limits{};
    ListMessages messages{};
    ListEditorIds ids{};
    // Where set: Add takes its entry from here (empty: nothing added) instead of the folder
    // chooser or the input dialog, and OK checks the joined list with `check`.
    std::function<std::string(QWidget* owner)> add_entry{};
    std::function<std::optional<ListRefusal>(const std::string& list)> check{};
    // Where set: the buttons' state for the entry count and the selected row (-1: none).
    std::function<ListButtons(int count, int selection)> buttons{};
};

// The small input dialog of a symbol definition.
class CAddOptionDlg : public ui::Dialog {
    Q_OBJECT

public:
    CAddOptionDlg(const ui::DialogTemplate& tmpl, int max_length, const char* module,
                  QWidget* parent = nullptr);
    const std::string& text() const { return text_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    int max_length_;
    std::string text_;
};

class COptionListDlg : public ui::Dialog {
    Q_OBJECT

public:
    // `list`: the comma-separated text; on OK it holds the edited list.
    COptionListDlg(const ui::DialogTemplate& tmpl, const ui::DialogTemplate& add_tmpl,
                   const ListEditorRules& rules, const PluginText& text,
                   std::string project_dir, std::string list, QWidget* parent = nullptr);

    const std::string& list() const { return list_; }
    std::vector<std::string> Entries() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    int Selection() const;
    void Select(int index);
    void Insert(int index, const std::string& entry);
    void UpdateButtons();
    void AddEntry();
    void DeleteEntry();
    void Move(int delta);
    void AddSubfolders();

    const ui::DialogTemplate& add_tmpl_;
    ListEditorRules rules_;
    const PluginText& text_;
    std::string project_dir_;
    std::string list_;
};

} // namespace q3v::plugin
