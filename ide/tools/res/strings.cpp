// The texts of the search and replace: Japanese at the id, English at id + 10000. I3200,
// F0001 and F0202 belong to the application's and the document's tables.
#include "ide/tools/search_host.h"
#include "ide/editor/edit_codes.h"
#include "ide/tools/search_strings.h"
#include "ui/core/string_table.h"
#include "ide/util/messages.h"

namespace {

using namespace q3v::ide;

// The two texts of a pair must carry the same placeholders in the same order, because the caller
// supplies one set of values whichever language is shown. Message 2024, for example, takes %d and
// then %s, and so does its English partner at 2024 + 10000 = 12024. The counts in
// kMsgReplacedCount and kMsgReplaceWrap go through %s, so they have to arrive as text, while 2024
// and 5015 take theirs through %d. The leading space in the English 5017 separates it from the
// text put before it. A new id needs id + 10000 to be free as well.
const q3v::ui::StringEntry kStrings[] = {
    {2057, "Q2100: ｸﾞﾙｰﾌﾟ化後の処理で削除するを指定しました。\r\n"
           "[はい]を選択すると削除してｱﾝﾄﾞｩ･ﾊﾞｯﾌｧをｸﾘｱします。\r\n[いいえ]を選択すると削除しません。"},
    {2057 + 10000, "Q2100: Deleting was chosen as the step after grouping.\r\n"
                   "[Yes] deletes the lines and clears the undo buffer.\r\n[No] deletes nothing."},
    {5018, "ｸﾞﾙｰﾌﾟ化 - %s"},
    {5018 + 10000, "Grouping - %s"},
    {kMsgLineTooLong, "F0203: 1行の文字数が、多すぎます。"},
    {kMsgLineTooLong + 10000, "F0203: The line is too long."},
    {kMsgWrapSourceTop, "Q2202: QLW生成ｿｰｽ･ﾌｧｲﾙの最終行まで検索しました。"
                        "QLW生成ｿｰｽ･ﾌｧｲﾙの先頭から検索を続けますか？\r\n"
                        "%s ｷｰを押すとQLW生成ｿｰｽ･ﾌｧｲﾙの先頭から検索を続けます。"},
    {kMsgWrapSourceTop + 10000, "Q2202: The search reached the last line of the generated "
                                "source file. Continue from its top?\r\nPress %s to continue "
                                "from the top of the generated source file."},
    {kMsgWrapSourceBottom, "Q2203: QLW生成ｿｰｽ･ﾌｧｲﾙの先頭行まで検索しました。"
                           "QLW生成ｿｰｽ･ﾌｧｲﾙの最終行から検索を続けますか？\r\n"
                           "%s ｷｰを押すとLQW生成ｿｰｽ･ﾌｧｲﾙの最終行から検索を続けます。"},
    {kMsgWrapSourceBottom + 10000, "Q2203: The search reached the first line of the generated "
                                   "source file. Continue from its last line?\r\nPress %s to "
                                   "continue from the last line of the generated source file."},
    {kMsgFindCancelled, "I3204: 検索を中断しました。"},
    {kMsgFindCancelled + 10000, "I3204: The search was stopped."},
    {kMsgReplacedCount, "I3203: 全部で %s 個置換しました。"},
    {kMsgReplacedCount + 10000, "I3203: %s replacements in all."},
    {kMsgReplaceWrap, "Q2207: 最終行まで %s 個置換しました。\r\n先頭から置換を続けますか？"},
    {kMsgReplaceWrap + 10000, "Q2207: %s replacements up to the last line.\r\n"
                              "Continue replacing from the top?"},
    {kMsgReplaceCancel, "Q2208: 文字列置換を中断しますか？"},
    {kMsgReplaceCancel + 10000, "Q2208: Stop replacing?"},
    // The search and replace across files and the file compare.
    {2024, "I3202: %d 個のﾌｧｲﾙ中に、\r\n文字列 %s はありませんでした。"},
    {2024 + 10000, "I3202: In %d files,\r\nthe string %s was not found."},
    {2025, "I3201: ﾌｧｲﾙ %s に、\r\n文字列 %s はありませんでした。"},
    {2025 + 10000, "I3201: In the file %s,\r\nthe string %s was not found."},
    {2112, "Q2205: QLW生成ｿｰｽ･ﾌｧｲﾙ %s に文字列が見つかりました。\r\nこのQLW生成ｿｰｽ･ﾌｧｲﾙに対して置換を行いますか？"},
    {2112 + 10000, "Q2205: The string was found in the generated source file %s.\r\nReplace in this generated source file?"},
    {2113, "I3205: ｸﾞﾛｰﾊﾞﾙ置換を終了しました。"},
    {2113 + 10000, "I3205: The global replace has ended."},
    {2115, "Q2206: 編集中のﾌｧｲﾙ %s に対して置換を行いますか？"},
    {2115 + 10000, "Q2206: Replace in the file %s being edited?"},
    {2116, "E1200: QLWと他の拡張子を同時に指定できません。"},
    {2116 + 10000, "E1200: QLW cannot be given together with other extensions."},
    {2117, "E1201: %s\r\n\r\n不適切な拡張子を指定しました。\r\n拡張子を変更してください。"},
    {2117 + 10000, "E1201: %s\r\n\r\nThe extension cannot be used.\r\nChange the extension."},
    {2118, "E1202: %s\r\n\r\n拡張子の無いﾌｧｲﾙ名はﾜｲﾙﾄﾞｶｰﾄﾞを指定できません。"},
    {2118 + 10000, "E1202: %s\r\n\r\nA file name without an extension cannot hold wildcards."},
    {2139, "Q2700: ﾌｧｲﾙ %s の最終行まで比較しました。\r\n先頭行から比較しますか？"},
    {2139 + 10000, "Q2700: Compared up to the last line of %s.\r\nCompare from the first line?"},
    {2141, "I3700: 違いは見つかりませんでした。"},
    {2141 + 10000, "I3700: No difference was found."},
    {2144, "Q2701: ﾌｧｲﾙ %s の先頭行まで比較しました。\r\n最終行から比較しますか？"},
    {2144 + 10000, "Q2701: Compared up to the first line of %s.\r\nCompare from the last line?"},
    {5008, "詳細設定(&D) >>"},
    {5008 + 10000, "&Details >>"},
    {5009, "詳細設定(&D) <<"},
    {5009 + 10000, "&Details <<"},
    {5015, "%d 個のﾌｧｲﾙを検索しました。"},
    {5015 + 10000, "%d files were searched."},
    {5016, "I3207: 現在 %s を検索中です。"},
    {5016 + 10000, "I3207: Searching %s."},
    {5017, "を検索しました。"},
    {5017 + 10000, " was searched."},
    {kStrWhatsNewText,
     "* 文字列の検索と置換で、正規表現、大文字/小文字と全角/半角の同一視、単語単位の検索が使えます。\n"
     "* 検索に成功すると縮小版のﾀﾞｲｱﾛｸﾞが一致箇所の横に表示されます。\n"
     "* 指定行、指定階層、指定ｿｰｽ･ﾌｧｲﾙへｼﾞｬﾝﾌﾟできます。\n"
     "* ﾀｸﾞｼﾞｬﾝﾌﾟでQLWﾌｧｲﾙを選択するか、ｿｰｽ･ﾌｧｲﾙを直接開けます。\n"
     "* ｳｨﾝﾄﾞｳ一覧から複数のｳｨﾝﾄﾞｳをまとめて閉じられます。"},
    {kStrWhatsNewText + 10000,
     "* Find and replace take regular expressions, fold case and width, and find whole words.\n"
     "* After a successful find the small dialog appears beside the match.\n"
     "* Jump to a line, to a layer level or to a line of a member source file.\n"
     "* The tag jump lets you choose the QLW file or open the source file itself.\n"
     "* The window list closes several windows at once."},
};

} // namespace

// Hands over the table above and then lets the util namespace add its own, so one call covers both
// sets. RegisterPrintStrings runs its registration once through a static local; this function
// keeps no such flag, so each call registers again. It has to run before any of these ids is
// looked up.
void q3v::ide::RegisterSearchStrings() {
    // The array is passed without a separate count, so a new entry in kStrings needs no change
    // here. kStrings has static storage duration, which keeps its entries and their literals valid
    // until the program ends, long after this call returns.
    q3v::ui::RegisterStrings(kStrings);
    // Despite the shared name this is a different function from the one called above: it belongs
    // to q3v::ide::util and is given no table, so nothing from kStrings passes through it.
    q3v::ide::util::RegisterStrings();
}
