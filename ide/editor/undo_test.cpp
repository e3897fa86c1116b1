#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/invariants.h"
#include "ide/editor/testing/script_doc.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/editor/undo_group.h"

#include <functional>
#include <map>

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::DumpTree;
using testing::FindLine;
using testing::TreeFaults;

struct Undo : ::testing::Test {
    testing::RecordingHost host;
    testing::ScriptDoc doc{host, host};
    LINENODE* L(std::string_view t) {
        LINENODE* l = FindLine(doc, t);
        EXPECT_NE(l, nullptr) << t;
        return l;
    }
    void Load(std::string_view f) {
        std::string err;
        ASSERT_TRUE(testing::LoadTree(doc, f, &err)) << err;
    }
    int Pos() { return doc.GetBuffer()->GetUndoPosition(); }
    int Records() { return int(doc.GetBuffer()->undoList.size()); }
    // Lines not in the tree: the detached runs the records keep.
    int Detached() { return testing::LinesInUse(doc) - testing::LinesInTree(doc); }
};

constexpr std::string_view kStart = "|alpha\n"
                                    "+|T\n"
                                    "  |t1\n"
                                    "  |t2\n"
                                    "|  beta\n"
                                    "|x\\x82\\xa0y\n"
                                    "j|obj\n"
                                    "|omega\n";

TEST_F(Undo, ScriptOfEveryKindUndoesToTheFirstDumpAndRedoesToTheLast) {
    Load(kStart);
    using Step = std::function<bool()>;
    const std::vector<std::pair<const char*, Step>> steps = {
        {"type", [&] { return doc.TypeChar(L("alpha"), 5, '!', false); }},
        {"type over", [&] { return doc.TypeChar(L("alpha!"), 0, 0x82A2, true); }},
        {"delete text", [&] { return doc.DeleteText(L("  beta"), 2, 2); }},
        {"insert text", [&] { return doc.InsertTextAt(L("omega"), 5, " end"); }},
        {"split with indent", [&] { return doc.Split(L("  ta"), 3, true); }},
        {"join siblings", [&] { return doc.Backspace(L("t2"), 0); }},
        {"join a first child", [&] { return doc.Backspace(L("t1t2"), 0); }},
        {"delete key", [&] { return doc.DeleteKey(L("x\x82\xa0y"), 1); }},
        {"backspace", [&] { return doc.Backspace(L("xy"), 2); }},
        {"add tabs", [&] { return doc.AddTabs(L("\x82\xa2pha!"), L("  t")); }},
        {"strip tabs", [&] { return doc.StripTabs(L("\t\x82\xa2pha!"), L("\tTt1t2")); }},
        {"insert lines", [&] { return doc.InsertLines(L("obj"), "|n1\n+|n2\n  |n3\n", false); }},
        {"lower", [&] { return doc.Lower(L("n1"), L("n1")); }},
        {"raise", [&] { return doc.Raise(L("n1"), L("n1")); }},
        {"drag move", [&] { return doc.DragMove(L("n2"), L("n2"), L("Tt1t2"), false); }},
        {"drag copy", [&] { return doc.DragCopy(L("x"), L("x"), L("omega end"), true); }},
        {"cut object", [&] { return doc.CutObject(L("obj")); }},
        {"remove all", [&] {
             return doc.RemoveLines(doc.GetBuffer()->firstLine,
                                    GetLastSibling(doc.GetBuffer()->firstLine));
         }},
    };
    std::map<int, std::string> dumps;
    dumps[0] = DumpTree(doc);
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(step());
        ASSERT_EQ(TreeFaults(doc), "");
        dumps[Pos()] = DumpTree(doc);
    }
    EXPECT_EQ(dumps[Pos()], "|\n");
    EXPECT_EQ(Records(), int(steps.size()) + 1); // the drag move leaves two
    const std::string last = DumpTree(doc);
    while (doc.CanUndo()) {
        doc.Undo();
        SCOPED_TRACE("undone to " + std::to_string(Pos()));
        ASSERT_EQ(TreeFaults(doc), "");
        if (dumps.count(Pos())) {
            ASSERT_EQ(DumpTree(doc), dumps[Pos()]);
        }
    }
    EXPECT_EQ(Pos(), 0);
    EXPECT_EQ(DumpTree(doc), dumps[0]);
    while (doc.CanRedo()) {
        doc.Redo();
        SCOPED_TRACE("redone to " + std::to_string(Pos()));
        ASSERT_EQ(TreeFaults(doc), "");
        if (dumps.count(Pos())) {
            ASSERT_EQ(DumpTree(doc), dumps[Pos()]);
        }
    }
    EXPECT_EQ(DumpTree(doc), last);
    EXPECT_EQ(host.Shown(), "");
    // Once more down and up: records that name re-made lines still find them.
    while (doc.CanUndo()) doc.Undo();
    EXPECT_EQ(DumpTree(doc), dumps[0]);
    while (doc.CanRedo()) doc.Redo();
    EXPECT_EQ(DumpTree(doc), last);
    doc.ClearUndo();
    EXPECT_EQ(Detached(), 0);
}

