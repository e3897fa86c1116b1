// The unit's string pool on real record files: identical literals share one label and one
// data record; a difference anywhere in the text, or in the length, gives a new one.
#include "compiler/codegen/record/oprec.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/core/core_test_env.h"
#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace q3v::cgs {
namespace {

using namespace q3v::cg;

// Gives each test fresh $11 and $30 files, initialised labels and an empty pool, with the static
// model bound.
class StringPool : public core::testing::CoreTest {
  public:
    void SetUp() override {
        CoreTest::SetUp();
        bind_model(&model_);
        syms_ = core::vcreate("$11", 64);
        core::setvmsym(syms_);
        const std::uint32_t zero = 0;
        core::vwrite(syms_, &zero, sizeof zero); // position 0 means "no text"
        oprfile = core::vcreate("$30", 120);
        initlabel();
        oprinit();
        // The pool is not part of the fixture, so without this a literal kept from an earlier test
        // could match and no record would be written.
        strpool_reset();
    }
    void TearDown() override {
        core::vclose(oprfile, 0);
        oprfile = -1;
        // The symbol file is unbound before it is closed, so the binding never refers to a closed
        // file.
        core::setvmsym(-1);
        core::vclose(syms_, 0);
        bind_model(nullptr);
        CoreTest::TearDown();
    }
    // Stores the text (padded to whole words) and returns its position.
    std::uint32_t text(const std::string& s) {
        std::string padded = s;
        // Adding 4 before rounding down to a multiple of 4 guarantees at least one zero byte: 2
        // characters take 4 bytes, 4 take 8 and 600 take 604. A length that counts the terminator,
        // such as 601, therefore stays within the stored text.
        padded.resize((s.size() + 4) & ~3u, '\0');
        const std::uint32_t pos = core::vgetpos(syms_);
        core::vwrite(syms_, padded.data(), static_cast<std::uint32_t>(padded.size()));
        return pos;
    }
    std::vector<OpRec> strings() {
        std::vector<OpRec> out;
        // Records start at position 1 and lie kRecWords apart; those with op 210 are kept in the
        // order written.
        for (std::uint32_t p = 1; p < core::vgetpos(oprfile); p += kRecWords) {
            const OpRec r = get_op(oprfile, p);
            if (r.op == 210) out.push_back(r);
        }
        return out;
    }
    StaticModel model_;
    int syms_ = -1;
};

TEST_F(StringPool, IdenticalLiteralsShareOneLabelAndRecord) {
    const std::string a(600, 'x');
    std::string b = a;
    b[550] = 'y'; // past the first 510 bytes
    // Two copies of `a` at different positions show that matching goes by content. The single
    // record expected for them carries the first position, ta.
    const std::uint32_t ta = text(a), ta2 = text(a), tb = text(b), ts = text("ab");
    const std::uint32_t la = get_strlabel(601, ta);
    EXPECT_EQ(get_strlabel(601, ta2), la) << "same text elsewhere in $11";
    const std::uint32_t lb = get_strlabel(601, tb);
    EXPECT_NE(lb, la) << "differs after byte 510";
    const std::uint32_t ls = get_strlabel(3, ts);
    EXPECT_EQ(get_strlabel(2, ts), ls + 1) << "a shorter length is another literal";
    // Asked again after the shorter literal was added, to show that the new entry does not hide
    // the longer one.
    EXPECT_EQ(get_strlabel(3, ts), ls);
    const std::vector<OpRec> want = {{210, 10, la, ta, 601, 0},
                                     {210, 10, lb, tb, 601, 0},
                                     {210, 10, ls, ts, 3, 0},
                                     {210, 10, ls + 1, ts, 2, 0}};
    const std::vector<OpRec> got = strings();
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].op1, want[i].op1) << i;
        EXPECT_EQ(got[i].op2, want[i].op2) << i;
        EXPECT_EQ(got[i].op3, want[i].op3) << i;
    }
}

TEST_F(StringPool, ALiteralWithoutTextIsAnInternalCheck) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // Position 0 is the word SetUp reserves, so it cannot be a text. The call still returns, with
    // label 0 and no record written.
    EXPECT_EQ(get_strlabel(3, 0), 0u);
    // Both streams are joined so that the test does not depend on which one carries the message.
    const std::string out =
        ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("get_strlabel: no text"), std::string::npos) << out;
    EXPECT_TRUE(strings().empty());
}

} // namespace
} // namespace q3v::cgs
