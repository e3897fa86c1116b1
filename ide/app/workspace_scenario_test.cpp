// A workspace of three projects in a registry store that registers the staged sample device
// files and, per series, copies of the fake plug-in (a C-like and an assembler-like source
// tool, a linker making the first goal, a converter making the second; the other family's
// series adds a real-time OS plug-in): the plug-ins' calls in every switch mode and the menu
// bar after opening and after switching back and forth, against reviewed golden files.
#include "ide/app/menu_rebuild.h"
#include "ide/app/workspace_host.h"
#include "ide/app/testing/null_workspace_frame.h"
#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/menu_model.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace q3v::ide::app {
namespace {

// Register appends the key directly to this text, so the trailing backslash is needed: "Q3V0.OX"
// gives "...\\KAVDEV\\Q3V0.OX".
constexpr const char* kKavDev = "Software\\KAV Tools\\KAVDEV\\";

// A file that cannot be opened gives an empty string and no error. TakeLogs relies on this for
// plug-ins that have logged nothing, and a missing golden file shows up as a text difference.
std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// An update run writes the file and returns before the comparison, so it checks nothing here; the
// variable only has to exist, its value is not read. The comparison is an EXPECT, so the checks
// after it still run.
void ExpectGolden(const std::string& text, const std::string& name) {
    const std::string path = std::string(Q3V_APP_TESTDATA) + "/workspace/" + name;
    if (std::getenv("Q3V_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(text, Slurp(path)) << "Q3V_UPDATE_GOLDEN=1 rewrites " << path;
}

// `from` must not be empty, because an empty text is found at every position and the loop would
// not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again: "aa" with "a" to "ba" becomes "baa", then "baba", and stops.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// Records the lists, selections and menu bar that the workspace hands to its frame, so the tests
// can compare them as plain values. The other overrides do nothing or give a fixed answer, so no
// test waits for a user.
struct MenuFrame : testing::NullWorkspaceFrame {
    bool HasMainWindow() override { return true; }
    void ShowStatusText(std::string_view) override {}
    void WriteFrameKeys(CIniText&) override {}
    std::vector<std::string> LayerIncludeFiles() override { return {}; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    void ClearProjectList() override { projects.clear(); }
    // Appends to what is there, unlike SetBuildModeList, which replaces. A second call without
    // ClearProjectList in between would therefore leave doubled entries, and the exact comparisons
    // of `projects` would fail.
    void SetProjectList(const std::vector<std::pair<std::string, std::string>>& p) override {
        for (auto& [t, g] : p)
            projects.push_back(t + " - " + g);
    }
    void SelectActiveProject(const std::string& t, const std::string& g) override {
        selected = t + " - " + g;
    }
    void ClearBuildModeList() override { modes.clear(); }
    void SetBuildModeList(const std::vector<std::string>& m) override { modes = m; }
    void SelectBuildMode(const std::string& m) override { mode = m; }
    void SetTitle(const std::string&) override {}
    std::string ActiveDocumentPath() override { return {}; }
    bool AskWorkspacePath(const std::string&, const std::string&, unsigned, std::string&) override {
        return false;
    }
    void CloseAllDocuments() override {}
    void ClearOutputWindow() override {}
    ui::MenuModel* MenuBar() override { return &bar; }
    bool ChildWindowActive() override { return true; }

    ui::MenuModel bar{1};
    std::vector<std::string> projects, modes;
    std::string selected, mode;
};

// One plug-in: its name in the store and its table.
struct Plugin {
    // The stem of three files in the scratch lib folder: name.so and name.tbl, written by Series,
    // and name.log, read by TakeLogs.
    const char* name;
    const char* table;
};

// The position decides the registry value: entry 0 becomes Tool1, entry 3 Tool4. The desc lines of
// q_lk and q_oc end in the extensions that the text 9 lines before them carry (rel, then lmf), so
// change such a pair together.
const Plugin kOwnPlugins[] = {
    {"q_cc", "desc 1 0 1 0 520 c\nexe /opt/q3v0/bin/ccq3v0\nmenu 3 1 ｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝ(&C)...\n"
             "menu 1 2 ｺﾝﾊﾟｲﾙ(&M)\nmenu 4 3 ｺﾝﾊﾟｲﾗのﾍﾙﾌﾟ(&C)\ntext 9 %B.rel\n"},
    {"q_asm", "desc 1 0 1 0 520 asm\nexe /opt/q3v0/bin/raq3v0\nmenu 3 1 ｱｾﾝﾌﾞﾗ･ｵﾌﾟｼｮﾝ(&A)...\n"
              "menu 4 3 ｺﾝﾊﾟｲﾗのﾍﾙﾌﾟ(&C)\ntext 9 %B.rel\n"},
    {"q_lk", "desc 1 1 1 1 520 rel\nexe /opt/q3v0/bin/lkq3v0\nmenu 3 1 ﾘﾝｶ･ｵﾌﾟｼｮﾝ(&L)...\n"
             "menu 2 2 ﾘﾝｸ順序(&O)...\nmenu 0 3 ﾏｯﾌﾟを開く(&P)\ntext 9 prog.lmf\n"},
    {"q_oc", "desc 1 2 1 1 520 lmf\nexe /opt/q3v0/bin/ocq3v0\nmenu 3 1 ｺﾝﾊﾞｰﾀ･ｵﾌﾟｼｮﾝ(&V)...\n"
             "text 9 prog.hex\n"},
};

// Names must differ from those in kOwnPlugins, since both sets are copied into one lib folder. The
// m_ prefix also tells in the golden logs which family was called.
const Plugin kOtherPlugins[] = {
    {"m_cc", "desc 1 0 1 0 520 c\nmenu 3 1 ｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝ(&C)...\ntext 9 %B.o\n"},
    {"m_asm", "desc 1 0 1 0 520 s\nmenu 3 1 ｱｾﾝﾌﾞﾗ･ｵﾌﾟｼｮﾝ(&A)...\ntext 9 %B.o\n"},
    {"m_lk", "desc 1 1 1 1 520 o\nmenu 3 1 ﾘﾝｶ･ｵﾌﾟｼｮﾝ(&L)...\ntext 9 prog.abs\n"},
    {"m_oc", "desc 1 2 1 1 520 abs\nmenu 3 1 ｺﾝﾊﾞｰﾀ･ｵﾌﾟｼｮﾝ(&V)...\ntext 9 prog.mot\n"},
    {"m_os", "desc 1 0 2 0 520 cfg\nmenu 3 1 OSの設定(&O)\n"},
};

// The member order matters: `app` takes references to `frame` and `registry`, so both are declared
// before it and destroyed after it. `dir` comes first and so outlives everything that may still
// use files in it.
struct ScenarioTest : ::testing::Test {
    platform::testing::ScratchDir dir;
    MenuFrame frame;
    MachineDeviceRegistry registry;
    AppWorkspace app{frame, registry};
    CWorkSpace& ws = app.Workspace();

    // The ASSERT leaves only this helper. A failed write marks the test as failed, but Series
    // still goes on with its next value.
    void Register(const std::string& key, const std::string& name, const std::string& value) {
        ASSERT_TRUE(platform::registry_set(platform::RootKey::local_machine, kKavDev + key, name,
                                           value));
    }
    void Series(const std::string& key, const std::string& display, const std::string& device,
                const std::string& file, const Plugin* plugins, size_t count) {
        Register(key, "Name", display);
        // The series key names a second key, which holds the folder and the device file: for
        // "Q3V0.OX" that is "Q3V0.OX.DEV", with Dir and Q3V0A12 as its values.
        Register(key, "Dev", key + ".DEV");
        Register(key + ".DEV", "Dir", Q3V_STAGE_DEV);
        Register(key + ".DEV", device, file);
        for (size_t i = 0; i < count; ++i) {
            // One binary serves as every plug-in; only the table beside it differs. copy_file
            // throws when the target exists, so a plug-in name can be used once per scratch
            // folder.
            std::filesystem::copy_file(FAKEPLUGIN_PATH, dir / ("lib/" + std::string(plugins[i].name) + ".so"));
            dir.write("lib/" + std::string(plugins[i].name) + ".tbl", plugins[i].table);
            Register(key, "Tool" + std::to_string(i + 1), dir / ("lib/" + std::string(plugins[i].name) + ".so"));
        }
    }
    void Project(const std::string& name, const std::string& series, const std::string& device) {
        std::filesystem::create_directories(dir / name);
        // `/` binds tighter than `+`, so the folder is joined first and project a gets the line
        // Path=<scratch folder>/a/.
        dir.write(name + "/" + name + ".prj",
                  "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + dir / name + "/\r\nTitle=" + name +
                      "\r\nSeries=" + series + "\r\nDevice=" + device + "\r\n[SrcFile]\r\nSource1=" +
                      name + ".c\r\n");
        dir.write(name + "/" + name + ".c", "void main(void) {}\n");
    }
    void SetUp() override {
        // Stands before the first Register, so without the variable no key is written to the
        // machine-wide branch.
        ASSERT_NE(std::getenv("Q3V_REGISTRY"), nullptr) << "runs under the test launcher";
        // copy_file does not create folders, so lib has to exist before the first Series call.
        std::filesystem::create_directories(dir / "lib");
        Series("Q3V0.OX", "Q3V0 Series", "Q3V0A12", "dq3v0a12.q3v", kOwnPlugins, std::size(kOwnPlugins));
        Series("M4J2.OX", "M4J2 Series", "M4J2B48", "dq3v0b48.q3v", kOtherPlugins, std::size(kOtherPlugins));
        Project("a", "Q3V0.OX", "Q3V0A12");
        Project("b", "Q3V0.OX", "Q3V0A12");
        Project("c", "M4J2.OX", "M4J2B48");
        // The order of groups and projects fixes the list positions the tests use with
        // ChangeActiveProject: a is 0, b is 1, c is 2. The project paths are relative to the
        // folder of w.prw.
        dir.write("w.prw", "[System]\r\nSystem1=G1\r\nSystem2=G2\r\n[G1]\r\nProject1=a/a.prj\r\n"
                           "Project2=b/b.prj\r\n[G2]\r\nProject1=c/c.prj\r\n");
        // The bar needs its own table entries before a workspace opens, because the closing check
        // compares it with a bar that has only these.
        MakeTableMenuBar(frame.bar);
    }
    // Every plug-in log, then emptied: "name: code code ...".
    std::string TakeLogs() {
        std::string out;
        for (const auto* set : {kOwnPlugins, kOtherPlugins}) {
            // In the braced list both arrays decay to pointers and lose their length, so it is
            // found again by comparing the address.
            size_t n = set == kOwnPlugins ? std::size(kOwnPlugins) : std::size(kOtherPlugins);
            for (size_t i = 0; i < n; ++i) {
                std::string path = dir / ("lib/" + std::string(set[i].name) + ".log");
                std::istringstream log(Slurp(path));
                std::string line, codes;
                while (std::getline(log, line))
                    codes += " " + line.substr(0, line.find(' '));
                // Removing the log makes each call report only what was called since the previous
                // one. Removing a file that does not exist returns false and does not throw.
                std::filesystem::remove(path);
                if (!codes.empty())
                    out += std::string("  ") + set[i].name + ":" + codes + "\n";
            }
        }
        return out;
    }
    CPrjEntry* Prj(const std::string& name) { return ws.FindProjectByPath(dir / (name + "/" + name + ".prj")); }
    // The scratch path is swapped for a fixed mark, so that the golden files do not depend on
    // where the test runs.
    std::string Bar() { return Replace(frame.bar.Dump(), dir.path(), "@W@"); }
};

TEST_F(ScenarioTest, EverySwitchModeCallsThePluginsOfTheLeftAndTheEnteredProject) {
    ASSERT_TRUE(app.OpenWorkSpace(dir / "w.prw", 0));
    // Taking the logs here also keeps the calls of opening out of the first switch's block.
    std::string golden = "open\n" + TakeLogs();
    // Each mode, from a to c and back: the left project's plug-ins end (1), the entered
    // project's start (0, 2) and give their menus (3) unless the mode keeps the menus.
    for (int mode = 0; mode <= 7; ++mode)
        for (const char* to : {"c", "a"}) {
            // Goes to the workspace directly, so that the mode can be chosen. Each pass ends on a,
            // so every mode starts from the same project; eight modes give sixteen blocks after
            // "open".
            ws.SetCurrentProject(Prj(to), mode);
            golden += "mode " + std::to_string(mode) + " to " + to + "\n" + TakeLogs();
        }
    ExpectGolden(golden, "switch-modes.txt");
}

TEST_F(ScenarioTest, TheMenusAfterTenSwitchesAreThoseAfterOpening) {
    ASSERT_TRUE(app.OpenWorkSpace(dir / "w.prw", 0));
    const std::string opened = Bar();
    ExpectGolden(opened, "menus-open-a.txt");
    EXPECT_EQ(frame.projects, (std::vector<std::string>{"a - G1", "b - G1", "c - G2"}));
    EXPECT_EQ(frame.selected, "a - G1");
    EXPECT_EQ(frame.modes, (std::vector<std::string>{"Debug Build", "Release Build"}));

    app.ChangeActiveProject(2);
    ASSERT_EQ(ws.GetCurrentProject(), Prj("c"));
    EXPECT_EQ(frame.selected, "c - G2");
    ExpectGolden(Bar(), "menus-c.txt");
    // Even steps go to a and odd ones to c, so the last step, i = 9, ends on c and the same golden
    // file must match again.
    for (int i = 0; i < 10; ++i)
        app.ChangeActiveProject(i % 2 == 0 ? 0 : 2);
    ASSERT_EQ(ws.GetCurrentProject(), Prj("c"));
    ExpectGolden(Bar(), "menus-c.txt");
    app.ChangeActiveProject(0);
    // An entry left behind or added twice by the twelve switches would make the text differ from
    // the one taken after opening.
    EXPECT_EQ(Bar(), opened);

    // A batch step (mode 1) keeps the menus and the lists.
    std::vector<std::string> lists = frame.projects;
    std::string selected = frame.selected;
    // The current project moves to c while the active one stays a; menus and lists follow the
    // active project here.
    ws.SetCurrentProject(Prj("c"), kSwitchBatchNext);
    EXPECT_EQ(ws.GetCurrentProject(), Prj("c"));
    EXPECT_EQ(ws.GetActiveProject(), Prj("a"));
    EXPECT_EQ(Bar(), opened);
    EXPECT_EQ(frame.projects, lists);
    EXPECT_EQ(frame.selected, selected);

    // Closing takes every plug-in entry out again.
    ASSERT_TRUE(app.CloseWorkSpace(0, true));
    // Built with the same argument and the same table call as frame.bar, so a difference in the
    // dumps can only come from what opening and closing did.
    ui::MenuModel plain{1};
    MakeTableMenuBar(plain);
    EXPECT_EQ(frame.bar.Dump(), plain.Dump());
}

} // namespace
} // namespace q3v::ide::app