TEST_F(Undo, NothingToUndoOrRedoDoesNothing) {
    Load("|a\n");
    doc.Undo();
    doc.Redo();
    EXPECT_EQ(host.Shown(), "");
    EXPECT_EQ(DumpTree(doc), "|a\n");
}

TEST_F(Undo, RecordsDroppedFromEitherSideFreeTheLinesTheyKeep) {
    Load("|a\n|b\n|c\n");
    ASSERT_TRUE(doc.InsertLines(L("a"), "|n1\n|n2\n", false));
    ASSERT_TRUE(doc.DragCopy(L("b"), L("c"), L("n2"), false));
    ASSERT_TRUE(doc.DragMove(L("a"), L("a"), L("n1"), true));
    ASSERT_TRUE(doc.RemoveLines(L("n1"), L("n1")));
    EXPECT_EQ(Detached(), 2); // the removed n1 with a below it
    doc.Undo();
    doc.Undo();
    doc.Undo();
    doc.Undo();
    doc.Undo();
    EXPECT_EQ(DumpTree(doc), "|a\n|b\n|c\n");
    EXPECT_EQ(Detached(), 4); // n1 n2, the copies of b c
    ASSERT_TRUE(doc.TypeChar(L("a"), 1, 'z', false));
    EXPECT_EQ(Records(), 1);
    EXPECT_EQ(Detached(), 0);
    doc.ClearUndo();
    EXPECT_EQ(Detached(), 0);
    EXPECT_EQ(testing::ChunksInUse(doc), testing::ChunksInTree(doc));
}

TEST_F(Undo, AHalfUndoneDragMoveKeepsItsRunForTheRemoval) {
    Load("|a\n|b\n+|c\n  |c1\n|d\n");
    const std::string start = DumpTree(doc);
    ASSERT_TRUE(doc.DragMove(L("b"), L("b"), L("c1"), false));
    doc.Undo(); // the drop: b is detached, the removal's record keeps it
    ASSERT_TRUE(doc.TypeChar(L("d"), 0, 'x', false)); // drops the drop's record
    EXPECT_EQ(Detached(), 1);
    doc.Undo();
    doc.Undo(); // the removal links b back
    EXPECT_EQ(DumpTree(doc), start);
    EXPECT_EQ(TreeFaults(doc), "");
    doc.ClearUndo();
    EXPECT_EQ(Detached(), 0);
    EXPECT_EQ(testing::LinesInTree(doc), 5);
}

