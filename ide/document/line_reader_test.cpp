/*
 * Checks the text reader on files written to a scratch folder: the lines, the result code of each,
 * the encoding and line end settled on, and the findings. Most tests use readAll, which runs Open,
 * ReadLine and Close over a whole file, and join, which flattens the outcome into one string.
 * Tests that change the file midway, expect Open to fail, use the shared reader or count progress
 * make the calls themselves.
 */
#include "ide/document/line_reader.h"
#include "ide/document/test_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

// results holds one code for each entry in lines. encoding and lineEnd start as the values passed
// in and end as what the reader made of them.
struct Read {
    std::vector<std::string> lines;
    std::vector<int> results;
    int encoding;
    int lineEnd;
    bool nul = false;
    ReadFindings findings;
};

Read readAll(const std::string& bytes, int encoding = kEncDetect, int lineEnd = kEolUnknown) {
    testing::ScratchDir dir;
    testing::WriteFile(dir / "f", bytes);
    const int fd = ::open((dir / "f").c_str(), O_RDONLY);
    TextLineReader r;
    Read out{{}, {}, encoding, lineEnd, false, {}};
    EXPECT_EQ(r.Open(fd, nullptr), 1);
    char buf[kWorkBufferLineBytes];
    int nul = 0;
    // The bound ends the loop if a reader keeps answering 1, so such an error shows as a failed
    // check and not as a hanging test.
    for (int res = 1; res == 1 && out.lines.size() < 100000;) {
        // The same two variables go into every call, because the encoding detected for the first
        // line is needed to read the rest.
        res = r.ReadLine(buf, &nul, out.encoding, out.lineEnd);
        out.results.push_back(res);
        // Copies up to the first NUL; zero bytes in the file arrive as blanks, so they do not
        // shorten the line.
        out.lines.emplace_back(buf);
    }
    out.nul = nul != 0;
    out.findings = r.Findings();
    r.Close();
    ::close(fd);
    return out;
}

// The brackets make empty lines visible: "a" and an empty line give "[a][]".
std::string join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& l : v) s += "[" + l + "]";
    return s;
}
std::string join(const std::vector<int>& v) {
    std::string s;
    for (int r : v) s += std::to_string(r);
    return s;
}

TEST(Reader, LinesResultsAndLineEnds) {
    // A final CR LF or CR gives 3, while a final LF or no line end gives 2. In the mixed case the
    // last line has no end of its own, so its code is 2 although the file counts as CR LF.
    struct Case {
        const char* name;
        std::string bytes;
        const char* lines;
        const char* results;
        int lineEnd;
    } cases[] = {
        {"CR LF, ends with CR LF", "abc\r\ndef\r\n", "[abc][def]", "13", kEolCrLf},
        {"LF, ends with LF", "abc\n", "[abc]", "2", kEolLf},
        {"first line end decides", "abc\r\ndef\nghi", "[abc][def][ghi]", "112", kEolCrLf},
        {"CR only", "a\rb\r", "[a][b]", "13", kEolCr},
        {"no line end", "abc", "[abc]", "2", kEolUnknown},
        {"empty file", "", "[]", "2", kEolUnknown},
        {"LF then empty line", "a\n\n", "[a][]", "12", kEolLf},
        {"0x1A dropped", "a\x1a" "b\n", "[ab]", "2", kEolLf},
        {"lone 0xA0 and 0x80 outside a character", "\xa0\x82\xa0\x80\xff\x7f", "[ \x82\xa0   ]",
         "2", kEolUnknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The encoding is named, so that these short samples do not depend on detection.
        const Read r = readAll(c.bytes, kEncSjis);
        EXPECT_EQ(join(r.lines), c.lines);
        EXPECT_EQ(join(r.results), c.results);
        EXPECT_EQ(r.lineEnd, c.lineEnd);
    }
}

TEST(Reader, ZeroBytesBecomeBlanks) {
    Read r = readAll(std::string("a\0b\n", 4), kEncSjis);
    EXPECT_EQ(join(r.lines), "[a b]");
    EXPECT_TRUE(r.nul);
    // The length is given because the literal holds zero bytes. Only the unit 00 00 becomes a
    // blank; the zero high byte of "a" is part of that character.
    r = readAll(std::string("\xff\xfe" "a\0\0\0b\0\r\0\n\0c\0", 14));
    EXPECT_EQ(r.encoding, kEncUnicode);
    EXPECT_EQ(join(r.lines), "[a b][c]");
    EXPECT_TRUE(r.nul);
    EXPECT_EQ(join(r.results), "12");
}

TEST(Reader, Utf16AndUtf8) {
    // The bytes 42 30 are U+3042, which is 82 A0 in CP932.
    Read r = readAll(std::string("\xff\xfe" "A\0B\x30\r\0\n\0", 10));
    EXPECT_EQ(r.encoding, kEncUnicode);
    EXPECT_EQ(join(r.lines), "[A\x82\xa0]");
    EXPECT_EQ(join(r.results), "3");
    EXPECT_EQ(r.lineEnd, kEolCrLf);
    // Odd length: the stray byte is no character.
    r = readAll(std::string("\xff\xfe" "A\0B", 5));
    EXPECT_EQ(join(r.lines), "[A?]");
    EXPECT_EQ(r.findings.firstUnmappedLine, 1);
    r = readAll("\xef\xbb\xbf\xe3\x81\x82\n\xf0\x9f\x98\x80\n");
    EXPECT_EQ(r.encoding, kEncUtf8);
    EXPECT_TRUE(r.findings.utf8Bom);
    EXPECT_EQ(join(r.lines), "[\x82\xa0][?]");
    EXPECT_EQ(r.findings.firstUnmappedLine, 2);
}

TEST(Reader, LongLinesComeInPiecesBetweenCharacters) {
    Read r = readAll(std::string(6000, 'x') + "\n", kEncSjis);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].size(), 5119u);
    // 5,119 and 881 make up the 6,000; the line end adds no third piece.
    EXPECT_EQ(r.lines[1].size(), 881u);
    EXPECT_EQ(r.findings.firstSplitLine, 1);
    // A double-byte character is never cut.
    std::string dbcs;
    for (int i = 0; i < 3000; ++i) dbcs += "\x82\xa0";
    r = readAll(dbcs, kEncSjis);
    ASSERT_EQ(r.lines.size(), 2u);
    // 5,119 is odd, so the first piece stops one byte early, after 2,559 whole characters.
    EXPECT_EQ(r.lines[0].size(), 5118u);
    EXPECT_EQ(r.lines[0].size() + r.lines[1].size(), 6000u);
    // JIS keeps its state across the cut.
    std::string jis = "\x1b$B";
    // 24 22 is the JIS form of the same character as in dbcs. The second piece has no escape in
    // front of it, so it converts correctly only if the state was carried over.
    for (int i = 0; i < 3000; ++i) jis += "\x24\x22";
    r = readAll(jis + "\x1b(B\n", kEncJis);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0] + r.lines[1], dbcs);
    // UTF-16 lines come in pieces that fit too.
    std::string u16 = "\xff\xfe";
    for (int i = 0; i < 3000; ++i) u16 += std::string("\x42\x30", 2);
    r = readAll(u16);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0] + r.lines[1], dbcs);
}

