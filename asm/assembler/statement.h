// Parsed statements as the parser hands them to the statement layer (directives, controls,
// macros, encoder), and the StatementSink interface that layer implements.
#pragma once

#include "asm/assembler/tokens.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace q3v::asm_ {

class Lexer;
struct ExprNode;
struct Keyword;
struct Sfr;
struct Symbol;

// Operand descriptor kinds, by the operand rule that builds them.
enum OperandKind : uint16_t {
    kOpNone = 0,
    kOpRegister = 1,     // register word
    kOpPair = 4,         // register-pair word
    kOpAbsolute = 7,     // "!" expr
    kOpSfr = 11,         // SFR name or alias
    kOpSfrp = 12,        // word SFR name or alias
    kOpExpr = 16,        // expr
    kOpImmediate = 19,   // "#" expr
    kOpRelative = 20,    // "$" expr (branch statements)
    kOpIndirect = 21,    // [pair]
    kOpIndirectInc = 22, // [pair+]
    kOpIndirectDec = 23, // [pair-]
    kOpIndexed = 24,     // [pair+expr], [class-270 word + expr]
    kOpBased = 25,       // expr[register], expr[pair]
    kOpIndexedReg = 26,  // [pair+register], [pair+pair]
    kOpTable = 30,       // [expr]
    kOpClass273 = 32,
    kOpRegisterBit = 36, // register . expr
    kOpSfrBitOf = 37,    // SFR . expr, SFR alias . expr
    kOpAddressBit = 38,  // expr . expr
    kOpClass272 = 41,
    kOpClass270 = 42,
    kOpClass274 = 43,
    kOpClass274Bit = 46,
    kOpClass277 = 49,
    kOpClass276 = 50,
    kOpMissing = 51, // second operand left out
    kOpClass278 = 52,
    kOpSfrBit = 55,        // SFR of the bit kind
    kOpBitSymbol = 1000,   // a BIT_SYMBOL operand; the encoder gives it 36/37/38/46
    kOpIndirectBit = 32768 // indirect "." expr
};

struct Operand {
    uint16_t kind = kOpNone;
    uint16_t code = 0;         // register / pair code, register address
    uint16_t code2 = 0;        // second word of [pair+register]
    uint16_t indirect = 0;     // kOpIndirectBit: the kind of the indirect it is built on
    ExprNode* expr = nullptr;  // first value
    ExprNode* expr2 = nullptr; // bit number or displacement
    Symbol* symbol = nullptr;  // SFR alias or bit symbol
    const Keyword* keyword = nullptr;
    const Sfr* sfr = nullptr;
};

enum class StmtKind : uint8_t {
    Empty,       // label only or nothing
    Instruction, // mnemonic with 0..2 operands
    AutoBranch,  // BRANCH_MNEMONIC expr
    Segment,     // [name] CSEG/DSEG/BSEG attribute
    Org,
    Dbit,
    Ignored,
    Equ,
    Set,
    SfrDef,
    SfrpDef,
    End,
    Public,
    Extrn,
    Extbit,
    Name, // the operation reads the module name from the rest of the line
    Db,
    Dw,
    Ds,
    Control,       // "$" body control (token says which)
    HeaderControl, // "$" module-header word outside the header: F2104
    UnexpectedEndm,
    UnexpectedLocal,
    MacroDef, // STMT_NAME MACRO: the operation reads the rest itself
    MacroCall,
    Rept,
    Irp, // the operation reads the rest of the line itself
    Exitm,
};

enum class EquForm : uint8_t {
    Expr,
    BitSymbol,
    ExprDotExpr,
    RegisterDotExpr,
    Class274DotExpr,
    Class276DotExpr,
    Class277DotExpr,
    SfrDotExpr,
    SfrAliasDotExpr,
    SfrBit,
    Sfr,
    Sfrp
};

struct DataItem {
    bool is_string = false;
    std::string text;
    ExprNode* expr = nullptr;
};

