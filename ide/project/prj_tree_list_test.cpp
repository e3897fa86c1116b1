// The project tree model on real workspaces in a scratch folder, with a Files page that
// keeps items as the tree control does: the shapes a rebuild makes, what each change tells
// the page, freeing with its links, placeholder and selection rules, and the page's rules
// that need no window. After every step the page's items must equal the model node for node.
#include "ide/project/prj_tree_list.h"
#include "ide/editor/quillo_thread.h"
#include "ide/project/testing/mirror_tree_view.h"
#include "ide/project/testing/recording_host.h"
#include "ide/project/workspace.h"
#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::MirrorTreeView;
using Calls = std::vector<std::string>;

// First line of the plug-in tables written by Plugin. It ends in a newline so that a test can
// append "list" lines of its own; ContextMenusByLevel uses it as it stands.
constexpr const char* kCc = "desc 1 0 1 0 520 c\n";

// Declaration order is dependency order: ws is built from host, tree from ws, page from tree and
// ws, view from tree and page. Members are destroyed in reverse, so the view goes while the tree
// and its nodes still exist, and the scratch folder goes last. Keep a new member below whatever it
// refers to.
struct PrjTreeTest : ::testing::Test {
    platform::testing::ScratchDir dir;
    testing::RecordingHost host;
    CWorkSpace ws{host};
    CPrjTreeList tree{ws};
    CPrjWndFileModel page{tree, ws};
    MirrorTreeView view{tree, page};
    std::string series = "Q3V0.OX";

    void SetUp() override {
        // From here on the workspace reports its own changes to the tree. That is why tests that
        // call ws.RemoveProject see nodes disappear without calling the tree themselves.
        ws.SetProjectTree(&tree);
        host.programDir = dir / "bin";
        // The registry entries form a chain: the series key names "DevS" as its device key,
        // "DevS\Dir" gives the device folder and "DevS\D1" the file d1.dvf in it. AddProject
        // passes "D1" as the device, and the tooltips of groups and projects show that name.
        host.registry[series + "\\Name"] = "Q3V0";
        host.registry[series + "\\Dev"] = "DevS";
        host.registry["DevS\\Dir"] = dir / "dev";
        host.registry["DevS\\D1"] = "d1.dvf";
        std::filesystem::create_directories(dir / "dev");
        std::filesystem::create_directories(dir / "lib");
        dir.write("dev/d1.dvf", "");
    }
    // Also called in the middle of a test, at the start of each round of the case table, so
    // closing must work on a page that is not open or was closed before.
    void TearDown() override { view.Close(); }
    // copy_file fails when the target exists, so a test can install a given name once. The
    // registry value Tool1 then names the copied library, and the table lies beside it under the
    // same name.
    void Plugin(const std::string& name, const std::string& table) {
        std::filesystem::copy_file(FAKEPLUGIN_PATH, dir / ("lib/" + name + ".so"));
        dir.write("lib/" + name + ".tbl", table);
        host.registry[series + "\\Tool1"] = name;
    }
    std::string P(const std::string& rel) { return dir / rel; }
    // A project in its own folder; the first one makes the workspace.
    CPrjEntry& AddProject(const std::string& folder, const std::string& group,
                          const std::string& title) {
        std::filesystem::create_directories(dir / folder);
        // The first call passes the path of w.prw and so makes the workspace; later calls pass an
        // empty path and add to the open one. EXPECT is used because the fatal ASSERT macros
        // cannot stand in a function that returns a value.
        EXPECT_TRUE(ws.CreateProject(ws.IsWorkSpaceOpen() ? "" : P("w.prw"), P(folder + "/"),
                                     group, P(folder + "/" + folder + ".prj"), title, series,
                                     "D1"));
        return *ws.FindProjectByPath(P(folder + "/" + folder + ".prj"));
    }
    // The record takes a pointer to the file name held by the project's data, not a copy made
    // here. The source therefore has to be added to the entry before its functions are.
    void Fn(CPrjEntry& e, const std::string& path, const std::string& name, int line) {
        const std::string* src = e.data.FindFileName(path, kKindSource, true);
        ASSERT_NE(src, nullptr) << path;
        ws.FunctionInfo().AddFunction(KeywordRecord{name, "", "", src, line, {}});
    }
    // Both files must already be in the entry, since their stored names are looked up. The
    // referrer is sought among the sources first and then among the includes, which lets main.h be
    // an includer of tk.h.
    void Refer(CPrjEntry& e, const std::string& include, const std::string& referrer) {
        const std::string* inc = e.data.FindFileName(include, kKindInclude, true);
        const std::string* ref = e.data.FindFileName(referrer, kKindSource, true);
        if (!ref)
            ref = e.data.FindFileName(referrer, kKindInclude, true);
        ASSERT_TRUE(inc && ref);
        e.data.AddReferrerTo(inc, ref, kKindInclude);
    }
    // The model as an outline: text, kind, image, line, flags.
    std::string Dump() const {
        std::string out;
        Dump(tree.Root(), 0, out);
        return out;
    }
    // Siblings are walked in a loop and children by recursion, so a node's line is followed by its
    // subtree and then by its next sibling. Indentation is two spaces a level: main.c under group,
    // project and category is at depth 3 and gets six spaces before "main.c k7 i4 l1 f1".
    static void Dump(const PRJTREENODE* n, int depth, std::string& out) {
        for (; n; n = n->next) {
            out += std::string(static_cast<size_t>(depth) * 2, ' ') + n->text + " k" +
                   std::to_string(n->kind) + " i" + std::to_string(n->image) + " l" +
                   std::to_string(n->line) + " f" + std::to_string(n->flags) + "\n";
            Dump(n->child, depth + 1, out);
        }
    }
    // Follows one text per level, searching the children of the node found before. The comparison
    // is exact, so "App" and "app" differ, and among siblings with the same text the first is
    // taken. A level without a match, or an empty list, gives null.
    PRJTREENODE* Node(std::initializer_list<std::string_view> texts) {
        PRJTREENODE* n = tree.Root();
        PRJTREENODE* found = nullptr;
        for (std::string_view t : texts) {
            while (n && n->text != t)
                n = n->next;
            if (!n)
                return nullptr;
            found = n;
            n = n->child;
        }
        return found;
    }
    // The page's items equal the model; every item's node is read on the way.
    void ExpectMirrored() { EXPECT_EQ(view.Difference(), ""); }
    // Returns the log and leaves it empty in one step, so the next comparison sees just the calls
    // made after this one.
    Calls TakeCalls() { return std::exchange(view.calls, {}); }

