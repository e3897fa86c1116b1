// The external-editor page: the switch, the program with its browse button, the format.
#include "ide/app/windows/option_ex_editor.h"

namespace q3v::ide {

using ui::ControlKind;

const ui::DialogTemplate kOptionExEditorPageTemplate = {
    .id = kOptionExEditorPageId,
    .caption = "外部ｴﾃﾞｨﾀ",
    .cx = 262,
    .cy = 120,
    .controls = {
        {kIdcUseExEditor, ControlKind::Check, "外部ｴﾃﾞｨﾀを使用する(&U)", {7, 7, 200, 10}},
        {-1, ControlKind::Static, "外部ｴﾃﾞｨﾀ(&E):", {7, 24, 200, 8}},
        {kIdcExEditor, ControlKind::Edit, "", {7, 34, 190, 12}},
        {kIdcExEditorBrowse, ControlKind::Button, "参照(&B)...", {203, 33, 52, 14}},
        {-1, ControlKind::Static, "ﾀｸﾞｼﾞｬﾝﾌﾟのﾌｫｰﾏｯﾄ(&F) ($F:ﾌｧｲﾙ名､$L:行番号):", {7, 54, 248, 8}},
        {kIdcTagJumpFormat, ControlKind::Edit, "", {7, 64, 190, 12}},
    }};

} // namespace q3v::ide
