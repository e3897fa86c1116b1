// The search page: seven switches, then the two ways a failed search is told.
#include "ide/document/windows/setup_search_page.h"

namespace q3v::ide {

using ui::ControlKind;

const ui::DialogTemplate kSetupSearchPageTemplate = {
    .id = kSetupSearchPageId,
    .caption = "検索 / 置換",
    .cx = 330,
    .cy = 170,
    .controls = {
        {kIdcSrchFinishTopEnd,
         ControlKind::Check,
         "先頭行または最終行で検索を終了しない(&L)",
         {7, 7, 316, 10}},
        {kIdcSearchStrQLW,
         ControlKind::Check,
         "検索文字列をQLWﾌｧｲﾙに記憶する(&M)",
         {7, 21, 316, 10}},
        {kIdcSrchReverse,
         ControlKind::Check,
         "範囲指定文字列 / ｷｬﾚｯﾄ位置の単語を検索対象文字列とする(&C)",
         {7, 35, 316, 10}},
        {kIdcReplaceReverse,
         ControlKind::Check,
         "範囲指定文字列 / ｷｬﾚｯﾄ位置の単語を置換後の文字列とする(&R)",
         {7, 49, 316, 10}},
        {kIdcDelTopOfUnderLine,
         ControlKind::Check,
         "ｷｬﾚｯﾄ位置の単語を検索/置換対象文字列とする場合に先頭のｱﾝﾀﾞｰｽｺｱ('_')文字を無視する(&T)",
         {7, 63, 316, 10}},
        {kIdcSrchTopOfStruct,
         ControlKind::Check,
         "構造体の先頭のﾒﾝﾊﾞからｷｬﾚｯﾄ位置までのﾒﾝﾊﾞを検索/置換対象文字列とする(&U)",
         {7, 77, 316, 10}},
        {kIdcDirect,
         ControlKind::Check,
         "単語上検索/下検索の検索文字列を検索対象文字列の候補として登録する(&D)",
         {7, 91, 316, 10}},
        {-1, ControlKind::GroupBox, "検索文字列が見つからないとき", {7, 108, 316, 44}},
        {kIdcSrchBeep, ControlKind::Check, "ﾋﾞｰﾌﾟ音で知らせる(&B)", {15, 121, 300, 10}},
        {kIdcSrchMessage, ControlKind::Check, "ﾒｯｾｰｼﾞを表示する(&S)", {15, 135, 300, 10}},
    }};

} // namespace q3v::ide
