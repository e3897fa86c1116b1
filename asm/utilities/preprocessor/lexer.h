// The tokeniser of structured-assembler lines: character classes, the operator tree, quoted
// strings, comments and the joined bracket operands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "asm/utilities/preprocessor/symbols.h"

namespace q3v::stq3v0 {

struct Token {
    std::string text;
    Kind kind = Kind::single;
    uint16_t code = 0;
    uint16_t value = 0; // SFR access rights
    bool is(char c) const { return kind == Kind::single && text.size() == 1 && text[0] == c; }
    bool blank() const { return kind == Kind::blanks; }
};

struct LexResult {
    std::vector<Token> tokens;
    size_t comment = std::string::npos; // offset of the comment's ';' in the line
    int error = -1;                     // message index (E1209, E1226) or -1
};

struct LexContext {
    const SymbolTable* symbols = nullptr;
    char suffix = 'P'; // word-suffix character, upper case
};

// True for a line that may hold kana, two-byte and the extra characters.
bool is_include_line(std::string_view line);

// Tokenises a line. In a FOR statement the first two semicolons are tokens.
LexResult tokenize(std::string_view line, const LexContext& ctx);

// The token code of a word (name, number) from the symbol table and its form.
void classify_word(Token& t, const LexContext& ctx);

inline bool is_name_start(unsigned char c) {
    return c == '?' || c == '@' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool is_name_char(unsigned char c) {
    return is_name_start(c) || (c >= '0' && c <= '9');
}

} // namespace q3v::stq3v0
