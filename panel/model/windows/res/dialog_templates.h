// The 23 property-dialog templates in both languages. The dialogs have no fixed geometry:
// each template lists its controls in rows, and the builder lays them out on a grid.
#pragma once

#include "ui/qt/dialog_template.h"

#include <vector>

namespace q3v::panel {

struct TemplateControl {
    int id;
    ui::ControlKind kind;
    const char* english;
    const char* japanese = nullptr; // the English text where none is given
    unsigned style = 0;
    int span = 1;
    bool inside = false; // inside the group box of the row before
};
using TemplateRow = std::vector<TemplateControl>;

struct PanelDialogDef {
    int id;
    const char* caption_english;
    const char* caption_japanese;
    std::vector<TemplateRow> rows;
};

const std::vector<PanelDialogDef>& PanelDialogDefs();
// The template of dialog `id` in one language; id 0 when there is no such dialog.
ui::DialogTemplate PanelDialogTemplate(int id, bool english);

} // namespace q3v::panel
