// The history page: the recent-file and recent-workspace lists, one shown at a time, with
// moves and deletions, and whether (and how many of) their first entries stay in place
// when a name is added. Everything is edited here and reaches the application only after OK.
#pragma once

#include "ide/document/windows/history_list_box.h"
#include "ui/qt/dialog_fields.h"
#include "ui/qt/property_sheet.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace q3v::ide {

inline constexpr int kSetupRFilePageId = 726;
extern const ui::DialogTemplate kSetupRFilePageTemplate;

enum SetupRFileControl : int {
    kIdcFixHistory = 1001,
    kIdcFileHistory = 1007,
    kIdcWorkspaceHistory = 1008,
    kIdcHistoryDown = 1014,
    kIdcHistoryDelete = 1023,
    kIdcFixCount = 1027,
    kIdcHistoryList = 1418,
    kIdcHistoryUp = 1420,
};

// Entry indices of a history's selection, -1 in the slots after the last.
using HistorySelection = std::array<int, 10>;

class CQuilloSetUpRFile : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetUpRFile();

    // The page's fields: control, member and, for a value the settings keep as it is shown,
    // its name in the store.
    static std::span<const ui::Field<CQuilloSetUpRFile>> Fields();

    // Filled by the caller: the non-empty names of the two lists, in list order.
    std::vector<std::string> fileEntries, workspaceEntries;
    int RecentFileLine = 1; // fixed count - 1, 0..4
    int RecentWorkspaceLine = 1;
    int RecentFile = 0; // fix flags
    int RecentWorkspace = 0;
    HistorySelection fileSelection{0, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    HistorySelection workspaceSelection{0, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int shown = 0; // 0 the file history, 1 the workspace history

    CHistoryListBox& list() { return list_; }

    void FillList();
    void UpdateButtons();
    void OnFileHistory() { OnHistorySwitch(); }
    void OnWorkspaceHistory() { OnHistorySwitch(); }
    void OnUp();
    void OnDown();
    void OnDelete();
    void OnFixHistory();
    void OnFixCountChange();
    void OnListSelChange() { UpdateButtons(); }

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

  private:
    std::vector<std::string>& Entries() { return shown ? workspaceEntries : fileEntries; }
    int& Line() { return shown ? RecentWorkspaceLine : RecentFileLine; }
    int& Fix() { return shown ? RecentWorkspace : RecentFile; }
    HistorySelection& Selection() { return shown ? workspaceSelection : fileSelection; }
    void OnHistorySwitch();
    // The shown history's fix controls and pinned count from its values.
    void ShowFixState();
    // Moves the one selected entry a place on (+1 down, -1 up), wrapping at the ends.
    void Move(int step);
    void SelectOnly(int index);

    CHistoryListBox list_;
};

} // namespace q3v::ide