    // Project p in group G: two own sources, one also an OS source, one OS-only source;
    // two includes, one also an OS include, with includers; two related files and one
    // other file; functions of main.c from two runs that are not adjacent.
    CPrjEntry& Standard() {
        CPrjEntry& e = AddProject("p", "G", "P");
        CPrjData& d = e.data;
        d.AddFile(P("p/main.c"), kKindSource);
        d.AddFile(P("p/util.c"), kKindSource);
        d.AddFile(P("p/util.c"), kKindOsSource);
        d.AddFile(P("p/os/tk.c"), kKindOsSource);
        d.AddFile(P("p/main.h"), kKindInclude);
        d.AddFile(P("p/tk.h"), kKindInclude);
        d.AddFile(P("p/tk.h"), kKindOsInclude);
        Refer(e, P("p/main.h"), P("p/main.c"));
        Refer(e, P("p/main.h"), P("p/util.c"));
        Refer(e, P("p/tk.h"), P("p/main.h"));
        // The two records differ in their third field, and that shows in the tree: p.hex with 1
        // gets the plain file image 4, p.map with 0 gets the locked image 7. The open tests rely
        // on this, as a locked file is refused.
        d.AddRelatedFile({P("p/p.hex"), 0, 1, 2});
        d.AddRelatedFile({P("p/p.map"), 0, 0, 3});
        d.AddOtherFile(P("p/notes.txt"));
        Fn(e, P("p/main.c"), "main", 10);
        Fn(e, P("p/main.c"), "init", 20);
        Fn(e, P("p/util.c"), "helper", 5);
        Fn(e, P("p/main.c"), "late", 90);
        return e;
    }
};

TEST_F(PrjTreeTest, WithoutAWorkspaceTheTreeHoldsOnePlaceholder) {
    // The result 0 says that no workspace is open, not that the tree is empty: one node has been
    // made all the same.
    EXPECT_EQ(tree.Rebuild(), 0);
    // The placeholder's text itself ends in a space, hence two spaces before k-1.
    EXPECT_EQ(Dump(), "No Workspace  k-1 i0 l0 f0\n");
    EXPECT_EQ(tree.Count(), 1u);
    EXPECT_FALSE(tree.Root()->HasPath());
}

TEST_F(PrjTreeTest, AWorkspaceWithoutProjectsShowsItsGroupsOrTheNoProjectPlaceholder) {
    // With all project arguments empty this makes a workspace and no project in it.
    ASSERT_TRUE(ws.CreateProject(P("w.prw"), "", "", "", "", "", ""));
    EXPECT_EQ(tree.Rebuild(), 1);
    // Without groups the root stands for the current project's node and takes its mark.
    EXPECT_EQ(Dump(), "ﾌﾟﾛｼﾞｪｸﾄを登録していません k-1 i0 l0 f2\n");

    ws.AddSystem("A");
    ws.AddSystem("B");
    EXPECT_EQ(tree.Rebuild(), 1);
    // As long as no group has a project, both are shown and no placeholder is needed. The flag 2
    // that the placeholder carried above is on neither group.
    EXPECT_EQ(Dump(), "A k1 i0 l0 f0\nB k1 i0 l0 f0\n");
    EXPECT_EQ(tree.Count(), 2u);
}

TEST_F(PrjTreeTest, TheFirstProjectOfANewGroupReplacesTheNoProjectPlaceholder) {
    ASSERT_TRUE(ws.CreateProject(P("w.prw"), "", "", "", "", "", ""));
    tree.Rebuild();
    view.Open();
    AddProject("p", "G", "P");
    tree.AddProjectNode(0, true);
    // The log covers the creation of the project as well as AddProjectNode, so creating the first
    // project tells the page nothing by itself. The placeholder's item goes first; G is then
    // inserted alone and updated so that its suffix shows the count, and P brings its four
    // categories along in a single insert.
    EXPECT_EQ(TakeCalls(), (Calls{"DeleteNodeItem ﾌﾟﾛｼﾞｪｸﾄを登録していません",
                                  "InsertNodeItemAfter G", "UpdateNodeItem G", "InsertNodeItem P"}));
    EXPECT_EQ(tree.Root()->text, "G");
    EXPECT_EQ(tree.Root()->next, nullptr);
    ExpectMirrored();
    // The number in brackets is the item's image: 0 for the group, 1 for the project and 3, the
    // closed folder, for the categories, which are still empty.
    EXPECT_EQ(view.Outline(), "G : 1 ﾌﾟﾛｼﾞｪｸﾄ [0]\n"
                              "  P [1]\n"
                              "    ｿｰｽ･ﾌｧｲﾙ [3]\n"
                              "    ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ [3]\n"
                              "    ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙ [3]\n"
                              "    その他のﾌｧｲﾙ [3]\n");
}

TEST_F(PrjTreeTest, AProjectBeforeTheRebuildReplacesNoWorkspaceToo) {
    tree.Rebuild();
    view.Open();
    AddProject("p", "G", "P");
    tree.AddProjectNode(0, true);
    // Just the first call is checked: the placeholder's item has to go before anything else is
    // told to the page. Here the tree was last rebuilt without a workspace, so it is the other
    // placeholder that has to give way.
    EXPECT_EQ(TakeCalls().front(), "DeleteNodeItem No Workspace ");
    EXPECT_EQ(tree.Root()->text, "G");
    EXPECT_EQ(tree.Root()->next, nullptr);
    ExpectMirrored();
}

TEST_F(PrjTreeTest, LongOperationsShowTheWaitCursorAndPutItBack) {
    struct Cursor : WaitCursorSink {
        // depth checks that every begin is matched by an end, nested ones included; shown counts
        // the begins and never goes down.
        int depth = 0, shown = 0;
        void BeginWaitCursor() override {
            ++depth;
            ++shown;
        }
        void EndWaitCursor() override { --depth; }
    } cursor;
    tree.SetWaitCursor(&cursor);
    Standard();
    AddProject("q", "G", "Q");
    EXPECT_EQ(tree.Rebuild(), 1);
    EXPECT_EQ(cursor.depth, 0);
    // The rebuild, each of its two projects, and the include updates the makefiles written
    // on the way ask for.
    EXPECT_GE(cursor.shown, 3);
    int before = cursor.shown;
    tree.UpdateCurProjectIncludes();
    EXPECT_EQ(cursor.depth, 0);
    // An include update on its own shows the cursor exactly once, whereas the rebuild above can
    // only be given a lower bound.
    EXPECT_EQ(cursor.shown, before + 1);
    // The tree keeps a plain pointer and the cursor is local to this test. It has to be taken out
    // here, because the fixture's tree outlives the test body.
    tree.SetWaitCursor(nullptr);
}

TEST_F(PrjTreeTest, AGroupWithoutProjectsIsHiddenWhenOthersHaveSome) {
    AddProject("p", "A", "P");
    ws.AddSystem("B");
    // Makes sure the workspace does hold both groups, so that B's absence below is the tree's
    // choice and not a group that was never added.
    ASSERT_EQ(ws.GetSystemCount(), 2);
    EXPECT_EQ(tree.Rebuild(), 1);
    EXPECT_EQ(tree.Root()->text, "A");
    EXPECT_EQ(tree.Root()->next, nullptr);
}

