// The source-file page: the comparison on reading with its choices, the layer option for
// reading, the indent replacement with its level count, and the conversion on saving.
#include "ide/document/windows/setup_srcfile_page.h"

namespace q3v::ide {

using ui::ControlKind;

const ui::DialogTemplate kSetupSrcfilePageTemplate = {
    .id = kSetupSrcfilePageId,
    .caption = "qlw生成ｿｰｽ･ﾌｧｲﾙ",
    .cx = 300,
    .cy = 196,
    .controls = {
        {-1, ControlKind::GroupBox, "", {7, 3, 286, 48}},
        {kIdcComparativeFile,
         ControlKind::Check,
         "qlw形式のﾌｧｲﾙの読み込み時にｿｰｽ･ﾌｧｲﾙのﾀｲﾑ･ｽﾀﾝﾌﾟを比較する(&T)",
         {13, 11, 276, 10}},
        {kIdcReadNewAlways,
         ControlKind::Radio,
         "常に新しいﾌｧｲﾙを読み込む(&N)",
         {23, 24, 260, 10},
         ui::kGroup},
        {kIdcReadNewAsk,
         ControlKind::Radio,
         "ｿｰｽ･ﾌｧｲﾙの方が新しいときはﾒｯｾｰｼﾞを表示する(&M)",
         {23, 37, 260, 10}},
        {-1, ControlKind::GroupBox, "読み込み時の階層ｵﾌﾟｼｮﾝ", {7, 54, 286, 48}},
        {kIdcLayerOptionNone,
         ControlKind::Radio,
         "階層をつけない(&O)",
         {15, 65, 260, 10},
         ui::kGroup},
        {kIdcLayerOptionKeep, ControlKind::Radio, "階層を復元する(&E)", {15, 77, 260, 10}},
        {kIdcLayerOptionRules, ControlKind::Radio, "階層化ﾙｰﾙに従う(&F)", {15, 89, 260, 10}},
        {-1, ControlKind::GroupBox, "階層の字下げ", {7, 105, 286, 66}},
        {kIdcReplaceTabs,
         ControlKind::Radio,
         "Tabに置き換えてｿｰｽ･ﾌｧｲﾙに保存する(&B)",
         {15, 116, 270, 10},
         ui::kGroup},
        {kIdcReplaceSpaces,
         ControlKind::Radio,
         "半角ｽﾍﾟｰｽに置き換えてｿｰｽ･ﾌｧｲﾙに保存する(&S)",
         {15, 128, 270, 10}},
        {kIdcReplaceNone, ControlKind::Radio, "置き換えない(&R)", {15, 140, 270, 10}},
        {kIdcNoReplaceLayer, ControlKind::Spin, "", {25, 153, 36, 12}, ui::kNumber},
        {kIdcNoReplaceLabel, ControlKind::Static, "階層までは置き換えない(&L)", {65, 155, 150, 8}},
        {kIdcChgTabToSpace,
         ControlKind::Check,
         "ｿｰｽ･ﾌｧｲﾙ保存時に、Tab文字と全角ｽﾍﾟｰｽを半角ｽﾍﾟｰｽに変換する(&C)",
         {7, 178, 286, 10}},
    }};

} // namespace q3v::ide
