// The common data block: one flat record shared by the driver and every compiler pass.
// It crosses library boundaries as bytes, so the layout below is fixed to the byte.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace q3v::core {

inline constexpr std::uint32_t kCommStamp = 30769;
inline constexpr std::size_t kCommSize = 29668;
inline constexpr std::uint16_t kCompilerVersion = 0x0370;

// Output kinds of the output records (object, lists, assembler source, ...).
inline constexpr std::uint32_t kOutNone = 0;
inline constexpr std::uint32_t kOutFile = 1;
inline constexpr std::uint32_t kOutTempExists = 0x2; // added while the temporary file exists
inline constexpr std::uint32_t kOutConsole = 5;
inline constexpr std::uint32_t kOutDevice = 9;

// Bits of tmp_flags.
inline constexpr std::uint16_t kTmpCollected = 0x200; // the collected-message file ($19) exists

#pragma pack(push, 1)
struct CommData {
    std::uint32_t stamp;         // kCommStamp, set first
    std::uint32_t time_parts[6]; // year-1900, month 0-11, day, hour, minute, second
    std::uint32_t time_stamp;    // the same moment in seconds since 1970, local time
    char prog_word[7];           // "CCQ3V0", heads every message line
    std::uint8_t reserved_39;    //
    char param_file[261];        // parameter file name, empty when none
    std::uint16_t chip_known;    // set by the front end when the source names the chip
    std::uint32_t obj_kind;      // object output kind
    char obj_name[261];          //
    std::uint32_t code_bits;     // code and optimisation bits
    std::uint8_t mem_model;      // 1 normal, 2 static
    std::uint16_t static_size;   // static-model common-area size 0-16
    std::uint16_t mem_mode;      // memory-mode level 0-2
    std::uint8_t debug_opt;      // debug-information option given
    std::uint8_t debug_info_lvl; // debug-information level 1 or 2
    std::uint8_t warn_opt_level; // warning-optimisation level 0-2
    std::uint8_t reg_flags;      // register / section flags, initially 15
    std::uint8_t debug_level;    // 0 none, 3 level 1, 1 level 2
    std::uint8_t lib_variant;    // library-variant bits
    std::uint32_t pp_kind;       // preprocess-list output kind
    char pp_name[261];           //
    std::uint8_t pp_bits;        // preprocess-list content bits (c d f i l n)
    std::uint8_t macro_count;    // number of -D/-U entries
    char macros[30][257];        // "name=value" defines, "name" undefines
    std::uint8_t include_count;  // number of include directories
    char include_dirs[65][261];  // each ending with the path separator
    std::uint32_t asm_kind;      // assembler-source output kind
    char asm_name[261];          //
    std::uint8_t asm_mode;       // 0 plain, 1 with C lines, 2 with C and include lines
    std::uint32_t xref_kind;     // cross-reference list output kind
    char xref_name[261];         //
    std::uint32_t ecc_kind;      // error list (".ecc") output kind
    char ecc_name[261];          //
    std::uint32_t cer_kind;      // error list with source (".cer") output kind
    char cer_name[261];          //
    std::uint32_t file_err_kind; // per-file error list output kind (set by the passes)
    char file_err_name[261];     //
    std::uint32_t line_width;    // 72-132
    std::uint32_t page_length;   // 0 or 20-65535
    std::uint32_t tab_width;     // 0-8
    std::uint8_t form_feed;      // form feed at the end of a list
    std::uint8_t warning_level;  // 0, 1 or 2
    std::uint8_t verbose;        //
    std::uint8_t portability;    // portability check / strict mode
    std::uint8_t lang_ext;       // two language-extension switches (comments)
    std::uint8_t kanji_code;     // 1 none, 2 Shift-JIS, 4 EUC
    std::uint8_t promo_ext;      // integer-promotion and static-model extension switches
    std::uint8_t flash_table;    // flash-table mode
    std::uint8_t padding_report; // cleared by the driver
    std::uint16_t vector_base;   // cleared by the driver; extension-table address
    std::uint8_t flag_26875;     // initially 1; one option clears it
    char tmp_dir[261];           // temporary directory ending with '/', or empty
    char source_name[261];       //
    char module_name[256];       // set by the NAME pragma
    char tmp_base[256];          // temporary base name (file part only)
    char cmdline[1118];          // the arguments joined by single blanks
    std::uint8_t unit_bank;      // bank of the unit (function information)
    std::uint32_t bank_func;     // banked-unit word, cleared by the driver
    std::uint32_t banked_static; // banked-static-calls word, cleared by the driver
    std::uint32_t fin_kind;      // function-information file wanted (1)
    char fin_name[261];          //
    std::uint8_t old_bank_spec;  // old bank scheme in force
    char device_dir[256];        // device-file directory, or empty
    std::uint8_t abort_flag;     // set by a fatal message
    std::uint32_t error_count;   //
    std::uint32_t warning_count; //
    std::uint16_t tmp_flags;     // temporary files of the passes (kTmpCollected, ...)
    std::uint16_t tmp_flags2;    // $30 and $31
    std::uint32_t tmp_flags3;    // $40 and up: bit (n - 40)
    std::uint16_t chip_code;     // chip code of the device-file header
    char chip_name[11];          // chip name as given (at most 10 characters)
    char chip_macro[11];         // chip macro name
    char device_file[16];        // "d" + chip name in lower case + ".q3v"
    std::uint16_t version;       // compiler version 0x0370; later the device-file version
    std::uint16_t object_flags;  // option flags for the object module
    std::uint32_t device_word4;  // cleared by the driver
    std::uint16_t device_format; // format version of the device file (set by the front end)
    std::uint8_t muldiv_mode;    // multiply/divide kind of the chip
    char target_chip[16];        // target chip for the closing report
    char device_version[10];     // device-file version text for the closing report
    std::uint32_t bank_word0;    //
    std::uint32_t bank_word1;    //
    std::uint8_t bank_count;     // 0 without banks, else the device file's count + 1
    std::uint32_t bank_word3;    //
    std::uint8_t long_names;     // long file names (1) or DOS names (0)
    std::uint8_t more_info;      // more information in internal-check messages
};
#pragma pack(pop)

