// What follows the generated parser inside its namespace: the lexer as the parser sees it and
// the error texts; then the views of the generated tables that the rest of the front end uses.
#pragma once

// The parser's copy of a token's value is the lexer's {line, file}.
int yylex() {
    int code = front::yylex();
    yylval = {front::yylval.line, front::yylval.file};
    return code;
}

int parser_depth() {
    return static_cast<int>(yystack.s_mark - yystack.s_base);
}

void yyerror(const char* text) {
    front::yyerror(text);
}

} // namespace q3v::front::gram

namespace q3v::front {

int yyparse() {
    return gram::yyparse();
}

namespace tables {
using gram::yycheck;
using gram::yylen;
using gram::yylhs;
using gram::yyrindex;
using gram::yyrule;
using gram::yysindex;
using gram::yytable;
inline constexpr int kTableSize = YYTABLESIZE;
inline constexpr int kMaxToken = YYMAXTOKEN;
inline constexpr int kErrCode = YYERRCODE;
inline constexpr int kStates = static_cast<int>(sizeof gram::yysindex / sizeof gram::yysindex[0]);
inline constexpr int kRules = static_cast<int>(sizeof gram::yylen / sizeof gram::yylen[0]);
} // namespace tables

} // namespace q3v::front

#include "compiler/front/parser_tables.h"
