// Command line of the list converter: its option table and the names derived from it.
#pragma once

#include <cstdio>
#include <string>

namespace q3v::listconv {

struct Options {
    std::string list;       // the assemble list (input)
    std::string output;     // -o
    std::string object;     // -r
    std::string load;       // -l
    std::string error_list; // -e; empty: none
    std::string param_file; // -f; empty: none
};

enum class ParseResult { Run, Done, Failed }; // Done: usage or help shown (exit 0)

// Analyses the command line; prints its own errors with "Program aborted.".
ParseResult parse_options(int argc, char** argv, Options& out, std::FILE* console = stdout);

} // namespace q3v::listconv
