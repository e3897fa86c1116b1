// The static model's emitter and local peephole as tables on record fixtures: each row a
// tracker state, a script of records (record text, emitted through cemit5, or through cemitf
// after "f ") and tracker steps between them ("+HL" claims a register, "-HL" releases it,
// "q1"/"q0" the queue mode, "peep0" the peephole off), and the records of $30 with their
// flag words afterwards.
#include "compiler/codegen_static/emitter.h"
#include "compiler/codegen_static/operand_test_env.h"

#include "compiler/codegen/record/text_form.h"
#include "compiler/core/record_file.h"

namespace q3v::cgs {
namespace {

using namespace q3v::core;
using testing::Lines;

// The storage and address values pick the paths through isbyteobj. sp (0x24) is a short-direct
// parameter, which never splits, while sd (0x20) goes by its offset. at sits at the odd address
// 0xFE31 and ae at the even 0xFE30, so the same offset gives them opposite answers. an and a0
// share an address and differ only in the number, on which the line-record rule depends, and
// quals=1 makes the volatile objects.
constexpr const char* kSymbols = "sym g type=char size=1\n"
                                 "sym w type=int size=2\n"
                                 "sym w2 type=int size=2\n"
                                 "sym s type=struct size=4\n"
                                 "sym ca type=array elem=char size=4\n"
                                 "sym ia type=array elem=int size=8\n"
                                 "sym sd type=int size=2 storage=0x20\n"
                                 "sym sp type=int size=2 storage=0x24\n"
                                 "sym sb type=char size=1 storage=0x20\n"
                                 "sym at type=int size=2 storage=0x200 address=0xFE31\n"
                                 "sym ae type=int size=2 storage=0x200 address=0xFE30\n"
                                 "sym an type=char size=1 storage=0x201 address=0xF000 number=1\n"
                                 "sym a0 type=char size=1 storage=0x201 address=0xF000\n"
                                 "sym vg type=char size=1 quals=1\n"
                                 "sym vw type=int size=2 quals=1\n"
                                 "sym vs type=char size=1 storage=0x20 quals=1\n";

// Each script line goes through the real parser, tracker and emitter, and the outcome is read back
// from the record file. The expectations therefore cover what survives the rewrites and the
// window, not what was asked for.
class StaticEmitter : public testing::StaticOperandTest {
  public:
    // want is the complete content of the file, so a dropped or merged record shows up as a
    // shorter list. A flag word appears in the text only when it is not zero.
    struct Row {
        const char* name;
        const char* regs;
        Lines script;
        Lines want;
    };
    void SetUp() override {
        StaticOperandTest::SetUp();
        // regstateword sets 0x1000 and 0x2000 when these are zero. Holding both at 1 keeps the two
        // bits out of the expected flag words, and FlagWords clears them on purpose.
        cg::aryoptflag = cg::t_questflag = 1;
        // The script step "peep0" clears this, and run_rows calls SetUp before each row, so the
        // peephole is on again for the next one.
        cg::peepholeopt = 1;
        declare(kSymbols);
        // The fixture's arrays keep their element where the size goes; "ca" gets the real
        // layout: four elements of char.
        TypRec t;
        // isbyteobj answers 1 for an array of byte elements whatever the offset. ca needs a true
        // element type for that, or its access at the even offset 2 would stay a word.
        t.set_kind(kTyArray);
        t.set_size(4);
        t.set_list(kind_type(kTyChar, 1));
        const std::uint32_t type = typget();
        typ_store(type, t);
        SymRec ca = sym_load(named("ca"));
        ca.set_type(type);
        sym_store(named("ca"), ca);
        cg::symbols_changed();
    }
    // One script line.
    void step(const std::string& line) {
        if (line == "q1" || line == "q0") {
            // Leaving queue mode here does not by itself put the queued records into the file.
            // They go out ahead of the next directly written record, so a script that queues has
            // to end with a direct one if it wants to see them.
            cg::oprmode(line == "q1" ? 1 : 0);
            return;
        }
        if (line == "peep0") {
            cg::peepholeopt = 0;
            return;
        }
        if (line[0] == '+' || line[0] == '-') {
            const auto r = cg::reg_number(line.substr(1));
            ASSERT_TRUE(r.has_value()) << line;
            if (line[0] == '-') {
                cgs::freereg(*r);
                return;
            }
            // The tracker's table keeps the address of the node, so the node must outlive this
            // step. Allocating each one separately keeps its address fixed while the vector grows.
            holders_.push_back(std::make_unique<ENode>());
            // Word 0 is the descriptor kind and word 8 the register number. The tracker rewrites
            // word 8 when it moves a value, which the release tests below rely on.
            holders_.back()->w[0] = kDInReg;
            holders_.back()->w[8] = *r;
            cgs::assreg(*r, holders_.back().get(), is_byte(*r) ? kTagByte : kTagWord);
            return;
        }
        // The prefix selects cemitf, which shows up as 0x0800 in the flag word. Under DE=regvar a
        // nop carries 0x0130 and the same nop after "f " carries 0x0930.
        const bool no_short = line.rfind("f ", 0) == 0;
        cg::TextUnit unit;
        cg::TextError err;
        // A failed ASSERT returns from step alone. The rest of the script still runs, so a parse
        // error is usually followed by a mismatch of the row's records.
        ASSERT_TRUE(cg::parse_text(no_short ? line.substr(2) : line, "t.txt", binder_, unit, err))
            << line << ": " << err.message();
        ASSERT_EQ(unit.ops.size(), 1u) << line;
        const cg::OpRec& r = unit.ops[0];
        if (no_short)
            cg::cemitf(r.op, r.mode, r.op1, r.op2, r.op3);
        else
            cg::cemit5(r.op, r.mode, r.op1, r.op2, r.op3);
    }
    // $30 from the start, with flag words.
    Lines file() const {
        Lines out;
        cg::testing::FileNames names;
        // Positions count words from 1, because putrec uses 0 for "nothing written". Records are
        // five words apart here, so the first three stand at 1, 6 and 11, the numbers used
        // directly by the tests of push and pop.
        for (std::uint32_t p = 1; p < core::vgetpos(cg::oprfile); p += cg::kRecWords) {
            // The leading six characters and everything from " ;" on are cut away, leaving the
            // record and its flag word. Without a " ;" find returns npos and the text is kept to
            // its end.
            std::string s = cg::format_op(p, cg::get_op(cg::oprfile, p), names).substr(6);
            out.push_back(s.substr(0, s.find(" ;")));
        }
        return out;
    }
    void run_rows(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            // The framework has already called SetUp once, so each row first tears that state
            // down. The last SetUp is then matched by the framework's own TearDown.
            TearDown();
            SetUp();
            // The register state has to be in place before the first step, since a record gets its
            // flag word at the moment it is emitted.
            tracker(r.regs);
            std::string printed_text = printed([&] {
                for (const std::string& l : r.script)
                    step(l);
            });
            EXPECT_EQ(file(), r.want) << r.name;
            // Anything printed while the script ran fails the row, even when the records are
            // right.
            EXPECT_EQ(printed_text, "") << r.name;
        }
    }
};

// A split turns one movw into mov and xch records that go through emit again. They are not movw,
// so they cannot split a second time, and each gets its own flag word. A load fetches the low
// byte, swaps it into X and fetches the high byte into A. A store writes the high byte from A
// first, and its final xch puts AX back as it was.
TEST_F(StaticEmitter, WordSplitsByObject) {
    // For the absolute variables the sum decides: 0xFE31 + 0 is odd and splits, 0xFE30 + 0 is even
    // and stays, 0xFE30 + 1 splits. The immediate 0x1234 becomes 0x34 = 52 at offset 1 and 0x12 =
    // 18 at offset 2. With symbol 0 the operand is a location code and isbyteobj returns 0 before
    // looking at the odd 81.
    run_rows({
        {"AX from a char variable: three byte records",
         "",
         {"movw/4(AX, g, 0)"},
         {"mov/5(A, g, 0)", "xch/0(A, X)", "mov/5(A, g, 1)"}},
        {"AX from an absolute char array element",
         "",
         {"movw/11(AX, ca, 2)"},
         {"mov/16(A, ca, 2)", "xch/0(A, X)", "mov/16(A, ca, 3)"}},
        {"a word array at an even offset stays a word",
         "",
         {"movw/11(AX, ia, 2)"},
         {"movw/11(AX, ia, 2)"}},
        {"a structure at an odd offset goes bytewise, high byte first",
         "",
         {"movw/12(AX, s, 1)"},
         {"mov/17(A, s, 2)", "xch/0(A, X)", "mov/17(A, s, 1)", "xch/0(A, X)"}},
        {"a short-direct word parameter never splits",
         "",
         {"movw/9(AX, sp, 1)"},
         {"movw/9(AX, sp, 1)"}},
        {"a short-direct global at an odd offset splits",
         "",
         {"movw/9(AX, sd, 1)"},
         {"mov/12(A, sd, 2)", "xch/0(A, X)", "mov/12(A, sd, 1)", "xch/0(A, X)"}},
        {"an absolute variable: its address decides",
         "",
         {"movw/4(AX, at, 0)", "movw/4(AX, ae, 0)", "movw/4(AX, ae, 1)"},
         {"mov/5(A, at, 0)", "xch/0(A, X)", "mov/5(A, at, 1)", "movw/4(AX, ae, 0)",
          "mov/5(A, ae, 1)", "xch/0(A, X)", "mov/5(A, ae, 2)"}},
        {"an immediate into an odd word: low byte, then high byte",
         "",
         {"movw/2(s, 1, 0x1234)"},
         {"mov/3(s, 1, 52)", "mov/3(s, 2, 18)"}},
        {"no symbol: a location code, never split",
         "",
         {"movw/4(AX, 0, 81)"},
         {"movw/4(AX, 0, _@NRAT01)"}},
    });
}

// Bits 0 to 7 stand for X, A, C, B, E, D, L, H. AX, C and L in use give 0x03 + 0x04 + 0x40 = 0x47.
// A register variable in DE gives 0x30 for E and D plus 0x0100, and naming only E yields the same
// 0x0130.
TEST_F(StaticEmitter, FlagWords) {
    run_rows({
        {"each byte register in use has its bit",
         "AX=busy C=busy L=busy",
         {"nop/0()"},
         {"nop/0() 0x00000047"}},
        {"a register variable in DE, in E",
         "DE=regvar",
         {"nop/0()", "f nop/0()"},
         {"nop/0() 0x00000130", "nop/0() 0x00000930"}},
        {"E holding a byte register variable", "E=regvar", {"nop/0()"}, {"nop/0() 0x00000130"}},
    });
    // Array optimisation, ?: and argument loads.
    TearDown();
    SetUp();
    // With both at zero every record carries 0x1000 + 0x2000 = 0x3000, and the argument load adds
    // 0x200000 to make 0x203000.
    cg::aryoptflag = cg::t_questflag = 0;
    cg::cemit2(142, 0);
    cemitp(10, 2, kA, 1, 0);
    cg::aryoptflag = cg::t_questflag = 1;
    cemitp(10, 2, kA, 1, 0);
    // The same record written without cemitp has no flag left, which shows that the ArgumentLoads
    // object in cemitp restored the previous state when it went out of scope.
    cg::cemit4(10, 2, kA, 1);
    EXPECT_EQ(file(), (Lines{"nop/0() 0x00003000", "mov/2(A, 1) 0x00203000",
                             "mov/2(A, 1) 0x00200000", "mov/2(A, 1)"}));
}

// A line record never becomes a window record. In the last row it lies in the file between the
// load and the copy, yet the two still merge, and the merged load takes the earlier position,
// ahead of the line record.
TEST_F(StaticEmitter, LineAndDefinitionRecords) {
    run_rows({
        {"a line record after a line record replaces it",
         "",
         {"line/0(1, 5)", "line/0(1, 6)", "mov/2(A, 1)", "line/0(1, 7)"},
         {"line/0(1, 6)", "mov/2(A, 1)", "line/0(1, 7)"}},
        {"after a numbered absolute variable's definition a line record is dropped",
         "",
         {"line/0(1, 5)", "var/0(an, 0, 1)", "line/0(1, 6)", "var/0(a0, 0, 1)", "line/0(1, 7)"},
         {"line/0(1, 5)", "var/0(an, 0, 1)", "var/0(a0, 0, 1)", "line/0(1, 7)"}},
        {"a line record between window records leaves the window alone",
         "",
         {"movw/1(AX, 5)", "line/0(1, 6)", "movw/30(BC, AX)"},
         {"movw/1(BC, 5)", "line/0(1, 6)"}},
    });
}

// Immediates are read as signed steps: 0xFFFF is -1 for a word, so addw gives decw and subw gives
// incw. For a byte only the low eight bits count, so 0x1FF is 0xFF, again -1, and add gives dec.
// These rewrites work with the peephole off, whereas addw by 2 belongs to the window rules and
// then stays as it is.
TEST_F(StaticEmitter, RewritesBeforeTheWindow) {
    run_rows({
        {"a pair moved onto itself", "", {"movw/29(AX, AX)", "xchw/29(BC, BC)"}, {}},
        {"word steps of one, short form allowed",
         "",
         {"addw/1(AX, 1)", "addw/1(AX, 0xFFFF)", "subw/1(AX, 1)", "subw/1(AX, 0xFFFF)"},
         {"incw/1(AX)", "decw/1(AX)", "decw/1(AX)", "incw/1(AX)"}},
        {"without the short form they stay, and take no window rule",
         "",
         {"f addw/1(AX, 1)", "f addw/1(AX, 2)"},
         {"addw/1(AX, 1) 0x00000800", "addw/1(AX, 2) 0x00000800"}},
        {"byte steps of one by the low byte of the immediate",
         "",
         {"add/2(C, 1)", "add/3(sb, 0, 0x1FF)", "sub/2(A, 0xFF)", "sub/3(sb, 0, 1)"},
         {"inc/4(C)", "dec/3(sb, 0)", "inc/4(A)", "dec/3(sb, 0)"}},
        {"and with 0FFH, or and xor with 0 are dropped, short form or not",
         "",
         {"and/2(A, 0xFF)", "f or/3(sb, 0, 0)", "xor/2(A, 0)", "and/2(A, 0x7F)"},
         {"and/2(A, 127)"}},
        {"the same with the peephole off",
         "",
         {"peep0", "addw/1(AX, 1)", "and/2(A, 0xFF)", "addw/1(AX, 2)"},
         {"incw/1(AX)", "addw/1(AX, 2)"}},
    });
}

// The load, inc and store of vg have the very shape that ReadModifyWrite turns into accesses
// through HL. They must come out unchanged, because the volatile load never enters the window.
// mov/5 is marked for vs, which lies in the short area, but not for vg.
TEST_F(StaticEmitter, VolatileObjects) {
    run_rows({
        {"volatile loads get the no-short-form flag and stay out of the window",
         "",
         {"mov/16(A, vg, 0)", "inc/4(A)", "mov/17(A, vg, 0)", "movw/11(AX, vw, 0)",
          "mov/5(A, vs, 0)"},
         {"mov/16(A, vg, 0) 0x00000800", "inc/4(A)", "mov/17(A, vg, 0)",
          "movw/11(AX, vw, 0) 0x00000800", "mov/5(A, vs, 0) 0x00000800"}},
        {"mov/5 of a volatile object outside the short area is not marked",
         "",
         {"mov/5(A, vg, 0)"},
         {"mov/5(A, vg, 0)"}},
    });
}

// 0xFFFE counts as -2, so addw gives two decw and subw two incw. addw by 0 vanishes while subw by
// 0 stays, which is why six records become nine.
TEST_F(StaticEmitter, WordRules) {
    // Merging a load with the copy after it redirects the load, so the first pair no longer
    // receives the value. That is only right when nobody needs that pair afterwards, hence the
    // refusal for a reserved HL. A label in between also blocks it, since a jump could arrive
    // there without having passed the load.
    run_rows({
        {"addw 2, 0FFFEH and 0; subw 2 and 0FFFEH",
         "",
         {"addw/1(AX, 2)", "addw/1(AX, 0xFFFE)", "addw/1(AX, 0)", "subw/1(AX, 2)",
          "subw/1(AX, 0xFFFE)", "subw/1(AX, 0)"},
         {"incw/1(AX)", "incw/1(AX)", "decw/1(AX)", "decw/1(AX)", "decw/1(AX)", "decw/1(AX)",
          "incw/1(AX)", "incw/1(AX)", "subw/1(AX, 0)"}},
        {"a constant into AX copied to BC is loaded into BC",
         "",
         {"movw/1(AX, 7)", "movw/30(BC, AX)"},
         {"movw/1(BC, 7)"}},
        {"an address into HL copied to AX is loaded into AX",
         "",
         {"movw/16(HL, w, 2)", "movw/29(AX, HL)"},
         {"movw/16(AX, w, 2)"}},
        {"not into a register variable",
         "DE=regvar",
         {"movw/1(AX, 7)", "movw/30(DE, AX)"},
         {"movw/1(AX, 7) 0x00000130", "movw/30(DE, AX) 0x00000130"}},
        {"not out of a reserved HL",
         "HL=reserved",
         {"movw/1(HL, 7)", "movw/29(AX, HL)"},
         {"movw/1(HL, 7) 0x000000C0", "movw/29(AX, HL) 0x000000C0"}},
        {"not across a label",
         "",
         {"movw/1(AX, 7)", "label/5(L0003, 0, 0)", "movw/30(BC, AX)"},
         {"movw/1(AX, 7)", "label/5(L0003, 0, 0)", "movw/30(BC, AX)"}},
        {"not from a load of another pair",
         "",
         {"movw/1(BC, 7)", "movw/29(AX, HL)"},
         {"movw/1(BC, 7)", "movw/29(AX, HL)"}},
    });
}

// addw AX,#0FFFEH reaches the window only as written there by hand (the step rule turns it
// into two decw records first): before a copy into a pair it becomes two decw as well.
TEST_F(StaticEmitter, WordStepBeforeACopy) {
    const cg::OpRec addw{3, 1, kAX, 0xFFFE, 0, 0};
    // shiftbuf frees slot 0, the place of the newest record. The record and its file position must
    // be entered together, because the rule finds the record in the window but has to change it in
    // the file.
    cg::shiftbuf();
    cg::winop[0] = addw;
    cg::winpos[0] = cg::append_op(cg::oprfile, addw);
    step("movw/30(BC, AX)");
    EXPECT_EQ(file(), (Lines{"decw/1(AX)", "decw/1(AX)", "movw/30(BC, AX)"}));
}

// The address goes into a pair once, and both accesses to the object then use that pair. It must
// stay untouched from the first record to the store, so the records of the sequence get its bits:
// 0xC0 for HL, 0x30 for DE. With HL busy already, DE makes that 0xF0. The line record in between
// moves along but keeps its 0xC0.
TEST_F(StaticEmitter, StoredCompare) {
    // The choice of the pair goes by the flag words of the records in the window, not by the
    // tracker's present state. HL claimed only around the compare leaves 0x01F0 there and rules HL
    // out, though it is free again when the store arrives.
    run_rows({
        {"load, compare, branch, constant, store: through HL",
         "",
         {"mov/16(A, g, 0)", "cmp/2(A, 3)", "bz/5(L0004)", "mov/2(A, 1)", "mov/17(A, g, 0)"},
         {"movw/16(HL, g, 0) 0x000000C0", "mov/8([hl], 0) 0x000000C0", "cmp/2(A, 3) 0x000000C0",
          "bz/5(L0004) 0x000000C0", "mov/2(A, 1) 0x000000C0", "mov/9([hl], 0) 0x000000C0"}},
        {"a store first, an address by number, a line record moved along: through DE",
         "HL=busy",
         {"mov/20(A, 0F000H)", "cmp/0(A, C)", "line/0(1, 8)", "bnz/5(L0004)", "mov/2(A, 1)",
          "mov/20(A, 0F000H)"},
         {"movw/1(DE, 61440) 0x000000F0", "mov/9([de], 0) 0x000000F0", "cmp/0(A, C) 0x000000F0",
          "line/0(1, 8) 0x000000C0", "bnz/5(L0004) 0x000000F0", "mov/2(A, 1) 0x000000F0",
          "mov/9([de], 0) 0x000000F0"}},
        {"refused: DE and HL both in use",
         "HL=busy DE=busy",
         {"mov/16(A, g, 0)", "cmp/2(A, 3)", "bz/5(L0004)", "mov/2(A, 1)", "mov/17(A, g, 0)"},
         {"mov/16(A, g, 0) 0x000000F0", "cmp/2(A, 3) 0x000000F0", "bz/5(L0004) 0x000000F0",
          "mov/2(A, 1) 0x000000F0", "mov/17(A, g, 0) 0x000000F0"}},
        {"refused: HL free now but in use at the compare, DE a register variable",
         "DE=regvar",
         {"mov/16(A, g, 0)", "+HL", "cmp/2(A, 3)", "-HL", "bz/5(L0004)", "mov/2(A, 1)",
          "mov/17(A, g, 0)"},
         {"mov/16(A, g, 0) 0x00000130", "cmp/2(A, 3) 0x000001F0", "bz/5(L0004) 0x00000130",
          "mov/2(A, 1) 0x00000130", "mov/17(A, g, 0) 0x00000130"}},
        {"HL in use at the first record only: DE taken",
         "",
         {"+HL", "mov/16(A, g, 0)", "-HL", "cmp/2(A, 3)", "bz/5(L0004)", "mov/2(A, 1)",
          "mov/17(A, g, 0)"},
         {"movw/16(DE, g, 0) 0x000000F0", "mov/8([de], 0) 0x000000F0", "cmp/2(A, 3) 0x00000030",
          "bz/5(L0004) 0x00000030", "mov/2(A, 1) 0x00000030", "mov/9([de], 0) 0x00000030"}},
        {"another object is stored",
         "",
         {"mov/16(A, g, 0)", "cmp/2(A, 3)", "bz/5(L0004)", "mov/2(A, 1)", "mov/17(A, g, 1)"},
         {"mov/16(A, g, 0)", "cmp/2(A, 3)", "bz/5(L0004)", "mov/2(A, 1)", "mov/17(A, g, 1)"}},
    });
}

// The three records become four, and one empty record remains behind them in the file. A pair must
// be free at all three records: HL busy at the load (0xC0) and DE busy at the operation (0x30)
// leave neither, although each is free elsewhere.
TEST_F(StaticEmitter, ReadModifyWrite) {
    run_rows({
        {"load, increment, store: through HL, one empty record after",
         "",
         {"mov/16(A, g, 0)", "inc/4(A)", "mov/17(A, g, 0)"},
         {"movw/16(HL, g, 0) 0x000000C0", "mov/8([hl], 0) 0x000000C0", "inc/4(A) 0x000000C0",
          "mov/9([hl], 0) 0x000000C0", "deleted"}},
        {"by number with an add of a register, HL reserved: DE",
         "HL=reserved",
         {"mov/19(A, 0F000H)", "add/0(A, C)", "mov/20(A, 0F000H)"},
         {"movw/1(DE, 61440) 0x000000F0", "mov/8([de], 0) 0x000000F0", "add/0(A, C) 0x000000F0",
          "mov/9([de], 0) 0x000000F0", "deleted"}},
        {"a load by symbol and a store by number do not pair",
         "",
         {"mov/16(A, g, 0)", "inc/4(A)", "mov/20(A, 0F000H)"},
         {"mov/16(A, g, 0)", "inc/4(A)", "mov/20(A, 0F000H)"}},
        {"an operation not on A",
         "",
         {"mov/16(A, g, 0)", "inc/4(C)", "mov/17(A, g, 0)"},
         {"mov/16(A, g, 0)", "inc/4(C)", "mov/17(A, g, 0)"}},
        {"refused: HL in use at the load, DE at the operation",
         "",
         {"+HL", "mov/16(A, g, 0)", "-HL", "+DE", "xor/2(A, 0x10)", "-DE", "mov/17(A, g, 0)"},
         {"mov/16(A, g, 0) 0x000000C0", "xor/2(A, 16) 0x00000030", "mov/17(A, g, 0)"}},
        {"off with the peephole",
         "",
         {"peep0", "mov/16(A, g, 0)", "inc/4(A)", "mov/17(A, g, 0)"},
         {"mov/16(A, g, 0)", "inc/4(A)", "mov/17(A, g, 0)"}},
    });
}

// One load into A replaces the memory operand of each compare, so A must be free over the whole
// chain, and bit 0x02 then marks it as used. If A were in use at the second compare, the early
// load would destroy its value. The compares must also name the same byte, so sb at offset 1 in
// the middle breaks the chain.
TEST_F(StaticEmitter, CompareChain) {
    run_rows({
        {"three compares of one byte: loaded into A once",
         "",
         {"cmp/3(sb, 0, 1)", "bz/5(L0004)", "cmp/3(sb, 0, 2)", "bz/5(L0005)", "cmp/3(sb, 0, 3)"},
         {"mov/5(A, sb, 0) 0x00000002", "cmp/2(A, 1) 0x00000002", "bz/5(L0004) 0x00000002",
          "cmp/2(A, 2) 0x00000002", "bz/5(L0005) 0x00000002", "cmp/2(A, 3) 0x00000002"}},
        {"refused: A in use at the second compare",
         "",
         {"cmp/3(sb, 0, 1)", "bz/5(L0004)", "+A", "cmp/3(sb, 0, 2)", "-A", "bz/5(L0005)",
          "cmp/3(sb, 0, 3)"},
         {"cmp/3(sb, 0, 1)", "bz/5(L0004)", "cmp/3(sb, 0, 2) 0x00000002", "bz/5(L0005)",
          "cmp/3(sb, 0, 3)"}},
        {"a different byte in the middle",
         "",
         {"cmp/3(sb, 0, 1)", "bz/5(L0004)", "cmp/3(sb, 1, 2)", "bz/5(L0005)", "cmp/3(sb, 0, 3)"},
         {"cmp/3(sb, 0, 1)", "bz/5(L0004)", "cmp/3(sb, 1, 2)", "bz/5(L0005)", "cmp/3(sb, 0, 3)"}},
    });
}

// A queued record keeps the flag word it got when it was emitted, so the 0x0800 of the "f " line
// survives until it is written. The window sees it only at that later moment.
TEST_F(StaticEmitter, QueueAndFreenode) {
    run_rows({
        {"queued records are written in order ahead of the next direct one, with their flags",
         "",
         {"q1", "mov/2(A, 1)", "f mov/2(C, 2)", "q0", "mov/2(B, 3)"},
         {"mov/2(A, 1)", "mov/2(C, 2) 0x00000800", "mov/2(B, 3)"}},
        {"queued records take part in the window rules when written",
         "",
         {"q1", "movw/1(AX, 7)", "movw/30(BC, AX)", "q0", "nop/0()"},
         {"movw/1(BC, 7)", "nop/0()"}},
    });
    // freenode of a value in a register leaves queue mode and forgets what was queued; a node
    // that holds no register (a constant) leaves the queue as it is.
    TearDown();
    SetUp();
    cg::oprmode(1);
    cg::cemit4(10, 2, kA, 1);
    ENode constant{};
    constant.w[0] = kDIcon;
    // The constant holds no register, so mov/2(A, 1) must still be queued after this call and be
    // written ahead of mov/2(C, 2).
    cgs::freenode(&constant);
    cg::oprmode(0);
    cg::cemit4(10, 2, kC, 2);
    cg::oprmode(1);
    cg::cemit4(10, 2, kB, 3);
    ENode n{};
    n.w[0] = kDInReg;
    d_reg(&n) = kB;
    cgs::assreg(kB, &n, kTagByte);
    // This discards the queued mov/2(B, 3) and ends queue mode. No oprmode(0) follows, so the next
    // record reaches the file only if freenode really switched the mode back.
    cgs::freenode(&n);
    cg::cemit4(10, 2, kC, 4);
    EXPECT_EQ(file(), (Lines{"mov/2(A, 1)", "mov/2(C, 2)", "mov/2(C, 4)"}));
}

// A spilled pair comes back by reg_release: the push and the pop are deleted when no record
// between writes the pair (AX's never); the records between carry the pair's mark.
TEST_F(StaticEmitter, ReleaseDropsUntouchedPushPop) {
    struct Row {
        const char* name;
        std::uint32_t pair;
        const char* between;
        bool deleted;
    };
    // Only writes to the pair keep the push and the pop. Reading HL does not count, but xch/0(A,
    // B) does, since it changes its second operand too. Some records write registers they do not
    // name: divuw/4(C) counts against BC, and rtcall/1(159) against BC and HL but not DE.
    const Row rows[] = {
        {"BC, A written", kBC, "mov/2(A, 1)", true},
        {"BC, C written", kBC, "mov/2(C, 1)", false},
        {"BC, B exchanged with A", kBC, "xch/0(A, B)", false},
        {"BC, B incremented", kBC, "inc/4(B)", false},
        {"BC, a division", kBC, "divuw/4(C)", false},
        {"HL, a division", kHL, "divuw/4(C)", true},
        {"HL loaded", kHL, "movw/16(HL, g, 0)", false},
        {"HL read", kHL, "movw/29(AX, HL)", true},
        {"DE exchanged with AX", kDE, "xchw/29(AX, DE)", false},
        {"BC, the routine that uses BC and HL", kBC, "rtcall/1(159)", false},
        {"HL, the same routine", kHL, "rtcall/1(159)", false},
        {"DE, the same routine", kDE, "rtcall/1(159)", true},
        {"BC, another routine", kBC, "rtcall/1(160)", true},
        {"BC, a label placed for a loop", kBC, "label/5(L0003, 0, 1)", true},
        {"BC, a label jumped to", kBC, "label/5(L0003, 0, 0)", false},
        {"BC, a return", kBC, "ret/0()", false},
        {"AX, nothing written", kAX, "mov/2(C, 1)", false},
    };
    for (const Row& r : rows) {
        TearDown();
        SetUp();
        ENode holder{};
        holder.w[0] = kDInReg;
        holder.w[8] = r.pair;
        cgs::assreg(r.pair, &holder, kTagWord);
        ENode parent{};
        cgs::reg_mark(&parent, nullptr, nullptr);
        // The push needs the mark set before it and the holder assigned before that. reg_release
        // then pops the pair, and that is the moment when push and pop may be found needless.
        cgs::push_reg(r.pair);
        step(r.between);
        cgs::reg_release();
        const Lines got = file();
        // A deleted record keeps its place in the file, so there are three records whether or not
        // the pair of them was dropped.
        ASSERT_EQ(got.size(), 3u) << r.name;
        EXPECT_EQ(got[0].rfind("deleted", 0) == 0, r.deleted) << r.name << ": " << got[0];
        EXPECT_EQ(got[2].rfind("deleted", 0) == 0, r.deleted) << r.name << ": " << got[2];
        // AX falls through to kMarkHL, which is harmless because its row expects no mark. kMarkDE
        // is the same bit as kFlagRegVarDE, so this check works only while no row holds a register
        // variable in DE.
        const std::uint32_t mark = r.pair == kBC ? kMarkBC : r.pair == kDE ? kMarkDE : kMarkHL;
        EXPECT_EQ((cg::get_op(cg::oprfile, 6).flags & mark) != 0, r.deleted) << r.name;
        EXPECT_EQ(cgs::regtbl[r.pair].lnode, &holder) << r.name;
    }
}

// A lone spilled AX whose place is taken comes back in a free BC, its owners following.
TEST_F(StaticEmitter, LoneAxPoppedIntoBc) {
    ENode whole{}, newer{};
    whole.w[0] = newer.w[0] = kDInReg;
    whole.w[8] = newer.w[8] = kAX;
    cgs::assreg(kAX, &whole, kTagWord);
    ENode parent{};
    cgs::reg_mark(&parent, nullptr, nullptr);
    cgs::push_reg(kAX);
    // AX gets a new holder while its old value lies on the stack, so the pop cannot go back to AX
    // without destroying the newer value. BC is free and takes it, and whole.w[8] has to follow.
    cgs::assreg(kAX, &newer, kTagWord);
    cgs::reg_release();
    EXPECT_EQ(file(), (Lines{"push/1(AX) 0x00000003", "pop/1(BC) 0x00000003"}));
    EXPECT_EQ(whole.w[8], kBC);
    EXPECT_EQ(cgs::regtbl[kBC].lnode, &whole);
    EXPECT_EQ(cgs::regtbl[kAX].lnode, &newer);

    // A split AX: each half into the same half of BC.
    TearDown();
    SetUp();
    ENode a{}, x{};
    a.w[0] = x.w[0] = kDInReg;
    // A is the high half and X the low one. The pop restores both at once, so the owner of A must
    // end up in B and the owner of X in C; crossing them would swap the two values.
    a.w[8] = kA;
    x.w[8] = kX;
    cgs::assreg(kA, &a, kTagByte);
    cgs::assreg(kX, &x, kTagByte);
    cgs::reg_mark(&parent, nullptr, nullptr);
    cgs::push_reg(kAX);
    cgs::assreg(kAX, &newer, kTagWord);
    cgs::reg_release();
    EXPECT_EQ(a.w[8], kB);
    EXPECT_EQ(x.w[8], kC);
    EXPECT_EQ(cgs::regtbl[kBC].hnode, &a);
    EXPECT_EQ(cgs::regtbl[kBC].lnode, &x);

    // BC taken too: AX's new holder moves and AX comes back.
    TearDown();
    SetUp();
    ENode bc{};
    bc.w[0] = kDInReg;
    bc.w[8] = kBC;
    cgs::assreg(kAX, &whole, kTagWord);
    // The first part of the test left kBC here when the value was moved, so the register number is
    // set back to match the new assignment.
    whole.w[8] = kAX;
    cgs::reg_mark(&parent, nullptr, nullptr);
    cgs::push_reg(kAX);
    cgs::assreg(kAX, &newer, kTagWord);
    newer.w[8] = kAX;
    cgs::assreg(kBC, &bc, kTagWord);
    cgs::reg_release();
    EXPECT_EQ(whole.w[8], kAX);
    EXPECT_EQ(cgs::regtbl[kAX].lnode, &whole);
    // Only the departure from AX is checked; which register the newer value moves to is left open.
    EXPECT_NE(newer.w[8], kAX);
}

// A byte that took a half of the spilled pair moves out before the pair comes back.
TEST_F(StaticEmitter, ReleaseMovesAHalfOutOfTheWay) {
    // The byte in C has to reach X, and the move goes through A. The first xch puts the byte in A
    // and A's old value in C, mov copies the byte to X, and the second xch gives A its old value
    // back. The pop's 0x0D is X, C and B: 1 + 4 + 8.
    ENode whole{}, byte{};
    whole.w[0] = byte.w[0] = kDInReg;
    whole.w[8] = kBC;
    cgs::assreg(kBC, &whole, kTagWord);
    ENode parent{};
    cgs::reg_mark(&parent, nullptr, nullptr);
    cgs::push_reg(kBC);
    byte.w[8] = kC;
    cgs::assreg(kC, &byte, kTagByte);
    // This write to C also keeps the push and the pop from being deleted as an untouched pair.
    step("mov/2(C, 9)");
    cgs::reg_release();
    EXPECT_EQ(file(),
              (Lines{"push/1(BC) 0x0000000C", "mov/2(C, 9) 0x00000004", "xch/0(A, C) 0x00000004",
                     "mov/18(X, A) 0x00000004", "xch/0(A, C) 0x00000004", "pop/1(BC) 0x0000000D"}));
    EXPECT_EQ(byte.w[8], kX);
    EXPECT_EQ(cgs::regtbl[kBC].lnode, &whole);
}

TEST_F(StaticEmitter, CheckwriteregRefusesWhatIsNoPair) {
    // The four records stand at positions 1, 6, 11 and 16, which the calls below pass directly.
    // Only 1 with 11 is a push and a pop of BC with nothing but a write to A between them.
    step("push/1(BC)");
    step("mov/2(A, 1)");
    step("pop/1(BC)");
    step("pop/1(HL)");
    EXPECT_EQ(checkwritereg(kBC, 1, 11), 0);
    EXPECT_EQ(checkwritereg(kBC, 11, 1), 1) << "pop before push";
    EXPECT_EQ(checkwritereg(kBC, 0, 11), 1) << "no push";
    EXPECT_EQ(checkwritereg(kHL, 1, 16), 1) << "a push of another pair";
    EXPECT_EQ(checkwritereg(kBC, 6, 11), 1) << "no push at the position";
    EXPECT_EQ(checkwritereg(kBC, 1, 16), 1) << "a pop of BC between";
}

// Whether the newest record stored A or AX into the descriptor's memory.
TEST_F(StaticEmitter, Prestore) {
    struct Row {
        const char* name;
        std::uint32_t kind;
        const char* sym; // or null for an address
        std::uint32_t ofs;
        Lines script;
        int width;
        int want;
    };
    // An answer of 1 lets a reload be skipped, so doubtful cases must give 0. After a label,
    // control may come from elsewhere. A queued mov/2(A, 5) will change A, though the store is
    // still the newest record in the window. A byte store leaves the second byte of a word
    // unknown. A line record does not enter the window and so changes nothing.
    const Row rows[] = {
        {"a static byte", kDStatic, "g", 0, {"mov/17(A, g, 0)"}, 1, 1},
        {"another offset", kDStatic, "g", 1, {"mov/17(A, g, 0)"}, 1, 0},
        {"a byte store asked as a word", kDStatic, "g", 0, {"mov/17(A, g, 0)"}, 2, 0},
        {"a static word", kDStatic, "w", 0, {"movw/12(AX, w, 0)"}, 2, 1},
        {"a load is no store", kDStatic, "w", 0, {"movw/11(AX, w, 0)"}, 2, 0},
        {"a short-direct byte", kDSaddr, "sb", 0, {"mov/12(A, sb, 0)"}, 1, 1},
        {"a short-direct word", kDSaddr, "sd", 0, {"movw/9(AX, sd, 0)"}, 2, 1},
        {"an address below FE20H", kDAbsLow, nullptr, 0xF000, {"mov/20(A, 0F000H)"}, 1, 1},
        {"a word there", kDAbsLow, nullptr, 0xF000, {"movw/35(AX, 0F000H)"}, 2, 1},
        {"another address", kDAbsLow, nullptr, 0xF002, {"mov/20(A, 0F000H)"}, 1, 0},
        {"a short-direct address", kDAbsSaddr, nullptr, 0xFE30, {"mov/22(A, 0FE30H)"}, 1, 1},
        {"a short-direct word address", kDAbsSaddr, nullptr, 0xFE30, {"movw/37(AX, 0FE30H)"}, 2, 1},
        {"a store before a label",
         kDStatic,
         "g",
         0,
         {"mov/17(A, g, 0)", "label/5(L0003, 0, 1)"},
         1,
         0},
        {"a line record after the store",
         kDStatic,
         "g",
         0,
         {"mov/17(A, g, 0)", "line/0(1, 9)"},
         1,
         1},
        {"a store of no short form", kDStatic, "g", 0, {"f mov/17(A, g, 0)"}, 1, 0},
        {"a volatile object", kDStatic, "vg", 0, {"mov/17(A, vg, 0)"}, 1, 0},
        {"a store still queued", kDStatic, "g", 0, {"mov/17(A, g, 0)", "q1", "mov/2(A, 5)"}, 1, 0},
        {"a register-variable descriptor", kDRegVar, nullptr, 0, {"mov/18(E, A)"}, 1, 0},
    };
    for (const Row& r : rows) {
        TearDown();
        SetUp();
        for (const std::string& l : r.script)
            step(l);
        // Without a symbol the descriptor gets symbol 0, and ofs then holds the absolute address
        // itself, such as 0xF000.
        ENode* n = node(r.kind, r.width == 1 ? kTyChar : kTyInt, r.sym ? named(r.sym) : 0, r.ofs);
        EXPECT_EQ(isprestore(n, r.width), r.want) << r.name;
        cg::oprinit();
    }
}

} // namespace
} // namespace q3v::cgs
