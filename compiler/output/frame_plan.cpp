/*
 * Builds the entry and exit code of a function as a list of instructions, each with its size,
 * clocks and change of the stack. read_func_header gathers the function's leading records;
 * plan_prologue or, for the static model, plan_prologue_static turns them into the entry code and
 * notes in FrameState what was saved and how. The matching epilogue planner works from that state
 * alone and undoes the saves in reverse order. It therefore needs the state filled by the prologue
 * of the same function and model, and a condition changed on one side has to change on the other.
 */
#include "compiler/output/frame_plan.h"

#include <algorithm>
#include <bit>

namespace q3v::lo {
namespace {

// Registers and pseudo-register codes of the records.
constexpr std::uint32_t AX = 0, BC = 1, DE = 2, HL = 3, SP = 4;
constexpr std::uint32_t kA = 17, kX = 16, kC = 18, kE = 20, kL = 22, kH = 23;
constexpr std::uint32_t kMemDE = 4, kMemHL = 5, kMemHLd = 16;
constexpr std::uint32_t kKreg12 = 44, kKreg13 = 45, kKreg14 = 46;
constexpr std::uint32_t kRtarg2b = 132, kRtarg6b = 136, kRtarg0Addr = 130;
constexpr std::uint32_t kFlashResult = 0xFEE2;
// Word i of the register variables as a pseudo code: i = 6 gives 44 and i = 7 gives 46, the same
// as kKreg12 and kKreg14.
std::uint32_t kreg_word(int i) {
    return 32 + 2 * std::uint32_t(i);
}
std::uint32_t rtarg_word(int n) { // n = 0, 2, 4, 6
    return 138 + std::uint32_t(n) / 2;
}

// Run-time routines of the entry and exit code.
constexpr std::uint32_t kChkstk = 120, kCprep = 121, kCdisp = 122, kCprep2 = 249, kCdisp2 = 250,
                        kKrsb = 200, kKrlb = 201, kKrsw = 202, kKrlw = 203;

// Register-variable masks saved by a helper routine, the routines and the bytes they save.
struct MaskHelper {
    // bytes is two for each bit of the mask: 0x87 has four bits and saves 8. The epilogue releases
    // the same number through load.
    std::uint32_t mask, save, load, bytes;
};
constexpr MaskHelper kMaskHelpers[] = {
    {0x03, 205, 213, 4},  {0x07, 206, 214, 6},  {0x0F, 207, 215, 8},  {0x1F, 208, 216, 10},
    {0x3F, 209, 217, 12}, {0x81, 220, 226, 4},  {0x83, 221, 227, 6},  {0x87, 222, 228, 8},
    {0x8F, 223, 229, 10}, {0x9F, 224, 230, 12}, {0xBF, 225, 231, 14},
};
const MaskHelper* mask_helper(std::uint32_t mask) {
    for (const MaskHelper& m : kMaskHelpers)
        if (m.mask == mask) return &m;
    return nullptr;
}

int bits(std::uint32_t v) {
    return std::popcount(v);
}

// The list being built, with one writer per instruction form (the record and its triple).
struct Out {
    std::vector<PlanIns> v;
    // stack is the change of the stack in bytes, positive for what is put on it. The static
    // prologue adds these up to get nonax_size.
    void ins(std::uint8_t op, std::uint8_t mode, std::uint32_t a, std::uint32_t b, std::uint32_t c,
             std::uint8_t size, std::uint8_t clocks, std::int32_t stack = 0) {
        v.push_back({{op, mode, a, b, c, 0}, size, clocks, stack});
    }
    // An entry without an instruction, carrying only a change of the stack. It follows a call,
    // whose own entry holds the peak: saving 6 bytes by helper is listed as +8 with the return
    // address and then -2, in all +6.
    void info(std::int32_t stack) { v.push_back({{}, 0, 0, stack}); }
    void push(std::uint32_t r, bool counted = true) { ins(60, 1, r, 0, 0, 1, 4, counted ? 2 : 0); }
    void pop(std::uint32_t r, bool counted = true) { ins(61, 1, r, 0, 0, 1, 4, counted ? -2 : 0); }
    void push_psw() { ins(60, 13, 0, 0, 0, 1, 2, 1); }
    void pop_psw() { ins(61, 13, 0, 0, 0, 1, 2, -1); }
    void movw_ax_pseudo(std::uint32_t code) { ins(1, 4, 0, 0, code, 2, 6); }
    void movw_pseudo_ax(std::uint32_t code) { ins(1, 9, 0, 0, code, 2, 6); }
    void mov_pseudo_a(std::uint32_t code) { ins(10, 12, kA, 0, code, 2, 4); }
    void xch_a_pseudo(std::uint32_t code) { ins(11, 5, kA, 0, code, 2, 4); }
    void xch_a_x() { ins(11, 0, kA, kX, 0, 1, 2); }
    void movw_imm(std::uint32_t rp, std::uint32_t n) { ins(1, 1, rp, n, 0, 3, 6); }
    void movw_ax_sp() { ins(1, 14, 0, SP, 0, 2, 8); }
    void movw_sp_ax(std::int32_t stack = 0) { ins(1, 13, SP, 0, 0, 2, 8, stack); }
    void movw_rp_ax(std::uint32_t rp) { ins(1, 30, rp, 0, 0, 1, 4); }
    void movw_ax_rp(std::uint32_t rp) { ins(1, 29, 0, rp, 0, 1, 4); }
    void movw_sp_stack(std::uint32_t sym, std::uint32_t off) { ins(1, 19, SP, sym, off, 4, 10); }
    void movw_de_addr(std::uint32_t code) { ins(1, 16, DE, 0, code, 3, 6); }
    void addw(std::uint32_t n) { ins(3, 1, 0, n, 0, 3, 6); }
    void subw(std::uint32_t n) { ins(4, 1, 0, n, 0, 3, 6); }
    void xchw_ax_hl() { ins(2, 29, 0, HL, 0, 1, 4); }
    // The encoder writes displacement 0 as [hl]: the triple is that of the form it writes.
    void mov_a_hl(std::uint32_t n) {
        if (n == 0)
            ins(10, 8, kMemHLd, 0, 0, 1, 4);
        else
            ins(10, 8, kMemHLd, n, 0, 2, 8);
    }
    void mov_a_hl_plain() { ins(10, 8, kMemHL, 0, 0, 1, 4); }
    void mov_a_de() { ins(10, 8, kMemDE, 0, 0, 1, 4); }
    void mov_de_a() { ins(10, 9, kMemDE, 0, 0, 1, 4); }
    void incw_de() { ins(22, 1, DE, 0, 0, 1, 4); }
    void decw_de() { ins(23, 1, DE, 0, 0, 1, 4); }
    void mov_c_imm(std::uint32_t n) { ins(10, 2, kC, n, 0, 2, 4); }
    void mov_r_a(std::uint32_t r) { ins(10, 18, r, kA, 0, 1, 2); }
    void dbnz_back() { ins(90, 4, kC, 1, 250, 2, 6); }
    void plain(std::uint8_t op, std::uint8_t size, std::uint8_t clocks) {
        ins(op, 0, 0, 0, 0, size, clocks);
    }
    void di() { plain(153, 2, 6); }
    void ei() { plain(152, 2, 6); }
    // sel RBn by its bank number, the form the encoder and the printer share.
    void sel(std::uint32_t bank) { ins(156, 0, bank & 3, 0, 0, 2, 4); }
    // call !routine (mode 0) or callt [routine] (mode 1; 121 and 122 are callt in mode 0).
    void call(std::uint32_t rt, std::int32_t stack_in, std::int32_t stack_after) {
        ins(200, 0, rt, 0, 0, 3, 7, stack_in);
        info(stack_after);
    }
    void callt(std::uint32_t rt, std::uint8_t mode, std::int32_t stack_in, std::int32_t after) {
        ins(200, mode, rt, 0, 0, 1, 6, stack_in);
        info(after);
    }
};

bool is_interrupt(std::uint8_t opt) {
    return (opt & 0x0C) != 0;
}

// Bytes the first-parameter saves of each kind push.
std::uint32_t first_param_bytes(std::uint32_t kind) {
    // These sums have to agree with the pushes in first_param_prologue and the pops in
    // first_param_epilogue. Kind 7 only copies AX to HL and so counts 0.
    switch (kind) {
    case 2:
    case 4:
    case 5:
        return 2;
    case 3:
    case 6:
        return 4;
    default:
        return 0;
    }
}

void first_param_prologue(Out& o, FrameState& st) {
    const std::uint32_t kind = st.h.funcinfo[0].op1;
    const bool level2 = st.o.helper_level == 2;
    switch (kind) {
    case 2:
        o.push(AX);
        break;
    case 3:
        o.push(BC);
        o.push(AX);
        break;
    case 4:
    case 5:
        if (level2) {
            // The routine nets 2 bytes (+4, -2), the same as the single push of the written-out
            // form, so the size of the frame does not depend on the helper level.
            o.callt(kind == 4 ? kKrsb : kKrsw, 1, 4, -2);
            break;
        }
        // The exchanges store the parameter and fetch the old contents in one go. The byte in X
        // goes to kKreg12 while the old byte comes to A; kind 5 repeats this for the other byte
        // and kKreg13. The push then saves what the pseudo-registers held before.
        o.xch_a_x();
        o.xch_a_pseudo(kKreg12);
        if (kind == 5) {
            o.xch_a_x();
            o.xch_a_pseudo(kKreg13);
        }
        o.push(AX);
        break;
    case 6:
        o.xch_a_x();
        o.xch_a_pseudo(kKreg12);
        o.xch_a_x();
        o.xch_a_pseudo(kKreg13);
        o.push(AX);
        o.movw_ax_pseudo(kKreg14);
        o.push(AX);
        o.movw_ax_rp(BC);
        o.movw_pseudo_ax(kKreg14);
        break;
    case 7:
        o.movw_rp_ax(HL);
        break;
    default:
        return;
    }
    st.nonax_size += first_param_bytes(kind);
}

void first_param_epilogue(Out& o, const FrameState& st) {
    const std::uint32_t kind = st.h.funcinfo[0].op1;
    const bool level2 = st.o.helper_level == 2;
    switch (kind) {
    case 2:
        o.pop(AX);
        break;
    case 3:
        // Kinds 2 and 3 pushed the parameter itself, so nothing goes back to its old place; the
        // pops only release the bytes.
        o.pop(AX);
        o.pop(AX);
        break;
    case 4:
    case 5:
        if (level2) {
            o.callt(kind == 4 ? kKrlb : kKrlw, 1, 2, -4);
            break;
        }
        o.pop(AX);
        if (kind == 4)
            o.mov_pseudo_a(kKreg12);
        else
            o.movw_pseudo_ax(kKreg12);
        break;
    case 6:
        o.pop(AX);
        o.movw_pseudo_ax(kKreg14);
        o.pop(AX);
        o.movw_pseudo_ax(kKreg12);
        break;
    default:
        break;
    }
}

// A parameter load from the frame through HL.
void param_load(Out& o, const FrameState& st, const cg::OpRec& r) {
    // The records give offsets without the locals and the saved register words; both lie between
    // HL and the parameters and are added here. para_top therefore has to be final before the
    // first load.
    const std::uint32_t base = st.local_top + st.para_top;
    const std::uint32_t off = r.op2 + base, off1 = r.op1 + base;
    // For offsets beyond one byte HL itself is moved. The two exchanges around addw keep AX as it
    // was, and the caller pops HL when it has read the value.
    auto far_hl = [&] {
        o.push(HL);
        o.xchw_ax_hl();
        o.addw(off);
        o.xchw_ax_hl();
        o.mov_a_hl_plain();
    };
    switch (r.mode) {
    case 4:
        if (off < 256) {
            o.mov_a_hl(off);
        } else {
            far_hl();
            o.pop(HL);
        }
        o.mov_pseudo_a(r.op1);
        break;
    case 5:
        // One less than for a byte, as the second byte is at off + 1: 254 reads 254 and 255, while
        // 255 takes the way through HL.
        if (off < 255) {
            o.mov_a_hl(off);
            o.xch_a_x();
            o.mov_a_hl(off + 1);
        } else {
            far_hl();
            o.xch_a_x();
            o.mov_a_hl(1);
            o.pop(HL);
        }
        o.movw_pseudo_ax(r.op1);
        break;
    case 6:
    case 7:
        o.mov_a_hl(off1);
        o.mov_r_a(r.mode == 6 ? kL : kH);
        break;
    case 8:
        // HL is the base of both reads, so it is written last, after both bytes are together in
        // AX.
        o.mov_a_hl(off1);
        o.xch_a_x();
        o.mov_a_hl(off);
        o.movw_rp_ax(HL);
        break;
    default:
        break;
    }
}

// The compact set-up through @@cprep2; true when it was used.
bool compact_setup(Out& o, FrameState& st, int& start) {
    // Works out one number that tells the routine kCprep2 what to do in place of the written-out
    // saves and the making of the locals. b is the bytes this puts on the stack, w the part of it
    // for register words, and a is a score that has to exceed 4 for the routine to be used.
    const std::uint32_t s = st.local_top, mask = st.h.entry.op3;
    const cg::OpRec& f0 = st.h.funcinfo[0];
    bool eligible = f0.mode != 3;
    std::uint32_t a = 1, b = 2, w = 0, code = 0;
    int from = 1;
    if (s == 0 && st.paranum == 0 && (st.rcnt & 8) == 0 && !st.krhelper) eligible = false;
    switch (f0.op1) {
    case 1:
        break;
    case 2:
        code |= 0x40, a = 2, b = 4;
        break;
    case 3:
        code |= 0xC0, a = 3, b = 6;
        break;
    case 4:
        code |= 0x840, a = 5, b = 4;
        break;
    case 5:
        code |= 0x840, a = 8, b = 4;
        break;
    case 6:
        code |= 0x8C0, a = 14, b = 6;
        break;
    case 7:
        code |= 0x8000, a = 2;
        break;
    default:
        eligible = false;
        break;
    }
    std::uint32_t counter = 0;
    // With first-parameter kind 2, mask 0x01 and s = 4 the sums are a = 2 + 3 + 2 = 7, b = 4 + 2 +
    // 4 = 10, w = 2 and code = 0x40 + 0x100 + 2 = 0x142.
    for (int i = 0; i <= 5; ++i)
        if (mask & (1u << i)) ++counter, a += 3, b += 2, w += 2;
    code |= counter << 8;
    if (mask & 0x40) code |= 0x1000, a += 3, b += 2, w += 2;
    if (mask & 0x80) code |= 0x2000, a += 3, b += 2, w += 2;
    if (s != 0) {
        // The locals are coded as words in the bits below 0x40: 126 bytes give 63, the largest
        // value that does not run into the flags.
        if (s > 126) eligible = false;
        b += s;
        a += s == 2 ? 1 : s == 4 ? 2 : s == 6 ? 3 : 4;
        code |= s >> 1;
    }
    const cg::OpRec& f1 = st.h.funcinfo[1];
    // The same offsets that param_load would use once the w bytes are counted in para_top. If the
    // first load record reads right behind the b bytes, the routine takes over that load and the
    // caller starts with record 2.
    const std::uint32_t p1 = f1.op1 + s + st.para_top + w, p2 = f1.op2 + s + st.para_top + w;
    if (f1.mode == 8 && p1 == b && p2 == b + 1)
        code |= 0xC000, a += 6, from = 2;
    else if (f1.mode == 6 && p1 == b)
        code |= 0xC000, a += 4, from = 2;
    else if (f1.mode == 5 && f1.op1 == kKreg14 && p2 == b)
        // The word's two bytes at frame offsets b and b + 1 into _@KREG14.
        code |= 0x4000, a += 7, from = 2;
    else if (f1.mode == 4 && f1.op1 == kKreg14 && p2 == b)
        code |= 0x4000, a += 4, from = 2;
    st.cprepsize = b;
    st.cprepcode = code;
    if (!eligible || a <= 4) return false;
    st.cprep2used = true;
    st.para_top += w;
    st.nonax_size += first_param_bytes(f0.op1) + 2 + w;
    o.movw_imm(DE, code);
    o.callt(kCprep2, 1, std::int32_t(b + 2), -2);
    start = from;
    return true;
}

// How room for the locals is made and given back: a push or pop of AX for each word, arithmetic on
// the stack pointer through AX, or a run-time routine.
enum class Method { Pushes, Arith, Helper };

// ---- the static model ----------------------------------------------------------------------

constexpr std::uint32_t kB = 19, kD = 21;
constexpr std::uint32_t kNrat00 = 80, kNrat06 = 86;
constexpr std::uint32_t kNrsave = 178, kNrload = 179;
constexpr std::uint32_t kFlagNoAxParam = 1u << 25, kFlagBcFree = 1u << 26, kFlagHlFree = 1u << 27,
                        kFlagByteParam = 1u << 28;

// n is even, from 2 to 16: krs(6) is 186. An odd count is rounded up by the callers.
std::uint32_t krs(std::uint32_t n) { // krs02-krs16
    return 184 + n / 2 - 1;
}
// This row and krl_i start at 4, not 2: krl_i(2) would give 241, the code of krs_i(16). The
// callers handle a count of 2 in another way.
std::uint32_t krs_i(std::uint32_t n) { // krs04i-krs16i
    return 235 + n / 2 - 2;
}
std::uint32_t krl(std::uint32_t n) {
    return 192 + n / 2 - 1;
}
std::uint32_t krl_i(std::uint32_t n) {
    return 242 + n / 2 - 2;
}

// Static homes: absolute (movw !home,ax) and short-direct (movw home,ax) stores.
void store_abs_w(Out& o, std::uint32_t sym, std::uint32_t off = 0) {
    o.ins(1, 12, AX, sym, off, 3, 10);
}
void store_abs_b(Out& o, std::uint32_t sym) {
    o.ins(10, 17, kA, sym, 0, 3, 8);
}
void store_sa_w(Out& o, std::uint32_t sym, std::uint32_t off = 0) {
    o.ins(1, 9, AX, sym, off, 2, 6);
}
void store_sa_b(Out& o, std::uint32_t sym) {
    o.ins(10, 12, kA, sym, 0, 2, 4);
}
void mov_a_r(Out& o, std::uint32_t r) {
    o.ins(10, 0, kA, r, 0, 1, 2);
}
// The byte of register op1 into A (nothing for A itself).
void byte_to_a(Out& o, std::uint32_t r) {
    if (r != kA) mov_a_r(o, r);
}
void mov_a_pseudo(Out& o, std::uint32_t code) {
    o.ins(10, 5, kA, 0, code, 2, 4);
}

// Saves the top n bytes of the common area: the odd byte, then the words upwards.
void save_common(Out& o, std::uint32_t n) {
    // With n = 5 the byte 43 is pushed first, then the words 44 and 46: three pushes, so an odd
    // count takes n + 1 bytes of the stack. Everything goes through AX, whose old contents are
    // lost. restore_common walks the same codes backwards.
    if (n & 1) {
        mov_a_pseudo(o, 32 + 16 - n);
        o.push(AX);
    }
    for (std::uint32_t i = 16 - (n & ~1u); i <= 14; i += 2) {
        o.movw_ax_pseudo(32 + i);
        o.push(AX);
    }
}
void restore_common(Out& o, std::uint32_t n) {
    const std::uint32_t low = 16 - (n & ~1u);
    for (std::uint32_t i = 16; i > low;) {
        i -= 2;
        o.pop(AX);
        o.movw_pseudo_ax(32 + i);
    }
    if (n & 1) {
        o.pop(AX);
        o.mov_pseudo_a(32 + 16 - n);
    }
}

// The homes that a first-parameter record stores AX or A into, when written before the
// common area is saved; true when it was written.
bool early_parameter_move(Out& o, const FrameState& st, const cg::OpRec& r) {
    // Tries to bring the first parameter to its final place before save_common uses AX.
    // parameter_store later skips a store made here, which is recorded in ax_moved; false means
    // that the caller has to park AX.
    const std::uint32_t flags = st.h.entry.flags;
    const bool de = st.sregs & 4, bc = flags & kFlagBcFree, hl = flags & kFlagHlFree;
    // Only homes with op3 from 80 to 87 qualify; save_common works on the codes 32 to 47 and
    // leaves these alone.
    if (r.mode == 19 && r.op1 == 0 && r.op3 >= 80 && r.op3 <= 87) {
        store_sa_w(o, r.op2);
        return true;
    }
    if (r.mode == 20 && r.op1 == kA) {
        store_sa_b(o, r.op2);
        return true;
    }
    if (r.mode == 21 && r.op1 == 0 && de) return o.movw_rp_ax(DE), true;
    if (r.mode == 22 && r.op1 == kA && de) return o.mov_r_a(kD), true;
    if (r.mode == 30 && r.op1 == 0 && bc) return o.movw_rp_ax(BC), true;
    if (r.mode == 32 && r.op1 == kA && bc) return o.mov_r_a(kB), true;
    if (r.mode == 29 && r.op1 == 0 && hl) return o.movw_rp_ax(HL), true;
    if (r.mode == 34 && r.op1 == kA && hl) return o.mov_r_a(kH), true;
    return false;
}

// Table S: one parameter store.
void parameter_store(Out& o, const FrameState& st, const cg::OpRec& r, bool first) {
    const bool done = first && st.ax_moved;
    const std::uint32_t home = r.op2;
    auto word_from = [&](std::uint32_t reg) {
        if (reg != 0) o.movw_ax_rp(reg);
    };
    auto byte_to = [&](std::uint32_t dst) {
        if (r.op1 == kA || r.op1 == kB || r.op1 == kH) {
            byte_to_a(o, r.op1);
            o.mov_r_a(dst);
        }
    };
    switch (r.mode) {
    case 10:
        // AX goes first, since the word in BC is then moved through it. The BC word lands 2 bytes
        // above the AX word.
        store_abs_w(o, home);
        o.movw_ax_rp(BC);
        store_abs_w(o, home, 2);
        break;
    case 11:
        word_from(r.op1);
        store_abs_w(o, home);
        break;
    case 12:
        byte_to_a(o, r.op1);
        store_abs_b(o, home);
        break;
    case 15:
    case 18:
        store_sa_w(o, home);
        o.movw_ax_rp(BC);
        store_sa_w(o, home, 2);
        break;
    case 16:
    case 19:
        if (done) break;
        word_from(r.op1);
        store_sa_w(o, home);
        break;
    case 17:
    case 20:
        if (done) break;
        byte_to_a(o, r.op1);
        store_sa_b(o, home);
        break;
    case 21:
        if (r.op1 == 0) {
            if (!done) o.movw_rp_ax(DE);
        } else {
            o.movw_ax_rp(r.op1);
            o.movw_rp_ax(DE);
        }
        break;
    case 22:
        if (r.op1 == kA && done) break;
        byte_to(kD);
        break;
    case 23:
        byte_to(kE);
        break;
    case 24:
        o.mov_r_a(kD);
        break;
    case 29:
        if (r.op1 == 0 && !done) o.movw_rp_ax(HL);
        if (r.op1 == 1) o.movw_ax_rp(BC), o.movw_rp_ax(HL);
        break;
    case 30:
        if (r.op1 == 0 && !done) o.movw_rp_ax(BC);
        if (r.op1 == 3) o.movw_ax_rp(HL), o.movw_rp_ax(BC);
        break;
    case 31:
        byte_to(kC);
        break;
    case 32:
        if (r.op1 == kA && done) break;
        if (r.op1 == kA || r.op1 == kH) byte_to(kB);
        break;
    case 33:
        byte_to(kL);
        break;
    case 34:
        if (r.op1 == kA && done) break;
        if (r.op1 == kA || r.op1 == kB) byte_to(kH);
        break;
    case 50:
        o.movw_ax_pseudo(r.op1);
        store_abs_w(o, home);
        break;
    case 51:
        mov_a_pseudo(o, r.op1);
        store_abs_b(o, home);
        break;
    case 53:
    case 55:
        o.movw_ax_pseudo(r.op1);
        store_sa_w(o, home);
        break;
    case 54:
    case 56:
        mov_a_pseudo(o, r.op1);
        store_sa_b(o, home);
        break;
    case 57:
        if ((r.op1 >= 174 && r.op1 <= 177) || (r.op1 >= 180 && r.op1 <= 183))
            o.callt(r.op1, 1, 2, -2);
        else if (r.op1 >= 232 && r.op1 <= 234)
            o.call(r.op1, 2, -2);
        break;
    default:
        break;
    }
}

} // namespace

std::vector<PlanIns> plan_prologue_static(const FuncHeader& h, const FrameOptions& opts,
                                          FrameState& st) {
    // Starts from an empty state, so nothing saved for the function before can reach this one's
    // epilogue.
    st = FrameState{};
    st.h = h;
    st.o = opts;
    Out o;
    const std::uint8_t opt = h.begin.mode;
    const std::uint32_t flags = h.entry.flags;
    const bool helper = opts.helper_level != 0;
    const bool interrupt = is_interrupt(opt);
    st.func_opt = opt;
    st.noframe = (flags >> 17) & 1;
    st.sretax = (flags >> 24) & 1;
    st.sregs = h.entry.op2;
    if (opt & 0x40) st.sregs &= ~4u;
    if (opt & 0x01) o.di();
    if (opts.flashf) {
        st.flashf = true;
        st.sregs &= ~4u;
    }
    // The size reaches from the lowest used byte to the end of the 16: 0x3000 has bit 12 as its
    // lowest, which gives 4 although bits 14 and 15 are clear.
    if (opts.common_mode == 2 && h.entry.op3 != 0)
        st.scommon = 16 - std::uint32_t(std::countr_zero(h.entry.op3 & 0xFFFF));
    // DE is pushed ahead of the common area and so popped after it in the epilogue. An interrupt
    // function does this in its own block below.
    if ((st.sregs & 4) && !interrupt) o.push(DE);
    if (st.scommon != 0 && !interrupt) {
        const bool no_ax = flags & kFlagNoAxParam;
        // The routines save even counts, so 1 becomes 2 and 5 becomes 6. The rounded value stays
        // in the state, where the epilogue picks its routine by it.
        if (helper && st.scommon == 1) st.scommon = 2;
        if (helper && (!no_ax || st.scommon > 2)) {
            st.scommon += st.scommon & 1;
            o.call(no_ax ? krs_i(st.scommon) : krs(st.scommon), std::int32_t(st.scommon + 2), -2);
        } else {
            // AX holds the first parameter: park it, or store it at once, over the save.
            enum { None, De, Bc, Hl, Nrat } park = None;
            // save_common needs AX, so a first parameter in it is either stored at once or parked
            // in DE, BC, HL or the pseudo-register kNrat06, in that order of choice, and brought
            // back after the save.
            if (!no_ax) {
                st.ax_moved = early_parameter_move(o, st, h.funcinfo[0]);
                if (!st.ax_moved) {
                    if (st.sregs & 4)
                        o.movw_rp_ax(DE), park = De;
                    else if (flags & kFlagBcFree)
                        o.movw_rp_ax(BC), park = Bc;
                    else if (flags & kFlagHlFree)
                        o.movw_rp_ax(HL), park = Hl;
                    else if (flags & kFlagByteParam)
                        o.mov_pseudo_a(kNrat06), park = Nrat;
                    else
                        o.movw_pseudo_ax(kNrat06), park = Nrat;
                }
            }
            save_common(o, st.scommon);
            switch (park) {
            case De:
                o.movw_ax_rp(DE);
                break;
            case Bc:
                o.movw_ax_rp(BC);
                break;
            case Hl:
                o.movw_ax_rp(HL);
                break;
            case Nrat:
                if (flags & kFlagByteParam)
                    mov_a_pseudo(o, kNrat06);
                else
                    o.movw_ax_pseudo(kNrat06);
                break;
            case None:
                break;
            }
        }
    }
    if (interrupt) {
        st.intfflag = true;
        std::uint32_t mask = h.begin.op3;
        const std::uint8_t bank_byte = opts.has_vector ? opts.vector_bank : 0;
        // The high half of the byte selects the kind, the low three bits a register bank plus one,
        // 0 for none. 255 would count as kind 1 as well, which is why it is tested first below.
        const int kind = (bank_byte >> 4) == 0xF ? 1 : (bank_byte >> 4) == 0xE ? 2 : 0;
        const std::uint32_t vcommon = opts.has_vector ? opts.vector_common : 0;
        // sintsave records just what is pushed, and the epilogue pops by it. AX comes first
        // because the later saves go through it.
        auto pushes = [&] {
            if (mask & 0x01) o.push(AX), st.sintsave |= 1;
            if (mask & 0x02) o.push(BC), st.sintsave |= 2;
            if (st.sregs & 4) o.push(DE), st.sintsave |= 4;
            if (mask & 0x08) o.push(HL), st.sintsave |= 8;
        };
        if (bank_byte == 255) {
            // Nothing is saved.
        } else if (opts.common_mode == 0) {
            const std::uint32_t bank = bank_byte & 7;
            // A handler that calls may reach leaf functions, whose variables live in the
            // common area while the interrupted code's may too: without a count of its own
            // (or a SAVE_R/SAVE_RN word) it saves the -SM size, as with -ZM.
            std::uint32_t common = vcommon;
            if (common == 0 && kind == 0 && (mask & 0x100)) common = opts.common_default;
            if (bank != 0) {
                o.sel(bank - 1);
                mask = 0;
            }
            // Without a bank of its own the handler also has to save AX, BC and HL. The bit for DE
            // in 0x0F has no effect, since pushes asks sregs for it.
            if (common != 0) mask |= bank != 0 ? 0x100 : 0x10F;
            pushes();
            if (mask & 0x100) {
                st.sintsave |= 0x100;
                st.svcommon = common;
                save_common(o, st.svcommon);
            }
        } else {
            const std::uint32_t bank = bank_byte & 7;
            // SAVE_R leaves the work area to the functions the handler calls; the handler's
            // own use of it (0x400: __temp variables, arguments passed there) is saved all
            // the same.
            const bool work = (mask & 0x200) && (kind != 1 || (mask & 0x400));
            if ((kind != 1 && (mask & 0x100)) || work) mask |= 1;
            // Before the routine AX and BC are pushed and HL is not; the routine then nets 10
            // bytes, against 8 for the four words of the written-out form.
            if (work && helper) mask = (mask & ~8u) | 3;
            // The handler's own variables in the common area (-ZM2) are saved whatever the
            // vector's word: SAVE_R and SAVE_RN speak for the functions it calls.
            const bool common = (kind == 0 && (mask & 0x100)) || st.scommon != 0;
            if (common) {
                // For kind 0 the vector's count wins, then in mode 2 the function's own size, then
                // the default. The maximum below makes sure that the function's own bytes are
                // covered in each case.
                if (kind == 0)
                    st.svcommon = vcommon != 0            ? vcommon
                                  : opts.common_mode == 2 ? st.scommon
                                                          : opts.common_default;
                st.svcommon = std::max(st.svcommon, st.scommon);
                if (helper && st.svcommon > 2) mask |= 2;
                mask |= 1;
            }
            // The new bank has registers of its own, so the pushes of the four pairs are dropped;
            // DE is decided by sregs and needs its bit cleared there. The saves below then go
            // through the new bank's AX.
            if (bank != 0) {
                o.sel(bank - 1);
                mask &= ~0xFu;
                st.sregs &= ~4u;
            }
            pushes();
            if (work) {
                if (helper) {
                    o.callt(kNrsave, 1, 12, -2);
                } else {
                    for (std::uint32_t n = 0; n <= 6; n += 2) {
                        o.movw_ax_pseudo(kNrat00 + n);
                        o.push(AX);
                    }
                }
                st.sintsave |= 0x200;
            }
            if (common) {
                st.sintsave |= 0x100;
                if (helper && st.svcommon > 2) {
                    const std::uint32_t n = st.svcommon + (st.svcommon & 1);
                    o.call(krs_i(n), std::int32_t(n + 2), -2);
                } else {
                    save_common(o, st.svcommon);
                }
            }
        }
    }
    for (std::size_t i = 0; i < h.funcinfo.size(); ++i)
        parameter_store(o, st, h.funcinfo[i], i == 0);
    if (st.flashf) {
        // Pushed ahead of di and sel, since the epilogue emits no ei and no sel for this case,
        // only pop_psw.
        o.push_psw();
        o.di();
        o.sel(3);
    }
    // What the entry code left on the stack, helper routines included.
    std::int32_t pushed = 0;
    for (const PlanIns& p : o.v)
        pushed += p.stack;
    st.nonax_size = std::uint32_t(std::max(pushed, 0));
    return o.v;
}

std::vector<PlanIns> plan_epilogue_static(const FrameState& st) {
    Out o;
    const std::uint8_t opt = st.func_opt;
    const bool helper = st.o.helper_level != 0;
    // A function without a frame gets no return instruction here either, at most ei.
    if (st.noframe) {
        if (opt & 0x02) o.ei();
        return o.v;
    }
    if (st.flashf) {
        o.pop_psw();
        const cg::OpRec& f1 = st.h.funcinfo[1];
        if (f1.mode == 25 && f1.op1 == 27) o.ins(10, 21, kA, 0xFEE1, 0, 2, 4);
        if (f1.mode == 25 && f1.op1 == 28) o.ins(1, 36, 0, 0xFEE0, 0, 2, 6);
        o.plain(140, 1, 6);
        return o.v;
    }
    const bool interrupt = is_interrupt(opt);
    if (interrupt) {
        if (st.sintsave & 0x100) {
            // Has to be the exact opposite of the prologue's test for the routine, with the same
            // rounding: 5 bytes were saved as 6 by krs_i(6) and come back through krl_i(6), listed
            // as +2 and -8.
            if (st.o.common_mode == 0 || !helper || st.svcommon < 3) {
                restore_common(o, st.svcommon);
            } else {
                const std::uint32_t n = st.svcommon + (st.svcommon & 1);
                o.call(krl_i(n), 2, -std::int32_t(n + 2));
            }
        }
        if (st.sintsave & 0x200) {
            if (helper) {
                o.ins(200, 1, kNrload, 0, 0, 1, 8, 2);
                o.info(-12);
            } else {
                for (int n = 6; n >= 0; n -= 2) {
                    o.pop(AX);
                    o.movw_pseudo_ax(kNrat00 + std::uint32_t(n));
                }
            }
        }
        if (st.sintsave & 8) o.pop(HL);
        if (st.sintsave & 4) o.pop(DE);
        if (st.sintsave & 2) o.pop(BC);
        if (st.sintsave & 1) o.pop(AX);
    } else if (st.scommon != 0) {
        if (helper && (st.sretax || st.scommon != 2)) {
            o.call(st.sretax ? krl(st.scommon) : krl_i(st.scommon), 2,
                   -std::int32_t(st.scommon + 2));
        } else {
            // AX holds the result, and restore_common goes through AX, so the result waits in HL.
            if (st.sretax) o.movw_rp_ax(HL);
            restore_common(o, st.scommon);
            if (st.sretax) o.movw_ax_rp(HL);
        }
    }
    if ((st.sregs & 4) && !interrupt) o.pop(DE);
    if (opt & 0x02) o.ei();
    if (opt & 0x08)
        o.plain(143, 1, 6);
    else if (opt & 0x04)
        o.plain(154, 1, 6);
    else
        o.plain(140, 1, 6);
    return o.v;
}

std::vector<PlanIns> plan_prologue(const FuncHeader& h, const FrameOptions& opts, FrameState& st) {
    st = FrameState{};
    st.h = h;
    st.o = opts;
    Out o;
    const std::uint8_t opt = h.begin.mode;
    st.func_opt = opt;
    st.bitret = (h.entry.flags >> 16) & 1;
    st.noframe = (h.entry.flags >> 17) & 1;
    std::uint32_t mask = h.entry.op3;
    const std::uint32_t s = h.begin.op2;
    const cg::OpRec& f0 = h.funcinfo[0];
    // Set when a helper for the register words or for the first parameter may be called. It is
    // then reason enough to push HL and, in an interrupt function that keeps its bank, DE.
    if (opts.helper_level == 2 && (mask_helper(mask) != nullptr || f0.op1 == 4 || f0.op1 == 5))
        st.krhelper = true;

    // Entry moves of the first parameter.
    if (f0.mode == 3 || f0.mode == 25) {
        // These kinds move the parameter out of AX or A without saving the old contents of the
        // target, so first_param_epilogue has nothing to undo for them.
        switch (f0.op1) {
        case 8:
            o.movw_rp_ax(DE);
            break;
        case 9:
            o.mov_r_a(kE);
            break;
        case 10:
            o.movw_pseudo_ax(rtarg_word(6));
            break;
        case 11:
            o.mov_pseudo_a(kRtarg6b);
            break;
        case 12:
            o.movw_pseudo_ax(rtarg_word(2));
            break;
        case 13:
            o.mov_pseudo_a(kRtarg2b);
            break;
        default:
            break;
        }
    }
    if (opt & 0x01) o.di();

    std::uint32_t paranum = h.begin.op3;
    bool check_done = false;
    const bool want_switch = opts.has_vector && opts.stack_sym != 0;
    // The pushes onto the function's own stack count towards its frame; those made before
    // a switch to the interrupt stack, and the saved stack pointer, do not.
    bool counting = true;
    auto push = [&](std::uint32_t r) {
        o.push(r);
        if (counting) st.intx_size += 2;
    };
    // AX has to be saved already. The old stack pointer is read before the new one is loaded and
    // pushed after it, so it is the first word on the interrupt stack and the last one the
    // epilogue takes from there.
    auto switch_stack = [&] {
        o.movw_ax_sp();
        o.movw_sp_stack(opts.stack_sym, opts.stack_offset);
        o.push(AX);
        counting = true;
    };
    if (opt & 0x80) {
        st.intfflag = true;
        st.stkswitch = want_switch;
        counting = !st.stkswitch;
        push(AX);
        push(BC);
        push(DE);
        push(HL);
        for (int n = 0; n <= 6; n += 2) {
            o.movw_ax_pseudo(rtarg_word(n));
            push(AX);
        }
        if (st.stkswitch) switch_stack();
        st.intsave = 0xFF;
        paranum = 0;
        mask = 0;
    } else if (is_interrupt(opt)) {
        st.intfflag = true;
        const std::uint32_t save = h.begin.op3;
        st.intsave = (save & 0x100) ? 0x100 : 0;
        st.intbank = opts.has_vector ? opts.vector_bank : 0;
        st.stkswitch = want_switch;
        if (st.intbank == 0) {
            if (st.stkswitch) {
                counting = false;
                o.push(AX);
                switch_stack();
            } else if ((save & 0xF1) || s != 0 || mask != 0) {
                push(AX);
                st.intsave |= 1;
            }
            if (save & 0x02) push(BC), st.intsave |= 2;
            // DE carries the size to kChkstk, so the stack check alone is a reason to save it.
            if ((save & 0x04) || opts.stack_check || st.krhelper) push(DE), st.intsave |= 4;
            if (save & 0x100) push(HL), st.intsave |= 8;
        } else if (st.intbank == 255) {
            st.kregsave = false;
        } else if (st.intbank <= 4) {
            // With nothing to save, neither bank nor stack is changed; stkswitch is cleared so
            // that the epilogue does not pop a stack pointer that was not pushed.
            if (save == 0 && s == 0 && mask == 0 && !opts.stack_check) {
                st.stkswitch = false;
            } else {
                o.sel(st.intbank - 1u);
                if (st.stkswitch) {
                    counting = false;
                    o.push(AX);
                    switch_stack();
                }
            }
        }
        if (st.intbank != 255) {
            const std::uint32_t r = 2 * std::uint32_t(bits(save & 0xF0));
            const std::uint32_t low9 = mask & 0x1FF;
            // Bytes from the first register word to the highest one in use, gaps included: 0x05
            // has width 3 and gives 6, while counting its bits would give 4.
            st.kregtop = low9 ? 2 * std::uint32_t(std::bit_width(low9)) : 0;
            const std::uint32_t k = 2 * std::uint32_t(bits(mask & 0x3FF));
            if (opts.stack_check && (r + k + s != 0 || (save & 0x100))) {
                o.movw_imm(DE, (save & 0x100) ? st.kregtop + s + 24 : r + k + s);
                o.call(kChkstk, 2, -2);
                check_done = true;
            }
            if ((save & 0x100) == 0) {
                for (int n = 0; n <= 6; n += 2) {
                    const std::uint32_t bit = 0x10u << (n / 2);
                    if ((save & bit) == 0) continue;
                    o.movw_ax_pseudo(rtarg_word(n));
                    push(AX);
                    st.intsave |= bit;
                }
            } else {
                st.kregsave = false;
                // The block is copied by a loop of two bytes a turn: kregtop 6 makes 30 bytes and
                // 15 turns. The loop is listed once, so its push is uncounted and the info entry
                // adds all 30. The register words are part of the block, and kregsave is cleared
                // to keep them from being saved twice.
                const std::uint32_t block = st.kregtop + 24;
                o.movw_de_addr(kRtarg0Addr);
                o.mov_c_imm(block / 2);
                o.mov_a_de();
                o.incw_de();
                o.xch_a_x();
                o.mov_a_de();
                o.incw_de();
                o.push(AX, false);
                o.dbnz_back();
                o.info(std::int32_t(block));
                if (counting) st.intx_size += block;
            }
        }
        paranum = 0;
    }
    st.local_top = s;
    st.para_top = 0;
    st.paranum = paranum;

    if (opts.flashf) {
        st.flashf = true;
        o.push_psw();
        o.di();
        o.sel(3);
        return o.v;
    }
    st.nohlsave = (opt & 0xC0) != 0 && paranum == 0;
    Method method;
    if (opts.code_option & 0x01)
        method = s <= 6 ? Method::Pushes : Method::Arith;
    else if ((opts.code_option & 0x20) && !st.nohlsave)
        method = s == 0 ? Method::Pushes : Method::Helper;
    else
        method = s <= 8 ? Method::Pushes : Method::Arith;

    // A stack check made in the interrupt part already covered the frame. Here k counts register
    // words only if they are still to be saved.
    if (opts.stack_check && !check_done) {
        const std::uint32_t k = st.kregsave ? 2 * std::uint32_t(bits(mask & 0x3FF)) : 0;
        if (s + k != 0) {
            o.movw_imm(DE, s + k);
            o.call(kChkstk, 2, -2);
        }
    }
    st.rcnt = h.entry.op2;

    int start = 1;
    bool compact = false;
    if ((opt & 0x8C) == 0 && opts.helper_level == 1) compact = compact_setup(o, st, start);
    if (!compact) {
        // Order of the frame: HL, the first parameter, the register words, the locals. The
        // condition is repeated in the epilogue and has to stay the same there, or the stack would
        // be off by 2.
        if ((s || paranum || (st.rcnt & 8) || st.krhelper) && !st.nohlsave) {
            o.push(HL);
            st.nonax_size += 2;
        }
        first_param_prologue(o, st);
        if (st.kregsave) {
            st.kregmask = mask;
            const MaskHelper* mh = opts.helper_level == 2 ? mask_helper(mask) : nullptr;
            if (mh != nullptr) {
                o.call(mh->save, std::int32_t(mh->bytes + 2), -2);
                st.para_top += mh->bytes;
                st.nonax_size += mh->bytes;
                if (st.intfflag) st.intx_size += mh->bytes;
            } else {
                for (int i = 0; i <= 7; ++i) {
                    if ((mask & (1u << i)) == 0) continue;
                    o.movw_ax_pseudo(kreg_word(i));
                    o.push(AX);
                    // para_top counts only the saved register words, as param_load needs it, while
                    // nonax_size takes in HL and the first parameter too.
                    st.para_top += 2;
                    st.nonax_size += 2;
                    if (st.intfflag) st.intx_size += 2;
                }
            }
        }
        // With neither locals nor parameters the entry ends here; HL is not loaded and no load
        // records are looked at.
        if (s == 0 && paranum == 0 && !(f0.mode == 1 && f0.op2 >= 2)) return o.v;
        if (method == Method::Pushes && (s == 8 || s == 6 || s == 4 || s == 2 || s == 0)) {
            for (std::uint32_t i = 0; i < s / 2; ++i)
                o.push(AX);
            // Needed with s = 0 too: HL becomes the base through which param_load reaches the
            // parameters.
            o.movw_ax_sp();
            o.movw_rp_ax(HL);
        } else if (method == Method::Helper) {
            o.movw_imm(AX, s);
            o.callt(kCprep, 0, std::int32_t(s + 2), -2);
        } else {
            o.movw_ax_sp();
            o.subw(s);
            o.movw_sp_ax(std::int32_t(s));
            o.movw_rp_ax(HL);
        }
    }
    // Record 0 was dealt with above, and start is 2 when the compact routine has also done the
    // first load.
    for (int i = start; i <= 6; ++i)
        param_load(o, st, h.funcinfo[std::size_t(i)]);
    return o.v;
}

std::vector<PlanIns> plan_epilogue(const FrameState& st) {
    Out o;
    const std::uint8_t opt = st.func_opt;
    if (st.noframe) {
        if (opt & 0x02) o.ei();
        return o.v;
    }
    if (st.flashf) {
        o.pop_psw();
        const cg::OpRec& f1 = st.h.funcinfo[1];
        if (f1.mode == 25 && f1.op1 == 27) {
            o.ins(10, 21, kA, kFlashResult, 0, 2, 4);
            o.mov_r_a(kC);
        } else if (f1.mode == 25 && f1.op1 == 28) {
            o.ins(1, 36, 0, kFlashResult, 0, 2, 6);
            o.movw_rp_ax(BC);
        }
        o.plain(140, 1, 6);
        return o.v;
    }
    const std::uint32_t s = st.local_top;
    if (st.cprep2used) {
        // The routine gets the same code as the entry routine and releases all cprepsize bytes, so
        // the single steps of the else branch are left out.
        o.movw_imm(AX, st.cprepcode);
        o.callt(kCdisp2, 1, 2, -std::int32_t(st.cprepsize + 2));
    } else {
        // The limits need not match the prologue's, as each way gives back the same s bytes. With
        // bitret the locals are popped word by word whatever their number, and addw is not used
        // for them.
        Method method;
        if (st.bitret)
            method = Method::Pushes;
        else if (st.o.code_option & 0x01)
            method = s < 9 ? Method::Pushes : Method::Arith;
        else if ((st.o.code_option & 0x20) && !st.nohlsave)
            method = s < 7 ? Method::Pushes : Method::Helper;
        else
            method = s < 11 ? Method::Pushes : Method::Arith;
        if (s != 0 || st.paranum != 0) {
            if (method == Method::Pushes && (st.bitret || s <= 10)) {
                for (std::uint32_t i = 0; i < s / 2; ++i)
                    o.pop(AX);
            } else if (method == Method::Helper) {
                o.movw_imm(AX, s);
                o.callt(kCdisp, 0, 2, -std::int32_t(s + 2));
            } else {
                o.movw_ax_rp(HL);
                o.addw(s);
                o.movw_sp_ax(-std::int32_t(s));
            }
        }
        if (st.kregsave) {
            const MaskHelper* mh = st.o.helper_level == 2 ? mask_helper(st.kregmask) : nullptr;
            if (mh != nullptr) {
                o.call(mh->load, 2, -std::int32_t(mh->bytes + 2));
            } else {
                for (int i = 7; i >= 0; --i) {
                    if ((st.kregmask & (1u << i)) == 0) continue;
                    o.pop(AX);
                    o.movw_pseudo_ax(kreg_word(i));
                }
            }
        }
        first_param_epilogue(o, st);
        if ((s || st.paranum || (st.rcnt & 8) || st.krhelper) && !st.nohlsave) o.pop(HL);
    }
    // Interrupt restores.
    if (opt & 0x80) {
        // The top word of the interrupt stack is now the old stack pointer; once it is back, the
        // pops below read from the stack of the interrupted code.
        if (st.stkswitch) {
            o.pop(AX);
            o.movw_sp_ax();
        }
        for (int n = 6; n >= 0; n -= 2) {
            o.pop(AX);
            o.movw_pseudo_ax(rtarg_word(n));
        }
        o.pop(HL);
        o.pop(DE);
        o.pop(BC);
        o.pop(AX);
    } else if (is_interrupt(opt) && st.intbank != 255) {
        if ((st.intsave & 0x100) == 0) {
            for (int n = 6; n >= 0; n -= 2) {
                if ((st.intsave & (0x10u << (n / 2))) == 0) continue;
                o.pop(AX);
                o.movw_pseudo_ax(rtarg_word(n));
            }
        } else {
            const std::uint32_t block = st.kregtop + 24;
            // DE is lowered before each store, so it starts one past the last byte and the block
            // is filled downwards, in the order in which its words come off the stack.
            o.movw_de_addr(32 + st.kregtop);
            o.mov_c_imm(block / 2);
            o.pop(AX, false);
            o.decw_de();
            o.mov_de_a();
            o.xch_a_x();
            o.decw_de();
            o.mov_de_a();
            o.dbnz_back();
            o.info(-std::int32_t(block));
        }
        if (st.intbank == 0) {
            if (st.intsave & 8) o.pop(HL);
            if (st.intsave & 4) o.pop(DE);
            if (st.intsave & 2) o.pop(BC);
            if (st.stkswitch) {
                // The first pop brings the old stack pointer, the second, now from the old stack,
                // the AX pushed before the switch.
                o.pop(AX);
                o.movw_sp_ax();
                o.pop(AX);
            } else if (st.intsave & 1) {
                o.pop(AX);
            }
        } else if (st.intbank <= 4 && st.stkswitch) {
            o.pop(AX);
            o.movw_sp_ax();
            o.pop(AX);
        }
    }
    if (opt & 0x02) o.ei();
    if (opt & 0x08) {
        o.plain(143, 1, 6);
    } else if (opt & 0x04) {
        o.plain(154, 1, 6);
    } else {
        // The function itself drops n bytes of its caller's arguments. They lie under the return
        // address, which is taken off first, kept in DE or, when DE holds the result, in a
        // run-time word, and pushed back before the return. These steps are uncounted, as they do
        // not belong to the frame.
        const std::uint32_t n = st.h.pascal.op2;
        if (n != 0) {
            const bool de_result = st.h.pascal.op1 == 6;
            if (de_result) {
                o.pop(AX, false);
                o.movw_pseudo_ax(rtarg_word(0));
            } else {
                o.pop(DE, false);
            }
            if (n < 14 || (st.bitret && !st.cprep2used)) {
                for (std::uint32_t i = 0; i < n / 2; ++i)
                    o.pop(AX, false);
            } else {
                o.movw_ax_sp();
                o.addw(n);
                o.movw_sp_ax();
            }
            if (de_result) {
                o.movw_ax_pseudo(rtarg_word(0));
                o.push(AX, false);
            } else {
                o.push(DE, false);
            }
        }
        o.plain(140, 1, 6);
    }
    return o.v;
}

// Expects i on the function's first record, which is taken without a test. Returns null with i
// behind the release record, or a message with i on the record that did not fit; h is then filled
// only in part.
const char* read_func_header(const std::vector<cg::OpRec>& recs, std::size_t& i, FuncHeader& h) {
    // False at the end of the list too, so a header cut short after its first record gives a
    // message instead of a read past the end.
    auto is = [&](std::uint8_t op) { return i < recs.size() && recs[i].op == op; };
    h.begin = recs[i++];
    if (!is(kOpEntryLabel)) return "function header: no entry label";
    h.entry = recs[i++];
    for (cg::OpRec& r : h.funcinfo) {
        if (!is(kOpPrologue)) return "function header: prologue information missing";
        r = recs[i++];
    }
    if (!is(kOpPascal))
        return is(kOpPrologue) ? "function header: more than eleven prologue records"
                               : "function header: no release record";
    h.pascal = recs[i++];
    return nullptr;
}

} // namespace q3v::lo
