// The template of the ｽｸﾛｰﾙ page: three switches and the wheel group.
#include "ide/document/windows/setup_scroll_page.h"

namespace q3v::ide {

using ui::ControlKind;

const ui::DialogTemplate kSetupScrollPageTemplate = {
    .id = kSetupScrollPageId,
    .caption = "ｽｸﾛｰﾙ",
    .cx = 262,
    .cy = 206,
    .controls = {
        {kIdcScrollFastCaret,
         ControlKind::Check,
         "Ctrl+上下矢印ｷｰで高速にｷｬﾚｯﾄを移動する(&S)",
         {7, 5, 248, 10}},
        {kIdcScrollCaretAlong,
         ControlKind::Check,
         "画面ｽｸﾛｰﾙ時にｷｬﾚｯﾄもｽｸﾛｰﾙする(&P)",
         {7, 17, 248, 10}},
        {kIdcScrollHalfPage,
         ControlKind::Check,
         "PageUp/PageDown時は半画面ずつｽｸﾛｰﾙする(&H)",
         {7, 29, 248, 10}},
        {-1, ControlKind::GroupBox, "ﾏｳｽﾎｲｰﾙ", {7, 45, 248, 30}},
        {-1, ControlKind::Static, "1回のﾎｲｰﾙの回転で", {13, 59, 76, 8}},
        {-1, ControlKind::Static, "行ｽｸﾛｰﾙさせる(&L)", {129, 59, 100, 8}},
        {kIdcScrollWheel, ControlKind::Edit, "", {91, 57, 24, 12}, ui::kNumber},
        {kIdcScrollWheelSpin, ControlKind::Spin, "", {115, 57, 10, 12}},
    }};

} // namespace q3v::ide
