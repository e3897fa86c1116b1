#include "ide/tools/windows/find_templates.h"

namespace q3v::ide::tools {

using ui::ControlKind;

const ui::DialogTemplate kFindTemplate = {
    .id = kIddFind,
    .caption = "文字列の検索",
    .cx = 300,
    .cy = 120,
    .controls = {
        {-1, ControlKind::Static, "検索する文字列(&N):", {7, 9, 62, 8}},
        {kIdcSearchText, ControlKind::ComboEdit, "", {72, 7, 160, 60}},
        {-1, ControlKind::GroupBox, "方向", {7, 26, 110, 36}},
        {kIdcUp, ControlKind::Radio, "上へ向かって(&U)", {13, 36, 100, 10}, ui::kGroup},
        {kIdcDown, ControlKind::Radio, "下へ向かって(&D)", {13, 48, 100, 10}},
        {kIdcWholeWord, ControlKind::Check, "単語単位で検索する(&W)", {125, 28, 110, 10}, ui::kGroup},
        {kIdcMatchCase, ControlKind::Check, "大文字/小文字を区別する(&C)", {125, 40, 110, 10}},
        {kIdcDistinguishWidth, ControlKind::Check, "全角/半角を区別する(&B)", {125, 52, 110, 10}},
        {kIdcRegex, ControlKind::Check, "正規表現(&S)", {125, 64, 110, 10}},
        {kIdcCaretBlockOnly, ControlKind::Check, "ｷｬﾚｯﾄのあるｿｰｽ･ﾌｧｲﾙ行のみ検索(&O)", {7, 78, 170, 10}},
        {kIdcFromEnd, ControlKind::Check, "先頭/最終行から検索する(&T)", {7, 90, 170, 10}},
        {kIdcShowSmall, ControlKind::Check, "縮小版を表示する(&M)", {7, 102, 170, 10}},
        {1, ControlKind::DefButton, "次を検索(&F)", {240, 7, 54, 14}, ui::kGroup},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {240, 25, 54, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {240, 43, 54, 14}},
    }};

const ui::DialogTemplate kReplaceTemplate = {
    .id = kIddReplace,
    .caption = "文字列の置換",
    .cx = 310,
    .cy = 128,
    .controls = {
        {-1, ControlKind::Static, "検索する文字列(&N):", {7, 9, 62, 8}},
        {kIdcSearchText, ControlKind::ComboEdit, "", {72, 7, 160, 60}},
        {-1, ControlKind::Static, "置換後の文字列(&P):", {7, 27, 62, 8}},
        {kIdcReplaceText, ControlKind::ComboEdit, "", {72, 25, 160, 60}},
        {kIdcWholeWord, ControlKind::Check, "単語単位で検索する(&W)", {7, 44, 115, 10}, ui::kGroup},
        {kIdcMatchCase, ControlKind::Check, "大文字/小文字を区別する(&C)", {7, 56, 115, 10}},
        {kIdcRegex, ControlKind::Check, "正規表現(&S)", {7, 68, 115, 10}},
        {kIdcDistinguishWidth, ControlKind::Check, "全角/半角を区別する(&B)", {7, 80, 115, 10}},
        {kIdcFromEnd, ControlKind::Check, "先頭行からすべて置換(&T)", {128, 44, 110, 10}},
        {kIdcCaretBlockOnly, ControlKind::Check, "ｷｬﾚｯﾄのあるｿｰｽ･ﾌｧｲﾙ行のみ\n検索(&O)",
         {128, 56, 110, 20}},
        {kIdcShowSmall, ControlKind::Check, "縮小版を表示する(&M)", {128, 80, 110, 10}},
        {1, ControlKind::DefButton, "次を検索(&F)", {244, 7, 60, 14}, ui::kGroup},
        {kIdcReplaceNext, ControlKind::Button, "置換して次に(&R)", {244, 25, 60, 14}},
        {kIdcReplaceAll, ControlKind::Button, "すべて置換(&A)", {244, 43, 60, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {244, 61, 60, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {244, 79, 60, 14}},
    }};

const ui::DialogTemplate kFindMiniTemplate = {
    .id = kIddFindMini,
    .caption = "文字列の検索",
    .cx = 64,
    .cy = 98,
    .controls = {
        {1, ControlKind::DefButton, "下検索(&D)", {5, 5, 54, 14}, ui::kGroup},
        {kIdcFindUp, ControlKind::Button, "上検索(&U)", {5, 23, 54, 14}},
        {kIdcFromEnd, ControlKind::Button, "詳細(&E)", {5, 41, 54, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {5, 59, 54, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {5, 77, 54, 14}},
    }};

const ui::DialogTemplate kReplaceMiniTemplate = {
    .id = kIddReplaceMini,
    .caption = "文字列の置換",
    .cx = 64,
    .cy = 134,
    .controls = {
        {1, ControlKind::DefButton, "下候補(&D)", {5, 5, 54, 14}, ui::kGroup},
        {kIdcFindUp, ControlKind::Button, "上候補(&U)", {5, 23, 54, 14}},
        {kIdcReplaceNext, ControlKind::Button, "置換+下(&R)", {5, 41, 54, 14}},
        {kIdcReplaceAll, ControlKind::Button, "全置換(&A)", {5, 59, 54, 14}},
        {kIdcFromEnd, ControlKind::Button, "詳細(&E)", {5, 77, 54, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {5, 95, 54, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {5, 113, 54, 14}},
    }};

const ui::DialogTemplate kJumpLineTemplate = {
    .id = kIddJumpLine,
    .caption = "指定行へｼﾞｬﾝﾌﾟ",
    .cx = 190,
    .cy = 48,
    .controls = {
        {-1, ControlKind::Static, "ｼﾞｬﾝﾌﾟ先(&L) :", {7, 9, 52, 8}},
        {kIdcJumpLine, ControlKind::Edit, "", {62, 7, 50, 12}, ui::kNumber},
        {kIdcJumpSpin, ControlKind::Static, "", {113, 7, 10, 12}},
        {-1, ControlKind::Static, "有効範囲 :  1 - ", {7, 28, 60, 8}},
        {kIdcJumpLineCount, ControlKind::Static, "", {68, 28, 44, 8}},
        {1, ControlKind::DefButton, "OK", {134, 6, 50, 14}, ui::kGroup},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {134, 26, 50, 14}},
    }};

} // namespace q3v::ide::tools
