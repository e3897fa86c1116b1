// The static walk on trees of $12: the messages of its operators with the node that raises
// them, the internal checks of impossible kinds, registers and types, and the type
// adjustment of two evaluated operands, a row per rule and operator class.
#include "compiler/codegen_static/operand_test_env.h"

namespace q3v::cgs {
namespace {

using namespace q3v::core;
using testing::Lines;

class StaticWalk : public testing::StaticOperandTest {
  public:
    // Walks the tree at the position; returns what was printed and the records.
    Outcome walk(std::uint32_t pos) {
        return run([&] { cgs::cg_exp_tree(pos); });
    }
    std::uint32_t ident(std::uint32_t sym) { return enode(kOpIdent, 0, 0, sym); }
    std::uint32_t ptr(std::uint32_t target) { return typ(kTyPointer, target); }
    std::uint32_t array(std::uint32_t elem, std::uint32_t count) {
        return typ(kTyArray, count, elem);
    }
};

TEST_F(StaticWalk, MessagesOfTheOperators) {
    struct Row {
        const char* name;
        std::function<std::uint32_t(StaticWalk&)> tree;
        const char* message;
        Lines records;
    };
    const std::vector<Row> rows = {
        {"301: member of a non-structure",
         [](StaticWalk& t) {
             const std::uint32_t i = t.sym("i", t.int_);
             const std::uint32_t m = t.sym("m", t.int_, 0, 0, kClsObject | kClsMember);
             return t.enode(kOpDot, t.ident(i), t.ident(m));
         },
         "E0301",
         {}},
        {"330: a folded constant without its value",
         [](StaticWalk& t) {
             const std::uint32_t ct = t.typ(kTyInt | kTqConst | kTqEnumConst);
             return t.ident(t.sym("k", ct));
         },
         "E0330",
         {}},
        {"403: indirection of an int",
         [](StaticWalk& t) { return t.enode(kOpDeref, t.ident(t.sym("i", t.int_))); },
         "E0403",
         {}},
        {"711: a built-in name as a value",
         [](StaticWalk& t) {
             const std::uint32_t ft = t.typ(kTyFunc, t.int_, 0, kFnCompiler);
             return t.ident(t.sym("__builtin", ft, kStExtern, 0, kClsFunction));
         },
         "E0711 [__builtin|",
         {}},
        {"526: address of a register variable",
         [](StaticWalk& t) {
             const std::uint32_t r = t.sym("r", t.typ(kTyChar), kStRegister | kStAuto);
             SymRec s = sym_load(r);
             s.set_value(kE);
             sym_store(r, s);
             return t.enode(kOpAddr, t.ident(r));
         },
         "E0526",
         {}},
        {"527: address of a bit",
         [](StaticWalk& t) {
             return t.enode(kOpAddr, t.ident(t.sym("b", t.typ(kTyBit), kStSreg)));
         },
         "E0527",
         {}},
        {"529: size of an empty structure",
         [](StaticWalk& t) {
             const std::uint32_t e = t.sym("e", t.typ(kTyStruct), kStExtern);
             return t.enode(kOpSizeof, 0, t.ident(e));
         },
         "E0529",
         {}},
        {"533: difference of addresses of empty elements",
         [](StaticWalk& t) {
             const std::uint32_t a = t.sym("a", t.array(t.typ(kTyStruct), 4));
             return t.enode(kOpSub, t.ident(a), t.ident(a));
         },
         "E0533 [-|",
         {}},
        {"502: 200 nested casts",
         [](StaticWalk& t) {
             std::uint32_t n = t.ident(t.sym("c", t.typ(kTyChar)));
             for (int i = 0; i < 200; ++i)
                 n = t.enode(kOpCast, t.int_, n);
             return n;
         },
         "E0502",
         {}},
    };
    for (const Row& r : rows) {
        TearDown();
        SetUp();
        const std::uint32_t pos = r.tree(*this);
        const Outcome got = walk(pos);
        EXPECT_NE(got.printed.find(r.message), std::string::npos) << r.name << ": " << got.printed;
    }
}

TEST_F(StaticWalk, ImpossibleKindsGiveInternalChecks) {
    struct Row {
        const char* name;
        std::function<void(StaticWalk&)> body;
        const char* check;
    };
    const std::vector<Row> rows = {
        {"a carry bit handed to the walk",
         [](StaticWalk& t) { cgs::cg_exp(t.node(kDCarry, kTyBit)); },
         "[ expr_walk<7> cg_exp: Unknown expresion token ]"},
        {"an address of HL plus index handed to the walk",
         [](StaticWalk& t) { cgs::cg_exp(t.node(kDIndexAddr, kTyUchar, kHL)); },
         "cg_exp: Unknown expresion token"},
        {"a jump walk of an initialiser list",
         [](StaticWalk& t) { t.static_model_.cg_cexp(t.enode(kOpArg), 1, 1); },
         "cg_cexp: Unknown expresion token"},
        {"a member that is no symbol",
         [](StaticWalk& t) {
             const std::uint32_t st = t.aggregate(kTyStruct, {t.int_});
             const std::uint32_t s = t.sym("s", st);
             cgs::cg_exp_tree(t.enode(kOpDot, t.ident(s), t.int_const(1)));
         },
         ".: illegal rnode"},
        {"a member of a value in a register",
         [](StaticWalk& t) {
             const std::uint32_t st = t.aggregate(kTyStruct, {t.int_});
             // The structure side is already a descriptor: walked as it is.
             const std::uint32_t spos = t.enode(kDInReg, 0, 0, 0, st);
             ENode* sd = cgs::expr_node(spos);
             sd->w[8] = kAX;
             const std::uint32_t m = t.member_sym(st, 0);
             cgs::cg_exp(cgs::expr_node(t.enode(kOpDot, spos, t.ident(m))));
         },
         ".: illegal lval"},
        {"the type of a kind outside the descriptors",
         [](StaticWalk& t) { cgs::cg_type(t.node(2002, kTyInt)); }, "cg_type: Illegal node type"},
        {"a descriptor without its type",
         [](StaticWalk& t) {
             ENode* n = t.node(kDStatic, kTyInt);
             n->w[5] = 0;
             cgs::cg_type(n);
         },
         "cg_type: type is not set"},
        {"a call of what is no function",
         [](StaticWalk& t) {
             const std::uint32_t i = t.sym("i", t.int_);
             cgs::cg_exp_tree(t.enode(kOpCall, t.ident(i), 0));
         },
         "cg_call: not function.]"},
        {"a register no pair has", [](StaticWalk&) { cgs::assreg(7, nullptr, kTagWord); },
         "assreg: illegal register"},
        {"a state of no register", [](StaticWalk&) { cgs::isreg(40); }, "isreg: illegal register"},
        {"a release of no register", [](StaticWalk&) { cgs::freereg(40); },
         "freereg: Unknown register"},
        {"a byte of a pair held whole",
         [](StaticWalk& t) {
             t.tracker("BC=busy");
             cgs::freereg(kC);
         },
         "freereg: Illegal register"},
        {"a claim of no register", [](StaticWalk&) { cgs::use_reg(40, nullptr, kTagWord); },
         "use_reg: Unknown register"},
        {"a descriptor in no register copied",
         [](StaticWalk& t) {
             ENode* from = t.node(kDInReg, kTyInt, 0);
             from->w[8] = 40;
             ENode to;
             cgs::movnode(&to, from);
         },
         "movnode: Unknown register"},
        {"an exchange of a byte register",
         [](StaticWalk& t) { cgs::cg_xchg(t.node(kDInReg, kTyInt, kC)); },
         "cg_xchg: Unknown register"},
        {"no register left to give",
         [](StaticWalk& t) {
             ENode* a = t.node(kDInReg, kTyInt, kAX);
             ENode* b = t.node(kDInReg, kTyInt, kBC);
             t.tracker("DE=regvar HL=reserved");
             cgs::reg_mark(a, a, b);
             cgs::getreg(nullptr, kTagWord);
             cgs::reg_release();
         },
         "E0105"},
    };
    for (const Row& r : rows) {
        TearDown();
        SetUp();
        const Outcome got = run([&] { r.body(*this); });
        EXPECT_NE(got.printed.find(r.check), std::string::npos) << r.name << ": " << got.printed;
    }
}

TEST_F(StaticWalk, OperandsAdjustedByRule) {
    struct Side {
        std::uint32_t kind, tkind, value;
    };
    struct Row {
        const char* name;
        std::uint32_t op;
        Side l, r;
        bool qc;
        const char* left;
        const char* right;
        Lines records;
    };
    const Side ucA{kDInReg, kTyUchar, kA}, ucC{kDInReg, kTyUchar, kC}, cA{kDInReg, kTyChar, kA},
        cC{kDInReg, kTyChar, kC}, bitCY{kDCarry, kTyBit, 0}, bitB{kDInReg, kTyBit, kB},
        iBC{kDInReg, kTyInt, kBC}, uBC{kDInReg, kTyUint, kBC}, usBC{kDInReg, kTyUshort, kBC};
    const auto con = [](std::uint32_t tkind, std::int32_t v) {
        return Side{kDIcon, tkind, static_cast<std::uint32_t>(v)};
    };
    const std::vector<Row> rows = {
        {"1: uchar by a constant 3 under -QC: a byte constant",
         kOpMul,
         ucA,
         con(kTyInt, 3),
         true,
         "kind=1000 reg=A ofs=0 type=uchar",
         "kind=259 value=3 ofs=0 type=uchar",
         {}},
        {"1: uchar by -1 is no byte multiplication",
         kOpMul,
         ucA,
         con(kTyInt, -1),
         true,
         "kind=1002 reg=AX ofs=0 type=int",
         "kind=259 value=-1 ofs=0 type=int",
         {"mov/2(X, 0)"}},
        {"2: uint by uchar left alone",
         kOpDiv,
         uBC,
         ucA,
         false,
         "kind=1000 reg=BC ofs=0 type=uint",
         "kind=1000 reg=A ofs=0 type=uchar",
         {}},
        {"3: a bit against 1",
         kOpEq,
         bitCY,
         con(kTyInt, 1),
         false,
         "kind=1007 ofs=0 type=bit",
         "kind=259 value=1 ofs=0 type=bit",
         {}},
        {"4: two bits multiplied under -QC give char",
         kOpMul,
         bitCY,
         bitB,
         true,
         "kind=1000 reg=X ofs=0 type=char",
         "kind=1000 reg=A ofs=0 type=char",
         {"mov/2(A, 0)", "rolc/4(A, 1)", "mov/18(X, A)", "mov/0(A, B)", "and/2(A, 1)"}},
        {"4: two bits multiplied without -QC give uchar",
         kOpMul,
         bitCY,
         bitB,
         false,
         "kind=1000 reg=X ofs=0 type=uchar",
         "kind=1000 reg=A ofs=0 type=uchar",
         {"mov/2(A, 0)", "rolc/4(A, 1)", "mov/18(X, A)", "mov/0(A, B)", "and/2(A, 1)"}},
        {"4: two bits anded stay bits",
         kOpAnd,
         bitCY,
         bitB,
         false,
         "kind=1007 ofs=0 type=bit",
         "kind=1000 reg=B ofs=0 type=bit",
         {}},
        {"5: a bit and a char anded: both bits",
         kOpAnd,
         bitCY,
         cC,
         false,
         "kind=1007 ofs=0 type=bit",
         "kind=1000 reg=C ofs=0 type=bit",
         {}},
        {"5: a bit minus a char: both int",
         kOpSub,
         bitCY,
         cC,
         false,
         "kind=1000 reg=DE ofs=0 type=int",
         "kind=1000 reg=AX ofs=0 type=int",
         {"movw/1(AX, 0) 0x00000800", "rolc/4(A, 1)", "xch/0(A, X)", "movw/30(DE, AX)",
          "mov/0(A, C)", "mov/18(X, A) 0x00000800", "rolc/4(A, 1) 0x00000800",
          "subc/0(A, A) 0x00000800"}},
        {"6: a bit or a uchar: both uchar",
         kOpOr,
         bitB,
         ucC,
         false,
         "kind=1000 reg=A ofs=0 type=uchar",
         "kind=1000 reg=C ofs=0 type=uchar",
         {"mov/0(A, B)", "and/2(A, 1)"}},
        {"7: two chars added under -QC stay bytes",
         kOpAdd,
         cA,
         cC,
         true,
         "kind=1000 reg=A ofs=0 type=char",
         "kind=1000 reg=C ofs=0 type=char",
         {}},
        {"7: two chars compared stay bytes",
         kOpLt,
         cA,
         cC,
         false,
         "kind=1000 reg=A ofs=0 type=char",
         "kind=1000 reg=C ofs=0 type=char",
         {}},
        {"8: uchar plus a constant without -QC: both int",
         kOpAdd,
         ucA,
         con(kTyUchar, 4),
         false,
         "kind=1002 reg=AX ofs=0 type=int",
         "kind=259 value=4 ofs=0 type=int",
         {"mov/2(X, 0)"}},
        {"8: two uchars multiplied stay",
         kOpSub,
         ucA,
         ucC,
         false,
         "kind=1000 reg=A ofs=0 type=uchar",
         "kind=1000 reg=C ofs=0 type=uchar",
         {}},
        {"9: char and uchar anded: both uchar",
         kOpAnd,
         cA,
         ucC,
         false,
         "kind=1000 reg=A ofs=0 type=uchar",
         "kind=1000 reg=C ofs=0 type=uchar",
         {}},
        {"9: char plus uchar: the char side int",
         kOpAdd,
         cC,
         ucA,
         false,
         "kind=1000 reg=AX ofs=0 type=int",
         // The uchar leaves AX whole: X is written by the widening.
         "kind=1000 reg=B ofs=0 type=uchar",
         {"mov/18(B, A)", "mov/0(A, C)", "mov/18(X, A) 0x00000800", "rolc/4(A, 1) 0x00000800",
          "subc/0(A, A) 0x00000800"}},
        {"10: a uchar against 200",
         kOpLt,
         ucC,
         con(kTyInt, 200),
         false,
         "kind=1000 reg=C ofs=0 type=uchar",
         "kind=259 value=200 ofs=0 type=uchar",
         {}},
        {"10: a char against -5",
         kOpGt,
         cC,
         con(kTyInt, -5),
         false,
         "kind=1000 reg=C ofs=0 type=char",
         "kind=259 value=-5 ofs=0 type=char",
         {}},
        {"11: an int anded with 15: bytes",
         kOpAnd,
         iBC,
         con(kTyInt, 15),
         false,
         "kind=1000 reg=C ofs=0 type=uchar",
         "kind=259 value=15 ofs=0 type=uchar",
         {}},
        {"11: a uchar ored with 3",
         kOpOr,
         ucC,
         con(kTyInt, 3),
         false,
         "kind=1000 reg=C ofs=0 type=uchar",
         "kind=259 value=3 ofs=0 type=uchar",
         {}},
        {"12: a uchar ored with an int under -QC: the byte typed uchar",
         kOpOr,
         ucA,
         iBC,
         true,
         "kind=1000 reg=A ofs=0 type=uchar",
         "kind=1000 reg=BC ofs=0 type=int",
         {}},
        {"12: an int plus a uchar needs nothing",
         kOpAdd,
         iBC,
         ucA,
         true,
         "kind=1000 reg=BC ofs=0 type=int",
         "kind=1000 reg=A ofs=0 type=uchar",
         {}},
        {"13: an int meets an unsigned short",
         kOpMul,
         iBC,
         usBC,
         false,
         "kind=1000 reg=BC ofs=0 type=ushort",
         "kind=1000 reg=BC ofs=0 type=ushort",
         {}},
        {"13: the lower kind cast to the higher",
         kOpMul,
         iBC,
         uBC,
         false,
         "kind=1000 reg=BC ofs=0 type=uint",
         "kind=1000 reg=BC ofs=0 type=uint",
         {}},
        {"13: an assignment casts the right side",
         kOpAssign,
         iBC,
         ucA,
         false,
         "kind=1000 reg=BC ofs=0 type=int",
         "kind=1002 reg=AX ofs=0 type=int",
         {"mov/2(X, 0)"}},
    };
    for (const Row& r : rows) {
        TearDown();
        SetUp();
        options(r.qc ? 0x08 : 0);
        ENode* l = node(r.l.kind, r.l.tkind, r.l.value);
        ENode* rt = node(r.r.kind, r.r.tkind, r.r.value);
        const Outcome got = run([&] { cgs::cg_typadj(r.op, l, rt, 0); });
        EXPECT_EQ(text(l), r.left) << r.name;
        EXPECT_EQ(text(rt), r.right) << r.name;
        EXPECT_EQ(got.records, r.records) << r.name;
        EXPECT_EQ(got.printed, "") << r.name;
    }
}

} // namespace
} // namespace q3v::cgs

