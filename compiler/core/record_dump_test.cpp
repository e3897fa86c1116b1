// The record dump on a unit built through the record accessors, with every record kind and
// every node shape, against a reviewed golden text (Q3V_UPDATE_GOLDEN=1 rewrites it).
#include "compiler/core/record_dump.h"

#include "compiler/core/core_test_env.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_access.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace q3v::core {
namespace {

// Points into the source tree, so rewriting it changes the stored text itself and not a copy in
// the build directory.
const std::string kGolden =
    std::string(Q3V_SOURCE_DIR) + "/compiler/core/testdata/record_dump/fixture.txt";

// Builds records in three fresh slots. The helpers fill a record, allocate its place, store it and
// return its position, which the next record takes as a link; whatever is linked to must therefore
// exist first or be patched in later.
class RecordDumpTest : public testing::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        node_ = vcreate("$12", 4);
        sym_ = vcreate("$11", 4);
        mac_ = vcreate("$13", 4);
        setvmnode(node_);
        setvmsym(sym_);
        // Allocated before anything else in the node file, because the dump looks for the root at
        // the fixed position kRootWordPos.
        root_ = v_alloc(node_, 4);
        // Needs setvmsym to have run: vmstrdup writes to the registered symbol slot. The records
        // share this one file name.
        file_ = vmstrdup("u.c");
    }

    std::uint32_t str(const char* s) { return vmstrdup(s); }
    // w4 and w12 are named by offset since their meaning depends on the kind: a pointer or
    // function passes its target type as w4, an array its length, and a function its attributes as
    // w12.
    std::uint32_t type(std::uint32_t kind, std::uint32_t w4 = 0, std::uint32_t list = 0,
                       std::uint32_t w12 = 0) {
        TypRec t;
        t.set_kind(kind);
        t.set_size(w4);
        t.set_list(list);
        t.set_tag(w12);
        std::uint32_t pos = typget();
        typ_store(pos, t);
        return pos;
    }
    std::uint32_t sym(const char* name, std::uint32_t cls, std::uint32_t storage, std::uint32_t ty,
                      std::uint32_t line) {
        SymRec s;
        // A null name leaves position 0, which the dump shows as name=0, not as an empty text.
        s.set_name(name ? str(name) : 0);
        s.set_cls(cls);
        s.set_storage(storage);
        s.set_type(ty);
        s.set_file(file_);
        s.set_line(line);
        std::uint32_t pos = symget();
        sym_store(pos, s);
        return pos;
    }
    std::uint32_t stmt(std::uint32_t kind, std::uint32_t a = 0, std::uint32_t b = 0,
                       std::uint32_t c = 0, std::uint32_t d = 0, std::uint32_t next = 0) {
        SnodeRec n;
        n.set_kind(kind);
        n.set_file(file_);
        // Each statement takes a new line number, so lines follow the order of construction and
        // not the order in the list.
        n.set_line(++line_);
        n.set_a(a);
        n.set_b(b);
        n.set_c(c);
        n.set_d(d);
        n.set_next(next);
        std::uint32_t pos = snodeget();
        snode_store(pos, n);
        return pos;
    }
    std::uint32_t expr(std::uint32_t op, std::uint32_t left = 0, std::uint32_t right = 0,
                       std::uint32_t value = 0, std::uint32_t ty = 0, std::uint32_t extra = 0) {
        EnodeRec n;
        n.set_op(op);
        n.set_file(file_);
        n.set_line(line_);
        n.set_left(left);
        n.set_right(right);
        n.set_value(value);
        n.set_type(ty);
        n.set_extra(extra);
        std::uint32_t pos = enodeget();
        enode_store(pos, n);
        return pos;
    }
    std::uint32_t mac_text(const std::string& t) {
        // Written without a NUL, since the macro records carry the lengths. An empty text takes no
        // space and is position 0.
        return t.empty() ? 0 : vwrite(mac_, t.data(), static_cast<std::uint32_t>(t.size()));
    }
    // Stores the parameter records as a linked list in order, then the macro record that points to
    // the first one.
    std::uint32_t macro(const std::string& name, const std::string& body,
                        const std::vector<std::string>& params) {
        std::uint32_t first = 0, prev = 0;
        for (const std::string& p : params) {
            MacParamRec r;
            r.set_len(static_cast<std::uint32_t>(p.size()));
            r.set_text(mac_text(p));
            std::uint32_t pos = v_alloc(mac_, r.kSize);
            slot_store(mac_, pos, r);
            // The link to a record is known only after it is allocated, so its predecessor is
            // loaded again, given the link and stored back.
            if (prev != 0) {
                auto pr = slot_load<MacParamRec>(mac_, prev);
                pr.set_next(pos);
                slot_store(mac_, prev, pr);
            } else {
                first = pos;
            }
            prev = pos;
        }
        MacRec m;
        m.set_name_len(static_cast<std::uint32_t>(name.size()));
        m.set_name(mac_text(name));
        m.set_body_len(static_cast<std::uint32_t>(body.size()));
        m.set_body(mac_text(body));
        // A single empty parameter is the "()" form: one record of zeros, no parameters.
        bool empty_form = params.size() == 1 && params[0].empty();
        m.set_nparams(empty_form ? 0 : static_cast<std::uint32_t>(params.size()));
        m.set_params(first);
        m.set_file(file_);
        m.set_line(7);
        std::uint32_t pos = v_alloc(mac_, m.kSize);
        slot_store(mac_, pos, m);
        return pos;
    }
    // Each triple is position, file and line. The stream closes on return, so the data is on disk
    // before the dump opens the file.
    void refs(const std::string& path, const std::vector<std::array<std::uint32_t, 3>>& recs) {
        std::ofstream f(path, std::ios::binary);
        for (const auto& r : recs) {
            RefRec x;
            x.set_pos(r[0]);
            x.set_file(r[1]);
            x.set_line(r[2]);
            f.write(reinterpret_cast<const char*>(x.data()), x.kSize);
        }
    }

    int node_ = -1, sym_ = -1, mac_ = -1;
    std::uint32_t root_ = 0, file_ = 0, line_ = 0;
};

