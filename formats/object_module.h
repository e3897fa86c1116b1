// Relocatable object modules (".rel") and linked load modules (".lmf"): one container.
//
// Two levels:
//  * record codecs (encode_* / decode_*) for the fixed-size records, for producers that
//    stream their output (the assembler writes raw data in pass 2, the linker through
//    buffers) and for tools that only need a header;
//  * ObjectModule, the whole file in memory, with read_object() and write_object().
//
// Every offset is counted from the first byte of the module (for a library member: the
// first byte after its member header). Readers never read outside the given bytes; every
// fault is an ObjectError value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "formats/relocation_kinds.h"
#include "platform/binary_io.h"

namespace q3v::formats {

// ---------------------------------------------------------------------------------------
// Constants

inline constexpr uint16_t kObjectMagic = 0x1148;
inline constexpr uint16_t kObjectMagicOld = 0x1178; // read only

inline constexpr size_t kFileHeaderSize = 20;
inline constexpr size_t kOptionalHeadSize = 8; // chip code, entry, format word
inline constexpr size_t kToolBlockSize = 60;   // follows the head in the current form
inline constexpr size_t kToolBlockOffset = 28; // file offset of the 60-byte block
inline constexpr size_t kPlacementSize = 20;
inline constexpr size_t kPlacementOffset = 88;    // first placement entry, current form
inline constexpr size_t kPlacementOffsetOld = 28; // first placement entry, old form
inline constexpr size_t kSectionHeaderSize = 52;
inline constexpr size_t kBlockRecordSize = 12;
inline constexpr size_t kRelocationSize = 16;
inline constexpr size_t kLineRecordSize = 8;
inline constexpr size_t kSymbolEntrySize = 20;
inline constexpr size_t kSymbolInlineName = 8; // longer names go to the string table
inline constexpr size_t kAuxInlineFileName = 14;
inline constexpr size_t kSectionNameField = 8;
inline constexpr size_t kDeviceFileNameField = 16;

inline constexpr uint16_t kFormatWord = 0x0100;   // every object module
inline constexpr uint16_t kToolVersion = 0x0381;  // assembler and linker version words
inline constexpr uint32_t kNoSymbol = 0xFFFFFFFF; // relocation without a symbol

// File-header flags.
inline constexpr uint16_t kFlagNoRelocations = 0x0001;
inline constexpr uint16_t kFlagLinked = 0x0002;
inline constexpr uint16_t kFlagNoLineRecords = 0x0004;
inline constexpr uint16_t kFlagNoLocalSymbols = 0x0008;

// Section flags: type in bits 5-6, arrangement class in bits 12-16, bank in bits 8-11
// (load modules).
inline constexpr uint32_t kSectionTypeMask = 0x60;
inline constexpr uint32_t kSectionCode = 0x20;
inline constexpr uint32_t kSectionData = 0x40;
inline constexpr uint32_t kSectionBit = 0x60;
inline constexpr uint32_t kSectionClassMask = 0x1F000;
inline constexpr uint32_t kSectionFixed = 0x1000;
inline constexpr uint32_t kSectionJoined = 0x2000;
inline constexpr uint32_t kSectionEven = 0x8000;
inline constexpr uint32_t kSectionBankMask = 0xF00;

// Placement kinds (bit set) and relocation attribute codes.
inline constexpr uint16_t kPlaceFixed = 1;
inline constexpr uint16_t kPlaceAlign = 2;
inline constexpr uint16_t kPlaceRange = 4;
inline constexpr uint16_t kPlaceSizeAlign = 8;

inline constexpr uint8_t kAttrUnit = 0;
inline constexpr uint8_t kAttrAt = 1;
inline constexpr uint8_t kAttrCallt0 = 8;
inline constexpr uint8_t kAttrFixed = 10;
inline constexpr uint8_t kAttrSaddr = 12;
inline constexpr uint8_t kAttrSaddrp = 13;
inline constexpr uint8_t kAttrLram = 16;
inline constexpr uint8_t kAttrIhram = 17;
inline constexpr uint8_t kAttrDspram = 18;
inline constexpr uint8_t kAttrIxram = 19;
inline constexpr uint8_t kAttrUnitp = 20;
inline constexpr uint8_t kAttrCodunitp = 21;
inline constexpr uint8_t kAttrCodunit = 22;
inline constexpr uint8_t kAttrSecurId = 23;
inline constexpr uint8_t kAttrBank0 = 24; // + n: BANKn

// Symbol section numbers.
inline constexpr int16_t kSectionUndefined = 0;
inline constexpr int16_t kSectionAbsolute = -1;
inline constexpr int16_t kSectionDebug = -2; // file and module entries

// Storage classes.
inline constexpr uint8_t kClassLocalAbsolute = 0;
inline constexpr uint8_t kClassExternal = 2;
inline constexpr uint8_t kClassLocalLabel = 6;
inline constexpr uint8_t kClassPublic = 32;
inline constexpr uint8_t kClassPublicLabel = 38;
inline constexpr uint8_t kClassBlock = 100;
inline constexpr uint8_t kClassFunction = 101;
inline constexpr uint8_t kClassEndOfStruct = 102;
inline constexpr uint8_t kClassFile = 103;
inline constexpr uint8_t kClassModule = 119;
inline constexpr uint8_t kClassSection = 120;
inline constexpr uint8_t kClassScopeAsm = 121;     // ".asm"
inline constexpr uint8_t kClassScopeInclude = 122; // ".bi"
inline constexpr uint8_t kClassScopeMacro = 123;   // macro expansion begin
inline constexpr uint8_t kClassScopeEnd = 124;     // ".ei", ".em"

// Line-record source kinds.
inline constexpr uint16_t kLineMainSource = 0;
inline constexpr uint16_t kLineMacro = 1;
inline constexpr uint16_t kLineInclude = 2;

// `UNIT`, `AT`, ..., "BANKn" for a relocation attribute code; empty when unknown.
std::string relocation_attribute_name(uint8_t code);

// ---------------------------------------------------------------------------------------
// Errors

enum class ObjectFault {
    None,
    TruncatedHeader,       // shorter than the file header or the optional header
    BadMagic,              // neither 0x1148 nor 0x1178
    BadOptionalHeaderSize, // neither the current nor the old form for this section count
    AreaPastEnd,           // an offset and count reach past the end of the file
    AreaInHeaders,         // an area offset points into the headers
    CountOverflow,         // a count too large for its field (writer) or its bytes (reader)
    BadBlocks,             // block lengths exceed the raw data size
    BadStringTable,        // string table missing, announced below 4 bytes, past the end
    StringOutOfRange,      // a name offset outside the string table
    UnterminatedString,    // a name without its NUL inside the string table
    BadAuxCount,           // auxiliary entries run past the symbol table / do not match
    BadSectionNumber,      // symbol section number outside the module
    BadSymbolIndex,        // relocation names no symbol entry
    BadLineWindow,         // a section's line records outside the line-record table
    BadName,               // a name the format cannot hold (NUL inside)
    NoFileEntry,           // symbols present but the first is not a ".file" entry
};

struct ObjectError {
    ObjectFault fault = ObjectFault::None;
    std::string message; // English text naming the field, for the tools' context
    explicit operator bool() const { return fault != ObjectFault::None; }
};

// Fixed text of each fault (the message adds detail).
const char* object_fault_text(ObjectFault f);

// ---------------------------------------------------------------------------------------
// Fixed-size records, field for field.

struct FileHeader {
    uint16_t magic = kObjectMagic;
    uint16_t section_count = 0;
    uint32_t time_stamp = 0;
    uint32_t symbol_table_offset = 0;
    uint32_t symbol_count = 0; // auxiliary entries included
    uint16_t optional_header_size = 0;
    uint16_t flags = 0;
    bool linked() const { return (flags & kFlagLinked) != 0; }
};

// The 60-byte block of the optional header (absent in the old form).
struct ToolBlock {
    uint32_t placement_offset = 0; // 88 with sections, else 0; 0 in a load module
    uint32_t word4 = 8;            // constants 8, 40, 48
    uint32_t word8 = 40;
    uint32_t word12 = 48;
    std::string device_file; // at most 16 characters
    uint16_t compiler_version = 0;
    uint16_t preprocessor_version = 0; // structured assembler
    uint16_t assembler_version = 0;
    uint16_t linker_version = 0;
    uint16_t device_version = 0;
    uint16_t compiler_diagnostics = 0; // bit 0 errors, bit 1 warnings
    uint16_t preprocessor_diagnostics = 0;
    uint16_t assembler_diagnostics = 0;
    uint16_t linker_diagnostics = 0;
    uint16_t flash_start = 0;
    uint16_t flash_option = 0; // 0xFFFF when the source had no compiler line
    uint16_t name_case = 1;    // 1 names folded to upper case, 0 case kept
    uint32_t compiler_value = 0;
    bool operator==(const ToolBlock&) const = default;
};

struct OptionalHeader {
    uint16_t chip_code = 0;
    uint32_t entry = 0;
    uint16_t format_word = kFormatWord;
    bool has_tool_block = true; // false: the old form (read only)
    ToolBlock tool;
    bool operator==(const OptionalHeader&) const = default;
};

struct Placement {
    uint16_t kind = 0;      // kPlace* bits; 0 free
    uint8_t attribute = 0;  // kAttr*
    uint32_t address = 0;   // kind 1: fixed address; kinds 2, 6: alignment (2)
    uint32_t range_low = 0; // kinds 4, 6
    uint32_t range_high = 0;
    uint32_t size_alignment = 0; // kind 8: 2
    bool operator==(const Placement&) const = default;
};

struct SectionHeader {
    std::string name; // at most 8 characters
    uint32_t address = 0;
    uint32_t address2 = 0; // "address again"
    uint32_t memory_size = 0;
    uint32_t raw_data_size = 0;
    uint32_t block_offset = 0;
    uint32_t raw_data_offset = 0;
    uint32_t relocation_offset = 0;
    uint32_t line_offset = 0;
    uint16_t block_count = 0;
    uint16_t relocation_count = 0;
    uint16_t line_count = 0;
    uint32_t flags = 0;
};

struct BlockRecord {
    uint32_t address = 0; // absolute start for a fixed section, else the offset
    uint32_t offset = 0;  // from the start of the section
    uint32_t length = 0;
    bool operator==(const BlockRecord&) const = default;
};

struct Relocation {
    uint16_t type = 0;   // reloc_type(kind, width)
    uint32_t offset = 0; // section-relative address of the field
    uint32_t symbol = kNoSymbol;
    uint32_t addend = 0;
    uint16_t kind() const { return reloc_kind(type); }
    uint16_t width() const { return reloc_width(type); }
    bool operator==(const Relocation&) const = default;
};

struct LineRecord {
    uint32_t address = 0;     // line != 0: statement address; line == 0: symbol index
    uint16_t line = 0;        // 0 opens a group
    uint16_t source_kind = 0; // kLineMainSource / kLineMacro / kLineInclude
    bool operator==(const LineRecord&) const = default;
};

// A symbol entry as stored: the name is either inline or a string-table offset.
struct RawSymbol {
    std::array<uint8_t, 8> name{}; // inline text, or u32 0 + u32 string offset
    uint32_t value = 0;
    int16_t section = 0;
    uint16_t type = 0;
    uint8_t storage_class = 0;
    uint8_t aux_count = 0;
    uint16_t attribute = 0;
    bool long_name() const { return name[0] == 0 && name[1] == 0 && name[2] == 0 && name[3] == 0; }
    uint32_t name_offset() const {
        return uint32_t(name[4]) | uint32_t(name[5]) << 8 | uint32_t(name[6]) << 16 |
               uint32_t(name[7]) << 24;
    }
};

void encode_file_header(platform::ByteWriter& w, const FileHeader& h);
void encode_optional_header(platform::ByteWriter& w, const OptionalHeader& h); // 8 or 68
void encode_placement(platform::ByteWriter& w, const Placement& p);
void encode_section_header(platform::ByteWriter& w, const SectionHeader& h);
void encode_block(platform::ByteWriter& w, const BlockRecord& b);
void encode_relocation(platform::ByteWriter& w, const Relocation& r);
void encode_line(platform::ByteWriter& w, const LineRecord& l);
void encode_symbol(platform::ByteWriter& w, const RawSymbol& s);

// Decoders read one record at the reader's position; they fail the reader when short.
FileHeader decode_file_header(platform::ByteReader& r);
OptionalHeader decode_optional_header(platform::ByteReader& r, bool with_tool_block);
Placement decode_placement(platform::ByteReader& r);
SectionHeader decode_section_header(platform::ByteReader& r);
BlockRecord decode_block(platform::ByteReader& r);
Relocation decode_relocation(platform::ByteReader& r);
LineRecord decode_line(platform::ByteReader& r);
RawSymbol decode_symbol(platform::ByteReader& r);

// Reads and checks the file header alone: size and magic. For tools that report a bad
// magic before anything else.
ObjectError read_file_header(std::span<const uint8_t> file, FileHeader& out);

// Size the optional header has for `sections` sections (object module: 68 + 20n; load
// module: 68).
inline size_t optional_header_size(size_t sections, bool linked) {
    return kOptionalHeadSize + kToolBlockSize + (linked ? 0 : kPlacementSize * sections);
}

// ---------------------------------------------------------------------------------------
// The whole module in memory.

struct Section {
    std::string name;      // written cut to 8 characters
    uint32_t address = 0;  // load module: final start address; 0 in an object module
    uint32_t address2 = 0; // load module: the same again
    uint32_t memory_size = 0;
    uint32_t flags = 0;  // kSection* type, class, bank
    Placement placement; // object modules only (not stored in a load module)
    std::vector<BlockRecord> blocks;
    std::vector<uint8_t> data; // raw data: the blocks back to back, without padding
    std::vector<Relocation> relocations;
    // The section's line records: a window of ObjectModule::lines. Windows of several
    // sections may interleave (the assembler's source-level records are in emission order).
    uint32_t line_first = 0;
    uint32_t line_count = 0;

