#include "ide/app/windows/option_ex_editor.h"

namespace q3v::ide {

COptionExEditor::COptionExEditor() : ui::PropertyPage(kOptionExEditorPageTemplate) {}

} // namespace q3v::ide
