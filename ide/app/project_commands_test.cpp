// The workspace, project, membership and plug-in commands on a real workspace: two series
// with copies of the fake plug-in in a registry store, scripted dialogs and prompts, and a
// recording host for the frame, the project view and the outside programs.
#include "ide/app/project_commands.h"
#include "ui/core/ini_text.h"
#include "ide/util/messages.h"
#include "ide/project/messages.h"
#include "ide/build/debugger_link.h"

#include "ide/app/recent_lists.h"
#include "ide/app/workspace_host.h"
#include "ide/app/testing/null_workspace_frame.h"
#include "ide/app/testing/null_project_command_host.h"
#include "ide/editor/key_record.h"
#include "platform/codepage.h"
#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/menu_model.h"
#include "ui/core/prompt.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace q3v::ide::app {
namespace {

// The trailing backslash lets Register append a key name directly, such as "Q3V0.OX" or "Project".
constexpr const char* kKavDev = "Software\\KAV Tools\\KAVDEV\\";

// Reads in binary, so the "\r\n" line ends survive; one check below searches for a name together
// with its line end. A file that does not exist gives an empty string rather than an error, and
// TakeLog relies on that.
std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Counts occurrences that do not overlap by stepping over the whole match. The searched text must
// not be empty, because the step would then be zero and the loop would not end. Searching "\n14 "
// in "\n14 0\n14 1" gives 2.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size())
        ++n;
    return n;
}

using Frame = testing::NullWorkspaceFrame;

// Answers the commands' questions from plain flags that a test sets, and writes the calls whose
// order matters into `log`. Opening and closing are not faked: they go to the real AppWorkspace,
// so a test can check the workspace state and the recorded calls together.
struct Host : testing::NullProjectCommandHost {
    explicit Host(AppWorkspace& app) : app(app) {}
    // A batch build counts as a build too, so a test that sets only `batch` gets true from both
    // questions.
    bool Building() override { return building || batch; }
    bool BatchBuilding() override { return batch; }
    bool ToolLinkLocked() override { return locked; }
    bool ToolLinkClient() override { return client; }
    bool UserProgramRunning() override { return userProgram; }
    bool ProjectWindowOpen() override { return projectWindow; }
    void AcceptDroppedFiles(bool on) override { log.push_back(on ? "accept" : "refuse"); }
    // Closing leaves no entry in `log`, so the expected sequences below show opens without the
    // close that goes before them.
    bool CloseWorkSpace() override { return app.CloseWorkSpace(0, true); }
    // The attempt is logged before it is decided, so a refused path shows up in `log` as well. A
    // path in `failOpen` stops at the first operand and the real workspace is not touched by that
    // attempt.
    bool OpenWorkSpaceFile(const std::string& path, bool) override {
        log.push_back("open " + path);
        return !failOpen.contains(path) && app.OpenWorkSpace(path, 0);
    }
    void OnWorkSpaceOpened() override { log.emplace_back("opened"); }
    RecentFileList* RecentWorkspaces() override { return &workspaces; }
    RecentFileList* RecentFiles() override { return &files; }
    bool RecentWorkspaceFixed() override { return fixed; }
    int RecentWorkspaceLine() override { return line; }
    void SortFilesByRegistration() override { log.emplace_back("registration"); }
    void SortFilesAscending() override { log.emplace_back("ascending"); }
    void MarkSelFileOptions(bool own) override { log.push_back(own ? "mark own" : "mark none"); }
    // Always answers as if the user had confirmed, even with no files set. The "ask" entry is what
    // tells a test that the question was put at all.
    bool AskOtherFiles(const std::string& title, const std::string&, std::vector<std::string>& paths) override {
        log.push_back("ask " + title);
        paths = otherFiles;
        return true;
    }
    std::string ProgramFolder() override { return programFolder; }
    // Only records the path and returns the scripted answer. No process is started, so an empty
    // file can stand for the installer.
    bool StartProgram(const std::string& path) override {
        log.push_back("start " + path);
        return startWorks;
    }
    bool HasMainFrame() override { return mainFrame; }
    bool PluginBarVisible() override { return barVisible; }
    void SetPluginBarVisible(bool on) override {
        barVisible = on;
        log.push_back(on ? "bar shown" : "bar hidden");
    }
    void RefillProjectLists() override { log.emplace_back("project lists"); }
    bool InstallerRunning() override { return installerRunning; }
    bool RaiseInstaller() override {
        log.emplace_back("raise");
        return true;
    }

    AppWorkspace& app;
    bool building = false, batch = false, locked = false, client = false, projectWindow = true;
    bool userProgram = false, mainFrame = true, barVisible = true;
    bool fixed = false, startWorks = true, installerRunning = false;
    int line = 1;
    // Matched as whole strings against the path given to OpenWorkSpaceFile, so an entry must be
    // written exactly as the command passes it.
    std::set<std::string> failOpen;
    std::vector<std::string> otherFiles;
    std::string programFolder;
    RecentFileList workspaces{"Recent WorkSpace List", "File%d", kRecentCount, 30};
    RecentFileList files{"Recent File List", "File%d", kRecentCount, 30};
    std::vector<std::string> log;
};

// The name decides three files in the scratch lib folder: the copied library name.so, its table
// name.tbl and the call log name.log that TakeLog reads. The table text is written out unchanged.
struct Plugin {
    const char* name;
    const char* table;
};

// The option entries: the first plug-in's holds the long label further in and the short
// one at its start (never taken); the second's begin with the long and the short label.
const Plugin kOwn[] = {
    {"q_trap", "desc 1 0 1 0 520 h\nmenu 3 1 ｺﾝﾊﾟｲﾗｵﾌﾟｼｮﾝ/コンパイラオプション(&X)...\nresult 4 1\n"},
    {"q_cc", "desc 1 0 1 0 520 c asm\n"
             "menu 3 2 コンパイラオプション(&O)...\n"
             "menu 3 3 ｱｾﾝﾌﾞﾗｵﾌﾟｼｮﾝ(&A)...\n"
             "result 4 1\nlist 11 OWN\n"},
};
// The one plug-in of the second series. Its single menu entry is the one that project c shows as
// command 35300.
const Plugin kOther[] = {
    {"m_cc", "desc 1 0 1 0 520 c\nmenu 3 1 Pelk の起動(&U)\n"},
};

// Member order matters here. `app` holds references to `frame` and `registry`, `ws` and `tree`
// refer into `app`, and `commands` uses `host`, so each must be declared after what it needs;
// destruction then runs the other way round. `dialogs` is a reference to an object shared between
// tests, not a copy.
struct ProjectCommandsTest : ::testing::Test {
    platform::testing::ScratchDir dir;
    Frame frame;
    MachineDeviceRegistry registry;
    AppWorkspace app{frame, registry};
    CWorkSpace& ws = app.Workspace();
    CPrjTreeList& tree = app.ProjectTree();
    Host host{app};
    ProjectCommands commands{ws, tree, host};
    ProjectDialogServices& dialogs = GetProjectDialogServices();

    // An ASSERT in a helper returns only from the helper. A failed write marks the test as failed,
    // but the caller goes on.
    void Register(const std::string& key, const std::string& name, const std::string& value) {
        ASSERT_TRUE(platform::registry_set(platform::RootKey::local_machine, kKavDev + key, name, value));
    }
    // Registers one series under two keys. The series key holds the display name, the name of the
    // device key and Tool1, Tool2 and so on; the device key holds the folder and the device file.
    // Each plug-in is the same library copied under its own name, which gives it its own table and
    // log. For "Q3V0.OX", Tool1 is q_trap.so and Tool2 is q_cc.so.
    void Series(const std::string& key, const std::string& display, const std::string& device,
                const Plugin* plugins, size_t count) {
        Register(key, "Name", display);
        Register(key, "Dev", key + ".DEV");
        Register(key + ".DEV", "Dir", Q3V_STAGE_DEV);
        Register(key + ".DEV", device, "dq3v0a12.q3v");
        for (size_t i = 0; i < count; ++i) {
            const std::string so = dir / ("lib/" + std::string(plugins[i].name) + ".so");
            std::filesystem::copy_file(FAKEPLUGIN_PATH, so, std::filesystem::copy_options::overwrite_existing);
            dir.write("lib/" + std::string(plugins[i].name) + ".tbl", plugins[i].table);
            Register(key, "Tool" + std::to_string(i + 1), so);
        }
    }
    // Writes a project file into a folder of the same name, with `extra` appended after the Device
    // line. It does not add the project to a workspace; a .prw file or an insert must do that. The
    // / operator binds tighter than +, so the scratch path is built first and then joined to the
    // text.
    void Project(const std::string& name, const std::string& series, const std::string& title,
                 const std::string& extra = "") {
        std::filesystem::create_directories(dir / name);
        dir.write(name + "/" + name + ".prj",
                  "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + dir / name + "/\r\nTitle=" + title +
                      "\r\nSeries=" + series + "\r\nDevice=Q3V0A12\r\n" + extra);
    }
    // Prj("a") is a/a.prj below the scratch folder. The same string finds the project in the
    // workspace and its node in the tree, where paths are compared exactly.
    std::string Prj(const std::string& name) { return dir / (name + "/" + name + ".prj"); }

