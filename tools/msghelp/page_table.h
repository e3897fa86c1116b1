// The table the message pages are made from (q3vmsghelp --pages), one line per message:
// "ID<TAB>CODE<TAB>JAPANESE<TAB>ENGLISH". The programs that read the environment's and the
// plug-ins' string tables write it; q3vmsghelp reads it.
#pragma once

#include <string>
#include <string_view>

namespace q3v::msghelp {

// A text as one field: a line break written "\n", a tab "\t", a backslash "\\"; a carriage
// return is left out (a text's "\r\n" is one line break).
std::string TableField(std::string_view text);
// The text of a field TableField wrote.
std::string FieldText(std::string_view field);
// Writes `bytes` under PATH.tmp and renames it to `path`, so a failed run leaves no partial
// file; false if either step fails (nothing is left under the temporary name).
bool WriteWhole(const std::string& path, const std::string& bytes);

} // namespace q3v::msghelp
