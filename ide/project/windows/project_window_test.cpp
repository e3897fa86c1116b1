// The project window offscreen on real workspaces in a scratch folder: the Files page's
// tree control against the model after each workspace change, what the page does with
// marks, keys, double-clicks, tooltips and context menus, the Memo page, the frame's
// placement and the drops.
#include "ide/project/prj_tree_list.h"
#include "ide/util/messages.h"
#include "ide/project/messages.h"
#include "ide/project/testing/recording_host.h"
#include "ide/project/windows/project_window.h"
#include "ide/project/windows/project_window_host.h"
#include "ide/project/windows/res/project_window_res.h"
#include "ide/project/workspace.h"
#include "ui/core/ini_text.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/command.h"
#include "ui/core/dispatcher.h"
#include "ui/core/menu_model.h"
#include "ui/core/prompt.h"
#include "ui/core/shell.h"
#include "ui/qt/mdi_frame.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace q3v::ide {
namespace {

using ui::TreeItem;

// First row of the table text that Plugin writes beside the copied plugin.
// OwnOptionMarksFollowTheBuildMode appends a "list 11 <path>" row to it, so the trailing newline
// has to stay.
constexpr const char* kCc = "desc 1 0 1 0 520 c\n";

// What the window asked of the environment.
struct RecordingWindowHost : ProjectWindowHost {
    // One text per recorded call, in call order. Tests compare the whole vector, so changing the
    // wording of an entry or recording a further method breaks expectations elsewhere.
    std::vector<std::string> calls;
    // Stands for the stored placement in both directions: a value set before Open is what the
    // frame reads, and after a close it holds what the frame wrote.
    std::string prjPos;
    // Answers to Building, UserProgramRunning and FixWindowOn. Tests switch them in the middle of
    // a run to show that the window asks again each time.
    bool building = false, running = false, fixed = false;
    std::vector<std::unique_ptr<ui::MenuModel>> menus;
    std::vector<std::string> dumps;

    void OpenFileAtLine(const std::string& path, int line) override {
        calls.push_back("open " + path + ":" + std::to_string(line));
    }
    void FileNew() override { calls.push_back("new"); }
    // Reports success without opening anything, so a test with invented file names still gets one
    // entry per file.
    bool OpenFile(const std::string& path) override {
        calls.push_back("editor " + path);
        return true;
    }
    void CloseUnusedUntitled() override { calls.push_back("close untitled"); }
    void RemoveSourceFiles() override { calls.push_back("remove sources"); }
    bool Building() override { return building; }
    bool UserProgramRunning() override { return running; }
    // Records the ids instead of showing the menu, which would wait for a user. Items 5,
    // separator, 7 come out as "menu 5|-|7|".
    void TrackPopup(const ui::Menu& menu, const QPoint&) override {
        std::string out;
        for (const ui::MenuItem& m : menu.items()) out += m.kind == ui::MenuItem::Kind::separator ? "-|" : std::to_string(m.id) + "|";
        calls.push_back("menu " + out);
    }
    // Keeps the number of files only; the paths are not part of what a test can check here.
    void DropOnMainWindow(const std::vector<std::string>& files) override {
        calls.push_back("main window drop " + std::to_string(files.size()));
    }
    bool FixWindowOn() override { return fixed; }
    std::string ReadPrjPos() override { return prjPos; }
    void WritePrjPos(const std::string& value) override { prjPos = value; }
    bool ExternalEditorOn() override { return false; }
    void OpenInExternalEditor() override { calls.push_back("external editor"); }
    void ShowOutputWindow() override { calls.push_back("output window"); }
    bool ToolLinkLocked() override { return false; }
    // Activation, closing and rescans are left out of calls, so that tests can compare calls
    // exactly without listing this traffic.
    void ProjectWindowActivated(bool) override {}
    void ProjectWindowGone(const int[4]) override {}
    void RescanChangedSources() override {}
    // False with both colours left untouched.
    bool TreeColors(unsigned&, unsigned&) override { return false; }
};

// Sets up a scratch workspace, its tree and the project window around fakes. The member order
// matters: ws takes host, tree takes ws, and window takes tree, ws and windowHost, so each is
// built after what it refers to and destroyed before it.
struct WindowTest : ::testing::Test {
    // A tooltip shortens a long path: the files lie in a scratch folder of a short path.
    platform::testing::ShortDir dir;
    testing::RecordingHost host;
    CWorkSpace ws{host};
    CPrjTreeList tree{ws};
    RecordingWindowHost windowHost;
    // Queued work runs only when a test calls RunPending, so any step that posts something needs
    // that call before its result can be checked.
    ui::ManualDispatcher dispatcher;
    // A prompt nobody announced with Expect is reported through ADD_FAILURE, so every test also
    // checks that no unexpected question appears.
    ui::ScriptedPrompts prompts{[](const std::string& f) { ADD_FAILURE() << f; }};
    ui::MdiFrameWnd frame;
    CProjectWindow window{tree, ws, windowHost};
    // Serves as the key prefix of the registry entries and as the series name given to
    // CreateProject; the two have to agree for the device to be found.
    std::string series = "Q3V0.OX";