    void SetUp() override {
        // This must stay ahead of the first Register call. A fatal failure leaves SetUp before any
        // registry write, and the test framework then skips the test body.
        ASSERT_NE(std::getenv("Q3V_REGISTRY"), nullptr) << "runs under the test launcher";
        // Series copies the libraries into this folder, so it has to exist first.
        std::filesystem::create_directories(dir / "lib");
        Series("Q3V0.OX", "Q3V0 Series", "Q3V0A12", kOwn, std::size(kOwn));
        Series("M4J2.OX", "M4J2 Series", "Q3V0A12", kOther, std::size(kOther));
        // These values name the series by key, the same text that the project files carry in their
        // Series line.
        Register("Project", "Series1", "Q3V0.OX");
        Register("Project", "Series2", "M4J2.OX");
        Project("a", "Q3V0.OX", "app");
        Project("b", "Q3V0.OX", "app"); // the same group and title as a
        Project("c", "M4J2.OX", "other");
        // Two groups: G1 with a and b, G2 with c. The tests count on a being the current project
        // after opening, and on b sharing its group and title while c belongs to the other series.
        dir.write("w.prw", "[System]\r\nSystem1=G1\r\nSystem2=G2\r\n[G1]\r\nProject1=a/a.prj\r\n"
                           "Project2=b/b.prj\r\n[G2]\r\nProject1=c/c.prj\r\n");
        // A second workspace around project a. The opening test makes the host refuse this path
        // and then expects w.prw to come back.
        dir.write("v.prw", "[System]\r\nSystem1=V\r\n[V]\r\nProject1=a/a.prj\r\n");
        dialogs = {};
    }
    // The dialog hooks capture locals of the finished test body by reference. Clearing them here
    // keeps a later test from calling into variables that are gone.
    void TearDown() override { dialogs = {}; }

    // Opens through the application and not through the commands, so neither the host log nor the
    // workspace history gets an entry. Tests that expect an exact log can start from here without
    // clearing it.
    bool OpenW() { return app.OpenWorkSpace(dir / "w.prw", 0); }
    // Runs only the update phase. An id that the commands do not handle fails the EXPECT with the
    // id printed, so a mistyped number cannot pass as a disabled command.
    bool Enabled(unsigned id) {
        ui::CmdUI cmd(id);
        EXPECT_TRUE(commands.OnCmdMsg(id, ui::CommandPhase::update, &cmd)) << id;
        return cmd.state().enabled;
    }
    // Passes no CmdUI and drops the handled flag, so a test has to judge a command by its effects.
    void Run(unsigned id) { commands.OnCmdMsg(id, ui::CommandPhase::run, nullptr); }
    // Selects the node of that kind whose path (or text) is `key` below the project.
    PRJTREENODE* Select(const std::function<bool(PRJTREENODE*)>& match) {
        // Walks the tree depth first, each node before its children, and stops at the first match.
        // With w.prw that means G1 and what lies below it come before G2. When nothing matches,
        // the selection stays as it was and the result is null.
        for (PRJTREENODE* n = tree.Root(); n;) {
            if (match(n)) {
                tree.SetSelNode(n);
                return n;
            }
            if (n->child) n = n->child;
            else {
                while (n && !n->next) n = n->parent;
                // The climb above stops at the nearest ancestor that has a next sibling. If it ran
                // past the root, `n` is null here and the walk ends.
                if (n) n = n->next;
            }
        }
        return nullptr;
    }
    PRJTREENODE* SelectPath(const std::string& path) {
        return Select([&](PRJTREENODE* n) { return n->path == path; });
    }
    // Reading also removes the log, so the next call returns only what was written in between.
    // Tests call it once without using the result to drop the calls made by opening. If the
    // plug-in was not called, the result is exactly "\n".
    std::string TakeLog(const char* plugin) {
        const std::string path = dir / ("lib/" + std::string(plugin) + ".log");
        // Each line starts after a line end, the first too.
        std::string text = "\n" + Slurp(path);
        std::filesystem::remove(path);
        return text;
    }
};

TEST_F(ProjectCommandsTest, UpdateRules) {
    ASSERT_TRUE(OpenW());
    host.workspaces.Add(dir / "w.prw");
    ASSERT_GT(ws.GetCurPrjToolCount(), 0);
    SelectPath(Prj("a"));
    struct Case {
        const char* state;
        bool building, batch, locked;
        std::vector<unsigned> on, off;
    };
    // Each row lists only the ids whose answer matters in that state; an id in neither list is not
    // checked. The rows differ in telling ways: 35500 stays on during a single build but goes off
    // in a batch build, and 32963 goes off during a build but stays on under the tool lock.
    const Case cases[] = {
        {"idle", false, false, false,
         {33051, 33037, 33090, 32976, 33066, 33082, 32963, 32964, 33087, 32978, 33097, 33043, 33093,
          33045, 33092, 33046, 33047, 33048, 33049, 33050, 33032, 35000, 35300, 35500, 33005, 33015},
         {33038, 33035}},
        {"a build", true, false, false,
         {32978, 33048, 33062, 33070, 33068, 35500, 33005},
         {33051, 33037, 32976, 33066, 33082, 32963, 32964, 33097, 33092, 33047, 33050, 33032, 35000,
          35100, 35200, 35300, 35400}},
        {"a batch build", true, true, false, {33005}, {35500, 35000, 32963}},
        {"the tool lock", false, false, true,
         {32963, 35000, 35300, 35500, 33062},
         {33051, 33037, 32976, 33066, 33082, 32964, 32978, 33097, 33048, 33050, 33032}},
    };
    for (const Case& c : cases) {
        // The three flags are assigned in every round, so no state is carried over from the row
        // before.
        host.building = c.building;
        host.batch = c.batch;
        host.locked = c.locked;
        for (unsigned id : c.on)
            EXPECT_TRUE(Enabled(id)) << c.state << ": " << id;
        for (unsigned id : c.off)
            EXPECT_FALSE(Enabled(id)) << c.state << ": " << id;
    }
    host.building = host.batch = host.locked = false;
    // The group node: rename is on, also during a build; set-active is off inside the
    // current project and on outside it.
    Select([](PRJTREENODE* n) { return n->kind == kNodeGroup; });
    host.building = true;
    EXPECT_TRUE(Enabled(33035));
    host.building = false;
    // Project b is in the workspace but is not the current one. Command 33038 was off in the idle
    // row with a selected, and the changed selection alone turns it on.
    SelectPath(Prj("b"));
    EXPECT_TRUE(Enabled(33038));
    EXPECT_FALSE(Enabled(33087)) << "the selection is not in the current project";
    // Display order: enabled with the window open, otherwise left as it is.
    host.projectWindow = false;
    EXPECT_TRUE(Enabled(33095)) << "never disabled";
    // One CmdUI serves both queries, so the check mark going from 0 to 1 comes from the single Run
    // in between. The project window is still marked as closed here.
    ui::CmdUI fix(33068);
    commands.OnCmdMsg(33068, ui::CommandPhase::update, &fix);
    EXPECT_EQ(fix.state().check, 0);
    Run(33068);
    commands.OnCmdMsg(33068, ui::CommandPhase::update, &fix);
    EXPECT_EQ(fix.state().check, 1);
}

