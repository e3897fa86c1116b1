// Register value tracking: one walk over a function, front to back, remembering which
// registers hold known constants or a known symbol address. A load of what a register already
// holds goes or becomes a shorter instruction; an access at a known distance from HL or DE
// becomes an indexed one. Everything is forgotten wherever control can arrive from elsewhere
// (labels, calls, inline code), so the knowledge never reaches past a straight run.
#include "compiler/optimize/regval.h"

#include "compiler/core/messages.h"
#include "compiler/optimize/hooks.h"
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/rules.h"
#include "compiler/optimize/scan.h"
#include "compiler/optimize/window.h"

#include <array>

namespace q3v::po {
namespace {

// ---- the state -------------------------------------------------------------------------------

std::array<bool, 8> regknown{};        // X, A, C, B, E, D, L, H
std::array<std::uint8_t, 8> regval{};  // their values
std::array<bool, 4> symknown{};        // AX, BC, DE, HL hold a symbol's address plus an offset
std::array<std::uint32_t, 4> symval{}; // the symbol
std::array<std::uint16_t, 4> symoff{}; // the offset

bool byte_reg(std::uint32_t r) {
    return r >= kX && r <= kH;
}
std::size_t bi(std::uint32_t r) {
    return r - kX;
}
std::uint32_t low_of(std::uint32_t p) {
    return kX + 2 * p;
}
std::uint32_t high_of(std::uint32_t p) {
    return kX + 2 * p + 1;
}
bool known(std::uint32_t r) {
    return byte_reg(r) && regknown[bi(r)];
}
std::uint8_t value(std::uint32_t r) {
    return byte_reg(r) ? regval[bi(r)] : 0;
}
void set_byte(std::uint32_t r, std::uint32_t v) {
    clrregval(r);
    regknown[bi(r)] = true;
    regval[bi(r)] = static_cast<std::uint8_t>(v);
}
bool pair_known(std::uint32_t p) {
    return p <= kHL && known(low_of(p)) && known(high_of(p));
}
std::uint16_t pair_value(std::uint32_t p) {
    return static_cast<std::uint16_t>(value(high_of(p)) * 256 + value(low_of(p)));
}
void set_pair(std::uint32_t p, std::uint32_t v) {
    clrregval(p);
    set_byte(low_of(p), v & 0xFF);
    set_byte(high_of(p), (v >> 8) & 0xFF);
}
void set_sym(std::uint32_t p, std::uint32_t s, std::uint32_t o) {
    clrregval(p);
    symknown[p] = true;
    symval[p] = s;
    symoff[p] = static_cast<std::uint16_t>(o);
}
bool holds(std::uint32_t p, std::uint32_t s, std::uint32_t o) {
    return symknown[p] && symval[p] == s && symoff[p] == static_cast<std::uint16_t>(o);
}
// Pair d takes what pair s is known to hold (bytes and symbol).
void copy_pair(std::uint32_t d, std::uint32_t s) {
    const bool lk = regknown[bi(low_of(s))], hk = regknown[bi(high_of(s))];
    const std::uint8_t lv = regval[bi(low_of(s))], hv = regval[bi(high_of(s))];
    const bool sk = symknown[s];
    const std::uint32_t sv = symval[s];
    const std::uint16_t so = symoff[s];
    clrregval(d);
    regknown[bi(low_of(d))] = lk, regval[bi(low_of(d))] = lv;
    regknown[bi(high_of(d))] = hk, regval[bi(high_of(d))] = hv;
    symknown[d] = sk, symval[d] = sv, symoff[d] = so;
}
// Registers a and b exchange what is known of them.
void swap_bytes(std::uint32_t a, std::uint32_t b) {
    const bool ka = known(a), kb = known(b);
    const std::uint8_t va = value(a), vb = value(b);
    clrregval(a);
    clrregval(b);
    if (kb) set_byte(a, vb);
    if (ka) set_byte(b, va);
}
void forget(std::initializer_list<std::uint32_t> regs) {
    for (std::uint32_t r : regs)
        clrregval(r);
}
void forget_all() {
    forget({kAX, kBC, kDE, kHL});
}
// What a record writes into operand a: forget it (a byte register or a pair).
void forget_a() {
    if (byte_reg(op.op1) || op.op1 <= kHL) clrregval(op.op1);
}

// ---- the flags an inc or dec would leave --------------------------------------------------------

enum class FlagUse : std::uint8_t { Neutral, Sets, Reads, Stop };

constexpr std::uint32_t kPsw = 0xFF1E;

// Opcodes that replace Z and AC, that read them, and that leave both alone (in every mode).
constexpr std::uint8_t kSetsZAc[] = {3, 4, 5, 12, 13, 14, 15, 19, 20, 21};
constexpr std::uint8_t kReadsZAc[] = {73, 74, 83, 84, 163, 164};
constexpr std::uint8_t kLeavesZAc[] = {0,  1,  2,   11,  16,  17,  18,  22,  23,  30,  31,  32, 33,
                                       40, 41, 142, 152, 153, 157, 158, 204, 205, 206, 208, 237};

constexpr std::array<FlagUse, 256> make_flag_table() {
    std::array<FlagUse, 256> t{};
    for (FlagUse& f : t)
        f = FlagUse::Stop;
    for (std::uint8_t o : kSetsZAc)
        t[o] = FlagUse::Sets;
    for (std::uint8_t o : kReadsZAc)
        t[o] = FlagUse::Reads;
    for (std::uint8_t o : kLeavesZAc)
        t[o] = FlagUse::Neutral;
    return t;
}
constexpr std::array<FlagUse, 256> kFlagUse = make_flag_table();

// What a record does with Z and AC: Sets (both replaced), Reads, Neutral, or Stop (control
// may leave the straight line, or the record is not known to leave them alone).
FlagUse flag_use(const cg::OpRec& r) {
    switch (r.op) {
    case kOpMov: // the program status word as a special function register
        return (r.mode == 6 || r.mode == 13 || r.mode == 4) && (r.op3 == kPsw || r.op2 == kPsw)
                   ? FlagUse::Stop
                   : FlagUse::Neutral;
    case kOpPush:
        return r.mode == 1 ? FlagUse::Neutral : FlagUse::Reads;
    case kOpPop:
        return r.mode == 1 ? FlagUse::Neutral : r.mode == 13 ? FlagUse::Sets : FlagUse::Stop;
    default:
        break;
    }
    if (r.op >= kOpMov1 && r.op <= 106)
        return r.mode == 1 || r.mode == 15 ? FlagUse::Stop : FlagUse::Neutral;
    return kFlagUse[r.op];
}

// Whether an 8-bit inc or dec may stand for the load at pos: reading on, an instruction that
// replaces Z and AC comes before anything that reads them and before any label, branch or
// the function's end.
bool flags_dead_after() {
    cg::OpRec r;
    for (std::uint32_t p = pos + cg::kRecWords; record_at(p, r); p += cg::kRecWords) {
        switch (flag_use(r)) {
        case FlagUse::Neutral:
            continue;
        case FlagUse::Sets:
            return true;
        case FlagUse::Reads:
        case FlagUse::Stop:
            return false;
        }
    }
    return false;
}

bool branch_follows() {
    return nextop.op >= kOpBc && nextop.op <= kOpBnh;
}
bool may_change() {
    return (op.flags & kFlagKeep) == 0;
}
void rewrite(std::uint8_t o, std::uint8_t mode, std::uint32_t a, std::uint32_t b) {
    set_rec(op, o, mode, a, b);
    op.op3 = 0;
    putop();
}

// ---- word moves ------------------------------------------------------------------------------

// A pair stepped by one or two: incw/decw in place of a load.
bool step_pair(std::uint32_t rp, int diff) {
    switch (diff) {
    case 1:
        rewrite(kOpIncw, 1, rp, 0);
        return true;
    case 2:
        rewrite(kOpIncw, 9, rp, 2);
        return true;
    case -1:
        rewrite(kOpDecw, 1, rp, 0);
        return true;
    case -2:
        rewrite(kOpDecw, 9, rp, 2);
        return true;
    default:
        return false;
    }
}
int diff16(std::uint32_t to, std::uint32_t from) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(to - from));
}

