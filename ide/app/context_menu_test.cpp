// Which popup the editor view shows, by request.
#include "ide/app/context_menu.h"

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

// Drops the dump's first line, which stands for the root menu itself, so that an empty popup
// compares equal to "".
std::string Shown(const ContextMenuRequest& request, const ContextMenuLists& lists) {
    ui::MenuModel model;
    BuildContextMenu(model.root(), request, lists);
    std::string out = model.Dump();
    return out.substr(out.find('\n') + 1);
}

TEST(ContextMenu, ThePopupFollowsTheRequest) {
    ContextMenuLists lists;
    // The 1 in the middle is the separator id, and 30999 is an id without a text, which must still
    // appear as an item.
    lists.right_button = {30999, 1, 57643};
    // Index 2 answers to command 32910, since the user menus start at 32908. The other nine stay
    // empty, which the last case relies on with 32917.
    lists.user[2] = {30108};
    struct Case {
        const char* name;
        // The flags in each case follow the member order: from_mouse, object_selected,
        // output_view, source_control. The first case sets the last one as well, to show that a
        // selected object suppresses the source-control entries.
        ContextMenuRequest request;
        const char* shown;
    } cases[] = {
        {"a selected picture: the object menu only, even under source control",
         {kIdRightButtonMenu, true, true, false, true},
         "  item 57635 \"切り取り(&T)\"\n  item 57634 \"ｺﾋﾟｰ(&C)\"\n  item 32837 \"ﾘﾝｸの更新(&U)\"\n"
         "  item 30106 \"削除(&D)\"\n  separator\n  item 57872 \"ｵﾌﾞｼﾞｪｸﾄ\"\n"},
        {"the output window by mouse: its seven entries",
         {kIdRightButtonMenu, true, false, true, false},
         "  item 57634 \"ｺﾋﾟｰ(&C)\"\n  item 33098 \"ｸﾘｱ(&R)\"\n  separator\n  item 30108 \"文字列の検索(&F)...\"\n"
         "  item 32932 \"ﾌﾟﾛｼﾞｪｸﾄ内検索(&J)\"\n  separator\n  item 33069 \"ｳｨﾝﾄﾞｳを固定(&X)\"\n"},
        {"the output window by key: the right-button list (an unknown id has no text)",
         {kIdRightButtonMenu, false, false, true, false},
         "  item 30999 \"\"\n  separator\n  item 57643 \"元に戻す(&U)\"\n"},
        {"user menu 3 under source control: those entries first",
         {32910, false, false, false, true},
         "  item 32900 \"VSSの環境設定\"\n  item 32897 \"ﾁｪｯｸｲﾝ\"\n  item 32898 \"ﾁｪｯｸｱｳﾄ\"\n"
         "  item 32899 \"ﾁｪｯｸｱｳﾄの取り消し\"\n  item 32906 \"最新ﾊﾞｰｼﾞｮﾝの取得\"\n  separator\n"
         "  item 30108 \"文字列の検索(&F)...\"\n"},
        {"an empty user menu", {32917, false, false, false, false}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(c.request, lists), c.shown) << c.name;
}

} // namespace
} // namespace q3v::ide::app
