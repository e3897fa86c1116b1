// The folder page: the three external help files of Shift+F1, Ctrl+F1 and Shift+Ctrl+F1,
// the backup folder, the folder the file dialogs start in, and the macro files' folder.
// Leaving the page checks the folders and files in a fixed order and keeps the page open
// with the focus on the first one that is wrong.
#pragma once

#include "ui/qt/dialog_fields.h"
#include "ui/qt/property_sheet.h"

#include <span>
#include <string>

namespace q3v::ide {

inline constexpr int kSetupPathPageId = 108;
extern const ui::DialogTemplate kSetupPathPageTemplate;

enum SetupPathControl : int {
    kIdcPathUseBackup = 1001,
    kIdcPathUseOpenSave = 1002,
    kIdcPathMacro = 1004,
    kIdcPathTemp = 1005,
    kIdcPathHelp2 = 1014,
    kIdcPathHelp3 = 1015,
    kIdcPathOpenSave = 1016,
    kIdcPathHelp1Browse = 1030,
    kIdcPathHelp2Browse = 1033,
    kIdcPathHelp3Browse = 1034,
    kIdcPathBackupBrowse = 1035,
    kIdcPathOpenSaveBrowse = 1036,
    kIdcPathMacroBrowse = 1037,
    kIdcPathTempBrowse = 1038,
    kIdcPathHelp1 = 1107,
    kIdcPathBackupLabel = 1194,
    kIdcPathOpenSaveLabel = 1196,
    kIdcPathBackup = 1278,
};

inline constexpr unsigned kHelpFileDialogHelp = 5470;

class CQuilloSetupPath : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupPath();

    // The page's fields: control, member and, for a value the settings keep as it is shown,
    // its name in the store.
    static std::span<const ui::Field<CQuilloSetupPath>> Fields();

    std::string Help1, Help2, Help3;
    int UseBackupPath = 0;
    std::string BackupDir;
    int UseOpenCloseParth = 0;
    std::string PathOpenCloseDir;
    std::string MacroDir;

    // Set by the caller: the macro folder used while "MacroDir" is empty (where browsing
    // for it starts), and the current project's folder while a workspace is open (else
    // empty).
    std::string macroFolderDefault;
    std::string projectFolder;

    // An empty backup or open/save folder shows the home folder, an empty macro folder
    // the macro folder in use. The settings command calls it after filling the members.
    void CorrectLoadedValues();

    void OnBackupFolderClicked();
    void OnOpenSaveFolderClicked();
    void OnBrowseFolder(int button);
    void OnBrowseHelpFile(int button);

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    bool OnKillActive() override;

  private:
    void ShowPathMessage(int message, int edit);
};

} // namespace q3v::ide
