// Support of the read-modify-write generators: bit-field geometry, pending value records,
// bit operands and values brought into AX.
#include "compiler/codegen/update.h"

#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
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
    f.mask = f.width >= 16 ? 0xFFFF : (1u << f.width) - 1;
    return f;
}

Field field_of(std::uint32_t type) {
    Field f = field_raw(type);
    if (f.pos >= 8 && f.in_byte()) {
        f.byte = 1;
        f.pos -= 8;
    }
    return f;
}

bool is_field_kind(std::uint32_t kind) {
    return kind == kTyField || kind == kTyUfield;
}

Pending::Pending(bool always) : on(always || t_questflag == 0) {
    if (on) oprmode(1);
}
Pending::~Pending() {
    if (on) oprmode(0);
}

void bit_operand(ENode* node) {
    if (node->w[0] != kOpBit) return;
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

std::uint32_t bit_address(const ENode* node) {
    const std::uint32_t ofs = node->w[7];
    if (is_field_kind(type_kind(node->w[5]))) {
        const Field f = field_of(node->w[5]);
        return (ofs + f.byte) << 8 | f.pos;
    }
    if (node->w[0] == kSfr) return node->w[9];
    return ofs << 8 | node->w[9];
}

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

} // namespace q3v::cg
