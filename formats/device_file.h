// Device files: the memory map, special function registers, named values, banks, option
// bytes and debug capabilities of one chip, in the shared container (container.h).
//
// Each tool reads the same file with its own checks; `device_read_spec` holds them, and
// `device_fault_code` the message each tool gives for each fault.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/container.h"

namespace q3v::formats {

inline constexpr size_t kMiRecordSize = 16;
inline constexpr size_t kSnRecordSize = 40;
inline constexpr size_t kVnRecordSize = 24;
inline constexpr size_t kBsRecordSize = 16;
inline constexpr size_t kCgRecordSize = 80;
inline constexpr size_t kEvRecordSize = 8;
inline constexpr size_t kSfrNameField = 16; // NUL-terminated, at most 15 characters
inline constexpr size_t kMaxBanks = 16;

// Memory-information kinds ("MI").
namespace mi {
inline constexpr uint16_t rom = 0;
inline constexpr uint16_t ram = 1;
inline constexpr uint16_t ixram = 3;
inline constexpr uint16_t lram_a = 5;
inline constexpr uint16_t lram_b = 6;
inline constexpr uint16_t dspram_a = 7;
inline constexpr uint16_t dspram_b = 8;
inline constexpr uint16_t address_limit = 11;
inline constexpr uint16_t reserved_ram = 15;
inline constexpr uint16_t sfr_area = 16;
inline constexpr uint16_t sfr_range = 17;
inline constexpr uint16_t callt = 19;
inline constexpr uint16_t callf = 20;
inline constexpr uint16_t saddr_low = 22;  // its low word starts the short direct area
inline constexpr uint16_t saddr_high = 24; // its high word ends it
inline constexpr uint16_t flag = 0x8000;   // bit 15: a flag, not part of the kind
} // namespace mi

struct MemoryInfo { // "MI", 16 bytes
    uint32_t low = 0;
    uint32_t high = 0;
    uint16_t kind = 0; // bit 15 is a flag; use kind_value()
    uint16_t kind_high = 0;
    uint32_t reserved = 0;
    uint16_t kind_value() const { return kind & 0x7FFF; }
};

// SFR flags.
inline constexpr uint8_t kSfrHidden = 0x10;   // not available to assembler programs
inline constexpr uint8_t kSfrHidden2 = 0x20;  // likewise
inline constexpr uint8_t kSfrDebugger = 0x40; // reserved for the debugger
// SFR access kinds.
inline constexpr uint16_t kSfrBit = 1;
inline constexpr uint16_t kSfrByte = 4;
inline constexpr uint16_t kSfrWord = 8;
// Two-bit access rights.
inline constexpr uint8_t kRightNone = 0;
inline constexpr uint8_t kRightRead = 1;
inline constexpr uint8_t kRightWrite = 2;
inline constexpr uint8_t kRightAny = 3;

struct SfrName { // "SN", 40 bytes
    std::string name;
    uint8_t bit_number = 0; // byte 0x10: the bit of a bit register
    uint8_t flags = 0;      // byte 0x11
    uint16_t reserved1 = 0;
    uint16_t access_kind = kSfrByte; // 1 bit, 4 byte, 8 word register
    uint16_t address = 0;            // register address or number
    uint16_t reserved2 = 0;
    uint8_t rights = 0;         // selector 1 in bits 0-1, 2 in 2-3, 4 in 4-5, 8 in 6-7
    uint8_t rights16 = 0;       // selector 16 in bits 0-1
    uint32_t bit_rights_lo = 0; // bit n (0..7) in bits 2n, 2n+1
    uint32_t bit_rights_hi = 0; // bit n (8..15) in bits 2(n-8), 2(n-8)+1
    uint32_t reserved3 = 0;
    bool hidden() const { return (flags & (kSfrHidden | kSfrHidden2)) != 0; }
    bool debugger_reserved() const { return (flags & kSfrDebugger) != 0; }
};

struct NamedValue { // "VN", 24 bytes
    std::string name;
    std::array<uint16_t, 4> words{};
};

struct BankRecord { // "BS", 16 bytes
    uint32_t window_start = 0;
    uint32_t window_end = 0;
    uint32_t count_word = 0; // low byte n: n + 1 banks when n is not 0
    uint32_t last_end = 0;   // window end in the last bank
    unsigned n() const { return count_word & 0xFF; }
    unsigned bank_count() const { return n() ? n() + 1 : 0; }
};

struct OptionBytesRecord { // "CG", 80 bytes
    uint32_t head = 0;     // not read by the tools
    uint32_t bytes01 = 0;  // option byte 0 in bits 0-7, 1 in 8-15; defined flags 16-23, 24-31
    uint32_t bytes23 = 0;  // option bytes 2 and 3, the same way
    uint32_t byte4 = 0;    // option byte 4 in bits 0-7, defined when bits 16-23 are not 0
    std::array<uint8_t, 64> tail{};
};

struct DebugRecord { // "EV", 8 bytes
    std::array<uint8_t, 8> bytes{};
    bool on_chip_debug() const { return (bytes[1] & 1) != 0; }
};

// A tag that no reader interprets: its entry only.
struct OtherSection {
    Tag tag{};
    uint16_t count = 0;
    uint32_t offset = 0;
};

struct DeviceFile {
    ContainerHeader header;
    std::vector<MemoryInfo> memory;
    std::vector<SfrName> sfrs;
    std::vector<NamedValue> values;
    std::vector<BankRecord> banks; // at most one is meaningful; the tools take the last
    std::vector<OptionBytesRecord> option_bytes;
    std::vector<DebugRecord> debug;
    std::vector<OtherSection> others;
    std::vector<Tag> order;      // tags in directory order, as read or to be written
    std::vector<DirEntry> taken; // the entries whose records were read, in directory order

