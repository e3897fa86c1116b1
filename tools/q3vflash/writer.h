// The flash writer: "/C<n> /W<n> /P file.prm hexfile" programs the hex file through COM n.
#pragma once

#include <string>
#include <vector>

namespace q3v::flashtool {

// 0 when erase, programming, verify and checksum succeeded, 1 on any failure (its text on
// standard error), 2 for a wrong command line.
int run_writer(const std::string& library, const std::vector<std::string>& args);

} // namespace q3v::flashtool
