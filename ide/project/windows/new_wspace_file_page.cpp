/*
 * Ties the wizard namespace's file checks and the file dialog to what one page holds: the input
 * type, the kind label, the confirmed target and the current project's folder. LoadInputType fills
 * the extensions, filter, flag and index that the browsing, checking and record methods read
 * later, so it has to succeed before they are of use. The kind label is set separately, and
 * without it the type does not count as available. Workspace and registry are reached through the
 * sheet, and a missing sheet gives null or an empty folder.
 */
#include "ide/project/windows/new_wspace_file_page.h"

#include "ide/project/messages.h"
#include "ide/project/new_wspace_file.h"
#include "ide/project/prj_data.h"
#include "ide/project/windows/new_wspace_sheet.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"
#include "ide/util/file_util.h"
#include "ide/util/windows/qlw_file_open_dlg.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

namespace q3v::ide {

CNewWSpaceFilePage::CNewWSpaceFilePage(const ui::DialogTemplate& tmpl) : ui::PropertyPage(tmpl) {}

CNewWSpaceSheet* CNewWSpaceFilePage::Sheet() const {
    return NewWSpaceSheetOf(this);
}

CWorkSpace* CNewWSpaceFilePage::Workspace() const {
    CNewWSpaceSheet* s = Sheet();
    return s ? &s->workspace() : nullptr;
}

DeviceRegistry* CNewWSpaceFilePage::Registry() const {
    CNewWSpaceSheet* s = Sheet();
    return s ? s->host() : nullptr;
}

// Without a sheet, workspace or current project the result is empty; BrowseFile then sets no
// directory on its dialog.
std::string CNewWSpaceFilePage::ProjectFolder() const {
    CWorkSpace* ws = Workspace();
    if (!ws || !ws->GetCurrentProject()) return {};
    return CFileUtil::AddBackslash(ws->GetCurPrjDir());
}

bool CNewWSpaceFilePage::LoadInputType(int index, bool allFilesEntry) {
    // A failed load leaves no earlier type behind to pass for this one.
    extensions_.clear();
    filter_.clear();
    inputTypeFlag_ = 0;
    CWorkSpace* ws = Workspace();
    if (!ws || !ws->CurPrjHasV5Tools()) return false;
    // Stored before the value is parsed, so after an unusable value the index names the type that
    // failed. It means something only while IsInputTypeAvailable holds, which the emptied
    // extensions and filter then prevent.
    inputTypeIndex_ = static_cast<uint32_t>(index);
    // The series key's input types, read as the workspace reads them (an "OX" key ends in
    // "ORVEX"; long values are cut to the registry buffer).
    const auto type = wizard::ParseInputType(
        ws->ReadInputTypeText(ws->GetCurrentProject()->data.GetSeries(), index), allFilesEntry);
    if (!type) return false;
    extensions_ = type->extensions;
    filter_ = type->filter;
    inputTypeFlag_ = type->flag;
    return true;
}

// Worked out anew at each call from the current project, the label and the loaded type: clearing
// the label makes a loaded type unavailable without another load.
bool CNewWSpaceFilePage::IsInputTypeAvailable() const {
    CWorkSpace* ws = Workspace();
    return ws && ws->CurPrjHasV5Tools() && !kindLabel_.empty() && !extensions_.empty() &&
           !filter_.empty();
}

bool CNewWSpaceFilePage::IsInputExtension(const std::string& path) const {
    return wizard::HasInputExtension(extensions_, path);
}

// `result` is cleared before `initialPath` is read, so a caller must not pass the same string for
// both. Only the file name of `initialPath` is used; its folder is dropped in favour of the
// project folder.
bool CNewWSpaceFilePage::BrowseFile(std::string& result, const std::string& initialPath,
                                    int titleString, unsigned helpTopic, bool existing,
                                    const std::string& filterOverride) {
    result.clear();
    std::string name;
    CFileUtil::SplitPath(initialPath, nullptr, &name);
    unsigned flags = ui::kOfnShowHelp | ui::kOfnHideReadOnly | ui::kOfnExplorer;
    // Opening demands that file and path exist; saving accepts a new name and lets the dialog ask
    // before an existing file is taken.
    flags |= existing ? ui::kOfnFileMustExist | ui::kOfnPathMustExist : ui::kOfnOverwritePrompt;
    CQlwFileOpenDlg dlg(existing, "", name, flags,
                        filterOverride.empty() ? filter_ : filterOverride, this, helpTopic);
    if (const std::string folder = ProjectFolder(); !folder.empty())
        dlg.setDirectory(QString::fromStdString(folder));
    dlg.setWindowTitle(
        QString::fromStdString(ui::FormatMessageText(ui::StringText(titleString), {kindLabel_})));
    if (dlg.DoModal() != ui::kIdOk) return false;
    result = dlg.GetPathName();
    // An accepted dialog without a path counts as a cancel, so true means that `result` holds
    // text.
    return !result.empty();
}

bool CNewWSpaceFilePage::BrowseExistingFile(std::string& result, int titleString,
                                            unsigned helpTopic) {
    return BrowseFile(result, {}, titleString, helpTopic, true);
}

bool CNewWSpaceFilePage::BrowseTargetFile(std::string& result, const std::string& initialPath,
                                          unsigned helpTopic) {
    return BrowseFile(result, initialPath, msg::kTitleNameTarget, helpTopic, false);
}

bool CNewWSpaceFilePage::CheckFilePath(std::string& path) {
    return wizard::CheckFilePath(path, ProjectFolder());
}

bool CNewWSpaceFilePage::CheckExistingFile(std::string& path) {
    return wizard::CheckExistingFile(path, ProjectFolder());
}

bool CNewWSpaceFilePage::CheckSourceFile(std::string& path) {
    return wizard::CheckSourceFile(path, extensions_, ProjectFolder());
}

// Shares confirmedTarget_ with CheckTargetFolder, so both work from the same remembered target.
bool CNewWSpaceFilePage::CheckTargetFile(const std::string& path) {
    return wizard::CheckTargetFile(path, extensions_, confirmedTarget_);
}

bool CNewWSpaceFilePage::CheckTargetFolder(const std::string& path) {
    return wizard::CheckTargetFolder(path, confirmedTarget_);
}

bool CNewWSpaceFilePage::CheckSameExtension(const std::string& source, const std::string& target) {
    return wizard::CheckSameExtension(source, target);
}

std::string CNewWSpaceFilePage::MakeTargetName(const std::string& source) const {
    return wizard::MakeCopyTargetName(source, ProjectFolder());
}

// On failure the record is left untouched. A longer path is cut, not refused: one with a
// 300-character file name is stored as its first 259 characters, extension lost.
bool CNewWSpaceFilePage::FillRelatedFileRecord(RelatedFileRecord& record,
                                               const std::string& path) const {
    if (path.empty() || !IsInputTypeAvailable()) return false;
    record.path = path.substr(0, wizard::kMaxRecordPath);
    record.inputFlag = inputTypeFlag_;
    record.typeIndex = inputTypeIndex_;
    return true;
}

int CNewWSpaceFilePage::ShowMessage(int id, const std::string& path) {
    return wizard::ShowFileMessage(id, path);
}

} // namespace q3v::ide