TEST_F(PrjTreeTest, ARebuildShowsEveryCategoryWithItsFilesFunctionsAndIncluders) {
    Standard();
    EXPECT_EQ(tree.Rebuild(), 1);
    // util.c is in both source lists: once, as the project's own; tk.h, also an OS include,
    // is the OS's; main.c's functions keep list order though "late" comes after util.c's.
    EXPECT_EQ(Dump(), "G k1 i0 l0 f0\n"
                      "  P k2 i1 l0 f2\n"
                      "    ｿｰｽ･ﾌｧｲﾙ k3 i3 l0 f0\n"
                      "      main.c k7 i4 l1 f1\n"
                      "        main k11 i6 l10 f0\n"
                      "        init k11 i6 l20 f0\n"
                      "        late k11 i6 l90 f0\n"
                      "      util.c k7 i4 l1 f1\n"
                      "        helper k11 i6 l5 f0\n"
                      "      tk.c k13 i9 l1 f1\n"
                      "    ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ k4 i3 l0 f0\n"
                      "      main.h k8 i4 l1 f1\n"
                      "        main.c k12 i8 l1 f1\n"
                      "        util.c k12 i8 l1 f1\n"
                      "      tk.h k14 i9 l1 f1\n"
                      "        main.h k12 i8 l1 f1\n"
                      "    ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙ k5 i3 l0 f0\n"
                      "      p.hex k9 i4 l1 f1\n"
                      "      p.map k9 i7 l1 f1\n"
                      "    その他のﾌｧｲﾙ k6 i3 l0 f0\n"
                      "      notes.txt k10 i4 l1 f1\n");
    // 1 group, 1 project, 4 categories, 3 sources, 4 functions, 2 includes, 3 includers, 2 related
    // files and 1 other file make 21. The includers count as nodes of their own, though they name
    // files that appear elsewhere too.
    EXPECT_EQ(tree.Count(), 21u);
    PRJTREENODE* fn = Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c", "late"});
    ASSERT_NE(fn, nullptr);
    // A function node carries the path of its source, so a path alone does not tell a file from
    // one of its functions; the kind does.
    EXPECT_EQ(fn->path, P("p/main.c"));
    EXPECT_EQ(CPrjTreeList::NodeLevel(fn), 5);
    EXPECT_EQ(CPrjTreeList::GetParentNode(tree.Root()), nullptr);
    PRJTREENODE* cat = Node({"G", "P", "ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ"});
    EXPECT_EQ(CPrjTreeList::GetParentNode(cat), Node({"G", "P"}));
    EXPECT_EQ(CPrjTreeList::GetNodeProjectPath(fn), P("p/p.prj"));
    // The lookup ignores case. It also has to return the direct child: main.h has a second node
    // with the same path, as an includer of tk.h.
    EXPECT_EQ(tree.FindChildByPath(cat, P("P/MAIN.H")), Node({"G", "P", "ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ", "main.h"}));
    EXPECT_EQ(tree.FindChildByPath(cat, {}), nullptr);
}

TEST_F(PrjTreeTest, TheCurrentProjectsSourcesWithOptionsOfTheirOwnAreMarked) {
    // The table lists main.c and tk.c but not other.c. The listed own source moves from image 4 to
    // 5 and the listed OS source from 9 to 10, while other.c stays at 4.
    Plugin("cc", std::string(kCc) + "list 11 " + P("p/main.c") + "\nlist 11 " + P("p/os/tk.c") + "\n");
    CPrjEntry& e = AddProject("p", "G", "P");
    e.data.AddFile(P("p/main.c"), kKindSource);
    e.data.AddFile(P("p/other.c"), kKindSource);
    e.data.AddFile(P("p/os/tk.c"), kKindOsSource);
    tree.Rebuild();
    EXPECT_EQ(Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c"})->image, kImageFileOwnOptions);
    EXPECT_EQ(Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "other.c"})->image, kImageFile);
    EXPECT_EQ(Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "tk.c"})->image, kImageOsFileOwnOptions);
}

TEST_F(PrjTreeTest, WithTheWindowClosedABuildModeChangeSetsTheMarksInTheNodes) {
    Plugin("cc", std::string(kCc) + "list 11 " + P("p/main.c") + "\n");
    CPrjEntry& e = AddProject("p", "G", "P");
    e.data.AddFile(P("p/main.c"), kKindSource);
    e.data.AddFile(P("p/other.c"), kKindSource);
    e.data.AddFile(P("p/os/tk.c"), kKindOsSource);
    tree.Rebuild();
    PRJTREENODE* mainC = Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c"});
    PRJTREENODE* other = Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "other.c"});
    PRJTREENODE* tk = Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "tk.c"});
    // The marks as another build mode left them.
    mainC->image = kImageFile;
    other->image = kImageFileOwnOptions;
    tk->image = kImageOsFileOwnOptions;
    // No page is open, so the call has to change the nodes itself. It works in both directions:
    // main.c gains its mark (4 to 5), while other.c (5 to 4) and tk.c (10 to 9) lose marks that no
    // longer apply.
    tree.NotifyViewOwnOptionMarks();
    EXPECT_EQ(mainC->image, kImageFileOwnOptions);
    EXPECT_EQ(other->image, kImageFile);
    EXPECT_EQ(tk->image, kImageOsFile);
}

TEST_F(PrjTreeTest, ADamagedSiblingChainEndsEveryWalk) {
    Standard();
    tree.Rebuild();
    PRJTREENODE* cat = Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ"});
    PRJTREENODE* last = tree.GetLastSibling(cat->child);
    last->next = cat->child; // a loop
    // In a loop no node is the last one, so the test asks just that the walk ends and returns some
    // node. The next line makes the same demand of a search whose path is not in the chain.
    EXPECT_NE(tree.GetLastSibling(cat->child), nullptr);
    EXPECT_EQ(tree.FindChildByPath(cat, P("p/none.c")), nullptr);
    EXPECT_EQ(tree.FindProjectNodeByPath(P("x/x.prj")), nullptr);
    // The chain is repaired before the fixture destroys the tree, so that freeing the nodes meets
    // a list that ends in null again.
    last->next = nullptr;
}

TEST_F(PrjTreeTest, GroupNamesThatDifferInCaseAlone) {
    // The workspace keeps "App" and "app" apart; so does the tree, and removing the last
    // project of one takes only that group's node.
    AddProject("p", "App", "P");
    AddProject("q", "app", "Q");
    tree.Rebuild();
    view.Open();
    ASSERT_NE(Node({"App", "P"}), nullptr);
    ASSERT_NE(Node({"app", "Q"}), nullptr);
    // The tree is not called here. The workspace removes q and reports it through the events
    // connected in SetUp, and app, left without a project, goes too.
    ASSERT_TRUE(ws.RemoveProject(ws.FindProjectIndex(P("q/q.prj")), true));
    EXPECT_EQ(Dump().find("app k1"), std::string::npos);
    EXPECT_NE(Node({"App", "P"}), nullptr);
    ExpectMirrored();
}

