/*
 * Checks the tree control without showing a window. Trees are written as indented text: Fill
 * builds one, Dump writes it back, and comparing the two strings covers structure, expansion and
 * selection at once. Refill wraps the cycle of recording, clearing, filling and restoring for a
 * table of cases. The help and focus tests send Qt events straight to the tree and then read what
 * the recording objects and the command target received.
 */
#include "ide/util/windows/qlw_tree_ctrl.h"

#include "ui/core/command.h"
#include "ui/core/services.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace q3v::ui;

// A tree from lines "<two spaces per level><marks><text>"; marks: '+' expanded, '*' selected.
// Dump writes the same form back, so a test states the whole tree before and after.
void Fill(TreeCtrl& tree, const std::string& lines) {
    // The path to the current line: entry k is the latest item at level k.
    std::vector<TreeItem> parents;
    std::vector<TreeItem> to_expand;
    TreeItem selected = nullptr;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        // Blank lines are skipped, so they do not become items with empty text.
        if (line.find_first_not_of(' ') == std::string::npos)
            continue;
        const size_t depth = line.find_first_not_of(' ') / 2;
        std::string text = line.substr(depth * 2);
        bool expand = false, select = false;
        // Takes the marks in either order and strips them, so an item's own text cannot begin with
        // '+' or '*'.
        while (!text.empty() && (text[0] == '+' || text[0] == '*')) {
            (text[0] == '+' ? expand : select) = true;
            text.erase(0, 1);
        }
        // Cuts the path back to the ancestors of this line. After "    m.c" (depth 2), "  inc" has
        // depth 1, so only the top-level item remains and becomes the parent. A line may go at
        // most one level deeper than the one before it, or the parent would be null.
        parents.resize(depth);
        TreeItem item = tree.InsertItem(text, depth ? parents.back() : nullptr);
        parents.push_back(item);
        if (expand)
            to_expand.push_back(item);
        if (select)
            selected = item;
    }
    // Expanding waits until all lines are in, because an item has no children yet when its own
    // line is read.
    for (TreeItem item : to_expand)
        tree.Expand(item, TreeExpand::expand);
    // Without a '*' this passes null, and the dumps then show nothing selected. With several marks
    // the last one wins.
    tree.SelectItem(selected);
}

void DumpLevel(const TreeCtrl& tree, TreeItem first, int depth, std::string& out) {
    for (TreeItem item = first; item; item = tree.GetNextSiblingItem(item)) {
        out += std::string(depth * 2, ' ');
        // '+' is written before '*', so a text meant to survive the round trip must use that
        // order.
        if (tree.GetItemState(item, kTreeStateExpanded))
            out += '+';
        if (tree.GetItemState(item, kTreeStateSelected))
            out += '*';
        out += tree.GetItemText(item) + "\n";
        // Goes into collapsed items as well, so a difference hidden in a closed folder still shows
        // in the dump.
        DumpLevel(tree, tree.GetChildItem(item), depth + 1, out);
    }
}

std::string Dump(const TreeCtrl& tree) {
    std::string out;
    DumpLevel(tree, tree.GetRootItem(), 0, out);
    return out;
}

// Records `before`, refills the tree with `after` (all collapsed, nothing selected) and
// restores; the result is the dump.
std::string Refill(const std::string& before, const std::string& after) {
    CQlwTreeCtrl tree;
    Fill(tree, before);
    // Guards the test data: a `before` text that Dump would write differently fails here instead
    // of confusing the final comparison.
    EXPECT_EQ(Dump(tree), before);
    tree.PreserveState(tree, true);
    EXPECT_TRUE(tree.HasSavedState());
    // Deletes every item between recording and restoring, so the state can only come back through
    // the texts.
    tree.DeleteAllItems();
    Fill(tree, after);
    tree.PreserveState(tree, false);
    EXPECT_FALSE(tree.HasSavedState());
    return Dump(tree);
}

