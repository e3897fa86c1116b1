// The end mark of workspace and project files: how a writer puts it in, how a reader tells a
// file that has it from one cut short.
#include "ui/core/file_end.h"

#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

TEST(FileEnd, TheWriterSetsTheKeyFirstAndTheClosingSectionLast) {
    struct {
        const char* text;
        const char* written;
    } cases[] = {
        // An older file: the key opens its main section, the closing line follows the rest.
        {"[S]\r\nVersion=5.00\r\n[SrcFile]\r\nSource1=a.c\r\n",
         "[S]\r\nFileEnd=1\r\nVersion=5.00\r\n[SrcFile]\r\nSource1=a.c\r\n[FileEnd]\r\n"},
        // Written again: nothing changes.
        {"[S]\r\nFileEnd=1\r\nk=v\r\n[FileEnd]\r\n", "[S]\r\nFileEnd=1\r\nk=v\r\n[FileEnd]\r\n"},
        // A section added after the closing one (a key set in a new section goes to the end).
        {"[S]\r\nFileEnd=1\r\n[FileEnd]\r\n[New]\r\nk=v\r\n",
         "[S]\r\nFileEnd=1\r\n[New]\r\nk=v\r\n[FileEnd]\r\n"},
        // The key with another value is set where it stands; a stray closing section goes.
        {"[S]\r\nk=v\r\nFileEnd=0\r\n[FileEnd]\r\nx=1\r\n[T]\r\n",
         "[S]\r\nk=v\r\nFileEnd=1\r\n[T]\r\n[FileEnd]\r\n"},
        // The main section after another (a plug-in's section kept first); the key in that
        // other section is not the main section's.
        {"[T]\r\nFileEnd=1\r\n[S]\r\nk=v\r\n", "[T]\r\nFileEnd=1\r\n[S]\r\nFileEnd=1\r\nk=v\r\n[FileEnd]\r\n"},
        // A last line without its break; a header on the last line.
        {"[S]\r\nk=v", "[S]\r\nFileEnd=1\r\nk=v\r\n[FileEnd]\r\n"},
        {"[S]", "[S]\r\nFileEnd=1\r\n[FileEnd]\r\n"},
        // No main section: it is opened at the top, after the lines before any section.
        {"", "[S]\r\nFileEnd=1\r\n[FileEnd]\r\n"},
        {"; note\r\n", "; note\r\n[S]\r\nFileEnd=1\r\n[FileEnd]\r\n"},
        {"; note\r\n[T]\r\nk=v\r\n", "; note\r\n[S]\r\nFileEnd=1\r\n[T]\r\nk=v\r\n[FileEnd]\r\n"},
    };
    for (const auto& c : cases) {
        const std::string written = WithFileEnd(c.text, "S");
        EXPECT_EQ(written, c.written) << c.text;
        EXPECT_TRUE(MarksItsEnd(written, "S")) << written;
        EXPECT_TRUE(EndsInFileEnd(written)) << written;
        EXPECT_EQ(KeepFileEndLast(written, "S"), written);
    }
    // Without the key the text is some other program's: kept as it is.
    EXPECT_EQ(KeepFileEndLast("[FileEnd]\r\n[S]\r\nk=v\r\n", "S"), "[FileEnd]\r\n[S]\r\nk=v\r\n");
}

TEST(FileEnd, TheReaderFindsTheKeyInTheMainSectionAndTheClosingLineLast) {
    struct {
        const char* text;
        bool marks;
        bool ends;
    } cases[] = {
        {"[S]\r\nFileEnd=1\r\n[A]\r\nk=v\r\n[FileEnd]\r\n", true, true},
        {"[S]\r\nFileEnd=1\r\n[A]\r\nk=v\r\n", true, false},          // cut at a line end
        {"[S]\r\nFileEnd=1\r\n[A]\r\nk=v\r\n[FileEnd]", true, true},   // its last break gone
        {"[S]\nFileEnd=1\n[FileEnd]\n\x1a", true, true},               // LF lines, an EOF byte
        {"[S]\r\nFileEnd=1\r\n[FileEnd]\r\nk=v\r\n", true, false},     // a key after it
        {"[S]\r\nFileEnd=1\r\n[FileEnd] \r\n", true, false},
        {"[S]\r\nk=v\r\nFileEnd=1\r\n", true, false},                  // anywhere in the section
        {"[T]\r\n[S]\r\nFileEnd=1\r\n", true, false},                  // the section anywhere
        {"[S]\r\nFileEnd=0\r\nFileEnd=1\r\n[FileEnd]\r\n", false, true}, // the first key counts
        {"[S]\r\nFileEnd=10\r\n", false, false},
        {"[S]\r\n[T]\r\nFileEnd=1\r\n", false, false},
        {"[S]\r\n[S]\r\nFileEnd=1\r\n", false, false},                // the first of the name
        {"; FileEnd=1\r\n[S]\r\n", false, false},
        {"[S\r\nFileEnd=1\r\n", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarksItsEnd(c.text, "S"), c.marks) << c.text;
        EXPECT_EQ(EndsInFileEnd(c.text), c.ends) << c.text;
    }
}

} // namespace
} // namespace q3v::ui
