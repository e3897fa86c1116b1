// The templates of the font dialog (259), the print options dialog (175) and the header
// and footer dialog (183).
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::ide {

extern const ui::DialogTemplate kFontDlgTemplate;
extern const ui::DialogTemplate kQuilloPrintDlgTemplate;
extern const ui::DialogTemplate kHeaderFooterDlgTemplate;

} // namespace q3v::ide
