/*
 * Collects source files picked by the user and passes them through the add-file checks. The
 * constructor settles the filter, the project path, the caption and the start folder. On OK,
 * CollectNames expands list files into names and CheckFiles sorts them, filling acceptedFiles. The
 * folder button does no work itself: it sets folderRequested and cancels, and the caller then runs
 * AddFolderFiles, which goes through the same CheckFiles. Results are left in public fields, to be
 * read after the dialog has closed.
 */
#include "ide/project/windows/add_src_dlg.h"

#include "ide/project/add_file_check.h"
#include "ide/project/windows/project_dialog_model.h"
#include "ide/project/windows/res/project_dialogs_res.h"
#include "ide/project/workspace.h"
#include "ide/util/app_util.h"
#include "ui/qt/dialog.h"
#include "ide/util/file_util.h"
#include "ui/core/folder_chooser.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

#include <QApplication>
#include <QGuiApplication>

namespace q3v::ide {

using namespace prjdlg;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Null for a missing workspace or an empty path, so callers can pass either without testing first.
const CPrjEntry* EntryOf(CWorkSpace* ws, const std::string& prjPath) {
    return ws && !prjPath.empty() ? ws->FindProjectByPath(prjPath) : nullptr;
}

// The wait cursor while names are read and checked.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

// A message of the checks' kind: through the environment's message dialog when there is one.
void ShowMessage(int id, const std::string& argument) {
    // The reference is bound before the test, so an unset hook falls through to the plain prompt
    // below.
    if (AddFileCheckDialog& dialog = GetAddFileCheckDialog(); dialog) {
        dialog(id, ui::FormatMessageText(ui::StringText(id), {argument}), false);
        return;
    }
    ui::Prompt(id, {argument}, ui::kMbOk | ui::kMbIconExclamation);
}

} // namespace

std::string CAddSrcDlg::MakeFilter(CWorkSpace* ws, const char* filter, const char* prjPath,
                                   const CPrjEntry* entry) {
    std::string f;
    // The first source that applies wins: the caller's filter, the entry, then the given path or
    // the workspace's current project.
    if (filter && *filter) f = filter;
    else if (ws && entry) ws->MakeSourceFilter(entry, f);
    else if (ws) ws->GetProjectSourceFilter(prjPath && *prjPath ? prjPath : ws->GetCurPrjFilePath(), f);
    // The last character goes so that the list-file part can continue the same filter text. A
    // caller's own filter loses its last character too. The test matters because pop_back on an
    // empty string is undefined.
    if (!f.empty()) f.pop_back();
    return f + kListFileFilter;
}

CAddSrcDlg::CAddSrcDlg(bool open, const std::string& default_ext, const std::string& file_name,
                       unsigned flags, const char* filter, QWidget* parent, CWorkSpace* ws,
                       const char* prjPath, const CPrjEntry* entry, const char* title)
    : CQlwFileOpenDlg(open, default_ext, file_name,
                      flags | ui::kOfnShowHelp | ui::kOfnAllowMultiSelect,
                      MakeFilter(ws, filter, prjPath, entry), parent, kHelpAddSrc),
      ws_(ws), entry_(entry) {
    RegisterProjectDialogStrings();
    // The base class needed the filter before any member existed, hence the static function; it is
    // built a second time to be kept for filter_text().
    filter_ = MakeFilter(ws, filter, prjPath, entry);
    SetPanel(AddSrcPanel());
    if (entry) projectFile = entry->data.GetFilePath();
    else if (prjPath && *prjPath) projectFile = prjPath;
    else if (ws) projectFile = ws->GetCurPrjFilePath();
    std::string shown = title ? title : "";
    // The workspace title is looked up only when a path was given without an entry. With an entry
    // and no title the caption stands alone.
    if (shown.empty() && !(entry) && prjPath && *prjPath)
        if (const CPrjEntry* e = EntryOf(ws, prjPath)) shown = e->data.GetTitle();
    if (!shown.empty()) {
        char buffer[64] = {};
        util::AbbreviateText(shown.c_str(), 30, buffer, sizeof buffer);
        // An empty abbreviation keeps the full title.
        if (buffer[0]) shown = buffer;
    }
    windowTitle = kAddSrcCaption;
    if (!shown.empty()) windowTitle += " - " + shown;
    setWindowTitle(Q(windowTitle));
    CFileUtil::SplitPath(projectFile, &currentFolder, nullptr);
    if (!currentFolder.empty()) setDirectory(Q(currentFolder));
    OnNotify(kIdcAddFolder, ui::kBnClicked, [this] {
        // Set before reject(), so the caller can tell this cancel from an ordinary one.
        folderRequested = 1;
        reject();
    });
}

