// What the static model's in-line built-in expanders share: the recognition table's entry,
// the argument list read in source order, and the call's result written into its descriptor.
#pragma once

#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"

#include <cstdint>
#include <string_view>

namespace q3v::cgs {

// The expander an entry hands the call to; CallSide marks a name in the recognition order
// that the call generator expands itself.
enum class Expander : std::uint8_t {
    Mem,
    Mulu,
    Divuw,
    Rot,
    Opc,
    CallSide,
    Bcd,
    Acc,
    Hrom,
    Access,
    Proc,
};

struct Builtin {
    std::string_view name;
    std::uint32_t flag; // the function-type flag that makes the name a built-in
    Expander expander;
    int code;
};

// The first entry whose flag the attribute word has and whose name matches; null for none.
const Builtin* find_builtin(std::string_view name, std::uint32_t attr);

// The first `want` arguments (argument list elements read in source order), not evaluated;
// fewer than `want` is the internal check "no parameter NAME", which ends the compilation.
struct BuiltinArgs {
    ENode* a[3] = {};
};
BuiltinArgs builtin_args(const Builtin& b, ENode* args, std::uint32_t want);
// Every argument, for __OPC.
ENode* first_arg(ENode* args);
ENode* next_arg(ENode** el);

// An internal check of the expanders (message 101); `fatal` also ends the compilation.
void builtin_check(const char* text);
[[noreturn]] void builtin_fatal(const char* text);

// The descriptor of the call becomes the result: a value in `reg` claimed with `tag` and a
// fresh type record of `kind`; the constant `v`; a value the node `from` holds; no value.
void result_reg(ENode* call, std::uint32_t reg, std::uint32_t tag, std::uint32_t kind);
void result_const(ENode* call, std::uint32_t v, std::uint32_t kind);
void result_from(ENode* call, ENode* from, std::uint32_t kind);
void result_none(ENode* call);

// Evaluated and converted to a byte or a word; into A or AX.
void eval_byte(ENode* n);
void eval_word(ENode* n);
void eval_into_acc(bool word, ENode* n);
// A constant's value as a byte or a word.
std::uint32_t byte_value(const ENode* n);
std::uint32_t word_value(const ENode* n);

// The expanders, by the table's expander and code.
void cg_memfunc(const Builtin& b, ENode* call, ENode* args);
void cg_mulu(const Builtin& b, ENode* call, ENode* args);
void cg_divuw(const Builtin& b, ENode* call, ENode* args);
void cg_rotfunc(const Builtin& b, ENode* call, ENode* args);
void cg_opc(const Builtin& b, ENode* call, ENode* args);
void cg_bcdfunc(const Builtin& b, ENode* call, ENode* args);
void cg_accfunc(const Builtin& b, ENode* call, ENode* args);
void cg_hromcall(const Builtin& b, ENode* call, ENode* args);
void accinline(const Builtin& b, ENode* call, ENode* args);

} // namespace q3v::cgs