namespace q3v::cgs {
namespace {

TEST_F(StaticWalk, ToggledBitsBecomeExclusiveOr) {
    const std::uint32_t one = typ(kTyUfield, 0);
    TypRec f = typ_load(one);
    f.set_width(1);
    typ_store(one, f);
    const std::uint32_t three = typ(kTyUfield, 0);
    TypRec g = typ_load(three);
    g.set_width(3);
    typ_store(three, g);
    const std::uint32_t st = aggregate(kTyStruct, {one, three});
    const std::uint32_t s = sym("s", st);
    const auto field = [&](std::size_t i, std::uint32_t type) {
        return enode(kOpDot, ident(s), ident(member_sym(st, i)), 0, type);
    };
    const auto toggle = [&](std::size_t i, std::uint32_t type, std::uint32_t op) {
        return enode(kOpAssign, field(i, type), enode(op, field(i, type)), 0, type);
    };
    // A one-bit field toggled by ! or ~ is an exclusive or with 1 (no ! or ~ runs); a wider
    // field is not rewritten (! runs, no compound assignment).
    const Outcome a = walk(toggle(0, one, kOpNot));
    EXPECT_EQ(a.printed.find("cg_not"), std::string::npos) << a.printed;
    const Outcome b = walk(toggle(0, one, kOpCompl));
    EXPECT_EQ(b.printed.find("cg_compl"), std::string::npos) << b.printed;
    const Outcome c = walk(toggle(1, three, kOpNot));
    EXPECT_EQ(c.printed.find("cg_exmove"), std::string::npos) << c.printed;
}

TEST_F(StaticWalk, LogicalOperatorsWithAConstantSide) {
    const std::uint32_t i = sym("i", int_);
    const auto jumps = [&](std::uint32_t tree, int sense) {
        return run([&] { static_model_.cg_cexp(tree, sense, 9); });
    };
    // A call on the right of a false left side is never walked; with sense 0 one branch.
    const std::uint32_t call = enode(kOpCall, ident(i));
    Outcome o = jumps(enode(kOpAndAnd, int_const(0), call), 0);
    EXPECT_EQ(o.records, (Lines{"br/5(L0009)"}));
    EXPECT_EQ(o.printed, "");
    o = jumps(enode(kOpAndAnd, int_const(0), call), 1);
    EXPECT_EQ(o.records, Lines{});
    EXPECT_EQ(o.printed, "");
    // A false right side: the left walked for its effects, no jump with sense 1.
    const std::uint32_t w = sym("w", int_);
    o = jumps(enode(kOpAndAnd, enode(kOpDeref, ident(sym("p", ptr(int_)))), int_const(0)), 1);
    EXPECT_EQ(o.records, (Lines{"movw/11(AX, p, 0)"}));
    o = jumps(enode(kOpOrOr, int_const(1), call), 1);
    EXPECT_EQ(o.records, (Lines{"br/5(L0009)"}));
    o = jumps(enode(kOpOrOr, ident(w), int_const(1)), 0);
    EXPECT_EQ(o.records, Lines{});
    // Constants and logical not.
    o = jumps(enode(kOpNot, int_const(0)), 1);
    EXPECT_EQ(o.records, (Lines{"br/5(L0009)"}));
    o = jumps(int_const(5), 0);
    EXPECT_EQ(o.records, Lines{});
}

} // namespace
} // namespace q3v::cgs

