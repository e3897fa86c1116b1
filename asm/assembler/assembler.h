// One assembler run: start-up, the two passes over the source, the end of the run.
//
// The parser hands every statement to the control layer (conditional assembly, includes,
// macros, the assemble list), which hands the rest to the statement layer (directives,
// encoder, object module). Pass 2 builds the instruction lines pass 1 kept (line_replay.h)
// instead of parsing their text again.
#pragma once

#include "asm/assembler/device.h"
#include "asm/assembler/diagnostics.h"
#include "asm/assembler/expr.h"
#include "asm/assembler/line_replay.h"
#include "asm/assembler/memory_pool.h"
#include "asm/assembler/options.h"
#include "asm/assembler/source_reader.h"
#include "asm/assembler/statement.h"
#include "asm/assembler/string_pool.h"
#include "asm/assembler/symbol_table.h"
#include "platform/output_file.h"

#include <iostream>
#include <memory>
#include <sstream>

namespace q3v::asm_ {

class ControlLayer;
class ListFile;
class StatementLayer;

// Module name from a source file name: the part after the last separator and before the
// last ".", at most 8 bytes (a double-byte character is not split).
std::string module_name_of(std::string_view path, bool double_byte);

// Value of a -d definition: radix from the last character, digits from the first.
uint16_t definition_value(std::string_view text);

class Assembler {
  public:
    explicit Assembler(Settings settings, std::ostream& out = std::cout);
    ~Assembler();

    // The whole run after the command line: returns the exit code.
    int run();

    Settings& settings() { return settings_; }
    size_t source_size() const { return source_text_.size(); }
    Diagnostics& diag() { return diag_; }
    MemoryPool& pool() { return pool_; }
    SymbolTable& symbols() { return symbols_; }
    DeviceData& device() { return device_; }
    SourceReader& reader() { return reader_; }
    ExprBuilder& exprs() { return exprs_; }
    DecisionRecord& decisions() { return decisions_; }
    int pass() const { return pass_; }

    // The statement layer: segments, symbols' value rules and the lists it builds stay
    // readable after run().
    StatementLayer& statements() { return *statements_; }
    // The assemble list of the run: the statement layer reports each statement's bytes,
    // addresses and relocation marks to it (see list_file.h).
    ListFile& list();
    // Notes a file the run reads; one that is an output of the run ends it with F2008.
    void note_input(std::string_view path);
    // The object module and the list file: written in full under temporary names and put in
    // place together when the run ends well, so an aborted run leaves the old files alone.
    platform::OutputFile& object_output() { return object_out_; }
    platform::OutputFile& list_output() { return list_out_; }

  private:
    void start_pass1();
    void run_pass(int pass);
    void read_module_header();
    void check_chip();
    bool close_error_list(bool aborted);
    void close_run(bool aborted);
    void note_outputs();

    Settings settings_;
    std::ostream& out_;
    Diagnostics diag_;
    MemoryPool pool_;
    StringPool strings_;
    SymbolTable symbols_;
    DecisionRecord decisions_;
    ExprBuilder exprs_;
    DeviceData device_;
    LineReplay kept_lines_{device_.keywords, device_.sfrs}; // pass 1's lines for pass 2
    SourceReader reader_;
    std::string source_text_;
    std::unique_ptr<std::ostringstream> error_list_;
    platform::OutputFile error_list_out_, object_out_, list_out_;
    std::unique_ptr<StatementLayer> statements_;
    std::unique_ptr<ControlLayer> controls_; // in front of statements_
    int pass_ = 0;
    bool processor_seen_ = false;
    bool reading_ = false; // the source reader has been opened (messages carry its lines)
    struct Temp;
    std::unique_ptr<Temp> temp_;
};

} // namespace q3v::asm_
