// The view's commands on a selected embedded item: cut and delete take it off its line the
// same way and file undo record 15 (undo puts it back), a failed clipboard copy changes
// nothing, the enable rules, and activation through Insert New Object.
#include "ide/document/test_files.h"
#include "ide/editor/testing/fake_cntr_item.h"
#include "ide/editor/edit_codes.h"
#include "ide/view/view_keys_fixture.h"

namespace q3v::ide {
namespace {

// Runs the commands by number through OnCmdMsg, as a menu would, against a fake item that counts
// its copies and activations. LoadWithItem binds that item to the caret line by hand and selects
// it. The item is a member of the fixture and is destroyed before the view in the base class, so
// the destructor first clears the view's pointer to it.
class Objects : public testing::KeysFixture {
  public:
    void Run(unsigned id) { view->OnCmdMsg(id, ui::CommandPhase::run, nullptr); }
    bool Enabled(unsigned id) {
        ui::CmdUI cmd(id);
        view->OnCmdMsg(id, ui::CommandPhase::update, &cmd);
        return cmd.state().enabled;
    }
    // "|a" then the object line (caret) then "|c", the item selected on it.
    void LoadWithItem() {
        Load("|a\ncj|\n|c\n");
        item.m_pLine = B().caretLine;
        item.m_bAttached = true;
        view->m_pSelection = &item;
    }
    ~Objects() override { view->m_pSelection = nullptr; }
    std::string Tree() { return Readable(testing::DumpTree(f.doc)); }
    testing::FakeCntrItem item;
};

TEST_F(Objects, CutAndDeleteTakeTheItemOffItsLineAndUndoBringsItBack) {
    struct Case {
        unsigned id;
        int copies;
    };
    for (const Case c : {Case{57635, 1}, Case{30106, 0}}) {
        SCOPED_TRACE(c.id);
        LoadWithItem();
        // The same fake item serves both rounds, so the count of the first must not reach the
        // second.
        item.copies = 0;
        ASSERT_TRUE(Enabled(c.id));
        Run(c.id);
        EXPECT_EQ(item.copies, c.copies);
        EXPECT_EQ(Tree(), "|a\n|\n|c\n") << "the line stays, without its object flag";
        EXPECT_FALSE(item.m_bAttached);
        EXPECT_EQ(view->m_pSelection, nullptr);
        // Exactly one record is filed, the same for both commands; the copy made by the cut adds
        // none.
        EXPECT_EQ(UndoKinds(), "15");
        EXPECT_EQ(f.env.host.Shown(), "");
        f.doc.Undo();
        EXPECT_EQ(Tree(), "|a\nj|\n|c\n");
        f.doc.Redo();
        EXPECT_EQ(Tree(), "|a\n|\n|c\n");
    }
}

TEST_F(Objects, AFailedClipboardCopyCutsNothing) {
    LoadWithItem();
    item.copyFails = true;
    Run(57635);
    EXPECT_EQ(f.env.host.Shown(), "2045/1641");
    EXPECT_EQ(Tree(), "|a\nj|\n|c\n");
    EXPECT_TRUE(item.m_bAttached);
    EXPECT_EQ(view->m_pSelection, &item);
    // The copy runs before the line is touched, so a refused cut leaves no undo step behind.
    EXPECT_FALSE(f.doc.CanUndo());
}

TEST_F(Objects, DeleteWithoutAnItemDeletesTheSelectionAndFollowsTheRules) {
    Load("|a\n|b\n|c\n");
    // The block starts and ends on the same line, so just "|b" is deleted.
    B().blockStartLine = B().blockEndLine = testing::LineAt(f.doc, 1);
    B().caretLine = B().blockStartLine;
    B().selectionMode = kSelLinesEndMoves;
    ASSERT_TRUE(Enabled(30106));
    Run(30106);
    EXPECT_EQ(Tree(), "|a\n|c\n");
    f.env.debuggerLock = true;
    EXPECT_FALSE(Enabled(30106));
    // The lock is lifted before the read-only flag is set, so the second refusal can come from
    // that flag alone.
    f.env.debuggerLock = false;
    B().status |= kStatusReadOnly;
    EXPECT_FALSE(Enabled(30106));
}

TEST_F(Objects, InsertNewObjectActivatesASelectedItemUnlessStatic) {
    LoadWithItem();
    Run(57856);
    EXPECT_EQ(item.verbs, 1);
    item.isStatic = true;
    Run(57856);
    // The count stays at 1: a static item is not activated, and the command does not fall through
    // to inserting a picture either, as the unchanged tree shows.
    EXPECT_EQ(item.verbs, 1);
    EXPECT_EQ(Tree(), "|a\nj|\n|c\n");
}

TEST(CntrItemDouble, SavesLoadsAndClonesDetached) {
    testing::FakeCntrItem item;
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 5 + 1 + 1 + 13 = 20 bytes.
    item.content = std::string("bytes\0\xff of a picture", 20);
    item.m_bAttached = true;
    testing::ScratchDir dir;
    const std::string path = dir / "item.bin";
    ASSERT_TRUE(item.SaveToFile(path));
    testing::FakeCntrItem back;
    ASSERT_TRUE(back.LoadFromFile(path));
    EXPECT_EQ(back.content, item.content);
    auto copy = item.Clone();
    // The source is attached, yet its clone must start detached, since no line holds it.
    EXPECT_FALSE(copy->m_bAttached);
    EXPECT_EQ(copy->GetRowsInView(16), 3);
}

} // namespace
} // namespace q3v::ide
