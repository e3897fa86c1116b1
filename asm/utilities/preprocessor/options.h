// The command line of stq3v0.
#pragma once

#include "asm/utilities/preprocessor/preprocessor.h"

namespace q3v::stq3v0 {

// Analyses the command line into `s`. Returns -1 to go on, else the exit code (0 after the
// help, 2 after an error, which has been reported). F1104 is left to the caller.
int parse_command_line(int argc, char** argv, Settings& s);

// True for a character that can end a name (the -sc suffix).
bool valid_suffix(char c);

} // namespace q3v::stq3v0
