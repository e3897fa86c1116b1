// Reading the options into the common data block.
#pragma once

#include "compiler/driver/driver_state.h"

#include <string_view>

namespace q3v::driver {

// Stores value in a fixed field of the block; a value that does not fit raises message 15
// with the option and the value, so no field ever overflows.
template <std::size_t N>
void store_field(DriverState& d, char (&field)[N], std::string_view value, const char* option) {
    if (core::set_field(field, value)) return;
    std::string v(value.substr(0, value.find('\0')));
    c_abort(d, 15, option, v.c_str());
}

// The command-line text: the arguments joined by single blanks.
void set_command_text(DriverState& d, int argc, char** argv);

// Runs the analyser. 1: go on; 0: help or usage shown (exit code 0); -1: failed (exit code 2).
int analyse_command_line(DriverState& d, int argc, char** argv);

// Everything from the analysed values up to the cross-checks (the device directory, the
// default optimisation from the environment, letter checks, names, model, code bits, lists).
void fill_block(DriverState& d);

// Reports an error of the analyser's table (the tool's own form of the message) and ends
// the run.
[[noreturn]] void report_command_error(DriverState& d, int code, const char* text);

// The output kind of a name: 5 the console, 9 another device, 1 a file, 0 no name.
std::uint32_t output_kind(const char* name);

} // namespace q3v::driver
