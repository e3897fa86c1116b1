// What the spine, the node makers and the symbol table call from the other parts of the front
// end (parser, macro table, type helpers, folding, checks, target declarations), declared
// here so that the spine does not include each part's own header.
#pragma once

#include <cstdint>

namespace q3v::front {

// The parser (parser.h): set up the parser, the lexer, the symbol hash table and the
// reserved words.
void parsinit();
// type_spec_flag of the current declaration level (the typedef-name decision reads and
// clears it).
std::uint32_t& type_spec_flag();
// Parses the unit; non-zero after a syntax error.
int yyparse();
// Macro table: the predefined macros and the -D/-U options.
void initmac();
// Declarations made for the target: a compiler-provided function, and the "__MOBILE__" ones.
void makeINEXTnode(const char* name, int ret_kind, int ret_ptr, int p1_kind, int p1_ptr,
                   int p2_kind, int p2_ptr, int p3_kind, std::uint32_t attributes);
void makeVECTnode();
// Type helpers: 1 when the type is a bank function pointer (32 bits).
int isbankptr(std::uint32_t type);
// Constant folding of constant addresses; 1 when the expression is an integer constant.
int constExpCalc(std::uint32_t expr);
// Use and access tracking of an operator's operands, at a source position.
void refSet(std::uint32_t op, std::uint32_t first, std::uint32_t second, std::uint32_t file,
            std::uint32_t line);
// Ends the expression-statement watch.
void w505off();

} // namespace q3v::front
