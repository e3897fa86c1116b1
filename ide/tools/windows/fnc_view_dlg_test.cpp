// The function list window, offscreen: its tree, jump, sort, refresh and saving.
#include "ide/tools/windows/fnc_view_dlg.h"
#include "ide/editor/testing/plain_doc_core.h"

#include "ide/editor/quillo_buffer.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/util/windows/qlw_tree_ctrl.h"
#include "platform/codepage.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace q3v::ide::tools {
namespace {

namespace fs = std::filesystem;

// Holds one loaded document and the host that records what it shows. The host must stay declared
// before the document, because it is passed to the document's constructor, and members are built
// in the order they are declared.
struct Doc {
    testing::RecordingHost host;
    PlainDocCore doc{host, host};
    Doc(const std::string& fixture, const std::string& path, bool layered) {
        std::string error;
        EXPECT_TRUE(testing::LoadTree(doc, fixture, &error)) << error;
        doc.GetBuffer()->pathName = path;
        // The tests that pass true expect functions grouped under file items; the one that checks
        // a plain document passes false and expects a flat list.
        if (layered) doc.GetBuffer()->SetNativeDocument();
    }
};

// Two member sources; "dup" twice in the first.
const char* kLayered = "+@/src/a.c|a.c\n"
                       "  |int dup(void) {\n"
                       "  |}\n"
                       "  |int main(void) {\n"
                       "  |}\n"
                       "  |int dup(void) {\n"
                       "  |}\n"
                       "+@/src/b.c|b.c\n"
                       "  |void zeta(int x) {\n"
                       "  |}\n"
                       "  |void alpha(void) {\n"
                       "  |}\n";

// The tree as indented text.
std::string TreeText(CQlwTreeCtrl& t) {
    std::string out;
    // The lambda has to be a named std::function, since it calls itself through the captured
    // reference.
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
        // Two spaces for each level, and a trailing " +" only on expanded items. Children of
        // collapsed items are written too, so the text shows the whole tree and not just what the
        // window displays.
        out += std::string(size_t(depth) * 2, ' ') + t.GetItemText(item) +
               (t.GetItemState(item, ui::kTreeStateExpanded) ? " +" : "") + "\n";
        for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < t.topLevelItemCount(); ++i) walk(t.topLevelItem(i), 0);
    return out;
}

// Finds the nth item, counted from 0, with this text under a parent with that text. The counter
// drops only after the parent has matched, so nth = 1 for "dup" skips the first "dup" of that file
// alone. Top-level items never match, and too few matches give null.
QTreeWidgetItem* FindItem(CQlwTreeCtrl& t, const std::string& parent, const std::string& text, int nth = 0) {
    for (QTreeWidgetItem* item : t.findItems(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchRecursive))
        if (item->parent() && t.GetItemText(item->parent()) == parent && nth-- == 0) return item;
    return nullptr;
}

// Wires a dialog to documents of the test. The documents sit behind unique_ptr, so their
// addresses, which also serve as view keys, survive growth of the vector. The dialog is declared
// last and therefore destroyed first, while everything its callbacks capture still exists.
struct ListFixture {
    std::vector<std::unique_ptr<Doc>> docs;
    int activeDoc = 0;
    std::vector<int> shownLines; // 0-based document line of each jump
    CFncViewDlg dlg;
    ListFixture() {
        // A negative activeDoc stands for an active child window that is no editor: the flag is
        // still true, but view and document are null.
        dlg.services.activeView = [this](bool* any) -> std::pair<const void*, CQuilloDocCore*> {
            *any = true;
            if (activeDoc < 0) return {nullptr, nullptr};
            return {docs[size_t(activeDoc)].get(), &docs[size_t(activeDoc)]->doc};
        };
        dlg.services.showLine = [this](CQuilloDocCore& doc, LINENODE* line) {
            for (int i = 0; testing::LineAt(doc, i); ++i)
                if (testing::LineAt(doc, i) == line) shownLines.push_back(i);
        };
    }
    Doc& Add(const std::string& fixture, const std::string& path, bool layered) {
        docs.push_back(std::make_unique<Doc>(fixture, path, layered));
        return *docs.back();
    }
};

