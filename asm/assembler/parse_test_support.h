// Test fixture: a small keyword table and the parsing core (lexer, parser, expressions,
// symbols) over a text, every statement recorded.
#pragma once

#include "asm/assembler/diagnostics.h"
#include "asm/assembler/expr.h"
#include "asm/assembler/keywords.h"
#include "asm/assembler/lexer.h"
#include "asm/assembler/memory_pool.h"
#include "asm/assembler/parser.h"
#include "asm/assembler/source_reader.h"
#include "asm/assembler/string_pool.h"
#include "asm/assembler/symbol_table.h"

#include <functional>
#include <sstream>
#include <vector>

namespace q3v::asm_::test {

// Builds the table from two lists, instructions and reserved words. The codes must equal the
// parser's token constants, as the parser branches on them. AND is in both lists on purpose to
// have both meanings, the mnemonic with code 265 and the operator with 392.
inline KeywordTable small_keywords() {
    std::vector<Keyword> ins = {{"NOP", 263, 0, 0, 1}, {"INC", 264, 0, 1, 1},
                                {"MOV", 265, 0, 2, 1}, {"BR", 266, 0, 3, 1},
                                {"BT", 267, 0, 4, 1},  {"AND", 265, 0, 5, 1}};
    std::vector<Keyword> rsv = {
        {"A", 268, 129},     {"X", 268, 128},     {"AX", 269, 64},       {"HL", 269, 71},
        {"SP", 270, 0},      {"CY", 272, 41},     {"CSEG", 304, 0},      {"DSEG", 305, 0},
        {"EQU", 310, 0},     {"SET", 312, 0},     {"END", 315, 0},       {"DB", 318, 0},
        {"DW", 319, 0},      {"DS", 320, 0},      {"NOT", 388, 0},       {"HIGH", 389, 0},
        {"LOW", 390, 0},     {"MOD", 391, 0},     {"AND", 392, 0},       {"OR", 393, 0},
        {"XOR", 394, 0},     {"SHR", 395, 0},     {"SHL", 396, 0},       {"BANKNUM", 397, 0},
        {"DATAPOS", 398, 0}, {"MASK", 399, 0},    {"BITPOS", 400, 0},    {"EQ", 401, 0},
        {"NE", 402, 0},      {"GT", 403, 0},      {"GE", 404, 0},        {"LT", 405, 0},
        {"LE", 406, 0},      {"INCLUDE", 326, 0}, {"IF", 327, 0},        {"ELSE", 328, 0},
        {"ENDIF", 329, 0},   {"MACRO", 322, 0},   {"PUBLIC", 307, 0},    {"EXTRN", 308, 0},
        {"AT", 359, 0},      {"UNIT", 354, 0},    {"PROCESSOR", 332, 0}, {"ENDM", 331, 0},
        {"ORG", 317, 0},     {"ONE", 279, 1}};
    return KeywordTable(std::move(ins), std::move(rsv));
}

// Records every statement; `on_statement` runs while the statement's nodes are alive.
class RecordingSink : public StatementSink {
  public:
    // Copies that outlive their line: the expression pointers in them must not be followed later,
    // so a test that looks at expressions does so in on_statement.
    std::vector<Statement> statements;
    std::vector<Symbol*> labels;
    std::function<void(Statement&)> on_statement;
    Diagnostics* diag = nullptr;
    // Goes on counting over several parses with the same sink.
    uint32_t stno = 0;
    void label(Symbol& s) override { labels.push_back(&s); }
    bool statement(Statement& st, Lexer&) override {
        // Runs before the copy is taken, so changes the callback makes are recorded too.
        if (on_statement) on_statement(st);
        statements.push_back(st);
        // False leaves the rest of the line to the parser, which skips it for statements such as
        // macro calls.
        return false;
    }
    void end_of_statement() override {
        if (diag) diag->begin_statement(++stno);
    }
};

// Members are constructed in the order they are declared, and most take references to earlier
// ones, so the order must not change.
struct Core {
    std::ostringstream out;
    Diagnostics diag{out};
    MemoryPool pool{diag};
    StringPool strings{pool, diag};
    SymbolTable symbols{pool, strings, diag};
    DecisionRecord decisions{pool, diag};
    ExprBuilder exprs{diag, symbols, decisions};
    KeywordTable keywords = small_keywords();
    SfrTable sfrs;
    SourceReader reader;
    RecordingSink sink;

    Core() {
        sink.diag = &diag;
        // The callback holds this object's address, so a Core must stay where it was constructed.
        diag.set_location_source([this] { return Location{reader.file_name(), reader.line()}; });
        set_pass(1);
    }
    // The three parts each hold their own pass number; setting them together keeps them in step.
    void set_pass(int p) {
        diag.set_pass(p);
        symbols.set_pass(p);
        exprs.set_pass(p);
    }
    // Lexer and parser are new for each call while symbols and messages stay, so a test can parse
    // a text, call set_pass(2) and parse it again against the symbols of pass 1.
    int parse(std::string text) {
        reader.open("t.asm", std::move(text));
        Lexer lexer(reader, diag, keywords, sfrs, symbols);
        // Lets test texts leave out END without a message.
        lexer.set_report_missing_end(false);
        Parser parser(lexer, exprs, diag, symbols, sink);
        return parser.parse();
    }
    // Messages pile up over all parses of this Core, since nothing here clears the stream.
    std::string messages() const { return out.str(); }
};

} // namespace q3v::asm_::test
