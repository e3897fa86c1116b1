// The argument texts of tool-link commands: a comma-separated list of arguments.
//
// Reading: an argument starts after blanks (space, tab, vertical tab, form feed); a comma met
// first gives an empty argument. A leading double quote makes it quoted: commas inside do not
// end it and the closing quote is dropped. Outside quotes a comma ends the argument, and the
// blanks in front of it (or of the text's end) are not part of it. After the last argument a
// further read fails. An argument keeps at most 255 bytes, cut at a character's start.
//
// Writing: a comma before every argument but the first; a number as "0x" and lower-case hex
// digits; a plain text up to its first double quote (a leading one skipped); a quoted text
// between two double quotes. The text never grows past its capacity less one byte.
#pragma once

#include "ide/build/toollink/toollink_export.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace q3v::ide::toollink {

inline constexpr size_t kArgumentBytes = 255;

// At most `limit` bytes of `text`, ending before a character that would not fit whole
// (UTF-8 sequences, as every text of the environment is).
Q3V_TOOLLINK_API std::string_view CutAtCharacter(std::string_view text, size_t limit);

class Q3V_TOOLLINK_API ArgReader {
  public:
    explicit ArgReader(std::string_view text) : text_(text) {}
    // The next argument; nullopt when the text has no more.
    std::optional<std::string> Next();
    // The rest of the text as one argument: blanks and a leading double quote skipped, ending
    // before the next double quote (commas included). Nothing is left to read afterwards.
    std::string Whole();
    // The next argument as a number; nullopt when there is none or it is not a number.
    std::optional<uint32_t> Number();
    // The next argument's index in `keywords` (compared without case; an unknown word is
    // the first); nullopt when there is no argument left.
    std::optional<int> Keyword(std::initializer_list<const char*> keywords);

  private:
    std::string_view text_;
    size_t pos_ = 0;
    bool done_ = false;
};

// Empty is 0; leading digits are read with C base prefixes ("0x" hex, a leading "0" octal)
// up to the first byte that is not a digit of the base; "*" alone is 0xFFFFFFFF; a value
// past 32 bits is 0xFFFFFFFF. Anything else is not a number.
Q3V_TOOLLINK_API std::optional<uint32_t> ParseNumber(std::string_view arg);
// The keyword's index in the list without case, 0 when it is not there.
Q3V_TOOLLINK_API int FindKeyword(std::string_view word,
                                 std::initializer_list<const char*> keywords);
// "0x" and lower-case hex digits.
Q3V_TOOLLINK_API std::string NumberText(uint32_t value);

class Q3V_TOOLLINK_API ArgWriter {
  public:
    explicit ArgWriter(size_t capacity = 1000) : capacity_(capacity) {}
    ArgWriter& Number(uint32_t value);
    ArgWriter& Text(std::string_view text);
    ArgWriter& Quoted(std::string_view text);
    const std::string& Str() const { return text_; }

  private:
    void Append(std::string_view piece);
    size_t capacity_;
    std::string text_;
};

// Copies `text` into the reply buffer of `size` bytes, cut to fit with its NUL.
Q3V_TOOLLINK_API void WriteReply(char* reply, intptr_t size, std::string_view text);

} // namespace q3v::ide::toollink
