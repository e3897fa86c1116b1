// The statement layer of the assembler: receives every parsed statement (StatementSink),
// does each pass's half of the work (directives, encoder, value rules), settles segments and
// automatic branches between the passes (PassHooks) and writes the object module.
//
// Controls, macros and the assemble list plug in through `set_extension`: statements of
// those kinds go to the extension; without one they are reported as not implemented.
#pragma once

#include "asm/assembler/assembler.h"
#include "asm/assembler/encoder.h"
#include "asm/assembler/relocation.h"
#include "asm/assembler/segments.h"

namespace q3v::asm_ {

class StatementLayer final : public StatementSink, public PassHooks {
  public:
    explicit StatementLayer(Assembler& a);

    // Statements of kinds Control, MacroDef, MacroCall, Rept, Irp, Exitm go to `ext`.
    void set_extension(StatementSink* ext) { ext_ = ext; }

    SegmentTable& segments() { return segs_; }
    ValueRules& rules() { return rules_; }

    // StatementSink.
    void label(Symbol& s) override;
    bool statement(Statement& st, Lexer& lexer) override;
    void end_of_statement() override;

    // PassHooks.
    void begin_pass(Assembler&, int pass) override;
    void apply_definition(Assembler&, std::string_view name, uint16_t value) override;
    void between_passes(Assembler&) override;
    void after_pass2(Assembler&) override;
    bool write_outputs(Assembler&) override;

  private:
    // Directives (directives.cpp).
    void data(const Statement& st, int width);
    void reserve(const Statement& st);
    void equ(const Statement& st);
    void set(const Statement& st);
    void sfr(const Statement& st, bool pair);
    void dbit(const Statement& st);
    void publics(const Statement& st);
    void externs(const Statement& st, bool bits);
    void module_name(Lexer& lexer);
    void define_number(Symbol& s, uint16_t value, uint16_t segment, uint16_t attributes);

    Assembler& a_;
    SegmentTable segs_;
    ValueRules rules_;
    Encoder encoder_;
    StatementSink* ext_ = nullptr;
    uint32_t statement_no_ = 0;
    bool ended_ = false;
    bool after_end_warned_ = false;
    bool name_seen_ = false;
};

} // namespace q3v::asm_
