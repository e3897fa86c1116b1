// The lexer: walks the token pool that the preprocessor fills and hands the parser one token
// at a time; the reserved words and their installation in the symbol table.
#pragma once

#include <cstdint>

namespace q3v::front {

// Token code of a reserved word or punctuator, 442 for any other word.
std::int32_t tokenid(const char* word);
// Enters the reserved words of the current mode as class-9 symbols.
void setReserved();
// The word of a reserved code (the first in table order), nullptr when none.
const char* reserved_word(std::int32_t code);

inline constexpr int kYytextMax = 2048;
extern char yytext[kYytextMax + 1];
extern char yytext2[kYytextMax + 1];
struct YYSTYPE {
    std::uint32_t line;
    std::uint32_t file;
};
extern YYSTYPE yylval;
extern std::uint32_t real_string_length;
extern int braceCount, ifCount, loopStk;

// The next token code, -1 at the end of input.
int yylex();
// Expands the escapes of a string literal in place; the resulting length.
std::uint32_t expandEscapes(char* text);
// Steps 1 and 4 of the parser's set-up: the preprocessor and the lexer for a new unit, the
// symbol hash table and the reserved words.
void lexinit();

} // namespace q3v::front
