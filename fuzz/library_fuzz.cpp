// Library files: the whole reader, the index reader the linker searches with, every member
// read as an object module, and the dumper.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "formats/dump.h"
#include "formats/library_file.h"
#include "formats/object_module.h"

namespace fm = q3v::formats;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> file(data, size);
    fm::Library lib;
    if (!fm::read_library(file, lib)) {
        for (const fm::LibraryMember& member : lib.members) {
            fm::ObjectModule m;
            (void)fm::read_object(member.data, m);
            fm::LibraryMember again;
            (void)fm::read_member_at(file, member.header_offset, again);
        }
    }
    std::string date;
    std::vector<fm::IndexEntry> index;
    if (!fm::read_library_index(file, date, index)) {
        for (const fm::IndexEntry& e : index) {
            fm::LibraryMember member;
            (void)fm::read_member_at(file, e.member_offset, member);
        }
    }
    std::ostringstream text;
    std::string err;
    (void)fm::dump_library(file, text, err);
    return 0;
}