    uint32_t type() const { return flags & kSectionTypeMask; }
    bool operator==(const Section&) const = default;
};

// One 20-byte entry of the symbol table: a symbol, or an auxiliary entry of the symbol
// before it. Indexes into ObjectModule::symbols are the file's symbol indexes.
struct SymbolEntry {
    bool is_aux = false;

    // Symbol entries.
    std::string name;
    uint32_t value = 0;
    int16_t section = 0;
    uint16_t type = 0;
    uint8_t storage_class = 0;
    uint8_t aux_count = 0; // the entries directly behind must be exactly this many aux entries
    uint16_t attribute = 0;

    // Auxiliary entries: the 20 bytes. A file-name auxiliary entry (the first one of a
    // ".file" entry, the second of a ".bi" entry) also carries its name resolved: the
    // writer stores it inline (bytes 0-13) when it has at most 14 characters, else as u32 0
    // and the string-table offset (bytes 0-7); the other bytes are written as they stand.
    std::array<uint8_t, kSymbolEntrySize> aux{};
    bool has_file_name = false;
    std::string file_name;

    // Word i (0-4) of an auxiliary entry.
    uint32_t aux_word(size_t i) const {
        return uint32_t(aux[4 * i]) | uint32_t(aux[4 * i + 1]) << 8 |
               uint32_t(aux[4 * i + 2]) << 16 | uint32_t(aux[4 * i + 3]) << 24;
    }
    void set_aux_word(size_t i, uint32_t v) {
        for (size_t k = 0; k < 4; ++k)
            aux[4 * i + k] = uint8_t(v >> (8 * k));
    }
    bool is_public() const {
        return !is_aux && (storage_class == kClassPublic || storage_class == kClassPublicLabel);
    }
    bool operator==(const SymbolEntry&) const = default;

