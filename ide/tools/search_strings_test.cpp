/*
 * Registers the search messages and compares their texts in both languages. The Japanese ones must
 * match exactly, while the English ones are checked for the same code and the same use of an
 * argument.
 */
#include "ide/tools/search_host.h"
#include "ide/editor/edit_codes.h"
#include "ide/tools/search_strings.h"

#include "ui/core/string_table.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

TEST(SearchStrings, EveryMessageOfTheSearchHasItsText) {
    RegisterSearchStrings();
    struct Row {
        int id;
        const char* japanese;
    };
    // The Japanese texts are compared byte for byte, including half-width katakana and the \r\n
    // inside a message.
    const Row rows[] = {
        {kMsgLineTooLong, "F0203: 1行の文字数が、多すぎます。"},
        {kMsgWrapToTop, "Q2200: 最終行まで検索しました。先頭から検索を続けますか？\r\n"
                        "%s ｷｰを押すと先頭から検索を続けます。"},
        {kMsgWrapToBottom, "Q2201: 先頭行まで検索しました。文末から検索を続けますか？\r\n"
                           "%s ｷｰを押すと文末から検索を続けます。"},
        {kMsgWrapSourceTop, "Q2202: QLW生成ｿｰｽ･ﾌｧｲﾙの最終行まで検索しました。"
                            "QLW生成ｿｰｽ･ﾌｧｲﾙの先頭から検索を続けますか？\r\n"
                            "%s ｷｰを押すとQLW生成ｿｰｽ･ﾌｧｲﾙの先頭から検索を続けます。"},
        {kMsgWrapSourceBottom, "Q2203: QLW生成ｿｰｽ･ﾌｧｲﾙの先頭行まで検索しました。"
                               "QLW生成ｿｰｽ･ﾌｧｲﾙの最終行から検索を続けますか？\r\n"
                               "%s ｷｰを押すとLQW生成ｿｰｽ･ﾌｧｲﾙの最終行から検索を続けます。"},
        {kMsgFindCancelled, "I3204: 検索を中断しました。"},
        {kMsgReplacedCount, "I3203: 全部で %s 個置換しました。"},
        {kMsgReplaceWrap, "Q2207: 最終行まで %s 個置換しました。\r\n先頭から置換を続けますか？"},
        {kMsgReplaceCancel, "Q2208: 文字列置換を中断しますか？"},
    };
    ui::SetStringLanguage(ui::StringLanguage::japanese);
    for (const Row& r : rows) EXPECT_EQ(ui::StringText(r.id), r.japanese) << r.id;
    ui::SetStringLanguage(ui::StringLanguage::english);
    for (const Row& r : rows) {
        const std::string english = ui::StringText(r.id);
        // The first six bytes are the message code with its colon, such as "Q2207:", and must not
        // differ between languages.
        EXPECT_EQ(english.substr(0, 6), std::string(r.japanese).substr(0, 6)) << r.id;
        // A caller passes the same arguments whatever the language, so %s has to be in both texts
        // or in neither.
        EXPECT_EQ(english.find("%s") != std::string::npos,
                  std::string(r.japanese).find("%s") != std::string::npos) << r.id;
    }
    // The language is a global setting; Japanese is put back for tests that run later in the same
    // process.
    ui::SetStringLanguage(ui::StringLanguage::japanese);
}

} // namespace
} // namespace q3v::ide
