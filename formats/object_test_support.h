// Sample modules shared by the object, library and dump tests.
#pragma once

#include <stdexcept>

#include "formats/object_module.h"

namespace q3v::formats::testing {

// An assembler-style object module with every kind of record: a code section with two
// blocks, relocations and source-level line records, a reserve-only data section, a bit
// section, scope entries, long names and a long source file name.
inline ObjectModule sample_object(const std::string& source = "a_long_source_name.asm",
                                  const std::string& pub = "_public_label") {
    ObjectModule m;
    m.time_stamp = 1700000000;
    m.flags = 0;
    m.optional.chip_code = 0x4D12;
    m.optional.tool.device_file = "dq3v0123.q3v";
    m.optional.tool.assembler_version = kToolVersion;
    m.optional.tool.device_version = 0x0102;
    m.optional.tool.assembler_diagnostics = 2;
    m.optional.tool.flash_option = 0xFFFF;

    Section code;
    code.name = "CSEG";
    code.flags = kSectionCode | kSectionJoined;
    code.memory_size = 13;
    code.placement = {kPlaceRange, kAttrFixed, 0, 0x0800, 0x0FFF, 0};
    // The blocks cover byte 0 and bytes 11 to 12 of the 13 in memory. The 10 bytes between have no
    // data, so only 3 bytes are stored.
    code.blocks = {{0, 0, 1}, {11, 11, 2}};
    code.data = {0x01, 0x02, 0x00};
    // The last-but-one number is a symbol index, 6 for "LOOP8CHR" and 8 for "_extern". Adding or
    // removing an entry before those shifts both.
    code.relocations = {{reloc_type(kRelocWord, 1), 0, 6, 0},
                        {reloc_type(kRelocAddr16, 2), 11, 8, 0x10}};
    code.line_first = 0;
    code.line_count = 3;

    Section data;
    data.name = "DSEG_LONGNAME"; // cut to 8 when written
    data.flags = kSectionData | kSectionEven;
    // There are no blocks or data, which makes this section reserve-only.
    data.memory_size = 10;
    data.placement = {kPlaceRange, kAttrSaddr, 0, 0xFE20, 0xFEFF, 0};

    Section bits;
    bits.name = "BSEG";
    bits.flags = kSectionBit | kSectionFixed;
    // One whole byte in the low half and 3 bits in the high half.
    bits.memory_size = 0x00030001; // 11 bits
    bits.placement = {kPlaceFixed, kAttrAt, 0xFE20, 0, 0, 0};

    m.sections = {code, data, bits};
    // The model keeps just the 8 characters the file can hold; otherwise a module read back would
    // not compare equal to it.
    m.sections[1].name = "DSEG_LON";

    // All three records belong to the code section's window, set above as 0 to 3.
    m.lines = {{3, 0, 0}, {0, 10, kLineMainSource}, {11, 12, kLineInclude}};

    std::array<uint8_t, kSymbolEntrySize> scope{};
    // Marks the first and last byte, so an auxiliary entry that is cut short or shifted shows up
    // in the round trip.
    scope[0] = 0x11;
    scope[19] = 0x99;
    // An entry's auxiliary entries must follow it directly and match its count, and they take up
    // indexes of their own.
    m.symbols = {
        SymbolEntry::symbol(".file", 7, kSectionDebug, 0x1F, kClassFile, 1),
        SymbolEntry::file_name_aux(source),
        SymbolEntry::symbol("MODNAME", 0, kSectionDebug, 0, kClassModule),
        SymbolEntry::symbol(".asm", 0, 1, 0, kClassScopeAsm, 1),
        SymbolEntry::aux_entry(scope),
        SymbolEntry::symbol("@@CODE", 0, 1, 0, kClassSection),
        SymbolEntry::symbol("LOOP8CHR", 11, 1, 0, kClassLocalLabel),
        SymbolEntry::symbol(pub, 0, 1, 0, kClassPublicLabel),
        SymbolEntry::symbol("_extern", 0, kSectionUndefined, 0, kClassExternal),
        SymbolEntry::symbol("BITSYM", 0x00030000, 3, 0x34C, kClassPublic),
    };
    return m;
}

inline std::vector<uint8_t> written(const ObjectModule& m) {
    std::vector<uint8_t> out;
    auto e = write_object(m, out);
    // Throwing ends the test at once, so callers can use the bytes without checking for an error.
    if (e) throw std::runtime_error(e.message);
    return out;
}

inline uint16_t get16(const std::vector<uint8_t>& b, size_t off) {
    // The low byte comes first, and at() throws on an offset past the end.
    return uint16_t(b.at(off) | b.at(off + 1) << 8);
}
inline uint32_t get32(const std::vector<uint8_t>& b, size_t off) {
    return uint32_t(get16(b, off)) | uint32_t(get16(b, off + 2)) << 16;
}
inline void put16(std::vector<uint8_t>& b, size_t off, uint16_t v) {
    b.at(off) = uint8_t(v);
    b.at(off + 1) = uint8_t(v >> 8);
}
inline void put32(std::vector<uint8_t>& b, size_t off, uint32_t v) {
    // Low half first, matching get32.
    put16(b, off, uint16_t(v));
    put16(b, off + 2, uint16_t(v >> 16));
}

} // namespace q3v::formats::testing
