// Built-in functions and instruction names of the static model, recognised by name at the
// call and expanded in line. The table is searched in order and the first matching name
// wins; a flagged name in no row is called like any other function.
#include "compiler/codegen_static/intrinsics.h"

#include "compiler/codegen_static/intrinsic_util.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/core/messages.h"

#include <string>

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

namespace {

using E = Expander;

// The built-ins (flag 0x100) and the instruction names (flag 0x200, each one instruction by
// its opcode) in the order the call tests them; "ext_tsk" keeps its place though the call
// generator expands it; the memory-access built-ins are tested after the instruction names.
constexpr Builtin kBuiltins[] = {
    {"memcpy", kFnCompiler, E::Mem, 1},
    {"memset", kFnCompiler, E::Mem, 2},
    {"mulu", kFnCompiler, E::Mulu, 0},
    {"divuw", kFnCompiler, E::Divuw, 1},
    {"moduw", kFnCompiler, E::Divuw, 2},
    {"rorb", kFnCompiler, E::Rot, 1},
    {"rolb", kFnCompiler, E::Rot, 2},
    {"rorw", kFnCompiler, E::Rot, 3},
    {"rolw", kFnCompiler, E::Rot, 4},
    {"swap4", kFnCompiler, E::Rot, 5},
    {"swap4m", kFnCompiler, E::Rot, 6},
    {"__OPC", kFnCompiler, E::Opc, 0},
    {"ext_tsk", kFnCompiler, E::CallSide, 0},
    {"adbcdb", kFnCompiler, E::Bcd, 1},
    {"sbbcdb", kFnCompiler, E::Bcd, 2},
    {"adbcdbe", kFnCompiler, E::Bcd, 3},
    {"sbbcdbe", kFnCompiler, E::Bcd, 4},
    {"adbcdw", kFnCompiler, E::Bcd, 5},
    {"sbbcdw", kFnCompiler, E::Bcd, 6},
    {"bcdtob", kFnCompiler, E::Bcd, 9},
    {"btobcde", kFnCompiler, E::Bcd, 10},
    {"bcdtow", kFnCompiler, E::Bcd, 11},
    {"wtobcd", kFnCompiler, E::Bcd, 12},
    {"btobcd", kFnCompiler, E::Bcd, 13},
    {"__geta", kFnCompiler, E::Acc, 1},
    {"__seta", kFnCompiler, E::Acc, 2},
    {"__getax", kFnCompiler, E::Acc, 3},
    {"__setax", kFnCompiler, E::Acc, 4},
    {"__getcy", kFnCompiler, E::Acc, 6},
    {"__setcy", kFnCompiler, E::Acc, 7},
    {"__set1cy", kFnCompiler, E::Acc, 8},
    {"__clr1cy", kFnCompiler, E::Acc, 9},
    {"__not1cy", kFnCompiler, E::Acc, 10},
    {"__inca", kFnCompiler, E::Acc, 11},
    {"__deca", kFnCompiler, E::Acc, 12},
    {"__rora", kFnCompiler, E::Acc, 13},
    {"__rorca", kFnCompiler, E::Acc, 14},
    {"__rola", kFnCompiler, E::Acc, 15},
    {"__rolca", kFnCompiler, E::Acc, 16},
    {"__shla", kFnCompiler, E::Acc, 17},
    {"__shra", kFnCompiler, E::Acc, 18},
    {"__ashra", kFnCompiler, E::Acc, 19},
    {"__coma", kFnCompiler, E::Acc, 21},
    {"__nega", kFnCompiler, E::Acc, 20},
    {"__absa", kFnCompiler, E::Acc, 22},
    {"__hromcall", kFnCompiler, E::Hrom, 256},
    {"__hromcalla", kFnCompiler, E::Hrom, 257},
    {"__setsp", kFnCompiler, E::Hrom, 258},
    {"DI", kFnDiEi, E::Proc, 153},
    {"__DI", kFnDiEi, E::Proc, 153},
    {"EI", kFnDiEi, E::Proc, 152},
    {"__EI", kFnDiEi, E::Proc, 152},
    {"HALT", kFnDiEi, E::Proc, 165},
    {"STOP", kFnDiEi, E::Proc, 166},
    {"NOP", kFnDiEi, E::Proc, 142},
    {"BRK", kFnDiEi, E::Proc, 144},
    {"peekb", kFnCompiler, E::Access, 10},
    {"peekw", kFnCompiler, E::Access, 11},
    {"pokeb", kFnCompiler, E::Access, 12},
    {"pokew", kFnCompiler, E::Access, 13},
};

// An instruction name: the one instruction, no value.
void proc_inline(const Builtin& b, ENode* call, ENode*) {
    // For these rows the table's code is the opcode itself, so the "DI" row emits the single
    // opcode 153. The narrowing cast loses nothing as long as such codes stay below 256.
    cemit2(static_cast<std::uint8_t>(b.code), 0);
    result_none(call);
}

using Expand = void (*)(const Builtin&, ENode*, ENode*);
// Ties an expander kind to the function that generates its code. CallSide is the one kind without
// a row, which is how cg_intrinsic comes to decline it.
struct Route {
    Expander expander;
    Expand expand;
};
constexpr Route kRoutes[] = {
    {E::Mem, cg_memfunc},   {E::Mulu, cg_mulu},     {E::Divuw, cg_divuw}, {E::Rot, cg_rotfunc},
    {E::Opc, cg_opc},       {E::Bcd, cg_bcdfunc},   {E::Acc, cg_accfunc}, {E::Hrom, cg_hromcall},
    {E::Access, accinline}, {E::Proc, proc_inline},
};

} // namespace

