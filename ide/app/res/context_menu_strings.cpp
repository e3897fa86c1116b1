// The texts of the popup menus' commands that are not in the command catalogue: the object
// menu, the source-control entries, the output window's own entries and the menu commands.
#include "ide/app/context_menu.h"
#include "ui/core/string_table.h"

namespace q3v::ide::app {
namespace {

constexpr ui::StringEntry kStrings[] = {
    {32837, "ﾘﾝｸの更新(&U)"},
    {42837, "&Update Links"},
    {32897, "ﾁｪｯｸｲﾝ"},
    {42897, "Check In"},
    {32898, "ﾁｪｯｸｱｳﾄ"},
    {42898, "Check Out"},
    {32899, "ﾁｪｯｸｱｳﾄの取り消し"},
    {42899, "Undo Check Out"},
    {32900, "VSSの環境設定"},
    {42900, "Source Control Settings"},
    {32906, "最新ﾊﾞｰｼﾞｮﾝの取得"},
    {42906, "Get Latest Version"},
    {33098, "ｸﾘｱ(&R)"},
    {43098, "Clea&r"},
    {33069, "ｳｨﾝﾄﾞｳを固定(&X)"},
    {43069, "Fi&x the Window"},
    {32907, "右ﾎﾞﾀﾝﾒﾆｭｰ(&R)"},
    {42907, "&Right-Button Menu"},
    {32908, "ﾕｰｻﾞｰ･ｶｽﾀﾑ･ﾒﾆｭｰ&1"},
    {42908, "User Menu &1"},
    {32909, "ﾕｰｻﾞｰ･ｶｽﾀﾑ･ﾒﾆｭｰ&2"},
    {42909, "User Menu &2"},
    {32910, "ﾕｰｻﾞｰ･ｶｽﾀﾑ･ﾒﾆｭｰ&3"},
    {42910, "User Menu &3"},
    {32911, "ﾕｰｻﾞｰ･ｶｽﾀﾑ･ﾒﾆｭｰ&4"},
    {42911, "User Menu &4"},
    {32912, "ﾕｰｻﾞｰ･ｶｽﾀﾑ･ﾒﾆｭｰ&5"},
    {42912, "User Menu &5"},
    {32913, "ﾕｰｻﾞｰ･ｶｽﾀﾑ･ﾒﾆｭｰ&6"},
    {42913, "User Menu &6"},
    {32914, "ﾕｰｻﾞｰ･ｶｽﾀﾑ･ﾒﾆｭｰ&7"},
    {42914, "User Menu &7"},
    {32915, "ﾕｰｻﾞｰ･ｶｽﾀﾑ･ﾒﾆｭｰ&8"},
    {42915, "User Menu &8"},
    {32916, "ﾕｰｻﾞｰ･ｶｽﾀﾑ･ﾒﾆｭｰ&9"},
    {42916, "User Menu &9"},
    {32917, "ﾕｰｻﾞｰ･ｶｽﾀﾑ･ﾒﾆｭｰ1&0"},
    {42917, "User Menu 1&0"},
};

} // namespace

void RegisterContextMenuStrings() {
    static const bool once = (ui::RegisterStrings(kStrings), true);
    (void)once;
}

} // namespace q3v::ide::app
