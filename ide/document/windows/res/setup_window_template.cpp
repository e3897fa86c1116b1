// The template of the ｳｨﾝﾄﾞｳ page: the window size group, the remembered positions, and the
// start-up switch.
#include "ide/document/windows/setup_window_page.h"

namespace q3v::ide {

using ui::ControlKind;

const ui::DialogTemplate kSetupWindowPageTemplate = {
    .id = kSetupWindowPageId,
    .caption = "ｳｨﾝﾄﾞｳ",
    .cx = 262,
    .cy = 206,
    .controls = {
        {-1, ControlKind::GroupBox, "編集ｳｨﾝﾄﾞｳの大きさ", {7, 3, 248, 58}},
        {kIdcWindowMaximised,
         ControlKind::Radio,
         "編集ｳｨﾝﾄﾞｳは、最大表示で開く(&M)",
         {13, 14, 238, 10},
         ui::kGroup},
        {kIdcWindowOwnDefault,
         ControlKind::Radio,
         "編集ｳｨﾝﾄﾞｳは、Orvexのﾃﾞｨﾌｫｰﾙﾄの大きさで開く(&U)",
         {13, 25, 238, 10}},
        {kIdcWindowSystemDefault,
         ControlKind::Radio,
         "編集ｳｨﾝﾄﾞｳは、ﾃﾞｨﾌｫｰﾙﾄの大きさで開く(&D)",
         {13, 36, 238, 10}},
        {kIdcWindowLastClosed,
         ControlKind::Radio,
         "編集ｳｨﾝﾄﾞｳは、直前に閉じた大きさで開く(&P)",
         {13, 47, 238, 10}},
        {-1, ControlKind::GroupBox, "ｳｨﾝﾄﾞｳ位置の記憶", {7, 66, 248, 58}},
        {kIdcWindowRememberMain,
         ControlKind::Check,
         "ﾒｲﾝ･ｳｨﾝﾄﾞｳ(&W)",
         {13, 77, 238, 10},
         ui::kGroup},
        {kIdcWindowRememberFind, ControlKind::Check, "検索ﾀﾞｲｱﾛｸﾞ(&S)", {13, 88, 238, 10}},
        {kIdcWindowRememberReplace, ControlKind::Check, "置換ﾀﾞｲｱﾛｸﾞ(&R)", {13, 99, 238, 10}},
        {kIdcWindowRememberFunction, ControlKind::Check, "関数ﾀﾞｲｱﾛｸﾞ(&F)", {13, 110, 238, 10}},
        {kIdcWindowStartMaximised,
         ControlKind::Check,
         "Orvexは、常に最大表示で起動する(&X)",
         {7, 130, 248, 10}},
    }};

} // namespace q3v::ide
