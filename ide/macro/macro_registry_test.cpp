/*
 * Checks the registration file, the choice of the macro folder and the recorder commands built on
 * both. The file tests write raw bytes into a scratch folder and read them through the registry
 * functions, or write a list and look at the resulting file. The recorder tests drive a
 * CMacroRecorder against a fake host that supplies the folder setting and scripted dialog answers,
 * and that logs posted commands, messages and dialog runs. What a command did is therefore read
 * from the host as well as from the recorder.
 */
#include "ide/macro/macro_registry.h"
#include "ide/util/messages.h"

#include "ide/macro/macro_messages.h"
#include "ide/macro/macro_recorder.h"
#include "ide/macro/testing/fake_macro_host.h"
#include "ide/macro/testing/golden.h"
#include "platform/profile.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace q3v::ide::macro {
namespace {

using testing::FakeMacroHost;
using testing::ReadFileBytes;

const std::string kData = Q3V_MACRO_TESTDATA;

void WriteFile(const std::string& path, const std::string& bytes) {
    // Binary mode keeps each "\r\n" as given. The temporary stream closes at the end of the
    // statement, so the file is complete before a test reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

using platform::testing::ScopedEnv;

struct Registration : ::testing::Test {
    platform::testing::ScratchDir dir;
    // Only forms the path; the file is absent until a test writes it, which the missing-file test
    // relies on.
    std::string Ini() { return dir.path() + "/qmcreg.ini"; }
};

TEST_F(Registration, ReadingSkipsFreeSlotsAndTakesOnlyMenuSlotsOneToThirtyTwo) {
    // Each number tries one rule: 1 has no title, 3 to 6 have menu values that give no slot, 5
    // also lacks its File key, and 33 lies past the last number read. Of the eight titles written,
    // six come back.
    WriteFile(Ini(), "[Macro]\r\nTitle1=\r\nFile1=/m/none.qmc\r\nMenu1=1\r\n"
                     "Title2=Second\r\nFile2=/m/second.qmc\r\nMenu2=1\r\n"
                     "Title3=Zero\r\nFile3=/m/z.qmc\r\nMenu3=0\r\n"
                     "Title4=High\r\nFile4=/m/h.qmc\r\nMenu4=33\r\n"
                     "Title5=Negative\r\nMenu5=-2\r\n"
                     "Title6=Word\r\nFile6=/m/w.qmc\r\nMenu6=x\r\n"
                     "Title7=Last\r\nFile7=/m/l.qmc\r\nMenu7=32\r\n"
                     "Title33=Beyond\r\nFile33=/m/b.qmc\r\nMenu33=3\r\n");
    const MacroRegList list = ReadRegistrationFile(Ini());
    // Slot 1 becomes 30506 and slot 32 becomes 30537, the two ends of the range. A bad menu value
    // costs an entry its command but not its place in the list.
    struct Row {
        const char* title;
        const char* file;
        uint32_t command;
    } const expected[] = {
        {"Second", "/m/second.qmc", 30506},
        {"Zero", "/m/z.qmc", 0},
        {"High", "/m/h.qmc", 0},
        {"Negative", "", 0},
        {"Word", "/m/w.qmc", 0},
        {"Last", "/m/l.qmc", 30537},
    };
    ASSERT_EQ(list.size(), std::size(expected));
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].Title, expected[i].title);
        EXPECT_EQ(list[i].File, expected[i].file);
        EXPECT_EQ(list[i].CommandId, expected[i].command);
    }
}

TEST_F(Registration, MissingOrEmptyFileGivesAnEmptyList) {
    EXPECT_TRUE(ReadRegistrationFile(Ini()).empty());
    WriteFile(Ini(), "");
    EXPECT_TRUE(ReadRegistrationFile(Ini()).empty());
    // A file with keys in another section counts as empty too, so Title1 is looked up in "Macro"
    // alone.
    WriteFile(Ini(), "[Other]\r\nTitle1=x\r\n");
    EXPECT_TRUE(ReadRegistrationFile(Ini()).empty());
}