void movw_const() {
    const std::uint32_t rp = op.op1, v = op.op2 & 0xFFFF;
    if (rp > kHL) return;
    const std::uint32_t lo = low_of(rp), hi = high_of(rp);
    if (!may_change()) {
        set_pair(rp, v);
        return;
    }
    if (pair_known(rp)) {
        if (pair_value(rp) == v) {
            clrop();
            return;
        }
        if (step_pair(rp, diff16(v, pair_value(rp)))) {
            set_pair(rp, v);
            return;
        }
    }
    if (rp == kAX && known(kX) && known(kA) && (v & 0xFF) == value(kA) && (v >> 8) == value(kX)) {
        rewrite(kOpXch, 0, kA, kX);
        swap_bytes(kA, kX);
        return;
    }
    if (known(lo) && value(lo) == (v & 0xFF)) {
        rewrite(kOpMov, 2, hi, v >> 8);
        set_byte(hi, v >> 8);
        return;
    }
    if (known(hi) && value(hi) == (v >> 8)) {
        rewrite(kOpMov, 2, lo, v & 0xFF);
        set_byte(lo, v & 0xFF);
        return;
    }
    if (rp == kAX) {
        for (std::uint32_t q : {kBC, kDE, kHL})
            if (pair_known(q) && pair_value(q) == v) {
                rewrite(kOpMovw, 29, kAX, q);
                copy_pair(kAX, q);
                return;
            }
    }
    if (rp != kAX && pair_known(kAX) && pair_value(kAX) == v) {
        rewrite(kOpMovw, 30, rp, kAX);
        copy_pair(rp, kAX);
        return;
    }
    set_pair(rp, v);
}