    static SymbolEntry symbol(std::string name, uint32_t value, int16_t section, uint16_t type,
                              uint8_t storage_class, uint8_t aux_count = 0, uint16_t attribute = 0);
    static SymbolEntry aux_entry(const std::array<uint8_t, kSymbolEntrySize>& bytes = {});
    static SymbolEntry file_name_aux(std::string file_name);
};

struct ObjectModule {
    uint32_t time_stamp = 0;
    uint16_t flags = 0; // written as given; kFlagLinked makes a load module
    OptionalHeader optional;
    std::vector<Section> sections; // section number = index + 1
    std::vector<LineRecord> lines;
    std::vector<SymbolEntry> symbols;
    // Magic as read (0x1148 or 0x1178); the writer always writes 0x1148.
    uint16_t magic = kObjectMagic;

    bool linked() const { return (flags & kFlagLinked) != 0; }
    bool old_form() const { return !optional.has_tool_block; }
    std::span<const LineRecord> section_lines(const Section& s) const {
        return std::span<const LineRecord>(lines).subspan(s.line_first, s.line_count);
    }
    bool operator==(const ObjectModule&) const = default;
};

// File offset of the line records in a module laid out as the writer writes it.
uint64_t line_records_offset(const ObjectModule& m);

struct ObjectReadOptions {
    // Decode the symbol and string tables. A reader that needs only code and data leaves
    // them out (`symbols` stays empty; relocation symbol indexes are checked against the
    // header's symbol count alone).
    bool symbols = true;
};

// Reads a whole module, checking every count, offset and string index against the bytes.
// Raw data, records and names are copied out; `file` need not outlive `out`.
ObjectError read_object(std::span<const uint8_t> file, ObjectModule& out,
                        const ObjectReadOptions& options = {});

struct ObjectWriteOptions {
    // Long names of equal text share one string-table entry.
    bool share_equal_names = true;
};

// Writes the module in the file order, computing every size, offset and count (section
// count, optional-header size, placement offset word, symbol table offset and count).
// A load module (kFlagLinked) gets no placement entries; a module without symbols gets
// symbol offset and count 0 and no string table. Header flags, time stamp and tool words
// are written as given. Fails, writing nothing, on a model the format cannot hold.
ObjectError write_object(const ObjectModule& m, std::vector<uint8_t>& out,
                         const ObjectWriteOptions& options = {});

// A symbol entry without auxiliary entries whose name its caller holds (an assembler's
// symbol table): a fraction of a SymbolEntry's size, and no copy of the name.
struct PlainSymbol {
    std::string_view name;
    uint32_t value = 0;
    int16_t section = 0;
    uint16_t type = 0;
    uint8_t storage_class = 0;
};

// As above, the symbol table being m.symbols followed by `more` (indexes go on from
// m.symbols.size()).
ObjectError write_object(const ObjectModule& m, std::span<const PlainSymbol> more,
                         std::vector<uint8_t>& out, const ObjectWriteOptions& options = {});

// As above, the file handed to `sink` in consecutive pieces of some dozen kilobytes as it is
// made, instead of whole in memory. The model is checked before the first piece: on a fault
// the sink is never called.
using ObjectSink = void (*)(void* ctx, std::span<const uint8_t> piece);
ObjectError write_object(const ObjectModule& m, std::span<const PlainSymbol> more, ObjectSink sink,
                         void* ctx, const ObjectWriteOptions& options = {});

// File-entry and string helpers.

// Names of the public symbols (classes 32 and 38) in symbol-table order, auxiliary entries
// skipped. `max_length` cuts longer names (the library index keeps at most 256).
std::vector<std::string> public_symbol_names(const ObjectModule& m, size_t max_length = 256);

// Source file name of the module: the file-name auxiliary entry of its ".file" entry, or
// empty when the first entry is not a file entry.
std::string source_file_name(const ObjectModule& m);

// A string table under construction: u32 length, names, padding to 4.
class StringTableBuilder {
  public:
    explicit StringTableBuilder(bool share_equal = true) : share_(share_equal) {}
    // Offset of the name's first character (4 for the first name).
    uint32_t add(std::string_view name);
    // The finished table, length word included and padded to a multiple of 4.
    std::vector<uint8_t> finish() const;
    size_t size() const; // padded size

  private:
    bool share_;
    std::vector<uint8_t> bytes_; // names after the length word
    std::unordered_map<std::string, uint32_t> offsets_;
};

} // namespace q3v::formats
