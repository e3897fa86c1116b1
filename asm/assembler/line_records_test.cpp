// Source-level line records in the object module: every code segment's records stand in
// one window of the module's records, in the order they were made, however often the
// source enters the segment again; data segments have none.
#include "asm/assembler/line_records.h"

#include "asm/assembler/run_test_support.h"
#include "formats/object_module.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

namespace q3v::asm_ {
namespace {

namespace fm = q3v::formats;

class LineWindows : public test::AssemblerRun {
  protected:
    LineWindows() : AssemblerRun("asmlinewin") {}
};

TEST_F(LineWindows, EachCodeSegmentKeepsItsRecordsTogetherInStatementOrder) {
    const std::string src = dir_ + "/t.asm", rel = dir_ + "/t.rel";
    std::ofstream(src, std::ios::binary) << "$PROCESSOR(q3v0a12)\n"
                                            "CA\tCSEG\n"
                                            "\tNOP\n" // 3
                                            "CB\tCSEG\n"
                                            "\tNOP\n"        // 5
                                            "\tMOV\tA, #1\n" // 6
                                            "DA\tDSEG\n"
                                            "\tDS\t2\n"
                                            "CA\tCSEG\n"
                                            "\tMOV\tA, #2\n" // 10
                                            "CB\tCSEG\n"
                                            "\tNOP\n" // 12
                                            "CA\tCSEG\n"
                                            "\tNOP\n" // 14
                                            "\tEND\n";
    test::AsmResult r = run_assembler({"raq3v0", src, "-o" + rel, "-np"}, rel);
    ASSERT_EQ(r.rc, 0) << r.out;
    ASSERT_TRUE(r.has_object);
    // (address, line) of each section's window, by section name.
    auto window = [&](const std::string& name) {
        std::vector<std::pair<uint32_t, uint16_t>> out;
        for (const fm::Section& s : r.m.sections)
            if (s.name == name) {
                EXPECT_LE(s.line_first + s.line_count, r.m.lines.size()) << name;
                for (uint32_t i = 0; i < s.line_count; ++i)
                    out.emplace_back(r.m.lines[s.line_first + i].address,
                                     r.m.lines[s.line_first + i].line);
            }
        return out;
    };
    // Each entry into a code segment opens a scope: a record of line 0 naming the scope's
    // entry comes first.
    using Window = std::vector<std::pair<uint32_t, uint16_t>>;
    EXPECT_EQ(window("CA"), (Window{{3, 0}, {0, 3}, {7, 0}, {1, 10}, {11, 0}, {3, 14}}));
    EXPECT_EQ(window("CB"), (Window{{5, 0}, {0, 5}, {1, 6}, {9, 0}, {3, 12}}));
    EXPECT_EQ(window("DA"), Window{});
    EXPECT_EQ(r.m.lines.size(), 11u); // nothing outside the windows
}

} // namespace
} // namespace q3v::asm_
