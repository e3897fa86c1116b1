// The layer list dialog offscreen: the tree it fills (prefixes, hidden titles with their
// numbers, a level gap, the 1000-byte cut), Jump, an empty document and the kept size.
#include "ide/document/testing/null_document_host.h"
#include "ide/editor/atom_table.h"
#include "ide/editor/layer_list.h"
#include "ide/editor/testing/invariants.h"
#include "ide/view/testing/view_fixture.h"
#include "ide/view/windows/layer_list_dlg.h"
#include "ide/util/windows/qlw_tree_ctrl.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

// The tree as indented lines, two blanks a level.
std::string DumpItems(ui::TreeCtrl& tree) {
    std::string out;
    // A std::function, because the lambda has to call itself. Siblings are walked in a loop and
    // children by recursion, so a third-level title is printed with four blanks.
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* it, int depth) {
        for (; it; it = tree.GetNextSiblingItem(it)) {
            out += std::string(size_t(2 * depth), ' ') + tree.GetItemText(it) + "\n";
            walk(tree.GetChildItem(it), depth + 1);
        }
    };
    walk(tree.GetRootItem(), 0);
    return out;
}

// dlg is declared after f and so destroyed before it, while the document it points to still
// exists.
class LayerListDlgTest : public ::testing::Test {
  public:
    // The kept size is static and would otherwise carry over from one test to the next.
    LayerListDlgTest() { CLayerListDlg::ForgetSavedSizeForTest(); }
    void Open(std::string_view fixture) {
        ASSERT_TRUE(f.Load(fixture));
        view = f.Open();
        ASSERT_NE(view, nullptr);
        // The caret starts on the first line, so a later jump shows as a change.
        f.doc.GetBuffer()->caretLine = f.doc.GetBuffer()->firstLine;
        dlg = std::make_unique<CLayerListDlg>(&f.doc, nullptr);
        // The tree is filled in OnInitDialog, not in the constructor, so the dialog is shown
        // before a test looks at it.
        dlg->show();
        QApplication::processEvents();
    }
    testing::ViewFixture f;
    CQuilloView* view = nullptr;
    std::unique_ptr<CLayerListDlg> dlg;
};

TEST_F(LayerListDlgTest, FillsTheTitlesWithTheirNumbersHiddenOnesIncluded) {
    Open("|intro\n"
         "+|  main\n"
         "  |x\n"
         "  -|\tloop\n"
         "    |y\n"
         "    -|inner\n"
         "      |z\n"
         "-|second\n"
         "  |w\n");
    ASSERT_NE(dlg->Tree(), nullptr);
    EXPECT_EQ(DumpItems(*dlg->Tree()), "main: (2)\n"
                                       "  loop: (4)\n"
                                       "    inner: (6)\n"
                                       "second: (8)\n");
    EXPECT_TRUE(dlg->Item(1)->isEnabled());
    // Jump to a title inside closed layers: they open and the caret lands on it.
    QTreeWidgetItem* inner = dlg->Tree()->GetChildItem(dlg->Tree()->GetChildItem(dlg->Tree()->GetRootItem()));
    dlg->Tree()->SelectItem(inner);
    dlg->Press(1);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(testing::LineText(f.doc, f.doc.GetBuffer()->caretLine), "inner");
    // The stored line number has to move together with the caret line.
    EXPECT_EQ(f.doc.GetBuffer()->caretLineNumber, view->NumberOfLine(f.doc.GetBuffer()->caretLine));
    EXPECT_EQ(testing::TreeFaults(f.doc), "");
}

