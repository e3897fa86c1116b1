#include "plugins/compiler/dialogs/apply_to_source_dlg.h"

namespace q3v::ccq3v0p {

CApplyToSourceDlg::CApplyToSourceDlg(std::string source, int language_offset, QWidget* parent)
    : ui::Dialog(ApplyToSourceTemplate(language_offset), parent), source_(std::move(source)) {}

bool CApplyToSourceDlg::OnInitDialog() {
    SetItemText(kIdcApplySource, source_);
    return ui::Dialog::OnInitDialog();
}

} // namespace q3v::ccq3v0p
