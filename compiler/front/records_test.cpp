// Record allocators and the node makers of the spine.
#include "compiler/front/records.h"

#include "compiler/front/front_test_env.h"
#include "compiler/front/samain.h"

#include <gtest/gtest.h>

namespace q3v::front {
namespace {

using namespace core;
using testing::FrontTest;

class RecordsTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        // The remembered list ends live in a global map keyed by position. An entry left by an
        // earlier test could belong to a position that this test uses again as a head.
        reset_links();
        yyfilename = file_;
        yylineno = 42;
    }
    // Fills the next words of a file with 0xAA and gives them back, so an allocator that does
    // not write its whole record shows.
    void dirty(int slot) {
        // 64 bytes cover the largest record checked below, the 53 bytes of a symbol.
        std::vector<std::uint8_t> junk(64, 0xAA);
        std::uint32_t pos = vwrite(slot, junk.data(), 64);
        vrelease(slot, pos);
    }
    std::uint32_t stmt(std::uint32_t kind) {
        std::uint32_t pos = gen_snode();
        SnodeRec n = snode_load(pos);
        n.set_kind(kind);
        snode_store(pos, n);
        return pos;
    }
    // Collects the positions in the order of the stored next links, so a lost, doubled or
    // misplaced node shows in one comparison.
    std::vector<std::uint32_t> chain(std::uint32_t head) {
        std::vector<std::uint32_t> out;
        for (; head != 0; head = snode_load(head).next())
            out.push_back(head);
        return out;
    }
};

TEST_F(RecordsTest, AllocatorsWriteWholeZeroRecords) {
    // size is the length of the record in bytes, all of which must read back as 0.
    const struct {
        const char* what;
        std::uint32_t (*gen)();
        std::uint32_t size;
    } cases[] = {
        {"sym", gen_sym, 53},  {"typ", gen_typ, 23},  {"vect", gen_vect, 14}, {"mem", gen_mem, 8},
        {"para", gen_para, 9}, {"init", gen_init, 8}, {"sec", gen_sec, 30},
    };
    for (const auto& c : cases) {
        dirty(vmsym);
        std::uint32_t pos = c.gen();
        EXPECT_NE(pos, 0u);
        // Starts as 0xFF, so a vget that delivered nothing could not pass for a zero record.
        std::vector<std::uint8_t> got(c.size, 0xFF);
        vget(vmsym, pos, got.data(), c.size);
        EXPECT_EQ(got, std::vector<std::uint8_t>(c.size, 0)) << c.what;
    }
    dirty(vmnode);
    SnodeRec s = snode_load(gen_snode());
    EXPECT_EQ(s.kind(), 0u);
    EXPECT_EQ(s.file(), file_);
    EXPECT_EQ(s.line(), 42u);
    // The fields checked above are not 0 throughout; from byte 12 on the statement record must be
    // empty.
    for (unsigned off = 12; off < 32; ++off)
        EXPECT_EQ(s.bytes[off], 0) << off;
    dirty(vmnode);
    EnodeRec e = enode_load(gen_enode());
    EXPECT_EQ(e.file(), file_);
    EXPECT_EQ(e.line(), 42u);
    // A zero record with only the position set, so comparing the bytes shows that gen_enode fills
    // in nothing else.
    EnodeRec want;
    want.set_file(file_);
    want.set_line(42);
    EXPECT_EQ(e.bytes, want.bytes);
}

// The appends build on one another: each expected chain includes what the earlier calls linked.
TEST_F(RecordsTest, StatementLists) {
    std::uint32_t a = stmt(kSnExpr), b = stmt(kSnExpr), c = stmt(kSnExpr), d = stmt(kSnExpr);
    std::uint32_t bad = stmt(kSnError);
    EXPECT_EQ(st_lnk(0, a), a);
    EXPECT_EQ(st_lnk(a, 0), a);
    EXPECT_EQ(st_lnk(a, bad), a); // error statements are never linked
    EXPECT_EQ(st_lnk(a, b), a);
    EXPECT_EQ(st_lnk(a, c), a); // continues from the remembered last node
    EXPECT_EQ(chain(a), (std::vector<std::uint32_t>{a, b, c}));
    // Another list, then back to the first: its end is found by walking.
    std::uint32_t x = stmt(kSnExpr), y = stmt(kSnExpr);
    EXPECT_EQ(st_lnk(x, y), x);
    // The entry of a still holds c, since each head has its own, so appending to x in between does
    // not disturb it.
    EXPECT_EQ(st_lnk(a, d), a);
    EXPECT_EQ(chain(a), (std::vector<std::uint32_t>{a, b, c, d}));
    // A chain is appended whole.
    EXPECT_EQ(st_lnk(a, x), a);
    EXPECT_EQ(chain(a), (std::vector<std::uint32_t>{a, b, c, d, x, y}));
}

TEST_F(RecordsTest, ArgumentListsAndSmallMakers) {
    std::uint32_t e1 = gen_enode(), e2 = gen_enode(), e3 = gen_enode();
    std::uint32_t list = l_make(kOpArg, e1, 0);
    // The head comes back and not the new node, so the caller can go on using list.
    EXPECT_EQ(l_make(kOpArg, list, e2), list);
    EXPECT_EQ(l_make(kOpArg, list, e3), list);
    std::vector<std::uint32_t> args;
    for (std::uint32_t at = list; at != 0;) {
        EnodeRec n = enode_load(at);
        EXPECT_EQ(n.op(), kOpArg);
        // l_make sets only the operator and the argument, so the list nodes have no type.
        EXPECT_EQ(n.type(), 0u);
        args.push_back(n.left());
        at = n.right();
    }
    EXPECT_EQ(args, (std::vector<std::uint32_t>{e1, e2, e3}));

    // Moving from 42 to 7 shows that the position is read when the node is made.
    yylineno = 7;
    EnodeRec err = enode_load(e_make());
    EXPECT_EQ(err.op(), kOpError);
    EXPECT_EQ(err.line(), 7u);
    ASSERT_NE(err.type(), 0u);
    EXPECT_EQ(typ_load(err.type()).kind(), kTyVoid);
    SnodeRec es = snode_load(err_make());
    EXPECT_EQ(es.kind(), kSnError);
    EXPECT_EQ(es.line(), 7u);
    // The mark is set in the expression's own node; no new node is put around it.
    EXPECT_EQ(p_make(e2), e2);
    EXPECT_EQ(enode_load(e2).paren(), 1u);
}

// One capture spans both calls, so the final comparison also shows that nothing is printed for
// main while verbose is off. With verbose set, the name of 300 characters is cut to 255 both in
// the result and in the printed line.
TEST_F(RecordsTest, FunctionNameDisplay) {
    std::uint32_t f = make_sym("main", kClsFunction, kStNone, 0, 0);
    ::testing::internal::CaptureStdout();
    EXPECT_STREQ(fnameDisp(f), "main");
    commdata.verbose = 1;
    EXPECT_STREQ(fnameDisp(make_sym(std::string(300, 'f'), kClsFunction, kStNone, 0, 0)),
                 std::string(255, 'f').c_str());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), std::string(255, 'f') + "():\n");
}

} // namespace
} // namespace q3v::front
