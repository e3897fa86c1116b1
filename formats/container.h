// The container shared by device files and the assembler's instruction-set files:
// an 80-byte header, a directory of 12-byte tagged entries right behind it, and the
// records each entry points at.
//
// Readers work on the whole file in memory and never read outside it: every fault is a
// value, not a crash. Builders produce the exact bytes the readers take.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::formats {

inline constexpr size_t kContainerHeaderSize = 80;
inline constexpr size_t kDirEntrySize = 12;

inline constexpr uint8_t kContainerLeadByte = 0x1A;
// The same 30 bytes in every device file and instruction-set file; readers that check the
// banner compare all of them with this copy.
inline constexpr std::string_view kContainerBanner = "Q3V/0 Series Tool Overlay File";
static_assert(kContainerBanner.size() == 30);
inline constexpr uint16_t kContainerMagic = 0x1148;  // word at 0x2C
inline constexpr uint16_t kContainerFormat = 0x0200; // word at 0x26 written by the builders
// Chip code of modules built with -common; such modules load no device data.
inline constexpr uint16_t kCommonChipCode = 0x8C4D;

// Header offsets.
namespace hdr {
inline constexpr size_t lead = 0x00;
inline constexpr size_t banner = 0x01;
inline constexpr size_t zero = 0x24;
inline constexpr size_t format = 0x26;
inline constexpr size_t version = 0x28;
inline constexpr size_t letter = 0x2A; // instruction-set file: directory count
inline constexpr size_t magic = 0x2C;
inline constexpr size_t chip_code = 0x2E;
inline constexpr size_t common_code = 0x30;
inline constexpr size_t selector = 0x32;
inline constexpr size_t device_name = 0x34;
inline constexpr size_t chip_name = 0x44;
inline constexpr size_t dir_count = 0x4C; // device file
} // namespace hdr

inline constexpr size_t kDeviceNameField = 16; // NUL-terminated, at most 15 characters
inline constexpr size_t kChipNameField = 8;    // NUL-padded

// Where the directory count lives.
enum class ContainerKind { Device, InstructionSet };

using Tag = std::array<char, 2>;
constexpr Tag make_tag(const char (&s)[3]) {
    return Tag{s[0], s[1]};
}
inline std::string tag_text(const Tag& t) {
    return std::string(t.data(), 2);
}

struct ContainerHeader {
    // Raw check fields, kept as read so that each tool can apply its own checks.
    uint8_t lead = kContainerLeadByte;
    std::array<char, 30> banner{};
    uint8_t zero = 0;

    uint16_t format_version = kContainerFormat;
    uint16_t file_version = 0;   // high byte major, low byte minor
    uint16_t version_letter = 0; // device file; 0 for a release
    uint16_t magic = kContainerMagic;
    uint16_t chip_code = 0;
    uint16_t common_code = kCommonChipCode;
    uint8_t isa_selector = 0; // 0..9: picks raq3v0.isN
    std::string device_name;  // text at 0x34
    std::string chip_name;    // text at 0x44
    uint16_t directory_count = 0;

    ContainerHeader();
};

// "V%x.%02x", or "E%x.%02x%c" with the version letter.
std::string version_text(const ContainerHeader& h);

// Header checks; each tool picks the set it makes.
enum HeaderCheck : uint32_t {
    kCheckLead = 1u << 0,           // byte 0 is 0x1A
    kCheckBanner = 1u << 1,         // bytes 1..30 are the banner
    kCheckZero = 1u << 2,           // byte 0x24 is 0
    kCheckFormatMajor2 = 1u << 3,   // high byte of 0x26 is 2
    kCheckFormatAtLeast2 = 1u << 4, // 0x26 is at least 0x0200
    kCheckMagic = 1u << 5,          // 0x2C is 0x1148
};

enum class ContainerFault {
    None,
    ShortHeader,      // fewer than 80 bytes
    LeadByte,         // byte 0 is not 0x1A
    Banner,           // banner text differs
    ZeroByte,         // byte 0x24 is not 0
    FormatVersion,    // container format version refused
    Magic,            // word 0x2C is not 0x1148
    DirectoryPastEnd, // directory runs past the end of the file
    RecordsPastEnd,   // an entry's records run past the end of the file
    BadRecordCount,   // an entry's count does not fit the records it must hold
};
const char* container_fault_text(ContainerFault f);

struct DirEntry {
    Tag tag{};
    uint16_t count = 0;
    uint32_t offset = 0;
    uint32_t reserved = 0; // not read by the tools
    bool is(const char (&t)[3]) const { return tag[0] == t[0] && tag[1] == t[1]; }
};

// Reads the 80-byte header; ShortHeader when the file is shorter. No other check.
ContainerFault read_container_header(std::span<const uint8_t> file, ContainerHeader& out);
// Applies the checks chosen by `checks` (HeaderCheck bits) to a header already read.
ContainerFault check_container_header(const ContainerHeader& h, uint32_t checks);

struct Container {
    ContainerHeader header;
    std::vector<DirEntry> directory;
    std::span<const uint8_t> file;

    // Records of one entry, each `record_size` bytes; RecordsPastEnd when they do not fit.
    ContainerFault records(const DirEntry& e, size_t record_size,
                           std::span<const uint8_t>& out) const;
    // First or last entry with the tag; nullptr when there is none.
    const DirEntry* first(const char (&t)[3]) const;
    const DirEntry* last(const char (&t)[3]) const;
};

// Header, checks, directory (count at 0x4C for device files, 0x2A for instruction-set
// files). `out.file` keeps a view of `file`, which must outlive `out`.
ContainerFault open_container(std::span<const uint8_t> file, ContainerKind kind, uint32_t checks,
                              Container& out);

// One directory entry with its records, for the builders.
struct ContainerSection {
    Tag tag{};
    uint16_t count = 0;
    std::vector<uint8_t> records; // count records back to back
};

// Header, directory at 80, then each section's records in order. The directory count is
// written where `kind` keeps it (the header's own count fields are ignored).
std::vector<uint8_t> build_container(const ContainerHeader& h, ContainerKind kind,
                                     std::span<const ContainerSection> sections);

} // namespace q3v::formats
