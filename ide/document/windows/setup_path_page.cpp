/*
 * Edits the help files and folders of the settings sheet and refuses to let the page go while a
 * path in use is wrong. The field table ties controls to members, and DoDataExchange passes it on
 * for copying in both directions. Two switches enable their folder's controls, both at opening and
 * on each click. The browse buttons change only the text of an edit, so a chosen path reaches its
 * member at the next data exchange. OnKillActive does that exchange first and then checks the
 * members on disk.
 */
#include "ide/document/windows/setup_path_page.h"
#include "ide/util/messages.h"

#include "ide/document/windows/setup_page_support.h"
#include "ide/util/app_util.h"
#include "ide/util/file_util.h"
#include "ide/util/windows/qlw_file_open_dlg.h"
#include "ui/core/prompt.h"

#include <QDir>

namespace q3v::ide {

namespace {

// Ties a browse button to the edit that receives the chosen path, so one handler can serve several
// buttons.
struct FolderButton {
    int button, edit;
};
// The temp edit has a browse button here but no entry in the field table below, so its text is not
// copied to a member of this page.
constexpr FolderButton kFolderButtons[] = {
    {kIdcPathBackupBrowse, kIdcPathBackup},
    {kIdcPathOpenSaveBrowse, kIdcPathOpenSave},
    {kIdcPathMacroBrowse, kIdcPathMacro},
    {kIdcPathTempBrowse, kIdcPathTemp},
};
constexpr FolderButton kHelpButtons[] = {
    {kIdcPathHelp1Browse, kIdcPathHelp1},
    {kIdcPathHelp2Browse, kIdcPathHelp2},
    {kIdcPathHelp3Browse, kIdcPathHelp3},
};

// Takes a table of exactly four entries, which fits the folder buttons but not the three help
// buttons. An unknown button gives 0, which the caller treats as no edit.
int EditOf(const FolderButton (&table)[4], int button) {
    for (const FolderButton& b : table)
        if (b.button == button) return b.edit;
    return 0;
}

// A relative path is refused even if a folder of that name exists, so the result does not depend
// on the current folder.
bool IsExistingFolder(const std::string& path) {
    return CFileUtil::IsFullPath(path) && CFileUtil::IsFolder(path);
}

// The folder test at the end keeps a folder from passing as a help file.
bool IsExistingFile(const std::string& path) {
    return CFileUtil::IsFullPath(path) && CFileUtil::IsFileExist(path) &&
           !CFileUtil::IsFolder(path);
}

using Page = CQuilloSetupPath;

// The three folders have no key: an empty one is shown as the folder in use.
const ui::Field<Page> kFields[] = {
    ui::TextField(kIdcPathHelp1, &Page::Help1, "Help1"),
    ui::TextField(kIdcPathHelp2, &Page::Help2, "Help2"),
    ui::TextField(kIdcPathHelp3, &Page::Help3, "Help3"),
    ui::CheckField(kIdcPathUseBackup, &Page::UseBackupPath, "UseBackupPath"),
    ui::TextField(kIdcPathBackup, &Page::BackupDir),
    ui::CheckField(kIdcPathUseOpenSave, &Page::UseOpenCloseParth, "UseOpenCloseParth"),
    ui::TextField(kIdcPathOpenSave, &Page::PathOpenCloseDir),
    ui::TextField(kIdcPathMacro, &Page::MacroDir),
};

} // namespace

std::span<const ui::Field<CQuilloSetupPath>> CQuilloSetupPath::Fields() {
    return kFields;
}

CQuilloSetupPath::CQuilloSetupPath() : ui::PropertyPage(kSetupPathPageTemplate) {
    RegisterSetupPageStrings();
    OnNotify(kIdcPathUseBackup, ui::kBnClicked, [this] { OnBackupFolderClicked(); });
    OnNotify(kIdcPathUseOpenSave, ui::kBnClicked, [this] { OnOpenSaveFolderClicked(); });
    // The button id is copied into the lambda, because the loop variable is gone by the time a
    // click arrives.
    for (const FolderButton& b : kFolderButtons)
        OnNotify(b.button, ui::kBnClicked, [this, id = b.button] { OnBrowseFolder(id); });
    for (const FolderButton& b : kHelpButtons)
        OnNotify(b.button, ui::kBnClicked, [this, id = b.button] { OnBrowseHelpFile(id); });
}

// Fills only empty members, so calling it again changes nothing that is set. MacroDir stays empty
// if the caller has not set macroFolderDefault beforehand.
void CQuilloSetupPath::CorrectLoadedValues() {
    const std::string home = QDir::homePath().toStdString();
    if (BackupDir.empty()) BackupDir = home;
    if (PathOpenCloseDir.empty()) PathOpenCloseDir = home;
    if (MacroDir.empty()) MacroDir = macroFolderDefault;
}

bool CQuilloSetupPath::OnInitDialog() {
    ui::PropertyPage::OnInitDialog();
    // Both handlers read the check boxes, so they run after the base class has set up the page.
    // Without these calls the folder controls would not match the switches until the first click.
    OnBackupFolderClicked();
    OnOpenSaveFolderClicked();
    return true;
}

void CQuilloSetupPath::DoDataExchange(ui::DataExchange& dx) {
    ExchangePageFields(dx, *this);
}

void CQuilloSetupPath::OnBackupFolderClicked() {
    const bool on = IsButtonChecked(kIdcPathUseBackup) != 0;
    for (const int id : {kIdcPathBackupLabel, kIdcPathBackup, kIdcPathBackupBrowse})
        EnableItem(id, on);
}

void CQuilloSetupPath::OnOpenSaveFolderClicked() {
    const bool on = IsButtonChecked(kIdcPathUseOpenSave) != 0;
    for (const int id : {kIdcPathOpenSaveLabel, kIdcPathOpenSave, kIdcPathOpenSaveBrowse})
        EnableItem(id, on);
}

void CQuilloSetupPath::OnBrowseFolder(int button) {
    const int edit = EditOf(kFolderButtons, button);
    if (!edit) return;
    std::string start = ItemText(edit);
    // An edit with text decides the start folder. When it is empty, the macro button uses
    // macroFolderDefault and the temp button the project folder; the other buttons, or an empty
    // fallback, end at the current folder.
    if (start.empty()) {
        if (button == kIdcPathMacroBrowse)
            start = macroFolderDefault;
        else if (button == kIdcPathTempBrowse && !projectFolder.empty())
            start = projectFolder;
        if (start.empty()) start = CFileUtil::GetCurrentFolder();
    }
    const std::string chosen = util::SelectFolder(start);
    // An empty result means that no folder was chosen, and the edit keeps its text.
    if (!chosen.empty()) SetItemText(edit, chosen);
}

void CQuilloSetupPath::OnBrowseHelpFile(int button) {
    int edit = 0;
    for (const FolderButton& b : kHelpButtons)
        if (b.button == button) edit = b.edit;
    if (!edit) return;
    std::string folder;
    // Only the folder part is wanted, so that the dialog opens where the present help file is.
    CFileUtil::SplitPath(ItemText(edit), &folder, nullptr);
    CQlwFileOpenDlg dlg(true, "hlp", folder,
                        ui::kOfnFileMustExist | ui::kOfnHideReadOnly | ui::kOfnOverwritePrompt,
                        "Help File(*.hlp)|*.hlp||", this, kHelpFileDialogHelp);
    dlg.setWindowTitle(QString::fromUtf8("ﾍﾙﾌﾟﾌｧｲﾙの選択"));
    if (dlg.DoModal() == ui::kIdOk) SetItemText(edit, dlg.GetPathName());
}

// The message quotes the text in the edit. The focus moves after the prompt, so the user can type
// over the selected text straight away.
void CQuilloSetupPath::ShowPathMessage(int message, int edit) {
    ui::Prompt(message, {ItemText(edit)}, ui::kMbOk | ui::kMbIconExclamation);
    FocusEditSelectAll(edit);
}

bool CQuilloSetupPath::OnKillActive() {
    // Copies the controls into the members first. The checks below refer to those members and
    // would otherwise judge the values from before the user's edits.
    if (!UpdateData(true)) return false;
    struct Check {
        bool asked;
        const std::string& value;
        bool folder;
        int edit;
    };
    // The order of the rows decides which error is reported when several paths are wrong. The
    // macro folder has no switch, so it is checked even when empty, while an empty help file is
    // skipped.
    const Check checks[] = {
        {UseBackupPath != 0, BackupDir, true, kIdcPathBackup},
        {true, MacroDir, true, kIdcPathMacro},
        {UseOpenCloseParth != 0, PathOpenCloseDir, true, kIdcPathOpenSave},
        {!Help1.empty(), Help1, false, kIdcPathHelp1},
        {!Help2.empty(), Help2, false, kIdcPathHelp2},
        {!Help3.empty(), Help3, false, kIdcPathHelp3},
    };
    for (const Check& c : checks) {
        if (!c.asked) continue;
        if (c.folder ? IsExistingFolder(c.value) : IsExistingFile(c.value)) continue;
        ShowPathMessage(c.folder ? kMsgPathNotFound : kMsgFileNotFound, c.edit);
        // Stops at the first wrong path, so one attempt to leave shows one message at most.
        return false;
    }
    return true;
}

} // namespace q3v::ide