// Builds one unit bottom-up, dumps it twice with different options and compares the joined text
// with the stored one. Labels follow the walk, not the order of construction here, but a changed
// link or a new statement alters numbers and lines in the text.
TEST_F(RecordDumpTest, FixtureUnit) {
    // Types and their companions.
    std::uint32_t t_int = type(kTyInt);
    std::uint32_t t_char = type(kTyChar | kTqConst);
    std::uint32_t t_ptr = type(kTyPointer, t_int);
    std::uint32_t t_arr = type(kTyArray, 10, t_int);
    std::uint32_t t_open = type(kTyArray, kArrayNoSize, t_char);
    std::uint32_t t_float = type(kTyFloat);
    std::uint32_t t_field = type(kTyUfield);
    {
        // type() has no arguments for these two fields, so the record is loaded, completed and
        // stored again.
        TypRec f = typ_load(t_field);
        f.set_bitpos(3);
        f.set_width(5);
        typ_store(t_field, f);
    }
    // struct s { int a; unsigned b : 5; };
    std::uint32_t m_a = sym("a", kClsObject | kClsMember, 0, t_int, 2);
    std::uint32_t m_b = sym("b", kClsObject | kClsMember, 0, t_field, 2);
    MemRec mr;
    // The list is built from its tail. mr still has a zero link when mem2 is stored, and gets its
    // link only for mem1.
    std::uint32_t mem2 = memget();
    mr.set_sym(m_b);
    mem_store(mem2, mr);
    std::uint32_t mem1 = memget();
    mr.set_sym(m_a);
    mr.set_next(mem2);
    mem_store(mem1, mr);
    std::uint32_t tag = sym("s", kClsStructTag, 0, 0, 2);
    std::uint32_t t_struct = type(kTyStruct, 4, mem1, tag);
    {
        // The tag and the structure type point at each other, so the tag is stored first without a
        // type and patched here. The dump has to end on this cycle.
        SymRec s = sym_load(tag);
        s.set_type(t_struct);
        s.set_done(kDoneMark);
        sym_store(tag, s);
    }
    // A one-byte enumeration with one constant.
    std::uint32_t e_red = sym("RED", kClsObject, 0, type(kTyInt | kTqConst | kTqEnumConst), 3);
    std::uint32_t mem_e = memget();
    // Cleared because mr still links to mem2; without this the enumeration's list would run on
    // into the members of the structure.
    mr = MemRec{};
    mr.set_sym(e_red);
    mem_store(mem_e, mr);
    // A character kind with a member list: this takes the branch of typ_line that follows the list
    // of a one-byte type.
    std::uint32_t t_enum = type(kTyUchar, 1, mem_e, 0);
    {
        TypRec t = typ_load(t_enum);
        t.set_repr(2);
        typ_store(t_enum, t);
    }
    // An interrupt function type with two vectors and a parameter list (int, ...).
    VectRec v;
    std::uint32_t vect2 = vectget();
    v.set_offset(0x0A);
    v.set_bank(kVectBankNone);
    vect_store(vect2, v);
    std::uint32_t stack = sym("stk", kClsObject, kStStatic, t_arr, 4);
    std::uint32_t vect1 = vectget();
    // Starts afresh so that the bank marker and other values of the second vector do not carry
    // over.
    v = VectRec{};
    v.set_offset(0x06);
    v.set_next(vect2);
    v.set_bank(2);
    v.set_stack(stack);
    v.set_stack_offset(16);
    vect_store(vect1, v);
    ParaRec p;
    // The last parameter again comes first, while p has no link yet.
    std::uint32_t para2 = paraget();
    p.set_storage(kStParam);
    p.set_type(type(kTyEtc));
    para_store(para2, p);
    std::uint32_t para1 = paraget();
    p.set_storage(kStParam | kStRegister);
    p.set_type(t_int);
    p.set_next(para2);
    para_store(para1, p);
    std::uint32_t t_func = type(kTyFunc, t_int, para1, kFnInterrupt | kFnDefined);
    {
        // The bank, vectors and external number are not covered by type(), so they are added to
        // the stored record.
        TypRec t = typ_load(t_func);
        t.set_bank(1);
        t.set_vect(vect1);
        t.set_extno(3);
        typ_store(t_func, t);
    }
    std::uint32_t f_main = sym("main", kClsFunction, kStNone, t_func, 5);
    std::uint32_t x = sym("x", kClsObject, kStParam | kStRegister, t_int, 5);
    std::uint32_t loc = sym("loc", kClsObject, kStAuto, t_struct, 6);
    std::uint32_t lab = sym("out", kClsLabel, kStAuto, type(kTyLabel), 9);
    std::uint32_t g = sym("g", kClsObject, kStNone, t_ptr, 1);
    std::uint32_t sfr = sym("P0", kClsObject, kStSfrRead | kStSfrWrite, t_char, 0);
    std::uint32_t unnamed = sym(nullptr, kClsObject, kStParam, t_float, 5);
    std::uint32_t t_open_user = sym("buf", kClsObject, kStExtern, t_open, 1);
    std::uint32_t col = sym("col", kClsObject, kStStatic, t_enum, 3);
    // Nothing links to this record and the dump has no kind for it, so it leaves no trace in the
    // text; it exercises the accessors.
    init_store(initget(), InitRec{});

    // Expressions of every shape.
    std::uint32_t id_x = expr(kOpIdent, 0, 0, x, t_int);
    std::uint32_t id_g = expr(kOpIdent, 0, 0, g, t_ptr);
    double d = 1.5;
    // The eight raw bytes of the double in host order, as the dump copies them back; 1.5 prints as
    // double(1.5).
    std::uint32_t dpos = vwrite(sym_, &d, 8);
    std::uint32_t e_float = expr(kOpFloat, 0, 0, dpos, t_float);
    std::uint32_t one = expr(kOpInt, 0, 0, 1, t_int);
    // Shows the signed form: the dump prints this value as -1.
    std::uint32_t minus = expr(kOpInt, 0, 0, 0xFFFFFFFF, t_int);
    std::uint32_t ch = expr(kOpChar, 0, 0, 'A', t_char);
    // Five bytes with the NUL, matching the 5 passed as value. Quote, newline and NUL each need an
    // escape in the output.
    std::uint32_t s_text = vwrite(sym_, "a\"b\n", 5);
    std::uint32_t e_str = expr(kOpString, 0, 0, 5, t_ptr, s_text);
    std::uint32_t e_sizeof = expr(kOpSizeof, t_struct, 0, 0, t_int);
    std::uint32_t pre = expr(kOpPreInc, id_x, 0, 0, t_int);
    std::uint32_t add = expr(kOpAdd, pre, one, 0, t_int);
    std::uint32_t cmp = expr(kOpLt, add, minus, 0, t_int);
    std::uint32_t arms = expr(kOpArms, ch, one, 0, t_int);
    std::uint32_t cond = expr(kOpCond, cmp, arms, 0, t_int);
    std::uint32_t deref = expr(kOpDeref, id_g, 0, 0, t_int);
    std::uint32_t assign = expr(kOpAssign, deref, cond, 0, t_int);
    std::uint32_t addr = expr(kOpAddr, expr(kOpIdent, 0, 0, loc, t_struct), 0, 0, t_ptr);
    std::uint32_t cast = expr(kOpCast, t_char, e_float, 0, t_char);
    std::uint32_t arg2 = expr(kOpArg, e_str, 0);
    std::uint32_t arg1 = expr(kOpArg, cast, arg2);
    std::uint32_t call = expr(kOpCall, expr(kOpIdent, 0, 0, f_main, t_func), arg1, 0, t_int);
    std::uint32_t comma = expr(kOpComma, assign, call, 0, t_int);
    std::uint32_t bit = expr(kOpBit, expr(kOpIdent, 0, 0, sfr, t_char), 0, 3, type(kTyBit));
    std::uint32_t dot = expr(kOpDot, expr(kOpIdent, 0, 0, loc, t_struct),
                             expr(kOpIdent, 0, 0, m_a, t_int), 0, t_int);
    std::uint32_t arrow = expr(kOpArrow, addr, expr(kOpIdent, 0, 0, m_b, t_field), 0, t_field);
    std::uint32_t sub = expr(kOpIndex, id_g, e_sizeof, 0, t_int);
    std::uint32_t cassign = expr(kOpAddAssign, dot, arrow, 0, t_int);
    std::uint32_t err = expr(kOpError, 0, 0, 0, type(kTyVoid));
    {
        EnodeRec e = enode_load(sub);
        e.set_paren(1);
        enode_store(sub, e);
    }
    // Initialiser lists: g = { 1, { 'A' } }; the SFR's description.
    std::uint32_t inner = expr(kOpValue, ch, 0);
    // In these lists left is the element and right the next entry. An element that is itself such
    // a node forms the nested braces.
    std::uint32_t init2 = expr(kOpValue, inner, 0);
    std::uint32_t init1 = expr(kOpValue, one, init2);
    {
        // g was stored before its initialiser existed, because the expressions refer to g, so the
        // link is added afterwards.
        SymRec s = sym_load(g);
        s.set_init(init1);
        sym_store(g, s);
        s = sym_load(sfr);
        s.set_init(expr(kOpValue, 0, 0, 0xFFFF, t_char));
        sym_store(sfr, s);
    }

    // Inline assembler: 130 characters over two blocks.
    AsmRec a2;
    std::string tail = "ret\n";
    std::memcpy(a2.text(), tail.data(), tail.size());
    // The second block is stored first, since the first block needs its position as link.
    std::uint32_t asm2 = v_alloc(sym_, kAsmBlockSize);
    slot_store(sym_, asm2, a2);
    AsmRec a1;
    a1.set_next(asm2);
    std::string full(127, 'n');
    full += '\n';
    // Fills the text of the block completely, which requires full to be at least kAsmTextSize
    // long.
    std::memcpy(a1.text(), full.data(), kAsmTextSize);
    std::uint32_t asm1 = v_alloc(sym_, kAsmBlockSize);
    slot_store(sym_, asm1, a1);

    // Statements of every kind, in one function body.
    std::uint32_t s_err = stmt(kSnError);
    std::uint32_t s_asm2 = stmt(kSnAsmStmt, asm2, 0, 0, 0, s_err);
    std::uint32_t s_asm = stmt(kSnAsmBlock, asm1, 0, 0, 0, s_asm2);
    std::uint32_t s_ret = stmt(kSnReturn, expr(kOpNeg, one, 0, 0, t_int), 0, 0, 0, s_asm);
    // The labelled statement is an expression statement without an expression, so the dump also
    // meets a zero expression link.
    std::uint32_t s_lab = stmt(kSnLabel, lab, stmt(kSnExpr, 0), 0, 0, s_ret);
    std::uint32_t s_goto = stmt(kSnGoto, lab, 0, 0, 0, s_lab);
    std::uint32_t s_brk = stmt(kSnBreak);
    std::uint32_t s_def = stmt(kSnDefault, stmt(kSnContinue), 0, 0, 0, s_brk);
    std::uint32_t s_case = stmt(kSnCase, one, stmt(kSnExpr, err), 0, 0, s_def);
    std::uint32_t s_sw = stmt(kSnSwitch, id_x, stmt(kSnCompound, 0, s_case, 20), 0, 0, s_goto);
    std::uint32_t s_for = stmt(kSnFor, assign, cmp, pre, stmt(kSnExpr, comma), s_sw);
    std::uint32_t s_do = stmt(kSnDo, stmt(kSnExpr, bit), cmp, 0, 0, s_for);
    std::uint32_t s_while = stmt(kSnWhile, cmp, stmt(kSnExpr, cassign), 0, 0, s_do);
    std::uint32_t s_if = stmt(kSnIf, cmp, stmt(kSnExpr, call), stmt(kSnExpr, sub), 0, s_while);
    std::uint32_t decls = stmt(kSnDecl, loc);
    // The body holds its declarations in slot a and its statements in slot b, where s_if leads the
    // chain built above.
    std::uint32_t body = stmt(kSnCompound, decls, s_if, 30);
    std::uint32_t params = stmt(kSnDecl, x, 0, 0, 0, stmt(kSnDecl, unnamed));
    std::uint32_t fn = stmt(kSnFunction, f_main, params, body, 4);

    // Sections: a file-start record and a pragma's switch, chained.
    SecRec sr;
    std::uint32_t sec2 = secget();
    sr.set_name(str("MYDATA"));
    sr.set_kind(2);
    sr.set_has_addr(1);
    sr.set_addr(0xFE00);
    sr.set_file(file_);
    sr.set_line(12);
    sr.set_text_begun(1);
    sec_store(sec2, sr);
    std::uint32_t sec1 = secget();
    // Resets the address, line and text mark of the other section, so that only this record's own
    // values are stored.
    sr = SecRec{};
    sr.set_name(str("@@DATA"));
    sr.set_kind(2);
    sr.set_file(file_);
    sr.set_next(sec2);
    sec_store(sec1, sr);

    // Names sec2, which sec1 already links to. The section part must therefore show one chain and
    // no separate line for sec2.
    std::uint32_t top3 = stmt(kSnSection, sec2, 0, 0, 0, fn);
    std::uint32_t top2 = stmt(kSnDecl, t_open_user, 0, 0, 0, top3);
    std::uint32_t top1 = stmt(kSnSection, sec1, 0, 0, 0, stmt(kSnDecl, g, 0, 0, 0, top2));
    std::uint8_t w[4];
    store_le(w, 4, top1);
    // The list is complete only now, so the root word reserved in SetUp is filled last.
    vput(node_, root_, w, 4);

    // Macros: the index with one predefined entry, and the reference lists.
    std::uint32_t tbl = v_alloc(mac_, kMacTableBytes);
    std::uint32_t m0 = macro("__Q3V0__", "1", {});
    std::uint32_t m1 = macro("MAX", "((a)>(b)?(a):(b))", {"a", "b"});
    std::uint32_t m2 = macro("EMPTY", "", {""});
    for (std::uint32_t i = 0; i < 3; ++i) {
        store_le(w, 4, std::array<std::uint32_t, 3>{m0, m1, m2}[i]);
        // One entry takes one 4-byte word, hence position tbl + i and not tbl + 4 * i.
        vput(mac_, tbl + i, w, 4);
    }
    // m0 is predefined and missing from the macro part of the first dump, yet its reference must
    // still show its label and name.
    refs(temp("$17"), {{m1, file_, 7}, {m1, file_, 20}, {m0, file_, 21}});
    refs(temp("$18"), {{g, file_, 1}, {x, file_, 5}, {x, file_, 6}});

    DumpInput in;
    in.vmsym = sym_;
    in.vmnode = node_;
    in.vmmac = mac_;
    in.mactbl_pos = tbl;
    in.macro_count = 3;
    // Entry 0 alone counts as predefined; -1 would mean none.
    in.last_predefined = 0;
    // No statement leads to col or RED, so these two are printed in full by the symbol table part.
    // RED sorts before col, so it is already printed when the walk from col reaches the
    // enumeration's list.
    in.symbols = {g, f_main, tag, t_open_user, sfr, e_red, stack, col};
    in.macro_refs = temp("$17");
    in.symbol_refs = temp("$18");
    std::ostringstream out;
    dump_records(in, DumpOptions{}, out);
    DumpOptions with;
    with.positions = true;
    with.all_macros = true;
    out << "-- with positions and predefined macros\n";
    std::ostringstream second;
    dump_records(in, with, second);
    // The second dump shows the same names with positions; only its macro part is kept.
    std::string s2 = second.str();
    // Cuts from the macro heading up to the first reference heading; the line after this adds the
    // root line, which shows a label with its position.
    out << s2.substr(s2.find("macros:"), s2.find("references") - s2.find("macros:"));
    out << s2.substr(0, s2.find('\n') + 1);

    // The temporary stream is closed at the end of the statement, so the file read below is the
    // new one and the comparison passes in a rewriting run.
    if (std::getenv("Q3V_UPDATE_GOLDEN")) std::ofstream(kGolden) << out.str();
    std::ifstream f(kGolden);
    // A golden file that cannot be opened gives an empty text, so the test fails instead of
    // passing unnoticed.
    std::string want((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(out.str(), want);
}

// Positions past the end of a file do not crash the dump.
TEST_F(RecordDumpTest, DamagedLinks) {
    SnodeRec n;
    n.set_kind(kSnDecl);
    // Both links lie beyond the end of their slots, so load must refuse them before vget is
    // called. Each target still gets a label and its own line.
    n.set_a(9999);
    n.set_next(8888);
    std::uint32_t pos = snodeget();
    snode_store(pos, n);
    std::uint8_t w[4];
    store_le(w, 4, pos);
    vput(node_, root_, w, 4);
    DumpInput in;
    // The macro slot and the reference paths keep their defaults, so those parts are absent; the
    // symbol table has no entries but still prints its heading.
    in.vmsym = sym_;
    in.vmnode = node_;
    std::ostringstream out;
    dump_records(in, DumpOptions{}, out);
    // The symbol comes before the second statement and one level deeper, which fixes the order of
    // children before siblings.
    EXPECT_EQ(out.str(), "root: snode#1\ntop level:\n"
                         "  snode#1 = declaration file=0 line=0 next=snode#2 a=sym#1 b=0 c=0 d=0\n"
                         "    sym#1 = unreadable\n"
                         "  snode#2 = unreadable\n"
                         "sections:\n"
                         "symbol table:\n");
}

} // namespace
} // namespace q3v::core
