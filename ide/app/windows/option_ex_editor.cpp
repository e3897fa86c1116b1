/*
 * Loads the external-editor settings into the page's controls and takes them back on OK.
 * OnInitDialog fills the controls and notes whether the editor was on. OnKillActive holds the
 * checks of the program and the format; OnOK stores what the controls hold without checking again.
 * Browsing changes only the edit text, so nothing reaches the settings or the registry before
 * OnOK.
 */
#include "ide/app/windows/option_ex_editor.h"

#include "ide/app/app_settings.h"
#include "ide/app/messages.h"
#include "ide/app/quillo_app.h"
#include "ide/app/windows/message_dlg.h"
#include "ide/build/ex_tools.h"
#include "ide/util/file_util.h"
#include "ide/util/registry_keys.h"
#include "ide/util/windows/qlw_file_open_dlg.h"
#include "ui/core/string_table.h"

#include <QWidget>

namespace q3v::ide {

namespace {
constexpr const char* kEnv = "Quillo_Env";
constexpr size_t kMaxPath = 260;
} // namespace

COptionExEditor::COptionExEditor(app::AppSettings& settings, CRegistry* registry,
                                 EditButtonHooks hooks)
    : ui::PropertyPage(kOptionExEditorPageTemplate), settings_(settings), registry_(registry),
      hooks_(std::move(hooks)) {
    app::RegisterStrings();
    OnNotify(kIdcUseExEditor, ui::kBnClicked,
             [this] { EnableEdits(IsButtonChecked(kIdcUseExEditor) != 0); });
    OnNotify(kIdcExEditorBrowse, ui::kBnClicked, [this] { OnBrowse(); });
}

bool COptionExEditor::OnInitDialog() {
    ui::PropertyPage::OnInitDialog();
    CheckButton(kIdcUseExEditor, settings_.UseExEditor ? 1 : 0);
    // Kept apart because OnOK overwrites settings_.UseExEditor before it decides whether the Edit
    // button has to go.
    m_bWasUsingExEditor = settings_.UseExEditor;
    SetItemText(kIdcExEditor, settings_.ExEditor);
    SetItemText(kIdcTagJumpFormat, settings_.TagJumpFormat);
    EnableEdits(settings_.UseExEditor != 0);
    return true;
}

// The browse button is left out, so a program can be picked while the switch is off.
void COptionExEditor::EnableEdits(bool on) {
    EnableItem(kIdcExEditor, on);
    EnableItem(kIdcTagJumpFormat, on);
}

int COptionExEditor::ShowMessage(int id, const std::string& detail) {
    app::CMessageDlg dlg(nullptr);
    dlg.m_nKind = id;
    const std::string text(ui::LoadString(id).value_or(""));
    // Without a detail the text is not formatted, so a "%s" in it is shown as it stands.
    dlg.m_strText = detail.empty() ? text : ui::FormatMessageText(text, {detail});
    dlg.m_bShowCheckBox = false;
    return dlg.DoModal();
}

bool COptionExEditor::OnKillActive() {
    // With the switch off the entries are not checked, and an unknown program or a bad format may
    // stay in the edits.
    if (!IsButtonChecked(kIdcUseExEditor)) return true;
    // A text of 260 characters or more counts as not found without a search; 259 is the longest
    // looked up.
    const std::string program = ItemText(kIdcExEditor);
    // A name without a folder is the program of that name along PATH.
    const bool found = program.size() < kMaxPath && FindToolOnSearchPath(program);
    if (!found) {
        ShowMessage(kMsgFileNotFound, program);
        FocusEditSelectAll(kIdcExEditor);
        return false;
    }
    const std::string format = ItemText(kIdcTagJumpFormat);
    int file = 0, line = 0;
    // An empty format passes this test and is asked about below. "$F" alone fails, since the line
    // mark is missing.
    if (!format.empty() && !app::CQuilloApp::FindTagJumpMarks(format, file, line)) {
        ShowMessage(app::kMsgTagJumpFormatE1709);
        FocusEditSelectAll(kIdcTagJumpFormat);
        return false;
    }
    // An empty format is allowed once the user agrees. Any end code other than button 1 keeps the
    // page open.
    if (format.empty() && ShowMessage(app::kMsgNoTagJumpFormatQ2704) != app::kMessageDlgButton1) {
        FocusEditSelectAll(kIdcTagJumpFormat);
        return false;
    }
    return ui::PropertyPage::OnKillActive();
}

void COptionExEditor::OnOK() {
    settings_.UseExEditor = IsButtonChecked(kIdcUseExEditor) ? 1 : 0;
    settings_.ExEditor = ItemText(kIdcExEditor);
    // The update runs on each OK with the editor on, even if the program is the same. Removal
    // needs the editor to have been on when the page was set up.
    if (settings_.UseExEditor) {
        if (hooks_.update) hooks_.update(settings_.ExEditor);
    } else if (m_bWasUsingExEditor && hooks_.remove) {
        hooks_.remove();
    }
    settings_.TagJumpFormat = ItemText(kIdcTagJumpFormat);
    // Without a registry the new values still stand in settings_.
    if (registry_) {
        registry_->WriteString(kEnv, "ExEditor", settings_.ExEditor.c_str());
        registry_->WriteString(kEnv, "TagJumpFormat", settings_.TagJumpFormat.c_str());
        registry_->WriteDword(kEnv, "UseExEditor", static_cast<uint32_t>(settings_.UseExEditor));
    }
    ui::PropertyPage::OnOK();
}

std::string COptionExEditor::BrowseFolder(const std::string& text,
                                          const std::string& programFolder) {
    if (text.empty()) return programFolder;
    if (text.size() > kMaxPath) return {};
    const size_t slash = text.rfind('/');
    // "/usr/bin/editor" has its last slash at 8 and gives "/usr/bin". For "/editor" the slash is
    // at 0, and one character is kept because an empty result would mean no folder.
    return slash == std::string::npos ? std::string{} : text.substr(0, slash == 0 ? 1 : slash);
}

void COptionExEditor::OnBrowse() {
    // Every file: programs here have no extension of their own, and a help file may be one.
    CQlwFileOpenDlg dlg(true, "", "", ui::kOfnHideReadOnly | ui::kOfnFileMustExist,
                        "外部ｴﾃﾞｨﾀ･ﾌｧｲﾙ(*)|*||", this);
    if (const std::string folder = BrowseFolder(ItemText(kIdcExEditor), settings_.programFolder);
        !folder.empty())
        dlg.setDirectory(QString::fromStdString(folder));
    if (dlg.DoModal() == ui::kIdOk) SetItemText(kIdcExEditor, dlg.GetPathName());
}

} // namespace q3v::ide
