// The whole-file search against the line reader's, on generated files and patterns: every
// result document must be the same byte for byte.
#include "ide/tools/global_search.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;

class Folder {
public:
    Folder() {
        std::string t = (fs::temp_directory_path() / "q3vblockXXXXXX").string();
        m_root = mkdtemp(t.data());
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(m_root + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
    }
    void Clear() const {
        for (const auto& e : fs::directory_iterator(m_root)) fs::remove(e.path());
    }
    const std::string& Root() const { return m_root; }

private:
    std::string m_root;
};

struct Options {
    std::string pattern;
    int matchCase, special, wholeWord, distinguishWidth, encoding;
};

std::string Search(const Folder& f, const Options& o, bool block, int* rc) {
    CSearchEngine engine;
    engine.m_MatchCase = o.matchCase;
    engine.m_Special = o.special;
    engine.m_WholeWord = o.wholeWord;
    engine.m_Double = o.distinguishWidth;
    engine.SetSearchBuffer(o.pattern);
    GlobalSearchRun run(engine);
    run.SetBlockSearch(block);
    GlobalSearchOptions options;
    options.folder = f.Root();
    options.patterns = "*.*";
    options.dispFileName = 1;
    options.encoding = o.encoding;
    *rc = run.SearchFiles(options);
    return run.Result().Dump();
}

// Text made of the pieces that the reader treats specially: line ends of three kinds, lead
// and trail bytes (a trail that reads as a backslash, a lead before a line end), bytes the
// reader blanks, member lines it skips, lines longer than a document line, and now and then
// an end-of-file or zero byte, or another encoding's bytes.
std::string RandomFile(std::mt19937& rng) {
    static const std::string pieces[] = {
        "ab", "AB", "aB", " ", "a b", "ab(", "x", "\r\n", "\n", "\r", "\n", "\x82\xA0",
        "\x83\x5C", "\x81\x80", "\x81\xA0", "\x7F", "\x80", "\xA0", "\xFD", "\xFF", "\x82",
        ";~", "\x82\x60", "\xB1", "|", "\x88\x9F"};
    std::string out;
    const int n = int(rng() % 60);
    for (int i = 0; i < n; ++i) {
        const unsigned r = rng() % 1000;
        if (r < 3) out += std::string(5000 + rng() % 300, 'a') + "\x82\xA0";
        else if (r < 6) out += '\x1A';
        else if (r < 8) out += '\0';
        else if (r < 10) out += "\xE6\xA4\x9C";  // a UTF-8 character
        else out += pieces[rng() % std::size(pieces)];
    }
    return out;
}

std::string RandomPattern(std::mt19937& rng, bool special) {
    static const std::string plain[] = {"a", "b", "A", "B", " ", "\x82\xA0", "\x83\x5C", "(",
                                        "\xB1", "\x82\x60", ";"};
    static const std::string regex[] = {"a", "b", "A", " ", "\x82\xA0", "(", ")", "|", "*",
                                        "+", "\\(", "^", "$", "\x83\x5C"};
    std::string out;
    const int n = 1 + int(rng() % 5);
    for (int i = 0; i < n; ++i)
        out += special ? regex[rng() % std::size(regex)] : plain[rng() % std::size(plain)];
    return out;
}

TEST(GlobalSearchBlock, SameResultsAsTheLineReaderOnGeneratedFiles) {
    Folder f;
    std::mt19937 rng(20260148);
    int found = 0;
    for (int round = 0; round < 300; ++round) {
        f.Clear();
        const int files = 1 + int(rng() % 4);
        for (int i = 0; i < files; ++i) f.Write("f" + std::to_string(i) + ".c", RandomFile(rng));
        // A native document whose member goes through the same search.
        if (rng() % 3 == 0) {
            f.Write("d.qlw", "[QLW]\nID=QLW\nQLMNUM=1\nTitle=t\n[QLM]\nQLM1=m\nTitle1=u\n");
            f.Write("m.qlm", RandomFile(rng));
        }
        for (int k = 0; k < 4; ++k) {
            Options o;
            o.special = int(rng() % 2);
            o.pattern = RandomPattern(rng, o.special);
            o.matchCase = int(rng() % 2);
            o.wholeWord = rng() % 5 == 0;
            o.distinguishWidth = rng() % 4 != 0;
            o.encoding = rng() % 5 == 0 ? 1 : 0;
            int rcBlock = 0, rcLines = 0;
            const std::string block = Search(f, o, true, &rcBlock);
            const std::string lines = Search(f, o, false, &rcLines);
            ASSERT_EQ(rcBlock, rcLines) << "pattern " << o.pattern << " round " << round;
            ASSERT_EQ(block, lines) << "pattern " << o.pattern << " special " << o.special
                                    << " case " << o.matchCase << " round " << round;
            found += rcBlock == 3;
        }
    }
    EXPECT_GT(found, 200);
}

// Hits past the line limit are not reported, and line numbers count the pieces of long
// lines, whichever search reads the file.
TEST(GlobalSearchBlock, LongLinesAndManyLinesCountAsTheReaderCounts) {
    Folder f;
    std::string bytes;
    for (int i = 0; i < 3; ++i) bytes += std::string(12000, 'q') + "hit\r\n";
    bytes += "hit";
    f.Write("long.c", bytes);
    std::string many;
    many.reserve(size_t(kGlobalMaxLine) * 2 + 16);
    for (int i = 0; i < kGlobalMaxLine - 1; ++i) many += '\n';
    many += "hit\nhit\n";
    f.Write("many.c", many);
    const Options o{"hit", 1, 0, 0, 1, 0};
    int rc = 0;
    const std::string block = Search(f, o, true, &rc);
    EXPECT_EQ(block, Search(f, o, false, &rc));
    // 12,003 bytes: pieces of 5,119, 5,119 and 1,765.
    EXPECT_NE(block.find("/long.c(3): " + std::string(1762, 'q') + "hit\n"), std::string::npos);
    EXPECT_NE(block.find("/long.c(10): hit\n"), std::string::npos);
    EXPECT_NE(block.find("/many.c(2097151): hit\n"), std::string::npos);
    EXPECT_EQ(block.find("/many.c(2097152)"), std::string::npos);
}

// The replace's check that a file cannot hold the pattern looks at the file's bytes: bytes
// the reader drops or turns into other characters must not hide a line that holds it.
TEST(GlobalSearchBlock, ReplaceFindsLinesTheReaderMadeOutOfOtherBytes) {
    struct Case {
        const char* name;
        std::string bytes, pattern;
    };
    const Case cases[] = {
        {"end-of-file byte dropped", "ab\x1A" "cd\n", "abcd"},
        {"blanked byte", "a\x80" "b\n", "a b"},
        {"character without a Shift-JIS form", "a\xF0\x9F\x98\x80" "b\n", "a?b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        f.Write("t.c", c.bytes);
        CSearchEngine engine;
        engine.SetSearchBuffer(c.pattern);
        GlobalSearchRun run(engine);
        GlobalSearchOptions options;
        options.folder = f.Root();
        options.patterns = "*.c";
        EXPECT_EQ(run.SearchForReplace(options, f.Root() + "/", f.Root() + "/t.c"), 1);
    }
}

} // namespace
} // namespace q3v::ide
