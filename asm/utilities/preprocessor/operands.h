// Operands of structured statements: their syntax and classes, the operand matrix that
// decides legality and instruction form, SFR access rights, and the assignment statements.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "asm/utilities/preprocessor/lexer.h"
#include "asm/utilities/preprocessor/output.h"

namespace q3v::stq3v0 {

// A failure: a message index (E1209, E1227, ...) and, for E1229, the symbol.
struct Err {
    int msg = -1;
    std::string extra;
    bool ok() const { return msg < 0; }
    explicit operator bool() const { return !ok(); }
};
Err fail(int msg, std::string extra = {});

// Operand classes.
namespace cls {
inline constexpr int cy = 0, bit = 1, name = 2, byte_mem = 3, a = 4, xgroup = 5, r1 = 6;
inline constexpr int sfr_byte = 7, psw = 8, word_name = 9, word_mem = 10, ax = 11, bcgroup = 12;
inline constexpr int rp0 = 13, sfr_word = 14, sp = 15, abs = 16, hl = 17, de = 18, imm = 19;
inline constexpr int one = 20, zero = 21;
} // namespace cls

// Matrix rows.
namespace row {
inline constexpr int assign = 0, addsub = 1, logic = 2, incdec = 3, xch = 4, carry = 5;
inline constexpr int compare = 6;
} // namespace row

inline constexpr uint8_t kIllegal = 0xFF;
// selector = matrix[row][left class][right class]; kIllegal when the pair is refused.
uint8_t matrix(int row, int left, int right);

struct Operand {
    std::string text; // as written to the output (size prefix dropped)
    int cls = -1;
    uint16_t code = 0;   // code of the main token
    uint16_t rights = 0; // SFR access rights
    bool sfr = false;
    bool prefixed = false;     // "(B)", "(W)" or "(P)"
    bool single_digit = false; // one digit 1 to 7 (the count of >>= and <<=)
};

struct Env {
    const SymbolTable* symbols = nullptr;
    int isa_selector = 0;
};

// Position in the tokens of a statement; `end` bounds the part being parsed.
struct Cursor {
    const std::vector<Token>* t = nullptr;
    size_t pos = 0;
    size_t end = 0;
    bool at_end() const { return pos >= end; }
    const Token& tok() const { return (*t)[pos]; }
    const Token* peek(size_t k = 0) const { return pos + k < end ? &(*t)[pos + k] : nullptr; }
    void skip_blanks() {
        while (pos < end && (*t)[pos].blank())
            ++pos;
    }
};

// Reads one operand at the cursor (blanks before it are skipped).
Err parse_operand(Cursor& c, Operand& out);
// Reads "(" register ")" when it stands at the cursor (after blanks): a via register.
// Returns false (cursor unchanged) when there is none; an error for a non-register.
bool parse_via(Cursor& c, std::optional<Operand>& via, Err& err);
// A via register must be a register; an SFR must allow reading and writing.
Err check_via(const Operand& via);

// Read (1), write (2) or both (3) rights for an SFR operand; E1228 when missing.
Err check_rights(const Operand& o, int need);

struct Assignment {
    uint16_t op = 0;
    bool with_cy = false;
    std::vector<Operand> operands; // targets, then the source
    std::optional<Operand> via;
};

inline constexpr size_t kMaxChain = 33;

// Parses an assignment filling the cursor's range; `via` false when the statement's own via
// follows elsewhere (FOR).
Err parse_assignment(Cursor& c, Assignment& a, bool allow_via = true);
// Validates and appends the instructions.
Err write_assignment(const Assignment& a, const Env& env, OutList& out);
// Appends a MOV/MOVW/MOV1/SET1/CLR1 for an "=" selector.
void emit_move(uint8_t sel, const std::string& target, const std::string& source, OutList& out);

} // namespace q3v::stq3v0
