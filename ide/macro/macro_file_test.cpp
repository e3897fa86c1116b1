/*
 * Tests how macro text is parsed, loaded and saved, using a recorder whose dialogs, messages and
 * played events go to a fake host. Bad input is checked first, through ParseMacroText and then
 * through LoadMacroFile with the text shown to the user. Round trips follow: a recording of many
 * command forms and a written program are saved, loaded and compared by bytes, meaning or played
 * events. The last tests cover CP932 input, refused saves and an empty file. Files are written to
 * a scratch folder, and expected results that are too long for the source come from the test data
 * folder.
 */
#include "ide/macro/macro_keywords.h"
#include "ide/macro/macro_messages.h"
#include "ide/macro/macro_recorder.h"
#include "ide/macro/testing/fake_macro_host.h"
#include "ide/macro/testing/golden.h"
#include "ide/macro/testing/operation_dump.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace q3v::ide::macro {
namespace {

using testing::DumpOperations;
using testing::FakeMacroHost;
using testing::MeaningOf;
using testing::ReadFileBytes;

const std::string kData = Q3V_MACRO_TESTDATA;

// Binary mode keeps the line ends exactly as given. The stream is a temporary, so the file is
// closed before the function returns.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Repeat(const std::string& line, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += line;
    return out;
}

// Each test gets its own folder, host and recorder. The host has to be declared before the
// recorder, which is constructed with it, because members are initialised in order of declaration.
struct MacroFile : ::testing::Test {
    platform::testing::ScratchDir dir;
    FakeMacroHost host;
    CMacroRecorder rec{host};
    std::string Path(const char* name) { return dir.path() + "/" + name; }
};

TEST_F(MacroFile, EveryBadLineGivesItsMessageLineAndTextAndLeavesNoRecording) {
    std::string nested = Repeat("if (1) {\r\n", 64);
    struct Case {
        std::string text;
        int id, detail, line;
        std::string detailText;
    } cases[] = {
        {"While (1) {\r\n", 2032, 0, 1, "While"},
        {"up\r\nfindup \"a\" loop frombottom\r\n", 2036, 0, 2, "frombottom"},
        {"grouping \"k\" paragraph delete\r\n", 2036, 0, 1, "grouping \"k\" paragraph delete"},
        {"jump = 5\r\n", 2033, 0, 1, "5"},
        {"closefile keep\r\n", 2033, 0, 1, "keep"},
        {"insert abc\r\n", 2037, 0, 1, "abc"},
        {"up 12345678901\r\n", 2039, 0, 1, "12345678901"},
        {"jump x\r\n", 2039, 0, 1, "x"},
        {"insert\r\n", 2040, 0, 1, "insert"},
        {"jump // no line\r\n", 2040, 0, 1, "jump"},
        {"\r\n\r\ninsert \"" + std::string(247, 'a') + "\"\r\n", 2041, 0, 3, ""},
        {Repeat("save\r\n", 64) + "save // one more\r\n", 2043, 0, 65, "save // one more"},
        {"while (1)\r\n// comment\r\n\r\nup\r\n", 2076, 2080, 4, "up"},
        {"while 1 {\r\n", 2076, 2081, 1, "while 1 {"},
        {"if 1 {\r\n", 2076, 2081, 1, "if"},
        {"while (1 {\r\n", 2076, 2082, 1, "(1 {"},
        {"while (1) x\r\n", 2076, 2083, 1, "x"},
        {"if (1 {\r\n", 2076, 2084, 1, "if"},
        {"if (1) then\r\n", 2076, 2085, 1, "if"},
        {"if (1) {\r\n}\r\nelse if (1) {\r\n", 2076, 2086, 3, "else"},
        {"{\r\n", 2076, 2087, 1, "{"},
        {"up\r\n}\r\n", 2076, 2088, 2, "}"},
        {"#a = 1, b = \"x\"\r\n", 2076, 2089, 1, "#a"},
        {"#a = 1, b += 1\r\n", 2076, 2090, 1, "#a"},
        {"#a == 1\r\n", 2076, 2091, 1, "#a"},
        {"$s = \"a\" +\r\n", 2076, 2092, 1, "$s"},
        {nested, 2076, 2093, 64, "if"},
        {"while (#nope == 1) {\r\n", 2076, 2094, 1, "#nope == 1"},
    };
    // One recorder serves all cases, so the checks for empty lists also show that lines accepted
    // before the bad one are not kept, as with the 64 saves that precede the one too many.
    for (const Case& c : cases) {
        MacroError error;
        std::string detail;
        int line = 0;
        EXPECT_FALSE(rec.ParseMacroText(c.text, error, detail, line)) << c.text;
        EXPECT_EQ(error.id, c.id) << c.text;
        // A case with detail 0 leaves error.detail unchecked.
        if (c.detail) { EXPECT_EQ(error.detail, c.detail) << c.text; }
        EXPECT_EQ(line, c.line) << c.text;
        // For an overlong line the detail text is not compared, so the empty string in that case
        // is only a filler.
        if (c.id != 2041) { EXPECT_EQ(detail, c.detailText) << c.text; }
        EXPECT_TRUE(rec.Operations().empty()) << c.text;
        EXPECT_TRUE(rec.Variables().empty()) << c.text;
    }
    // A line of 255 bytes loads.
    MacroError error;
    std::string detail;
    int line = 0;
    // The command, space and opening quote take 8 bytes and the closing quote one, so 246 letters
    // make exactly 255. The failing case above has 247 letters and reaches 256.
    EXPECT_TRUE(rec.ParseMacroText("insert \"" + std::string(246, 'a') + "\"\r\n", error, detail, line));
}

