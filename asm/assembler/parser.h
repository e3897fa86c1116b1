// The statement grammar: a recursive-descent parser over the lexer's classified tokens that
// builds Statement records and hands them to a StatementSink, with recovery to the next line.
#pragma once

#include "asm/assembler/lexer.h"
#include "asm/assembler/line_cache.h"
#include "asm/assembler/line_replay.h"
#include "asm/assembler/statement.h"

namespace q3v::asm_ {

class Diagnostics;
class ExprBuilder;
class SymbolTable;

class Parser {
  public:
    Parser(Lexer& lexer, ExprBuilder& exprs, Diagnostics& diag, SymbolTable& symbols,
           StatementSink& sink)
        : lex_(lexer), ex_(exprs), diag_(diag), symbols_(symbols), sink_(sink) {}

    // Parses to END or the end of input: 0 success, 1 failure.
    int parse();

    // Expression parsing, also used by the statement layer for text it reads itself.
    ExprNode* expression();

    // Pass 1 keeps the instruction lines of the main source that pass 2 can build again
    // without their text (the builder must keep its calls); pass 2 takes them. Pass 1 also
    // takes a line whose text it kept before from that line's record.
    void keep_lines(LineReplay* to, size_t source_bytes) {
        keep_ = to;
        cache_ = to ? std::make_unique<LineCache>(source_bytes) : nullptr;
        label_cache_ = to ? std::make_unique<LineCache>(source_bytes) : nullptr;
    }
    void replay_lines(LineReplay* from) { replay_ = from; }

  private:
    struct SyntaxError {};
    void advance();
    void begin_line();
    void note_symbol();
    void keep_line(const Statement& st);
    bool replayed(Statement& st);
    bool repeated(Statement& st);
    bool labelled(Statement& st);
    [[gnu::noinline]] bool looked_up(std::string_view w, Statement& st);
    [[gnu::noinline]] bool label_looked_up(std::string_view w, Statement& st);
    bool from_record(const LineReplay& lines, const uint8_t* record, Statement& st);
    template <bool Labelled>
    bool taken(const LineReplay& lines, const uint8_t* record, Statement& st, Symbol* label,
               size_t rest);
    template <bool Labelled>
    [[gnu::noinline]] bool built(const LineReplay& lines, const uint8_t* record, Statement& st,
                                 Symbol* label, size_t start, bool whole, bool clean,
                                 uint32_t origin);
    template <bool Labelled> void keep_copy(const uint8_t* record, size_t start, Symbol* label);
    bool branched(const Keyword& keyword, Symbol& target);
    [[gnu::noinline]] bool symbol_operand(const LineReplay& lines, const uint8_t* record,
                                          const KeptHead& h);
    template <class Done> bool noted_after(Symbol& s, Done done);
    bool constant_data(bool labelled);
    bool label_word(bool labelled);
    template <bool Labelled>
    bool name_line(const uint8_t* record, size_t start, Symbol* label, bool clean);
    void define_label(Symbol& label);
    void build(Statement& st);
    bool at(uint16_t code) const { return t_.code == code; }
    void expect(uint16_t code);
    [[noreturn]] void syntax_error();
    bool line(Statement& st);
    void after_name(Statement& st);
    void directive_after_name(Statement& st);
    void labelable(Statement& st);
    void instruction(Statement& st);
    void control(Statement& st);
    void segment_attribute(Statement& st);
    Operand operand(bool branch);
    Operand indirect_operand();
    void equ_operand(Statement& st);
    void data_items(Statement& st, bool bytes);
    void name_list(Statement& st);
    void switch_list(Statement& st);
    void end_line();
    bool rest_of_line(Statement& st);
    void recover();
    void check_after_end();
    ExprNode* binary_level(int level);
    ExprNode* climb(ExprNode* left, int level);
    ExprNode* multiplicative();
    ExprNode* unary_level();
    ExprNode* primary();
    ExprNode* pos_argument(uint16_t op);
    ExprNode* mask();
    bool starts_expression() const;

    Lexer& lex_;
    ExprBuilder& ex_;
    Diagnostics& diag_;
    SymbolTable& symbols_;
    StatementSink& sink_;
    Token t_;
    bool have_token_ = false;
    int shifted_since_error_ = 3;
    bool ended_ = false;
    bool consumed_ = false;
    // Lines kept and taken, and what is noted of the line being parsed for keeping.
    LineReplay* keep_ = nullptr;
    LineReplay* replay_ = nullptr;
    bool keepable_ = false;
    size_t line_start_ = 0;
    uint64_t reports_at_start_ = 0;
    KeptLine kept_;
    std::unique_ptr<LineCache> cache_;
    // Kept lines "label:" by the text after the colon, and that text of the line being parsed
    // when it may go in.
    std::unique_ptr<LineCache> label_cache_;
    std::string_view rest_text_;
    uint32_t rest_hash_ = 0;
    // The text of the line being parsed when it may go into the cache, and its hash.
    std::string_view line_text_;
    uint32_t line_hash_ = 0;
    // Misses allowed before lookups pause (at the start, after a pause); a hit earns more.
    static constexpr int kFirstCredit = 1024, kMissCredit = 64, kHitCredit = 16, kMaxCredit = 4096;
    // Lines of the first pause, and of the longest: a pause after one without a hit doubles.
    static constexpr unsigned kSkippedLookups = 256, kMaxSkipped = 4096;
    int lookup_credit_ = kFirstCredit;
    unsigned skip_lookups_ = 0;
    unsigned next_skip_ = kSkippedLookups;
};

} // namespace q3v::asm_
