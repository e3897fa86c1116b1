// Text tests of the function scanners: identifier texts and the statement words that open
// blocks which are not definitions.
#pragma once

#include <string_view>

namespace q3v::ide::util {

// Letters, digits, "_" and "~" up to the end (at most 2000), a "*" allowed first.
bool IsIdentifierText(std::string_view text);
// False only for exactly "if", "for", "while", "return", "switch".
bool IsNotStatementKeyword(std::string_view text);

} // namespace q3v::ide::util
