// The product list's rules: depth and row texts, check propagation, sizes and the Install rule.
#include "install/toolinst/selection.h"

#include <gtest/gtest.h>

namespace q3v::toolinst {
namespace {

// A table of products given as (name, size KB, first parent or -1, children).
struct Row {
    const char* name;
    const char* size;
    // Empty for a product at the top level; only the first entry counts for depth and the walk up.
    std::vector<int> parents;
    std::vector<int> children;
};

// The position of a row in `rows` is the number that parents and children refer to.
InstallerControl Table(const std::vector<Row>& rows) {
    InstallerControl c;
    for (const Row& r : rows) {
        ProductEntry e;
        e.package = 1;
        e.name = r.name;
        e.size_text = r.size;
        e.parents = r.parents;
        e.children = r.children;
        c.products.push_back(e);
    }
    c.product_count = int(rows.size());
    // A blank entry after the last product, left out of product_count, so the table is longer than
    // the count in every test here.
    c.products.push_back(ProductEntry{});
    return c;
}

// 0 Tools
// 1  +-- Compiler
// 2       +-- Library
// 3       +-- Headers
// 4  +-- Simulator
// 5 Samples
const InstallerControl kTree = Table({
    {"Tools", "0", {}, {1, 4}},
    {"Compiler", "1500", {0}, {2, 3}},
    {"Library", "20", {1}, {}},
    {"Headers", "1234000", {1}, {}},
    {"Simulator", "300", {0}, {}},
    {"Samples", "7", {}, {}},
});

TEST(ProductList, RowsAreIndentedByTheirFirstParents) {
    // Library sits at depth 2: five blanks for the level above, then the marker.
    const char* want[] = {"Tools", " +-- Compiler", "      +-- Library", "      +-- Headers",
                          " +-- Simulator", "Samples"};
    for (int r = 0; r < kTree.product_count; ++r)
        EXPECT_EQ(ProductRowText(kTree, r), want[r]);
    EXPECT_EQ(ProductDepth(kTree, 2), 2);
    // Links outside the products are passed over; a first parent that loops back stops.
    const InstallerControl odd = Table({{"A", "1", {1}, {}}, {"B", "1", {0}, {}}, {"C", "1", {90}, {90}}});
    // A and B name each other as parent. The chain from A is B, then A again, and with A itself
    // erased one step remains.
    EXPECT_EQ(ProductDepth(odd, 0), 1);
    // Position 90 is outside the table, so C counts as having no parent.
    EXPECT_EQ(ProductRowText(odd, 2), "C");
}

TEST(ProductList, SizeCellsAndThousands) {
    // Tools has size "0", which leaves its cell blank instead of showing "0KB".
    EXPECT_EQ(SizeCellText(kTree.products[0]), "");
    EXPECT_EQ(SizeCellText(kTree.products[1]), "1,500KB");
    EXPECT_EQ(SizeCellText(kTree.products[3]), "1,234,000KB");
    // The 20-digit number is the largest 64-bit value and needs 26 characters, so it fits under
    // the limit. The 29-digit one would need 38 and loses its last six digits.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"0", "0"}, {"123", "123"}, {"1234", "1,234"}, {"123456", "123,456"},
        {"1234567", "1,234,567"}, {"18446744073709551615", "18,446,744,073,709,551,615"},
        {"12345678901234567890123456789", "12,345,678,901,234,567,890,123"}, // at most 31
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(FormatThousands(in), out) << in;
    EXPECT_EQ(FormatKB(1237568), "1,237,568KB");
}

TEST(ProductList, ColumnWidthOutsideOneToFiveHundredIs300) {
    // "-5" is refused for its sign, "abc" and "" read as 0, and "120px" counts up to its first
    // letter. "1" and "500" are the ends of the accepted range.
    const std::pair<const char*, int> cases[] = {{"0", 300}, {"600", 300}, {"1", 1}, {"500", 500},
                                                 {"250", 250}, {"", 300}, {"-5", 300}, {"abc", 300},
                                                 {"2000", 300}, {"120px", 120}};
    for (const auto& [in, width] : cases)
        EXPECT_EQ(ProductColumnWidth(in), width) << in;
}

TEST(ProductList, ChecksPropagateAlongTheLinks) {
    struct Case {
        const char* what;
        // The old table, what the boxes show, and the expected answer, each indexed by the rows of
        // kTree.
        std::vector<int> before, boxes, after;
    };
    // In the case that unchecks a parent, only Compiler differs from the old table. Library and
    // Headers are cleared although their boxes still show 1, and Tools stays checked because
    // Simulator is.
    const Case cases[] = {
        {"checking at depth 2 checks both ancestors", {0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, {1, 1, 1, 0, 0, 0}},
        {"checking a product checks all its descendants", {0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 0}},
        {"unchecking the only checked child unchecks the parents", {1, 1, 1, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {"unchecking one of two checked children keeps the parent", {1, 1, 1, 1, 0, 0}, {1, 1, 0, 1, 0, 0}, {1, 1, 0, 1, 0, 0}},
        {"the walk up stops at a parent that keeps a checked child", {1, 1, 1, 0, 1, 0}, {1, 1, 0, 0, 1, 0}, {1, 0, 0, 0, 1, 0}},
        {"unchecking a parent unchecks its descendants", {1, 1, 1, 1, 1, 1}, {1, 0, 1, 1, 1, 1}, {1, 0, 0, 0, 1, 1}},
        {"nothing changed", {1, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PropagateChecks(kTree, c.before, c.boxes), c.after) << c.what;
    // Links that loop (refused by the reader, but never trusted by the walks) end.
    const InstallerControl loop = Table({{"A", "1", {1}, {1}}, {"B", "1", {0}, {0}}});
    // Checking A reaches B as its descendant; the walk then meets A again, leaves it out and ends.
    EXPECT_EQ(PropagateChecks(loop, {0, 0}, {1, 0}), (std::vector<int>{1, 1}));
    // Unchecking A clears B as well. B's box still shows 1, but that equals its old state, so it
    // does not check A again.
    EXPECT_EQ(PropagateChecks(loop, {1, 1}, {0, 1}), (std::vector<int>{0, 0}));
}

TEST(ProductList, RequiredSpaceAndTheInstallRule) {
    // Compiler, Library and Headers are checked, Tools and Simulator are not.
    const std::vector<int> checks = {0, 1, 1, 1, 0, 0};
    const std::uint64_t tools = ToolsSizeKB(kTree, checks);
    EXPECT_EQ(tools, 1500u + 20u + 1234000u);
    // 1,235,520 for the tools plus 2,048 for the device files.
    EXPECT_EQ(FormatKB(RequiredKB(true, true, kDeviceFileSizeKB, true, tools)), "1,237,568KB");
    // The device check is on but its group is absent, so the device files do not count.
    EXPECT_EQ(RequiredKB(false, true, kDeviceFileSizeKB, true, tools), tools);
    EXPECT_EQ(RequiredKB(true, true, kDeviceFileSizeKB, false, tools), kDeviceFileSizeKB);
    EXPECT_EQ(RequiredKB(true, false, kDeviceFileSizeKB, false, tools), 0u);
    // A product of size 0 adds nothing.
    EXPECT_EQ(ToolsSizeKB(kTree, {1, 0, 0, 0, 0, 0}), 0u);
    struct Case {
        std::uint64_t required, free;
        bool enabled;
    };
    // The last two cases need all 64 bits: the low 32 bits of 1 << 40, 5 << 32 and 6 << 32 are
    // zero, so a narrower type would compare zeros and answer false.
    const Case cases[] = {{0, 100, false}, {0, 0, false}, {1, 0, false}, {100, 99, false}, {100, 100, true}, {1, 1ull << 40, true},
                          {5ull << 32, 6ull << 32, true}};
    for (const Case& c : cases)
        EXPECT_EQ(InstallEnabled(c.required, c.free), c.enabled) << c.required << " of " << c.free;
}

TEST(ProductList, ExplanationsAndTheDeviceSearch) {
    // The heading inside DevicePackageText comes from the selected string table, so the language
    // is set before the English text is expected.
    UseToolinstStrings(kEnglish);
    // A copy, since kTree is shared by the tests and constant.
    InstallerControl c = kTree;
    c.products[1].explanation = "The C compiler\r\n";
    EXPECT_EQ(ProductExplanationText(c, 1), "< Compiler >\r\nThe C compiler\r\n");
    EXPECT_EQ(ProductExplanationText(c, 2), "") << "no explanation: the box keeps what it shows";
    DeviceFilePackage p;
    p.display_name = "Pack";
    p.device_list_text = " Q3V0A12       ";
    // Two packages, so index 2 below is the first one outside the list.
    c.packages = {p, p};
    // Q3V0A12 is listed twice with different packages, which tells the first match from the last.
    c.devices = {{"Q3V0B48", 0}, {"Q3V0A12", 1}, {"Q3V0A12", 0}};
    EXPECT_EQ(DevicePackageText(c, 0),
              "< Pack >\r\nThis product supports following devices.\r\n Q3V0A12       ");
    EXPECT_EQ(DevicePackageText(c, 2), "");
    EXPECT_EQ(FindDevicePackage(c, "Q3V0A12"), 1) << "the first entry of the list";
    EXPECT_EQ(FindDevicePackage(c, "q3v0a12"), -1) << "names match exactly";
}

} // namespace
} // namespace q3v::toolinst
