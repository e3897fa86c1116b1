// The history page: which history, its list with the move and delete buttons, and the fix
// box with the fixed count.
#include "ide/document/windows/setup_rfile_page.h"

namespace q3v::ide {

using ui::ControlKind;

const ui::DialogTemplate kSetupRFilePageTemplate = {
    .id = kSetupRFilePageId,
    .caption = "履歴",
    .cx = 300,
    .cy = 196,
    .controls = {
        {kIdcFileHistory, ControlKind::Radio, "ﾌｧｲﾙの履歴(&F)", {7, 7, 110, 10}, ui::kGroup},
        {kIdcWorkspaceHistory, ControlKind::Radio, "ﾜｰｸｽﾍﾟｰｽの履歴(&W)", {125, 7, 120, 10}},
        {-1, ControlKind::Static, "履歴内容(&L) :", {7, 24, 100, 8}},
        {kIdcHistoryList,
         ControlKind::OwnerListBox,
         "",
         {7, 34, 226, 126},
         ui::kMultiSel | ui::kHScroll},
        {kIdcHistoryUp, ControlKind::Button, "↑(&U)", {240, 34, 53, 14}},
        {kIdcHistoryDown, ControlKind::Button, "↓(&D)", {240, 52, 53, 14}},
        {kIdcHistoryDelete, ControlKind::Button, "削除(&E)", {240, 76, 53, 14}},
        {kIdcFixHistory, ControlKind::Check, "履歴を固定する(&R)", {7, 168, 90, 10}},
        {-1, ControlKind::Static, "固定する履歴の数 :", {110, 169, 70, 8}},
        {kIdcFixCount, ControlKind::ComboList, "1|2|3|4|5", {185, 166, 40, 80}},
    }};

} // namespace q3v::ide
