// The external-editor page of the settings sheet: the program that opens sources instead of the
// editor.
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

inline constexpr int kOptionExEditorPageId = 692;
extern const ui::DialogTemplate kOptionExEditorPageTemplate;

class COptionExEditor : public ui::PropertyPage {
    Q_OBJECT

  public:
    COptionExEditor();
};

} // namespace q3v::ide