namespace q3v::cgs {
namespace {

TEST_F(StaticWalk, ConditionalArmsMeetInOneRegister) {
    const std::uint32_t i = sym("i", int_);
    const std::uint32_t c = sym("c", typ(kTyChar));
    const std::uint32_t w = sym("w", int_);
    const auto cond = [&](std::uint32_t type) {
        const std::uint32_t arms = enode(kOpArms, ident(c), ident(w), 0, type);
        return enode(kOpCond, ident(i), arms, 0, type);
    };
    // A busy AX is pushed around the arms; the condition tested by or a,x; the char arm
    // widened into AX and the int arm loaded there; the result leaves AX for BC before AX's
    // value comes back.
    tracker("AX=busy");
    ENode* n = cgs::expr_node(cond(int_));
    Outcome o = run([&] { cgs::cg_exp(n); });
    EXPECT_EQ(text(n), "kind=1000 reg=BC ofs=0 type=int");
    EXPECT_EQ(o.records,
              (Lines{"push/1(AX)", "movw/11(AX, i, 0)", "or/0(A, X)", "bz/5(L0001)",
                     "mov/16(A, c, 0)", "mov/18(X, A) 0x00000800", "rolc/4(A, 1) 0x00000800",
                     "subc/0(A, A) 0x00000800", "br/5(L0002)", "label/5(L0001, 0, 0)",
                     "movw/11(AX, w, 0)", "label/5(L0002, 0, 0)", "movw/30(BC, AX)", "pop/1(AX)"}));
    EXPECT_EQ(o.printed, "");
}

} // namespace
} // namespace q3v::cgs
