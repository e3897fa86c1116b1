/*
 * Checks how bytes are cut into lines and how a series of lines moves the tracker from section to
 * section. The splitting cases are independent of each other, while the tracker steps build on one
 * another.
 */
#include "panel/compilers/translator/location_lines.h"

#include <gtest/gtest.h>

namespace q3v::panel::translator {
namespace {

using Lines = std::vector<std::string>;

// A lone CR, a lone LF and the pair must give the same lines, with or without an ending after the
// last one.
TEST(LocationLines, CrLfAndCrLfAlikeAndEmptyLinesSkipped) {
    const Lines expected = {"INPUT", "I_01:SW H,P1", "PROCESS"};
    EXPECT_EQ(split_location_lines("INPUT\r\nI_01:SW H,P1\r\nPROCESS\r\n"), expected);
    EXPECT_EQ(split_location_lines("INPUT\nI_01:SW H,P1\nPROCESS"), expected);
    EXPECT_EQ(split_location_lines("INPUT\rI_01:SW H,P1\r\r\rPROCESS\r"), expected);
    EXPECT_EQ(split_location_lines(""), Lines{});
    EXPECT_EQ(split_location_lines("\r\n\n"), Lines{});
    const std::string long_line(1000, 'x');
    EXPECT_EQ(split_location_lines(long_line + "\r\n"), Lines{long_line}) << "never cut";
}

TEST(LocationLines, SectionsCommentsAndLinesBeforeTheFirstSection) {
    struct Step {
        const char* line;
        LineRole::Kind kind;
        Section section;
        const char* log;
    } steps[] = {
        {"I_01:SW H,P1", LineRole::Ignored, Section::None, nullptr},
        {"; INPUT", LineRole::Comment, Section::None, nullptr},
        {"  \tINPUT anything", LineRole::Switch, Section::Input, ";Input\n"},
        {"I_01:SW H,P1", LineRole::Content, Section::Input, nullptr},
        {"\t;comment", LineRole::Comment, Section::Input, nullptr},
        {"PROCESS", LineRole::Switch, Section::Process, ";Process\n"},
        {"0101:AND D", LineRole::Content, Section::Process, nullptr},
        {"OUTPUTS", LineRole::Switch, Section::Output, ";Output\n"},
        {"input", LineRole::Content, Section::Output, nullptr},
        {"INPUT", LineRole::Switch, Section::Input, ";Input\n"},
    };
    // One tracker takes all steps in order: the same SW line is ignored at first and is content
    // after INPUT. Lower-case input is content, as heads are matched by case.
    SectionTracker t;
    for (const Step& s : steps) {
        const LineRole r = t.classify(s.line);
        EXPECT_EQ(r.kind, s.kind) << s.line;
        EXPECT_EQ(r.section, s.section) << s.line;
        // A null log text is turned into an empty string first, because std::string must not be
        // built from a null pointer.
        EXPECT_EQ(r.log_text ? std::string(r.log_text) : "", s.log ? std::string(s.log) : "") << s.line;
    }
}

} // namespace
} // namespace q3v::panel::translator