TEST_F(MacroFile, LoadShowsTheMessageAndDebugOpensTheFileAtTheLine) {
    struct Case {
        std::string text;
        std::string shown;
    } cases[] = {
        {"up\r\nWhile (1) {\r\n", "E1618: 無効な命令です。\r\n\r\n(2) : While"},
        {"while (1) x\r\n", "E1616: Syntax Error\r\n\r\n(1) : x"},
        {"insert \"" + std::string(250, 'a') + "\"\r\n", "E1615: 1行の文字数が 255 文字を超えています。\r\n\r\n(1)"},
        {Repeat("up\r\n", 65), "F0218: 最大命令数 64 を超えました。読み込みを終了します。\r\n\r\n(65) : up"},
        {"insert \"\x82\xA0\" x\r\n", "E1617: 無効なｵﾌﾟｼｮﾝです。\r\n\r\n(1) : x"},
    };
    // With this answer the fake host's error dialog asks for the file to be opened, which the last
    // check in the loop looks for in the log.
    host.errorDialogAnswer = 10;
    for (const Case& c : cases) {
        WriteFile(Path("bad.qmc"), c.text);
        rec.SetMacroFilePath(Path("bad.qmc"));
        // The host is shared by all cases, so its records are emptied before each load.
        host.errorTexts.clear();
        host.log.clear();
        EXPECT_EQ(rec.LoadMacroFile(), 0);
        EXPECT_EQ(host.errorTexts, std::vector<std::string>{c.shown});
        ASSERT_FALSE(host.log.empty());
        // `rfind` with position 0 matches only at the start, which makes this a prefix test. The
        // line number after "at" is not compared.
        EXPECT_EQ(host.log.back().rfind("open " + Path("bad.qmc") + " at ", 0), 0u);
    }
    // A file that cannot be found is reported through the host's messages, not through the error
    // dialog used for bad lines.
    rec.SetMacroFilePath(Path("missing.qmc"));
    EXPECT_EQ(rec.LoadMacroFile(), 0);
    EXPECT_EQ(host.messages.back(), "2031:" + Path("missing.qmc"));
    // Saving into a folder that does not exist.
    rec.Operations().push_back(MACROOPREC{kw::save, kKindCommand, 0, {}, ""});
    // The operation added above matters: an empty recording also makes SaveMacroFile return 0, and
    // the folder would then not be what is tested.
    rec.SetMacroFilePath(Path("no/such/folder.qmc"));
    EXPECT_EQ(rec.SaveMacroFile(), 0);
    EXPECT_EQ(host.messages.back(), "2074:" + Path("no/such/folder.qmc"));
}

