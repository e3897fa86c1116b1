/*
 * Checks run_pass with bodies that return normally, abort, or throw a foreign exception. Each test
 * looks at the return code and at which block holds the counters, during the run or after it.
 */
#include "compiler/core/core_test_env.h"
#include "compiler/core/pass_entry.h"

#include <stdexcept>

namespace q3v::core::testing {
namespace {

using PassEntryTest = CoreTest;

TEST_F(PassEntryTest, RunsOnOwnCopyAndCopiesBack) {
    CommData caller = block_;
    static CommData own;
    CommData* comw = nullptr;
    int rc = run_pass(&caller, own, comw, [&] {
        EXPECT_EQ(current_block(), &own);
        EXPECT_EQ(comw, &caller);
        own.warning_count = 7;
        EXPECT_EQ(caller.warning_count, 0u); // only the pass's copy changes while it runs
        // Makes the counts visible to the caller before the pass has ended.
        publish_block(own, comw);
        EXPECT_EQ(caller.warning_count, 7u);
        // Set after the publishing, so it can reach the caller just through the copy at the end of
        // run_pass.
        own.error_count = 2;
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(caller.error_count, 2u);
    EXPECT_EQ(current_block(), &block_); // the registration before the pass is back
}

// One of the two messages counts as an error and the other as a warning; both counts must survive
// the abort.
TEST_F(PassEntryTest, AbortReturnsOneWithTheUpdatedBlock) {
    msginit();
    CommData caller = block_;
    CommData own{};
    CommData* comw = nullptr;
    ::testing::internal::CaptureStdout();
    int rc = run_pass(&caller, own, comw, [] {
        msginit();
        error(100, 0, 0, "x", 1);
        error(5, 0, 0);
        ccabort();
    });
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(caller.error_count, 1u);
    EXPECT_EQ(caller.warning_count, 1u);
    EXPECT_EQ(caller.abort_flag, 0); // ccabort alone is not a fatal message
}

// The exception's what() text is passed on to the internal error message, and that error is
// counted in the caller's block.
TEST_F(PassEntryTest, OtherExceptionsAreInternalErrors) {
    CommData caller = block_;
    CommData own{};
    CommData* comw = nullptr;
    ::testing::internal::CaptureStdout();
    int rc = run_pass(&caller, own, comw, [] {
        msginit();
        throw std::runtime_error("broken state");
    });
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 1);
    EXPECT_NE(out.find("broken state] CCQ3V0 error C0101: Internal error\n"), std::string::npos);
    EXPECT_EQ(caller.error_count, 1u);
}

} // namespace
} // namespace q3v::core::testing
