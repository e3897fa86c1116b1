// Initial values in the static model: data items of static variables through the shared
// item writer (no banks, no floating types), and the run-time initialisation of automatic
// variables: a scalar by an assignment, an aggregate by copying an image placed in the code.
#include "compiler/codegen_static/stores.h"

#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/datainit.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

// Writes static initial values through the shared writer and generates code that initialises
// automatic variables. localinit chooses the route: scalars and aggregates given by one expression
// go to localassign, other aggregates to copy_image. copy_image emits a copy loop followed by the
// image itself, for which it calls datainit with this flag set. The flag makes item_op return 212
// instead of 210 and must be cleared again before ordinary data is written.
std::uint32_t datainit_flag = 0;

namespace {

constexpr std::uint8_t kMovw = 1, kMov = 10, kOr = 17, kIncw = 22, kDecw = 23, kPush = 60,
                       kPop = 61, kBr = 70, kBnz = 74, kDbnz = 90;
constexpr std::uint32_t kAtDe = 4, kAtHl = 5;

std::uint8_t item_op() {
    return datainit_flag ? 212 : 210;
}

const InitModel kStaticInit{item_op, nullptr, nullptr, isflashadr, nullptr, false};

bool scalar_kind(std::uint32_t k) {
    return (k >= kTyChar && k <= kTyBit) || k == kTyEnum || k == kTyPointer;
}

// The image of an aggregate copied byte by byte from label `data` to the variable: a BC
// count from 256 bytes on, else a C count closed by dbnz.
void copy_image(std::uint32_t sym, std::uint32_t init) {
    const SymRec s = sym_load(sym);
    const std::uint32_t size = typesize(s.type());
    putlineno(s.file(), s.line());
    const std::uint32_t data = getlabel(), end = getlabel();
    const bool placed = (s.storage() & (kStRegister | kStSreg)) == (kStRegister | kStSreg);
    cemit3(kPush, 1, kDE);
    cemit5(kMovw, 16, kHL, sym, placed ? s.value() : 0);
    cemit5(kMovw, 23, kDE, 0, data);
    // C alone counts 1 to 255 bytes; a size of 256 would leave zero in its low eight bits, so it
    // needs the BC loop.
    if (size >= 256) {
        cemit4(kMovw, 1, kBC, size);
        const std::uint32_t loop = getlabel();
        genlabelo(loop, 0);
        cemit4(kMov, 8, kAtDe, 0);
        cemit4(kMov, 9, kAtHl, 0);
        cemit3(kIncw, 1, kDE);
        cemit3(kIncw, 1, kHL);
        cemit3(kDecw, 1, kBC);
        // The count is tested by OR-ing both halves in A, since decrementing a register pair sets
        // no flags. A is free for this once its byte is stored.
        cemit4(kMov, 0, kA, kC);
        cemit4(kOr, 0, kA, kB);
        cemitf(kBnz, 5, loop, 0, 0);
    } else {
        cemit4(kMov, 2, kC, size);
        cemit4(kMov, 8, kAtDe, 0);
        cemit4(kMov, 9, kAtHl, 0);
        cemit3(kIncw, 1, kDE);
        cemit3(kIncw, 1, kHL);
        // The -4 leads back over the four copying instructions above, so changing that run means
        // changing this distance.
        cemit5(kDbnz, 4, kC, 1, static_cast<std::uint32_t>(-4));
    }
    cemit3(kPop, 1, kDE);
    // The image lies in the instruction stream, so execution must jump over it.
    cemit3(kBr, 5, end);
    genlabelo(data, 0);
    datainit_flag = 1;
    // The image is counted from zero, and the outer value of inum is put back afterwards.
    const std::uint32_t saved = inum;
    inum = 0;
    if (datainit(sym, init) != 0) cg_error(750);
    inum = saved;
    datainit_flag = 0;
    genlabelo(end, 0);
}

} // namespace

int datainit(std::uint32_t sym, std::uint32_t init) {
    return cg::datainit(kStaticInit, sym, init);
}

void define_with_init(std::uint32_t sym, std::uint32_t init, std::uint32_t size) {
    cg::define_with_init(kStaticInit, sym, init, size);
}

void localassign(std::uint32_t sym, std::uint32_t init) {
    const SymRec s = sym_load(sym);
    std::uint32_t value = init;
    // Unwraps nested value nodes, so {{5}} yields 5; the depth limit ends the walk in any case.
    for (int depth = 0; depth < 256 && value != 0 && enode_load(value).op() == kOpValue; ++depth)
        value = enode_load(value).left();
    expr_nodes_reset();
    ENode var;
    var.w[0] = kDIdent;
    var.w[1] = s.file();
    var.w[2] = s.line();
    d_type(&var) = s.type();
    d_val(&var) = sym;
    d_reg(&var) = s.value();
    ENode* r = expr_node(value);
    if (r == nullptr) return;
    cg_exp(r);
    if (r->w[0] == kDIndirect || r->w[0] == kDIndexed) isindex(r);
    cg_exp(&var);
    // While this is 0, int2char reports 401 for a non-constant value narrowed to char. It must
    // return to 1, or later conversions would report too.
    W401 = 0;
    cg_typadj(kOpAssign, &var, r, d_type(&var));
    cg_assign(&var, r);
    W401 = 1;
    freenode(&var);
    freenode(r);
    expr_nodes_reset();
}

void localinit(std::uint32_t sym, std::uint32_t init) {
    if (init == 0 || enode_load(init).op() != kOpValue) {
        cg_error(750);
        return;
    }
    const std::uint32_t k = type_kind(sym_load(sym).type());
    if (scalar_kind(k)) {
        // A scalar is assigned even when its value is constant, so no image is made for it.
        localassign(sym, init);
    } else if (const std::uint32_t e = aggregate_expression(sym_load(sym).type(), init); e != 0) {
        localassign(sym, e);
    } else if (k == kTyStruct || k == kTyUnion || k == kTyArray) {
        copy_image(sym, init);
    } else {
        cg_check("datainit", "localinit: Illegal variable type");
    }
}

} // namespace q3v::cgs