TEST_F(MacroFile, ArgumentsAreStoredAsWritten) {
    MacroError error;
    std::string detail;
    int line = 0;
    // The lines end in CRLF, LF and a lone CR, and all three must be accepted as line ends. The
    // text also holds a comma and a double space inside quotes, an equals sign inside quotes, and
    // a ten-digit number, one digit short of the number refused in the bad-line test.
    std::string text =
        "insert \"a, b  c\" // dropped\r\n"
        "up 5\n"
        "up 1234567890\r"
        "window \"/w/a.c\" readonly=2\r\n"
        "findup \"x\" matchcase word\r\n"
        "insert $name\r\n"
        "saveas \"a=b\" crlf\r\n"
        "\r\n"
        "   // only a comment\r\n"
        "expandspecified 3 caret\r\n";
    ASSERT_TRUE(rec.ParseMacroText(text, error, detail, line)) << error.id << " " << detail;
    testing::ExpectGolden(DumpOperations(rec.Operations()), kData + "/stored_arguments.txt");
}

// Each recorded form the handlers pass, as a recording.
void RecordAllForms(CMacroRecorder& rec) {
    // Slot 0 holds the command's own id, so arguments start at slot 1. Codes, texts and values
    // share the slot number: for `window`, the values 0 and 2 put the 2 in slot 2, beside
    // windowReadonly, while the path sits in slot 1.
    auto command = [&](uint16_t id, std::vector<uint16_t> codes = {},
                       std::vector<std::string> texts = {}, std::vector<uint32_t> values = {}) {
        KEYOPREC r;
        r.message = kMsgCommand;
        r.codes[0] = id;
        for (size_t i = 0; i < codes.size(); ++i) r.codes[i + 1] = codes[i];
        for (size_t i = 0; i < texts.size(); ++i) r.texts[i + 1] = texts[i];
        for (size_t i = 0; i < values.size(); ++i) r.values[i + 1] = values[i];
        // The second argument is true for undo and redo only.
        rec.RecordOperation(r, id == kw::undo || id == kw::redo);
    };
    // Sends one record for each key press, so a count of 3 arrives as three separate records and
    // not as one record with a number.
    auto key = [&](uint16_t id, uint32_t vk, int n) {
        for (int i = 0; i < n; ++i) {
            KEYOPREC r;
            r.message = kMsgKeyDown;
            r.value = vk;
            r.codes[0] = id;
            r.codes[1] = kArgCountCode;
            rec.RecordOperation(r);
        }
    };
    // Going through unsigned char keeps bytes above 0x7F positive when they are stored in `value`.
    // A two-byte CP932 character is sent as two records, one for each byte.
    auto type = [&](uint16_t id, const std::string& bytes) {
        for (unsigned char c : bytes) {
            KEYOPREC r;
            r.message = kMsgChar;
            r.value = c;
            r.codes[0] = id;
            r.codes[1] = kArgChar;
            rec.RecordOperation(r);
        }
    };
    command(kw::save);
    command(kw::undo);
    command(kw::newfile, {kw::qlw});
    command(kw::openfile, {kArgText, kw::readonly, kw::layer, 23}, {"/w/src/main.c"});
    command(kw::closefile, {kw::nosave});
    command(kw::saveas, {kArgText, 33, 35, 41}, {"/w/out/b file.c"});
    command(kw::insertfile, {kArgText}, {"/w/inc.h"});
    command(kw::openworkspace, {kArgText}, {"/w/p.prw"});
    command(kw::grouping, {kArgText, 60, 61, 64, 69}, {"key"});
    command(kw::addmark, {kArgText}, {"mark one"});
    command(kw::replace, {kArgText, kArgText, 93, 98, 99}, {"old", "new"});
    command(kw::findup, {kArgText, 72, 76}, {"needle"});
    command(kw::finddown, {kArgText, 83, 87}, {"\x8C\x9F\x8D\xF5"});
    command(kw::wordfindup, {kArgText}, {"w1"});
    command(kw::wordfinddown, {kArgText}, {"w2"});
    command(kw::jump, {kArgNumber}, {}, {120});
    command(kw::markjump, {kArgNumber}, {}, {3});
    command(137, {kArgNumber, 138}, {}, {2});
    command(139, {kArgNumber}, {}, {4});
    command(50, {51});
    command(kw::window, {kArgText, kw::windowReadonly}, {"/w/a.c"}, {0, 2});
    command(kw::insertmode);
    // Order matters from here on: the fast moves lie between the start and end of a selection, and
    // the mode commands come before the text typed in that mode.
    command(kw::beginsel);
    key(kw::downfast, 40, 3);
    command(kw::endsel);
    key(kw::deletekey, 0, 2);
    key(kw::insertreturn, 13, 1);
    key(kw::backspace, 8, 4);
    key(kw::up, 38, 1);
    key(kw::right, 39, 7);
    type(kw::insert, "int x = 1;\x82\xA0");
    command(kw::overwritemode);
    type(kw::overwrite, "yz");
}

