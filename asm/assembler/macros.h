// Text macros, REPT and IRP blocks and their local symbols: bodies recorded as text with
// the parameter mark 03H before a name's index, expansions pushed on the reader as text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::asm_ {

class Assembler;
class ControlLayer;
class Lexer;
struct Statement;
struct Symbol;

// The generated local names: "??RA" or, in compiler debug mode, "?LRA" and four hex digits.
class LocalNames {
  public:
    void reset() { counters_[0] = counters_[1] = 0; }
    // The next name; `wrapped` is set when the counter passed FFFF.
    std::string next(bool compiler_debug, bool& wrapped);

  private:
    uint32_t counters_[2] = {0, 0};
};

class Macros {
  public:
    static constexpr size_t kMaxParams = 16, kMaxNames = 64, kMaxDepth = 8, kMaxItems = 16;
    static constexpr uint8_t kMark = 0x03, kSourceMark = 0x7F, kPlaceholder = 26;

    Macros(Assembler& a, ControlLayer& controls) : a_(a), c_(controls) {}

    void begin_pass();

    // Each reads what it needs of the line; true when the line end was consumed.
    bool define(Statement& st, Lexer& lexer);
    bool call(Statement& st, Lexer& lexer);
    void rept(Statement& st, Lexer& lexer);
    bool irp(Statement& st, Lexer& lexer);
    void exitm();
    unsigned depth() const { return depth_; }
    // The reader reached the end of an expansion's text.
    void level_ended();

  private:
    // The current segment passed its limit (E2510).
    bool overflowed();
    struct Body {
        std::vector<std::string> names; // formal parameters, then locals (index 26 kept empty)
        size_t formals = 0;
        std::string text;
        uint8_t status = 0;
    };
    std::string rest_of_line();
    void next_line_of_body(std::string& line, bool& at_end);
    // Records lines up to the matching ENDM (E2617 at the end of input).
    void record(Body& b);
    void store_line(Body& b, std::string_view line, int nest);
    void locals_line(Body& b, std::string_view list);
    void skip_body();
    void formals(Body& b, std::string_view text);
    std::string key(std::string_view name) const;
    std::string expand(const Body& b, const std::vector<std::string>& actuals);
    // `macro` null: a REPT or IRP block that began on `line`.
    void push_expansion(std::string text, Lexer& lexer, const Body* macro,
                        const std::string& macro_name, unsigned line);
    // Closes the includes and conditional blocks of the innermost expansion and ends it.
    void end_innermost_expansion();
    bool compiler_debug() const;
    uint16_t word_token(std::string_view word) const;
    bool reserved_or_sfr(std::string_view name) const;

    Assembler& a_;
    ControlLayer& c_;
    std::vector<std::unique_ptr<Body>> bodies_;
    unsigned depth_ = 0;
    std::vector<const Body*> active_; // per open expansion: its macro (null: REPT/IRP)
    LocalNames locals_;
};

} // namespace q3v::asm_