TEST_F(Undo, ListHoldsAtMost1024AndTheSavedPositionCanBeLost) {
    Load("|a\n");
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(doc.TypeChar(doc.GetBuffer()->firstLine, 0, 'x', false));
    doc.SetSavedUndoPosition(Pos());
    for (int i = 0; i < 1019; ++i) doc.TypeChar(doc.GetBuffer()->firstLine, 0, 'y', false);
    EXPECT_EQ(Records(), 1024);
    EXPECT_EQ(doc.GetSavedUndoPosition(), 5);
    for (int i = 0; i < 5; ++i) doc.TypeChar(doc.GetBuffer()->firstLine, 0, 'y', false);
    EXPECT_EQ(doc.GetSavedUndoPosition(), 0);
    doc.TypeChar(doc.GetBuffer()->firstLine, 0, 'y', false);
    EXPECT_EQ(Records(), 1024);
    EXPECT_EQ(Pos(), 1024);
    EXPECT_EQ(doc.GetSavedUndoPosition(), -1);
    doc.GetBuffer()->SetModified();
    while (doc.CanUndo()) doc.Undo();
    EXPECT_TRUE(doc.GetBuffer()->IsModified());
    // A new edit after undos drops the redoable records; a saved position among them is lost.
    testing::RecordingHost h2;
    testing::ScriptDoc d2(h2, h2);
    ASSERT_TRUE(testing::LoadTree(d2, "|a\n"));
    d2.TypeChar(d2.GetBuffer()->firstLine, 0, '1', false);
    d2.TypeChar(d2.GetBuffer()->firstLine, 0, '2', false);
    d2.SetSavedUndoPosition(2);
    d2.Undo();
    d2.TypeChar(d2.GetBuffer()->firstLine, 0, '3', false);
    EXPECT_EQ(d2.GetSavedUndoPosition(), -1);
    EXPECT_EQ(int(d2.GetBuffer()->undoList.size()), 2);
}

TEST_F(Undo, ReachingTheSavedPositionClearsTheModifiedMarks) {
    Load("|a\n+|t\n  |t1\n|b\n");
    CQuilloBuffer& b = *doc.GetBuffer();
    doc.TypeChar(L("a"), 0, '1', false);
    doc.SetSavedUndoPosition(Pos());
    doc.TypeChar(L("t1"), 0, '2', false);
    MarkLineModified(L("2t1"));
    doc.TypeChar(L("b"), 0, '3', false);
    MarkLineModified(L("3b"));
    b.SetModified();
    b.SetAutoSavePending();
    doc.Undo();
    EXPECT_TRUE(b.IsModified());
    doc.Undo();
    EXPECT_FALSE(b.IsModified());
    EXPECT_FALSE(b.IsAutoSavePending());
    EXPECT_EQ(DumpTree(doc), "|1a\n+|t\n  |t1\n|b\n");
    b.SetModified();
    doc.Redo();
    doc.Undo();
    EXPECT_FALSE(b.IsModified());
}

TEST_F(Undo, FailingReplaysShowTheirMessageAndKeepThePosition) {
    Load("|abc\n");
    doc.DeleteText(L("abc"), 0, 1);
    doc.failReplays = 1;
    doc.Undo();
    // The failed insertion's own message, then the undo's.
    EXPECT_EQ(host.Shown(), "2000/0 2081/2200");
    EXPECT_EQ(Pos(), 1);
    doc.Undo();
    EXPECT_EQ(Pos(), 0);
    EXPECT_EQ(DumpTree(doc), "|abc\n");
    host.shown.clear();
    doc.failReplays = 1;
    doc.Redo();
    EXPECT_EQ(host.Shown(), "2082/2220");
    EXPECT_EQ(Pos(), 0);
    doc.Redo();
    EXPECT_EQ(DumpTree(doc), "|bc\n");
}

TEST_F(Undo, RecordOnTheFirstLineReplaysOnTheCurrentFirstLine) {
    Load("|abc\n|d\n");
    doc.TypeChar(L("abc"), 3, '!', false);
    // The first line is replaced behind the record's back (as a reload of its text would).
    LINENODE* old = doc.GetBuffer()->firstLine;
    LINENODE* fresh = doc.AllocLine();
    doc.SetLineText(fresh, 0, "abc!");
    fresh->level = 1;
    fresh->next = old->next;
    old->next->back = fresh;
    doc.GetBuffer()->firstLine = fresh;
    old->next = nullptr;
    doc.FreeLine(old);
    doc.Undo();
    EXPECT_EQ(DumpTree(doc), "|abc\n|d\n");
}

