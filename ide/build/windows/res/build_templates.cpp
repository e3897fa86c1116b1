// The build settings pages and the build-mode and batch-build dialogs.
#include "ide/build/windows/build_dialogs.h"

namespace q3v::ide::build {

using ui::ControlKind;

const ui::DialogTemplate kBuildPageTemplate = {
    .id = kBuildPageId,
    .caption = "ﾋﾞﾙﾄﾞ",
    .cx = 252,
    .cy = 150,
    .controls = {
        {kIdcOpenLogFile, ControlKind::Check, "ﾋﾞﾙﾄﾞ･ｴﾗｰ発生時、ﾛｸﾞ･ﾌｧｲﾙを開く(&O)", {14, 14, 224, 10}},
        {kIdcBatchBuildErrStop, ControlKind::Check, "ﾋﾞﾙﾄﾞ･ｴﾗｰ発生時、ﾊﾞｯﾁ･ﾋﾞﾙﾄﾞを停止する(&B)", {14, 32, 224, 10}},
        {kIdcBuildErrStop, ControlKind::Check, "ｺﾝﾊﾟｲﾙ･ｴﾗｰ発生時、ﾋﾞﾙﾄﾞを停止する(&S)", {14, 50, 224, 10}},
        {kIdcDispMessageStopBuild, ControlKind::Check, "ﾋﾞﾙﾄﾞ終了時、ﾒｯｾｰｼﾞﾎﾞｯｸｽを表示する(&P)", {14, 68, 224, 10}},
    }};

namespace {

ui::DialogTemplate CommandPage(int id, const char* caption, const char* label) {
    return {
        .id = id,
        .caption = caption,
        .cx = 252,
        .cy = 150,
        .controls = {
            {-1, ControlKind::Static, label, {7, 7, 180, 9}},
            {kIdcCommandList, ControlKind::ListBox, "", {7, 18, 180, 124}, ui::kHScroll},
            {kIdcAdd, ControlKind::Button, "追加(&A)...", {193, 18, 52, 14}},
            {kIdcEdit, ControlKind::Button, "編集(&E)...", {193, 36, 52, 14}},
            {kIdcDelete, ControlKind::Button, "削除(&R)", {193, 54, 52, 14}},
            {kIdcUp, ControlKind::Button, "↑(&U)", {193, 82, 52, 14}},
            {kIdcDown, ControlKind::Button, "↓(&D)", {193, 100, 52, 14}},
        }};
}

} // namespace

const ui::DialogTemplate kBeforeBuildPageTemplate =
    CommandPage(kBeforeBuildPageId, "ﾋﾞﾙﾄﾞ前の処理", "ﾋﾞﾙﾄﾞ前に実行するｺﾏﾝﾄﾞ(&C):");
const ui::DialogTemplate kAfterBuildPageTemplate =
    CommandPage(kAfterBuildPageId, "ﾋﾞﾙﾄﾞ後の処理", "ﾋﾞﾙﾄﾞ後に実行するｺﾏﾝﾄﾞ(&C):");

const ui::DialogTemplate kBuildModeTemplate = {
    .id = kBuildModeDlgId,
    .caption = "ﾋﾞﾙﾄﾞ･ﾓｰﾄﾞの設定",
    .cx = 226,
    .cy = 66,
    .controls = {
        {-1, ControlKind::Static, "選択中のﾋﾞﾙﾄﾞ･ﾓｰﾄﾞ(&B):", {7, 7, 120, 9}},
        {kIdcModeCombo, ControlKind::ComboList, "", {7, 18, 150, 100}},
        {kIdcAdd, ControlKind::Button, "追加(&A)...", {7, 40, 60, 14}},
        {kIdcDelete, ControlKind::Button, "削除(&R)", {72, 40, 60, 14}},
        {1, ControlKind::DefButton, "OK", {169, 7, 50, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {169, 24, 50, 14}},
        {ui::kIdHelp, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {169, 45, 50, 14}},
    }};

const ui::DialogTemplate kAddBuildModeTemplate = {
    .id = kAddBuildModeDlgId,
    .caption = "ﾋﾞﾙﾄﾞ･ﾓｰﾄﾞの追加",
    .cx = 226,
    .cy = 78,
    .controls = {
        {-1, ControlKind::Static, "ﾋﾞﾙﾄﾞ･ﾓｰﾄﾞ(&B):", {7, 7, 120, 9}},
        {kIdcModeName, ControlKind::Edit, "", {7, 18, 150, 12}},
        {-1, ControlKind::Static, "ｺﾋﾟｰ元(&C):", {7, 38, 120, 9}},
        {kIdcModeCombo, ControlKind::ComboList, "", {7, 49, 150, 100}},
        {1, ControlKind::DefButton, "OK", {169, 7, 50, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {169, 24, 50, 14}},
        {ui::kIdHelp, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {169, 57, 50, 14}},
    }};

const ui::DialogTemplate kBatchBuildTemplate = {
    .id = kBatchBuildDlgId,
    .caption = "ﾊﾞｯﾁ･ﾋﾞﾙﾄﾞの設定",
    .cx = 300,
    .cy = 160,
    .controls = {
        {-1, ControlKind::Static, "ﾋﾞﾙﾄﾞするﾌﾟﾛｼﾞｪｸﾄとﾋﾞﾙﾄﾞ順(&P):", {7, 7, 200, 9}},
        {kIdcBatchList, ControlKind::CheckList, "", {7, 18, 226, 134}, ui::kMultiSel | ui::kHScroll},
        {1, ControlKind::DefButton, "OK", {243, 7, 50, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {243, 24, 50, 14}},
        {ui::kIdHelp, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {243, 45, 50, 14}},
        {kIdcUp, ControlKind::Button, "↑(&U)", {243, 80, 50, 14}},
        {kIdcDown, ControlKind::Button, "↓(&D)", {243, 98, 50, 14}},
    }};

} // namespace q3v::ide::build
