/*
 * Fills the properties dialog from a single ReadFileProperties call made while it initialises, so
 * `path` has to be set before the dialog is shown. GetQlwFileName gets its answer from the same
 * function without a dialog.
 */
#include "ide/util/windows/file_properties_dlg.h"

#include "ide/util/windows/editor_file_logic.h"
#include "ide/util/windows/editor_file_templates.h"

using namespace q3v::ide::util;

CFilePropertiesDlg::CFilePropertiesDlg(QWidget* parent)
    : CQlwDialog(kFilePropertiesTemplate, parent) {
    set_help_context(kHelpTopic);
}

std::string CFilePropertiesDlg::GetQlwFileName(const std::string& file) {
    return ReadFileProperties(file).qlw;
}

bool CFilePropertiesDlg::OnInitDialog() {
    bool r = CQlwDialog::OnInitDialog();
    // Without a path the fields stay blank.
    if (path.empty()) return r;
    FileProperties p = ReadFileProperties(path);
    SetItemText(kIdcPropName, p.name);
    SetItemText(kIdcPropFolder, p.folder);
    SetItemText(kIdcPropTime, p.changed);
    SetItemText(kIdcPropQlw, p.qlw);
    ShowItem(kIdcPropAttrLabel, p.read_only);
    ShowItem(kIdcPropReadOnly, p.read_only);
    return r;
}
