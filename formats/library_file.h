// Library files: "!LIBQ3V\n", the public-symbol index as first member, then whole object
// modules, each behind a 60-byte text member header. A library without modules is a file
// of length zero.
//
// The reader works on the whole file in memory and keeps views into it (member data),
// so the file must outlive the Library it fills. Every fault is a LibraryError value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/object_module.h"

namespace q3v::formats {

inline constexpr std::string_view kLibraryMagic = "!LIBQ3V\n";
inline constexpr size_t kLibraryMagicSize = 8;
inline constexpr size_t kMemberHeaderSize = 60;
inline constexpr size_t kIndexOffset = kLibraryMagicSize + kMemberHeaderSize; // 68
inline constexpr size_t kMemberShortNameMax = 15; // 16 or more: long form
inline constexpr size_t kIndexNameMax = 256;      // symbol names are cut to this

// Member-header field offsets and widths.
namespace member_field {
inline constexpr size_t name = 0, name_width = 16;
inline constexpr size_t date = 16, date_width = 12;
inline constexpr size_t user = 28, user_width = 6;
inline constexpr size_t group = 34, group_width = 6;
inline constexpr size_t mode = 40, mode_width = 8;
inline constexpr size_t size = 48, size_width = 10;
inline constexpr size_t end = 58; // "'\n"
} // namespace member_field

enum class LibraryFault {
    None,
    NotLibrary,         // first 8 bytes are not the magic
    TruncatedHeader,    // a member header cut short
    BadMemberHeader,    // size not a decimal number, end mark wrong, name without '/'
    NoIndex,            // the first member is not the index ('/' in its first byte)
    MemberPastEnd,      // a member's data reaches past the end of the file
    BadIndex,           // index body too short for its count, names missing, padding wrong
    BadIndexOffset,     // an index entry names no member header
    LongNameOutOfRange, // a long name's text outside the file or without its NUL
    BadName,            // a name the format cannot hold (writer)
    BadOrder,           // index entries not in member order (writer)
    TooLarge,           // a size that does not fit its field
};

struct LibraryError {
    LibraryFault fault = LibraryFault::None;
    std::string message;
    explicit operator bool() const { return fault != LibraryFault::None; }
};

const char* library_fault_text(LibraryFault f);

// Library with a member name of this length uses the long form.
inline bool is_long_member_name(std::string_view name) {
    return name.size() > kMemberShortNameMax;
}

struct LibraryMember {
    std::string name;              // resolved (short or long form)
    std::string date;              // text of the date field, without its padding
    std::span<const uint8_t> data; // the complete object module
    // As read; the writer computes both.
    uint32_t header_offset = 0;    // absolute offset of the member header
    uint32_t long_name_offset = 0; // long form: where its text stands
    uint32_t data_offset() const { return header_offset + uint32_t(kMemberHeaderSize); }
};

struct IndexEntry {
    std::string name;
    uint32_t member = 0;        // index into Library::members
    bool member_name = false;   // the long-name entry of its member, not a symbol
    uint32_t member_offset = 0; // as read: absolute offset of the member header
};

struct Library {
    std::string index_date; // date field of the index member
    std::vector<IndexEntry> index;
    std::vector<LibraryMember> members;

    // First member whose name equals `name` exactly; npos when none.
    size_t find_member(std::string_view name) const;
    static constexpr size_t npos = size_t(-1);
};

// True when the file starts with the 8 magic bytes.
bool is_library(std::span<const uint8_t> file);

// Reads the magic, the index and every member header. A zero-length file is a library
// without members. Index entries are resolved to member numbers; the entry that holds a
// member's long name is marked member_name.
LibraryError read_library(std::span<const uint8_t> file, Library& out);

// Reads only the index (for the linker's search): count, offsets, names.
LibraryError read_library_index(std::span<const uint8_t> file, std::string& index_date,
                                std::vector<IndexEntry>& out);

// The member whose header stands at `header_offset`: its header and data.
LibraryError read_member_at(std::span<const uint8_t> file, uint32_t header_offset,
                            LibraryMember& out);

// Writes the library: magic, index, members in order. Symbol entries of `lib.index` must
// stand in member order (their `member` fields never decreasing); entries marked
// member_name are ignored: each member with a long name gets its name entry after its
// symbols. Offsets and the long-name positions are computed. No members: an empty file.
LibraryError write_library(const Library& lib, std::vector<uint8_t>& out);

// Member-header texts.
std::string member_date_text(int32_t time_stamp); // signed decimal
std::string index_date_text(uint32_t seconds);    // unsigned decimal

// Index entries a module contributes: its public symbols (classes 32 and 38, in symbol
// order, names cut to 256 characters). Fails with the object reader's error on a module it
// cannot read, and with ObjectFault::NoFileEntry when the module has symbols but its first
// entry is not the ".file" entry (class 103).
ObjectError module_public_symbols(std::span<const uint8_t> module, std::vector<std::string>& out);

} // namespace q3v::formats