TEST_F(ProjectCommandsTest, OpeningIsAllOrNothing) {
    ui::ScriptedPrompts prompts;
    // A missing file: E1001 once, nothing closed.
    ASSERT_TRUE(OpenW());
    prompts.Expect(kMsgFileNotFound, ui::kIdOk);
    EXPECT_FALSE(commands.OpenWorkSpace(dir / "none.prw", false));
    EXPECT_EQ(ws.GetWorkSpaceFilePath(), dir / "w.prw");
    // Dropped files are refused during the attempt and accepted again at its end, also when it
    // fails. There is no "open" entry between the two, which shows that the missing file is
    // noticed before the host is asked to open anything.
    EXPECT_EQ(host.log, (std::vector<std::string>{"refuse", "accept"}));
    // A failing open reopens the previous workspace, refreshes for it and answers false.
    host.log.clear();
    // Only v.prw is refused. The way back goes through the same host call with the old path, so
    // two "open" entries are expected but "opened" just once, after the reopening.
    host.failOpen.insert(dir / "v.prw");
    EXPECT_FALSE(commands.OpenWorkSpace(dir / "v.prw", false));
    EXPECT_EQ(ws.GetWorkSpaceFilePath(), dir / "w.prw");
    EXPECT_EQ(host.log, (std::vector<std::string>{"refuse", "open " + dir / "v.prw",
                                                  "open " + dir / "w.prw", "opened", "accept"}));
    EXPECT_TRUE(host.workspaces.IsEmpty()) << "no history for a failed open";
    // Without a previous workspace a failing open leaves none.
    ASSERT_TRUE(app.CloseWorkSpace(0, true));
    EXPECT_FALSE(commands.OpenWorkSpace(dir / "v.prw", false));
    EXPECT_FALSE(ws.IsWorkSpaceOpen());
    EXPECT_TRUE(prompts.done());
}

TEST_F(ProjectCommandsTest, HistoryPlacement) {
    struct Case {
        bool fixed;
        int line;
        bool noHistory;
        std::vector<std::string> want;
    };
    const std::string w = dir / "w.prw";
    const Case cases[] = {
        {true, 1, false, {"/h/1.prw", "/h/2.prw", w, "/h/3.prw"}},
        {false, 1, false, {w, "/h/1.prw", "/h/2.prw", "/h/3.prw"}},
        {true, 0, false, {"/h/1.prw", w, "/h/2.prw", "/h/3.prw"}},
        {true, 1, true, {"/h/1.prw", "/h/2.prw", "/h/3.prw"}},
    };
    for (const Case& c : cases) {
        host.workspaces = RecentFileList{"Recent WorkSpace List", "File%d", kRecentCount, 30};
        // Add puts a new path at the front, so adding 3, 2, 1 gives a list that reads 1, 2, 3.
        for (const char* p : {"/h/3.prw", "/h/2.prw", "/h/1.prw"})
            host.workspaces.Add(p);
        host.fixed = c.fixed;
        host.line = c.line;
        ASSERT_TRUE(commands.OpenWorkSpace(w, c.noHistory));
        std::vector<std::string> got;
        // The list can have slots that are still empty, so the copy stops at the first empty one
        // and `got` holds the used entries only.
        for (int i = 0; i < host.workspaces.GetSize() && !host.workspaces[i].empty(); ++i)
            got.push_back(host.workspaces[i]);
        EXPECT_EQ(got, c.want) << c.fixed << c.line << c.noHistory;
    }
    // The entries show their slot's path (a '&' doubled); an empty slot is disabled.
    host.workspaces.Set(1, "/h/R&D.prw");
    ui::CmdUI second(33052);
    commands.OnCmdMsg(33052, ui::CommandPhase::update, &second);
    EXPECT_EQ(second.state().text.value_or(""), "&2 /h/R&&D.prw");
    EXPECT_TRUE(second.state().enabled);
    EXPECT_FALSE(Enabled(33060));
    // A history entry opens its workspace; an empty slot and ids outside do nothing.
    ASSERT_TRUE(app.CloseWorkSpace(0, true));
    host.workspaces = RecentFileList{"Recent WorkSpace List", "File%d", kRecentCount, 30};
    host.workspaces.Add(w);
    host.log.clear();
    // The list holds only w in slot 0, so 33052 points at an empty slot.
    Run(33052);
    EXPECT_FALSE(ws.IsWorkSpaceOpen());
    // Called directly with the first id after the ten history commands 33051 to 33060. The empty
    // host log shows that nothing was even tried.
    commands.OnWorkSpaceHistory(33061);
    EXPECT_TRUE(host.log.empty());
    Run(33051);
    EXPECT_EQ(ws.GetWorkSpaceFilePath(), w);
}

TEST_F(ProjectCommandsTest, WhileTheUserProgramRunsHistoryAndInsertShowE1505) {
    host.workspaces.Add(dir / "w.prw");
    bool asked = false;
    dialogs.insertProject = [&](const InsertProjectRequest&) {
        asked = true;
        return InsertProjectResult{};
    };
    host.userProgram = true;
    // Each id gets its own prompt script, so each has to show E1505 itself. The history slot is
    // filled and the insert hook is set, which means that a command slipping past the check would
    // open the workspace or set `asked`.
    for (unsigned id : {33051u, 33037u, 33090u}) {
        ui::ScriptedPrompts prompts;
        prompts.Expect(kMsgUserProgramRunningE1505, ui::kIdOk);
        Run(id);
        EXPECT_TRUE(prompts.done()) << id;
    }
    EXPECT_FALSE(ws.IsWorkSpaceOpen());
    EXPECT_FALSE(asked);
}

TEST_F(ProjectCommandsTest, TrimRecentFileMenuKeepsTheUsedEntriesAndOneOfEach) {
    for (const char* p : {"/f/3.c", "/f/2.c", "/f/1.c"})
        host.files.Add(p);
    ui::MenuModel model;
    ui::Menu& file = model.root();
    file.AddItem(57600, "new");
    for (unsigned i = 0; i < 10; ++i)
        file.AddItem(57616 + i, "file");
    file.AddSeparator();
    for (unsigned i = 0; i < 10; ++i)
        file.AddItem(33051 + i, "workspace");
    // Three files are in use, so 57616 to 57618 stay and the other seven go. The workspace history
    // is empty, yet one of its entries stays, so that part of the menu is not left without an
    // item. The id 0 in the result is the separator.
    commands.TrimRecentFileMenu(file);
    std::vector<unsigned> ids;
    for (const ui::MenuItem& item : file.items())
        ids.push_back(item.id);
    EXPECT_EQ(ids, (std::vector<unsigned>{57600, 57616, 57617, 57618, 0, 33051}));
}

TEST_F(ProjectCommandsTest, TheActiveProjectByDialogAndByMacro) {
    ASSERT_TRUE(OpenW());
    SelectProjectRequest seen;
    // Projects a and b give the same line, so the text cannot tell them apart. The answer carries
    // the `index` field of the chosen element, and the switch must follow that.
    dialogs.selectActiveProject = [&](const SelectProjectRequest& r) {
        seen = r;
        // The second of two lines "G1 - app": its index decides.
        return SelectProjectResult{kDlgOk, r.projects[1].index, ""};
    };
    Run(32976);
    ASSERT_EQ(seen.projects.size(), 3u);
    EXPECT_EQ(seen.projects[0].group + " - " + seen.projects[0].title, "G1 - app");
    EXPECT_EQ(seen.projects[1].group + " - " + seen.projects[1].title, "G1 - app");
    EXPECT_EQ(seen.currentPrjPath, Prj("a"));
    EXPECT_EQ(ws.GetCurPrjFilePath(), Prj("b"));

    // Played back: the macro's path, no switch when it is the current one.
    struct Sink : KeyRecordSink {
        bool IsKeyRecording() override { return false; }
        void Record(const KeyRecord&) override {}
        // Answering true makes the set-active command take its target from the played text. That
        // is how the last step reaches project c although no node is selected for it.
        bool IsMacroPlaying() override { return true; }
        bool IsMacroSelecting() override { return false; }
        uint16_t PlayingKeyword() override { return 0; }
        // Hands out the same text on every call, so `played` must be set before each Run.
        bool NextPlayedText(std::string& text) override {
            text = played;
            return true;
        }
        bool PlayedOption(uint16_t) override { return false; }
        std::string played;
    } sink;
    // The sink is a local variable but is installed for the whole process. The previous one must
    // be put back before the test returns, and an ASSERT between here and there would leave early
    // and skip that.
    KeyRecordSink* previous = SetKeyRecordSink(&sink);
    // A macro's texts are CP932.
    sink.played = platform::utf8_to_cp932(Prj("b")).value_or(Prj("b"));
    // Drops the calls made by opening and by the first switch, so the check after Run sees only
    // what the played command causes.
    TakeLog("q_cc");
    Run(33038);
    EXPECT_EQ(TakeLog("q_cc"), "\n") << "no switch: the plug-ins are not called";
    EXPECT_EQ(ws.GetCurPrjFilePath(), Prj("b"));
    sink.played = platform::utf8_to_cp932(Prj("c")).value_or(Prj("c"));
    Run(33038);
    EXPECT_EQ(ws.GetCurPrjFilePath(), Prj("c"));
    SetKeyRecordSink(previous);
}

