/*
 * Feeds hand-made KEYOPREC records to CMacroRecorder and checks the operations that come out. Key,
 * Char and Command build records in the layout the recorder reads, with arguments from index 1 on.
 * The Recording fixture starts recording before each of its tests, and Type and Press send one
 * record per byte or key press, so merging is left to the recorder. The accessor test needs no
 * recording: it fills the list itself and reads it back after RewindForPlay.
 */
#include "ide/macro/macro_keywords.h"
#include "ide/macro/macro_recorder.h"
#include "ide/macro/testing/fake_macro_host.h"
#include "ide/macro/testing/operation_dump.h"

#include <gtest/gtest.h>

namespace q3v::ide::macro {
namespace {

using testing::FakeMacroHost;
using testing::MeaningOf;

// The count argument gets no value here because the recorder starts it at 1.
KEYOPREC Key(uint16_t keyword, uint32_t vk) {
    KEYOPREC r;
    r.message = kMsgKeyDown;
    r.value = vk;
    r.codes[0] = keyword;
    r.codes[1] = kArgCountCode;
    return r;
}

// The byte travels in value, where the recorder takes it from; texts stay empty.
KEYOPREC Char(uint16_t keyword, uint8_t byte) {
    KEYOPREC r;
    r.message = kMsgChar;
    r.value = byte;
    r.codes[0] = keyword;
    r.codes[1] = kArgChar;
    return r;
}

// texts[i] goes with args[i], so text arguments must come before those without text. A record has
// room for 16 arguments.
KEYOPREC Command(uint16_t keyword, const std::vector<uint16_t>& args = {},
                 const std::vector<std::string>& texts = {}) {
    KEYOPREC r;
    r.message = kMsgCommand;
    r.codes[0] = keyword;
    for (size_t i = 0; i < args.size(); ++i) r.codes[i + 1] = args[i];
    for (size_t i = 0; i < texts.size(); ++i) r.texts[i + 1] = texts[i];
    return r;
}

struct Recording : ::testing::Test {
    FakeMacroHost host;
    CMacroRecorder rec{host};
    void SetUp() override { rec.ToggleRecording(); }
    void Type(const std::string& bytes, uint16_t keyword = kw::insert) {
        for (unsigned char c : bytes) {
            // Each byte needs a fresh record, since RecordOperation writes to the one it gets.
            KEYOPREC r = Char(keyword, c);
            rec.RecordOperation(r);
        }
    }
    void Press(uint16_t keyword, uint32_t vk, int times = 1) {
        for (int i = 0; i < times; ++i) {
            KEYOPREC r = Key(keyword, vk);
            rec.RecordOperation(r);
        }
    }
};

TEST_F(Recording, KeyRepeatsAndTextRunsMergeIntoOneOperation) {
    struct Case {
        const char* name;
        std::function<void(Recording&)> act;
        const char* meaning;
    } cases[] = {
        {"five ups", [](Recording& t) { t.Press(kw::up, 38, 5); }, "up: n5\n"},
        {"up down up",
         [](Recording& t) {
             t.Press(kw::up, 38);
             t.Press(kw::down, 40);
             t.Press(kw::up, 38);
         },
         "up: n1\ndown: n1\nup: n1\n"},
        // upfast presses the same key as up: the keyword decides.
        {"up then upfast",
         [](Recording& t) {
             t.Press(kw::up, 38, 2);
             t.Press(kw::upfast, 38, 3);
         },
         "up: n2\nupfast: n3\n"},
        {"two letters, Enter, one letter",
         [](Recording& t) {
             t.Type("ab");
             t.Press(kw::insertreturn, 13);
             t.Type("c");
         },
         "insert: text'ab'\ninsertreturn: n1\ninsert: text'c'\n"},
        {"insert then overwrite typing",
         [](Recording& t) {
             t.Type("ab");
             t.Type("cd", kw::overwrite);
         },
         "insert: text'ab'\noverwrite: text'cd'\n"},
        {"deletes merge", [](Recording& t) { t.Press(kw::deletekey, 0, 3); }, "delete: n3\n"},
    };
    for (const Case& c : cases) {
        // Recording is already on: the first call stops it, the second starts it with an empty
        // list.
        rec.ToggleRecording();
        rec.ToggleRecording();
        c.act(*this);
        EXPECT_EQ(MeaningOf(rec.Operations()), c.meaning) << c.name;
    }
}

TEST_F(Recording, ThreeHundredCharactersGiveTwoHundredFortyAndSixty) {
    std::string text;
    for (int i = 0; i < 300; ++i) text.push_back(char('a' + i % 26));
    Type(text);
    ASSERT_EQ(rec.Operations().size(), 2u);
    EXPECT_EQ(rec.Operations()[0].Arguments[0].Text, text.substr(0, 240));
    EXPECT_EQ(rec.Operations()[1].Arguments[0].Text, text.substr(240));
    EXPECT_EQ(rec.Operations()[1].Arguments[0].Code, kArgChar);
    EXPECT_EQ(rec.Operations()[1].Arguments[0].Kind, kArgText);
}

TEST_F(Recording, AJapaneseCharacterThatDoesNotFitStartsTheNextOperation) {
    // 239 ASCII bytes leave room for one byte: the double-byte character moves on whole.
    std::string ascii(239, 'x');
    const std::string kana = "\x82\xA0\x82\xA2"; // two hiragana in CP932
    // Byte 0x82 comes when 239 are stored and begins a pair, so it opens the second operation, and
    // the other three bytes merge into it.
    Type(ascii + kana);
    ASSERT_EQ(rec.Operations().size(), 2u);
    EXPECT_EQ(rec.Operations()[0].Arguments[0].Text, ascii);
    EXPECT_EQ(rec.Operations()[1].Arguments[0].Text, kana);
    // 238 + one double-byte character fill 240 exactly.
    rec.ToggleRecording();
    rec.ToggleRecording();
    // Here 0x82 is byte 239 and 0xA0 byte 240. 0xA0 follows a lead byte, so it stays with it, and
    // the next 0x82 starts the second operation.
    Type(std::string(238, 'y') + kana);
    ASSERT_EQ(rec.Operations().size(), 2u);
    EXPECT_EQ(rec.Operations()[0].Arguments[0].Text, std::string(238, 'y') + kana.substr(0, 2));
    EXPECT_EQ(rec.Operations()[1].Arguments[0].Text, kana.substr(2));
}

TEST_F(Recording, UndoRecordsOnlyItselfAndRecordsOutsideRecordingAreDropped) {
    // With command 57643 current, the eleven typed records with flag 0 are dropped, and the undo
    // record passes by its flag 1.
    rec.SetCurrentCommand(57643);
    Type("re-inserted");
    KEYOPREC undo = Command(kw::undo);
    rec.RecordOperation(undo, 1);
    rec.SetCurrentCommand(0);
    EXPECT_EQ(MeaningOf(rec.Operations()), "undo:\n");
    rec.ToggleRecording();
    KEYOPREC late = Command(kw::saveas, {kArgText}, {"/tmp/x.c"});
    rec.RecordOperation(late);
    // The record is dropped, yet its text is released all the same.
    EXPECT_TRUE(late.texts[1].empty());
    EXPECT_EQ(rec.Operations().size(), 1u);
}

TEST_F(Recording, TheSixtyFifthOperationStopsRecordingWithItsMessage) {
    // save is a command and commands never merge, so 64 equal records make 64 operations.
    for (int i = 0; i < 64; ++i) {
        KEYOPREC r = Command(kw::save);
        rec.RecordOperation(r);
    }
    KEYOPREC r = Command(kw::saveas, {kArgText, 35}, {"/tmp/a.c"});
    // ToggleRecording, called for the record that does not fit, clears the host's flag but keeps
    // the 64 operations.
    rec.RecordOperation(r);
    EXPECT_EQ(rec.Operations().size(), 64u);
    EXPECT_FALSE(rec.IsRecording());
    EXPECT_FALSE(host.keyRecording);
    EXPECT_TRUE(rec.HasRecording());
    EXPECT_EQ(host.messages, std::vector<std::string>{"2042:64"});
    EXPECT_TRUE(r.texts[1].empty());
}

TEST_F(Recording, CommandsKeepTheirArgumentsInOrder) {
    KEYOPREC save = Command(kw::saveas, {kArgText, 32, 36, 39}, {"/w/a b.c"});
    rec.RecordOperation(save);
    KEYOPREC jump = Command(kw::jump, {kArgNumber});
    // values and codes share their index: the number of codes[1] is values[1], and the readonly 2
    // below belongs to codes[2].
    jump.values[1] = 120;
    rec.RecordOperation(jump);
    KEYOPREC win = Command(kw::window, {kArgText, kw::windowReadonly}, {"/w/a.c"});
    win.values[2] = 2;
    rec.RecordOperation(win);
    EXPECT_EQ(MeaningOf(rec.Operations()),
              "saveas: text'/w/a b.c' makesource lf euc\njump: n120\nwindow: text'/w/a.c' readonly=2\n");
    EXPECT_TRUE(save.texts[1].empty());
    EXPECT_TRUE(rec.LastOperationIsNotArrowKey());
    Press(kw::left, 37);
    EXPECT_FALSE(rec.LastOperationIsNotArrowKey());
}

TEST(RecorderAccessors, PositionalArgumentsOverMixedKinds) {
    FakeMacroHost host;
    CMacroRecorder rec(host);
    MACROOPREC op;
    op.KeywordId = kw::replace;
    op.Kind = kKindSpecial;
    auto arg = [](uint16_t code, uint16_t kind, uint32_t value, const char* text) {
        MACROARGREC a;
        a.Code = code;
        a.Kind = kind;
        a.Value = value;
        a.Text = text;
        return a;
    };
    // Positions count text and number arguments: find is 0, 12 is 1, word is 2 and the closing
    // number 3 is at 3. The option 93 and the entry of kind 0 take no position.
    op.Arguments = {arg(7, 7, 0, "find"), arg(93, 5, 0, ""), arg(8, 8, 12, ""),
                    arg(0, 0, 0, "$ref"), arg(0, 6, 0, "word"), arg(197, 11, 3, "")};
    rec.Operations().push_back(op);
    rec.RewindForPlay();
    std::string s;
    EXPECT_TRUE(rec.GetNextStringArg(s));
    EXPECT_EQ(s, "find");
    EXPECT_EQ(rec.GetNextNumberArg(), 12u);
    EXPECT_TRUE(rec.GetNextStringArg(s));
    EXPECT_EQ(s, "word");
    EXPECT_EQ(rec.GetNextNumberArg(), 3u);
    // Position 4 does not exist; the output is emptied, so word does not linger in it.
    EXPECT_FALSE(rec.GetNextStringArg(s));
    EXPECT_EQ(s, "");
    EXPECT_EQ(rec.GetNextNumberArg(), 0u);
    EXPECT_TRUE(rec.HasOption(93));
    EXPECT_FALSE(rec.HasOption(92));
    EXPECT_EQ(rec.GetPlayingCommand(), kw::replace);
    // A text asked for at a number's position is not there, and the other way round.
    rec.RewindForPlay();
    // Position 0 holds find, a text, so the number call gets 0 but uses it up; the string call
    // then meets 12 at position 1.
    EXPECT_EQ(rec.GetNextNumberArg(), 0u);
    EXPECT_FALSE(rec.GetNextStringArg(s));
    // The seventeenth argument is never read.
    MACROOPREC many;
    many.KeywordId = kw::grouping;
    for (int i = 0; i < 16; ++i) many.Arguments.push_back(arg(61, 5, 0, ""));
    many.Arguments.push_back(arg(69, 5, 0, ""));
    // The limit holds for options as well: HasOption looks at the first 16 arguments, so 69 in
    // place 17 is not found.
    rec.Operations() = {many};
    rec.RewindForPlay();
    EXPECT_TRUE(rec.HasOption(61));
    EXPECT_FALSE(rec.HasOption(69));
}

} // namespace
} // namespace q3v::ide::macro
