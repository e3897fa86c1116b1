// CQlwTreeCtrl: the tree of the function list and of the project window. Before a refill it
// records which items are expanded and selected, keyed by their texts, and afterwards
// expands and selects the items with the same texts again. It also sorts whole subtrees,
// collapses everything below an item, opens help on F1 and resets the caret panes of the
// status bar when it gets the focus.
#pragma once

#include "ui/qt/tree_ctrl.h"

#include <memory>
#include <string>
#include <vector>

class CQlwTreeCtrl : public q3v::ui::TreeCtrl {
    Q_OBJECT

public:
    explicit CQlwTreeCtrl(QWidget* parent = nullptr);
    ~CQlwTreeCtrl() override;

    // With `saving` the state of `tree` is recorded here (replacing any recorded before);
    // without it the recorded state is put back onto `tree` and dropped.
    void PreserveState(q3v::ui::TreeCtrl& tree, bool saving);
    bool HasSavedState() const { return root_ != nullptr; }

    // Sorts the children of `item` and of every item below it, the deepest level first.
    void SortChildrenEx(q3v::ui::TreeItem item);
    // Collapses every item below the expanded `item`; `item` stays expanded.
    static void CollapseExpanded(q3v::ui::TreeCtrl& tree, q3v::ui::TreeItem item);

    // F1 with these keys held: Ctrl+Shift, Ctrl and Shift post the external help commands
    // 31002, 31000 and 31001 to the command router; no key shows the project window's help.
    bool OnHelpInfo(Qt::KeyboardModifiers keys) { return HelpByKeys(this, keys); }
    // Empties the encoding and line-end panes and shows "Y: ", "X: " and "L: ".
    void OnSetFocus() { ResetCaretPanes(); }
    // The same for other controls of the project window (the memo list): the external
    // help command is posted on `context`.
    static bool HelpByKeys(QObject* context, Qt::KeyboardModifiers keys);
    static void ResetCaretPanes();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    struct Record {
        Record* parent = nullptr;
        Record* next = nullptr;
        Record* first_child = nullptr;
        std::string text;
        bool expanded = false;
        bool selected = false;
        size_t order = 0; // depth-first position among the records
    };
    Record* NewRecord(Record* parent);
    void Save(q3v::ui::TreeCtrl& tree);
    void Restore(q3v::ui::TreeCtrl& tree);
    void FreeRecords();

    Record* root_ = nullptr;
    std::vector<std::unique_ptr<Record>> records_;
};
