/*
 * Parses operands and assignment statements from tokens and turns them into output entries. Each
 * operand is reduced to a class, and a matrix of operator row, left class and right class says
 * whether a pair is legal and which instruction form it takes. Parsing fills an Assignment, whose
 * operands, operator, carry flag and optional via register are then checked against the matrix and
 * the SFR access rights while entries are written. A via register is loaded from an operand, used
 * for the operation, and stored to the target. Failures travel back as an Err, with an empty one
 * meaning success.
 */
#include "asm/utilities/preprocessor/operands.h"

#include <array>
#include <initializer_list>

#include "asm/utilities/preprocessor/messages.h"

namespace q3v::stq3v0 {

Err fail(int msg, std::string extra) {
    Err e;
    e.msg = msg;
    e.extra = std::move(extra);
    return e;
}

namespace {

using Classes = std::initializer_list<int>;

// One legal cell group of the operand matrix: row, left classes, right classes, selector.
struct Cell {
    // A group covers every pairing of its left and right classes within one row, and all of them
    // share the selector.
    int row;
    Classes left;
    Classes right;
    uint8_t sel;
};

using namespace cls;
// The right-hand classes A accepts in the addsub, logic, carry and compare rows. Copies of an
// initializer_list share its backing array, so this must have static lifetime and be defined ahead
// of kCells.
const Classes kRow1A = {name, byte_mem, a, xgroup, r1, word_name, abs, hl, imm};

// For assignments the selector picks 0 mov, 1 movw, 2 mov1, 3 set1 or 4 clr1. In the other
// operator rows 0, 1 and 2 pick the byte, word and bit columns of kOpRows.
const Cell kCells[] = {
    // "="
    {row::assign, {cy}, {bit, name, word_name}, 2},
    {row::assign, {cy}, {one}, 3},
    {row::assign, {cy}, {zero}, 4},
    {row::assign, {bit}, {cy}, 2},
    {row::assign, {bit}, {one}, 3},
    {row::assign, {bit}, {zero}, 4},
    {row::assign, {name}, {cy}, 2},
    {row::assign, {name}, {a, imm}, 0},
    {row::assign, {name}, {ax}, 1},
    {row::assign, {name}, {one}, 3},
    {row::assign, {name}, {zero}, 4},
    {row::assign, {byte_mem}, {a, imm}, 0},
    {row::assign, {a}, {name, byte_mem, xgroup, sfr_byte, psw, word_name, abs, hl, de, imm}, 0},
    {row::assign, {xgroup}, {a, imm}, 0},
    {row::assign, {r1}, {imm}, 0},
    {row::assign, {sfr_byte, psw}, {a, imm}, 0},
    {row::assign, {word_name}, {cy}, 2},
    {row::assign, {word_name}, {a}, 0},
    {row::assign, {word_name}, {ax, imm}, 1},
    {row::assign, {word_name}, {one}, 3},
    {row::assign, {word_name}, {zero}, 4},
    {row::assign, {word_mem}, {ax, imm}, 1},
    {row::assign, {ax}, {name, word_name, word_mem, bcgroup, sfr_word, sp, abs, imm}, 1},
    {row::assign, {bcgroup, sfr_word, sp}, {ax, imm}, 1},
    {row::assign, {rp0}, {imm}, 1},
    {row::assign, {abs}, {a}, 0},
    {row::assign, {abs}, {ax}, 1},
    {row::assign, {hl, de}, {a}, 0},
    // "+=", "-="
    {row::addsub, {name, byte_mem}, {imm}, 0},
    {row::addsub, {a}, kRow1A, 0},
    {row::addsub, {xgroup, r1}, {a}, 0},
    {row::addsub, {ax}, {imm}, 1},
    // "&=", "|=", "^="
    {row::logic, {cy}, {bit, name, word_name}, 2},
    {row::logic, {name, byte_mem}, {imm}, 0},
    {row::logic, {a}, kRow1A, 0},
    {row::logic, {xgroup, r1}, {a}, 0},
    // "++", "--"
    {row::incdec, {name, byte_mem, a, xgroup, r1}, {one}, 0},
    {row::incdec, {ax, bcgroup, rp0}, {one}, 1},
    // "<->"
    {row::xch, {a}, {name, byte_mem, xgroup, sfr_byte, word_name, abs, hl, de}, 0},
    {row::xch, {ax}, {bcgroup}, 1},
    // "+=" / "-=" with CY
    {row::carry, {name, byte_mem}, {imm}, 0},
    {row::carry, {a}, kRow1A, 0},
    {row::carry, {xgroup, r1}, {a}, 0},
    // comparisons
    {row::compare, {name, byte_mem}, {imm}, 0},
    {row::compare, {a}, kRow1A, 0},
    {row::compare, {xgroup, r1}, {a}, 0},
    {row::compare, {ax}, {imm}, 1},
};

// These bounds must cover every row and class number used in kCells, because build_matrix indexes
// without a check. No cell has imm, one or zero on the left, so the left side needs fewer entries.
constexpr int kRows = 7, kLeft = 19, kRight = 22;
using Matrix = std::array<std::array<std::array<uint8_t, kRight>, kLeft>, kRows>;

Matrix build_matrix() {
    Matrix m;
    // Each cell has to start as illegal, since 0 is a valid selector and a cell left at zero would
    // read as a legal byte form.
    for (auto& r : m)
        for (auto& l : r)
            l.fill(kIllegal);
    for (const Cell& c : kCells)
        for (int l : c.left)
            for (int r : c.right)
                m[static_cast<size_t>(c.row)][static_cast<size_t>(l)][static_cast<size_t>(r)] =
                    c.sel;
    return m;
}

const Matrix& the_matrix() {
    // Built on the first call and shared by later ones, so the cell list is expanded just once.
    static const Matrix m = build_matrix();
    return m;
}

// The class of a single main token.
int class_of_code(uint16_t c) {
    // Several codes fold into one class: a number counts as a name, and X, B and C share xgroup.
    // The result -1 means no class, which parse_operand reports as C1112 and parse_via as E1209.
    switch (c) {
    case code::cy:
        return cls::cy;
    case code::z_bit:
    case code::sfr_bit:
        return cls::bit;
    case code::name:
    case code::number:
        return cls::name;
    case code::sfr_byte_short:
        return cls::byte_mem;
    case code::reg_a:
        return cls::a;
    case code::reg_x:
    case code::reg_b:
    case code::reg_c:
    case code::reg_byte:
        return cls::xgroup;
    case code::reg_r1:
        return cls::r1;
    case code::sfr_byte:
        return cls::sfr_byte;
    case code::psw:
        return cls::psw;
    case code::word_name:
        return cls::word_name;
    case code::sfr_word_short:
        return cls::word_mem;
    case code::reg_ax:
        return cls::ax;
    case code::reg_pair:
    case 0x8801:
    case 0x8802:
        return cls::bcgroup;
    case code::reg_rp0:
        return cls::rp0;
    case code::sfr_word:
        return cls::sfr_word;
    case code::sp:
        return cls::sp;
    case code::hl_ind:
    case code::hl_index:
        return cls::hl;
    case code::de_ind:
        return cls::de;
    case code::one:
        return cls::one;
    case code::zero:
        return cls::zero;
    default:
        return -1;
    }
}

bool is_arith(const Token& t) {
    return t.kind == Kind::single && t.text.size() == 1 &&
           (t.text[0] == '+' || t.text[0] == '-' || t.text[0] == '*' || t.text[0] == '/');
}

// Operand text of tokens [from, to).
std::string join(const Cursor& c, size_t from, size_t to) {
    std::string r;
    for (size_t i = from; i < to; ++i)
        r += (*c.t)[i].text;
    return r;
}

size_t matching_paren(const Cursor& c, size_t open) {
    // The index passed in must be that of a '('. For "((A)+1)" from the first one, depth runs 1,
    // 2, 1, 0 and the last ')' is returned; npos means the parenthesis is never closed before the
    // cursor's end.
    int depth = 0;
    for (size_t i = open; i < c.end; ++i) {
        const Token& t = (*c.t)[i];
        if (t.is('('))
            ++depth;
        else if (t.is(')') && --depth == 0)
            return i;
    }
    return std::string::npos;
}

bool ends_operand(const Cursor& c, size_t i) {
    // Running out of tokens also ends an operand. Keywords end it only if the top hex digit of
    // their code is C; other keywords may serve as names.
    if (i >= c.end) return true;
    const Token& t = (*c.t)[i];
    return t.blank() || t.is(',') || t.is(';') || t.is(')') ||
           (t.kind == Kind::keyword && (t.code & 0xF000) == 0xC000);
}

} // namespace

uint8_t matrix(int r, int left, int right) {
    // Out-of-range classes, including the -1 for no class, read as illegal, so callers need no
    // bounds check of their own.
    if (r < 0 || r >= kRows || left < 0 || left >= kLeft || right < 0 || right >= kRight)
        return kIllegal;
    return the_matrix()[static_cast<size_t>(r)][static_cast<size_t>(left)]
                       [static_cast<size_t>(right)];
}

Err parse_operand(Cursor& c, Operand& out) {
    // The work goes from outside inwards: size prefix, enclosing parentheses, mark, sign, main
    // token, then the rest of the expression. On failure the cursor may already have moved and out
    // may be incomplete, so neither should be used.
    c.skip_blanks();
    out = Operand{};
    if (c.at_end()) return fail(E1209);
    size_t start = c.pos;
    int size = 0; // 1 byte prefix, 2 word prefix
    // Size prefix: "(" letter ")" directly followed by the operand.
    if (c.tok().is('(') && c.peek(2) && c.peek(2)->is(')') && c.peek(1)->text.size() == 1 &&
        (c.peek(1)->kind == Kind::reg || c.peek(1)->kind == Kind::word) && c.peek(3) &&
        !ends_operand(c, c.pos + 3)) {
        // This is reached only if something follows the ")". "(B)TAB" is therefore a byte prefix,
        // while "(B)" alone falls through and is read as register B in parentheses.
        char l = static_cast<char>(std::toupper(static_cast<unsigned char>(c.peek(1)->text[0])));
        if (l == 'B')
            size = 1;
        else if (l == 'W' || l == 'P')
            size = 2;
        else
            return fail(E1209);
        c.pos += 3;
        // Moving the start drops the prefix from the operand text: "(B)TAB" yields "TAB" with
        // prefixed set.
        start = c.pos;
    }
    // Parentheses around the whole operand are dropped.
    if (!size && c.tok().is('(')) {
        size_t close = matching_paren(c, c.pos);
        if (close == std::string::npos) return fail(E1209);
        // "(TAB)" is unwrapped here, but in "(TAB)+1" the parenthesis closes only part of the
        // expression, so the scan below takes the whole and keeps the parentheses in the text.
        if (ends_operand(c, close + 1)) {
            Cursor inner{c.t, c.pos + 1, close};
            // The recursion also strips nested pairs such as "((A))". Its cursor ends before the
            // closing parenthesis, and tokens left over inside, as in "(A,X)", are an error.
            Err e = parse_operand(inner, out);
            if (e) return e;
            inner.skip_blanks();
            if (!inner.at_end()) return fail(E1209);
            c.pos = close + 1;
            return {};
        }
    }
    char mark = 0;
    if (c.tok().is('#') || c.tok().is('!')) {
        mark = c.tok().text[0];
        ++c.pos;
    }
    if (!c.at_end() && (c.tok().is('+') || c.tok().is('-'))) ++c.pos;
    // A sign was present if the cursor moved further than the mark accounts for: in "#-5" it
    // stands 2 past the start, and the mark explains only 1.
    bool sign = c.pos > start + (mark ? 1 : 0);
    if (c.at_end()) return fail(E1209);
    const Token& main = c.tok();
    size_t main_pos = c.pos;
    // Control and directive words are ordinary names inside operands.
    auto plain_word = [](const Token& t) {
        return t.kind == Kind::word || (t.kind == Kind::keyword && (t.code & 0xF000) != 0xC000);
    };
    // A keyword used as an operand is treated as a plain name, while rights and the SFR test below
    // still use the token's own code and value.
    uint16_t main_code = main.kind == Kind::keyword ? code::name : main.code;
    if (main.kind == Kind::reg) {
        // Registers take neither mark nor sign, so "#A" and "-A" are refused.
        if (mark || sign) return fail(E1209);
    } else if (main.kind == Kind::reserved) {
        if (main.code == code::dev_reserved) return fail(E1229, main.text);
        // Reserved words are accepted only behind '#' or '!', and the same rule holds for those
        // later in the expression.
        if (!mark) return fail(E1209);
    } else if (!main.is('(') && !plain_word(main)) {
        return fail(E1209);
    }
    int depth = 0;
    int dots = 0;
    bool more = false;
    for (; c.pos < c.end; ++c.pos) {
        const Token& t = c.tok();
        // The main token was checked above and is passed over, except for "(", which must still
        // raise the depth or its ")" would end the scan too early.
        if (c.pos == main_pos && !t.is('(')) continue;
        if (t.is('(')) {
            ++depth;
        } else if (t.is(')')) {
            // A ")" that was not opened here belongs to the caller, so the scan stops in front of
            // it.
            if (depth == 0) break;
            --depth;
        } else if (depth == 0 && (t.blank() || t.is(',') || t.is(';'))) {
            // Blanks end the operand only outside parentheses; inside they are kept and become
            // part of the text.
            break;
        } else if (t.blank()) {
        } else if (t.kind == Kind::keyword && (t.code & 0xF000) == 0xC000) {
            if (depth == 0) break;
            return fail(E1209);
        } else if (t.is('.')) {
            const Token* n = c.peek(1);
            if (++dots > 1 || !n || n->kind != Kind::word) return fail(E1209);
            // The dot and its bit number are consumed together, and the continue leaves more
            // unset. "P0.3" thus has one dot and no further terms; a second dot is E1209.
            ++c.pos; // the bit number
            continue;
        } else if (is_arith(t)) {
        } else if (t.kind == Kind::reg) {
            return fail(E1209);
        } else if (t.kind == Kind::reserved) {
            if (t.code == code::dev_reserved) return fail(E1229, t.text);
            if (!mark) return fail(E1209);
        } else if (!plain_word(t)) {
            return fail(E1209);
        }
        more = true;
    }
    if (depth != 0) return fail(E1209);
    out.text = join(c, start, c.pos);
    out.code = main_code;
    out.prefixed = size != 0;
    out.sfr = is_sfr(main.code);
    out.rights = main.value;
    // True for a bare 1 to 7, which write_rule needs as a shift count. "#3", "+3", "03" and "8" do
    // not qualify.
    out.single_digit = !mark && !sign && !more && dots == 0 && main.text.size() == 1 &&
                       main.text[0] >= '1' && main.text[0] <= '7';
    // The order of these tests is the precedence: a mark decides the class even if a bit number
    // follows, a dot comes before the size prefix, and only a lone token is classified by its
    // code.
    if (mark == '#')
        out.cls = cls::imm;
    else if (mark == '!')
        out.cls = cls::abs;
    else if (dots) {
        uint16_t m = main_code;
        // A byte prefix makes any main token that got this far bit-addressable, while a word
        // prefix rules out a bit number altogether.
        bool bitable = size == 1 || m == code::sfr_byte_short || m == code::sfr_byte ||
                       m == code::name || m == code::number || m == code::word_name ||
                       m == code::reg_a || m == code::psw || m == code::hl_ind || m == code::one ||
                       m == code::zero;
        if (!bitable || size == 2) return fail(E1227);
        out.cls = cls::bit;
    } else if (size == 1) {
        out.cls = cls::byte_mem;
    } else if (size == 2) {
        out.cls = cls::word_mem;
    } else if (more || sign || main.is('(')) {
        if (main.kind == Kind::reg) return fail(E1209);
        // The main token decides the width of an expression: with suffix P, "CNTP+1" stays a
        // word_name and "CNT+1" is a name.
        out.cls = main_code == code::word_name ? cls::word_name : cls::name;
    } else {
        out.cls = class_of_code(main_code);
    }
    if (out.cls < 0) return fail(C1112);
    return {};
}

bool parse_via(Cursor& c, std::optional<Operand>& via, Err& err) {
    // The return value tells whether a "(" was found, not whether it parsed, so callers must look
    // at err too. Work is done on a copy, and c moves only after a valid register.
    Cursor k = c;
    k.skip_blanks();
    if (k.at_end() || !k.tok().is('(')) return false;
    size_t close = matching_paren(k, k.pos);
    if (close == std::string::npos) {
        err = fail(E1209);
        return true;
    }
    Cursor inner{k.t, k.pos + 1, close};
    inner.skip_blanks();
    // A single register is required between the parentheses. Joined operands such as "[HL]" are
    // words by kind and are refused.
    if (inner.at_end() || inner.tok().kind != Kind::reg) {
        err = fail(E1209);
        return true;
    }
    Operand o;
    o.text = inner.tok().text;
    o.code = inner.tok().code;
    o.rights = inner.tok().value;
    o.sfr = is_sfr(o.code);
    o.cls = class_of_code(o.code);
    ++inner.pos;
    inner.skip_blanks();
    if (!inner.at_end() || o.cls < 0) {
        err = fail(E1209);
        return true;
    }
    via = o;
    c.pos = close + 1;
    return true;
}

Err check_rights(const Operand& o, int need) {
    // Bit 1 of need asks for reading and bit 2 for writing, so 3 demands both. Operands of class
    // imm or abs skip the test even when their main token is an SFR.
    if (!o.sfr || o.cls == cls::imm || o.cls == cls::abs) return {};
    uint16_t r = 0, w = 0;
    // The token's code decides which pair of rights applies, not the operand class. A byte SFR
    // with a bit number is therefore checked against its byte rights.
    switch (o.code) {
    case code::sfr_bit:
        r = right::bit_read, w = right::bit_write;
        break;
    case code::sfr_byte:
    case code::sfr_byte_short:
        r = right::byte_read, w = right::byte_write;
        break;
    default:
        r = right::word_read, w = right::word_write;
        break;
    }
    if ((need & 1) && !(o.rights & r)) return fail(E1228);
    if ((need & 2) && !(o.rights & w)) return fail(E1228);
    return {};
}

Err check_via(const Operand& via) {
    if (!is_register(via.code)) return fail(E1209);
    // A via register is both written by the load and read afterwards, so one that is also an SFR
    // needs both rights.
    if (via.sfr) return check_rights(via, 3);
    return {};
}

Err parse_assignment(Cursor& c, Assignment& a, bool allow_via) {
    a = Assignment{};
    for (;;) {
        Operand o;
        if (Err e = parse_operand(c, o)) return e;
        a.operands.push_back(o);
        c.skip_blanks();
        if (c.at_end()) break;
        const Token& t = c.tok();
        if (t.kind == Kind::keyword && is_assign_op(t.code)) {
            // Only '=' may be repeated. "X=B=A" gathers three operands, whereas "A+=X+=B" or a mix
            // of operators fails at the second one.
            if (a.op && (t.code != a.op || a.op != code::assign)) return fail(E1209);
            a.op = t.code;
            ++c.pos;
            // No operand follows "++" or "--", so the loop must stop here or it would try to parse
            // the end of the line as one.
            if (a.op == code::inc || a.op == code::dec) break;
            // Tested before another operand is read, which holds a chain to kMaxChain operands.
            if (a.operands.size() >= kMaxChain) return fail(E1209);
            continue;
        }
        break;
    }
    if (!a.op) return fail(E1209);
    c.skip_blanks();
    bool incdec = a.op == code::inc || a.op == code::dec;
    if (incdec && a.operands.size() != 1) return fail(E1209);
    if (!incdec && a.operands.size() < 2) return fail(E1209);
    if (a.op != code::assign && !incdec && a.operands.size() != 2) return fail(E1209);
    // A ",CY" tail is accepted only after "+=" and "-=". It sets with_cy, which later switches to
    // the carry row and to addc or subc.
    if (!c.at_end() && c.tok().is(',') && (a.op == code::add || a.op == code::sub)) {
        ++c.pos;
        c.skip_blanks();
        if (c.at_end() || c.tok().code != code::cy) return fail(E1209);
        ++c.pos;
        a.with_cy = true;
    }
    bool shift = a.op == code::mul || a.op == code::div || a.op == code::shr || a.op == code::shl;
    if (shift && a.operands.back().prefixed) return fail(E1209);
    if (allow_via && !incdec) {
        Err e;
        // After an operand the via register needs a blank in front, as in "CNT+=TAB (A)". Without
        // it parse_operand takes the "(" as part of the operand and fails on the register inside.
        if (parse_via(c, a.via, e) && e) return e;
    }
    c.skip_blanks();
    // Whatever is left over is an error, including a via register where none is allowed.
    if (!c.at_end()) return fail(E1209);
    return {};
}

void emit_move(uint8_t sel, const std::string& target, const std::string& source, OutList& out) {
    // The selector indexes this table, so an illegal one must be rejected before the call.
    // Selectors 3 and 4 set or clear the target and need no source: "CY=1" becomes set1 with CY
    // alone.
    static const int kBySel[] = {tpl::mov, tpl::movw, tpl::mov1, tpl::set1, tpl::clr1};
    OutEntry e;
    e.tmpl = kBySel[sel];
    e.op1 = target;
    if (sel < 3) e.op2 = source;
    out.push_back(e);
}

namespace {

struct OpRow {
    uint16_t op;
    int row;
    std::array<int, 3> tmpl; // by selector 0, 1, 2; 0 none
};
const OpRow kOpRows[] = {
    {code::inc, row::incdec, {tpl::inc, tpl::incw, 0}},
    {code::dec, row::incdec, {tpl::dec, tpl::decw, 0}},
    {code::add, row::addsub, {tpl::add, tpl::addw, 0}},
    {code::sub, row::addsub, {tpl::sub, tpl::subw, 0}},
    {code::and_, row::logic, {tpl::and_, 0, tpl::and1}},
    {code::or_, row::logic, {tpl::or_, 0, tpl::or1}},
    {code::xor_, row::logic, {tpl::xor_, 0, tpl::xor1}},
    {code::xch, row::xch, {tpl::xch, tpl::xchw, 0}},
};

const OpRow* op_row(uint16_t op) {
    // Returns null for operators without a row, such as the shifts, multiply and divide, which go
    // through write_rule instead.
    for (const OpRow& r : kOpRows)
        if (r.op == op) return &r;
    return nullptr;
}

void emit(int tmpl, const std::string& a, const std::string& b, OutList& out) {
    OutEntry e;
    e.tmpl = tmpl;
    e.op1 = a;
    e.op2 = b;
    out.push_back(e);
}

Err write_rule(const Assignment& a, const Env& env, OutList& out) {
    const Operand& t = a.operands[0];
    const Operand& s = a.operands[1];
    // The operation works on the via register if there is one, otherwise on the target itself. The
    // rules below test this register and not the memory operand behind it.
    const Operand& reg = a.via ? *a.via : t;
    bool ok = false;
    if (a.op == code::mul)
        ok = s.code == code::reg_x &&
             (reg.cls == cls::a || reg.cls == cls::ax || reg.cls == cls::rp0) &&
             env.isa_selector == 2;
    else if (a.op == code::div)
        ok = s.code == code::reg_c && (reg.cls == cls::ax || reg.cls == cls::rp0) &&
             env.isa_selector == 2;
    else
        ok = reg.cls == cls::a && s.single_digit;
    if (!ok) return fail(E1227);
    if (a.via) {
        if (Err e = check_via(*a.via)) return e;
        uint8_t load = matrix(row::assign, a.via->cls, t.cls);
        if (load == kIllegal) return fail(E1227);
        // The target is read by the load and is due to take the result, so it needs both rights.
        if (Err e = check_rights(t, 3)) return e;
        emit_move(load, a.via->text, t.text, out);
    }
    if (a.op == code::mul)
        emit(tpl::mulu, reg.text, s.text, out);
    else if (a.op == code::div)
        emit(tpl::divuw, reg.text, s.text, out);
    else {
        // The single_digit test above makes the first character the whole count. "A>>=3" gives
        // three ror entries on A, then one and_shr entry with the operand 3.
        int n = s.text[0] - '0';
        bool right = a.op == code::shr;
        for (int i = 0; i < n; ++i)
            emit(right ? tpl::ror : tpl::rol, reg.text, "", out);
        emit(right ? tpl::and_shr : tpl::and_shl, reg.text, s.text, out);
    }
    if (a.via) {
        uint8_t store = matrix(row::assign, t.cls, a.via->cls);
        if (store != kIllegal) emit_move(store, t.text, a.via->text, out);
    }
    return {};
}

} // namespace

Err write_assignment(const Assignment& a, const Env& env, OutList& out) {
    // Entries are appended as soon as each step is accepted, so after a failure out may hold the
    // first part of a statement.
    if (a.via)
        if (Err e = check_via(*a.via)) return e;
    if (a.op == code::inc || a.op == code::dec) {
        const Operand& t = a.operands[0];
        // The implied operand of "++" and "--" is looked up as class one. The selector is then 0
        // for inc or dec and 1 for incw or decw, and both operators have a row, so op_row cannot
        // return null here.
        uint8_t sel = matrix(row::incdec, t.cls, cls::one);
        if (sel == kIllegal) return fail(E1227);
        if (Err e = check_rights(t, 3)) return e;
        emit(op_row(a.op)->tmpl[sel], t.text, "", out);
        return {};
    }
    if (a.op == code::assign) {
        const Operand& src = a.operands.back();
        // The last operand is the only source and needs read access; every target in the chain is
        // checked for write access below.
        if (Err e = check_rights(src, 1)) return e;
        std::string from = src.text;
        int from_cls = src.cls;
        if (a.via) {
            // Two names cannot be moved directly, but "T1=T2 (A)" passes through A: mov A,T2 and
            // then mov T1,A.
            uint8_t load = matrix(row::assign, a.via->cls, src.cls);
            if (load == kIllegal) return fail(E1227);
            emit_move(load, a.via->text, src.text, out);
            from = a.via->text;
            from_cls = a.via->cls;
        }
        // Targets are served from right to left, each from the same source. For "T1=T2=A" the
        // index starts at 2 and the body sees 1 and 0: mov T2,A, then mov T1,A. The test before
        // the decrement keeps the unsigned index from wrapping inside the body.
        for (size_t i = a.operands.size() - 1; i-- > 0;) {
            const Operand& t = a.operands[i];
            uint8_t sel = matrix(row::assign, t.cls, from_cls);
            if (sel == kIllegal) return fail(E1227);
            if (Err e = check_rights(t, 2)) return e;
            emit_move(sel, t.text, from, out);
        }
        return {};
    }
    if (a.op == code::mul || a.op == code::div || a.op == code::shr || a.op == code::shl)
        return write_rule(a, env, out);

    const Operand& t = a.operands[0];
    const Operand& s = a.operands[1];
    const OpRow* r = op_row(a.op);
    if (!r) return fail(C1112);
    // The carry row is narrower than addsub: it has no AX cell, so "AX+=#1" is legal and
    // "AX+=#1,CY" is E1227.
    int mrow = a.with_cy ? row::carry : r->row;
    if (Err e = check_rights(t, 3)) return e;
    // An exchange writes its second operand as well, so that one needs both rights; other
    // operators only read it.
    if (Err e = check_rights(s, a.op == code::xch ? 3 : 1)) return e;
    auto tmpl_for = [&](uint8_t sel) -> int {
        if (a.with_cy) return a.op == code::add ? tpl::addc : tpl::subc;
        // A zero means the operator has no instruction for that width, and callers turn it into
        // E1227.
        return sel < 3 ? r->tmpl[sel] : 0;
    };
    if (!a.via) {
        uint8_t sel = matrix(mrow, t.cls, s.cls);
        if (sel == kIllegal || !tmpl_for(sel)) return fail(E1227);
        emit(tmpl_for(sel), t.text, s.text, out);
        return {};
    }
    const Operand& v = *a.via;
    // Both lookups are made before anything is emitted, so a refused pair leaves out unchanged.
    // "CNT+=TAB (A)" becomes mov A,CNT, then add A,TAB, then mov CNT,A.
    uint8_t load = matrix(row::assign, v.cls, t.cls);
    uint8_t sel = matrix(mrow, v.cls, s.cls);
    if (load == kIllegal || sel == kIllegal || !tmpl_for(sel)) return fail(E1227);
    emit_move(load, v.text, t.text, out);
    emit(tmpl_for(sel), v.text, s.text, out);
    uint8_t store = matrix(row::assign, t.cls, v.cls);
    if (store != kIllegal) emit_move(store, t.text, v.text, out);
    return {};
}

} // namespace q3v::stq3v0
