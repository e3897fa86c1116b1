// Typed characters and the editing keys on a view in a recording window.
#include "ide/editor/edit_codes.h"
#include "ide/view/view_keys_fixture.h"

namespace q3v::ide {
namespace {

using Keys = testing::KeysFixture;
using ui::kVkDelete;

// Drives the view's character and key handlers with tables of rows and compares the outcome with
// one expected string a row. Load() sets the text and caret column, Type() or Key() sends the
// input, and State() gives back the tree, caret column, selection, beeps and messages. The rows of
// a table share one view, so a row relies on Load() to clear the selection, undo list, beeps and
// messages of the row before. Columns are byte offsets, so a double-byte character moves the caret
// by two. The later tests look at undo records and modified marks instead of the text alone.
std::string Bytes(int n, char c = 'x') { return std::string(size_t(n), c); }
// How State() writes a long run of x.
std::string XRun(int n) { return "x*" + std::to_string(n); }

// 日 and 本 in Shift-JIS, and a half-width katakana.
const std::string kNichi = "\x93\xFA";
// The second byte 0x7B is also ASCII '{', which is why the expected dump shows \x96{ and not two
// escapes.
const std::string kHon = "\x96\x7B";

// The long-line rows fix the limit at 5119 bytes. On 5118 bytes a double-byte character would make
// 5120 and is refused with a message, while the 'a' typed after it makes 5119 and goes in.
TEST_F(Keys, TypingTable) {
    struct Case {
        const char* name;
        std::string fixture;
        // Byte offset of the caret before the input, not a count of characters.
        int column;
        bool overwrite;
        // Raw bytes, each sent as its own character message, so a double-byte character arrives as
        // two messages.
        std::string input;
        std::string state;
    } cases[] = {
        {"ASCII inserted", "c|xy\n", 1, false, "abc", "c|xabcy\ncol 4"},
        {"double-byte inserted", "c|xy\n", 1, false, kNichi + kHon,
         "c|x\\x93\\xfa\\x96{y\ncol 5"},
        {"half-width katakana is one byte", "c|xy\n", 2, false, "\xB1", "c|xy\\xb1\ncol 3"},
        {"overwrite a double byte with a single byte", "c|" + kNichi + "b\n", 0, true, "a",
         "c|ab\ncol 1"},
        {"overwrite a single byte with a double byte", "c|ab\n", 0, true, kNichi,
         "c|\\x93\\xfab\ncol 2"},
        {"overwrite at the end inserts", "c|ab\n", 2, true, "c", "c|abc\ncol 3"},
        {"0x85 characters are never typed", "c|ab\n", 1, false, "\x85\x40" "z", "c|azb\ncol 2"},
        {"Escape is ignored", "c|ab\n", 1, false, "\x1b", "c|ab\ncol 1"},
        {"a double byte on a 5118-byte line", "c|" + Bytes(5118) + "\n", 0, false, kNichi + "a",
         "c|a" + XRun(5118) + "\ncol 1 msg 2008/1172"},
        {"a single byte on a 5119-byte line", "c|" + Bytes(5119) + "\n", 0, false, "a",
         "c|" + XRun(5119) + "\ncol 0 msg 2008/1172"},
        {"Enter with auto-indent", "c|\t  ab\n", 4, false, "\r", "|\\x09  a\nc|\\x09  b\ncol 3"},
        {"Enter on an open title", "+c|ab\n  |child\n", 1, false, "\r",
         "+|a\n  c|b\n  |child\ncol 0"},
        {"Enter on a closed title", "-c|ab\n  |child\n|next\n", 1, false, "\r",
         "-|a\n  |child\nc|b\n|next\ncol 0"},
        {"Enter at the end of a read-only level-1 line", "rc|ro\n", 2, false, "\r",
         "r|ro\nc|\ncol 0"},
        {"Enter inside a read-only line", "rc|ro\n", 1, false, "\r", "rc|ro\ncol 1 beeps 1"},
        {"typing on a read-only line", "rc|ro\n", 2, false, "a", "rc|ro\ncol 2 beeps 1"},
        {"Backspace over a double byte", "c|a" + kNichi + "\n", 3, false, "\b", "c|a\ncol 1"},
        {"Backspace at column 0 of a title", "|a\n+c|t\n  |c\n", 0, false, "\b",
         "|a\n+c|t\n  |c\ncol 0 beeps 1"},
        {"Backspace at column 0 of the first line", "c|a\n", 0, false, "\b", "c|a\ncol 0 beeps 1"},
        {"Backspace under an open title's layer", "+|t\n  |c\nc|x\n", 0, false, "\b",
         "+|t\n  |c\nc|x\ncol 0 beeps 1"},
        {"Backspace joins the only child", "+|t\n  c|c\n", 0, false, "\b", "c|tc\ncol 1"},
        {"Backspace joins into a closed title", "-|t\n  |c\nc|x\n", 0, false, "\b",
         "-c|tx\n  |c\ncol 1"},
        {"Backspace into a read-only line", "r|ro\nc|x\n", 0, false, "\b",
         "r|ro\nc|x\ncol 0 beeps 1"},
        {"Ctrl-less control bytes pass", "c|ab\n", 0, false, "\t", "c|\\x09ab\ncol 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.fixture, c.column);
        // Load() leaves the overwrite flag alone, so it is set for each row; otherwise a row that
        // turned it on would change the rows after it.
        f.env.overwrite = c.overwrite;
        Type(c.input);
        EXPECT_EQ(State(), c.state);
    }
}

TEST_F(Keys, ReadOnlyDocumentOnlyBeeps) {
    Load("|ab\n", 1);
    B().SetReadOnly(false);
    Type("x" + kNichi + "\r\b");
    Key(kVkDelete);
    // Five typed bytes and one Delete make six beeps: the two bytes of the kanji are refused one
    // by one, not as a pair.
    EXPECT_EQ(State(), "c|ab\ncol 1 beeps 6");
}

// One selected byte would give way to two, so 5119 bytes would become 5120. Text, caret and
// selection must stay as they were, and unlike the long-line rows of TypingTable no message is
// expected.
TEST_F(Keys, FullLineGuardSwallowsADoubleByteSilently) {
    Load("|" + Bytes(5119) + "\n", 3);
    // The selection is set by hand: caret at 3 and anchor at 4 select one byte, and both block
    // ends are the caret line.
    B().selectionMode = kSelChars;
    B().anchorColumn = 4;
    B().blockStartLine = B().blockEndLine = B().caretLine;
    Type(kNichi);
    EXPECT_EQ(State(), "c|" + XRun(5119) + "\ncol 3 sel 1");
    // The pending byte is static and outlives the key message. A lead byte left there would be
    // paired with the next byte typed.
    EXPECT_EQ(CQuilloView::s_nPendingByte, 0);
}

// Inside a line Delete removes one character; at its end it joins the following line, or the first
// child of an open title. A read-only line below costs a beep, while an object line below stops
// the join without one.
TEST_F(Keys, DeleteKeyTable) {
    struct Case {
        const char* name;
        std::string fixture;
        int column;
        std::string state;
    } cases[] = {
        {"a character", "c|abc\n", 1, "c|ac\ncol 1"},
        {"a double byte", "c|a" + kNichi + "b\n", 1, "c|ab\ncol 1"},
        {"joins the next line", "c|ab\n|cd\n", 2, "c|abcd\ncol 2"},
        {"joins an open title's first child", "+c|t\n  |c\n  |d\n", 1, "+c|tc\n  |d\ncol 1"},
        {"at the end of the document", "|a\nc|b\n", 1, "|a\nc|b\ncol 1 beeps 1"},
        {"on a read-only line", "rc|ab\n", 0, "rc|ab\ncol 0 beeps 1"},
        {"joining a read-only line below", "c|ab\nr|ro\n", 2, "c|ab\nr|ro\ncol 2 beeps 1"},
        {"before an object line", "c|ab\nj|\n", 2, "c|ab\nj|\ncol 2"},
        {"a line too long", "c|" + Bytes(5000) + "\n|" + Bytes(200) + "\n", 5000,
         "c|" + XRun(5000) + "\n|" + XRun(200) + "\ncol 5000 msg 2008/1173"},
    };
    // In the last row 5000 and 200 bytes would join to 5200, above the 5119 limit, so both lines
    // stay and a message is shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.fixture, c.column);
        Key(kVkDelete);
        EXPECT_EQ(State(), c.state);
    }
}

TEST_F(Keys, LineSelectionsWithBackspaceAndEnter) {
    struct Case {
        const char* name;
        std::string input;
        bool lastTwo;
        std::string state;
    } cases[] = {
        {"Backspace deletes the lines only", "\b", false, "c|c\ncol 0"},
        {"Enter leaves one empty line, caret after it", "\r", false, "|\nc|c\ncol 0"},
        {"Enter at the end leaves the caret on the empty line", "\r", true, "|a\nc|\ncol 0"},
        {"a character replaces the lines", "z", false, "c|z\n|c\ncol 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("|a\n|b\n|c\n");
        // Index 0 selects lines a and b, index 1 selects b and c, so that Enter can be tried with
        // and without a line left below the selection.
        LINENODE* first = testing::LineAt(f.doc, c.lastTwo ? 1 : 0);
        B().blockStartLine = first;
        B().blockEndLine = first->next;
        B().caretLine = first;
        B().selectionMode = kSelLinesEndMoves;
        Type(c.input);
        EXPECT_EQ(State(), c.state);
    }
}

// A double-byte character takes two messages but writes one record, so one undo removes it whole.
// Replacing a line selection writes two records, kind 1 and then kind 7, where the same input
// without a selection writes one.
TEST_F(Keys, UndoKindsWritten) {
    struct Case {
        const char* name;
        std::string input;
        bool lineSelection;
        std::string kinds;
    } cases[] = {
        {"a character", "a", false, "2"},
        {"a double-byte character", kNichi, false, "2"},
        {"Enter", "\r", false, "6"},
        {"Backspace", "\b", false, "11"},
        {"a character over a line selection", "a", true, "1 7"},
        {"Enter over a line selection", "\r", true, "1 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("|ab\n|cd\n", 1);
        if (c.lineSelection) {
            B().blockStartLine = B().blockEndLine = B().firstLine;
            B().selectionMode = kSelLinesEndMoves;
        }
        Type(c.input);
        EXPECT_EQ(UndoKinds(), c.kinds);
    }
    // At column 2, the end of "ab", Delete joins the next line. It writes one record of the same
    // kind as Backspace, with flagA and flagC both 1.
    Load("|ab\n|cd\n", 2);
    Key(kVkDelete);
    EXPECT_EQ(UndoKinds(), "11");
    EXPECT_EQ(B().GetUndoList().back().flagA, 1);
    EXPECT_EQ(B().GetUndoList().back().flagC, 1);
}

TEST_F(Keys, TypedCharactersUndoAndRedo) {
    Load("|ab\n", 1);
    Type("x" + kNichi + "\r");
    EXPECT_EQ(State(), "|ax\\x93\\xfa\nc|b\ncol 0");
    // Four bytes were typed but three steps undo them: x, the kanji and Enter.
    for (int i = 0; i < 3; ++i) f.doc.Undo();
    // The dump is compared without Readable(), so a modified mark left on the line after the undo
    // would fail here.
    EXPECT_EQ(testing::DumpTree(f.doc), "|ab\n");
    for (int i = 0; i < 3; ++i) f.doc.Redo();
    EXPECT_EQ(Readable(testing::DumpTree(f.doc)), "|ax\\x93\\xfa\n|b\n");
}

// One typed byte has to set three separate things: the buffer's modified state, its pending
// auto-save and the mark on the line itself.
TEST_F(Keys, EditingMarksTheDocumentModified) {
    Load("|ab\n", 1);
    EXPECT_FALSE(B().IsModified());
    Type("x");
    EXPECT_TRUE(B().IsModified());
    EXPECT_TRUE(B().IsAutoSavePending());
    EXPECT_TRUE(IsLineModified(B().caretLine));
}

} // namespace
} // namespace q3v::ide
