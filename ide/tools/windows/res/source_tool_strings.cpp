// The texts of the function list, the prototype, keyword, comment-format and layering-rule
// dialogs: Japanese at the id, English at id + 10000.
#include "ide/tools/windows/source_tool_strings.h"

#include "ide/editor/editor_host.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"
#include "ide/util/messages.h"

namespace {

// E1011 and E1012 write %%s because the texts pass through a format step, after which the user
// reads "%s" with one percent sign. E1707 has a bare %s that takes the refused characters, so both
// of its languages must keep that one argument. Ids 519 and 520 have no English row: a pattern and
// an extension hold nothing to translate. File filters alternate a label and a pattern, split by |
// and closed by ||.
const q3v::ui::StringEntry kStrings[] = {
    {147, "関数一覧ﾀｸﾞ･ﾌｧｲﾙ(*.txt)|*.txt|関数一覧ｃｓｖﾌｧｲﾙ(*.csv)|*.csv||"},
    {10147, "Function list tag file (*.txt)|*.txt|Function list CSV file (*.csv)|*.csv||"},
    {505, "C言語予約語の編集"},
    {10505, "Edit C reserved words"},
    {506, "ﾕｰｻﾞｰ定義ｷｰﾜｰﾄﾞの編集"},
    {10506, "Edit user keywords"},
    {518, "ｷｰﾜｰﾄﾞ･ﾌｧｲﾙ(*.kwd)|*.kwd|すべて表示(*.*)|*.*||"},
    {10518, "Keyword file (*.kwd)|*.kwd|All files (*.*)|*.*||"},
    {519, "*.kwd"},
    {520, "kwd"},
    {521, "ｷｰﾜｰﾄﾞ･ﾌｧｲﾙを開く"},
    {10521, "Open keyword file"},
    {522, "ｷｰﾜｰﾄﾞ･ﾌｧｲﾙの保存"},
    {10522, "Save keyword file"},
    {539, "ﾕｰｻﾞｰ設定"},
    {10539, "User settings"},
    {540, "設定ﾌｧｲﾙ  :"},
    {10540, "Settings file :"},
    {541, "表示するｷｰﾜｰﾄﾞ"},
    {10541, "Keywords shown"},
    {578, "選択されている関数定義行へｼﾞｬﾝﾌﾟします"},
    {10578, "Jumps to the selected function's definition"},
    {579, "関数一覧を閉じます"},
    {10579, "Closes the function list"},
    {580, "関数一覧のﾍﾙﾌﾟを表示します"},
    {10580, "Shows the function list's help"},
    {581, "検索順に並び替えます"},
    {10581, "Sorts in document order"},
    {582, "昇順に並び替えます"},
    {10582, "Sorts in ascending order"},
    {583, "関数一覧をﾌｧｲﾙへ保存します"},
    {10583, "Saves the function list to a file"},
    {2055, "E1012: \"%%s\" は複数個含めることはできません。"},
    {12055, "E1012: \"%%s\" may appear only once."},
    {2072, "E1011: Orvexがﾊﾟｽを挿入するための文字列 \"%%s\" の記述が見つかりません。"},
    {12072, "E1011: The text \"%%s\" where Orvex puts the path is missing."},
    {2088, "Q2301: 階層化を行うとｱﾝﾄﾞｩ･ﾊﾞｯﾌｧをｸﾘｱします。\r\nよろしいですか？\r\n"
           "[いいえ]を選択すると何も処理を行いません。"},
    {12088, "Q2301: Layering clears the undo buffer.\r\nContinue?\r\n"
            "[No] does nothing."},
    {2129, "Q2102: 自動生成したﾌﾟﾛﾄﾀｲﾌﾟ宣言を更新しますか？\r\n"
           "更新時、以前に生成したﾌﾟﾛﾄﾀｲﾌﾟ宣言行を削除します。"},
    {12129, "Q2102: Update the generated prototype declarations?\r\n"
            "The lines generated before are deleted."},
    {2132, "Q2103: ﾌﾟﾛﾄﾀｲﾌﾟ宣言自動生成を行うとｱﾝﾄﾞｩ･ﾊﾞｯﾌｧをｸﾘｱします。\r\nよろしいですか?"},
    {12132, "Q2103: Generating prototype declarations clears the undo buffer.\r\nContinue?"},
    {2133, "Q2104: 読み取り専用属性のｿｰｽ･ﾌｧｲﾙがあります。\r\n"
           "読み取り専用属性のｿｰｽ･ﾌｧｲﾙ以外のｿｰｽ･ﾌｧｲﾙにﾌﾟﾛﾄﾀｲﾌﾟ宣言を生成しますか?"},
    {12133, "Q2104: Some source files are read-only.\r\n"
            "Generate prototype declarations in the other source files?"},
    {2152, "E1707: 予約語ｷｰﾜｰﾄﾞには次の文字は、使えません。\r\n          %s"},
    {12152, "E1707: A keyword may not hold these characters:\r\n          %s"},
};

} // namespace

// Lets a dialog that reports through a MessageSink show its messages with ui::Prompt. Callers
// share one object and must not delete it.
q3v::ide::MessageSink& q3v::ide::tools::PromptMessages() {
    class PromptSink : public MessageSink {
      public:
        // Style 0 becomes an OK box with the exclamation icon, since | binds tighter than ?: here;
        // a non-zero style is passed on unchanged. The unnamed second number is ignored.
        int ShowMessageBox(int id, int, const std::vector<std::string>& args, int style) override {
            return ui::Prompt(id, args, style ? unsigned(style) : ui::kMbOk | ui::kMbIconExclamation);
        }
    };
    // Built on the first call and kept until the program ends, so a stored reference stays valid.
    static PromptSink sink;
    return sink;
}

void q3v::ide::tools::RegisterSourceToolStrings() {
    // The comma expression registers both tables and then yields true; being a static's
    // initialiser it runs on the first call alone, so repeated calls add no rows twice.
    static const bool once = (q3v::ui::RegisterStrings(kStrings), q3v::ide::util::RegisterStrings(), true);
    (void)once;
}
