// The undo engine's script, typed through the view: every step undoes to the dump before it
// and redoes to the dump after it, replayed by the view's own editing operations.
#include "ide/editor/testing/invariants.h"
#include "ide/view/view_keys_fixture.h"

#include <functional>
#include <map>

namespace q3v::ide {
namespace {

using KeysUndo = testing::KeysFixture;

// Types a chain of edits, keeps a dump of the tree for the undo position each one ends at, then
// walks the whole undo list back and forward and compares the tree wherever a dump exists. The
// steps depend on their order, since each finds its line by the text the earlier ones left. The
// tree's structure is checked after every step, undo and redo.
TEST_F(KeysUndo, TypedScriptUndoesAndRedoesStepByStep) {
    Load("|alpha\n+|title\n  |  beta\n  |t2\n|x\\x82\\xa0y\n|omega\n");
    const auto caret = [&](const char* text, int col) {
        LINENODE* l = testing::FindLine(f.doc, text);
        ASSERT_NE(l, nullptr) << text;
        // The line is set first because GetColumnX is given a column but no line.
        B().caretLine = l;
        B().caretLineNumber = view->NumberOfLine(l);
        B().SetCaretColumn(col);
        B().caretX = view->GetColumnX(&f.doc, col);
    };
    using Step = std::function<void()>;
    const std::vector<std::pair<const char*, Step>> steps = {
        {"type", [&] { caret("alpha", 5); Type("!"); }},
        {"type over", [&] {
             caret("alpha!", 0);
             f.env.overwrite = true;
             Type("\x82\xa2");
             // Turned off again so that the later steps insert.
             f.env.overwrite = false;
         }},
        {"Enter with indent", [&] { caret("  beta", 4); Type("\r"); }},
        {"Backspace joins siblings", [&] { caret("t2", 0); Type("\b"); }},
        {"Delete removes a double byte", [&] { caret("x\x82\xa0y", 1); Key(ui::kVkDelete); }},
        {"Backspace", [&] { caret("xy", 2); Type("\b"); }},
        {"typing over a selection", [&] {
             caret("omega", 0);
             Key(ui::kVkRight, ui::kModShift);
             Key(ui::kVkRight, ui::kModShift);
             Type("Z");
         }},
        {"Enter over a line selection", [&] {
             // One Shift+Down from column 0 selects just line x: the next step still finds Zega
             // below it.
             caret("x", 0);
             Key(ui::kVkDown, ui::kModShift);
             Type("\r");
         }},
        {"Backspace deletes lines", [&] {
             caret("Zega", 0);
             Key(ui::kVkUp, ui::kModShift);
             Type("\b");
         }},
    };
    const auto pos = [&] { return B().GetUndoPosition(); };
    const auto dump = [&] { return Readable(testing::DumpTree(f.doc)); };
    std::map<int, std::string> dumps;
    dumps[0] = dump();
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        const int before = pos();
        step();
        // A step may write several records, so the position has to grow but not by exactly one.
        ASSERT_GT(pos(), before);
        ASSERT_EQ(testing::TreeFaults(f.doc), "");
        dumps[pos()] = dump();
    }
    const std::string last = dump();
    // "  beta" split at column 4 gives "  be" and "  ta", and the Backspace then pulls t2 up to
    // make "  tat2".
    EXPECT_EQ(last, "|\\x82\\xa2lpha!\n+|title\n  |  be\n  |  tat2\n|\n");
    while (f.doc.CanUndo()) {
        f.doc.Undo();
        SCOPED_TRACE("undone to " + std::to_string(pos()));
        ASSERT_EQ(testing::TreeFaults(f.doc), "");
        // Positions inside a step of several records have no dump; count() tests for one without
        // adding an empty entry to the map.
        if (dumps.count(pos())) {
            ASSERT_EQ(dump(), dumps[pos()]);
        }
    }
    EXPECT_EQ(dump(), dumps[0]);
    while (f.doc.CanRedo()) {
        f.doc.Redo();
        SCOPED_TRACE("redone to " + std::to_string(pos()));
        ASSERT_EQ(testing::TreeFaults(f.doc), "");
        if (dumps.count(pos())) {
            ASSERT_EQ(dump(), dumps[pos()]);
        }
    }
    EXPECT_EQ(dump(), last);
    // The whole run, undo and redo included, must not have shown a message.
    EXPECT_EQ(f.env.host.Shown(), "");
}

} // namespace
} // namespace q3v::ide