TEST(FunctionListWindow, GroupedTreeAndTheNthItemJumpsToTheNthDefinition) {
    ListFixture f;
    f.Add(kLayered, "/src/prog.qlw", true);
    ASSERT_TRUE(f.dlg.Open());
    CQlwTreeCtrl& t = *f.dlg.Tree();
    // After opening, only the root is expanded, and the functions stand in source order.
    EXPECT_EQ(TreeText(t), "prog.qlw +\n  a.c(/src/)\n    dup\n    main\n    dup\n  b.c(/src/)\n    zeta\n    alpha\n");
    EXPECT_EQ(f.dlg.windowTitle().toStdString(), "関数一覧");
    // Jump is off while the root or a file item is selected.
    EXPECT_FALSE(f.dlg.Item(1)->isEnabled());
    // The bitmap follows the enabled state of the button: 598 while it is off, 587 further down
    // once a function is selected.
    EXPECT_EQ(f.dlg.ShownBitmap(1), 598);
    struct Row {
        const char* parent;
        const char* name;
        int nth;
        int line; // 0-based line shown
    } rows[] = {{"a.c(/src/)", "dup", 0, 1}, {"a.c(/src/)", "dup", 1, 5}, {"a.c(/src/)", "main", 0, 3},
                {"b.c(/src/)", "alpha", 0, 10}};
    for (const Row& r : rows) {
        // Cleared for each row so that the comparison wants exactly one jump; a second jump from
        // one click would fail as well.
        f.shownLines.clear();
        QTreeWidgetItem* item = FindItem(t, r.parent, r.name, r.nth);
        ASSERT_NE(item, nullptr) << r.name;
        t.SelectItem(item);
        EXPECT_TRUE(f.dlg.Item(1)->isEnabled());
        EXPECT_EQ(f.dlg.ShownBitmap(1), 587);
        f.dlg.OnCommand(1, ui::kBnClicked);
        EXPECT_EQ(f.shownLines, std::vector<int>{r.line}) << r.name << r.nth;
        EXPECT_TRUE(f.dlg.isVisible()); // the list stays open
    }
    // A file item only expands: activating it jumps nowhere.
    f.shownLines.clear();
    QTreeWidgetItem* file = t.GetChildItem(t.GetRootItem());
    emit t.itemActivated(file, 0);
    EXPECT_TRUE(f.shownLines.empty());
}

TEST(FunctionListWindow, SortingBothWaysWithItsBitmapsAndToolTips) {
    ListFixture f;
    f.Add(kLayered, "/src/prog.qlw", true);
    ASSERT_TRUE(f.dlg.Open());
    CQlwTreeCtrl& t = *f.dlg.Tree();
    EXPECT_EQ(f.dlg.ShownBitmap(kIdcFncSort), 597);
    // The tip names what the next press will do, not the present order: ascending while the flag
    // is 0, back to search order while it is 1.
    EXPECT_EQ(f.dlg.ToolTipText(kIdcFncSort), "昇順に並び替えます");
    f.dlg.ToggleSortOrder();
    EXPECT_EQ(f.dlg.sort_flag(), 1);
    // Functions are sorted within their own file, so alpha and zeta change places but stay below
    // b.c.
    EXPECT_EQ(TreeText(t), "prog.qlw +\n  a.c(/src/)\n    dup\n    dup\n    main\n  b.c(/src/)\n    alpha\n    zeta\n");
    EXPECT_EQ(f.dlg.ShownBitmap(kIdcFncSort), 591);
    EXPECT_EQ(f.dlg.ToolTipText(kIdcFncSort), "検索順に並び替えます");
    // Sorted, the second "dup" still jumps to the second definition.
    t.SelectItem(FindItem(t, "a.c(/src/)", "dup", 1));
    f.dlg.OnJump();
    EXPECT_EQ(f.shownLines, std::vector<int>{5});
    f.dlg.ToggleSortOrder();
    EXPECT_EQ(f.dlg.sort_flag(), 0);
    EXPECT_EQ(TreeText(t), "prog.qlw +\n  a.c(/src/)\n    dup\n    main\n    dup\n  b.c(/src/)\n    zeta\n    alpha\n");
    EXPECT_EQ(f.dlg.ToolTipText(kIdcFncSort), "昇順に並び替えます");
    // The dup selected before the toggle is not carried over; the rebuilt list starts at its root
    // again.
    EXPECT_EQ(t.GetSelectedItem(), t.GetRootItem());
}

