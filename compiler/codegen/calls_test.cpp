/*
 * Builds small call expressions as nodes, runs them through the code generator and compares the
 * records written and the diagnostics printed with literal lists. The fixture's helpers chain:
 * params gives the list that function puts in a type, callee names a symbol of that type, ident
 * and call_of make the tree, and walk generates code for it. What passes between them is positions
 * of stored records, so a part must be stored before the one that refers to it. A few tests skip
 * the tree and hand nodes straight to cg_call, cg_arg1_load, kregload or fold_offset, to reach
 * states they set by hand.
 */
#include "compiler/codegen/calls.h"

#include "compiler/codegen/conversions.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/operand_test_env.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {
namespace {

using Lines = std::vector<std::string>;
using namespace core;

// Call trees written into $12 and translated through the expression walk.
class Calls : public testing::OperandTest {
  public:
    void SetUp() override {
        // The base fixture has to be ready first, because the calls to typ below create type
        // records in the storage it prepares.
        OperandTest::SetUp();
        void_ = typ(kTyVoid);
        char_ = typ(kTyChar);
        long_ = typ(kTyLong);
    }
    // A parameter list of the types; `reg` marks every parameter register-declared.
    std::uint32_t params(const std::vector<std::uint32_t>& types, bool reg = false) {
        // Zero ends the chain, so an empty list of types gives 0, the same value the tests pass to
        // function when there is no parameter list.
        std::uint32_t next = 0;
        // The list is built from the last type to the first, since an entry stores the position of
        // its successor and that must already exist. For {char_, int_} the int entry is stored
        // first with next 0, then the char entry pointing to it, whose position is returned.
        for (auto it = types.rbegin(); it != types.rend(); ++it) {
            ParaRec p;
            p.set_storage(reg ? kStRegister : 0);
            p.set_type(*it);
            p.set_next(next);
            next = paraget();
            para_store(next, p);
        }
        return next;
    }
    // Stores a function type and returns its position. The attribute word selects the calling form
    // under test; the bank matters to the tests that also set kFnBanked.
    std::uint32_t function(std::uint32_t ret, std::uint32_t plist, std::uint32_t attr,
                           std::uint32_t bank = 0) {
        TypRec t;
        t.set_kind(kTyFunc);
        t.set_ref(ret);
        t.set_list(plist);
        t.set_attr(attr);
        t.set_bank(bank);
        const std::uint32_t pos = typget();
        typ_store(pos, t);
        return pos;
    }
    std::uint32_t callee(const char* name, std::uint32_t ftype) {
        return sym(name, ftype, kStExtern, 0, kClsFunction);
    }
    // call(name, args...): the call node's position.
    std::uint32_t call_of(std::uint32_t fexpr, std::uint32_t ret,
                          const std::vector<std::uint32_t>& args) {
        // As in params, elements are linked from the back: f(1, 2) first makes the element for 2
        // with no successor, then the one for 1. A call without arguments gets 0 as its list.
        std::uint32_t next = 0;
        for (auto it = args.rbegin(); it != args.rend(); ++it)
            next = enode(kOpArg, *it, next);
        return enode(kOpCall, fexpr, next, 0, ret);
    }
    // The node takes its type from the stored symbol, so the symbol must have been made with its
    // final type beforehand.
    std::uint32_t ident(std::uint32_t s) { return enode(kOpIdent, 0, 0, s, sym_load(s).type()); }
    // Generates code for one expression and returns just the records and the text this run
    // produced. A test may therefore walk several trees in one fixture and compare each result by
    // itself. The node is freed inside, so a test that needs the result node has to drive cg_exp
    // itself.
    Outcome walk(std::uint32_t pos, bool* aborted = nullptr) {
        Outcome o;
        // The write position is taken before anything is generated; it marks where this run's
        // records begin.
        const std::uint32_t first = vgetpos(oprfile);
        o.printed = printed(
            [&] {
                expr_nodes_reset();
                ENode* n = expr_node(pos);
                cg_exp(n);
                freenode(n);
            },
            aborted);
        for (const std::string& r : records())
            o.records.push_back(r);
        // Positions count from 1 in words, so the division gives the number of older records to
        // drop: with two records already written, first is 2 * kRecWords + 1 and the result is 2.
        o.records.erase(o.records.begin(),
                        o.records.begin() + static_cast<long>((first - 1) / kRecWords));
        return o;
    }

