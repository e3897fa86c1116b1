// The template of the 階層 page: the two marks and the indent choices side by side, the two
// switches, and the preview group of three levels.
#include "ide/document/windows/setup_layer_page.h"

namespace q3v::ide {

using ui::ControlKind;

const ui::DialogTemplate kSetupLayerPageTemplate = {
    .id = kSetupLayerPageId,
    .caption = "階層",
    .cx = 262,
    .cy = 206,
    .controls = {
        {-1, ControlKind::GroupBox, "行頭の階層記号", {7, 3, 124, 44}},
        {-1, ControlKind::Static, "下位階層を持つ行(&L)", {13, 16, 86, 8}},
        {kIdcLayerMarkWith, ControlKind::Edit, "", {101, 14, 20, 12}},
        {-1, ControlKind::Static, "下位階層を持たない行(&W)", {13, 31, 86, 8}},
        {kIdcLayerMarkWithout, ControlKind::Edit, "", {101, 29, 20, 12}},
        {-1, ControlKind::GroupBox, "階層の字下げ文字数", {135, 3, 120, 44}},
        {kIdcLayerIndent0, ControlKind::Radio, "&0", {141, 20, 24, 10}, ui::kGroup},
        {kIdcLayerIndent2, ControlKind::Radio, "&2", {168, 20, 24, 10}},
        {kIdcLayerIndent4, ControlKind::Radio, "&4", {195, 20, 24, 10}},
        {kIdcLayerIndent8, ControlKind::Radio, "&8", {222, 20, 24, 10}},
        {kIdcLayerCloseLow,
         ControlKind::Check,
         "指定階層で階層を展開するとき、指定階層以上で開いている階層はたたむ(&C)",
         {7, 53, 248, 10},
         ui::kGroup},
        {kIdcLayerOwnIndent,
         ControlKind::Check,
         "編集ｳｨﾝﾄﾞｳごとに階層の字下げ文字数を設定する(&I)",
         {7, 65, 248, 10}},
        {-1, ControlKind::GroupBox, "画面ｲﾒｰｼﾞ", {7, 80, 248, 86}},
        {kIdcLayerPreview1, ControlKind::Static, "", {13, 92, 236, 10}},
        {kIdcLayerPreview2, ControlKind::Static, "", {13, 104, 236, 10}},
        {kIdcLayerPreview3, ControlKind::Static, "", {13, 116, 236, 10}},
        {kIdcLayerPreview4, ControlKind::Static, "", {13, 128, 236, 10}},
        {kIdcLayerPreview5, ControlKind::Static, "", {13, 140, 236, 10}},
        {kIdcLayerPreview6, ControlKind::Static, "", {13, 152, 236, 10}},
    }};

} // namespace q3v::ide