TEST(Reader, BlockBoundaries) {
    // The LF is byte 65,534, the last of the first piece.
    std::string a = std::string(65533, 'a') + "\n" + "next\n";
    Read r = readAll(a, kEncSjis);
    ASSERT_GE(r.lines.size(), 2u);
    size_t total = 0;
    for (const auto& l : r.lines) total += l.size();
    // The two texts without their line ends; the long line itself comes in several pieces, so only
    // the sum is checked.
    EXPECT_EQ(total, 65533u + 4u);
    EXPECT_EQ(r.lines.back(), "next");
    // CR LF split by the end of the piece is one line end.
    std::string crlf;
    while (crlf.size() + 40 < 65533) crlf += std::string(38, 'c') + "\r\n";
    // Pads to 65,533 bytes, which makes the CR the last byte of the first piece and the LF the
    // first of the second.
    crlf += std::string(65533 - crlf.size(), 'd');
    crlf += "\r\nlast\r\n";
    r = readAll(crlf, kEncSjis);
    // If CR and LF were taken as two line ends, an empty line would appear here.
    for (const auto& l : r.lines) EXPECT_NE(l, "") << "an empty line was made";
    EXPECT_EQ(r.lines.back(), "last");
    EXPECT_EQ(r.results.back(), 3);
    // A 200 KB file of CR line ends.
    std::string cr;
    for (int i = 0; i < 20000; ++i) cr += "line " + std::to_string(i) + "\r";
    r = readAll(cr, kEncSjis);
    ASSERT_EQ(r.lines.size(), 20000u);
    EXPECT_EQ(r.lines[19999], "line 19999");
    EXPECT_EQ(r.lineEnd, kEolCr);
    // One line of 200,000 bytes: every byte, in pieces.
    std::string big;
    // The letters change from byte to byte, so bytes lost, doubled or swapped at a cut show up in
    // the comparison.
    for (int i = 0; i < 200000; ++i) big += char('a' + i % 26);
    r = readAll(big + "\n", kEncSjis);
    std::string back;
    for (const auto& l : r.lines) {
        EXPECT_LE(l.size(), 5119u);
        back += l;
    }
    EXPECT_EQ(back, big);
}

TEST(Reader, BinaryAndInvalidInputNeverHangs) {
    std::string bin;
    for (int i = 0; i < 300000; ++i) bin += char((i * 7919) & 0xFF);
    for (int enc : {kEncSjis, kEncEuc, kEncJis, kEncUnicode, kEncUtf8, kEncDetect}) {
        const Read r = readAll(bin, enc);
        // Staying below the bound in readAll shows that the reader came to an end by itself.
        EXPECT_LT(r.lines.size(), 100000u);
        EXPECT_NE(r.results.back(), 1);
    }
}

