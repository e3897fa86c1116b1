// Source-level debug output: the scope records (".asm", ".bi"/".ei", macro begin/".em"),
// the source level stack that gives every line record its source kind, and the line-record
// store of pass 2 with each code segment's window of records.
//
// Who calls what:
//   - the segment table, when a code segment becomes current: segment_entered();
//   - the segment table, for the first emission of a statement into a code segment and for
//     DS in a code segment: statement_line();
//   - the include control and the end of an include file: include_begin() / include_end();
//   - a macro call and the end of its expansion: macro_begin() / macro_end();
//   - REPT/IRP blocks: repeat_begin() / repeat_end();
//   - the statement layer after every statement: end_statement();
//   - $DGL lines of the compiler's debug mode: function_start() / compiler_line().
#pragma once

#include "asm/assembler/source_reader.h"
#include "formats/object_module.h"

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::asm_ {

class Assembler;
class SegmentTable;

enum class ScopeKind : uint16_t {
    Dropped = 0,
    CodeSegment = 1,
    IncludeBegin = 2,
    IncludeEnd = 3,
    MacroBegin = 4,
    MacroEnd = 5
};

struct ScopeRecord {
    ScopeKind kind = ScopeKind::Dropped;
    uint32_t entry_index = 0; // symbol-table index of the record's entry
    uint32_t partner = 0;     // end records: the begin record's entry index
    std::string name;         // include file (no folder) or macro name
    uint16_t depth = 0;       // include depth + macro depth when opened
    uint32_t first_line = 0;  // running number of the first line record inside
    uint32_t last_line = 0;   // running number of the last line record inside
    uint32_t code_size = 0;   // bytes emitted inside (begin records)
    uint16_t section = 0;     // code-segment scopes
    uint32_t code_start = 0;  // code-segment scopes: location where the scope opens
};

// Level marks of the source level stack.
enum LevelMark : uint16_t { kLevelMain = 0, kLevelMacro = 1, kLevelInclude = 2, kLevelRepeat = 4 };

class LineRecords {
  public:
    static constexpr uint32_t kFirstEntryIndex = 3; // after .file, its aux entry, module name

    explicit LineRecords(Assembler& a);

    // -ga in force (changes as the module header and line-only mode decide).
    bool source_debug() const;

    // `statements`: how many statements pass 1 had, a bound of the records of pass 2 as a
    // rule, for which room is made at once (no copies of a growing store).
    void begin_pass(int pass, size_t statements = 0);
    // Between the passes and after pass 2: open scopes are closed.
    void close_open_scopes();

    // Scope and level events.
    void segment_entered(uint16_t section, bool code, uint32_t location);
    void include_begin(const std::string& file_name);
    void include_end();
    void macro_begin(const std::string& macro_name);
    void macro_end();
    void repeat_begin(uint32_t location, unsigned line);
    void repeat_end();

    // A line record for the statement at `location` on source line `line` in the current
    // code segment (once per statement; later calls of the same statement are ignored).
    void statement_line(uint16_t section, uint32_t location, unsigned line);
    // Bytes emitted into a code segment (sizes of the open scopes).
    void code_emitted(uint32_t n);
    // Both for `n` bytes of a statement in code segment `section`, pass 2 with source debug
    // information on. Inline for every emission of the main source outside REPT/IRP blocks
    // and nested scopes, where the record's kind is the main source's and only the code
    // segment's scope grows.
    void statement_bytes(uint16_t section, uint32_t location, uint32_t n) {
        if (pass_ != 2 || repeat_depth_ || line_only_ || !open_.empty() || levels_.size() != 1 ||
            reader_.kind() != InputKind::Source) {
            statement_line(section, location, reader_.line());
            code_emitted(n);
            return;
        }
        if (!statement_has_record_) {
            statement_has_record_ = true;
            add_record({location, static_cast<uint16_t>(reader_.line()), formats::kLineMainSource},
                       section);
        }
        if (code_scope_ >= 0) scopes_[static_cast<size_t>(code_scope_)].code_size += n;
    }
    void end_statement() { statement_has_record_ = false; } // every line: inline

    // Compiler debug mode ($DGL).
    void function_start(uint16_t section, uint32_t debug_record);
    void compiler_line(uint16_t section, uint32_t location, unsigned line);
    // Compiler line-only mode: the line the next records carry.
    void set_line_only(bool on) { line_only_ = on; }
    void set_remembered_line(unsigned line) { remembered_line_ = line; }

    // The object writer's view.
    uint32_t scope_entry_count() const { return next_entry_ - kFirstEntryIndex; }
    const std::vector<ScopeRecord>& scopes() const { return scopes_; }
    const std::vector<formats::LineRecord>& records() const { return lines_; }
    // Section of every record (0: none), parallel to records().
    const std::vector<uint16_t>& record_sections() const { return sections_; }
    // The scope entries (each with its auxiliary entries), in record order. The first
    // auxiliary entry holds: word 0 and 1 the running numbers of the first and the last line
    // record inside the scope, word 2 its code size, word 3 the code start (".asm") or the
    // begin entry's index (end entries), word 4 the depth; ".bi" has the file name second.
    void append_scope_entries(std::vector<formats::SymbolEntry>& out) const;
    // Fills lines and the code sections' windows: records in the order made (-ga) or
    // regrouped by function and section (compiler debug mode, `function_section` gives the
    // section of a function-start record's debug record index).
    void place_records(formats::ObjectModule& m, bool regroup,
                       uint16_t (*function_section)(void* ctx, uint32_t index), void* ctx) const;
    uint16_t level_kind() const;

  private:
    uint32_t add_scope(ScopeKind kind, std::string name);
    void close_scope(ScopeKind end_kind);
    void add_record(const formats::LineRecord& r, uint16_t section) {
        lines_.push_back(r);
        sections_.push_back(section);
    }
    bool active() const;

    Assembler& a_;
    const SourceReader& reader_;
    int pass_ = 0;
    std::vector<ScopeRecord> scopes_;
    uint32_t next_entry_ = kFirstEntryIndex;
    std::vector<size_t> open_; // indexes into scopes_ of open include/macro begin records
    int code_scope_ = -1;      // open code-segment scope
    std::vector<uint16_t> levels_{kLevelMain};
    unsigned repeat_depth_ = 0;
    uint32_t repeat_location_ = 0;
    unsigned repeat_line_ = 0;
    uint16_t repeat_section_ = 0;
    std::vector<formats::LineRecord> lines_;
    std::vector<uint16_t> sections_;
    bool statement_has_record_ = false;
    unsigned remembered_line_ = 0;
    bool line_only_ = false;
    uint16_t current_code_ = 0; // current code segment (0: a data or bit segment)
    uint32_t repeat_bytes_ = 0;
};

} // namespace q3v::asm_
