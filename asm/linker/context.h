// The linker's state for one run: settings, modules, areas, segments, symbols, reporter.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "asm/common/reporter.h"
#include "formats/device_file.h"
#include "formats/object_module.h"
#include "platform/output_file.h"
#include "platform/temp_files.h"

namespace q3v::link {

// The title of the banner and of the map's page header.
inline constexpr const char* kTitle = "Q3V/0 Series Linker W3.80 ";

// A fatal end: thrown by the reporter, caught by run_linker.
struct FatalEnd {};

struct Settings {
    std::vector<std::string> inputs;
    std::string param_file;
    std::string directive_file;
    std::optional<std::string> output; // nullopt: no load module; "" derived
    std::optional<std::string> map;
    std::optional<std::string> error_list;
    std::string temp_dir;
    std::string device_dir;
    std::vector<std::string> libraries;
    std::vector<std::string> library_dirs;
    std::optional<std::string> stack_area;
    bool entry = false;
    std::string entry_name;
    int warning_level = 1;
    bool memory_map = true, directive_list = false, public_list = false, local_list = false;
    int page_length = 63;
    bool form_feed = false;
    bool symbols = true;
    bool keep = false; // -j
    bool boot = false;
    uint16_t boot_address = 0;
    uint16_t monitor_size = 0;
    bool security = false;
    std::array<uint8_t, 10> security_id{};
    bool lmf_input = false;
    std::string command_text;
};

// Device data the link uses.
struct Device {
    bool loaded = false;
    std::string path, chip_name, version_text;
    uint16_t chip_code = 0, common_code = 0;
    bool has_rom = false, has_ram = false, has_lram = false, has_dspram = false, has_ixram = false;
    uint32_t rom_start = 0, rom_end = 0, rom_boundary = 0;
    uint32_t ram_start = 0, ram_end = 0;
    uint32_t ram_own_end = 0; // the RAM record's end, before the SFR area extends it
    uint32_t lram_start = 0, lram_end = 0, dspram_start = 0, dspram_end = 0;
    uint32_t ixram_start = 0, ixram_end = 0;
    bool has_limit = false;
    uint32_t rom_limit = 0, upper_limit = 0xFFFF;
    bool has_sfr = false;
    uint32_t sfr_start = 0, sfr_end = 0, sfr_size = 0, reserved_ram = 0, resram15 = 0;
    // The reserved RAM records (register banks, a debug monitor's work area), inclusive.
    std::vector<std::pair<uint32_t, uint32_t>> resram_ranges;
    uint32_t bank_start = 0, bank_end = 0, last_bank_end = 0;
    int bank_mark = 0;
    std::array<uint8_t, 5> option_value{};
    std::array<bool, 5> option_defined{};
    bool security_id = false;
    bool on_chip_debug = false;
    bool banked() const { return bank_mark != 0; }
    uint32_t lowest_ram() const;
};

// The option bytes and the security ID of the device: bytes that only their own segments
// take (generated "?CSEGOB"n and "?CSEGSI", or the program's own at those addresses). The
// reserved RAM is never given to a segment either; a segment at a fixed address may lie
// there (a program naming the register banks' bytes).
inline constexpr uint32_t kOptionByteStart = 0x80;
inline constexpr uint32_t kSecurityIdStart = 0x85, kSecurityIdEnd = 0x8E;
struct ReservedBytes {
    uint32_t low = 0, high = 0; // inclusive
    std::string name;           // the segment that owns them (none for reserved RAM)
    bool security_id = false;   // the security ID's: a security-ID segment may take them
    bool reserved_ram = false;  // the device's reserved RAM
};

struct Module;
struct Segment;

struct InSection {
    Module* module = nullptr;
    formats::Section* sec = nullptr;
    int number = 0; // 1-based section number in its module
    std::string name;
    Segment* segment = nullptr;
    uint32_t offset = 0;     // in segment (bit-address form for bit segments)
    uint32_t raw_offset = 0; // in the segment's raw data
    uint32_t output_address = 0;
    bool dropped = false;
    bool bad_relocation_pad = false; // first relocation record's padding byte not zero
    std::vector<formats::BlockRecord> blocks;
};

// A class-121 entry of a module that carries function records: where the function's
// line group starts (its symbol index) and its address.
struct FunctionRecord {
    uint32_t position = 0; // symbol index of the entry
    int16_t section = 0;
    uint32_t value = 0;
};

struct Module {
    std::string file;
    std::string member;
    bool from_library = false;
    bool linked_input = false;
    formats::ObjectModule obj;
    std::vector<InSection> sections;
    std::string source_name;
    std::string module_name;
    uint32_t first_output_symbol = 0;
    uint32_t local_count = 0; // entries it contributes, aux included
    // Global-table index of each symbol entry of external linkage (0 for the others), found
    // when its symbols were entered.
    std::vector<uint32_t> global_of;
    bool function_records = false; // its file entry's type says so
    std::vector<FunctionRecord> functions;
    bool regroup_lines = false; // function records and code sections do not pair
    std::string shown_name() const;
};

struct Segment;
struct Area {
    std::string name;
    uint32_t start = 0, size = 0;
    std::string attribute = "RWX";
    std::string space = "REGULAR";
    int space_number = 0;
    bool in_space = false;
};

// One entry of a space's address-ordered list.
struct MapEntry {
    Area* area = nullptr;
    uint32_t start = 0, size = 0;
    Segment* segment = nullptr;
    bool not_free = false;
};

struct Segment {
    std::string name;
    uint32_t address = 0;
    uint32_t size = 0;
    uint32_t raw_size = 0;
    uint32_t flags = 0;
    formats::Placement placement;
    uint8_t attribute = 0;
    uint16_t output_mark = 1;
    uint16_t output_number = 0;
    std::string area_name;
    std::string space_name;
    bool area_given = false, address_given = false, placed = false, area_resolved = false;
    bool is_attribute = false; // area_name names an attribute
    Area* area = nullptr;
    int space = 0;
    bool from_merge = false;
    std::vector<InSection*> sections;
    std::vector<formats::BlockRecord> blocks;
    uint32_t line_count = 0;
    std::vector<uint8_t> data; // generated segments: their bytes
    bool generated = false;
    uint32_t type() const { return flags & formats::kSectionTypeMask; }
    uint32_t arrangement() const { return flags & formats::kSectionClassMask; }
};

// Flags byte of a global entry.
// kGlobalAuxKept: the auxiliary entries are a reference's, written as they stand.
// kGlobalFunctionMerged: a function definition merged into an entry that an earlier module
// made; written once with the global symbols.
inline constexpr uint8_t kGlobalAuxKept = 0x01;
inline constexpr uint8_t kGlobalFunctionMerged = 0x02;

// Flash entry functions of boot-area and flash-area links; the value is the function number.
inline constexpr uint8_t kClassFlashEntry = 125;

// A function symbol: public or static, its attribute marking a function.
inline bool is_function_symbol(uint8_t sclass, uint16_t attribute) {
    return (sclass == formats::kClassPublic || sclass == 3) && (attribute & 3) == 2;
}

struct GlobalSymbol {
    std::string name;
    uint32_t value = 0;
    int16_t section = 0;
    uint16_t type = 0;
    uint8_t sclass = 0;
    uint8_t aux_count = 0;
    uint16_t attribute = 0;
    InSection* def_section = nullptr;
    std::string def_file;
    Module* def_module = nullptr;
    size_t def_entry = 0; // the defining entry's index in its module's symbol table
    std::vector<formats::SymbolEntry> aux;
    uint32_t output_index = 0;
    uint8_t flags = 0;           // kGlobal* bits
    bool module_written = false; // written with its defining module's symbols
    bool defined() const { return section != 0 || def_section != nullptr; }
};

// One argument of a message: a text or a number.
struct MsgArg {
    MsgArg(std::string t) : text(std::move(t)) {}
    MsgArg(const char* t) : text(t) {}
    MsgArg(uint32_t n) : number(n), is_number(true) {}
    MsgArg(int n) : number(uint32_t(n)), is_number(true) {}
    std::string text;
    uint32_t number = 0;
    bool is_number = false;
};
// Formats a message text with its arguments, printf-style.
std::string format_message(const char* text, const std::vector<MsgArg>& args);

// The message reporter's state.
struct Reporter {
    toolmsg::Reporter out; // console, error list, counts
    int errors() const { return int(out.errors()); }
    int warnings() const { return int(out.warnings()); }
    int exit_code = 0;
    bool abort = false, keep_module = true, keep_map = true;
    bool statement_error = false;
    bool unallocated = false;
    int directive_line = 0;
};

class Linker {
  public:
    Settings opt;
    Device dev;
    Reporter rep;
    std::string program_path;

