// The record writer: line and variable records, the normalisations every record gets, and
// the local peephole over the window of the last eight records written.
#include "compiler/codegen/emitter.h"

#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/record_rewrites.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/common_block.h"
#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"

namespace q3v::cg {
namespace {

// Op numbers as stored in OpRec::op. Not every op tested below has a name: 71-74, 83, 84, 100-103,
// 106-108 and 204 appear as bare numbers.
enum : std::uint8_t {
    kMovw = 1,
    kXchw = 2,
    kAddw = 3,
    kSubw = 4,
    kCmpw = 5,
    kMov = 10,
    kXch = 11,
    kAdd = 12,
    kAddc = 13,
    kSub = 14,
    kSubc = 15,
    kAnd = 16,
    kOr = 17,
    kXor = 18,
    kCmp = 19,
    kInc = 20,
    kDec = 21,
    kIncw = 22,
    kDecw = 23,
    kRolc = 33,
    kMulu = 40,
    kPush = 60,
    kPop = 61,
    kMov1 = 100,
    kSet1 = 104,
    kClr1 = 105,
    kVar = 206,
    kLine = 208,
};

// Liveness bits of the flags word for the registers a rule would take.
constexpr std::uint32_t kLiveA = 0x0002;
// Three bits per pair, 0x0130 for DE and 0x02C0 for HL; one of them set in a window record is
// enough to rule the pair out.
constexpr std::uint32_t kLiveDE = 0x0030 | 0x0100;
constexpr std::uint32_t kLiveHL = 0x00C0 | 0x0200;

std::uint32_t append(const OpRec& r) {
    return append_op(oprfile, r);
}

bool cond_branch(std::uint8_t op) {
    return (op >= 71 && op <= 74) || op == 83 || op == 84;
}

bool byte_group(std::uint8_t op) {
    return op == kMov || (op >= kAdd && op <= kCmp);
}

// Modes an operation on A may have for rule_v to move it unchanged to another place in the
// sequence.
bool operand_mode(std::uint8_t mode) {
    return mode == 2 || mode == 0 || mode == 19 || mode == 21 || mode == 16 || mode == 10 ||
           mode == 5;
}

// Position 0 marks an empty slot, and slot 0 is the newest record. A rule has to ask this before
// it trusts winop, since near the start there may be fewer records than its pattern needs.
bool slots_set(int n) {
    for (int i = 0; i < n; ++i)
        if (winpos[i] == 0) return false;
    return true;
}

bool free_in_window(std::uint32_t bits, int n) {
    for (int i = 0; i < n; ++i)
        if (winop[i].flags & bits) return false;
    return true;
}

bool is_param(std::uint32_t sym) {
    const SymbolDecl* s = symbol_at(sym);
    return s != nullptr && (s->storage & kStorageClassMask) == kStorageParam;
}

// Only ever sets atvaraccessf, never clears it. The first group of modes sets it without further
// questions; after that a block with code bit 0x400000 is left alone, and otherwise a parameter
// symbol or HL as a register variable decides.
void note_frame_access(const OpRec& c) {
    if (((c.op == kMovw || c.op == kAddw) && c.mode == 22) ||
        ((c.op == kMov || (c.op >= kAdd && c.op <= kCmp)) && (c.mode == 10 || c.mode == 11))) {
        atvaraccessf = 1;
        return;
    }
    if (atvaraccessf != 0 || (core::current_block()->code_bits & 0x400000)) return;
    // The operand that holds the symbol depends on the mode: op1 for movw mode 2, op2 for movw
    // mode 4. It stays 0 when the record matches no listed form, and then only the HL test counts.
    std::uint32_t sym = 0;
    if (c.op == kMovw && (c.mode == 2 || c.mode == 17 || c.mode == 25))
        sym = c.op1;
    else if (byte_group(c.op) && c.mode == 3)
        sym = c.op1;
    else if ((c.op == kInc || c.op == kDec) && c.mode == 3)
        sym = c.op1;
    else if (((c.op >= 100 && c.op <= 103) || (c.op >= 106 && c.op <= 108)) &&
             (c.mode == 0 || c.mode == 9))
        sym = c.op1;
    else if (c.op == kMovw && (c.mode == 4 || c.mode == 9))
        sym = c.op2;
    else if (byte_group(c.op) && (c.mode == 5 || c.mode == 12))
        sym = c.op2;
    if ((sym != 0 && is_param(sym)) || isreg(HL) == kRegVar) atvaraccessf = 1;
}

// True for the listed mov and movw forms when they touch a volatile object. putrec asks this
// before it tries a rule, so such an access is not merged with its neighbours.
bool kept_as_written(const OpRec& c) {
    if (c.op == kMov && (c.mode == 16 || c.mode == 10)) return volatile_object(c.op2, false);
    if (c.op == kMov && c.mode == 5) return volatile_object(c.op2, true);
    if (c.op == kMovw && c.mode == 11) return volatile_object(c.op2, false);
    if (c.op == kMovw && c.mode == 4) return volatile_object(c.op2, true);
    return false;
}

bool keep_opcode(std::uint8_t op) {
    switch (op) {
    case kXchw:
    case kCmpw:
    case kXch:
    case kAdd:
    case kAddc:
    case kSub:
    case kAnd:
    case kOr:
    case kXor:
    case kInc:
    case kDec:
    case kIncw:
    case kDecw:
    case kRolc:
    case kMulu:
    case kPush:
    case kPop:
    case 71:
    case 72:
    case 73:
    case 74:
    case 83:
    case 84:
    case kMov1:
    case kSet1:
    case kClr1:
    case kMovw:
    case kAddw:
    case kSubw:
    case kMov:
    case kCmp:
        return true;
    default:
        return false;
    }
}

bool word_load_of_ax_form(const OpRec& w) {
    return w.op == kMovw && (w.mode == 22 || w.mode == 16 || w.mode == 1);
}

// M1, M2: a word constant or address loaded into one pair and copied to another.
bool rule_m(const OpRec& c) {
    if (c.op != kMovw || !slots_set(1) || !word_load_of_ax_form(winop[0])) return false;
    if (c.mode == 30 && c.op2 == AX && winop[0].op1 == AX && isreg(c.op1) != kRegVar) {
        // M1: a load of 5 into AX followed by a copy from AX to DE becomes one load of 5 into DE.
        // The record in slot 0 is changed in place and the copy is not written.
        winop[0].op1 = c.op1;
        putbuf0();
        return true;
    }
    if (c.mode == 29 && c.op1 == AX && winop[0].op1 == c.op2 && isreg(c.op2) != kRegVar &&
        isreg(c.op2) != kReserved) {
        // M2 is the reverse: the load goes straight to AX. The source pair then no longer receives
        // the value, which is why register variables and reserved pairs are excluded above.
        winop[0].op1 = AX;
        putbuf0();
        return true;
    }
    return false;
}

// A1-A3, S1: word steps of 0 and 2.
bool rule_a(const OpRec& c, std::uint32_t& result) {
    if ((c.op != kAddw && c.op != kSubw) || c.mode != 1) return false;
    // Cut to 16 bits so that 0xFFFE is recognised as -2 whatever the upper half of op2 holds.
    std::uint32_t n = c.op2 & 0xFFFF;
    if (c.op == kAddw && c.op2 == 0) {
        result = 0;
        return true;
    }
    bool two = c.op2 == 2, minus = n == 0xFFFE;
    if (!two && !minus) return false;
    OpRec step = c;
    // Adding 2 and subtracting -2 both give incw, the two other combinations decw. For subw with
    // 2, two is true and the addw test false, so they differ and decw is chosen.
    step.op = (two == (c.op == kAddw)) ? kIncw : kDecw;
    step.op2 = 0;
    window_write(step);
    result = window_write(step);
    return true;
}

// P1: three compares of one short-direct byte with branches between, through A.
bool rule_p(const OpRec& c, std::uint32_t& result) {
    if (c.op != kCmp || c.mode != 3 || !slots_set(4)) return false;
    const OpRec &w3 = winop[3], &w2 = winop[2], &w1 = winop[1], &w0 = winop[0];
    auto same = [&](const OpRec& w) {
        return w.op == kCmp && w.mode == 3 && w.op1 == c.op1 && w.op2 == c.op2;
    };
    if (!same(w3) || !cond_branch(w2.op) || !same(w1) || !cond_branch(w0.op)) return false;
    if (isreg(A) != kFree || !free_in_window(kLiveA, 4)) return false;
    // The w names refer to the window slots themselves, which at() overwrites. The three compared
    // values and both branches must therefore be copied out first.
    const std::uint32_t s = c.op1, o = c.op2, b1 = w3.op3, b2 = w1.op3, b3 = c.op3;
    const OpRec branch1 = w2, branch2 = w0;
    auto at = [](int k, OpRec r) {
        // Flags stay with the slot, not with the record that moves into it. kLiveA is added
        // because A now holds the byte from the load up to the last compare.
        r.flags = winop[k].flags | kLiveA;
        winop[k] = r;
    };
    // Five records become six: load s into A, compare b1, branch, compare b2, branch, compare b3.
    // The first four fit the old slots; the second branch and the last compare are written anew.
    at(3, {kMov, 5, A, s, o, 0});
    at(2, {kCmp, 2, A, b1, 0, 0});
    at(1, branch1);
    at(0, {kCmp, 2, A, b2, 0, 0});
    putbuf3();
    putbuf2();
    putbuf1();
    putbuf0();
    OpRec br = branch2;
    br.flags |= kLiveA;
    window_write(br);
    result = window_write({kCmp, 2, A, b3, 0, c.flags});
    return true;
}

// Which pair carries the address in V1-V3; false when neither may.
bool pointer_pair(int slots, std::uint32_t& rp, std::uint32_t& code) {
    // DE is preferred, HL is the fallback. Codes 4 and 5 are the memory codes of [de] and [hl] in
    // the name table.
    if (isreg(DE) == kFree && free_in_window(kLiveDE, slots)) {
        rp = DE, code = 4;
        return true;
    }
    if (isreg(HL) == kFree && free_in_window(kLiveHL, slots)) {
        rp = HL, code = 5;
        // The rules call this as the last part of their condition, so the flag is set only when
        // the rewrite really takes place.
        hluseflag = 1;
        return true;
    }
    return false;
}

bool same_memory(const OpRec& w, const OpRec& c, bool load_only) {
    if (w.op != kMov || w.op2 != c.op2 || w.op3 != c.op3 || w.op1 != A) return false;
    // c is a store here; mode 16 is the load that matches store mode 17, and 19 the one that
    // matches 20. With load_only false an earlier store to the same place matches too.
    if (c.mode == 17) return w.mode == 16 || (!load_only && w.mode == 17);
    return w.mode == 19 || (!load_only && w.mode == 20);
}

OpRec address_load(const OpRec& c, std::uint32_t rp) {
    if (c.mode == 17) return {kMovw, 16, rp, c.op2, c.op3, 0};
    return {kMovw, 1, rp, c.op2, 0, 0};
}

// Changes the file only. The window slot keeps its old content until reload_slots, and the flags
// passed in are those that belong to the position.
void rewrite(std::uint32_t pos, OpRec r, std::uint32_t flags) {
    r.flags = flags;
    put_op(oprfile, pos, r);
}

// After a rule rewrote window records in place, the slots show what the file holds.
void reload_slots(int n) {
    for (int i = 0; i < n; ++i)
        winop[i] = get_op(oprfile, winpos[i]);
}

bool arith_a(const OpRec& w) {
    return (w.op == kAdd || w.op == kSub || w.op == kOr || w.op == kAnd || w.op == kXor) &&
           w.op1 == A && operand_mode(w.mode);
}

// V1-V3: a byte read, changed and written back at one address goes through a pointer pair.
bool rule_v(const OpRec& c, std::uint32_t& result) {
    if (c.op != kMov || (c.mode != 17 && c.mode != 20) || c.op1 != A) return false;
    std::uint32_t rp = 0, code = 0;
    // Copies, not references: reload_slots replaces the slots before w0 is written out again.
    const OpRec w0 = winop[0], w1 = winop[1], w2 = winop[2], w3 = winop[3];
    // V1: load or store, compare, branch, constant into A, store.
    if (slots_set(4) && same_memory(w3, c, false) && w2.op == kCmp && w2.op1 == A &&
        operand_mode(w2.mode) && cond_branch(w1.op) && w0.op == kMov && w0.mode == 2 &&
        w0.op1 == A && pointer_pair(4, rp, code)) {
        bool store = w3.mode == 17 || w3.mode == 20;
        rewrite(winpos[3], address_load(c, rp), w3.flags);
        // After a store A still has to reach memory, so the pointer form is a store (mode 9);
        // after a load it is a load (mode 8).
        rewrite(winpos[2], store ? OpRec{kMov, 9, code, 0, 0, 0} : OpRec{kMov, 8, code, 0, 0, 0},
                w2.flags);
        rewrite(winpos[1], w2, w1.flags);
        // The extra address load pushes the branch one place on. Records lying between slots 1 and
        // 0 move up by one, from the last down so that none is overwritten before it is copied.
        // With none between, the loop does not run and the branch takes the place of w0.
        for (std::uint32_t p = winpos[0] - kRecWords; p > winpos[1]; p -= kRecWords)
            put_op(oprfile, p + kRecWords, get_op(oprfile, p));
        put_op(oprfile, winpos[1] + kRecWords, w1);
        reload_slots(4);
        window_write(w0);
        OpRec st{kMov, 9, code, 0, 0, c.flags};
        result = window_write(st);
        return true;
    }
    // V2: load, one operation on A, store.
    bool op_on_a = ((w0.op == kInc || w0.op == kDec) && w0.mode == 4 && w0.op1 == A) || arith_a(w0);
    // Load, inc A, store becomes address into the pair, load through it, inc A, store through it.
    // The first two reuse the old positions, the other two are appended.
    if (slots_set(2) && same_memory(w1, c, true) && op_on_a && pointer_pair(2, rp, code)) {
        rewrite(winpos[1], address_load(c, rp), w1.flags);
        rewrite(winpos[0], {kMov, 8, code, 0, 0, 0}, w0.flags);
        reload_slots(2);
        window_write(w0);
        result = window_write({kMov, 9, code, 0, 0, c.flags});
        return true;
    }
    // V3: load, operation, through C and back, store.
    if (slots_set(4) && same_memory(w3, c, false) && arith_a(w2) && w1.op == kMov &&
        w1.mode == 18 && w1.op1 == C && w1.op2 == A && w0.op == kMov && w0.mode == 0 &&
        w0.op1 == A && w0.op2 == C && pointer_pair(4, rp, code)) {
        rewrite(winpos[3], address_load(c, rp), w3.flags);
        rewrite(winpos[2], {kMov, 8, code, 0, 0, 0}, w2.flags);
        rewrite(winpos[1], w2, w1.flags);
        rewrite(winpos[0], {kMov, 9, code, 0, 0, 0}, w0.flags);
        reload_slots(4);
        // The store already stands in slot 0, so c adds no record. The two moves through C are
        // gone: five records have become four.
        result = 0;
        return true;
    }
    return false;
}

} // namespace

// Works on curop in place, and the order of the steps matters. Line and variable records leave
// first, dropped records return 0 before they can count as a frame access, and volatile accesses
// leave before the rules.
std::uint32_t putrec() {
    OpRec& c = curop;
    if (c.op == kVar) return append(c);
    if (c.op == kLine) return put_line_record(c);
    if (shorten_or_drop(c, shortok != 0)) return 0;
    note_frame_access(c);
    if (kept_as_written(c)) {
        c.flags |= 0x0800;
        return window_write_plain(c);
    }
    if (shortok == 0 || peepholeopt == 0) return window_write_plain(c);
    // Reached only with shortok and peepholeopt both on; with either off these ops go through
    // window_write_plain like the rest.
    if (c.op == 0 || c.op == 204) return append(c);
    if (!keep_opcode(c.op)) return window_write_plain(c);

    std::uint32_t result = 0;
    if (rule_m(c)) return 0;
    // The first rule that matches ends the search. The rules write through window_write and not
    // through putrec, so their output is not matched against them again.
    if (rule_a(c, result) || rule_p(c, result) || rule_v(c, result)) return result;
    return window_write(c);
}

} // namespace q3v::cg
