// The object converter ocq3v0: load module in, hex and symbol files out.
#pragma once

#include <cstdio>

#include "asm/utilities/objconv/options.h"

namespace q3v::objconv {

// A whole run after the command line: exit code 0, 1 (errors counted) or 2 (aborted).
int convert(const Options& o, std::FILE* console = stdout);

// The program: banner, command line, conversion, summary.
int run(int argc, char** argv);

} // namespace q3v::objconv