// CheckFiles only ever sets retry to 1, so the reset belongs here.
void CAddSrcDlg::OnInitDialog() { retry = 0; }

void CAddSrcDlg::OnFolderChange() { currentFolder = Folder(); }

std::string CAddSrcDlg::Extensions() const {
    if (!extensions.empty()) return extensions;
    // The constructor's entry is preferred; otherwise the project is looked up again by path on
    // each call.
    const CPrjEntry* e = entry_ ? entry_ : EntryOf(ws_, projectFile);
    if (ws_ && e) return ws_->MakeSourceExtList(e);
    return ws_ ? ws_->GetProjectSourceExtensions(projectFile) : std::string();
}

std::vector<std::string> CAddSrcDlg::CollectNames() {
    std::vector<std::string> names;
    Position pos = GetStartPosition();
    while (pos != kEnd) {
        const std::string chosen = GetNextPathName(pos);
        if (chosen.empty()) continue;
        if (!IsSourceListFile(chosen)) {
            names.push_back(chosen);
            continue;
        }
        bool opened = false;
        std::vector<std::string> listed = ReadSourceListFile(chosen, opened);
        if (!opened) {
            ShowMessage(kMsgFileNotFound, chosen);
            continue;
        }
        // Listed names take the place of their list file, in order. They are not expanded again,
        // so a list file named inside another is passed on as a plain name, and duplicates stay.
        names.insert(names.end(), listed.begin(), listed.end());
    }
    return names;
}

bool CAddSrcDlg::CheckFiles(const std::vector<std::string>& names) {
    std::vector<std::string> os = osFiles, startup = startupFiles;
    const CPrjEntry* e = entry_ ? entry_ : EntryOf(ws_, projectFile);
    // A nonzero flag means the caller's list is used as it is, even when empty. With zero the list
    // is rebuilt from the project entry, and stays empty without one.
    if (!useOsFiles) {
        os.clear();
        if (e)
            for (int i = 0; i < e->data.GetFileCount(kKindOsSource, false); ++i)
                if (const std::string* n = e->data.GetFileName(i, kKindOsSource, false)) os.push_back(*n);
    }
    if (!useStartupFiles) {
        startup.clear();
        if (e)
            for (int i = 0; i < e->data.GetRelatedFileCount(); ++i)
                if (const RelatedFileRecord* r = e->data.GetRelatedFile(i); r && r->typeIndex == 4 && !r->path.empty())
                    startup.push_back(r->path);
    }
    CAddFileCheck check(registeredFiles, os, startup, Extensions());
    std::vector<std::string> rejected;
    const uint32_t options = CAddFileCheck::kOfferCreate;
    check.CheckFiles(names, acceptedFiles, rejected, &options);
    // Counts names after expansion: one name rejected gives retry 1, also when it came from a list
    // file with a single line. Three names with one rejected leave retry unchanged.
    if (names.size() == 1 && rejected.size() == 1) retry = 1;
    return rejected.empty();
}

bool CAddSrcDlg::OnFileNameOK() {
    CQlwFileOpenDlg::OnFileNameOK();
    // Keeps a repeated run from adding to the result of the one before.
    acceptedFiles.clear();
    {
        // The block ends before done(), so the normal cursor is back when the dialog closes.
        WaitCursor wait;
        const std::vector<std::string> names = CollectNames();
        if (!names.empty()) CheckFiles(names);
    }
    // The dialog closes with OK in any case; a missing name may have been created by the
    // checks, so the file dialog's own existence test is not asked.
    done(QDialog::Accepted);
    return true;
}

void CAddSrcDlg::AddFolderFiles(QWidget* parent) {
    (void)parent;
    acceptedFiles.clear();
    const std::string folder = ui::ChooseFolder({currentFolder, windowTitle, kFolderLabel});
    // A cancelled chooser leaves acceptedFiles empty, not with its earlier contents.
    if (folder.empty()) return;
    // Created only after the chooser has returned, so the user does not choose under a wait
    // cursor.
    WaitCursor wait;
    const std::vector<std::string> names = FolderSourceFiles(folder, Extensions());
    if (!names.empty()) CheckFiles(names);
}

} // namespace q3v::ide