static_assert(std::endian::native == std::endian::little, "the block is little-endian bytes");
static_assert(sizeof(CommData) == kCommSize);
static_assert(offsetof(CommData, time_parts) == 4);
static_assert(offsetof(CommData, time_stamp) == 28);
static_assert(offsetof(CommData, prog_word) == 32);
static_assert(offsetof(CommData, param_file) == 40);
static_assert(offsetof(CommData, chip_known) == 301);
static_assert(offsetof(CommData, obj_kind) == 303);
static_assert(offsetof(CommData, obj_name) == 307);
static_assert(offsetof(CommData, code_bits) == 568);
static_assert(offsetof(CommData, mem_model) == 572);
static_assert(offsetof(CommData, static_size) == 573);
static_assert(offsetof(CommData, mem_mode) == 575);
static_assert(offsetof(CommData, debug_opt) == 577);
static_assert(offsetof(CommData, debug_info_lvl) == 578);
static_assert(offsetof(CommData, warn_opt_level) == 579);
static_assert(offsetof(CommData, reg_flags) == 580);
static_assert(offsetof(CommData, debug_level) == 581);
static_assert(offsetof(CommData, lib_variant) == 582);
static_assert(offsetof(CommData, pp_kind) == 583);
static_assert(offsetof(CommData, pp_name) == 587);
static_assert(offsetof(CommData, pp_bits) == 848);
static_assert(offsetof(CommData, macro_count) == 849);
static_assert(offsetof(CommData, macros) == 850);
static_assert(offsetof(CommData, include_count) == 8560);
static_assert(offsetof(CommData, include_dirs) == 8561);
static_assert(offsetof(CommData, asm_kind) == 25526);
static_assert(offsetof(CommData, asm_name) == 25530);
static_assert(offsetof(CommData, asm_mode) == 25791);
static_assert(offsetof(CommData, xref_kind) == 25792);
static_assert(offsetof(CommData, xref_name) == 25796);
static_assert(offsetof(CommData, ecc_kind) == 26057);
static_assert(offsetof(CommData, ecc_name) == 26061);
static_assert(offsetof(CommData, cer_kind) == 26322);
static_assert(offsetof(CommData, cer_name) == 26326);
static_assert(offsetof(CommData, file_err_kind) == 26587);
static_assert(offsetof(CommData, file_err_name) == 26591);
static_assert(offsetof(CommData, line_width) == 26852);
static_assert(offsetof(CommData, page_length) == 26856);
static_assert(offsetof(CommData, tab_width) == 26860);
static_assert(offsetof(CommData, form_feed) == 26864);
static_assert(offsetof(CommData, warning_level) == 26865);
static_assert(offsetof(CommData, verbose) == 26866);
static_assert(offsetof(CommData, portability) == 26867);
static_assert(offsetof(CommData, lang_ext) == 26868);
static_assert(offsetof(CommData, kanji_code) == 26869);
static_assert(offsetof(CommData, promo_ext) == 26870);
static_assert(offsetof(CommData, flash_table) == 26871);
static_assert(offsetof(CommData, padding_report) == 26872);
static_assert(offsetof(CommData, vector_base) == 26873);
static_assert(offsetof(CommData, flag_26875) == 26875);
static_assert(offsetof(CommData, tmp_dir) == 26876);
static_assert(offsetof(CommData, source_name) == 27137);
static_assert(offsetof(CommData, module_name) == 27398);
static_assert(offsetof(CommData, tmp_base) == 27654);
static_assert(offsetof(CommData, cmdline) == 27910);
static_assert(offsetof(CommData, unit_bank) == 29028);
static_assert(offsetof(CommData, bank_func) == 29029);
static_assert(offsetof(CommData, banked_static) == 29033);
static_assert(offsetof(CommData, fin_kind) == 29037);
static_assert(offsetof(CommData, fin_name) == 29041);
static_assert(offsetof(CommData, old_bank_spec) == 29302);
static_assert(offsetof(CommData, device_dir) == 29303);
static_assert(offsetof(CommData, abort_flag) == 29559);
static_assert(offsetof(CommData, error_count) == 29560);
static_assert(offsetof(CommData, warning_count) == 29564);
static_assert(offsetof(CommData, tmp_flags) == 29568);
static_assert(offsetof(CommData, tmp_flags2) == 29570);
static_assert(offsetof(CommData, tmp_flags3) == 29572);
static_assert(offsetof(CommData, chip_code) == 29576);
static_assert(offsetof(CommData, chip_name) == 29578);
static_assert(offsetof(CommData, chip_macro) == 29589);
static_assert(offsetof(CommData, device_file) == 29600);
static_assert(offsetof(CommData, version) == 29616);
static_assert(offsetof(CommData, object_flags) == 29618);
static_assert(offsetof(CommData, device_word4) == 29620);
static_assert(offsetof(CommData, device_format) == 29624);
static_assert(offsetof(CommData, muldiv_mode) == 29626);
static_assert(offsetof(CommData, target_chip) == 29627);
static_assert(offsetof(CommData, device_version) == 29643);
static_assert(offsetof(CommData, bank_word0) == 29653);
static_assert(offsetof(CommData, bank_word1) == 29657);
static_assert(offsetof(CommData, bank_count) == 29661);
static_assert(offsetof(CommData, bank_word3) == 29662);
static_assert(offsetof(CommData, long_names) == 29666);
static_assert(offsetof(CommData, more_info) == 29667);

// Stores a text in a fixed field of the block. A value that does not fit with its NUL is
// refused (false) and the field is left as it was, so the caller can report it.
template <std::size_t N> [[nodiscard]] bool set_field(char (&field)[N], std::string_view value) {
    if (value.size() >= N || value.find('\0') != std::string_view::npos) return false;
    std::memcpy(field, value.data(), value.size());
    std::memset(field + value.size(), 0, N - value.size());
    return true;
}

// Appends to a fixed field; refused like set_field when the result would not fit.
template <std::size_t N> [[nodiscard]] bool append_field(char (&field)[N], std::string_view value) {
    std::size_t len = ::strnlen(field, N);
    if (len + value.size() >= N || value.find('\0') != std::string_view::npos) return false;
    std::memcpy(field + len, value.data(), value.size());
    field[len + value.size()] = '\0';
    return true;
}

// The text of a fixed field; a field without NUL ends at its last byte.
template <std::size_t N> std::string_view field_text(const char (&field)[N]) {
    return std::string_view(field, ::strnlen(field, N));
}

} // namespace q3v::core
