#include "ide/project/windows/new_wspace_file_page.h"

namespace q3v::ide {

CNewWSpaceFilePage::CNewWSpaceFilePage(const ui::DialogTemplate& tmpl) : ui::PropertyPage(tmpl) {}

} // namespace q3v::ide
