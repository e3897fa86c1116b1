/*
 * Checks operators as their operands come together and reports doubtful uses by message number.
 * refSet does the main work: it marks the operand symbols as read or assigned, then tests the
 * marks it has just made against the SFR's rights, and last the rights of single bits. The
 * expression-statement watch lives in file-level variables and depends on call order: w505lock at
 * an operator, then one free, which refCheck also performs, then w505check, with w505off to
 * cancel. The remaining checks keep no state and judge only the nodes passed in.
 */
#include "compiler/front/use_checks.h"

#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/front/constants.h"
#include "compiler/front/front_state.h"
#include "compiler/front/types.h"

#include <string>

namespace q3v::front {
namespace {

using namespace core;

constexpr std::uint32_t kSfrMask = 0xC0;
constexpr std::uint32_t kSfrReadOnly = 0x40;
constexpr std::uint32_t kSfrWriteOnly = 0x80;

// The watch: 0 off, 1 armed, 2 locked; the line and spelling of the locking operator.
int g_state = 0;
std::uint32_t g_line = 0;
std::string g_spelling;

std::uint32_t strip_casts(std::uint32_t node) {
    while (node != 0) {
        EnodeRec n = enode_load(node);
        if (n.op() != kOpCast) break;
        node = n.right();
    }
    return node;
}

std::uint32_t ident_sym(std::uint32_t node) {
    if (node == 0) return 0;
    EnodeRec n = enode_load(node);
    return n.op() == kOpIdent ? n.value() : 0;
}

bool tracked(const SymRec& s) {
    // The class is the low four bits, apart from the SFR bits, so an SFR stored as 0x40 has class
    // 0 and never draws 503.
    std::uint32_t cls = s.storage() & 0xF;
    return cls != 0 && cls != 1 && cls != 3;
}
bool is_sfr(const SymRec& s) {
    return (s.storage() & kSfrMask) != 0;
}
std::uint32_t sfr_rights(const SymRec& s) {
    return s.storage() & kSfrMask;
}

void report(int number, std::uint32_t sym, std::uint32_t file, std::uint32_t line) {
    char name[kNameMax];
    read_name(sym_load(sym).name(), name);
    error(number, file, static_cast<int>(line), name);
}

// Sets flag bits; a word that says "named" only is cleared first.
void set_flags(SymRec& s, std::uint32_t bits) {
    if (s.refs() == kRefNamed) s.set_refs(0);
    s.set_refs(s.refs() | bits);
}

// Casts must already be stripped, since only a bare identifier leads to a symbol. The read bit
// does not quiet 503: an unassigned variable is reported at each further read.
void read_operand(std::uint32_t node, std::uint32_t file, std::uint32_t line) {
    std::uint32_t sym = ident_sym(node);
    if (sym == 0) return;
    SymRec s = sym_load(sym);
    if (tracked(s) && !(s.refs() & kRefAssigned)) report(503, sym, file, line);
    set_flags(s, kRefRead);
    sym_store(sym, s);
}

bool is_compound(std::uint32_t op) {
    return op >= kOpMulAssign && op <= kOpOrAssign;
}
bool is_incdec(std::uint32_t op) {
    return op == kOpPreInc || op == kOpPreDec || op == kOpPostInc || op == kOpPostDec;
}
bool is_binary(std::uint32_t op) {
    return (op >= kOpAnd && op <= kOpSub) || (op >= kOpDiv && op <= kOpOrOr);
}

// The SFR under a bit access, or 0.
std::uint32_t sfr_bit(std::uint32_t node, std::uint32_t& bit) {
    if (node == 0) return 0;
    EnodeRec n = enode_load(node);
    if (n.op() != kOpBit) return 0;
    std::uint32_t sym = ident_sym(n.left());
    if (sym == 0 || !is_sfr(sym_load(sym))) return 0;
    bit = n.value();
    return sym;
}

// Whether none of the wanted rights (1 read, 2 write) is granted for that bit.
bool sfrBitDenied(std::uint32_t sym, std::uint32_t bit, std::uint32_t wanted) {
    // The symbol's init refers to a node whose value packs two rights bits per SFR bit. With 0x39,
    // bit 1 gives (0x39 >> 2) & 3 = 2, write only, and bit 3 gives 0, neither.
    std::uint32_t desc = sym_load(sym).init();
    std::uint32_t rights = desc ? enode_load(desc).value() : 0;
    // Bit 16 would shift a 32-bit value by 32, which is undefined, so such numbers count as having
    // no rights.
    std::uint32_t granted = bit < 16 ? (rights >> (2 * bit)) & 3 : 0;
    return (granted & wanted) == 0;
}

void check_bit(std::uint32_t op, std::uint32_t node, bool first, std::uint32_t file,
               std::uint32_t line) {
    std::uint32_t bit = 0;
    std::uint32_t sym = sfr_bit(node, bit);
    if (sym == 0) return;
    // Asking for 3 is denied only when both rights are missing. Past this return at least one
    // right exists, so at most one of 407 and 408 can follow.
    if (sfrBitDenied(sym, bit, 3)) {
        report(409, sym, file, line);
        return;
    }
    bool writes = first && (op == kOpAssign || is_compound(op) || is_incdec(op));
    bool reads = !first || op != kOpAssign;
    if (writes && sfrBitDenied(sym, bit, 2)) report(407, sym, file, line);
    if (reads && sfrBitDenied(sym, bit, 1)) report(408, sym, file, line);
}

} // namespace

void refSet(std::uint32_t op, std::uint32_t first, std::uint32_t second, std::uint32_t file,
            std::uint32_t line) {
    if (first == 0) internal_abort("refSet", __LINE__, "operand missing");
    if (second == 0 && (op == kOpAssign || is_compound(op) || is_binary(op)))
        internal_abort("refSet", __LINE__, "second operand missing");
    first = strip_casts(first);
    second = strip_casts(second);
    std::uint32_t target = ident_sym(first);
    // An address counts as a read without 503 and skips the access checks below. A write-only SFR
    // stays unmarked, or a later operator would find the read bit and report 408.
    if (op == kOpAddr) {
        if (target != 0) {
            SymRec s = sym_load(target);
            if (!(is_sfr(s) && sfr_rights(s) == kSfrWriteOnly)) set_flags(s, kRefRead);
            sym_store(target, s);
        }
        return;
    }
    if (is_incdec(op) || op == kOpCompl || op == kOpNot || op == kOpDeref || op == kOpPlus ||
        op == kOpNeg || op == kOpArg || op == kOpValue) {
        read_operand(first, file, line);
        if (is_incdec(op) && target != 0) {
            SymRec s = sym_load(target);
            // The assigned bit is set here so that the SFR block further down finds it and reports
            // 407.
            if (is_sfr(s) && sfr_rights(s) == kSfrReadOnly) set_flags(s, kRefAssigned);
            sym_store(target, s);
        }
    } else if (op == kOpAssign) {
        // For s.m = x, target stays 0 and s is marked through this variable, so the target's SFR
        // block is skipped.
        std::uint32_t assigned = target;
        if (assigned == 0) {
            EnodeRec n = enode_load(first);
            if (n.op() == kOpDot) assigned = ident_sym(n.left());
        }
        if (assigned != 0) {
            SymRec s = sym_load(assigned);
            set_flags(s, kRefAssigned);
            sym_store(assigned, s);
        }
        read_operand(second, file, line);
    } else if (is_compound(op)) {
        // The read comes before the assigned bit is set; the other way round, x += 1 on an
        // unassigned x would draw no 503.
        read_operand(first, file, line);
        if (target != 0) {
            SymRec s = sym_load(target);
            set_flags(s, kRefRead | kRefAssigned);
            s.set_uses(s.uses() + 1);
            sym_store(target, s);
        }
        read_operand(second, file, line);
    } else if (is_binary(op)) {
        read_operand(first, file, line);
        read_operand(second, file, line);
    } else if (op == kOpCond) {
        read_operand(first, file, line);
    }

    // SFR flags mark only this operator's access.
    if (target != 0) {
        // The offending bit is cleared and stored along with the report. Left in place, it would
        // make the next, permitted operator on the same SFR report again.
        SymRec s = sym_load(target);
        if (is_sfr(s)) {
            if (sfr_rights(s) == kSfrReadOnly && (s.refs() & kRefAssigned)) {
                s.set_refs(s.refs() & ~kRefAssigned);
                sym_store(target, s);
                report(407, target, file, line);
            } else if (sfr_rights(s) == kSfrWriteOnly && (s.refs() & kRefRead)) {
                s.set_refs(s.refs() & ~kRefRead);
                sym_store(target, s);
                report(408, target, file, line);
            }
        }
    }
    if (std::uint32_t other = ident_sym(second)) {
        SymRec s = sym_load(other);
        if (is_sfr(s) && sfr_rights(s) == kSfrWriteOnly && (s.refs() & kRefRead)) {
            s.set_refs(s.refs() & ~kRefRead);
            sym_store(other, s);
            report(408, other, file, line);
        }
    }
    check_bit(op, first, true, file, line);
    if (second != 0) check_bit(op, second, false, file, line);
}

void refCheck(std::uint32_t expr) {
    // The watch steps down before the early returns, so a call with 0 still counts as a free.
    w505free();
    if (expr == 0) return;
    EnodeRec n = enode_load(expr);
    if (n.op() != kOpIdent || n.value() == 0) return;
    SymRec s = sym_load(n.value());
    // The whole word is compared: once a read or assigned bit has replaced the named mark, nothing
    // is reported here.
    if (tracked(s) && s.refs() == kRefNamed) report(503, n.value(), n.file(), n.line());
}

// While locked, later operators are ignored, so the message keeps the line and spelling of the
// first. After a free, a new lock replaces both.
void w505lock(std::uint32_t op, std::uint32_t line) {
    if (g_state == 2) return;
    g_state = 2;
    g_line = line;
    g_spelling = opSpelling(op);
}
// One free takes 2 to 1, which still reports; another without a new lock takes 1 to 0 and drops
// the message.
void w505free() {
    g_state = g_state == 2 ? 1 : 0;
}
void w505check(std::uint32_t file) {
    if (g_state == 0) return;
    // The message has to go out before w505off empties the spelling it uses.
    error(505, file, static_cast<int>(g_line), g_spelling.c_str());
    w505off();
}
void w505off() {
    g_state = 0;
    g_line = 0;
    g_spelling.clear();
}

// Only the top operator of each operand is looked at, and both operands can be reported by one
// call.
void ambiguousOp(std::uint32_t op, std::uint32_t left, std::uint32_t right) {
    for (std::uint32_t operand : {left, right}) {
        if (operand == 0) continue;
        EnodeRec n = enode_load(operand);
        std::uint32_t inner = n.op();
        bool mixes = inner == kOpAnd || (inner >= kOpShl && inner <= kOpOr);
        if (mixes && inner != op && n.paren() == 0)
            error(522, n.file(), static_cast<int>(n.line()));
    }
}

void outRangeComp(std::uint32_t left, std::uint32_t right) {
    if (left == 0 || right == 0) return;
    EnodeRec l = enode_load(left), r = enode_load(right);
    bool lu = typeUnsigned(l.type()), ru = typeUnsigned(r.type());
    if (lu == ru) return;
    // Exactly one side is unsigned here, so the signed side is the one examined for a negative
    // constant.
    const EnodeRec& other = lu ? r : l;
    bool negative = false;
    // Integer constants are reread as signed: 0xFFFFFFFF becomes -1 and is reported, 255 is not.
    // For a floating constant the top bit of the high word decides.
    if (other.op() == kOpInt || other.op() == kOpChar)
        negative = static_cast<std::int32_t>(other.value()) < 0;
    else if (other.op() == kOpFloat)
        negative = (load_double(other.value()).hi & 0x80000000u) != 0;
    if (negative) error(540, other.file(), static_cast<int>(other.line()));
}

void isAssign(std::uint32_t cond, std::uint32_t file, std::uint32_t line) {
    if (cond == 0) return;
    std::uint32_t op = enode_load(cond).op();
    // The range test relies on the assignment operators being numbered together. Only the top node
    // counts, so an assignment beneath a comparison is not reported.
    if (op >= kOpAssign && op <= kOpOrAssign) error(504, file, static_cast<int>(line));
}

} // namespace q3v::front
