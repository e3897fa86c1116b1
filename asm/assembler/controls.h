// The controls: the module header read at the start of each pass, and the front of the
// statement layer that runs conditional assembly, switches, include files, the listing
// controls and the macro machinery before handing every other statement on.
#pragma once

#include "asm/assembler/assembler.h"
#include "asm/assembler/list_file.h"
#include "asm/assembler/macros.h"
#include "asm/assembler/statement.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace q3v::asm_ {

class Assembler;
class Diagnostics;
class SourceReader;
class StatementLayer;
struct Settings;

// Reads the header controls at the reader's position and leaves the reader at the start of
// the first line that is not one. `processor_seen` carries over between the passes.
void read_module_header(SourceReader& reader, Diagnostics& diag, Settings& settings, int pass,
                        bool& processor_seen);

class ControlLayer final : public StatementSink {
  public:
    static constexpr size_t kMaxConditions = 8, kMaxIncludes = 8, kMaxSwitches = 1000;

    // `next` does everything else; the list is handed to the assembler for it.
    ControlLayer(Assembler& a, StatementLayer& next);

    ListFile& list() { return list_; }
    Macros& macros() { return macros_; }
    StatementLayer& statements() { return next_; }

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

    // Around the passes; each hands on to the statement layer.
    void begin_pass(Assembler&, int pass);
    void apply_definition(Assembler&, std::string_view name, uint16_t value);
    void between_passes(Assembler&);
    void after_pass2(Assembler&);
    // The object module (statement layer), then the assemble list.
    void write_outputs(Assembler&);

    // Conditional base levels of include files and macro expansions.
    void open_base();
    // `report`: open blocks above the base get E2608; EXITM closes them silently.
    void close_base(bool report);
    // Skips source lines of a part that is not assembled (each still a listed statement).
    void skip_lines(bool to_endif, bool level_has_else);
    // The includes opened within the innermost expansion are closed (EXITM).
    void level_popped(InputKind kind);
    void set_lexer_hooks(Lexer& lexer);

  private:
    struct Condition {
        uint8_t part = 1; // 1 IF/ELSEIF part, 2 ELSE part
        bool taken = false;
    };
    void control(Statement& st, Lexer& lexer);
    bool condition(const Statement& st);
    void open_if(bool value);
    void else_if(const Statement& st);
    void include(const Statement& st, Lexer& lexer);
    void set_switches(const Statement& st, bool value);
    void finish_source();
    std::string switch_key(std::string_view name) const;
    static void level_end_thunk(void* self);

    Assembler& a_;
    StatementLayer& next_;
    ListFile list_;
    Macros macros_;
    std::vector<Condition> conds_;
    std::vector<size_t> bases_;
    unsigned includes_ = 0;
    std::unordered_map<std::string, bool> switches_;
    uint32_t stno_ = 0;
};

} // namespace q3v::asm_
