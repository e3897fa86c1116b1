// Built-in functions and instruction names expanded in line by the static-model call.
#pragma once

#include "compiler/codegen_static/static_model.h"

#include <cstdint>
#include <string_view>

namespace q3v::cgs {

// A call of a flagged callee named `name` (the function type's attribute word `attr`): when the
// name is a built-in function or an instruction name, the call node `node` is expanded in line
// (its result described) and the answer is true; otherwise nothing is generated and the call is
// an ordinary one. `func` is the function expression, `args` the first argument element.
bool cg_intrinsic(std::string_view name, std::uint32_t attr, ENode* node, ENode* func, ENode* args);

// The walk's call entry until the call generator takes it over: the callee `func` evaluated
// and, when it names a built-in, the call `node` expanded (true); false leaves the call.
bool builtin_call(ENode* node, ENode* func, ENode* args);

} // namespace q3v::cgs
