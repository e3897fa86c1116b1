// Option text: finding an option word, comments, quoting names, limiting comma lists.
#pragma once

#include <string>
#include <string_view>

namespace q3v::plugin {

// The position of the last word of the line (before its first ';' or '#') that begins with
// the option, case ignored, or -1. Words are separated by white space; double quotes group
// characters and are not part of the word. `argument` receives the rest of that word and is
// left alone when there is none.
int FindOptionInLine(std::string_view line, std::string_view option, std::string& argument);
inline int SplitOptionLine(std::string_view line, std::string_view option, std::string& value) {
    return FindOptionInLine(line, option, value);
}
// The line up to its first ';' or '#', blanks trimmed at both ends.
std::string StripComment(std::string_view line);
// Double quotes removed from both ends; then enclosed in double quotes when it holds a blank.
std::string QuoteIfBlank(std::string_view name);
std::string QuoteListItems(std::string_view text, char separator);
// Splits at ',' (empty items kept): 1 when an item stands at position `max_count` or beyond;
// 2 when an item is longer than `max_length` (the text then becomes that item); else 0 and
// the items joined again, a final ',' kept when the text ended with one and the list is not
// full.
int LimitCommaList(std::string& text, int max_count, int max_length);

} // namespace q3v::plugin
