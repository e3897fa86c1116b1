// Support of the read-modify-write generators: bit-field geometry, pending value records,
// bit operands and values brought into AX.
#include "compiler/codegen/update.h"

#include "compiler/codegen/conversions.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {

using namespace core;

Field field_raw(std::uint32_t type) {
    const TypRec t = typ_load(type);
    Field f;
    f.pos = t.bitpos();
    f.width = t.width();
    // The mask is not shifted to the field's position: width 4 gives 15 at any pos. Widths from 16
    // up take the constant, which keeps the shift count in range.
    f.mask = f.width >= 16 ? 0xFFFF : (1u << f.width) - 1;
    return f;
}

Field field_of(std::uint32_t type) {
    Field f = field_raw(type);
    // A field that fits in the upper byte is addressed there, so one at bit 10 becomes byte 1, bit
    // 2. Others keep their position in the word.
    if (f.pos >= 8 && f.in_byte()) {
        f.byte = 1;
        f.pos -= 8;
    }
    return f;
}

bool is_field_kind(std::uint32_t kind) {
    return kind == kTyField || kind == kTyUfield;
}

// Holds the pending mode for the lifetime of the object. The destructor sets mode 0 rather than an
// earlier mode, and only if this object switched it on.
Pending::Pending(bool always) : on(always || t_questflag == 0) {
    if (on) oprmode(1);
}
Pending::~Pending() {
    if (on) oprmode(0);
}

void bit_operand(ENode* node) {
    if (node->w[0] != kOpBit) return;
    // Saved first, because movnode replaces the node by its variable. Bit 11 then adds 1 to the
    // offset and leaves bit 3.
    const std::uint32_t bit = n_sym(node), type = n_type(node);
    ENode* var = expr_node(node->w[3]);
    if (var == nullptr) return;
    cg_exp(var);
    movnode(node, var);
    n_ofs(node) += bit >> 3;
    n_bit(node) = bit & 7;
    n_type(node) = type;
}

bool bit_like(const ENode* node) {
    const std::uint32_t s = node->w[0];
    return s == kBitVar || s == kShortDirect || s == kOpBit || s == kSregVar || s == kRtArea ||
           s == kInCarry;
}

// Packs the byte offset above the bit number: offset 2, bit 5 gives 0205H.
std::uint32_t bit_address(const ENode* node) {
    const std::uint32_t ofs = node->w[7];
    if (is_field_kind(type_kind(node->w[5]))) {
        const Field f = field_of(node->w[5]);
        return (ofs + f.byte) << 8 | f.pos;
    }
    return ofs << 8 | node->w[9];
}

// ~0u means that no pointer register is involved, and keep_pointer checks for it.
std::uint32_t pointer_of(const ENode* node) {
    return node->w[0] == kIndirect ? node->w[8] : ~0u;
}

void keep_pointer(ENode* copy, std::uint32_t ptr) {
    if (ptr != ~0u && isreg(ptr) == kFree) use_reg(ptr, copy, kAddress);
}

void set_in_reg(ENode* node, std::uint32_t r) {
    node->w[0] = kInReg;
    n_reg(node) = r;
    n_ofs(node) = 0;
}

void make_icon(ENode* node, std::uint32_t value, std::uint32_t kind) {
    *node = ENode{};
    node->w[0] = kOpIcon;
    n_sym(node) = value;
    settype(node, kind);
}

void into_long_area(ENode* node) {
    // The copy owns RTL0 and AX while node still describes the source that both half loads read.
    ENode area = *node;
    use_pair(RTL0, &area, kHalf);
    use_reg(AX, &area, kWord);
    cg_lhalfload(AX, node, 0);
    cemit5(op::kMovw, op::kSaddrpAx, AX, 0, RTW0);
    cg_lhalfload(AX, node, 1);
    cemit5(op::kMovw, op::kSaddrpAx, AX, 0, RTW1);
    freereg(AX);
    area.w[0] = kRtArea;
    n_reg(&area) = RTL0;
    n_ofs(&area) = 0;
    movnode(node, &area);
}

void source_into_carry(ENode* src) {
    const std::uint32_t s = src->w[0], k = type_kind(n_type(src));
    const bool bit = k == kTyBit || (is_field_kind(k) && field_raw(n_type(src)).width == 1);
    const bool bit_state =
        s == kBitVar || s == kShortDirect || s == kOpBit || s == kSregVar || s == kRtArea;
    // Anything that is not a bit in a directly usable place is cast to a bit first, unless it is
    // already in CY.
    if (!(bit && bit_state) && s != kInCarry) {
        ENode probe;
        settype(&probe, kTyBit);
        cg_cast(src, n_type(&probe), 1);
    }
    bit_operand(src);
    cg_bload_node(src);
}

void carry_into_a(ENode* node) {
    use_reg(A, node, kByte);
    // CY lands in bit 0 of A, and the other bits are leftovers of A's old content.
    cemit4(op::kRolc, op::kByteReg, A, 1);
    set_in_reg(node, A);
    settype(node, kTyBit);
    n_bit(node) = 0;
}

// Runs body count times, testing after each pass, so a count of 0 would wrap the byte counter and
// give 256 passes. The length must be the number of records body emits, as dbnz jumps back by it:
// five records give -5.
void counted_loop(std::uint32_t count, bool via_de, std::uint32_t length, void (*body)()) {
    std::uint32_t counter = C;
    bool pushed = true;
    for (std::uint32_t c : {C, B, X, E, D}) {
        // DE is the pointer here, so neither half can count.
        if ((c == E || c == D) && via_de) continue;
        if (isreg(c) == kFree) {
            counter = c, pushed = false;
            break;
        }
    }
    // With no register free, C counts anyway, and body must not expect the old BC in it.
    if (pushed) cemit3(op::kPush, op::kPair, BC);
    cemit4(op::kMov, op::kRImm, counter, count);
    if (counter == C || counter == B) {
        body();
        cemit5(op::kDbnz, op::kByteReg, counter, 1,
               static_cast<std::uint32_t>(-static_cast<std::int32_t>(length)));
    } else {
        // Dbnz is used with C and B; the other counters need a label with dec and bnz.
        const std::uint32_t label = getlabel();
        cemit3(op::kLabel, op::kBranch, label);
        body();
        cemit3(op::kDec, op::kByteReg, counter);
        cemit3(op::kBnz, op::kBranch, label);
    }
    if (pushed) cemit3(op::kPop, op::kPair, BC);
}

} // namespace q3v::cg
