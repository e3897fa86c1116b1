// The external-tool registration and entry dialogs and the dump tool's dialog.
#include "ide/build/windows/tool_dialogs.h"

namespace q3v::ide::build {

using ui::ControlKind;

const ui::DialogTemplate kExToolTemplate = {
    .id = kExToolDlgId,
    .caption = "外部ﾂｰﾙの登録",
    .cx = 300,
    .cy = 200,
    .controls = {
        {-1, ControlKind::Static, "ﾒﾆｭｰ･ﾘｽﾄ(&M):", {7, 7, 120, 9}},
        {kIdcExToolList, ControlKind::ReportList, "", {7, 18, 150, 108}},
        {kIdcExToolAdd, ControlKind::Button, "追加(&A)...", {165, 18, 62, 14}},
        {kIdcExToolEdit, ControlKind::Button, "編集(&E)...", {165, 35, 62, 14}},
        {kIdcExToolRemove, ControlKind::Button, "削除(&R)", {165, 52, 62, 14}},
        {kIdcExToolRemoveAll, ControlKind::Button, "すべて削除(&L)", {165, 69, 62, 14}},
        {kIdcExToolUp, ControlKind::Button, "↑(&U)", {165, 92, 30, 14}},
        {kIdcExToolDown, ControlKind::Button, "↓(&D)", {197, 92, 30, 14}},
        {ui::kIdOk, ControlKind::DefButton, "OK", {238, 7, 55, 14}},
        {ui::kIdCancel, ControlKind::Button, "ｷｬﾝｾﾙ", {238, 24, 55, 14}},
        {ui::kIdHelp, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {238, 45, 55, 14}},
        {-1, ControlKind::GroupBox, "ﾂｰﾙの詳細", {7, 132, 286, 62}},
        {-1, ControlKind::Static, "ﾂｰﾙﾌｧｲﾙ名:", {14, 143, 70, 8}},
        {kIdcExToolDetail + 0, ControlKind::Static, "", {86, 143, 200, 8}},
        {-1, ControlKind::Static, "引数:", {14, 151, 70, 8}},
        {kIdcExToolDetail + 1, ControlKind::Static, "", {86, 151, 200, 8}},
        {-1, ControlKind::Static, "実行時のﾌｫﾙﾀﾞ:", {14, 159, 70, 8}},
        {kIdcExToolDetail + 2, ControlKind::Static, "", {86, 159, 200, 8}},
        {-1, ControlKind::Static, "ﾂｰﾙﾁｯﾌﾟ:", {14, 167, 70, 8}},
        {kIdcExToolDetail + 3, ControlKind::Static, "", {86, 167, 200, 8}},
        {-1, ControlKind::Static, "ｽﾃｰﾀｽ･ﾊﾞｰ:", {14, 175, 70, 8}},
        {kIdcExToolDetail + 4, ControlKind::Static, "", {86, 175, 200, 8}},
        {-1, ControlKind::Static, "ﾒﾆｭｰ:", {14, 183, 70, 8}},
        {kIdcExToolDetail + 5, ControlKind::Static, "", {86, 183, 200, 8}},
    }};

const ui::DialogTemplate kExToolEntryTemplate = {
    .id = kExToolEntryDlgId,
    .caption = "外部ﾂｰﾙの指定",
    .cx = 260,
    .cy = 168,
    .controls = {
        {-1, ControlKind::Static, "ﾌｧｲﾙ名(&N):", {7, 7, 180, 9}},
        {kIdcExToolCommand, ControlKind::Edit, "", {7, 17, 180, 12}},
        {kIdcExToolBrowse, ControlKind::Button, "参照(&B)...", {192, 16, 60, 14}},
        {-1, ControlKind::Static, "実行時の引数(&P):", {7, 33, 180, 9}},
        {kIdcExToolParameters, ControlKind::Edit, "", {7, 43, 180, 12}},
        {-1, ControlKind::Static, "実行時のﾌｫﾙﾀﾞ(&F):", {7, 59, 180, 9}},
        {kIdcExToolWorkFolder, ControlKind::Edit, "", {7, 69, 180, 12}},
        {-1, ControlKind::Static, "ﾒﾆｭｰに表示する文字列(&M):", {7, 85, 180, 9}},
        {kIdcExToolMenuText, ControlKind::Edit, "", {7, 95, 180, 12}},
        {-1, ControlKind::Static, "ﾂｰﾙﾁｯﾌﾟに表示する文字列(&T):", {7, 111, 180, 9}},
        {kIdcExToolToolTip, ControlKind::Edit, "", {7, 121, 180, 12}},
        {-1, ControlKind::Static, "ｽﾃｰﾀｽ･ﾊﾞｰに表示する文字列(&S):", {7, 137, 180, 9}},
        {kIdcExToolStatus, ControlKind::Edit, "", {7, 147, 180, 12}},
        {ui::kIdOk, ControlKind::DefButton, "OK", {197, 113, 55, 14}},
        {ui::kIdCancel, ControlKind::Button, "ｷｬﾝｾﾙ", {197, 130, 55, 14}},
        {ui::kIdHelp, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {197, 147, 55, 14}},
    }};

const ui::DialogTemplate kDumpToolTemplate = {
    .id = kDumpToolDlgId,
    .caption = "zdump",
    .cx = 260,
    .cy = 70,
    .controls = {
        {kIdcDumpLoadModule,
         ControlKind::Radio,
         "ﾛｰﾄﾞﾓｼﾞｭｰﾙﾌｧｲﾙをﾀﾞﾝﾌﾟする(&L)",
         {7, 7, 180, 10},
         ui::kGroup},
        {kIdcDumpObject, ControlKind::Radio, "ｵﾌﾞｼﾞｪｸﾄをﾀﾞﾝﾌﾟする(&O)", {7, 37, 180, 10}},
        {kIdcDumpLoadModulePath,
         ControlKind::Edit,
         "",
         {17, 19, 170, 12},
         ui::kDisabled | ui::kReadOnly},
        {kIdcDumpObjectPath,
         ControlKind::Edit,
         "",
         {17, 49, 170, 12},
         ui::kDisabled | ui::kReadOnly},
        {ui::kIdOk, ControlKind::DefButton, "OK", {197, 7, 55, 14}},
        {ui::kIdCancel, ControlKind::Button, "ｷｬﾝｾﾙ", {197, 24, 55, 14}},
        {ui::kIdHelp, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {197, 45, 55, 14}},
    }};

} // namespace q3v::ide::build