TEST_F(Registration, TitlesAreCutToThirtyTwoBytesOfCodePage932WithoutSplittingACharacter) {
    // 15 full-width characters are 30 bytes; the 16th would make 32, the 17th 34.
    const std::string kanji16 = [] {
        std::string s;
        for (int i = 0; i < 17; ++i)
            s += "漢";
        return s;
    }();
    // The three titles are each too long in their own way: 40 one-byte letters, 17 two-byte kanji
    // (34 bytes) and 33 half-width katakana (33 bytes).
    WriteFile(Ini(), "[Macro]\r\nTitle1=" + std::string(40, 'a') + "\r\nTitle2=" + kanji16 +
                         "\r\nTitle3=ｱｲｳｴｵｶｷｸｹｺｱｲｳｴｵｶｷｸｹｺｱｲｳｴｵｶｷｸｹｺｱｲｳ\r\n");
    const MacroRegList list = ReadRegistrationFile(Ini());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Title, std::string(32, 'a'));
    EXPECT_EQ(MacroTitleBytes(list[1].Title), 32u);
    // A kanji here takes three bytes in UTF-8 but two in CP932, so the 16 that fit the 32-byte
    // limit are 48 bytes of this string.
    EXPECT_EQ(list[1].Title, kanji16.substr(0, 16 * 3));
    EXPECT_EQ(MacroTitleBytes(list[2].Title), 32u); // half-width katakana are one byte each
    // Two for "ab", two for the kanji and one for the half-width katakana.
    EXPECT_EQ(MacroTitleBytes("ab漢ｱ"), 5u);
}

TEST_F(Registration, WritingGivesAllThirtyTwoTriplesInOrder) {
    // The entries cover a middle slot, no slot and the last slot. The equals sign in a title and
    // the space in a path have to survive the trip as part of the value.
    const MacroRegList list = {
        {30507, "整形", "/home/u/macros/format.qmc"},
        {0, "No command", "/home/u/macros/plain.qmc"},
        {30537, "ﾀﾌﾞ=4", "/home/u/macros/tab 4.qmc"},
    };
    ASSERT_TRUE(WriteRegistrationFile(Ini(), list));
    // The byte comparison also covers the 29 empty triples, which reading back cannot show because
    // numbers without a title are skipped.
    testing::ExpectGolden(ReadFileBytes(Ini()), kData + "/qmcreg.ini");
    const MacroRegList back = ReadRegistrationFile(Ini());
    ASSERT_EQ(back.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(back[i].Title, list[i].Title);
        EXPECT_EQ(back[i].File, list[i].File);
        EXPECT_EQ(back[i].CommandId, list[i].CommandId);
    }
}

TEST_F(Registration, AFreeFirstSlotIsWrittenBackAsSlotOne) {
    WriteFile(Ini(), "[Macro]\r\nTitle1=\r\nTitle2=Only\r\nFile2=/m/only.qmc\r\nMenu2=4\r\n");
    // Reading drops the empty number 1, so the one entry left stands first in the list and is
    // written as number 1. Its menu slot 4 is part of the entry and stays 4, while the old number
    // 2 is blanked.
    ASSERT_TRUE(WriteRegistrationFile(Ini(), ReadRegistrationFile(Ini())));
    EXPECT_EQ(platform::profile_get_string(Ini(), "Macro", "Title1", "?"), "Only");
    EXPECT_EQ(platform::profile_get_string(Ini(), "Macro", "File1", "?"), "/m/only.qmc");
    EXPECT_EQ(platform::profile_get_string(Ini(), "Macro", "Menu1", "?"), "4");
    EXPECT_EQ(platform::profile_get_string(Ini(), "Macro", "Title2", "?"), "");
    EXPECT_EQ(platform::profile_get_string(Ini(), "Macro", "Menu2", "?"), "0");
}

TEST_F(Registration, AFailedWriteLeavesTheOldFileWhole) {
    WriteFile(Ini(), "[Macro]\r\nTitle1=Old\r\nFile1=/m/old.qmc\r\nMenu1=1\r\n");
    // The bytes are kept from before the failing writes, so even a partial change to the file
    // would show.
    const std::string before = ReadFileBytes(Ini());
    // A value that would break the file's lines refuses the whole rewrite.
    EXPECT_FALSE(WriteRegistrationFile(
        Ini(), {{30506, "New", "/m/new.qmc"}, {30507, "Two", "/m/a\nb.qmc"}}));
    EXPECT_EQ(ReadFileBytes(Ini()), before);
    // A folder that cannot be made.
    EXPECT_FALSE(WriteRegistrationFile(Ini() + "/qmcreg.ini", {{30506, "New", "/m/new.qmc"}}));
    EXPECT_EQ(ReadFileBytes(Ini()), before);
}

