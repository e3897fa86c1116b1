// Shifting selected line blocks by a tab at their starts, with the checks that refuse it.
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/plain_doc_core.h"
#include "ide/editor/testing/invariants.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/editor/edit_codes.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

// Runs a table of small documents through InsertLineStartTabs and RemoveLineStartTabs. Each case
// loads a fixture, sets the block by hand, asks with test set, then runs the command and compares
// tree dump, messages, modified state and undo list. Cases that shift something are also undone
// and redone. HeldFileDoc stands in for a file in use elsewhere by answering 2, the value
// CanShiftLineStartTabs refuses.
struct HeldFileDoc : PlainDocCore {
    using PlainDocCore::PlainDocCore;
    int CheckDocFileInUse() override { return held ? 2 : 0; }
    bool held = false;
};

enum Setup { kPlain, kReadOnlyBuffer, kFileHeld, kNoSelection, kCharSelection };

struct Case {
    const char* name;
    // One line per row: text follows the bar, indentation gives the level, and the marks before
    // the bar are + or - for an open or closed title, r for read-only and m for modified.
    std::string fixture;
    int first, last; // block lines, 0-based in document order
    bool insert;
    // Expected from both the question and the command, and also the number of undo records left
    // behind.
    int result;
    std::string after; // empty: unchanged
    Setup setup = kPlain;
    int message = 0;
};

// Used for the length limit: 5,118 bytes plus a tab make 5,119, which still fits, while 5,119
// bytes leave no room.
std::string Long(int n) { return std::string(size_t(n), 'x'); }

TEST(LineStartTabsTable, ShiftsAndRefusals) {
    const Case cases[] = {
        {"all tab-led lines lose one tab", "|\\x09a\n|\\x09\\x09b\n", 0, 1, false, 1,
         "m|a\nm|\\x09b\n"},
        {"a space-led line blocks the removal", "|\\x09a\n| b\n|\\x09c\n", 0, 2, false, 0, ""},
        {"empty lines do not block the removal", "|\\x09a\n|\n|\\x09c\n", 0, 2, false, 1,
         "m|a\n|\nm|c\n"},
        {"empty lines get no tab", "|a\n|\n|c\n", 0, 2, true, 1, "m|\\x09a\n|\nm|\\x09c\n"},
        {"a closed title shifts its hidden lines", "-|T\n  |x\n  |y\n|z\n", 0, 0, true, 1,
         "-m|\\x09T\n  m|\\x09x\n  m|\\x09y\n|z\n"},
        {"an open title's lines come along", "+|T\n  |x\n|z\n", 0, 0, true, 1,
         "+m|\\x09T\n  m|\\x09x\n|z\n"},
        {"5118 bytes take a tab", "|" + Long(5118) + "\n", 0, 0, true, 1,
         "m|\\x09" + Long(5118) + "\n"},
        {"5119 bytes refuse the tab", "|a\n|" + Long(5119) + "\n", 0, 1, true, 0, "", kPlain,
         kMsgLineTooLong},
        {"no selection", "|\\x09a\n", 0, 0, false, 0, "", kNoSelection},
        {"a selection inside one line", "|a\n", 0, 0, true, 0, "", kCharSelection},
        {"read-only buffer", "|a\n", 0, 0, true, 0, "", kReadOnlyBuffer},
        {"read-only caret line", "r|a\n|b\n", 0, 1, true, 0, ""},
        {"read-only level-1 line in the block", "|a\nr|b\n", 0, 1, true, 0, ""},
        {"file held by another program", "|a\n", 0, 0, true, 0, "", kFileHeld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RecordingHost host;
        HeldFileDoc doc{host, host};
        std::string err;
        // A fixture that fails to load ends the whole test, not just its case.
        ASSERT_TRUE(testing::LoadTree(doc, c.fixture, &err)) << err;
        const std::string before = testing::DumpTree(doc);
        CQuilloBuffer& b = *doc.GetBuffer();
        b.blockStartLine = testing::LineAt(doc, c.first);
        b.blockEndLine = testing::LineAt(doc, c.last);
        // The caret sits on the block's first line, so "r|a" is refused by the caret check and
        // "|a", "r|b" by the walk over level-1 lines.
        b.caretLine = b.blockStartLine;
        b.selectionMode = c.setup == kNoSelection     ? kSelNone
                          : c.setup == kCharSelection ? kSelChars
                                                      : kSelLinesEndMoves;
        if (c.setup == kReadOnlyBuffer) b.SetReadOnly(false);
        doc.held = c.setup == kFileHeld;
        auto run = [&](uint8_t test) {
            return c.insert ? doc.InsertLineStartTabs(test) : doc.RemoveLineStartTabs(test);
        };

        // The update handler's question changes nothing and says nothing.
        EXPECT_EQ(run(1), c.result);
        EXPECT_EQ(testing::DumpTree(doc), before);
        // Even the line that is too long gives no message here, as the question is asked without
        // the user having chosen the command.
        EXPECT_EQ(host.Shown(), "");

        EXPECT_EQ(run(0), c.result);
        const std::string after = c.after.empty() ? before : c.after;
        EXPECT_EQ(testing::DumpTree(doc), after);
        // The part after the slash is the message's detail, which is 0 for a line that is too
        // long.
        EXPECT_EQ(host.Shown(), c.message ? std::to_string(c.message) + "/0" : "");
        EXPECT_EQ(testing::TreeFaults(doc), "");
        EXPECT_EQ(b.IsModified(), c.result == 1);
        // The whole block makes one record however many lines it shifts. The check must stop the
        // test, since back() below needs a record.
        ASSERT_EQ(b.undoList.size(), size_t(c.result));
        if (!c.result) continue;
        EXPECT_EQ(b.undoList.back().kind, c.insert ? kUndoAddTabs : kUndoRemoveTabs);

        // One undo step each way.
        doc.Undo();
        // The first dump has no m marks, so this also checks that returning to the saved position
        // clears them.
        EXPECT_EQ(testing::DumpTree(doc), before) << "undo";
        doc.Redo();
        EXPECT_EQ(testing::DumpTree(doc), after) << "redo";
    }
}

} // namespace
} // namespace q3v::ide
