// Symbol files for debuggers: one per bank, the publics sorted by name, then module by
// module the local symbols sorted by name.
#pragma once

#include <string>

#include "formats/object_module.h"

namespace q3v::objconv {

class Reporter;
class OutputSet;

// File name of a bank's symbol file (extension "S" + the bank digit for banks 1 to 15).
std::string bank_symbol_name(const std::string& symbol_name, unsigned bank);

// Writes the symbol files of the module's symbol table (nothing without one).
void write_symbol_files(const formats::ObjectModule& m, bool banked_device,
                        const std::string& symbol_name, Reporter& rep, OutputSet& outs);

} // namespace q3v::objconv
