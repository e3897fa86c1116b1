// Reading layered document files: header repair, the caret, short settings sections, bodies
// that cross read blocks, the second open mode, and damaged files (which give F0100 and leave
// every file as it was).
#include "ide/document/doc_messages.h"
#include "ide/document/qlw_format.h"
#include "ide/document/qlw_test_support.h"

#include <random>
#include <sys/stat.h>

namespace q3v::ide {
namespace {

using namespace testing;

// Runs the read with no caret line passed and hands back the dump of the document. EXPECT does not
// stop a test, so the dump comes back even when the result differs from ok, and the messages the
// reader gave are printed with the failure.
std::string Read(QlwDocFixture& f, const std::string& path, bool ok = true) {
    EXPECT_EQ(f.doc->ReadNativeFile(path, nullptr, false, 0), ok) << f.prompts.Shown();
    return DumpQlwDoc(*f.doc);
}

TEST(QlwHeader, RepairsOutOfRangeFields) {
    // The rows come in pairs, a value that must be replaced and one that must be kept: tab width 3
    // becomes 8 while 2 stays, and caret column 6000 becomes 0 while 5118 stays. An indent width
    // of 0 is a legal value and not a sign of a missing one.
    struct Case {
        size_t off;
        int width;
        uint32_t value, repaired;
    } cases[] = {
        {kQlwTabWidth, 1, 3, 8},         {kQlwTabWidth, 1, 2, 2},
        {kQlwIndentWidth, 1, 16, 4},     {kQlwIndentWidth, 1, 0, 0},
        {kQlwCaretColumn, 2, 6000, 0},   {kQlwCaretColumn, 2, 5118, 5118},
        {kQlwCaretLine, 4, 0x200000, 0}, {kQlwCaretLine, 4, 0x1FFFFF, 0x1FFFFF},
    };
    for (const Case& c : cases) {
        // A fresh header for each row, so that a repair of one field cannot hide what happens to
        // another.
        QlwHeader h;
        if (c.width == 1) h.raw[c.off] = uint8_t(c.value);
        else if (c.width == 2) h.Put16(c.off, uint16_t(c.value));
        else h.Put32(c.off, c.value);
        SanitizeNativeHeader(h);
        const uint32_t got = c.width == 1 ? h.raw[c.off] : c.width == 2 ? h.U16(c.off) : h.U32(c.off);
        EXPECT_EQ(got, c.repaired) << "offset " << c.off << " value " << c.value;
    }
    QlwHeader h;
    // The name fills all 32 bytes and leaves no terminator. The repair gives up the last byte for
    // it, so 31 characters remain.
    std::memset(h.raw + kQlwScreenFontFace, 'A', 32);
    SanitizeNativeHeader(h);
    EXPECT_EQ(h.Face(kQlwScreenFontFace), std::string(31, 'A'));
}

TEST(QlwRead, RepairedHeaderVersionFiveAndFaceWithoutNul) {
    ScratchDir dir;
    std::string b = MakeFile({{0, 1, "one"}, {0, 1, "two"}});
    b[3] = 5;
    b[0x14] = 3;
    b[0x15] = 16;
    Put32(b, 0x18, 0x200000);
    // The column is stored low byte first: 6000 is 0x1770, so 0x70 goes to 0x16 and 0x17 to 0x17.
    b[0x16] = char(6000 & 0xFF);
    b[0x17] = char(6000 >> 8);
    std::memset(&b[0x26], 'F', 32);
    WriteFile(dir / "a.qlw", b);
    QlwDocFixture f;
    f.prompts.ints["TabSpcQLW"] = 1;
    EXPECT_EQ(Read(f, dir / "a.qlw"),
              "00000000 |one\n00000000 |two\ncaret 1:0 |one\ntab 8 indent 4 single 0 nogen 0\n"
              "header || 0 0 0 0\nfooter || 0 0 0 0\ncaption ||\n");
    EXPECT_EQ(f.host.applied.screenFace, std::string(31, 'F'));
}

TEST(QlwRead, CaretFromTheHeaderOrTheFirstLine) {
    ScratchDir dir;
    // Line 2 is a closed title: its child is not counted.
    std::string b = MakeFile({{0, 1, "a"}, {LF_TITLE, 1, "closed"}, {0, 2, "hidden"}, {0, 1, "c"}});
    struct Case {
        uint32_t line;
        int column, caretTop, passed;
        const char* expect;
    } cases[] = {
        {3, 1, 0, 0, "caret 3:1 |c"},
        {9, 2, 0, 0, "caret 1:2 |a"},   // beyond the visible lines
        {0, 2, 0, 0, "caret 1:2 |a"},
        {3, 1, 1, 0, "caret 1:0 |a"},   // "CaretTop"
        {3, 1, 1, 2, "caret 2:1 |closed"}, // a line number passed wins over "CaretTop"
    };
    for (const Case& c : cases) {
        Put32(b, 0x18, c.line);
        b[0x16] = char(c.column);
        WriteFile(dir / "c.qlw", b);
        QlwDocFixture f;
        f.prompts.ints["CaretTop"] = c.caretTop;
        ASSERT_TRUE(f.doc->ReadNativeFile(dir / "c.qlw", nullptr, false, c.passed));
        const std::string dump = DumpQlwDoc(*f.doc);
        EXPECT_NE(dump.find(c.expect), std::string::npos) << c.line << "\n" << dump;
    }
}

TEST(QlwRead, SettingsSectionEndingAfterTheHistoriesKeepsTheRest) {
    ScratchDir dir;
    // The lengths are given because a string built from a plain literal would stop at the first
    // NUL. The second and third lists have ten slots each: "f1" and nine empty strings take 12
    // bytes, "r1", "r2" and eight empty ones take 14. The section ends right there.
    std::string settings = std::string("kw\0", 3) + std::string("f1\0\0\0\0\0\0\0\0\0\0", 12) +
                           std::string("r1\0r2\0\0\0\0\0\0\0\0\0", 14);
    WriteFile(dir / "s.qlw", MakeFile({{0, 1, "x"}}, settings));
    QlwDocFixture f;
    // Set before the read, so that the dump shows whether fields the short section does not reach
    // keep their values or are blanked.
    f.doc->GetBuffer()->print.headerText = "kept";
    f.doc->GetBuffer()->caption = "cap";
    const std::string dump = Read(f, dir / "s.qlw");
    EXPECT_NE(dump.find("find |f1\nreplace |r1\nreplace |r2\nheader |kept|"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("caption |cap|"), std::string::npos);
}

TEST(QlwRead, BodiesLongerThanOneBlockAreRealignedToRecordStarts) {
    ScratchDir dir;
    std::vector<std::tuple<uint32_t, int, std::string>> recs;
    std::string expect;
    // The texts run from 2001 to 4185 bytes, about 185 KB together. The number at the front of
    // each makes a lost, doubled or shifted record show up at its own place.
    for (int i = 0; i < 60; ++i) {
        // Records of odd sizes so that block ends fall inside records.
        std::string t = std::to_string(i) + std::string(size_t(2000 + i * 37), char('a' + i % 26));
        recs.push_back({0, 1, t});
        expect += "00000000 |" + t + "\n";
    }
    WriteFile(dir / "big.qlw", MakeFile(recs));
    QlwDocFixture f;
    const std::string dump = Read(f, dir / "big.qlw");
    // Only the front of the dump is compared, as the caret and settings lines follow the text.
    EXPECT_EQ(dump.substr(0, expect.size()), expect);
}

TEST(QlwRead, BackupExtensionGivesTheBackupKind) {
    ScratchDir dir;
    const std::string b = MakeFile({{0, 1, "x"}});
    // The extension is in upper case here, while a save writes ".bkl", so the kind must not depend
    // on case.
    WriteFile(dir / "p.qlw.BKL", b);
    QlwDocFixture f;
    Read(f, dir / "p.qlw.BKL");
    EXPECT_TRUE(f.doc->GetBuffer()->IsBackupCopyDocument());
}

// The read still succeeds, but with message 2094 and a read-only document. The object line stays
// in the tree with its text "12" emptied, and no object number is kept from it.
TEST(QlwRead, ObjectLinesWithoutASectionOpenReadOnly) {
    ScratchDir dir;
    WriteFile(dir / "o.qlw", MakeFile({{0, 1, "x"}, {LF_OBJECT, 1, "12"}}));
    QlwDocFixture f;
    const std::string dump = Read(f, dir / "o.qlw");
    EXPECT_EQ(f.prompts.Shown(), "2094/0");
    EXPECT_TRUE(f.doc->GetBuffer()->IsReadOnly());
    EXPECT_EQ(dump.substr(0, dump.find("caret")), "00000000 |x\n00000000 |\n");
    EXPECT_TRUE(f.doc->objectNumbers.empty());
    EXPECT_FALSE(f.doc->HasObjects());
}

TEST(QlwRead, SecondModeAppendsAfterTheLastTopLevelLine) {
    ScratchDir dir;
    WriteFile(dir / "m.qlw", MakeFile({{LF_TITLE | LF_OPEN, 1, "t"}, {0, 2, "c"}, {0, 1, "u"}}));
    QlwDocFixture f;
    // The document's last line is the child at the second level. The new lines must go after "old"
    // at the top level and not under that child, and they bring their own levels and flags with
    // them.
    f.Load("+|old\n  |child\n", dir / "x.qlw");
    ASSERT_TRUE(f.doc->ReadNativeFileMode2(dir / "m.qlw", nullptr));
    EXPECT_TRUE(f.doc->appendedContent);
    const std::string dump = DumpQlwDoc(*f.doc);
    EXPECT_EQ(dump.substr(0, dump.find("caret")),
              "00000003 |old\n  00000000 |child\n00000003 |t\n  00000000 |c\n00000000 |u\n");
}

// Damaged files: F0100 (or a clean refusal) and nothing on disk changes.
TEST(QlwRead, DamagedFilesAreRefused) {
    // Each maker copies this file before changing it, so the damage of one case does not reach the
    // next.
    const std::string good = MakeFile({{0, 1, "alpha"}, {0, 2, "beta"}});
    struct Case {
        const char* name;
        std::function<std::string()> make;
    } cases[] = {
        {"truncated header", [&] { return good.substr(0, 100); }},
        {"truncated body", [&] { return good.substr(0, good.size() - 3); }},
        {"table before body", [&] { std::string b = good; Put32(b, 0x20, 300); return b; }},
        {"body before settings", [&] { std::string b = good; Put32(b, 0x1C, 10); return b; }},
        {"offsets past the end", [&] { std::string b = good; Put32(b, 0x20, 0x7FFFFFF0); return b; }},
        {"record without end", [&] {
             // The last byte closes the last record. With it overwritten the text runs up to the
             // end of the body without an end mark.
             std::string b = good;
             b.back() = 'x';
             return b;
         }},
        {"full block without 0xFF", [&] {
             // More than 70000 bytes follow without a single 0xFF, so the reader finds no record
             // end at which to cut its block. The offset at 0x20 is moved to the new file size,
             // because otherwise the added bytes would not count as body.
             std::string b = MakeFile({});
             b += std::string(5, '\0') + std::string(70000, 'z');
             Put32(b, 0x20, uint32_t(b.size()));
             return b;
         }},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        const std::string bytes = c.make();
        WriteFile(dir / "bad.qlw", bytes);
        QlwDocFixture f;
        EXPECT_FALSE(f.doc->ReadNativeFile(dir / "bad.qlw", nullptr, false, 0)) << c.name;
        // Exactly one message per file, whichever check found the damage.
        EXPECT_EQ(f.prompts.Shown(), "2006/0") << c.name;
        EXPECT_EQ(ReadFile(dir / "bad.qlw"), bytes) << c.name;
        EXPECT_EQ(dir.List(), "bad.qlw") << c.name;
    }
}

TEST(QlwRead, MemberCountIsBoundedByTheFileAndTheTitles) {
    ScratchDir dir;
    // The file has a single title, so each of these counts claims too many members; the last one
    // is -1 when taken as signed. A wrong count does not stop the text from being read, and a
    // lookup in the table must answer -1 without running past the end of the file.
    for (uint32_t count : {0x7FFFFFFFu, 0x0EA0EA0Fu, 3u, 0xFFFFFFFFu}) {
        std::string b = MakeFile({{LF_TITLE, 1, "t"}, {0, 2, "c"}});
        Put32(b, 0x10, count);
        WriteFile(dir / "n.qlw", b);
        QlwDocFixture f;
        EXPECT_TRUE(f.doc->ReadNativeFile(dir / "n.qlw", nullptr, false, 0)) << count;
        EXPECT_EQ(f.prompts.Shown(), "") << count;
        EXPECT_EQ(GetQlwMemberIndex(dir / "n.qlw", dir / "t.c", nullptr), -1);
    }
}

TEST(QlwRead, RandomBytesNeverCrash) {
    // A fixed seed gives the same hundred files on each run, so a failure can be repeated.
    std::mt19937 rng(89);
    const std::string good = MakeFile({{LF_TITLE | LF_OPEN, 1, "t"}, {0, 2, "c"}, {0, 3, "d"}});
    ScratchDir dir;
    for (int i = 0; i < 100; ++i) {
        std::string b = good;
        for (int k = 0; k < 8; ++k) b[rng() % b.size()] = char(rng());
        // Every third file is cut as well, and the new length can be 0.
        if (i % 3 == 0) b.resize(rng() % b.size());
        WriteFile(dir / "r.qlw", b);
        QlwDocFixture f;
        // The result is not checked, because changed bytes may still form a readable file. What
        // counts is that both calls return and that the file keeps its bytes.
        f.doc->ReadNativeFile(dir / "r.qlw", nullptr, false, 0);
        GetQlwMemberIndex(dir / "r.qlw", dir / "t.c", nullptr);
        EXPECT_EQ(ReadFile(dir / "r.qlw"), b);
    }
}

TEST(QlwRead, SeekBackToMarker) {
    ScratchDir dir;
    WriteFile(dir / "s", "0123456789");
    const int fd = ::open((dir / "s").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // The marker is looked for in this block and not in the file, whose digits hold no 0xFF. The
    // file stands at 10, just behind the block's last byte, as it does after a read.
    uint8_t block[10] = {1, 2, 0xFF, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_EQ(::lseek(fd, 10, SEEK_SET), 10);
    uint32_t pos = 77;
    // The count says how many bytes to look at, going back from the last one. Seven reach index 3
    // and just miss the marker at index 2; a miss leaves both the position and the file offset
    // alone.
    EXPECT_FALSE(SeekBackToMarker(fd, block + 9, 0, &pos));
    EXPECT_FALSE(SeekBackToMarker(fd, block + 9, 7, &pos));
    EXPECT_EQ(pos, 77u);
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 10);
    // Eight bytes reach index 2. The position given is the one after the marker, 10 - 7 = 3, where
    // the next record starts.
    EXPECT_TRUE(SeekBackToMarker(fd, block + 9, 8, &pos));
    EXPECT_EQ(pos, 3u);
    // A marker in the last byte leaves nothing to go back over, so the position is 10. The offset
    // has to be at the block's end again before the call, because the position is worked out from
    // it.
    block[9] = 0xFF;
    ::lseek(fd, 10, SEEK_SET);
    EXPECT_TRUE(SeekBackToMarker(fd, block + 9, 1, &pos));
    EXPECT_EQ(pos, 10u);
    ::close(fd);
}

} // namespace
} // namespace q3v::ide
