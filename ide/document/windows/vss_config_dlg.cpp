#include "ide/document/windows/vss_config_dlg.h"

namespace q3v::ide {

CVssConfigDlg::CVssConfigDlg() : ui::PropertyPage(kVssConfigPageTemplate) {}

} // namespace q3v::ide