// Steps made of edits outside and inside groups: each step is one Undo and one Redo, an
// empty group is no step, a nested group joins the outer one, adjacent groups stay apart.
TEST_F(Undo, AGroupIsOneStepBothWays) {
    Load("|abc\n|d\n");
    LINENODE* first = doc.GetBuffer()->firstLine;
    using Step = std::function<void()>;
    const std::vector<std::pair<const char*, Step>> steps = {
        {"typed alone", [&] { doc.TypeChar(first, 0, 'x', false); }},
        {"group of four", [&] {
             UndoGroupScope g;
             doc.TypeChar(first, 1, '1', false);
             doc.TypeChar(first, 2, '2', false);
             doc.Split(first, 2, false);
             doc.DeleteText(L("d"), 0, 1);
         }},
        {"empty group, then typed", [&] {
             { UndoGroupScope g; }
             doc.TypeChar(first, 0, 'y', false);
         }},
        {"nested groups", [&] {
             UndoGroupScope outer;
             doc.InsertTextAt(first, 0, "p");
             {
                 UndoGroupScope inner;
                 doc.InsertTextAt(first, 0, "q");
             }
             doc.Backspace(first->next, 0);
         }},
        {"adjacent group", [&] {
             UndoGroupScope g;
             doc.InsertTextAt(first, 0, "s");
             doc.InsertTextAt(first, 0, "t");
         }},
    };
    std::vector<std::string> dumps{DumpTree(doc)};
    for (const auto& [name, step] : steps) {
        step();
        ASSERT_EQ(TreeFaults(doc), "") << name;
        dumps.push_back(DumpTree(doc));
    }
    EXPECT_EQ(dumps.back(), "|tsqpyx12abc\n|\n");
    EXPECT_EQ(UndoGroup::Current(), 0u);
    for (size_t k = dumps.size() - 1; k > 0; --k) {
        ASSERT_TRUE(doc.CanUndo());
        doc.Undo();
        EXPECT_EQ(DumpTree(doc), dumps[k - 1]) << "undo of " << steps[k - 1].first;
    }
    EXPECT_FALSE(doc.CanUndo());
    for (size_t k = 1; k < dumps.size(); ++k) {
        ASSERT_TRUE(doc.CanRedo());
        doc.Redo();
        EXPECT_EQ(DumpTree(doc), dumps[k]) << "redo of " << steps[k - 1].first;
        ASSERT_EQ(TreeFaults(doc), "");
    }
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_EQ(host.Shown(), "");
}

// An Undo or Redo given while a group is open (a played undo) takes one record, as the undo
// recorded after typed keys did; outside the group the rest of the group is one step.
TEST_F(Undo, InsideAnOpenGroupUndoAndRedoTakeOneRecord) {
    Load("|a\n");
    LINENODE* first = doc.GetBuffer()->firstLine;
    {
        UndoGroupScope typed;
        doc.InsertTextAt(first, 1, "b");
        doc.InsertTextAt(first, 2, "c");
        doc.InsertTextAt(first, 3, "d");
    }
    {
        UndoGroupScope playedUndo;
        doc.Undo();
        EXPECT_EQ(DumpTree(doc), "|abc\n");
        doc.Undo();
        doc.Redo();
        EXPECT_EQ(DumpTree(doc), "|abc\n");
    }
    doc.Redo();
    EXPECT_EQ(DumpTree(doc), "|abcd\n");
    doc.Undo();
    EXPECT_EQ(DumpTree(doc), "|a\n");
}

