/*
 * Creates the status bar with its text lock already on.
 */
#include "ide/util/windows/qlw_status_bar.h"

namespace q3v::ide::util {

CQlwStatusBar::CQlwStatusBar(QWidget* parent) : ui::StatusBar(parent) { SetTextLock(true); }

} // namespace q3v::ide::util
