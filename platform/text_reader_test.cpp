/*
 * Checks how input is split into lines by comparing whole lists of text and line-end flag. Most
 * inputs run twice, from memory and through a real file, because only the stream goes through the
 * refill code. Long inputs are sized around the 64 KiB read chunk to put line ends where two reads
 * meet.
 */
#include "platform/text_reader.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

namespace q3v::platform {
namespace {

using testing::ScratchDir;

struct Line {
    std::string text;
    bool end;
    bool operator==(const Line&) const = default;
};
using Lines = std::vector<Line>;

Lines all_lines(TextReader& r) {
    Lines out;
    std::string_view l;
    // The text is copied, since the next call may overwrite what the view points to.
    while (r.next_line(l))
        out.push_back({std::string(l), r.had_line_end()});
    return out;
}

Lines from_buffer(std::string_view data, bool eof_byte = false) {
    TextReader r(data, {.eof_byte = eof_byte});
    return all_lines(r);
}

// The same input through a stream, so the buffer refill paths are used too.
Lines from_file(std::string_view data, bool eof_byte = false) {
    ScratchDir d;
    FILE* f = fopen(d.write("t", data).c_str(), "rb");
    TextReader r(f, {.eof_byte = eof_byte});
    Lines out = all_lines(r);
    EXPECT_FALSE(r.error());
    fclose(f);
    return out;
}

TEST(TextReader, LineEnds) {
    // The case with a NUL inside gives its length, 5, because a view made from the bare literal
    // would stop at the NUL.
    struct Case {
        std::string_view data;
        Lines want;
    } cases[] = {
        {"", {}},
        {"a", {{"a", false}}},
        {"a\n", {{"a", true}}},
        {"a\nb", {{"a", true}, {"b", false}}},
        {"a\r\nb\r\n", {{"a", true}, {"b", true}}},
        {"a\rb\r", {{"a", true}, {"b", true}}},
        {"a\r\rb", {{"a", true}, {"", true}, {"b", false}}},
        {"a\n\r\nb", {{"a", true}, {"", true}, {"b", false}}},
        {"\n\n", {{"", true}, {"", true}}},
        {"x\r\n\r", {{"x", true}, {"", true}}},
        {std::string_view("n\0ul\n", 5), {{std::string("n\0ul", 4), true}}},
        {"\x95\\\xFF\n", {{"\x95\\\xFF", true}}}, // raw bytes, no transcoding
    };
    for (const auto& c : cases) {
        EXPECT_EQ(from_buffer(c.data), c.want) << c.data;
        EXPECT_EQ(from_file(c.data), c.want) << c.data;
    }
}

TEST(TextReader, EofByteIsAnOption) {
    // The literal is split because a hex escape takes in all hex digits that follow, and c is one.
    const std::string_view data = "a\nb\x1A"
                                  "c\n";
    EXPECT_EQ(from_buffer(data, true), (Lines{{"a", true}, {"b", false}}));
    EXPECT_EQ(from_file(data, true), (Lines{{"a", true}, {"b", false}}));
    EXPECT_EQ(from_buffer(data, false), (Lines{{"a", true},
                                               {"b\x1A"
                                                "c",
                                                true}}));
    // A 0x1A in first place gives no line at all, not an empty one.
    EXPECT_EQ(from_buffer("\x1A", true), Lines{});
}

TEST(TextReader, LongLinesAndCrAcrossBufferBoundary) {
    // Lines longer than the read chunk, and a CR LF split over two reads.
    std::string big(200000, 'x');
    std::string data = big + "\r\n" + std::string(65535, 'y') + "\r\nz";
    // The 65535 q's and the CR fill the first read of 65536 bytes exactly, so the LF comes with
    // the second. The closing CR is the last byte of the input, where the refill brings nothing
    // and the line must still count as ended.
    std::string at_boundary = std::string(65535, 'q') + "\r\nw\r";
    EXPECT_EQ(from_file(data), (Lines{{big, true}, {std::string(65535, 'y'), true}, {"z", false}}));
    EXPECT_EQ(from_file(at_boundary), (Lines{{std::string(65535, 'q'), true}, {"w", true}}));
}

TEST(TextReader, LineNumbers) {
    TextReader r(std::string_view("a\nb\rc"));
    std::string_view l;
    ASSERT_TRUE(r.next_line(l));
    ASSERT_TRUE(r.next_line(l));
    EXPECT_EQ(r.line_number(), 2u);
    ASSERT_TRUE(r.next_line(l));
    EXPECT_EQ(l, "c");
    // Asking again after the end must keep answering false.
    EXPECT_FALSE(r.next_line(l));
    EXPECT_FALSE(r.next_line(l));
}

} // namespace
} // namespace q3v::platform