TEST_F(PrjTreeTest, TwoProjectsOfOneTitleAreToldApartByTheirPaths) {
    AddProject("p", "G", "Same");
    AddProject("q", "G", "Same");
    tree.Rebuild();
    EXPECT_EQ(page.ItemText(tree.Root()), "G : 2 ﾌﾟﾛｼﾞｪｸﾄ");
    PRJTREENODE* first = tree.Root()->child;
    ASSERT_TRUE(first && first->next);
    // Title and group are equal, so the path of the .prj file is the one thing that tells the two
    // nodes apart. The rename below also shows that this path is compared without regard to case.
    EXPECT_EQ(tree.FindProjectNodeByPath(P("q/q.prj")), first->next);
    tree.RenameProjectNode(P("Q/Q.PRJ"), "Renamed");
    EXPECT_EQ(first->text, "Same");
    EXPECT_EQ(first->next->text, "Renamed");
}

// Each change of the model, what it tells the page, and the page's items afterwards.
TEST_F(PrjTreeTest, EveryChangeTellsThePageBeforeItFrees) {
    // change runs on a freshly built Standard project with the page open; calls is the complete
    // log it must leave, in order. An extra notification fails a case just as an absent one does.
    struct Case {
        const char* name;
        std::function<void(PrjTreeTest&)> change;
        Calls calls;
    };
    const std::vector<Case> cases = {
        {"a project in a new group: the group goes after the last one",
         [](PrjTreeTest& t) {
             t.AddProject("q", "H", "Q");
             t.TakeCalls(); // the switch to the new project
             t.tree.AddProjectNode(t.ws.FindProjectIndex(t.P("q/q.prj")), true);
         },
         {"InsertNodeItemAfter H", "UpdateNodeItem H", "InsertNodeItem Q"}},
        {"a second project in a group: after the group's last", [](PrjTreeTest& t) {
             t.AddProject("q", "G", "Q");
             t.TakeCalls();
             t.tree.AddProjectNode(t.ws.FindProjectIndex(t.P("q/q.prj")), true);
         },
         {"UpdateNodeItem G", "InsertNodeItem Q"}},
        {"remove a project; the group's count is shown again",
         [](PrjTreeTest& t) { t.tree.RemoveProjectNode("G", t.P("p/p.prj")); },
         {"DeleteNodeItem P", "UpdateNodeItem G"}},
        {"rename a group (exact text only)",
         [](PrjTreeTest& t) {
             // "g" matches no group and adds nothing to the log, so the single update comes from
             // the second call.
             t.tree.RenameSystemNode("g", "X");
             t.tree.RenameSystemNode("G", "H");
         },
         {"UpdateNodeItem H"}},
        {"a source's functions go", [](PrjTreeTest& t) { t.tree.RemoveSourceNode(t.P("p/p.prj"), t.P("p/main.c"), true); },
         {"DeleteNodeItem children main.c"}},
        {"a source goes; its category is looked at",
         [](PrjTreeTest& t) { t.tree.RemoveSourceNode(t.P("p/p.prj"), t.P("p/main.c"), false); },
         {"DeleteNodeItem main.c", "CloseEmptyCategory ｿｰｽ･ﾌｧｲﾙ"}},
        {"an include goes", [](PrjTreeTest& t) { t.tree.RemoveIncludeNode(t.P("p/p.prj"), t.P("p/main.h")); },
         {"DeleteNodeItem main.h", "CloseEmptyCategory ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ"}},
        {"every include goes", [](PrjTreeTest& t) { t.tree.RemoveIncludeNode(t.P("p/p.prj"), {}); },
         {"DeleteNodeItem children ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ", "CloseEmptyCategory ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ"}},
        {"an includer goes",
         [](PrjTreeTest& t) { t.tree.RemoveReferrerNode(t.P("p/p.prj"), t.P("p/main.h"), t.P("p/util.c")); },
         {"DeleteNodeItem util.c"}},
        {"an include becomes the OS's", [](PrjTreeTest& t) { t.tree.AddOsFileNodeIn(t.P("p/p.prj"), t.P("p/main.h"), false); },
         {"UpdateNodeItem main.h"}},
        {"a new OS source is appended",
         [](PrjTreeTest& t) { t.tree.AddOsFileNodeIn(t.P("p/p.prj"), t.P("p/os/new.c"), true); },
         {"InsertNodeItemAfter new.c"}},
        {"an own source is not shown as the OS's",
         [](PrjTreeTest& t) { t.tree.AddOsFileNodeIn(t.P("p/p.prj"), t.P("p/main.c"), true); }, {}},
        {"an OS include turns ordinary", [](PrjTreeTest& t) { t.tree.UnmarkOsFileNode(t.P("p/p.prj"), t.P("p/tk.h")); },
         {"UpdateNodeItem tk.h"}},
        {"an OS source goes", [](PrjTreeTest& t) { t.tree.RemoveOsFileNode(t.P("p/p.prj"), t.P("p/os/tk.c"), false); },
         {"DeleteNodeItem tk.c"}},
        {"the related files are read again",
         [](PrjTreeTest& t) { t.tree.RefreshRelatedNodes(t.P("p/p.prj")); },
         {"DeleteNodeItem children ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙ", "InsertNodeItem ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙ"}},
        {"the include category is read again",
         [](PrjTreeTest& t) { t.tree.RefreshIncludeCategory(t.P("p/p.prj")); },
         {"DeleteNodeItem children ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ", "InsertNodeItem ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ",
          "UpdateNodeItem tk.h"}},
        {"the current project is marked and selected",
         [](PrjTreeTest& t) {
             t.tree.MarkCurProject(true);
             t.tree.SelectCurProjectNode();
         },
         {"MarkCurProjectItem 1", "SelectNodeItem P", "ExpandSelItem"}},
        {"own-option marks", [](PrjTreeTest& t) {
             t.tree.NotifyViewOwnOptionItems();
             t.tree.NotifyViewOwnOptionMarks();
         },
         {"MarkOwnOptionItems", "RefreshOwnOptionMarks"}},
        {"unknown project, group or path: nothing",
         [](PrjTreeTest& t) {
             // The calls miss for different reasons: a project path that is not in the workspace,
             // a group name in the wrong case, and files the project does not have. The second one
             // names an existing project under "g" and still must not remove it, because the group
             // has to match exactly.
             t.tree.RemoveProjectNode("G", t.P("x/x.prj"));
             t.tree.RemoveProjectNode("g", t.P("p/p.prj"));
             t.tree.RemoveSourceNode(t.P("x/x.prj"), t.P("p/main.c"), false);
             t.tree.RemoveIncludeNode(t.P("p/p.prj"), t.P("p/none.h"));
             t.tree.UpdateFileNodes(t.P("p/none.c"));
             t.tree.DeleteSystemNode("g");
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so each round takes the old state down first. The page is
        // closed before the workspace is, which keeps the teardown and the rebuild below out of
        // the log; the case's own change is then all that is recorded.
        TearDown();
        if (ws.IsWorkSpaceOpen()) {
            ASSERT_TRUE(ws.Close());
        }
        ws.Reset();
        // Function records live in the workspace, not in the project folders. They are cleared so
        // that Standard registers its four functions in an empty list.
        ws.FunctionInfo().Clear();
        // The folders go so that p and q are created anew on disk. remove_all does nothing for a
        // folder that does not exist, which covers the cases that never made q.
        std::filesystem::remove_all(dir / "p");
        std::filesystem::remove_all(dir / "q");
        Standard();
        tree.Rebuild();
        view.Open();
        c.change(*this);
        EXPECT_EQ(TakeCalls(), c.calls);
        ExpectMirrored();
    }
}

TEST_F(PrjTreeTest, UpdatingOneSourceTouchesOnlyThatFileInEveryProjectThatHasIt) {
    CPrjEntry& e = Standard();
    CPrjEntry& q = AddProject("q", "G", "Q");
    // q lists the very file that belongs to p's folder, so one source has a node in two projects.
    // The functions were registered through p's entry alone, but they are found by path and appear
    // under both nodes.
    q.data.AddFile(P("p/main.c"), kKindSource);
    q.data.AddFile(P("q/own.c"), kKindSource);
    tree.Rebuild();
    view.Open();
    size_t items = view.ItemCount();
    // The scan found main.c's functions again: two of the old ones and a new one.
    ws.FunctionInfo().RemoveFncInfoOfSrcFile(P("p/main.c"));
    Fn(e, P("p/main.c"), "main", 11);
    Fn(e, P("p/main.c"), "added", 40);
    tree.UpdateFileNodes(P("p/main.c"));
    // The same pair of calls comes once for each project: the old function items go, then the
    // insert on the existing main.c item adds the new ones. util.c and own.c are not mentioned.
    EXPECT_EQ(TakeCalls(), (Calls{"DeleteNodeItem children main.c", "InsertNodeItem main.c",
                                  "DeleteNodeItem children main.c", "InsertNodeItem main.c"}));
    ExpectMirrored();
    // main.c had three functions under each of P and Q, six items together. Now there are two
    // under each, four together, so the page has two fewer.
    EXPECT_EQ(view.ItemCount(), items - 2);
    PRJTREENODE* inQ = Node({"G", "Q", "ｿｰｽ･ﾌｧｲﾙ", "main.c"});
    ASSERT_TRUE(inQ && inQ->child && inQ->child->next);
    EXPECT_EQ(inQ->child->text + " " + inQ->child->next->text, "main added");
    EXPECT_EQ(inQ->child->line, 11);

    // Again with the function information's index in use: only main.c's records go.
    ws.FunctionInfo().RemoveFncInfoOfSrcFile(P("P/MAIN.C"));
    Fn(e, P("p/main.c"), "again", 7);
    tree.UpdateFileNodes(P("p/main.c"));
    TakeCalls();
    // inQ was looked up before this update and is still valid: the file node is kept and its
    // children alone are renewed. A pointer to one of its function nodes would not have survived.
    ASSERT_TRUE(inQ->child);
    EXPECT_EQ(inQ->child->text, "again");
    EXPECT_EQ(inQ->child->next, nullptr);
    EXPECT_EQ(Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "util.c"})->child->text, "helper");
    ExpectMirrored();

    // Ascending display order: the page sorts after each insert.
    ws.SetFileDisplayOrder(1);
    tree.UpdateSourceFileNode(P("q/q.prj"), P("q/own.c"));
    // own.c has no functions, so there are no child items to delete first. The insert is sent all
    // the same, with the sort after it.
    EXPECT_EQ(TakeCalls(), (Calls{"InsertNodeItem own.c", "SortFileItemsAscending"}));
}

