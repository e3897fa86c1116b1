// Command line of the object converter: its option table and the values derived from it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "asm/utilities/objconv/hex_records.h"

namespace q3v::objconv {

inline constexpr uint32_t kNotGiven = 0xFFFFF; // fill start or size left out

struct Options {
    std::string input;
    std::string hex_name;    // empty with -no
    std::string symbol_name; // empty with -ns
    std::string error_list;  // empty without -e
    std::string param_file;  // -f; empty: none
    std::string device_dir;  // -y
    bool ascending = false;  // -r
    bool keep_banks = false; // -j
    bool split = false;      // -zf
    bool cpu_addresses = false;
    HexFormat format = HexFormat::Intel;

    bool fill = true; // -nu switches it off
    uint8_t fill_byte = 0xFF;
    uint32_t fill_start = kNotGiven; // as given, before the checks of the converter
    uint32_t fill_size = kNotGiven;
};

enum class ParseResult { Run, Done, Failed }; // Done: usage or help shown (exit 0)

// Analyses the command line; prints its own errors with "Program aborted.".
ParseResult parse_options(int argc, char** argv, Options& out, std::FILE* console = stdout);

} // namespace q3v::objconv
