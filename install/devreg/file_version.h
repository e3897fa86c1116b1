// The version of a file the installer compares before it replaces one: a device file's
// version word and letter, else the file's modification time.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <span>
#include <string>

namespace q3v::install {

struct FileVersionInfo {
    int device = 0; // 1 for a device file
    uint16_t version_word = 0;
    uint8_t version_letter = 0;
    std::string version_text; // "V1.02 ", "E1.02A", or "2026-12-28 08:00:00" (local time)
};

// Fills `info` from the file's bytes and status; returns its device flag.
int ReadFileVersion(std::span<const uint8_t> bytes, const struct stat& status,
                    FileVersionInfo& info);

// True when `a` is newer than `b`.
bool IsNewerVersion(const FileVersionInfo& a, const FileVersionInfo& b);

} // namespace q3v::install
