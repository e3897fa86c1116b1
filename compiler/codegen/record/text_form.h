// The text form of $30 and $31: one line per record, as the back end's tests and the
// records tool read and write them.
//
//   sym NAME class=65 storage=0x20 type=int size=2 quals=1 address=0xFE30 offset=0
//   00001 movw/1(AX, 5) ; movw ax,#5
//   00006 mov/5(A, x, 0) 0x00000002 ; mov a,_x
//   00011 deleted 0x00000100
//   00001 info function("main", "a.c", 12)
//
// A record line is its position (optional when reading; checked when given), the mnemonic
// and mode, the operands by kind (registers and work areas by name, labels L0005 with "!"
// for the long form, symbols by name, run-time routines by name, texts quoted), the flags
// in hex when not 0, and after ";" the assembler form, which the reader ignores.
#pragma once

#include "compiler/codegen/record/oprec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::cg {

// A symbol as a fixture declares it; the binder turns it into front-end records.
struct SymbolDecl {
    std::string name;
    std::uint8_t cls = 65;      // 65 variable, 67 function definition, ...
    std::uint16_t storage = 0;  // storage word
    std::uint8_t type_kind = 5; // type record kind (5 int)
    std::uint8_t elem_kind = 0; // element kind of an array
    std::uint32_t size = 2;     // bytes
    std::uint8_t quals = 0;     // 0x01 volatile, 0x02 const
    std::uint16_t address = 0;  // fixed address (storage bit 0x200)
    std::uint32_t offset = 0;   // value word: frame offset, register number, ...
    std::uint8_t number = 0;    // number byte
    std::uint8_t banked = 0;    // a pointer into banked memory
    bool operator==(const SymbolDecl&) const = default;
};

// What the writer asks for the names of positions in $11 ("" when there is none).
class TextNames {
  public:
    virtual ~TextNames() = default;
    virtual std::string symbol_name(std::uint32_t pos) const = 0;
    // The text stored at a position (it may be empty); nullopt where none is.
    virtual std::optional<std::string> text_at(std::uint32_t pos) const = 0;
};

// What the reader asks for positions: the binder stores declared symbols and texts.
class TextBinder {
  public:
    virtual ~TextBinder() = default;
    virtual std::uint32_t declare(const SymbolDecl& sym) = 0;      // its position
    virtual std::uint32_t symbol(std::string_view name) const = 0; // 0: not declared
    virtual std::uint32_t text(std::string_view text) = 0;         // stored when new
};

struct TextUnit {
    std::vector<SymbolDecl> symbols;
    std::vector<OpRec> ops;     // $30 from position 1, 5 positions apart
    std::vector<InfoRec> infos; // $31 likewise
};

struct TextError {
    std::string file;
    int line = 0;
    std::string text;
    // "FILE(LINE) : error: TEXT"
    std::string message() const;
};

inline constexpr std::uint32_t position_of(std::size_t index) {
    return static_cast<std::uint32_t>(1 + index * kRecWords);
}

std::string format_decl(const SymbolDecl& sym);
std::string format_op(std::uint32_t pos, const OpRec& rec, const TextNames& names);
std::string format_info(std::uint32_t pos, const InfoRec& rec, const TextNames& names);
// Declarations, then the $30 lines, then the $31 lines.
std::string format_unit(const TextUnit& unit, const TextNames& names);

// Reads a whole text; false with err set at the first fault.
bool parse_text(std::string_view text, std::string_view file, TextBinder& binder, TextUnit& out,
                TextError& err);

} // namespace q3v::cg