TEST_F(LayerListDlgTest, MemberFilePrefixesOnlyForALayeredDocumentWithMemberSources) {
    struct Case {
        bool native;
        bool singleSource;
        std::string items;
    } cases[] = {
        {true, false, "a.c(/src/) : a: (1)\nUNTITLE : b: (3)\n"},
        {true, true, "a: (1)\nb: (3)\n"},
        {false, false, "a: (1)\nb: (3)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        // Loaded afresh each round, before the document kind and singleSource are set for the
        // case.
        ASSERT_TRUE(f.Load("+@/src/a.c|a\n  |a1\n+|b\n  |b1\n"));
        if (c.native) f.doc.GetBuffer()->SetNativeDocument();
        else f.doc.GetBuffer()->SetTextDocument();
        f.doc.singleSource = c.singleSource;
        CLayerListDlg d(&f.doc, nullptr);
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(DumpItems(*d.Tree()), c.items);
        d.Press(2);
    }
}

// Neither line opens a layer, so the list has no entries, and Jump would have nothing to go to.
TEST_F(LayerListDlgTest, NoTitlesDisablesJump) {
    Open("|a\n|b\n");
    EXPECT_EQ(dlg->Tree()->GetCount(), 0);
    EXPECT_FALSE(dlg->Item(1)->isEnabled());
}

TEST_F(LayerListDlgTest, ExpandingAnItemShowsItsChildrenCollapsed) {
    Open("+|a\n  +|b\n    +|c\n      |x\n");
    ui::TreeCtrl& tree = *dlg->Tree();
    QTreeWidgetItem* a = tree.GetRootItem();
    QTreeWidgetItem* b = tree.GetChildItem(a);
    // b is opened first; closing and reopening a then makes a real expansion, which is what
    // triggers OnItemExpanded. Without the collapse, a might already be open and nothing would
    // happen.
    tree.Expand(b, ui::TreeExpand::expand);
    tree.Expand(a, ui::TreeExpand::collapse);
    tree.Expand(a, ui::TreeExpand::expand);
    EXPECT_TRUE(tree.GetItemState(a, ui::kTreeStateExpanded));
    EXPECT_FALSE(tree.GetItemState(b, ui::kTreeStateExpanded));
}

TEST_F(LayerListDlgTest, TheSizeIsKeptForTheNextOpening) {
    Open("+|a\n  |x\n");
    const QSize first = dlg->size();
    const QPoint jump = dlg->Item(1)->pos();
    dlg->resize(first.width() + 60, first.height() + 40);
    QApplication::processEvents();
    // The button follows the right edge by 60 and ignores the 40 of extra height.
    EXPECT_EQ(dlg->Item(1)->pos(), jump + QPoint(60, 0));
    EXPECT_EQ(dlg->Tree()->width() > 0, true);
    // Closed with Cancel: the size is kept whichever way the dialog ends.
    dlg->Press(2);
    EXPECT_EQ(CLayerListDlg::SavedWidth(), first.width() + 60);
    EXPECT_EQ(CLayerListDlg::SavedHeight(), first.height() + 40);
    // The second dialog is laid out from the template and then takes the kept size. Its minimum is
    // set in between, which is why it still equals the first size.
    CLayerListDlg again(&f.doc, nullptr);
    again.show();
    QApplication::processEvents();
    EXPECT_EQ(again.size(), QSize(first.width() + 60, first.height() + 40));
    // It never shrinks below its template size.
    EXPECT_EQ(again.minimumSize(), first);
    again.Press(2);
}

// The entries themselves: member-file prefixes, the level gap and the text cut.
TEST(LayerListEntries, PrefixesGapAndCut) {
    testing::FakeViewEnv env;
    NullDocumentHost host;
    CQuilloDoc doc(env.host, env.host, host);
    // The double-byte character occupies bytes 1000 and 1001, so a cut at exactly 1000 would split
    // it.
    const std::string longTitle = std::string(999, 'x') + "\x88\x9f" + "tail";
    ASSERT_TRUE(testing::LoadTree(doc, "+@/src/a.c|a\n"
                                       "  |a1\n"
                                       "+|b\n"
                                       "  |b1\n"
                                       "+|" + longTitle + "\n"
                                       "  +|deep\n"
                                       "    +|deeper\n"
                                       "      |d\n"));
    const auto text = [&](LINENODE* l) {
        std::string t;
        doc.GetLineString(l, 0, t);
        return t;
    };
    // Returns the raw atom name, unlike the dialog's prefix, which shows the same file as
    // a.c(/src/).
    const auto prefix = [](LINENODE* l) {
        const std::string name = l->fileAtom ? LocalAtoms().GetAtomName(l->fileAtom) : "";
        return name.empty() ? std::string("UNTITLE") : name;
    };
    const auto entries = BuildLayerList(doc.GetBuffer()->firstLine, text, prefix);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].text, "/src/a.c : a: (1)");
    EXPECT_EQ(entries[1].text, "UNTITLE : b: (3)");
    EXPECT_EQ(entries[2].text, "UNTITLE : " + std::string(999, 'x') + "\x88\x9f: (5)")
        << "the cut keeps the double-byte character whole: 1001 bytes";
    EXPECT_EQ(entries[3].parent, 2);
    EXPECT_EQ(LayerListLineNumber(entries[3].text), 6);
    EXPECT_EQ(entries[4].parent, 3);
    // A title whose level has no parent entry ends the list: a walk from a level-3 title.
    LINENODE* deeper = testing::FindLine(doc, "deeper");
    ASSERT_NE(deeper, nullptr);
    EXPECT_TRUE(BuildLayerList(deeper, text, {}).empty());
    // From a level-2 title its own layer is listed under the top.
    const auto fromDeep = BuildLayerList(testing::FindLine(doc, "deep"), text, {});
    ASSERT_EQ(fromDeep.size(), 2u);
    // Numbers count from the line the walk starts at, so deep is 1 here and 6 in the full list.
    EXPECT_EQ(fromDeep[0].text, "deep: (1)");
    EXPECT_EQ(fromDeep[1].parent, 0);
    EXPECT_EQ(BuildLayerList(doc.GetBuffer()->firstLine, text, {})[0].text, "a: (1)");
    // The last number counts, so a title that itself ends in something like (1) does not mislead
    // the jump. Text without digits in the brackets gives 0, which OnOK takes as no jump.
    EXPECT_EQ(LayerListLineNumber("a: (1): (12)"), 12);
    EXPECT_EQ(LayerListLineNumber("no number"), 0);
    EXPECT_EQ(LayerListLineNumber("x: ()"), 0);
}

} // namespace
} // namespace q3v::ide
