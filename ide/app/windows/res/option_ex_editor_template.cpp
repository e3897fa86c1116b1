// The template of the 外部ｴﾃﾞｨﾀ page.
#include "ide/app/windows/option_ex_editor.h"

namespace q3v::ide {

const ui::DialogTemplate kOptionExEditorPageTemplate = {
    .id = kOptionExEditorPageId, .caption = "外部ｴﾃﾞｨﾀ", .cx = 262, .cy = 200, .controls = {}};

} // namespace q3v::ide