TEST(FreeCommand, TheLowestFreeMenuSlotIsTaken) {
    struct Case {
        std::vector<uint32_t> used;
        uint32_t expected;
    } const cases[] = {
        {{}, 30506},
        {{30506, 30508}, 30507},
        {{0, 0, 30506}, 30507},
        {{30537, 30506}, 30507},
        {{40000, 30505}, 30506}, // not a menu slot
    };
    // Zeros hold no slot, the order of the entries does not matter, and 30505 and 40000 lie on
    // either side of the slot range. With 30506 and 30508 held, the gap at 30507 is taken before
    // anything higher.
    for (const Case& c : cases) {
        MacroRegList list;
        for (uint32_t id : c.used)
            list.push_back({id, "t", "f"});
        EXPECT_EQ(FreeMacroCommand(list), c.expected);
    }
    MacroRegList full;
    // Fills the slots from 30537 down to 30506, so the full list is recognised in reverse order as
    // well.
    for (uint32_t k = 0; k < 32; ++k)
        full.push_back({30537 - k, "t", "f"});
    EXPECT_EQ(FreeMacroCommand(full), 0u);
}

TEST(MacroFolder, OneResolverGivesTheSettingOrTheUsersOwnFolder) {
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(MacroFolderOf(""), "/cfg/q3v0/");
        // The slash is added once: a setting with one and a setting without one give the same
        // folder.
        EXPECT_EQ(MacroFolderOf("/home/u/macros"), "/home/u/macros/");
        EXPECT_EQ(MacroFolderOf("/home/u/macros/"), "/home/u/macros/");
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "relative"); // not absolute: ignored
        // HOME is set as well, because the ignored relative value makes the lookup fall back to
        // it.
        ScopedEnv home("HOME", "/home/u");
        EXPECT_EQ(MacroFolderOf(""), "/home/u/.config/q3v0/");
    }
}

// ---- the recorder ----

struct RecorderRegistration : ::testing::Test {
    platform::testing::ScratchDir dir;
    FakeMacroHost host;
    CMacroRecorder rec{host};
    void SetUp() override { host.macroDir = dir.path(); }
};

TEST_F(RecorderRegistration, TheListIsReadFromTheMacroFolderAndRereadWhenItChanges) {
    EXPECT_EQ(rec.GetMacroFolderFile("qmcreg.ini"), dir.path() + "/qmcreg.ini");
    WriteFile(dir / "qmcreg.ini", "[Macro]\r\nTitle1=A\r\nFile1=/m/a.qmc\r\nMenu1=1\r\n");
    std::filesystem::create_directory(dir / "other");
    WriteFile(dir / "other/qmcreg.ini",
              "[Macro]\r\nTitle1=B\r\nMenu1=2\r\nTitle2=C\r\nMenu2=3\r\n");
    rec.ReadRegisteredMacros();
    ASSERT_EQ(rec.GetRegisteredMacros().size(), 1u);
    // Only the host's setting changes; the next read picks it up, here with a trailing slash
    // already in place. The count of two also shows that reading replaces the earlier list, as
    // appending would give three.
    host.macroDir = dir / "other/";
    rec.ReadRegisteredMacros();
    ASSERT_EQ(rec.GetRegisteredMacros().size(), 2u);
    EXPECT_EQ(rec.GetRegisteredMacros()[1].CommandId, 30508u);
    rec.GetRegisteredMacros().push_back({30510, "D", "/m/d.qmc"});
    ASSERT_TRUE(rec.WriteRegisteredMacros());
    // The new entry is third in the list, so it is written as Menu3, and 30510 - 30505 gives slot
    // 5. The file checked is the one in the second folder, so writing follows the setting too.
    EXPECT_EQ(platform::profile_get_string(dir / "other/qmcreg.ini", "Macro", "Menu3", ""), "5");
}

