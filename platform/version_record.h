// The version record of a program or shared library: "key=value" lines (ProductName,
// Comments, FileVersion) in the ELF section ".q3v_version", put there by the build
// (cmake/q3v.cmake, q3v_version_record).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace q3v::platform {

inline constexpr std::string_view kVersionSection = ".q3v_version";

using VersionRecord = std::map<std::string, std::string>;

// The record of an ELF file's image; nullopt ("none") for a file that is not a 64-bit
// little-endian ELF file, is truncated or damaged, or has no such section.
std::optional<VersionRecord> parse_version_record(std::string_view image);
// The same for a file on disk (nullopt when it cannot be read).
std::optional<VersionRecord> read_version_record(const std::string& path);

} // namespace q3v::platform