    // Modules and link-wide marks.
    std::vector<std::unique_ptr<Module>> modules;
    std::unordered_map<std::string, std::string> module_names; // name -> first file
    uint16_t chip_code = 0;
    std::string device_file_name, first_file;
    uint16_t format_word = 0;
    bool flash_link = false;
    uint16_t flash_start = 0;
    int flash_expect = -1; // -1 not fixed, -2 unknown, 0 or 0x200
    bool option_word_set = false;
    uint16_t option_word = 0xFFFF;
    bool name_case_set = false;
    uint16_t name_case = 0;
    std::string name_case_file;
    uint16_t compiler_version = 0, preprocessor_version = 0, assembler_version = 0;
    uint16_t device_version = 0;
    uint16_t diag_compiler = 0, diag_pre = 0, diag_asm = 0;
    uint32_t compiler_value = 0;
    bool all_no_locals = true;
    bool input_security_segment = false;
    uint32_t total_sections = 0;
    formats::ToolBlock first_tool;
    bool have_first_tool = false;
    uint16_t first_format_version = 0;
    bool exempt_bank_warning = false;

    // Libraries.
    struct Library {
        std::string name, path;
    };
    std::vector<Library> libraries;
    std::vector<std::string> search_path;

    // Directive names (upper case, kind).
    std::unordered_map<std::string, int> names; // '*' + upper-case name -> kind
    void init_names();
    int name_kind(const std::string& upper) const;
    void add_name(const std::string& upper, int kind);
    std::string directive_text;