TEST_F(ProjectCommandsTest, RenameGroupAndTitle) {
    ASSERT_TRUE(OpenW());
    ui::ScriptedPrompts prompts;
    // A find from the end limited to position 0 is a test for "begins with", so the match still
    // works if the node's text goes on after the group name.
    Select([](PRJTREENODE* n) { return n->kind == kNodeGroup && n->text.rfind("G1", 0) == 0; });
    const std::string oldText = tree.GetSelNode();
    RenameRequest seen;
    // The second value says whether the name was changed. The hook reads this variable by
    // reference, so each later assignment scripts the next dialog. With false there, the name is
    // ignored even if it differs, as the "X" and "ignored" steps show.
    RenameResult answer{kDlgOk, true, "Main"};
    dialogs.rename = [&](const RenameRequest& r) {
        seen = r;
        return answer;
    };
    Run(33035);
    EXPECT_FALSE(seen.title);
    EXPECT_EQ(seen.groups, (std::vector<std::string>{"G1", "G2"}));
    EXPECT_TRUE(ws.HasSystem("Main"));
    EXPECT_FALSE(ws.HasSystem("G1"));
    // A name in use: the workspace refuses, the tree keeps its text.
    Select([](PRJTREENODE* n) { return n->kind == kNodeGroup && n->text.rfind("G2", 0) == 0; });
    // "Main" has been taken by the rename above, so this dialog answer asks for a duplicate and G2
    // has to survive.
    answer = {kDlgOk, true, "Main"};
    Run(33035);
    EXPECT_TRUE(ws.HasSystem("G2"));
    // Unchanged: nothing happens.
    answer = {kDlgOk, false, "X"};
    Run(33035);
    EXPECT_FALSE(ws.HasSystem("X"));

    // Title: the dialog sees the stored title and the project; the new one is written.
    SelectPath(Prj("a"));
    answer = {kDlgOk, true, "a.prj"};
    Run(33066);
    EXPECT_TRUE(seen.title);
    EXPECT_EQ(seen.currentName, "app");
    EXPECT_EQ(seen.prjPath, Prj("a"));
    EXPECT_EQ(ws.FindProjectByPath(Prj("a"))->data.GetTitle(), "a.prj");
    // The title is checked in memory and in the file, because the command must both change the
    // loaded project and save it.
    EXPECT_NE(Slurp(Prj("a")).find("Title=a.prj"), std::string::npos);
    answer = {kDlgOk, false, "ignored"};
    Run(33066);
    EXPECT_EQ(ws.FindProjectByPath(Prj("a"))->data.GetTitle(), "a.prj");
    EXPECT_TRUE(prompts.done());
}

TEST_F(ProjectCommandsTest, EveryWriterRefusesAReadOnlyProjectWithE1022) {
    ASSERT_TRUE(OpenW());
    const std::string prj = Prj("a");
    // The source and the other file are added and saved while the file can still be written. The
    // tree is then rebuilt, because the removal commands need nodes for these two files to select.
    dir.write("a/x.c", "");
    ws.AddSourceFileEntries(prj, {dir / "a/x.c"});
    ws.AddOtherFile(prj, dir / "a/spec.doc");
    ws.SaveProject(ws.FindProjectByPath(prj));
    tree.Rebuild();
    ASSERT_EQ(::chmod(prj.c_str(), 0444), 0);
    const std::string before = Slurp(prj);
    // The dialog hooks share this flag and it is not cleared between cases. Once a dialog has
    // appeared, each later case reports one as well, so the first id in the output is the one to
    // look at.
    bool dialogShown = false;
    dialogs.addSources = [&](const AddSourcesRequest&) {
        dialogShown = true;
        return AddSourcesResult{};
    };
    dialogs.addRelated = [&](const AddRelatedRequest&) {
        dialogShown = true;
        return AddRelatedResult{};
    };
    dialogs.rename = [&](const RenameRequest&) {
        dialogShown = true;
        return RenameResult{};
    };
    dialogs.settingsSheet = [&](const SettingsSheetRequest&) {
        dialogShown = true;
        return SettingsSheetResult{};
    };
    // A file that is not yet in the project, so a command that went on to ask would also have
    // something to write.
    host.otherFiles = {dir / "a/more.doc"};
    struct Case {
        unsigned id;
        std::function<void()> select;
    };
    auto selPrj = [&] { SelectPath(prj); };
    auto selSource = [&] { SelectPath(dir / "a/x.c"); };
    auto selOther = [&] { SelectPath(dir / "a/spec.doc"); };
    const Case cases[] = {
        {33097, selPrj}, {33043, selPrj}, {33093, selPrj}, {33092, selPrj}, {33046, selPrj},
        {33047, selSource}, {33049, selPrj}, {33050, selOther}, {32964, selPrj}, {33066, selPrj},
    };
    // What went wrong, one line per fault.
    auto check = [&]() {
        // Faults are collected as text and not reported with EXPECT, because this code may run in
        // a forked child, where a failed check would not be seen by the parent. The prompt script
        // reports through the same string for that reason.
        std::string faults;
        for (const Case& c : cases) {
            ui::ScriptedPrompts prompts([&](const std::string& m) { faults += m + "\n"; });
            prompts.Expect(kMsgReadOnlySettings, ui::kIdOk);
            c.select();
            host.log.clear();
            Run(c.id);
            const std::string id = std::to_string(c.id) + ": ";
            if (prompts.shown().empty() || prompts.shown()[0].args != std::vector<std::string>{prj})
                faults += id + "no E1022 with the project's path\n";
            if (dialogShown)
                faults += id + "a dialog was shown\n";
            if (!host.log.empty())
                faults += id + "the host was asked " + host.log[0] + "\n";
        }
        // Compared once after the last case. A change is therefore reported without an id, but it
        // cannot be missed.
        if (Slurp(prj) != before)
            faults += "the project file changed\n";
        return faults;
    };
    // Permissions do not stop root: the commands then run as an ordinary user in a child.
    if (geteuid() != 0) {
        EXPECT_EQ(check(), "");
    } else {
        ::chmod(dir.path().c_str(), 0755);
        // The pipe has to exist before the fork so that both processes hold its ends. The child
        // sends its fault text through it, since changes to its own copy of the variables do not
        // reach the parent.
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            // The group is dropped before the user, because a process that has given up root may
            // no longer change its group. If either call fails, the child reports that and runs no
            // case. It ends with _exit, so the destructors and exit handlers of the copied process
            // do not run.
            std::string faults = ::setgid(65534) == 0 && ::setuid(65534) == 0 ? check() : "no setuid\n";
            if (::write(fds[1], faults.data(), faults.size()) < 0) {}
            ::_exit(0);
        }
        ::close(fds[1]);
        // Reading ends with 0 bytes only when every write end is closed, which is why the parent
        // closed its own first. Reading comes before waitpid so that a child with more text than
        // the pipe can hold does not wait forever.
        std::string faults;
        char buf[512];
        for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
            faults.append(buf, static_cast<size_t>(n));
        ::close(fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child that crashed before writing would leave `faults` empty and look like a success,
        // so its exit status is checked too.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(faults, "");
    }
    ::chmod(prj.c_str(), 0644);
}

TEST_F(ProjectCommandsTest, SourcesStopAtTheLimitWithE1421Once) {
    ASSERT_TRUE(OpenW());
    CPrjEntry* a = ws.FindProjectByPath(Prj("a"));
    // Fills the project in memory up to three below the limit of 2048. Of the ten names offered,
    // n0, n1 and n2 still fit, since 2045 + 3 = 2048. The message comes once for the remaining
    // seven, not once for each.
    for (int i = 0; i < 2045; ++i)
        a->data.AddFile(dir / ("a/s" + std::to_string(i) + ".c"), kKindSource);
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i)
        names.push_back(dir / ("a/n" + std::to_string(i) + ".c"));
    dialogs.addSources = [&](const AddSourcesRequest& r) {
        EXPECT_EQ(r.registered.size(), 2045u);
        EXPECT_EQ(r.title, "app");
        return AddSourcesResult{kDlgOk, names, false, false, ""};
    };
    ui::ScriptedPrompts prompts;
    prompts.Expect(msg::kE1421, ui::kIdOk);
    Run(33097);
    EXPECT_TRUE(prompts.done());
    EXPECT_EQ(a->data.GetFileCount(kKindSource, true), 2048);
    const std::string text = Slurp(Prj("a"));
    EXPECT_NE(text.find("Source2048=n2.c"), std::string::npos);
    EXPECT_EQ(text.find("n3.c"), std::string::npos);
}