void movw_symbol() {
    const std::uint32_t rp = op.op1, s = op.op2, o = op.op3 & 0xFFFF;
    if (rp > kHL) return;
    if (may_change()) {
        if (holds(rp, s, o)) {
            clrop();
            return;
        }
        if (symknown[rp] && symval[rp] == s && step_pair(rp, diff16(o, symoff[rp]))) {
            set_sym(rp, s, o);
            return;
        }
        if (rp == kAX) {
            for (std::uint32_t q : {kBC, kDE, kHL})
                if (holds(q, s, o)) {
                    rewrite(kOpMovw, 29, kAX, q);
                    copy_pair(kAX, q);
                    return;
                }
        }
        if (rp != kAX && holds(kAX, s, o)) {
            rewrite(kOpMovw, 30, rp, kAX);
            copy_pair(rp, kAX);
            return;
        }
    }
    set_sym(rp, s, o);
}

void movw() {
    switch (op.mode) {
    case 1:
        movw_const();
        break;
    case 2:
        if (may_change() && pair_known(kAX) && pair_value(kAX) == (op.op3 & 0xFFFF)) {
            const std::uint32_t s = op.op1, o = op.op2;
            set_rec(op, kOpMovw, 9, kAX, s);
            op.op3 = o;
            putop();
        }
        break;
    case 16:
        movw_symbol();
        break;
    case 29:
        if (op.op2 <= kHL) copy_pair(kAX, op.op2);
        break;
    case 30:
        if (op.op1 <= kHL) copy_pair(op.op1, kAX);
        break;
    case 33:
        swap_bytes(kA, kX);
        break;
    case 4:
    case 5:
    case 11:
    case 14:
    case 32:
    case 34:
    case 36:
        clrregval(kAX);
        break;
    case 20:
    case 22:
    case 23:
    case 39:
        forget_a();
        break;
    default:
        break;
    }
}

// ---- byte moves ------------------------------------------------------------------------------

void mov_const() {
    const std::uint32_t r = op.op1, v = op.op2 & 0xFF;
    if (!byte_reg(r)) return;
    if (!may_change()) {
        set_byte(r, v);
        return;
    }
    if (known(r)) {
        if (value(r) == v) {
            clrop();
            return;
        }
        // inc and dec set Z and AC, which the load left alone
        const bool up = static_cast<std::uint8_t>(value(r) + 1) == v;
        const bool down = static_cast<std::uint8_t>(value(r) - 1) == v;
        if ((up || down) && !branch_follows() && flags_dead_after()) {
            rewrite(up ? kOpInc : kOpDec, 4, r, 0);
            set_byte(r, v);
            return;
        }
    }
    if (r == kA) {
        for (std::uint32_t j = kX; j <= kH; ++j)
            if (j != kA && known(j) && value(j) == v) {
                rewrite(kOpMov, 0, kA, j);
                set_byte(kA, v);
                return;
            }
    }
    if (r != kA && known(kA) && value(kA) == v) {
        rewrite(kOpMov, 18, r, kA);
        set_byte(r, v);
        return;
    }
    set_byte(r, v);
}

