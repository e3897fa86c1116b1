// The statement layer of the assembler: receives the statements the control layer hands on
// (StatementSink), does each pass's half of the work (directives, encoder, value rules),
// settles segments and automatic branches between the passes and writes the object module.
#pragma once

#include <optional>

#include "asm/assembler/assembler.h"
#include "asm/assembler/debug_info.h"
#include "asm/assembler/encoder.h"
#include "asm/assembler/line_records.h"
#include "asm/assembler/relocation.h"
#include "asm/assembler/segments.h"
#include "asm/assembler/symbol_list.h"

namespace q3v::asm_ {

class StatementLayer final : public StatementSink {
  public:
    explicit StatementLayer(Assembler& a);

    SegmentTable& segments() { return segs_; }
    ValueRules& rules() { return rules_; }
    // Source-level debug output: includes, macro expansions and REPT/IRP blocks announce
    // their begin and end here.
    LineRecords& line_records() { return lines_; }
    // The compiler's and the preprocessor's debug lines ($DGS, $DGL, $TOL_INF).
    CompilerDebug& compiler_debug() { return debug_; }
    // The references of pass 2 (recorded with -kx); macro definitions are added by the
    // macro machinery.
    CrossReferences& cross_references() { return xref_; }
    uint32_t statement_number() const { return statement_no_ + 1; }
    // After pass 2: the section that follows the segment information in the list: the
    // cross-reference list (-kx), else the symbol table list (-ks), else nothing.
    std::optional<ListSection> symbol_list_section(int width, bool banks);

    // StatementSink.
    void label(Symbol& s) override;
    bool statement(Statement& st, Lexer& lexer) override;
    void end_of_statement() override;
    bool repeat(uint32_t origin, Lexer& lexer) override;
    bool branch(const Keyword& keyword, Symbol& target, Lexer& lexer) override;
    bool symbol_operand(const Keyword& keyword, const Operand& operand, Symbol& target,
                        Lexer& lexer) override;
    bool constant_data(int width, const uint16_t* values, size_t count, Lexer& lexer) override;
    bool label_word(Symbol& target, Lexer& lexer) override;
    void name_list(uint16_t token, std::span<Symbol* const> names, Lexer& lexer) override;

    // Around the passes.
    void begin_pass(Assembler&, int pass);
    void apply_definition(Assembler&, std::string_view name, uint16_t value);
    void between_passes(Assembler&);
    void after_pass2(Assembler&);
    void write_outputs(Assembler&);

  private:
    void statement_begins(Lexer& lexer);
    // Directives (directives.cpp).
    void data(const Statement& st, int width);
    void reserve(const Statement& st);
    void equ(const Statement& st);
    void set(const Statement& st);
    void sfr(const Statement& st, bool pair);
    void dbit(const Statement& st);
    void publics(std::span<Symbol* const> names);
    void externs(std::span<Symbol* const> names, bool bits);
    void declarations(std::span<Symbol* const> names);
    void module_name(Lexer& lexer);
    void define_number(Symbol& s, uint16_t value, uint16_t segment, uint16_t attributes);
    // $DGS, $DGL, $TOL_INF; true when the line was consumed.
    bool debug_control(Statement& st, Lexer& lexer);
    void record_references(const Statement& st);

    Assembler& a_;
    SegmentTable segs_;
    ValueRules rules_;
    Encoder encoder_;
    LineRecords lines_;
    CompilerDebug debug_;
    CrossReferences xref_;
    uint32_t statement_no_ = 0;
    bool ended_ = false;
    bool name_seen_ = false;
};

} // namespace q3v::asm_