    void SetUp() override {
        // The tree was built from ws, so the link back can only be set once both exist.
        ws.SetProjectTree(&tree);
        host.programDir = dir / "bin";
        // The entries form a chain: the series' Dev value names the key DevS, whose Dir gives the
        // folder and whose D1 gives the file d1.dvf. That file is created empty below.
        host.registry[series + "\\Name"] = "Q3V0";
        host.registry[series + "\\Dev"] = "DevS";
        host.registry["DevS\\Dir"] = dir / "dev";
        host.registry["DevS\\D1"] = "d1.dvf";
        std::filesystem::create_directories(dir / "dev");
        std::filesystem::create_directories(dir / "lib");
        dir.write("dev/d1.dvf", "");
        // A fixed size gives the child windows a known area; the default placement is calculated
        // from it.
        frame.resize(900, 700);
        frame.show();
        // The drop steps are shared by the whole process, so steps set by an earlier test have to
        // go before this one starts.
        GetProjectDropSteps() = {};
    }
    void TearDown() override {
        // DropTest's steps capture the fixture's this pointer and must not outlive it.
        GetProjectDropSteps() = {};
        window.Close();
        // Runs what is still queued after the close, while the members that work may refer to are
        // still alive.
        dispatcher.RunPending();
    }
    // Call this once per name in a test and before the projects are made: copy_file throws when
    // the target exists, and a second call replaces Tool1 instead of adding another tool.
    void Plugin(const std::string& name, const std::string& table) {
        std::filesystem::copy_file(FAKEPLUGIN_PATH, dir / ("lib/" + name + ".so"));
        dir.write("lib/" + name + ".tbl", table);
        host.registry[series + "\\Tool1"] = name;
    }
    std::string P(const std::string& rel) { return dir / rel; }
    // Makes folder/folder.prj: AddProject("q", "H", "Q") gives q/q.prj with title Q in group H.
    // The first call also creates w.prw; later calls pass an empty workspace path because one is
    // open by then.
    CPrjEntry& AddProject(const std::string& folder, const std::string& group, const std::string& title) {
        std::filesystem::create_directories(dir / folder);
        EXPECT_TRUE(ws.CreateProject(ws.IsWorkSpaceOpen() ? "" : P("w.prw"), P(folder + "/"), group,
                                     P(folder + "/" + folder + ".prj"), title, series, "D1"));
        return *ws.FindProjectByPath(P(folder + "/" + folder + ".prj"));
    }
    // Adds a function record that points at the file name held by the project and does not copy
    // it. The source therefore has to be registered first, and the record is usable only as long
    // as that name exists. A failed ASSERT leaves this helper, not the test.
    void Fn(CPrjEntry& e, const std::string& path, const std::string& name, int line) {
        const std::string* src = e.data.FindFileName(path, kKindSource, true);
        ASSERT_NE(src, nullptr) << path;
        ws.FunctionInfo().Functions().push_back(KeywordRecord{name, "", "", src, line, {}});
    }
    // Records that referrer includes include; both must already be registered. The referrer is
    // looked up as a source first and then as an include, so a header including another header
    // works too.
    void Refer(CPrjEntry& e, const std::string& include, const std::string& referrer) {
        const std::string* inc = e.data.FindFileName(include, kKindInclude, true);
        const std::string* ref = e.data.FindFileName(referrer, kKindSource, true);
        if (!ref) ref = e.data.FindFileName(referrer, kKindInclude, true);
        ASSERT_TRUE(inc && ref);
        e.data.AddReferrerTo(inc, ref, kKindInclude);
    }
    // Group G with project P (sources, OS files, includes with includers, related and
    // other files, functions) and group H with project Q.
    CPrjEntry& Fixture() {
        CPrjEntry& e = AddProject("p", "G", "P");
        CPrjData& d = e.data;
        // The order of these calls is the registration order, which is the order
        // TheFilledPageShowsTheWorkspace expects on the page.
        d.AddFile(P("p/main.c"), kKindSource);
        d.AddFile(P("p/util.c"), kKindSource);
        d.AddFile(P("p/os/tk.c"), kKindOsSource);
        d.AddFile(P("p/main.h"), kKindInclude);
        d.AddFile(P("p/tk.h"), kKindOsInclude);
        Refer(e, P("p/main.h"), P("p/main.c"));
        Refer(e, P("p/main.h"), P("p/util.c"));
        // The two related files differ on purpose: the page shows p.hex with image 4 and p.map
        // with image 7, and opening p.map is refused with a message.
        d.AddRelatedFile({P("p/p.hex"), 0, 1, 2});
        d.AddRelatedFile({P("p/p.map"), 0, 0, 3});
        d.AddOtherFile(P("p/notes.txt"));
        Fn(e, P("p/main.c"), "main", 10);
        Fn(e, P("p/util.c"), "helper", 5);
        // Added after util.c's function, so main.c's two functions are not neighbours in the list.
        // The page still has to gather both under main.c.
        Fn(e, P("p/main.c"), "late", 90);
        CPrjEntry& q = AddProject("q", "H", "Q");
        q.data.AddFile(P("q/q.c"), kKindSource);
        // Makes P the active project whatever the creation of Q did; the page selects, expands and
        // bolds the active one.
        ws.SetActiveProjectByPath(P("p/p.prj"), kSwitchUser);
        return e;
    }
    // Rebuilds the model from the workspace before the window opens, then refreshes the page.
    // Callers may use Files, Ctrl and Item only after this, since those go through the open
    // window's view.
    CProjectView& Open() {
        tree.Rebuild();
        CProjectView* view = window.Open(frame);
        EXPECT_NE(view, nullptr);
        window.Refresh();
        return *view;
    }
    // Fetched from the window at each use, because closing and opening again gives another view.
    CPrjWndFile& Files() { return window.View()->FilesPage(); }
    CPrjWndTreeCtrl& Ctrl() { return *Files().Tree(); }
    // Finds an item by its path of node texts, one per level, and returns null when a level has no
    // match. The texts are the model's, not the displayed ones: {"G"} finds the item shown as "G :
    // 1 ﾌﾟﾛｼﾞｪｸﾄ".
    TreeItem Item(std::initializer_list<std::string_view> texts) {
        PRJTREENODE* n = tree.Root();
        PRJTREENODE* found = nullptr;
        for (std::string_view t : texts) {
            while (n && n->text != t) n = n->next;
            if (!n) return nullptr;
            found = n;
            // Goes down one level; the next text is searched among this node's children.
            n = n->child;
        }
        return Files().ItemOf(found);
    }

    // The control's items against the model, node for node: data, text, image, bold and
    // order; "" when they agree.
    std::string Difference() {
        std::string out;
        CPrjWndFileModel& model = Files().Model();
        // Walks the model's siblings and the control's items side by side by position, so a wrong
        // order shows up as items of other nodes. A null parent stands for the top level.
        std::function<void(PRJTREENODE*, TreeItem, int)> walk = [&](PRJTREENODE* first, TreeItem parent, int depth) {
            const int count = parent ? parent->childCount() : Ctrl().topLevelItemCount();
            int i = 0;
            for (PRJTREENODE* n = first; n; n = n->next, ++i) {
                TreeItem item = i < count ? (parent ? parent->child(i) : Ctrl().topLevelItem(i)) : nullptr;
                const std::string where = std::string(depth * 2, ' ') + n->text;
                if (!item) {
                    out += where + ": no item\n";
                    // The children of a missing item are skipped, while i still advances so that
                    // the count below remains right.
                    continue;
                }
                if (CPrjWndFile::NodeOf(item) != n) out += where + ": item of another node\n";
                // Compared with the model's display text, which for a group carries the project
                // count, and not with n->text.
                if (item->text(0).toStdString() != model.ItemText(n))
                    out += where + ": text " + item->text(0).toStdString() + "\n";
                if (CPrjWndFile::ImageOf(item) != n->image)
                    out += where + ": image " + std::to_string(CPrjWndFile::ImageOf(item)) + "\n";
                // Boldness is compared on project nodes only. A group's bold font is covered by
                // Outline and by the direct checks in TheFilledPageShowsTheWorkspace.
                const bool bold = n->kind == kNodeProject && n->image == kImageCurrentProject;
                if (n->kind == kNodeProject && item->font(0).bold() != bold) out += where + ": bold\n";
                walk(n->child, item, depth + 1);
            }
            // Three items for two nodes give "extra items 1"; one item for two nodes gives "extra
            // items -1" in addition to the "no item" line.
            if (i != count) out += std::string(depth * 2, ' ') + "extra items " + std::to_string(count - i) + "\n";
        };
        walk(tree.Root(), nullptr, 0);
        return out;
    }
    // Prints what the control holds without looking at the model: two spaces per level, the text,
    // the image index in brackets, and "bold" where it applies.
    std::string Outline() {
        std::string out;
        std::function<void(TreeItem, int)> walk = [&](TreeItem item, int depth) {
            out += std::string(depth * 2, ' ') + item->text(0).toStdString() + " [" +
                   std::to_string(CPrjWndFile::ImageOf(item)) + "]" + (item->font(0).bold() ? " bold" : "") + "\n";
            for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
        };
        for (int i = 0; i < Ctrl().topLevelItemCount(); ++i) walk(Ctrl().topLevelItem(i), 0);
        return out;
    }
    // Sends the key to the control and then runs the dispatcher, so that an action the key handler
    // queued has happened on return.
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(&Ctrl(), static_cast<Qt::Key>(key), mods);
        dispatcher.RunPending();
    }
    // A null item fails the test, but the ASSERT leaves only this helper; the calling test goes on
    // with the old selection.
    void Select(TreeItem item) {
        ASSERT_NE(item, nullptr);
        Ctrl().SelectItem(item);
    }
};

