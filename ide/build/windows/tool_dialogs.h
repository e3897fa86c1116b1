// The dialogs of the Tools menu that start outside programs: the registration of external
// tools with its list and details, the entry dialog of one tool, and the choice of what the
// other family's dump tool dumps. Each works on what its caller hands in; the caller acts
// on OK.
#pragma once

#include "ide/build/ex_tools.h"
#include "ide/util/windows/icon_list_ctrl.h"
#include "ide/util/windows/qlw_dialog.h"

#include <string>
#include <vector>

namespace q3v::ide::build {

inline constexpr int kExToolDlgId = 688;
inline constexpr int kExToolEntryDlgId = 689;
inline constexpr int kDumpToolDlgId = 717;

// The registration dialog.
inline constexpr int kIdcExToolList = 1385;
inline constexpr int kIdcExToolAdd = 1012;
inline constexpr int kIdcExToolEdit = 1014;
inline constexpr int kIdcExToolRemove = 1013;
inline constexpr int kIdcExToolRemoveAll = 1017;
inline constexpr int kIdcExToolUp = 1015;
inline constexpr int kIdcExToolDown = 1016;
// The six detail fields: command, parameters, work folder, tooltip, status and menu texts.
inline constexpr int kIdcExToolDetail = 1020;
// The entry dialog.
inline constexpr int kIdcExToolCommand = 1030;
inline constexpr int kIdcExToolBrowse = 1031;
inline constexpr int kIdcExToolParameters = 1032;
inline constexpr int kIdcExToolWorkFolder = 1033;
inline constexpr int kIdcExToolMenuText = 1034;
inline constexpr int kIdcExToolToolTip = 1035;
inline constexpr int kIdcExToolStatus = 1036;
// The dump dialog.
inline constexpr int kIdcDumpLoadModule = 1007;
inline constexpr int kIdcDumpObject = 1008;
inline constexpr int kIdcDumpLoadModulePath = 1406;
inline constexpr int kIdcDumpObjectPath = 1004;

inline constexpr unsigned kExToolHelp = 5440;
inline constexpr unsigned kExToolEntryHelp = 5450;
inline constexpr unsigned kDumpToolHelp = 5660;

extern const ui::DialogTemplate kExToolTemplate;
extern const ui::DialogTemplate kExToolEntryTemplate;
extern const ui::DialogTemplate kDumpToolTemplate;

class CExToolDlg;

// The registration list: each state change of a row shows it in the dialog's details.
class CExToolListCtrl : public CIconListCtrl {
    Q_OBJECT
  public:
    explicit CExToolListCtrl(CExToolDlg& dialog) : dialog_(dialog) {}

  protected:
    void OnItemChanged(const ui::ListNotify& n) override;

  private:
    CExToolDlg& dialog_;
};

// Works on a copy of the tools; OK puts the copy, in its order, into `tools`.
class CExToolDlg : public CQlwDialog {
    Q_OBJECT
  public:
    explicit CExToolDlg(std::vector<ExToolEntry>& tools, QWidget* parent = nullptr);

    CExToolListCtrl* List() const { return list_; }
    const ExToolDlgModel& Model() const { return model_; }
    // A row's state changed (its row, -1 for none).
    void OnRowChanged(int row);

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    void OnAdd();
    void OnEdit();
    void OnRemove();
    void OnRemoveAll();
    void OnMove(bool down);
    // The list's selected row (a script's choice notifies nothing) into the working copy.
    void SyncSelection();
    // The rows again from the working copy, the selected one selected.
    void Refill();
    void ShowDetails(const ExToolEntry* entry);
    void UpdateButtons();
    void SetupColumn();

    std::vector<ExToolEntry>& tools_;
    ExToolDlgModel model_;
    CExToolListCtrl* list_ = nullptr;
    bool refilling_ = false;
};

// One tool's six texts; OK checks them and keeps them in Entry().
class CExToolEntryDlg : public CQlwDialog {
    Q_OBJECT
  public:
    // `rows`: the registration list, whose menu texts a new text may not repeat.
    CExToolEntryDlg(ExToolEntry entry, std::vector<ExToolEntry> rows, QWidget* parent = nullptr);
    const ExToolEntry& Entry() const { return entry_; }

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    void OnBrowse();
    void UpdateOk();
    // The six fields, and back.
    void Show(const ExToolEntry& e);
    ExToolEntry Fields() const;

    ExToolEntry entry_;
    std::vector<ExToolEntry> rows_;
    std::string openedMenuText_;
};

// The load module or the object to dump; Mode() after OK: 1 the load module, 0 the object.
class CDumpToolDlg : public CQlwDialog {
    Q_OBJECT
  public:
    explicit CDumpToolDlg(QWidget* parent = nullptr);
    void SetFiles(const std::string& loadModule, const std::string& object);
    int Mode() const { return mode_; }

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    std::string loadModule_, object_;
    int mode_ = 1;
};

} // namespace q3v::ide::build
