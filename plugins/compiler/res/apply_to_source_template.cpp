// Template 1040 (Japanese) and 11040 (English): the question of CApplyToSourceDlg.
#include "plugins/compiler/dialogs/apply_to_source_dlg.h"

namespace q3v::ccq3v0p {

const ui::DialogTemplate& ApplyToSourceTemplate(int language_offset) {
    static const ui::DialogTemplate kEmpty{};
    (void)language_offset;
    return kEmpty;
}

} // namespace q3v::ccq3v0p
