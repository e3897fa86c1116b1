/*
 * Shows the open or save dialog for a macro file and lets OK through only for a file that lies
 * directly in the macro folder. RunMacroFileDialog turns a request into flags and a start path,
 * hands the dialog its folder, title string and services, and then runs it modally. The request
 * number selects the caption, the help topic and whether the title panel is added. The folder
 * given to SetInitialFolder is both where browsing starts and what CheckMacroFolder compares
 * against, so it has to be set before the dialog runs. OnFolderChange and OnFileNameOK share that
 * check, but only the second can hold the dialog open.
 */
#include "ide/macro/windows/macro_file_dlg.h"

#include "ide/macro/macro_messages.h"
#include "ide/macro/macro_recorder.h"

#include "ui/core/prompt.h"

#include <QLineEdit>

#include <filesystem>

namespace q3v::ide::macro {

namespace {

struct RequestRow {
    int request;
    const char* title;
    unsigned help;
};
constexpr unsigned kMacroSaveHelp = 5530;
constexpr unsigned kMacroLoadHelp = 5540;
constexpr unsigned kMacroRunHelp = 5550;
constexpr unsigned kMacroFileAddHelp = 5570;
constexpr unsigned kMacroFileChangeHelp = 5580;
// Caption and help topic come from the same row, so a request missing here gets neither: RowOf
// returns null, the title is null and the help topic is 0.
constexpr RequestRow kRequests[] = {
    {int(kIdMacroSave), "ｷｰ操作の保存", kMacroSaveHelp},
    {int(kIdMacroLoad), "ｷｰ操作の読み込み", kMacroLoadHelp},
    {int(kIdMacroRun), "ﾏｸﾛ実行", kMacroRunHelp},
    {kMacroFileRequestAdd, "ﾏｸﾛ･ﾌｧｲﾙの追加", kMacroFileAddHelp},
    {kMacroFileRequestChange, "ﾏｸﾛ･ﾌｧｲﾙの変更", kMacroFileChangeHelp},
};
constexpr unsigned kOtherHelp = 5540;

const RequestRow* RowOf(int request) {
    for (const RequestRow& r : kRequests)
        if (r.request == request) return &r;
    return nullptr;
}

// Decides both whether the constructor adds the panel and whether the title is read at OK; the two
// must agree, since the field exists only with the panel.
bool HasTitleField(int request) {
    return request == kMacroFileRequestAdd || request == kMacroFileRequestChange;
}

// A folder as compared: without its trailing slash, the root kept as "/".
std::string Bare(std::string folder) {
    // Normalising works on the text alone and never reads the disk: "/m/./sub/../" becomes "/m/"
    // and then "/m", while a symbolic link to the same folder still counts as a different one.
    folder = std::filesystem::path(folder).lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

} // namespace

const char* MacroFileRequestTitle(int request) {
    const RequestRow* r = RowOf(request);
    return r ? r->title : nullptr;
}

unsigned MacroFileRequestHelp(int request) {
    const RequestRow* r = RowOf(request);
    return r ? r->help : 0;
}

CMacroFileDlg::CMacroFileDlg(int request, bool open, const std::string& default_ext,
                             const std::string& file_name, unsigned flags, const std::string& filter,
                             QWidget* parent)
    : CQlwFileOpenDlg(open, default_ext, file_name, flags, filter, parent, MacroFileRequestHelp(request)),
      request_(request), help_topic_(MacroFileRequestHelp(request)) {
    setObjectName("macro-file-dialog");
    // The base dialog is given the panel here, before it is shown, so that OnInitDialog can find
    // the title field.
    if (HasTitleField(request)) SetPanel(kMacroFilePanel);
    BuildWindowTitle();
}

CMacroFileDlg::~CMacroFileDlg() = default;

// Keeps the folder as the reference for every later check and rebuilds the caption, which until
// now named the dialog's own current folder.
void CMacroFileDlg::SetInitialFolder(const std::string& folder) {
    folder_ = folder;
    setDirectory(QString::fromStdString(folder));
    BuildWindowTitle();
}

void CMacroFileDlg::BuildWindowTitle() {
    const char* text = MacroFileRequestTitle(request_);
    // Without a text for the request the caption is left alone and window_title_ stays empty.
    if (!text) return;
    window_title_ = std::string(text) + " " + Bare(folder_.empty() ? Folder() : folder_);
    setWindowTitle(QString::fromStdString(window_title_));
}

void CMacroFileDlg::Show(int message) {
    if (services_.showMessage) services_.showMessage(message);
}

void CMacroFileDlg::OnInitDialog() {
    CQlwFileOpenDlg::OnInitDialog();
    if (HasTitleField(request_)) {
        if (auto* edit = qobject_cast<QLineEdit*>(Item(kIdcMacroTitle))) {
            // The limit goes in before the text, so a longer title from the caller is cut to 32
            // characters as well.
            edit->setMaxLength(kMaxMacroTitleChars);
            edit->setText(QString::fromStdString(title_ ? *title_ : std::string()));
            edit->selectAll();
            // These two moves leave the whole title selected with the cursor at its end, so typing
            // replaces it.
            edit->home(true);
            edit->end(true);
        }
    }
    // Set last, so folder changes reported while the dialog is still being set up raise no
    // message.
    watching_ = true;
}

void CMacroFileDlg::OnFolderChange() {
    // Only the first departure from the macro folder is told while browsing.
    if (watching_ && !CheckMacroFolder(true)) watching_ = false;
}

// Returning true keeps the dialog open. The title is tested before the folder, so an empty title
// beeps and the folder message waits for a later OK.
bool CMacroFileDlg::OnFileNameOK() {
    if (HasTitleField(request_)) {
        // The field is copied out at each OK, even one that is then refused, because the emptiness
        // test reads the caller's string.
        if (title_) *title_ = GetItemText(kIdcMacroTitle);
        if (!title_ || title_->empty()) {
            if (services_.beep) services_.beep();
            return true;
        }
    }
    if (!CheckMacroFolder(false)) return true;
    return CQlwFileOpenDlg::OnFileNameOK();
}

// An empty folder or an empty path list fails without a message; a folder that differs fails with
// one.
bool CMacroFileDlg::CheckMacroFolder(bool folderChange) {
    std::string shown;
    if (folderChange) {
        shown = Folder();
        if (shown.empty()) return false;
    } else {
        const std::vector<std::string> paths = Paths();
        if (paths.empty()) return false;
        shown = std::filesystem::path(paths.front()).parent_path().string();
    }
    // Both sides are stripped first, so "/m" matches a macro folder given as "/m/", while "/m/sub"
    // does not: a subfolder is outside.
    if (Bare(shown) != Bare(folder_)) {
        Show(kMsgOutsideMacroFolder);
        return false;
    }
    return true;
}

int RunMacroFileDialog(const MacroFileRequest& request, std::string& title, std::string& path,
                       MacroFileDlgServices services, QWidget* parent) {
    const bool save = request.request == int(kIdMacroSave);
    // Saving asks before overwriting an existing file; the other requests accept only a file that
    // exists.
    const unsigned flags = ui::kOfnHideReadOnly | ui::kOfnShowHelp | ui::kOfnPathMustExist |
                           (save ? ui::kOfnOverwritePrompt : ui::kOfnFileMustExist);
    // Any folder in the given name is dropped: "/x/a.qmc" with folder "/m/" starts at "/m/a.qmc".
    // The two are simply joined, so the folder must end in a slash.
    const std::string name = std::filesystem::path(request.fileName).filename().string();
    CMacroFileDlg dlg(request.request, !save, "qmc", request.folder + name, flags, kMacroFileFilter, parent);
    dlg.set_filter_index(1);
    dlg.SetInitialFolder(request.folder);
    dlg.SetTitleText(&title);
    dlg.SetServices(std::move(services));
    // On cancel the path keeps the value the caller passed in.
    if (dlg.DoModal() != ui::kIdOk) return ui::kIdCancel;
    path = dlg.GetPathName();
    return 1;
}

} // namespace q3v::ide::macro