TEST(FunctionListWindow, RebuildKeepsExpandedItemsAndEachViewKeepsItsTree) {
    ListFixture f;
    // This reference stays valid although another document is added next, because only the
    // pointers in the vector move.
    Doc& first = f.Add(kLayered, "/src/prog.qlw", true);
    f.Add(kLayered, "/src/other.qlw", true);
    ASSERT_TRUE(f.dlg.Open());
    CQlwTreeCtrl& t = *f.dlg.Tree();
    t.Expand(FindItem(t, "prog.qlw", "b.c(/src/)"), ui::TreeExpand::expand);
    // An edit marks the list stale: activation rebuilds and keeps b.c expanded.
    LINENODE* l = testing::FindLine(first.doc, "void alpha(void) {");
    first.doc.SetLineString(l, 0, "void omega(void) {");
    first.doc.GetBuffer()->SetFunctionListStale(true);
    f.dlg.Refresh();
    // The flag is 0, so omega takes alpha's place after zeta, in source order and not by name.
    EXPECT_EQ(TreeText(t), "prog.qlw +\n  a.c(/src/)\n    dup\n    main\n    dup\n  b.c(/src/) +\n    zeta\n    omega\n");
    // Another view: its own tree; back again: b.c still expanded.
    f.activeDoc = 1;
    f.dlg.Refresh();
    EXPECT_EQ(t.GetItemText(t.GetRootItem()), "other.qlw");
    // Both documents have a b.c layer with the same text, so the missing plus sign shows that
    // expansion belongs to the view and is not matched by item text across views.
    EXPECT_EQ(TreeText(t).find("b.c(/src/) +"), std::string::npos);
    f.activeDoc = 0;
    f.dlg.Refresh();
    EXPECT_NE(TreeText(t).find("b.c(/src/) +"), std::string::npos);
    // No editor active: the tree empties.
    f.activeDoc = -1;
    f.dlg.Refresh();
    // A count of zero means that the root item is gone too.
    EXPECT_EQ(t.GetCount(), 0);
}

TEST(FunctionListWindow, SelectedNameInTheEditorSelectsItsItemPreferringTheCaretsFile) {
    ListFixture f;
    Doc& d = f.Add("+@/src/a.c|a.c\n  |int f(void) {\n  |}\n+@/src/b.c|b.c\n  |int f(void) {\n  |}\n  |x = f();\n",
                   "/src/prog.qlw", true);
    ASSERT_TRUE(f.dlg.Open());
    CQuilloBuffer& b = *d.doc.GetBuffer();
    b.caretLine = testing::FindLine(d.doc, "x = f();");
    // In "x = f();" the f is at column 4, so anchor 4 and caret 5 select just that one character.
    b.anchorColumn = 4;
    b.caretColumn = 5;
    f.dlg.Refresh();
    CQlwTreeCtrl& t = *f.dlg.Tree();
    EXPECT_EQ(t.GetSelectedItem(), FindItem(t, "b.c(/src/)", "f"));
}

TEST(FunctionListWindow, FlatListUnderTheRootForAPlainDocument) {
    ListFixture f;
    f.Add("|int one(void) {\n|}\n|int two(void) {\n|}\n", "/src/plain.c", false);
    ASSERT_TRUE(f.dlg.Open());
    // No file items here: the functions hang directly below the root.
    EXPECT_EQ(TreeText(*f.dlg.Tree()), "plain.c +\n  one\n  two\n");
    EXPECT_TRUE(f.dlg.Item(kIdcFncSave)->isEnabled());
    // A document without functions leaves Save off.
    ListFixture empty;
    empty.Add("|x = 1;\n", "/src/none.c", false);
    ASSERT_TRUE(empty.dlg.Open());
    EXPECT_FALSE(empty.dlg.Item(kIdcFncSave)->isEnabled());
    EXPECT_EQ(empty.dlg.ShownBitmap(kIdcFncSave), 599);
}

