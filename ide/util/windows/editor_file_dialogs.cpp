/*
 * Puts the Open, Save As and properties dialogs behind plain calls. Each call builds its dialog on
 * the stack, fills it before DoModal and lets it go on return. The two Ask calls copy the dialog's
 * members into the result after OK; on cancel they return first, so the caller's result keeps what
 * it held.
 */
#include "ide/util/windows/editor_file_dialogs.h"

#include "ide/util/windows/editor_file_open_dlg.h"
#include "ide/util/windows/editor_file_save_as_dlg.h"
#include "ide/util/windows/file_properties_dlg.h"

#include "ui/qt/dialog.h"

namespace q3v::ide::util {

namespace {
constexpr unsigned kSaveAsHelp = 5030;
// One-based place of the layered type in the filter string. A caller's filter must keep that type
// third, since AskSaveAs tells a layered save by this position and not by the extension in the
// path.
constexpr int kLayeredType = 3;
} // namespace

int AskOpenFiles(QWidget* parent, const FileDialogSettings& settings, const OpenRequest& req,
                 OpenChoice& out) {
    unsigned flags = ui::kOfnExplorer | ui::kOfnFileMustExist | ui::kOfnShowHelp;
    if (req.allow_multi) flags |= ui::kOfnAllowMultiSelect;
    CFileOpenDlg dlg(true, "", "", flags, req.filter, parent, req.help_context, settings);
    if (!req.title.empty()) dlg.setWindowTitle(QString::fromStdString(req.title));
    dlg.no_layering = req.no_layering;
    dlg.rule_dialog = settings.rule_dialog;
    dlg.set_filter_index(req.filter_index);
    if (dlg.DoModal() != ui::kIdOk) return ui::kIdCancel;
    // Emptied first, so a result object used twice doesn't keep the paths of the earlier call.
    out.paths.clear();
    // The loop has no step of its own: GetNextPathName moves pos on until it reaches kEnd.
    for (auto pos = dlg.GetStartPosition(); pos != CQlwFileOpenDlg::kEnd;)
        out.paths.push_back(dlg.GetNextPathName(pos));
    out.encoding = dlg.encoding;
    out.read_only = (dlg.flags() & ui::kOfnReadOnly) != 0;
    // With both boxes on, the mode is kOpenSeveralInOne, while layered and one_window below still
    // come back true.
    out.mode = dlg.multi_file ? kOpenSeveralInOne : dlg.read_layer ? kOpenLayered : kOpenPlain;
    out.layered = dlg.read_layer != 0;
    out.one_window = dlg.multi_file != 0;
    out.filter_index = dlg.filter_index();
    out.layer_rules = dlg.layer_rules;
    out.layer_rules_changed = dlg.layer_rules_changed;
    return ui::kIdOk;
}

int AskSaveAs(QWidget* parent, const FileDialogSettings& settings, const SaveAsRequest& req,
              SaveAsResult& out) {
    unsigned flags = ui::kOfnExplorer | ui::kOfnOverwritePrompt | ui::kOfnHideReadOnly |
                     ui::kOfnShowHelp | ui::kOfnPathMustExist;
    CFileSaveAsDlg dlg(false, "", req.path, flags, req.filter, parent, kSaveAsHelp, settings);
    dlg.set_filter_index(req.filter_index);
    dlg.encoding = req.encoding;
    dlg.line_end = req.line_end;
    dlg.no_source_file = req.no_source_file;
    dlg.view_source_word = req.view_source_word;
    dlg.text_ext = req.text_ext;
    dlg.rename_source = req.rename_source;
    if (dlg.DoModal() != ui::kIdOk) return ui::kIdCancel;
    out.path = dlg.GetPathName();
    out.filter_index = dlg.filter_index();
    out.layered = out.filter_index == kLayeredType;
    out.encoding = dlg.encoding;
    out.line_end = dlg.line_end;
    out.no_source_file = dlg.no_source_file != 0;
    out.chg_tab_to_space = dlg.chg_tab_to_space;
    out.layer_indent = dlg.layer_indent;
    out.no_replace_layer = dlg.no_replace_layer;
    return ui::kIdOk;
}

void ShowFileProperties(QWidget* parent, const std::string& path) {
    CFilePropertiesDlg dlg(parent);
    dlg.path = path;
    dlg.DoModal();
}

} // namespace q3v::ide::util
