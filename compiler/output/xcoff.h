// The object module as the compiler writes it: the fixed section table, the vector and
// function-table groups, every header value, and the code-size checks. The module goes out
// through the object format's own writer.
#pragma once

#include "formats/object_module.h"
#include "compiler/core/common_block.h"
#include "compiler/output/staging.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace q3v::lo {

// Section-table index of each fixed section kind.
enum SecKind : std::uint8_t {
    kSecCode,
    kSecCalf,
    kSecData,
    kSecInit,
    kSecDats,
    kSecInis,
    kSecRInit,
    kSecRInis,
    kSecBits,
    kSecCalt,
    kSecCnst,
    kSecKinds
};

// Section numbers of the compiler's object (1-based, fixed order).
enum SecNumber : std::int16_t {
    sn_bits = 1,
    sn_cnst,
    sn_r_init,
    sn_init,
    sn_data,
    sn_r_inis,
    sn_inis,
    sn_dats,
    sn_calt,
    sn_code,
    sn_calf,
    sn_bank,
};

struct SecInfo {
    std::string name;
    bool absolute = false;
    std::uint32_t address = 0;
    std::uint32_t name_record = 0;  // $11 position of the section record that named it
    std::uint32_t first_record = 0; // $11 position of its first section record with byte 22
};

// secinftab: the names in force ("@@" or, in the -ZF mode, "@E") and fixed addresses.
struct SectionTable {
    std::array<SecInfo, kSecKinds> entries;
    explicit SectionTable(bool e_mode);
    SecInfo& operator[](SecKind k) { return entries[k]; }
    const SecInfo& operator[](SecKind k) const { return entries[k]; }
};

// A SECTION pragma given before any code renames its section for the whole unit: the new
// name (at most 8 characters), its fixed address if any, and the record that named it.
// False for a section index outside the table.
bool rename_section(SectionTable& tab, std::uint32_t kind, const std::string& name, bool absolute,
                    std::uint32_t address, std::uint32_t record);

// What the object takes from the common block.
struct ObjectConfig {
    std::uint16_t chip_code = 0;
    std::uint32_t time_stamp = 0;
    std::string device_file;
    std::uint16_t device_version = 0; // 29616
    std::uint16_t device_word2 = 0;   // 29624
    std::uint16_t device_word3 = 0;   // 29618
    std::uint32_t device_word4 = 0;   // 29620
    std::uint16_t vector_base = 0;    // 26873
    bool e_mode = false;              // -ZF mode byte (26871) is 1
    std::uint8_t section_options = 0; // 580: 02H constants, 04H data, 08H short-direct data even
    std::uint8_t debug_level = 0;
    std::uint8_t bank_count = 0;
    std::uint32_t bank_func = 0;
    bool old_bank_spec = false;
    std::uint8_t unit_bank = 0;
    std::uint32_t window_start = 0, window_end = 0, last_bank_end = 0;

    static ObjectConfig from(const core::CommData& c);
    // The bank section is written.
    bool bank_function() const { return bank_func != 0 || (old_bank_spec && unit_bank != 0); }
    std::string bank_section_name() const;
    unsigned vector_entry_size() const { return e_mode ? 3 : 2; }
    unsigned ftbl_entry_size() const { return bank_count ? 8 : 3; }
};

// Relocation lists of the sections with contents, in the object's section order.
enum RelList : std::uint8_t {
    kRelCnst,
    kRelRInit,
    kRelRInis,
    kRelCalt,
    kRelCode,
    kRelCalf,
    kRelBank,
    kRelLists
};
// Line-record lists of the code sections.
enum LnoList : std::uint8_t { kLnoCode, kLnoCalf, kLnoBank, kLnoLists };

struct VectorSlot {
    std::uint16_t address = 0; // second operand of the vector record
    std::uint32_t symbol = 0;  // symbol-table index of the handler
};
struct FtblSlot {
    std::uint16_t slot = 0;
    std::uint32_t symbol = 0; // symbol-table index of the function
    bool banked = false;      // the function's type marks it banked
};

// Everything the record walk left for the object.
struct UnitParts {
    Staging staging;
    std::uint32_t bittop = 0; // bits of the bits section
    std::array<std::vector<formats::Relocation>, kRelLists> relocs;
    std::array<std::vector<formats::LineRecord>, kLnoLists> lines;
    std::vector<formats::SymbolEntry> symbols;
    std::vector<VectorSlot> vectors;              // by slot order, slot = (address >> 1) & 31
    std::vector<FtblSlot> ftbl;                   // by slot order
    std::uint32_t rt_bcalle = formats::kNoSymbol; // symbol of run-time routine 253
};

// What the checks and the message state need from the message system.
struct ObjectMessages {
    std::function<void(int)> raise;                         // raise message n
    std::function<std::pair<bool, bool>()> errors_warnings; // counted so far
};

// Groups of vectors and function-table entries.
struct Group {
    std::uint32_t first = 0, count = 0; // indexes into the vector or function-table list
    std::uint32_t address = 0;
    std::string name;
};
std::vector<Group> vector_groups(const std::vector<VectorSlot>& v);
std::vector<Group> ftbl_groups(const std::vector<FtblSlot>& f);

// xcoff's assembly of the module from the walk's parts.
formats::ObjectModule build_object(const ObjectConfig& cfg, const SectionTable& tab,
                                   UnitParts& parts, const ObjectMessages& msgs);

} // namespace q3v::lo
