// Builds a template's controls as children of a dialog widget: one widget per control,
// objectName "id<N>" (statics without an id get none), placed by dialog units or, for
// controls without geometry, on a grid. The dialog gets its caption and size.
#pragma once

#include "ui/qt/export.h"
#include "ui/core/font_metrics.h"
#include "ui/qt/dialog_template.h"

#include <QWidget>

#include <map>
#include <string>

namespace q3v::ui {

struct BuildResult {
    std::string error;            // empty when every control was made
    std::map<int, QWidget*> items; // by control id (statics with -1 are not listed)
    bool ok() const { return error.empty(); }
};

// Nothing is made when the template is bad (a duplicate id, an unknown kind): the error
// names the control. `metrics` are those of the dialog's font.
Q3V_UI_API BuildResult BuildDialogControls(const DialogTemplate& tmpl, QWidget* dialog,
                                              const FontMetrics& metrics);

// The objectName of control `id`: "id<N>".
Q3V_UI_API QString ControlObjectName(int id);

// The template name of a kind ("static", "edit", ...); "?" for a value outside the list.
Q3V_UI_API const char* ControlKindName(ControlKind kind);

} // namespace q3v::ui