    // Positions of type records, valid only after SetUp and taken anew whenever a test runs SetUp
    // again.
    std::uint32_t void_ = 0, char_ = 0, long_ = 0;
};

// The same bit as kRegParamIface in calls.h; the two values must agree for these tests to switch
// on the interface they describe.
constexpr std::uint32_t kRegIface = 0x400000;

// Under the register-parameter interface (code bit 0x400000, set by no option).
TEST_F(Calls, NoautoCalleeUnderTheRegisterInterface) {
    struct Row {
        const char* name;
        std::uint32_t code_bits;
        bool caller_kreg; // the calling function keeps parameters in _@KREG12-15
        Lines want;
        const char* printed;
    } rows[] = {
        {"a through C to L, b in _@KREG12 written directly",
         kRegIface,
         false,
         // the saves of _@KREG14, which the call does not use, deleted
         {"movw/4(AX, 0, _@KREG12)", "push/1(AX)", "deleted 0x00001800", "deleted 0x00001800",
          "movw/2(0, _@KREG12, 2)", "mov/2(C, 1)", "push/1(HL)", "push/1(BC)", "pop/1(HL)",
          "call/0(na)", "pop/1(HL)", "pop/1(AX)", "movw/9(AX, 0, _@KREG12)"},
         ""},
        {"the caller's own _@KREG12 kept: b built in _@NRAT00 and copied",
         kRegIface,
         true,
         {"movw/2(0, _@NRAT00, 2)", "mov/2(C, 1)", "movw/4(AX, 0, _@KREG12)", "push/1(AX)",
          "movw/4(AX, 0, _@NRAT00)", "movw/9(AX, 0, _@KREG12)", "push/1(HL)", "push/1(BC)",
          "pop/1(HL)", "call/0(na)", "pop/1(HL)", "pop/1(AX)", "movw/9(AX, 0, _@KREG12)"},
         ""},
        {"bit 0x200 closes the short-direct slots: 705 for b, a still passed",
         kRegIface | 0x200,
         false,
         {"deleted 0x00001800", "deleted 0x00001800", "deleted 0x00001800", "deleted 0x00001800",
          "mov/2(C, 1)", "push/1(HL)", "push/1(BC)", "pop/1(HL)", "call/0(na)", "pop/1(HL)"},
         "t.c(7) : CCQ3V0 error E0705 [%s|%s]\n"},
    };
    for (const Row& r : rows) {
        // The framework has already run SetUp once, so the teardown comes first; its own final
        // TearDown then pairs with the last row's SetUp. Symbols and types must be made after this
        // point, as they are below.
        TearDown();
        SetUp();
        context({r.code_bits});
        // With the slot marked as in use, the expected order changes: b is first built in
        // _@NRAT00, and only then is _@KREG12 saved and overwritten. The caller's own parameter
        // thus stays intact while the arguments are evaluated.
        if (r.caller_kreg) kregflag[12] = 1;
        const std::uint32_t f = callee("na", function(void_, params({char_, int_}), kFnNoauto));
        // The arguments are a = 1 and b = 2. The value 1 goes to C, and push BC with pop HL moves
        // it to L; the HL pushed just before that stays on the stack and is popped after the call.
        // The saved _@KREG12 lies deeper, so it is restored last.
        const Outcome got = walk(call_of(ident(f), void_, {int_const(1), int_const(2)}));
        EXPECT_EQ(got.records, r.want) << r.name;
        EXPECT_EQ(got.printed, r.printed) << r.name;
    }
}

TEST_F(Calls, RegisterDeclaredParametersUnderTheRegisterInterface) {
    // f(register int a, register long b) with bit 0x10: a takes _@KREG12, b finds the four
    // bytes no longer all free and is pushed.
    context({kRegIface | 0x10});
    const std::uint32_t f = callee("rf", function(void_, params({int_, long_}, true), 0));
    // The constant splits into the words 5 and 6. The high word is pushed first, which leaves the
    // low word nearer the top of the stack.
    const std::uint32_t lc = enode(kOpInt, 0, 0, 0x00050006, long_);
    // After the call the stack is undone in reverse: the first pop recovers the saved _@KREG12,
    // which was pushed last, and the other two drop the four bytes of b. Restoring _@KREG12 from
    // any later pop would load a piece of b.
    const Outcome got = walk(call_of(ident(f), void_, {int_const(3), lc}));
    // The empty record follows the evaluation of the last argument (a constant: nothing).
    EXPECT_EQ(
        got.records,
        (Lines{"deleted 0x00001000", "movw/1(AX, 5)", "push/1(AX)", "movw/1(AX, 6)", "push/1(AX)",
               "movw/2(0, _@NRAT00, 3)", "movw/4(AX, 0, _@KREG12)", "push/1(AX)",
               "movw/4(AX, 0, _@NRAT00)", "movw/9(AX, 0, _@KREG12)", "call/0(rf)", "pop/1(AX)",
               "movw/9(AX, 0, _@KREG12)", "pop/1(AX)", "pop/1(AX)"}));
    EXPECT_EQ(got.printed, "");
}

TEST_F(Calls, NorecCalleeWithTheArgumentWords) {
    // norec g(int, int, int) with bit 0x200 clear: c in _@NRARG0, b in DE (its push and pop
    // deleted, DE untouched), a in AX.
    context({0});
    const std::uint32_t g = callee("g", function(void_, params({int_, int_, int_}), kFnNorec));
    const Outcome got = walk(call_of(ident(g), void_, {int_const(1), int_const(2), int_const(3)}));
    // Loading runs from the last argument to the first, so AX receives a just before the call,
    // when no further argument load can overwrite it.
    EXPECT_EQ(got.records, (Lines{"movw/2(0, _@NRARG0, 3)", "movw/1(DE, 2)", "deleted 0x00001030",
                                  "movw/1(AX, 1)", "deleted 0x00001000", "call/0(g)"}));
}

TEST_F(Calls, CallForms) {
    struct Row {
        const char* name;
        std::uint32_t attr, bank;
        std::uint8_t bank_count, flash_table;
        Lines want;
    } rows[] = {
        {"callt", kFnCallt, 0, 0, 0, {"callt/0(h)"}},
        {"callf", kFnCallf, 0, 0, 0, {"callf/0(h)"}},
        {"extension table without banks", kFnExtTable, 0, 0, 0, {"call/9(01066H)"}},
        {"extension table with banks: 8 bytes an entry, HL kept",
         kFnExtTable | kFnBanked,
         3,
         4,
         0,
         {"push/1(HL)", "call/9(01070H)", "pop/1(HL)"}},
        {"banked in another bank",
         kFnBanked,
         2,
         4,
         0,
         {"push/1(HL)", "movw/16(HL, h, 0)", "mov/14(E, h)", "rtcall/1(bcall)", "pop/1(HL)"}},
        {"banked in the common bank",
         kFnBanked,
         17,
         4,
         0,
         {"push/1(HL)", "movw/16(HL, h, 0)", "rtcall/1(bcals)", "pop/1(HL)"}},
        {"banked with the extension-table flag",
         kFnBanked,
         2,
         4,
         1,
         {"push/1(HL)", "movw/16(HL, h, 0)", "mov/14(E, h)", "rtcall/0(bcalle)", "pop/1(HL)"}},
    };
    for (const Row& r : rows) {
        TearDown();
        SetUp();
        // The bank count also changes the extension-table address. With vector base 0x1000 and
        // entry 2, eight-byte entries give 0x1060 + 2 * 8 = 0x1070, while the row without banks
        // expects 0x1060 + 2 * 3 = 0x1066.
        block_.bank_count = r.bank_count;
        block_.flash_table = r.flash_table;
        block_.vector_base = 0x1000;
        // The calling function is placed in bank 5, so a callee in bank 2 needs a bank switch
        // through bcall or bcalle, which take the bank in E. The common-bank row uses bcals and
        // loads no bank.
        fs.func_typ = function(void_, 0, kFnBanked, 5);
        // The helper has no parameter for the entry number, so its record is loaded, given the
        // number and stored again at a new position. The callee must use ft, as the first record
        // lacks the number.
        TypRec t = typ_load(function(void_, 0, r.attr, r.bank));
        t.set_extno(2);
        const std::uint32_t ft = typget();
        typ_store(ft, t);
        const std::uint32_t h = callee("h", ft);
        const Outcome got = walk(call_of(ident(h), void_, {}));
        EXPECT_EQ(got.records, r.want) << r.name;
        EXPECT_EQ(got.printed, "") << r.name;
    }
}

TEST_F(Calls, ConstantAndAbsoluteCallees) {
    const std::uint32_t fv = function(void_, 0, 0);
    const std::uint32_t pfv = testing::LiveBinder::type(kTyPointer, 0, 0, fv);
    // A constant address, one made by the bank-address built-ins (bit 24, bank in 16-23), a
    // function pointer read from a constant address, and a function at a constant address
    // (state 2002), called as its address.
    const Outcome plain = walk(call_of(enode(kOpInt, 0, 0, 0x1234, pfv), void_, {}));
    EXPECT_EQ(plain.records, (Lines{"call/9(01234H)"}));
    // In 0x1025678 bit 24 is set, bits 16-23 hold bank 2 and the low word is 0x5678, or 22136. The
    // address therefore goes to HL and the bank to E for bcall, with HL kept around the call.
    const Outcome banked = walk(call_of(enode(kOpInt, 0, 0, 0x1025678, pfv), void_, {}));
    EXPECT_EQ(banked.records, (Lines{"push/1(HL)", "movw/1(HL, 22136)", "mov/2(E, 2)",
                                     "rtcall/1(bcall)", "pop/1(HL)"}));
    const std::uint32_t pp = testing::LiveBinder::type(kTyPointer, 0, 0, pfv);
    const std::uint32_t deref = enode(kOpDeref, enode(kOpInt, 0, 0, 0x2000, pp), 0, 0, pfv);
    // No call instruction is used here: the return label is pushed through BC and a branch goes to
    // the address in AX. The callee's return removes those two bytes, which the counts record of
    // -2 reports to the output pass.
    const Outcome read = walk(call_of(deref, void_, {}));
    EXPECT_EQ(read.records, (Lines{"movw/34(AX, 02000H)", "movw/23(BC, 0, L0001)", "push/1(BC)",
                                   "br/1(AX)", "counts/0(0, 0, -2)", "label/5(L0001, 0, 0)"}));
    // This state is set by hand on a node and given directly to cg_call, with a null argument list
    // for a call without arguments.
    ENode call, at = node(kAbsolute, kTyFunc, 0, 0x3000);
    n_type(&at) = fv;
    const Outcome absolute = run([&] { cg_call(&call, &at, nullptr); });
    EXPECT_EQ(absolute.records, (Lines{"call/9(03000H)"}));
}

TEST_F(Calls, ResultRegistersByReturnKind) {
    struct Row {
        std::uint32_t kind;
        const char* after;
    } rows[] = {
        {kTyChar, "state=1000 reg=C ofs=0 kind=char"},
        {kTyInt, "state=1000 reg=BC ofs=0 kind=int"},
        {kTyLong, "state=1000 reg=BCDE ofs=0 kind=long"},
        {kTyBit, "state=1000 reg=A ofs=0 kind=bit"},
    };
    for (const Row& r : rows) {
        TearDown();
        SetUp();
        const std::uint32_t rt = kind_type(r.kind);
        const std::uint32_t f = callee("f", function(rt, 0, 0));
        expr_nodes_reset();
        // The node is generated and freed by hand because the expected text describes the node
        // after cg_exp has turned it into the call's result. It has to be read before freenode.
        ENode* n = expr_node(call_of(ident(f), rt, {}));
        const std::string out = printed([&] { cg_exp(n); });
        EXPECT_EQ(node_text(*n), r.after) << r.kind;
        freenode(n);
    }
}

TEST_F(Calls, InternalChecksAndRefusals) {
    // A two-byte structure, so the int argument in the next call has the wrong kind for its
    // parameter rather than merely another size.
    const std::uint32_t st = testing::LiveBinder::type(kTyStruct, 2, 0, 0);
    // A structure parameter given an int: 404, the call still made.
    const std::uint32_t fs_ = callee("fs", function(void_, params({st}), 0));
    Outcome got = walk(call_of(ident(fs_), void_, {int_const(1)}));
    EXPECT_EQ(got.printed, "t.c(7) : CCQ3V0 error E0404 [%s|%s]\n");
    // The last record is still the call, which shows that the 404 is reported without stopping
    // code generation.
    EXPECT_EQ(got.records.back(), "call/0(fs)");
    // A variable that is not a function.
    const std::uint32_t v = sym("v", int_, kStStatic);
    got = walk(call_of(ident(v), int_, {}));
    EXPECT_NE(got.printed.find("cg_call: not function."), std::string::npos) << got.printed;
    // A function expression in a state no call can take.
    ENode call, carry;
    carry.w[0] = kInCarry;
    // The type is a proper function type, so the check that refused v above does not apply and the
    // node's state alone is refused.
    n_type(&carry) = function(void_, 0, 0);
    got.printed = printed([&] { cg_call(&call, &carry, nullptr); });
    EXPECT_NE(got.printed.find("cg_call: Unknown node id"), std::string::npos) << got.printed;
    // The first argument's loader: a five-byte structure; the slot loader: an unknown slot;
    // a pending offset on a byte register.
    ENode s5 =
        node(kStatic, kTyStruct, sym("s5", testing::LiveBinder::type(kTyStruct, 5, 0, 0)), 0, 5);
    // The code starts at -1, a value outside the expected results, but only the printed message is
    // checked for this five-byte structure.
    std::int32_t code = -1;
    got.printed = printed([&] { cg_arg1_load(&s5, code, false); });
    EXPECT_NE(got.printed.find("cg_arg1_load: illegal struct/union size"), std::string::npos);
    ENode k = node(kOpIcon, kTyInt, 1);
    // Slot 99 matches none of the short-direct codes in calls.h, such as 44 to 47 for _@KREG12-15.
    got.printed = printed([&] { kregload(99, &k, 0); });
    EXPECT_NE(got.printed.find("illegal register parameter"), std::string::npos);
    ENode a = node(kInReg, kTyChar, A, 1);
    owns(a);
    // The message is supplied by the caller, so this shared helper reports under the name passed
    // to it. The node holds register A with offset 1, and a byte register cannot absorb the
    // offset.
    got.printed = printed([&] { fold_offset(&a, "naparam: Illegal offset"); });
    EXPECT_NE(got.printed.find("naparam: Illegal offset"), std::string::npos);
}

TEST_F(Calls, ImpossibleCallsEndThePass) {
    struct Row {
        const char* name;
        // The tree is a function and not a finished position because its types and symbols have to
        // be created after the row's own SetUp; positions made earlier would belong to the
        // previous fixture state.
        std::function<std::uint32_t()> tree;
        const char* text;
    };
    const std::vector<Row> rows = {
        {"return type of no register",
         [&] {
             const std::uint32_t rt = testing::LiveBinder::type(kTyInter, 0, 0, 0);
             return call_of(ident(callee("f", function(rt, 0, 0))), rt, {});
         },
         "cg_call: unknown type."},
        {"a call without its function expression", [&] { return enode(kOpCall, 0, 0, 0, void_); },
         "Illegal function node id"},
        {"a compiler-declared function reached by address",
         [&] {
             const std::uint32_t ft = function(void_, 0, kFnCompiler);
             const std::uint32_t pf = testing::LiveBinder::type(kTyPointer, 0, 0, ft);
             return call_of(enode(kOpInt, 0, 0, 0x100, pf), void_, {});
         },
         "[ cg_main<7> ] "},
    };
    for (const Row& r : rows) {
        TearDown();
        SetUp();
        bool aborted = false;
        // Unlike the refusals that only print a message, these rows must end the pass, so walk is
        // given a flag that reports the abort along with the text printed up to it.
        const Outcome got = walk(r.tree(), &aborted);
        EXPECT_TRUE(aborted) << r.name;
        EXPECT_NE(got.printed.find(r.text), std::string::npos) << r.name << ": " << got.printed;
    }
}

TEST_F(Calls, BankedPointerWithAComputedFirstArgument) {
    // The argument computed into AX is parked in _@RTARG0 before the pointer's flag byte is
    // tested, loaded from there for the jump and again after the bank and address are set.
    block_.bank_count = 4;
    const std::uint32_t ft = function(void_, params({int_}), 0);
    const std::uint32_t pf = testing::LiveBinder::type(kTyPointer, 0, 0, ft);
    const std::uint32_t p = sym("p", pf, kStStatic);
    const std::uint32_t x = sym("x", int_, kStStatic);
    const std::uint32_t sum = enode(kOpAdd, ident(x), int_const(1), 0, int_);
    // Parking is needed because A, the high half of AX, receives the flag byte at offset 3 of the
    // pointer. Bit 0 clear pushes label L0002 and jumps through ret; bit 0 set saves HL and tests
    // bit 1. Bit 1 set joins the same jump with L0005 as return label, where HL is popped. Bit 1
    // clear loads the address into HL and the bank from offset 2 into E, then uses bcall.
    const Outcome got = walk(call_of(ident(p), void_, {sum}));
    EXPECT_EQ(got.printed, "");
    EXPECT_EQ(got.records, (Lines{"movw/11(AX, x, 0)",
                                  "incw/1(AX)",
                                  "movw/9(AX, 0, _@RTARGW0)",
                                  "mov/16(A, p, 3)",
                                  "bt/2(0, 0, L0003)",
                                  "movw/23(BC, 0, L0002)",
                                  "br/5(L0004)",
                                  "label/5(L0003, 0, 0)",
                                  "push/1(HL)",
                                  "bf/2(0, 1, L0001)",
                                  "movw/23(BC, 0, L0005)",
                                  "label/5(L0004, 0, 0)",
                                  "push/1(BC)",
                                  "movw/11(AX, p, 0)",
                                  "push/1(AX)",
                                  "movw/4(AX, 0, _@RTARGW0)",
                                  "deleted 0x00001003",
                                  "ret/0()",
                                  "counts/0(0, 0, -2)",
                                  "label/5(L0001, 0, 0)",
                                  "movw/11(AX, p, 0)",
                                  "movw/30(HL, AX)",
                                  "mov/16(A, p, 2)",
                                  "mov/18(E, A)",
                                  "movw/4(AX, 0, _@RTARGW0)",
                                  "deleted 0x000010D3",
                                  "rtcall/1(bcall)",
                                  "label/5(L0005, 0, 0)",
                                  "pop/1(HL)",
                                  "label/5(L0002, 0, 0)"}));
}

TEST_F(Calls, NorecThroughABankedPointerUnderTheRegisterInterface) {
    // The interface bit is what differs from the earlier norec test, which runs with a code word
    // of 0, along with the call going through a banked pointer.
    context({kRegIface});
    block_.bank_count = 4;
    const std::uint32_t ft = function(void_, params({int_}), kFnNorec);
    const std::uint32_t pf = testing::LiveBinder::type(kTyPointer, 0, 0, ft);
    const std::uint32_t p = sym("p", pf, kStStatic);
    const Outcome got = walk(call_of(ident(p), void_, {int_const(1)}));
    // Only the diagnostic is checked. 723 is one of the two errors that set refused in
    // RegArgState, after which the rest of the argument list is dropped.
    EXPECT_NE(got.printed.find("E0723"), std::string::npos) << got.printed;
}

} // namespace
} // namespace q3v::cg