TEST_F(MacroFile, EveryRecordedFormSavesToItsFileAndReadsBackAlike) {
    // The host's key recording is switched on before the first toggle, which starts the recording;
    // the second toggle ends it.
    host.keyRecording = true;
    rec.ToggleRecording();
    RecordAllForms(rec);
    rec.ToggleRecording();
    // Meanings are compared and not the operations themselves, because loaded operations carry a
    // line number and source text that recorded ones leave at 0 and empty.
    std::string recorded = MeaningOf(rec.Operations());
    rec.SetMacroFilePath(Path("forms.qmc"));
    ASSERT_EQ(rec.SaveMacroFile(), 1);
    std::string file = ReadFileBytes(Path("forms.qmc"));
    testing::ExpectGolden(file, kData + "/recorded_forms.qmc");
    ASSERT_EQ(rec.LoadMacroFile(), 1) << (host.errorTexts.empty() ? "" : host.errorTexts[0]);
    EXPECT_EQ(MeaningOf(rec.Operations()), recorded);
    // The second save starts from the loaded operations, so equal bytes show that the file form no
    // longer changes after one round.
    ASSERT_EQ(rec.SaveMacroFile(), 1);
    EXPECT_EQ(ReadFileBytes(Path("forms.qmc")), file);
}

TEST_F(MacroFile, AReloadedRecordingPlaysTheSameEvents) {
    host.keyRecording = true;
    rec.ToggleRecording();
    RecordAllForms(rec);
    rec.ToggleRecording();
    host.objectSteps = true;
    // Drops whatever was logged while recording, so that the log holds played events alone.
    host.log.clear();
    rec.Play();
    // The original must be played and its log copied before the load below, which replaces the
    // operations.
    std::vector<std::string> recorded = host.log;
    rec.SetMacroFilePath(Path("forms.qmc"));
    ASSERT_EQ(rec.SaveMacroFile(), 1);
    ASSERT_EQ(rec.LoadMacroFile(), 1);
    host.log.clear();
    // The recording ends in overwrite mode, so the first play leaves the host in it. Resetting the
    // flag gives both plays the same starting state.
    host.overwrite = false;
    rec.Play();
    EXPECT_EQ(host.log, recorded);
    // 121 is the letter y, which occurs once in the recording, in the text typed after
    // `overwritemode`. The entry shows that the mode was in force when the character was played.
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "char 121 ovr"), 1);
    // The played steps reach the frame and the view as recorded: commands, keys, characters.
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), "command 57603"), recorded.end());
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), "char 13 0"), recorded.end());
}

TEST_F(MacroFile, AProgramSavesBackAsItWasWritten) {
    const std::string program = ReadFileBytes(kData + "/program.qmc");
    rec.SetMacroFilePath(kData + "/program.qmc");
    ASSERT_EQ(rec.LoadMacroFile(), 1) << (host.errorTexts.empty() ? "" : host.errorTexts[0]);
    rec.SetMacroFilePath(Path("again.qmc"));
    ASSERT_EQ(rec.SaveMacroFile(), 1);
    // Comments and blank lines aside, every line comes back as written.
    std::string expected;
    std::istringstream in(program);
    // `getline` splits at LF, so the CR of each CRLF is still at the end of the line and is
    // removed first.
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        bool quoted = false;
        // Writing the bound as `i + 1 < l.size()` leaves room for the two characters compared and
        // holds for an empty line, where `l.size() - 1` would wrap around.
        for (size_t i = 0; i + 1 < l.size(); ++i) {
            // The quote state is updated before the test for slashes, so insert "a//b" // c is cut
            // only at the second pair.
            if (l[i] == '"') quoted = !quoted;
            if (!quoted && l.compare(i, 2, "//") == 0) {
                l.resize(i);
                break;
            }
        }
        while (!l.empty() && (l.back() == ' ' || l.back() == '\t')) l.pop_back();
        // Indentation is dropped, as a saved program has none, and lines that held only blanks or
        // a comment are left out.
        size_t b = l.find_first_not_of(" \t");
        if (b == std::string::npos) continue;
        expected += l.substr(b) + "\r\n";
    }
    EXPECT_EQ(ReadFileBytes(Path("again.qmc")), expected);
}