// sym+off at a byte's distance above HL's symbol address.
bool near_hl(std::uint32_t s, std::uint32_t o, std::uint32_t& disp) {
    if (!symknown[kHL] || symval[kHL] != s || symoff[kHL] > o || o - symoff[kHL] >= 256)
        return false;
    disp = o - symoff[kHL];
    return true;
}
bool near_hl_abs(std::uint32_t addr, std::uint32_t& disp) {
    if (!pair_known(kHL) || pair_value(kHL) > addr || addr - pair_value(kHL) >= 256) return false;
    disp = addr - pair_value(kHL);
    return true;
}
void to_memory_form(std::uint8_t mode, std::uint32_t form, std::uint32_t disp) {
    set_rec(op, op.op, mode, form, disp);
    op.op3 = 0;
    putop();
}
// An access of !sym+off or !abs through HL at a byte's distance or (de) through DE at none:
// mode 8 (A,[memory]) or 9 ([memory],A).
void indexed_access(std::uint8_t mode, bool de) {
    if (!may_change()) return;
    std::uint32_t disp = 0;
    if (op.mode == 19 || op.mode == 20) {
        const std::uint32_t addr = op.op2 & 0xFFFF;
        if (near_hl_abs(addr, disp))
            to_memory_form(mode, 16, disp);
        else if (de && pair_known(kDE) && pair_value(kDE) == addr)
            to_memory_form(mode, 4, 0);
        return;
    }
    const std::uint32_t s = op.op2, o = op.op3 & 0xFFFF;
    if (near_hl(s, o, disp))
        to_memory_form(mode, 16, disp);
    else if (de && holds(kDE, s, o))
        to_memory_form(mode, 4, 0);
}

void mov() {
    switch (op.mode) {
    case 2:
        mov_const();
        break;
    case 16:
    case 19:
        clrregval(kA);
        indexed_access(8, true);
        break;
    case 17:
    case 20:
        indexed_access(9, true);
        break;
    case 0:
    case 18: {
        const std::uint32_t a = op.op1, b = op.op2;
        if (!byte_reg(a)) break;
        const bool k = known(b);
        const std::uint8_t v = k ? value(b) : 0;
        clrregval(a);
        if (k) set_byte(a, v);
        break;
    }
    case 3:
        if (may_change() && known(kA) && (op.op3 & 0xFF) == value(kA)) {
            const std::uint32_t s = op.op1, o = op.op2;
            set_rec(op, kOpMov, 12, kA, s);
            op.op3 = o;
            putop();
        }
        break;
    case 5:
    case 6:
    case 8:
    case 10:
    case 21:
    case 24:
    case 25:
        clrregval(kA);
        break;
    case 14:
    case 28:
    case 29:
    case 30:
        forget_a();
        break;
    default:
        break;
    }
}

// ---- 8-bit arithmetic ------------------------------------------------------------------------

std::uint8_t apply(std::uint8_t o, std::uint8_t x, std::uint8_t y) {
    switch (o) {
    case kOpAdd:
        return static_cast<std::uint8_t>(x + y);
    case kOpSub:
        return static_cast<std::uint8_t>(x - y);
    case kOpAnd:
        return x & y;
    case kOpOr:
        return x | y;
    default:
        return x ^ y;
    }
}
bool with_carry(std::uint8_t o) {
    return o == kOpAddc || o == kOpSubc;
}

void arith() {
    switch (op.mode) {
    case 2:
    case 0:
    case 18: {
        // the register forms and the immediate: the destination is operand a
        const std::uint32_t d = op.op1;
        if (!byte_reg(d)) break;
        const bool src_known = op.mode == 2 || known(op.op2);
        const std::uint8_t y = op.mode == 2 ? static_cast<std::uint8_t>(op.op2) : value(op.op2);
        if (known(d) && src_known && !with_carry(op.op))
            set_byte(d, apply(op.op, value(d), y));
        else
            clrregval(d);
        break;
    }
    case 16:
    case 19:
        clrregval(kA);
        indexed_access(8, false);
        break;
    case 5:
    case 6:
    case 8:
    case 10:
    case 21:
    case 24:
    case 25:
        clrregval(kA);
        break;
    case 28:
    case 29:
    case 30:
        clrregval(kA);
        forget_a();
        break;
    default:
        break;
    }
}

// ---- everything else -------------------------------------------------------------------------

void word_sum(bool add) {
    if (op.mode != 1) {
        clrregval(kAX);
        return;
    }
    const std::uint32_t k = add ? op.op2 : 0u - op.op2;
    if (pair_known(kAX))
        set_pair(kAX, pair_value(kAX) + k);
    else if (symknown[kAX])
        set_sym(kAX, symval[kAX], symoff[kAX] + k);
    else
        clrregval(kAX);
}

// incw/decw by one (mode 1) or by the step in b (mode 9).
void step_word(bool up) {
    const std::uint32_t rp = op.op1;
    if (rp > kHL) return;
    if (op.mode != 1 && op.mode != 9) {
        clrregval(rp);
        return;
    }
    const std::uint32_t n = op.mode == 9 ? op.op2 : 1;
    const std::uint32_t k = up ? n : 0u - n;
    if (symknown[rp])
        set_sym(rp, symval[rp], symoff[rp] + k);
    else if (pair_known(rp))
        set_pair(rp, pair_value(rp) + k);
    else
        clrregval(rp);
}

