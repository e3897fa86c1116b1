/*
 * Checks the helpers of the error lists one by one: the parsing of collected lines, the grouping
 * and order of messages, the names of the per-file lists and the reading of whole lines. Small
 * temporary files serve as input where a stream is needed. The last test goes through err_list
 * itself, with a block whose list is the console, so that its output can be captured and compared.
 */
#include "compiler/output/error_lists.h"

#include <gtest/gtest.h>

#include "compiler/core/messages.h"

#include <cstdio>
#include <memory>

namespace q3v::lo::errlist {
namespace {

// Builds a collected line as parse_message expects it: two right-aligned columns of ten, then the
// text and its newline. Ten places hold any 32-bit number, so the text starts at column 21
// whatever the values.
std::string line(std::uint32_t file, std::uint32_t lno, const char* text) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%10u%10u", file, lno);
    return std::string(buf) + text + "\n";
}

TEST(ErrorLists, CollectedLines) {
    Message m;
    ASSERT_TRUE(parse_message(line(7, 12, "CCQ3V0 error E0301: x"), m));
    EXPECT_EQ(m.file, 7u);
    EXPECT_EQ(m.line, 12u);
    EXPECT_EQ(m.text, "CCQ3V0 error E0301: x\n");
    // Columns that are not numbers: a message without position.
    ASSERT_TRUE(parse_message("       1x3         4CCQ3V0 warning W0500: y\n", m));
    EXPECT_FALSE(m.positioned());
    EXPECT_EQ(m.text, "CCQ3V0 warning W0500: y\n");
    ASSERT_TRUE(parse_message(line(0, 0, "CCQ3V0 error F0906: z"), m));
    EXPECT_FALSE(m.positioned());
    // Exactly the two columns: an empty text still ends its line.
    ASSERT_TRUE(parse_message(line(3, 4, ""), m));
    EXPECT_EQ(m.text, "\n");
    // 19 characters before the newline: the line is 20 bytes long but one short of both columns.
    EXPECT_FALSE(parse_message("         1         \n", m));
    EXPECT_FALSE(parse_message("", m));
}

TEST(ErrorLists, IndexKeepsFileOrderLineOrderAndRaisingOrder) {
    IndexBuilder b;
    const struct {
        std::uint32_t file, line;
        const char* text;
    } raised[] = {{9, 12, "a"}, {4, 3, "b"}, {9, 5, "c"}, {0, 0, "d"},
                  {9, 5, "e"},  {4, 1, "f"}, {9, 12, "g"}};
    for (const auto& r : raised) {
        Message m;
        ASSERT_TRUE(parse_message(line(r.file, r.line, r.text), m));
        b.add(std::move(m));
    }
    const MessageIndex idx = b.finish();
    ASSERT_EQ(idx.files.size(), 2u);
    auto texts = [](const FileMessages& f) {
        std::string s;
        for (const Message& m : f.messages)
            s += m.text[0];
        return s;
    };
    EXPECT_EQ(idx.files[0].file, 9u);
    // File 9 was raised as a (12), c (5), e (5), g (12). Sorting by line puts c and e first, and
    // each pair keeps its raising order: c, e, a, g.
    EXPECT_EQ(texts(idx.files[0]), "ceag");
    EXPECT_EQ(idx.files[1].file, 4u);
    EXPECT_EQ(texts(idx.files[1]), "fb");
    ASSERT_EQ(idx.unplaced.size(), 1u);
    EXPECT_EQ(idx.unplaced[0], "d\n");
}

TEST(ErrorLists, PerFileNames) {
    const struct {
        const char* file;
        const char* list;
    } cases[] = {
        {"inc/x.h", "out/x.her"},  {"y.c", "out/y.cer"},        {"sub/z.inc", "out/z.er"},
        {"DEFS.H", "out/DEFS.er"}, {"tables", "out/tables.er"}, {"a.b.h", "out/a.b.her"},
        {"v.hh", "out/v.er"},      {"w.", "out/w.er"},
    };
    for (const auto& c : cases) {
        // A fresh set for each case keeps the names apart, so no result depends on the row before
        // it.
        std::set<std::string> used{"out/prog.cer"};
        EXPECT_EQ(per_file_name("out/prog.cer", c.file, used), c.list) << c.file;
    }
    // Two lists never share a name: the -SE list's own name, then an earlier per-file list.
    std::set<std::string> used{"out/prog.cer"};
    // prog.c would give out/prog.cer, which is the -SE list's own name, so the numbering starts at
    // _2.
    EXPECT_EQ(per_file_name("out/prog.cer", "lib/prog.c", used), "out/prog_2.cer");
    EXPECT_EQ(per_file_name("out/prog.cer", "a/defs.h", used), "out/defs.her");
    EXPECT_EQ(per_file_name("out/prog.cer", "b/defs.h", used), "out/defs_2.her");
    EXPECT_EQ(per_file_name("out/prog.cer", "c/defs.h", used), "out/defs_3.her");
    std::set<std::string> here{"prog.cer"};
    EXPECT_EQ(per_file_name("prog.cer", "d/t", here), "t.er");
}

TEST(ErrorLists, LinesAreReadWhole) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    const std::string longline(1000, 'q');
    std::fputs((longline + "\nlast").c_str(), f);
    std::rewind(f);
    std::string l;
    ASSERT_TRUE(read_line(f, l));
    EXPECT_EQ(l, longline + "\n");
    ASSERT_TRUE(read_line(f, l));
    EXPECT_EQ(l, "last");
    EXPECT_FALSE(read_line(f, l));
    std::fclose(f);
}

