// The CVS command dialogs and the SourceSafe check-in dialog.
#include "ide/build/windows/source_control_dialogs.h"

namespace q3v::ide::build {

using ui::ControlKind;

const ui::DialogTemplate kCvsTemplate = {
    .id = kCvsDlgId,
    .caption = "CVS",
    .cx = 300,
    .cy = 80,
    .controls = {
        {-1, ControlKind::Static, "ﾌｧｲﾙ:", {7, 9, 40, 9}},
        {kIdcCvsFile, ControlKind::Edit, "", {50, 7, 184, 12}, ui::kReadOnly},
        {-1, ControlKind::Static, "ｺﾏﾝﾄﾞ(&C):", {7, 29, 42, 9}},
        {kIdcCvsCommand, ControlKind::ComboEdit, "", {50, 27, 184, 100}},
        {-1, ControlKind::Static, "( %f: ﾌｧｲﾙ名)", {50, 45, 184, 9}},
        {1, ControlKind::DefButton, "OK", {243, 7, 50, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {243, 24, 50, 14}},
        {ui::kIdHelp, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {243, 59, 50, 14}},
    }};

const ui::DialogTemplate kCvsCommitTemplate = {
    .id = kCvsCommitDlgId,
    .caption = "CVS ｺﾐｯﾄ",
    .cx = 300,
    .cy = 150,
    .controls = {
        {-1, ControlKind::Static, "ｺﾐｯﾄ･ﾌｧｲﾙ:", {7, 9, 50, 9}},
        {kIdcCvsFile, ControlKind::Edit, "", {60, 7, 174, 12}, ui::kReadOnly},
        {-1, ControlKind::Static, "ﾛｸﾞ･ﾒｯｾｰｼﾞ(&L):", {7, 26, 120, 9}},
        {kIdcCvsMessage, ControlKind::MultiEdit, "", {7, 37, 227, 60}},
        {-1, ControlKind::Static, "ｺﾏﾝﾄﾞ(&C):", {7, 106, 50, 9}},
        {kIdcCvsCommand, ControlKind::ComboEdit, "", {60, 104, 174, 100}},
        {-1, ControlKind::Static, "( %f: ﾌｧｲﾙ名 %m: ﾛｸﾞﾒｯｾｰｼﾞ)", {60, 122, 174, 9}},
        {1, ControlKind::DefButton, "OK", {243, 7, 50, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {243, 24, 50, 14}},
        {ui::kIdHelp, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {243, 129, 50, 14}},
    }};

const ui::DialogTemplate kVssCheckInTemplate = {
    .id = kVssCheckInDlgId,
    .caption = "ﾌｧｲﾙのﾁｪｯｸｲﾝ",
    .cx = 300,
    .cy = 170,
    .controls = {
        {-1, ControlKind::Static, "ﾌｧｲﾙ(&F) :", {7, 7, 120, 9}},
        {kIdcVssFiles, ControlKind::CheckList, "", {7, 18, 227, 80}, ui::kHScroll},
        {kIdcVssKeep, ControlKind::Check, "ﾁｪｯｸｱｳﾄ状態を保持(&K)", {7, 104, 150, 10}},
        {-1, ControlKind::Static, "ｺﾒﾝﾄ(&C) :", {7, 120, 120, 9}},
        {kIdcVssComment, ControlKind::MultiEdit, "", {7, 131, 227, 32}},
        {1, ControlKind::DefButton, "OK", {243, 7, 50, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {243, 24, 50, 14}},
        {kIdcVssSelectAll, ControlKind::Button, "すべて選択(&L)", {243, 45, 50, 14}},
        {kIdcVssDifference, ControlKind::Button, "相違点(&D)...", {243, 62, 50, 14}},
    }};

} // namespace q3v::ide::build
