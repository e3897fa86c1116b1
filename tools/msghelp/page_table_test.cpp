#include "tools/msghelp/page_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace q3v::msghelp {
namespace {

// A field holds no tab or line break of its own (they split the table), and reads back as
// the text it was written from, less the carriage returns.
TEST(MessagePageTable, AFieldKeepsItsTextOnOneLine) {
    struct Case {
        std::string_view text, field, back;
    };
    const Case cases[] = {
        {"plain", "plain", "plain"},
        {"F0101: 書き込めません。\r\n%s", "F0101: 書き込めません。\\n%s", "F0101: 書き込めません。\n%s"},
        {"a\tb", "a\\tb", "a\tb"},
        {"C:\\dir\\n.c", "C:\\\\dir\\\\n.c", "C:\\dir\\n.c"},  // a backslash before an n
        {"end\\", "end\\\\", "end\\"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const std::string field = TableField(c.text);
        EXPECT_EQ(field, c.field) << c.text;
        EXPECT_EQ(field.find_first_of("\t\n\r"), std::string::npos) << c.text;
        EXPECT_EQ(FieldText(field), c.back) << c.text;
    }
}

TEST(MessagePageTable, WriteWholeReplacesTheFileOrLeavesNothing) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "page_table_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string name = (dir / "t.tsv").string();
    ASSERT_TRUE(WriteWhole(name, "old\n"));
    ASSERT_TRUE(WriteWhole(name, "1\t\tA\tB\n"));
    std::ifstream in(name, std::ios::binary);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1\t\tA\tB\n");
    // A folder that is not there: false, and no temporary file anywhere.
    EXPECT_FALSE(WriteWhole((dir / "none" / "t.tsv").string(), "x"));
    EXPECT_FALSE(std::filesystem::exists(dir / "none"));
    EXPECT_FALSE(std::filesystem::exists(name + ".tmp"));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace q3v::msghelp