TEST_F(MacroFile, AWindowsMadeCp932FileLoadsAndSavesAsUtf8) {
    // "insert" of two kanji and a half-width katakana, in CP932.
    WriteFile(Path("win.qmc"), "insert \"\x8A\xBF\x8E\x9A\xB1\"\r\nup 2\r\n");
    rec.SetMacroFilePath(Path("win.qmc"));
    ASSERT_EQ(rec.LoadMacroFile(), 1);
    // In memory the text stays CP932 whichever encoding the file had. These three characters take
    // five bytes here and nine in the UTF-8 file, and the same five must return after the second
    // load.
    EXPECT_EQ(rec.Operations()[0].Arguments[0].Text, "\x8A\xBF\x8E\x9A\xB1");
    rec.SetMacroFilePath(Path("utf8.qmc"));
    ASSERT_EQ(rec.SaveMacroFile(), 1);
    EXPECT_EQ(ReadFileBytes(Path("utf8.qmc")), "insert \"漢字ｱ\"\r\nup 2\r\n");
    ASSERT_EQ(rec.LoadMacroFile(), 1);
    EXPECT_EQ(rec.Operations()[0].Arguments[0].Text, "\x8A\xBF\x8E\x9A\xB1");
}

TEST_F(MacroFile, ATextAFileCannotHoldIsRefusedAndTheOldFileStays) {
    // A good file is put in place first, so that each refused save can be shown to leave its bytes
    // alone.
    WriteFile(Path("old.qmc"), "save\r\n");
    rec.SetMacroFilePath(Path("old.qmc"));
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {"say \"hi\"", "2420:1|insert \"say \"hi\"\""},
        {std::string(250, 'a'), "2420:1|insert …"},
    };
    // The first text would end its quoted argument early. The second makes a line of 8 + 250 + 1 =
    // 259 bytes, over the limit of 255, and its message shows an ellipsis in place of the text.
    for (const Case& c : cases) {
        MACROOPREC op{kw::insert, kKindText, 0, {}, ""};
        MACROARGREC arg;
        arg.Code = kArgChar;
        arg.Kind = kArgText;
        arg.Text = c.text;
        op.Arguments.push_back(arg);
        // Assigning replaces the whole list, so the refused operation is the only one in every
        // case.
        rec.Operations() = {op};
        EXPECT_EQ(rec.SaveMacroFile(), 0);
        EXPECT_EQ(host.messages.back(), c.message);
        EXPECT_EQ(ReadFileBytes(Path("old.qmc")), "save\r\n");
    }
    // An empty recording is refused too and does not empty the existing file.
    rec.Operations().clear();
    EXPECT_EQ(rec.SaveMacroFile(), 0);
    EXPECT_EQ(ReadFileBytes(Path("old.qmc")), "save\r\n");
}

TEST_F(MacroFile, AnEmptyFileGivesAnEmptyRecording) {
    WriteFile(Path("empty.qmc"), "");
    rec.SetMacroFilePath(Path("empty.qmc"));
    // Loading nothing counts as success, unlike a missing file, and leaves a recorder that has
    // nothing to play.
    EXPECT_EQ(rec.LoadMacroFile(), 1);
    EXPECT_FALSE(rec.HasRecording());
    EXPECT_EQ(rec.Play(), 0);
    EXPECT_TRUE(host.log.empty());
}

} // namespace
} // namespace q3v::ide::macro
