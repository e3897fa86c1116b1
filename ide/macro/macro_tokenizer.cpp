// Tokens of macro-file lines and text expressions.
#include "ide/macro/macro_tokenizer.h"

namespace q3v::ide::macro {

namespace {
constexpr size_t kScanLimit = 5119;
}

void MacroTokenizer::Start(int slot, const std::string& text, const char* separators) {
    Slot& s = slots_[slot & 1];
    s.text = text;
    s.separators = separators;
    s.pos = 0;
    s.flags = 0;
    while (s.pos < s.text.size() && (s.text[s.pos] == ' ' || s.text[s.pos] == '\t')) ++s.pos;
}

bool MacroTokenizer::Next(int slot, std::string& token, unsigned& flags) {
    Slot& s = slots_[slot & 1];
    token.clear();
    if (s.pos >= s.text.size()) {
        // At the end of the text the caller gets the flags of the last token again, so a test made
        // after the loop still sees them.
        flags = s.flags;
        return false;
    }
    bool quoted = false;
    int equals = 0, plus = 0, brace = 0;
    auto count = [&](char c) {
        if (quoted) return;
        equals += c == '=';
        plus += c == '+';
        brace += c == '{';
    };
    size_t start = s.pos, scanned = 0;
    auto isSeparator = [&](char c) { return s.separators.find(c) != std::string::npos; };
    while (s.pos < s.text.size() && scanned < kScanLimit) {
        char c = s.text[s.pos];
        if (c == '"') quoted = !quoted;
        else if (!quoted && isSeparator(c)) break;
        count(c);
        ++s.pos;
        ++scanned;
    }
    token = s.text.substr(start, s.pos - start);
    // A quote left open in the token must not hide the separators behind it from the count.
    quoted = false;
    while (s.pos < s.text.size() && isSeparator(s.text[s.pos])) count(s.text[s.pos++]);
    if (s.pos < s.text.size() && s.text[s.pos] != '"') count(s.text[s.pos]);
    // A flag means exactly one. With the line separators, "a = b" sets the equals flag on token a,
    // while "a == b" counts two and leaves it clear. For "x) {" the first character of the next
    // token is counted too, so x already carries the brace flag.
    s.flags = (equals == 1 ? kTokenOneEquals : 0) | (plus == 1 ? kTokenOnePlus : 0) |
              (brace == 1 ? kTokenOneBrace : 0);
    flags = s.flags;
    return !token.empty();
}

} // namespace q3v::ide::macro
