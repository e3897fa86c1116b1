/*
 * Exchanges two paths and a check box with the source-control page, and lets two browse buttons
 * fill the paths. Both buttons go through Browse, which differs between them just in its string
 * ids, target member and edit.
 */
#include "ide/document/windows/vss_config_dlg.h"

#include "ide/document/windows/setup_page_support.h"
#include "ide/util/windows/qlw_file_open_dlg.h"
#include "ui/core/string_table.h"

namespace q3v::ide {

namespace {

using Page = CVssConfigDlg;

const ui::Field<Page> kFields[] = {
    ui::TextField(kIdcVssPath, &Page::VssPath, "VssPath"),
    ui::TextField(kIdcVssIniPath, &Page::VssSrcsafeIniPath, "VssSrcsafeIniPath"),
    ui::CheckField(kIdcVssCheckinOnClose, &Page::CheckinOnClose, "CheckinOnClose"),
};

} // namespace

std::span<const ui::Field<CVssConfigDlg>> CVssConfigDlg::Fields() {
    return kFields;
}

// The strings are registered here because Browse looks up its texts by id once a button is
// pressed.
CVssConfigDlg::CVssConfigDlg() : ui::PropertyPage(kVssConfigPageTemplate) {
    RegisterSetupPageStrings();
    OnNotify(kIdcVssPathBrowse, ui::kBnClicked, [this] { OnBrowseProgram(); });
    OnNotify(kIdcVssIniBrowse, ui::kBnClicked, [this] { OnBrowseDatabase(); });
}

void CVssConfigDlg::DoDataExchange(ui::DataExchange& dx) {
    ExchangePageFields(dx, *this);
}

void CVssConfigDlg::Browse(int filter, int extension, int name, int title, std::string& member,
                           int edit) {
    CQlwFileOpenDlg dlg(true, ui::StringText(extension), ui::StringText(name),
                        ui::kOfnFileMustExist | ui::kOfnHideReadOnly, ui::StringText(filter), this);
    dlg.setWindowTitle(QString::fromStdString(ui::StringText(title)));
    // Any other ending leaves member and edit untouched. On OK both are set: with the member
    // alone, a later exchange from the control would bring the old text back.
    if (dlg.DoModal() != ui::kIdOk) return;
    member = dlg.GetPathName();
    SetItemText(edit, member);
}

void CVssConfigDlg::OnBrowseProgram() {
    // The ids are not in rising order: the title, 526, is passed last.
    Browse(525, 527, 528, 526, VssPath, kIdcVssPath);
}

void CVssConfigDlg::OnBrowseDatabase() {
    Browse(532, 534, 535, 533, VssSrcsafeIniPath, kIdcVssIniPath);
}

} // namespace q3v::ide
