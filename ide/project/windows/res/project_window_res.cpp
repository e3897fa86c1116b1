/*
 * Supplies the project window's page layouts, its new-memo dialog, its context menus and its
 * messages. The layouts are constants returned by reference, while a menu is built anew for each
 * request and belongs to the caller. The messages go into the string table through a registration
 * function that does its work once, and this has to happen before they are looked up by id.
 */
#include "ide/project/windows/res/project_window_res.h"

#include "ui/core/string_table.h"
#include "ide/project/messages.h"

#include <mutex>

namespace q3v::ide::prjwnd {

namespace {

using ui::ControlKind;

// The tree leaves a margin of 2 units on each side: 120 - 4 = 116 wide and 100 - 4 = 96 high.
// These are starting sizes, since the page is resized with its view.
const ui::DialogTemplate kFilesPage = {
    .id = kIdFilesPage,
    .caption = "Files",
    .cx = 120,
    .cy = 100,
    .style = ui::kDialogThickFrame, // the page follows the view's size
    .controls = {{kIdFilesTree, ControlKind::Tree, "", {2, 2, 116, 96}}},
};

// Memos are sorted by the list box, so a row's index says nothing about when the memo was added.
// Several rows can be selected at once, so a delete may concern more than one.
const ui::DialogTemplate kMemoPage = {
    .id = kIdMemoPage,
    .caption = "Memo",
    .cx = 120,
    .cy = 100,
    .style = ui::kDialogThickFrame, // the page follows the view's size
    .controls = {{kIdMemoList, ControlKind::ListBox, "", {2, 2, 116, 96},
                  ui::kSort | ui::kMultiSel | ui::kHScroll}},
};

// Uses the same button ids as the project dialogs: 1 for OK, 2 for cancel, 9 for help. The edit
// starts empty, so OK can arrive with no text.
const ui::DialogTemplate kNewMemo = {
    .id = kIdNewMemoDlg,
    .caption = "新規ﾒﾓを追加",
    .cx = 260,
    .cy = 58,
    .controls = {
        {-1, ControlKind::Static, "追加するﾒﾓ(&M):", {7, 7, 190, 8}},
        {kIdMemoEdit, ControlKind::Edit, "", {7, 18, 190, 12}},
        {1, ControlKind::DefButton, "OK", {203, 7, 50, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {203, 24, 50, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {203, 41, 50, 14}},
    },
};

// Entries come in pairs, Japanese under the id and English under id + kEnglishStringOffset. E1411
// and E1704 contain one %s each, and both languages must keep it because the same argument is
// formatted into either text. E1037 takes no argument.
const ui::StringEntry kStrings[] = {
    {kMsgNotEditableE1411, "E1411: %s\r\n\r\nこのﾌｧｲﾙは、編集できません。"},
    {kMsgNotEditableE1411 + ui::kEnglishStringOffset, "E1411: %s\r\n\r\nThis file cannot be edited."},
    {kMsgShellOpenFailedE1704,
     "E1704: %s\r\n\r\n指定したﾌｧｲﾙを開くことは、できませんでした。\r\n"
     "ﾌｧｲﾙを開くｱﾌﾟﾘｹｰｼｮﾝを指定してください。"},
    {kMsgShellOpenFailedE1704 + ui::kEnglishStringOffset,
     "E1704: %s\r\n\r\nThe file could not be opened.\r\nSet up an application that opens the file."},
    {kMsgProgramRunningE1037,
     "E1037: ﾕｰｻﾞﾌﾟﾛｸﾞﾗﾑ実行中は、ﾌﾟﾛｼﾞｪｸﾄの追加はできません。\r\n"
     "ﾌﾟﾛｸﾞﾗﾑを停止後、ﾌﾟﾛｼﾞｪｸﾄを追加してください。"},
    {kMsgProgramRunningE1037 + ui::kEnglishStringOffset,
     "E1037: A project cannot be added while the user program runs.\r\n"
     "Stop the program, then add the project."},
};

} // namespace

// These return the shared constants themselves, so a caller that wants to alter a layout needs its
// own copy.
const ui::DialogTemplate& FilesPageTemplate() { return kFilesPage; }
const ui::DialogTemplate& MemoPageTemplate() { return kMemoPage; }
const ui::DialogTemplate& NewMemoTemplate() { return kNewMemo; }

// Maps a menu id to a new model with a single popup under its root, which holds the commands. The
// caller owns the result and has to check it for null.
std::unique_ptr<ui::MenuModel> LoadProjectWindowMenu(unsigned id) {
    auto model = std::make_unique<ui::MenuModel>(id);
    ui::Menu& root = model->root();
    switch (id) {
    case kMenuGroup:
        // The popup's name is only a title for the level that holds the commands.
        root.AddPopup("PrjWnd1stMenu")
            .AddItem(kIdRenameProjectGroup, "ﾌﾟﾛｼﾞｪｸﾄ･ｸﾞﾙｰﾌﾟ名の変更(&E)...")
            .AddSeparator()
            .AddItem(kIdPrjWndAddNewProject, "新規ﾌﾟﾛｼﾞｪｸﾄを追加(&A)...")
            .AddItem(kIdPrjWndInsertProject, "ﾌﾟﾛｼﾞｪｸﾄの挿入(&I)...")
            .AddSeparator()
            .AddItem(kIdPrjWndDispRegistration, "登録順表示(&G)")
            .AddItem(kIdPrjWndDispAscending, "昇順表示（&C）")
            .AddSeparator()
            .AddItem(kIdPrjWndFixWindow, "ｳｨﾝﾄﾞｳを固定(&F)");
        break;
    // The two display-order commands and the fix-window command have the same ids as in the group
    // menu, so one handler and one check state per id serve both menus. A change to their text has
    // to be made in both places.
    case kMenuProject:
        root.AddPopup("PrjWnd2ndMenu")
            .AddItem(kIdSetActiveProject, "ｱｸﾃｨﾌﾞ･ﾌﾟﾛｼﾞｪｸﾄに設定(&P)")
            .AddSeparator()
            .AddItem(kIdProjectBuild, "ﾋﾞﾙﾄﾞ(&B)")
            .AddSeparator()
            .AddItem(kIdPrjWndCompilerOptions, "ｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝの設定(&O)...")
            .AddItem(kIdPrjWndAssemblerOptions, "ｱｾﾝﾌﾞﾗ･ｵﾌﾟｼｮﾝの設定(&A)...")
            .AddSeparator()
            .AddItem(kIdChangeProjectTitle, "ﾌﾟﾛｼﾞｪｸﾄ･ﾀｲﾄﾙの変更(&E)...")
            .AddItem(kIdPrjWndProjectSettings, "ﾌﾟﾛｼﾞｪｸﾄの設定(&S)...")
            .AddItem(kIdDeleteProject, "ﾌﾟﾛｼﾞｪｸﾄの削除(&D)")
            .AddSeparator()
            .AddItem(kIdPrjWndDispRegistration, "登録順表示(&G)")
            .AddItem(kIdPrjWndDispAscending, "昇順表示（&C）")
            .AddSeparator()
            .AddItem(kIdPrjWndFixWindow, "ｳｨﾝﾄﾞｳを固定(&F)");
        break;
    // The compiler and assembler option commands recur with the same ids in the project, category
    // and file menus. Their handler therefore can't tell from the id which kind of tree node was
    // clicked.
    case kMenuCategory:
        root.AddPopup("PrjWnd3rdRMenu")
            .AddSeparator()
            .AddItem(kIdPrjWndCompilerOptions, "ｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝの設定(&O)...")
            .AddItem(kIdPrjWndAssemblerOptions, "ｱｾﾝﾌﾞﾗ･ｵﾌﾟｼｮﾝの設定(&A)...");
        break;
    case kMenuFile:
        root.AddPopup("PrjWnd4thRMenu")
            .AddItem(kIdPrjWndCompilerOptions, "ｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝの設定(&O)...")
            .AddItem(kIdPrjWndAssemblerOptions, "ｱｾﾝﾌﾞﾗ･ｵﾌﾟｼｮﾝの設定(&A)...")
            .AddSeparator()
            .AddItem(kIdPrjWndFileProperties, "ﾌﾟﾛﾊﾟﾃｨ(&P)...");
        break;
    // Belongs to the memo list and shares no command with the tree menus above.
    case kMenuMemo:
        root.AddPopup("ProjectWndMemo")
            .AddItem(kIdAddMemo, "新規ﾒﾓを追加(&A)...")
            .AddItem(kIdDeleteMemo, "ﾒﾓの削除(&D)");
        break;
    default:
        // An unknown id gives null instead of an empty menu; the model created at the top is freed
        // on this return.
        return nullptr;
    }
    return model;
}

// Callers need not coordinate: std::call_once runs the body for the first one and makes concurrent
// callers wait until the strings are in place.
void RegisterProjectWindowStrings() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::RegisterStrings(kStrings);
        msg::RegisterStrings();
    });
}

} // namespace q3v::ide::prjwnd
