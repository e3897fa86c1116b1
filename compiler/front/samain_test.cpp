// The pass entry and the order of its steps, on the front end as it stands.
#include "compiler/front/samain.h"

#include "compiler/front/front.h"
#include "compiler/front/front_test_env.h"

#include <gtest/gtest.h>

namespace q3v::front {
namespace {

using namespace core;
using testing::FrontTest;

class PassTest : public FrontTest {
  protected:
    // A unit that declares a tag only: the parse adds nothing to the top-level list.
    void SetUp() override {
        FrontTest::SetUp();
        std::string source = dir_ + "/t.c";
        std::ofstream(source) << "struct s;\n";
        ASSERT_TRUE(set_field(block_.source_name, source));
    }
    std::string run_sa(int& rc) {
        ::testing::internal::CaptureStdout();
        rc = sa(&block_);
        return ::testing::internal::GetCapturedStdout();
    }
    std::uint32_t root_word() {
        int slot = vopen("$12");
        std::uint8_t w[4];
        vget(slot, kRootWordPos, w, 4);
        return load_le(w, 4);
    }
};

TEST_F(PassTest, EmptyUnitWithoutChip) {
    int rc = -1;
    std::string out = run_sa(rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(out, dir_ + "/t.c(2) : CCQ3V0 error E0623: Empty translation unit\n");
    EXPECT_EQ(+block_.chip_known, 0);
    EXPECT_EQ(+block_.error_count, 1u);
    EXPECT_EQ(+block_.tmp_flags, kTmpSymbols | kTmpNodes | kTmpMacros);
    // Only the section records of the file's end: still an empty unit.
    const std::uint32_t root = root_word();
    ASSERT_NE(root, 0u);
    SnodeRec first;
    vget(vopen("$12"), root, first.data(), kSnodeSize);
    EXPECT_EQ(first.kind(), kSnSection);
    EXPECT_NE(pass_leftovers().mactbl_pos, 0u);
}

TEST_F(PassTest, NoEmptyUnitMessageAfterEarlierErrors) {
    block_.error_count = 1;
    int rc = -1;
    EXPECT_EQ(run_sa(rc), "");
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(+block_.error_count, 1u);
}

TEST_F(PassTest, StaleCollectedMessageFileIsReplaced) {
    block_.ecc_kind = 1;
    std::string stale = dir_ + "/tmp/CC000001.$19";
    std::ofstream(stale) << "old messages\n";
    int rc = -1;
    std::string out = run_sa(rc);
    EXPECT_EQ(rc, 0) << out;
    EXPECT_EQ(block_.tmp_flags & kTmpCollected, kTmpCollected);
    std::ifstream f(stale);
    std::string text((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(text.find("old messages"), std::string::npos);
    EXPECT_NE(text.find("E0623"), std::string::npos);
}

TEST_F(PassTest, VerbosePhaseAndImpliedInt) {
    const struct {
        std::uint8_t promo;
        std::uint32_t code;
        std::uint32_t kind;
    } cases[] = {
        {0, 0, kTyInt},
        {0, kCodeCharUnsigned, kTyInt},
        {kPromoIntToChar, 0, kTyChar},
        {kPromoIntToChar, kCodeCharUnsigned, kTyUchar},
    };
    for (const auto& c : cases) {
        block_.promo_ext = c.promo;
        block_.code_bits = c.code;
        block_.verbose = 1;
        block_.error_count = 1;
        int rc = -1;
        EXPECT_EQ(run_sa(rc), "Phase:parser\n");
        EXPECT_EQ(s_char_int, c.kind);
        tmpfile_cleanup(block_);
    }
}

// 102 is an error, not a fatal message: the run goes on (the lexer then ends the parse).
TEST_F(PassTest, MessageLimitIsNotFatal) {
    ::setenv("CCQ3V_ERRNUM", "2", 1);
    open_files();
    ::testing::internal::CaptureStdout();
    EXPECT_NO_THROW({
        error(301, 0, 0);
        error(301, 0, 0);
        error(301, 0, 0);
    });
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "CCQ3V0 error E0301: Syntax error\nCCQ3V0 error E0301: Syntax error\n"
                   "CCQ3V0 error E0102: Too many errors\n");
    EXPECT_EQ(+commdata.abort_flag, 0);
    ::unsetenv("CCQ3V_ERRNUM");
}

} // namespace
} // namespace q3v::front