TEST_F(ProjectCommandsTest, TheAddSourceDialogIsShownAgainAndItsFolderButtonHonoured) {
    ASSERT_TRUE(OpenW());
    int runs = 0;
    dialogs.addSources = [&](const AddSourcesRequest&) {
        // The first answer confirms with no files but asks for another run through its third
        // value. The second is a cancel, yet its fourth value requests the folder, and that must
        // be carried out all the same. The file sub/f.c is not created on disk here and is still
        // registered.
        ++runs;
        if (runs == 1)
            return AddSourcesResult{kDlgOk, {}, true, false, dir / "a/"};
        return AddSourcesResult{kDlgCancel, {}, false, true, dir / "sub/"};
    };
    std::string folderAsked;
    dialogs.addFolderFiles = [&](const AddSourcesRequest&, const std::string& folder) {
        folderAsked = folder;
        return std::vector<std::string>{dir / "sub/f.c"};
    };
    Run(33097);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(folderAsked, dir / "sub/");
    EXPECT_TRUE(ws.FindProjectByPath(Prj("a"))->data.HasFile(kKindSource, dir / "sub/f.c", false));
}

TEST_F(ProjectCommandsTest, OtherFilesStopAtAHundredAndRemovalsWriteTheirSections) {
    ASSERT_TRUE(OpenW());
    CPrjEntry* a = ws.FindProjectByPath(Prj("a"));
    // Starts with 98 entries. Of the five files offered, o1 is already there and uses no place, x1
    // becomes number 99 and x2 number 100. At x3 the list is full, so one message is shown and x4
    // is not taken either.
    for (int i = 0; i < 98; ++i)
        a->data.AddOtherFile(dir / ("a/o" + std::to_string(i) + ".doc"));
    host.otherFiles = {dir / "a/o1.doc", dir / "a/x1.doc", dir / "a/x2.doc", dir / "a/x3.doc",
                       dir / "a/x4.doc"};
    ui::ScriptedPrompts prompts;
    prompts.Expect(msg::kE1421, ui::kIdOk);
    Run(33092);
    EXPECT_TRUE(prompts.done());
    EXPECT_EQ(host.log.at(0), "ask その他のﾌｧｲﾙの追加 - app");
    EXPECT_EQ(a->data.GetOtherFileCount(), 100);
    std::string text = Slurp(Prj("a"));
    EXPECT_NE(text.find("Other100=x2.doc"), std::string::npos);
    EXPECT_EQ(text.find("x3.doc"), std::string::npos);

    // All already there: nothing written (the file is not replaced).
    ASSERT_TRUE(ws.AddOtherFile(Prj("b"), dir / "b/d.doc"));
    ASSERT_TRUE(ws.SaveProject(ws.FindProjectByPath(Prj("b"))));
    tree.Rebuild();
    struct stat before {};
    ASSERT_EQ(::stat(Prj("b").c_str(), &before), 0);
    host.otherFiles = {dir / "b/d.doc"};
    SelectPath(Prj("b"));
    Run(33046);
    struct stat after {};
    ASSERT_EQ(::stat(Prj("b").c_str(), &after), 0);
    // Comparing the text could not reveal a rewrite with the same content. A replaced file gets
    // another inode and one written in place gets another time, so both must be unchanged.
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);

    // Removing an other file writes the other-file section; a source, the source section.
    ASSERT_TRUE(ws.SaveProject(a));
    tree.Rebuild();
    SelectPath(dir / "a/x1.doc");
    Run(33050);
    text = Slurp(Prj("a"));
    EXPECT_EQ(text.find("x1.doc"), std::string::npos);
    // Exactly one section header means that the section was replaced and not added a second time
    // at the end.
    EXPECT_EQ(Count(text, "[OtherFile]"), 1);
    dir.write("a/s.c", "");
    ws.AddSourceFileEntries(Prj("a"), {dir / "a/s.c"});
    tree.Rebuild();
    ASSERT_NE(Slurp(Prj("a")).find("Source1=s.c"), std::string::npos);
    SelectPath(dir / "a/s.c");
    Run(33047);
    EXPECT_EQ(Slurp(Prj("a")).find("s.c\r\n"), std::string::npos);
    EXPECT_FALSE(a->data.HasFile(kKindSource, dir / "a/s.c", false));
}

TEST_F(ProjectCommandsTest, PerFileOptionsTakeTheFirstEntryThatBeginsWithALabel) {
    ASSERT_TRUE(OpenW());
    dir.write("a/m.c", "");
    ws.AddSourceFileEntries(Prj("a"), {dir / "a/m.c"});
    tree.Rebuild();
    // Opening the workspace already calls the plug-in, and those lines must not count towards the
    // first case.
    TakeLog("q_cc");
    struct Case {
        unsigned id;
        const char* entry; // the entry the option dialog was run for (of q_cc)
    };
    const Case cases[] = {
        {33032, "コンパイラオプション(&O)..."},
        {33033, "ｱｾﾝﾌﾞﾗｵﾌﾟｼｮﾝ(&A)..."},
        {33100, nullptr}, // no entry begins with the structured assembler's labels
    };
    for (const Case& c : cases) {
        SelectPath(dir / "a/m.c");
        host.log.clear();
        Run(c.id);
        const std::string log = TakeLog("q_cc");
        // q_trap comes first in the series and its entry contains the long label, but after other
        // text. A search for the label anywhere in the entry would run this plug-in, and a line
        // with code 4 would appear in its log.
        EXPECT_EQ(Count(TakeLog("q_trap"), "\n4 "), 0) << c.id << ": the entry with the label further in";
        if (!c.entry) {
            EXPECT_EQ(Count(log, "\n4 "), 0) << log;
            EXPECT_TRUE(host.log.empty());
            continue;
        }
        // Code 4 for the file, with its path as the current source.
        EXPECT_NE(log.find("4 1 " + dir / "a/m.c"), std::string::npos) << c.id << "\n" << log;
        EXPECT_EQ(host.log, std::vector<std::string>{"mark none"}) << c.id;
    }
    // On the project node: the project-wide options (no current source).
    SelectPath(Prj("a"));
    Run(33032);
    // The number after the code tells the two uses apart: "4 1" followed by a path for a single
    // file, "4 0" with no path for the whole project.
    EXPECT_NE(TakeLog("q_cc").find("\n4 0 |"), std::string::npos);
}

TEST_F(ProjectCommandsTest, BothDisplayOrdersToggle) {
    ASSERT_TRUE(OpenW());
    ws.SetFileDisplayOrder(0);
    // Both commands flip the same stored value. From 0 the three runs give 1, 0 and 1, and the
    // host is told "ascending" for 1 and "registration" for 0. With the project window closed the
    // value stays 1.
    Run(33095);
    EXPECT_EQ(ws.GetFileDisplayOrder(), 1);
    Run(33095);
    EXPECT_EQ(ws.GetFileDisplayOrder(), 0);
    Run(33096);
    EXPECT_EQ(ws.GetFileDisplayOrder(), 1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"ascending", "registration", "ascending"}));
    host.projectWindow = false;
    Run(33096);
    EXPECT_EQ(ws.GetFileDisplayOrder(), 1);
}

TEST_F(ProjectCommandsTest, InsertProjectRunsTheDialogAgainWhileTheWorkspaceRefuses) {
    ASSERT_TRUE(OpenW());
    Project("d", "Q3V0.OX", "dee");
    std::vector<InsertProjectRequest> seen;
    dialogs.insertProject = [&](const InsertProjectRequest& r) {
        // The number of requests seen so far selects the answer. Project a is already in the
        // workspace, so the first answer is refused and the dialog has to come back with its group
        // kept.
        seen.push_back(r);
        // First the project already there (refused), then a new one in a new group.
        if (seen.size() == 1)
            return InsertProjectResult{kDlgOk, Prj("a"), "G1"};
        return InsertProjectResult{kDlgOk, Prj("d"), "NewGroup"};
    };
    // The empty callback ignores complaints about prompts without a script. The refusal may show a
    // message, but its wording is not what is checked here.
    ui::ScriptedPrompts prompts([](const std::string&) {});
    // The current project is in G1, so a preselected "G2" can only come from the selected node.
    Select([](PRJTREENODE* n) { return n->kind == kNodeGroup && n->text.rfind("G2", 0) == 0; });
    Run(33090);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].groupName, "G2") << "the selected group node's text";
    EXPECT_EQ(seen[1].groupName, "G1") << "the group typed before";
    EXPECT_EQ(seen[0].startFolder, ws.GetWorkSpaceDir());
    EXPECT_EQ(seen[0].groups, (std::vector<std::string>{"G1", "G2"}));
    EXPECT_GE(ws.FindProjectIndex(Prj("d")), 0);
    EXPECT_TRUE(ws.HasSystem("NewGroup"));
}

