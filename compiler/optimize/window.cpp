/*
 * Keeps the last twelve pushed records in two parallel arrays, mvo for the contents and mvp for
 * the positions, and moves records between them, op and the files. readop loads op, mov_buf pushes
 * it, and a change to op or a slot stays in memory until putop or putm writes it back. Slot
 * numbers start at 1 in pk, write_slot and delete_slot but at 0 in putm and the arrays.
 */
#include "compiler/optimize/window.h"

#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"
#include "compiler/optimize/opcodes.h"

namespace q3v::po {
namespace {

constexpr const char* kSrc = "poq3v0";
constexpr std::uint32_t kSlotBytes = cg::kRecWords * 4;

// A slot number of a rule outside the window's writers is a fault of the rule.
bool writable(int k, int line) {
    if (k >= 1 && k <= 10) return true;
    core::internal_check(kSrc, line, "window slot without a writer");
    return false;
}

// A record of a symbol-file family at a position, when the file holds it whole.
template <class Rec> bool load_rec(std::uint32_t p, Rec& r) {
    r = {};
    if (p == 0 || vmsym < 0) return false;
    const std::uint64_t end = core::vgetpos(vmsym);
    // Positions count four-byte words, so the record size is rounded up to words; the sum is taken
    // in 64 bits so that a large p cannot wrap past the check.
    if (std::uint64_t{p} + (Rec::kSize + 3) / 4 > end) return false;
    r = core::slot_load<Rec>(vmsym, p);
    return true;
}

} // namespace

bool symbol_at(std::uint32_t p, core::SymRec& s) {
    return load_rec(p, s);
}

bool type_at(std::uint32_t p, core::TypRec& t) {
    return load_rec(p, t);
}

void text_at(std::uint32_t p, char* buf, std::uint32_t max) {
    std::uint32_t n = 0;
    const std::uint32_t end = p != 0 && vmsym >= 0 ? core::vgetpos(vmsym) : 0;
    for (; p != 0 && p < end && n < max; ++p) {
        char word[4];
        core::vget(vmsym, p, word, 4);
        for (int i = 0; i < 4 && n < max; ++i) {
            if (word[i] == '\0') {
                buf[n] = '\0';
                return;
            }
            buf[n++] = word[i];
        }
    }
    // n can equal max here, so buf needs max + 1 bytes.
    buf[n] = '\0';
}

bool record_at(std::uint32_t p, cg::OpRec& r) {
    r = {};
    if (p == 0 || vmasm < 0) return false;
    const std::uint64_t end = core::vgetpos(vmasm);
    if (std::uint64_t{p} + cg::kRecWords > end) return false;
    r = cg::get_op(vmasm, p);
    return true;
}

bool readop() {
    std::uint8_t b[kSlotBytes];
    pos = core::vread(vmasm, b, cg::kOpRecSize);
    op = pos != 0 ? cg::decode_op(b) : cg::OpRec{};
    return pos != 0;
}

void set_read_position(std::uint32_t p) {
    pos = p;
    core::vsetpos(vmasm, p);
}

void read_to_function_end() {
    while (readop())
        if (op.op == kOpFuncEnd) return;
}

void mov_buf() {
    // Oldest first, so that no slot is overwritten before it has been copied.
    for (int k = kWindowSlots - 2; k >= 0; --k) {
        mvo[k + 1] = mvo[k];
        mvp[k + 1] = mvp[k];
    }
    mvo[0] = op;
    mvp[0] = pos;
}

void remov_buf(int n) {
    if (n <= 0) return;
    if (n > kWindowSlots) n = kWindowSlots;
    for (int j = 0; j + n < kWindowSlots; ++j) {
        mvo[j] = mvo[j + n];
        mvp[j] = mvp[j + n];
    }
    for (int j = kWindowSlots - n; j < kWindowSlots; ++j) {
        if (mvp[j] == 0) continue;
        // The operands stay behind; the zero position is what marks the slot empty.
        mvo[j].op = mvo[j].mode = 0;
        mvp[j] = 0;
    }
}

void clrop() {
    op = {};
    putop();
}

void putop() {
    cg::put_op(vmasm, pos, op);
}

void putm(int k) {
    if (k < 0 || k > 9) {
        core::internal_check(kSrc, __LINE__, "putm: no such window entry");
        return;
    }
    cg::put_op(vmasm, mvp[k], mvo[k]);
}

void nextread() {
    // The end record stops a well-formed function; the end of the file stops one without.
    for (std::uint32_t p = pos + cg::kRecWords; pos != 0 && record_at(p, nextop);
         p += cg::kRecWords)
        if (nextop.op != 0) return;
    nextop = {};
}

bool isendst() {
    // Overwrites nextop as a side effect.
    nextread();
    const std::uint8_t o = nextop.op;
    return (o == kOpBr || o == kOpBlockEnd || o == kOpLabel || o == kOpLine) &&
           (nextop.flags & kFlagOutsideQuest) != 0;
}

bool isrealcode(std::uint32_t p) {
    cg::OpRec r;
    return record_at(p, r) && r.op != 0;
}

cg::OpRec& pk(int k) {
    if (k < 1 || k > kWindowSlots) {
        core::internal_check(kSrc, __LINE__, "no such window slot");
        // Hands out scratch storage, so a caller that writes through the result leaves the window
        // intact.
        return mvo_work;
    }
    return mvo[k - 1];
}

bool slot_filled(int k) {
    if (k < 1 || k > kWindowSlots) return false;
    // Each slot is checked because break_window clears mvp[0] alone: after the next push p1 is
    // filled and p2 empty, while p3 can still hold an old position.
    for (int i = 0; i < k; ++i)
        if (mvp[i] == 0) return false;
    return true;
}

void write_slot(int k) {
    if (writable(k, __LINE__)) putm(k - 1);
}

void delete_slot(int k) {
    if (!writable(k, __LINE__)) return;
    // Opcode 0 marks the record deleted. Its position stays, so the slot still counts as filled
    // until it is dropped.
    mvo[k - 1].op = mvo[k - 1].mode = 0;
    putm(k - 1);
}

} // namespace q3v::po
