// The instruction printers of the assembler source: each record as the lines whose
// assembly gives the encoder's bytes, with size, clocks and stack change per line.
#include "compiler/output/asm_data.h"
#include "compiler/output/asm_text.h"

#include "compiler/output/names.h"

#include <cstdio>

namespace q3v::lo {

namespace {

// Indexed by operation code, ten to a row: entry 12 is add and entry 83 is bh. Codes without a
// mnemonic hold an empty string, so an entry must not be inserted or removed without keeping the
// positions.
constexpr std::string_view kMnemonics[] = {
    "",      "movw",  "xchw", "addw",  "subw",  "cmpw", "",     "",     "",     "",    // 0
    "mov",   "xch",   "add",  "addc",  "sub",   "subc", "and",  "or",   "xor",  "cmp", // 10
    "inc",   "dec",   "incw", "decw",  "",      "",     "",     "",     "",     "",    // 20
    "ror",   "rol",   "rorc", "rolc",  "",      "",     "",     "",     "",     "",    // 30
    "mulu",  "divuw", "",     "",      "",      "",     "",     "",     "",     "",    // 40
    "call",  "",      "",     "",      "",      "",     "",     "",     "",     "",    // 50
    "push",  "pop",   "",     "",      "",      "",     "",     "",     "",     "",    // 60
    "br",    "bc",    "bnc",  "bz",    "bnz",   "",     "",     "",     "",     "",    // 70
    "",      "",      "",     "bh",    "bnh",   "",     "",     "",     "",     "",    // 80
    "dbnz",  "",      "",     "",      "",      "",     "",     "",     "",     "",    // 90
    "mov1",  "and1",  "or1",  "xor1",  "set1",  "clr1", "not1", "bt",   "bf",   "",    // 100
    "",      "",      "",     "",      "",      "",     "",     "",     "",     "",    // 110
    "",      "",      "",     "",      "",      "",     "",     "",     "",     "",    // 120
    "",      "",      "",     "",      "",      "",     "",     "",     "",     "",    // 130
    "ret",   "cvtbw", "nop",  "retb",  "brk",   "",     "",     "",     "",     "",    // 140
    "",      "",      "ei",   "di",    "reti",  "",     "sel",  "ror4", "rol4", "",    // 150
    "callf", "callt", "",     "adjba", "adjbs", "halt", "stop", "",     "",     "",    // 160
};

// Text beyond 1027 characters is cut off by snprintf, so long names are better joined as strings
// than passed through here.
std::string fmt(const char* f, auto... args) {
    char b[1028];
    std::snprintf(b, sizeof b, f, args...);
    return b;
}

// The value is cut to 16 bits, and the leading 0 keeps a number that starts with a letter from
// being read as a name: FE20H prints as 0FE20H.
std::string hexv(std::uint32_t v) {
    return fmt("0%XH", v & 0xFFFF);
}
std::string absv(std::uint32_t v) {
    return fmt("!0%XH", v & 0xFFFF);
}

// Two operand comments joined as a printer shows them.
std::string join(const std::string& a, const std::string& b) {
    // An empty side adds no comma, so an operand without a comment leaves the other's text
    // unchanged.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "," + b;
}

// addw and subw, whose lines are dropped when the constant is 0.
bool add_or_sub_word(unsigned op) {
    return op == 3 || op == 4;
}
// add and sub, without addc and subc: those also take in the carry, so their constant 0 can still
// change the result and must be printed.
bool add_or_sub_byte(unsigned op) {
    return op == 12 || op == 14;
}

} // namespace

// A code past the end of the table gives an empty view instead of reading beyond it.
std::string_view optbl(unsigned op) {
    return op < std::size(kMnemonics) ? kMnemonics[op] : std::string_view();
}

// Reports the printer and the value it could not handle, then returns if internal_error does. The
// caller must leave by itself, as the printers do with a return, or it would go on to print a
// line.
void AsmText::element_error(const char* printer, int value) {
    env_.print(fmt("%s: internal cemit element error %d\n", printer, value));
    env_.internal_error(__FILE__, __LINE__, "");
}

void AsmText::put_wordop(const cg::OpRec& r) {
    const unsigned op = r.op;
    // Direct word loads and stores at a 16-bit address exist for AX alone.
    if (op == 1 && (r.mode == 11 || r.mode == 12 || r.mode == 34 || r.mode == 35) && r.op1 != 0)
        return element_error("put_wordop", r.mode);
    const std::string_view mn = optbl(op);
    const std::uint32_t g = r.op3 & 0xFF;
    const std::string_view ax = "ax";
    switch (r.mode) {
    case 1:
    case 39: {
        // Modes 1 and 39 print the same line and differ in the field that holds the constant.
        const std::uint32_t v = r.mode == 1 ? r.op2 : r.op3;
        if (add_or_sub_word(op) && v == 0) return;
        const std::string k = putconst("#", v);
        set_instructioninfo(3, 6, 0);
        return out_opcom(mn, putreg(r.op1), k);
    }
    case 2:
    case 3:
    case 40:
    case 41: {
        const bool wide = r.mode >= 40;
        // Modes 40 and 41 pack two values into op3, the offset in the upper half and the constant
        // in the lower: 00200005H is offset 20H and constant 5.
        const std::uint32_t v = wide ? r.op3 & 0xFFFF : r.op3;
        if (add_or_sub_word(op) && v == 0) return;
        const std::string sa = putsaddr(r.op1, wide ? r.op3 >> 16 : r.op2);
        // putsaddr and putconst both leave their text in comment, so the first is saved before the
        // second runs and the two are joined afterwards.
        const std::string c = comment;
        const std::string k = putconst("#", v);
        comment = join(c, comment);
        // In mode 3 an offset above 1FH costs two clocks more: 1FH gives 8 and 20H gives 10.
        set_instructioninfo(4, r.mode == 3 && (r.op2 & 0xFF) > 0x1F ? 10 : 8, 0);
        return out_opcom(mn, sa, k);
    }
    case 4:
    case 5: {
        const std::string sa = putsaddr(r.op2, r.op3);
        set_instructioninfo(2, r.mode == 5 && g > 0x1F ? 8 : 6, 0);
        return out_op2c(mn, ax, sa);
    }
    case 9:
    case 10: {
        const std::string sa = putsaddr(r.op2, r.op3);
        set_instructioninfo(2, r.mode == 10 && g > 0x1F ? 8 : 6, 0);
        // Stores from ax are written as movw whatever the operation code, since the other word
        // operations have no form with ax as the source of a store.
        return out_op2c("movw", sa, ax);
    }
    case 11:
    case 12: {
        // The offset is passed as signed, so FFFFFFFEH means two bytes before the symbol.
        const std::string s = putsym("!_", r.op2, std::int32_t(r.op3));
        set_instructioninfo(3, 10, 0);
        return r.mode == 11 ? out_op2c("movw", putreg(r.op1), s)
                            : out_op2c("movw", s, putreg(r.op1));
    }
    case 13:
        set_instructioninfo(2, 8, 0);
        return out_op2("movw", "sp", ax);
    case 14:
        set_instructioninfo(2, 8, 0);
        return out_op2("movw", ax, "sp");
    case 15: {
        const std::string k = putconst("#", r.op2);
        set_instructioninfo(4, 10, 0);
        return out_opcom("movw", "sp", k);
    }
    case 16:
    case 23: {
        std::string s;
        if (r.mode == 16 && r.op2 == 0) {
            // The address of a work area (the interrupt block copy's start and end).
            const WorkAddress a = work_address(r.op3);
            // No symbol is looked up on this path, so the comment is emptied by hand before
            // out_op2c uses it.
            comment.clear();
            s = "#" + pseudo_reg(a.code) + (a.offset ? fmt("+0%XH", unsigned(a.offset)) : "");
        } else {
            s = putsym("#_", r.op2, std::int32_t(r.op3));
        }
        set_instructioninfo(3, 6, 0);
        return out_op2c(mn, putreg(r.op1), s);
    }
    case 17:
    case 18: {
        // op3 packs two offsets, the target's in its second byte and the symbol's in its lowest:
        // 2104H stores the symbol's address plus 4 at offset 21H, which in mode 18 costs 10
        // clocks.
        const std::uint32_t d = (r.op3 >> 8) & 0xFF;
        const std::string sa = putsaddr(r.op1, d);
        const std::string c = comment;
        const std::string s = putsym("#_", r.op2, std::int32_t(g));
        comment = join(c, comment);
        set_instructioninfo(4, r.mode == 18 && d > 0x1F ? 10 : 8, 0);
        return out_op2c(mn, sa, s);
    }
    case 19: {
        const std::string s = putsym("#_", r.op2, std::int32_t(r.op3));
        set_instructioninfo(4, 10, 0);
        return out_op2c("movw", "sp", s);
    }
    case 20: {
        std::string v = "#BANKNUM " + putsym("_", r.op2, 0);
        // The bank number goes in the low byte, and op3 is moved up to the high byte: 2 prints as
        // + 0200H.
        if (r.op3) v += fmt(" + 0%XH", unsigned(r.op3 << 8));
        set_instructioninfo(3, 6, 0);
        return out_op2(mn, putreg(r.op1), v);
    }
    case 21: {
        const std::string sa = putsaddr(r.op1, g);
        std::string v = "#BANKNUM " + putsym("_", r.op2, 0);
        // Here the high byte is already in place in op3, because the low byte holds the target's
        // offset.
        if (r.op3 & 0xFF00) v += fmt(" + 0%XH", unsigned(r.op3 & 0xFF00));
        set_instructioninfo(4, 8, 0);
        return out_op2c(mn, sa, v);
    }
    case 22: {
        // The frame offset becomes final only here, when local_top is known, with para_top added
        // for a symbol of class 4. The 16-bit cut lets negative offsets wrap, so that the tests
        // for 0 and 1 below work on the final value.
        std::uint32_t v = r.op2 + set_.local_top;
        if (r.op3 && env_.symbol(r.op3).cls() == 4) v += set_.para_top;
        v &= 0xFFFF;
        // Adding 1 is written as incw, 1 byte and 4 clocks against 3 bytes and 6 for addw.
        if (op == 3 && v == 1) {
            set_instructioninfo(1, 4, 0);
            return out_op1("incw", ax);
        }
        // Adding 0 prints nothing, while a movw of 0 must still load the register.
        if (op == 3 && v == 0) return;
        const std::string k = putconst("#", v);
        set_instructioninfo(3, 6, 0);
        return out_op2(mn, putreg(r.op1), k);
    }
    case 24:
    case 26: {
        // para_top counts only when op3 is not 0. With local_top 4 and para_top 6, an op3 of 2
        // gives 12 and an op3 of 0 gives 4.
        std::uint32_t v = r.op3 + set_.local_top + (r.op3 ? set_.para_top : 0);
        if (add_or_sub_word(op) && (v & 0xFFFF) == 0) return;
        const std::string k = putconst("#", v);
        const std::string sa = putsaddr(r.op1, r.op2);
        set_instructioninfo(4, r.mode == 26 ? 10 : 8, 0);
        return out_op2c(mn, sa, k);
    }
    case 25:
    case 27: {
        const std::string sa = putsaddr(r.op1, r.op2);
        set_instructioninfo(4, r.mode == 27 ? 10 : 8, 0);
        return out_op2c(mn, sa, putlabel("#", r.op3));
    }
    case 28:
    case 31: {
        const std::string s = putsym("#_", r.op2, std::int32_t(r.op3));
        const std::string sa = putsaddr(0, r.op1);
        set_instructioninfo(4, 8, 0);
        return out_op2c(mn, sa, s);
    }
    case 29:
    case 30:
        set_instructioninfo(1, 4, 0);
        return out_op2(mn, putreg(r.op1), putreg(r.op2));
    // Modes 34 and 35 use the full address with !, 3 bytes and 10 clocks; modes 36 and 37 use the
    // same kind of number without !, 2 bytes and 6 clocks.
    case 34:
        set_instructioninfo(3, 10, 0);
        return out_op2("movw", ax, absv(r.op2));
    case 35:
        set_instructioninfo(3, 10, 0);
        return out_op2("movw", absv(r.op2), ax);
    case 36:
        set_instructioninfo(2, 6, 0);
        return out_op2("movw", ax, hexv(r.op2));
    case 37:
        set_instructioninfo(2, 6, 0);
        return out_op2("movw", hexv(r.op2), ax);
    case 38: {
        const std::string k = putconst("#", r.op2);
        set_instructioninfo(4, 8, 0);
        return out_opcom("movw", hexv(r.op1), k);
    }
    default:
        element_error("put_wordop", r.mode);
    }
}

void AsmText::put_byteop(const cg::OpRec& r) {
    const unsigned op = r.op;
    const std::string_view mn = optbl(op);
    const bool mov = op == 10;
    const bool movxch = op == 10 || op == 11;
    const std::uint32_t g = r.op3 & 0xFF;
    const std::string_view a = "a";
    switch (r.mode) {
    case 0:
        // mov and xch between a and a register take 1 byte and 2 clocks; the arithmetic and logic
        // operations take 2 bytes and 4.
        set_instructioninfo(movxch ? 1 : 2, movxch ? 2 : 4, 0);
        return out_op2(mn, a, putreg(r.op2));
    case 18:
        set_instructioninfo(mov ? 1 : 2, mov ? 2 : 4, 0);
        return out_op2(mn, putreg(r.op1), a);
    case 2:
    case 30: {
        // Only mode 2 drops an add or sub of 0; mode 30 prints it. The test looks at the low byte,
        // the part that is printed, so 100H counts as 0.
        if (r.mode == 2 && add_or_sub_byte(op) && (r.op2 & 0xFF) == 0) return;
        const std::string k = putconst("#", r.op2 & 0xFF);
        set_instructioninfo(2, 4, 0);
        return out_opcom(mn, putreg(r.op1), k);
    }
    case 3:
    case 4: {
        if (add_or_sub_byte(op) && g == 0) return;
        const std::string sa = putsaddr(r.op1, r.op2);
        const std::string c = comment;
        // As for words, the address comment must be saved before putconst leaves its own.
        const std::string k = putconst("#", g);
        comment = join(c, comment);
        set_instructioninfo(3, mov && r.mode == 4 && (r.op2 & 0xFF) >= 0x20 ? 7 : 6, 0);
        return out_opcom(mn, sa, k);
    }
    case 5: {
        const std::string sa = putsaddr(r.op2, r.op3);
        set_instructioninfo(2, 4, 0);
        return out_op2c(mn, a, sa);
    }
    case 6: {
        // xch has the register form for every register, as the encoder writes it.
        if (mov || op == 11 || g < 0x20) {
            const std::string sa = putsaddr(r.op2, r.op3);
            set_instructioninfo(2, mov && g >= 0x20 ? 5 : 4, 0);
            return out_op2c(mn, a, sa);
        }
        // Above 1FH the other operations have no short form, so the full address in the FF00H page
        // is written: offset 25H becomes !0FF25H, at 3 bytes and 8 clocks.
        putcom(r.op2);
        set_instructioninfo(3, 8, 0);
        return out_op2c(mn, a, absv(0xFF00 | g));
    }
    case 8:
    case 9: {
        const std::string m = putmem(r.op1, r.op2);
        const bool hl_rb = r.op1 == 11 || r.op1 == 27 || r.op1 == 29 || r.op1 == 30;
        // Code 16 with a nonzero op2 costs 2 bytes and 8 clocks, the same as the [hl+n] form of
        // modes 10 and 11.
        if (r.op1 == 16 && r.op2)
            set_instructioninfo(2, 8, 0);
        else if (hl_rb)
            set_instructioninfo(mov ? 1 : 2, mov ? 6 : 8, 0);
        else
            set_instructioninfo(1, 4, 0);
        return r.mode == 8 ? out_op2c(mn, a, m) : out_op2c(mn, m, a);
    }
    case 10:
    case 11: {
        std::uint32_t v = r.op3 + set_.local_top;
        const AsmSymbol s = env_.symbol(r.op2);
        if (s.cls() == 4) v += set_.para_top;
        // A final offset of 0 takes the shorter [hl], 1 byte and 4 clocks. With op3 at 2 and
        // local_top at 4, a symbol not of class 4 prints [hl+6], at 2 bytes and 8 clocks.
        const std::string m = v ? fmt("[hl+%d]", int(v)) : std::string("[hl]");
        comment = s.name;
        set_instructioninfo(v ? 2 : 1, v ? 8 : 4, 0);
        return r.mode == 10 ? out_opcom(mn, a, m) : out_opcom(mn, m, a);
    }
    case 12:
    case 13: {
        const std::string sa = putsaddr(r.op2, r.op3);
        set_instructioninfo(2, mov && r.mode == 13 && g >= 0x20 ? 5 : 4, 0);
        return out_op2c("mov", sa, a);
    }
    case 14: {
        const std::string v = "#BANKNUM " + putsym("_", r.op2, 0);
        set_instructioninfo(2, 4, 0);
        return out_op2(mn, putreg(r.op1), v);
    }
    case 15: {
        const std::string sa = putsaddr(r.op1, r.op2);
        const std::string v = "#BANKNUM " + putsym("_", r.op3, 0);
        set_instructioninfo(3, 6, 0);
        return out_op2c(mn, sa, v);
    }
    case 16:
    case 17: {
        const std::string s = putsym("!_", r.op2, std::int32_t(r.op3));
        set_instructioninfo(3, 8, 0);
        return r.mode == 16 ? out_op2c(mn, a, s) : out_op2c(mn, s, a);
    }
    case 19:
        set_instructioninfo(3, 8, 0);
        return out_op2(mn, a, absv(r.op2));
    case 20:
        set_instructioninfo(3, 8, 0);
        return out_op2("mov", absv(r.op2), a);
    case 21:
        set_instructioninfo(2, 4, 0);
        return out_op2(mn, a, hexv(r.op2));
    case 22:
        set_instructioninfo(2, 4, 0);
        return out_op2("mov", hexv(r.op2), a);
    case 23: {
        const std::string k = putconst("#", r.op2 & 0xFF);
        set_instructioninfo(3, 6, 0);
        return out_opcom(mn, hexv(r.op1), k);
    }
    case 24:
    case 25:
    case 26:
    case 27: {
        // The lowest mode bit picks the index register, so 25 and 27 use c. Modes up to 25 have a
        // as the first operand, 26 and 27 as the second.
        const std::string_view m = (r.mode & 1) ? "[hl+c]" : "[hl+b]";
        set_instructioninfo(mov ? 1 : 2, mov ? 6 : 8, 0);
        return r.mode <= 25 ? out_op2(mn, a, m) : out_op2(mn, m, a);
    }
    case 28:
    case 29: {
        // putsym is asked for a text with # in front; the # is cut off again because it has to
        // stand before low or high, outside the parentheses.
        const std::string s = putsym("#_", r.op2, std::int32_t(r.op3)).substr(1);
        set_instructioninfo(2, 4, 0);
        return out_op2c(mn, putreg(r.op1), (r.mode == 28 ? "#low  (" : "#high (") + s + ")");
    }
    default:
        element_error("put_byteop", r.mode);
    }
}

void AsmText::put_incdec(const cg::OpRec& r) {
    const std::string_view mn = optbl(r.op);
    switch (r.mode) {
    case 4:
        set_instructioninfo(1, 2, 0);
        return out_op1(mn, putreg(r.op1));
    case 1:
        set_instructioninfo(1, 4, 0);
        return out_op1(mn, putreg(r.op1));
    case 9:
        // An op2 of 2 gives two lines, each with its own figures, 2 bytes and 8 clocks in all;
        // another value gives one line.
        for (int i = r.op2 == 2 ? 2 : 1; i > 0; --i) {
            set_instructioninfo(1, 4, 0);
            out_op1(mn, putreg(r.op1));
        }
        return;
    case 3:
    case 6: {
        const std::string sa = putsaddr(r.op1, r.op2);
        set_instructioninfo(2, 4, 0);
        return out_op1(mn, sa);
    }
    default:
        element_error("put_incdec", r.mode);
    }
}

void AsmText::put_shift(const cg::OpRec& r) {
    set_instructioninfo(1, 2, 0);
    // The count is cut to three bits, so 9 prints as 1. The figures stand for one line whatever
    // the count.
    out_op2(optbl(r.op), putreg(r.op1), fmt("%u", r.op2 & 7));
}

void AsmText::put_muldiv(const cg::OpRec& r) {
    set_instructioninfo(2, r.op == 40 ? 16 : 25, 0);
    out_op1(optbl(r.op), putreg(r.op1));
}

// A call of a C function: a standard-library routine gets its decorated name.
std::string AsmText::std_call(std::uint32_t sym, const AsmSymbol& s) {
    // Library names are looked up for classes 2 and 3 alone; a function of another class that
    // shares a library name keeps its own.
    if (s.cls() != 2 && s.cls() != 3) return "!_" + s.name;
    const int i = std_lib_index(s.name);
    if (i < 0) {
        // Outside the library, a declaration is needed only for class 3, and findext keeps it from
        // being written again.
        if (s.cls() == 3 && !sets.findext(sym)) out_extrn("_" + s.name);
        return "!_" + s.name;
    }
    const std::string name = putlib_std(i, set_.lib_variant);
    // The library name comes with its ! in front, which belongs to the operand and must not appear
    // in the declaration.
    if (!sets.findext(sym)) out_extrn(std::string_view(name).substr(1));
    return name;
}

void AsmText::put_call(const cg::OpRec& r) {
    if (r.op == 160 || r.op == 161) {
        const AsmSymbol s = env_.symbol(r.op1);
        const bool callf = r.op == 160;
        const std::string name = (callf ? "_" : "?") + s.name;
        // The callt-table label is a name of its own beside the function's.
        if (s.cls() == 3 && !(callf ? sets.findext(r.op1) : callt_declared.find(r.op1)))
            out_extrn(name);
        // The call puts a 2-byte return address on the stack. It has to count toward the maximum
        // while the call runs, and is taken back below because it is gone on return.
        set_instructioninfo(callf ? 2 : 1, callf ? 5 : 6, 2);
        out_op1(optbl(r.op), callf ? "!" + name : "[" + name + "]");
        set_instructioninfo(0, 0, -2);
        return;
    }
    std::string target;
    // The mode tells what op1 holds: a label number for 5, an absolute address for 9, a symbol for
    // 0. An unknown mode leaves before any figures are set.
    switch (r.mode) {
    case 5:
        target = putlabel("!", r.op1 & 0xFFFF);
        break;
    case 9:
        target = absv(r.op1);
        break;
    case 0:
        target = std_call(r.op1, env_.symbol(r.op1));
        break;
    default:
        return element_error("put_call", r.mode);
    }
    set_instructioninfo(3, 7, 2);
    out_op1("call", target);
    set_instructioninfo(0, 0, -2);
}

void AsmText::put_pushpop(const cg::OpRec& r) {
    const bool push = r.op == 60;
    const std::string_view mn = optbl(r.op);
    if (r.mode == 1) {
        set_instructioninfo(1, 4, push ? 2 : -2);
        return out_op1(mn, putreg(r.op1));
    }
    if (r.mode == 13) {
        // psw is a single byte on the stack, where a register pair takes two.
        set_instructioninfo(1, 2, push ? 1 : -1);
        return out_op1(mn, "psw");
    }
    if (push) {
        // Bits 6 and 7 of op1 name the pairs 44 and 46: C0H pushes 44 and then 46. Each goes
        // through ax, as push has no form for memory, so ax is overwritten.
        std::uint32_t mask = r.op1 >> 6;
        for (std::uint32_t i = 0; i < 2 && (mask & 1); ++i, mask >>= 1) {
            const std::string name = pseudo_reg(44 + 2 * i);
            set_instructioninfo(2, 6, 0);
            out_op2("movw", "ax", name);
            set_instructioninfo(1, 4, 2);
            out_op1("push", "ax");
        }
        return;
    }
    // The stack gives values back in reverse, so 46 is popped before 44. ax carries each value and
    // does not keep its own.
    for (std::uint32_t bit : {0x80u, 0x40u}) {
        if (!(r.op1 & bit)) continue;
        const std::string name = pseudo_reg(bit == 0x80 ? 46 : 44);
        set_instructioninfo(1, 4, -2);
        out_op1("pop", "ax");
        set_instructioninfo(2, 6, 0);
        out_op2("movw", name, "ax");
    }
}

void AsmText::long_branch(std::uint32_t label) {
    // Bit 15 of the label only marks the long form and is masked off. The line is 3 bytes, a
    // length that the $$+ skips before it are worked out from, so neither may change alone.
    set_instructioninfo(3, 6, 0);
    out_op1("br", putlabel("!", label & 0x7FFF));
}

void AsmText::put_branch(const cg::OpRec& r) {
    const unsigned op = r.op;
    const std::string_view mn = optbl(op);
    if (r.mode == 1) {
        set_instructioninfo(2, 8, 0);
        return out_op1(mn, putreg(r.op1));
    }
    if (r.mode == 0) {
        const AsmSymbol s = env_.symbol(r.op1);
        // A jump to a function of class 3 needs the same declaration as a call would, made once.
        if (s.cls() == 3 && !sets.findext(r.op1)) out_extrn("_" + s.name);
        set_instructioninfo(3, 6, 0);
        return out_op1(mn, "!_" + s.name);
    }
    if (r.mode != 5) return element_error("put_branch", r.mode);
    const auto line = [&](std::string_view m, const std::string& target) {
        set_instructioninfo(2, 6, 0);
        out_op1(m, target);
    };
    if (!(r.op1 & 0x8000)) {
        const std::string t = putlabel("$", r.op1 & 0x7FFF);
        // bh means neither carry nor zero. With carry set, bc jumps over itself and the bnz, 2 + 2
        // = 4 bytes; otherwise bnz decides.
        if (op == 83) {
            line("bc", "$$+4");
            line("bnz", t);
        } else if (op == 84) {
            // bnh means carry or zero, so either branch may go straight to the target.
            line("bc", t);
            line("bz", t);
        } else {
            line(mn, t);
        }
        return;
    }
    // The long form tests the opposite condition to step over the 3-byte br: 2 + 3 = 5 from the
    // start of the test. An unconditional br needs no test.
    switch (op) {
    case 70:
        break;
    case 71:
        line("bnc", "$$+5");
        break;
    case 72:
        line("bc", "$$+5");
        break;
    case 73:
        line("bnz", "$$+5");
        break;
    case 74:
        line("bz", "$$+5");
        break;
    case 83:
        // Carry has to pass the bz and the br as well, 2 + 2 + 3 = 7 bytes; the bz then passes
        // itself and the br.
        line("bc", "$$+7");
        line("bz", "$$+5");
        break;
    case 84:
        // Here carry must reach the br, so bc passes just the bnz, while bnz steps over the br
        // when neither flag is set.
        line("bc", "$$+4");
        line("bnz", "$$+5");
        break;
    default:
        element_error("put_branch", int(op));
        line(mn, "$$+5");
    }
    long_branch(r.op1);
}

void AsmText::put_dbnz(const cg::OpRec& r) {
    std::string counter;
    if (r.mode == 4)
        counter = putreg(r.op1);
    else if (r.mode == 3)
        counter = putsaddr(r.op1, r.op2);
    else {
        // The walk cannot size what follows an unknown counter: the compilation ends.
        element_error("put_dbnz", r.mode);
        return env_.abort();
    }
    const bool reg = r.mode == 4;
    // For a register counter a nonzero op2 marks a fixed displacement in op3: FEH is -2 and prints
    // as $$-2. In mode 3 op2 is the address offset, so the test needs reg first.
    if (reg && r.op2) {
        set_instructioninfo(2, 6, 0);
        // A displacement from the instruction itself, as a signed byte.
        return out_op2("dbnz", counter, fmt("$$%+d", int(std::int8_t(r.op3))));
    }
    if (r.op3 & 0x8000) {
        set_instructioninfo(reg ? 2 : 3, reg ? 6 : 8, 0);
        // While the counter is not zero, dbnz jumps over the 2-byte br to the long branch: 2 + 2 =
        // 4 for a register, 3 + 2 = 5 for memory. At zero the short br steps over the long one.
        out_op2("dbnz", counter, reg ? "$$+4" : "$$+5");
        set_instructioninfo(2, 6, 0);
        out_op1("br", "$$+5");
        return long_branch(r.op3);
    }
    set_instructioninfo(reg ? 2 : 3, reg ? 6 : 8, 0);
    out_op2("dbnz", counter, putlabel("$", r.op3 & 0x7FFF));
}

namespace {
struct BitAddr {
    std::uint32_t byte_offset;
    unsigned bit;
    bool saddr;
};
// op2 holds a byte offset above a bit count in the low byte, and the count may pass 7: 010AH is
// byte 1 + 1 = 2, bit 2. saddr tests the offset before that carry is added, and is true below 20H.
BitAddr bit_addr(std::uint32_t op2) {
    return {(op2 >> 8) + ((op2 & 0xFF) >> 3), unsigned(op2 & 7), ((op2 >> 8) & 0xFF) < 0x20};
}
} // namespace

void AsmText::put_bitop(const cg::OpRec& r) {
    const unsigned op = r.op;
    const std::string_view mn = optbl(op);
    const BitAddr b = bit_addr(r.op2);
    // For a and [hl] op2 is the plain bit number, not the packed form that bit_addr splits.
    const auto regbit = [&](std::string_view name) {
        return fmt("%.*s.%u", int(name.size()), name.data(), r.op2);
    };
    if (op >= 100 && op <= 103) {
        switch (r.mode) {
        case 0:
        case 1: {
            const std::string bit = putbit(r.op1, b.byte_offset, b.bit);
            set_instructioninfo(3, r.mode == 0 || b.saddr ? 6 : 7, 0);
            return out_op2(mn, "CY", bit);
        }
        case 2:
            set_instructioninfo(2, 4, 0);
            return out_op2(mn, "CY", regbit("a"));
        case 13:
            set_instructioninfo(2, 6, 0);
            return out_op2(mn, "CY", regbit("[hl]"));
        case 9:
        case 10: {
            const std::string bit = putbit(r.op1, b.byte_offset, b.bit);
            set_instructioninfo(3, r.mode == 9 || b.saddr ? 6 : 8, 0);
            // A store from CY exists as mov1 alone, so the name is fixed here and op is not used.
            return out_op2("mov1", bit, "CY");
        }
        case 11:
            set_instructioninfo(2, 4, 0);
            return out_op2("mov1", regbit("a"), "CY");
        case 14:
            set_instructioninfo(2, 6, 0);
            return out_op2("mov1", regbit("[hl]"), "CY");
        default:
            return element_error("put_bitop", r.mode);
        }
    }
    if (op >= 104 && op <= 106) {
        switch (r.mode) {
        case 0:
        case 1: {
            const std::string bit = putbit(r.op1, b.byte_offset, b.bit);
            // The short form takes 2 bytes and 4 clocks, the other 3 and 8; mode 1 still gets the
            // short one when its offset is below 20H.
            const bool short_form = r.mode == 0 || b.saddr;
            set_instructioninfo(short_form ? 2 : 3, short_form ? 4 : 8, 0);
            return out_op1(mn, bit);
        }
        case 2:
            set_instructioninfo(2, 4, 0);
            return out_op1(mn, regbit("a"));
        case 4:
            set_instructioninfo(1, 2, 0);
            return out_op1(mn, "CY");
        case 13:
            set_instructioninfo(2, 6, 0);
            return out_op1(mn, regbit("[hl]"));
        case 15:
            set_instructioninfo(2, 6, 0);
            // The operand is fixed, so op1 and op2 are not read for this mode.
            return out_op1(mn, "PSW.6");
        default:
            return element_error("put_bitop", r.mode);
        }
    }
    element_error("put_bitop", r.mode);
}

void AsmText::put_bitbranch(const cg::OpRec& r) {
    const unsigned op = r.op;
    if (op != 107 && op != 108) return element_error("put_bitbranch", r.mode);
    const BitAddr b = bit_addr(r.op2);
    const bool long_form = r.op3 & 0x8000;
    std::string operand;
    int size = 3, clocks = 8;
    switch (r.mode) {
    case 0:
    case 1:
        operand = putbit(r.op1, b.byte_offset, b.bit);
        // The figures are those of the instruction printed. On a short address bt takes 3 bytes
        // and 8 clocks, bf 4 and 10, and a long branch prints the opposite one, so a long 107
        // counts as bf.
        if (r.mode == 1 && !b.saddr)
            size = 4, clocks = 11;
        else if ((op == 108 && !long_form) || (op == 107 && long_form))
            size = 4, clocks = 10;
        break;
    case 2:
        operand = fmt("a.%u", r.op2);
        break;
    case 14:
        operand = fmt("[hl].%u", r.op2);
        clocks = 10;
        break;
    default:
        return element_error("put_bitbranch", r.mode);
    }
    set_instructioninfo(size, clocks, 0);
    if (!long_form) return out_op2(optbl(op), operand, putlabel("$", r.op3 & 0x7FFF));
    // The skip is the test's own size plus 3 for the br: 4 + 3 = 7 or 3 + 3 = 6. It must agree
    // with the size set above, or the branch would land inside an instruction.
    const bool over_seven = op == 107 ? (r.mode == 0 || r.mode == 1) : (r.mode == 1 && !b.saddr);
    out_op2(op == 107 ? "bf" : "bt", operand, putdconst("$$+", over_seven ? 7 : 6));
    long_branch(r.op3);
}

void AsmText::put_etc(const cg::OpRec& r) {
    const std::string_view mn = optbl(r.op);
    switch (r.op) {
    case 140:
        // ret takes the 2-byte return address off the stack; the interrupt returns below take 3,
        // as psw lies there too.
        set_instructioninfo(1, 6, -2);
        return out_op0(mn);
    case 142:
        set_instructioninfo(1, 2, 0);
        return out_op0(mn);
    case 143:
    case 154:
        set_instructioninfo(1, 6, -3);
        return out_op0(mn);
    case 144:
        set_instructioninfo(1, 6, 3);
        out_op0(mn);
        // The 3 bytes that brk pushes are counted for the maximum and taken back, since the
        // handler's return removes them.
        return set_instructioninfo(0, 0, -3);
    case 152:
    case 153:
    case 165:
    case 166:
        set_instructioninfo(2, 6, 0);
        return out_op0(mn);
    case 163:
    case 164:
        set_instructioninfo(2, 4, 0);
        return out_op0(mn);
    case 156:
        // The generator names bank 3 by 40; a bank number 0-3 is printed as the encoder
        // writes it.
        if (r.op1 != 40 && r.op1 > 3) return;
        set_instructioninfo(2, 4, 0);
        return out_op1(mn, fmt("rb%u", r.op1 == 40 ? 3u : r.op1));
    case 157:
    case 158:
        set_instructioninfo(2, 10, 0);
        return out_op1(mn, "[hl]");
    case 168: {
        const std::uint32_t n = r.op1;
        // An odd size cannot be popped away word by word: it takes the SP arithmetic too.
        if (n > 10 || ((set_.code_option & 1) && n > 8) || (n & 1)) {
            // Sets sp to hl + n in 6 bytes and 18 clocks, whatever n is. hl must still hold the
            // frame address at this point, and ax is lost. Bit 0 of code_option lowers the limit
            // for pops from 10 to 8.
            set_instructioninfo(1, 4, 0);
            out_op2("movw", "ax", "hl");
            const std::string k = putconst("#", n);
            set_instructioninfo(3, 6, 0);
            out_op2("addw", "ax", k);
            set_instructioninfo(2, 8, 0);
            return out_op2("movw", "sp", "ax");
        }
        // Each pop drops two bytes, so 6 takes three lines, 3 bytes and 12 clocks, and 0 prints
        // nothing. Like the arithmetic form, this one reports no stack change and overwrites ax.
        for (std::uint32_t i = 0; i < n / 2; ++i) {
            set_instructioninfo(1, 4, 0);
            out_op1("pop", "ax");
        }
        return;
    }
    default:
        element_error("put_etc", r.op);
    }
}

void AsmText::put_rtlib(const cg::OpRec& r) {
    const std::string name = putlib_rt(r.op1, set_.lib_variant);
    // The name starts with the ! of a direct call; the callt operand and the declaration need it
    // without.
    const std::string_view bare = std::string_view(name).substr(1);
    // The two table routines are reached through the callt table whatever the mode.
    if (r.mode == 1 || r.op1 == 121 || r.op1 == 122) {
        // callt takes 1 byte and 6 clocks against 3 and 7 for call, and both put 2 bytes of return
        // address on the stack.
        set_instructioninfo(1, 6, 2);
        out_op1("callt", "[" + std::string(bare) + "]");
    } else {
        set_instructioninfo(3, 7, 2);
        out_op1("call", name);
    }
    set_instructioninfo(0, 0, -2);
    // Routines that share a name are declared once by that name.
    if (rt_declared.insert(std::string(bare)).second) out_extrn(bare);
}

void AsmText::put_swdata(const cg::OpRec& r) {
    // An image inside the code (an automatic aggregate's initial value): a string's
    // characters, and zero runs cut to what one line takes.
    if (r.op == 212 && r.mode == 8) {
        constexpr std::size_t kRun = 60;
        string_pieces(*this, env_.text_bytes(r.op2, r.op3), kRun,
                      [&](const std::string& operand, int size, bool) {
                          // Data has a size but is not executed, so its clocks are 0.
                          set_instructioninfo(size, 0, 0);
                          out_op1("DB", operand);
                      });
        return;
    }
    std::string word, operand;
    int size = 0;
    if (!data_form(*this, r, word, operand, size)) return;
    if (r.mode == 0) {
        // The count is cut into lines of at most kMaxDataLine, each with its own size, so the
        // sizes add up to op1. A count of 0 prints nothing.
        for (std::uint32_t left = r.op1; left != 0;) {
            const std::uint32_t n = std::min(left, kMaxDataLine);
            set_instructioninfo(int(n), 0, 0);
            out_op1(word, "(" + std::to_string(n) + ")");
            left -= n;
        }
        return;
    }
    set_instructioninfo(size, 0, 0);
    out_op1(word, operand);
}

// Picks the printer by operation code. The tests for 160, 161 and 167 must come before the range
// 140 to 168 that holds them, or put_etc would report them as errors. A code that no test takes
// prints nothing.
void AsmText::put_op(const cg::OpRec& r) {
    const unsigned op = r.op;
    if (op >= 1 && op <= 5) return put_wordop(r);
    if (op >= 10 && op <= 19) return put_byteop(r);
    if (op >= 20 && op <= 23) return put_incdec(r);
    if (op >= 30 && op <= 33) return put_shift(r);
    if (op == 40 || op == 41) return put_muldiv(r);
    if (op == 50 || op == 160 || op == 161) return put_call(r);
    if (op == 60 || op == 61) return put_pushpop(r);
    if ((op >= 70 && op <= 74) || op == 83 || op == 84) return put_branch(r);
    if (op == 90) return put_dbnz(r);
    if (op >= 100 && op <= 106) return put_bitop(r);
    if (op == 107 || op == 108) return put_bitbranch(r);
    if (op == 200) return put_rtlib(r);
    if (op == 167 || op == 212) return put_swdata(r);
    if (op >= 140 && op <= 168) return put_etc(r);
}

} // namespace q3v::lo
