// The one rule that turns a command line into words, shared by the parameter files of the
// console tools and by every program the environment starts: blanks (space, tab, vertical
// tab, form feed, NUL) separate words outside double quotes; a double quote switches quoting
// on and off and is not part of the word; there are no escapes; "" is an empty word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace q3v::platform {

class WordScanner {
public:
    enum class Kind { content, quote, separator };

    static bool is_blank(char c) {
        return c == ' ' || c == '\t' || c == '\0' || c == '\v' || c == '\f';
    }
    // What the byte is at this point of the line (a quote switches the state).
    Kind classify(char c) {
        if (c == '"') {
            quoted_ = !quoted_;
            return Kind::quote;
        }
        return !quoted_ && is_blank(c) ? Kind::separator : Kind::content;
    }
    bool quoted() const { return quoted_; }
    // A line end ends quoting.
    void reset() { quoted_ = false; }

private:
    bool quoted_ = false;
};

// The words of one command line (an unclosed quote runs to the end).
std::vector<std::string> split_command_words(std::string_view line);

} // namespace q3v::platform