// One group over two documents: each document takes its own part back in one step.
TEST_F(Undo, AGroupSpansDocumentsEachUndoingItsPart) {
    Load("|a\n");
    testing::RecordingHost h2;
    testing::ScriptDoc other(h2, h2);
    ASSERT_TRUE(testing::LoadTree(other, "|b\n"));
    {
        UndoGroupScope g;
        doc.TypeChar(doc.GetBuffer()->firstLine, 1, '1', false);
        other.TypeChar(other.GetBuffer()->firstLine, 1, '2', false);
        doc.TypeChar(doc.GetBuffer()->firstLine, 2, '3', false);
        other.TypeChar(other.GetBuffer()->firstLine, 2, '4', false);
    }
    doc.Undo();
    EXPECT_EQ(DumpTree(doc), "|a\n");
    EXPECT_EQ(DumpTree(other), "|b24\n");
    other.Undo();
    EXPECT_EQ(DumpTree(other), "|b\n");
    other.Redo();
    EXPECT_EQ(DumpTree(other), "|b24\n");
    EXPECT_EQ(DumpTree(doc), "|a\n");
}

// A replay failing inside a group ends the step there with one message: the records
// replayed before it stay undone, the failed one and those before it are left for the
// next Undo.
TEST_F(Undo, AFailingReplayEndsItsGroupsStepWhereItFailed) {
    Load("|abc\n");
    {
        UndoGroupScope g;
        doc.TypeChar(L("abc"), 3, '!', false);
        doc.DeleteText(L("abc!"), 0, 1);
        doc.TypeChar(L("bc!"), 0, 'z', false);
    }
    doc.failReplays = 1; // the typed z is taken out, putting the deleted a back fails
    doc.Undo();
    EXPECT_EQ(DumpTree(doc), "|bc!\n");
    EXPECT_EQ(Pos(), 2);
    EXPECT_EQ(host.Shown(), "2000/0 2081/2200");
    doc.Undo();
    EXPECT_EQ(DumpTree(doc), "|abc\n");
    EXPECT_EQ(Pos(), 0);
    doc.Redo();
    EXPECT_EQ(DumpTree(doc), "|zbc!\n");
}

// The saved position counts where a step ends: an Undo of a group made after the save
// reaches it; one that passes a saved position inside a group leaves the document modified.
TEST_F(Undo, AGroupsStepReachesTheSavedPositionOnlyAtItsEdge) {
    Load("|a\n");
    CQuilloBuffer& b = *doc.GetBuffer();
    doc.SetSavedUndoPosition(Pos());
    {
        UndoGroupScope g;
        doc.TypeChar(b.firstLine, 1, '1', false);
        doc.SetSavedUndoPosition(Pos()); // saved in the middle of the group
        doc.TypeChar(b.firstLine, 2, '2', false);
    }
    b.SetModified();
    doc.Undo();
    EXPECT_EQ(DumpTree(doc), "|a\n");
    EXPECT_TRUE(b.IsModified());
    doc.SetSavedUndoPosition(Pos());
    doc.Redo();
    b.SetModified();
    doc.Undo();
    EXPECT_FALSE(b.IsModified());
}

TEST_F(Undo, RevertSourceEnableRule) {
    Load("+|t\n  r|ro\n  |rw\n|b\n");
    CQuilloBuffer& b = *doc.GetBuffer();
    b.caretLine = L("rw");
    EXPECT_FALSE(doc.CanRevertSource());
    b.SetModified();
    EXPECT_TRUE(doc.CanRevertSource());
    b.caretLine = L("ro");
    EXPECT_FALSE(doc.CanRevertSource());
    b.caretLine = L("rw");
    b.SetNativeDocument();
    EXPECT_FALSE(doc.CanRevertSource());
    MarkLineModified(L("rw"));
    EXPECT_TRUE(doc.CanRevertSource());
    b.SetReadOnly(false);
    EXPECT_FALSE(doc.CanRevertSource());
}

} // namespace
} // namespace q3v::ide
