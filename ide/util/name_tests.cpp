/*
 * Classifies short pieces of source text by plain character and word comparison, without any
 * state.
 */
#include "ide/util/name_tests.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace q3v::ide::util {

namespace {
constexpr size_t kIdentifierLimit = 2000;
}

bool IsIdentifierText(std::string_view text) {
    // Characters past the first 2000 are not examined; an empty text skips the loop and passes.
    text = text.substr(0, std::min(text.size(), kIdentifierLimit));
    for (size_t i = 0; i < text.size(); ++i) {
        // isalnum needs a non-negative value, and plain char may be signed.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '*' && i == 0) continue;
        if (c < 0x80 && (std::isalnum(c) || c == '_' || c == '~')) continue;
        return false;
    }
    return true;
}

bool IsNotStatementKeyword(std::string_view text) {
    static constexpr std::string_view kWords[] = {"if", "for", "while", "return", "switch"};
    return std::find(std::begin(kWords), std::end(kWords), text) == std::end(kWords);
}

} // namespace q3v::ide::util
