// The file page: watching files changed by other programs, layering on opening, cutting
// trailing blanks, backups and their extensions, the user's file types of the open dialog,
// and the auto-save period.
//
// The members hold the settings as the settings command copies them in and out; radio
// groups hold the index of the chosen button.
#pragma once

#include "ui/qt/dialog_fields.h"
#include "ui/qt/property_sheet.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

inline constexpr int kSetupFilePageId = 106;
extern const ui::DialogTemplate kSetupFilePageTemplate;

enum SetupFileControl : int {
    kIdcFileClearUndo = 1001,
    kIdcFileBackupText = 1004,
    kIdcFileWatchAsk = 1009,
    kIdcFileLayerAll = 1010,
    kIdcFileLayerOnOpen = 1011,
    kIdcFileExtDelete = 1014,
    kIdcFileExtChange = 1015,
    kIdcFileAutoSaveOn = 1017,
    kIdcFileExtUp = 1023,
    kIdcFileExtList = 1024,
    kIdcFileExtDown = 1025,
    kIdcFileWatchReload = 1098,
    kIdcFileWatchKeep = 1099,
    kIdcFileTrailingBlanks = 1101,
    kIdcFileSaveTimeSpin = 1003,
    kIdcFileSaveTime = 1104,
    kIdcFileBackup = 1106,
    kIdcFileExtEdit = 1263,
    kIdcFileExtAdd = 1279,
    kIdcFileAutoSaveOff = 1280,
    kIdcFileSaveTimeLabel = 1306,
    kIdcFileBackupQlw = 1355,
};

inline constexpr int kMaxUserExtensions = 4;
inline constexpr int kSaveTimeMin = 1, kSaveTimeMax = 120, kSaveTimeDefault = 10;

class CQuilloSetupFile : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupFile();

    // The page's fields: control, member and, for a value the settings keep as it is shown,
    // its name in the store.
    static std::span<const ui::Field<CQuilloSetupFile>> Fields();

    int FileKanshi = 2; // 0 reload, 1 keep, 2 ask
    int ReadLayerOn = 0;
    int LayerAllOn = 0;
    int SpcTabDel = 0;
    int BuckUpFile = 1;
    // After OK: the box's state while trailing blanks are kept, else the user's own choice
    // from before the trailing-blank box was checked.
    int SaveUndoClr = 0;
    std::string UserExt1, UserExt2, UserExt3, UserExt4;
    std::string BkFileExt_QLW = ".bkl";
    std::string BkFileExt_TEXT = ".bak";
    int AutoSave = 0; // 0 off, 1 on
    int SaveTime = kSaveTimeDefault;

    // The values outside their ranges as the page shows them: "FileKanshi" 2, "AutoSave"
    // 1, "SaveTime" 10. The settings command calls it after filling the members.
    void CorrectLoadedValues();
    // Whether a backup extension may be used (the leave check): not empty, at most three
    // characters without a leading dot, none of * / : , ; " < > | ? \, and not the layered
    // document's own extensions.
    static bool IsValidBackupExtension(std::string_view extension);

    void OnTrailingBlanksClicked();
    void OnAutoBackupOff();
    void OnAutoBackupOn();
    bool CanAddExtension() const;
    bool CanChangeExtension() const;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    bool OnKillActive() override;

  private:
    std::vector<std::string> ListedExtensions() const;
    int SelectedExtension() const;
    bool IsListed(const std::string& text) const;
    void UpdateExtensionButtons();
    void OnExtensionEditChange();
    void OnExtensionSelChange();
    void OnAddExtension();
    void OnChangeExtension();
    void OnDeleteExtension();
    void OnMoveExtension(bool down);
    void EnableSaveTime(bool on);
    bool CheckBackupExtension(int id);

    int userClearUndo_ = 0;
};

} // namespace q3v::ide
