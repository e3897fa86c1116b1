// The lines that compilers and the structured-assembler preprocessor embed in assembler
// source: `$DGS` (the compiler's symbolic debug records, or the preprocessor's file name in
// line-only mode), `$DGL` (line numbers) and `$TOL_INF` (the producing tool and version).
// The records become the first entries of the object module's symbol table; the tool values
// become words of the optional header.
#pragma once

#include "formats/object_module.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::asm_ {

class Assembler;
class LineRecords;
class SegmentTable;
struct Symbol;

// `$DGS` record kinds: the position in the keyword table.
enum DebugKind : uint16_t {
    kDbgAutVar = 1,
    kDbgGlvSym,
    kDbgStaSym,
    kDbgRegVar,
    kDbgLabSym,
    kDbgFunArg,
    kDbgRegPar,
    kDbgStrStr,
    kDbgMebStr,
    kDbgUniTag,
    kDbgMebUni,
    kDbgEnmTag,
    kDbgMebEnm,
    kDbgBitFld,
    kDbgTypDef,
    kDbgBegBlk,
    kDbgEndBlk,
    kDbgBegFun,
    kDbgEndFun,
    kDbgEndStr,
    kDbgFilNam,
    kDbgSecNam,
    kDbgModNam,
    kDbgStaPar,
    kDbgIdeFun,
    kDbgAuxStr,
    kDbgAuxBit,
    kDbgAuxTag,
    kDbgAuxEos,
    kDbgAuxBeg,
    kDbgAuxEnd,
    kDbgAuxFun,
    kDbgAuxFil,
    kDbgAuxBlk,
    kDbgLastKind = kDbgAuxBlk
};

// The keyword of a record kind ("AUT_VAR" ...); 0 for a word that is none.
uint16_t debug_kind_of(std::string_view upper_word);
const char* debug_keyword(uint16_t kind);

struct DebugRecord {
    uint16_t kind = 0;
    std::string name;               // symbol records: the name as written
    Symbol* symbol = nullptr;       // symbol records other than END_STR, FIL_NAM, MOD_NAM
    Symbol* value_symbol = nullptr; // a value given as a name
    uint32_t value = 0;
    bool value_undefined = false; // "U" or "U" + bank
    uint8_t bank = 0;
    uint16_t section = 0;
    uint16_t type = 0;
    uint8_t storage_class = 0;
    uint8_t aux_count = 0;
    uint16_t attribute = 0;
    std::array<uint32_t, 5> aux{}; // auxiliary records: their entry words
    std::string file_name;         // AUX_FIL
};

// Values of the `$TOL_INF` lines for the optional header.
struct ToolInfo {
    bool compiler = false;
    uint16_t compiler_version = 0, compiler_diagnostics = 0, flash_option = 0xFFFF, flash_start = 0;
    bool preprocessor = false;
    uint16_t preprocessor_version = 0, preprocessor_diagnostics = 0;
};

class CompilerDebug {
  public:
    static constexpr uint16_t kCompilerTool = 0x3F, kPreprocessorTool = 0x2F;

    explicit CompilerDebug(Assembler& a) : a_(a) {}

    void begin_pass(int pass);

    // Each reads the rest of its line (after the control word) as `text`.
    void dgs_line(std::string_view text);
    void tol_inf_line(std::string_view text);
    // `$DGL k, n` at `location` of the current code segment `section` (0: none).
    void dgl_line(uint16_t k, uint16_t n, LineRecords& lines, uint16_t section, uint32_t location);

    // The source carries the compiler's symbolic debug records.
    bool compiler_mode() const { return compiler_mode_; }
    // The source carries line information only (the preprocessor's output).
    bool line_only() const { return line_only_; }
    // Line-only mode: the C or structured-assembler source named by AUX_FIL.
    const std::string& file_name() const { return file_name_; }
    const ToolInfo& tools() const { return tools_; }
    const std::vector<DebugRecord>& records() const { return records_; }

    // Object module, compiler debug mode: the debug entries (entry i = record i) that take
    // the place of ".file", its auxiliary entry and the module name. `first_global` becomes
    // the value of a FIL_NAM record with value 0.
    // `line_start` is the file offset of the line records.
    void append_entries(std::vector<formats::SymbolEntry>& out, uint32_t first_global,
                        const formats::ObjectModule& m, uint32_t line_start) const;
    // Symbols named by records with an undefined value, and value symbols, take the index
    // of their record (relocations against them name the debug entry).
    void apply_indexes() const;
    // The section of the function whose debug record is number `index`, 0 when unknown.
    uint16_t function_section(uint32_t index) const;

  private:
    bool symbol_record(DebugRecord& r, std::string_view& rest);
    bool aux_record(DebugRecord& r, std::string_view& rest);
    void bad_line();

    Assembler& a_;
    int pass_ = 0;
    bool compiler_mode_ = false;
    bool line_only_ = false;
    std::string file_name_;
    ToolInfo tools_;
    std::vector<DebugRecord> records_;
};

} // namespace q3v::asm_
