// The type model of expressions: kind classes, the modes that change arithmetic, and the
// helpers that copy, convert and compare type records and report operand errors. Types are
// positions of type records in "$11"; nodes are positions of expression nodes in "$12".
#pragma once

#include <cstdint>

namespace q3v::front {

// The type word (kind with its qualifier bits); 0 for no type.
std::uint32_t typeIs(std::uint32_t type);
// The kind code of a type (0 for no type, which callers tell apart through the type itself).
std::uint32_t kindOf(std::uint32_t type);

// Class tests on a kind code, and on a type position (0 for no type).
bool kindInteger(std::uint32_t kind);
bool kindArithmetic(std::uint32_t kind);
bool kindFloating(std::uint32_t kind);
bool kindUnsigned(std::uint32_t kind);
bool typeUnsigned(std::uint32_t type); // kindUnsigned, but a signed bit-field is not
int isInteger(std::uint32_t type);
int isArithmetic(std::uint32_t type);
int isScalar(std::uint32_t type);
int isPtr(std::uint32_t type);

// Modes from the common block.
bool charArithMode();
bool intToCharMode();
// The default kind of a name that has none.
std::uint32_t defaultKind();

// The kind a type counts as where a bit-field counts as its storage: unsigned char when the
// field fits one byte, unsigned int otherwise; other kinds are their own.
std::uint32_t storageKind(std::uint32_t type);

int isMatch(std::uint32_t a, std::uint32_t b);
int isIncomplete(std::uint32_t node, std::uint32_t type);
int isAddressable(std::uint32_t node);
int isModLval(std::uint32_t node);
int isNull(std::uint32_t node);
std::uint32_t getIdent(std::uint32_t node);
std::uint32_t typeCopy(std::uint32_t type);
void castPtr(std::uint32_t type);
// Whether the value of the node matches the type (isMatch): a declared pointer to an array
// (a return or parameter type) is compared with the value's own declaration when the value
// is an identifier, else with both types decayed, as the tree's pointer types are.
int isMatchValue(std::uint32_t target, std::uint32_t source);
std::uint32_t intExpand(std::uint32_t type);
std::uint32_t typeConv(std::uint32_t node, std::uint32_t left, std::uint32_t right);
void signCheck(std::uint32_t target, std::uint32_t source);
std::uint32_t bitSize(std::uint32_t type);
int isfuncptr_sa(std::uint32_t type);
// isbankptr is declared in pending.h, which the spine includes.
int isbankptr(std::uint32_t type);
// The spelling of an operator for the operand message ("" for codes without one).
const char* opSpelling(std::uint32_t op);
void error533(std::uint32_t op, std::uint32_t node, std::uint32_t file, std::uint32_t line);
// An expression node of the makers: its code at a parser position {line, file} with its
// operands, type and value.
struct NodeParts {
    std::uint32_t op, line, file, left, right, type, value;
};
std::uint32_t put_node(const NodeParts& parts);
// Message 405, or 406 naming the const identifier under the target.
void constModError(std::uint32_t node, std::uint32_t file, std::uint32_t line);

} // namespace q3v::front
