// The templates of the designer's settings dialogs: target CPU (239), UART (293), network
// (294), folders (319), port list (228) and the two flash programmer forms (230, 276), in
// English and in Japanese.
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::panel::app {

// The template of dialog `id`; one with id 0 for an id that is not a settings dialog.
const ui::DialogTemplate& SettingsDialogTemplate(int id, bool japanese);

} // namespace q3v::panel::app
