// The verbs of q3vrec, one file each; main.cpp holds the table that names them.
#pragma once

#include "compiler/core/common_block.h"

#include <string>

namespace q3v::q3vrec {

// A verb gets its own arguments (after the verb) and returns the exit code.
using Verb = int (*)(int argc, char** argv);

// c [options] [driver options] FILE.c: compile with the passes that exist, then dump.
int verb_c(int argc, char** argv);

// build TEXT -o DIR/BASE: instruction, information and symbol records from their text form.
int verb_build(int argc, char** argv);
// dump DIR/BASE: those records in the same text form.
int verb_dump(int argc, char** argv);
// The images of $11, $30 and $31 as dump prints them; returns 0.
int print_records(const std::string& s11, const std::string& s30, const std::string& s31);

// Prints BASE.$30 and BASE.$31 in the text form, the symbols they name read from BASE.$11;
// 1 when a file is missing.
int print_cg_records(const std::string& base);
// The $11, $30 and $31 that a run kept, read in this process.
void print_kept_cg_records(core::CommData& block);

// run PASS DIR/BASE [options]: one pass library on those records, in this process.
int verb_run(int argc, char** argv);

} // namespace q3v::q3vrec
