/*
 * Feeds instructions to the emitter and compares the text of the records that come out. A record
 * first has its operands normalised, then gets its liveness flags, and is then written or held
 * back; the window rules may still rewrite records already written once a later one completes a
 * pattern. Tests therefore compare the whole record list, not single calls. The table-driven tests
 * go through run, which rebuilds the fixture before each case, so register, peephole and block
 * settings made by a case must be made inside its own function.
 */
#include "compiler/codegen/cg_test_env.h"

#include <functional>

namespace q3v::cg {
namespace {

using Lines = std::vector<std::string>;

// The hexadecimal tail of a record is its flag word, left out when zero. The register bits seen
// here are 0x0002 for A, 0x000C for BC, 0x0010 for E and 0x00F0 for DE with HL. 0x0800 marks a
// record that was emitted with shortok at 0, as through cemitf.
class Emitter : public testing::CgTest {
  public:
    void SetUp() override {
        CgTest::SetUp();
        x = sym({.name = "x", .storage = 0x20});
        // FE31H is odd, so a word at offset 0 has to be split, while offset 1 reaches the even
        // FE32H and stays whole.
        fx = sym({.name = "fx", .storage = 0x200, .address = 0xFE31});
        arr = sym({.name = "arr", .type_kind = 20, .elem_kind = 1, .size = 4});
        c1 = sym({.name = "c1", .type_kind = 1, .size = 1});
        sa = sym({.name = "sa", .storage = 0x22});
        w = sym({.name = "w"});
        p = sym({.name = "p", .storage = 4});
        vx = sym({.name = "vx", .storage = 0x20, .quals = 1});
        fn = sym({.name = "fn", .storage = 0x200, .address = 0xFE40, .number = 1});
    }
    std::uint32_t x = 0, fx = 0, arr = 0, c1 = 0, sa = 0, w = 0, p = 0, vx = 0, fn = 0;
    // Owners passed to assreg to make a register busy. SetUp does not reset them, so a test that
    // depends on their contents fills them in first.
    ENode n1, n2;
};

// The emit function receives the fixture as an argument and reads t.x and the like when it runs.
// Symbol numbers copied while the table is built would belong to the fixture that run tears down.
struct Case {
    const char* name;
    std::function<void(Emitter&)> emit;
    Lines want;
};

void run(Emitter& t, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // The framework has already called SetUp before the test body, so tearing down first keeps
        // the calls paired. The last case is left set up for the framework's own TearDown.
        t.TearDown();
        t.SetUp();
        c.emit(t);
        EXPECT_EQ(t.records(), c.want) << c.name;
    }
}

// Byte operations look at the low byte of the constant alone: adding 0x101 is an inc, and an and
// with 0x3FF disappears. Word constants may come as 0xFFFF or 0xFFFFFFFF, and both mean -1. cemitf
// keeps an add or subtract as written, but an operation without effect, such as and 0xFF or an
// exchange of BC with itself, is dropped even there.
TEST_F(Emitter, Normalisations) {
    std::vector<Case> cases = {
        {"addw 1", [](auto&) { cemit5(3, 1, AX, 1, 0); }, {"incw/1(AX)"}},
        {"addw 1 kept", [](auto&) { cemitf(3, 1, AX, 1, 0); }, {"addw/1(AX, 1) 0x00000800"}},
        {"addw -1", [](auto&) { cemit5(3, 1, BC, 0xFFFF, 0); }, {"decw/1(BC)"}},
        {"subw 1", [](auto&) { cemit5(4, 1, DE, 1, 0); }, {"decw/1(DE)"}},
        {"subw -1", [](auto&) { cemit5(4, 1, DE, 0xFFFFFFFF, 0); }, {"incw/1(DE)"}},
        {"subw -1 kept",
         [](auto&) { cemitf(4, 1, DE, 0xFFFF, 0); },
         {"subw/1(DE, 65535) 0x00000800"}},
        {"add 1", [](auto&) { cemit5(12, 2, A, 0x101, 0); }, {"inc/4(A)"}},
        {"add ff saddr", [](auto& t) { cemit5(12, 3, t.x, 0, 0xFF); }, {"dec/3(x, 0)"}},
        {"add ff kept",
         [](auto& t) { cemitf(12, 3, t.x, 0, 0xFF); },
         {"add/3(x, 0, 255) 0x00000800"}},
        {"sub ff", [](auto&) { cemit5(14, 2, C, 0xFF, 0); }, {"inc/4(C)"}},
        {"sub 1 saddr", [](auto& t) { cemit5(14, 3, t.x, 1, 1); }, {"dec/3(x, 1)"}},
        {"add 2 stays", [](auto&) { cemit5(12, 2, A, 2, 0); }, {"add/2(A, 2)"}},
        {"and ff", [](auto&) { cemit5(16, 2, A, 0x3FF, 0); }, {}},
        {"and ff cemitf", [](auto&) { cemitf(16, 2, A, 0xFF, 0); }, {}},
        {"and fe", [](auto&) { cemit5(16, 2, A, 0xFE, 0); }, {"and/2(A, 254)"}},
        {"or 0", [](auto& t) { cemit5(17, 3, t.x, 0, 0x100); }, {}},
        {"xor 0", [](auto&) { cemit5(18, 2, A, 0, 0); }, {}},
        {"movw ax,ax", [](auto&) { cemit5(1, 29, AX, AX, 0); }, {}},
        {"xchw bc,bc", [](auto&) { cemitf(2, 29, BC, BC, 0); }, {}},
        {"movw ax,bc", [](auto&) { cemit5(1, 29, AX, BC, 0); }, {"movw/29(AX, BC)"}},
        {"peephole off",
         [](auto&) {
             // Turning the peephole off leaves the change from addw to incw in force but stops the
             // joining of the two moves. With it on, the same pair becomes one movw/1(BC, 5), as
             // in case M1.
             peepholeopt = 0;
             cemit5(3, 1, AX, 1, 0);
             cemit5(1, 1, AX, 5, 0);
             cemit5(1, 30, BC, AX, 0);
         },
         {"incw/1(AX)", "movw/1(AX, 5)", "movw/30(BC, AX)"}},
    };
    run(*this, cases);
}

// A split load fetches the low byte, moves it to X and then fetches the high byte, so one exchange
// is enough. A split store starts with the high byte, which is already in A, and needs a second
// exchange to leave AX as it was. An immediate goes out low byte first: 0x1234 gives 52 and then
// 18.
TEST_F(Emitter, OddWordsAndAbsoluteAddresses) {
    // The short area starts at FE20H and ends at FF1EH for words but FF1FH for bytes, hence the
    // cases on either side of each limit. The mode is chosen once from the word's own address, so
    // a word at FE1FH uses mode 19 for both bytes although the second lies at FE20H. From FF00H up
    // the records carry 0x0800. Only movw is split at an odd absolute address; addw at FE21H stays
    // whole.
    std::vector<Case> cases = {
        {"char array even offset",
         [](auto& t) { cemit5(1, 11, AX, t.arr, 0); },
         {"mov/16(A, arr, 0)", "xch/0(A, X)", "mov/16(A, arr, 1)"}},
        {"odd fixed address",
         [](auto& t) { cemit5(1, 4, AX, t.fx, 0); },
         {"mov/5(A, fx, 0)", "xch/0(A, X)", "mov/5(A, fx, 1)"}},
        {"even fixed address", [](auto& t) { cemit5(1, 4, AX, t.fx, 1); }, {"movw/4(AX, fx, 1)"}},
        {"char store",
         [](auto& t) { cemit5(1, 12, AX, t.c1, 0); },
         {"mov/17(A, c1, 1)", "xch/0(A, X)", "mov/17(A, c1, 0)", "xch/0(A, X)"}},
        {"saddrp store odd",
         [](auto& t) { cemit5(1, 9, AX, t.w, 3); },
         {"mov/12(A, w, 4)", "xch/0(A, X)", "mov/12(A, w, 3)", "xch/0(A, X)"}},
        {"short-direct auto", [](auto& t) { cemit5(1, 9, AX, t.sa, 3); }, {"movw/9(AX, sa, 3)"}},
        {"immediate to odd",
         [](auto& t) { cemit5(1, 2, t.fx, 0, 0x1234); },
         {"mov/3(fx, 0, 52)", "mov/3(fx, 1, 18)"}},
        {"split kept",
         [](auto& t) { cemitf(1, 11, AX, t.arr, 0); },
         {"mov/16(A, arr, 0) 0x00000800", "xch/0(A, X) 0x00000800",
          "mov/16(A, arr, 1) 0x00000800"}},
        {"FE1FH word odd",
         [](auto&) { cemit5(1, 11, AX, 0, 0xFE1F); },
         {"mov/19(A, 0FE1FH)", "xch/0(A, X)", "mov/19(A, 0FE20H)"}},
        {"FE20H word", [](auto&) { cemit5(1, 11, AX, 0, 0xFE20); }, {"movw/36(AX, 0FE20H)"}},
        {"FF1EH word store",
         [](auto&) { cemit5(1, 12, AX, 0, 0xFF1E); },
         {"movw/37(AX, 0FF1EH) 0x00000800"}},
        {"FF1FH word store odd",
         [](auto&) { cemit5(1, 12, AX, 0, 0xFF1F); },
         {"mov/20(A, 0FF20H) 0x00000800", "xch/0(A, X) 0x00000800", "mov/20(A, 0FF1FH) 0x00000800",
          "xch/0(A, X) 0x00000800"}},
        {"FF00H word",
         [](auto&) { cemit5(1, 11, AX, 0, 0xFF00); },
         {"movw/36(AX, 0FF00H) 0x00000800"}},
        {"FF20H word store",
         [](auto&) { cemit5(1, 12, AX, 0, 0xFF20); },
         {"movw/35(AX, 0FF20H) 0x00000800"}},
        {"odd area word store",
         [](auto&) { cemit5(1, 12, AX, 0, 0xFE21); },
         {"mov/22(A, 0FE22H)", "xch/0(A, X)", "mov/22(A, 0FE21H)", "xch/0(A, X)"}},
        {"addw absolute", [](auto&) { cemit5(3, 11, AX, 0, 0xFE21); }, {"addw/36(AX, 0FE21H)"}},
        {"address constant", [](auto&) { cemit5(1, 16, BC, 0, 0x1234); }, {"movw/1(BC, 4660)"}},
        {"FE1FH byte", [](auto&) { cemit5(10, 16, A, 0, 0xFE1F); }, {"mov/19(A, 0FE1FH)"}},
        {"FE20H byte", [](auto&) { cemit5(10, 17, A, 0, 0xFE20); }, {"mov/22(A, 0FE20H)"}},
        {"FF1FH byte",
         [](auto&) { cemit5(19, 16, A, 0, 0xFF1F); },
         {"cmp/21(A, 0FF1FH) 0x00000800"}},
        {"FF20H byte",
         [](auto&) { cemit5(10, 16, A, 0, 0xFF20); },
         {"mov/19(A, 0FF20H) 0x00000800"}},
    };
    run(*this, cases);
}

TEST_F(Emitter, RunTimeCallsAndLines) {
    std::vector<Case> cases = {
        {"mulu callt", [](auto&) { cemit3(200, 1, 157); }, {"rtcall/1(mulu)"}},
        {"mulu -ZF",
         [](auto&) {
             // With this setting mode 1 calls to 157 and 158 turn into mode 0 calls to 171 and
             // 172. Routine 159 keeps its callt, and a call to 157 that already has mode 0 keeps
             // its number.
             core::current_block()->flash_table = 1;
             cemit3(200, 1, 157);
             cemit3(200, 1, 158);
             cemit3(200, 1, 159);
             cemit3(200, 0, 157);
         },
         {"rtcall/0(mulue)", "rtcall/0(divuwe)", "rtcall/1(tableh)", "rtcall/0(mulu)"}},
        {"lines merge",
         [](auto&) {
             cemit4(208, 0, 1, 10);
             cemit4(208, 0, 1, 11);
             cemit5(1, 1, AX, 1, 0);
             cemit4(208, 0, 1, 12);
         },
         {"line/0(1, 11)", "movw/1(AX, 1)", "line/0(1, 12)"}},
        {"line after fixed variable",
         [](auto& t) {
             cemit5(206, 0, t.fn, 0, 2);
             cemit4(208, 0, 1, 10);
             cemit5(206, 0, t.fx, 0, 2);
             cemit4(208, 0, 1, 11);
         },
         {"var/0(fn, 0, 2)", "var/0(fx, 0, 2)", "line/0(1, 11)"}},
    };
    run(*this, cases);
    TearDown();
    SetUp();
    // The second call must return the position of the first, since it changes that record in place
    // and adds none.
    std::uint32_t first = cemit4(208, 0, 1, 1);
    EXPECT_EQ(cemit4(208, 0, 1, 2), first); // merged in place
}

TEST_F(Emitter, WindowRules) {
    std::vector<Case> cases = {
        {"M1",
         [](auto&) {
             // The constant can go straight to BC because AX is free once the copy is made.
             cemit5(1, 1, AX, 5, 0);
             cemit5(1, 30, BC, AX, 0);
         },
         {"movw/1(BC, 5)"}},
        {"M1 register variable",
         [](auto&) {
             // With BC marked as a register variable the pair must stay as written; both records
             // then show its bits, 0x000C.
             regtbl[BC].pstat = kRegVar;
             cemit5(1, 1, AX, 5, 0);
             cemit5(1, 30, BC, AX, 0);
         },
         {"movw/1(AX, 5) 0x0000000C", "movw/30(BC, AX) 0x0000000C"}},
        {"M1 label between",
         [](auto&) {
             cemit5(1, 1, AX, 5, 0);
             // Code that jumps to the label arrives with its own AX, so the copy after it cannot
             // be replaced by the constant loaded before it.
             cemit5(207, 5, 3, 0, 0);
             cemit5(1, 30, BC, AX, 0);
         },
         {"movw/1(AX, 5)", "label/5(L0003, 0, 0)", "movw/30(BC, AX)"}},
        {"M2",
         [](auto& t) {
             // The mirror of M1: the value passes through DE on its way to AX, and the load is
             // redirected to AX.
             cemit5(1, 16, DE, t.x, 2);
             cemit5(1, 29, AX, DE, 0);
         },
         {"movw/16(AX, x, 2)"}},
        {"M2 reserved",
         [](auto&) {
             // After regreset HL counts as in use, shown by 0x00C0 within the flags, so the load
             // into it may not be dropped.
             regreset();
             cemit5(1, 1, HL, 5, 0);
             cemit5(1, 29, AX, HL, 0);
         },
         {"movw/1(HL, 5) 0x000002C0", "movw/29(AX, HL) 0x000002C0"}},
        {"M2 call between",
         [](auto&) {
             cemit5(1, 1, DE, 5, 0);
             // The call stands between load and copy and may use DE, so the load has to stay in
             // front of it.
             cemit3(200, 0, 41);
             cemit5(1, 29, AX, DE, 0);
         },
         {"movw/1(DE, 5)", "rtcall/0(iumul)", "movw/29(AX, DE)"}},
        {"A1", [](auto&) { cemit5(3, 1, AX, 0, 0); }, {}},
        {"A1 peephole off",
         [](auto&) {
             // The option string is parsed the same way as the environment setting, and with this
             // one even an addition of 0 is kept.
             peepholeopt = peephole_from_env("xn");
             cemit5(3, 1, AX, 0, 0);
         },
         {"addw/1(AX, 0)"}},
        {"A2", [](auto&) { cemit5(3, 1, HL, 2, 0); }, {"incw/1(HL)", "incw/1(HL)"}},
        {"A3", [](auto&) { cemit5(3, 1, DE, 0xFFFE, 0); }, {"decw/1(DE)", "decw/1(DE)"}},
        {"A2 kept", [](auto&) { cemitf(3, 1, HL, 2, 0); }, {"addw/1(HL, 2) 0x00000800"}},
        {"S1",
         [](auto&) {
             // Subtracting 2 becomes two decw and subtracting -2 two incw. The four steps all
             // remain, although together they change nothing.
             cemit5(4, 1, BC, 2, 0);
             cemit5(4, 1, BC, 0xFFFFFFFE, 0);
         },
         {"decw/1(BC)", "decw/1(BC)", "incw/1(BC)", "incw/1(BC)"}},
    };
    run(*this, cases);
}

// Three compares of the same byte, each but the last followed by a branch: the shortest chain the
// tests use for loading the byte once into A and comparing there.
void p1_sequence(Emitter& t) {
    cemit5(19, 3, t.x, 0, 1);
    cg_jf(1);
    cemit5(19, 3, t.x, 0, 2);
    cg_jt(2);
    cemit5(19, 3, t.x, 0, 3);
}

TEST_F(Emitter, CompareChainRule) {
    // The chain as written, without flags: this is what must remain when the rule is switched off.
    const Lines kept = {"cmp/3(x, 0, 1)", "bz/5(L0001)", "cmp/3(x, 0, 2)", "bnz/5(L0002)",
                        "cmp/3(x, 0, 3)"};
    std::vector<Case> cases = {
        {"P1",
         [](auto& t) { p1_sequence(t); },
         {"mov/5(A, x, 0) 0x00000002", "cmp/2(A, 1) 0x00000002", "bz/5(L0001) 0x00000002",
          "cmp/2(A, 2) 0x00000002", "bnz/5(L0002) 0x00000002", "cmp/2(A, 3)"}},
        {"P1 A busy",
         [](auto& t) {
             // A holds another value throughout, so the byte cannot be loaded into it, and the
             // flag 0x0002 shows on each record.
             assreg(A, &t.n1, kByte);
             p1_sequence(t);
         },
         {"cmp/3(x, 0, 1) 0x00000002", "bz/5(L0001) 0x00000002", "cmp/3(x, 0, 2) 0x00000002",
          "bnz/5(L0002) 0x00000002", "cmp/3(x, 0, 3) 0x00000002"}},
        // A held a value while the first compare was written: it is not free there.
        {"P1 liveness",
         [](auto& t) {
             assreg(A, &t.n1, kByte);
             // Flags are taken when a record is made. Freeing A afterwards does not clear the
             // 0x0002 on this compare, and that one record is enough to refuse the rule.
             cemit5(19, 3, t.x, 0, 1);
             freereg(A);
             cg_jf(1);
             cemit5(19, 3, t.x, 0, 2);
             cg_jt(2);
             cemit5(19, 3, t.x, 0, 3);
         },
         {"cmp/3(x, 0, 1) 0x00000002", "bz/5(L0001)", "cmp/3(x, 0, 2)", "bnz/5(L0002)",
          "cmp/3(x, 0, 3)"}},
        {"P1 call between",
         [](auto& t) {
             cemit5(19, 3, t.x, 0, 1);
             cg_jf(1);
             // A call may change both A and x, so a value loaded before it cannot serve the
             // compares after it.
             cemit3(50, 0, t.w);
             cemit5(19, 3, t.x, 0, 2);
             cg_jt(2);
             cemit5(19, 3, t.x, 0, 3);
         },
         {"cmp/3(x, 0, 1)", "bz/5(L0001)", "call/0(w)", "cmp/3(x, 0, 2)", "bnz/5(L0002)",
          "cmp/3(x, 0, 3)"}},
    };
    run(*this, cases);
    TearDown();
    SetUp();
    peepholeopt = 0;
    p1_sequence(*this);
    EXPECT_EQ(records(), kept);
}

// Loads w, compares it and, on the path that does not branch, stores 7 back to the same address.
// Compare mode 2 takes a constant and mode 0 a register, which lets a case keep E busy.
void v1_sequence(Emitter& t, std::uint32_t cmp_mode, std::uint32_t cmp_op) {
    cemit5(10, 16, A, t.w, 0);
    cemit4(19, static_cast<std::uint8_t>(cmp_mode), A, cmp_op);
    cg_jf(4);
    cemit4(10, 2, A, 7);
    cemit5(10, 17, A, t.w, 0);
}

// When a byte is loaded from and stored to the same address, the address goes into a pointer
// register once and both accesses go through it. DE is tried first and HL second; if neither is
// free, the absolute accesses stay.
TEST_F(Emitter, PointerRules) {
    std::vector<Case> cases = {
        {"V1 DE",
         [](auto& t) { v1_sequence(t, 2, 5); },
         {"movw/16(DE, w, 0)", "mov/8([de], 0)", "cmp/2(A, 5)", "bz/5(L0004)", "mov/2(A, 7)",
          "mov/9([de], 0)"}},
        {"V1 with a line between",
         [](auto& t) {
             cemit5(10, 16, A, t.w, 0);
             cemit4(19, 2, A, 5);
             cg_jf(4);
             // A line record produces no code, so it may stand inside the pattern and keeps its
             // place in the output.
             cemit4(208, 0, 1, 9);
             cemit4(10, 2, A, 7);
             cemit5(10, 17, A, t.w, 0);
         },
         {"movw/16(DE, w, 0)", "mov/8([de], 0)", "cmp/2(A, 5)", "bz/5(L0004)", "line/0(1, 9)",
          "mov/2(A, 7)", "mov/9([de], 0)"}},
        // E held the compared value; the tracker freed it before the store.
        {"V1 liveness takes HL",
         [](auto& t) {
             assreg(E, &t.n1, kByte);
             cemit5(10, 16, A, t.w, 0);
             cemit4(19, 0, A, E);
             freereg(E);
             cg_jf(4);
             cemit4(10, 2, A, 7);
             cemit5(10, 17, A, t.w, 0);
         },
         {"movw/16(HL, w, 0) 0x00000010", "mov/8([hl], 0) 0x00000010", "cmp/0(A, E)", "bz/5(L0004)",
          "mov/2(A, 7)", "mov/9([hl], 0)"}},
        {"V1 liveness refused",
         [](auto& t) {
             // regreset takes HL out of use and E blocks DE, so no pointer is left. The flags show
             // it: 0x02D0 while E is held and 0x02C0 after.
             regreset();
             assreg(E, &t.n1, kByte);
             cemit5(10, 16, A, t.w, 0);
             cemit4(19, 0, A, E);
             freereg(E);
             cg_jf(4);
             cemit4(10, 2, A, 7);
             cemit5(10, 17, A, t.w, 0);
         },
         {"mov/16(A, w, 0) 0x000002D0", "cmp/0(A, E) 0x000002D0", "bz/5(L0004) 0x000002C0",
          "mov/2(A, 7) 0x000002C0", "mov/17(A, w, 0) 0x000002C0"}},
        {"V2",
         [](auto& t) {
             cemit5(10, 16, A, t.w, 0);
             cemit3(20, 4, A);
             cemit5(10, 17, A, t.w, 0);
         },
         {"movw/16(DE, w, 0)", "mov/8([de], 0)", "inc/4(A)", "mov/9([de], 0)"}},
        {"V2 other memory",
         [](auto& t) {
             cemit5(10, 16, A, t.w, 0);
             cemit3(20, 4, A);
             // The store goes to offset 1 and the load came from offset 0, so one pointer value
             // would not serve both.
             cemit5(10, 17, A, t.w, 1);
         },
         {"mov/16(A, w, 0)", "inc/4(A)", "mov/17(A, w, 1)"}},
        {"V2 DE and HL busy",
         [](auto& t) {
             // Both pointer pairs are taken for the whole sequence, 0x00F0 in each record, and the
             // code stays as it was.
             assreg(DE, &t.n1, kWord);
             assreg(HL, &t.n2, kWord);
             cemit5(10, 16, A, t.w, 0);
             cemit3(21, 4, A);
             cemit5(10, 17, A, t.w, 0);
         },
         {"mov/16(A, w, 0) 0x000000F0", "dec/4(A) 0x000000F0", "mov/17(A, w, 0) 0x000000F0"}},
        {"V3",
         [](auto& t) {
             // Here the value also makes a round trip through C before the store. Both copies go
             // away together with the absolute addressing.
             cemit5(10, 16, A, t.w, 0);
             cemit4(16, 2, A, 0x0F);
             cemit4(10, 18, C, A);
             cemit4(10, 0, A, C);
             cemit5(10, 17, A, t.w, 0);
         },
         {"movw/16(DE, w, 0)", "mov/8([de], 0)", "and/2(A, 15)", "mov/9([de], 0)"}},
        {"V3 kept by cemitf",
         [](auto& t) {
             cemit5(10, 16, A, t.w, 0);
             cemit4(16, 2, A, 0x0F);
             cemit4(10, 18, C, A);
             cemit4(10, 0, A, C);
             // A store marked 0x0800 must stay exactly as given, and since it ends the pattern,
             // the copies through C stay as well.
             cemitf(10, 17, A, t.w, 0);
         },
         {"mov/16(A, w, 0)", "and/2(A, 15)", "mov/18(C, A)", "mov/0(A, C)",
          "mov/17(A, w, 0) 0x00000800"}},
    };
    run(*this, cases);
}

TEST_F(Emitter, VolatileLoadsAndFrameAccess) {
    std::vector<Case> cases = {
        {"volatile saddr load",
         [](auto& t) { cemit5(10, 5, A, t.vx, 0); },
         {"mov/5(A, vx, 0) 0x00000800"}},
        {"volatile word load",
         [](auto& t) {
             // The load from a volatile variable is marked 0x0800 although it came through cemit5,
             // and the mark does not carry over to the next record.
             cemit5(1, 4, AX, t.vx, 0);
             cemit5(1, 30, BC, AX, 0);
         },
         {"movw/4(AX, vx, 0) 0x00000800", "movw/30(BC, AX)"}},
    };
    run(*this, cases);

    struct Access {
        std::function<void(Emitter&)> emit;
        std::uint32_t code_bits;
        std::uint32_t want;
    } access[] = {
        {[](auto&) { cemit5(1, 22, AX, 2, 0); }, 0, 1},
        {[](auto& t) { cemit5(12, 10, A, t.w, 0); }, 0, 1},
        {[](auto& t) { cemit5(10, 5, A, t.p, 0); }, 0, 1},
        {[](auto& t) { cemit5(10, 5, A, t.p, 0); }, 0x400000, 0},
        {[](auto& t) { cemit5(1, 9, AX, t.p, 0); }, 0, 1},
        {[](auto& t) { cemit5(100, 0, t.p, 0x0001, 0); }, 0, 1},
        {[](auto& t) { cemit5(10, 5, A, t.x, 0); }, 0, 0},
        {[](auto&) {
             // While HL holds a register variable even a nop raises the flag, so the register
             // state counts and not only the operands.
             regtbl[HL].pstat = kRegVar;
             cemit2(142, 0);
         },
         0, 1},
    };
    for (const Access& a : access) {
        TearDown();
        SetUp();
        // Set after the rebuild and before the emit. With 0x400000 the access to p no longer
        // raises the flag, though the same access does without it.
        core::current_block()->code_bits = a.code_bits;
        a.emit(*this);
        EXPECT_EQ(atvaraccessf, a.want);
    }
}

TEST_F(Emitter, HeldBackRecords) {
    oprmode(1);
    // A record that is held back has no position yet, so the result is 0. It later comes out ahead
    // of the movw that followed it.
    EXPECT_EQ(cemit3(23, 1, DE), 0u);
    EXPECT_TRUE(records().empty());
    oprmode(0);
    cemit5(1, 1, AX, 5, 0);
    EXPECT_EQ(records(), (Lines{"decw/1(DE)", "movw/1(AX, 5)"}));

    TearDown();
    SetUp();
    oprmode(1);
    cemit3(33, 4, A);
    // oprinit throws the held record away and also ends the holding: the next movw is written
    // without a call to oprmode(0).
    oprinit();
    cemit5(1, 1, AX, 5, 0);
    EXPECT_EQ(records(), (Lines{"movw/1(AX, 5)"}));

    TearDown();
    SetUp();
    oprmode(1);
    cemit3(33, 4, A);
    n1.w[0] = 1000;
    n1.reg() = DE;
    assreg(DE, &n1, kWord);
    // Freeing the node while records are held discards them and releases DE, so the dec never
    // appears.
    freenode(&n1);
    cemit5(1, 1, AX, 5, 0);
    EXPECT_EQ(records(), (Lines{"movw/1(AX, 5)"}));
    EXPECT_EQ(isreg(DE), kFree);

    // More than 21 records held back all arrive, in order, each keeping its own flags.
    TearDown();
    SetUp();
    oprmode(1);
    Lines want;
    // Thirty records exceed the 21 named above. Number 3 goes through cemitf, so 0x0800 has to be
    // stored with that record and must not spread to its neighbours or be worked out anew on
    // release.
    for (std::uint32_t i = 0; i < 30; ++i) {
        if (i == 3)
            cemitf(10, 2, B, i, 0);
        else
            cemit4(10, 2, B, i);
        want.push_back("mov/2(B, " + std::to_string(i) + ")" + (i == 3 ? " 0x00000800" : ""));
    }
    oprmode(0);
    cemit2(142, 0);
    want.push_back("nop/0()");
    EXPECT_EQ(records(), want);
}

TEST_F(Emitter, BadInputGivesItsCheck) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // Opcode 77 is unknown and mode 32 does not exist for movw. Each call must return 0 before
    // anything reaches the record file, which the last check confirms.
    EXPECT_EQ(cemit5(77, 0, 0, 0, 0), 0u);
    EXPECT_EQ(cemit5(1, 32, AX, 0, 0), 0u);
    EXPECT_EQ(cemit5(141, 0, 0, 0, 0), 0u);
    std::string out = ::testing::internal::GetCapturedStdout();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("[ cg_emit<7> cemit: unknown opcode] "), std::string::npos) << out;
    EXPECT_NE(out.find("[ cg_emit<7> cemit: unknown mode] "), std::string::npos) << out;
    // The two streams are joined because the test does not depend on which of them carries the
    // message number.
    EXPECT_NE((out + err).find("C0101"), std::string::npos) << out << err;
    EXPECT_TRUE(records().empty());
}

} // namespace
} // namespace q3v::cg
