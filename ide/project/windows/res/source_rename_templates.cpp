// Templates of the source-file rename dialogs and of the user comment symbol dialog.
#include "ide/project/windows/source_rename_dlg.h"

namespace q3v::ide {

using ui::ControlKind;

// Button 1 is the default button but opens a rename dialog; the control captioned OK is
// kIdcSrcApply, which applies the renames and closes. The bar in the list's text separates its two
// column headings, the same two that ShowRows inserts again. The size grip fills the bottom right
// corner: 362 + 10 = 372 and 186 + 10 = 196.
const ui::DialogTemplate kSrcRenameTemplate = {
    .id = kIddSrcRename,
    .caption = "ｿｰｽ･ﾌｧｲﾙ名の変更",
    .cx = 372,
    .cy = 196,
    .style = ui::kDialogThickFrame,
    .controls = {
        {kIdcSrcList, ControlKind::ReportList, "ｿｰｽ･ﾌｧｲﾙ名|ﾀｲﾄﾙ内容", {7, 7, 282, 150}},
        {1, ControlKind::DefButton, "ﾌｧｲﾙ名の変更(&C)...", {296, 7, 70, 14}, ui::kGroup},
        {kIdcSrcSelectAll, ControlKind::Button, "すべて選択(&L)", {296, 25, 70, 14}},
        {kIdcSrcApply, ControlKind::Button, "OK", {296, 53, 70, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {296, 71, 70, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {296, 89, 70, 14}},
        {kIdcSrcNoSplit, ControlKind::Check, "ｿｰｽ･ﾌｧｲﾙは分割しない(&R)", {7, 163, 180, 10}, ui::kGroup},
        {kIdcSrcDeleteOld, ControlKind::Check, "変更前のｿｰｽ･ﾌｧｲﾙを削除する(&M)", {7, 178, 180, 10}},
        {kIdcSrcSizeGrip, ControlKind::SizeGrip, "", {362, 186, 10, 10}},
    }};

namespace {

// The comment kinds box of both sub-dialogs, from the top `y` of the box.
std::vector<ui::ControlTemplate> CommentBox(int y) {
    std::vector<ui::ControlTemplate> c;
    c.push_back({-1, ControlKind::GroupBox, "ｺﾒﾝﾄ記号", {7, y, 196, 80}});
    // The five radios take consecutive ids, 1017 to 1021, so the last one is kIdcSrcKindUser, and
    // the dialog code checks them as one id range. For y = 74 the last row lies at 74 + 12 + 52 =
    // 138. It is only 56 wide and ends at 70, which leaves room for the symbol text and the button
    // beside it.
    for (int i = 0; i < 5; ++i)
        c.push_back({kIdcSrcKindFirst + i, ControlKind::Radio, kSrcCommentKinds[size_t(i)].radioText,
                     {14, y + 12 + 13 * i, i == 4 ? 56 : 120, 10}, i == 0 ? unsigned(ui::kGroup) : 0u});
    c.push_back({kIdcSrcUserSymbol, ControlKind::Static, "", {72, y + 65, 74, 8}});
    c.push_back({kIdcSrcSymbolSet, ControlKind::Button, "設定(&T)...", {148, y + 62, 50, 14}, ui::kGroup});
    return c;
}

// Takes `a` by value, so the result can be built in it without touching the caller's list; the
// controls of `a` stay in front of those of `b`.
std::vector<ui::ControlTemplate> Join(std::vector<ui::ControlTemplate> a,
                                      const std::vector<ui::ControlTemplate>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Must stay above the two sub-dialog templates: objects in one source file are initialized in
// order of definition, and both templates copy this list while they are built. The 0 in the check
// box's rectangle is replaced by WithStructureAt.
const std::vector<ui::ControlTemplate> kSubButtons = {
    {kIdcSrcKeepStructure, ControlKind::Check, "ｿｰｽ･ﾌｧｲﾙに階層情報を保存する(&S)", {7, 0, 170, 10},
     ui::kHidden},
    {1, ControlKind::DefButton, "OK", {210, 7, 50, 14}, ui::kGroup},
    {2, ControlKind::Button, "ｷｬﾝｾﾙ", {210, 25, 50, 14}},
    {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {210, 43, 50, 14}},
};

// Works on a copy, so kSubButtons keeps its own position and each template can place the check box
// below its comment box.
std::vector<ui::ControlTemplate> WithStructureAt(std::vector<ui::ControlTemplate> c, int y) {
    for (auto& t : c)
        if (t.id == kIdcSrcKeepStructure) t.rect.y = y;
    return c;
}

} // namespace

// The comment box covers 74 to 154, so the check box goes to 160.
const ui::DialogTemplate kSrcFileRenameTemplate = {
    .id = kIddSrcFileRename,
    .caption = "指定ｿｰｽ･ﾌｧｲﾙ名の変更",
    .cx = 268,
    .cy = 178,
    .controls = Join(Join({
                              {-1, ControlKind::Static, "現在のﾌｧｲﾙ名 :", {7, 9, 56, 8}},
                              {kIdcSrcCurrentName, ControlKind::Static, "", {66, 9, 138, 8}},
                              {-1, ControlKind::Static, "ﾀｲﾄﾙ :", {7, 22, 56, 8}},
                              {kIdcSrcTitle, ControlKind::Static, "", {66, 22, 138, 8}},
                              {-1, ControlKind::Static, "ﾌｧｲﾙ名(&N) :", {7, 40, 56, 8}},
                              {kIdcSrcName, ControlKind::Edit, "", {66, 38, 138, 12}, ui::kGroup},
                              {-1, ControlKind::Static, "ﾌｫﾙﾀﾞ(&F) :", {7, 58, 56, 8}},
                              {kIdcSrcFolder, ControlKind::Edit, "", {66, 56, 118, 12}, ui::kGroup},
                              {kIdcSrcBrowse, ControlKind::Button, "...", {187, 55, 17, 14}},
                          },
                          CommentBox(74)),
                     WithStructureAt(kSubButtons, 160)),
};

// The box covers 45 to 125, the check box goes to 132. kIdcSrcName holds the extension here, not a
// file name.
const ui::DialogTemplate kMultiSrcRenameTemplate = {
    .id = kIddMultiSrcRename,
    .caption = "複数ｿｰｽ･ﾌｧｲﾙ名の変更",
    .cx = 268,
    .cy = 150,
    .controls = Join(Join({
                              {-1, ControlKind::Static, "拡張子(&E) :", {7, 11, 56, 8}},
                              {kIdcSrcName, ControlKind::Edit, "", {66, 9, 60, 12}, ui::kGroup},
                              {-1, ControlKind::Static, "ﾌｫﾙﾀﾞ(&F) :", {7, 29, 56, 8}},
                              {kIdcSrcFolder, ControlKind::Edit, "", {66, 27, 118, 12}, ui::kGroup},
                              {kIdcSrcBrowse, ControlKind::Button, "...", {187, 26, 17, 14}},
                          },
                          CommentBox(45)),
                     WithStructureAt(kSubButtons, 132)),
};

} // namespace q3v::ide
