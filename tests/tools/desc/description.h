// Text descriptions of test fixtures: one statement a line, '#' starts a comment.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace q3v::testdesc {

// A fault in a description; the tools add the file and line.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Line {
    int number = 0;                 // 1-based
    std::vector<std::string> words; // never empty
    // Word i; throws Error when the line is shorter.
    const std::string& at(size_t i) const;
    // The words from i on, joined by single spaces.
    std::string rest(size_t i) const;
};

// Reads the statements of a description, blank and comment-only lines skipped.
// False when the file cannot be read.
bool read_lines(const std::string& path, std::vector<Line>& out);

// A number in C notation (decimal, 0x hex, 0 octal, a leading minus wraps); throws Error.
uint32_t number(const std::string& word);

// Writes the bytes to the file, creating its folder when missing.
bool write_file(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace q3v::testdesc
