// Hex record forms: Intel (with and without segment records), extended Tektronix and
// Motorola S2/S8, S3/S7. Pure text builders; every record ends with CR LF.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace q3v::objconv {

enum class HexFormat : int { Intel = 0, IntelExt = 1, Tektronix = 2, S2 = 3, S3 = 4 };

inline constexpr size_t kRecordBytes = 16; // data bytes per record

// Format from the `-k` letters ("I", "IE", "T", "M", "ME", any case); false when none.
bool format_from_letters(std::string_view letters, HexFormat& out);

// A data record of at most kRecordBytes bytes at `address` (Intel: its low 16 bits).
void append_data_record(std::string& out, HexFormat f, uint32_t address,
                        std::span<const uint8_t> bytes);
// Intel extended segment address record giving the 64 KB base of `address`.
void append_segment_record(std::string& out, uint32_t address);
// Intel start segment address record.
void append_start_record(std::string& out);
// End record of the format; Intel's is followed by the byte 0x1A.
void append_end_record(std::string& out, HexFormat f);

} // namespace q3v::objconv
