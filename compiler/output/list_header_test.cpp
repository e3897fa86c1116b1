/*
 * Checks the text ListHeader writes against expected strings, with a common block that holds a
 * fixed date, version and set of names. A test adjusts the fixture's block, a new header is built
 * from that block over an in-memory stream, and the captured bytes come back as a string. The kind
 * number selects the output: 0 assembler source, 1 preprocess list, 2 error list, 3
 * cross-reference list. Changes to the block have to come before the call that writes, because the
 * header is built inside it.
 */
#include "compiler/core/core_test_env.h"
#include "compiler/core/helpers.h"
#include "compiler/output/list_header.h"

#include <cstdio>

namespace q3v::lo {
namespace {

class ListHeaderTest : public core::testing::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The year counts from 1900 and the month from 0, so 126 and 6 print as 2026 and Jul.
        const std::uint32_t t[6] = {126, 6, 9, 8, 7, 6}; // 9 Jul 2026 08:07:06
        std::memcpy(block_.time_parts, t, sizeof t);
        // The hex digits are the printed version: 0x0370 gives V3.70.
        block_.version = 0x0370;
        block_.line_width = 80;
        ASSERT_TRUE(core::set_field(block_.cmdline, "-cq3v0a12 t.c"));
        ASSERT_TRUE(core::set_field(block_.source_name, "t.c"));
        ASSERT_TRUE(core::set_field(block_.asm_name, "t.asm"));
        ASSERT_TRUE(core::set_field(block_.xref_name, "t.xrf"));
        ASSERT_TRUE(core::set_field(block_.target_chip, "q3v0a12"));
        ASSERT_TRUE(core::set_field(block_.device_version, "V2.10"));
    }
    // What a run of `body` writes through a fresh header.
    template <class F> std::string written(F body, bool fc_page = false) {
        char* buf = nullptr;
        std::size_t size = 0;
        std::FILE* f = ::open_memstream(&buf, &size);
        // The stream is closed and freed even when the body leaves by the pass's abort.
        struct Closer {
            std::FILE* f;
            char*& buf;
            // fclose goes first because closing may still flush into the buffer and move it. buf
            // is a reference so that the address freed is the last one the stream stored.
            ~Closer() {
                std::fclose(f);
                std::free(buf);
            }
        } closer{f, buf};
        {
            ListHeader h(block_);
            h.fc_page = fc_page;
            body(h, f);
        }
        // open_memstream brings buf and size up to date on a flush or close, so the string can't
        // be built before this. It is copied out before closer frees the buffer.
        std::fflush(f);
        return std::string(buf, size);
    }
    std::string header(int kind, bool fc_page = false) {
        // The empty text leaves the header as the whole output. The names in.c and in.cer show up
        // for kind 2; kinds 0, 1 and 3 print the block's source name.
        return written(
            [&](ListHeader& h, std::FILE* f) { h.paging(kind, "", "in.c", "in.cer", f); }, fc_page);
    }
};

TEST_F(ListHeaderTest, FirstHeaderOfEachKind) {
    const std::string files = "Command   : -cq3v0a12 t.c\nIn-file   : t.c\n";
    EXPECT_EQ(header(0), "; Q3V/0 Series C Compiler V3.70 Assembler Source\n;" +
                             std::string(49, ' ') + "Date: 9 Jul 2026 Time:08:07:06\n\n; " +
                             "Command   : -cq3v0a12 t.c\n; In-file   : t.c\n; Asm-file  : t.asm\n"
                             "; Para-file : \n\n");
    EXPECT_EQ(header(1), "/*\nQ3V/0 Series C Compiler V3.70 Preprocess List       Date: 9 Jul 2026 "
                         "Page:   1\n\n" +
                             files + "PPL-file  : \nPara-file : \n*/\n\n");
    // Eight characters cover the form feed, three line ends, the comment opener with its line end,
    // and the first letter of the title.
    EXPECT_EQ(header(1, true).substr(0, 8), "\f\n\n\n/*\nQ");
    EXPECT_EQ(header(2), "/*\nQ3V/0 Series C Compiler V3.70 Error List        Date: 9 Jul 2026 "
                         "Time:08:07:06\n\nCommand   : -cq3v0a12 t.c\nIn-file   : in.c\n"
                         "Err-file  : in.cer\nPara-file : \n*/\n\n");
    EXPECT_EQ(header(3), "\f\n\n\nQ3V/0 Series C Compiler V3.70 Cross reference List  Date: 9 Jul "
                         "2026 Page:   1\n\n" +
                             files + "Xref-file : t.xrf\nPara-file : \n");
}

// A narrow cross-reference list puts the date on a line of its own; a wide one keeps it.
TEST_F(ListHeaderTest, DatePlacementByWidth) {
    block_.line_width = 72;
    const std::string narrow = header(3);
    // The title takes 50 characters and the date with the page number 26. They don't fit side by
    // side in 72 columns, so 46 spaces make the date end exactly at column 72.
    EXPECT_NE(narrow.find("Cross reference List\n" + std::string(46, ' ') + "Date: 9 Jul"),
              std::string::npos)
        << narrow;
    block_.line_width = 132;
    const std::string wide = header(3);
    // 50 + 54 + 26 ends at column 130, two short of the width, just as 50 + 2 + 26 = 78 does in an
    // 80-column list.
    EXPECT_NE(wide.find("Cross reference List" + std::string(54, ' ') + "Date:"), std::string::npos)
        << wide;
}