    // Areas and segments.
    std::vector<std::unique_ptr<Area>> areas; // global list, creation order
    std::array<std::list<MapEntry>, 16> spaces;
    std::vector<std::unique_ptr<Segment>> segments;
    Segment* find_segment(const std::string& name) const;
    std::array<bool, 5> option_taken{};
    std::vector<ReservedBytes> device_reserved; // set by allocate()
    std::array<uint32_t, 5> default_lo{}, default_hi{};
    std::array<bool, 5> default_present{};
    uint32_t real_data_size = 0;
    uint16_t output_sections = 0;

    // Global symbols: index 1.. (0 unused).
    std::vector<GlobalSymbol> globals{1};
    // Name -> index. A table that grows with the link keeps lookups constant-time; the
    // fixed 2000-bucket chains made large links quadratic.
    std::unordered_map<std::string, uint32_t> global_index;
    uint32_t global_count = 0;
    uint32_t entry_address = 0;
    std::vector<std::string> flash_table{257};

    // Outputs.
    std::string lmf_name, map_name;
    platform::OutputFile lmf, map_out;
    platform::TempFiles temps;
    std::vector<FILE*> temp_streams;
    std::string map_text;

    // messages.cpp
    void report(int level, int number, const std::vector<MsgArg>& args = {});
    void abort_check();
    [[noreturn]] void fatal_end();

    // options.cpp
    int parse_command_line(int argc, char** argv);

    // device.cpp
    int load_device(const std::string& name); // 0 ok, 1 memory, 2 not found/bad, 3 read

    // input.cpp
    void read_inputs();
    // Loads the members of one library that define undefined names; true when any was.
    bool search_library(const Library& lib);
    void read_module(const std::string& file, const std::vector<uint8_t>& bytes, size_t offset,
                     size_t size, const std::string& member);
    void prepare_outputs();
    // Files the run reads and writes are noted as they become known; the second of an input
    // and an output that are one file ends the run with F3008.
    void note_input(const std::string& path);
    void note_output(const std::string& path);
    std::string output_name(const std::optional<std::string>& value, const char* ext);

    // symbols.cpp
    uint32_t lookup(const std::string& name) const;
    uint32_t add_global(const GlobalSymbol& g);
    bool any_undefined() const;
    void enter_symbols(Module& m);
    void set_entry_address();
    void make_stack_symbols();
    void check_flash_entry(Module& m, const formats::SymbolEntry& s);

    // directive.cpp
    void parse_directives();

    // allocation.cpp
    void default_areas();
    void merge_segment(Segment* seg);
    void default_segments();
    void areas_into_spaces();
    void special_segments();
    void default_memory_areas();
    void allocate();
    void option_bytes();
    void number_output();
    bool place(Segment* seg);
    void add_section(Segment* seg, InSection* s);
    bool compatible(Segment* seg, InSection* s);
    Area* find_area(const std::string& name) const;

    // load_module.cpp
    void write_load_module();

    // link_map.cpp
    void map_head();
    void map_tail();
    void map_line(const std::string& text);
    void list_local(const Module& m, const formats::SymbolEntry& s, uint32_t value);
    void list_public(const GlobalSymbol& g);
    bool local_heading = false, public_heading = false;
    int map_lines = 0, map_pages = 0;
    int symbol_list = 0; // 0 none, 1 local, 2 public: heading repeated on new pages

    // linker.cpp
    void cleanup(bool normal);
};

// relocation.cpp: one relocation, for the table-driven tests.
struct RelocContext {
    uint32_t upper_limit = 0xFFFF;
    bool banked = false;
    uint32_t bank_start = 0, bank_end = 0;
};
struct RelocResult {
    uint32_t value = 0;
    std::vector<int> messages; // 304, 305
};
RelocResult compute_relocation(uint16_t type, uint32_t p, uint32_t s, uint32_t a,
                               const RelocContext& ctx);
// The name in messages: empty for a kind not in the table.
const char* relocation_name(uint16_t type);
// Bank of an address: -1 common.
int bank_of(uint32_t address, const RelocContext& ctx);

// The directive name hash (also used for the segment table).
uint16_t name_hash(const std::string& name);

std::string upper(std::string s);

} // namespace q3v::link