    std::string version_text() const { return formats::version_text(header); }
    bool accepts_chip_code(uint16_t code) const {
        return code == header.chip_code || code == header.common_code;
    }
    // The "VN" switches.
    bool has_security_id() const;
    bool has_option_bytes() const;
    const BankRecord* bank() const { return banks.empty() ? nullptr : &banks.back(); }
};

// Tools that read device files.
enum class DeviceTool {
    Driver,
    Assembler,
    Linker,
    Preprocessor,
    Librarian,
    Converter,
    Dump,
    FrontEnd, // the C compiler's front end: chip code, registers and interrupt sources
};

// Which entries of the directory a reader takes.
enum class TagLookup {
    All,  // every entry in directory order; records of one tag from several entries add up
    Last, // for each tag the last entry only
    // Entries are taken in order until every read tag has been seen; for each tag the last
    // entry before that point counts, and later entries are not looked at.
    LastBeforeAll,
};

enum DeviceTagBit : uint32_t {
    kTagMI = 1u << 0,
    kTagSN = 1u << 1,
    kTagVN = 1u << 2,
    kTagBS = 1u << 3,
    kTagCG = 1u << 4,
    kTagEV = 1u << 5,
};

struct DeviceReadSpec {
    uint32_t header_checks = 0; // HeaderCheck bits
    uint32_t read_tags = 0;     // tags whose records are read; others are skipped unread
    uint32_t required_tags = 0; // a missing one is MissingTag
    TagLookup lookup = TagLookup::All;
    bool check_chip_name = false; // chip name at 0x44 equals the asked chip, ignoring case
    bool limit_banks = false;     // more than 16 banks is TooManyBanks
};
const DeviceReadSpec& device_read_spec(DeviceTool tool);

enum class DeviceFault {
    None,
    NotFound,     // no candidate could be opened
    ReadError,    // the file opened but could not be read
    NoMemory,     // file too large to hold
    Container,    // header or directory fault; see `container`
    ChipName,     // chip name at 0x44 is not the chip asked for
    MissingTag,   // a required tag has no entry
    TooManyBanks, // bank record declares more than 16 banks
};

struct DeviceReadResult {
    DeviceFault fault = DeviceFault::None;
    ContainerFault container = ContainerFault::None;
    std::string detail; // which tag, which name: for messages and dumps
    bool ok() const { return fault == DeviceFault::None; }
};
std::string describe(const DeviceReadResult& r);

// The message code each tool gives for a fault ("F2906", "F3901", ...); empty for None.
// Where the code depends on the caller's context the table gives one and the caller picks:
// the assembler's early chip check gives F2102 for NotFound, the preprocessor F1108 when
// the chip came from $PROCESSOR, and the librarian reports its "different target chip"
// result as E5103 or E5104.
std::string_view device_fault_code(DeviceTool tool, const DeviceReadResult& r);

// Parses a device file held in memory with the tool's checks. `chip` is the chip asked for
// (used by check_chip_name).
DeviceReadResult parse_device_file(std::span<const uint8_t> file, const DeviceReadSpec& spec,
                                   DeviceFile& out, std::string_view chip = {});
// Reads and parses a file; NotFound when it does not open, ReadError when reading fails.
DeviceReadResult load_device_file(const std::string& path, const DeviceReadSpec& spec,
                                  DeviceFile& out, std::string_view chip = {});

// The bytes of a device file: the tags of `order` (every tag with records when empty, in
// the order MI SN VN BS CG EV), each as one directory entry. `others` are not written.
std::vector<uint8_t> build_device_file(const DeviceFile& dev);

// Reads a whole device file: None, NotFound (does not open), ReadError (not a regular file,
// or reading failed) or NoMemory (larger than any device file).
DeviceFault read_file_bytes(const std::string& path, std::vector<uint8_t>& out);

// "d" + chip in lower case + ".q3v".
std::string device_file_name(std::string_view chip);

} // namespace q3v::formats
