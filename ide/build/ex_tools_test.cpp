// External tools: the stored list, availability, the launch and the rules of the
// registration and entry dialogs.
#include "ide/build/ex_tools.h"
#include "ide/util/registry_keys.h"
#include "platform/process.h"
#include "platform/scratch_dir_for_tests.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace q3v::ide {
namespace {

// Every text differs by field and by tool, so a value stored under the wrong name or position
// breaks an equality check. The image index stays 0, and the command is the name behind a
// five-character "/bin/".
ExToolEntry Tool(const std::string& n) {
    return {"/bin/" + n, "-p " + n, "/tmp", "menu " + n, "status " + n, "tip " + n};
}

// Sets only the three fields the entry checks look at; parameters, status and tooltip texts stay
// empty.
ExToolEntry E(std::string command, std::string work, std::string menu) {
    ExToolEntry e;
    e.command = std::move(command);
    e.workFolder = std::move(work);
    e.menuText = std::move(menu);
    return e;
}

// Records each message as its number and first argument, such as "2200 /bin/a", so one string
// comparison covers both.
struct Messages : MessageSink {
    int ShowMessageBox(int id, int, const std::vector<std::string>& args, int) override {
        shown.push_back(std::to_string(id) + (args.empty() ? "" : " " + args[0]));
        return 1;
    }
    std::vector<std::string> shown;
};

// Logs the call whatever the answer is. The angle brackets mark where each argument begins and
// ends, so "<b c>" is one argument and "<b> <c>" would be two.
struct RecordingLauncher : ExToolLauncher {
    bool Start(const std::vector<std::string>& argv, const std::string& folder) override {
        std::string s = "start[" + folder + "]";
        for (auto& a : argv)
            s += " <" + a + ">";
        log.push_back(s);
        return answer;
    }
    bool Open(const std::string& file, const std::string& folder) override {
        log.push_back("open[" + folder + "] " + file);
        return answer;
    }
    std::vector<std::string> log;
    bool answer = true;
};

TEST(ExTools, SavingFewerToolsLeavesNoValuesOfTheFreedPositions) {
    platform::testing::ScratchDir dir;
    // Declared after the folder, so it is destroyed before it, and set before the registry object
    // is made.
    platform::testing::ScopedEnv store("Q3V_REGISTRY", dir.path().c_str());
    CRegistry reg("Orvex");
    ExToolList list;
    for (auto n : {"a", "b", "c", "d", "e"})
        list.Tools().push_back(Tool(n));
    list.SetBarFlag(1);
    ASSERT_TRUE(list.Save(reg));
    EXPECT_EQ(reg.GetString("ExTool", "ToolTip04", ""), "tip e");

    // Positions 03 and 04 are now free. Their old values from the first save must be deleted, not
    // just left unwritten.
    list.Tools().resize(3);
    list.SetBarFlag(0);
    ASSERT_TRUE(list.Save(reg));
    // Asks the registry directly, because Load stops at the first empty command and would not show
    // a menu text or tooltip left behind at a freed position.
    for (auto v : {"Command03", "Param03", "Work03", "Menu03", "Status03", "ToolTip03", "Command04",
                   "ToolTip04"})
        EXPECT_FALSE(platform::registry_get_value(reg.root(), reg.base_path() + "ExTool", v)) << v;

    ExToolList back;
    back.Load(reg);
    ASSERT_EQ(back.Tools().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ExToolEntry want = list.Tools()[i];
        // Load numbers the images by position while the tools were built with 0, so the expected
        // entry needs the index before the whole-entry comparison.
        want.imageIndex = i;
        EXPECT_EQ(back.Tools()[i], want);
    }
    EXPECT_EQ(back.BarFlag(), 0);
}

TEST(ExTools, LoadingStopsAtTheFirstEmptyCommand) {
    platform::testing::ScratchDir dir;
    platform::testing::ScopedEnv store("Q3V_REGISTRY", dir.path().c_str());
    CRegistry reg("Orvex");
    reg.WriteString("ExTool", "Command00", "/bin/a");
    reg.WriteString("ExTool", "Command01", "/bin/b");
    // Command02 is missing, so this one is never reached and two tools are loaded.
    reg.WriteString("ExTool", "Command03", "/bin/d");
    reg.WriteDword("ExTool", "ExToolbar", 1);
    ExToolList list;
    list.Load(reg);
    ASSERT_EQ(list.Tools().size(), 2u);
    EXPECT_EQ(list.Tools()[1].command, "/bin/b");
    // No Param01 was written; a missing value next to a valid command reads as empty and does not
    // end the list.
    EXPECT_EQ(list.Tools()[1].parameters, "");
    EXPECT_EQ(list.BarFlag(), 1);
}

TEST(ExTools, AvailabilityFollowsTheCommandAsWritten) {
    platform::testing::ScratchDir dir;
    std::string program = dir.write("tool.sh", "#!/bin/sh\n");
    ::chmod(program.c_str(), 0755);
    ExToolList list;
    list.Tools() = {Tool("x"), Tool("y"), Tool("z")};
    list.Tools()[0].command = program;
    list.Tools()[1].command = "sh"; // only along PATH
    list.Tools()[2].command = dir / "missing";
    list.UpdateAvailability();
    EXPECT_TRUE(list.Available(0));
    EXPECT_FALSE(list.Available(1));
    EXPECT_FALSE(list.Available(2));
    EXPECT_FALSE(list.Available(3)) << "no tool there";
    // Availability is kept between updates, so the removal shows only after the second
    // UpdateAvailability.
    std::filesystem::remove(program);
    list.UpdateAvailability();
    EXPECT_FALSE(list.Available(0)) << "a deleted program is disabled at the next rebuild";
}

TEST(ExTools, ProgramsStartWithSplitParametersDocumentsGoToTheDesktop) {
    platform::testing::ScratchDir dir;
    std::string program = dir.write("run.sh", "#!/bin/sh\n");
    ::chmod(program.c_str(), 0755);
    std::string doc = dir.write("notes.txt", "x");
    ExToolList list;
    list.Tools() = {Tool("a"), Tool("b"), Tool("c")};
    list.Tools()[0].command = program;
    // Splits into three words: the double quotes group "b c" and are dropped, while the semicolon
    // is an ordinary character because no shell sees the line.
    list.Tools()[0].parameters = "-a \"b c\" d;rm";
    list.Tools()[0].workFolder = dir.path();
    // Not made executable, so it goes to Open. Its parameters "-p b" appear nowhere in the log,
    // since Open takes only a file and a folder.
    list.Tools()[1].command = doc;
    list.Tools()[2].command = "sh";
    list.Tools()[2].parameters = "";
    RecordingLauncher launcher;
    Messages messages;
    RunExTool(list, 0, launcher, messages);
    RunExTool(list, 1, launcher, messages);
    RunExTool(list, 2, launcher, messages);
    RunExTool(list, 5, launcher, messages); // no tool: nothing
    ASSERT_EQ(launcher.log.size(), 3u);
    EXPECT_EQ(launcher.log[0], "start[" + dir.path() + "] <" + program + "> <-a> <b c> <d;rm>");
    EXPECT_EQ(launcher.log[1], "open[/tmp] " + doc);
    // The launcher gets the resolved path, not the bare "sh". The "?" turns a failed lookup into a
    // plain mismatch instead of reading an empty optional.
    EXPECT_EQ(launcher.log[2], "start[/tmp] <" + FindToolOnSearchPath("sh").value_or("?") + ">")
        << "a bare name starts the program the search path finds";
    EXPECT_TRUE(messages.shown.empty());

    // The launcher still logs the call but now reports failure, which must give exactly one
    // message, carrying the command as its argument.
    launcher.answer = false;
    RunExTool(list, 0, launcher, messages);
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{std::to_string(kMsgE1700) + " " + program}));
}

