// What the generated parser sees before its own text: the headers it needs and, in the
// namespace that holds the generated code (so that its globals yylval, yychar, yyerror stay
// its own), the value type and the helpers of the actions.
#pragma once

#include "compiler/core/messages.h"
#include "compiler/front/front_state.h"
#include "compiler/front/lexer.h"
#include "compiler/front/parser.h"
#include "compiler/front/pending.h"
#include "compiler/front/records.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define YYDEBUG 1
#define YYMAXDEPTH q3v::front::kParserStackMax
#define YYINITSTACKSIZE q3v::front::kParserStackMax
#define YYSTYPE_IS_DECLARED 1

namespace q3v::front::gram {

using YYSTYPE = ParseValue;

// The rule texts are wanted for tracing, not the generated debug output: the environment
// does not switch it on.
inline const char* getenv(const char*) {
    return nullptr;
}

// Unwinds what the states that error recovery discards had opened.
void discarded(const char* what, int depth);
#define YYDESTRUCT_CALL(what, symbol, value)                                                       \
    q3v::front::gram::discarded((what), static_cast<int>(yystack.s_mark - yystack.s_base))
// The depth of the parser's top state (parser_epilogue.h).
int parser_depth();

// Helpers of the actions (parser_actions.cpp).
void file_level_error();
void missing(const char* separator);
void missing_at(const char* separator, Pos pos);
void error_at(int number, Pos pos);
void error_here(int number);
std::uint32_t spec_open(std::uint32_t rec);
std::uint32_t spec_top();
void spec_close();
bool struct_open(std::uint32_t tag);
std::uint32_t struct_close(std::uint32_t members);
void keep_name(const char* name);
void label_open(Pos pos);
std::uint32_t label_close();
void block_declarations(std::uint32_t decls);
void block_close();
bool block_open();
bool paren_open();
void paren_close();
void qualifiers_open(std::uint32_t word);
void qualifiers_close();
void oldstyle_open();
void oldstyle_close();
void params_open();
void params_close();
void switch_open();
void switch_close();

int yylex();
void yyerror(const char* text);