void rtcall() {
    const std::uint32_t n = op.op1;
    const bool callt = op.mode == 1;
    if ((callt && (n == 123 || n == 251 || n == 252)) ||
        (!callt && (n == 173 || n == 253 || n == 254))) {
        forget_all();
        return;
    }
    if (callt && (n == 160 || n == 161 || (n >= 164 && n <= 166)))
        clrregval(kA);
    else if (callt && n == 159)
        forget({kAX, kBC, kHL});
    else
        forget({kAX, kBC});
    if (callt && (n == 129 || n == 130 || n == 131 || n == 135 || n == 136)) {
        if (symknown[kDE])
            set_sym(kDE, symval[kDE], symoff[kDE] + 3);
        else if (pair_known(kDE))
            set_pair(kDE, pair_value(kDE) + 3);
        else
            clrregval(kDE);
    }
}

// Records after which nothing is known: control may arrive from elsewhere, or the record
// stands for code the pass does not see.
constexpr std::uint8_t kForgetAll[] = {90,  140, 143, 154, 156, kOpCallf, kOpCallt,
                                       167, 209, 217, 236, 238, kOpLabel};

void track() {
    switch (op.op) {
    case kOpMovw:
        movw();
        return;
    case kOpMov:
        mov();
        return;
    case kOpXchw:
        forget_a();
        if (op.op2 <= kHL) clrregval(op.op2);
        return;
    case kOpAddw:
        word_sum(true);
        return;
    case kOpSubw:
        word_sum(false);
        return;
    case kOpXch:
        if (op.mode == 0 && byte_reg(op.op2))
            swap_bytes(kA, op.op2);
        else
            clrregval(kA);
        return;
    case kOpAdd:
    case kOpAddc:
    case kOpSub:
    case kOpSubc:
    case kOpAnd:
    case kOpOr:
    case kOpXor:
        arith();
        return;
    case kOpInc:
    case kOpDec:
        if (op.mode == 4 && byte_reg(op.op1)) {
            if (known(op.op1))
                set_byte(op.op1, value(op.op1) + (op.op == kOpInc ? 1 : 0xFF));
            else
                clrregval(op.op1);
        }
        return;
    case kOpIncw:
    case kOpDecw:
        step_word(op.op == kOpIncw);
        return;
    case 30:
    case 31:
    case kOpRorc:
    case kOpRolc:
    case 157:
    case 158:
    case 163:
    case 164:
        clrregval(kA);
        return;
    case kOpMulu:
        clrregval(kAX);
        return;
    case 41:
        forget({kC, kAX});
        return;
    case kOpPop:
        if (op.mode == 1 && op.op1 <= kHL)
            clrregval(op.op1);
        else
            forget_all();
        return;
    case kOpPush:
        // the work-area pairs are saved through AX
        if (op.mode != 1 && op.mode != 13) clrregval(kAX);
        return;
    case kOpCall:
        if (op.mode == 9 && op.op3 == 255)
            forget({kAX, kBC, kDE});
        else
            forget_all();
        return;
    case kOpBr:
        if (op.mode == 0 || op.mode == 1) forget_all();
        return;
    case kOpRtcall:
        rtcall();
        return;
    case kOpStackRelease: // pops into AX, or goes through AX
        clrregval(kAX);
        return;
    case 237: // becomes mov H,#0FEH
        clrregval(kH);
        return;
    default:
        break;
    }
    // not1 (106) in the A.bit form changes A as well
    if (op.op >= kOpMov1 && op.op <= 106) {
        if (op.mode == 2 || op.mode == 11) clrregval(kA);
        return;
    }
    for (std::uint8_t o : kForgetAll)
        if (op.op == o) {
            forget_all();
            return;
        }
}

} // namespace

void clrregval(std::uint32_t r) {
    if (r >= kX && r <= kH) {
        regknown[bi(r)] = false;
        symknown[(r - kX) / 2] = false;
        return;
    }
    if (r <= kHL) {
        regknown[bi(low_of(r))] = regknown[bi(high_of(r))] = false;
        symknown[r] = false;
        return;
    }
    core::internal_abort("regval.cpp", 6920, "Illegal register.");
}

void optregval() {
    regknown = {};
    regval = {};
    symknown = {};
    symval = {};
    symoff = {};
    while (readop()) {
        if (op.op == kOpFuncEnd) return;
        nextread();
        track();
    }
}

} // namespace q3v::po