TEST(ExTools, TheSystemLauncherStartsTheProgramInItsFolderWithoutWaiting) {
    platform::testing::ScratchDir dir;
    std::filesystem::create_directories(dir / "work");
    const std::string log = dir / "fake.log";
    platform::testing::ScopedEnv logEnv("Q3V_FAKE_LOG", log.c_str());
    const std::string pidFile = dir / "pid";
    platform::testing::ScopedEnv pid("Q3V_FAKE_PIDFILE", pidFile.c_str());
    // Longer than the two polling loops below, each of which gives up after about 5 seconds (200
    // times 25 ms), so the tool is still running when it is checked.
    platform::testing::ScopedEnv sleep("Q3V_FAKE_SLEEP", "30");
    ExToolList list;
    list.Tools() = {Tool("a")};
    list.Tools()[0].command = std::string(Q3V_FAKE_PROGRAMS) + "/argvlog";
    list.Tools()[0].parameters = "one \"two three\" 'q'";
    list.Tools()[0].workFolder = dir / "work";
    Messages messages;
    RunExTool(list, 0, SystemExToolLauncher(), messages);
    EXPECT_TRUE(messages.shown.empty());
    std::string text;
    // The program writes the log on its own time, since the launch does not wait. Waiting for the
    // line of the last argument keeps a half-written log from being compared.
    for (int i = 0; i < 200 && text.find("q\\'\n") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        std::ifstream in(log);
        std::ostringstream s;
        s << in.rdbuf();
        text = s.str();
    }
    // The count leaves out the program itself. Single quotes do not group words: they arrive as
    // part of the argument, and the log shows them, like the space, behind a backslash.
    EXPECT_EQ(text, "argvlog cwd=" + dir / "work" + " argc=3\n  one\n  two\\ three\n  \\'q\\'\n");
    // The launch came back while the tool still runs.
    pid_t tool = 0;
    // A file that is still missing or empty leaves the number at 0, so the loop tries again.
    for (int i = 0; i < 200 && tool <= 0; ++i) {
        std::ifstream in(pidFile);
        in >> tool;
        if (tool <= 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    // Must stop the test here on failure: with 0, the kill below would signal the test's own
    // process group. The negative number there ends the tool's whole group, so nothing keeps
    // sleeping after the test.
    ASSERT_GT(tool, 0);
    EXPECT_TRUE(platform::process_group_alive(tool));
    ::kill(-tool, SIGKILL);
}

TEST(ExTools, RegistrationButtonsFollowTheRowCount) {
    // No rows allow only adding; one row can be edited or removed but has nowhere to move; two
    // rows allow everything; ten rows reach kMaxExTools, so adding goes off.
    struct Case {
        int rows;
        ExToolDlgModel::Buttons want;
    } cases[] = {
        {0, {.add = true}},
        {1, {.add = true, .edit = true, .remove = true, .removeAll = true}},
        {2, {true, true, true, true, true, true}},
        {10,
         {.add = false, .edit = true, .remove = true, .removeAll = true, .up = true, .down = true}},
    };
    for (const auto& c : cases) {
        std::vector<ExToolEntry> rows;
        for (int i = 0; i < c.rows; ++i)
            rows.push_back(Tool(std::to_string(i)));
        // Select is not called, yet editing is expected from one row on, so the constructor itself
        // has to leave a row selected.
        ExToolDlgModel m(rows);
        EXPECT_EQ(m.ButtonState(), c.want) << c.rows << " rows";
    }
    ExToolDlgModel m({Tool("a")});
    m.Select(-1);
    EXPECT_FALSE(m.ButtonState().edit) << "no selected row";
}

// Gives the rows and the selection in one string, such as "abc@2". Cutting five characters removes
// "/bin/", so it suits rows made by Tool.
std::string Order(const ExToolDlgModel& m) {
    std::string s;
    for (const auto& r : m.Rows())
        s += r.command.substr(5);
    return s + "@" + std::to_string(m.Selected());
}

TEST(ExTools, RegistrationMovesWrapAndRemovalKeepsAPlace) {
    ExToolDlgModel m({Tool("a"), Tool("b"), Tool("c")});
    m.Select(2);
    // Wrapping shifts the other rows and does not swap the two ends: "abc" becomes "cab", not
    // "cba".
    m.MoveDown();
    EXPECT_EQ(Order(m), "cab@0") << "the last row moves to the top";
    m.MoveUp();
    EXPECT_EQ(Order(m), "abc@2") << "the first row moves to the bottom";
    m.MoveUp();
    EXPECT_EQ(Order(m), "acb@1");
    m.MoveDown();
    EXPECT_EQ(Order(m), "abc@2");
    m.Select(1);
    m.Add(Tool("n"));
    EXPECT_EQ(Order(m), "anbc@1") << "inserted at the selected row";
    m.Select(-1);
    m.Add(Tool("e"));
    EXPECT_EQ(Order(m), "anbce@4") << "at the end without a selection";
    m.Remove();
    EXPECT_EQ(Order(m), "anbc@3") << "the last removed: the one before it";
    m.Select(1);
    m.Remove();
    EXPECT_EQ(Order(m), "abc@1") << "the row now at the place";
    // Replacing also selects the row: the selection goes from 1 to 0.
    m.Replace(0, Tool("z"));
    EXPECT_EQ(Order(m), "zbc@0");
    m.RemoveAll();
    EXPECT_EQ(Order(m), "@-1");
    EXPECT_EQ(m.ColumnChars(), 1);
    // The widths in CP932 are 2, 4 and 4 bytes, plus one gives 5. Counting UTF-8 bytes would give
    // 13, as each half-width katakana takes three there.
    ExToolDlgModel w({E("/bin/x", "", "ab"), E("/bin/y", "", "ｶﾀｶﾅ"), E("/bin/z", "", "漢字")});
    EXPECT_EQ(w.ColumnChars(), 5) << "the katakana text is 4 bytes";
}

TEST(ExTools, EntryChecksInTheirOrder) {
    platform::testing::ScratchDir dir;
    std::string program = dir.write("w.exe", "x");
    std::string file = dir.write("plain", "x");
    std::vector<ExToolEntry> rows = {E(program, dir.path(), "Writer"),
                                     E(program, dir.path(), "Other")};
    // The first case breaks all three rules at once, so getting the command's message fixes the
    // order of the checks. A bare "sh" passes here although UpdateAvailability does not count it
    // as available.
    struct Case {
        const char* what;
        ExToolEntry entry;
        // The menu text the dialog was opened with. It is what lets an edited tool keep its own
        // text without clashing with its own row.
        std::string opened;
        int message;
        ExToolField focus;
    } cases[] = {
        {"missing command", E(dir / "nope", "/nowhere", "Writer"), "", kMsgFileNotFound,
         ExToolField::command},
        {"bare name on PATH", E("sh", dir.path(), "New"), "", 0, ExToolField::none},
        {"empty work folder", E(program, "", "New"), "", kMsgE1719, ExToolField::workFolder},
        {"work folder is a file", E(program, file, "New"), "", kMsgE1719, ExToolField::workFolder},
        {"menu text of another tool", E(program, dir.path(), "Other"), "", kMsgE1708,
         ExToolField::menuText},
        {"its own menu text kept", E(program, dir.path(), "Writer"), "Writer", 0,
         ExToolField::none},
        {"menu texts compare exactly", E(program, dir.path(), "writer"), "", 0, ExToolField::none},
    };
    for (const auto& c : cases) {
        ExToolEntryCheck r = CheckExToolEntry(c.entry, c.opened, rows);
        EXPECT_EQ(r.message, c.message) << c.what;
        EXPECT_EQ(r.focus, c.focus) << c.what;
    }
    EXPECT_FALSE(ExToolEntryComplete(E("x", "", "")));
    EXPECT_FALSE(ExToolEntryComplete(E("", "", "m")));
    // The work folder may be empty here; that is reported by CheckExToolEntry on OK and does not
    // disable the button.
    EXPECT_TRUE(ExToolEntryComplete(E("x", "", "m")));
}

TEST(ExTools, BrowsingFillsTheFolderAndTheTexts) {
    struct Case {
        std::string path, folder, text;
    } cases[] = {
        {"/opt/tools/writer.exe", "/opt/tools/", "writer"},
        {"/opt/tools/no_extension", "/opt/tools/", "no_extension"},
        {"/t/" + std::string(40, 'n') + ".sh", "/t/", std::string(32, 'n')},
        // 16 kanji are 32 bytes; with one letter before them the 16th no longer fits whole.
        {"/t/a" + std::string("漢字漢字漢字漢字漢字漢字漢字漢字") + ".x", "/t/",
         "a漢字漢字漢字漢字漢字漢字漢字漢"},
    };
    for (const auto& c : cases) {
        // The old menu text is there to show that browsing overwrites it, while the parameters
        // survive.
        ExToolEntry e = E("", "", "old");
        e.parameters = "-keep";
        ApplyBrowsedTool(e, c.path);
        EXPECT_EQ(e.command, c.path);
        EXPECT_EQ(e.parameters, "-keep");
        EXPECT_EQ(e.workFolder, c.folder);
        EXPECT_EQ(e.menuText, c.text) << c.path;
        EXPECT_EQ(e.toolTipText, c.text);
        EXPECT_EQ(e.statusText, c.text);
    }
}

TEST(ExTools, DetailTextsShowAmpersandsAndFitTheirField) {
    EXPECT_EQ(DoubleAmpersands("A&B&&"), "A&&B&&&&");
    auto chars = [](const std::string& s) { return static_cast<int>(s.size()); };
    EXPECT_EQ(FitTextToWidth("short", 10, chars), "short");
    // Twelve characters do not fit in 10, so seven are kept and the three dots fill the rest.
    EXPECT_EQ(FitTextToWidth("abcdefghijkl", 10, chars), "abcdefg...");
    // The result is 4 wide although the width is 2: the one-character minimum wins over the limit.
    EXPECT_EQ(FitTextToWidth("abcdef", 2, chars), "a...") << "at least one character";
    // A UTF-8 character is not split (each counts 1 here).
    auto cps = [](const std::string& s) {
        int n = 0;
        // Bytes of the form 10xxxxxx continue a character, so only the first byte of each is
        // counted and a three-byte kanji measures 1.
        for (unsigned char c : s)
            n += (c & 0xC0) != 0x80;
        return n;
    };
    // Six characters exceed 5; two of them and three dots fit exactly.
    EXPECT_EQ(FitTextToWidth("漢字漢字漢字", 5, cps), "漢字...");
}

} // namespace
} // namespace q3v::ide
