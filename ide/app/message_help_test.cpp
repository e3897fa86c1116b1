#include "ide/app/message_help.h"

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

const std::string kCompilerLine = "x.c(2) : CCQ3V0 error E0301: Syntax error";
const std::string kAssemblerLine = "a.asm(7) : RAQ3V0 error E2201: Syntax error";

int Col(const std::string& line, const std::string& part, int into = 0) {
    return static_cast<int>(line.find(part)) + into;
}

TEST(MessageHelp, TopicOfTheWordUnderTheCaret) {
    struct Case {
        const char* name;
        std::string line;
        int column;
        std::optional<MessageHelpTopic> expected;
    } cases[] = {
        {"compiler code word", kCompilerLine, Col(kCompilerLine, "E0301"),
         MessageHelpTopic{"/h/ccq3v0p.chm", "message.html#0301"}},
        {"caret inside the word", kCompilerLine, Col(kCompilerLine, "E0301", 3),
         MessageHelpTopic{"/h/ccq3v0p.chm", "message.html#0301"}},
        {"assembler", kAssemblerLine, Col(kAssemblerLine, "E2201"),
         MessageHelpTopic{"/h/raq3v0p.chm", "message.html#2201"}},
        {"a converter's line without a source position", "RAQ3V0 error F6006: File not found 'a.prn'",
         13, MessageHelpTopic{"/h/raq3v0p.chm", "message.html#6006"}},
        {"small numbers get four digits", "x.c(1) : CCQ3V0 warning W12: w", 25,
         MessageHelpTopic{"/h/ccq3v0p.chm", "message.html#0012"}},
        {"a word without digits after its first character", kCompilerLine,
         Col(kCompilerLine, "error"), std::nullopt},
        {"the colon after the code", kCompilerLine, Col(kCompilerLine, ": Syntax"), std::nullopt},
        {"a zero number", "x.c(1) : CCQ3V0 error E0000: x", 22, std::nullopt},
        {"no tool on the line", "make: E0301 something", 6, std::nullopt},
        {"caret beyond the line", kCompilerLine, 500, std::nullopt},
        {"the line number word", kCompilerLine, Col(kCompilerLine, "(2") + 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolMessageHelpTopic(c.line, c.column, "/h"), c.expected) << c.name;
}

TEST(MessageHelp, ProgramWordEndsAtTheFirstBlankAndTheFolderTakesOneSlash) {
    const std::string line = "x.c(2) : CCQ3V0X error F0004: x";
    EXPECT_EQ(ToolMessageHelpTopic(line, Col(line, "F0004"), "/h/"),
              (MessageHelpTopic{"/h/ccq3v0xp.chm", "message.html#0004"}));
    EXPECT_EQ(ToolMessageHelpTopic(line, Col(line, "F0004"), "/h/")->Topic(),
              "/h/ccq3v0xp.chm::/message.html#0004");
}

TEST(MessageHelp, OtherFamilyUsesItsCompilersPagesUnlessTheLineIsOurToolsOwn) {
    const std::string line = "m.c(4) : zcc error E1234: bad";
    EXPECT_EQ(ZccMessageHelpTopic(line, Col(line, "E1234"), "/h", {}),
              (MessageHelpTopic{"/h/zcc.chm", "message.html#1234"}));
    EXPECT_EQ(ZccMessageHelpTopic(line, Col(line, "E1234"), "/h", {"", "zcc"}), std::nullopt);
    EXPECT_EQ(ZccMessageHelpTopic(line, Col(line, "error"), "/h", {}), std::nullopt);
}

} // namespace
} // namespace q3v::ide::app
