/*
 * Plays macros through CMacroRecorder and checks what reaches FakeMacroHost. A test usually fills
 * the operation list with Load, sets host fields such as the clock or the disabled commands, and
 * then gets the log of one run from Played. Tests that must act inside a step do so from the
 * host's onCommand callback. Flags, messages and error texts of the host are checked too, since
 * playback has to end with playing, selecting and stop clear.
 */
#include "ide/macro/macro_keywords.h"
#include "ide/macro/macro_messages.h"
#include "ide/macro/macro_recorder.h"
#include "ide/macro/testing/fake_macro_host.h"
#include "ide/macro/testing/golden.h"

#include <gtest/gtest.h>

namespace q3v::ide::macro {
namespace {

using testing::FakeMacroHost;
using testing::TypedText;

struct Playback : ::testing::Test {
    FakeMacroHost host;
    CMacroRecorder rec{host};
    // A failed ASSERT_TRUE leaves only Load, so the calling test still goes on.
    void Load(const std::string& text) {
        MacroError e;
        std::string detail;
        int line = 0;
        ASSERT_TRUE(rec.ParseMacroText(text, e, detail, line))
            << e.id << "/" << e.detail << " line " << line << ": " << detail;
    }
    // Empties only the log, so entries from an earlier run do not mix in; messages and errorTexts
    // stay.
    std::vector<std::string> Played() {
        host.log.clear();
        rec.Play();
        return host.log;
    }
};

TEST_F(Playback, StepsReachTheRouterTheViewAndTheFrame) {
    Load("save\r\npaste\r\nexit\r\nnewfile\r\nopenfile \"/w/a.c\"\r\n"
         "up 2\r\ninsertreturn\r\nbackspace 2\r\ninserttabline\r\n");
    host.disabled = {57637}; // paste is disabled: it does not run
    // A count turns into repeated events: up 2 gives two down and up pairs, backspace 2 gives byte
    // 8 twice. exit is logged as a post, save as a command.
    EXPECT_EQ(Played(), (std::vector<std::string>{
                            "command 57603", "post 57665", "new", "open", "down 38", "up 38",
                            "down 38", "up 38", "char 13 0", "char 8 0", "char 8 0", "tabs+"}));
    EXPECT_FALSE(host.playing);
    EXPECT_FALSE(host.stop);
}

TEST_F(Playback, TextInputTypesBytesInItsModeAndRestoresTheMode) {
    Load("insert \"ab\"\r\noverwrite \"c\"\r\ninput \"d\"\r\n");
    // Starting in overwrite mode makes the mode changes visible: insert types 97 and 98 without
    // ovr, overwrite types 99 with it, and input takes the mode the host already had.
    host.overwrite = true;
    EXPECT_EQ(Played(), (std::vector<std::string>{"char 97", "char 98", "char 99 ovr", "char 100 ovr"}));
    EXPECT_TRUE(host.overwrite);
    // Without an editor view text and keys are skipped and playback goes on.
    host.editorView = host.activeView = false;
    Load("insert \"ab\"\r\nup\r\nsave\r\n");
    EXPECT_EQ(Played(), std::vector<std::string>{"command 57603"});
}

TEST_F(Playback, RepeatCountsAndTypedLengthsAreCapped) {
    Load("up 300\r\n");
    auto log = Played();
    EXPECT_EQ(std::count(log.begin(), log.end(), "down 38"), 255);
    MACROOPREC op{kw::input, kKindText, 0, {}, ""};
    MACROARGREC arg;
    arg.Kind = kArgText;
    arg.Text = std::string(300, 'q');
    op.Arguments.push_back(arg);
    // Putting the operation in the list directly lets 300 bytes of text reach playback without the
    // parser; 255 of them are typed.
    rec.Operations() = {op};
    EXPECT_EQ(TypedText(Played()), std::string(255, 'q'));
}

TEST_F(Playback, EscStopsAfterTheStepAndAnEmptyListReturnsAtOnce) {
    EXPECT_EQ(rec.Play(), 0);
    EXPECT_TRUE(host.log.empty());
    EXPECT_FALSE(host.playing || host.selecting || host.stop);
    Load("save\r\nsave\r\nsave\r\n");
    host.polls = 0;
    // One poll is enough to see Esc: the first save completes, the other two are dropped.
    host.escapeAfterPolls = 1;
    EXPECT_EQ(Played(), std::vector<std::string>{"command 57603"});
    EXPECT_EQ(host.messages, std::vector<std::string>{"2073:"});
}

TEST_F(Playback, PlayingStopsRecordingAndRecordsNothing) {
    rec.ToggleRecording();
    KEYOPREC r;
    r.message = kMsgCommand;
    r.codes[0] = kw::save;
    rec.RecordOperation(r);
    host.onCommand = [&](uint32_t) {
        KEYOPREC again;
        again.message = kMsgCommand;
        again.codes[0] = kw::save;
        rec.RecordOperation(again);
    };
    rec.Play();
    EXPECT_FALSE(rec.IsRecording());
    // Command records never merge, so had the record made inside the step been accepted, the size
    // would be 2.
    EXPECT_EQ(rec.Operations().size(), 1u);
}

TEST_F(Playback, TheStepLimitEndsAnEndlessLoop) {
    Load("while (1 == 1) {\r\n}\r\n");
    rec.Play();
    // kStepLimit is 0x200000, so the loop ends after 2,097,152 polls.
    EXPECT_EQ(host.polls, int(kStepLimit));
    EXPECT_FALSE(host.playing);
}

TEST_F(Playback, LeavingALoopOftenKeepsTheIfChainsWorking) {
    // Each pass leaves the inner block by break, continue or a false while: the depth
    // comes back to the loop's level every time, so the if keeps choosing.
    Load("#i = 0\r\n"
         "while (#i < 100) {\r\n"
         "  #i++\r\n"
         "  #j = 0\r\n"
         "  while (#j < 5) {\r\n"
         "    #j++\r\n"
         "    if (#j == 2) {\r\n"
         "      break\r\n"
         "    }\r\n"
         "  }\r\n"
         "  if (#i == 100) {\r\n"
         "    insert \"y\"\r\n"
         "  }\r\n"
         "  else {\r\n"
         "    continue\r\n"
         "  }\r\n"
         "}\r\n"
         "if (#i == 100) {\r\n"
         "  insert \"z\"\r\n"
         "}\r\n");
    // Passes 1 to 99 end in continue and pass 100 types y, then the false condition leads on to z.
    // A hundred passes are more than kMaxBlockDepth, 63, so one leftover level per pass would go
    // beyond that limit.
    EXPECT_EQ(TypedText(Played()), "yz");
    EXPECT_EQ(rec.BlockDepth(), 0);
}

TEST_F(Playback, ContinueOutsideALoopEndsPlayback) {
    Load("insert \"a\"\r\ncontinue\r\ninsert \"b\"\r\n");
    EXPECT_EQ(TypedText(Played()), "a");
}

TEST_F(Playback, AProgramRunsItsLoopsBranchesAndVariables) {
    rec.SetMacroFilePath(Q3V_MACRO_TESTDATA "/program.qmc");
    ASSERT_EQ(rec.LoadMacroFile(), 1);
    host.now = std::tm{};
    // tm counts years from 1900 and months from 0, so 104 and 2 mean March 2004.
    host.now.tm_year = 104;
    host.now.tm_mon = 2;
    host.now.tm_mday = 5;
    EXPECT_EQ(TypedText(Played()), "-line:\r-line:\rdone2004/03/05");
}

TEST_F(Playback, DateTimeExecMsgboxAndWindow) {
    host.now = std::tm{};
    host.now.tm_year = 104;
    host.now.tm_mon = 2;
    host.now.tm_mday = 5;
    host.now.tm_hour = 9;
    host.now.tm_min = 7;
    host.now.tm_sec = 2;
    Load("date\r\ntime\r\nexec \"tool -o a.out x;rm *\"\r\nmsgbox \"hello\"\r\n"
         "window \"/w/a.c\" readonly=2\r\n");
    auto log = Played();
    EXPECT_EQ(TypedText(log), "2004/03/0509:07:02");
    // The text is split at blanks here, while the semicolon and the asterisk stay plain characters
    // of their words.
    EXPECT_NE(std::find(log.begin(), log.end(), "exec [tool] [-o] [a.out] [x;rm] [*]"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "info hello"), log.end());
    EXPECT_EQ(log.back(), "window /w/a.c ro 2");
}

TEST_F(Playback, ObjectStepsWithoutTheirObjectsStop) {
    Load("replace \"a\" \"b\"\r\nsave\r\n");
    EXPECT_EQ(Played(), std::vector<std::string>{"object 91"});
}

TEST_F(Playback, ADivisionByZeroShowsItsMessageAtPlayOnly) {
    Load("#z = 0\r\n#x = 5\r\n#x /= #z\r\nsave\r\n");
    host.errorDialogAnswer = 10;
    rec.SetMacroFilePath("/w/m.qmc");
    auto log = Played();
    ASSERT_EQ(host.errorTexts.size(), 1u);
    EXPECT_EQ(host.errorTexts[0], "E1614: 0で除算しました。\r\n\r\n(3) : #x /= #z");
    EXPECT_EQ(log.back(), "open /w/m.qmc at 3");
}

TEST_F(Playback, SelectingFollowsBeginselAndEndsWithPlayback) {
    Load("beginsel\r\n");
    rec.Play();
    EXPECT_FALSE(host.selecting);
}

TEST_F(Playback, AStepNothingCanPlayShowsE1618AndEndsTheMacro) {
    // The frame finds no handler for the second command; the steps after it never run.
    Load("save\r\nwindowcascade\r\nsave\r\n");
    host.onCommand = [&](uint32_t id) {
        if (id == 57650) rec.ReportUnplayable();
    };
    auto log = Played();
    ASSERT_EQ(host.errorTexts.size(), 1u);
    EXPECT_EQ(host.errorTexts[0], "E1618: 無効な命令です。\r\n\r\n(2) : windowcascade");
    EXPECT_EQ(log, (std::vector<std::string>{"command 57603", "command 57650"}));
    EXPECT_FALSE(host.playing);
    EXPECT_FALSE(host.stop);
}

TEST_F(Playback, NumericArgumentsTellWhetherTheyWereGiven) {
    // A given 0 is told from a missing number; each call takes the next positional argument.
    Load("jump 0\r\nexpandspecified 3 caret\r\nsave\r\n");
    std::vector<std::pair<bool, uint32_t>> seen;
    host.onCommand = [&](uint32_t) {
        for (int i = 0; i < 2; ++i) {
            // Starting from true shows that the accessor itself writes false.
            bool found = true;
            const uint32_t value = rec.GetNextNumberArg(&found);
            seen.emplace_back(found, value);
        }
    };
    rec.Play();
    // There are two calls per command: jump has a number at position 0 and none at 1,
    // expandspecified likewise because caret is no number. Finding 3 on the first call requires
    // the argument position to restart with each step.
    EXPECT_EQ(seen, (std::vector<std::pair<bool, uint32_t>>{
                        {true, 0}, {false, 0}, {true, 3}, {false, 0}, {false, 0}, {false, 0}}));
}

} // namespace
} // namespace q3v::ide::macro
