// Allocators of the front end's records: each returns the position of a fresh record whose
// bytes are all 0 (nodes: with the lexer's position), never 0.
#pragma once

#include <cstdint>

namespace q3v::front {

std::uint32_t gen_sym();
std::uint32_t gen_typ();
std::uint32_t gen_vect();
std::uint32_t gen_mem();
std::uint32_t gen_para();
std::uint32_t gen_init();
std::uint32_t gen_sec();
// A fresh type record of that type word (kind and qualifiers), the rest 0.
std::uint32_t newType(std::uint32_t word);

// A statement node: kind 0, the lexer's file and line, the rest 0.
std::uint32_t gen_snode();
// An expression node: all 0 but the lexer's file and line.
std::uint32_t gen_enode();

// Appends a statement (or a chain) to the list that begins at head and returns the head.
// An empty head gives the statement, an empty or error (442) statement the head. The node
// appended last is kept for each list, so appending to a list does not walk it again.
std::uint32_t st_lnk(std::uint32_t head, std::uint32_t stmt);
// Argument lists (408 nodes chained through right): without `further`, one list node whose
// left is `first`; otherwise a node for `further` appended to the list `first`. Each argument
// is folded (constant addresses) and use-checked at its own position.
std::uint32_t l_make(std::uint32_t code, std::uint32_t first, std::uint32_t further);
// An error expression (442) with a fresh void type, and an error statement (442); both at the
// lexer's position.
std::uint32_t e_make();
std::uint32_t err_make();
// Marks the expression as parenthesised and ends the expression-statement watch.
std::uint32_t p_make(std::uint32_t expr);

// Forgets the lists' remembered ends (a new pass).
void reset_links();

} // namespace q3v::front
