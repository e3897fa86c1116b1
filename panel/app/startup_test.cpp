// Start-up on fixture program folders: each case's transcript (what start-up chose, the
// prompts it showed, the store after exit) is compared with its golden file.
#include "panel/app/files_for_tests.h"
#include "panel/app/zentro_fixture_for_tests.h"

#include "ui/core/string_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace q3v::panel::app {
namespace {

using testing::ZentroAccount;
namespace fs = std::filesystem;

// One row of the table. The name serves both as the golden file's name and as the test's suffix,
// so it must be unique and hold just letters, digits and underscores. The arrange function fills a
// fresh account before the application object is made.
struct StartCase {
    const char* name;
    std::vector<std::string> args;
    bool japanese_locale;
    std::function<void(const ZentroAccount&)> arrange;
};

// The path lies in the source tree, so updating the goldens changes the source files themselves.
std::string Golden(const std::string& name) {
    return std::string(Q3V_SOURCE_DIR) + "/panel/app/testdata/startup/" + name + ".txt";
}

// Runs start-up (and, when it succeeded, the exit) and writes down what happened.
std::string Transcript(const StartCase& c) {
    ZentroAccount account;
    c.arrange(account);
    // Stands ready before InitInstance, which may prompt; the requests are read back from shown()
    // below.
    ui::ScriptedPrompts prompts([](const std::string&) {});
    std::string out;
    {
        // The inner scope destroys the application before the store is exported, so the export
        // shows what is left after the exit.
        CZtQ3VApp app;
        const bool ok = app.InitInstance(account.Env(c.args, c.japanese_locale));
        out += "args:";
        for (const std::string& a : c.args) out += " " + a;
        out += std::string("\nlocale: ") + (c.japanese_locale ? "ja_JP" : "C") + "\n";
        out += std::string("result: ") + (ok ? "runs" : "ends before any window") + "\n";
        out += std::string("language: ") + (app.m_bJapanese ? "Japanese" : "English") +
               (app.m_bLanguageFromCommandLine ? ", from the command line" : "") + "\n";
        // Read from the string table and not from the application's flag, so a disagreement
        // between the two shows up in the transcript.
        out += std::string("strings: ") +
               (ui::GetStringLanguage() == ui::StringLanguage::japanese ? "Japanese" : "English") + "\n";
        out += "program: " + app.m_strProgramName + " in " + account.Relative(app.m_strProgramFolder) + "\n";
        out += "ini: " + account.Relative(app.m_settings.m_strIniPath) + "\n";
        out += "target: " + app.m_settings.m_strTarget + "\n";
        out += "board folder: " + account.Relative(app.m_strBoardFolder) + "\n";
        out += "board: " + app.m_board.m_strBoardName + "\n";
        out += "command file: " + app.m_strCommandFile + "\n";
        out += "title: " + app.MainTitle("") + "\n";
        for (const ui::PromptRequest& p : prompts.shown())
            out += "prompt " + std::to_string(p.id) + ": " + p.text + "\n";
        struct stat st {};
        const std::string work = account / "state/q3v0/zentro/Work";
        // The three octal digits are written one by one, so mode 0700 reads "700". Without a work
        // folder the line is left out.
        if (::stat(work.c_str(), &st) == 0)
            out += "work folder mode: " + std::to_string((st.st_mode >> 6) & 7) + std::to_string((st.st_mode >> 3) & 7) +
                   std::to_string(st.st_mode & 7) + "\n";
        // After a failed start nothing is saved, so the export then holds what the arrangement and
        // InitInstance wrote.
        if (ok) app.ExitInstance();
    }
    out += "store:\n" + account.Export();
    return out;
}

class StartupGolden : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartupGolden, TranscriptMatches) {
    const StartCase& c = GetParam();
    const std::string got = Transcript(c);
    // With the variable set, the golden is written first and then compared with itself. The
    // temporary stream closes at the end of the statement, so the read below sees the whole text.
    if (std::getenv("Q3V_UPDATE_GOLDENS")) std::ofstream(Golden(c.name), std::ios::binary) << got;
    EXPECT_EQ(testing::ReadText(Golden(c.name)), got) << c.name;
}

// The plain successful start, for cases that are about something other than the choice of target.
void OneGoodTarget(const ZentroAccount& a) {
    a.AddTarget("Target1");
    a.WriteIni({"Target1"});
}

