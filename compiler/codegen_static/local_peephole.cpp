// The static model's local peephole: every record passes the line-record handling and the
// small rewrites, then the rules over the window of the last eight records written (newest
// first in winop/winpos). A rule that brings in a pointer pair or A checks that register in
// the flag word of every record it rewrites, since the tracker's state now says nothing
// about the older records.
#include "compiler/codegen/record/symbols.h"
#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/record_rewrites.h"
#include "compiler/codegen_static/emitter.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/tracker.h"
#include "compiler/core/record_file.h"

#include <array>

namespace q3v::cgs {

using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

// What the peephole does with a record by opcode once the short form is allowed.
enum class Act : std::uint8_t { Plain, Write, Steps, Movw, Mov, Cmp, Append };
struct OpAct {
    std::uint8_t op;
    Act act;
};
constexpr OpAct kOpActs[] = {
    // The window starts afresh.
    {201, Act::Plain},
    {207, Act::Plain},
    {50, Act::Plain},
    {160, Act::Plain},
    {161, Act::Plain},
    {70, Act::Plain},
    // Written into the window.
    {100, Act::Write},
    {104, Act::Write},
    {105, Act::Write},
    {200, Act::Write},
    {71, Act::Write},
    {72, Act::Write},
    {73, Act::Write},
    {74, Act::Write},
    {83, Act::Write},
    {84, Act::Write},
    {40, Act::Write},
    {41, Act::Write},
    {60, Act::Write},
    {61, Act::Write},
    {2, Act::Write},
    {5, Act::Write},
    {11, Act::Write},
    {12, Act::Write},
    {13, Act::Write},
    {14, Act::Write},
    {16, Act::Write},
    {17, Act::Write},
    {18, Act::Write},
    {20, Act::Write},
    {21, Act::Write},
    {22, Act::Write},
    {23, Act::Write},
    {33, Act::Write},
    // Rules.
    {kAddw, Act::Steps},
    {kSubw, Act::Steps},
    {kMovw, Act::Movw},
    {kMov, Act::Mov},
    {kCmp, Act::Cmp},
    // Appended without touching the window.
    {0, Act::Append},
    {204, Act::Append},
    {kLine, Act::Append},
};

// The table by opcode, for one look-up per record.
constexpr std::array<Act, 256> make_acts() {
    std::array<Act, 256> t{};
    t.fill(Act::Plain);
    for (const OpAct& a : kOpActs)
        t[a.op] = a.act;
    return t;
}
constexpr std::array<Act, 256> kActs = make_acts();

Act act_of(std::uint8_t op) {
    return kActs[op];
}

// addw/subw of an immediate by two: two single steps.
struct StepRule {
    std::uint8_t op;
    std::uint32_t value;
    std::uint8_t step;
};
constexpr StepRule kStepRules[] = {
    {kAddw, 2, kIncw},
    {kAddw, 0xFFFE, kDecw},
    {kSubw, 2, kDecw},
    {kSubw, 0xFFFE, kIncw},
};

// Memory between A and an absolute object: the load mode, the store mode, and the movw
// mode that loads the object's address into a pair (16 by symbol, 1 by number).
struct AbsForm {
    std::uint8_t load, store, address;
};
constexpr AbsForm kAbsForms[] = {{16, 17, 16}, {19, 20, 1}};

// Pointer pairs the rules may bring in, in order: the pair, its memory-form code, the flag
// bits that show it in use.
struct PointerPair {
    std::uint32_t pair, code, bits;
};
constexpr PointerPair kPointerPairs[] = {
    {kHL, 5, 0x00C0},
    {kDE, 4, 0x0030 | kFlagRegVarDE},
};
constexpr std::uint32_t kBitA = 0x0002;

bool operand_mode(std::uint8_t mode) {
    for (std::uint8_t m : {2, 0, 19, 21, 16, 10, 5})
        if (m == mode) return true;
    return false;
}

bool cond_branch(std::uint8_t op) {
    return op >= 71 && op <= 84;
}

// Appends R without touching the window.
std::uint32_t append(const OpRec& r) {
    return append_op(oprfile, r);
}

bool usable(int n) {
    for (int i = 0; i < n; ++i)
        if (winpos[i] == 0) return false;
    return true;
}

// Whether none of the flag bits is set in R and in the n newest window records.
bool free_in(std::uint32_t bits, const OpRec& r, int n) {
    if (r.flags & bits) return false;
    for (int i = 0; i < n; ++i)
        if (winop[i].flags & bits) return false;
    return true;
}

const PointerPair* pointer_pair(const OpRec& r, int n) {
    for (const PointerPair& p : kPointerPairs)
        if (free_in(p.bits, r, n)) {
            if (p.pair == kDE) sf.deuseflag = 1;
            return &p;
        }
    return nullptr;
}

// Window entry k rewritten in place (its position kept), the given flag bits added.
void rewrite(int k, OpRec r, std::uint32_t add_flags) {
    r.flags = winop[k].flags | add_flags;
    winop[k] = r;
    put_op(oprfile, winpos[k], r);
}

// Moves every record after window entry k one slot later and writes `r` into the slot made
// free; the window takes it as the entry just newer than k.
void insert_after(int k, OpRec r) {
    const std::uint32_t first = winpos[k], end = core::vgetpos(oprfile);
    if (end - kRecWords > first) {
        append(get_op(oprfile, end - kRecWords));
        for (std::uint32_t p = end - 2 * kRecWords; p > first; p -= kRecWords)
            put_op(oprfile, p + kRecWords, get_op(oprfile, p));
        put_op(oprfile, first + kRecWords, r);
    } else {
        append(r);
    }
    for (int i = 0; i < k; ++i)
        winpos[i] += kRecWords;
    for (int i = 7; i > k; --i) {
        winop[i] = winop[i - 1];
        winpos[i] = winpos[i - 1];
    }
    winop[k] = r;
    winpos[k] = first + kRecWords;
}

const AbsForm* store_form(const OpRec& r) {
    if (r.op != kMov || r.op1 != kA) return nullptr;
    for (const AbsForm& f : kAbsForms)
        if (r.mode == f.store) return &f;
    return nullptr;
}

bool same_object(const OpRec& w, const OpRec& r) {
    return w.op2 == r.op2 && w.op3 == r.op3;
}

OpRec address_load(const AbsForm& f, const OpRec& r, std::uint32_t pair) {
    if (f.address == 16) return {kMovw, 16, pair, r.op2, r.op3, 0};
    return {kMovw, 1, pair, r.op2, 0, 0};
}

// addw/subw mode 1: 0 dropped (addw), 2 and 0FFFEH as two steps.
bool step_rule(const OpRec& r, std::uint32_t& result) {
    if (r.mode != 1) return false;
    if (r.op == kAddw && (r.op2 & 0xFFFF) == 0) {
        result = 0;
        return true;
    }
    for (const StepRule& s : kStepRules) {
        if (s.op != r.op || (r.op2 & 0xFFFF) != s.value) continue;
        OpRec step = r;
        step.op = s.step;
        step.op2 = 0;
        window_write(step);
        result = window_write(step);
        return true;
    }
    return false;
}

bool loads_into(const OpRec& w, std::uint32_t pair) {
    return w.op == kMovw && (w.mode == 22 || w.mode == 16 || w.mode == 1) && w.op1 == pair;
}

// A constant or address loaded into one pair and copied to another: loaded where it goes.
bool movw_rule(const OpRec& r, std::uint32_t& result) {
    if (!usable(1)) return false;
    const OpRec& h1 = winop[0];
    if (r.mode == 30 && r.op2 == kAX && loads_into(h1, kAX) && isreg(r.op1) != kStRegVar) {
        OpRec w = h1;
        w.op1 = r.op1;
        rewrite(0, w, 0);
        result = 0;
        return true;
    }
    if (r.mode == 29 && r.op1 == kAX && loads_into(h1, r.op2) && isreg(r.op2) != kStRegVar &&
        isreg(r.op2) != kStReserved) {
        OpRec w = h1;
        w.op1 = kAX;
        rewrite(0, w, 0);
        result = 0;
        return true;
    }
    if (r.mode == 30 && h1.op == kAddw && h1.mode == 1 && h1.op1 == kAX &&
        (h1.op2 & 0xFFFF) == 0xFFFE) {
        const OpRec dec{kDecw, 1, kAX, 0, 0, h1.flags};
        rewrite(0, dec, 0);
        window_write(dec);
        result = window_write(r);
        return true;
    }
    return false;
}

// Load or store of an object, compare, branch, constant into A, store into the object: the
// object's address goes into a pointer pair once.
bool stored_compare(const OpRec& r, std::uint32_t& result) {
    const AbsForm* f = store_form(r);
    if (f == nullptr || !usable(4)) return false;
    const OpRec &h4 = winop[3], &h3 = winop[2], &h2 = winop[1], &h1 = winop[0];
    const bool h4_store = h4.mode == f->store;
    if (h4.op != kMov || h4.op1 != kA || (h4.mode != f->load && !h4_store) || !same_object(h4, r))
        return false;
    if (h3.op != kCmp || h3.op1 != kA || !operand_mode(h3.mode) || !cond_branch(h2.op) ||
        h1.op != kMov || h1.mode != 2 || h1.op1 != kA)
        return false;
    const PointerPair* p = pointer_pair(r, 4);
    if (p == nullptr) return false;
    for (int k = 0; k < 3; ++k)
        rewrite(k, winop[k], p->bits & 0xFF);
    rewrite(3, address_load(*f, r, p->pair), p->bits & 0xFF);
    insert_after(
        3, {kMov, static_cast<std::uint8_t>(h4_store ? 9 : 8), p->code, 0, 0, winop[3].flags});
    result = window_write({kMov, 9, p->code, 0, 0, r.flags | (p->bits & 0xFF)});
    return true;
}

bool op_on_a(const OpRec& w) {
    if ((w.op == kInc || w.op == kDec) && w.mode == 4) return w.op1 == kA;
    const bool alu = w.op == 12 || w.op == 14 || w.op == 16 || w.op == 17 || w.op == 18;
    return alu && w.op1 == kA && operand_mode(w.mode);
}

// Load of an object, one operation on A, store back: through a pointer pair.
bool read_modify_write(const OpRec& r, std::uint32_t& result) {
    const AbsForm* f = store_form(r);
    if (f == nullptr || !usable(2)) return false;
    const OpRec h2 = winop[1], h1 = winop[0];
    if (h2.op != kMov || h2.op1 != kA || h2.mode != f->load || !same_object(h2, r) || !op_on_a(h1))
        return false;
    const PointerPair* p = pointer_pair(r, 2);
    if (p == nullptr) return false;
    const std::uint32_t bits = p->bits & 0xFF;
    rewrite(1, address_load(*f, r, p->pair), bits);
    rewrite(0, {kMov, 8, p->code, 0, 0, 0}, bits);
    OpRec op = h1;
    op.flags |= bits;
    window_write(op);
    result = window_write({kMov, 9, p->code, 0, 0, r.flags | bits});
    append({});
    return true;
}

// Three compares of one short-direct byte with branches between: the byte loaded into A once.
bool compare_chain(const OpRec& r, std::uint32_t& result) {
    if (r.mode != 3 || !usable(4)) return false;
    const OpRec h4 = winop[3], h3 = winop[2], h2 = winop[1], h1 = winop[0];
    auto same = [&](const OpRec& w) {
        return w.op == kCmp && w.mode == 3 && w.op1 == r.op1 && w.op2 == r.op2;
    };
    if (!same(h4) || !cond_branch(h3.op) || !same(h2) || !cond_branch(h1.op)) return false;
    if (!free_in(kBitA, r, 4)) return false;
    for (int k = 0; k < 3; ++k)
        rewrite(k, winop[k], kBitA);
    rewrite(3, {kMov, 5, kA, r.op1, r.op2, 0}, kBitA);
    insert_after(3, {kCmp, 2, kA, h4.op3, 0, winop[3].flags});
    rewrite(1, {kCmp, 2, kA, h2.op3, 0, 0}, 0);
    result = window_write({kCmp, 2, kA, r.op3, 0, r.flags | kBitA});
    return true;
}

bool volatile_load(const OpRec& r) {
    if (r.op == kMov && r.mode == 16) return volatile_object(r.op2, false);
    if (r.op == kMov && r.mode == 5) return volatile_object(r.op2, true);
    if (r.op == kMovw && r.mode == 11) return volatile_object(r.op2, false);
    if (r.op == kMovw && r.mode == 4) return volatile_object(r.op2, true);
    return false;
}

} // namespace

void window_reset() {
    for (std::uint32_t& p : winpos)
        p = 0;
}

std::uint32_t putrec() {
    OpRec& r = curop;
    if (r.op == kVar) return append(r);
    if (r.op == kLine) return put_line_record(r);
    if (shorten_or_drop(r, shortok != 0)) return 0;
    if (volatile_load(r)) {
        r.flags |= kFlagNoShort;
        return window_write_plain(r);
    }
    if (shortok == 0 || peepholeopt == 0) return window_write_plain(r);
    std::uint32_t result = 0;
    switch (act_of(r.op)) {
    case Act::Plain:
        return window_write_plain(r);
    case Act::Append:
        return append(r);
    case Act::Write:
        return window_write(r);
    case Act::Steps:
        if (step_rule(r, result)) return result;
        return window_write(r);
    case Act::Movw:
        if (movw_rule(r, result)) return result;
        return window_write(r);
    case Act::Mov:
        if (stored_compare(r, result) || read_modify_write(r, result)) return result;
        return window_write(r);
    case Act::Cmp:
        if (compare_chain(r, result)) return result;
        return window_write(r);
    }
    return window_write(r);
}

} // namespace q3v::cgs
