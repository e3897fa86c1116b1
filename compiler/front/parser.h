// The parser: its value type, the state its actions share, and the routines of the rest of
// the front end that the actions call.
#pragma once

#include <cstdint>
#include <vector>

namespace q3v::front {

// A parser value: two words. A token's is {line, file-name position}; a nonterminal's first
// word is its value and the second is copied from its first symbol unless an action sets it.
struct ParseValue {
    std::uint32_t v;
    std::uint32_t w;
};
// The position of a symbol on the right side: the address of its value.
using Pos = const ParseValue*;

inline constexpr int kDeclLevels = 46;      // declaration levels 0 (file scope) to 45
inline constexpr int kMaxParens = 32;       // open expression parentheses
inline constexpr int kMaxStructNest = 15;   // nested struct or union bodies
inline constexpr int kMaxLabelNest = 33;    // nested labelled statements
inline constexpr int kParserStackMax = 799; // parser states

// ---- State shared by the grammar actions ----
extern std::uint32_t scope;
extern std::uint32_t dclstkidx;
extern std::uint32_t dclstk[kDeclLevels];
extern std::uint32_t offstk[kDeclLevels];
extern std::uint32_t type_spec_flags[kDeclLevels];
extern std::uint32_t paradclflg;
extern std::uint32_t exp_stk;
extern std::uint32_t fqwork;
extern std::uint32_t fndef;
extern std::vector<std::uint32_t> class_type; // open specifier records, top last
extern std::vector<std::uint32_t> st_stk;     // tags of the struct bodies being read
extern std::uint32_t enum_info;
extern std::uint32_t enum_no;
extern char wrkstr[256];
extern std::uint32_t type_info;
extern std::vector<std::uint32_t> l_stk; // labels of the labelled statements being read
struct SwitchEntry {
    std::uint32_t first, second;
};
extern std::vector<SwitchEntry> swStk;
extern std::uint32_t w411ignore;
extern std::uint32_t label_count; // the function's label table

// Set when `q3vrec c --trace` asks for every reduction on standard output.
extern bool parse_trace_on;

// The generated parser.
int yyparse();
void yyerror(const char* text);
// The table of default reductions, made once from the generated tables: for each state the
// production it reduces by when the lookahead has no action of its own, 0 for none.
int default_reduction(int state);
// Prints one reduction ("line: lhs : rhs") when tracing.
void parse_trace(int rule);
// The state count and the rule text of the generated parser, for the tests.
int parser_state_count();
const char* parser_rule(int rule);
int parser_rule_count();

// Returns the parser's nesting state to file level after recovery there.
void reset_to_file_level();

// ---- Declarations (specifiers, declarators, lists, tags) ----
std::uint32_t CheckFuncQual(std::uint32_t word, std::uint32_t qual);
std::uint32_t MakeClassType(int storage, int specifier, int qualifiers);
std::uint32_t CheckClassType(int storage, int specifier, int qualifiers, std::uint32_t rec);
std::uint32_t class_type_type(std::uint32_t rec); // the type of a specifier record
void free_class_type(std::uint32_t rec);
std::uint32_t dw_symbol(std::uint32_t dw); // the symbol of a declarator record
void free_dw(std::uint32_t dw);
std::uint32_t act1(std::uint32_t dw, std::uint32_t spec, std::uint32_t decls);
std::uint32_t act3(std::uint32_t fn, std::uint32_t body);
void act4(std::uint32_t decls);
std::uint32_t act5(const char* name, std::uint32_t level, Pos pos);
std::uint32_t act18(std::uint32_t kind, const char* name, std::uint32_t level);
std::uint32_t act19(std::uint32_t sym, std::uint32_t width, std::uint32_t level, Pos pos);
std::uint32_t act21(std::uint32_t ptr, std::uint32_t dw);
std::uint32_t act22(const char* name, std::uint32_t level, Pos pos);
std::uint32_t act23(std::uint32_t ptr, std::uint32_t dw);
std::uint32_t act24(std::uint32_t dw, std::uint32_t size);
std::uint32_t act25(std::uint32_t dw, std::uint32_t params, std::uint32_t fq);
std::uint32_t act26(std::uint32_t kind, const char* name, std::uint32_t level);
std::uint32_t act29(std::uint32_t quals, std::uint32_t ptr);
std::uint32_t act30(std::uint32_t list, Pos pos);
std::uint32_t act31(std::uint32_t spec);
std::uint32_t act32(std::uint32_t spec, std::uint32_t dw);
std::uint32_t act33(std::uint32_t spec, std::uint32_t abs);
std::uint32_t act34(std::uint32_t ptr, std::uint32_t chain);
std::uint32_t act35(std::uint32_t size);
std::uint32_t act36(std::uint32_t chain, std::uint32_t size);
std::uint32_t act40(std::uint32_t chain, std::uint32_t params);
std::uint32_t act41(const char* name, Pos pos);
std::uint32_t act42(std::uint32_t init);
std::uint32_t act43(std::uint32_t list, std::uint32_t init);
std::uint32_t act44(std::uint32_t sym, std::uint32_t spec, std::uint32_t level);
std::uint32_t act45(std::uint32_t list, std::uint32_t expr);
std::uint32_t act46(std::uint32_t fn, std::uint32_t args, Pos pos);
std::uint32_t act47(std::uint32_t expr);
std::uint32_t act48(std::uint32_t sym, std::uint32_t init);
std::uint32_t act49(std::uint32_t list, std::uint32_t decl);
std::uint32_t get_typ(const char* name, std::uint32_t space);
std::uint32_t set_tag(std::uint32_t tag, std::uint32_t members);
std::uint32_t set_mem(std::uint32_t list, std::uint32_t level, std::uint32_t type);
std::uint32_t set_enum(const char* name, std::uint32_t value, std::uint32_t level);
std::uint32_t calc_enum_const(std::uint32_t expr);
std::uint32_t mem_lnk(std::uint32_t list, std::uint32_t item);
std::uint32_t sym_lnk(std::uint32_t list, std::uint32_t item);
std::uint32_t typ_lnk(std::uint32_t chain, std::uint32_t type);
std::uint32_t enum_lnk(std::uint32_t list, std::uint32_t item);
std::uint32_t setOffset(std::uint32_t decls);
void dcl_stack_del();

// ---- Statements ----
std::uint32_t cs_make(std::uint32_t decls, std::uint32_t stmts, Pos open, Pos close);
std::uint32_t ex_make(std::uint32_t expr, Pos pos);
std::uint32_t la_make(std::uint32_t label, std::uint32_t stmt, Pos pos);
std::uint32_t ca_make(std::uint32_t value, std::uint32_t stmt, Pos pos);
std::uint32_t de_make(std::uint32_t stmt, Pos pos);
std::uint32_t if_make(std::uint32_t cond, std::uint32_t then, std::uint32_t other, Pos pos);
std::uint32_t sw_make(std::uint32_t expr, std::uint32_t stmt, Pos pos);
std::uint32_t wh_make(std::uint32_t cond, std::uint32_t stmt, Pos pos);
std::uint32_t do_make(std::uint32_t stmt, std::uint32_t cond, Pos pos);
std::uint32_t fo_make(std::uint32_t clauses, std::uint32_t stmt, Pos pos);
std::uint32_t for_cond(std::uint32_t init, std::uint32_t cond, std::uint32_t step);
std::uint32_t go_make(const char* label, Pos pos);
std::uint32_t br_make(Pos pos);
std::uint32_t co_make(Pos pos);
std::uint32_t re_make(std::uint32_t expr, Pos pos);
std::uint32_t as_make(const char* text, Pos pos, std::uint32_t code);

// ---- Expressions ----
std::uint32_t v_make(std::uint32_t code, const char* name, Pos pos);
std::uint32_t c_make(std::uint32_t code, const char* text, Pos pos);
std::uint32_t b_make(std::uint32_t code, std::uint32_t left, std::uint32_t right, Pos pos);
std::uint32_t u_make(std::uint32_t code, std::uint32_t operand, Pos pos);
std::uint32_t s_make(std::uint32_t code, std::uint32_t operand, const char* member, Pos pos);
std::uint32_t bit_make(std::uint32_t operand, const char* bit, Pos pos);
void refCheck(std::uint32_t expr);

} // namespace q3v::front
