// Services of the record files for the rest of the library only.
#pragma once

#include <cstdint>
#include <string>

namespace q3v::core::detail {

// Reads up to max bytes at pos without any check or message (used by the message
// routine, which must not recurse into internal checks); stops at the end of the file.
std::uint32_t vpeek(int slot, std::uint32_t pos, void* buf, std::uint32_t max);

// '<tmp_dir><tmp_base>.<name>' of the running pass's block.
std::string temp_path(const char* name);

// Remembers the path of a temporary-file table entry so an unexpected end still removes it.
void remember_tmp_path(int number, const std::string& path);

// Copies what is left of `in` to `out` (file descriptors); false on a read or write error.
bool copy_fd(int in, int out);

} // namespace q3v::core::detail
