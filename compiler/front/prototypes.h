// Checks that keep the declarations of a function consistent: the parameters of a definition
// (prototype or identifier list with its declarations), a redeclaration against the earlier
// one (attributes, interrupt shapes, return and parameter types), the shape of an interrupt
// function, and the arguments of a call. Each raises its message and says whether to go on.
#pragma once

#include <cstdint>

namespace q3v::front {

// The parameter declarations of a definition (418 chain) against its old-style declarations
// (418 chain or 0): untyped identifiers get the implicit int.
void chkpara(std::uint32_t params, std::uint32_t decls);
// Two declarations of one function (symbols); 1 when compatible or not functions, 0 after a
// message. The later type inherits what the earlier one settled.
int chkprot(std::uint32_t earlier, std::uint32_t later);
// The shape of an interrupt function at its definition.
void chkExpPara(std::uint32_t attributes, std::uint32_t sym);
// 1 when the two symbols have the same class and the same type structure; no message.
int chktyps(std::uint32_t first, std::uint32_t second);
// The arguments of a call (408 chain) against the parameter records of the callee's type.
void chkparanum(std::uint32_t params, std::uint32_t args, const char* name,
                std::uint32_t attributes);
// 541 for an argument of type void.
void chkVoid(std::uint32_t args, const char* name);

// The text that 547 and 548 show for an argument.
void argument_text(std::uint32_t arg, char (&buf)[32]);

} // namespace q3v::front
