// The dialogs through which the user configures builds: the build settings sheet (the four
// stop and log settings, and the commands run before and after a build), the build-mode
// dialogs (choose, add and delete modes) and the batch-build dialog (which project and mode
// pairs a batch build runs, in which order). Each works on values its caller hands in and
// reads back after OK; the caller writes them into the settings and the workspace.
#pragma once

#include "ide/util/windows/qlw_dialog.h"
#include "ui/qt/property_sheet.h"

#include <functional>
#include <string>
#include <vector>

class CQlwBitmapListBox;
class CCheckListBoxEx;

namespace q3v::ide::build {

// Template, control and help numbers.
inline constexpr int kBuildSettingSheetId = 655; // its caption's string
inline constexpr int kBuildPageId = 679;
inline constexpr int kBeforeBuildPageId = 680;
inline constexpr int kAfterBuildPageId = 681;
inline constexpr int kBuildModeDlgId = 664;
inline constexpr int kAddBuildModeDlgId = 665;
inline constexpr int kBatchBuildDlgId = 677;

inline constexpr int kIdcOpenLogFile = 1001;
inline constexpr int kIdcBatchBuildErrStop = 1011;
inline constexpr int kIdcBuildErrStop = 1009;
inline constexpr int kIdcDispMessageStopBuild = 1010;
inline constexpr int kIdcCommandList = 1384;
inline constexpr int kIdcAdd = 1012;
inline constexpr int kIdcEdit = 1014;
inline constexpr int kIdcDelete = 1013;
inline constexpr int kIdcUp = 1015;
inline constexpr int kIdcDown = 1016;
inline constexpr int kIdcModeCombo = 1006;
inline constexpr int kIdcModeName = 1013;
inline constexpr int kIdcBatchList = 1381;

inline constexpr unsigned kBuildSettingHelp = 5410;
inline constexpr unsigned kBuildModeHelp = 5390;
inline constexpr unsigned kAddBuildModeHelp = 5400;
inline constexpr unsigned kBatchBuildHelp = 5380;

inline constexpr int kMaxBuildCommands = 20;
inline constexpr int kMaxModeName = 128;
inline constexpr const char* kDebugBuild = "Debug Build";
inline constexpr const char* kReleaseBuild = "Release Build";

extern const ui::DialogTemplate kBuildPageTemplate;
extern const ui::DialogTemplate kBeforeBuildPageTemplate;
extern const ui::DialogTemplate kAfterBuildPageTemplate;
extern const ui::DialogTemplate kBuildModeTemplate;
extern const ui::DialogTemplate kAddBuildModeTemplate;
extern const ui::DialogTemplate kBatchBuildTemplate;

// The four build settings of the application (nonzero: on).
struct BuildStopSettings {
    int openLogFile = 0;
    int batchBuildErrStop = 0;
    int buildErrStop = 0;
    int dispMessageStopBuild = 0;
};

// How the command pages ask for a command text: add starts empty, edit with the entry's
// text; each answers true when the user pressed OK, with the text in `text`.
struct CommandTextDialogs {
    std::function<bool(std::string& text)> add;
    std::function<bool(std::string& text)> edit;
};

class CBuildPage : public ui::PropertyPage {
    Q_OBJECT
public:
    explicit CBuildPage(BuildStopSettings& settings);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    BuildStopSettings& settings_;
};

// The before-build and after-build pages: a list of at most 20 commands.
class CCommandListPage : public ui::PropertyPage {
    Q_OBJECT
public:
    CCommandListPage(const ui::DialogTemplate& tmpl, std::vector<std::string>& commands,
                     const CommandTextDialogs& dialogs);
    CQlwBitmapListBox* List() const { return list_; }
    // The button states after a change.
    void UpdateButtons();

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void Move(int by);
    int Selected() const;
    void SelectRow(int row);

