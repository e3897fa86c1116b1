/*
 * Holds the constant tables that name type kinds and sections and describe the operands of tree
 * nodes. Kinds and sections are numbered densely from 0, so their names are found by index; node
 * codes are sparse, so those tables are searched. A lookup of an unknown code gives an empty view
 * or a null pointer, which callers must expect. The results refer to static data and need no
 * release.
 */
#include "compiler/core/pass_records.h"

#include <algorithm>

namespace q3v::core {
namespace {

// The position is the kind code, so the order must follow the kTy constants: 5 is "int", 21 is
// "pointer". The empty entries at 0, 15 and 23 hold their places; removing one would shift every
// later name.
constexpr std::string_view kKindNames[] = {
    "",      "char",   "uchar",   "short",   "ushort", "int", "uint", "long",   "ulong",
    "float", "double", "ldouble", "field",   "ufield", "bit", "",     "struct", "union",
    "enum",  "inter",  "array",   "pointer", "func",   "",    "etc",
};

// Indexed by section kind. The fixed bound rejects an extra name at compile time, but a missing
// one would leave an empty entry at the end.
constexpr std::string_view kSectionNames[kSectionKinds] = {
    "@@CODE",   "@@CALF",   "@@DATA", "@@INIT", "@@DATS", "@@INIS",
    "@@R_INIT", "@@R_INIS", "@@BITS", "@@CALT", "@@CNST",
};

using L = Link;
// Short names that keep the tables below in columns. A row reads by slot: "for" with N, N, N, M
// has expressions in a, b and c and a statement in d, while X marks an unused slot.
constexpr L N = L::Expr, M = L::Stmt, S = L::Sym, T = L::Type, V = L::Number, X = L::None;

// Statement kinds: operands a, b, c, d.
constexpr NodeShape kStatements[] = {
    {kSnBreak, "break", {X, X, X, X}},
    {kSnCase, "case", {N, M, X, X}},
    {kSnContinue, "continue", {X, X, X, X}},
    {kSnDefault, "default", {M, X, X, X}},
    {kSnDo, "do", {M, N, X, X}},
    {kSnFor, "for", {N, N, N, M}},
    {kSnGoto, "goto", {S, X, X, X}},
    {kSnIf, "if", {N, M, M, X}},
    {kSnReturn, "return", {N, X, X, X}},
    {kSnSwitch, "switch", {N, M, X, X}},
    {kSnWhile, "while", {N, M, X, X}},
    {kSnAsmBlock, "asm-block", {L::Asm, X, X, X}},
    {kSnAsmStmt, "asm-statement", {L::Asm, X, X, X}},
    {kSnLabel, "label", {S, M, X, X}},
    {kSnCompound, "compound", {M, M, V, X}},
    {kSnExpr, "expression", {N, X, X, X}},
    {kSnFunction, "function", {S, M, M, V}},
    {kSnDecl, "declaration", {S, X, X, X}},
    {kSnError, "error", {X, X, X, X}},
    {kSnSection, "section", {L::Sec, X, X, X}},
};

// Expression operators: left, right, value, extra.
constexpr NodeShape kExpressions[] = {
    {kOpIdent, "identifier", {X, X, S, X}},
    {kOpFloat, "float-constant", {X, X, L::Double, X}},
    {kOpInt, "int-constant", {X, X, V, X}},
    {kOpChar, "char-constant", {X, X, V, X}},
    {kOpString, "string-constant", {X, X, V, L::Text}},
    {kOpSizeof, "sizeof", {T, N, X, X}},
    {kOpPreInc, "pre++", {N, X, X, X}},
    {kOpPreDec, "pre--", {N, X, X, X}},
    {kOpAnd, "&", {N, N, X, X}},
    {kOpMul, "*", {N, N, X, X}},
    {kOpAdd, "+", {N, N, X, X}},
    {kOpSub, "-", {N, N, X, X}},
    {kOpCompl, "~", {N, X, X, X}},
    {kOpNot, "!", {N, X, X, X}},
    {kOpDiv, "/", {N, N, X, X}},
    {kOpMod, "%", {N, N, X, X}},
    {kOpShl, "<<", {N, N, X, X}},
    {kOpShr, ">>", {N, N, X, X}},
    {kOpLt, "<", {N, N, X, X}},
    {kOpGt, ">", {N, N, X, X}},
    {kOpLe, "<=", {N, N, X, X}},
    {kOpGe, ">=", {N, N, X, X}},
    {kOpEq, "==", {N, N, X, X}},
    {kOpNe, "!=", {N, N, X, X}},
    {kOpXor, "^", {N, N, X, X}},
    {kOpOr, "|", {N, N, X, X}},
    {kOpAndAnd, "&&", {N, N, X, X}},
    {kOpOrOr, "||", {N, N, X, X}},
    {kOpCond, "?:", {N, N, X, X}},
    {kOpAssign, "=", {N, N, X, X}},
    {kOpMulAssign, "*=", {N, N, X, X}},
    {kOpDivAssign, "/=", {N, N, X, X}},
    {kOpModAssign, "%=", {N, N, X, X}},
    {kOpAddAssign, "+=", {N, N, X, X}},
    {kOpSubAssign, "-=", {N, N, X, X}},
    {kOpShlAssign, "<<=", {N, N, X, X}},
    {kOpShrAssign, ">>=", {N, N, X, X}},
    {kOpAndAssign, "&=", {N, N, X, X}},
    {kOpXorAssign, "^=", {N, N, X, X}},
    {kOpOrAssign, "|=", {N, N, X, X}},
    {kOpComma, ",", {N, N, X, X}},
    {kOpBit, "bit", {N, X, V, X}},
    {kOpDeref, "deref", {N, V, X, X}},
    {kOpPlus, "unary+", {N, X, X, X}},
    {kOpNeg, "unary-", {N, X, X, X}},
    {kOpAddr, "address", {N, X, X, X}},
    {kOpPostInc, "post++", {N, X, X, X}},
    {kOpPostDec, "post--", {N, X, X, X}},
    {kOpArms, "arms", {N, N, X, X}},
    {kOpCast, "cast", {T, N, X, X}},
    {kOpArg, "argument", {N, N, X, X}},
    {kOpCall, "call", {N, N, X, X}},
    {kOpIndex, "subscript", {N, N, X, X}},
    {kOpDot, ".", {N, N, X, X}},
    {kOpArrow, "->", {N, N, X, X}},
    {kOpValue, "value", {N, N, V, X}},
    {kOpError, "error", {X, X, X, X}},
};

// K is deduced from the table, so rows can be added without touching a count. The search is linear
// and returns the first match, so a code should appear once in each table; the order of rows is
// free.
template <std::size_t K> const NodeShape* find_shape(const NodeShape (&table)[K], std::uint32_t c) {
    auto it = std::find_if(std::begin(table), std::end(table),
                           [c](const NodeShape& s) { return s.code == c; });
    // Points into the table itself, so the result stays valid for the whole run.
    return it == std::end(table) ? nullptr : &*it;
}

} // namespace

// Takes the bare code, as kind_code() gives it. With qualifier bits left in, a const int is 0x205,
// which lies past the 25 entries and yields an empty name.
std::string_view type_kind_name(std::uint32_t kind_code) {
    return kind_code < std::size(kKindNames) ? kKindNames[kind_code] : std::string_view{};
}

std::string_view section_kind_name(std::uint32_t kind) {
    // Kind 10 gives "@@CNST"; 11 is already out of range and gives an empty view.
    return kind < kSectionKinds ? kSectionNames[kind] : std::string_view{};
}

// Statements and expressions have separate lookups because their codes can coincide: 442 is the
// error node in both tables. The caller must know which sort of node it holds.
const NodeShape* statement_shape(std::uint32_t kind) {
    return find_shape(kStatements, kind);
}

const NodeShape* expression_shape(std::uint32_t op) {
    // For example 407 finds "cast", whose left word is a type and whose right word is an
    // expression; 277, a statement kind, gives nullptr here.
    return find_shape(kExpressions, op);
}

} // namespace q3v::core
