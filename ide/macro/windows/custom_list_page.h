// What the menu, tool-bar and user-menu pages share: a menu combo with its command list on
// the left, the edited list on the right, and the buttons Add, Add separator, Remove, Up,
// Down and Reset. The right-hand list mirrors a CustomRowList; each page fills the command
// list, decides what Add and Reset put in, and stores the rows where it keeps them.
#pragma once

#include "ide/macro/custom_lists.h"
#include "ui/qt/property_sheet.h"

class CQlwBitmapListBox;

namespace q3v::ide::macro {

enum CustomListControl : int {
    kIdcShownList = 1057,
    kIdcAddRow = 1078,
    kIdcRemoveRow = 1079,
    kIdcRowUp = 1080,
    kIdcRowDown = 1081,
    kIdcTargetCombo = 1082,
    kIdcAddSeparator = 1083,
    kIdcResetRows = 1205,
};
// Shared with the keyboard page.
inline constexpr int kIdcMenuChoice = 1076;
inline constexpr int kIdcCommandRows = 1077;

// The controls of a page's template: `head` (the page's own, above the menu combo, whose
// label stands at `top`), then the menu combo, the command list, the six buttons and the
// right-hand list under `shown_label`.
std::vector<ui::ControlTemplate> CustomListControls(std::vector<ui::ControlTemplate> head, int top,
                                                    const char* shown_label);

class CCustomListPage : public ui::PropertyPage {
    Q_OBJECT
public:
    const CustomRowList& rows() const { return rows_; }
    std::vector<std::string> CommandTexts() const;
    int menu() const { return menu_; }

protected:
    // `images`: the rows carry button images drawn before their texts.
    CCustomListPage(const ui::DialogTemplate& tmpl, bool images);
    ~CCustomListPage() override;

    bool OnInitDialog() override;

    // The command list of menu `menu` (its first row selected).
    virtual void FillCommands(int menu) = 0;
    virtual void OnAdd() = 0;
    virtual void OnAddSeparator() = 0;
    virtual void OnReset() = 0;
    // After every change of the rows (the tool-bar page stores then).
    virtual void RowsChanged() {}
    // Before the command list shows another menu; false keeps the menu shown.
    virtual bool MenuChanging(int /*menu*/) { return true; }

    void SetCommands(const std::vector<CustomRow>& rows);
    int CommandRow() const;
    // Shows `rows` and selects its first row.
    void ShowRows(CustomRowList rows);
    // Shows rows_ as they are, with their selection.
    void MirrorRows();
    void UpdateButtons();
    // The common end of Add and Add separator: show, store, buttons, the focus at 64.
    void AfterInsert();
    // Add of the menu pages: a command the list shows already is only selected.
    void AddCommandOnce();
    // Remove; `keep_last`: the one row left cannot go.
    void RemoveRow(bool keep_last);
    void FocusItem(int id);

    CustomRowList rows_;
    CQlwBitmapListBox* commands_ = nullptr;
    CQlwBitmapListBox* shown_ = nullptr;
    int menu_ = -1;

private:
    void OnMenuChange();
    void OnShownSelect();
    void OnUp();
    void OnDown();
    bool images_;
};

} // namespace q3v::ide::macro
