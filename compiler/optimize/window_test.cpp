#include "compiler/optimize/po_test_env.h"
#include "compiler/optimize/window.h"

#include <algorithm>

namespace q3v::po {
namespace {

using cg::OpRec;

class PoWindow : public test::PoTest {
  protected:
    // A function of twelve numbered moves (movw AX,#1 ... #12) and its frame records.
    void open_moves() {
        std::string text = "sym main class=67 storage=0x0 type=int size=2\n"
                           "func/0(main, 0, 0)\nentry/0(L0001, 0, 0)\n";
        for (int i = 1; i <= 12; ++i)
            text += "movw/1(AX, " + std::to_string(i) + ")\n";
        text += "funcend/0(L0001, 0, 0)\n";
        open(text);
        set_read_position(1);
    }
    // Reads and pushes records until the move with value n is cur.
    void push_until(std::uint32_t n) {
        while (readop() && !(op.op == 1 && op.op2 == n))
            mov_buf();
    }
};

// Twelve slots: the thirteenth push drops the oldest, entry 0 is the record just pushed.
TEST_F(PoWindow, MovBufAtAFullWindowDropsTheOldest) {
    open_moves();
    push_until(11); // func, entry and moves 1-10 pushed: twelve records; cur is move 11
    EXPECT_TRUE(slot_filled(12));
    EXPECT_EQ(pk(12).op, 201);
    EXPECT_EQ(mvp[11], 1u);
    EXPECT_EQ(pk(1).op2, 10u);
    mov_buf(); // move 11
    EXPECT_EQ(pk(12).op, 211);
    EXPECT_EQ(mvp[11], 6u);
    EXPECT_EQ(pk(1).op2, 11u);
    EXPECT_EQ(mvp[0], pos);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(mvp[k - 1], pos - 5u * (k - 1)) << k;
}

// Drop 3: the older slots move up, the last three are emptied, the file is not touched.
TEST_F(PoWindow, RemovBufShiftsAndEmptiesWithoutWriting) {
    open_moves();
    push_until(12);
    mov_buf();
    const std::vector<OpRec> before = records();
    OpRec old[kWindowSlots];
    std::uint32_t oldp[kWindowSlots];
    std::copy(std::begin(mvo), std::end(mvo), old);
    std::copy(std::begin(mvp), std::end(mvp), oldp);
    remov_buf(3);
    for (int j = 0; j < 9; ++j) {
        EXPECT_EQ(mvo[j], old[j + 3]) << j;
        EXPECT_EQ(mvp[j], oldp[j + 3]) << j;
    }
    for (int j = 9; j < 12; ++j) {
        EXPECT_EQ(mvp[j], 0u) << j;
        EXPECT_EQ(mvo[j].op, 0) << j;
        EXPECT_EQ(mvo[j].mode, 0) << j;
    }
    EXPECT_TRUE(slot_filled(9));
    EXPECT_FALSE(slot_filled(10));
    EXPECT_EQ(records(), before);
}

// putm4 writes window entry 4 (p5) at its own position, and nothing else; a deleted cur is
// all zero, a deleted window record keeps its operands.
TEST_F(PoWindow, WritersPutEachRecordAtItsOwnPosition) {
    open_moves();
    push_until(8);
    std::vector<OpRec> want = records();
    const std::uint32_t at = mvp[4];
    mvo[4].op2 = 0x1234;
    putm4();
    want[(at - 1) / 5].op2 = 0x1234;
    EXPECT_EQ(records(), want);

    delete_slot(2);
    want[(mvp[1] - 1) / 5].op = 0;
    want[(mvp[1] - 1) / 5].mode = 0;
    EXPECT_EQ(records(), want);
    EXPECT_EQ(want[(mvp[1] - 1) / 5].op2, 6u);

    op.op2 = 99;
    write_cur();
    want[(pos - 1) / 5].op2 = 99;
    EXPECT_EQ(records(), want);
    delete_cur();
    want[(pos - 1) / 5] = {};
    EXPECT_EQ(records(), want);
    EXPECT_FALSE(isrealcode(pos));
    EXPECT_TRUE(isrealcode(mvp[0]));
}

TEST_F(PoWindow, BreakingTheWindowCutsOffEverySlotBehindIt) {
    open_moves();
    push_until(6);
    EXPECT_TRUE(slot_filled(5));
    break_window();
    EXPECT_FALSE(slot_filled(1));
    EXPECT_FALSE(slot_filled(5));
    mov_buf();
    EXPECT_TRUE(slot_filled(1));
    EXPECT_FALSE(slot_filled(2));
}

// nextread steps over zeroed records, deleted ones with leftover operands included; with no
// live record up to the end of $30 next is empty.
TEST_F(PoWindow, NextreadStepsOverRunsOfZeroedRecords) {
    open("nop/0()\ndeleted\ndeleted\ndeleted/5(1, 2, 3) 0x2000\ndeleted\nret/0()\n"
         "deleted\ndeleted\n");
    set_read_position(1);
    ASSERT_TRUE(readop());
    nextread();
    EXPECT_EQ(nextop.op, 140);
    EXPECT_EQ(op.op, 142); // cur and the read position stay
    ASSERT_TRUE(readop());
    EXPECT_EQ(pos, 6u);
    set_read_position(26);
    ASSERT_TRUE(readop());
    EXPECT_EQ(op.op, 140);
    nextread();
    EXPECT_EQ(nextop, OpRec{});
    EXPECT_FALSE(isrealcode(31));
    EXPECT_FALSE(isrealcode(41)); // beyond the end
    EXPECT_FALSE(isrealcode(0));
}

// cur ends a statement when the next live record is a br, block end, label or line written
// outside a conditional expression.
TEST_F(PoWindow, IsendstLooksAtTheNextLiveRecord) {
    const struct {
        const char* next;
        bool want;
    } rows[] = {
        {"br/5(L0002) 0x2000", true},    {"br/5(L0002)", false},
        {"blockend/0(12) 0x2000", true}, {"blockend/0(12) 0x1000", false},
        {"label/5(L0003) 0x2000", true}, {"line/0(1, 5) 0x2000", true},
        {"line/0(1, 5)", false},         {"bz/5(L0002) 0x2000", false},
        {"nop/0() 0x2000", false},       {"block/0(3) 0x2000", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.next);
        TearDown();
        SetUp();
        open(std::string("nop/0()\ndeleted\ndeleted/0(0, 0, 0) 0x2000\n") + r.next + "\n");
        set_read_position(1);
        ASSERT_TRUE(readop());
        EXPECT_EQ(isendst(), r.want);
        EXPECT_EQ(mvp[0], 0u);
    }
}

} // namespace
} // namespace q3v::po
