// Operator generators not written yet: each stops the pass with an internal error rather than
// go on with a half-translated tree. A generator that is written moves out of this file.
#include "compiler/codegen/operators.h"

#include "compiler/codegen/shared/walk.h"

namespace q3v::cg {

void charbinary(ENode*, ENode*, std::uint32_t, std::uint32_t) {
    cg_fatal("charbinary: not implemented");
}
void intbinary(ENode*, ENode*, std::uint32_t, std::uint32_t) {
    cg_fatal("intbinary: not implemented");
}
void longunary(ENode*, std::uint32_t, std::uint32_t) {
    cg_fatal("longunary: not implemented");
}
void longbinary(ENode*, ENode*, std::uint32_t, std::uint32_t) {
    cg_fatal("longbinary: not implemented");
}
void floatunary(ENode*, std::uint32_t) {
    cg_fatal("floatunary: not implemented");
}
void floatbinary(ENode*, ENode*, std::uint32_t) {
    cg_fatal("floatbinary: not implemented");
}
void op_aluc(std::uint8_t, ENode*, std::uint32_t) {
    cg_fatal("op_aluc: not implemented");
}
void op_char(std::uint8_t, ENode*) {
    cg_fatal("op_char: not implemented");
}
void op_alui(std::uint8_t, ENode*) {
    cg_fatal("op_alui: not implemented");
}
void op_aluiindex(std::uint8_t, ENode*, ENode*) {
    cg_fatal("op_aluiindex: not implemented");
}
void cg_iucalu(std::uint32_t, ENode*, ENode*) {
    cg_fatal("cg_iucalu: not implemented");
}
void cg_add(ENode*, ENode*) {
    cg_fatal("cg_add: not implemented");
}
void cg_sub(ENode*, ENode*) {
    cg_fatal("cg_sub: not implemented");
}
void cg_iadd(ENode*, ENode*) {
    cg_fatal("cg_iadd: not implemented");
}
void cg_isub(ENode*, ENode*) {
    cg_fatal("cg_isub: not implemented");
}
void cg_min(ENode*) {
    cg_fatal("cg_min: not implemented");
}
void cg_compl(ENode*) {
    cg_fatal("cg_compl: not implemented");
}
void cg_not(ENode*) {
    cg_fatal("cg_not: not implemented");
}
void cg_incdec(std::uint32_t, ENode*) {
    cg_fatal("cg_incdec: not implemented");
}
void cg_itruth(ENode*, int) {
    cg_fatal("cg_itruth: not implemented");
}
void cg_lnot(ENode*) {
    cg_fatal("cg_lnot: not implemented");
}
void cg_btruth(ENode*, int) {
    cg_fatal("cg_btruth: not implemented");
}
void cg_compare(std::uint32_t, ENode*, ENode*) {
    cg_fatal("cg_compare: not implemented");
}
void cg_cexp(ENode*, int, std::uint32_t) {
    cg_fatal("cg_cexp: not implemented");
}
void cg_tstjmp(ENode*, int, std::uint32_t) {
    cg_fatal("cg_tstjmp: not implemented");
}
void cg_landor(std::uint32_t, ENode*) {
    cg_fatal("cg_landor: not implemented");
}
void cg_exmove(std::uint32_t, ENode*, ENode*) {
    cg_fatal("cg_exmove: not implemented");
}
void cg_bstore(ENode*, ENode*) {
    cg_fatal("cg_bstore: not implemented");
}
void cg_bfstore(ENode*, ENode*) {
    cg_fatal("cg_bfstore: not implemented");
}
void cg_call(ENode*, ENode*, ENode*) {
    cg_fatal("cg_call: not implemented");
}
void cg_ret(ENode*) {
    cg_fatal("cg_ret: not implemented");
}

} // namespace q3v::cg
