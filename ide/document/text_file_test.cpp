/*
 * Drives CQuilloDoc's loading and saving of plain text against real files in a scratch folder,
 * with fake hosts in place of the editor's settings and dialogs. Documents come from a file on
 * disk or from a tree string; results are checked as raw bytes, dumped trees and folder listings.
 * The tree holds Shift-JIS whatever the file's encoding, so expected trees are spelled in those
 * bytes. Settings go in through host.ints before the call they affect, and messages come out in
 * host.shown. Refused and failing saves are checked for what they must leave alone, above all the
 * old file.
 */
#include "ide/document/testing/null_document_host.h"
#include "ide/document/doc_messages.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/test_files.h"
#include "ide/document/work_buffers.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/invariants.h"
#include "ide/editor/testing/tree_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <system_error>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace q3v::ide {
namespace {

// The members are built anew for each test, so settings, messages and files do not carry over.
// Documents are locals of the test bodies and are therefore gone before the hosts and the folder
// are destroyed.
struct TextFile : ::testing::Test {
    testing::RecordingHost host;
    NullDocumentHost docHost;
    testing::ScratchDir dir;
    std::unique_ptr<CQuilloDoc> NewDoc() {
        return std::make_unique<CQuilloDoc>(host, host, docHost);
    }
    // With backups off a save leaves just the target behind, so a test can compare the whole
    // folder listing. The link test turns them on again.
    void SetUp() override { host.ints["BuckUpFile"] = 0; }
};

// One text in every encoding: ASCII, hiragana and kanji, half-width katakana, an empty line.
struct Encoded {
    const char* name;
    int encoding;
    std::string bytes; // with '\n' where the line end goes
};

// Replaces each '\n' of s with the chosen line end. In UTF-16 text a 0x0A byte counts only when a
// zero byte follows: U+300A, stored as 0A 30, is left alone. With CR LF the bytes 0A 00 become 0D
// 00 0A 00.
std::string withEnd(std::string s, int eol, bool unicode) {
    const std::string end = eol == kEolCrLf ? "\r\n" : eol == kEolLf ? "\n" : "\r";
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\n' && (!unicode || (i + 1 < s.size() && s[i + 1] == '\0'))) {
            for (char c : end) {
                out += c;
                if (unicode) out += '\0';
            }
            // The zero half of the old line end is skipped, since the loop above has already
            // written one for each new character.
            if (unicode) ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// All six rows must load into the same tree. The UTF-16 row gives its length, 40, because it
// contains zero bytes that would otherwise end the string early. The JIS row has ESC ( B before
// each line end, even on ASCII and empty lines, because the save writes it there. The two UTF-8
// rows differ only in the BOM, so a document has to remember whether its file had one.
const Encoded kTexts[] = {
    {"sjis", kEncSjis, "int a;\n\x82\xa0\x8a\xbf\x8e\x9a\n\xb1\xb2\n\nend\n"},
    {"euc", kEncEuc, "int a;\n\xa4\xa2\xb4\xc1\xbb\xfa\n\x8e\xb1\x8e\xb2\n\nend\n"},
    {"jis", kEncJis,
     "int a;\x1b(B\n\x1b$B\x24\x22\x34\x41\x3b\x7a\x1b(B\n\x1b(I\xb1\xb2\x1b(B\n\x1b(B\nend\x1b(B\n"},
    {"utf16", kEncUnicode,
     std::string("\xff\xfei\0n\0t\0 \0a\0;\0\n\0\x42\x30\x22\x6f\x57\x5b\n\0\x71\xff\x72\xff\n\0\n\0e\0n\0d\0\n\0",
                 40)},
    {"utf8", kEncUtf8, "int a;\n\xe3\x81\x82\xe6\xbc\xa2\xe5\xad\x97\n\xef\xbd\xb1\xef\xbd\xb2\n\nend\n"},
    {"utf8 bom", kEncUtf8,
     "\xef\xbb\xbfint a;\n\xe3\x81\x82\xe6\xbc\xa2\xe5\xad\x97\n\xef\xbd\xb1\xef\xbd\xb2\n\nend\n"},
};

TEST_F(TextFile, EveryEncodingAndLineEndReadsAndSavesBackByteIdentical) {
    for (const auto& t : kTexts)
        for (int eol : {kEolCrLf, kEolLf, kEolCr}) {
            SCOPED_TRACE(std::string(t.name) + " eol " + std::to_string(eol));
            const std::string bytes = withEnd(t.bytes, eol, t.encoding == kEncUnicode);
            const std::string path = dir / "f.txt";
            testing::WriteFile(path, bytes);
            auto doc = NewDoc();
            // Plain ASCII-free texts are detected; give EUC with LF its tie-breaking hint.
            ASSERT_TRUE(doc->LoadTextFile(path));
            EXPECT_EQ(doc->encoding, t.encoding);
            EXPECT_EQ(doc->lineEnd, eol);
            // A CR LF or CR file that ends with a line end gets an extra empty last line in the
            // tree; an LF file does not. The same text therefore has six lines or five, depending
            // on eol.
            EXPECT_EQ(testing::DumpTree(*doc),
                      "|int a;\n|\\x82\\xa0\\x8a\\xbf\\x8e\\x9a\n|\\xb1\\xb2\n|\n|end\n" +
                          std::string(eol == kEolLf ? "" : "|\n"));
            EXPECT_EQ(testing::TreeFaults(*doc), "");
            ASSERT_EQ(doc->SaveTextFile(path, nullptr, true), 1);
            EXPECT_EQ(testing::ReadFile(path), bytes);
            // A leftover temporary or a backup would show up here as a second name.
            EXPECT_EQ(dir.List(), "f.txt");
        }
}

// Here the tree and both file properties are set by hand, so nothing about an earlier file
// influences the save. The tree "|a\n|\n" shows the rule for an empty last line: LF writes it,
// giving "a\n\n", while CR LF takes it as the mark of the final line end and gives just "a\r\n". A
// document with neither encoding nor line end chosen is written with CR LF.
TEST_F(TextFile, SaveRules) {
    struct Case {
        const char* name;
        const char* tree;
        int encoding;
        int eol;
        std::string want;
    } cases[] = {
        {"empty document, unicode CR LF", "|\n", kEncUnicode, kEolCrLf, "\xff\xfe"},
        {"empty last line, LF", "|a\n|\n", kEncSjis, kEolLf, "a\n\n"},
        {"empty last line, CR LF", "|a\n|\n", kEncSjis, kEolCrLf, "a\r\n"},
        {"new document", "|a\n", kEncDetect, kEolUnknown, "a\r\n"},
        {"JIS katakana", "|\\xb1\\xb2\n", kEncJis, kEolCrLf, "\x1b(I\xb1\xb2\x1b(B\r\n"},
        {"JIS ASCII line", "|ab\n", kEncJis, kEolLf, "ab\x1b(B\n"},
        {"layers are written in document order", "-|t\n  |c\n|d\n", kEncSjis, kEolLf,
         "t\nc\nd\n"},
        {"UTF-8 written without a BOM", "|\\x82\\xa0\n", kEncUtf8, kEolLf, "\xe3\x81\x82\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc();
        ASSERT_TRUE(testing::LoadTree(*doc, c.tree));
        doc->encoding = c.encoding;
        doc->lineEnd = c.eol;
        ASSERT_EQ(doc->SaveTextFile(dir / "o", nullptr, true), 1);
        EXPECT_EQ(testing::ReadFile(dir / "o"), c.want);
    }
}

// A file saved with another line end than it was read with holds the same lines: the empty
// line that stands for a CR LF file's last line end is not written as a line of its own, and
// an LF file's real empty last line is kept.
TEST_F(TextFile, ChangingTheLineEndOnSaveKeepsEveryLine) {
    struct Case {
        const char* name;
        std::string read;
        int eol;
        std::string want;
    } cases[] = {
        {"CR LF to LF", "first\r\nsecond\r\nthird\r\n", kEolLf, "first\nsecond\nthird\n"},
        {"CR LF with an empty last line to LF", "a\r\n\r\n", kEolLf, "a\n\n"},
        {"CR to LF", "a\rb\r", kEolLf, "a\nb\n"},
        {"CR LF to CR", "a\r\n", kEolCr, "a\r"},
        {"LF to CR LF", "a\nb\n", kEolCrLf, "a\r\nb\r\n"},
        {"LF with an empty last line to CR LF", "a\n\n", kEolCrLf, "a\r\n\r\n"},
        {"LF with an empty last line to CR", "a\n\n", kEolCr, "a\r\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / "f.txt";
        testing::WriteFile(path, c.read);
        auto doc = NewDoc();
        ASSERT_TRUE(doc->LoadTextFile(path));
        // Only the line end to write is changed; the one the file was read with still matters.
        // "a\n\n" loads as "a" and a real empty line, and must become "a\r\n\r\n", although the
        // same tree built by hand in SaveRules gives "a\r\n". In the other direction "a\r\n\r\n"
        // loads with one more empty line, which is dropped, giving "a\n\n".
        doc->lineEnd = c.eol;
        ASSERT_EQ(doc->SaveTextFile(path, nullptr, true), 1);
        EXPECT_EQ(testing::ReadFile(path), c.want);
        // Read back with its new line end and saved unchanged, the file stays as it is.
        auto again = NewDoc();
        ASSERT_TRUE(again->LoadTextFile(path));
        ASSERT_EQ(again->SaveTextFile(path, nullptr, true), 1);
        EXPECT_EQ(testing::ReadFile(path), c.want);
    }
}

TEST_F(TextFile, EucRefusesWhatItCannotCarry) {
    auto doc = NewDoc();
    // The second line holds a Shift-JIS extension character that has no EUC form. The message's
    // argument is the line number counted from one, hence "2" below.
    ASSERT_TRUE(testing::LoadTree(*doc, "|ok\n|\\xfa\\x40\n"));
    doc->encoding = kEncEuc;
    // The old content is there to show that a refusal comes before the target is touched, with no
    // temporary left beside it.
    testing::WriteFile(dir / "o", "old");
    EXPECT_EQ(doc->SaveTextFile(dir / "o", nullptr, true), 0);
    EXPECT_EQ(host.Shown(), "2342/0");
    EXPECT_EQ(host.shown[0].args, std::vector<std::string>{"2"});
    EXPECT_EQ(testing::ReadFile(dir / "o"), "old");
    EXPECT_EQ(dir.List(), "o");
}

TEST_F(TextFile, TrailingBlanksAndUndoAfterSave) {
    host.ints["SpcTabDel"] = 1;
    auto doc = NewDoc();
    ASSERT_TRUE(testing::LoadTree(*doc, "|a \\x09\n|b\\x81\\x40\n|\\x82\\x40 \n|c\n"));
    doc->lineEnd = kEolLf;
    doc->GetBuffer()->undoList.push_back(UNDOREC{});
    doc->GetBuffer()->SetUndoPosition(1);
    ASSERT_EQ(doc->SaveTextFile(dir / "o", nullptr, true), 1);
    EXPECT_EQ(testing::ReadFile(dir / "o"), "a\nb\n\x82\x40\nc\n");
    // Trimming changes the open document as well as the file, and the undo list is emptied with
    // it.
    EXPECT_EQ(testing::DumpTree(*doc), "|a\n|b\n|\\x82@\n|c\n");
    EXPECT_TRUE(doc->GetBuffer()->undoList.empty());
    host.ints["SpcTabDel"] = 0;
    // With trimming off, the save instead records the current undo position, 1, as the saved one
    // and clears the modified flag.
    doc->GetBuffer()->undoList.push_back(UNDOREC{});
    doc->GetBuffer()->SetUndoPosition(1);
    doc->GetBuffer()->SetModified();
    ASSERT_EQ(doc->SaveTextFile(dir / "o", nullptr, true), 1);
    EXPECT_EQ(doc->GetSavedUndoPosition(), 1);
    EXPECT_FALSE(doc->GetBuffer()->IsModified());
    EXPECT_TRUE(doc->GetBuffer()->IsTextDocument());
}

// Trimming goes by characters, not bytes: 81 40 is removed as a whole, while the 40 in 82 40
// stays. Blanks inside the text stay too, and a line of nothing but blanks becomes empty.
TEST_F(TextFile, TrimTable) {
    struct Case {
        std::string in, out;
    } cases[] = {{"a  ", "a"},     {"a\t \x81\x40", "a"}, {"\x81\x40", ""},
                 {"a b", "a b"},   {"\x82\x40 ", "\x82\x40"}, {"", ""}};
    // Each case is copied because TrimTrailingBlanks edits its argument in place.
    for (auto c : cases) {
        TrimTrailingBlanks(c.in);
        EXPECT_EQ(c.in, c.out);
    }
}

TEST_F(TextFile, AThrowingWriteGivesEverythingBack) {
    auto doc = NewDoc();
    std::string tree;
    // The text comes to 43,890 bytes even without line ends, far past the fault set at 1000, so
    // the save fails partway through writing.
    for (int i = 0; i < 5000; ++i) tree += "|line " + std::to_string(i) + "\n";
    ASSERT_TRUE(testing::LoadTree(*doc, tree));
    const std::string target = dir / "t.c";
    testing::WriteFile(target, "old");
    ASSERT_TRUE(doc->editLock.Acquire(target));
    doc->SetWriteFaultForTest(1000);
    // The count is compared with its value before the save, not with zero, so the test does not
    // depend on buffers lent elsewhere.
    const int lent = AppWorkBuffers().Lent();
    EXPECT_THROW(doc->SaveTextFile(target, nullptr, false), std::system_error);
    EXPECT_EQ(AppWorkBuffers().Lent(), lent);
    // After the exception the lock is still held, the temporary is gone and the target has its old
    // bytes.
    EXPECT_TRUE(doc->editLock.Held());
    EXPECT_EQ(dir.List(), "t.c");
    EXPECT_EQ(testing::ReadFile(target), "old");
}

TEST_F(TextFile, TheSaveKeepsTheModeAndTakesTheLockAgain) {
    auto doc = NewDoc();
    ASSERT_TRUE(testing::LoadTree(*doc, "|x\n"));
    const std::string target = dir / "m.sh";
    testing::WriteFile(target, "old");
    ::chmod(target.c_str(), 0750);
    ASSERT_TRUE(doc->editLock.Acquire(target));
    EXPECT_EQ(doc->SaveTextFile(target, nullptr, true), 1);
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The temporary is created with mode 0600 and renamed over the target, so the old mode has to
    // be carried over or the script would lose its execute bits. The mask drops the file type bits
    // from st_mode.
    EXPECT_EQ(st.st_mode & 07777, 0750u);
    EXPECT_TRUE(doc->editLock.Held());
    // HeldElsewhere answers true for this document's own lock as well, which shows that the file
    // now under this name is locked. After the release it answers false.
    EXPECT_TRUE(EditLock::HeldElsewhere(target));
    doc->editLock.Release();
    EXPECT_FALSE(EditLock::HeldElsewhere(target));
}

// A document opened through a symbolic link: the save writes the file the link points to (a
// relative link, a link to a link, a link to a file in another folder, with the backup beside
// the real file) and the link stays a link. Temporaries a killed save left there an hour ago
// go; a fresh one, and other files, stay.
TEST_F(TextFile, SavingThroughALinkWritesTheLinkedFile) {
    host.ints["BuckUpFile"] = 1;
    ::mkdir((dir / "real").c_str(), 0755);
    testing::WriteFile(dir / "real/a.c", "old\n");
    // A relative link is resolved from the folder the link is in, not from the current directory.
    // The second link holds an absolute path, so both kinds are followed.
    ASSERT_EQ(::symlink("real/a.c", (dir / "link.c").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "link.c").c_str(), (dir / "link2.c").c_str()), 0);
    testing::WriteFile(dir / "real/Orv0000beef.tmp", "left by a killed save");
    testing::WriteFile(dir / "real/Orv0000cafe.tmp", "a save going on");
    // Both times are set to 1000 seconds after the epoch, well past the one-hour limit for stale
    // temporaries. The other temporary keeps the time it was just written.
    const timespec old[2] = {{1000, 0}, {1000, 0}};
    ::utimensat(AT_FDCWD, (dir / "real/Orv0000beef.tmp").c_str(), old, 0);
    for (const char* name : {"link.c", "link2.c"}) {
        SCOPED_TRACE(name);
        auto doc = NewDoc();
        ASSERT_TRUE(testing::LoadTree(*doc, std::string("|new ") + name + "\n"));
        EXPECT_EQ(doc->SaveTextFile(dir / name, nullptr, false), 1);
        EXPECT_EQ(testing::ReadFile(dir / "real/a.c"), std::string("new ") + name + "\r\n");
        struct stat st;
        // lstat looks at the link itself; stat would follow it and could not show that a rename
        // had replaced it with a plain file.
        ASSERT_EQ(::lstat((dir / "link.c").c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        ASSERT_EQ(::lstat((dir / "link2.c").c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        EXPECT_FALSE(std::filesystem::exists(dir / "link.c.bak"));
        EXPECT_TRUE(std::filesystem::exists(dir / "real/a.c.bak"));
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "real/Orv0000beef.tmp"));
    EXPECT_TRUE(std::filesystem::exists(dir / "real/Orv0000cafe.tmp"));
}

TEST_F(TextFile, NoTemporaryCanBeMade) {
    auto doc = NewDoc();
    ASSERT_TRUE(testing::LoadTree(*doc, "|x\n"));
    // The folder does not exist, so open fails with ENOENT. CreateTempBeside tries again only on
    // EEXIST and gives up at once, and the reason must still be known when the message is built.
    EXPECT_EQ(doc->SaveTextFile(dir / "missing/x.c", nullptr, true), 0);
    EXPECT_EQ(host.Shown(), "2005/0");
    EXPECT_EQ(host.shown[0].args,
              (std::vector<std::string>{dir / "missing/x.c", std::strerror(ENOENT)}));
}

TEST_F(TextFile, OpeningReportsUnmappedCharactersAndSplitLines) {
    testing::WriteFile(dir / "u.txt", "ok\n\xf0\x9f\x98\x80\n" + std::string(6000, 'z') + "\n");
    auto doc = NewDoc();
    ASSERT_TRUE(doc->LoadTextFile(dir / "u.txt"));
    EXPECT_TRUE(doc->GetBuffer()->IsReadOnly());
    EXPECT_EQ(host.Shown(), "2340/0 2341/0");
    EXPECT_EQ(host.shown[0].args[1], "2");
    EXPECT_EQ(host.shown[1].args[1], "3");
    EXPECT_EQ(FormatMessage(2340, host.shown[0].args),
              "I3800: " + (dir / "u.txt") +
                  " の 2 行目に、Shift-JIS で表せない文字があります。\r\n"
                  "その文字は ? で表示されます。ﾌｧｲﾙは読み取り専用で開きました。");
    EXPECT_EQ(FormatMessage(2341, {"a.txt", "3"}),
              "I3801: a.txt の 3 行目は 5119 ﾊﾞｲﾄを超えているため、複数の行に分けて読み込みました。");
    EXPECT_EQ(FormatMessage(2342, {"7"}),
              "E1038: 7 行目に EUC で保存できない文字があります。\r\n"
              "ﾌｧｲﾙは保存されませんでした。他のｴﾝｺｰﾃﾞｨﾝｸﾞで保存してください。");
    // Twelve characters cover "|ok\n" (4), "|?\n" (3) and the start of the long line, "|zzzz" (5).
    EXPECT_EQ(testing::DumpTree(*doc).substr(0, 12), "|ok\n|?\n|zzzz");
}

TEST_F(TextFile, LoadFailures) {
    auto doc = NewDoc();
    EXPECT_FALSE(doc->LoadTextFile(dir / "none"));
    // A store too small for the file.
    std::string many;
    for (int i = 0; i < 3000; ++i) many += "x\n";
    testing::WriteFile(dir / "big", many);
    doc->SetPoolLimitsForTest(2, 64);
    EXPECT_FALSE(doc->LoadTextFile(dir / "big"));
    // This is the only message, so the missing file above was refused without one. The lines read
    // before the store ran out are dropped as well.
    EXPECT_EQ(host.Shown(), "2001/1013");
    EXPECT_FALSE(doc->HasLines());
}

TEST_F(TextFile, LayersInAPlainText) {
    auto doc = NewDoc();
    ASSERT_TRUE(testing::LoadTree(*doc, "|a\n|b\n"));
    EXPECT_EQ(doc->CheckLayersForText(true, false), 0); // not a plain-text kind yet
    doc->GetBuffer()->SetTextDocument();
    EXPECT_EQ(doc->CheckLayersForText(true, false), 0);
    // Only the tree differs from the check before: b now lies one level below a, and a plain-text
    // document with layers gets the warning.
    ASSERT_TRUE(testing::LoadTree(*doc, "-|a\n  |b\n"));
    EXPECT_EQ(doc->CheckLayersForText(true, false), 1);
    EXPECT_EQ(host.Shown(), "2014/0");
}

// With "ReadLayerOn" and "LayerAllOn" the text is layered again when read, so the save keeps
// the layers exactly when they are the ones the rules make.
TEST_F(TextFile, LayersAsTheRulesMakeThem) {
    host.ints["ReadLayerOn"] = 1;
    host.ints["LayerAllOn"] = 1;
    // The first and third trees both have a correct while layer. The third also puts d() under
    // c(), where no construct calls for a layer, so it is reported. Without any construct, the
    // plain level check answers with its own message, 2014 instead of 2146.
    struct Case {
        const char* name;
        const char* tree;
        int result;
        const char* shown;
    } cases[] = {
        {"layers as the rules make them", "+|while (a) {\n  |    b();\n  |}\n|c();\n", 0, ""},
        {"the rules would make a layer the text lacks", "|while (a) {\n|    b();\n|}\n", 1,
         "2146/0"},
        {"a layer the rules would not make", "+|while (a) {\n  |    b();\n  |}\n+|c();\n  |d();\n",
         1, "2146/0"},
        {"no construct: the level check decides", "-|a\n  |b\n", 1, "2014/0"},
        {"no construct and flat", "|a\n|b\n", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc();
        ASSERT_TRUE(testing::LoadTree(*doc, c.tree));
        doc->GetBuffer()->SetTextDocument();
        // Finding out what the rules would make must not alter the document, so the tree is
        // compared before and after, also when the result is 1.
        const std::string before = testing::DumpTree(*doc);
        // The host is shared by all cases, so messages of the case before have to be cleared.
        host.shown.clear();
        EXPECT_EQ(doc->CheckLayersForText(true, true), c.result);
        EXPECT_EQ(host.Shown(), c.shown);
        EXPECT_EQ(testing::DumpTree(*doc), before);
    }
}

} // namespace
} // namespace q3v::ide
