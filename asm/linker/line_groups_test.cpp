#include <gtest/gtest.h>

#include "asm/linker/context.h"
#include "asm/linker/line_groups.h"

namespace q3v::link {
namespace {

namespace fm = q3v::formats;

// One code section whose window holds a stray record, the group of a function at 20H, the
// group of a function at 0 and a group that no function record of this section names; a
// data section without records.
Module module_with_groups() {
    Module m;
    fm::Section code;
    code.flags = fm::kSectionCode;
    code.line_first = 0;
    code.line_count = 8;
    fm::Section data;
    data.flags = fm::kSectionData;
    m.obj.sections = {code, data};
    m.obj.lines = {{0x55, 5, 0}, {10, 0, 0}, {0x20, 1, 0}, {0x22, 2, 0},
                   {12, 0, 0},   {0, 3, 0},  {99, 0, 0},   {4, 4, 0}};
    // Symbol 99 opens a group in section 1, but its record names section 2.
    m.functions = {{10, 1, 0x20}, {12, 1, 0}, {99, 2, 1}};
    return m;
}

TEST(LinkLineGroups, RegroupedByFunctionAddressKeepingEveryRecordOnce) {
    Module m = module_with_groups();
    auto order = line_order(m, true);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], (std::vector<uint32_t>{0, 4, 5, 6, 7, 1, 2, 3}));
    EXPECT_TRUE(order[1].empty());
}

TEST(LinkLineGroups, WithoutRegroupingEachWindowStaysAsItIs) {
    Module m = module_with_groups();
    EXPECT_EQ(line_order(m, false)[0], (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    // A window that reaches past the table is cut to the records that exist.
    m.obj.sections[0].line_count = 20;
    EXPECT_EQ(line_order(m, true)[0].size(), 8u);
}

} // namespace
} // namespace q3v::link
