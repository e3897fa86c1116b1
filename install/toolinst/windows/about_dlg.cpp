/*
 * Builds the version box from its template; ui::Dialog does the rest.
 */
#include "install/toolinst/windows/about_dlg.h"

#include "install/toolinst/windows/res/toolinst_templates.h"

namespace q3v::toolinst {

CAboutDlg::CAboutDlg(QWidget* parent) : ui::Dialog(AboutTemplate(), parent) {}

} // namespace q3v::toolinst
