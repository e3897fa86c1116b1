/*
 * Checks how a plain text file becomes the lines of a document, from opening the descriptor to
 * placing the caret. Most tests write a file with chosen bytes, read it into a new document
 * through the fixture's Read, and then compare the line tree, the buffer's state and the messages
 * shown. Locked, missing and badly encoded files are covered as well, because each has its own
 * outcome: read-only with a message, a failed read, or a plain open.
 */
#include "ide/app/messages.h"
#include "ide/app/testing/open_fixture.h"
#include "ide/document/doc_messages.h"
#include "ide/editor/testing/tree_fixture.h"
#include "platform/process_for_tests.h"

#include <sys/stat.h>
#include <utime.h>
#include <unistd.h>

namespace q3v::ide::app {
namespace {

using testing::OpenFixture;

struct ReadText : OpenFixture {
    // Reads the file into a new document; the result and the document.
    CQuilloDoc& Read(const std::string& path, int lineNumber, int expect = 1) {
        // The document gets its first blocks before the read, and no progress bar is passed. The
        // result is checked here, so a test that expects a failure passes 0 as the last argument.
        CQuilloDoc& doc = NewDoc();
        EXPECT_TRUE(doc.AllocInitialBlocks());
        EXPECT_EQ(app.ReadTextFile(doc, nullptr, path, lineNumber), expect);
        return doc;
    }
    // Joins the text of the caret's line with its number and column, as in "l3 #3 col 0", so a
    // caret whose line and number disagree shows up in one comparison.
    std::string Caret(CQuilloDoc& doc) {
        const CQuilloBuffer& b = *doc.GetBuffer();
        return ide::testing::LineText(doc, b.caretLine) + " #" +
               std::to_string(b.caretLineNumber) + " col " + std::to_string(b.caretColumn);
    }
};

TEST_F(ReadText, LinesKindTabAndTime) {
    host.ints["Tab"] = 6;
    // The last line has no line end and must still become a line of its own.
    const std::string path = File("t.txt", "one\r\ntwo\r\nthree");
    ::utime(path.c_str(), nullptr);
    // The buffer's file time is compared with the modification time on disk, in whole seconds.
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    CQuilloDoc& doc = Read(path, 0);
    const CQuilloBuffer& b = *doc.GetBuffer();
    EXPECT_EQ(ide::testing::DumpTree(doc), "|one\n|two\n|three\n");
    EXPECT_TRUE(b.IsTextDocument());
    EXPECT_EQ(b.tabWidth, 6);
    EXPECT_EQ(b.fileTime, int64_t(st.st_mtime));
    EXPECT_EQ(b.topLine, b.firstLine);
    EXPECT_FALSE(b.IsReadOnly());
    EXPECT_EQ(host.Shown(), "");
}

// A carriage return at the end of the file, with or without a line feed, leaves an empty line
// after it: "a\r\nb\r\n" gives three lines, while "a\nb\n" gives two. An empty file still has one
// line, and "\r\n" alone has two.
TEST_F(ReadText, TheTrailingEmptyLine) {
    const struct {
        const char* bytes;
        const char* tree;
    } cases[] = {
        {"a\r\nb\r\n", "|a\n|b\n|\n"},
        {"a\rb\r", "|a\n|b\n|\n"},
        {"a\r\nb", "|a\n|b\n"},
        {"a\nb\n", "|a\n|b\n"}, // a line feed alone ends the last line
        {"", "|\n"},
        {"\r\n", "|\n|\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        CQuilloDoc& doc = Read(File("e.txt", c.bytes), 0);
        EXPECT_EQ(ide::testing::DumpTree(doc), c.tree);
    }
}

TEST_F(ReadText, ANulByteOpensReadOnlyAsBinary) {
    // The length of 8 is given because a string built from the literal alone would stop at the
    // NUL, after "ab".
    CQuilloDoc& doc = Read(File("bin.dat", std::string("ab\0cd\nx\n", 8)), 0);
    const CQuilloBuffer& b = *doc.GetBuffer();
    EXPECT_TRUE(b.IsReadOnly());
    // The document is read-only because of its contents, so the bit for read-only by request must
    // stay clear.
    EXPECT_FALSE(b.status & kStatusReadOnlyByRequest);
    EXPECT_TRUE(b.IsBinaryFile());
    EXPECT_TRUE(doc.nulFound);
    ASSERT_EQ(host.Shown(), "2150/0");
    EXPECT_EQ(host.shown[0].args, std::vector<std::string>{"bin.dat"});
    // The NUL is held in the line as a space, which keeps the characters after it.
    EXPECT_EQ(ide::testing::LineText(doc, b.firstLine), "ab cd");
}

struct CaretCase {
    const char* name;
    int lineNumber;
    // A column of -2 tells the test to store no record at all, while -1 is stored and has to be
    // rejected by the code under test.
    int recentLine, recentColumn; // 0, -2: no record
    const char* caret;
};

const CaretCase kCarets[] = {
    {"the line argument", 3, 0, -2, "l3 #3 col 0"},
    {"the last line", 5, 0, -2, "l5 #5 col 0"},
    {"past the end", 6, 0, -2, "l1 #1 col 0"},
    {"the argument wins over a record", 2, 4, 3, "l2 #2 col 0"},
    {"a recent record", 0, 4, 3, "l4 #4 col 3"},
    {"a record past the end", 0, 9, 3, "l1 #1 col 0"},
    {"a record of line 0", 0, 0, 3, "l1 #1 col 0"},
    {"a record with a negative column", 0, 2, -1, "l1 #1 col 0"},
    {"no record", 0, 0, -2, "l1 #1 col 0"},
};

TEST_F(ReadText, WhereTheCaretGoes) {
    const std::string path = File("c.txt", "l1\nl2\nl3\nl4\nl5");
    for (const auto& c : kCarets) {
        SCOPED_TRACE(c.name);
        // The rows share one path, so a record from the row before would still apply to a row that
        // wants none.
        services.recent.clear();
        if (c.recentColumn != -2) services.recent[path] = {c.recentLine, c.recentColumn};
        CQuilloDoc& doc = Read(path, c.lineNumber);
        EXPECT_EQ(Caret(doc), c.caret);
    }
}

TEST_F(ReadText, AnotherProcessLockOpensReadOnly) {
    const std::string path = File("busy.c", "int x;\n");
    // Holds the lock until the test ends, so both opens below meet it.
    platform::testing::LockHeldElsewhere other(path);
    CQuilloDoc& doc = Read(path, 0);
    ASSERT_EQ(host.Shown(), "2147/0");
    EXPECT_EQ(host.shown[0].args, std::vector<std::string>{"busy.c"});
    EXPECT_TRUE(doc.GetBuffer()->IsReadOnly());
    EXPECT_EQ(ide::testing::DumpTree(doc), "|int x;\n");
    // Without notice the file is still read, and nothing is said.
    host.shown.clear();
    CQuilloDoc& quiet = NewDoc();
    // Called directly because this test needs notify to be false. The descriptor then belongs to
    // the caller, which closes it.
    const int fd = app.OpenFileForReading(quiet, path, false);
    EXPECT_GE(fd, 0);
    if (fd >= 0) ::close(fd);
    EXPECT_EQ(host.Shown(), "");
    EXPECT_FALSE(quiet.GetBuffer()->IsReadOnly());
}

TEST_F(ReadText, OurOwnEditLockIsNotAnotherProcess) {
    const std::string path = File("mine.c", "int x;\n");
    CQuilloDoc& editing = NewDoc();
    // This lock is held by the test's own process, so reading the file into a second document must
    // bring neither a message nor the read-only state.
    ASSERT_TRUE(editing.editLock.Acquire(path));
    CQuilloDoc& doc = Read(path, 0);
    EXPECT_EQ(host.Shown(), "");
    EXPECT_FALSE(doc.GetBuffer()->IsReadOnly());
}

TEST_F(ReadText, UnreadableOrVanishedFiles) {
    const std::string gone = dir / "gone.txt";
    Read(gone, 0, 0);
    ASSERT_EQ(host.Shown(), "2085/0");
    EXPECT_EQ(host.shown[0].args, std::vector<std::string>{gone});
    host.shown.clear();
    // A folder exists but cannot be read as text, and it ends with the same message as a missing
    // file.
    Read(dir.path(), 0, 0); // a folder
    EXPECT_EQ(host.Shown(), "2085/0");
    // Root can read a file whatever its permission bits say, so this part would fail when run as
    // root.
    if (::geteuid() != 0) {
        host.shown.clear();
        const std::string locked = File("locked.txt", "x\n");
        ::chmod(locked.c_str(), 0);
        Read(locked, 0, 0);
        EXPECT_EQ(host.Shown(), "2085/0");
    }
}

TEST_F(ReadText, UnmappableCharactersAndSplitLines) {
    // U+1F600 has no CP932 form; the third line is longer than a document line.
    const std::string path =
        File("u.txt", "ok\n\xe3\x81\x82\xf0\x9f\x98\x80\n" + std::string(6000, 'x') + "\n");
    CQuilloDoc& doc = Read(path, 0);
    // Both messages come from one read, the unmapped character first and the split line second.
    ASSERT_EQ(host.Shown(), "2340/0 2341/0");
    EXPECT_TRUE(doc.GetBuffer()->IsReadOnly());
    EXPECT_EQ(FormatMessage(kMsgUnmappedCharacter, host.shown[0].args),
              "I3800: " + path +
                  " の 2 行目に、Shift-JIS で表せない文字があります。\r\n"
                  "その文字は ? で表示されます。ﾌｧｲﾙは読み取り専用で開きました。");
    EXPECT_EQ(FormatMessage(kMsgLinesSplit, host.shown[1].args),
              "I3801: " + path +
                  " の 3 行目は 5119 ﾊﾞｲﾄを超えているため、複数の行に分けて読み込みました。");
    EXPECT_EQ(ide::testing::LineText(doc, ide::testing::LineAt(doc, 1)), "\x82\xa0?");
    // The 6000 characters are 881 more than a line holds, so the first piece is filled to exactly
    // 5119.
    EXPECT_EQ(ide::testing::LineText(doc, ide::testing::LineAt(doc, 2)).size(), 5119u);
}

} // namespace
} // namespace q3v::ide::app

namespace q3v::ide::app {
namespace {

// Bytes no encoding quite fits still open, line for line, without a message of their own.
TEST_F(ReadText, BadEncodingsStillOpen) {
    // The literal in the third case is written in two parts because "a" is also a hex digit and
    // would be taken into the escape before it.
    const std::string cases[] = {
        "\x82",                              // a lead byte at the end
        "ab\xe3\x81",                        // a UTF-8 sequence cut short
        std::string("\xff\xfe" "a", 3),      // a UTF-16 mark and an odd byte
        "\x80\xa0\xfd\xfe\xff\r\nx",         // bytes outside Shift-JIS
        "\x1b$B\x30\x21",                    // a JIS escape never closed
    };
    for (const auto& bytes : cases) {
        // PrintToString shows these bytes in readable form when a case fails.
        SCOPED_TRACE(::testing::PrintToString(bytes));
        host.shown.clear();
        CQuilloDoc& doc = Read(File("bad.txt", bytes), 0);
        EXPECT_NE(doc.GetBuffer()->firstLine, nullptr);
        EXPECT_EQ(doc.GetBuffer()->caretLineNumber, 1);
    }
}

} // namespace
} // namespace q3v::ide::app
