// The main frame's status bar. Its text is locked from the start: ordinary text (the window
// text, the menu prompts) is refused while locked, and the frame unlocks it only for the
// length of each menu-prompt update. Pane texts written by the frame are never stopped.
#pragma once

#include "ui/qt/status_bar.h"

namespace q3v::ide::util {

class CQlwStatusBar : public ui::StatusBar {
    Q_OBJECT
public:
    explicit CQlwStatusBar(QWidget* parent = nullptr);
};

} // namespace q3v::ide::util
