// The texts the property dialogs put into their controls at run time, in both languages.
#pragma once

#include <string>

namespace q3v::panel {

// The text of `id` in English or Japanese; empty for an id the table lacks.
std::string DialogText(int id, bool english);

} // namespace q3v::panel
