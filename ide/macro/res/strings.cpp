// The texts of ide/macro: Japanese at the id, English at id + 10000.
#include "ide/macro/messages.h"
#include "ide/util/messages.h"
#include "ui/core/string_table.h"

namespace {

// Entries come in pairs: 2031 is the Japanese text and 12031 its English one. Both texts of a pair
// hold the same placeholders in the same order, because one argument list has to fit either
// language. Messages 2041, 2042 and 2043 take their limit as an argument, 2042 through %s and the
// other two through %d. The 32 of message 2099 and the 255 of message 2420 are part of the
// wording, so a changed limit means editing both languages.
const q3v::ui::StringEntry kStrings[] = {
    {q3v::ide::macro::kMsgKeyFileRefused,
     "ｷｰ定義ﾌｧｲﾙ %s の形式には対応していません。\r\nこのﾌｧｲﾙは読み込まずに続けます。"},
    {q3v::ide::macro::kMsgKeyFileRefused + 10000,
     "The key file %s has a form that cannot be read.\r\nIt is left unread."},
    // Key-operation macros.
    {2031, "F0110: ﾏｸﾛ･ﾌｧｲﾙ %s が読み込めません。正しいﾌｧｲﾙ名を指定したかを調べてください。"},
    {12031, "F0110: The macro file %s cannot be read. Check the file name."},
    {2032, "E1618: 無効な命令です。\r\n\r\n(%d) : %s"},
    {12032, "E1618: Invalid statement.\r\n\r\n(%d) : %s"},
    {2033, "E1617: 無効なｵﾌﾟｼｮﾝです。\r\n\r\n(%d) : %s"},
    {12033, "E1617: Invalid option.\r\n\r\n(%d) : %s"},
    {2036, "E1612: 同時指定できないｵﾌﾟｼｮﾝを指定しました。\r\n\r\n(%d) : %s"},
    {12036, "E1612: Options that exclude each other were given.\r\n\r\n(%d) : %s"},
    {2037, "E1613: 文字列指定に誤りがあります。\r\n\r\n(%d) : %s"},
    {12037, "E1613: Invalid text.\r\n\r\n(%d) : %s"},
    {2039, "E1611: 数値指定に誤りがあります。\r\n\r\n(%d) : %s"},
    {12039, "E1611: Invalid number.\r\n\r\n(%d) : %s"},
    {2040, "E1610: ｵﾌﾟｼｮﾝの指定が不足しています。\r\n\r\n(%d) : %s"},
    {12040, "E1610: A parameter is missing.\r\n\r\n(%d) : %s"},
    {2041, "E1615: 1行の文字数が %d 文字を超えています。\r\n\r\n(%d)"},
    {12041, "E1615: A line is longer than %d characters.\r\n\r\n(%d)"},
    {2042, "F0217: 最大命令数 %s を超えました。記録を終了します。"},
    {12042, "F0217: More than %s operations. Recording ends."},
    {2043, "F0218: 最大命令数 %d を超えました。読み込みを終了します。\r\n\r\n(%d) : %s"},
    {12043, "F0218: More than %d statements. Loading ends.\r\n\r\n(%d) : %s"},
    {2073, "I3600: ｷｰ操作の再生を中断しました。"},
    {12073, "I3600: Key-operation playback was stopped."},
    {2074, "F0111: ﾏｸﾛ･ﾌｧｲﾙ %s が作成できません。ﾌｧｲﾙ名が不正か、ﾃﾞｨｽｸがいっぱいの可能性があります。"},
    {12074, "F0111: The macro file %s cannot be created. The name may be invalid or the disk full."},
    {2076, "E1616: Syntax Error\r\n\r\n(%d) : %s"},
    {12076, "E1616: Syntax Error\r\n\r\n(%d) : %s"},
    {2090, "E1600: ﾏｸﾛ･ﾌｧｲﾙ用ﾌｫﾙﾀﾞ以外は選択できません。"},
    {12090, "E1600: Only the macro file folder can be chosen."},
    {2099, "E1601: 文字数が 32 文字を超えています。"},
    {12099, "E1601: The text is longer than 32 characters."},
    {2102, "E1614: 0で除算しました。\r\n\r\n(%d) : %s"},
    {12102, "E1614: Division by 0.\r\n\r\n(%d) : %s"},
    // Customisation.
    {2162, "E1703: Boxまたは仕切り線のみの登録は、できません。\r\nｺﾏﾝﾄﾞﾎﾞﾀﾝを一つ以上登録してください。"},
    {12162, "E1703: A tool bar of boxes and separators only cannot be registered.\r\nRegister at least one command button."},
    {2420, "F0219: ﾏｸﾛ･ﾌｧｲﾙに書けない命令があります。\r\n文字列に \" を含むか、1行が 255 "
           "ﾊﾞｲﾄを超えます。ﾌｧｲﾙは変更しません。\r\n\r\n(%d) : %s"},
    {12420, "F0219: An operation cannot be written to a macro file.\r\nA text holds \" or a line "
            "exceeds 255 bytes. The file is left unchanged.\r\n\r\n(%d) : %s"},
};

} // namespace

namespace q3v::ide::macro {
// The prompts, tips and menu texts of the commands are not included here; RegisterCommandStrings
// adds those separately.
void RegisterStrings() {
    // The table may keep views into these texts, which is fine for an array of literals that lives
    // as long as the process.
    q3v::ui::RegisterStrings(kStrings);
    // Brings in the texts of ide/util, so a caller of this function needs no second call for them.
    // The full qualification matters: a plain RegisterStrings() in this namespace would find this
    // very function and recurse without end.
    q3v::ide::util::RegisterStrings();
}
} // namespace q3v::ide::macro