TEST(Reader, FilesThatShrinkGrowOrVanishWhileRead) {
    testing::ScratchDir dir;
    std::string s;
    for (int i = 0; i < 30000; ++i) s += "line " + std::to_string(i) + "\n";
    testing::WriteFile(dir / "f", s);
    const int fd = ::open((dir / "f").c_str(), O_RDONLY);
    TextLineReader r;
    int enc = kEncSjis, eol = kEolUnknown;
    char buf[kWorkBufferLineBytes];
    ASSERT_EQ(r.Open(fd, nullptr), 1);
    ASSERT_EQ(r.ReadLine(buf, nullptr, enc, eol), 1);
    // Cut short behind the reader's back, then removed: what was read comes out, then the end.
    ASSERT_EQ(::truncate((dir / "f").c_str(), 70000), 0);
    ::unlink((dir / "f").c_str());
    // The first block was read at open, before the file was cut, and the open descriptor outlives
    // the removed name. The reader therefore goes on to byte 70,000 and ends there with a normal
    // last line.
    int res = 1, lines = 1;
    while (res == 1 && lines < 100000) {
        res = r.ReadLine(buf, nullptr, enc, eol);
        ++lines;
    }
    EXPECT_EQ(res, 2);
    EXPECT_LT(lines, 30000);
    r.Close();
    ::close(fd);
    // Growing: the reader goes on to the new end.
    testing::WriteFile(dir / "g", "a\n");
    const int g = ::open((dir / "g").c_str(), O_RDONLY);
    ASSERT_EQ(r.Open(g, nullptr), 1);
    // Open reads until the block is full or the file ends. For these two bytes it has already met
    // the end, so "b" is not seen and "a" is the last line.
    testing::WriteFile(dir / "g", "a\nb\n");
    ASSERT_EQ(r.ReadLine(buf, nullptr, enc, eol), 2); // the first piece was read at open
    r.Close();
    ::close(g);
}

TEST(Reader, FailedReadIsAnError) {
    TextLineReader r;
    // Reading from an invalid descriptor fails, and Open reports that at once instead of leaving
    // it to the first ReadLine.
    EXPECT_EQ(r.Open(-1, nullptr), 0);
    // A folder opens but cannot be read.
    const int fd = ::open("/", O_RDONLY);
    EXPECT_EQ(r.Open(fd, nullptr), 0);
    ::close(fd);
}

TEST(Reader, SharedReaderForHandles) {
    testing::ScratchDir dir;
    testing::WriteFile(dir / "f", "x\r\ny");
    const int fd = ::open((dir / "f").c_str(), O_RDONLY);
    int enc = kEncDetect, eol = kEolUnknown;
    // The smallest buffer a caller may pass. The modes below are 1 to open, 2 for the next line
    // and 3 to close.
    char buf[kLineBufferBytes];
    EXPECT_EQ(ReadLineFromHandle(fd, nullptr, buf, 1, nullptr, enc, eol), 1);
    EXPECT_EQ(ReadLineFromHandle(fd, nullptr, buf, 2, nullptr, enc, eol), 1);
    EXPECT_STREQ(buf, "x");
    EXPECT_EQ(ReadLineFromHandle(fd, nullptr, buf, 2, nullptr, enc, eol), 2);
    EXPECT_STREQ(buf, "y");
    EXPECT_EQ(ReadLineFromHandle(fd, nullptr, buf, 3, nullptr, enc, eol), 1);
    // An unknown mode gives 0 and does not reach the reader.
    EXPECT_EQ(ReadLineFromHandle(fd, nullptr, buf, 7, nullptr, enc, eol), 0);
    ::close(fd);
}

TEST(Reader, ProgressStepsOncePerPercentUpTo100) {
    struct Count : ProgressBar {
        int n = 0;
        void StepIt() override { ++n; }
    } bar;
    testing::ScratchDir dir;
    std::string s;
    for (int i = 0; i < 20000; ++i) s += "0123456789\n";
    testing::WriteFile(dir / "f", s);
    const int fd = ::open((dir / "f").c_str(), O_RDONLY);
    TextLineReader r;
    int enc = kEncSjis, eol = kEolUnknown;
    r.Open(fd, &bar);
    // The file has 220,000 bytes and the first read takes 65,534 of them, so the bar stands at 29
    // after Open.
    EXPECT_GT(bar.n, 0);
    EXPECT_LT(bar.n, 100);
    char buf[kWorkBufferLineBytes];
    while (r.ReadLine(buf, nullptr, enc, eol) == 1) {
    }
    r.Close();
    // The last read already brings the count to 100, so Close must add nothing to it.
    EXPECT_EQ(bar.n, 100);
    ::close(fd);
}

} // namespace
} // namespace q3v::ide
