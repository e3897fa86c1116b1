// Files of one command: reading a whole input or library, writing a complete output under
// a temporary name in its own folder.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/library_file.h"
#include "asm/utilities/librarian/messages.h"

namespace q3v::librarian {

enum class ReadResult { Ok, NotFound, ReadError };

// Reads the whole file (with the case-insensitive fallback); `opened` gets the name found.
ReadResult read_whole(const std::string& path, std::vector<uint8_t>& out, std::string* opened);

// Writes `bytes` as the file `path`: a temporary in the same folder renamed into place, so
// the old file stays whole when anything fails. Reports F5901 / F5903 with `path`.
bool write_whole(const std::string& path, std::span<const uint8_t> bytes, Reporter& rep);

// A library held in memory: its bytes and the members read from them.
struct LoadedLibrary {
    std::string name; // as given
    std::string path; // as opened
    std::vector<uint8_t> bytes;
    formats::Library lib;
};

// The index size written in the index header of a library that begins with the magic;
// nothing when the header is cut short or its size is not a number.
std::optional<uint64_t> index_size(std::span<const uint8_t> bytes);

// True when a non-empty index does not end with the terminator of its last name: the
// library is damaged where a rewrite looks for the index padding.
bool index_damaged(std::span<const uint8_t> bytes);

// Reads a library's structure. A last index byte that is not zero is an internal error
// (C5100, thrown); other faults are read errors (F5902). False after reporting.
bool parse_loaded(LoadedLibrary& l, Reporter& rep);

// True when `output` is `other` by name or by identity (device and inode).
bool same_output(const std::string& output, const std::string& other);

// Notes an output of the command; true after E5110 when it is a file the command reads
// (an input file, the library it lists or picks from, the device file).
bool refuse_output(const std::string& output, Reporter& rep);

} // namespace q3v::librarian
