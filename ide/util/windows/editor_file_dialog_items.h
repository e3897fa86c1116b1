// Small control helpers shared by the editor's file dialogs.
#pragma once

#include "ui/qt/control_access.h"
#include "ui/qt/file_dialog.h"

#include <QWidget>

namespace q3v::ide::util {

inline void EnableFileItem(const ui::FileDialog& dlg, int id, bool on) {
    if (QWidget* w = dlg.Item(id)) w->setEnabled(on);
}
inline int FileItemCheck(const ui::FileDialog& dlg, int id) {
    QWidget* w = dlg.Item(id);
    return w ? ui::ControlCheck(w) : 0;
}
inline void CheckFileItem(const ui::FileDialog& dlg, int id, int state) {
    if (QWidget* w = dlg.Item(id)) ui::SetControlCheck(w, state);
}

// A start folder given to the dialog through its file-name argument.
std::string NameInFolder(const std::string& file_name, const std::string& folder);

} // namespace q3v::ide::util
