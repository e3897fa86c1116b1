/*
 * Checks both halves of the line output by comparing the code buffer with the expected text.
 * Fixture writes small source files to a temporary directory and builds an AsmLines whose messages
 * are collected in a list, so wrong text and unexpected errors both show. The last test calls
 * put_asmsrc with a two-record chain held in a map and collects the line numbers passed to its
 * callback.
 */
#include "compiler/output/asm_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace q3v::lo::test {
namespace {

// The environment AsmText asks for, with stubs that do nothing: the tests look at the buffer and
// the message list instead.
class Env : public AsmEnv {
  public:
    AsmSymbol symbol(std::uint32_t) const override { return {}; }
    void print(const std::string&) override {}
    void internal_error(const char*, int, const char*) override {}
    void abort() override {}
};

struct Fixture {
    Env env;
    AsmSettings aset;
    // env and aset are declared above text, so they are constructed before it and destroyed after
    // it.
    AsmText text{env, aset};
    std::vector<std::string> messages;
    std::string dir = ::testing::TempDir() + "/asm_lines";
    Fixture() { std::filesystem::create_directories(dir); }
    std::string write(const std::string& name, const std::string& body) {
        const std::string path = dir + "/" + name;
        // Binary mode keeps the line ends exactly as given, and the temporary stream closes at the
        // end of the statement, so the file is complete before it is read.
        std::ofstream(path, std::ios::binary) << body;
        return path;
    }
    AsmLines lines(std::uint8_t selector, std::map<std::uint32_t, std::string> names) {
        AsmLineSettings set;
        set.selector = selector;
        set.line_width = 30;
        // The name map is copied into its callback, but the message callback keeps this, so the
        // fixture must outlive the AsmLines it returns.
        return AsmLines(
            text, set, [names](std::uint32_t f) { return names.at(f); },
            [this](int n, const std::string& name) {
                messages.push_back(std::to_string(n) + " " + name);
            });
    }
    static cg::OpRec line(std::uint32_t file, std::uint32_t n) { return {208, 0, file, n, 0, 0}; }
};

TEST(AsmLines, SourceLinesAreCopiedOnceInEveryLineEndForm) {
    for (const char* eol : {"\n", "\r\n", "\r"}) {
        Fixture f;
        const std::string e = eol;
        // The text after 1AH must not show up in the output, even though the last record asks for
        // lines beyond it.
        const std::string path =
            f.write("a.c", "one" + e + "two" + e + "three" + e + "four" + e + "\x1A" + "junk" + e);
        AsmLines l = f.lines(1, {{5, path}});
        l.source_file = 5;
        l.line_record(Fixture::line(5, 2));
        l.line_record(Fixture::line(5, 1)); // going back copies nothing
        l.line_record(Fixture::line(5, 9)); // past the end of the file: what there is
        EXPECT_EQ(f.text.buf[kBufCode], "; line     1 : one\n; line     2 : two\n"
                                        "; line     3 : three\n; line     4 : four\n")
            << int(eol[0]);
        EXPECT_TRUE(f.messages.empty());
    }
}

TEST(AsmLines, LongLinesContinueAndOtherFilesFollowTheSelector) {
    Fixture f;
    const std::string src = f.write("m.c", "int a;\nint a_rather_long_name_here_and_more;\n");
    const std::string inc = f.write("m.h", "extern int a;\n");
    for (std::uint8_t sel : {1, 2}) {
        Fixture g;
        AsmLines l = g.lines(sel, {{5, src}, {6, inc}});
        l.source_file = 5;
        l.line_record(Fixture::line(6, 1));
        l.line_record(Fixture::line(5, 2));
        // Width 30 leaves 14 bytes a part, so the second line's 37 bytes split into 14, 14 and 9.
        const std::string own = "; line     1 : int a;\n"
                                "; line     2 : int a_rather_l\n"
                                ";              ong_name_here_\n"
                                ";              and_more;\n";
        EXPECT_EQ(g.text.buf[kBufCode], (sel == 2 ? "; line     1 : extern int a;\n" : "") + own);
    }
    AsmLines numbers = f.lines(0, {{5, src}});
    // File 6 is missing from the name map, whose at() would throw, so this also shows that
    // selector 0 does not look up a name.
    numbers.line_record(Fixture::line(6, 7));
    EXPECT_EQ(f.text.buf[kBufCode], "; line     7\n");
}

TEST(AsmLines, AFileThatCannotBeOpenedGives902) {
    Fixture f;
    AsmLines l = f.lines(2, {{5, f.dir + "/missing.c"}});
    l.line_record(Fixture::line(5, 3));
    EXPECT_EQ(f.messages, std::vector<std::string>{"902 " + f.dir + "/missing.c"});
    EXPECT_EQ(f.text.buf[kBufCode], "");
}

} // namespace
} // namespace q3v::lo::test

namespace q3v::lo::test {
namespace {

// Text records as they lie in $11: the next record's position, then 128 bytes of text.
std::string text_record(std::uint32_t next, const std::string& text) {
    std::string r(132, '\0');
    for (int k = 0; k < 4; ++k)
        r[std::size_t(k)] = char(next >> (8 * k));
    // The text must fit in 128 bytes, or the record would grow past 132; the zeros left behind it
    // mark its end.
    r.replace(4, text.size(), text);
    return r;
}

TEST(AsmLines, AssemblerBlocksAreCopiedWithTheirLineDirectives) {
    // The third line begins in the first record and ends in the second, and must be numbered once.
    std::map<std::uint32_t, std::string> store = {{10, text_record(50, "\tmov a,#5\n\n\tmov !_v")},
                                                  {50, text_record(0, ",a\n")}};
    const BytesAt bytes = [&](std::uint32_t pos, std::uint32_t) { return store.at(pos); };
    struct Case {
        std::uint8_t op;
        bool debug;
        std::vector<unsigned> lines;
    } cases[] = {{209, false, {}}, {209, true, {1, 3}}, {217, true, {}}};
    for (const Case& c : cases) {
        Env env;
        AsmSettings aset;
        AsmText text{env, aset};
        std::vector<unsigned> dgl;
        put_asmsrc(text, cg::OpRec{c.op, 0, 10, 0, 0, 0}, bytes, c.debug,
                   [&](unsigned n) { dgl.push_back(n); });
        EXPECT_EQ(text.buf[kBufCode], "\tmov a,#5\n\n\tmov !_v,a\n") << int(c.op) << c.debug;
        EXPECT_EQ(dgl, c.lines) << int(c.op) << c.debug;
    }
}

} // namespace
} // namespace q3v::lo::test