// The flag is tested along with the name, so a function that merely shares a built-in's name is
// not matched unless its attribute word carries that row's flag. The result points into the
// constant table and is never freed.
const Builtin* find_builtin(std::string_view name, std::uint32_t attr) {
    for (const Builtin& b : kBuiltins)
        if ((attr & b.flag) != 0 && name == b.name) return &b;
    return nullptr;
}

// True means the call was expanded and `node` now describes its result. On false nothing has been
// emitted or released here, so the caller can still generate an ordinary call from `func` and
// `args`.
bool cg_intrinsic(std::string_view name, std::uint32_t attr, ENode* node, ENode* func,
                  ENode* args) {
    const Builtin* b = find_builtin(name, attr);
    if (b == nullptr) return false;
    for (const Route& r : kRoutes) {
        if (r.expander != b->expander) continue;
        // The designator is released only once a route is certain, and before the expander starts
        // claiming registers.
        freenode(func);
        r.expand(*b, node, args);
        return true;
    }
    // Reached for "ext_tsk": its row is found, but no route takes CallSide.
    return false;
}

void builtin_check(const char* text) {
    cg_check("intrinsic", text);
}

void builtin_fatal(const char* text) {
    builtin_check(text);
    ccabort();
}

ENode* first_arg(ENode* args) {
    return args;
}

// A list element holds its argument in w[3] and the link to the next element in w[4]. The cursor
// moves on before the argument is returned; at the end of the list it stays null, so further calls
// keep giving null.
ENode* next_arg(ENode** el) {
    ENode* e = *el;
    if (e == nullptr) return nullptr;
    *el = expr_node(e->w[4]);
    return expr_node(e->w[3]);
}

// `want` may not exceed 3, the size of the array. Slots past `want` stay null and surplus
// arguments are ignored. With two arguments to memset, the third pass gets null and stops with "no
// parameter memset".
BuiltinArgs builtin_args(const Builtin& b, ENode* args, std::uint32_t want) {
    BuiltinArgs out;
    ENode* el = args;
    for (std::uint32_t i = 0; i < want; ++i) {
        out.a[i] = next_arg(&el);
        if (out.a[i] == nullptr) builtin_fatal(("no parameter " + std::string(b.name)).c_str());
    }
    return out;
}

// Claims the register in the name of `call`, so expanders give up their own temporary claim on it
// first, as cg_mulu does with A and X before returning AX.
void result_reg(ENode* call, std::uint32_t reg, std::uint32_t tag, std::uint32_t kind) {
    use_reg(reg, call, tag);
    call->w[0] = kDInReg;
    d_reg(call) = reg;
    d_ofs(call) = 0;
    d_bit(call) = 0;
    settype(call, kind);
}

// No register is claimed and `v` is stored unmasked, so the caller supplies a value that fits
// `kind`; the largest folded mulu product, 255 * 255 = 65025, fits a word.
void result_const(ENode* call, std::uint32_t v, std::uint32_t kind) {
    call->w[0] = kDIcon;
    d_val(call) = v;
    d_ofs(call) = 0;
    d_bit(call) = 0;
    settype(call, kind);
}

// The operand's descriptor passes to the call, so callers do not free `from` afterwards. The type
// is set last so that `kind` holds whatever the move brought along.
void result_from(ENode* call, ENode* from, std::uint32_t kind) {
    movnode(call, from);
    settype(call, kind);
}

void result_none(ENode* call) {
    call->w[0] = 0;
    d_reg(call) = 0;
}

void eval_byte(ENode* n) {
    cg_exp(n);
    conv2char(n);
}

void eval_word(ENode* n) {
    cg_exp(n);
    conv2int(n);
}

// The node keeps its claim on the accumulator; the caller frees it after using the value.
void eval_into_acc(bool word, ENode* n) {
    if (word) {
        eval_word(n);
        cg_iregload(kAX, n);
    } else {
        eval_byte(n);
        cg_cregload(kA, n);
    }
}

// Meaningful only once iscon(n) holds, which is not checked here. Higher bits are dropped: 0x1FF
// reads as 0xFF.
std::uint32_t byte_value(const ENode* n) {
    return n->w[6] & 0xFF;
}

// The same precondition applies. A memcpy count of 0x10000 reads as 0 here and so takes the path
// without a loop.
std::uint32_t word_value(const ENode* n) {
    return n->w[6] & 0xFFFF;
}

} // namespace q3v::cgs