TEST(FunctionListWindow, PositionIsRestoredAndKeptOnClose) {
    ListFixture f;
    f.Add("|int one(void) {\n|}\n", "/src/plain.c", false);
    QRect kept;
    bool listOpen = false;
    // The services are set before Open, which raises the flag and asks for the stored rectangle.
    f.dlg.services.listOpen = &listOpen;
    f.dlg.services.loadPosition = [](QRect& r) {
        r = QRect(40, 50, 520, 400);
        return true;
    };
    f.dlg.services.storePosition = [&](const QRect& r) { kept = r; };
    ASSERT_TRUE(f.dlg.Open());
    EXPECT_TRUE(listOpen);
    EXPECT_EQ(f.dlg.geometry().size(), QSize(520, 400));
    // The first size is the smallest.
    f.dlg.resize(10, 10);
    EXPECT_GT(f.dlg.width(), 10);
    // Larger than the restored 520 by 400, so the minimum size cannot alter it, and the stored
    // size must differ from the loaded one to pass.
    f.dlg.resize(560, 430);
    // Closing through button 2 clears the flag, hides the window and hands over its last size.
    f.dlg.OnCommand(2, ui::kBnClicked);
    EXPECT_FALSE(listOpen);
    EXPECT_FALSE(f.dlg.isVisible());
    EXPECT_EQ(kept.size(), QSize(560, 430));
}

// ---- saving ----

std::string ReadFile(const fs::path& p) {
    // Binary mode leaves the CR LF pairs as they are in the file. A file that cannot be opened
    // reads as an empty string.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FunctionListWindow, SaveNamesAndTheirMessages) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const fs::path dir = fs::temp_directory_path() / ("fnc-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ListFixture f;
    Doc& d = f.Add("|int main(void) {\n|}\n", (dir / "a.c").string(), false);
    ASSERT_TRUE(f.dlg.Open());
    f.dlg.services.messages = &d.host;
    const std::string longName = (dir / std::string(256, 'n')).string();
    // The first two names are refused with one message each, in this order, and the dialog asks
    // again; the third is accepted and gets the extension .txt.
    std::vector<std::string> answers = {(dir / "list.doc").string(), longName, (dir / "list").string()};
    std::vector<std::string> offered;
    // Records the name proposed each time, then plays the next answer. With no answers left it
    // acts as a cancel, so an unexpected further question ends the save instead of looping.
    f.dlg.services.chooseSaveFile = [&](std::string& path) {
        offered.push_back(path);
        if (answers.empty()) return false;
        path = answers.front();
        answers.erase(answers.begin());
        return true;
    };
    f.dlg.OnSave();
    EXPECT_EQ(offered.at(0), (dir / "a.txt").string());
    EXPECT_EQ(d.host.Shown(), "2092/2443 2089/2380");
    // The text form gives the path, the line counted from 1 in brackets, and the name.
    EXPECT_EQ(ReadFile(dir / "list.txt"), (dir / "a.c").string() + "(1):  main\r\n");
    answers = {(dir / "L.CSV").string()};
    f.dlg.OnSave();
    // The upper-case extension still selects the CSV form, whose heading line is written in code
    // page 932.
    EXPECT_EQ(ReadFile(dir / "L.CSV"), *platform::utf8_to_cp932("ﾌｧｲﾙ名,行数,関数名") + "\r\n" +
                                           (dir / "a.c").string() + ",1,main\r\n");
    // A target that cannot be replaced: F0101 with the no-backup detail, the old file kept.
    fs::create_directories(dir / "busy.txt" / "inside");
    d.host.shown.clear();
    // The name belongs to a folder that has an entry of its own, so a file cannot take its place.
    answers = {(dir / "busy.txt").string()};
    f.dlg.OnSave();
    EXPECT_EQ(d.host.Shown(), "2005/1090");
    // A folder that cannot take the temporary file: F0001 detail 6.
    d.host.shown.clear();
    answers = {(dir / "missing" / "x.txt").string()};
    f.dlg.OnSave();
    EXPECT_EQ(d.host.Shown(), "2000/6");
    fs::remove_all(dir);
}

} // namespace
} // namespace q3v::ide::tools