// A NUL byte (a source can hold one) neither ends the line nor joins it to the next.
TEST(ErrorLists, ANulByteStaysInItsLine) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    // The length is given because the text holds NUL bytes; without it the string would end before
    // its first character.
    const std::string text("\0a\n\0\nb\n", 7);
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    std::string l;
    ASSERT_TRUE(read_line(f, l));
    EXPECT_EQ(l, std::string("\0a\n", 3));
    ASSERT_TRUE(read_line(f, l));
    EXPECT_EQ(l, std::string("\0\n", 2));
    ASSERT_TRUE(read_line(f, l));
    EXPECT_EQ(l, "b\n");
    EXPECT_FALSE(read_line(f, l));
    std::fclose(f);
}

} // namespace
} // namespace q3v::lo::errlist

namespace q3v::lo {
namespace {

std::FILE* collected(const std::string& text) {
    std::FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

TEST(ErrorLists, MessageListShowsUnplacedMessagesAndAbortsOnShortLines) {
    auto b = std::make_unique<core::CommData>();
    b->ecc_kind = core::kOutConsole;
    b->error_count = 1;
    b->warning_count = 1;
    core::setcomdata(b.get());
    // One message with both columns 0 and one with a column that is no number: both are unplaced
    // and are written without a name or line number.
    std::FILE* f = collected("         0         0CCQ3V0 error F0910: z\n"
                             "       abc         1CCQ3V0 warning W0500: y\n");
    testing::internal::CaptureStdout();
    err_list(*b, f);
    const std::string out = testing::internal::GetCapturedStdout();
    std::fclose(f);
    EXPECT_EQ(out.substr(0, out.find("\n\n")), "CCQ3V0 error F0910: z\nCCQ3V0 warning W0500: y");
    EXPECT_NE(out.find("Compilation complete,    1 error(s) and    1 warning(s) found.\n"),
              std::string::npos);

    // Eight characters are less than the two columns, so parse_message refuses the line and
    // err_list aborts the pass, here as an exception.
    f = collected("   1   2\n");
    testing::internal::CaptureStdout();
    EXPECT_THROW(err_list(*b, f), core::PassAbort);
    testing::internal::GetCapturedStdout();
    std::fclose(f);
    // Taken back before the block is freed at the end of the test.
    core::setcomdata(nullptr);
}

} // namespace
} // namespace q3v::lo
