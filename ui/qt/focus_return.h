// Where a modal window (a message box, a file or folder chooser) belongs, and the focus
// back to the widget that had it once the window ends: the keys typed next go to the editor
// view again, also where no window manager gives the activation back.
#pragma once

#include "ui/qt/export.h"

#include <QPointer>
#include <QWidget>

namespace q3v::ui {

// The window a modal window opens over and is centred on: the active modal window, else
// the active window, else the window of the focus widget, else the program's visible main
// window; null when the program shows no window.
Q3V_UI_API QWidget* ModalOwner();

class Q3V_UI_API FocusReturn {
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> was_;
};

} // namespace q3v::ui
