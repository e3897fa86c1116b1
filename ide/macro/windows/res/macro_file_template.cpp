// The title field below the file dialog's own controls (the registration requests). The
// dialog lays its own controls out above the panel, so the panel holds only the field's row.
#include "ide/macro/windows/macro_file_dlg.h"

namespace q3v::ide::macro {

using ui::ControlKind;

const ui::DialogTemplate kMacroFilePanel = {
    .id = kIddMacroFilePanel,
    .cx = 282,
    .cy = 26,
    .style = ui::kDialogChild,
    .controls = {
        {kIdcMacroTitleLabel, ControlKind::Static, "ﾀｲﾄﾙ(&L) :", {9, 7, 31, 9}},
        {kIdcMacroTitle, ControlKind::Edit, "", {65, 5, 152, 13}},
    }};

} // namespace q3v::ide::macro