TEST_F(RecorderRegistration, ARegisteredMacroLoadsAndPostsPlayForAfterTheCommand) {
    WriteFile(dir / "ok.qmc", "up\r\ndown\r\n");
    // Two entries share 30506 and the second names a missing file, so trying the second one would
    // show as a failed load.
    rec.GetRegisteredMacros() = {{30507, "Missing", dir / "missing.qmc"},
                                 {30506, "First", dir / "ok.qmc"},
                                 {30506, "Second", dir / "missing.qmc"}};
    rec.RunRegisteredMacro(30506); // the first entry with the command
    EXPECT_EQ(rec.Operations().size(), 2u);
    // The macro's two operations are loaded, but playing is only posted as command 30501 and has
    // not begun when the call returns.
    ASSERT_EQ(host.log, std::vector<std::string>{"post 30501"});
    EXPECT_FALSE(host.playing);

    host.log.clear();
    rec.RunRegisteredMacro(30507);
    EXPECT_TRUE(host.log.empty()); // nothing is played
    // The failed load is reported exactly once, whichever of the two ways the host is told.
    ASSERT_EQ(host.errorTexts.size() + host.messages.size(), 1u);

    host.log.clear();
    rec.RunRegisteredMacro(30520); // no entry
    EXPECT_TRUE(host.log.empty());
}

// ---- the macro file dialog's checks ----

TEST_F(RecorderRegistration, ChoosingAFileRepeatsTheDialogUntilItsChecksPass) {
    using A = FakeMacroHost::DialogAnswer;
    const std::string open = dir / "Open.qmc";
    // The answers are given to the dialog in order, and each message number stands for one
    // refusal. The path tells whether the choice was taken over: after a cancel it must still be
    // "/before.qmc".
    struct Case {
        const char* name;
        int request;
        std::vector<A> answers;
        int result;
        std::vector<int> messages;
        std::string path; // the macro-file path afterwards
    } const cases[] = {
        {"save onto an open file in another case",
         30502,
         {{1, dir / "OPEN.QMC"}, {1, dir / "new.qmc"}},
         1,
         {2009},
         dir / "new.qmc"},
        {"an open file may be loaded", 30503, {{1, open}}, 1, {}, open},
        {"another extension",
         30503,
         {{1, dir / "a.txt"}, {1, dir / "a"}, {1, dir / "A.QMC"}},
         1,
         {2092, 2092},
         dir / "A.QMC"},
        {"cancel", 30504, {{2, ""}}, 2, {}, "/before.qmc"},
        {"cancel after a refusal", 30502, {{1, dir / "b.doc"}, {2, ""}}, 2, {2092}, "/before.qmc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder and the host are shared by all cases, so the answers, the logs and the path
        // are set anew each time.
        host.editorPaths = {open};
        host.dialogAnswers = c.answers;
        host.dialogRuns.clear();
        host.messages.clear();
        rec.SetMacroFilePath("/before.qmc");
        EXPECT_EQ(rec.ChooseMacroFile(c.request), c.result);
        // Each scripted answer is used up by one run: a refusal asks again, and an accepted file
        // or a cancel asks no more.
        EXPECT_EQ(host.dialogRuns.size(), c.answers.size());
        std::vector<int> ids;
        for (const std::string& m : host.messages)
            ids.push_back(std::stoi(m));
        EXPECT_EQ(ids, c.messages);
        EXPECT_EQ(rec.GetMacroFilePath(), c.path);
    }
}

TEST_F(RecorderRegistration, EachRequestOpensInTheMacroFolderWithItsFileName) {
    rec.SetMacroFilePath("/m/last.qmc");
    const std::pair<int, const char*> cases[] = {{30502, "*.qmc"},
                                                 {30503, "/m/last.qmc"},
                                                 {30504, "/m/last.qmc"},
                                                 {1, "*.qmc"},
                                                 {2, "/m/last.qmc"}};
    for (const auto& [request, name] : cases) {
        host.dialogRuns.clear();
        // No answer is scripted, since only what the dialog was given matters here: the request
        // unchanged, the folder with its slash, and the pattern for 30502 and 1 but the last path
        // for the others.
        rec.ChooseMacroFile(request);
        ASSERT_EQ(host.dialogRuns.size(), 1u);
        EXPECT_EQ(host.dialogRuns[0].request, request);
        EXPECT_EQ(host.dialogRuns[0].folder, dir.path() + "/");
        EXPECT_EQ(host.dialogRuns[0].fileName, name);
    }
}

TEST_F(RecorderRegistration, ASettingThatNamesNoFolderIsReplacedByTheUsersFolderForGood) {
    // The user's folder is moved into the scratch folder, because the call creates it on disk.
    ScopedEnv xdg("XDG_CONFIG_HOME", dir.path().c_str());
    // The settings fail in different ways: empty, relative, or absolute but missing. The root is
    // the exception, being absolute and an existing folder, so it is kept as it is.
    for (const std::string& setting : {std::string(), std::string("C:"), std::string("macros"),
                                       std::string("/"), dir / "gone"}) {
        SCOPED_TRACE(setting);
        host.macroDir = setting;
        host.dialogRuns.clear();
        rec.ChooseMacroFile(30503);
        const std::string expected = setting == "/" ? "/" : dir.path() + "/q3v0/"; // the root stays
        EXPECT_EQ(host.macroDir, expected);
        ASSERT_EQ(host.dialogRuns.size(), 1u);
        EXPECT_EQ(host.dialogRuns[0].folder, expected);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "q3v0"));
}