// The first four rows cover the language: "-eng" beats a Japanese locale, "-eng" beats a "-jpn"
// that stands before it, "-jpn" beats a locale that is not Japanese, and without a switch the
// locale decides. The first row also checks that "x.loc" becomes the command file although a
// switch precedes it.
const StartCase kCases[] = {
    {"eng_with_file_on_japanese_locale", {"-eng", "x.loc"}, true, OneGoodTarget},
    {"jpn_and_eng_together", {"-jpn", "-eng"}, false, OneGoodTarget},
    {"jpn_switch", {"-jpn"}, false, OneGoodTarget},
    {"japanese_locale_without_switch", {}, true, OneGoodTarget},
    // The stored target's folder is gone; of the INI's three targets only the third reads.
    {"gone_target_third_readable",
     {"-eng"},
     false,
     [](const ZentroAccount& a) {
         // FindTarget tries Gone, Target1 and Target2 in vain and stops at Target3, so the final
         // message about no target board is not shown.
         a.SetTarget("Gone");
         a.AddBrokenTarget("Target1");
         a.AddTarget("Target3");
         a.WriteIni({"Target1", "Target2", "Target3"});
     }},
    {"no_target_and_no_target1",
     {"-eng"},
     false,
     [](const ZentroAccount& a) {
         // An empty target list takes the branch with kZsInvalidSetting, not the one that lists
         // the failed targets.
         a.SetTarget("Gone");
         a.WriteIni({});
     }},
    {"listed_targets_none_readable",
     {"-eng"},
     false,
     [](const ZentroAccount& a) {
         // Target1 is added broken and Target2 not at all, so the closing message names two
         // targets.
         a.AddBrokenTarget("Target1");
         a.WriteIni({"Target1", "Target2"});
     }},
    // A board whose catalogue is missing reports it and gives way to the next target.
    {"missing_catalogue_next_target",
     {"-eng"},
     false,
     [](const ZentroAccount& a) {
         a.AddTarget("Target1");
         fs::remove(a / "prog/TARGET/Target1/inout.xml");
         a.AddTarget("Target2");
         a.WriteIni({"Target1", "Target2"});
     }},
    {"no_ini_file", {"-eng"}, false, [](const ZentroAccount& a) { a.AddTarget("Target1"); }},
    // Values of an earlier installation elsewhere are rewritten.
    {"folders_rewritten",
     {"-eng"},
     false,
     [](const ZentroAccount& a) {
         // A readable target is needed here, because Board is rewritten only after a board has
         // loaded.
         OneGoodTarget(a);
         const std::string folders = std::string(kDesignerKey) + "\\Folders";
         for (const char* name : {"Me", "Work", "Tools", "Board"})
             platform::registry_set(platform::RootKey::current_user, folders, name, std::string("/old/") + name);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, StartupGolden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Moving the program folder between two starts moves Me and Tools with it.
TEST(Startup, FoldersFollowTheProgramOnEveryStart) {
    ZentroAccount account;
    OneGoodTarget(account);
    const std::string folders = std::string(kDesignerKey) + "\\Folders";
    // Reads the store anew on each call, so the same helper serves before and after the move. A
    // missing value reads as "".
    auto value = [&](const char* name) {
        return account.Relative(platform::registry_get(platform::RootKey::current_user, folders, name).value_or(""));
    };
    {
        CZtQ3VApp app;
        ASSERT_TRUE(app.InitInstance(account.Env({"-eng"})));
        app.ExitInstance();
    }
    EXPECT_EQ("$T/prog/", value("Me"));
    // The board folders lie below the program folder and move along with it, so the second start
    // still finds Target1.
    fs::rename(account.Program(), account / "moved");
    StartupEnv env = account.Env({"-eng"});
    // Only the program path changes; Work must stay where it was, since it comes from the state
    // folder and not from the program's place.
    env.program_path = account / "moved/zentro";
    CZtQ3VApp app;
    ASSERT_TRUE(app.InitInstance(env));
    EXPECT_EQ("$T/moved/", value("Me"));
    EXPECT_EQ("$T/moved/Tools", value("Tools"));
    EXPECT_EQ("$T/state/q3v0/zentro/Work", value("Work"));
    EXPECT_EQ("$T/moved/TARGET/Target1", value("Board"));
}

TEST(Startup, RecentFilesKeepFourMostRecentFirstAndSurviveTheExit) {
    ZentroAccount account;
    OneGoodTarget(account);
    {
        CZtQ3VApp app;
        ASSERT_TRUE(app.InitInstance(account.Env({"-eng"})));
        // After "/e.loc" the list is e, d, c, b, with a dropped as the fifth. Adding "/c.loc"
        // again moves it to the front and leaves c, e, d, b.
        for (const char* f : {"/a.loc", "/b.loc", "/c.loc", "/d.loc", "/e.loc", "/c.loc"}) app.m_recent.Add(f);
        EXPECT_EQ((std::vector<std::string>{"/c.loc", "/e.loc", "/d.loc", "/b.loc"}), app.m_recent.Entries());
        app.ExitInstance();
    }
    // A new object starts with an empty list, so its entries can come only from the store.
    CZtQ3VApp again;
    ASSERT_TRUE(again.InitInstance(account.Env({"-eng"})));
    EXPECT_EQ((std::vector<std::string>{"/c.loc", "/e.loc", "/d.loc", "/b.loc"}), again.m_recent.Entries());
}

} // namespace
} // namespace q3v::panel::app
