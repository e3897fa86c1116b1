#include "asm/assembler/include.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace q3v::asm_ {
namespace {

// The name keeps the case it was written in, the lookup finds the file in any case, and the
// source's folder comes before the include folders.
TEST(OpenInclude, NameAsWrittenFoundInAnyCase) {
    platform::testing::ScratchDir d;
    std::filesystem::create_directory(d / "src");
    std::filesystem::create_directory(d / "inc");
    d.write("src/Defs.Inc", "source folder");
    d.write("inc/defs.inc", "include folder");
    d.write("inc/only.inc", "only here");
    const std::string src = d / "src/main.asm";
    const std::vector<std::string> dirs{d / "inc/"};
    struct Case {
        const char* name;
        std::string path, text;
    };
    const Case cases[] = {
        {"defs.inc", d / "src/defs.inc", "source folder"},
        {"DEFS.INC", d / "src/DEFS.INC", "source folder"},
        {"Only.inc", d / "inc/Only.inc", "only here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto found = open_include(c.name, src, dirs, nullptr);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->path, c.path);
        EXPECT_EQ(found->text, c.text);
    }
    std::string last;
    EXPECT_FALSE(open_include("missing.inc", src, dirs, &last));
    EXPECT_EQ(last, d / "inc/missing.inc");
}

} // namespace
} // namespace q3v::asm_
