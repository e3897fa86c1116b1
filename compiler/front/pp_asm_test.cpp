// Inline assembler text into "$11" block chains, read back through the pool's integer token.
#include "compiler/front/front_test_env.h"
#include "compiler/front/pending.h"
#include "compiler/front/preprocessor.h"

namespace q3v::front::testing {
namespace {

class AsmTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        parsinit();
    }
    // Runs the preprocessor over the source; the text of every block chain in the pool and the
    // number of blocks of each.
    std::vector<std::pair<std::string, int>> blocks(const std::string& source) {
        std::string path = dir_ + "/a.c";
        std::ofstream(path, std::ios::binary) << source;
        ::testing::internal::CaptureStdout();
        while (cpp(path.c_str()) == 0)
            cpp_idx = 0;
        messages_ = ::testing::internal::GetCapturedStdout();
        std::vector<std::pair<std::string, int>> out;
        for (int i = 0; i + 2 < cpp_idx; ++i) {
            if ((cpp_pool[i] != kTokAsm && cpp_pool[i] != kTokAsmStmt) ||
                cpp_pool[i + 1] != kTokInt)
                continue;
            std::string digits;
            for (int k = 0; k < cpp_pool[i + 2]; ++k)
                digits += static_cast<char>(cpp_pool[i + 3 + k]);
            std::string text;
            int count = 0;
            for (std::uint32_t at = static_cast<std::uint32_t>(std::stoul(digits)); at != 0;) {
                core::AsmRec r;
                core::vget(vmsym, at, r.data(), core::kAsmBlockSize);
                text += r.text_view();
                ++count;
                at = r.next();
            }
            out.emplace_back(text, count);
        }
        return out;
    }
    std::string messages_;
};

TEST_F(AsmTest, BlocksChainAndEndAsWritten) {
    struct Case {
        std::string source;
        std::string text;
        int count;
        std::string message; // a number that must be raised, or ""
    };
    const std::string x300(300, 'x'), y128(128, 'y');
    const Case cases[] = {
        // the line end of "#asm" begins the text; 300 characters and it fill three blocks
        {"#asm\n" + x300.substr(1) + "\n#endasm\n", "\n" + x300.substr(1) + "\n", 3, "0835"},
        {"#asm\n nop\n#define X 1\n#endasm\n", "\n nop\n#define X 1\n", 1, ""},
        {"#asm\n ret #endasm\n", "\n ret ", 1, "0803"},
        {"__asm(\"nop\\n\" \"ret\");\n", "nop\nret\n", 1, ""},
        // 127 characters and the added line end fill one block exactly: next 0, no NUL
        {"__asm(\"" + y128.substr(1) + "\");\n", y128.substr(1) + "\n", 1, ""},
        {"__asm(\"" + y128 + "\");\n", y128 + "\n", 2, ""},
        {"__asm(\"\\x41\\101\\q\");\n", "AAq\n", 1, "0328"},
        {"__asm \"x\";\n", "", 1, "0301"},
        {"__asm(\"x\")\nint y;\n", "x\n", 1, "0301"},
        {"#asm\n nop\n", "\n nop\n", 1, "0834"},
    };
    for (const Case& c : cases) {
        SetUp();
        auto got = blocks(c.source);
        ASSERT_EQ(got.size(), 1u) << c.source;
        EXPECT_EQ(got[0].first, c.text) << c.source;
        EXPECT_EQ(got[0].second, c.count) << c.source;
        if (!c.message.empty()) {
            EXPECT_NE(messages_.find(c.message), std::string::npos) << messages_;
        }
        TearDown();
    }
}

} // namespace
} // namespace q3v::front::testing

namespace q3v::front::testing {
namespace {

TEST_F(FrontTest, ObjectOutputBecomesAssemblerSourceNamedAfterIt) {
    struct Case {
        std::uint32_t obj_kind;
        std::string obj, asm_before;
        std::uint32_t asm_kind;
        int second;
        std::string asm_after;
        std::uint8_t mode_after;
    };
    const Case cases[] = {
        {core::kOutFile, "out/sub.d/unit.rel", "", 0, 1, "out/sub.d/unit.asm", 1},
        {core::kOutFile, "unit", "", 0, 0, "unit.asm", 0},
        // assembler output asked for already: its name and mode stay
        {core::kOutFile, "unit.rel", "mine.s", core::kOutFile, 1, "mine.s", 2},
        // no object requested: no name is made
        {0, "", "", 0, 1, "", 2},
    };
    for (const Case& c : cases) {
        commdata.obj_kind = c.obj_kind;
        ASSERT_TRUE(core::set_field(commdata.obj_name, c.obj));
        ASSERT_TRUE(core::set_field(commdata.asm_name, c.asm_before));
        commdata.asm_kind = c.asm_kind;
        commdata.asm_mode = 2;
        switch_to_assembler_output(c.second);
        EXPECT_EQ(core::field_text(commdata.asm_name), c.asm_after) << c.obj;
        // Fields of the packed block are copied out: a reference to one may be misaligned.
        EXPECT_EQ(+commdata.asm_mode, c.mode_after) << c.obj;
        EXPECT_EQ(+commdata.obj_kind, 0u);
        EXPECT_EQ(commdata.obj_name[0], '\0');
    }
}

} // namespace
} // namespace q3v::front::testing
