#include "plugins/compiler/dialogs/apply_to_source_dlg.h"

namespace q3v::ccq3v0p {

CApplyToSourceDlg::CApplyToSourceDlg(std::string source, int language_offset, QWidget* parent)
    : ui::Dialog(ApplyToSourceTemplate(language_offset), parent), source_(std::move(source)) {
    // Yes and No are the OK and Cancel buttons; the two "all" answers end with their own ids.
    for (const int id : {static_cast<int>(kIdYesToAll), static_cast<int>(kIdNoToAll)})
        OnNotify(id, ui::kBnClicked, [this, id] { EndDialog(id); });
}

bool CApplyToSourceDlg::OnInitDialog() {
    SetItemText(kIdcApplySource, source_);
    return ui::Dialog::OnInitDialog();
}

} // namespace q3v::ccq3v0p