TEST_F(PrjTreeTest, UpdatingASourceWithoutANodeAppendsIt) {
    CPrjEntry& e = Standard();
    tree.Rebuild();
    view.Open();
    e.data.AddFile(P("p/fresh.c"), kKindSource);
    Fn(e, P("p/fresh.c"), "f", 3);
    tree.UpdateFileNodes(P("p/fresh.c"));
    // The file's item is placed alone at first, after its previous sibling. The second call finds
    // that item already there and adds the function below it.
    EXPECT_EQ(TakeCalls(), (Calls{"InsertNodeItemAfter fresh.c", "InsertNodeItem fresh.c"}));
    PRJTREENODE* n = Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "fresh.c"});
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->next, nullptr);
    EXPECT_EQ(n->kind, kNodeSource);
    ASSERT_NE(n->child, nullptr);
    EXPECT_EQ(n->child->text, "f");
    ExpectMirrored();
}

TEST_F(PrjTreeTest, ScannedIncludesAreAddedOrGetTheirIncludersAgain) {
    CPrjEntry& e = Standard();
    tree.Rebuild();
    view.Open();
    // The scan found a new include (also one of the OS's) and main.h again, now included
    // by main.c alone.
    e.data.AddFile(P("p/os/new.h"), kKindInclude);
    e.data.AddFile(P("p/os/new.h"), kKindOsInclude);
    Refer(e, P("p/os/new.h"), P("p/main.c"));
    PrjFileEntry* mainH = e.data.FindFileEntry(P("p/main.h"), kKindInclude, true);
    // Takes away util.c, which Standard added as the second includer, and leaves main.c.
    mainH->referrers.pop_back();
    ws.AddPendingIncludeNode(P("p/os/new.h"));
    ws.AddPendingIncludeNode(P("p/main.h"));
    tree.UpdateCurProjectIncludes();
    // main.h already has a node, so its old includers go from the page before anything is
    // inserted; new.h has none and needs no delete.
    EXPECT_EQ(TakeCalls(), (Calls{"DeleteNodeItem children main.h", "InsertNodeItem new.h",
                                  "InsertNodeItem main.h"}));
    // The update uses up the pending names, so a later one does not handle them again.
    EXPECT_EQ(ws.GetPendingIncludeCount(), 0);
    PRJTREENODE* n = Node({"G", "P", "ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ", "new.h"});
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->kind, kNodeInclude);
    // Kind and image are set apart here: the node is an ordinary include (kind 8) with the OS
    // image 9. A rebuild makes tk.h, which is in the same two lists, an OS include of kind 14.
    EXPECT_EQ(n->image, kImageOsFile);
    ASSERT_NE(n->child, nullptr);
    EXPECT_EQ(n->child->kind, kNodeIncluder);
    EXPECT_EQ(n->child->text, "main.c");
    PRJTREENODE* m = Node({"G", "P", "ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ", "main.h"});
    ASSERT_TRUE(m && m->child);
    EXPECT_EQ(m->child->next, nullptr);
    ExpectMirrored();
}