struct Statement {
    StmtKind kind = StmtKind::Empty;
    uint16_t token = 0; // the statement's keyword token (mnemonic, directive...)
    const Keyword* keyword = nullptr;
    Symbol* label = nullptr; // "name:" (already defined through StatementSink::label)
    Symbol* name = nullptr;  // STMT_NAME before the directive
    std::string name_text;
    std::vector<Operand> operands; // at most two
    ExprNode* expr = nullptr;      // ORG, EQU, SET, SFR, DS, REPT, AT, IF conditions
    ExprNode* expr2 = nullptr;     // EQU x.y bit part
    EquForm equ_form = EquForm::Expr;
    Operand equ_operand;               // register/SFR of the bit EQU forms
    uint16_t attribute = 0;            // segment attribute token (0 none)
    uint8_t bank = 0;                  // BANKn
    bool count_form = false;           // DB/DW "(" count ")"
    std::vector<DataItem> items;       // DB/DW
    std::vector<Symbol*> names;        // PUBLIC/EXTRN/EXTBIT (at most 20)
    std::vector<std::string> switches; // IF/ELSEIF/SET/RESET lists
    std::string text;                  // INCLUDE name, SUBTITLE text
    uint16_t numbers[2] = {0, 0};      // DGL n, n
    // A plain instruction line taken from a kept record: the number of the record of the first
    // line of its text, under which the encoder notes what such a line gives.
    uint32_t origin = kNoOrigin;
    static constexpr uint32_t kNoOrigin = 0xFFFFFFFF;

    // Back to a fresh statement, keeping the lists' storage for the next line. Every field
    // above is set here (a new field must be added too).
    void reset() {
        kind = StmtKind::Empty;
        token = 0;
        keyword = nullptr;
        label = nullptr;
        name = nullptr;
        name_text.clear();
        operands.clear();
        expr = nullptr;
        expr2 = nullptr;
        equ_form = EquForm::Expr;
        equ_operand = Operand{};
        attribute = 0;
        bank = 0;
        count_form = false;
        items.clear();
        names.clear();
        switches.clear();
        text.clear();
        numbers[0] = numbers[1] = 0;
        origin = kNoOrigin;
    }
};

// The statement layer. The parser calls label() as soon as "name:" is read, statement() for
// every complete statement, and end_of_statement() after every line and after recovery.
// Statements whose operation reads the rest of the line itself (MacroDef, Irp, Name, the DGS
// and TOL_INF controls) return true when they consumed the line up to and including its end.
class StatementSink {
  public:
    virtual ~StatementSink() = default;
    virtual void label(Symbol& symbol) = 0;
    virtual bool statement(Statement& st, Lexer& lexer) = 0;
    virtual void end_of_statement() = 0;
    // A plain instruction line (no symbol, no label) of the same text as the kept line
    // `origin`, its text passed over: true when done without its statement, from what the
    // earlier lines of that text gave; false, with nothing done, when it needs its statement.
    virtual bool repeat(uint32_t origin, Lexer& lexer) {
        (void)origin, (void)lexer;
        return false;
    }
    // An automatic branch line whose target is the symbol name `target` alone, its text
    // passed over: true when done without its statement; false, with nothing done, when it
    // needs its statement.
    virtual bool branch(const Keyword& keyword, Symbol& target, Lexer& lexer) {
        (void)keyword, (void)target, (void)lexer;
        return false;
    }
    // An instruction line whose one operand is `operand` with the symbol name `target` alone
    // for its expression (not built), its text passed over: true when done without its
    // statement; false, with nothing done, when it needs its statement.
    virtual bool symbol_operand(const Keyword& keyword, const Operand& operand, Symbol& target,
                                Lexer& lexer) {
        (void)keyword, (void)operand, (void)target, (void)lexer;
        return false;
    }
    // A DB (width 1) or DW (width 2) line whose items are the constants `values`, its text
    // passed over: true when done without its statement; false, with nothing done, when it
    // needs its statement (a message to give, as a rule).
    virtual bool constant_data(int width, const uint16_t* values, size_t count, Lexer& lexer) {
        (void)width, (void)values, (void)count, (void)lexer;
        return false;
    }
    // A DW line whose one item is the label `target` alone, its text passed over: true when
    // done without its statement (the label not yet noted); false, with nothing done, when it
    // needs its statement.
    virtual bool label_word(Symbol& target, Lexer& lexer) {
        (void)target, (void)lexer;
        return false;
    }
    // A PUBLIC, EXTRN or EXTBIT line (its token) of these names, its text passed over and
    // its names noted as a parse notes them: the statement's operation on them.
    virtual void name_list(uint16_t token, std::span<Symbol* const> names, Lexer& lexer) {
        Statement st;
        st.kind = token == tok::kPublic  ? StmtKind::Public
                  : token == tok::kExtrn ? StmtKind::Extrn
                                         : StmtKind::Extbit;
        st.token = token;
        st.names.assign(names.begin(), names.end());
        statement(st, lexer);
    }
};

} // namespace q3v::asm_
