// The string table of the source-tool dialogs (function list, prototypes, keywords, comment
// format, layering rules).
#pragma once

namespace q3v::ide::tools {

// Registers the texts once; every dialog here calls it when it is built.
void RegisterSourceToolStrings();

} // namespace q3v::ide::tools
