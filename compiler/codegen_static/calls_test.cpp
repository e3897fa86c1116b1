// Calls of the static model: the argument places of the three conventions, the type codes of
// the parameter records, the push/pop scan's own rules, and the checks of calls and returns
// that no C program reaches (each with the records written and the text printed).
#include "compiler/codegen_static/calls.h"
#include "compiler/codegen_static/operand_test_env.h"

#include "compiler/codegen/shared/pushpop.h"

namespace q3v::cgs {
namespace {

using namespace q3v::core;
using testing::Lines;

// Fixture for trees built by hand. The helpers put types, symbols and expression nodes into the
// compiler's own tables and return their positions, with 0 standing for none. A test composes a
// tree from these positions, walks it, and compares the instruction records appended and the text
// printed.
class StaticCalls : public testing::StaticOperandTest {
  public:
    std::uint32_t ident(std::uint32_t sym) { return enode(kOpIdent, 0, 0, sym); }
    std::uint32_t ptr(std::uint32_t target) { return typ(kTyPointer, target); }
    // A parameter list of the types, in order.
    std::uint32_t params(const std::vector<std::uint32_t>& types) {
        // The list is built front to back. A record's position is known only once it is allocated,
        // so each new record is stored first and its predecessor is then loaded, given the link
        // and stored again. An empty `types` returns 0.
        std::uint32_t first = 0, prev = 0;
        for (std::uint32_t t : types) {
            ParaRec p;
            p.set_type(t);
            const std::uint32_t pos = paraget();
            para_store(pos, p);
            if (prev != 0) {
                ParaRec q = para_load(prev);
                q.set_next(pos);
                para_store(prev, q);
            } else {
                first = pos;
            }
            prev = pos;
        }
        return first;
    }
    // A function of the result type, parameters and attributes, and its symbol.
    std::uint32_t function(const char* name, std::uint32_t ret,
                           const std::vector<std::uint32_t>& ps, std::uint32_t attr = 0) {
        // An empty `ps` leaves the list position 0, which acts as a missing prototype: param_type
        // then has no type to give and arguments go by their own type.
        const std::uint32_t ft = typ(kTyFunc, ret, ps.empty() ? 0 : params(ps), attr);
        return sym(name, ft, kStExtern, 0, kClsFunction);
    }
    // The argument-list chain of the expressions.
    std::uint32_t args(const std::vector<std::uint32_t>& exprs) {
        // Built from the last expression to the first, because a node has to be given its
        // successor when it is made. For {a, b} the node of b gets 0 as its next, then the node of
        // a gets b's node, and a's node is returned.
        std::uint32_t next = 0;
        for (auto it = exprs.rbegin(); it != exprs.rend(); ++it)
            next = enode(kOpArg, *it, next);
        return next;
    }
    std::uint32_t call(std::uint32_t callee, const std::vector<std::uint32_t>& exprs = {}) {
        return enode(kOpCall, callee, exprs.empty() ? 0 : args(exprs));
    }
    std::uint32_t var(const char* name, std::uint32_t type) { return ident(sym(name, type)); }
    // The instructions written, without line records and deleted ones; of the flag word
    // only the fixed form shows (" fixed"), the register snapshot being the emitter's.
    static Lines code_of(const Outcome& o) {
        Lines code;
        for (const std::string& rec : o.records) {
            // rfind with start position 0 can match only at the beginning, so these are prefix
            // tests.
            if (rec.rfind("line/", 0) == 0 || rec.rfind("deleted", 0) == 0) continue;
            const std::size_t flags = rec.find(" 0x");
            if (flags == std::string::npos) {
                code.push_back(rec);
                continue;
            }
            // The text from "0x" on is read as a hexadecimal number and only bit 0x0800 is kept.
            // "push/1(HL) 0x0800" becomes "push/1(HL) fixed", while any other flag word is cut off
            // without a trace.
            const unsigned long bits = std::stoul(rec.substr(flags + 1), nullptr, 16);
            code.push_back(rec.substr(0, flags) + ((bits & 0x0800) ? " fixed" : ""));
        }
        return code;
    }
    Outcome walk(std::uint32_t pos, bool* aborted = nullptr) {
        Outcome o;
        // The end of the record file is noted before the walk, so only records the walk appends
        // are listed. Records written before an abort are listed too, which lets a row check how
        // far the generator got.
        const std::uint32_t first = vgetpos(cg::oprfile);
        o.printed = printed([&] { cg_exp_tree(pos); }, aborted);
        cg::testing::FileNames names;
        for (std::uint32_t p = first; p < vgetpos(cg::oprfile); p += cg::kRecWords) {
            // The first six characters of the formatted record are dropped, and so is everything
            // from " ;" on. When there is no " ;", find gives npos and the whole rest is kept.
            std::string s = cg::format_op(p, cg::get_op(cg::oprfile, p), names).substr(6);
            o.records.push_back(s.substr(0, s.find(" ;")));
        }
        return o;
    }
};

// Runs argreg over whole argument lists, since a place depends on what the earlier arguments took.
TEST_F(StaticCalls, ArgumentPlaces) {
    struct Row {
        const char* name;
        std::uint32_t zm;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> args; // type kind, size
        std::vector<std::pair<std::int32_t, std::int32_t>> want;   // place, record
    };
    // In the first -ZM row char, int and char use up the three positions. The next int takes work
    // bytes 0-1 (place 80, record 80 + 32 = 112) and the char byte 2 (82). The following int finds
    // 0 and 2 taken and gets 4-5 (84, record 116), and the last char falls back into the gap at
    // byte 3 (83). Words are tried only at even offsets.
    const std::vector<Row> rows = {
        {"char, int, char share the three positions",
         0,
         {{kTyChar, 0}, {kTyInt, 0}, {kTyChar, 0}},
         {{kA, kA}, {kBC, kBC}, {kH, kH}}},
        {"an array counts as a word",
         0,
         {{kTyUchar, 0}, {kTyArray, 0}, {kTyPointer, 0}},
         {{kA, kA}, {kBC, kBC}, {kHL, kHL}}},
        {"a fourth without -ZM has no place",
         0,
         {{kTyInt, 0}, {kTyInt, 0}, {kTyInt, 0}, {kTyChar, 0}},
         {{kAX, kAX}, {kBC, kBC}, {kHL, kHL}, {kNone, kNone}}},
        {"-ZM: words in pairs of work bytes (record + 32), bytes in the first free byte",
         1,
         {{kTyChar, 0},
          {kTyInt, 0},
          {kTyChar, 0},
          {kTyInt, 0},
          {kTyChar, 0},
          {kTyInt, 0},
          {kTyChar, 0}},
         {{kA, kA}, {kBC, kBC}, {kH, kH}, {80, 112}, {82, 82}, {84, 116}, {83, 83}}},
        {"-ZM: six bytes at most, never bytes 6 and 7",
         1,
         {{kTyChar, 0},
          {kTyChar, 0},
          {kTyChar, 0},
          {kTyInt, 0},
          {kTyInt, 0},
          {kTyInt, 0},
          {kTyInt, 0}},
         {{kA, kA}, {kB, kB}, {kH, kH}, {80, 112}, {82, 114}, {84, 116}, {kNone, kNone}}},
        {"-ZM: a word after an odd byte takes the next pair",
         1,
         {{kTyChar, 0}, {kTyChar, 0}, {kTyChar, 0}, {kTyChar, 0}, {kTyInt, 0}},
         {{kA, kA}, {kB, kB}, {kH, kH}, {80, 80}, {82, 114}}},
        {"structures: only with -ZM and of one or two bytes",
         0,
         {{kTyStruct, 1}},
         {{kNoPass, kNoPass}}},
        {"-ZM: a structure of 1 and of 2 bytes, not of 3",
         1,
         {{kTyStruct, 1}, {kTyUnion, 2}, {kTyStruct, 3}},
         {{kA, kA}, {kBC, kBC}, {kNoPass, kNoPass}}},
        {"\"...\" and long", 1, {{kTyEtc, 0}, {kTyLong, 0}}, {{kNoPass, kNoPass}, {kNone, kNone}}},
    };
    for (const Row& r : rows) {
        // Has to be set before the first argreg call of the row, as the -ZM level decides whether
        // small structures are accepted and whether the work bytes are open.
        block_.mem_mode = static_cast<std::uint16_t>(r.zm);
        // One set of places per row, shared by all its arguments. Declaring it inside the inner
        // loop would give each argument the first position again.
        ArgPlaces places;
        for (std::size_t i = 0; i < r.args.size(); ++i) {
            const std::uint32_t k = r.args[i].first, size = r.args[i].second;
            // argreg asks typesize for the size of an aggregate, so structures get real members:
            // size 3 is three chars. A union has a single member, a char for size 1 and otherwise
            // an int. An array can keep size 0, because argreg counts it as 2 without asking.
            const std::uint32_t t =
                k == kTyStruct  ? aggregate(k, std::vector<std::uint32_t>(size, typ(kTyChar)))
                : k == kTyUnion ? aggregate(k, {size == 1 ? typ(kTyChar) : int_})
                                : typ(k, size);
            // The starting 0 never survives: argreg first sets the record to kNoPass and replaces
            // it once the type is accepted. A refused argument therefore has a defined record as
            // well.
            std::int32_t record = 0;
            const std::int32_t place = argreg(t, places, record);
            EXPECT_EQ(place, r.want[i].first) << r.name << " #" << i;
            EXPECT_EQ(record, r.want[i].second) << r.name << " #" << i;
        }
    }
}

// Asks mxargreg for the same type repeatedly with one `pos` array, which gives the first place,
// then the second, then none. A refused type claims nothing, so its first two answers are equal.
TEST_F(StaticCalls, MxcallPlacesAndArgumentClasses) {
    struct Row {
        std::uint32_t kind, size;
        std::int32_t first, second;
        std::uint32_t cls;
    } rows[] = {
        {kTyChar, 0, kA, kC, kTyChar},         {kTyUchar, 0, kA, kC, kTyChar},
        {kTyInt, 0, kAX, kBC, kTyInt},         {kTyPointer, 0, kAX, kBC, kTyPointer},
        {kTyArray, 0, kAX, kBC, kTyPointer},   {kTyEnum, 2, kAX, kBC, kTyInt},
        {kTyLong, 0, kNone, kNone, kTyLong},   {kTyUlong, 0, kNone, kNone, kTyUlong},
        {kTyStruct, 2, kNoPass, kNoPass, 16},  {kTyUnion, 1, kNoPass, kNoPass, 17},
        {kTyEtc, 0, kNoPass, kNoPass, kTyEtc},
    };
    for (const Row& r : rows) {
        // Plain typ is enough for structures here, since mxargreg turns aggregates away before it
        // asks for a size.
        const std::uint32_t t = typ(r.kind, r.size);
        bool pos[2] = {};
        EXPECT_EQ(mxargreg(t, pos), r.first) << r.kind;
        EXPECT_EQ(mxargreg(t, pos), r.second) << r.kind;
        // Only types that got a register can exhaust the two places. kNoPass is 127 and would pass
        // the sign test, so it is excluded by name.
        if (r.first >= 0 && r.first != kNoPass) {
            EXPECT_EQ(mxargreg(t, pos), kNone) << r.kind;
        }
        EXPECT_EQ(argclass(t), r.cls) << r.kind;
    }
    EXPECT_EQ(argclass(typ(kTyVoid)), kTyVoid);
    EXPECT_EQ(argclass(typ(kTyFunc, int_)), kTyPointer);
    // A converted argument's record names the parameter's own kind.
    EXPECT_EQ(record_code(typ(kTyUchar), typ(kTyInt)), kTyUchar);
    // With "..." or no prototype there is no parameter kind to record, so the class of the
    // argument's own type is used. Classes merge signed and unsigned: unsigned char gives kTyChar
    // and unsigned int gives kTyInt.
    EXPECT_EQ(record_code(typ(kTyEtc), typ(kTyUchar)), kTyChar);
    EXPECT_EQ(record_code(0, typ(kTyUint)), kTyInt);
}

// Each row puts one record between a push and a pop of a pair and asks checkwritereg whether that
// record writes the pair. A result of 1 means the push and pop have to stay; 0 lets drop_pushpop
// delete them.
TEST_F(StaticCalls, PushPopScanOfTheModel) {
    struct Row {
        const char* name;
        std::uint32_t pair;
        cg::OpRec between;
        int want;
    } rows[] = {
        {"run-time routine 159 by callt writes BC", kBC, {200, 1, 159, 0, 0, 0}, 1},
        {"and HL", kHL, {200, 1, 159, 0, 0, 0}, 1},
        {"but not DE", kDE, {200, 1, 159, 0, 0, 0}, 0},
        {"its call form leaves BC", kBC, {200, 0, 159, 0, 0, 0}, 0},
        {"another routine leaves BC", kBC, {200, 1, 41, 0, 0, 0}, 0},
        {"the stack-release record", kBC, {168, 0, 4, 0, 0, 0}, 1},
        {"a call", kBC, {50, 0, 1, 0, 0, 0}, 1},
        {"a jump-target label", kHL, {207, 5, 3, 0, 0, 0}, 1},
        {"mov b,a", kBC, {10, 18, kB, kA, 0, 0}, 1},
        {"mov a,b", kBC, {10, 0, kA, kB, 0, 0}, 0},
    };
    for (const Row& r : rows) {
        // The fixture is rebuilt for each row so that no records or marks carry over. TearDown
        // comes first because the test framework has already called SetUp once, and it will call
        // the last TearDown itself.
        TearDown();
        SetUp();
        const std::uint32_t push = cg::append_op(cg::oprfile, {60, 1, r.pair, 0, 0, 0});
        const std::uint32_t mid = cg::append_op(cg::oprfile, r.between);
        const std::uint32_t pop = cg::append_op(cg::oprfile, {61, 1, r.pair, 0, 0, 0});
        EXPECT_EQ(checkwritereg(r.pair, push, pop), r.want) << r.name;
        // The scan also has a side effect: when the pair is not written, the record in between
        // gets a flag bit for that pair. "mov a,b" between push and pop of BC returns 0 and leaves
        // 0x4000, while "mov b,a" returns 1 and leaves the flags at 0.
        const std::uint32_t mark = r.pair == kBC ? 0x4000 : r.pair == kDE ? 0x100 : 0x200;
        EXPECT_EQ(cg::get_op(cg::oprfile, mid).flags, r.want ? 0u : mark) << r.name;
    }
    // AX is never marked.
    TearDown();
    SetUp();
    const std::uint32_t push = cg::append_op(cg::oprfile, {60, 1, kAX, 0, 0, 0});
    // This record writes A, the byte register of AX, and the result is still 0. For AX, then, a 0
    // does not say that the pair kept its value.
    const std::uint32_t mid = cg::append_op(cg::oprfile, {10, 0, kA, kB, 0, 0});
    const std::uint32_t pop = cg::append_op(cg::oprfile, {61, 1, kAX, 0, 0, 0});
    EXPECT_EQ(checkwritereg(kAX, push, pop), 0);
    EXPECT_EQ(cg::get_op(cg::oprfile, mid).flags, 0u);
}

// Trees no C program gives the generator: what each prints, whether it ends the pass, and the
// records written first.
TEST_F(StaticCalls, ChecksOfCalls) {
    struct Row {
        const char* name;
        // A function and not a finished position: the tables are set up anew for each row, so a
        // tree built along with the row list would refer to tables that are gone.
        std::function<std::uint32_t(StaticCalls&)> tree;
        // An empty text demands that nothing at all is printed; any other text only has to occur
        // somewhere in the output.
        const char* printed;
        bool aborts;
        Lines records;
        std::uint32_t caller = 0; // attributes of the function the call is in
    };
    const std::vector<Row> rows = {
        {"a result type the model has no register for",
         [](StaticCalls& t) { return t.call(t.ident(t.function("f", t.typ(kTyFloat), {}))); },
         "cg_call: unknown type.",
         true,
         {}},
        {"a built-in callee that is no symbol",
         [](StaticCalls& t) {
             // The function type carries the built-in attribute, but the callee is the constant
             // 0x1234 cast to a pointer to it, so there is no symbol to take a name from.
             const std::uint32_t ft = t.typ(kTyFunc, t.int_, 0, kFnCompiler);
             return t.call(t.enode(kOpInt, 0, 0, 0x1234, t.ptr(ft)));
         },
         "E0101",
         true,
         {}},
        {"a call without its callee",
         [](StaticCalls& t) { return t.enode(kOpCall, 0, 0); },
         "Illegal function node id",
         true,
         {}},
        {"a callee that is no function",
         [](StaticCalls& t) { return t.call(t.var("i", t.int_)); },
         "cg_call: not function.",
         false,
         {}},
        {"a value of no function type",
         [](StaticCalls& t) {
             // The sum is evaluated before its type is found to be no function. The two records of
             // i + 256 therefore remain, although no call follows.
             const std::uint32_t i = t.var("i", t.int_);
             return t.call(t.enode(kOpAdd, i, t.int_const(0x100), 0, t.int_));
         },
         "cg_call: Unknown node id",
         false,
         {"movw/11(AX, i, 0)", "addw/1(AX, 256)"}},
        {"a structure result of an __mxcall function: the call is made first",
         [](StaticCalls& t) {
             // other_result accepts a structure and claims BC for it, so the convention starts
             // normally. Only after the call and the pop of DE does cg_mxcall report the type and
             // clear the node.
             const std::uint32_t s = t.aggregate(kTyStruct, {t.int_, t.int_});
             return t.call(t.ident(t.function("m", s, {}, kFnMxcall)));
         },
         "cg_call: unknown type.",
         false,
         {"push/1(DE)", "call/0(m)", "pop/1(DE)"}},
        {"two arguments of a __flashf function (794): the call is made without them",
         [](StaticCalls& t) {
             // flparam looks for a second argument before it walks the first, so neither constant
             // leaves a load behind.
             const std::uint32_t f = t.function("ff", t.int_, {t.int_}, kFnFlashf);
             return t.call(t.ident(f), {t.int_const(1), t.int_const(2)});
         },
         "E0794",
         false,
         {"call/0(ff)"}},
        {"a long argument of a __flashf function (795)",
         [](StaticCalls& t) {
             // The parameter type takes precedence over the argument's. The constant is an int
             // that would fit in AX, but the long parameter refuses it before it is evaluated.
             const std::uint32_t l = t.typ(kTyLong);
             const std::uint32_t f = t.function("ff", t.int_, {l}, kFnFlashf);
             return t.call(t.ident(f), {t.int_const(1)});
         },
         "E0795",
         false,
         {"call/0(ff)"}},
        {"a __flashf argument without a prototype goes by its own type",
         [](StaticCalls& t) {
             // The empty parameter list gives no type to convert to, so the char keeps its own
             // kind and is loaded into A instead of AX.
             const std::uint32_t f = t.function("ff", t.int_, {}, kFnFlashf);
             return t.call(t.ident(f), {t.var("c", t.typ(kTyChar))});
         },
         "",
         false,
         {"mov/16(A, c, 0)", "call/0(ff)"}},
        {"an argument for \"...\" (781): the call is made without its arguments",
         [](StaticCalls& t) {
             // The argument is judged by its parameter's type, here "...", and call_args gives up
             // before any place is assigned or any parameter record is written.
             const std::uint32_t f = t.function("fe", t.int_, {t.typ(kTyEtc)});
             return t.call(t.ident(f), {t.int_const(1)});
         },
         "E0781",
         false,
         {"call/0(fe)"}},
        {"__flash: a structure parameter refuses any argument first (782, so never 404)",
         [](StaticCalls& t) {
             // The check reads the parameter type whenever there is one, so the int constant is
             // refused as a structure. The loading loop, where 404 is raised, is then skipped.
             const std::uint32_t s = t.aggregate(kTyStruct, {t.int_});
             const std::uint32_t f = t.function("fl", t.int_, {s}, kFnFlash);
             return t.call(t.ident(f), {t.int_const(1)});
         },
         "E0782",
         false,
         {"call/0(fl)"}},
        {"__flash: a structure argument (782): no parameter records, the call is made",
         [](StaticCalls& t) {
             // After a refusal the stack total stays 0, so no pop follows the call in the expected
             // records.
             const std::uint32_t s = t.aggregate(kTyStruct, {t.int_});
             const std::uint32_t f = t.function("fl", t.int_, {s}, kFnFlash);
             return t.call(t.ident(f), {t.var("sv", s)});
         },
         "E0782",
         false,
         {"call/0(fl)"}},
        {"a flagged name no table knows is called as it is",
         [](StaticCalls& t) {
             return t.call(t.ident(t.function("not_builtin", t.int_, {}, kFnCompiler)));
         },
         "",
         false,
         {"call/0(not_builtin)"}},
        {"in a __flashf function HL is kept around the call and reserved again",
         [](StaticCalls& t) {
             // The same tree as in the row before; only the caller's attribute differs, and that
             // alone brings the push and pop of HL.
             return t.call(t.ident(t.function("not_builtin", t.int_, {}, kFnCompiler)));
         },
         "",
         false,
         {"push/1(HL) fixed", "call/0(not_builtin)", "pop/1(HL) fixed"},
         kFnFlashf},
    };
    for (const Row& r : rows) {
        TearDown();
        SetUp();
        // The row's settings are made after SetUp, so that it cannot overwrite them, and before
        // the tree is built and walked.
        block_.warn_opt_level = 2;
        p_funcsw = 0;
        sf.cur_qual = r.caller;
        areas.hl_reserved = r.caller != 0;
        const std::uint32_t tree = r.tree(*this);
        bool aborted = false;
        const Outcome o = walk(tree, &aborted);
        if (*r.printed != 0) {
            EXPECT_NE(o.printed.find(r.printed), std::string::npos) << r.name << ": " << o.printed;
        } else {
            EXPECT_EQ(o.printed, "") << r.name;
        }
        EXPECT_EQ(aborted, r.aborts) << r.name;
        EXPECT_EQ(code_of(o), r.records) << r.name;
        // HL has to end as it began, reserved for a __flashf caller and free otherwise. This is
        // checked after aborted walks too and catches a claim that was not released.
        EXPECT_EQ(isreg(kHL), r.caller != 0 ? kStReserved : kStFree) << r.name;
    }
    // These globals outlive the fixture, and the last row sets a __flashf caller with HL reserved.
    // Without the reset the next test would start in that state. A failed EXPECT does not leave
    // the function, so the reset still runs.
    sf = StaticFunc{};
    areas.hl_reserved = false;
}

// Calls the return generator directly for combinations of result type, convention and value type.
// In the __mxcall rows the value is first loaded into AX or A and then moved to BC or C. The void
// row reports 621 and still loads the value, by the value's own kind.
TEST_F(StaticCalls, ReturnsOfEveryKind) {
    struct Row {
        const char* name;
        std::uint32_t ret_kind, attr, value_kind;
        const char* printed;
        Lines records;
    };
    const std::vector<Row> rows = {
        {"int in AX", kTyInt, 0, kTyInt, "", {"movw/11(AX, v, 0)"}},
        {"an int value returned as char: its low byte into A",
         kTyChar,
         0,
         kTyInt,
         "",
         {"mov/16(A, v, 0)"}},
        {"__mxcall: int in BC",
         kTyInt,
         kFnMxcall,
         kTyInt,
         "",
         {"movw/11(AX, v, 0)", "movw/30(BC, AX)"}},
        {"__mxcall: char in C",
         kTyUchar,
         kFnMxcall,
         kTyUchar,
         "",
         {"mov/16(A, v, 0)", "mov/18(C, A)"}},
        {"a void function: 621, the value's own kind",
         kTyVoid,
         0,
         kTyInt,
         "E0621 [f|",
         {"movw/11(AX, v, 0)"}},
        {"a result the model has no register for",
         kTyFloat,
         0,
         kTyInt,
         "cg_ret: unknown return type",
         {}},
    };
    for (const Row& r : rows) {
        TearDown();
        SetUp();
        const std::uint32_t f = function("f", typ(r.ret_kind), {}, r.attr);
        // The generator works for a current function, so f is installed as such. Its attributes
        // are given both in its type and in cur_qual, and the two have to agree for the row to
        // describe one function.
        sf.curfunc = sym_load(f);
        sf.cur_qual = r.attr;
        // The 621 message shows the function's name, and the void row expects "[f|" in the text,
        // so the name buffer has to be filled before the run.
        std::snprintf(cg::nowFuncName, sizeof cg::nowFuncName, "f");
        const std::uint32_t v = var("v", typ(r.value_kind));
        const Outcome o = run([&] { cg_ret_tree(v); });
        if (*r.printed != 0) {
            EXPECT_NE(o.printed.find(r.printed), std::string::npos) << r.name << ": " << o.printed;
        } else {
            EXPECT_EQ(o.printed, "") << r.name;
        }
        EXPECT_EQ(code_of(o), r.records) << r.name;
    }
    sf = StaticFunc{};
}

} // namespace
} // namespace q3v::cgs
