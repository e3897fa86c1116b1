/*
 * Tests message formatting, string lookup by language, and the scripted presenter with its failure
 * reports. The string table, its language and the installed presenter are shared by the whole
 * process, so the tests register the strings they need and put changed settings back.
 */
#include "ui/core/prompt.h"

#include "ui/core/string_table.h"

#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

TEST(FormatMessageText, Directives) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* want;
    } cases[] = {
        {"E1022: %s\r\n", {"/p/a.prj"}, "E1022: /p/a.prj\r\n"},
        {"100%% done", {}, "100% done"},
        {"%d files in %s", {"3", "/w"}, "3 files in /w"},
        {"%-10s|", {"x"}, "x|"},                 // widths do not pad: the text stands as given
        {"%s and %s", {"one"}, "one and %s"},    // no argument left: kept as written
        {"trailing %", {}, "trailing %"},
        {"%s", {"%s%%"}, "%s%%"},                // an argument is never re-read as a format
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatMessageText(c.format, c.args), c.want) << c.format;
}

// The English text of a message sits at its Japanese id plus 10000: 2178 pairs with 12178. 5029
// has no partner at 15029, which makes it the fallback case.
const StringEntry kStrings[] = {
    {2178, "E1022: %s\r\n\r\n読み取り専用"},
    {12178, "E1022: %s\r\n\r\nread-only"},
    {5029, "ﾌｫﾙﾀﾞの選択"},
};

TEST(StringTable, LanguagesAndFallback) {
    RegisterStrings(kStrings);
    EXPECT_EQ(LoadString(5029).value(), "ﾌｫﾙﾀﾞの選択");
    SetStringLanguage(StringLanguage::english);
    EXPECT_EQ(LoadString(2178).value(), "E1022: %s\r\n\r\nread-only");
    EXPECT_EQ(LoadString(5029).value(), "ﾌｫﾙﾀﾞの選択"); // no English text: the Japanese one
    SetStringLanguage(StringLanguage::japanese);
    EXPECT_EQ(LoadString(2178).value(), "E1022: %s\r\n\r\n読み取り専用");
    EXPECT_FALSE(LoadString(4711).has_value());
    // Sets the offset while the language stays Japanese: 2178 now finds the text at 12178. The
    // last check shows that the offset leaves the language setting alone.
    SetStringLanguageOffset(10000);
    EXPECT_EQ(StringText(2178), "E1022: %s\r\n\r\nread-only");
    EXPECT_EQ(StringText(4711), "");
    SetStringLanguageOffset(0);
    EXPECT_EQ(GetStringLanguage(), StringLanguage::japanese);
}

TEST(ScriptedPrompts, AnswersInOrderAndReportsSurprises) {
    // Registered here as well, so this test does not depend on another having run first.
    RegisterStrings(kStrings);
    std::vector<std::string> failures;
    {
        // The inner block ends the script's life before the failures are counted, since the second
        // failure comes from its destructor.
        ScriptedPrompts script([&](const std::string& m) { failures.push_back(m); });
        script.Expect(2178, kIdOk).Expect(2070, kIdYes);
        EXPECT_EQ(Prompt(2178, {"/p/a.prj"}, kMbOk | kMbIconExclamation), kIdOk);
        EXPECT_EQ(script.shown().at(0).text, "E1022: /p/a.prj\r\n\r\n読み取り専用");
        // 2070 is next in the queue, so 2105 is reported and answered with Cancel while 2070 stays
        // queued. That is why done() is false and the destructor reports 2070.
        EXPECT_EQ(Prompt(2105), kIdCancel); // not expected here
        EXPECT_FALSE(script.done());
    }
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("unexpected prompt 2105"), std::string::npos);
    EXPECT_NE(failures[1].find("2070 was never shown"), std::string::npos);
    EXPECT_EQ(GetPromptPresenter(), nullptr); // the script uninstalled itself
    EXPECT_EQ(Prompt(2178), kIdNone);
    // This script has no handler, so a mismatch would abort the test program instead of adding to
    // `failures`.
    ScriptedPrompts script;
    script.Expect(2178, kIdRetry);
    // PromptText does no formatting, so the "%s" must reach the presenter unchanged.
    EXPECT_EQ(PromptText(2178, "a text of its own %s", kMbRetryCancel), kIdRetry);
    EXPECT_EQ(script.shown().at(0).text, "a text of its own %s") << "taken as it stands";
    EXPECT_EQ(script.shown().at(0).style, unsigned(kMbRetryCancel));
}

TEST(ScriptedPromptsDeathTest, UnexpectedPromptAbortsWithoutHandler) {
    // The statement runs in a child process, so the abort does not end the test run. The pattern
    // is matched against the child's stderr, where the default failure report is written.
    EXPECT_DEATH(
        {
            ScriptedPrompts script;
            Prompt(2070);
        },
        "unexpected prompt 2070");
}

} // namespace
} // namespace q3v::ui
