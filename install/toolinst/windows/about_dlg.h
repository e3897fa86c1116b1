// CAboutDlg: the installer's version box (template 100, one language).
#pragma once

#include "ui/qt/dialog.h"

namespace q3v::toolinst {

class CAboutDlg : public ui::Dialog {
  public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace q3v::toolinst
