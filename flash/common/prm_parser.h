// The programmer parameter file: parse into a PrmRecord, free it, and the checksum rule.
#pragma once

#include "flash/common/pmt.h"
#include "flash/include/flashbridge.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace q3v::flash {

// The two library generations read the same format; the second reads the identification
// line, BLKNUM and the record flags in its own way.
enum class PrmGeneration { third, second };

// A zero-filled record with its tables, or null when a line makes the file illegal. The
// record and its tables come from malloc; free it with free_prm_record.
PrmRecord* parse_prm(std::string_view text, PrmGeneration generation = PrmGeneration::third);
void free_prm_record(PrmRecord* record);

// CRC-32/MPEG-2: polynomial 0x04C11DB7, start 0xFFFFFFFF, not reflected, no final XOR.
uint32_t crc32_mpeg2(std::string_view bytes, uint32_t crc = 0xFFFFFFFFu);

// The CRC-32 of the file's significant characters, "SUM" appended.
uint32_t prm_checksum(std::string_view text);

// The [CHECKSUM] reference of the last successful parse of the process.
std::optional<uint32_t> last_checksum_reference();

// The record flags implied by an entry's identification codes (and, in the second
// generation, its end address).
uint32_t prm_entry_flags(const PmtIdentity& id, PrmGeneration generation);

} // namespace q3v::flash