TEST_F(PrjTreeTest, RemovingAnOwnSourceTheOsAlsoHasLeavesItAsTheOss) {
    CPrjEntry& e = Standard();
    tree.Rebuild();
    view.Open();
    // The own entry leaves the data before the tree is told; the OS entry for the same path stays.
    // util.c therefore gives up its place after main.c and comes back behind tk.c with kind 13.
    e.data.RemoveFileByName(P("p/util.c"), kKindSource, false);
    tree.RemoveSourceNode(P("p/p.prj"), P("p/util.c"), false);
    PRJTREENODE* last = tree.GetLastSibling(Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ"})->child);
    EXPECT_EQ(last->text, "util.c");
    EXPECT_EQ(last->kind, kNodeOsSource);
    EXPECT_EQ(last->image, kImageOsFile);
    ExpectMirrored();
}

TEST_F(PrjTreeTest, DeleteNodeUnlinksFirstMiddleAndLastChildren) {
    Standard();
    tree.Rebuild();
    PRJTREENODE* cat = Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ"});
    PRJTREENODE* mainC = cat->child;
    PRJTREENODE* utilC = mainC->next;
    PRJTREENODE* tkC = utilC->next;
    uint32_t count = tree.Count();

    // No page is open, so nothing has to be told before freeing. The subtree goes with the node:
    // util.c and helper take 2 off the count, main.c with its three functions another 4, and tk.c
    // the last 1, which gives the 7 at the end.
    tree.DeleteNode(utilC); // middle, with one function
    EXPECT_EQ(tree.Count(), count - 2);
    EXPECT_EQ(mainC->next, tkC);
    EXPECT_EQ(tkC->back, mainC);

    tree.DeleteNode(mainC); // first child, with three functions
    EXPECT_EQ(tree.Count(), count - 6);
    EXPECT_EQ(cat->child, tkC);
    // For a first child, back points to the parent and not to a sibling, so removing main.c has to
    // turn tkC's back link from a sibling into the category.
    EXPECT_EQ(tkC->back, cat);
    EXPECT_EQ(tkC->parent, cat);

    tree.DeleteNode(tkC); // the only child
    EXPECT_EQ(cat->child, nullptr);
    // Path lookups go through an index kept beside the links, so a freed node must leave that as
    // well, or a search would return a dangling pointer.
    EXPECT_EQ(tree.FindChildByPath(cat, P("p/os/tk.c")), nullptr);
    EXPECT_EQ(tree.Count(), count - 7);
}

TEST_F(PrjTreeTest, FreeingTheLastTopLevelNodePutsThePlaceholderInItsPlace) {
    AddProject("p", "G", "P");
    tree.Rebuild();
    view.Open();
    ASSERT_TRUE(ws.RemoveProject(0, true));
    Calls calls = TakeCalls();
    ASSERT_GE(calls.size(), 2u);
    // Just the last two calls are compared, as removing the project tells the page other things
    // before them. G has no project left, its node goes, and the placeholder takes the empty top
    // level.
    EXPECT_EQ(Calls(calls.end() - 2, calls.end()),
              (Calls{"DeleteNodeItem G", "InsertNodeItemAfter ﾌﾟﾛｼﾞｪｸﾄを登録していません"}));
    // The flags are 0 here, while a rebuild gives the same placeholder 2: the mark is set at the
    // end of a rebuild, not when the node is made.
    EXPECT_EQ(Dump(), "ﾌﾟﾛｼﾞｪｸﾄを登録していません k-1 i0 l0 f0\n");
    EXPECT_EQ(tree.Count(), 1u);
    ExpectMirrored();

    // Freeing that placeholder itself leaves the tree empty until a group comes.
    tree.NotifyViewDelete(tree.Root());
    tree.DeleteNode(tree.Root());
    EXPECT_EQ(tree.HasNodes(), 0);
    EXPECT_EQ(tree.Count(), 0u);
}

TEST_F(PrjTreeTest, TheSelectionMovesBackWhenItsNodeIsFreed) {
    CPrjEntry& e = Standard();
    (void)e;
    tree.Rebuild();
    view.Open();
    PRJTREENODE* utilC = Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "util.c"});
    // With the page open the selection goes through it: the item is selected, and the page's
    // selection change then sets the model's selected node, which the next line checks.
    tree.SelectNodeInView(utilC);
    ASSERT_EQ(tree.SelectedNode(), utilC);
    EXPECT_TRUE(tree.SelInActiveProject());
    EXPECT_STREQ(tree.GetSelData(), P("p/util.c").c_str());
    // A middle child: its previous sibling.
    tree.RemoveSourceNode(P("p/p.prj"), P("p/util.c"), false);
    EXPECT_EQ(tree.GetSelKind(), kNodeSource);
    EXPECT_STREQ(tree.GetSelNode(), "main.c");
    // A first child: its parent.
    tree.RemoveSourceNode(P("p/p.prj"), P("p/main.c"), false);
    EXPECT_EQ(tree.GetSelKind(), kNodeSourceCategory);
    // A category has no path, so the selected path is null although there is a selection.
    EXPECT_EQ(tree.GetSelData(), nullptr);
    ExpectMirrored();
    // A function selected when its file's functions go: the file.
    view.Close();
    // Nodes were removed above but the project's data was not touched, so the rebuild brings both
    // sources and their functions back.
    tree.Rebuild();
    view.Open();
    tree.SelectNodeInView(Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c", "init"}));
    tree.RemoveSourceNode(P("p/p.prj"), P("p/main.c"), true);
    EXPECT_STREQ(tree.GetSelNode(), "main.c");
    ASSERT_NE(view.Selected(), nullptr);
    // The page's selection and the model's must name the same node. Otherwise the page would still
    // point at an item whose node has been freed.
    EXPECT_EQ(view.Selected()->node, tree.SelectedNode());
    ExpectMirrored();
    // A function selected when its file goes: the file's previous sibling.
    tree.SelectNodeInView(Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "util.c", "helper"}));
    tree.RemoveSourceNode(P("p/p.prj"), P("p/util.c"), false);
    EXPECT_STREQ(tree.GetSelNode(), "main.c");
    ExpectMirrored();
}

TEST_F(PrjTreeTest, WithTheWindowClosedAFreedSelectionLeavesNone) {
    Standard();
    tree.Rebuild();
    tree.SetSelNode(Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c", "init"}));
    EXPECT_EQ(tree.GetSelKind(), kNodeFunction);
    tree.RemoveSourceNode(P("p/p.prj"), P("p/main.c"), false);
    // With no page open the selection is dropped and not moved to a neighbour. Kind 0 belongs to
    // no node, so it can stand for "nothing selected".
    EXPECT_EQ(tree.GetSelKind(), 0);
    EXPECT_EQ(tree.GetSelData(), nullptr);
    EXPECT_EQ(tree.GetSelNode(), nullptr);
    EXPECT_FALSE(tree.SelInActiveProject());
    // The group node never counts as inside the active project.
    tree.SetSelNode(tree.Root());
    EXPECT_FALSE(tree.SelInActiveProject());
}

TEST_F(PrjTreeTest, TheWindowOpenedLaterShowsClosedCategoriesAndTheModelsChanges) {
    CPrjEntry& e = Standard();
    tree.Rebuild();
    // An open folder left in the node from earlier must not survive: opening the page shows the
    // categories collapsed and sets the image in the nodes to match.
    Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ"})->image = kImageOpenFolder;
    e.data.AddFile(P("p/late.c"), kKindSource);
    tree.UpdateFileNodes(P("p/late.c"));
    tree.RemoveIncludeNode(P("p/p.prj"), P("p/main.h"));
    view.Open();
    EXPECT_EQ(Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ"})->image, kImageClosedFolder);
    EXPECT_NE(Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "late.c"}), nullptr);
    ExpectMirrored();
}