TEST_F(ProjectCommandsTest, DeleteProjectAndExportMakefile) {
    ASSERT_TRUE(OpenW());
    // Project b is not the current one, so after its removal a is still current and is the project
    // exported below.
    SelectPath(Prj("b"));
    Run(33082);
    EXPECT_LT(ws.FindProjectIndex(Prj("b")), 0);
    // The export writes the makefile even when it is up to date (a new file each time).
    std::filesystem::path makefile = ws.GetCurPrjMakeFileName();
    // The stored makefile name may be relative to the project folder, while stat would resolve it
    // against the working directory of the test.
    if (makefile.is_relative())
        makefile = std::filesystem::path(ws.GetCurPrjDir()) / makefile;
    Run(32963);
    struct stat first {};
    ASSERT_EQ(::stat(makefile.c_str(), &first), 0) << makefile;
    // The second export only proves something if the makefile is up to date at this point, because
    // only then would there be a reason to skip the work.
    ASSERT_FALSE(ws.IsMakefileOutOfDate());
    Run(32963);
    struct stat second {};
    ASSERT_EQ(::stat(makefile.c_str(), &second), 0);
    EXPECT_TRUE(first.st_ino != second.st_ino || first.st_mtim.tv_nsec != second.st_mtim.tv_nsec)
        << "written again";
    host.locked = true;
    EXPECT_TRUE(Enabled(32963)) << "the tool lock does not disable the export";
}

TEST_F(ProjectCommandsTest, InstallerStartsOrIsMissing) {
    // Missing: E1000 names the path beside the program.
    host.programFolder = dir / "bin";
    std::filesystem::create_directories(host.programFolder);
    {
        ui::ScriptedPrompts prompts;
        prompts.Expect(kMsgPathNotFound, ui::kIdOk);
        Run(33005);
        EXPECT_EQ(prompts.shown().at(0).args, std::vector<std::string>{dir / "bin/devfilereg"});
    }
    // The command only needs the file to exist. Starting it goes to the host, which records the
    // path.
    dir.write("bin/devfilereg", "");
    Run(33005);
    EXPECT_EQ(host.log, std::vector<std::string>{"start " + dir / "bin/devfilereg"});
    {
        host.startWorks = false;
        ui::ScriptedPrompts prompts;
        prompts.Expect(kMsgE1702, ui::kIdOk);
        Run(33005);
        EXPECT_TRUE(prompts.done());
    }
    host.log.clear();
    // With an installer already running, its window is brought forward and no "start" entry may
    // appear.
    host.installerRunning = true;
    Run(33005);
    EXPECT_EQ(host.log, std::vector<std::string>{"raise"}) << "no second copy";
}

TEST_F(ProjectCommandsTest, ThePelkEntryOfAnOtherFamilyProjectNeedsADebugger) {
    ASSERT_TRUE(OpenW());
    ws.SetActiveProjectByPath(Prj("c"), kSwitchUser);
    ASSERT_TRUE(ws.IsCurPrjOtherFamily());
    // Makes sure that 35300, the command of index 0, really is the entry with the special rule;
    // otherwise the checks below would pass or fail for another reason.
    ASSERT_TRUE(ws.IsPelkMenuCmd(0));
    EXPECT_FALSE(Enabled(35300)) << "not logged in to the tool-link manager";
    // Being logged in is enough to enable the command, but running it still ends in E1720. The
    // check on the plug-in log confirms that its entry was not called.
    host.client = true;
    EXPECT_TRUE(Enabled(35300));
    TakeLog("m_cc");
    ui::ScriptedPrompts prompts;
    prompts.Expect(kMsgE1720, ui::kIdOk);
    Run(35300);
    EXPECT_TRUE(prompts.done());
    EXPECT_EQ(Count(TakeLog("m_cc"), "\n4 "), 0);
    // An index beyond the list does nothing.
    Run(35350);
}

} // namespace
} // namespace q3v::ide::app

namespace q3v::ide::app {
namespace {

TEST_F(ProjectCommandsTest, DroppedSourcesReachTheProjectThroughTheChecks) {
    ASSERT_TRUE(OpenW());
    // The file gone.c is left out on purpose, so that one dropped path does not exist.
    for (const char* f : {"a/main.asm", "a/Main.c", "a/ok.c", "a/notes.txt"})
        dir.write(f, "");
    ws.AddSourceFileEntries(Prj("a"), {dir / "a/main.asm"});
    std::vector<int> shown;
    GetAddFileCheckDialog() = [&](int id, const std::string&, bool) {
        shown.push_back(id);
        return AddFileCheckAnswer{10, false}; // go on
    };
    // Main.c collides with the registered main.asm, whose name differs only in case and extension,
    // notes.txt is no source, and gone.c is missing. Each of these draws one message, while ok.c
    // passes silently. Together with main.asm that makes two sources, and ok.c is written as
    // Source2.
    commands.AddDroppedSources(Prj("a"), {dir / "a/Main.c", dir / "a/ok.c", dir / "a/notes.txt",
                                          dir / "a/gone.c"});
    // The hook captures the local `shown` by reference and is held outside the fixture, so it must
    // be removed before the test ends.
    GetAddFileCheckDialog() = nullptr;
    EXPECT_EQ(shown, (std::vector<int>{CAddFileCheck::kE1423, CAddFileCheck::kE1414, kMsgFileNotFound}));
    CPrjEntry* a = ws.FindProjectByPath(Prj("a"));
    EXPECT_TRUE(a->data.HasFile(kKindSource, dir / "a/ok.c", false));
    EXPECT_FALSE(a->data.HasFile(kKindSource, dir / "a/Main.c", false));
    EXPECT_EQ(a->data.GetFileCount(kKindSource, false), 2);
    EXPECT_NE(Slurp(Prj("a")).find("Source2=ok.c"), std::string::npos);
}

} // namespace
} // namespace q3v::ide::app

