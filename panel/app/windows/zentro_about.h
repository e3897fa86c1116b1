// The designer's version box (dialog 100): the program icon, "Zentro Lumo Version 3.5", a
// second line and OK.
#pragma once

#include "ui/qt/dialog.h"

namespace q3v::panel::app {

class CAboutDlg : public ui::Dialog {
public:
    CAboutDlg(bool japanese, QWidget* parent = nullptr);
};

} // namespace q3v::panel::app