    std::vector<std::string>& commands_;
    const CommandTextDialogs& dialogs_;
    CQlwBitmapListBox* list_ = nullptr;
};

class CBeforeBuildPage : public CCommandListPage {
    Q_OBJECT
public:
    CBeforeBuildPage(std::vector<std::string>& commands, const CommandTextDialogs& dialogs)
        : CCommandListPage(kBeforeBuildPageTemplate, commands, dialogs) {}
};

class CAfterBuildPage : public CCommandListPage {
    Q_OBJECT
public:
    CAfterBuildPage(std::vector<std::string>& commands, const CommandTextDialogs& dialogs)
        : CCommandListPage(kAfterBuildPageTemplate, commands, dialogs) {}
};

// What the sheet edits; the caller fills it, runs the sheet and stores it back on OK.
struct BuildSettingValues {
    BuildStopSettings stop;
    std::vector<std::string> before;
    std::vector<std::string> after;
};

class CBuildSettingSheet : public ui::PropertySheet {
    Q_OBJECT
public:
    // `remembered` holds the index of the page in front when the sheet last closed.
    CBuildSettingSheet(BuildSettingValues& values, const CommandTextDialogs& dialogs,
                       int& remembered, QWidget* parent = nullptr);
    ~CBuildSettingSheet() override;
    int DoModal();

    CBuildPage& build_page() { return build_; }
    CBeforeBuildPage& before_page() { return before_; }
    CAfterBuildPage& after_page() { return after_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CBuildPage build_;
    CBeforeBuildPage before_;
    CAfterBuildPage after_;
    int& remembered_;
};

// A build mode added in the build-mode dialog.
struct BuildModeEntry {
    std::string name;
    std::string base;
    int flag = 0;
};

class CAddBuildModeDlg : public CQlwDialog {
    Q_OBJECT
public:
    CAddBuildModeDlg(std::vector<std::string> modes, std::string base, QWidget* parent = nullptr);
    // After OK.
    BuildModeEntry m_entry;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<std::string> modes_;
    std::string base_;
};

class CBuildModeDlg : public CQlwDialog {
    Q_OBJECT
public:
    // `canChange`: the project's build-mode flag (false also without a current project).
    CBuildModeDlg(std::vector<std::string> modes, std::string current, bool canChange,
                  QWidget* parent = nullptr);

    std::string GetCurrentModeName() const;
    const std::vector<BuildModeEntry>& GetBuildModeEntry() const { return added_; }
    const std::vector<std::string>& GetModeName() const { return deleted_; }
    const std::vector<std::string>& modes() const { return modes_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSelChange();
    void OnAdd();
    void OnDelete();
    int Selection() const;

    std::vector<std::string> modes_;
    std::string current_;
    bool canChange_;
    int selected_ = -1;
    std::vector<BuildModeEntry> added_;
    std::vector<std::string> deleted_;
};

// One entry of the batch list: a project and one of its build modes.
struct BatchItem {
    std::string project; // the project file's path
    std::string title;
    std::string group;
    std::string mode;
    int checked = 0;
};

// "%s - %s (%s)": title, group, mode.
std::string BatchItemText(const BatchItem& item);

class CBatchBuildDlg : public CQlwDialog {
    Q_OBJECT
public:
    // `list` is the workspace's batch list; when it is empty the dialog offers `offered`
    // (every project and mode, the current ones checked). OK rewrites `list` in the order
    // and with the checks shown.
    CBatchBuildDlg(std::vector<BatchItem>& list, std::vector<BatchItem> offered,
                   QWidget* parent = nullptr);
    CCheckListBoxEx* List() const { return list_box_; }
    const std::vector<BatchItem>& items() const { return items_; }
    void UpdateButtons();

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void Move(bool up);

    std::vector<BatchItem>& list_;
    std::vector<BatchItem> items_;
    CCheckListBoxEx* list_box_ = nullptr;
};

} // namespace q3v::ide::build
