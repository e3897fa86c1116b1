// The flash writer: "/C<n> /W<n> /P file.prm hexfile" programs the hex file through COM n.
#pragma once

#include <string>
#include <vector>

namespace q3v::flashtool {

// The library of a generation in the installation: lib/libflashbridge<2|3>.so beside bin.
std::string generation_library(int generation);

// 0 when erase, programming, verify and checksum succeeded, 1 on any failure (its text on
// standard error), 2 for a wrong command line. `library` is the library --lib named, or ""
// for the one of the generation that the command line or the parameter file chooses.
int run_writer(const std::string& library, const std::vector<std::string>& args);

} // namespace q3v::flashtool
