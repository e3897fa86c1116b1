// The token reader of one location line: it keeps its position and reads numbers, type
// tags, ports, single characters and property texts, skipping blanks and tabs before each.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace q3v::panel::translator {

struct PortToken {
    std::string text;  // as written, "P1.2"
    int major = 0;     // 1
    int minor = 0;     // 2; 0 without '.'
    bool dotted = false;
};

class LineCursor {
  public:
    explicit LineCursor(std::string_view line) : line_(line) {}

    std::size_t position() const { return pos_; }
    std::string_view rest() const { return line_.substr(pos_); }
    void skip_blanks();
    // True (and consumed) when the text follows the blanks at the position.
    bool accept(std::string_view text);
    // The next character after the blanks, consumed; nullopt at the end of the line.
    std::optional<char> next_char();
    // A digit or '-', digits, optionally '.' and digits; the integer part.
    std::optional<int> number();
    // The same, with the text as written.
    std::optional<std::string> number_text();
    // Letters, digits and '_' (at least one).
    std::optional<std::string> tag();
    // 'P' directly followed by a number.
    std::optional<PortToken> port();
    // At least one blank or tab, then none or more.
    bool blank();
    // The end of the line or ';'.
    bool at_end();
    // The rest of the line, cut at its first ';', blank or tab; the position moves past it.
    std::string text_to_end();
    // The rest of the line uncut.
    std::string whole_rest();

  private:
    std::string_view line_;
    std::size_t pos_ = 0;
};

} // namespace q3v::panel::translator