TEST_F(PrjTreeTest, TheRelatedFilesOfTheCurrentProjectAreRenewed) {
    CPrjEntry& e = Standard();
    tree.Rebuild();
    e.data.RemoveRelatedFileAt(0);
    e.data.AddRelatedFile({P("p/p.abs"), 0, 1, 4});
    // Window closed: the model alone.
    tree.UpdateRelatedFileItems();
    PRJTREENODE* cat = Node({"G", "P", "ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙ"});
    ASSERT_TRUE(cat->child && cat->child->next);
    EXPECT_EQ(cat->child->text + " " + cat->child->next->text, "p.map p.abs");
    // Window open: items first, then the nodes again.
    view.Open();
    e.data.ClearRelatedFiles();
    tree.UpdateRelatedFileItems();
    // With no related file left there is nothing to insert, and the category is closed instead.
    // The category node itself is kept, which is why cat can still be read below.
    EXPECT_EQ(TakeCalls(), (Calls{"DeleteNodeItem children ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙ",
                                  "CloseEmptyCategory ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙ"}));
    EXPECT_EQ(cat->child, nullptr);
    ExpectMirrored();
}

TEST_F(PrjTreeTest, ClosingTheWorkspaceLeavesNoWorkspace) {
    // Closing without a workspace writes no window-state file (its name would be ".prk"
    // in the current folder).
    const auto before = std::filesystem::current_path();
    // The current folder is moved into the scratch folder, so a file written under a bare name
    // would land there and be found by the check. It is set back before the rest of the test runs.
    std::filesystem::current_path(P(""));
    ASSERT_TRUE(ws.Close());
    EXPECT_FALSE(std::filesystem::exists(".prk"));
    std::filesystem::current_path(before);
    Standard();
    tree.Rebuild();
    view.Open();
    ASSERT_TRUE(ws.Close());
    TakeCalls();
    EXPECT_EQ(tree.Rebuild(), 0);
    // "-" stands for a null node, which means every item at once. The new placeholder is not
    // announced, so the page has to be closed and opened again to show it.
    EXPECT_EQ(TakeCalls(), Calls{"DeleteNodeItem -"});
    EXPECT_EQ(tree.Count(), 1u);
    // The page refills itself from the model.
    view.Close();
    view.Open();
    EXPECT_EQ(view.Outline(), "No Workspace  [0]\n");
}

TEST(FunctionIndex, RecordsOfOneSourceInListOrderAfterEveryKindOfChange) {
    CFunctionInfo info;
    const std::string a = "/w/a.c", b = "/w/b.c";
    auto names = [&](std::string_view path) {
        std::string out;
        for (const KeywordRecord* r : info.FunctionsOf(path))
            out += r->name + " ";
        return out;
    };
    info.AddFunction({"a1", "", "", &a, 1, {}});
    info.AddFunction({"b1", "", "", &b, 1, {}});
    info.AddFunction({"a2", "", "", &a, 2, {}});
    // b1 lies between the two records of a.c in the list; the lookup skips it, keeps list order,
    // and finds the path in another case.
    EXPECT_EQ(names("/W/A.C"), "a1 a2 ");
    // Kept while the index is in use.
    info.AddFunction({"a3", "", "", &a, 3, {}});
    info.RemoveFncInfoOfSrcFile("/w/b.c");
    EXPECT_EQ(names(a), "a1 a2 a3 ");
    EXPECT_EQ(names(b), "");
    EXPECT_EQ(info.Functions().size(), 3u);
    // The list taken to be changed: the index is made again.
    info.Functions().pop_front();
    // These two changes go straight to the list, past AddFunction, so the index cannot have
    // followed them. a1 at the front is gone and b2 is new at the end, and the next lookup must
    // show both.
    info.Functions().push_back({"b2", "", "", &b, 1, {}});
    EXPECT_EQ(names(a), "a2 a3 ");
    EXPECT_EQ(names(b), "b2 ");
    info.Clear();
    EXPECT_EQ(names(a), "");
}

// The page's rules without a window.