TEST_F(ListHeaderTest, LongCommandLinesFoldWithoutSplittingDoubleByteCharacters) {
    block_.kanji_code = 2;
    core::initq3vkanji();
    block_.line_width = 72; // fold width 60
    // The pair's first byte would be character 60 and its second character 61, so the whole pair
    // moves to the next line. The literal is cut before dd because d is a hex digit and would be
    // read as part of the \xa0 escape.
    const std::string cmd = std::string(59, 'c') + "\x82\xa0" + "dd";
    ASSERT_TRUE(core::set_field(block_.cmdline, cmd));
    const std::string h = header(1);
    EXPECT_NE(h.find("Command   : " + std::string(59, 'c') +
                     "\n            \x82\xa0"
                     "dd\n"),
              std::string::npos)
        << h;
    block_.kanji_code = 1;
    // The mode that initq3vkanji sets is not part of the fixture's block, so it is set again here
    // for the tests that follow in the same process.
    core::initq3vkanji();
}

TEST_F(ListHeaderTest, ParameterFileLines) {
    const std::string para = dir_ + "/p.txt";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the header reads it.
    std::ofstream(para) << "-cq3v0a12\t-P\n" << std::string(80, 'x') << "\n";
    ASSERT_TRUE(core::set_field(block_.param_file, para));
    const std::string h = header(0);
    // The label with its comment sign takes 14 of the 80 columns and leaves 66, so 80 characters
    // fold into 66 and 14. The tab comes out as one space.
    EXPECT_NE(h.find("; Para-file : -cq3v0a12 -P\n;             " + std::string(66, 'x') +
                     "\n;             " + std::string(14, 'x') + "\n"),
              std::string::npos)
        << h;
    ASSERT_TRUE(core::set_field(block_.param_file, dir_ + "/none.txt"));
    testing::internal::CaptureStdout();
    EXPECT_THROW(header(1), core::PassAbort);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CCQ3V0 error F0902: Cannot open '" + dir_ + "/none.txt'\n");
}

TEST_F(ListHeaderTest, UnknownKindIsAnInternalFault) {
    testing::internal::CaptureStdout();
    EXPECT_THROW(header(7), core::PassAbort);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("paging: format error."),
              std::string::npos);
}

TEST_F(ListHeaderTest, PageBreaksOnlyForPagedKinds) {
    auto lines = [&](int kind, bool fc_page) {
        return written(
            [&](ListHeader& h, std::FILE* f) {
                for (int i = 0; i < 60; ++i) {
                    // A numbered line is handed over in pieces, its line end on its own.
                    if (fc_page) {
                        h.paging(kind, "x", nullptr, nullptr, f);
                        h.paging(kind, "\n", nullptr, nullptr, f);
                    } else {
                        h.paging(kind, "x\n", nullptr, nullptr, f);
                    }
                }
            },
            fc_page);
    };
    block_.page_length = 0;
    const std::string unpaged = lines(3, false);
    EXPECT_EQ(std::count(unpaged.begin(), unpaged.end(), '\f'), 1);
    // 17 lines a page (the page length less 3): the header's 9 and 8 lines, then 12 each.
    block_.page_length = 20;
    const std::string xref = lines(3, false);
    // The first page holds 8 text lines and the next four hold 48, which leaves 4 of the 60 for a
    // sixth page.
    EXPECT_EQ(std::count(xref.begin(), xref.end(), '\f'), 6) << xref;
    // The search starts at 1 because the first page's own form feed is at index 0.
    const std::size_t second = xref.find('\f', 1), third = xref.find('\f', second + 1);
    // Page 2 has 5 header line ends, three of them right after the form feed, and 12 text lines.
    EXPECT_EQ(std::count(xref.begin() + long(second), xref.begin() + long(third), '\n'), 17);
    EXPECT_NE(xref.find("\f\n\n\nQ3V/0 Series C Compiler V3.70 Cross reference List  Date: 9 Jul "
                        "2026 Page:   2\n\n"),
              std::string::npos);
    const std::string plain = lines(1, false);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '\f'), 0);
    const std::string paged = lines(1, true);
    // Later pages repeat the title line alone; the command and file names stand on page 1.
    EXPECT_NE(paged.find("\f\n\n\n/*\nQ3V/0 Series C Compiler V3.70 Preprocess List       Date: 9 "
                         "Jul 2026 Page:   2\n*/\n\n"),
              std::string::npos)
        << paged;
}

TEST_F(ListHeaderTest, ClosingBlocks) {
    auto closing = [&](int kind, bool info) {
        return written([&](ListHeader& h, std::FILE* f) {
            h.function_info = info;
            h.defileversion(kind, f);
        });
    };
    EXPECT_EQ(closing(0, false), "\n\n; Target chip : q3v0a12\n; Device file : V2.10\n");
    // With function_info set, the block starts with one line end where it otherwise has two.
    EXPECT_EQ(closing(0, true), "\n; Target chip : q3v0a12\n; Device file : V2.10\n");
    EXPECT_EQ(closing(1, false), "\n\n/*\n Target chip : q3v0a12\n Device file : V2.10\n*/\n");
    EXPECT_EQ(closing(2, false), "\n\n/*\n Target chip : q3v0a12\n Device file : V2.10\n");
    EXPECT_EQ(closing(4, false), "\n\n Target chip : q3v0a12\n Device file : V2.10\n");
}

} // namespace
} // namespace q3v::lo