namespace q3v::ide::app {
namespace {

// A project file without version (written by another tool) is rebuilt through the settings
// wizard form: E1407 first, then the wizard with what was found, then the file as the
// wizard's answers make it (a reviewed golden, the scratch folder as @W@).
TEST_F(ProjectCommandsTest, AVersionLessProjectIsRebuiltThroughTheWizardForm) {
    std::filesystem::create_directories(dir / "old");
    dir.write("old/old.c", "int x;\n");
    dir.write("old/old.prj", "[Option.ccq3v0]\r\nLevel=2\r\n");
    dir.write("o.prw", "[System]\r\nSystem1=Legacy\r\n[Legacy]\r\nProject1=old/old.prj\r\n");
    SettingsWizardRequest seen;
    dialogs.settingsWizard = [&](const SettingsWizardRequest& r) {
        seen = r;
        // Starts from the settings that were found and fills in only the title, series, device and
        // sources. What was read from the old file can thus pass through the wizard into the new
        // one.
        SettingsWizardResult result{kDlgOk, r.settings};
        result.settings.title = "rebuilt";
        result.settings.seriesName = "Q3V0 Series";
        result.settings.device = "Q3V0A12";
        result.settings.sources = {dir / "old/old.c"};
        return result;
    };
    ui::ScriptedPrompts prompts([](const std::string&) {});
    prompts.Expect(2171, ui::kIdOk); // E1407
    ASSERT_TRUE(app.OpenWorkSpace(dir / "o.prw", 0));
    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_EQ(prompts.shown()[0].id, 2171);
    EXPECT_EQ(seen.prjPath, dir / "old/old.prj");
    EXPECT_EQ(seen.group, "Legacy");
    EXPECT_EQ(seen.workspace, &ws);
    ASSERT_NE(ws.FindProjectByPath(dir / "old/old.prj"), nullptr);
    std::string text = Slurp(dir / "old/old.prj");
    // The scratch path changes from run to run, so it is replaced before the comparison. Searching
    // from the start each time still ends, because the replacement does not contain the path.
    for (size_t at; (at = text.find(dir.path())) != std::string::npos;)
        text.replace(at, dir.path().size(), "@W@");
    const std::string golden = std::string(Q3V_APP_TESTDATA) + "/project/rebuilt-old.prj";
    // In this mode the file is rewritten first and then compared with itself, so the test passes
    // whatever the text is. The changed golden has to be read by a person.
    if (std::getenv("Q3V_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
        std::ofstream(golden, std::ios::binary) << text;
    }
    EXPECT_EQ(text, Slurp(golden)) << "Q3V_UPDATE_GOLDEN=1 rewrites " << golden;
}

} // namespace
} // namespace q3v::ide::app

namespace q3v::ide::app {
namespace {

TEST_F(ProjectCommandsTest, RelatedFilesAreCheckedOneByOneAndQ2400NoEndsTheRest) {
    // The 7 in INP_TYPE7 is the type number that the choices below carry. The second field between
    // the bars is the name that Q2400 shows as its first argument.
    Register("Q3V0.ORVEX", "INP_TYPE7", "ﾏｯﾌﾟ･ﾌｧｲﾙ(*.map)|ﾏｯﾌﾟ･ﾌｧｲﾙ|0|0");
    Register("Q3V0.OX", "INP_TYPE7", "ﾏｯﾌﾟ･ﾌｧｲﾙ(*.map)|ﾏｯﾌﾟ･ﾌｧｲﾙ|0|0");
    // The table is replaced before the workspace is opened. It keeps the usual entries of q_cc and
    // adds lines for codes 14 and 15, the two that are counted at the end.
    dir.write("lib/q_cc.tbl", std::string(kOwn[1].table) + "result 14 0\nresult 15 0\n");
    ASSERT_TRUE(OpenW());
    std::filesystem::create_directories(dir / "with blank");
    const std::string first = dir.write("with blank/first.map", "");
    const std::string second = dir.write("a/second.map", "");
    const std::string third = dir.write("a/third.map", "");
    const std::string blank = dir.write("a/bad name.map", "");
    // With 305 characters this is refused for its length alone; no such file has to exist.
    const std::string tooLong = "/" + std::string(300, 'x') + ".map";
    std::vector<std::vector<RelatedFileChoice>> runs = {
        // A blank in the folder only is fine; in the name E1027, too long E1006; the next
        // file is still taken.
        {{tooLong, -1, 0, 7}, {blank, -1, 0, 7}, {first, -1, 0, 7}},
        // The type is set: Q2400 Yes replaces the file; No ends the rest.
        {{second, -1, 0, 7}, {third, -1, 0, 7}, {first, -1, 0, 7}},
    };
    size_t run = 0;
    dialogs.addRelated = [&](const AddRelatedRequest& r) {
        EXPECT_EQ(r.seriesKey, "Q3V0.OX");
        EXPECT_EQ(r.title, "app");
        return AddRelatedResult{kDlgOk, false, runs[run]};
    };
    {
        ui::ScriptedPrompts prompts;
        // The script follows the order of the first run: the long path, then the name with a
        // blank. Both are skipped one at a time, and the third file is still added.
        prompts.Expect(kMsgNameTooLong, ui::kIdOk).Expect(msg::kE1027, ui::kIdOk);
        Run(33093);
        EXPECT_TRUE(prompts.done());
        EXPECT_EQ(prompts.shown().at(1).args, std::vector<std::string>{blank});
    }
    CPrjEntry* a = ws.FindProjectByPath(Prj("a"));
    ASSERT_EQ(a->data.GetRelatedFileCount(), 1);
    EXPECT_EQ(a->data.GetRelatedFile(0)->path, first);
    run = 1;
    TakeLog("q_cc");
    {
        ui::ScriptedPrompts prompts;
        // In the second run Yes lets `second` replace `first`. No at `third` ends the run, so
        // although `first` follows in the list, a third prompt is not expected.
        prompts.Expect(kMsgRelatedFileSetQ2400, ui::kIdYes).Expect(kMsgRelatedFileSetQ2400, ui::kIdNo);
        Run(33093);
        EXPECT_TRUE(prompts.done());
        EXPECT_EQ(prompts.shown().at(0).args, (std::vector<std::string>{"ﾏｯﾌﾟ･ﾌｧｲﾙ", first, second}));
    }
    ASSERT_EQ(a->data.GetRelatedFileCount(), 1) << "third refused, first never asked again";
    EXPECT_EQ(a->data.GetRelatedFile(0)->path, second);
    // The replaced file went without telling the plug-ins again: one add, no remove.
    const std::string log = TakeLog("q_cc");
    EXPECT_EQ(Count(log, "\n14 "), 1) << log;
    EXPECT_EQ(Count(log, "\n15 "), 0) << log;
}

TEST_F(ProjectCommandsTest, OwnOptionsAreClearedWhateverToolTheyBelongTo) {
    dir.write("a/m.c", "");
    dir.write("a/plain.c", "");
    // The added list line names m.c only. That is what makes the three commands available for it
    // and leaves them disabled for plain.c.
    dir.write("lib/q_cc.tbl", std::string(kOwn[1].table) + "result 8 0\nresult 17 0\nlist 11 " + dir / "a/m.c" + "\n");
    ASSERT_TRUE(OpenW());
    ws.AddSourceFileEntries(Prj("a"), {dir / "a/m.c", dir / "a/plain.c"});
    tree.Rebuild();
    SelectPath(dir / "a/plain.c");
    for (unsigned id : {33041u, 33042u, 33099u})
        EXPECT_FALSE(Enabled(id)) << id << ": no own options";
    SelectPath(dir / "a/m.c");
    for (unsigned id : {33041u, 33042u, 33099u})
        EXPECT_TRUE(Enabled(id)) << id;
    TakeLog("q_cc");
    Run(33099);
    const std::string log = TakeLog("q_cc");
    // A single command makes one call with code 17 and one with code 8, and only then is the
    // file's mark in the tree removed.
    EXPECT_EQ(Count(log, "\n17 "), 1) << log;
    EXPECT_EQ(Count(log, "\n8 "), 1) << log;
    EXPECT_EQ(host.log, std::vector<std::string>{"mark none"});
}

} // namespace
} // namespace q3v::ide::app

namespace q3v::ide::app {
namespace {

TEST_F(ProjectCommandsTest, TheWizardCommandsFollowTheirUpdateRules) {
    struct Case {
        const char* state;
        bool open, building, locked;
        bool newWorkspace, addNewProject, prjWndAddNewProject;
    };
    const Case cases[] = {
        {"no workspace", false, false, false, true, false, true},
        {"a workspace", true, false, false, true, true, true},
        {"a build", true, true, false, false, false, false},
        {"the tool lock", true, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Opens or closes only when the state differs from what the row needs. An open on an open
        // workspace or a close on a closed one would be a different action.
        if (c.open != ws.IsWorkSpaceOpen()) {
            ASSERT_TRUE(c.open ? OpenW() : app.CloseWorkSpace(0, true));
        }
        host.building = c.building;
        host.locked = c.locked;
        EXPECT_EQ(Enabled(kIdNewWorkSpace), c.newWorkspace);
        EXPECT_EQ(Enabled(kIdAddNewProject), c.addNewProject);
        EXPECT_EQ(Enabled(kIdPrjWndAddNewProject), c.prjWndAddNewProject);
    }
}

// Nothing is created on disk, so the answer depends on the names alone. A name is accepted if,
// once its ".." parts are resolved, it lies directly in the project folder and has the extension
// .mak in either case: "sub/../other.mak" becomes n/other.mak, but "sub/n.mak" is refused. An
// empty result means there is nothing to delete.
TEST_F(ProjectCommandsTest, OnlyTheProjectsOwnMakefileCountsAsItsOldOne) {
    const std::string prj = dir / "n/n.prj";
    struct Case {
        const char* makefile;
        std::string want;
    } cases[] = {
        {"n.mak", dir / "n/n.mak"},
        {"N.MAK", dir / "n/N.MAK"},
        {"sub/../other.mak", dir / "n/other.mak"},
        {"", ""},
        {"../victim.mak", ""},
        {"sub/n.mak", ""},
        {"n.prj", ""},
        {"n.makefile", ""},
        {".mak", ""},
        {"/etc/passwd", ""},
        {"../../../../../../../../tmp/x.mak", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OwnOldMakefile(prj, c.makefile), c.want) << c.makefile;
    EXPECT_EQ(OwnOldMakefile(prj, (dir / "n/abs.mak")), dir / "n/abs.mak")
        << "an absolute name inside";
    // Without a project path there is no folder to measure against, so even a plain name is
    // refused.
    EXPECT_EQ(OwnOldMakefile("", "n.mak"), "");
}

struct NewWorkspaceCommandTest : ProjectCommandsTest {
    std::vector<NewWorkspaceRequest> seen;
    // Whether the workspace was open when the wizard started, and its current project.
    bool openAtStart = false;
    std::string currentAtStart;

    // The wizard stand-in: Finish makes what the real wizard makes (a workspace with its
    // first project, or a project in the open workspace), with `makefile` as the new
    // project's makefile name; Cancel makes nothing.
    void Wizard(int code, const std::string& makefile = {}) {
        // The hook runs long after this function has returned, so the code and the name are
        // captured by value. Its records of the open state and the current project are taken
        // before anything is created, so they show what the command did ahead of the wizard.
        dialogs.newWorkspace = [this, code, makefile](const NewWorkspaceRequest& r) {
            seen.push_back(r);
            openAtStart = ws.IsWorkSpaceOpen();
            currentAtStart = ws.GetCurPrjFilePath();
            NewWorkspaceResult out;
            out.code = code;
            if (code != kDlgWizardFinish) return out;
            std::filesystem::create_directories(dir / "n");
            const std::string prj = dir / "n/n.prj";
            // Mode 1 passes a workspace path and so creates a new workspace with its first
            // project. Mode 2 passes an empty path, and the project joins the workspace that is
            // open. Without a chosen group the name "N" is used.
            EXPECT_TRUE(ws.CreateProject(r.mode == 1 ? dir / "n.prw" : "", dir / "n/",
                                         r.groupName.empty() ? "N" : r.groupName, prj, "new",
                                         "Q3V0.OX", "Q3V0A12"));
            if (!makefile.empty()) {
                // This works on the current project, so it has to come after CreateProject has
                // made the new one current.
                EXPECT_TRUE(ws.SetCurPrjMakeFileName(makefile));
            }
            out.projectFolder = dir / "n";
            out.projectFileName = "n.prj";
            return out;
        };
    }
};

TEST_F(NewWorkspaceCommandTest, ACancelledWizardReopensTheWorkspaceItClosed) {
    ASSERT_TRUE(OpenW());
    // Hidden is not the default of the host, so finding it hidden afterwards shows that the
    // earlier state was restored and not merely set to visible.
    host.barVisible = false;
    Wizard(kDlgCancel);
    Run(kIdNewWorkSpace);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].mode, 1);
    EXPECT_FALSE(openAtStart) << "the open workspace is closed before the wizard runs";
    EXPECT_EQ(ws.GetWorkSpaceFilePath(), dir / "w.prw");
    EXPECT_FALSE(host.barVisible) << "the plug-in bar as before";
    EXPECT_TRUE(std::find(host.log.begin(), host.log.end(), "bar hidden") != host.log.end());

    // With no workspace before, a cancel leaves none and touches no bar.
    ASSERT_TRUE(app.CloseWorkSpace(0, true));
    host.log.clear();
    Run(kIdNewWorkSpace);
    EXPECT_FALSE(ws.IsWorkSpaceOpen());
    EXPECT_EQ(host.log, std::vector<std::string>{});
}

TEST_F(NewWorkspaceCommandTest, FinishDeletesOnlyTheProjectsOwnOldMakefile) {
    struct Case {
        const char* what;
        std::string makefile; // the new project's makefile name
        std::string file;     // the file there before
        bool deleted;
    } cases[] = {
        {"the project's own makefile", "", "n/n.mak", true},
        {"another name in the project folder", "old.mak", "n/old.mak", true},
        {"a damaged value outside the folder", "../victim.mak", "victim.mak", false},
        {"a damaged value naming no makefile", dir / "n/keep.txt", "n/keep.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (ws.IsWorkSpaceOpen()) {
            ASSERT_TRUE(app.CloseWorkSpace(0, true));
        }
        // Each round needs a clean folder and no n.prw. The workspace is closed first, so that no
        // open project has its files removed underneath it.
        std::filesystem::remove_all(dir / "n");
        std::filesystem::remove(dir / "n.prw");
        std::filesystem::create_directories(dir / "n");
        // The old file must exist before the command runs, since its fate is what the row checks.
        dir.write(c.file, "old");
        host.log.clear();
        Wizard(kDlgWizardFinish, c.makefile);
        Run(kIdNewWorkSpace);
        EXPECT_EQ(std::filesystem::exists(dir / c.file), !c.deleted);
        EXPECT_EQ(ws.GetWorkSpaceFilePath(), dir / "n.prw");
        EXPECT_EQ(host.workspaces[0], dir / "n.prw") << "the new workspace goes into the history";
        // Holds in every row, whether or not a file was deleted, so the next build will write a
        // makefile for the new project.
        EXPECT_TRUE(ws.IsMakefileOutOfDate());
        EXPECT_EQ(ws.GetFileDisplayOrder(), 0);
        EXPECT_EQ(host.log.back(), "opened");
        EXPECT_NE(SelectPath(dir / "n/n.prj"), nullptr) << "the tree shows the new workspace";
    }
    // A read-only own makefile stays.
    ASSERT_TRUE(app.CloseWorkSpace(0, true));
    std::filesystem::remove_all(dir / "n");
    std::filesystem::remove(dir / "n.prw");
    std::filesystem::create_directories(dir / "n");
    const std::string mak = dir.write("n/n.mak", "old");
    ::chmod(mak.c_str(), 0444);
    Wizard(kDlgWizardFinish);
    Run(kIdNewWorkSpace);
    ::chmod(mak.c_str(), 0644);
    // On Unix, a file's write permission does not decide whether it can be deleted; that depends
    // on the folder. The file therefore stays only if the command looks at the permission itself.
    // Permission checks do not hold root back, so the result is checked for ordinary users only.
    if (::geteuid() != 0) {
        EXPECT_TRUE(std::filesystem::exists(mak));
    }
}

TEST_F(NewWorkspaceCommandTest, WhileTheUserProgramRunsOrWithoutAFrameTheWizardStaysClosed) {
    ASSERT_TRUE(OpenW());
    Wizard(kDlgWizardFinish);
    ui::ScriptedPrompts prompts;
    host.userProgram = true;
    for (unsigned id : {kIdNewWorkSpace, kIdAddNewProject}) {
        prompts.Expect(kMsgUserProgramRunningE1505, ui::kIdOk);
        Run(id);
    }
    EXPECT_TRUE(prompts.done());
    host.userProgram = false;
    // Without a main frame the commands give up without a message, unlike with a running user
    // program. The wizard would have recorded a request in `seen` if it had been reached.
    host.mainFrame = false;
    Run(kIdNewWorkSpace);
    Run(kIdAddNewProject);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(ws.GetWorkSpaceFilePath(), dir / "w.prw");
}

TEST_F(NewWorkspaceCommandTest, ANewProjectJoinsTheTreeAndBecomesCurrent) {
    ASSERT_TRUE(OpenW());
    // An entry of another project is in the list from the start, so the count below has to look at
    // the project path and not at the length of the list.
    ws.BatchBuild().push_back({Prj("a"), "Debug", 1});
    const std::string before = ws.GetCurPrjFilePath();
    ASSERT_FALSE(before.empty());
    // From the group popup: the selected group node's text is preselected.
    Select([](PRJTREENODE* n) { return n->kind == kNodeGroup && n->text.rfind("G2", 0) == 0; });
    Wizard(kDlgWizardFinish);
    Run(kIdPrjWndAddNewProject);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].mode, 2);
    EXPECT_EQ(seen[0].groupName, "G2");
    EXPECT_TRUE(openAtStart);
    EXPECT_EQ(currentAtStart, before);
    const std::string prj = dir / "n/n.prj";
    EXPECT_EQ(ws.GetCurPrjFilePath(), prj);
    EXPECT_NE(SelectPath(prj), nullptr) << "its node is in the tree";
    EXPECT_TRUE(std::find(host.log.begin(), host.log.end(), "project lists") != host.log.end());
    // Each comparison adds 1 for an entry of the new project and 0 for any other. The new project
    // is current by now, so the total must equal its number of build modes.
    int modes = 0;
    for (const BatchBuildEntry& b : ws.BatchBuild())
        modes += b.project == prj;
    EXPECT_EQ(modes, ws.GetCurPrjBuildModeCount()) << "its build modes join the batch-build list";
    EXPECT_TRUE(host.barVisible);
}

TEST_F(NewWorkspaceCommandTest, ACancelledNewProjectLeavesTheCurrentProjectAsItWas) {
    ASSERT_TRUE(OpenW());
    const std::string before = ws.GetCurPrjFilePath();
    const int tools = ws.GetCurPrjToolCount();
    // With no plug-ins loaded at the start, the equal count after the cancel would prove nothing.
    ASSERT_GT(tools, 0);
    host.barVisible = false;
    // A cancel must not keep the workspace in the state prepared for the wizard: the current
    // project, its plug-ins and the hidden bar are each checked against the values taken before.
    Wizard(kDlgCancel);
    Run(kIdAddNewProject);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].groupName, "") << "the Project menu preselects no group";
    EXPECT_EQ(ws.GetCurPrjFilePath(), before);
    EXPECT_EQ(ws.GetCurPrjToolCount(), tools) << "its plug-ins are loaded again";
    EXPECT_FALSE(host.barVisible);
    EXPECT_TRUE(std::find(host.log.begin(), host.log.end(), "bar hidden") != host.log.end());
}

} // namespace
} // namespace q3v::ide::app