TEST_F(PrjTreeTest, ItemTextsImagesAndTooltips) {
    Standard();
    tree.Rebuild();
    PRJTREENODE* group = tree.Root();
    PRJTREENODE* project = group->child;
    EXPECT_EQ(page.ItemText(group), "G : 1 ﾌﾟﾛｼﾞｪｸﾄ");
    EXPECT_EQ(page.ItemText(project), "P");
    // Asking for the image changes the node: a project of image 1 that is the current one gets 11
    // and keeps it, as the next line checks on the node itself.
    EXPECT_EQ(page.ItemImage(project), kImageCurrentProject);
    EXPECT_EQ(project->image, kImageCurrentProject);
    EXPECT_EQ(page.TooltipText(group), "使用デバイス: D1");
    EXPECT_EQ(page.TooltipText(project), "使用デバイス: D1");
    EXPECT_EQ(page.TooltipText(Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c"})), P("p/main.c"));
    // A function node has a path too, yet its tooltip is its name; file nodes show the path.
    EXPECT_EQ(page.TooltipText(Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c", "init"})), "init");
    EXPECT_EQ(page.TooltipText(Node({"G", "P", "ｿｰｽ･ﾌｧｲﾙ"})), "ｿｰｽ･ﾌｧｲﾙ");

    // A long path: 80 characters at most, root and file name kept.
    std::string deep = "/" + std::string(40, 'a') + "/" + std::string(40, 'b') + "/" +
                       std::string(30, 'c') + "/file_name.c";
    // The path is 125 characters long: three folders of 40, 40 and 30 letters, the slashes before
    // them, and the 12 characters of "/file_name.c". It is plain ASCII, so size() counts
    // characters.
    PRJTREENODE* other = tree.AddOtherFileNode(Node({"G", "P", "その他のﾌｧｲﾙ"}), deep);
    std::string tip = page.TooltipText(other);
    EXPECT_LE(tip.size(), 80u);
    EXPECT_EQ(tip.substr(0, 4), "/...");
    EXPECT_EQ(tip.substr(tip.size() - 12), "/file_name.c");
}

TEST_F(PrjTreeTest, OpeningANodeByItsKindAndImage) {
    Standard();
    tree.Rebuild();
    using A = CPrjWndFileModel::OpenAction;
    // enterMode is what OpenModeFor must return, while mode is what is handed to DecideOpen, so
    // the two can differ. notes.txt appears twice for that reason: mode 1 starts the associated
    // program, mode 0 opens the same file in the editor.
    struct Case {
        std::initializer_list<std::string_view> at;
        int enterMode; // what Enter and double-click post
        int mode;
        A::Kind kind;
        int32_t line;
    };
    const Case cases[] = {
        {{"G"}, -1, 0, A::newDocument, 0},
        {{"G", "P"}, -1, 0, A::newDocument, 0},
        {{"G", "P", "ｿｰｽ･ﾌｧｲﾙ"}, -1, 0, A::newDocument, 0},
        {{"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c"}, 0, 0, A::editorAtLine, 1},
        {{"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c", "late"}, 0, 0, A::editorAtLine, 90},
        {{"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "tk.c"}, 0, 0, A::editorAtLine, 1},
        {{"G", "P", "ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ", "main.h", "util.c"}, 0, 0, A::editorAtLine, 1},
        {{"G", "P", "ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙ", "p.hex"}, 0, 0, A::editorAtLine, 1},
        {{"G", "P", "ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙ", "p.map"}, 0, 0, A::refuse, 1},
        {{"G", "P", "その他のﾌｧｲﾙ", "notes.txt"}, 1, 1, A::shellOpen, 1},
        {{"G", "P", "その他のﾌｧｲﾙ", "notes.txt"}, 1, 0, A::editorAtLine, 1},
    };
    for (const Case& c : cases) {
        PRJTREENODE* n = Node(c.at);
        ASSERT_NE(n, nullptr);
        SCOPED_TRACE(n->text);
        EXPECT_EQ(CPrjWndFileModel::OpenModeFor(n), c.enterMode);
        A a = CPrjWndFileModel::DecideOpen(n, c.mode);
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ(a.line, c.line);
        // The path is carried along for a refused file as well, so the message can name it; for
        // groups, projects and categories both sides are empty.
        EXPECT_EQ(a.path, n->path);
    }
    EXPECT_EQ(CPrjWndFileModel::DecideOpen(nullptr, 0).kind, A::none);
}

TEST_F(PrjTreeTest, ContextMenusByLevel) {
    Plugin("cc", kCc);
    Standard().data.AddFile(P("p/start.s"), kKindSource);
    tree.Rebuild();
    // Writes the plan as one line: the menu number, the inserted entries in order with " | -" for
    // a separator, and then the flags that are set. A comparison thus covers order and flags
    // together.
    auto plan = [&](std::initializer_list<std::string_view> at) {
        CPrjWndFileModel::MenuPlan p = page.PlanContextMenu(Node(at));
        std::string out = std::to_string(p.menu);
        for (auto& e : p.inserted)
            out += e.id ? " | " + std::to_string(e.id) + " " + e.text : std::string(" | -");
        if (p.dropLeadingSeparator)
            out += " | drop leading separator";
        if (p.dropGenericOptionPair)
            out += " | drop 33032/33033";
        if (p.ascendingRadio)
            out += " | ascending";
        return out;
    };
    EXPECT_EQ(plan({"G"}), "697");
    ws.SetFileDisplayOrder(1);
    EXPECT_EQ(plan({"G", "P"}), "699 | ascending");
    EXPECT_EQ(plan({"G", "P", "ｿｰｽ･ﾌｧｲﾙ"}), "694 | 33043 ｿｰｽ･ﾌｧｲﾙの追加(&S)...");
    EXPECT_EQ(plan({"G", "P", "ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ", "main.h"}),
              "700 | 33089 依存関係の更新(&T) | - | 33062 開く(&N)   main.h | -");
    // A function gets the menu of its source: the entries name main.c, not init. main.c is taken
    // by the plug-in and so brings its own option pair in place of the generic one, unlike start.s
    // further down.
    EXPECT_EQ(plan({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "main.c", "init"}),
              "700 | 33043 ｿｰｽ･ﾌｧｲﾙの追加(&S)... | 33047 ｿｰｽ･ﾌｧｲﾙの削除(&D)   main.c | - | "
              "32966 ｺﾝﾊﾟｲﾙ(&C)   main.c | 33062 開く(&N)   main.c | - | "
              "33032 個別ｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝの設定(&O)...   main.c | "
              "33041 個別ｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝの解除(&R)   main.c | drop 33032/33033");
    EXPECT_EQ(plan({"G", "P", "ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ", "main.h", "util.c"}),
              "700 | 33089 依存関係の更新(&T) | - | 33062 開く(&N)   util.c | -");
    EXPECT_EQ(plan({"G", "P", "その他のﾌｧｲﾙ", "notes.txt"}),
              "700 | 33046 その他のﾌｧｲﾙの追加(&F)... | 33050 その他のﾌｧｲﾙの削除(&D)   notes.txt | - | "
              "33070 開く(&N)   notes.txt | 33062 ｴﾃﾞｨﾀで開く(&E)   notes.txt | -");
    EXPECT_EQ(plan({"G", "P", "ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙ", "p.hex"}),
              "700 | 33045 ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙの追加(&R)... | 33049 ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙの削除(&D)   p.hex | - | "
              "33062 開く(&N)   p.hex | -");
    // A source none of the plug-ins takes keeps the generic pair.
    EXPECT_EQ(plan({"G", "P", "ｿｰｽ･ﾌｧｲﾙ", "start.s"}),
              "700 | 33043 ｿｰｽ･ﾌｧｲﾙの追加(&S)... | 33047 ｿｰｽ･ﾌｧｲﾙの削除(&D)   start.s | - | "
              "32966 ｺﾝﾊﾟｲﾙ(&C)   start.s | 33062 開く(&N)   start.s | -");
    // A category item whose text names no category.
    Node({"G", "P", "その他のﾌｧｲﾙ"})->text = "?";
    // The entry is chosen by the category's text and not by its kind. With the text "?" nothing is
    // inserted, so the separator that would then stand first in the menu has to go.
    EXPECT_EQ(plan({"G", "P", "?"}), "694 | drop leading separator");
}

TEST_F(PrjTreeTest, ThePagesModelOnlyAdditions) {
    Standard();
    tree.Rebuild();
    // Adds to the model alone, at the end of the current project's category. The third field is 0
    // as for p.map, so the node gets the locked image.
    PRJTREENODE* related = page.AddRelatedFileNode({P("p/p.lst"), 0, 0, 1});
    ASSERT_NE(related, nullptr);
    EXPECT_EQ(related->parent, Node({"G", "P", "ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙ"}));
    EXPECT_EQ(related->image, kImageFileLocked);
    EXPECT_EQ(related->next, nullptr);
    PRJTREENODE* other = page.AddOtherFileNode(P("p/read.me"), Node({"G", "P"}));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->kind, kNodeOther);
    EXPECT_EQ(other->parent, Node({"G", "P", "その他のﾌｧｲﾙ"}));
    // Unlike the related files, an other file needs its project named; without one no node is
    // made.
    EXPECT_EQ(page.AddOtherFileNode(P("p/read.me"), nullptr), nullptr);
    EXPECT_TRUE(page.IsInCurrentProject(other));
    EXPECT_FALSE(page.IsInCurrentProject(tree.Root()));
}

} // namespace
} // namespace q3v::ide
