// What the compiler's two preprocessors share: the front end's (which fills the token pool)
// and the output pass's list preprocessor (which prints the preprocessed source). Both read
// the same source the same way, so the pieces below exist once.
#pragma once

#include "compiler/core/common_block.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace q3v::pp {

inline constexpr std::uint32_t kHashSlots = 1011; // slots 1-1010
inline constexpr std::uint32_t kNameSignificant = 249;
inline constexpr std::size_t kPathMax = 260;

// Slot of a name: h = h * 3 + c over the first 249 characters taken as signed bytes; the slot
// is h % 1011 + 1, and 1011 becomes 1010. The symbol table and the macro index use it.
std::uint32_t hash(const char* name);

// Value of an integer-constant text: "0x" hexadecimal, "0b" binary, other leading "0" octal,
// else decimal; digits up to the first that does not fit (suffixes ignored); wraps at 32 bits.
std::uint32_t stov(const char* text);

// Appends the raw argument as a string literal: quotes at both ends, every '"' written \",
// backslashes inside string and character literals doubled, each run of white space outside
// literals one blank, none at the ends.
void stringise(const char* raw, std::string& out);

// The -D/-U entries of the block: every "name=value" is defined first, in order, then every
// bare "name" is removed, so a removal wins whatever the order on the command line.
void cmdline_macros(const core::CommData& block,
                    const std::function<void(const char* name, const char* body)>& define,
                    const std::function<void(const char* name)>& remove);

// The character a trigraph "??c" stands for, 0 when "??c" is none.
char trigraph(int c);

// Pushes a text back into a character layer, last character first, so that it is read
// again in its order.
template <class Unget> void pushback(const char* text, Unget&& unget) {
    std::size_t n = 0;
    while (text[n] != '\0')
        ++n;
    while (n > 0)
        unget(static_cast<unsigned char>(text[--n]));
}

// Line counting of a source file read through macro expansions: line ends that come from
// pushed-back macro text were counted when first read and must not count again.
struct LineCount {
    std::uint32_t lineno = 1;
    std::uint32_t cr_in_mac = 0;

    // A line end was read; true when the line number moved on.
    bool inclno() {
        if (cr_in_mac > 0) {
            --cr_in_mac;
            return false;
        }
        ++lineno;
        return true;
    }
    // A line end was pushed back: it will be read (and counted) again.
    void declno() { --lineno; }
    // The line ends of a macro text about to be pushed back.
    void count_cr(const char* text) {
        for (; *text != '\0'; ++text)
            if (*text == '\n') ++cr_in_mac;
    }
};

// The predefined macros of a unit in their order (the chip's macro last when the unit names
// its chip); __DATE__ and __TIME__ from the block's compile time, so every pass shows the same.
struct PredefinedMacro {
    std::string name;
    std::string body;
};
std::vector<PredefinedMacro> predefined_macros(const core::CommData& block);

// "__FILE__"'s body for a file name: the name in double quotes, every backslash doubled
// except a kanji pair's second byte.
std::string quoted_file_name(const char* name);

// Classification of an include name as read after "#include".
inline constexpr unsigned kIncFolder = 0x1;   // holds a folder part
inline constexpr unsigned kIncAbsolute = 0x2; // absolute, or a drive-letter name
inline constexpr unsigned kIncAngle = 0x4;    // <name>
inline constexpr unsigned kIncValid = 0x8;    // quoted or angle form

// Reports a message of the search: 810 not found (the name), 811 too long (the cut path).
using IncludeReport = std::function<void(int number, const std::string& text)>;

// The folder registered for the compiler's headers ("INC1"); without one, the headers'
// folder of the installed tree (PREFIX/inc).
std::string registered_include_folder();

// Looks for an include file: an absolute name only as written; else the primary source
// file's folder (quoted names, and angle names with a folder part), the -I folders, the
// folders of INCQ3V (else INCQ3V0), and the registered (or installed) headers' folder. '\' in the
// name is taken as
// '/'. Each candidate is opened as written, then with the case-insensitive fallback. The
// path of the first that opens, or empty after message 810.
std::string search_include(const std::string& name, unsigned cls, const core::CommData& block,
                           const IncludeReport& report);

} // namespace q3v::pp