// Each case starts from a fresh fixture with the window open, applies one change, and then expects
// the control to match the model node for node. Both sides are compared with each other only, so a
// change that makes the model itself wrong is not noticed here.
TEST_F(WindowTest, TheControlMirrorsTheModelAfterEveryWorkspaceChange) {
    struct Case {
        const char* name;
        std::function<void(WindowTest&)> change;
    };
    const std::vector<Case> cases = {
        {"sources added with their functions",
         [](WindowTest& t) {
             CPrjEntry& e = *t.ws.FindProjectByPath(t.P("p/p.prj"));
             e.data.AddFile(t.P("p/new.c"), kKindSource);
             t.Fn(e, t.P("p/new.c"), "fresh", 3);
             t.Fn(e, t.P("p/main.c"), "again", 40);
             // The model is told about each file separately, after the functions of both are in
             // the list; main.c already has a node and new.c does not.
             t.tree.UpdateFileNodes(t.P("p/new.c"));
             t.tree.UpdateFileNodes(t.P("p/main.c"));
         }},
        {"includes scanned again: a new one with its includers",
         [](WindowTest& t) {
             CPrjEntry& e = *t.ws.FindProjectByPath(t.P("p/p.prj"));
             e.data.AddFile(t.P("p/new.h"), kKindInclude);
             t.Refer(e, t.P("p/new.h"), t.P("p/main.c"));
             // A header as includer: Refer finds main.h on its second lookup, among the includes.
             t.Refer(e, t.P("p/new.h"), t.P("p/main.h"));
             // The includes are queued first and taken over together by UpdateCurProjectIncludes.
             // main.h is queued although it already has a node.
             t.ws.AddPendingIncludeNode(t.P("p/new.h"));
             t.ws.AddPendingIncludeNode(t.P("p/main.h"));
             t.tree.UpdateCurProjectIncludes();
         }},
        {"an OS type set: OS source and include shown",
         [](WindowTest& t) {
             // The flag tells source (true) from include (false). main.h is already shown as an
             // ordinary include, so this covers a file that has a node as well as two new ones.
             t.tree.AddOsFileNodeIn(t.P("p/p.prj"), t.P("p/os/cfg.c"), true);
             t.tree.AddOsFileNodeIn(t.P("p/p.prj"), t.P("p/main.h"), false);
             t.tree.AddOsFileNodeIn(t.P("p/p.prj"), t.P("p/os/cfg.h"), false);
         }},
        {"an include removed", [](WindowTest& t) { t.tree.RemoveIncludeNode(t.P("p/p.prj"), t.P("p/main.h")); }},
        {"every include removed", [](WindowTest& t) { t.tree.RemoveIncludeNode(t.P("p/p.prj"), {}); }},
        {"a project and its group removed",
         [](WindowTest& t) { ASSERT_TRUE(t.ws.RemoveProject(t.ws.FindProjectIndex(t.P("q/q.prj")), false)); }},
        {"a group and a title renamed",
         [](WindowTest& t) {
             // The rename command renames the group in the workspace, then its node.
             t.ws.RenameSystem("H", "Renamed");
             t.tree.RenameSystemNode("H", "Renamed");
             t.ws.SetProjectTitle(t.P("p/p.prj"), "New title");
         }},
        {"related files refreshed",
         [](WindowTest& t) {
             // Registering the file changes the project data only; the refresh below brings the
             // node.
             t.ws.FindProjectByPath(t.P("p/p.prj"))->data.AddRelatedFile({t.P("p/p.lst"), 0, 1, 4});
             t.tree.RefreshRelatedNodes(t.P("p/p.prj"));
         }},
        {"a source removed with its functions",
         [](WindowTest& t) { t.tree.RemoveSourceNode(t.P("p/p.prj"), t.P("p/main.c"), false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window goes first, and its queued work is run, because it shows nodes and reads data
        // that the next lines throw away.
        window.Close();
        dispatcher.RunPending();
        ws.Close();
        ws.Reset();
        // The function records point at file names owned by the old projects and must not be
        // carried over to the new ones.
        ws.FunctionInfo().Clear();
        // Fixture creates the same folders and w.prw again, so the files of the previous case are
        // removed to give each case the same start.
        std::filesystem::remove_all(dir / "p");
        std::filesystem::remove_all(dir / "q");
        std::filesystem::remove(dir / "w.prw");
        Fixture();
        Open();
        // Ends the test if the untouched fixture already differs; otherwise the change would be
        // blamed for it.
        ASSERT_EQ(Difference(), "");
        // The selection sits on a node the change frees, where one does.
        Select(Item({"G", "P", "ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ", "main.h"}));
        c.change(*this);
        EXPECT_EQ(Difference(), "");
        // When the selected node was freed, the control must have moved to the item of the node
        // the model now calls selected, without keeping the old pointer.
        EXPECT_EQ(CPrjWndFile::NodeOf(Ctrl().GetSelectedItem()), tree.SelectedNode());
    }
}

TEST_F(WindowTest, TheFilledPageShowsTheWorkspace) {
    Fixture();
    Open();
    // The numbers in brackets are image indices. Functions are listed under their file and
    // includers under their header, and G is bold because it holds the active project.
    EXPECT_EQ(Outline(),
              "G : 1 ﾌﾟﾛｼﾞｪｸﾄ [0] bold\n"
              "  P [11] bold\n"
              "    ｿｰｽ･ﾌｧｲﾙ [3]\n"
              "      main.c [4]\n"
              "        main [6]\n"
              "        late [6]\n"
              "      util.c [4]\n"
              "        helper [6]\n"
              "      tk.c [9]\n"
              "    ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ [3]\n"
              "      main.h [4]\n"
              "        main.c [8]\n"
              "        util.c [8]\n"
              "      tk.h [9]\n"
              "    ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙ [3]\n"
              "      p.hex [4]\n"
              "      p.map [7]\n"
              "    その他のﾌｧｲﾙ [3]\n"
              "      notes.txt [4]\n"
              "H : 1 ﾌﾟﾛｼﾞｪｸﾄ [0]\n"
              "  Q [1]\n"
              "    ｿｰｽ･ﾌｧｲﾙ [3]\n"
              "      q.c [4]\n"
              "    ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ [3]\n"
              "    ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙ [3]\n"
              "    その他のﾌｧｲﾙ [3]\n");
    // The active project is selected and expanded; a category shows the open folder while
    // expanded and the closed one again when collapsed.
    EXPECT_EQ(Ctrl().GetSelectedItem(), Item({"G", "P"}));
    EXPECT_TRUE(Item({"G", "P"})->isExpanded());
    TreeItem sources = Item({"G", "P", "ｿｰｽ･ﾌｧｲﾙ"});
    // Expanding and collapsing change the image of the same item, so the pointer fetched above
    // remains usable.
    sources->setExpanded(true);
    EXPECT_EQ(CPrjWndFile::ImageOf(sources), kImageOpenFolder);
    sources->setExpanded(false);
    EXPECT_EQ(CPrjWndFile::ImageOf(sources), kImageClosedFolder);
    // Switching the current project's mark off and on again.
    window.View()->MarkCurProjectItem(false);
    // Taking the mark off has to undo three things: the project's image, its bold font and the
    // bold font of its group.
    EXPECT_EQ(CPrjWndFile::ImageOf(Item({"G", "P"})), kImageProject);
    EXPECT_FALSE(Item({"G", "P"})->font(0).bold());
    EXPECT_FALSE(Item({"G"})->font(0).bold());
    window.View()->MarkCurProjectItem(true);
    EXPECT_EQ(Difference(), "");
    // The image list: twelve cells of 16 x 16.
    EXPECT_EQ(Files().Images().count(), prjwnd::kTreeImageCount);
    // Index 11 is the last of the twelve and the one the active project shows in the outline
    // above.
    EXPECT_EQ(Files().Images().Image(11).size(), QSize(16, 16));
}

TEST_F(WindowTest, OwnOptionMarksFollowTheBuildMode) {
    // The plugin must be in place before Fixture creates the project. This table lists util.c, so
    // util.c starts out with the own-options image.
    Plugin("cc", std::string(kCc) + "list 11 " + P("p/util.c") + "\n");
    Fixture();
    Open();
    EXPECT_EQ(CPrjWndFile::ImageOf(Item({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "util.c"})), kImageFileOwnOptions);
    EXPECT_EQ(CPrjWndFile::ImageOf(Item({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c"})), kImageFile);
    // Another mode: main.c has options of its own there, util.c none.
    dir.write("lib/cc.tbl", std::string(kCc) + "list 11 " + P("p/main.c") + "\n");
    // The table on disk has already been rewritten; releasing and loading the tools again makes
    // the new content count.
    ws.ReleasePrjTools(ws.GetCurrentProject(), 0);
    ws.LoadPrjTools(ws.GetCurrentProject(), 0);
    // Updates the images of the existing items; no Rebuild or Refresh is called here.
    tree.NotifyViewOwnOptionMarks();
    EXPECT_EQ(CPrjWndFile::ImageOf(Item({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "util.c"})), kImageFile);
    EXPECT_EQ(CPrjWndFile::ImageOf(Item({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c"})), kImageFileOwnOptions);
    EXPECT_EQ(Difference(), "");
    // The selected function's file gets the mark the command sets.
    Select(Item({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "util.c", "helper"}));
    // With a function selected, the mark goes to the file above it, util.c.
    window.View()->MarkSelFileOptions(true);
    EXPECT_EQ(CPrjWndFile::ImageOf(Item({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "util.c"})), kImageFileOwnOptions);
    Select(Item({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "tk.c"}));
    window.View()->MarkSelFileOptions(true);
    // An OS file has an own-options image different from that of an ordinary file.
    EXPECT_EQ(CPrjWndFile::ImageOf(Item({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "tk.c"})), kImageOsFileOwnOptions);
}

TEST_F(WindowTest, EnterAndDoubleClickOpenByKind) {
    Fixture();
    Open();
    // This shell makes each open request fail and records it. That is why notes.txt ends in the
    // "open failed" message.
    ui::ScriptedShell shell(false);
    struct Case {
        // The list refers to an array that lives as long as the cases array it was written in.
        // Copying these cases into a std::vector would leave it dangling.
        std::initializer_list<std::string_view> at;
        std::vector<std::string> calls;
        // Zero means that no prompt is expected; a prompt that comes anyway fails the test.
        int message = 0; // expected prompt
    };
    const Case cases[] = {
        {{"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c", "late"}, {"open " + P("p/main.c") + ":90"}},
        {{"G", "P", "ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ", "main.h", "util.c"}, {"open " + P("p/util.c") + ":1"}},
        {{"G", "P", "ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙ", "p.map"}, {}, prjwnd::kMsgNotEditableE1411},
        {{"G", "P", "その他のﾌｧｲﾙ", "notes.txt"}, {}, prjwnd::kMsgShellOpenFailedE1704},
        {{"G", "P"}, {}},
        {{"G", "P", "ｿｰｽ･ﾌｧｲﾙ"}, {}},
    };
    for (const Case& c : cases) {
        // Both ways of opening have to give the same calls and prompts; they may differ only in
        // the expansion checked at the end.
        for (bool enter : {true, false}) {
            TreeItem item = Item(c.at);
            ASSERT_NE(item, nullptr);
            SCOPED_TRACE(item->text(0).toStdString() + (enter ? " Enter" : " double-click"));
            // Announced once per round, because each expected prompt answers one question.
            if (c.message) prompts.Expect(c.message, ui::kIdOk);
            windowHost.calls.clear();
            // Read before the key or click, as this is what the state afterwards is compared with.
            const bool expanded = item->isExpanded();
            Select(item);
            if (enter) {
                Key(Qt::Key_Return);
            } else {
                // Scroll first, then ask for the label: the click is sent to a viewport position,
                // which has to be the label's place after scrolling.
                Ctrl().scrollToItem(item);
                const QPoint at = Ctrl().LabelRect(item).center();
                QTest::mouseDClick(Ctrl().viewport(), Qt::LeftButton, {}, at);
                dispatcher.RunPending();
            }
            EXPECT_EQ(windowHost.calls, c.calls);
            // A refused open, such as p.map with its message, counts as an open too: the
            // double-click was used up and must not toggle the item.
            const bool opens = !c.calls.empty() || c.message;
            // Items that open keep their expansion; projects and categories toggle.
            if (opens || enter) EXPECT_EQ(item->isExpanded(), expanded);
            else EXPECT_NE(item->isExpanded(), expanded);
        }
    }
    // One request from Enter and one from the double-click on notes.txt; none of the other cases
    // reaches the shell.
    ASSERT_EQ(shell.requests().size(), 2u);
    EXPECT_EQ(shell.requests()[0].file, P("p/notes.txt"));
    EXPECT_EQ(shell.requests()[0].folder, P("p/"));
}

// The three Delete presses go from an include, to a source during a build, to a source when idle.
// Only the last one may ask the host for removal.
TEST_F(WindowTest, DeleteRemovesSourcesOnlyAndCtrlF4ClosesTheWindow) {
    Fixture();
    Open();
    Select(Item({"G", "P", "ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ", "main.h"}));
    Key(Qt::Key_Delete);
    Select(Item({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c"}));
    windowHost.building = true;
    Key(Qt::Key_Delete);
    // Covers both presses so far: the include and the source while building.
    EXPECT_TRUE(windowHost.calls.empty());
    windowHost.building = false;
    Key(Qt::Key_Delete);
    EXPECT_EQ(windowHost.calls, std::vector<std::string>{"remove sources"});

    // Shift held as well makes it another key: the window closes on Ctrl+F4 exactly.
    Key(Qt::Key_F4, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(window.IsOpen());
    Key(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(window.IsOpen());
    // Closing kept the placement and asked nothing (an unexpected prompt fails the test).
    EXPECT_FALSE(windowHost.prjPos.empty());
}

TEST_F(WindowTest, TooltipsShowPathsOrTheDevice) {
    Fixture();
    Open();
    // A group has no path of its own and answers with the device, as its project does.
    EXPECT_EQ(Files().TooltipOf(Item({"G"})), "使用デバイス: D1");
    EXPECT_EQ(Files().TooltipOf(Item({"G", "P"})), "使用デバイス: D1");
    EXPECT_EQ(Files().TooltipOf(Item({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c"})), P("p/main.c"));
    // A function or a category answers with its text, and a file with its full path.
    EXPECT_EQ(Files().TooltipOf(Item({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c", "late"})), "late");
    EXPECT_EQ(Files().TooltipOf(Item({"G", "P", "その他のﾌｧｲﾙ"})), "その他のﾌｧｲﾙ");
    // Only an item's label asks for a tooltip.
    TreeItem item = Item({"G", "P"});
    const QRect label = Ctrl().LabelRect(item);
    EXPECT_EQ(Ctrl().ItemOnLabel(label.center()), item);
    // Same row, 40 pixels to the right of the text: the row is hit but the label is not, so no
    // item is returned.
    EXPECT_EQ(Ctrl().ItemOnLabel(QPoint(label.right() + 40, label.center().y())), nullptr);
}

// Dumps the menu of each tree level into one text and compares it with a stored file. Setting
// Q3V_UPDATE_GOLDEN rewrites that file from the current output first, so such a run compares the
// output with itself; look at the changed file before keeping it.
TEST_F(WindowTest, ContextMenusByLevel) {
    Plugin("cc", kCc);
    Fixture();
    Open();
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> at;
    };
    const Case cases[] = {
        {"group", {"G"}},
        {"project", {"G", "P"}},
        {"category", {"G", "P", "ｿｰｽ･ﾌｧｲﾙ"}},
        {"C source", {"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c"}},
        {"include", {"G", "P", "ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ", "main.h"}},
        {"function", {"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c", "late"}},
    };
    std::string out;
    for (int order : {0, 1}) {
        ws.SetFileDisplayOrder(order);
        for (const Case& c : cases) {
            // The second round repeats the project menu only, to record it under the ascending
            // display order.
            if (order == 1 && std::string_view(c.name) != "project") continue;
            Select(Item(c.at));
            CPrjWndFile::ContextMenu menu = Files().BuildContextMenu();
            ASSERT_NE(menu.model, nullptr) << c.name;
            out += std::string("# ") + c.name + (order ? ", ascending order" : "") + "\n";
            // Each command is reported as enabled and menu.radio as the checked radio item. The
            // stored text therefore shows structure and radio mark, not when a command is
            // available.
            out += menu.model->Dump([&](unsigned id) {
                ui::CmdUIState s;
                s.enabled = true;
                if (id == menu.radio) {
                    s.check = 1;
                    s.radio = true;
                }
                return s;
            });
        }
    }
    const std::string golden = std::string(Q3V_PROJECT_WINDOWS_TESTDATA) + "/context_menus.txt";
    if (std::getenv("Q3V_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << out;
    // Read as binary, like it was written, so line ends count. A missing file reads as empty text
    // and fails the comparison.
    std::ifstream in(golden, std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(out, expected.str());

    // Without a workspace no menu shows.
    window.View()->FilesPage().OnContextMenu(QPoint(-1, -1), true);
    // Exactly one entry: building the menus in the loop above showed none of them.
    EXPECT_EQ(windowHost.calls.size(), 1u);
    // The workspace closes while the window stays open, so the page itself has to notice that
    // there is nothing to offer.
    ws.Close();
    windowHost.calls.clear();
    window.View()->FilesPage().OnContextMenu(QPoint(-1, -1), true);
    EXPECT_TRUE(windowHost.calls.empty());
}

TEST_F(WindowTest, BothDisplayOrders) {
    CPrjEntry& e = AddProject("p", "G", "P");
    // zeta.c is registered before alpha.c, and z2 before a1, so registration order and ascending
    // order give different texts.
    e.data.AddFile(P("p/zeta.c"), kKindSource);
    e.data.AddFile(P("p/alpha.c"), kKindSource);
    Fn(e, P("p/zeta.c"), "z2", 2);
    Fn(e, P("p/zeta.c"), "a1", 1);
    Open();
    // Looks the category up at each call, since sorting may replace the items below it.
    const auto sources = [&] {
        std::string out;
        TreeItem cat = Item({"G", "P", "ｿｰｽ･ﾌｧｲﾙ"});
        for (int i = 0; i < cat->childCount(); ++i) {
            out += cat->child(i)->text(0).toStdString() + "(";
            for (int j = 0; j < cat->child(i)->childCount(); ++j) out += cat->child(i)->child(j)->text(0).toStdString() + " ";
            out += ") ";
        }
        return out;
    };
    EXPECT_EQ(sources(), "zeta.c(z2 a1 ) alpha.c() ");
    // Sorts both levels: the files, and the functions inside each file.
    window.View()->SortFilesAscending();
    EXPECT_EQ(sources(), "alpha.c() zeta.c(a1 z2 ) ");
    // Registration order again: only from a group or project item.
    Select(Item({"G", "P", "ｿｰｽ･ﾌｧｲﾙ"}));
    window.View()->SortFilesByRegistration();
    // Unchanged, because a category was selected when the command ran.
    EXPECT_EQ(sources(), "alpha.c() zeta.c(a1 z2 ) ");
    Select(Item({"G", "P"}));
    window.View()->SortFilesByRegistration();
    EXPECT_EQ(sources(), "zeta.c(z2 a1 ) alpha.c() ");
    EXPECT_EQ(Difference(), "");
    // With the ascending order kept by the workspace a refill sorts.
    ws.SetFileDisplayOrder(1);
    // The stored order takes effect on this refill, without the sort command.
    window.Refresh();
    EXPECT_EQ(sources(), "alpha.c() zeta.c(a1 z2 ) ");
}

TEST_F(WindowTest, TheMemoPage) {
    Fixture();
    // Stored as time, comma, text, and out of order on purpose. The page shows two spaces in place
    // of the first comma and sorts by time: "2026/01/01  09:00:00,first" becomes the first line,
    // "2026/01/01  09:00:00  first".
    ws.Memos() = {"2026/01/02  10:00:00,second", "2026/01/01  09:00:00,first",
                  "2026/01/03  11:00:00,third", "2026/01/04  12:00:00,fourth"};
    CProjectView& view = Open();
    EXPECT_EQ(view.IsFilesPageActive(), 1);
    // A memo added before the page was ever shown: the page made on the way shows it once.
    ws.Memos().push_back("2026/01/01  08:00:00,early");
    view.AddMemoLine(ws.Memos().back());
    ASSERT_NE(view.MemoPage().List(), nullptr);
    // Four stored memos plus the early one. Six would mean that the line came in once by the first
    // fill and once more by the add.
    EXPECT_EQ(view.MemoPage().List()->count(), 5);
    ws.Memos().pop_back();
    // The early memo sorts to row 0. takeItem hands the item over to the caller, hence the delete;
    // page and workspace are back at four memos.
    delete view.MemoPage().List()->takeItem(0);
    EXPECT_EQ(view.GetSelMemoCount(), 0);
    EXPECT_EQ(view.IsFilesPageActive(), 1); // the page active before is active again
    CPrjWndMemo& memo = view.MemoPage();
    ASSERT_NE(memo.List(), nullptr);
    const auto lines = [&] {
        std::string out;
        for (int i = 0; i < memo.List()->count(); ++i) out += memo.List()->item(i)->text().toStdString() + "\n";
        return out;
    };
    EXPECT_EQ(lines(), "2026/01/01  09:00:00  first\n2026/01/02  10:00:00  second\n"
                       "2026/01/03  11:00:00  third\n2026/01/04  12:00:00  fourth\n");
    // Switching back and forth without a change does not refill.
    ws.Memos().push_back("2026/01/09  00:00:00,not shown until a refill");
    view.Sheet()->SetActivePage(1);
    view.Sheet()->SetActivePage(0);
    view.Sheet()->SetActivePage(1);
    // Still four although the workspace now holds five: returning to the page does not read the
    // list again.
    EXPECT_EQ(memo.List()->count(), 4);
    // A new memo.
    ws.Memos().push_back("2026/01/05  13:00:00,fifth");
    view.AddMemoLine(ws.Memos().back());
    // Four shown lines plus the new one. Adding a line does not bring in the memo that waits for a
    // refill.
    EXPECT_EQ(memo.List()->count(), 5);
    // Three selected lines deleted: the others stay in order.
    for (int i : {1, 2, 4}) memo.List()->item(i)->setSelected(true);
    std::vector<int> selected;
    EXPECT_EQ(view.GetSelMemoItems(selected), 3);
    EXPECT_EQ(selected, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(view.GetMemoLineText(4), "2026/01/05  13:00:00  fifth");
    // The indices are positions before any deletion. Rows 0 to 4 are first, second, third, fourth,
    // fifth; removing 1, 2 and 4 has to leave first and fourth, so a deletion must not shift the
    // rows still to be removed.
    view.DeleteMemoLines(selected);
    EXPECT_EQ(lines(), "2026/01/01  09:00:00  first\n2026/01/04  12:00:00  fourth\n");
    // Not the active page: -1.
    view.Sheet()->SetActivePage(0);
    // Tells "not on this page" apart from 0, which means that nothing is selected.
    EXPECT_EQ(view.GetSelMemoItems(selected), -1);
    // Another workspace: the page fills again on activation.
    window.Close();
    // From here on, view and memo refer to the closed window and must not be used; the new view is
    // again.
    dispatcher.RunPending();
    ws.Close();
    ws.Reset();
    std::filesystem::remove_all(dir / "p");
    std::filesystem::remove_all(dir / "q");
    std::filesystem::remove(dir / "w.prw");
    Fixture();
    ws.Memos() = {"2026/02/01  08:00:00,other"};
    CProjectView& again = Open();
    again.Sheet()->SetActivePage(1);
    EXPECT_EQ(again.MemoPage().List()->count(), 1);
    // Shift+F1 in the list: external help 2.
    ui::CommandRouter router;
    // The router is a process-wide setting. The previous one is kept so that it can be put back
    // before this local router goes away.
    ui::CommandRouter* previous = ui::SetCommandRouter(&router);
    std::vector<unsigned> ran;
    // Enables each command it is asked about and records each one that runs. Returning true ends
    // the routing here.
    struct Target : ui::CommandTarget {
        std::vector<unsigned>* ran;
        bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd) override {
            if (phase == ui::CommandPhase::update) cmd->Enable(true);
            else ran->push_back(id);
            return true;
        }
    } target;
    target.ran = &ran;
    router.SetTarget(ui::RouteLevel::application, &target);
    QTest::keyClick(again.MemoPage().List(), Qt::Key_F1, Qt::ShiftModifier);
    // Lets events posted by the key press arrive before the result is read.
    QApplication::processEvents();
    EXPECT_EQ(ran, std::vector<unsigned>{31001});
    // Target and router are locals, so the router forgets the target and the old router is
    // restored before either is destroyed.
    router.Forget(&target);
    ui::SetCommandRouter(previous);
}

TEST_F(WindowTest, TheNewMemoDialogTakes256Characters) {
    CNewMemoDlg dlg;
    dlg.Create();
    auto* edit = dlg.ItemAs<QLineEdit>(prjwnd::kIdMemoEdit);
    ASSERT_NE(edit, nullptr);
    // あ takes one UTF-16 unit in a QString but three bytes in UTF-8, so keeping 256 of 300 shows
    // that the limit counts characters and not bytes.
    edit->setText(QString(300, QChar(u'あ')));
    EXPECT_EQ(edit->text().size(), 256);
    EXPECT_EQ(dlg.help_context(), prjwnd::kNewMemoHelp);
}

TEST(PrjPos, StoredValuesAndTheDefaultRectangle) {
    // With a border of 3 on each side the numbers are (906 - 6) / 3 = 300 wide and 600 - 6 = 594
    // high.
    const PrjRect d = DefaultPrjRect(906, 600, 3, 3);
    EXPECT_EQ(d, (PrjRect{0, 0, 300, 594}));
    struct Case {
        // The text is flag, top, bottom, left, right, while PrjRect is left, top, right, bottom:
        // "0,10,110,20,220" becomes {20, 10, 220, 110}.
        const char* value;
        // 0 only for an empty value. A value that is present but refused still gives 1, with the
        // default rectangle.
        int found;
        bool maximized;
        PrjRect rect;
    };
    // The limits come from d: three default widths are 900, so a left of 901 is refused, and a top
    // of 595 lies below the bottom at 594. 4294967286 is 2^32 - 10 and is read as -10.
    const Case cases[] = {
        {"", 0, false, d},
        {"1,0,300,0,200", 1, true, {0, 0, 200, 300}},
        {"0,10,110,20,220", 1, false, {20, 10, 220, 110}},
        // left beyond three default widths: the default, the flag kept
        {"1,0,300,901,1000", 1, true, d},
        {"0,595,700,0,100", 1, false, d},  // top below the default's bottom
        {"0,200,100,0,100", 1, false, d},  // bottom above top
        {"0,0,100,200,100", 1, false, d},  // right left of left
        {"0,0,0,0,0", 1, false, d},        // empty
        {"0,4294967286,100,0,100", 1, false, {0, -10, 100, 100}}, // negative top, as stored
        {"garbage", 1, false, d},
        {"1,0,300", 1, true, d},
        {"0,0,100,0,10x", 1, false, d},
        {"0,0,99999999999,0,100", 1, false, d},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Starts with values that match no case, so the test fails if a refused text leaves the
        // rectangle unwritten.
        PrjRect r{1, 2, 3, 4};
        bool maximized = false;
        EXPECT_EQ(ParsePrjPos(c.value, d, r, maximized), c.found);
        EXPECT_EQ(maximized, c.maximized);
        EXPECT_EQ(r, c.rect);
    }
    EXPECT_EQ(FormatPrjPos(true, {20, 10, 220, 110}), "1,10,110,20,220");
    // A negative edge is written as an unsigned 32-bit number, the form the parser above reads
    // back as -10.
    EXPECT_EQ(FormatPrjPos(false, {0, -10, 100, 100}), "0,4294967286,100,0,100");
}

TEST_F(WindowTest, TheFramePlacesItselfFromTheRegistryOrTheWindowStateFile) {
    Fixture();
    // Saves the workspace to disk before the w.prk beside it is written and removed by the cases.
    ws.SaveWorkSpace();
    const std::string prk = P("w.prk");
    // Replaces the whole file by a single key, so nothing from the previous case is left in it.
    const auto write_prk = [&](const std::string& value) {
        std::ofstream(prk, std::ios::binary) << "[VorazorOvazeri]\r\nPrjPos=" << value << "\r\n";
    };
    struct Case {
        const char* name;
        // An empty prk means that there is no file; "-" means a file whose PrjPos value is empty.
        // In both cases the registry value has to win.
        std::string registry, prk;
        bool maximized;
        QRect normal; // empty: the default rectangle
    };
    // QRect built from two points includes the second one, while the stored right and bottom lie
    // just outside. "0,10,210,20,320" therefore ends at (319, 209).
    const std::vector<Case> cases = {
        {"nothing stored", "", "", false, {}},
        {"the registry", "0,10,210,20,320", "", false, QRect(QPoint(20, 10), QPoint(319, 209))},
        {"the window-state file wins", "0,10,210,20,320", "0,30,230,40,340", false, QRect(QPoint(40, 30), QPoint(339, 229))},
        {"an empty window-state value does not", "0,10,210,20,320", "-", false, QRect(QPoint(20, 10), QPoint(319, 209))},
        {"maximised", "1,0,300,0,200", "", true, QRect(QPoint(0, 0), QPoint(199, 299))},
        {"refused", "1,0,300,5000,6000", "", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing writes the current placement into prjPos, so it has to come before the case sets
        // its own value there.
        window.Close();
        dispatcher.RunPending();
        windowHost.prjPos = c.registry;
        if (c.prk.empty()) std::filesystem::remove(prk);
        else write_prk(c.prk == "-" ? "" : c.prk);
        Open();
        CTreeFrame* f = window.Frame();
        ASSERT_NE(f, nullptr);
        PrjRect d = f->DefaultRect();
        // The same inclusive corner as in the table: one less than the right and bottom of the
        // PrjRect.
        const QRect expected = c.normal.isEmpty() ? QRect(QPoint(d.left, d.top), QPoint(d.right - 1, d.bottom - 1)) : c.normal;
        EXPECT_EQ(f->GetPlacement().maximized, c.maximized);
        EXPECT_EQ(f->GetPlacement().normal, expected);
        // Saving writes what was applied, into the registry and the window-state text.
        CIniText text;
        // Writes the placement to the host and into text; the next check needs both to be the same
        // string.
        f->SavePosition(&text);
        EXPECT_EQ(text.GetKey("VorazorOvazeri", "PrjPos"), windowHost.prjPos);
    }
    // The default: a third of the area's width, its height, both less the frames.
    const QSize area = frame.MdiClient()->viewport()->size();
    const PrjRect d = window.Frame()->DefaultRect();
    EXPECT_EQ(d.left, 0);
    // The upper limit is a third of the area; the lower one leaves up to 10 pixels for the frame,
    // whose width depends on the style.
    EXPECT_LE(d.right, area.width() / 3);
    EXPECT_GT(d.right, area.width() / 3 - 10);
}

TEST_F(WindowTest, AFixedWindowStaysWhenTheWindowsAreArranged) {
    Fixture();
    // Has to be set before Open, which reads it to place the frame.
    windowHost.prjPos = "0,40,240,60,360";
    Open();
    CTreeFrame* f = window.Frame();
    const QRect placed = f->geometry();
    // Read when the windows are arranged or dragged, so it works on a window that is already open.
    windowHost.fixed = true;
    frame.MDICascade();
    frame.MDITile(true);
    EXPECT_EQ(f->geometry(), placed);
    // A drag on its frame moves nothing either.
    QTest::mousePress(f, Qt::LeftButton, {}, QPoint(40, 8));
    QTest::mouseMove(f, QPoint(140, 80));
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(140, 80));
    EXPECT_EQ(f->geometry(), placed);
    // Placement by the program still applies.
    f->SetPlacement({QRect(10, 10, 200, 200), false});
    EXPECT_EQ(f->geometry(), QRect(10, 10, 200, 200));
    windowHost.fixed = false;
    frame.MDICascade();
    // The opposite check: with the setting off, the same cascade does move the window, so the
    // unchanged geometry above was the setting's doing.
    EXPECT_NE(f->geometry(), QRect(10, 10, 200, 200));
}

TEST_F(WindowTest, TheDocumentNeverAsksAndNextWindowWithOneWindowStays) {
    Fixture();
    CProjectView& view = Open();
    EXPECT_EQ(window.Document()->GetTitle(), "ProjectWindow");
    window.Document()->SetWindowTitle("/x/y/w.prw");
    // Only the file name of the path goes into the title.
    EXPECT_EQ(window.Document()->GetTitle(), "ProjectWindow - w.prw");
    ui::CmdUI save(kIdFileSave);
    window.Document()->OnCmdMsg(kIdFileSave, ui::CommandPhase::update, &save);
    // The document handles the Save update itself and disables the command.
    EXPECT_FALSE(save.state().enabled);
    // Next window with one window: nothing moves.
    ui::MdiChildWnd* before = frame.MDIGetActive();
    view.OnCmdMsg(kIdNextWindow, ui::CommandPhase::run, nullptr);
    EXPECT_EQ(frame.MDIGetActive(), before);
    // 57602 closes the document's window without a question.
    window.Document()->OnCmdMsg(kIdFileClose, ui::CommandPhase::run, nullptr);
    EXPECT_FALSE(window.IsOpen());
}

// ---- Drops ----

struct DropTest : WindowTest {
    std::vector<std::string> log;
    void SetUp() override {
        // The base version clears the drop steps, so it has to run before the fakes are set.
        WindowTest::SetUp();
        // Logs the group and the titles offered, then picks the last project of the workspace,
        // whatever the group. An empty group offers all: with P, Q and P2 the entry is "choose []
        // P Q P2 ".
        GetProjectDropSteps().selectProject = [this](const std::string& group, std::string& chosen) {
            std::string list;
            for (int i = 0; i < ws.GetProjectCount(); ++i)
                if (group.empty() || *ws.GetProject(i)->systemName == group)
                    list += ws.GetProject(i)->data.GetTitle() + " ";
            log.push_back("choose [" + group + "] " + list);
            chosen = ws.GetProject(ws.GetProjectCount() - 1)->data.GetFilePath();
            return ui::kIdOk;
        };
        // Only logs; the project's own file list does not change. Names are cut to the last path
        // part to keep the expectations short.
        GetProjectDropSteps().addFiles = [this](const std::string& prj, const std::vector<std::string>& names) {
            std::string list;
            for (const std::string& n : names) list += " " + std::filesystem::path(n).filename().string();
            log.push_back("add to " + std::filesystem::path(prj).filename().string() + ":" + list);
        };
    }
    // A project file that is not in the workspace yet.
    std::string LoneProject(const std::string& name) {
        std::filesystem::create_directories(dir / name);
        // Gives no group. A drop on a group puts the project there; otherwise loading decides.
        dir.write(name + "/" + name + ".prj",
                  "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + P(name) + "/\r\nTitle=" + name +
                      "\r\nSeries=" + series + "\r\nDevice=D1\r\n");
        return P(name + "/" + name + ".prj");
    }
    // Calls the view's drop handler directly with a screen position. A null item becomes (-1000,
    // -1000), a point off the control that hits no item.
    void Drop(std::vector<std::string> files, TreeItem on) {
        QPoint global(-1000, -1000);
        if (on) {
            Ctrl().scrollToItem(on);
            global = Ctrl().viewport()->mapToGlobal(Ctrl().LabelRect(on).center());
        }
        window.View()->OnDropFiles(files, global);
        dispatcher.RunPending();
    }
    // One "group/title " per project in workspace order, so a project in the wrong group or place
    // shows at once.
    std::string Titles() {
        std::string out;
        for (int i = 0; i < ws.GetProjectCount(); ++i)
            out += *ws.GetProject(i)->systemName + "/" + ws.GetProject(i)->data.GetTitle() + " ";
        return out;
    }
};

TEST_F(DropTest, WorkspacesAndProjects) {
    Fixture();
    Open();
    const std::string r = LoneProject("r"), s = LoneProject("s");
    // One workspace goes to the main window, wherever it is dropped.
    Drop({P("other.prw")}, Item({"G", "P"}));
    EXPECT_EQ(windowHost.calls, std::vector<std::string>{"main window drop 1"});
    // A workspace with a project: E1035, nothing changed.
    prompts.Expect(kMsgSeveralWorkspaces, ui::kIdOk);
    Drop({r, P("other.prw")}, nullptr);
    // The valid project r was not added either: the drop is refused as a whole.
    EXPECT_EQ(Titles(), "G/P H/Q ");
    // A network path first: E1032 even with local files after it.
    prompts.Expect(msg::kE1032, ui::kIdOk);
    Drop({"//server/share/x.prj", r}, nullptr);
    // The message names the file without its server path.
    EXPECT_EQ(prompts.shown().back().args, std::vector<std::string>{"x.prj"});
    EXPECT_EQ(Titles(), "G/P H/Q ");
    // While the program runs no project goes in.
    windowHost.running = true;
    prompts.Expect(prjwnd::kMsgProgramRunningE1037, ui::kIdOk);
    Drop({r}, Item({"G"}));
    windowHost.running = false;
    EXPECT_EQ(Titles(), "G/P H/Q ");
    // Two projects dropped on a group go into that group.
    Drop({r, s}, Item({"G"}));
    // Added in the order they were dropped, behind the existing projects.
    EXPECT_EQ(Titles(), "G/P H/Q G/r G/s ");
    EXPECT_EQ(Difference(), "");
    // Without sources in the drop there is nothing to choose a project for.
    EXPECT_TRUE(log.empty());
}

TEST_F(DropTest, SourcesFindTheirProject) {
    Fixture();
    // A second project in G, so that dropping on the group no longer names one project. Being
    // created last, it is also the one the fake chooser picks.
    AddProject("p2", "G", "P2");
    Open();
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> on; // empty: empty space
        bool memoActive;
        std::vector<std::string> log;
    };
    // An item inside a project settles the target without a question. A group with several
    // projects offers its own projects, and empty space offers those of the whole workspace.
    const Case cases[] = {
        {"on a file of project Q", {"H", "Q", "ｿｰｽ･ﾌｧｲﾙ", "q.c"}, false, {"add to q.prj: a.c b.c"}},
        {"on the group of two projects", {"G"}, false, {"choose [G] P P2 ", "add to p2.prj: a.c b.c"}},
        {"on empty space", {}, false, {"choose [] P Q P2 ", "add to p2.prj: a.c b.c"}},
        {"on an item with the Memo page active", {"H", "Q"}, true, {"choose [] P Q P2 ", "add to p2.prj: a.c b.c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Fetched while the Files page is shown; with the Memo page active the same position must
        // count as empty space.
        TreeItem on = c.on.size() ? Item(c.on) : nullptr;
        if (c.memoActive) window.View()->Sheet()->SetActivePage(1);
        Drop({P("a.c"), P("b.c")}, on);
        EXPECT_EQ(log, c.log);
        // The drop ends on the Files page, also when it started on the Memo page.
        EXPECT_EQ(window.View()->IsFilesPageActive(), 1);
    }
}

TEST_F(DropTest, AProjectAndSourcesOnEmptySpaceOfAOneProjectWorkspace) {
    AddProject("p", "G", "P");
    Open();
    const std::string r = LoneProject("r");
    // The project lies between two sources to show that projects are loaded first: r is already
    // offered when the question for the sources comes.
    Drop({P("a.c"), r, P("b.c")}, nullptr);
    // Without a group the project goes into the group its loading gives it.
    EXPECT_EQ(Titles(), "G/P Q3V0/r ");
    // Two projects exist by now, so the chooser asks, and both sources go on in one call in their
    // dropped order.
    EXPECT_EQ(log, (std::vector<std::string>{"choose [] P r ", "add to r.prj: a.c b.c"}));
}

TEST_F(DropTest, WithoutProjectsTheFilesOpenInEditors) {
    // Creates a workspace without a project by leaving each project argument empty.
    ASSERT_TRUE(ws.CreateProject(P("w.prw"), "", "", "", "", "", ""));
    Open();
    Drop({P("a.c"), P("b.c")}, nullptr);
    EXPECT_EQ(windowHost.calls, (std::vector<std::string>{"close untitled", "editor " + P("a.c"), "editor " + P("b.c")}));
    // A thousand names, folders and missing files among them, in order and without a crash.
    windowHost.calls.clear();
    std::vector<std::string> many;
    // Indices divisible by 3 become folder names, from folder0/ to folder999/. None of the names
    // exists on disk.
    for (int i = 0; i < 1000; ++i) many.push_back(i % 3 ? P("f" + std::to_string(i) + ".c") : P("folder" + std::to_string(i) + "/"));
    Drop(many, nullptr);
    // One "close untitled" and then a thousand opens, so file i stands at entry i + 1.
    ASSERT_EQ(windowHost.calls.size(), 1001u);
    EXPECT_EQ(windowHost.calls[1], "editor " + many[0]);
    EXPECT_EQ(windowHost.calls[1000], "editor " + many[999]);
}

TEST_F(DropTest, ACancelledChooserAddsNothing) {
    Fixture();
    Open();
    GetProjectDropSteps().selectProject = [](const std::string&, std::string&) { return ui::kIdCancel; };
    Drop({P("a.c")}, nullptr);
    EXPECT_TRUE(log.empty());
    // The chooser's other way out: the files open in editors and are not added to a project. Here
    // no "close untitled" comes first.
    GetProjectDropSteps().selectProject = [](const std::string&, std::string&) { return ProjectDropSteps::kIdOpenSources; };
    Drop({P("a.c"), P("b.c")}, nullptr);
    EXPECT_EQ(windowHost.calls, (std::vector<std::string>{"editor " + P("a.c"), "editor " + P("b.c")}));
}

} // namespace
} // namespace q3v::ide