TEST_F(RecorderRegistration, TheTitleTextTravelsThroughTheDialogAndStaysEvenOnCancel) {
    using A = FakeMacroHost::DialogAnswer;
    rec.SetTitleText("新しい登録");
    // The answer 2 cancels, and the third field is the title typed before that. The recorder must
    // hand its own title to the dialog and take the typed one back although no file was chosen.
    host.dialogAnswers = {A{2, "", std::string("Typed")}};
    EXPECT_EQ(rec.ChooseMacroFile(1), 2);
    EXPECT_EQ(host.dialogTitles[0], "新しい登録");
    EXPECT_EQ(rec.GetTitleText(), "Typed");
}

TEST_F(RecorderRegistration, RunningAMacroFilePlaysItWithinTheCommandOnlyWhenItLoads) {
    using A = FakeMacroHost::DialogAnswer;
    WriteFile(dir / "good.qmc", "up\r\n");
    WriteFile(dir / "bad.qmc", "While (1) {\r\n");
    host.dialogAnswers = {A{1, dir / "bad.qmc"}};
    // The block in bad.qmc is not closed, so loading fails, the command returns 0 and no key
    // reaches the host.
    EXPECT_EQ(rec.OnMacroFileCommand(30504), 0);
    EXPECT_TRUE(host.log.empty());
    host.dialogRuns.clear();
    host.dialogAnswers = {A{1, dir / "good.qmc"}};
    rec.OnMacroFileCommand(30504);
    // The log holds the key events themselves and no posted command, which sets this command apart
    // from running a registered macro.
    EXPECT_EQ(host.log, (std::vector<std::string>{"down 38", "up 38"})); // played at once
}

TEST(MacroMessages, TheTextsOfTheFileAndRegistrationMessages) {
    const std::pair<int, const char*> cases[] = {
        {kMsgDiskWriteFailed,
         "F0101: ﾃﾞｨｽｸに書き込みできません。\r\nこのﾌｧｲﾙは他のﾌﾟﾛｾｽが使用しているか、"
         "ﾃﾞｨｽｸがいっぱいか、不正なﾌｧｲﾙ名を指定した可能性があります。"},
        {kMsgNameInUse,
         "E1002: 編集中のﾌｧｲﾙ名に変更できません。\r\n別のﾌｧｲﾙ名を指定してください。"},
        {kMsgOutsideMacroFolder, "E1600: ﾏｸﾛ･ﾌｧｲﾙ用ﾌｫﾙﾀﾞ以外は選択できません。"},
        {kMsgBadExtension,
         "E1021: 不適切な拡張子を指定しました。\r\n拡張子を変更してください。"},
        {kMsgTitleTooLong, "E1601: 文字数が 32 文字を超えています。"},
    };
    // The whole text is compared, so the line breaks and the half-width katakana have to match as
    // well as the wording.
    for (const auto& [id, text] : cases)
        EXPECT_EQ(FormatMacroMessage(id, {}), text) << id;
}

} // namespace
} // namespace q3v::ide::macro
