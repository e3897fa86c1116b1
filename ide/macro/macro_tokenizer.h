// The macro-file tokenizer: two independent slots, each with its own separators and scan
// position. Slot 0 splits statement lines, slot 1 text expressions. "=", "+" and "{" are
// counted outside double quotes only, in a token and the separators after it.
#pragma once

#include <array>
#include <string>

namespace q3v::ide::macro {

inline constexpr unsigned kTokenOneEquals = 1;
inline constexpr unsigned kTokenOnePlus = 2;
inline constexpr unsigned kTokenOneBrace = 4;

inline constexpr char kLineSeparators[] = " ,\t=()+";
inline constexpr char kTextSeparators[] = " ,\t+";

class MacroTokenizer {
public:
    void Start(int slot, const std::string& text, const char* separators);
    // False when no token is left (the flags of the previous call remain).
    bool Next(int slot, std::string& token, unsigned& flags);

private:
    struct Slot {
        std::string text;
        std::string separators;
        size_t pos = 0;
        unsigned flags = 0;
    };
    std::array<Slot, 2> slots_;
};

} // namespace q3v::ide::macro