TEST(CQlwTreeCtrl, RefillKeepsExpandedAndSelectedItems) {
    struct Case {
        const char* name;
        const char* before;
        const char* after;
        const char* expected;
    };
    // No `after` text carries marks, so each mark in `expected` was put there by the restore. In
    // the renamed folder case "source" finds no record and stays closed, while "doc" and "inc"
    // match by their own text and that of their parent "Project".
    const Case cases[] = {
        {"unchanged tree",
         "+Project\n  +src\n    main.c\n    *util.c\n  inc\n    a.h\n",
         "Project\n  src\n    main.c\n    util.c\n  inc\n    a.h\n",
         "+Project\n  +src\n    main.c\n    *util.c\n  inc\n    a.h\n"},
        // Only the top-level items are recorded: the selected one is selected again.
        {"all collapsed",
         "Lib\n  x.c\n*App\n  src\n    m.c\n",
         "Lib\n  x.c\nApp\n  src\n    m.c\n",
         "Lib\n  x.c\n*App\n  src\n    m.c\n"},
        {"renamed folder stays collapsed",
         "+Project\n  +src\n    m.c\n  +doc\n    r.txt\n  +inc\n    a.h\n",
         "Project\n  source\n    m.c\n  doc\n    r.txt\n  inc\n    a.h\n",
         "+Project\n  source\n    m.c\n  +doc\n    r.txt\n  +inc\n    a.h\n"},
        // Two "src" folders: the one under A was expanded, the one under B was not.
        {"equal texts under different parents",
         "+Root\n  +A\n    +src\n      a.c\n  +B\n    src\n      b.c\n",
         "Root\n  A\n    src\n      a.c\n  B\n    src\n      b.c\n",
         "+Root\n  +A\n    +src\n      a.c\n  +B\n    src\n      b.c\n"},
        // Parents with equal texts: the first saved "src" (expanded) serves both.
        {"equal parents",
         "+Root\n  +P\n    +src\n      a.c\n  +P\n    src\n      b.c\n",
         "Root\n  P\n    src\n      a.c\n  P\n    src\n      b.c\n",
         "+Root\n  +P\n    +src\n      a.c\n  +P\n    +src\n      b.c\n"},
        // A top-level record matches its text anywhere; the first match in depth-first order
        // wins, whether top-level or by parent text.
        {"nested record saved before a top-level one",
         "+Root\n  +src\n    a.c\nsrc\n  b.c\n",
         "Root\n  src\n    a.c\nsrc\n  b.c\n",
         "+Root\n  +src\n    a.c\nsrc\n  b.c\n"},
        {"top-level record saved before a nested one",
         "+src\n  a.c\n+Root\n  src\n    b.c\n",
         "src\n  a.c\nRoot\n  src\n    b.c\n",
         "+src\n  a.c\n+Root\n  +src\n    b.c\n"},
        // Texts compare exactly: another case is another text.
        {"case matters",
         "+Root\n  +Src\n    a.c\n",
         "Root\n  src\n    a.c\n",
         "+Root\n  src\n    a.c\n"},
        {"selected leaf under a renamed folder is lost",
         "+Root\n  +src\n    *a.c\n",
         "Root\n  lib\n    a.c\n",
         "+Root\n  lib\n    a.c\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Refill(c.before, c.after), c.expected) << c.name;
}

TEST(CQlwTreeCtrl, StateAppliesToAnotherTreeAndOnlyOnce) {
    // Only stores the records; its own tree stays empty, which shows that the state belongs to the
    // tree passed in.
    CQlwTreeCtrl keeper;
    TreeCtrl first, second;
    Fill(first, "+Root\n  +src\n    *m.c\n");
    keeper.PreserveState(first, true);
    Fill(second, "Root\n  src\n    m.c\n");
    keeper.PreserveState(second, false);
    EXPECT_EQ(Dump(second), "+Root\n  +src\n    *m.c\n");
    // Restoring again without a saving call does nothing.
    TreeCtrl third;
    Fill(third, "Root\n  src\n    m.c\n");
    keeper.PreserveState(third, false);
    EXPECT_EQ(Dump(third), "Root\n  src\n    m.c\n");
    // Saving an empty tree leaves nothing to restore.
    keeper.PreserveState(first, true);
    TreeCtrl empty;
    // A state from `first` was recorded just before, so the check below proves that saving an
    // empty tree also discards the older records.
    keeper.PreserveState(empty, true);
    EXPECT_FALSE(keeper.HasSavedState());
    // Restoring onto an empty tree drops the state.
    keeper.PreserveState(first, true);
    // Here the state is dropped by the restoring call itself, not by another save.
    keeper.PreserveState(empty, false);
    EXPECT_FALSE(keeper.HasSavedState());
}

TEST(CQlwTreeCtrl, SortChildrenExSortsEveryLevelBelowTheItem) {
    CQlwTreeCtrl tree;
    // "Other" has its children out of order on purpose: it is a sibling of the sorted item and
    // must come out unchanged.
    Fill(tree, "+Root\n  +zeta\n    b\n    A\n    a\n  +Beta\n    +y\n      2\n      10\n"
               "    x\n  alpha\nOther\n  z\n  a\n");
    tree.SortChildrenEx(tree.GetRootItem());
    // Case-insensitive, ties ("A", "a") by exact code point; expanded states move along.
    EXPECT_EQ(Dump(tree), "+Root\n  alpha\n  +Beta\n    x\n    +y\n      10\n      2\n  +zeta\n"
                          "    A\n    a\n    b\nOther\n  z\n  a\n");
    const std::string sorted = Dump(tree);
    // After the sort "alpha" is the first child of Root, so this reaches an item without children;
    // the next call passes null. Neither may change anything.
    tree.SortChildrenEx(tree.GetChildItem(tree.GetRootItem())); // "alpha": no children
    tree.SortChildrenEx(nullptr);
    EXPECT_EQ(Dump(tree), sorted);
}

TEST(CQlwTreeCtrl, CollapseExpandedKeepsTheItemOpen) {
    const std::string tree_text =
        "+Root\n  +A\n    +A1\n      x\n    a\n  +B\n    b\n  c\n+Next\n  +N\n    n\n";
    CQlwTreeCtrl tree;
    Fill(tree, tree_text);
    TreeItem root = tree.GetRootItem();
    TreeItem a = tree.GetChildItem(root);
    tree.Expand(a, TreeExpand::collapse);
    // A is closed but A1 below it is still open. If the call went below A, the dump after
    // reopening A would show "A1" without its '+'.
    CQlwTreeCtrl::CollapseExpanded(tree, a); // not expanded: nothing happens below it
    tree.Expand(a, TreeExpand::expand);
    EXPECT_EQ(Dump(tree), tree_text);
    CQlwTreeCtrl::CollapseExpanded(tree, root);
    // Root keeps its '+', and so do "Next" and the folder inside it, since siblings are outside
    // the walk.
    EXPECT_EQ(Dump(tree),
              "+Root\n  A\n    A1\n      x\n    a\n  B\n    b\n  c\n+Next\n  +N\n    n\n");
    CQlwTreeCtrl::CollapseExpanded(tree, nullptr);
}

TEST(CQlwTreeCtrl, F1PostsHelpByTheKeysHeld) {
    struct Target : CommandTarget {
        std::vector<unsigned> ran;
        bool OnCmdMsg(unsigned id, CommandPhase phase, CmdUI*) override {
            // Claims only the three external help commands and reports others as not handled.
            if (id < 31000 || id > 31002)
                return false;
            // Notes an id only in the run phase, so any other message the router may send for it
            // does not count as an execution.
            if (phase == CommandPhase::run)
                ran.push_back(id);
            return true;
        }
    } target;
    CommandRouter router;
    // The router is global while this one is local, so the previous one is kept and put back at
    // the end.
    CommandRouter* previous = SetCommandRouter(&router);
    router.SetTarget(RouteLevel::main_frame, &target);
    RecordingHelp help;
    CQlwTreeCtrl tree;
    const Qt::KeyboardModifiers keys[] = {Qt::ControlModifier | Qt::ShiftModifier,
                                          Qt::ControlModifier, Qt::ShiftModifier};
    for (Qt::KeyboardModifiers k : keys) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, k);
        QCoreApplication::sendEvent(&tree, &press);
    }
    EXPECT_TRUE(target.ran.empty()); // posted, not run inside the key handler
    // Delivers the queued calls. They run in posting order, so the expected ids follow the order
    // of `keys`.
    QCoreApplication::processEvents();
    EXPECT_EQ(target.ran, (std::vector<unsigned>{31002, 31000, 31001}));
    EXPECT_TRUE(help.requests().empty());
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(&tree, &plain);
    QCoreApplication::processEvents();
    // F1 alone asks for the project window's topic directly.
    EXPECT_EQ(help.requests(), (std::vector<RecordingHelp::Request>{{0x20203, {}}}));
    // Still the three from before: plain F1 runs no command.
    EXPECT_EQ(target.ran.size(), 3u);
    // Detaches the target and then restores the global router before both locals are destroyed.
    router.Forget(&target);
    SetCommandRouter(previous);
}

TEST(CQlwTreeCtrl, FocusResetsTheCaretPanes) {
    RecordingStatus status;
    // Three panes start with other texts, so their later values can only come from the focus
    // event.
    status.SetPaneText(109, "SJIS");
    status.SetPaneText(110, "CR+LF");
    status.SetPaneText(107, "Y: 12");
    CQlwTreeCtrl tree;
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&tree, &focus);
    EXPECT_EQ(status.pane(109), "");
    EXPECT_EQ(status.pane(110), "");
    EXPECT_EQ(status.pane(107), "Y: ");
    EXPECT_EQ(status.pane(106), "X: ");
    EXPECT_EQ(status.pane(105), "L: ");
}

} // namespace
