// The debugger settings dialog.
#include "ide/build/windows/debugger_setting_dlg.h"

namespace q3v::ide::build {

using ui::ControlKind;

const ui::DialogTemplate kDebuggerSettingTemplate = {
    .id = kDebuggerSettingDlgId,
    .caption = "ﾃﾞｨﾊﾞｯｶﾞの設定",
    .cx = 300,
    .cy = 228,
    .controls = {
        {-1, ControlKind::Static, "選択ﾃﾞｨﾊﾞｯｶﾞ(&D):", {7, 7, 226, 9}},
        {kIdcDebugger, ControlKind::ComboList, "", {7, 17, 226, 100}},
        {-1, ControlKind::Static, "ﾌｧｲﾙ名(&N):", {7, 34, 226, 9}},
        {kIdcDebuggerPath, ControlKind::Edit, "", {7, 44, 226, 13}},
        {kIdcOptionsLabel, ControlKind::Static, "ｵﾌﾟｼｮﾝ(&O):", {7, 61, 226, 9}},
        {kIdcDebuggerOptions, ControlKind::Edit, "", {7, 71, 226, 13}},
        {-1, ControlKind::Static, "ﾃﾞｨﾊﾞｸﾞ･ﾀｰｹﾞｯﾄ･ﾌｧｲﾙ(&T):", {7, 88, 226, 9}},
        {kIdcDebugTarget, ControlKind::ComboList, "", {7, 98, 226, 100}},
        {kIdcSymReset,
         ControlKind::Check,
         "ﾃﾞｨﾊﾞｯｶﾞにﾀﾞｳﾝﾛｰﾄﾞ時、ｼﾝﾎﾞﾙ･ﾘｾｯﾄを実行する(&S)",
         {7, 117, 286, 10}},
        {kIdcCpuReset,
         ControlKind::Check,
         "ﾃﾞｨﾊﾞｯｶﾞにﾀﾞｳﾝﾛｰﾄﾞ時、CPUﾘｾｯﾄを実行する(&C)",
         {7, 130, 286, 10}},
        {kIdcMultiLoad,
         ControlKind::Check,
         "同じｸﾞﾙｰﾌﾟ内の複数のﾃﾞｨﾊﾞｸﾞ・ﾀｰｹﾞｯﾄ･ﾌｧｲﾙをﾀﾞｳﾝﾛｰﾄﾞする(&W)",
         {7, 143, 286, 10}},
        {kIdcLoadListLabel, ControlKind::Static, "ﾀﾞｳﾝﾛｰﾄﾞ･ﾌｧｲﾙ一覧(&L):", {7, 158, 226, 9}},
        {kIdcLoadList, ControlKind::CheckList, "", {7, 169, 286, 52}, ui::kHScroll},
        {1, ControlKind::DefButton, "OK", {243, 7, 50, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {243, 24, 50, 14}},
        {ui::kIdHelp, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {243, 45, 50, 14}},
    }};

} // namespace q3v::ide::build
