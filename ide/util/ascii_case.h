// Case without a locale: names, extensions and keywords of the environment compare and fold
// the letters A-Z and a-z only; every other byte stays as it is, whatever the process's locale.
#pragma once

#include <string>
#include <string_view>

namespace q3v::ide {

bool EqualNoCase(std::string_view a, std::string_view b);
bool EndsWithNoCase(std::string_view text, std::string_view tail);
// ASCII letters in lower case: the key under which names that differ in case alone meet.
std::string LowerAscii(std::string_view s);
// ASCII letters in capitals (extensions as the lists hold them).
std::string UpperAscii(std::string_view s);

} // namespace q3v::ide
